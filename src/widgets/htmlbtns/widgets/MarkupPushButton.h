#pragma once

#include <htmlbtns/widgets_export.h>

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QPushButton>
#include <QStyleOptionButton>

namespace htmlbtns {

/// A Qt push button whose caption is markup, centred on the style's bevel:
/// setDefault, shortcuts from the caption's "&", signals and style sheets as
/// QPushButton has them; anchors in the caption clickable.
class HTMLBTNS_WIDGETS_EXPORT MarkupPushButton : public QPushButton, public MarkupCaptionProperties {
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

public:
    /// A widget with no caption.
    explicit MarkupPushButton(QWidget* parent = nullptr);
    /// A widget with the caption given.
    explicit MarkupPushButton(const QString& caption, QWidget* parent = nullptr);

    /// @name Reimplemented from Qt
    ///@{

    /// Qt's widget interface, reimplemented for the markup caption.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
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
    ///@}
    /// An anchor of the caption was clicked (or opened with the keyboard): its target.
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
    void changeEvent(QEvent* event) override;
    void captionSet() override;
    ///@}

private:
    /// Qt's option for the button (its text first taken as the caption when a
    /// program set it through QAbstractButton::setText).
    QStyleOptionButton styleOption() const;
    /// The caption's rectangle, beside the icon in the bevel's contents.
    QRect captionRect() const;
};

} // namespace htmlbtns
