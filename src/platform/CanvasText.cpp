// The canvas's text: measuring, the DrawTextEx rules, and drawing shaped text
// with as little painter state as the text needs.

#include "Canvas.h"

#include "BidiText.h"
#include "CanvasPainting.h"
#include "FontLines.h"
#include "GlyphBatch.h"
#include "QtText.h"
#include "ResolvedFont.h"

#include <QGlyphRun>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace htmlbtns {

namespace {

// Whether text drawn at x with its cell at glyphTop, its fill of the given
// height and its underlines leave no ink outside r.
bool InkInside(const ResolvedFont& fc, std::string_view text, TTextEncoding encoding, int x, int glyphTop, int width,
    int fillHeight, const TRect& r)
{
    const long long cellTop = glyphTop;
    const long long baseline = cellTop + fc.Ascent();
    const long long underline = baseline + fc.UnderlinePos() + std::max(1, fc.LineWidth()) + 1;
    const ResolvedFont::InkBox ink = fc.InkOf(text, width, encoding);
    const long long top = std::min(baseline + ink.Top, cellTop);
    const long long bottom = std::max({baseline + ink.Bottom, cellTop + fc.Height(), cellTop + fillHeight, underline});
    return x + ink.Left >= r.Left && x + ink.Right <= r.Right && top >= r.Top && bottom <= r.Bottom;
}

// The indexes into s of the characters at the given byte indexes of text
// (which s was made from); in UTF-8 a character may take several bytes.
void ToQStringIndexes(std::vector<int>& indexes, std::string_view text, TTextEncoding encoding)
{
    if (encoding != TTextEncoding::Utf8)
        return;
    for (int& i : indexes)
        i = static_cast<int>(ToQString(text.substr(0, static_cast<std::size_t>(i)), encoding).size());
}

// The length of the character that starts at s[i]: two for a surrogate pair.
qsizetype CharacterLength(const QString& s, qsizetype i)
{
    return (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
}

} // namespace

int TCanvas::TextWidth(std::string_view text) { return Resolved().Width(text, false, encoding_); }

void TCanvas::ShapeWords(std::string_view run) { Resolved().ShapeWords(run, encoding_); }

int TCanvas::TextHeight(std::string_view) { return Resolved().Height(); }

int TextHeightIn(const TFont& font) { return ResolvedFont::For(font)->Height(); }

int TCanvas::DrawTextEx(std::string_view text, TRect& r, TTextFormat format)
{
    const ResolvedFont& fc = Resolved();
    TPrefixedText parsed;
    std::string_view visible = text;
    if (!(format & DT_NOPREFIX) && text.find('&') != std::string_view::npos) {
        parsed = ParsePrefixedText(text);
        visible = parsed.Visible;
        ToQStringIndexes(parsed.Underlined, visible, encoding_);
    }
    const bool expandTabs = (format & DT_EXPANDTABS) != 0;
    const bool tabbed = expandTabs && visible.find('\t') != std::string_view::npos;
    const int lineHeight = fc.Height() + ((format & DT_EXTERNALLEADING) ? fc.Leading() : 0);
    const bool rightToLeft = (format & DT_RTLREADING) != 0;
    const auto reading = rightToLeft ? ResolvedFont::Reading::RightToLeft : ResolvedFont::Reading::Natural;
    // Text without tabs to expand is shaped once, for its width and its glyphs.
    const ResolvedFont::ShapedText* shaped = tabbed ? nullptr : &fc.Shape(visible, encoding_, reading);
    int width = shaped ? shaped->Width : fc.Width(visible, expandTabs, encoding_);

    if (format & DT_CALCRECT) {
        r.Right = r.Left + width;
        r.Bottom = r.Top + lineHeight;
        return lineHeight;
    }

    // Qt's form of the text, for what is not drawn from shaped glyphs.
    QString s;
    const bool ellipsized = (format & DT_END_ELLIPSIS) && width > r.Width();
    if (ellipsized) {
        s = ToQString(visible, encoding_);
        const QString dots = QStringLiteral("...");
        const int room = r.Width() - fc.Metrics().horizontalAdvance(dots);
        // Whole characters only: a surrogate pair is never cut in two.
        qsizetype keep = 0;
        for (int x = 0; keep < s.size();) {
            const qsizetype length = CharacterLength(s, keep);
            x += fc.Metrics().horizontalAdvance(s.mid(keep, length));
            if (x > room)
                break;
            keep += length;
        }
        s = s.left(keep) + dots;
        std::erase_if(parsed.Underlined, [keep](int i) { return i >= keep; });
        width = fc.Advance(s, expandTabs);
    }

    int x = r.Left;
    if (format & DT_RIGHT)
        x = r.Right - width;
    else if (format & DT_CENTER)
        x = r.Left + (r.Width() - width) / 2;
    int top = r.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_BOTTOM)
            top = r.Bottom - lineHeight;
        else if (format & DT_VCENTER)
            top = r.Top + (r.Height() - lineHeight) / 2;
    }
    const int glyphTop = top + (lineHeight - fc.Height());

    // Spaces alone leave no ink unless they are underlined, struck out or filled;
    // captions have a run of them after every tag that a space follows.
    const bool filled = !transparentText_ && brush_.Style() == bsSolid;
    const bool lined = font_.Style().Contains(fsUnderline) || font_.Style().Contains(fsStrikeOut);
    if (!filled && !ellipsized && parsed.Underlined.empty() && !lined
        && std::all_of(visible.cbegin(), visible.cend(), [](char c) { return c == ' '; }))
        return lineHeight;

    // Text that lies wholly off the device (a line of words wider than it) is
    // not drawn at all; turned text is checked once turned, below.
    const int spare = fc.MaxWidth();
    const long long height = fc.Height();
    const auto offDeviceAt = [&](const std::optional<TRect>& onDevice, int left, long long reach) {
        return onDevice
            && (left > reach || left + static_cast<long long>(width) + spare < onDevice->Left
                || glyphTop + 2 * height < onDevice->Top || glyphTop - height > onDevice->Bottom);
    };
    std::optional<TRect> onDevice = TextBounds();
    if (escapement_ == 0 && offDeviceAt(onDevice, x, onDevice ? static_cast<long long>(onDevice->Right) + spare : 0))
        return lineHeight;

    // Clipping to the rectangle costs more than a word's drawing itself, and
    // rarely cuts anything: text whose ink (and fill) lies inside is drawn
    // unclipped, which leaves the same pixels.
    const bool clipped = !(format & DT_NOCLIP) && escapement_ == 0;
    const bool isolated = escapement_ != 0 || ellipsized
        || (clipped && !InkInside(fc, visible, encoding_, x, glyphTop, width, filled ? lineHeight : 0, r));
    // The glyphs shaped when the text was measured draw it, with the lines of
    // its font drawn apart or carried by the glyphs (right-to-left glyphs keep
    // their order only when drawn as shaped); other lined text is left to drawText.
    const bool fromGlyphs = shaped && !shaped->Glyphs.isEmpty() && !ellipsized && escapement_ == 0
        && (!lined || rightToLeft || shaped->LinesApart);
    const int baseline = glyphTop + fc.Ascent();
    // Nothing past this x reaches the device (with a glyph's width to spare
    // for kerning and overhangs) or, clipped, the rectangle.
    const auto reachOf = [&](const std::optional<TRect>& device) {
        const long long reach = device ? static_cast<long long>(device->Right) + spare : LLONG_MAX / 2;
        return clipped ? std::min(reach, static_cast<long long>(r.Right) + spare) : reach;
    };
    // Text of glyphs alone waits to be drawn with the text after it.
    if (holdText_ && fromGlyphs && !isolated && !filled && parsed.Underlined.empty() && !shaped->LinesApart
        && std::all_of(shaped->Glyphs.cbegin(), shaped->Glyphs.cend(), GlyphBatch::CanHold)) {
        if (offDeviceAt(onDevice, x, reachOf(onDevice)))
            return lineHeight;
        KeepPainterText();
        for (const QGlyphRun& glyphs : shaped->Glyphs)
            HeldText().Add(painter_, glyphs, QPointF(x, baseline - shaped->Ascent), ToQColor(font_.Color()));
        return lineHeight;
    }
    FlushText();
    UseFont(fc);
    painter_.setPen(ToQColor(font_.Color()));
    if (isolated) {
        painter_.save();
        if (clipped)
            painter_.setClipRect(ToQRect(r), Qt::IntersectClip);
    }
    if (filled)
        painter_.fillRect(x, top, width, lineHeight, ToQColor(brush_.Color()));
    // Rotated text turns about the top-left corner of its first character.
    int originX = x;
    if (escapement_ != 0) {
        painter_.translate(x, glyphTop);
        painter_.rotate(-escapement_ / 10.0);
        painter_.translate(-x, -glyphTop);
    }
    // Text is drawn and underlined only as far as it reaches, in its own turned
    // frame: measuring every prefix of a long run for its underlines is
    // quadratic, and Qt cannot place glyphs far beyond.
    if (escapement_ != 0)
        onDevice = TextBounds();
    const long long reachX = reachOf(onDevice);
    const auto reachable = [&](const QString& piece, long long fromX) {
        return fc.MayOverflow(piece.size()) ? fc.PrefixReaching(piece, reachX - fromX) : piece;
    };
    const bool offDevice = offDeviceAt(onDevice, originX, reachX);
    if (!ellipsized && (!fromGlyphs || !parsed.Underlined.empty()))
        s = fromGlyphs ? ToQString(visible, encoding_) : DrawnForm(ToQString(visible, encoding_));
    if (!offDevice && tabbed) {
        int cx = 0;
        for (const QString& piece : s.split(QLatin1Char('\t'))) {
            if (cx > 0)
                cx = (cx / fc.TabWidth() + 1) * fc.TabWidth();
            if (originX + static_cast<long long>(cx) > reachX)
                break;
            painter_.drawText(QPoint(originX + cx, baseline), reachable(piece, originX + cx));
            cx += fc.Advance(piece, false);
        }
    } else if (!offDevice && fromGlyphs) {
        for (const QGlyphRun& glyphs : shaped->Glyphs)
            painter_.drawGlyphRun(QPointF(originX, baseline - shaped->Ascent), glyphs);
        if (shaped->LinesApart)
            DrawFontLines(painter_, shaped->Glyphs.front().rawFont(), QPointF(originX, baseline), shaped->Advance,
                {font_.Style().Contains(fsUnderline), font_.Style().Contains(fsStrikeOut)});
    } else if (!offDevice) {
        s = reachable(s, originX);
        painter_.drawText(QPoint(originX, baseline), s);
    }
    // Each underline is placed from the one before it: measuring every prefix
    // takes time by the square of their number. Tab stops count from the
    // text's start, as its advance counts them.
    long long advance = 0;
    qsizetype measuredTo = 0;
    const auto advanceTo = [&](qsizetype to) {
        while (measuredTo < to) {
            const qsizetype tab = tabbed ? s.indexOf(QLatin1Char('\t'), measuredTo) : -1;
            const bool tabFirst = tab >= 0 && tab < to;
            const qsizetype end = tabFirst ? tab : to;
            advance += fc.Advance(s.mid(measuredTo, end - measuredTo), false);
            measuredTo = end;
            if (tabFirst) {
                advance = (advance / fc.TabWidth() + 1) * fc.TabWidth();
                measuredTo = tab + 1;
            }
        }
    };
    const int uy = baseline + fc.UnderlinePos();
    const int underlineHeight = std::max(1, fc.LineWidth());
    // Text that reads right to left, wholly or in part, places each underline
    // under its character's glyph as laid out: the advance of the characters
    // before it lies to its right, not its left.
    const bool bidirectional = !tabbed && !offDevice && !parsed.Underlined.empty()
        && (rightToLeft || (encoding_ == TTextEncoding::Utf8 && HoldsRightToLeft(visible)));
    if (bidirectional) {
        std::erase_if(parsed.Underlined, [&](int i) { return i >= s.size(); });
        for (const ResolvedFont::CharacterPlace& place : fc.PlacesOf(s, parsed.Underlined, reading))
            if (originX + static_cast<long long>(place.Left) <= reachX)
                painter_.fillRect(originX + place.Left, uy, place.Width, underlineHeight, ToQColor(font_.Color()));
    }
    for (int i : parsed.Underlined) {
        if (bidirectional || offDevice || i >= s.size())
            break;
        advanceTo(i);
        const long long ux = originX + advance;
        if (ux > reachX)
            break;
        const int uw = fc.Metrics().horizontalAdvance(s.mid(i, CharacterLength(s, i)));
        painter_.fillRect(static_cast<int>(ux), uy, uw, underlineHeight, ToQColor(font_.Color()));
    }
    if (isolated)
        painter_.restore();
    return lineHeight;
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    FlushText();
    const ResolvedFont& fc = Resolved();
    const QString s = ToQString(text, encoding_);
    const int width = fc.Width(text, false, encoding_);
    if (!transparentText_ && brush_.Style() == bsSolid)
        painter_.fillRect(x, y, width, fc.Height(), ToQColor(brush_.Color()));
    painter_.save();
    painter_.setFont(fc.Font());
    painter_.setPen(ToQColor(font_.Color()));
    if (escapement_ != 0) {
        painter_.translate(x, y);
        painter_.rotate(-escapement_ / 10.0);
        painter_.translate(-x, -y);
    }
    painter_.drawText(QPoint(x, y + fc.Ascent()), s);
    painter_.restore();
    penPos_ = {x + width, y};
}

} // namespace htmlbtns
