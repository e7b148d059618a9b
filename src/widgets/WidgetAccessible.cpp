#include "WidgetAccessible.h"

#include "WidgetCaption.h"
#include "WidgetLinkAccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>

#include <unordered_map>
#include <vector>

namespace htmlbtns {

namespace {

class WidgetAccessible;

// The interface Qt made for each widget, so that a caption change reaches it
// without making one. Never destroyed: Qt deletes the interfaces left at exit
// after static objects may have gone.
std::unordered_map<const QWidget*, WidgetAccessible*>& Made()
{
    static auto* made = new std::unordered_map<const QWidget*, WidgetAccessible*>;
    return *made;
}

void Announce(QAccessibleInterface* iface, QAccessible::Event what)
{
    if (!iface)
        return;
    QAccessibleEvent event(iface, what);
    QAccessible::updateAccessibility(&event);
}

// A button tells what Qt's own interface for its class tells (role, name,
// states, the press or toggle action); a label is static text. The anchors of
// the caption follow the child widgets as children of their own.
class WidgetAccessible : public QAccessibleWidget {
public:
    explicit WidgetAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText)
    {
        Made()[widget] = this;
        // As Qt's: clients learn which signal a press or toggle sends.
        if (const QAbstractButton* b = Button())
            addControllingSignal(b->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
    }

    // Qt deletes this when the widget goes; the link children go with it.
    ~WidgetAccessible() override
    {
        if (auto found = Made().find(widget()); found != Made().end() && found->second == this)
            Made().erase(found);
        for (QAccessible::Id id : linkIds_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::Role role() const override
    {
        const QAbstractButton* b = Button();
        if (!b)
            return QAccessible::StaticText;
        if (const auto* push = qobject_cast<const QPushButton*>(b); push && push->menu())
            return QAccessible::ButtonMenu;
        if (b->isCheckable())
            return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
        return QAccessible::Button;
    }

    // The name a program gave the widget, else the caption as plain text.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const WidgetCaption* caption = WidgetCaption::Of(widget()))
                return caption->PlainText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton* b = Button();
        if (!b)
            return s;
        s.checkable = b->isCheckable();
        s.checked = b->isChecked();
        if (const auto* box = qobject_cast<const QCheckBox*>(b))
            s.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        s.pressed = b->isDown();
        if (const auto* push = qobject_cast<const QPushButton*>(b)) {
            s.defaultButton = push->isDefault();
            s.hasPopup = push->menu() != nullptr;
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (Button() && widget()->isEnabled())
            names << ButtonAction();
        return names + QAccessibleWidget::actionNames();
    }

    // A press clicks as Qt's does (animated, as a mouse click looks). A toggle
    // clicks at once, as the space bar does, with the same signals and the
    // same next state; Qt's own toggle sends no clicked and skips the third state.
    void doAction(const QString& name) override
    {
        QAbstractButton* b = Button();
        if (!b || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        auto* push = qobject_cast<QPushButton*>(b);
        if (name == showMenuAction() && push && push->menu())
            push->showMenu();
        else if (name == pressAction())
            b->animateClick();
        else if (name == toggleAction())
            b->click();
        else
            QAccessibleWidget::doAction(name);
    }

    int childCount() const override { return QAccessibleWidget::childCount() + SyncLinks(false); }

    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int link = index - widgets;
        if (link >= SyncLinks(false))
            return nullptr;
        return QAccessible::accessibleInterface(linkIds_[static_cast<size_t>(link)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (size_t i = 0; i < linkIds_.size(); ++i)
            if (QAccessible::accessibleInterface(linkIds_[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0, n = SyncLinks(false); i < n; ++i) {
            QAccessibleInterface* link = QAccessible::accessibleInterface(linkIds_[static_cast<size_t>(i)]);
            if (link && link->rect().contains(x, y))
                return link;
        }
        return QAccessibleWidget::childAt(x, y);
    }

    // As many link children as the caption has links, child i standing for
    // link i; those past the end are deleted. With announce set (a caption
    // change), clients hear of every link that came, went or may have changed.
    // Returns the number of links.
    int SyncLinks(bool announce) const
    {
        const WidgetCaption* caption = WidgetCaption::Of(widget());
        const size_t wanted = caption ? caption->Links().size() : 0;
        auto* self = const_cast<WidgetAccessible*>(this);
        while (linkIds_.size() > wanted) {
            const QAccessible::Id gone = linkIds_.back();
            if (announce)
                Announce(QAccessible::accessibleInterface(gone), QAccessible::ObjectDestroyed);
            linkIds_.pop_back();
            QAccessible::deleteAccessibleInterface(gone);
        }
        if (announce) {
            for (QAccessible::Id kept : linkIds_) {
                Announce(QAccessible::accessibleInterface(kept), QAccessible::NameChanged);
                Announce(QAccessible::accessibleInterface(kept), QAccessible::DescriptionChanged);
            }
        }
        while (linkIds_.size() < wanted) {
            auto* link = new WidgetLinkAccessible(self, widget(), static_cast<int>(linkIds_.size()));
            linkIds_.push_back(QAccessible::registerAccessibleInterface(link));
            if (announce)
                Announce(link, QAccessible::ObjectCreated);
        }
        return static_cast<int>(wanted);
    }

private:
    QAbstractButton* Button() const { return qobject_cast<QAbstractButton*>(widget()); }

    // What Qt's button offers: a menu, a toggle for check boxes and radio
    // buttons, a press for the others.
    QString ButtonAction() const
    {
        switch (role()) {
        case QAccessible::ButtonMenu:
            return showMenuAction();
        case QAccessible::RadioButton:
            return toggleAction();
        default:
            return Button()->isCheckable() ? toggleAction() : pressAction();
        }
    }

    mutable std::vector<QAccessible::Id> linkIds_;
};

// Widgets whose caption the library lays out; others (a radio group's title,
// drawn by Qt's group box) keep Qt's interface.
QAccessibleInterface* WidgetFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const WidgetCaption* caption = widget ? WidgetCaption::Of(widget) : nullptr;
    if (!caption || !caption->Area)
        return nullptr;
    return new WidgetAccessible(widget);
}

} // namespace

void WidgetLinksChanged(const QWidget& widget)
{
    const auto found = Made().find(&widget);
    if (found != Made().end())
        found->second->SyncLinks(QAccessible::isActive());
}

void InstallWidgetAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(WidgetFactory);
        return true;
    }();
    (void)installed;
}

} // namespace htmlbtns
