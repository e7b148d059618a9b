#pragma once

#include <htmlbtns/widgets_export.h>

#include "htmlbtns/widgets/MarkupCaption.h"
#include "htmlbtns/widgets/MarkupRadioButton.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QGridLayout;

namespace htmlbtns {

/// A group box of exclusive radio buttons, one per item of markup, in columns
/// filled from top to bottom (item i in column i / rows, row i % rows). The
/// title is the caption's plain text (Qt's style draws it with the frame). The
/// look of the caption properties and the glyph properties reaches every item
/// button, also those that later items make. currentIndex is the checked item,
/// -1 for none; currentIndexChanged fires once for each change, by mouse, keys
/// (the arrows move the check within the group) or code.
class HTMLBTNS_WIDGETS_EXPORT MarkupRadioGroup : public QGroupBox, public MarkupCaptionProperties, public MarkupGlyph {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged USER true)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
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
    explicit MarkupRadioGroup(QWidget* parent = nullptr);
    explicit MarkupRadioGroup(const QString& caption, QWidget* parent = nullptr);

    const QStringList& items() const { return items_; }
    /// Makes the item buttons again; the checked index stays, or becomes the
    /// last item's when the new items are fewer (-1 when there are none). An
    /// index set while there were no items is checked now (clamped likewise).
    void setItems(const QStringList& items);
    int currentIndex() const { return currentIndex_; }
    /// An index outside the items checks none (-1). Set while there are no
    /// items (as uic's code does), it is kept for the items that come next.
    void setCurrentIndex(int index);
    int columns() const { return columns_; }
    /// At least 1.
    void setColumns(int columns);
    GlyphStyle glyphStyle() const { return glyphStyle_; }
    void setGlyphStyle(GlyphStyle style);
    GlyphSide glyphSide() const { return glyphSide_; }
    void setGlyphSide(GlyphSide side);
    GlyphPlace glyphPlace() const { return glyphPlace_; }
    void setGlyphPlace(GlyphPlace place);

    int count() const { return static_cast<int>(buttons_.size()); }
    /// The item button at index (null outside the items), to enable, disable
    /// or connect one item.
    MarkupRadioButton* button(int index) const;
    const QButtonGroup& buttonGroup() const { return group_; }

signals:
    /// Each property's change, once per change, with the new value.
    void captionChanged(const QString& caption);
    void itemsChanged(const QStringList& items);
    void columnsChanged(int columns);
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
    void currentIndexChanged(int index);
    /// An anchor in an item's caption.
    void anchorClicked(const QString& anchor);
    void anchorHovered(const QString& anchor);

protected:
    void captionSet() override;
    void lookChanged(bool resized) override;

private:
    void applyLook(MarkupRadioButton& button) const;
    void arrange();
    void buttonToggled(int id, bool checked);

    QStringList items_;
    QList<MarkupRadioButton*> buttons_;
    QButtonGroup group_;
    QGridLayout* grid_;
    int currentIndex_ = -1;
    /// Set while there were no items, for the next ones; -1 for none.
    int requestedIndex_ = -1;
    int columns_ = 1;
    GlyphStyle glyphStyle_ = GlyphStyle::Classic;
    GlyphSide glyphSide_ = GlyphSide::Left;
    GlyphPlace glyphPlace_ = GlyphPlace::Center;
};

} // namespace htmlbtns
