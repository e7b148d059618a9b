#include "htmlbtns/widgets/MarkupRadioButton.h"

#include "WidgetCaption.h"

#include "GlyphButton.h"

#include "controls/RadioGlyph.h"
#include "platform/Canvas.h"

#include <QEvent>
#include <QMouseEvent>

namespace htmlbtns {

MarkupRadioButton::MarkupRadioButton(QWidget* parent) : QRadioButton(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true); // anchors under the mouse
    markup().AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    markup().AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
    markup().Area = [this] { return captionRect(); };
}

MarkupRadioButton::MarkupRadioButton(const QString& caption, QWidget* parent) : MarkupRadioButton(parent) { setCaption(caption); }
// Qt's text is the caption's text with its "&" marks: Qt takes the shortcut
// from it, and screen readers read it (without the marks).
void MarkupRadioButton::captionChanged() { setText(markup().PrefixedText()); }


void MarkupRadioButton::setGlyphStyle(GlyphStyle style)
{
    if (std::exchange(glyphStyle_, style) != style)
        lookChanged(true);
}

void MarkupRadioButton::setGlyphSide(GlyphSide side)
{
    if (std::exchange(glyphSide_, side) != side)
        lookChanged(true);
}

void MarkupRadioButton::setGlyphPlace(GlyphPlace place)
{
    if (std::exchange(glyphPlace_, place) != place)
        lookChanged(true);
}

QSize MarkupRadioButton::sizeHint() const { return GlyphButtonSize(RadioGlyphMetrics(ToButtonType(glyphStyle_)), markup(), 0); }

QSize MarkupRadioButton::minimumSizeHint() const
{
    return GlyphButtonMinimumSize(RadioGlyphMetrics(ToButtonType(glyphStyle_)), markup());
}

int MarkupRadioButton::heightForWidth(int width) const
{
    return GlyphButtonSize(RadioGlyphMetrics(ToButtonType(glyphStyle_)), markup(), width).height();
}

QRect MarkupRadioButton::captionRect() const
{
    return LayOutGlyphButton(RadioGlyphMetrics(ToButtonType(glyphStyle_)), {glyphStyle_, glyphSide_, glyphPlace_}, markup(), size())
        .Caption;
}

void MarkupRadioButton::paintEvent(QPaintEvent*)
{
    const GlyphButtonGeometry geometry =
        LayOutGlyphButton(RadioGlyphMetrics(ToButtonType(glyphStyle_)), {glyphStyle_, glyphSide_, glyphPlace_}, markup(), size());
    PaintGlyphButton(*this, markup(), geometry, [this](TCanvas& canvas, const TRect& r) {
        DrawRadioGlyph(canvas, ToButtonType(glyphStyle_), r, {isChecked(), isDown(), isEnabled(), clBlack});
    });
}

// The whole widget is the button: the glyph and the caption.
bool MarkupRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void MarkupRadioButton::mousePressEvent(QMouseEvent* event)
{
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
    return markup().FocusNextAnchor(next) || QRadioButton::focusNextPrevChild(next);
}

void MarkupRadioButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QRadioButton::changeEvent(event);
}

} // namespace htmlbtns
