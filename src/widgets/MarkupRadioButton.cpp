#include "htmlbtns/widgets/MarkupRadioButton.h"

#include "GlyphButton.h"

#include "controls/RadioGlyph.h"
#include "platform/Canvas.h"

#include <QEvent>
#include <QMouseEvent>

namespace htmlbtns {

MarkupRadioButton::MarkupRadioButton(QWidget* parent) : QRadioButton(parent)
{
    setMouseTracking(true); // anchors under the mouse
    caption_.AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    caption_.AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
}

MarkupRadioButton::MarkupRadioButton(const QString& caption, QWidget* parent) : MarkupRadioButton(parent) { setCaption(caption); }

void MarkupRadioButton::setCaption(const QString& caption)
{
    if (!caption_.SetCaption(caption))
        return;
    // Qt's text is the plain caption: its "&" gives the shortcut, and screen
    // readers read it (without the "&").
    setText(caption_.PlainText());
    restyle();
}

void MarkupRadioButton::setGlyphStyle(GlyphStyle style)
{
    if (std::exchange(glyphStyle_, style) != style)
        restyle();
}

void MarkupRadioButton::setGlyphSide(GlyphSide side)
{
    if (std::exchange(glyphSide_, side) != side)
        restyle();
}

void MarkupRadioButton::setGlyphPlace(GlyphPlace place)
{
    if (std::exchange(glyphPlace_, place) != place)
        restyle();
}

void MarkupRadioButton::setEllipsis(bool ellipsis)
{
    if (std::exchange(caption_.Ellipsis, ellipsis) != ellipsis)
        restyle();
}

void MarkupRadioButton::setAnchorColor(const QColor& color)
{
    caption_.AnchorColor = color;
    update();
}

void MarkupRadioButton::setShadowColor(const QColor& color)
{
    caption_.ShadowColor = color;
    update();
}

void MarkupRadioButton::restyle()
{
    updateGeometry();
    update();
}

QSize MarkupRadioButton::sizeHint() const { return GlyphButtonSize(RadioGlyphMetrics(ToButtonType(glyphStyle_)), caption_, 0); }

QSize MarkupRadioButton::minimumSizeHint() const
{
    // As narrow as the widest word; a caption that ends in an ellipsis, the glyph alone.
    const TGlyphMetrics& metrics = RadioGlyphMetrics(ToButtonType(glyphStyle_));
    QSize size = GlyphButtonSize(metrics, caption_, metrics.Space + caption_.WidestWord());
    if (caption_.Ellipsis)
        size.setWidth(metrics.Space);
    return size;
}

int MarkupRadioButton::heightForWidth(int width) const
{
    return GlyphButtonSize(RadioGlyphMetrics(ToButtonType(glyphStyle_)), caption_, width).height();
}

QRect MarkupRadioButton::captionRect() const
{
    return LayOutGlyphButton(RadioGlyphMetrics(ToButtonType(glyphStyle_)), {glyphStyle_, glyphSide_, glyphPlace_}, size())
        .Caption;
}

void MarkupRadioButton::paintEvent(QPaintEvent*)
{
    const GlyphButtonGeometry geometry =
        LayOutGlyphButton(RadioGlyphMetrics(ToButtonType(glyphStyle_)), {glyphStyle_, glyphSide_, glyphPlace_}, size());
    PaintGlyphButton(*this, caption_, geometry, [this](TCanvas& canvas, const TRect& r) {
        DrawRadioGlyph(canvas, ToButtonType(glyphStyle_), r, {isChecked(), isDown(), isEnabled(), clBlack});
    });
}

// The whole widget is the button: the glyph and the caption.
bool MarkupRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void MarkupRadioButton::mousePressEvent(QMouseEvent* event)
{
    if (!caption_.MousePress(event, captionRect()))
        QRadioButton::mousePressEvent(event);
}

void MarkupRadioButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!caption_.MouseRelease(event, captionRect()))
        QRadioButton::mouseReleaseEvent(event);
}

void MarkupRadioButton::mouseMoveEvent(QMouseEvent* event)
{
    caption_.MouseMove(event, captionRect());
    QRadioButton::mouseMoveEvent(event);
}

void MarkupRadioButton::leaveEvent(QEvent* event)
{
    caption_.Leave();
    QRadioButton::leaveEvent(event);
}

void MarkupRadioButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QRadioButton::changeEvent(event);
}

} // namespace htmlbtns
