/*
 * Applies a classified style tag to the line being laid out by changing the canvas font, brush or
 * pen, the line's alignment, or flags in the markup context. Opening tags save what they replace
 * in the context (brush colours, pen colour, font escapement), and the matching closing tags put
 * it back. Each kind of saved value has one slot, so a nested opening tag overwrites its outer
 * tag's saved value. Drawing changes are skipped while measuring, and colours are left as they are
 * when the request keeps colours.
 */
#include "LineLayout.h"
#include "MarkupReading.h"
#include "RotatedFont.h"

#include <algorithm>

namespace htmlbtns {

namespace {

// Font sizes past this many points draw the same as this: the canvas already
// limits text to 1000 pixels. Clamping keeps the point-to-pixel sum in range.
constexpr int kMaxFontPoints = 10000;

// The attribute value after NAME in upper-cased tag text, read from NAME's
// position plus offset (1-based, as the markup has always counted it).
std::string AttributeValue(std::string_view tag, std::string_view name, int offset)
{
    // PosNoCase counts from 1 and gives 0 when the name is absent, so a missing attribute yields
    // an empty value and QuotedValue is not called.
    const int p = PosNoCase(name, tag);
    return p == 0 ? std::string() : QuotedValue(tag, p + offset);
}

// <FONT face="..." color="..." bgcolor="..." size="...">
void OpenFont(LineLayout& l)
{
    // A tag with no end leaves the font unchanged.
    if (!l.TagHasEnd())
        return;
    const std::string t = UpperCaseAscii(l.TagText(4));
    TFont& font = l.Canvas.Font();
    const bool changeColors = !l.Ctx.In.KeepColors;
    if (PosNoCase("FACE", t))
        font.SetName(AttributeValue(t, "FACE", 4));
    if (PosNoCase(" COLOR", t) && changeColors) { // the space keeps BGCOLOR out
        if (const std::string v = AttributeValue(t, " COLOR", 6); !v.empty())
            font.SetColor(ColorFromValue(v));
    }
    // The brush colour is saved before it changes so that CloseFont can put it back; while
    // measuring, nothing is drawn, so nothing is saved.
    if (PosNoCase("BGCOLOR", t) && !l.Measuring && changeColors) {
        l.Ctx.SavedFontBrushColor = l.Canvas.Brush().ColorOrNone();
        if (const std::string v = AttributeValue(t, "BGCOLOR", 7); !v.empty())
            l.Canvas.Brush().SetColor(ColorFromValue(v));
    }
    if (PosNoCase("SIZE", t))
        font.SetSize(std::clamp(IntFromText(AttributeValue(t, "SIZE", 4)), -kMaxFontPoints, kMaxFontPoints));
}

void CloseFont(LineLayout& l)
{
    TFont& font = l.Canvas.Font();
    // Name and height return to the base font, but styles such as bold are left to their own
    // closing tags.
    font.SetName(l.Ctx.BaseFont.Name());
    font.SetHeight(l.Ctx.BaseFont.Height());
    if (!l.Measuring && !l.Ctx.In.KeepColors) {
        font.SetColor(l.Ctx.BaseFont.Color());
        l.Canvas.Brush().SetColor(l.Ctx.SavedFontBrushColor); // clNone clears the brush
    }
}

// <P align="left|right|center" bgcolor="...">
void OpenParagraph(LineLayout& l)
{
    if (!l.TagHasEnd())
        return;
    const std::string t = UpperCaseAscii(l.TagText(2));
    if (PosNoCase("ALIGN", t)) {
        const std::string v = AttributeValue(t, "ALIGN", 5);
        // The checks run in order, so a value naming several alignments takes the last match:
        // "RIGHT CENTER" gives 2 (centre), and "LEFT RIGHT" gives 0.
        if (PosNoCase("RIGHT", v))
            l.Line.Align = 1;
        if (PosNoCase("LEFT", v))
            l.Line.Align = 0;
        if (PosNoCase("CENTER", v))
            l.Line.Align = 2;
    }
    if (PosNoCase("BGCOLOR", t)) {
        const std::string v = AttributeValue(t, "BGCOLOR", 5);
        // An empty value gives clNone.
        const TColor color = v.empty() ? clNone : ColorFromValue(v);
        if (!l.Measuring) {
            l.Ctx.ParaFillOn = true;
            l.Ctx.SavedParaBrushColor = l.Canvas.Brush().ColorOrNone();
            l.Canvas.Brush().SetColor(color);
            l.Ctx.SavedPenColor = l.Canvas.Pen().Color();
            // The pen takes the fill colour, so the band's outline matches its fill. The band
            // spans the full bounds width over the current line.
            l.Canvas.Pen().SetColor(color);
            l.Canvas.Rectangle(l.Ctx.In.Bounds.Left, l.LineRect.Top, l.Ctx.In.Bounds.Right, l.LineRect.Bottom);
        }
    }
}

void CloseParagraph(LineLayout& l)
{
    // The line ends even while measuring, so measured and drawn layouts break at the same places.
    l.LineEnded = true;
    if (!l.Measuring) {
        l.Canvas.Brush().SetColor(l.Ctx.SavedParaBrushColor);
        l.Ctx.ParaFillOn = false;
    }
}

// <R a="90">: following text turns counter-clockwise by that many degrees.
void OpenRotation(LineLayout& l)
{
    const std::string_view t = l.TagText(2);
    const int degrees = IntFromText(QuotedValue(t, PosNoCase("A", t) + 2));
    // The escapement in effect before is kept in a single slot; EndRotate restores it.
    SelectRotatedFont(l.Canvas, degrees, l.Ctx.SavedFontHandle);
}

} // namespace

void HandleStyleTag(LineLayout& l, MarkupTag tag)
{
    TFont& font = l.Canvas.Font();
    MarkupContext& ctx = l.Ctx;
    switch (tag) {
    case MarkupTag::Unknown:
    case MarkupTag::Anchor:
    case MarkupTag::EndAnchor:
    case MarkupTag::Body:
    case MarkupTag::Rule:
    case MarkupTag::Indent:
    case MarkupTag::Image:
    case MarkupTag::ListItem:
    case MarkupTag::ListLevel:
    case MarkupTag::EndListLevel: break; // handled in their own files
    case MarkupTag::Bold: font.AddStyle(fsBold); break;
    case MarkupTag::LineBreak:
        l.LineEnded = true;
        // The break is also written to the plain text, as a carriage return.
        ctx.Out.PlainText += '\r';
        break;
    case MarkupTag::Blink:
        // In the hidden phase of a blink, the text takes the background colour; EndBlink always
        // restores the base font colour.
        if (!ctx.In.BlinkVisible)
            font.SetColor(ctx.BackgroundColor);
        break;
    case MarkupTag::Font: OpenFont(l); break;
    case MarkupTag::Italic: font.AddStyle(fsItalic); break;
    case MarkupTag::Paragraph: OpenParagraph(l); break;
    case MarkupTag::Rotate: OpenRotation(l); break;
    case MarkupTag::StrikeOut: font.AddStyle(fsStrikeOut); break;
    case MarkupTag::Shadow: ctx.ShadowOn = true; break;
    case MarkupTag::Subscript: ctx.SubscriptOn = true; break;
    case MarkupTag::Superscript: ctx.SuperscriptOn = true; break;
    case MarkupTag::Underline: font.AddStyle(fsUnderline); break;
    case MarkupTag::Hidden: ctx.HiddenOn = true; break;
    case MarkupTag::EndBold: font.RemoveStyle(fsBold); break;
    case MarkupTag::EndBlink: font.SetColor(ctx.BaseFont.Color()); break;
    case MarkupTag::EndFont: CloseFont(l); break;
    case MarkupTag::EndItalic: font.RemoveStyle(fsItalic); break;
    case MarkupTag::EndParagraph: CloseParagraph(l); break;
    case MarkupTag::EndRotate: RestoreRotatedFont(l.Canvas, ctx.SavedFontHandle); break;
    case MarkupTag::EndSubSuperscript:
        ctx.SubscriptOn = false;
        ctx.SuperscriptOn = false;
        break;
    case MarkupTag::EndShadow: ctx.ShadowOn = false; break;
    case MarkupTag::EndStrikeOut: font.RemoveStyle(fsStrikeOut); break;
    case MarkupTag::EndUnderline: font.RemoveStyle(fsUnderline); break;
    case MarkupTag::EndHidden: ctx.HiddenOn = false; break;
    }
}

} // namespace htmlbtns
