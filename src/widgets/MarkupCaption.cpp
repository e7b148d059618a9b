#include "htmlbtns/widgets/MarkupCaption.h"

#include "CaptionCanvas.h"

#include "markup/DrawMarkup.h"
#include "platform/Ansi.h"
#include "platform/desktop/WebAddress.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace htmlbtns {

namespace {

// Measuring needs a canvas but no pixels.
struct MeasuringCanvas {
    QImage image{1, 1, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
    TCanvas canvas{painter};
};

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

} // namespace

MarkupCaption::MarkupCaption(QWidget& owner) : owner_(owner) {}

bool MarkupCaption::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return false;
    caption_ = caption;
    MeasuringCanvas m;
    PrepareCaptionCanvas(m.canvas, owner_);
    MarkupRequest request = CaptionRequest(*this, {0, 0, 100000, 100000});
    request.MeasureOnly = true;
    plainText_ = QString::fromStdString(DrawMarkup(m.canvas, Utf8(caption_), request).PlainText);
    return true;
}

QSize MarkupCaption::Measure(int width) const
{
    MeasuringCanvas m;
    PrepareCaptionCanvas(m.canvas, owner_);
    MarkupRequest request = CaptionRequest(*this, {0, 0, width > 0 ? width : 100000, 100000});
    request.MeasureOnly = true;
    const MarkupResult r = DrawMarkup(m.canvas, Utf8(caption_), request);
    return {r.MeasuredWidth + 1, r.MeasuredHeight};
}

int MarkupCaption::WidestWord() const
{
    const QFontMetrics metrics(owner_.font());
    int widest = 0;
    for (const QString& word : plainText_.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest + 2;
}

void MarkupCaption::Paint(QPainter& painter, const QRect& area) const
{
    TCanvas canvas(painter);
    PrepareCaptionCanvas(canvas, owner_);
    MarkupRequest request = CaptionRequest(*this, ToTRect(area));
    request.HoverAnchorIndex = -1;
    DrawMarkup(canvas, Utf8(caption_), request);
}

QString MarkupCaption::AnchorAt(const QRect& area, const QPoint& point) const
{
    MeasuringCanvas m;
    PrepareCaptionCanvas(m.canvas, owner_);
    MarkupRequest request = CaptionRequest(*this, ToTRect(area));
    request.HitTestOnly = true;
    request.HitX = point.x();
    request.HitY = point.y();
    const MarkupResult r = DrawMarkup(m.canvas, Utf8(caption_), request);
    return r.AnchorHit ? QString::fromStdString(r.AnchorAtPoint) : QString();
}

bool MarkupCaption::MousePress(QMouseEvent* event, const QRect& area)
{
    pressedAnchor_ = event->button() == Qt::LeftButton ? AnchorAt(area, event->position().toPoint()) : QString();
    return !pressedAnchor_.isEmpty();
}

bool MarkupCaption::MouseRelease(QMouseEvent* event, const QRect& area)
{
    if (pressedAnchor_.isEmpty())
        return false;
    const QString anchor = std::exchange(pressedAnchor_, QString());
    if (AnchorAt(area, event->position().toPoint()) == anchor) {
        if (AnchorClicked)
            AnchorClicked(anchor);
        // Only web and mail addresses leave the program; others are the program's own.
        if (OpenWebAddresses)
            OpenWebAddress(Utf8ToAnsi(Utf8(anchor)));
    }
    return true;
}

void MarkupCaption::MouseMove(QMouseEvent* event, const QRect& area)
{
    const QString anchor = AnchorAt(area, event->position().toPoint());
    if (anchor == hoveredAnchor_)
        return;
    hoveredAnchor_ = anchor;
    if (anchor.isEmpty())
        owner_.unsetCursor();
    else
        owner_.setCursor(Qt::PointingHandCursor);
    if (AnchorHovered)
        AnchorHovered(anchor);
}

void MarkupCaption::Leave()
{
    if (hoveredAnchor_.isEmpty())
        return;
    hoveredAnchor_.clear();
    owner_.unsetCursor();
    if (AnchorHovered)
        AnchorHovered(QString());
}

} // namespace htmlbtns
