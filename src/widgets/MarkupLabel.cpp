#include "htmlbtns/widgets/MarkupLabel.h"

#include "WidgetCaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace htmlbtns {

MarkupLabel::MarkupLabel(QWidget* parent) : QWidget(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    markup().AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    markup().AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
    markup().Area = [this] { return rect(); };
}

MarkupLabel::MarkupLabel(const QString& caption, QWidget* parent) : MarkupLabel(parent) { setCaption(caption); }

void MarkupLabel::captionChanged() { setAccessibleName(markup().PlainText()); }

QSize MarkupLabel::sizeHint() const { return markup().Measure(0); }

// As Qt's word-wrapping label: as narrow as the widest word, as low as the
// caption on one line; a layout gives the height for the width it gives.
QSize MarkupLabel::minimumSizeHint() const
{
    const int width = markup().Look.Ellipsis ? 0 : markup().Measure(markup().WidestWord()).width();
    return {width, markup().Measure(0).height()};
}

int MarkupLabel::heightForWidth(int width) const { return markup().Measure(width).height(); }

void MarkupLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    markup().Paint(painter, rect());
}

void MarkupLabel::mousePressEvent(QMouseEvent* event)
{
    if (!markup().MousePress(event, rect()))
        QWidget::mousePressEvent(event);
}

void MarkupLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!markup().MouseRelease(event, rect()))
        QWidget::mouseReleaseEvent(event);
}

void MarkupLabel::mouseMoveEvent(QMouseEvent* event)
{
    markup().MouseMove(event, rect());
    QWidget::mouseMoveEvent(event);
}

void MarkupLabel::leaveEvent(QEvent* event)
{
    markup().Leave();
    QWidget::leaveEvent(event);
}

bool MarkupLabel::focusNextPrevChild(bool next)
{
    return markup().FocusNextAnchor(next) || QWidget::focusNextPrevChild(next);
}

// As QLabel: a label takes the focus only for the keyboard to reach its links.
void MarkupLabel::textInteractionChanged()
{
    setFocusPolicy(textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard) ? Qt::StrongFocus : Qt::NoFocus);
}

void MarkupLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace htmlbtns
