#include "htmlbtns/widgets/MarkupLabel.h"

#include "LabelBuddy.h"
#include "WidgetCaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace htmlbtns {

namespace {

// The engine starts lines a pixel in (and ends right-aligned ones at the
// edge): the caption is laid out from a pixel before the contents, so that its
// text stands where QLabel's does.
constexpr int kCaptionInset = 1;
const QSize kInsets(kCaptionInset, 0);

QSize MarginsSize(const QWidget& w)
{
    const QMargins m = w.contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

// The label's horizontal alignment as seen on the screen; justified text
// stands at the leading side.
Qt::Alignment VisualHorizontal(const QWidget& label, Qt::Alignment alignment)
{
    const Qt::Alignment visual = QStyle::visualAlignment(label.layoutDirection(), alignment);
    if (visual & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter))
        return visual & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
    return label.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
}

// How far into the contents the caption starts, from the room it leaves
// (negative where it is wider): none, half or all of it.
int Offset(Qt::Alignment alignment, Qt::Alignment middle, Qt::Alignment end, int spare)
{
    return alignment & end ? spare : alignment & middle ? spare / 2 : 0;
}

} // namespace

MarkupLabel::MarkupLabel(QWidget* parent) : QWidget(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    ConnectAnchorSignals(markup(), *this);
    markup().Area = [this] { return captionRect(); };
}

MarkupLabel::MarkupLabel(const QString& caption, QWidget* parent) : MarkupLabel(parent) { setCaption(caption); }

void MarkupLabel::captionSet()
{
    setAccessibleName(markup().PlainText());
    if (markup().Buddy)
        markup().Buddy->TextChanged(markup().PrefixedText(), markup().PlainText());
}

Qt::Alignment MarkupLabel::alignment() const { return markup().Alignment; }

void MarkupLabel::setAlignment(Qt::Alignment alignment)
{
    if (std::exchange(markup().Alignment, alignment) == alignment)
        return;
    alignLines();
    lookChanged(false);
    emitChanged("alignment");
}

void MarkupLabel::alignLines()
{
    const Qt::Alignment visual = VisualHorizontal(*this, markup().Alignment);
    const Qt::Alignment leading = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    markup().SetLineAlign(visual == leading ? Qt::Alignment() : visual);
}

bool MarkupLabel::wordWrap() const { return markup().WordWrap; }

// As QLabel: a layout asks for the height for the width only of wrapping text.
void MarkupLabel::setWordWrap(bool wrap)
{
    if (std::exchange(markup().WordWrap, wrap) == wrap)
        return;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    lookChanged(true);
    emitChanged("wordWrap");
}

QWidget* MarkupLabel::buddy() const { return markup().Buddy ? markup().Buddy->Widget() : nullptr; }

void MarkupLabel::setBuddy(QWidget* buddy)
{
    if (!markup().Buddy)
        markup().Buddy = std::make_unique<LabelBuddy>(*this);
    markup().Buddy->Set(buddy, markup().PrefixedText(), markup().PlainText());
}

int MarkupLabel::captionRoom(int width) const
{
    const bool wraps = markup().WordWrap || markup().Look.Ellipsis;
    return wraps ? std::max(1, width - MarginsSize(*this).width() + kInsets.width()) : 0;
}

QSize MarkupLabel::sizeHint() const { return markup().Measure(0) - kInsets + MarginsSize(*this); }

// As Qt's word-wrapping label: as narrow as the widest word, as low as the
// caption on one line; a layout gives the height for the width it gives.
// Without wrapping, as large as the caption.
QSize MarkupLabel::minimumSizeHint() const
{
    if (!markup().WordWrap && !markup().Look.Ellipsis)
        return sizeHint();
    // Laid out narrower than it was measured in, the words would not wrap as measured.
    const int widest = markup().WidestWord();
    const int width = markup().Look.Ellipsis ? 0 : std::max(widest, markup().Measure(widest).width()) - kInsets.width();
    return QSize(width, markup().Measure(0).height()) + MarginsSize(*this);
}

bool MarkupLabel::hasHeightForWidth() const { return markup().WordWrap && !markup().Look.Ellipsis; }

int MarkupLabel::heightForWidth(int width) const
{
    return markup().Measure(captionRoom(width)).height() + MarginsSize(*this).height();
}

// As QLabel places its text: lines laid out in the contents' width (the
// caption's own where it does not wrap and is wider), each aligned in it; the
// caption at the top, middle or bottom of the contents, at the top when taller.
QRect MarkupLabel::captionRect() const
{
    return markup().KeptArea([this] {
        const QRect contents = contentsRect().adjusted(-kCaptionInset, 0, 0, 0);
        const int room = captionRoom(width());
        const QSize measured = markup().Measure(room);
        const int width = room > 0 ? room : std::max(contents.width(), measured.width());
        const Qt::Alignment align =
            VisualHorizontal(*this, markup().Alignment) | (markup().Alignment & Qt::AlignVertical_Mask);
        const int left = contents.left() + Offset(align, Qt::AlignHCenter, Qt::AlignRight, contents.width() - width);
        const int top = contents.top()
            + Offset(align, Qt::AlignVCenter, Qt::AlignBottom, std::max(0, contents.height() - measured.height()));
        return QRect(left, top, width, measured.height());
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
    if (event->type() == QEvent::LayoutDirectionChange)
        alignLines();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

} // namespace htmlbtns
