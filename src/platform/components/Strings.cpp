/*
 * Builds the string list's shared operations on top of the abstract Get, Insert and Clear,
 * together with the change events around them. Each concrete edit calls Changing before and
 * Changed after. Outside an update these fire OnChanging and OnChange at once. Inside one,
 * Changing is silent and Changed only sets a flag, which the outermost EndUpdate turns into a
 * single OnChange. TStringList keeps its lines in a vector and checks every index, throwing
 * EListError.
 */
#include "Strings.h"

#include "Exceptions.h"
#include "TextCompare.h"
#include "platform/streaming/ClassBuilder.h"

namespace htmlbtns {

const TClassInfo& TStrings::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TStrings, TPersistent>("TStrings").Build();
    return info;
}

int TStrings::Add(const std::string& s)
{
    // Appending is inserting at Count, so an implementation needs only Insert.
    const int index = Count();
    Insert(index, s);
    return index;
}

void TStrings::AddStrings(const std::vector<std::string>& lines)
{
    // One OnChange for the whole batch, not one per line.
    BeginUpdate();
    for (const std::string& s : lines)
        Add(s);
    EndUpdate();
}

int TStrings::IndexOf(std::string_view s) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(Get(i), s))
            return i;
    return -1;
}

std::vector<std::string> TStrings::Lines() const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i)
        out.push_back(Get(i));
    return out;
}

std::string TStrings::Text() const
{
    std::string out;
    // {"a","b"} gives "a\nb\n"; an empty list gives an empty string.
    for (int i = 0; i < Count(); ++i)
        out += Get(i) + '\n';
    return out;
}

void TStrings::SetText(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        // CR LF counts as one break. For "a\r\nb", end is 1 and the next start is 3; then no break
        // is found and "b" is taken. A trailing break adds no empty line, because the loop stops
        // when start reaches the size.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    BeginUpdate();
    Clear();
    AddStrings(lines);
    EndUpdate();
}

void TStrings::BeginUpdate()
{
    // Only the outermost BeginUpdate clears the flag; nested ones just count.
    if (updateCount_++ == 0)
        changedWhileUpdating_ = false;
}

void TStrings::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the count never goes below zero.
    if (updateCount_ == 0)
        return;
    if (--updateCount_ == 0 && changedWhileUpdating_) {
        changedWhileUpdating_ = false;
        OnChange(this);
    }
}

void TStrings::Changing()
{
    if (updateCount_ == 0)
        OnChanging(this);
}

void TStrings::Changed()
{
    if (updateCount_ > 0)
        changedWhileUpdating_ = true;
    else
        OnChange(this);
}

void TStrings::Assign(const TPersistent* Source)
{
    const auto* other = dynamic_cast<const TStrings*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    const std::vector<std::string> lines = other->Lines(); // Source may be this list
    BeginUpdate();
    Clear();
    AddStrings(lines);
    EndUpdate();
}

const TClassInfo& TStringList::StaticClass()
{
    static const TClassInfo info = TClassBuilder<TStringList, TStrings>("TStringList").Build();
    return info;
}

void TStringList::Check(int index) const
{
    if (index < 0 || index >= Count())
        ListIndexError(index);
}

std::string TStringList::Get(int index) const
{
    Check(index);
    return items_[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const std::string& s)
{
    Check(index);
    Changing();
    items_[static_cast<std::size_t>(index)] = s;
    Changed();
}

void TStringList::Insert(int index, const std::string& s)
{
    // An index equal to Count appends.
    if (index < 0 || index > Count())
        ListIndexError(index);
    Changing();
    items_.insert(items_.begin() + index, s);
    Changed();
}

void TStringList::Delete(int index)
{
    Check(index);
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear()
{
    // Clearing an empty list changes nothing, so it raises no events.
    if (items_.empty())
        return;
    Changing();
    items_.clear();
    Changed();
}

} // namespace htmlbtns
