#include "WidgetCaption.h"

#include "AnchorFocus.h"
#include "CaptionCanvas.h"
#include "LabelBuddy.h"

#include "controls/CaptionLinks.h"

#include "platform/LineBreaks.h"
#include "platform/MeasuringCanvas.h"
#include "platform/QtText.h"
#include "platform/desktop/OpenDocument.h"
#include "platform/desktop/WebAddress.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <string_view>
#include <utility>
#include <unordered_map>

namespace htmlbtns {

namespace {

constexpr int kRoom = 100000;

// What the hit test of every mouse move reports, kept from one move to the
// next so that its strings keep their room (widgets live on one thread).
MarkupResult& HitResult()
{
    static auto* result = new MarkupResult;
    return *result;
}

// Never destroyed: widgets may outlive static objects at exit.
std::unordered_map<const QWidget*, WidgetCaption*>& Captions()
{
    static auto* captions = new std::unordered_map<const QWidget*, WidgetCaption*>;
    return *captions;
}

} // namespace

WidgetCaption::WidgetCaption(QWidget& owner) : owner_(owner), anchorFocus_(std::make_unique<AnchorFocus>(*this))
{
    Look.Encoding = TTextEncoding::Utf8;
    // Captions may come from outside the program: no files unless it allows them.
    Look.PictureSources = psContainer | psDesktopIcons | psResources;
    Look.AnchorColor = clNone; // the palette's link colour
    Captions()[&owner] = this;
}

WidgetCaption::~WidgetCaption()
{
    Captions().erase(&owner_);
    QObject::disconnect(picturesChanged_);
}

WidgetCaption* WidgetCaption::Of(const QWidget* owner)
{
    const auto found = Captions().find(owner);
    return found == Captions().end() ? nullptr : found->second;
}

bool WidgetCaption::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return false;
    caption_ = caption;
    utf8_ = caption.toUtf8().toStdString();
    Align();
    anchorFocus_->Clear(); // its anchors are others now
    // Pictures load when the caption is laid out, not here (the text below
    // needs none); a caption replaced before it was laid out showed none.
    if (oldPicturesMark_)
        cache_.DropUnusedSince(cache_.UseMark());
    oldPicturesMark_ = cache_.CaptionChanged();
    Forget();
    MeasuringCanvas m(MeasuringFont());
    const TMarkupCaption look = CurrentLook();
    const std::string prefixed = look.PrefixedText(m.canvas, utf8_);
    prefixedText_ = QString::fromStdString(prefixed);
    plainText_ = QString::fromStdString(TMarkupCaption::PlainTextOf(prefixed));
    return true;
}

void WidgetCaption::SetLineAlign(Qt::Alignment visual)
{
    if (std::exchange(lineAlign_, visual & Qt::AlignHorizontal_Mask) == (visual & Qt::AlignHorizontal_Mask))
        return;
    Align();
    Forget();
}

// The engine aligns the lines of a paragraph as its tag says; a paragraph of
// the caption that says otherwise still does.
void WidgetCaption::Align()
{
    static constexpr std::pair<Qt::AlignmentFlag, std::string_view> kTags[] = {
        {Qt::AlignLeft, "<P align=\"left\">"},
        {Qt::AlignRight, "<P align=\"right\">"},
        {Qt::AlignHCenter, "<P align=\"center\">"},
    };
    aligned_.clear();
    for (const auto& [flag, tag] : kTags)
        if (lineAlign_ == flag)
            aligned_.append(tag).append(utf8_);
}

void WidgetCaption::SetPictures(MarkupPictures* pictures)
{
    QObject::disconnect(picturesChanged_);
    pictures_ = pictures;
    Forget();
    if (pictures)
        picturesChanged_ = QObject::connect(pictures, &MarkupPictures::changed, &owner_, [this] {
            Forget();
            owner_.updateGeometry();
            owner_.update();
        });
}

TMarkupCaption WidgetCaption::CurrentLook() const
{
    TMarkupCaption look = Look;
    look.PictureCache = &cache_;
    look.PictureContainer = pictures_ ? pictures_->container() : nullptr;
    look.RightToLeft = owner_.layoutDirection() == Qt::RightToLeft;
    return look;
}

void WidgetCaption::ForgetStaleMeasures() const
{
    const CaptionMeasureInputs inputs = CurrentMeasureInputs();
    if (inputs == measuredFor_)
        return;
    measuredFor_ = inputs;
    measuredCount_ = 0;
    nextMeasured_ = 0;
    styleTextHeight_.reset();
    widestWord_.reset();
}

QSize WidgetCaption::Measure(int width) const
{
    ForgetStaleMeasures();
    const auto kept = measured_.begin() + static_cast<std::ptrdiff_t>(measuredCount_);
    const auto found = std::find_if(measured_.begin(), kept, [&](const KeptMeasure& k) { return k.Width == width; });
    if (found != kept)
        return found->Size;

    MeasuringCanvas m(MeasuringFont());
    MarkupRequest request = CurrentLook().Request({0, 0, width > 0 ? width : kRoom, kRoom});
    request.MeasureOnly = true;
    const MarkupResult r = DrawMarkup(m.canvas, LaidOut(), request);
    DropOldPictures();
    // Lines start one pixel in, and a run fits only strictly inside its line:
    // laid out in less, the last word would wrap. A caption is at least as
    // high as a line of Qt's text in the owner's font, as Qt's widgets size it.
    const int line = utf8_.empty() ? 0 : owner_.fontMetrics().height();
    const QSize size(r.MeasuredWidth + 2, std::max(r.MeasuredHeight, line));
    measured_[nextMeasured_] = {width, size};
    nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
    measuredCount_ = std::max(measuredCount_, nextMeasured_ == 0 ? measured_.size() : nextMeasured_);
    return size;
}

int WidgetCaption::StyleTextHeight() const
{
    ForgetStaleMeasures();
    if (!styleTextHeight_)
        styleTextHeight_ = prefixedText_.isEmpty()
            ? 0
            : owner_.style()
                  ->itemTextRect(owner_.fontMetrics(), QRect(), Qt::TextShowMnemonic, false, prefixedText_)
                  .height();
    return *styleTextHeight_;
}

CaptionMeasureInputs WidgetCaption::CurrentMeasureInputs() const
{
    return {
        generation_, pictures_.data(), owner_.layoutDirection(), Look.Ellipsis, Look.ShadowOffset, Look.PictureSources};
}

// A style sheet may size a button's parts by its state; a pressed push
// button's label moves.
CaptionAreaInputs WidgetCaption::CurrentAreaInputs() const
{
    CaptionAreaInputs inputs;
    inputs.Measures = CurrentMeasureInputs();
    inputs.Size = owner_.size();
    if (!ownerKind_) // the owner is whole by now
        ownerKind_.emplace(qobject_cast<const QAbstractButton*>(&owner_), qobject_cast<const QPushButton*>(&owner_));
    if (const QAbstractButton* button = ownerKind_->first) {
        const QPushButton* push = ownerKind_->second;
        inputs.ButtonState = unsigned(button->isDown()) | unsigned(button->isChecked()) << 1
            | unsigned(push && push->menu()) << 2 | unsigned(push && push->isFlat()) << 3
            | unsigned(push && push->isDefault()) << 4;
        inputs.Icon = button->icon().cacheKey();
        inputs.IconSize = button->iconSize();
    }
    return inputs;
}

QRect WidgetCaption::KeptArea(const std::function<QRect()>& layOut) const
{
    const CaptionAreaInputs inputs = CurrentAreaInputs();
    if (!area_ || area_->first != inputs)
        area_.emplace(inputs, layOut());
    return area_->second;
}

void WidgetCaption::OwnerChanged(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ThemeChange:
    case QEvent::ContentsRectChange: Forget(); break;
    default: break;
    }
}

const TFont& WidgetCaption::MeasuringFont() const
{
    if (!measuringFont_ || measuringFont_->first != generation_) {
        MeasuringCanvas m{TFont()};
        PrepareCaptionCanvas(m.canvas, owner_);
        measuringFont_.emplace(generation_, m.canvas.Font());
    }
    return measuringFont_->second;
}

int WidgetCaption::WidestWord() const
{
    ForgetStaleMeasures();
    if (!widestWord_)
        widestWord_ = MeasureWidestWord();
    return *widestWord_;
}

// Words split further where text written without spaces may wrap, by the
// rules the engine wraps with.
int WidgetCaption::MeasureWidestWord() const
{
    const QFontMetrics metrics(owner_.font());
    int widest = 0;
    for (const QString& word : plainText_.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QByteArray utf8 = word.toUtf8();
        const std::string_view bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        std::vector<std::size_t> ends = WrapPointsInsideWords(bytes);
        ends.push_back(bytes.size());
        std::size_t from = 0;
        for (const std::size_t to : ends) {
            const QByteArray piece = utf8.mid(static_cast<qsizetype>(from), static_cast<qsizetype>(to - from));
            widest = std::max(widest, metrics.horizontalAdvance(DrawnForm(QString::fromUtf8(piece))));
            from = to;
        }
    }
    // A word is laid out with the space after it, and a run at least as wide
    // as the line stays on the line whatever it holds: narrower, equal words
    // would all go on one line.
    return widest + metrics.horizontalAdvance(QLatin1Char(' ')) + 2;
}

void WidgetCaption::Paint(QPainter& painter, const QRect& area) const { Paint(painter, area, owner_.palette()); }

void WidgetCaption::Paint(QPainter& painter, const QRect& area, const QPalette& palette) const
{
    TCanvas canvas(painter);
    PrepareCaptionCanvas(canvas, owner_, palette);
    // As Qt's widgets: the palette's colours for the owner's state (a disabled
    // owner's text in the disabled colour, not engraved as the controls' is).
    TMarkupCaption look = CurrentLook();
    if (look.AnchorColor == clNone)
        look.AnchorColor = ToTColor(palette.color(QPalette::Link));
    MarkupRequest request = look.Request(ToTRect(area));
    request.FocusAnchorIndex = anchorFocus_->Index();
    DrawMarkup(canvas, LaidOut(), request);
    DropOldPictures();
}

void WidgetCaption::DropOldPictures() const
{
    if (oldPicturesMark_)
        cache_.DropUnusedSince(*std::exchange(oldPicturesMark_, std::nullopt));
}

void WidgetCaption::InteractionChanged()
{
    if (!Interaction.testFlag(Qt::LinksAccessibleByKeyboard))
        anchorFocus_->Clear();
    if (!Interaction.testFlag(Qt::LinksAccessibleByMouse)) {
        pressedAnchor_.clear();
        Leave();
    }
}

int WidgetCaption::FocusedAnchor() const { return anchorFocus_->Index(); }

bool WidgetCaption::FocusNextAnchor(bool next) { return anchorFocus_->Move(next); }

QString WidgetCaption::AnchorAt(const QRect& area, const QPoint& point) const
{
    MeasuringCanvas m(MeasuringFont());
    MarkupRequest request = CurrentLook().Request(ToTRect(area));
    request.HitTestOnly = true;
    request.HitX = point.x();
    request.HitY = point.y();
    MarkupResult& r = HitResult();
    DrawMarkup(m.canvas, LaidOut(), request, r);
    return r.AnchorHit ? QString::fromStdString(r.AnchorAtPoint) : QString();
}

std::vector<TAccessibleLink> WidgetCaption::Links() const
{
    if (!Area)
        return {};
    MeasuringCanvas m(MeasuringFont());
    return CaptionLinks(m.canvas, LaidOut(), CurrentLook().Request(ToTRect(Area())));
}

// Read before the signal: a handler may destroy the owner.
void WidgetCaption::ClickAnchor(const QString& anchor)
{
    // Only web and mail addresses leave the program; others are the program's own.
    const std::optional<std::string> address =
        OpenExternalLinks ? SafeWebAddress(anchor.toUtf8().toStdString(), TTextEncoding::Utf8) : std::nullopt;
    if (AnchorClicked)
        AnchorClicked(anchor, address.has_value());
    if (address)
        OpenDocument(*address);
}

bool WidgetCaption::MousePress(QMouseEvent* event, const QRect& area)
{
    const bool reached = event->button() == Qt::LeftButton && Interaction.testFlag(Qt::LinksAccessibleByMouse);
    pressedAnchor_ = reached ? AnchorAt(area, event->position().toPoint()) : QString();
    return !pressedAnchor_.isEmpty();
}

bool WidgetCaption::MouseRelease(QMouseEvent* event, const QRect& area)
{
    if (pressedAnchor_.isEmpty())
        return false;
    const QString anchor = std::exchange(pressedAnchor_, QString());
    if (AnchorAt(area, event->position().toPoint()) == anchor)
        ClickAnchor(anchor);
    return true;
}

void WidgetCaption::MouseMove(QMouseEvent* event, const QRect& area)
{
    if (!Interaction.testFlag(Qt::LinksAccessibleByMouse))
        return;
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

void WidgetCaption::Leave()
{
    if (hoveredAnchor_.isEmpty())
        return;
    hoveredAnchor_.clear();
    owner_.unsetCursor();
    if (AnchorHovered)
        AnchorHovered(QString());
}

} // namespace htmlbtns
