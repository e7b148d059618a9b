#include "htmlbtns/widgets/MarkupLabel.h"

#include "WidgetCaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace htmlbtns {

MarkupLabel::MarkupLabel(QWidget* parent) : QWidget(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    markup().AnchorClicked = [this](const QString& a) { emit anchorClicked(a); };
    markup().AnchorHovered = [this](const QString& a) { emit anchorHovered(a); };
    markup().Area = [this] { return captionRect(); };
}

MarkupLabel::MarkupLabel(const QString& caption, QWidget* parent) : MarkupLabel(parent) { setCaption(caption); }

void MarkupLabel::captionSet() { setAccessibleName(markup().PlainText()); }

QSize MarkupLabel::sizeHint() const { return markup().Measure(0); }

// As Qt's word-wrapping label: as narrow as the widest word, as low as the
// caption on one line; a layout gives the height for the width it gives.
QSize MarkupLabel::minimumSizeHint() const
{
    // Laid out narrower than it was measured in, the words would not wrap as measured.
    const int widest = markup().WidestWord();
    const int width = markup().Look.Ellipsis ? 0 : std::max(widest, markup().Measure(widest).width());
    return {width, markup().Measure(0).height()};
}

int MarkupLabel::heightForWidth(int width) const { return markup().Measure(width).height(); }

// As QLabel's leading alignment: at the right under a right-to-left
// direction. The caption keeps the label's width to lay its lines out in.
QRect MarkupLabel::captionRect() const
{
    return markup().KeptArea([this] {
        const int widest = std::min(markup().Measure(width()).width(), width());
        const QRect block = QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, widest, height()));
        return QRect(block.topLeft(), size());
    });
}

void MarkupLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    markup().Paint(painter, captionRect());
}

void MarkupLabel::mousePressEvent(QMouseEvent* event)
{
    if (!markup().MousePress(event, captionRect()))
        QWidget::mousePressEvent(event);
}

void MarkupLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (!markup().MouseRelease(event, captionRect()))
        QWidget::mouseReleaseEvent(event);
}

void MarkupLabel::mouseMoveEvent(QMouseEvent* event)
{
    markup().MouseMove(event, captionRect());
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
    markup().OwnerChanged(*event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace htmlbtns
