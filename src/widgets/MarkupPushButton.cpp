#include "htmlbtns/widgets/MarkupPushButton.h"

#include "LabelPalette.h"
#include "WidgetCaption.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace htmlbtns {

namespace {

// Qt's label puts 4 pixels between an icon and the text.
constexpr int kIconSpacing = 4;
// Lines start one pixel in and a run fits only strictly inside its line: the
// caption's measure is a pixel wider than its text on each side.
constexpr int kCaptionInset = 1;

struct PushButtonLabel {
    QRect Icon;
    QRect Caption;
};

// As Qt's style lays out a push button's label: the icon and the text
// together in the middle of the contents (the icon at the leading side),
// shifted while the button is down.
PushButtonLabel LayOutLabel(const QPushButton& button, const QStyleOptionButton& o, const WidgetCaption& caption)
{
    const QStyle& style = *button.style();
    QRect contents = style.subElementRect(QStyle::SE_PushButtonContents, &o, &button);
    if (o.features & QStyleOptionButton::HasMenu) {
        const int indicator = style.pixelMetric(QStyle::PM_MenuButtonIndicator, &o, &button);
        contents.adjust(
            o.direction == Qt::LeftToRight ? 0 : indicator, 0, o.direction == Qt::LeftToRight ? -indicator : 0, 0);
    }
    const QSize measured = caption.Measure(0);
    const int textWidth = measured.width() - 2 * kCaptionInset;
    const int textTop = contents.top() + (contents.height() - measured.height()) / 2;

    // The caption is laid out in the width it was measured in, where its
    // paragraphs align as in a label; Qt's style keeps half the spacing
    // between an icon and the text, the other half at the far end.
    PushButtonLabel label;
    int textLeft = contents.left() + (contents.width() - textWidth) / 2;
    if (!o.icon.isNull()) {
        const int labelWidth = o.iconSize.width() + (caption.PlainText().isEmpty() ? 0 : textWidth + kIconSpacing);
        label.Icon = QStyle::visualRect(o.direction, contents,
            QRect(contents.left() + (contents.width() - labelWidth) / 2,
                contents.top() + (contents.height() - o.iconSize.height()) / 2, o.iconSize.width(),
                o.iconSize.height()));
        textLeft = o.direction == Qt::RightToLeft ? label.Icon.left() - kIconSpacing / 2 - textWidth
                                                  : label.Icon.right() + 1 + kIconSpacing / 2;
    }
    label.Caption = QRect(QPoint(textLeft - kCaptionInset, textTop), measured);
    if (o.state & (QStyle::State_On | QStyle::State_Sunken)) {
        const QPoint shift(style.pixelMetric(QStyle::PM_ButtonShiftHorizontal, &o, &button),
            style.pixelMetric(QStyle::PM_ButtonShiftVertical, &o, &button));
        label.Icon.translate(shift);
        label.Caption.translate(shift);
    }
    return label;
}

} // namespace

MarkupPushButton::MarkupPushButton(QWidget* parent) : QPushButton(parent), MarkupCaptionProperties(this)
{
    setMouseTracking(true);
    ConnectAnchorSignals(markup(), *this);
    markup().Area = [this] { return captionRect(); };
}

MarkupPushButton::MarkupPushButton(const QString& caption, QWidget* parent) : MarkupPushButton(parent)
{
    setCaption(caption);
}

// Qt's text is the caption's text with its "&" marks: Qt takes the shortcut
// from it, and screen readers read it (without the marks).
void MarkupPushButton::captionSet() { setText(markup().PrefixedText()); }

QStyleOptionButton MarkupPushButton::styleOption() const
{
    followButtonText();
    QStyleOptionButton option;
    initStyleOption(&option);
    return option;
}

// As QPushButton's: the icon and the text (the caption's, or "XXXX" for
// none) as the contents of the style's size for a button with that text,
// which gives dialog buttons their least width.
QSize MarkupPushButton::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton o = styleOption();
    int w = 0;
    int h = 0;
    const bool boxIcons = qobject_cast<const QDialogButtonBox*>(parentWidget())
        && style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons, nullptr, this);
    if (!icon().isNull() || boxIcons) {
        w += o.iconSize.width() + kIconSpacing;
        h = o.iconSize.height();
    }
    const bool empty = markup().PlainText().isEmpty();
    const QSize measured = markup().Measure(0);
    const QSize text = empty ? fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XXXX"))
                             : QSize(measured.width() - 2 * kCaptionInset, measured.height());
    if (!empty || w == 0)
        w += text.width();
    if (!empty || h == 0)
        h = std::max(h, text.height());
    o.rect.setSize(QSize(w, h)); // the menu indicator's size depends on the height
    if (menu())
        w += style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, this);
    return style()->sizeFromContents(QStyle::CT_PushButton, &o, QSize(w, h), this);
}

QSize MarkupPushButton::minimumSizeHint() const { return sizeHint(); }

QRect MarkupPushButton::captionRect() const
{
    followButtonText();
    return markup().KeptArea([this] { return LayOutLabel(*this, styleOption(), markup()).Caption; });
}

// As Qt's style draws a push button, with the icon and the caption for Qt's
// label: the style draws the bevel and, as it decides, the focus frame.
void MarkupPushButton::paintEvent(QPaintEvent*)
{
    const QStyleOptionButton o = styleOption();
    QStylePainter painter(this);
    QStyleOptionButton face = o;
    face.text.clear();
    face.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, face);
    const PushButtonLabel label = LayOutLabel(*this, o, markup());
    if (!o.icon.isNull()) {
        const QIcon::Mode mode = !(o.state & QStyle::State_Enabled) ? QIcon::Disabled
            : (o.state & QStyle::State_HasFocus)                    ? QIcon::Active
                                                                    : QIcon::Normal;
        const QIcon::State state = o.state & QStyle::State_On ? QIcon::On : QIcon::Off;
        painter.drawItemPixmap(label.Icon, Qt::AlignCenter, o.icon.pixmap(o.iconSize, devicePixelRatio(), mode, state));
    }
    markup().Paint(painter, label.Caption, LabelPalette(*this, o, QStyle::CE_PushButtonLabel));
}

void MarkupPushButton::mousePressEvent(QMouseEvent* event)
{
    if (!markup().MousePress(event, captionRect()))
        QPushButton::mousePressEvent(event);
}

void MarkupPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (!markup().MouseRelease(event, captionRect()))
        QPushButton::mouseReleaseEvent(event);
}

void MarkupPushButton::mouseMoveEvent(QMouseEvent* event)
{
    markup().MouseMove(event, captionRect());
    QPushButton::mouseMoveEvent(event);
}

void MarkupPushButton::leaveEvent(QEvent* event)
{
    markup().Leave();
    QPushButton::leaveEvent(event);
}

bool MarkupPushButton::focusNextPrevChild(bool next)
{
    return markup().FocusNextAnchor(next) || QPushButton::focusNextPrevChild(next);
}

void MarkupPushButton::changeEvent(QEvent* event)
{
    markup().OwnerChanged(*event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QPushButton::changeEvent(event);
}

} // namespace htmlbtns
