/*
 * Turns a caption's markup into placed text runs for the floor benchmark to draw. PiecesOf walks
 * the entity-decoded markup and keeps one Style that tags switch on and off, yielding styled text
 * pieces and line breaks. FloorRunsOf then cuts each piece into words and wraps them into the
 * caption's width. Each word that has glyphs gets its font, colour and top-left place. Baselines
 * are set only once every run is placed, from each run's own font ascent.
 */
#include "FloorRuns.h"

#include "markup/Entities.h"

#include <QFontMetrics>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace htmlbtns::bench {

namespace {

// The look of the text at the current point of the markup. PiecesOf starts from the base style
// built from the caller's font and changes one copy of it as tags come.
struct Style {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    // Set inside Z tags. Text there yields no piece, so it is neither measured nor drawn.
    bool Hidden = false;
    int PixelSize = 11;
    QString Family;
    QColor Color = Qt::black;
};

// Tags are compared in upper case, so b and B match alike, and attribute names must be looked up
// upper-cased.
std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Attribute(const std::string& tag, const std::string& name)
{
    const auto at = tag.find(name + "=\"");
    if (at == std::string::npos)
        return {};
    const auto from = at + name.size() + 2;
    // The value runs from just after the opening quote to the next quote. Without a closing quote,
    // find gives npos and substr clamps the count, so the value runs to the tag's end.
    return tag.substr(from, tag.find('"', from) - from);
}

QColor ColorNamed(const std::string& value)
{
    static const std::map<std::string, QColor> names = {
        {"CLRED", Qt::red}, {"CLBLUE", Qt::blue}, {"CLLIME", Qt::green}, {"CLWHITE", Qt::white}};
    const auto it = names.find(value);
    // Any name outside the four listed gives black.
    return it == names.end() ? QColor(Qt::black) : it->second;
}

// Runs of the visible text and the style each is drawn in, lines split at <BR>
// and </P> (an empty run with Break set).
struct Piece {
    std::string Text;
    Style Look;
    bool Break = false;
};

// The text a run shows: non-breaking spaces as spaces, "&&" as one "&".
std::string ShownText(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A trace of "a&&b&nbsp;c": the first '&' is kept and its twin skipped, "&nbsp;" becomes
        // one space and its five further bytes are skipped, giving "a&b c".
        if (text.substr(i, 6) == "&nbsp;") {
            shown += ' ';
            i += 5;
        } else {
            shown += text[i];
            if (text.substr(i, 2) == "&&")
                ++i;
        }
    }
    return shown;
}

std::vector<Piece> PiecesOf(const std::string& markup, const Style& base)
{
    const std::string caption = DecodeEntities(markup);
    std::vector<Piece> pieces;
    Style s = base;
    std::size_t i = 0;
    while (i < caption.size()) {
        if (caption[i] != '<') {
            // The text runs to the next tag or to the end. find gives npos when no tag follows,
            // which min clamps to the caption's size.
            const auto end = std::min(caption.find('<', i), caption.size());
            if (!s.Hidden)
                pieces.push_back({ShownText(std::string_view(caption).substr(i, end - i)), s});
            i = end;
            continue;
        }
        const auto close = caption.find('>', i);
        if (close == std::string::npos)
            break; // as in captions: a tag without its ">" drops the rest
        const std::string tag = Upper(caption.substr(i + 1, close - i - 1));
        i = close + 1;
        const std::string name = tag.substr(0, tag.find(' '));
        // A closing tag clears its flag outright rather than undoing one level, so in <B><B>x</B>y
        // the y is plain. Unknown tags change nothing.
        if (name == "B")
            s.Bold = true;
        else if (name == "/B")
            s.Bold = false;
        else if (name == "I")
            s.Italic = true;
        else if (name == "/I")
            s.Italic = false;
        else if (name == "U")
            s.Underline = true;
        else if (name == "/U")
            s.Underline = false;
        else if (name == "S")
            s.StrikeOut = true;
        else if (name == "/S")
            s.StrikeOut = false;
        else if (name == "Z")
            s.Hidden = true;
        else if (name == "/Z")
            s.Hidden = false;
        else if (name == "A") {
            s.Underline = true;
            s.Color = Qt::blue;
        } else if (name == "/A") {
            s.Underline = false;
            // </A> goes back to the base colour, not to a colour a FONT tag set before the anchor.
            s.Color = base.Color;
        } else if (name == "BR" || name == "/P")
            pieces.push_back({{}, s, true});
        else if (name == "FONT") {
            if (const std::string c = Attribute(tag, "COLOR"); !c.empty())
                s.Color = ColorNamed(c);
            if (const std::string size = Attribute(tag, "SIZE"); !size.empty())
                s.PixelSize = (std::stoi(size) * 96 + 36) / 72;
            if (const std::string face = Attribute(tag, "FACE"); !face.empty())
                s.Family = QString::fromStdString(face);
        } else if (name == "/FONT") {
            // /FONT restores the base colour, size and family together. It keeps no stack, so
            // nested FONT tags all fall back to the base.
            s.Color = base.Color;
            s.PixelSize = base.PixelSize;
            s.Family = base.Family;
        }
    }
    return pieces;
}

// Windows-1252 bytes of the captions; only these three differ from Latin-1 here.
QString FromAnsi(const std::string& text)
{
    QString s = QString::fromLatin1(text);
    // fromLatin1 turns each byte into the code point of the same value, so these three bytes land
    // on control characters and are swapped for their Windows-1252 characters.
    s.replace(QChar(0x80), QChar(0x20AC)).replace(QChar(0x89), QChar(0x2030)).replace(QChar(0x99), QChar(0x2122));
    return s;
}

QFont FontOf(const Style& s)
{
    QFont f(s.Family);
    f.setPixelSize(s.PixelSize);
    f.setBold(s.Bold);
    f.setItalic(s.Italic);
    f.setUnderline(s.Underline);
    f.setStrikeOut(s.StrikeOut);
    return f;
}

} // namespace

std::vector<FloorRun> FloorRunsOf(const BenchCaption& caption, const QFont& baseFont)
{
    Style base;
    base.Family = baseFont.family();
    base.PixelSize = baseFont.pixelSize();

    std::vector<FloorRun> runs;
    // x starts one pixel in. lineTop is the current line's top, and lineHeight is the tallest run
    // on that line so far, starting from the base font's height.
    int x = 1;
    int lineTop = 0;
    int lineHeight = QFontMetrics(baseFont).height();
    auto newLine = [&] {
        // The next line starts below the tallest run of this one. A run 18 px high under a 14 px
        // base font moves lineTop by 18.
        lineTop += lineHeight;
        lineHeight = QFontMetrics(baseFont).height();
        x = 1;
    };
    for (const Piece& piece : PiecesOf(caption.Markup, base)) {
        if (piece.Break) {
            // A break on an empty line still moves down by one base-font line.
            newLine();
            continue;
        }
        const QFont font = FontOf(piece.Look);
        const QFontMetrics metrics(font);
        // A run is a word with its trailing space, as word wrap cuts the
        // caption; one that does not fit starts a line. Spaces alone leave no
        // glyphs to draw.
        std::size_t from = 0;
        while (from < piece.Text.size()) {
            const auto space = piece.Text.find(' ', from);
            const auto end = space == std::string::npos ? piece.Text.size() : space + 1;
            const QString word = FromAnsi(piece.Text.substr(from, end - from));
            const int w = metrics.horizontalAdvance(word);
            // Only a word that is not first on its line wraps. A word wider than the caption at a
            // line's start stays there and runs past the width.
            if (x > 1 && x + w > caption.Width)
                newLine();
            if (!word.trimmed().isEmpty())
                runs.push_back({word, font, piece.Look.Color, {x, lineTop}});
            // The trailing space's width counts too, so the next word starts after it.
            x += w;
            lineHeight = std::max(lineHeight, metrics.height());
            from = end;
        }
    }
    // Baselines once every line's height is known: near enough for a floor.
    for (FloorRun& run : runs)
        run.Baseline.ry() += QFontMetrics(run.Font).ascent();
    return runs;
}

} // namespace htmlbtns::bench
