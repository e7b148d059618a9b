/*
 * Implements a radio button whose caption is markup, while QRadioButton keeps the caption's
 * "&"-marked text for shortcuts and accessibility. Each glyph setter checks the value, stores it,
 * calls lookChanged(true) and emits. Sizing, caption placement, painting and hit testing each
 * build one style option and pass the same bundle to the GlyphButton helpers: the widget, that
 * option, GlyphKind::Radio, the three glyph settings and the markup. Mouse, leave and focus events
 * go to the markup first, and only what it does not take reaches QRadioButton.
 */
#include "htmlbtns/widgets/MarkupRadioButton.h"

#include "EnumValues.h"
#include "WidgetCaption.h"

#include "GlyphButton.h"

#include <QEvent>
#include <QMouseEvent>

namespace htmlbtns {

MarkupRadioButton::MarkupRadioButton(QWidget* parent) : QRadioButton(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true); // anchors under the mouse
    setSizePolicy(WrappingGlyphButtonPolicy(QSizePolicy::RadioButton));
    ConnectAnchorSignals(markup(), *this);
    // The markup gets its area from captionRect, so it always sees the rect for the button's
    // current state.
    markup().Area = [this] { return captionRect(); };
}

MarkupRadioButton::MarkupRadioButton(const QString& caption, QWidget* parent) : MarkupRadioButton(parent)
{
    setCaption(caption);
}
// Qt's text is the caption's text with its "&" marks: Qt takes the shortcut
// from it, and screen readers read it (without the marks).
void MarkupRadioButton::captionSet() { setText(markup().PrefixedText()); }

void MarkupRadioButton::setGlyphStyle(GlyphStyle style)
{
    // An unknown value or an unchanged one returns early: neither one relays out the button or
    // emits a signal.
    if (!IsKnownValue(style, "glyphStyle") || std::exchange(glyphStyle_, style) == style)
        return;
    lookChanged(true);
    emit glyphStyleChanged(style);
}

void MarkupRadioButton::setGlyphSide(GlyphSide side)
{
    if (!IsKnownValue(side, "glyphSide") || std::exchange(glyphSide_, side) == side)
        return;
    lookChanged(true);
    emit glyphSideChanged(side);
}

void MarkupRadioButton::setGlyphPlace(GlyphPlace place)
{
    if (!IsKnownValue(place, "glyphPlace") || std::exchange(glyphPlace_, place) == place)
        return;
    lookChanged(true);
    emit glyphPlaceChanged(place);
}

QStyleOptionButton MarkupRadioButton::styleOption() const
{
    // followButtonText runs before initStyleOption copies the button's state into the option.
    followButtonText();
    QStyleOptionButton option;
    initStyleOption(&option);
    return option;
}

QSize MarkupRadioButton::sizeHint() const
{
    const QStyleOptionButton o = styleOption();
    // Width 0 here, while heightForWidth passes the width a layout offers.
    return GlyphButtonSize({*this, o, GlyphKind::Radio, {glyphStyle_, glyphSide_, glyphPlace_}, markup()}, 0);
}

QSize MarkupRadioButton::minimumSizeHint() const
{
    const QStyleOptionButton o = styleOption();
    return GlyphButtonMinimumSize({*this, o, GlyphKind::Radio, {glyphStyle_, glyphSide_, glyphPlace_}, markup()});
}

int MarkupRadioButton::heightForWidth(int width) const
{
    const QStyleOptionButton o = styleOption();
    return GlyphButtonSize({*this, o, GlyphKind::Radio, {glyphStyle_, glyphSide_, glyphPlace_}, markup()}, width)
        .height();
}

QRect MarkupRadioButton::captionRect() const
{
    followButtonText();
    return markup().KeptArea([this] {
        const QStyleOptionButton o = styleOption();
        return LayOutGlyphButton({*this, o, GlyphKind::Radio, {glyphStyle_, glyphSide_, glyphPlace_}, markup()})
            .Caption;
    });
}

void MarkupRadioButton::paintEvent(QPaintEvent*)
{
    const QStyleOptionButton o = styleOption();
    PaintGlyphButton(*this, {*this, o, GlyphKind::Radio, {glyphStyle_, glyphSide_, glyphPlace_}, markup()});
}

// As Qt's: the glyph and the caption toggle, the space beside them not.
bool MarkupRadioButton::hitButton(const QPoint& pos) const
{
    const QStyleOptionButton o = styleOption();
    return HitsGlyphButton({*this, o, GlyphKind::Radio, {glyphStyle_, glyphSide_, glyphPlace_}, markup()}, pos);
}

void MarkupRadioButton::mousePressEvent(QMouseEvent* event)
{
    // A press the markup takes never reaches QRadioButton, so it cannot arm or toggle the button.
    if (!markup().MousePress(event, captionRect()))
        QRadioButton::mousePressEvent(event);
}

void MarkupRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!markup().MouseRelease(event, captionRect()))
        QRadioButton::mouseReleaseEvent(event);
}

void MarkupRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    // Moves go to both: the markup tracks what is under the mouse, and the base class still sees
    // the move.
    markup().MouseMove(event, captionRect());
    QRadioButton::mouseMoveEvent(event);
}

void MarkupRadioButton::leaveEvent(QEvent* event)
{
    markup().Leave();
    QRadioButton::leaveEvent(event);
}

bool MarkupRadioButton::focusNextPrevChild(bool next)
{
    // Tab steps through the caption's anchors first; focus leaves the button only when the markup
    // has no next anchor.
    return markup().FocusNextAnchor(next) || QRadioButton::focusNextPrevChild(next);
}

void MarkupRadioButton::changeEvent(QEvent* event)
{
    markup().OwnerChanged(*event);
    // A new font or style changes the size hints, so layouts are asked again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QRadioButton::changeEvent(event);
}

} // namespace htmlbtns
