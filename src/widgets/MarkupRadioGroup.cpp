#include "htmlbtns/widgets/MarkupRadioGroup.h"

#include "EnumValues.h"
#include "WidgetCaption.h"

#include <QCoreApplication>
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

// Items that stay keep their buttons (a change of language gives new
// captions to the same buttons, which programs may have disabled, given tool
// tips or connected); buttons come and go at the end.
void MarkupRadioGroup::setItems(const QStringList& items)
{
    const bool changed = items != items_;
    const int previous = currentIndex_;
    if (items.isEmpty()) {
        removeButtons();
    } else {
        const int kept = std::min(count(), static_cast<int>(items.size()));
        for (int i = 0; i < kept; ++i)
            buttons_[i]->setCaption(items[i]);
        if (kept < count())
            removeButtonsFrom(kept);
        else
            appendButtons(items.mid(kept));
    }
    items_ = items;
    // An index asked for before there were items is theirs now, clamped.
    const int wanted = count() > 0 ? std::exchange(requestedIndex_, -1) : -1;
    const int index = std::min(wanted >= 0 ? wanted : previous, count() - 1);
    if (changed)
        emit itemsChanged(items_);
    settleIndex(index, previous);
}

void MarkupRadioGroup::setItemText(int index, const QString& text)
{
    if (index < 0 || index >= count() || items_[index] == text)
        return;
    items_[index] = text;
    buttons_[index]->setCaption(text);
    emit itemsChanged(items_);
}

void MarkupRadioGroup::insertItem(int index, const QString& text)
{
    index = std::clamp(index, 0, count());
    if (index == count()) {
        appendButtons({text});
    } else {
        MarkupRadioButton* button = makeButton(text, buttons_.front()->parentWidget());
        buttons_.insert(index, button);
        group_.addButton(button, index);
        renumberFrom(index + 1);
        arrange();
        button->show();
    }
    items_.insert(index, text);
    emit itemsChanged(items_);
    const int previous = currentIndex_;
    if (previous < 0 && requestedIndex_ >= 0) // the first item, after an index set with none
        settleIndex(std::min(std::exchange(requestedIndex_, -1), count() - 1), previous);
    else
        settleIndex(previous >= index ? previous + 1 : previous, previous);
}

void MarkupRadioGroup::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    if (count() == 1) {
        removeButtons();
    } else {
        MarkupRadioButton* button = buttons_.takeAt(index);
        group_.removeButton(button);
        delete button;
        renumberFrom(index);
        arrange();
    }
    items_.removeAt(index);
    emit itemsChanged(items_);
    const int previous = currentIndex_;
    settleIndex(previous == index ? -1 : previous > index ? previous - 1 : previous, previous);
}

// Enabled as far as the group goes: a disabled group disables its items
// without changing what this says.
bool MarkupRadioGroup::isItemEnabled(int index) const
{
    const MarkupRadioButton* item = button(index);
    return item && item->isEnabledTo(this);
}

void MarkupRadioGroup::setItemEnabled(int index, bool enabled)
{
    if (MarkupRadioButton* item = button(index))
        item->setEnabled(enabled);
}

void MarkupRadioGroup::settleIndex(int index, int previous)
{
    currentIndex_ = index;
    if (index >= 0)
        buttons_[index]->setChecked(true); // buttonToggled sees the index already set
    if (index != previous)
        emit currentIndexChanged(index);
}

MarkupRadioButton* MarkupRadioGroup::makeButton(const QString& caption, QWidget* pane)
{
    auto* button = new MarkupRadioButton(caption, pane);
    applyLook(*button);
    connect(button, &MarkupRadioButton::anchorClicked, this, &MarkupRadioGroup::anchorClicked);
    connect(button, &MarkupRadioButton::anchorHovered, this, &MarkupRadioGroup::anchorHovered);
    connect(button, &MarkupRadioButton::linkActivated, this, &MarkupRadioGroup::linkActivated);
    connect(button, &MarkupRadioButton::linkHovered, this, &MarkupRadioGroup::linkHovered);
    return button;
}

// The item buttons share a pane of their own, the one item of the group's
// layout, so that many of them come and go in time linear in their number:
// Qt takes a child out of its parent's list by a search of it, but not while
// the parent deletes all its children; a new pane is made hidden, so that no
// button is shown or laid out one at a time.
void MarkupRadioGroup::appendButtons(const QStringList& captions)
{
    if (captions.isEmpty())
        return;
    const bool newPane = buttons_.isEmpty();
    QWidget* pane = newPane ? new QWidget(this) : buttons_.front()->parentWidget();
    if (newPane)
        pane->hide();
    const int first = count();
    buttons_.reserve(first + captions.size());
    for (const QString& caption : captions) {
        MarkupRadioButton* button = makeButton(caption, pane);
        group_.addButton(button, count());
        buttons_.push_back(button);
    }
    // Every new widget posts itself a polish request, and one destroyed with
    // a request pending searches the whole queue for it: they are delivered
    // now, as the event loop would deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    arrange();
    if (newPane) {
        grid_->addWidget(pane, 0, 0);
        pane->show();
    } else {
        // Children added to a shown widget wait for their own show().
        for (int i = first; i < count(); ++i)
            buttons_[i]->show();
    }
}

// From the last button on, each search of QButtonGroup's list and of the
// pane's children is short; the layout, which would be searched too, is made
// again without them.
void MarkupRadioGroup::removeButtonsFrom(int first)
{
    delete buttons_.front()->parentWidget()->layout();
    while (count() > first) {
        MarkupRadioButton* button = buttons_.takeLast();
        group_.removeButton(button);
        delete button;
    }
    arrange();
}

void MarkupRadioGroup::renumberFrom(int first)
{
    for (int i = first; i < count(); ++i)
        group_.setId(buttons_[i], i);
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

// QButtonGroup searches its list for each button it lets go of: from the
// last button on, that search is all it costs.
void MarkupRadioGroup::removeButtons()
{
    if (buttons_.isEmpty())
        return;
    QWidget* pane = buttons_.front()->parentWidget();
    for (auto button = buttons_.crbegin(); button != buttons_.crend(); ++button)
        group_.removeButton(*button);
    buttons_.clear();
    delete pane;
}

// A layout made afresh takes the buttons in one pass, where taking each out of
// the old one would search it. It spaces them as the group's own layout spaces
// its items.
void MarkupRadioGroup::arrange()
{
    if (buttons_.isEmpty())
        return;
    QWidget* pane = buttons_.front()->parentWidget();
    delete pane->layout();
    auto* grid = new QGridLayout(pane);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(grid_->horizontalSpacing());
    grid->setVerticalSpacing(grid_->verticalSpacing());
    const int rows = std::max(1, (count() + columns_ - 1) / columns_);
    for (int i = 0; i < count(); ++i)
        grid->addWidget(buttons_[i], i % rows, i / rows);
    // Columns share the width evenly, as the group's columns do.
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 1);
}

void MarkupRadioGroup::setGlyphStyle(GlyphStyle style)
{
    if (!IsKnownValue(style, "glyphStyle") || std::exchange(glyphStyle_, style) == style)
        return;
    lookChanged(true);
    emit glyphStyleChanged(style);
}

void MarkupRadioGroup::setGlyphSide(GlyphSide side)
{
    if (!IsKnownValue(side, "glyphSide") || std::exchange(glyphSide_, side) == side)
        return;
    lookChanged(true);
    emit glyphSideChanged(side);
}

void MarkupRadioGroup::setGlyphPlace(GlyphPlace place)
{
    if (!IsKnownValue(place, "glyphPlace") || std::exchange(glyphPlace_, place) == place)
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
    button.setOpenExternalLinks(openExternalLinks());
    button.setTextInteractionFlags(textInteractionFlags());
}

void MarkupRadioGroup::lookChanged(bool resized)
{
    for (MarkupRadioButton* button : buttons_)
        applyLook(*button);
    MarkupCaptionProperties::lookChanged(resized);
}

} // namespace htmlbtns
