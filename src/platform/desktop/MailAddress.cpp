#include "MailAddress.h"

#include "platform/AsciiCase.h"

#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace htmlbtns {

namespace {

// What a field's decoded value may hold.
enum class Holds {
    Addresses, // no control character, nothing a mail program would read as a delimiter
    Line, // no control character
    Text, // line breaks and tabs, no other control character
};

constexpr struct {
    std::string_view Name;
    Holds What;
} kMessageFields[] = {
    {"subject", Holds::Line},
    {"body", Holds::Text},
    {"cc", Holds::Addresses},
    {"bcc", Holds::Addresses},
};

bool MayHold(QStringView text, Holds what)
{
    return std::none_of(text.begin(), text.end(), [what](QChar c) {
        if (what == Holds::Text && (c == u'\r' || c == u'\n' || c == u'\t'))
            return false;
        if (what == Holds::Addresses && QStringView(u"?#&%").contains(c))
            return true;
        return IsControlCharacter(c);
    });
}

// The message field of that decoded name, ASCII letters compared without case
// (a Unicode fold would take "\u017Fubject" for "subject"); null for any other.
const auto* MessageField(const QString& name)
{
    const std::string lower = LowerCaseAscii(name.toStdString());
    const auto field = std::find_if(
        std::begin(kMessageFields), std::end(kMessageFields), [&](const auto& f) { return f.Name == lower; });
    return field == std::end(kMessageFields) ? nullptr : &*field;
}

} // namespace

bool IsControlCharacter(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); }

bool KeepMailMessageOnly(QUrl& url)
{
    if (url.hasFragment())
        url.setFragment(QString());
    const QString recipients = url.path(QUrl::FullyDecoded);
    if (!url.authority().isEmpty() || recipients.startsWith(u'/') || !MayHold(recipients, Holds::Addresses))
        return false;
    if (!url.hasQuery())
        return true;
    QUrlQuery kept;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyEncoded)) {
        const auto* field = MessageField(QUrl::fromPercentEncoding(name.toUtf8()));
        const QString plainValue = QUrl::fromPercentEncoding(value.toUtf8());
        if (!field || !MayHold(plainValue, field->What))
            continue;
        kept.addQueryItem(QString::fromLatin1(field->Name.data(), static_cast<qsizetype>(field->Name.size())),
            QString::fromLatin1(QUrl::toPercentEncoding(plainValue, "@,")));
    }
    url.setQuery(kept.isEmpty() ? QString() : kept.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return true;
}

} // namespace htmlbtns
