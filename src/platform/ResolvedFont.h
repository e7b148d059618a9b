#pragma once

// Fonts resolved for drawing and measuring; for the platform layer only.

#include "Font.h"
#include "TextEncoding.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QString>

class QTextLayout;

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace htmlbtns {

// A TFont turned into the Qt font and metrics that draw and measure it, with
// the widths of the texts measured in it so far. Building one costs more than
// drawing a word, and shaping a word to measure it costs about as much as
// drawing it, while captions switch between a few fonts and words all the time:
// so each thread keeps the fonts it used last, shared by all its canvases.
class ResolvedFont {
public:
    explicit ResolvedFont(const TFont& shape);
    ~ResolvedFont();
    ResolvedFont(const ResolvedFont&) = delete;
    ResolvedFont& operator=(const ResolvedFont&) = delete;

    // The resolved font for shape (name, height and style; not the colour).
    static std::shared_ptr<const ResolvedFont> For(const TFont& shape);
    // Forgets every resolved font and measured width of this thread, for when
    // the fonts on the system change.
    static void ClearCaches();
    // How many bytes the shaped texts of each thread's fonts may hold in all;
    // past it a font's texts start afresh. Text whose shaping alone takes more
    // than an eighth of it is shaped each time it is asked for.
    static std::size_t ShapedTextLimit();
    static void SetShapedTextLimit(std::size_t bytes);
    // The bytes this thread's shaped texts hold now.
    static std::size_t ShapedTextBytes();
    // Lets go of the texts too long to keep that this thread's fonts hold for
    // the next pass, and of what the thread's shaping layout holds of the
    // last text: once a caption is done, nothing asks for them again soon.
    static void ReleaseLongTexts();
    // Changes whenever this thread's fonts and widths are forgotten, so that
    // what was worked out from them can be told apart.
    static unsigned Generation();

    bool Resolves(const TFont& shape) const { return shape_.SameShape(shape); }
    // Forgets what this font shaped and measured.
    void Forget() const;
    const QFont& Font() const { return font_; }
    const QFontMetrics& Metrics() const { return metrics_; }
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }
    int Leading() const { return leading_; }
    // QFontMetrics looks these up afresh each time; every drawn word needs them.
    int MaxWidth() const { return maxWidth_; }
    int UnderlinePos() const { return underlinePos_; }
    int LineWidth() const { return lineWidth_; }
    int TabWidth() const;

    // The advance of text (Windows-1252 unless told otherwise), as QFontMetrics::horizontalAdvance gives
    // it, with tabs advanced to the next tab stop when expanding.
    int Width(
        std::string_view ansi, bool expandTabs = false, TTextEncoding encoding = TTextEncoding::Windows1252) const;

    // Text shaped once, for measuring and drawing: its advance and, for text
    // of printable characters, its glyphs placed as QPainter::drawText places
    // them, on a baseline Ascent below their origin. Shaping a word costs more
    // than drawing shaped glyphs; measuring and drawing each shaped it again.
    struct ShapedText {
        int Width = 0;
        QList<QGlyphRun> Glyphs;
        qreal Ascent = 0;
        // The advance before rounding.
        qreal Advance = 0;
        // The font's underline and strike-out are not in the glyphs but left
        // to be drawn along the advance, as drawText draws them.
        bool LinesApart = false;
    };
    // How text is shaped: in the order its own characters give (the first
    // strong one), or as a piece of a line that reads right to left.
    enum class Reading : std::uint8_t { Natural, RightToLeft };
    // Valid until the next text is shaped in any font of this thread.
    const ShapedText& Shape(std::string_view ansi, TTextEncoding encoding = TTextEncoding::Windows1252,
        Reading reading = Reading::Natural) const;
    // Shapes a run of text at once and keeps each of its words (cut after
    // every space, as word wrap cuts them) as Shape would shape it alone, so
    // that measuring them one by one finds them shaped: HarfBuzz costs about
    // as much to start as to shape a word. A run whose words shape otherwise
    // together (kerning across a space, right-to-left or fallback text, a
    // ligature over a space) is left to be shaped word by word. Whether the
    // words were shaped at once.
    bool ShapeWords(std::string_view run, TTextEncoding encoding = TTextEncoding::Windows1252) const;
    // The same for text already in Qt's form.
    int Advance(const QString& s, bool expandTabs) const;

    // Where the characters at the given indexes of s stand on the line that
    // Shape lays s out on in the reading: each one's left edge from the line's
    // start and its width. In text that reads right to left a character's
    // place is not the advance of the characters before it.
    struct CharacterPlace {
        int Left = 0;
        int Width = 0;
    };
    std::vector<CharacterPlace> PlacesOf(const QString& s, std::span<const int> indexes, Reading reading) const;

    // Qt works out text positions in 26.6 fixed point, which overflows past
    // 2^25 pixels: text that long is measured in pieces, and drawn only as far
    // as a reach that covers every device.
    bool MayOverflow(qsizetype length) const;
    // The shortest prefix of s, in pieces of a few hundred characters, that is
    // at least reach pixels wide (all of s when it is narrower).
    QString PrefixReaching(const QString& s, long long reach) const;

    // Where drawing Windows-1252 text of this advance can put ink, relative to
    // its origin on the baseline: each character's glyph box (which holds every
    // pixel of the glyph's smoothed image) anywhere along the advance. Text
    // drawn inside a rectangle that holds this box needs no clipping to it.
    struct InkBox {
        long long Left, Top, Right, Bottom;
    };
    InkBox InkOf(std::string_view ansi, int advance, TTextEncoding encoding = TTextEncoding::Windows1252) const;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    TFont shape_;
    std::uint64_t number_; // tells fonts apart, also one made where another was
    QFont font_;
    QFontMetrics metrics_;
    int ascent_ = 0;
    int height_ = 0;
    int leading_ = 0;
    int maxWidth_ = 0;
    int underlinePos_ = 0;
    int lineWidth_ = 0;
    mutable int tabWidth_ = 0; // worked out on first use: few captions hold tabs
    int PlainAdvance(const QString& s) const;

    // A character's glyph box against its own advance, measured on first use.
    struct CharInk {
        int Left, Top, Bottom, PastAdvance;
    };
    const CharInk& InkOf(unsigned char c) const;
    mutable std::array<CharInk, 256> charInk_{};
    mutable std::bitset<256> charInkKnown_;

    ShapedText ShapeAfresh(std::string_view ansi, TTextEncoding encoding, Reading reading) const;
    // This font without underline and strike-out, for an underlined or
    // struck-out font; found on first use.
    const ResolvedFont* Unlined() const;
    ShapedText WithLines(const ShapedText& unlined) const;
    mutable std::shared_ptr<const ResolvedFont> unlined_;
    QTextLayout& LayoutFor(Reading reading) const;
    // One table per encoding and reading: the same bytes are other characters
    // in each encoding, and other glyphs in each reading.
    mutable std::array<std::unordered_map<std::string, ShapedText, TextHash, std::equal_to<>>, 4> shaped_;
    mutable std::array<std::unordered_map<std::string, int, TextHash, std::equal_to<>>, 2> expandedWidths_;
    // What the tables above hold, counted into the thread's sum as they fill.
    mutable std::size_t shapedBytes_ = 0;
    std::size_t* const threadBytes_; // the sum of the thread that made the font
    // The last text too long to keep, shaped for the caller that asked: a
    // caption's measuring and drawing pass ask for it in turn.
    mutable ShapedText unkept_;
    mutable std::string unkeptText_;
    mutable std::size_t unkeptTable_ = 0;
    // Makes room for an entry of the given bytes in this font's tables:
    // whether it may be kept at all.
    bool MakeRoom(std::size_t bytes) const;
    const ShapedText& Keep(std::string_view text, ShapedText shaped, std::size_t table) const;
};

} // namespace htmlbtns
