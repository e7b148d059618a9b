#include "ResolvedFont.h"

#include "QtText.h"
#include "WordCut.h"

#include <QCoreApplication>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <vector>

namespace htmlbtns {

namespace {

// Face names that captions and stored windows ask for, mapped once to faces that
// a Linux desktop has, so that text measures the same on every machine.
void InstallFontSubstitutions()
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"));
        QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans Condensed"));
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
// Enough for the words of many captions in a few fonts.
constexpr std::size_t kDefaultShapedTextLimit = std::size_t{4} << 20;
// What a kept entry costs besides its text and glyphs: the hash node, the
// string, the list and the glyph run's own data.
constexpr std::size_t kEntryOverhead = 160;
constexpr std::size_t kBytesPerGlyph = sizeof(quint32) + sizeof(QPointF);
// Qt's fixed point holds 2^25 pixels; half of it leaves room for kerning.
constexpr long long kFixedPointReach = 1LL << 24;
// The widest text the canvas reports; sums of widths stay far from overflow.
constexpr long long kWidestText = 1LL << 28;
// Pieces in which overlong text is cut for drawing.
constexpr qsizetype kDrawPiece = 256;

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
    // One layout shapes every text of the thread: a new one costs as much again
    // as shaping a word. It holds the font of the text it shaped last.
    std::unique_ptr<QTextLayout> Layout;
    std::uint64_t LayoutFont = 0;
    bool LayoutRightToLeft = false;
    // What the shaped texts of the thread's fonts hold, alive or dropped from
    // the list but still held by a canvas.
    std::size_t ShapedBytes = 0;

    void Clear()
    {
        // A canvas may still hold a font: what it shaped goes all the same.
        for (const auto& font : Fonts)
            font->Forget();
        Fonts.clear();
        // The layout keeps the last text it shaped, which may be long.
        Layout.reset();
        LayoutFont = 0;
        ++Generation;
    }
};

std::atomic<std::size_t> shapedTextLimit{kDefaultShapedTextLimit};

FontList& ThisThreadsFonts()
{
    // Set on first use rather than initialised: a thread_local with an
    // initialiser is reached through a guard on every call.
    thread_local FontList* list = nullptr;
    if (!list)
        list = new FontList;
    if (list->Application != QCoreApplication::instance()) {
        list->Clear();
        list->Application = QCoreApplication::instance();
    }
    return *list;
}

// The one-line option that shapes text in the given reading. A right-to-left
// line is not turned to the right: with no width it would go far off.
QTextOption OneLineOption(ResolvedFont::Reading reading)
{
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    if (reading == ResolvedFont::Reading::RightToLeft) {
        oneLine.setTextDirection(Qt::RightToLeft);
        oneLine.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    }
    return oneLine;
}

std::uint64_t NextFontNumber()
{
    thread_local std::uint64_t last = 0;
    return ++last;
}

// The length of the first word that word wrap cuts a run into: up to and
// with the first space.
std::size_t FirstWordLength(std::string_view run)
{
    const auto space = run.find(' ');
    return space == std::string_view::npos ? run.size() : space + 1;
}

std::size_t BytesOf(std::string_view text, const ResolvedFont::ShapedText& shaped)
{
    std::size_t bytes = kEntryOverhead + text.size();
    for (const QGlyphRun& run : shaped.Glyphs)
        bytes += kEntryOverhead + static_cast<std::size_t>(run.glyphIndexes().size()) * kBytesPerGlyph;
    return bytes;
}

std::vector<std::string_view> WordsOf(std::string_view run)
{
    std::vector<std::string_view> words;
    while (!run.empty()) {
        const std::size_t n = FirstWordLength(run);
        words.push_back(run.substr(0, n));
        run.remove_prefix(n);
    }
    return words;
}

// Printable characters that neither read right to left nor change the
// direction of what follows: a word of them is laid out left to right alone as
// inside a run of them.
bool ShapesAloneAsInRun(QChar c)
{
    // Printable ASCII, the most of any caption, without looking it up.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
        return true;
    static constexpr QChar::Direction kTurning[] = {QChar::DirR, QChar::DirAL, QChar::DirAN, QChar::DirLRE,
        QChar::DirLRO, QChar::DirRLE, QChar::DirRLO, QChar::DirPDF, QChar::DirLRI, QChar::DirRLI, QChar::DirFSI,
        QChar::DirPDI};
    return c.isPrint() && std::find(std::begin(kTurning), std::end(kTurning), c.direction()) == std::end(kTurning);
}

} // namespace

ResolvedFont::ResolvedFont(const TFont& shape)
    : shape_(shape), number_(NextFontNumber()), font_(MakeFont(shape)), metrics_(font_), ascent_(metrics_.ascent()),
      height_(metrics_.height()), leading_(std::max(0, metrics_.leading())), maxWidth_(metrics_.maxWidth()),
      underlinePos_(metrics_.underlinePos()), lineWidth_(metrics_.lineWidth()),
      threadBytes_(&ThisThreadsFonts().ShapedBytes)
{
}

ResolvedFont::~ResolvedFont() { Forget(); }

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
    if (fonts.size() >= kFontsKept) {
        fonts.back()->Forget();
        fonts.pop_back();
    }
    fonts.insert(fonts.begin(), std::make_shared<const ResolvedFont>(shape));
    return fonts.front();
}

void ResolvedFont::ClearCaches() { ThisThreadsFonts().Clear(); }

std::size_t ResolvedFont::ShapedTextLimit() { return shapedTextLimit.load(std::memory_order_relaxed); }

void ResolvedFont::SetShapedTextLimit(std::size_t bytes) { shapedTextLimit.store(bytes, std::memory_order_relaxed); }

std::size_t ResolvedFont::ShapedTextBytes() { return ThisThreadsFonts().ShapedBytes; }

void ResolvedFont::ReleaseLongTexts()
{
    FontList& list = ThisThreadsFonts();
    for (const auto& font : list.Fonts) {
        if (font->unkeptText_.empty())
            continue;
        font->unkept_ = {};
        std::string().swap(font->unkeptText_);
        // The layout shaped it last.
        if (list.Layout)
            list.Layout->setText(QString());
    }
}

void ResolvedFont::Forget() const
{
    unkept_ = {};
    std::string().swap(unkeptText_);
    for (auto& table : shaped_)
        table.clear();
    for (auto& table : expandedWidths_)
        table.clear();
    *threadBytes_ -= std::min(*threadBytes_, shapedBytes_);
    shapedBytes_ = 0;
}

bool ResolvedFont::MakeRoom(std::size_t bytes) const
{
    const std::size_t limit = ShapedTextLimit();
    if (bytes > limit / 8)
        return false;
    if (*threadBytes_ + bytes > limit) {
        // This font's texts go first; the others' when this one holds too
        // little to make the room.
        Forget();
        if (*threadBytes_ + bytes > limit) {
            for (const auto& font : ThisThreadsFonts().Fonts)
                font->Forget();
        }
        // Fonts that only a canvas holds now may hold the rest.
        if (*threadBytes_ + bytes > limit)
            return false;
    }
    shapedBytes_ += bytes;
    *threadBytes_ += bytes;
    return true;
}

const ResolvedFont::ShapedText& ResolvedFont::Keep(std::string_view text, ShapedText shaped, std::size_t table) const
{
    if (!MakeRoom(BytesOf(text, shaped))) {
        unkept_ = std::move(shaped);
        unkeptText_ = text;
        unkeptTable_ = table;
        return unkept_;
    }
    return shaped_[table].emplace(text, std::move(shaped)).first->second;
}

unsigned ResolvedFont::Generation() { return ThisThreadsFonts().Generation; }

int ResolvedFont::Width(std::string_view ansi, bool expandTabs, TTextEncoding encoding) const
{
    if (!expandTabs || ansi.find('\t') == std::string_view::npos)
        return Shape(ansi, encoding).Width;
    auto& widths = expandedWidths_[static_cast<std::size_t>(encoding)];
    if (const auto it = widths.find(ansi); it != widths.end())
        return it->second;
    const int width = Advance(ToQString(ansi, encoding), true);
    if (MakeRoom(kEntryOverhead + ansi.size()))
        widths.emplace(ansi, width);
    return width;
}

const ResolvedFont::ShapedText& ResolvedFont::Shape(
    std::string_view ansi, TTextEncoding encoding, Reading reading) const
{
    const std::size_t table = static_cast<std::size_t>(encoding) * 2 + static_cast<std::size_t>(reading);
    auto& shaped = shaped_[table];
    if (const auto it = shaped.find(ansi); it != shaped.end())
        return it->second;
    if (unkeptTable_ == table && !unkeptText_.empty() && unkeptText_ == ansi)
        return unkept_;
    if (const ResolvedFont* unlined = Unlined())
        return Keep(ansi, WithLines(unlined->Shape(ansi, encoding, reading)), table);
    return Keep(ansi, ShapeAfresh(ansi, encoding, reading), table);
}

// Underline and strike-out change neither the font's glyphs nor where they
// go: a lined font takes the text its twin without lines shaped. Anchors are
// measured without their underline and drawn with it.
const ResolvedFont* ResolvedFont::Unlined() const
{
    if (!shape_.Style().Contains(fsUnderline) && !shape_.Style().Contains(fsStrikeOut))
        return nullptr;
    if (!unlined_) {
        TFont plain = shape_;
        plain.RemoveStyle(fsUnderline);
        plain.RemoveStyle(fsStrikeOut);
        unlined_ = For(plain);
    }
    return unlined_.get();
}

// Text shaped without lines, with this font's lines: carried by the glyphs, as
// a layout in this font gives them, or drawn apart for one run of text
// (drawGlyphRun measures a run's lines from its glyphs' boxes, drawText from
// the text's advance). Right-to-left glyphs carrying their lines had them
// drawn at twice their place on a device of two pixels a pixel: Qt places
// the lines of a run it drew reversed in device pixels, then scales them again.
ResolvedFont::ShapedText ResolvedFont::WithLines(const ShapedText& unlined) const
{
    ShapedText lined = unlined;
    lined.LinesApart = lined.Glyphs.size() == 1;
    if (!lined.LinesApart) {
        for (QGlyphRun& glyphs : lined.Glyphs) {
            glyphs.setUnderline(font_.underline());
            glyphs.setStrikeOut(font_.strikeOut());
        }
    }
    return lined;
}

// One line of a text layout shapes text as QPainter::drawText does, and its
// advance is the sum that QFontMetrics::horizontalAdvance rounds. Text with
// control characters (which a layout may take for line breaks), and text too
// long for Qt's fixed point, is only measured.
ResolvedFont::ShapedText ResolvedFont::ShapeAfresh(std::string_view ansi, TTextEncoding encoding, Reading reading) const
{
    const QString s = DrawnForm(ToQString(ansi, encoding));
    const bool printable = std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isPrint(); });
    if (s.isEmpty() || !printable || MayOverflow(s.size()))
        return {PlainAdvance(s), {}, 0, 0, false};
    QTextLayout& layout = LayoutFor(reading);
    layout.setText(s);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // A font without lines: a lined one takes its glyphs from its twin.
    return {qRound(line.horizontalAdvance()), line.glyphRuns(), line.ascent(), line.horizontalAdvance(), false};
}

// The thread's one layout, set to shape in this font and reading.
QTextLayout& ResolvedFont::LayoutFor(Reading reading) const
{
    FontList& list = ThisThreadsFonts();
    const bool rightToLeft = reading == Reading::RightToLeft;
    if (!list.Layout) {
        list.Layout = std::make_unique<QTextLayout>();
        list.Layout->setTextOption(OneLineOption(reading));
        list.Layout->setCacheEnabled(true);
        list.LayoutRightToLeft = rightToLeft;
    }
    QTextLayout& layout = *list.Layout;
    if (list.LayoutRightToLeft != rightToLeft) {
        layout.setTextOption(OneLineOption(reading));
        list.LayoutRightToLeft = rightToLeft;
    }
    if (list.LayoutFont != number_) {
        layout.setFont(font_);
        list.LayoutFont = number_;
    }
    return layout;
}

bool ResolvedFont::ShapeWords(std::string_view run, TTextEncoding encoding) const
{
    if (const ResolvedFont* unlined = Unlined())
        return unlined->ShapeWords(run, encoding);
    const std::size_t table = static_cast<std::size_t>(encoding) * 2 + static_cast<std::size_t>(Reading::Natural);
    auto& shaped = shaped_[table];
    // The words shaped before are left out: shaping starts at the first new
    // one. A lone new word costs no more shaped alone; most runs hold none.
    while (!run.empty() && shaped.contains(run.substr(0, FirstWordLength(run))))
        run.remove_prefix(FirstWordLength(run));
    int unseen = 0;
    for (std::string_view rest = run; !rest.empty() && unseen < 2;) {
        const std::size_t n = FirstWordLength(rest);
        unseen += shaped.contains(rest.substr(0, n)) ? 0 : 1;
        rest.remove_prefix(n);
    }
    if (unseen < 2)
        return false;
    const std::vector<std::string_view> words = WordsOf(run);
    const QString s = ToQString(run, encoding);
    if (!std::all_of(s.cbegin(), s.cend(), ShapesAloneAsInRun) || MayOverflow(s.size()))
        return false;
    // Shaped before the run: the same layout shapes both.
    const ShapedText& space = Shape(" ", encoding);
    if (space.Glyphs.size() != 1 || space.Glyphs.front().glyphIndexes().size() != 1)
        return false;
    const QGlyphRun spaceGlyphs = space.Glyphs.front();
    const SpaceGlyph spaceAlone{spaceGlyphs.glyphIndexes().front(), space.Advance};
    QTextLayout& layout = LayoutFor(Reading::Natural);
    layout.setText(s);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    // Glyphs of a fallback font make a second run, and would set the line's
    // ascent apart from a word's own; so does a second script, in Qt 6.4.
    const QList<QGlyphRun> glyphs = line.glyphRuns();
    if (glyphs.size() != 1 || glyphs.front().rawFont() != spaceGlyphs.rawFont())
        return false;
    const std::vector<WordGlyphs> pieces =
        CutAtSpaces(glyphs.front(), line.horizontalAdvance(), spaceAlone, s.count(QLatin1Char(' ')));
    if (pieces.size() != words.size())
        return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (shaped.contains(words[i]))
            continue;
        const qreal advance = pieces[i].Advance;
        (void)Keep(words[i], ShapedText{qRound(advance), {pieces[i].Glyphs}, line.ascent(), advance, false}, table);
    }
    return true;
}

std::vector<ResolvedFont::CharacterPlace> ResolvedFont::PlacesOf(
    const QString& s, std::span<const int> indexes, Reading reading) const
{
    QTextLayout& layout = LayoutFor(reading);
    layout.setText(s);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<CharacterPlace> places;
    places.reserve(indexes.size());
    for (const int i : indexes) {
        const int length = (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        // A character's two cursor edges: the right one first where it reads right to left.
        const qreal leading = line.cursorToX(i);
        const qreal trailing = line.cursorToX(i + length);
        const int from = qRound(std::min(leading, trailing));
        places.push_back({from, qRound(std::max(leading, trailing)) - from});
    }
    return places;
}

bool ResolvedFont::MayOverflow(qsizetype length) const
{
    return static_cast<long long>(length) * std::max(1, maxWidth_) >= kFixedPointReach;
}

int ResolvedFont::PlainAdvance(const QString& text) const
{
    const QString s = DrawnForm(text);
    if (!MayOverflow(s.size()))
        return metrics_.horizontalAdvance(s);
    const qsizetype piece = std::max<qsizetype>(1, kFixedPointReach / std::max(1, maxWidth_));
    long long sum = 0;
    for (qsizetype from = 0; from < s.size() && sum < kWidestText; from += piece)
        sum += metrics_.horizontalAdvance(s.mid(from, piece));
    return static_cast<int>(std::min(sum, kWidestText));
}

QString ResolvedFont::PrefixReaching(const QString& s, long long reach) const
{
    long long sum = 0;
    for (qsizetype from = 0; from < s.size(); from += kDrawPiece) {
        sum += metrics_.horizontalAdvance(s.mid(from, kDrawPiece));
        if (sum >= reach)
            return s.left(from + kDrawPiece);
    }
    return s;
}

int ResolvedFont::Advance(const QString& s, bool expandTabs) const
{
    if (!expandTabs || !s.contains(QLatin1Char('\t')))
        return PlainAdvance(s);
    long long x = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype tab = s.indexOf(QLatin1Char('\t'), start);
        x += PlainAdvance(s.mid(start, (tab < 0 ? s.size() : tab) - start));
        if (tab < 0 || x >= kWidestText)
            return static_cast<int>(std::min(x, kWidestText));
        x = (x / TabWidth() + 1) * TabWidth();
        start = tab + 1;
    }
}

const ResolvedFont::CharInk& ResolvedFont::InkOf(unsigned char c) const
{
    if (!charInkKnown_.test(c)) {
        const QChar q = AnsiToQString(std::string_view(reinterpret_cast<const char*>(&c), 1)).at(0);
        const QRect box = metrics_.boundingRect(q);
        charInk_[c] = {
            box.left(), box.top(), box.top() + box.height(), box.left() + box.width() - metrics_.horizontalAdvance(q)};
        charInkKnown_.set(c);
    }
    return charInk_[c];
}

ResolvedFont::InkBox ResolvedFont::InkOf(std::string_view ansi, int advance, TTextEncoding encoding) const
{
    int left = 0, top = 0, bottom = 0, past = 0;
    // UTF-8 text beyond ASCII: the box of the whole text, every glyph's ink inside it.
    if (encoding == TTextEncoding::Utf8
        && std::any_of(ansi.begin(), ansi.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        const QString s = DrawnForm(ToQString(ansi, encoding));
        const QRect box = metrics_.boundingRect(s);
        return {std::min(0, box.left()), std::min(0, box.top()),
            std::max(static_cast<long long>(advance), static_cast<long long>(box.left()) + box.width()) + 1,
            box.top() + box.height()};
    }
    for (const char c : ansi) {
        const CharInk& ink = InkOf(static_cast<unsigned char>(c));
        left = std::min(left, ink.Left);
        top = std::min(top, ink.Top);
        bottom = std::max(bottom, ink.Bottom);
        past = std::max(past, ink.PastAdvance);
    }
    // Glyphs after the first stand at fractional positions: a pixel more on the right.
    return {left, top, static_cast<long long>(advance) + past + 1, bottom};
}

} // namespace htmlbtns
