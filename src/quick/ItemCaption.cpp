/*
 * Holds one caption's markup and runs the markup engine over it in three ways: measuring only, on
 * a measuring canvas; drawing through the painter; and hit-testing for anchors. Each setter
 * returns false when the value is unchanged; otherwise it empties the ring of kept measures, so
 * the next Measure lays the caption out again. Pictures live in the caption's own cache. The mark
 * taken when the markup changes lets the first measure or paint afterwards drop the pictures that
 * only the earlier markup used.
 */
#include "ItemCaption.h"

#include "platform/Canvas.h"
#include "platform/MeasuringCanvas.h"
#include "platform/QtCanvasValues.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <utility>

namespace htmlbtns {

namespace {

// The room, in pixels, used for the height always and for the width when no width is given, so
// lines break only where the markup breaks them.
constexpr int kRoom = 100000;

} // namespace

ItemCaption::ItemCaption()
{
    // utf8_ holds the markup as UTF-8, which is what the engine is told to read.
    look_.Encoding = TTextEncoding::Utf8;
    // Captions may come from outside the program: no files unless it allows them.
    look_.PictureSources = psContainer | psDesktopIcons | psResources;
    // The measuring font's colour is never shown; Paint builds its own font in the caption's
    // colours.
    measuringFont_ = ToTFont(font_, Qt::black);
}

bool ItemCaption::SetMarkup(const QString& markup)
{
    // An unchanged caption keeps its kept measures and its pending mark.
    if (markup == markup_)
        return false;
    markup_ = markup;
    utf8_ = markup.toUtf8().toStdString();
    // A caption replaced before it was laid out showed no pictures.
    if (oldPicturesMark_)
        cache_.DropUnusedSince(cache_.UseMark());
    // The mark kept here is handed to DropUnusedSince once the new markup has been measured or
    // drawn.
    oldPicturesMark_ = cache_.CaptionChanged();
    Forget();
    MeasuringCanvas m(measuringFont_);
    // Worked out once per change of markup, so PlainText costs nothing when it is read.
    plainText_ = QString::fromStdString(look_.PlainText(m.canvas, utf8_));
    return true;
}

bool ItemCaption::SetFont(const QFont& font)
{
    if (font == font_)
        return false;
    font_ = font;
    measuringFont_ = ToTFont(font_, Qt::black);
    Forget();
    return true;
}

bool ItemCaption::SetRightToLeft(bool rightToLeft)
{
    // std::exchange stores the new value and gives back the old one for the comparison.
    if (std::exchange(look_.RightToLeft, rightToLeft) == rightToLeft)
        return false;
    Forget();
    return true;
}

bool ItemCaption::SetPictureSources(unsigned sources)
{
    if (std::exchange(look_.PictureSources, sources) == sources)
        return false;
    Forget();
    return true;
}

void ItemCaption::Forget()
{
    // The entries stay in the array, but Measure searches only the first measuredCount_ of them.
    measuredCount_ = 0;
    nextMeasured_ = 0;
}

TMarkupCaption ItemCaption::CurrentLook() const
{
    TMarkupCaption look = look_;
    look.PictureCache = &cache_;
    return look;
}

QSize ItemCaption::Measure(int width) const
{
    const auto kept = measured_.begin() + static_cast<std::ptrdiff_t>(measuredCount_);
    // The layout is decided by the width alone, since every other input clears the ring when it
    // changes.
    const auto found = std::find_if(measured_.begin(), kept, [&](const KeptMeasure& k) { return k.Width == width; });
    if (found != kept)
        return found->Size;

    MeasuringCanvas m(measuringFont_);
    // A width of 0 or less lays out in kRoom; for example, Measure(0) gives the caption on lines
    // as long as it wants.
    MarkupRequest request = CurrentLook().Request({0, 0, width > 0 ? width : kRoom, kRoom});
    request.MeasureOnly = true;
    const MarkupResult r = DrawMarkup(m.canvas, utf8_, request);
    // The first layout after a change of markup lets go of the earlier markup's pictures.
    DropOldPictures();
    // Lines start one pixel in, and a run fits only strictly inside its line:
    // laid out in less, the last word would wrap. A caption is at least as
    // high as a line of Qt's text in the font, as Qt's Text is.
    const int line = utf8_.empty() ? 0 : QFontMetrics(font_).height();
    // For example, a measured width of 50 gives 52. Empty markup gives a width of 0, and no line
    // height is added to it.
    const QSize size(utf8_.empty() ? 0 : r.MeasuredWidth + 2, std::max(r.MeasuredHeight, line));
    measured_[nextMeasured_] = {width, size};
    nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
    // A ring of four entries. After two measures, next is 2 and the count is 2. The fourth measure
    // wraps next to 0 and sets the count to 4, and from then on the oldest entry is overwritten
    // first.
    measuredCount_ = std::max(measuredCount_, nextMeasured_ == 0 ? measured_.size() : nextMeasured_);
    return size;
}

void ItemCaption::Paint(QPainter& painter, const QRect& bounds) const
{
    const QPalette palette = QGuiApplication::palette();
    TCanvas canvas(painter);
    // An invalid Color falls back to the application palette's window text.
    canvas.SetFont(ToTFont(font_, Color.isValid() ? Color : palette.color(QPalette::WindowText)));
    canvas.Brush().SetColor(ToTColor(palette.color(QPalette::Window)));
    TMarkupCaption look = CurrentLook();
    look.AnchorColor = ToTColor(LinkColor.isValid() ? LinkColor : palette.color(QPalette::Link));
    DrawMarkup(canvas, utf8_, look.Request(ToTRect(bounds)));
    DropOldPictures();
}

void ItemCaption::DropOldPictures() const
{
    if (oldPicturesMark_)
        cache_.DropUnusedSince(*std::exchange(oldPicturesMark_, std::nullopt));
}

QString ItemCaption::AnchorAt(const QRect& bounds, const QPoint& point) const
{
    MeasuringCanvas m(measuringFont_);
    MarkupRequest request = CurrentLook().Request(ToTRect(bounds));
    // The point is in the same coordinates as bounds, so the engine finds the anchor where Paint
    // drew it.
    request.HitTestOnly = true;
    request.HitX = point.x();
    request.HitY = point.y();
    const MarkupResult r = DrawMarkup(m.canvas, utf8_, request);
    // No anchor at the point gives an empty string.
    return r.AnchorHit ? QString::fromStdString(r.AnchorAtPoint) : QString();
}

} // namespace htmlbtns
