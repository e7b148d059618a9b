#pragma once

#include <htmlbtns/widgets_export.h>

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QWidget>

namespace htmlbtns {

/// A caption with anchors and no glyph, for text beside other widgets; it wraps
/// to the width its layout gives it.
class HTMLBTNS_WIDGETS_EXPORT MarkupLabel : public QWidget, public MarkupCaptionProperties {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(bool ellipsis READ ellipsis WRITE setEllipsis NOTIFY ellipsisChanged)
    Q_PROPERTY(QColor anchorColor READ anchorColor WRITE setAnchorColor NOTIFY anchorColorChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(int shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowOffsetChanged)
    Q_PROPERTY(htmlbtns::MarkupPictures* pictures READ pictures WRITE setPictures NOTIFY picturesChanged DESIGNABLE false)
    /// Chosen by the program, for captions that it did not write: not offered in Designer.
    Q_PROPERTY(htmlbtns::MarkupPictureSource::Sources pictureSources READ pictureSources WRITE setPictureSources NOTIFY pictureSourcesChanged
            DESIGNABLE false)
    Q_PROPERTY(bool openWebAddresses READ openWebAddresses WRITE setOpenWebAddresses NOTIFY openWebAddressesChanged)
    Q_PROPERTY(Qt::TextInteractionFlags textInteractionFlags READ textInteractionFlags WRITE setTextInteractionFlags NOTIFY textInteractionFlagsChanged)

public:
    explicit MarkupLabel(QWidget* parent = nullptr);
    explicit MarkupLabel(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    /// Each property's change, once per change, with the new value.
    void captionChanged(const QString& caption);
    void ellipsisChanged(bool ellipsis);
    void anchorColorChanged(const QColor& color);
    void shadowColorChanged(const QColor& color);
    void shadowOffsetChanged(int offset);
    void picturesChanged(htmlbtns::MarkupPictures* pictures);
    void pictureSourcesChanged(htmlbtns::MarkupPictureSource::Sources sources);
    void openWebAddressesChanged(bool open);
    void textInteractionFlagsChanged(Qt::TextInteractionFlags flags);
    void anchorClicked(const QString& anchor);
    void anchorHovered(const QString& anchor);

protected:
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

private:
    /// Where the caption is laid out: all of the label, or as wide as its
    /// widest line at the leading side.
    QRect captionRect() const;
};

} // namespace htmlbtns
