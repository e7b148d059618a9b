#include "htmlbtns/widgets/MarkupRadioGroup.h"

#include "WidgetCaption.h"

#include <QGridLayout>

#include <algorithm>

namespace htmlbtns {

MarkupRadioGroup::MarkupRadioGroup(QWidget* parent)
    : QGroupBox(parent), MarkupCaptionProperties(this), grid_(new QGridLayout(this))
{
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idToggled, this, &MarkupRadioGroup::buttonToggled);
}

MarkupRadioGroup::MarkupRadioGroup(const QString& caption, QWidget* parent) : MarkupRadioGroup(parent)
{
    setCaption(caption);
}

// Qt's style draws the title with the frame, as plain text; its "&" gives
// the group's shortcut.
void MarkupRadioGroup::captionSet() { setTitle(markup().PrefixedText()); }

void MarkupRadioGroup::setItems(const QStringList& items)
{
    // The same items make new buttons too (as they always have), but are no change.
    const bool changed = items != items_;
    items_ = items;
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new MarkupRadioButton(items[i], this);
        applyLook(*button);
        connect(button, &MarkupRadioButton::anchorClicked, this, &MarkupRadioGroup::anchorClicked);
        connect(button, &MarkupRadioButton::anchorHovered, this, &MarkupRadioGroup::anchorHovered);
        group_.addButton(button, i);
        buttons_.push_back(button);
    }
    arrange();
    const int previous = currentIndex_;
    // An index asked for before there were items is theirs now, clamped.
    const int wanted = count() > 0 ? std::exchange(requestedIndex_, -1) : -1;
    currentIndex_ = std::min(wanted >= 0 ? wanted : previous, count() - 1);
    if (currentIndex_ >= 0)
        buttons_[currentIndex_]->setChecked(true); // buttonToggled sees the index already set
    if (changed)
        emit itemsChanged(items_);
    if (currentIndex_ != previous)
        emit currentIndexChanged(currentIndex_);
}

MarkupRadioButton* MarkupRadioGroup::button(int index) const
{
    return index >= 0 && index < count() ? buttons_[index] : nullptr;
}

void MarkupRadioGroup::setCurrentIndex(int index)
{
    // uic sets the index in setupUi and the (translatable) items later, in
    // retranslateUi: an index set while there are no items waits for them.
    requestedIndex_ = count() == 0 ? std::max(index, -1) : -1;
    if (index < 0 || index >= count())
        index = -1;
    if (index == currentIndex_)
        return;
    const int previous = std::exchange(currentIndex_, index);
    if (index >= 0) {
        buttons_[index]->setChecked(true); // buttonToggled sees the index already set
    } else if (MarkupRadioButton* checked = button(previous)) {
        // An exclusive group keeps one button checked: none is checked outside it.
        group_.setExclusive(false);
        checked->setChecked(false);
        group_.setExclusive(true);
    }
    emit currentIndexChanged(index);
}

void MarkupRadioGroup::buttonToggled(int id, bool checked)
{
    if (checked && id != currentIndex_) {
        currentIndex_ = id;
        emit currentIndexChanged(id);
    }
}

void MarkupRadioGroup::setColumns(int columns)
{
    columns = std::max(1, columns);
    if (std::exchange(columns_, columns) == columns)
        return;
    arrange();
    emit columnsChanged(columns);
}

void MarkupRadioGroup::arrange()
{
    for (MarkupRadioButton* button : buttons_)
        grid_->removeWidget(button);
    const int rows = std::max(1, (count() + columns_ - 1) / columns_);
    for (int i = 0; i < count(); ++i)
        grid_->addWidget(buttons_[i], i % rows, i / rows);
    // Columns share the width evenly, as the group's columns do.
    for (int c = 0; c < grid_->columnCount(); ++c)
        grid_->setColumnStretch(c, c < columns_ ? 1 : 0);
}

void MarkupRadioGroup::setGlyphStyle(GlyphStyle style)
{
    if (std::exchange(glyphStyle_, style) == style)
        return;
    lookChanged(true);
    emit glyphStyleChanged(style);
}

void MarkupRadioGroup::setGlyphSide(GlyphSide side)
{
    if (std::exchange(glyphSide_, side) == side)
        return;
    lookChanged(true);
    emit glyphSideChanged(side);
}

void MarkupRadioGroup::setGlyphPlace(GlyphPlace place)
{
    if (std::exchange(glyphPlace_, place) == place)
        return;
    lookChanged(true);
    emit glyphPlaceChanged(place);
}

void MarkupRadioGroup::applyLook(MarkupRadioButton& button) const
{
    button.setGlyphStyle(glyphStyle_);
    button.setGlyphSide(glyphSide_);
    button.setGlyphPlace(glyphPlace_);
    button.setEllipsis(ellipsis());
    button.setAnchorColor(anchorColor());
    button.setShadowColor(shadowColor());
    button.setShadowOffset(shadowOffset());
    button.setPictures(pictures());
    button.setPictureSources(pictureSources());
    button.setOpenWebAddresses(openWebAddresses());
    button.setTextInteractionFlags(textInteractionFlags());
}

void MarkupRadioGroup::lookChanged(bool resized)
{
    for (MarkupRadioButton* button : buttons_)
        applyLook(*button);
    MarkupCaptionProperties::lookChanged(resized);
}

} // namespace htmlbtns
