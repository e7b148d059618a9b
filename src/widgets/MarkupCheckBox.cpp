/*
 * A QCheckBox whose caption is markup. Every size, layout, hit test and paint builds the button's
 * style option, after taking up any text set through setText. It hands that option, with the Check
 * kind and the three glyph look fields, to the shared glyph button functions. Mouse events reach
 * the caption first with the caption's rectangle, and QCheckBox sees presses and releases only
 * when the caption leaves them. Tab moves through the caption's anchors before leaving the widget.
 */
#include "htmlbtns/widgets/MarkupCheckBox.h"

#include "EnumValues.h"
#include "WidgetCaption.h"

#include "GlyphButton.h"

#include <QEvent>
#include <QMouseEvent>

namespace htmlbtns {

MarkupCheckBox::MarkupCheckBox(QWidget* parent) : QCheckBox(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true); // anchors under the mouse
    setSizePolicy(WrappingGlyphButtonPolicy(QSizePolicy::CheckBox));
    ConnectAnchorSignals(markup(), *this);
    // The caption asks the widget where it stands through this callback.
    markup().Area = [this] { return captionRect(); };
}

MarkupCheckBox::MarkupCheckBox(const QString& caption, QWidget* parent) : MarkupCheckBox(parent)
{
    // The constructor delegates first, so the policy, signals and caption area are set up before
    // the caption is set.
    setCaption(caption);
}
// Qt's text is the caption's text with its "&" marks: Qt takes the shortcut
// from it, and screen readers read it (without the marks).
void MarkupCheckBox::captionSet() { setText(markup().PrefixedText()); }

void MarkupCheckBox::setGlyphStyle(GlyphStyle style)
{
    // Values outside the enum's known ones are refused, as is an unchanged one; any accepted
    // change asks the layout again.
    if (!IsKnownValue(style, "glyphStyle") || std::exchange(glyphStyle_, style) == style)
        return;
    lookChanged(true);
    emit glyphStyleChanged(style);
}

void MarkupCheckBox::setGlyphSide(GlyphSide side)
{
    if (!IsKnownValue(side, "glyphSide") || std::exchange(glyphSide_, side) == side)
        return;
    lookChanged(true);
    emit glyphSideChanged(side);
}

void MarkupCheckBox::setGlyphPlace(GlyphPlace place)
{
    if (!IsKnownValue(place, "glyphPlace") || std::exchange(glyphPlace_, place) == place)
        return;
    lookChanged(true);
    emit glyphPlaceChanged(place);
}

QStyleOptionButton MarkupCheckBox::styleOption() const
{
    followButtonText();
    QStyleOptionButton option;
    initStyleOption(&option);
    return option;
}

QSize MarkupCheckBox::sizeHint() const
{
    const QStyleOptionButton o = styleOption();
    // A width of 0 lets the caption take as few lines as it needs.
    return GlyphButtonSize({*this, o, GlyphKind::Check, {glyphStyle_, glyphSide_, glyphPlace_}, markup()}, 0);
}

QSize MarkupCheckBox::minimumSizeHint() const
{
    const QStyleOptionButton o = styleOption();
    return GlyphButtonMinimumSize({*this, o, GlyphKind::Check, {glyphStyle_, glyphSide_, glyphPlace_}, markup()});
}

int MarkupCheckBox::heightForWidth(int width) const
{
    const QStyleOptionButton o = styleOption();
    // A narrower width can wrap the caption onto more lines and so give a greater height.
    return GlyphButtonSize({*this, o, GlyphKind::Check, {glyphStyle_, glyphSide_, glyphPlace_}, markup()}, width)
        .height();
}

QRect MarkupCheckBox::captionRect() const
{
    followButtonText();
    return markup().KeptArea([this] {
        const QStyleOptionButton o = styleOption();
        return LayOutGlyphButton({*this, o, GlyphKind::Check, {glyphStyle_, glyphSide_, glyphPlace_}, markup()})
            .Caption;
    });
}

void MarkupCheckBox::paintEvent(QPaintEvent*)
{
    const QStyleOptionButton o = styleOption();
    PaintGlyphButton(*this, {*this, o, GlyphKind::Check, {glyphStyle_, glyphSide_, glyphPlace_}, markup()});
}

// As Qt's: the glyph and the caption toggle, the space beside them not.
bool MarkupCheckBox::hitButton(const QPoint& pos) const
{
    const QStyleOptionButton o = styleOption();
    return HitsGlyphButton({*this, o, GlyphKind::Check, {glyphStyle_, glyphSide_, glyphPlace_}, markup()}, pos);
}

void MarkupCheckBox::mousePressEvent(QMouseEvent* event)
{
    // A press the caption reports as handled never reaches QCheckBox, so QCheckBox does not see
    // it.
    if (!markup().MousePress(event, captionRect()))
        QCheckBox::mousePressEvent(event);
}

void MarkupCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!markup().MouseRelease(event, captionRect()))
        QCheckBox::mouseReleaseEvent(event);
}

void MarkupCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    // Moves go to both: the caption for its anchors, and QCheckBox for its pressed state.
    markup().MouseMove(event, captionRect());
    QCheckBox::mouseMoveEvent(event);
}

void MarkupCheckBox::leaveEvent(QEvent* event)
{
    markup().Leave();
    QCheckBox::leaveEvent(event);
}

bool MarkupCheckBox::focusNextPrevChild(bool next)
{
    // The caption moves focus to its next or previous anchor first; only when it reports none does
    // Qt's focus chain move on.
    return markup().FocusNextAnchor(next) || QCheckBox::focusNextPrevChild(next);
}

void MarkupCheckBox::changeEvent(QEvent* event)
{
    markup().OwnerChanged(*event);
    // A new font or style changes the glyph and caption sizes, so the layout asks again; the
    // caption sees every change event first.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QCheckBox::changeEvent(event);
}

} // namespace htmlbtns
