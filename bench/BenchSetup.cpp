/*
 * Holds setup shared by both sides of the caption benchmarks: the font, the blank target image and
 * the Qt document settings. It also finds the points each side's hit tests use, each on that
 * side's own layout and before timing.
 */
#include "BenchSetup.h"

#include "markup/DrawMarkup.h"
#include "platform/Canvas.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace htmlbtns::bench {

QFont CaptionFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QImage CaptionImage(const BenchCaption& caption)
{
    QImage image(caption.Width, caption.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Only the uppercase "<A " spelling counts, which is how the markup writes anchors.
bool HasAnchors(const BenchCaption& caption) { return caption.Markup.find("<A ") != std::string::npos; }

void SetUpDocument(QTextDocument& document, const BenchCaption& caption)
{
    document.setDefaultFont(CaptionFont());
    document.setDocumentMargin(0);
    document.setTextWidth(caption.Width);
    document.setHtml(QString::fromUtf8(caption.Html));
}

namespace {

// The middle of the first line, and a point of plain text or empty space.
constexpr QPoint kFirstLineText{4, 6};

// Draws in hit-test-only mode at p with a fresh image and canvas on each call, and reports whether
// an anchor lies there.
bool OurAnchorAt(const BenchCaption& caption, QPoint p)
{
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    TCanvas canvas(painter);
    MarkupRequest request;
    request.Bounds = {0, 0, caption.Width, caption.Height};
    request.HitTestOnly = true;
    request.HitX = p.x();
    request.HitY = p.y();
    return DrawMarkup(canvas, caption.Markup, request).AnchorHit;
}

} // namespace

HitPoints OurHitPoints(const BenchCaption& caption)
{
    if (!HasAnchors(caption))
        return {kFirstLineText, {caption.Width - 2, caption.Height - 2}};
    // Scans the first line from left to right. At the first x over an anchor it returns Over 3
    // pixels further right and kFirstLineText as Beside. If no x hits, both points are
    // kFirstLineText.
    for (int x = 0; x < caption.Width; ++x)
        if (OurAnchorAt(caption, {x, kFirstLineText.y()}))
            return {{x + 3, kFirstLineText.y()}, kFirstLineText};
    return {kFirstLineText, kFirstLineText};
}

HitPoints RichTextHitPoints(const BenchCaption& caption)
{
    if (!HasAnchors(caption))
        return {kFirstLineText, {caption.Width - 2, caption.Height - 2}};
    QTextDocument document;
    SetUpDocument(document, caption);
    // This is the same scan on Qt's layout, so the points follow Qt's own line breaks.
    for (int x = 0; x < caption.Width; ++x)
        if (!document.documentLayout()->anchorAt(QPointF(x, kFirstLineText.y())).isEmpty())
            return {{x + 3, kFirstLineText.y()}, kFirstLineText};
    return {kFirstLineText, kFirstLineText};
}

} // namespace htmlbtns::bench
