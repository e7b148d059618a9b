#pragma once

#include <htmlbtns/widgets_export.h>

#include "htmlbtns/widgets/MarkupCaption.h"

#include <QCheckBox>
#include <QStyleOptionButton>

namespace htmlbtns {

/// A Qt check box whose caption is markup: Qt's own button behaviour (groups,
/// shortcuts from the caption's "&", signals, style sheets), the glyph and the
/// caption drawn by the library, anchors in the caption clickable.
class HTMLBTNS_WIDGETS_EXPORT MarkupCheckBox : public QCheckBox, public MarkupCaptionProperties, public MarkupGlyph {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(htmlbtns::MarkupGlyph::GlyphStyle glyphStyle READ glyphStyle WRITE setGlyphStyle NOTIFY glyphStyleChanged)
    Q_PROPERTY(htmlbtns::MarkupGlyph::GlyphSide glyphSide READ glyphSide WRITE setGlyphSide NOTIFY glyphSideChanged)
    Q_PROPERTY(htmlbtns::MarkupGlyph::GlyphPlace glyphPlace READ glyphPlace WRITE setGlyphPlace NOTIFY glyphPlaceChanged)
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
    explicit MarkupCheckBox(QWidget* parent = nullptr);
    explicit MarkupCheckBox(const QString& caption, QWidget* parent = nullptr);

    GlyphStyle glyphStyle() const { return glyphStyle_; }
    void setGlyphStyle(GlyphStyle style);
    GlyphSide glyphSide() const { return glyphSide_; }
    void setGlyphSide(GlyphSide side);
    GlyphPlace glyphPlace() const { return glyphPlace_; }
    void setGlyphPlace(GlyphPlace place);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    /// Each property's change, once per change, with the new value.
    void captionChanged(const QString& caption);
    void glyphStyleChanged(htmlbtns::MarkupGlyph::GlyphStyle style);
    void glyphSideChanged(htmlbtns::MarkupGlyph::GlyphSide side);
    void glyphPlaceChanged(htmlbtns::MarkupGlyph::GlyphPlace place);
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
    bool hitButton(const QPoint& pos) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    /// With keyboard links, Tab and Shift+Tab walk the anchors first.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void captionSet() override;

private:
    /// Qt's option for the button (its text first taken as the caption when a
    /// program set it through QAbstractButton::setText).
    QStyleOptionButton styleOption() const;
    QRect captionRect() const;

    GlyphStyle glyphStyle_ = GlyphStyle::Classic;
    GlyphSide glyphSide_ = GlyphSide::Left;
    GlyphPlace glyphPlace_ = GlyphPlace::Center;
};

} // namespace htmlbtns
