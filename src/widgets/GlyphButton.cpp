#include "GlyphButton.h"

#include "CaptionCanvas.h"
#include "LabelPalette.h"
#include "GlyphColours.h"
#include "WidgetCaption.h"

#include "controls/ButtonType.h"
#include "controls/CheckBoxGlyph.h"
#include "controls/GlyphLayout.h"
#include "controls/RadioGlyph.h"
#include "platform/Canvas.h"
#include "platform/SystemColorPalette.h"

#include <QAbstractButton>
#include <QStylePainter>

#include <algorithm>
#include <array>

namespace htmlbtns {

namespace {

// The style's names for the parts of each of Qt's glyph buttons.
struct StyleElements {
    QStyle::PrimitiveElement Indicator;
    QStyle::SubElement IndicatorRect;
    QStyle::SubElement Contents;
    QStyle::ContentsType Size;
    QStyle::ControlElement Label;
    QStyle::SubElement FocusRect;
    QStyle::SubElement ClickRect;
};

constexpr StyleElements kElements[] = {
    {QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents, QStyle::CT_CheckBox,
        QStyle::CE_CheckBoxLabel, QStyle::SE_CheckBoxFocusRect, QStyle::SE_CheckBoxClickRect},
    {QStyle::PE_IndicatorRadioButton, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents,
        QStyle::CT_RadioButton, QStyle::CE_RadioButtonLabel, QStyle::SE_RadioButtonFocusRect,
        QStyle::SE_RadioButtonClickRect},
};
static_assert(std::size(kElements) == static_cast<std::size_t>(GlyphKind::Radio) + 1, "one entry per kind");

const StyleElements& ElementsOf(GlyphKind kind) { return kElements[static_cast<int>(kind)]; }

// Qt's label puts 4 pixels between an icon and the text.
constexpr int kIconSpacing = 4;
// Lines start one pixel in and a run fits only strictly inside its line: the
// caption's measure is a pixel wider than its text on each side, and the
// caption starts a pixel before where Qt's text would.
constexpr int kCaptionInset = 1;

// How each glyph style is drawn and placed. Classic is the style's indicator;
// the others are the library's drawings: Flat in the style's place for the
// indicator (no style draws its indicator flat in every style), Borland and
// Orlix in places of their own sizes.
struct GlyphStyleLook {
    TButtonType Type;
    bool StyleDraws;
    bool OwnPlace;
};

constexpr GlyphStyleLook kGlyphStyles[] = {
    {btClassic, true, false},
    {btBorland, false, true},
    {btFlat, false, false},
    {btOrlix, false, true},
};
static_assert(std::size(kGlyphStyles) == static_cast<std::size_t>(GlyphStyle::Orlix) + 1, "one entry per style");

const GlyphStyleLook& LookOf(GlyphStyle style) { return kGlyphStyles[static_cast<int>(style)]; }

bool DrawsOwnGlyph(GlyphStyle style) { return LookOf(style).OwnPlace; }

TButtonType ToButtonType(GlyphStyle style) { return LookOf(style).Type; }

const TGlyphMetrics& OwnMetrics(const GlyphButtonParts& parts)
{
    const TButtonType type = ToButtonType(parts.Look.Style);
    return parts.Kind == GlyphKind::Check ? CheckBoxGlyphMetrics(type) : RadioGlyphMetrics(type);
}

QStyle& StyleOf(const GlyphButtonParts& parts) { return *parts.Button.style(); }

int IconRoom(const QStyleOptionButton& o) { return o.icon.isNull() ? 0 : o.iconSize.width() + kIconSpacing; }
int IconHeight(const QStyleOptionButton& o) { return o.icon.isNull() ? 0 : o.iconSize.height(); }

// The style's indicator and contents in rect, laid out left to right.
struct StyleRects {
    QRect Indicator;
    QRect Contents;
};

StyleRects StyleRectsIn(const GlyphButtonParts& parts, const QRect& rect)
{
    QStyleOptionButton o = parts.Option;
    o.rect = rect;
    o.direction = Qt::LeftToRight;
    const StyleElements& e = ElementsOf(parts.Kind);
    StyleRects r{StyleOf(parts).subElementRect(e.IndicatorRect, &o, &parts.Button),
        StyleOf(parts).subElementRect(e.Contents, &o, &parts.Button)};
    if (DrawsOwnGlyph(parts.Look.Style)) {
        // The library's glyph where the style's starts, the caption its own space after it.
        const TGlyphMetrics& m = OwnMetrics(parts);
        const int side = r.Indicator.left();
        r.Indicator = QRect(side + m.LeftInset, rect.top() + (rect.height() - m.Height) / 2, m.Width, m.Height);
        r.Contents.setLeft(side + m.Space);
    }
    return r;
}

// The style's size around label contents of the given size (Qt's text size:
// the caption's measure without its insets, beside the icon).
QSize StyleSize(const GlyphButtonParts& parts, QSize caption)
{
    const QStyleOptionButton& o = parts.Option;
    // Qt measures its text as the style's item text: a line of it is as high.
    const int line = parts.Caption.StyleTextHeight();
    const QSize contents(
        caption.width() - 2 * kCaptionInset + IconRoom(o), std::max({caption.height(), IconHeight(o), line}));
    QSize size = StyleOf(parts).sizeFromContents(ElementsOf(parts.Kind).Size, &o, contents, &parts.Button);
    if (DrawsOwnGlyph(parts.Look.Style)) {
        const StyleRects style = [&] {
            GlyphButtonParts styles = parts;
            styles.Look.Style = GlyphStyle::Classic;
            return StyleRectsIn(styles, QRect(QPoint(), size));
        }();
        const TGlyphMetrics& m = OwnMetrics(parts);
        size.rwidth() += m.Space - (style.Contents.left() - style.Indicator.left());
        size.setHeight(std::max(size.height(), m.Height + m.TopInset + m.BottomInset));
    }
    return size;
}

// The width around the caption: the glyph, the spacing, the style's margins and the icon.
int ChromeWidth(const GlyphButtonParts& parts) { return StyleSize(parts, {2 * kCaptionInset, 0}).width(); }

// The caption's room in a button of the given width.
int CaptionRoom(const GlyphButtonParts& parts, int width)
{
    return std::max(1, width - ChromeWidth(parts) + 2 * kCaptionInset);
}

// The button's height with a caption of one line, for the glyph beside a
// first or last line.
int OneLineHeight(const GlyphButtonParts& parts)
{
    return StyleSize(parts, {0, QFontMetrics(parts.Button.font()).height()}).height();
}

} // namespace

QSizePolicy WrappingGlyphButtonPolicy(QSizePolicy::ControlType type)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, type);
    policy.setHeightForWidth(true);
    return policy;
}

QSize GlyphButtonSize(const GlyphButtonParts& parts, int width)
{
    return StyleSize(parts, parts.Caption.Measure(width > 0 ? CaptionRoom(parts, width) : 0));
}

QSize GlyphButtonMinimumSize(const GlyphButtonParts& parts)
{
    // Layouts add up minimums and give the height for the width they give: a
    // minimum of the caption wrapped at its widest word would make every
    // window as tall as if all its captions were wrapped.
    // Laid out narrower than it was measured in, the words would not wrap as measured.
    const int chrome = ChromeWidth(parts);
    const int least = chrome + parts.Caption.WidestWord() - 2 * kCaptionInset;
    const int width = parts.Caption.Look.Ellipsis ? chrome : std::max(least, GlyphButtonSize(parts, least).width());
    return {width, GlyphButtonSize(parts, 0).height()};
}

GlyphButtonGeometry LayOutGlyphButton(const GlyphButtonParts& parts)
{
    const QStyleOptionButton& o = parts.Option;
    const QRect whole = o.rect;
    // Everything stands in a band as tall as the button would be at this width.
    const int natural = std::min(whole.height(), GlyphButtonSize(parts, whole.width()).height());
    const int place = static_cast<int>(parts.Look.Place);
    const int spare = whole.height() - natural;
    const QRect band(whole.left(), whole.top() + std::array{0, spare / 2, spare}[place], whole.width(), natural);
    const StyleRects r = StyleRectsIn(parts, band);

    // Beside the first or the last line of a caption of several lines.
    QRect glyph = r.Indicator;
    const int line = std::min(band.height(), OneLineHeight(parts));
    if (parts.Look.Place == GlyphPlace::Top)
        glyph.moveTop(band.top() + (line - glyph.height()) / 2);
    else if (parts.Look.Place == GlyphPlace::Bottom)
        glyph.moveBottom(band.bottom() - (line - glyph.height()) / 2);

    // As Qt's label: the icon, then the text, in the middle of the contents.
    const QRect& contents = r.Contents;
    const int iconRoom = IconRoom(o);
    const int room = CaptionRoom(parts, whole.width());
    const QSize measured = parts.Caption.Measure(room);
    const QRect block(QPoint(contents.left() + iconRoom - kCaptionInset,
                          contents.top() + (contents.height() - measured.height()) / 2),
        QSize(std::min(measured.width(), room), measured.height()));
    const int iconHeight = IconHeight(o);
    const QRect icon = o.icon.isNull()
        ? QRect()
        : QRect(contents.left(), contents.top() + (contents.height() - iconHeight) / 2, o.iconSize.width(), iconHeight);

    QRect focus;
    if (o.icon.isNull() && parts.Caption.PlainText().isEmpty()) {
        focus = glyph.adjusted(1, 1, -1, -1);
    } else {
        const QRect label = icon
            | (parts.Caption.PlainText().isEmpty() ? QRect() : block.adjusted(kCaptionInset, 0, -kCaptionInset, 0));
        focus = label.adjusted(-3, -2, 3, 2) & whole;
    }

    // The glyph at the right: the button's direction is right to left, or the
    // look puts it at the trailing side.
    const bool trailing = parts.Look.Side == GlyphSide::Right;
    const Qt::LayoutDirection direction =
        (o.direction == Qt::RightToLeft) != trailing ? Qt::RightToLeft : Qt::LeftToRight;
    const auto visual = [&](const QRect& rect) { return QStyle::visualRect(direction, whole, rect); };
    // The caption is laid out in the width it was measured in, so that it keeps
    // its lines, from where its widest line starts; a caption read right to
    // left ends its lines where its widest line ends.
    const QRect placed = visual(block);
    const QRect caption = o.direction == Qt::RightToLeft
        ? QRect(placed.right() + 1 - room, placed.top(), room, block.height())
        : QRect(placed.topLeft(), QSize(room, block.height()));
    return {visual(glyph), visual(icon), caption, visual(focus)};
}

bool HitsGlyphButton(const GlyphButtonParts& parts, const QPoint& pos)
{
    const GlyphButtonGeometry g = LayOutGlyphButton(parts);
    if (g.Glyph.contains(pos) || g.Focus.contains(pos))
        return true;
    const QStyle& style = StyleOf(parts);
    const StyleElements& e = ElementsOf(parts.Kind);
    // Only whether the style's click rectangle is more than its indicator and
    // text frame counts, which a short text shows: Qt measures the text for
    // both, and a long caption on every mouse move cost as much as its layout.
    QStyleOptionButton o = parts.Option;
    o.text = QStringLiteral("x");
    const QRect click = style.subElementRect(e.ClickRect, &o, &parts.Button);
    const QRect common =
        style.subElementRect(e.IndicatorRect, &o, &parts.Button) | style.subElementRect(e.FocusRect, &o, &parts.Button);
    return click != common && click.contains(pos);
}

void PaintGlyphButton(QAbstractButton& button, const GlyphButtonParts& parts)
{
    const GlyphButtonGeometry g = LayOutGlyphButton(parts);
    QStylePainter painter(&button);
    QStyleOptionButton o = parts.Option;
    o.text.clear();
    // A style sheet's background and border, as Qt's style draws them under its button.
    painter.drawPrimitive(QStyle::PE_Widget, o);
    // The rest in a style sheet's colours for the button's state.
    o.palette = LabelPalette(button, o, ElementsOf(parts.Kind).Label);

    const bool enabled = o.state & QStyle::State_Enabled;
    if (!LookOf(parts.Look.Style).StyleDraws) {
        // In the button's colours, as the style draws its indicator: the
        // system colours of the drawing are the option's palette's.
        const QPalette palette = GlyphPalette(o.palette, parts.Look.Style == GlyphStyle::Flat);
        const SystemColorPalette colours(palette);
        const TColor mark = ToTColor(MarkColour(o.palette));
        TCanvas canvas(painter);
        const bool down = o.state & QStyle::State_Sunken;
        const TButtonType type = ToButtonType(parts.Look.Style);
        if (parts.Kind == GlyphKind::Check) {
            const TCheckBoxState state = o.state & QStyle::State_On ? cbChecked
                : o.state & QStyle::State_NoChange                  ? cbGrayed
                                                                    : cbUnchecked;
            DrawCheckGlyph(canvas, type, ToTRect(g.Glyph), {state, down, enabled, mark});
        } else {
            DrawRadioGlyph(canvas, type, ToTRect(g.Glyph), {bool(o.state & QStyle::State_On), down, enabled, mark});
        }
    } else {
        QStyleOptionButton indicator = o;
        indicator.rect = g.Glyph;
        painter.drawPrimitive(ElementsOf(parts.Kind).Indicator, indicator);
    }

    if (!o.icon.isNull()) {
        const QPixmap pixmap =
            o.icon.pixmap(o.iconSize, painter.device()->devicePixelRatio(), enabled ? QIcon::Normal : QIcon::Disabled);
        painter.drawItemPixmap(g.Icon, Qt::AlignCenter, pixmap);
    }
    parts.Caption.Paint(painter, g.Caption, o.palette);

    // The style decides whether focus shows (most show it only after keys
    // moved it); a focused anchor shows the focus itself.
    if ((o.state & QStyle::State_HasFocus) && parts.Caption.FocusedAnchor() < 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(o);
        focus.rect = g.Focus;
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace htmlbtns
