#include "ResolvedFont.h"

#include "QtText.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace htmlbtns {

namespace {

// Face names that captions and stored windows ask for, mapped once to faces that
// a Linux desktop has, so that text measures the same on every machine.
void InstallFontSubstitutions()
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"));
        return true;
    }();
    (void)installed;
}

// Pixel sizes outside this range only make Qt slow or unhappy.
constexpr int kMaxPixelSize = 1000;
constexpr int kTabStopChars = 8;
// Enough for the fonts of many captions; the least recently used goes first.
constexpr std::size_t kFontsKept = 16;
// Enough for the words of many captions; past it the widths start afresh.
constexpr std::size_t kWidthsKept = 2048;

int PixelSizeOf(const TFont& font)
{
    // A cell height holds the em plus leading. Worked in 64 bits: heights come
    // from markup and may be anything.
    const long long h = font.Height();
    const long long px = h < 0 ? -h : (h == 0 ? 11 : std::max(1LL, h * 4 / 5));
    return static_cast<int>(std::clamp(px, 1LL, static_cast<long long>(kMaxPixelSize)));
}

QFont MakeFont(const TFont& f)
{
    InstallFontSubstitutions();
    QFont q(QString::fromStdString(f.Name()));
    q.setPixelSize(PixelSizeOf(f));
    q.setBold(f.Style().Contains(fsBold));
    q.setItalic(f.Style().Contains(fsItalic));
    q.setUnderline(f.Style().Contains(fsUnderline));
    q.setStrikeOut(f.Style().Contains(fsStrikeOut));
    return q;
}

// This thread's fonts, most recently used first. Never destroyed: Qt fonts must
// not outlive the application object, so the list is emptied when the
// application object changes instead.
struct FontList {
    const QCoreApplication* Application = nullptr;
    std::vector<std::shared_ptr<const ResolvedFont>> Fonts;
    unsigned Generation = 0;

    void Clear()
    {
        Fonts.clear();
        ++Generation;
    }
};

FontList& ThisThreadsFonts()
{
    thread_local FontList* list = new FontList;
    if (list->Application != QCoreApplication::instance()) {
        list->Clear();
        list->Application = QCoreApplication::instance();
    }
    return *list;
}

} // namespace

ResolvedFont::ResolvedFont(const TFont& shape)
    : shape_(shape), font_(MakeFont(shape)), metrics_(font_), ascent_(metrics_.ascent()), height_(metrics_.height()),
      leading_(std::max(0, metrics_.leading()))
{
}

int ResolvedFont::TabWidth() const
{
    if (tabWidth_ == 0)
        tabWidth_ = kTabStopChars * std::max(1, metrics_.averageCharWidth());
    return tabWidth_;
}

std::shared_ptr<const ResolvedFont> ResolvedFont::For(const TFont& shape)
{
    auto& fonts = ThisThreadsFonts().Fonts;
    const auto found = std::find_if(fonts.begin(), fonts.end(), [&](const auto& f) { return f->Resolves(shape); });
    if (found != fonts.end()) {
        std::rotate(fonts.begin(), found, found + 1);
        return fonts.front();
    }
    if (fonts.size() >= kFontsKept)
        fonts.pop_back();
    fonts.insert(fonts.begin(), std::make_shared<const ResolvedFont>(shape));
    return fonts.front();
}

void ResolvedFont::ClearCaches() { ThisThreadsFonts().Clear(); }

unsigned ResolvedFont::Generation() { return ThisThreadsFonts().Generation; }

int ResolvedFont::Width(std::string_view ansi) const
{
    if (const auto it = widths_.find(ansi); it != widths_.end())
        return it->second;
    if (widths_.size() >= kWidthsKept)
        widths_.clear();
    const int width = metrics_.horizontalAdvance(AnsiToQString(ansi));
    widths_.emplace(ansi, width);
    return width;
}

int ResolvedFont::Advance(const QString& s, bool expandTabs) const
{
    if (!expandTabs || !s.contains(QLatin1Char('\t')))
        return metrics_.horizontalAdvance(s);
    int x = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = s.indexOf(QLatin1Char('\t'), start);
        x += metrics_.horizontalAdvance(s.mid(start, (tab < 0 ? s.size() : tab) - start));
        if (tab < 0)
            return x;
        x = (x / TabWidth() + 1) * TabWidth();
        start = tab + 1;
    }
}

} // namespace htmlbtns
