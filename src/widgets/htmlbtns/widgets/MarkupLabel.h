#pragma once

#include <htmlbtns/widgets_export.h>

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QWidget>

namespace htmlbtns {

/// A caption with anchors and no glyph, for text beside other widgets, placed
/// as QLabel places its text: by its alignment (left and vertically centred
/// by default, mirrored right to left), within its contents rectangle. Unlike
/// QLabel it wraps by default (wordWrap on): a caption wraps to the width its
/// layout gives it. As QLabel, it may have a buddy that its "&" mnemonic
/// focuses, and it reports links as linkActivated and linkHovered.
class HTMLBTNS_WIDGETS_EXPORT MarkupLabel : public QWidget, public MarkupCaptionProperties {
    Q_OBJECT
    /// The caption: markup measured, drawn and hit-tested by the engine (the tags: the markup page of the API
    /// reference, docs/markup.md).
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    /// Lines that do not fit end in an ellipsis instead of wrapping.
    Q_PROPERTY(bool ellipsis READ ellipsis WRITE setEllipsis NOTIFY ellipsisChanged)
    /// The colour of anchors; invalid (the default) takes the palette's link colour.
    Q_PROPERTY(QColor anchorColor READ anchorColor WRITE setAnchorColor NOTIFY anchorColorChanged)
    /// The colour of `<SHADOW>` text's shadow.
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    /// How far (pixels right and down) `<SHADOW>` text's shadow lies.
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowOffsetChanged)
    /// The named pictures of `<IMG src="name">`; not owned, forgotten when destroyed.
    Q_PROPERTY(
        htmlbtns::MarkupPictures* pictures READ pictures WRITE setPictures NOTIFY picturesChanged DESIGNABLE false)
    /// Where the caption's pictures may come from; pictures from elsewhere take no room.
    /// Chosen by the program, for captions that it did not write: not offered in Designer.
    Q_PROPERTY(htmlbtns::MarkupPictureSource::Sources pictureSources READ pictureSources WRITE setPictureSources NOTIFY
            pictureSourcesChanged DESIGNABLE false)
    /// As QLabel's: a clicked web or mail anchor is opened on the desktop instead of linkActivated (off by default).
    Q_PROPERTY(bool openExternalLinks READ openExternalLinks WRITE setOpenExternalLinks NOTIFY openExternalLinksChanged)
    /// The former name of openExternalLinks, kept for the programs that use it.
    Q_PROPERTY(bool openWebAddresses READ openWebAddresses WRITE setOpenWebAddresses NOTIFY openWebAddressesChanged
            DESIGNABLE false)
    /// As QLabel's: whether the mouse and the keyboard (Tab, Enter) follow anchors.
    Q_PROPERTY(Qt::TextInteractionFlags textInteractionFlags READ textInteractionFlags WRITE setTextInteractionFlags
            NOTIFY textInteractionFlagsChanged)
    /// As QLabel's: where the caption stands in the label (Qt::AlignLeft | Qt::AlignVCenter by default).
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    /// As QLabel's, but on by default: lines wrap at the label's width.
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap NOTIFY wordWrapChanged)

public:
    /// A widget with no caption.
    explicit MarkupLabel(QWidget* parent = nullptr);
    /// A widget with the caption given.
    explicit MarkupLabel(const QString& caption, QWidget* parent = nullptr);

    /// @name alignment
    ///@{

    /// As QLabel's: Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter places
    /// each line that no paragraph aligns (the leading and trailing sides swap
    /// right to left, unless with Qt::AlignAbsolute); Qt::AlignJustify stands
    /// at the leading side (spaces are not stretched). Qt::AlignTop,
    /// Qt::AlignVCenter or Qt::AlignBottom places the caption in the label's
    /// height; a caption taller than the label starts at its top. The sides
    /// swap by the label's layout direction, as for the library's buttons and
    /// Qt's; QLabel swaps them by the direction of its text, and so puts Latin
    /// text at the left of a right-to-left label.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    ///@}
    /// @name wordWrap
    ///@{

    /// Lines wrap at the label's width; on by default (QLabel's is off), as
    /// the label always wrapped. Off, only the caption's line breaks end lines,
    /// and a caption wider than the label overflows on the side away from its
    /// alignment (on both when centred).
    bool wordWrap() const;
    void setWordWrap(bool wrap);
    ///@}
    /// @name buddy
    ///@{

    /// As QLabel's: the widget that the mnemonic of the caption ("&Name")
    /// gives the keyboard focus to (and clicks, if it is a button); null for
    /// none. The buddy takes the label's text as its accessible name, unless
    /// it has one of its own, and the label tells screen readers it labels it.
    QWidget* buddy() const;
    void setBuddy(QWidget* buddy);
    ///@}

    /// @name Reimplemented from Qt
    ///@{

    /// Qt's widget interface, reimplemented for the markup caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// With wordWrap (and no ellipsis), as QLabel's.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    ///@}

signals:
    /// @name Change signals
    ///@{

    /// Each property's change signal (its NOTIFY), emitted once per change with the new value.
    void captionChanged(const QString& caption);
    void ellipsisChanged(bool ellipsis);
    void anchorColorChanged(const QColor& color);
    void shadowColorChanged(const QColor& color);
    void shadowOffsetChanged(int offset);
    void picturesChanged(htmlbtns::MarkupPictures* pictures);
    void pictureSourcesChanged(htmlbtns::MarkupPictureSource::Sources sources);
    void openExternalLinksChanged(bool open);
    void openWebAddressesChanged(bool open);
    void textInteractionFlagsChanged(Qt::TextInteractionFlags flags);
    void alignmentChanged(Qt::Alignment alignment);
    void wordWrapChanged(bool wrap);
    ///@}
    /// An anchor of the caption was clicked (or opened with the keyboard): its
    /// target, whether or not the desktop opens it.
    void anchorClicked(const QString& anchor);
    /// The mouse came onto an anchor (its target) or left it (an empty string).
    void anchorHovered(const QString& anchor);
    /// As QLabel's: an anchor was clicked (or opened with the keyboard) that
    /// the desktop does not open (see openExternalLinks); after anchorClicked.
    void linkActivated(const QString& link);
    /// As QLabel's: the mouse came onto an anchor or left it (an empty string); after anchorHovered.
    void linkHovered(const QString& link);

protected:
    /// @name Reimplemented from Qt
    ///@{

    /// Qt's widget interface, reimplemented for the markup caption.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// With keyboard links, Tab and Shift+Tab walk the anchors first.
    bool focusNextPrevChild(bool next) override;
    void textInteractionChanged() override;
    void changeEvent(QEvent* event) override;
    void captionSet() override;
    ///@}

private:
    /// Where the caption is laid out: the contents rectangle's width (its own
    /// when it does not wrap and is wider), at the height the alignment says.
    QRect captionRect() const;
    /// The caption's room to wrap in a label of the given width (0: no wrapping).
    int captionRoom(int width) const;
    /// Hands the caption the horizontal alignment, made visual.
    void alignLines();
};

} // namespace htmlbtns
