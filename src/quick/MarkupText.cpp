/*
 * A Qt Quick item that owns one ItemCaption and forwards its properties to it or keeps them for
 * layout. A change that affects size recomputes the implicit size through the caption's kept
 * measures, requests a repaint and emits the property's signal. The direction comes from the
 * item's mirroring, the application's layout direction and the locale; it sets the caption's
 * right-to-left flag and mirrors the alignment. captionBounds turns the width, padding and
 * alignment into the rectangle given both to painting and to hit-testing, so the two always agree.
 * Presses and hovers ask linkAt for the anchor under the mouse.
 */
#include "MarkupText.h"

#include "ItemCaption.h"

#include "markup/DrawMarkup.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <private/qquickpainteditem_p.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace htmlbtns {

// Qt tells an item that its LayoutMirroring changed through its private
// object only, as it tells Qt Quick's own items.
class MarkupTextPrivate : public QQuickPaintedItemPrivate {
public:
    // q_ptr is this item, because the constructor hands this private object to QQuickPaintedItem.
    void mirrorChange() override { static_cast<MarkupText*>(q_ptr)->captionChanged(); }
};

namespace {

// The items' picture sources as the engine's.
constexpr std::pair<MarkupText::PictureSource, TPictureSource> kPictureSources[] = {
    {MarkupText::NamedPictures, psContainer},
    {MarkupText::DesktopIcons, psDesktopIcons},
    {MarkupText::ProgramResources, psResources},
    {MarkupText::PictureFiles, psFiles},
};

// Text's alignments as seen under a mirrored layout.
constexpr std::pair<MarkupText::HAlignment, MarkupText::HAlignment> kMirroredAlignments[] = {
    {MarkupText::AlignLeft, MarkupText::AlignRight},
    {MarkupText::AlignRight, MarkupText::AlignLeft},
    {MarkupText::AlignHCenter, MarkupText::AlignHCenter},
};

MarkupText::HAlignment Mirrored(MarkupText::HAlignment alignment)
{
    // An alignment missing from the table comes back unchanged.
    for (const auto& [from, to] : kMirroredAlignments)
        if (from == alignment)
            return to;
    return alignment;
}

} // namespace

MarkupText::MarkupText(QQuickItem* parent)
    : QQuickPaintedItem(*new MarkupTextPrivate, parent), caption_(std::make_unique<ItemCaption>())
{
    caption_->SetFont(QGuiApplication::font());
    // Presses reach the item; those off an anchor go on to the items beneath
    // (a check box whose content this is toggles).
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // A change of the application's direction goes through the same path as a change of
    // LayoutMirroring.
    connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, &MarkupText::captionChanged);
    caption_->SetRightToLeft(mirrored());
}

MarkupText::~MarkupText() = default;

QString MarkupText::text() const { return caption_->Markup(); }

void MarkupText::setText(const QString& text)
{
    // Kept so that plainTextChanged is emitted only when the readable text really differs.
    const QString plain = caption_->PlainText();
    if (!caption_->SetMarkup(text))
        return;
    // The old anchors are gone: the hover is cleared, which emits linkHovered(""), and the press
    // is dropped, so a release cannot activate a stale link.
    setHoveredLink(QString());
    pressedLink_.clear();
    updateImplicitSize();
    update();
    emit textChanged();
    if (caption_->PlainText() != plain)
        emit plainTextChanged();
}

QFont MarkupText::font() const { return caption_->Font(); }

void MarkupText::setFont(const QFont& font)
{
    if (!caption_->SetFont(font))
        return;
    updateImplicitSize();
    update();
    emit fontChanged();
}

QColor MarkupText::color() const
{
    // The caption stores an invalid colour when none is set, so resetColor makes this follow the
    // palette again.
    return caption_->Color.isValid() ? caption_->Color : QGuiApplication::palette().color(QPalette::WindowText);
}

void MarkupText::setColor(const QColor& color)
{
    if (std::exchange(caption_->Color, color) == color)
        return;
    // Colours do not change the size, so only a repaint is needed.
    update();
    emit colorChanged();
}

QColor MarkupText::linkColor() const
{
    return caption_->LinkColor.isValid() ? caption_->LinkColor : QGuiApplication::palette().color(QPalette::Link);
}

void MarkupText::setLinkColor(const QColor& color)
{
    if (std::exchange(caption_->LinkColor, color) == color)
        return;
    update();
    emit linkColorChanged();
}

void MarkupText::setWrapMode(WrapMode mode)
{
    if (std::exchange(wrapMode_, mode) == mode)
        return;
    // Switching between NoWrap and WordWrap changes which width the implicit height is measured
    // in.
    updateImplicitSize();
    update();
    emit wrapModeChanged();
}

void MarkupText::setHorizontalAlignment(HAlignment alignment)
{
    if (std::exchange(alignment_, alignment) == alignment)
        return;
    // Alignment moves the block but leaves its size alone.
    update();
    emit horizontalAlignmentChanged();
}

void MarkupText::setVerticalAlignment(VAlignment alignment)
{
    if (std::exchange(verticalAlignment_, alignment) == alignment)
        return;
    update();
    emit verticalAlignmentChanged();
}

void MarkupText::setLeftPadding(qreal padding) { setPadding(&Padding::Left, padding); }
void MarkupText::setRightPadding(qreal padding) { setPadding(&Padding::Right, padding); }
void MarkupText::setTopPadding(qreal padding) { setPadding(&Padding::Top, padding); }
void MarkupText::setBottomPadding(qreal padding) { setPadding(&Padding::Bottom, padding); }

// The member pointer picks the side; all four sides share paddingChanged.
void MarkupText::setPadding(qreal Padding::*side, qreal padding)
{
    if (std::exchange(padding_.*side, padding) == padding)
        return;
    updateImplicitSize();
    update();
    emit paddingChanged();
}

MarkupText::PictureSources MarkupText::pictureSources() const
{
    PictureSources sources;
    // Engine bits missing from kPictureSources are not shown in the item's flags.
    for (const auto& [source, engine] : kPictureSources)
        if (caption_->PictureSources() & engine)
            sources |= source;
    return sources;
}

void MarkupText::setPictureSources(PictureSources sources)
{
    unsigned engine = 0;
    for (const auto& [source, flag] : kPictureSources)
        if (sources & source)
            engine |= flag;
    if (!caption_->SetPictureSources(engine))
        return;
    updateImplicitSize();
    update();
    emit pictureSourcesChanged();
}

QString MarkupText::plainText() const { return caption_->PlainText(); }

bool MarkupText::mirrored() const
{
    // Any one of the three sources is enough to make the item right to left.
    return QQuickItemPrivate::get(this)->isMirrored() || QGuiApplication::layoutDirection() == Qt::RightToLeft
        || QLocale().textDirection() == Qt::RightToLeft;
}

void MarkupText::captionChanged()
{
    // The caption's direction is set before it is measured, because SetRightToLeft forgets the
    // kept measures.
    caption_->SetRightToLeft(mirrored());
    updateImplicitSize();
    update();
}

// As Text's: as wide as the caption on its longest line; as high as the
// caption wrapped in the width set, when it wraps and has one.
void MarkupText::updateImplicitSize()
{
    const QSize whole = caption_->Measure(0);
    // widthValid is true only when a width has been set, so an item without one keeps the
    // unwrapped height.
    const bool wrapsInWidth = wrapMode_ == WordWrap && widthValid();
    const int height = wrapsInWidth ? caption_->Measure(layoutWidth()).height() : whole.height();
    // For example, a caption measuring 80×20 with 4 pixels of padding on each side gives 88×28.
    setImplicitSize(whole.width() + padding_.Left + padding_.Right, height + padding_.Top + padding_.Bottom);
}

void MarkupText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Only a wrapping caption's height depends on the width.
    if (newGeometry.width() != oldGeometry.width() && wrapMode_ == WordWrap)
        updateImplicitSize();
}

int MarkupText::layoutWidth() const
{
    // Without wrapping, lines are laid out in the caption's own width, so they never break.
    if (wrapMode_ == NoWrap)
        return caption_->Measure(0).width();
    // For example, a width of 100.7 with 5 pixels of padding on each side gives floor(90.7) = 90;
    // this is never below 1.
    return std::max(1, int(std::floor(width() - padding_.Left - padding_.Right)));
}

// The lines stand as one block, placed in the padded area by the alignments;
// the engine starts them at the left of the bounds, or at the right when
// right to left.
QRect MarkupText::captionBounds() const
{
    const int laidOutIn = layoutWidth();
    const QSize block = caption_->Measure(wrapMode_ == NoWrap ? 0 : laidOutIn);
    // A word wider than the room can make the block wider than laidOutIn; it is placed as if it
    // were exactly as wide.
    const int blockWidth = std::min(block.width(), laidOutIn);
    const int roomX = int(std::floor(width() - padding_.Left - padding_.Right)) - blockWidth;
    // Negative when the block is taller than the item, so AlignBottom then moves it above the
    // padding.
    const int roomY = int(std::floor(height() - padding_.Top - padding_.Bottom)) - block.height();
    const HAlignment alignment = mirrored() ? Mirrored(alignment_) : alignment_;
    // For example, 200 pixels of room around a 120-pixel block, centred, gives roomX 80 and
    // blockLeft 40.
    const int blockLeft = alignment == AlignRight ? roomX : alignment == AlignHCenter ? roomX / 2 : 0;
    const int blockTop = verticalAlignment_ == AlignBottom ? roomY : verticalAlignment_ == AlignVCenter ? roomY / 2 : 0;
    // The engine starts right-to-left lines at the right of the bounds, so the bounds are shifted
    // left by the unused width. In the example, left is padding − 40, and the block's right edge
    // lands at padding + 160 = 40 + 120.
    const int left = int(padding_.Left) + blockLeft - (caption_->RightToLeft() ? laidOutIn - blockWidth : 0);
    return QRect(left, int(padding_.Top) + blockTop, laidOutIn, block.height());
}

// paint and linkAt share captionBounds, so a click finds what was drawn there.
void MarkupText::paint(QPainter* painter) { caption_->Paint(*painter, captionBounds()); }

QString MarkupText::linkAt(qreal x, qreal y) const
{
    // toPoint rounds to the nearest pixel.
    return caption_->AnchorAt(captionBounds(), QPointF(x, y).toPoint());
}

void MarkupText::mousePressEvent(QMouseEvent* event)
{
    pressedLink_ = linkAt(event->position().x(), event->position().y());
    // Ignored, so the press goes to the items beneath and this item gets no release for it.
    if (pressedLink_.isEmpty())
        event->ignore();
}

void MarkupText::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is used up either way; the link is activated only if the release lands on the same
    // anchor.
    const QString pressed = std::exchange(pressedLink_, QString());
    if (!pressed.isEmpty() && linkAt(event->position().x(), event->position().y()) == pressed)
        emit linkActivated(pressed);
}

// Another item took the mouse, so the coming release belongs to no press here.
void MarkupText::mouseUngrabEvent() { pressedLink_.clear(); }

void MarkupText::hoverMoveEvent(QHoverEvent* event)
{
    setHoveredLink(linkAt(event->position().x(), event->position().y()));
    // Ignored, so items beneath still see the hover.
    event->ignore();
}

void MarkupText::hoverLeaveEvent(QHoverEvent* event)
{
    setHoveredLink(QString());
    event->ignore();
}

void MarkupText::setHoveredLink(const QString& link)
{
    if (link == hoveredLink_)
        return;
    hoveredLink_ = link;
    if (link.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::PointingHandCursor);
    // linkHovered also serves as hoveredLink's change signal.
    emit linkHovered(link);
}

} // namespace htmlbtns
