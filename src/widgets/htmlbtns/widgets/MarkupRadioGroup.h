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
    /// The caption: markup measured, drawn and hit-tested by the engine (the tags: the markup page of the API
    /// reference, docs/markup.md).
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    /// One markup caption per radio button, in the order of the columns.
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    /// The checked item, -1 for none.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged USER true)
    /// How many columns the items fill, top to bottom; at least 1.
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    /// The glyph's look: Classic (the style's own), Borland, Flat or Orlix.
    Q_PROPERTY(
        htmlbtns::MarkupGlyph::GlyphStyle glyphStyle READ glyphStyle WRITE setGlyphStyle NOTIFY glyphStyleChanged)
    /// Which side of the caption the glyph stands on (mirrored right to left).
    Q_PROPERTY(htmlbtns::MarkupGlyph::GlyphSide glyphSide READ glyphSide WRITE setGlyphSide NOTIFY glyphSideChanged)
    /// Where the glyph stands beside a caption of several lines: Top, Center or Bottom.
    Q_PROPERTY(
        htmlbtns::MarkupGlyph::GlyphPlace glyphPlace READ glyphPlace WRITE setGlyphPlace NOTIFY glyphPlaceChanged)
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
    explicit MarkupRadioGroup(QWidget* parent = nullptr);
    /// A widget with the caption given.
    explicit MarkupRadioGroup(const QString& caption, QWidget* parent = nullptr);

    /// @name items
    ///@{

    /// One markup caption per radio button, in the order of the columns.
    const QStringList& items() const { return items_; }
    /// Gives the item buttons there are the new captions in place, as
    /// retranslateUi does after a change of language: the same buttons stay,
    /// with their focus, enabled state, tool tips and connections; buttons
    /// are added or removed at the end for more or fewer items. The checked
    /// index stays, or becomes the last item's when the new items are fewer
    /// (-1 when there are none). An index set while there were no items is
    /// checked now (clamped likewise).
    void setItems(const QStringList& items);
    ///@}

    /// @name One item
    ///@{

    /// The caption of the item at index (empty outside the items).
    QString itemText(int index) const { return items_.value(index); }
    /// A new caption for the item at index, on the same button; outside the
    /// items nothing happens.
    void setItemText(int index, const QString& text);
    /// A new item before index (clamped to 0 .. count(): count() appends); the
    /// checked item stays checked, its index moving with it.
    void insertItem(int index, const QString& text);
    /// Removes the item at index with its button; the checked item stays
    /// checked, its index moving with it, and none is checked (-1) when it was
    /// the one removed. Outside the items nothing happens.
    void removeItem(int index);
    /// Whether the item at index can be checked by the user (false outside
    /// the items); a disabled item draws disabled and takes no clicks.
    bool isItemEnabled(int index) const;
    void setItemEnabled(int index, bool enabled);
    ///@}
    /// @name currentIndex
    ///@{

    /// The checked item, -1 for none.
    int currentIndex() const { return currentIndex_; }
    /// An index outside the items checks none (-1). Set while there are no
    /// items (as uic's code does), it is kept for the items that come next.
    void setCurrentIndex(int index);
    ///@}
    /// @name columns
    ///@{

    /// How many columns the items fill, top to bottom; at least 1.
    int columns() const { return columns_; }
    /// At least 1.
    void setColumns(int columns);
    ///@}
    /// @name glyphStyle
    ///@{

    /// The glyph's look: Classic (the style's own), Borland, Flat or Orlix.
    GlyphStyle glyphStyle() const { return glyphStyle_; }
    void setGlyphStyle(GlyphStyle style);
    ///@}
    /// @name glyphSide
    ///@{

    /// Which side of the caption the glyph stands on (mirrored right to left).
    GlyphSide glyphSide() const { return glyphSide_; }
    void setGlyphSide(GlyphSide side);
    ///@}
    /// @name glyphPlace
    ///@{

    /// Where the glyph stands beside a caption of several lines: Top, Center or Bottom.
    GlyphPlace glyphPlace() const { return glyphPlace_; }
    void setGlyphPlace(GlyphPlace place);
    ///@}

    /// How many items (and item buttons) there are.
    int count() const { return static_cast<int>(buttons_.size()); }
    /// The item button at index (null outside the items), to enable, disable
    /// or connect one item.
    MarkupRadioButton* button(int index) const;
    /// The exclusive group of the item buttons, their ids the items' indexes;
    /// kept by the group. A pointer, as QAbstractButton::group() gives one, so
    /// that bindings borrow it.
    const QButtonGroup* buttonGroup() const { return &group_; }

signals:
    /// @name Change signals
    ///@{

    /// Each property's change signal (its NOTIFY), emitted once per change with the new value.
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
    void openExternalLinksChanged(bool open);
    void openWebAddressesChanged(bool open);
    void textInteractionFlagsChanged(Qt::TextInteractionFlags flags);
    ///@}
    /// The checked item changed, by the mouse, the keys or code: its index, -1 for none.
    void currentIndexChanged(int index);
    /// An anchor in an item's caption.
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
    void captionSet() override;
    void lookChanged(bool resized) override;
    ///@}

private:
    void applyLook(MarkupRadioButton& button) const;
    MarkupRadioButton* makeButton(const QString& caption, QWidget* pane);
    void appendButtons(const QStringList& captions);
    void removeButtonsFrom(int first);
    void removeButtons();
    void renumberFrom(int first);
    void arrange();
    void buttonToggled(int id, bool checked);
    // Checks the item at index (-1: none) after items came or went, and
    // tells of the change from previous.
    void settleIndex(int index, int previous);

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
