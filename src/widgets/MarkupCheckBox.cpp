#include "htmlbtns/widgets/MarkupCheckBox.h"

#include "GlyphButton.h"

#include "controls/CheckBoxGlyph.h"
#include "platform/Canvas.h"

#include <QEvent>
#include <QMouseEvent>

namespace htmlbtns {

MarkupCheckBox::MarkupCheckBox(QWidget* parent) : QCheckBox(parent)
{
    setMouseTracking(true); // anchors under the mouse
    caption_.AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    caption_.AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
}

MarkupCheckBox::MarkupCheckBox(const QString& caption, QWidget* parent) : MarkupCheckBox(parent) { setCaption(caption); }

void MarkupCheckBox::setCaption(const QString& caption)
{
    if (!caption_.SetCaption(caption))
        return;
    // Qt's text is the plain caption: its "&" gives the shortcut, and screen
    // readers read it (without the "&").
    setText(caption_.PlainText());
    restyle();
}

void MarkupCheckBox::setGlyphStyle(GlyphStyle style)
{
    if (std::exchange(glyphStyle_, style) != style)
        restyle();
}

void MarkupCheckBox::setGlyphSide(GlyphSide side)
{
    if (std::exchange(glyphSide_, side) != side)
        restyle();
}

void MarkupCheckBox::setGlyphPlace(GlyphPlace place)
{
    if (std::exchange(glyphPlace_, place) != place)
        restyle();
}

void MarkupCheckBox::setEllipsis(bool ellipsis)
{
    if (std::exchange(caption_.Ellipsis, ellipsis) != ellipsis)
        restyle();
}

void MarkupCheckBox::setAnchorColor(const QColor& color)
{
    caption_.AnchorColor = color;
    update();
}

void MarkupCheckBox::setShadowColor(const QColor& color)
{
    caption_.ShadowColor = color;
    update();
}

void MarkupCheckBox::restyle()
{
    updateGeometry();
    update();
}

QSize MarkupCheckBox::sizeHint() const { return GlyphButtonSize(CheckBoxGlyphMetrics(ToButtonType(glyphStyle_)), caption_, 0); }

QSize MarkupCheckBox::minimumSizeHint() const
{
    // As narrow as the widest word; a caption that ends in an ellipsis, the glyph alone.
    const TGlyphMetrics& metrics = CheckBoxGlyphMetrics(ToButtonType(glyphStyle_));
    QSize size = GlyphButtonSize(metrics, caption_, metrics.Space + caption_.WidestWord());
    if (caption_.Ellipsis)
        size.setWidth(metrics.Space);
    return size;
}

int MarkupCheckBox::heightForWidth(int width) const
{
    return GlyphButtonSize(CheckBoxGlyphMetrics(ToButtonType(glyphStyle_)), caption_, width).height();
}

QRect MarkupCheckBox::captionRect() const
{
    return LayOutGlyphButton(CheckBoxGlyphMetrics(ToButtonType(glyphStyle_)), {glyphStyle_, glyphSide_, glyphPlace_}, size())
        .Caption;
}

void MarkupCheckBox::paintEvent(QPaintEvent*)
{
    const GlyphButtonGeometry geometry =
        LayOutGlyphButton(CheckBoxGlyphMetrics(ToButtonType(glyphStyle_)), {glyphStyle_, glyphSide_, glyphPlace_}, size());
    PaintGlyphButton(*this, caption_, geometry, [this](TCanvas& canvas, const TRect& r) {
        const TCheckBoxState state = checkState() == Qt::Checked ? cbChecked : checkState() == Qt::PartiallyChecked ? cbGrayed : cbUnchecked;
        DrawCheckGlyph(canvas, ToButtonType(glyphStyle_), r, {state, isDown(), isEnabled(), clBlack});
    });
}

// The whole widget is the button: the glyph and the caption.
bool MarkupCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void MarkupCheckBox::mousePressEvent(QMouseEvent* event)
{
    if (!caption_.MousePress(event, captionRect()))
        QCheckBox::mousePressEvent(event);
}

void MarkupCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (!caption_.MouseRelease(event, captionRect()))
        QCheckBox::mouseReleaseEvent(event);
}

void MarkupCheckBox::mouseMoveEvent(QMouseEvent* event)
{
    caption_.MouseMove(event, captionRect());
    QCheckBox::mouseMoveEvent(event);
}

void MarkupCheckBox::leaveEvent(QEvent* event)
{
    caption_.Leave();
    QCheckBox::leaveEvent(event);
}

void MarkupCheckBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QCheckBox::changeEvent(event);
}

} // namespace htmlbtns
