#pragma once

// The Qt-facing adapter of the controls' caption (TMarkupCaption): QString
// markup in UTF-8, the widget's font and palette, the widget's own picture
// cache, and the anchor input every widget class shares (press and release on
// one anchor clicks it, hovering reports it). For the widget classes' sources only.

#include "htmlbtns/widgets/MarkupPictures.h"

#include "controls/MarkupCaption.h"
#include "pictures/HTMLPictureCache.h"
#include "platform/controls/Control.h"

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QEvent;
class QMouseEvent;
class QPainter;
class QPalette;
class QPushButton;
class QWidget;

namespace htmlbtns {

class AnchorFocus;
class LabelBuddy;

// What a caption's kept measure depends on beyond its width.
struct CaptionMeasureInputs {
    std::uint64_t Generation = 0;
    // Null once the pictures are destroyed.
    const void* Pictures = nullptr;
    Qt::LayoutDirection Direction = Qt::LeftToRight;
    bool Ellipsis = false;
    int ShadowOffset = 0;
    unsigned PictureSources = 0;
    bool operator==(const CaptionMeasureInputs&) const = default;
};

// What a caption's kept area depends on beyond its measures.
struct CaptionAreaInputs {
    CaptionMeasureInputs Measures;
    QSize Size;
    unsigned ButtonState = 0;
    qint64 Icon = 0;
    QSize IconSize;
    bool operator==(const CaptionAreaInputs&) const = default;
};

class WidgetCaption {
public:
    explicit WidgetCaption(QWidget& owner);
    ~WidgetCaption();

    // The caption of a widget class, or null (not one, or being destroyed).
    static WidgetCaption* Of(const QWidget* owner);
    QWidget& Owner() const { return owner_; }

    const QString& Caption() const { return caption_; }
    // Returns false when nothing changed.
    bool SetCaption(const QString& caption);
    // The text with its "&" accelerator marks (a literal "&" doubled), for
    // QAbstractButton::setText: Qt takes the shortcut from it.
    const QString& PrefixedText() const { return prefixedText_; }
    // The caption as a screen reader reads it.
    const QString& PlainText() const { return plainText_; }

    // The look; Encoding and PictureCache are the adapter's own; an
    // AnchorColor of clNone is the palette's link colour.
    TMarkupCaption Look;
    // As QLabel's openExternalLinks: a click on a web or mail address opens it
    // on the desktop instead of reporting it as a link activated.
    bool OpenExternalLinks = false;
    // Where lines stand that no paragraph of the caption aligns: the leading
    // side (none), or Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter as seen
    // on the screen (a label's alignment, made visual).
    void SetLineAlign(Qt::Alignment visual);
    // A label's alignment and wordWrap, as QLabel's.
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool WordWrap = true;
    // A label's buddy (made when the label first has one).
    std::unique_ptr<LabelBuddy> Buddy;
    // As QLabel's: whether the mouse and the keyboard reach the anchors.
    Qt::TextInteractionFlags Interaction = Qt::LinksAccessibleByMouse;
    // After Interaction changed: a hovered or focused anchor out of reach is let go.
    void InteractionChanged();

    // The anchor the keyboard focus is on (drawn in a focus rectangle), -1 for none.
    int FocusedAnchor() const;
    // For the owner's focusNextPrevChild: true when the focus moved to the
    // next or previous anchor, false when it leaves the owner.
    bool FocusNextAnchor(bool next);

    MarkupPictures* Pictures() const { return pictures_; }
    // Repaints the owner whenever the pictures change.
    void SetPictures(MarkupPictures* pictures);

    // A click on an anchor, and whether the desktop opens it (a web or mail
    // address under OpenExternalLinks).
    std::function<void(const QString& anchor, bool opened)> AnchorClicked;
    std::function<void(const QString&)> AnchorHovered;
    // Where the owner lays the caption out, in its own coordinates; unset for
    // an owner that leaves its caption to Qt (a group box's title).
    std::function<QRect()> Area;

    // The caption's extent when laid out in width pixels (0: as wide as it
    // wants); kept for the last few widths asked, as layouts ask again.
    QSize Measure(int width) const;
    // The height of the prefixed text as the owner's style measures Qt's item
    // text (Qt's buttons size their text so), kept as the measures are.
    int StyleTextHeight() const;
    // The owner's caption area from layOut, kept while the caption, the look,
    // the owner's size, direction, font and style and a button's state, icon
    // and menu stay as they were: a mouse move asks for it each time.
    QRect KeptArea(const std::function<QRect()>& layOut) const;
    // For the owner's changeEvent: forgets what was kept when the font, the
    // style, the palette, the direction or the theme changed.
    void OwnerChanged(const QEvent& event);
    // After a setting of the owner's look changed (a glyph's, say).
    void Forget() { ++generation_; }
    // About the widest word of the plain text and a space: the least width
    // that wraps the caption without cutting a word, each word on a line of
    // its own at the least (words are measured in the base font); kept as the
    // measures are.
    int WidestWord() const;
    // In the owner's palette for its state.
    void Paint(QPainter& painter, const QRect& area) const;
    // In the palette given: a style option's, which a style sheet colours by the owner's state.
    void Paint(QPainter& painter, const QRect& area, const QPalette& palette) const;
    QString AnchorAt(const QRect& area, const QPoint& point) const;
    // The anchors laid out in Area() as the links screen readers are told of
    // (UTF-8 names and targets, rectangles in the owner's coordinates).
    std::vector<TAccessibleLink> Links() const;
    // What a click on the anchor does: AnchorClicked, then, under
    // OpenExternalLinks, the desktop opens a web or mail address.
    void ClickAnchor(const QString& anchor);

    // Mouse input on the caption in area; true when an anchor took the event.
    bool MousePress(QMouseEvent* event, const QRect& area);
    bool MouseRelease(QMouseEvent* event, const QRect& area);
    void MouseMove(QMouseEvent* event, const QRect& area);
    void Leave();

private:
    // The look with the pictures of the moment.
    TMarkupCaption CurrentLook() const;

    CaptionMeasureInputs CurrentMeasureInputs() const;
    void ForgetStaleMeasures() const;
    CaptionAreaInputs CurrentAreaInputs() const;

    QWidget& owner_;
    QString caption_;
    std::string utf8_;
    // The caption behind the paragraph tag of its line alignment; empty for
    // the leading side, where the caption is laid out as it is.
    std::string aligned_;
    Qt::Alignment lineAlign_;
    const std::string& LaidOut() const { return aligned_.empty() ? utf8_ : aligned_; }
    void Align();
    QString prefixedText_;
    QString plainText_;
    QString pressedAnchor_;
    QString hoveredAnchor_;
    std::unique_ptr<AnchorFocus> anchorFocus_;
    QPointer<MarkupPictures> pictures_;
    QMetaObject::Connection picturesChanged_;
    // After a full layout of a new caption: the pictures only older captions
    // showed are let go.
    void DropOldPictures() const;

    // "://" pictures, loaded when a caption is first measured or drawn.
    mutable THTMLPictureCache cache_;
    // Taken when the caption changed, until the new one is laid out.
    mutable std::optional<std::uint64_t> oldPicturesMark_;

    std::uint64_t generation_ = 0;
    struct KeptMeasure {
        int Width = 0;
        QSize Size;
    };
    mutable CaptionMeasureInputs measuredFor_;
    mutable std::array<KeptMeasure, 4> measured_;
    mutable std::size_t measuredCount_ = 0;
    mutable std::size_t nextMeasured_ = 0;
    mutable std::optional<int> styleTextHeight_;
    mutable std::optional<int> widestWord_;
    int MeasureWidestWord() const;
    mutable std::optional<std::pair<CaptionAreaInputs, QRect>> area_;
    // The owner as a button and as a push button (null where it is not one).
    mutable std::optional<std::pair<const QAbstractButton*, const QPushButton*>> ownerKind_;
    // The owner's font and colours as the measuring canvas's, made again when
    // the generation moves on.
    mutable std::optional<std::pair<std::uint64_t, TFont>> measuringFont_;
    const TFont& MeasuringFont() const;
};

// The widget class's anchor signals from the caption's anchor input: the
// library's anchorClicked and anchorHovered, and QLabel's linkActivated (for a
// click the desktop does not open) and linkHovered. A handler may destroy the
// owner: nothing is emitted after that.
template <class Owner>
void ConnectAnchorSignals(WidgetCaption& caption, Owner& owner)
{
    caption.AnchorClicked = [&owner](const QString& anchor, bool opened) {
        const QPointer<Owner> alive(&owner);
        emit owner.anchorClicked(anchor);
        if (alive && !opened)
            emit owner.linkActivated(anchor);
    };
    caption.AnchorHovered = [&owner](const QString& anchor) {
        const QPointer<Owner> alive(&owner);
        emit owner.anchorHovered(anchor);
        if (alive)
            emit owner.linkHovered(anchor);
    };
}

} // namespace htmlbtns
