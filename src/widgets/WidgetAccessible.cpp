#include "WidgetAccessible.h"

#include "LabelBuddy.h"
#include "WidgetCaption.h"

#include "platform/accessibility/LinkHolderAccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>

#include <vector>

namespace htmlbtns {

namespace {

// A button tells what Qt's own interface for its class tells (role, name,
// states, the press or toggle action); a label is static text. The anchors of
// the caption follow the child widgets as children of their own.
class WidgetAccessible : public TLinkHolderAccessible {
public:
    explicit WidgetAccessible(QWidget* widget) : TLinkHolderAccessible(widget, QAccessible::StaticText)
    {
        // As Qt's: clients learn which signal a press or toggle sends.
        if (const QAbstractButton* b = Button())
            addControllingSignal(b->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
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

    // As Qt's label: the label tells that it labels its buddy.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = TLinkHolderAccessible::relations(match);
        const WidgetCaption* caption = WidgetCaption::Of(widget());
        if ((match & QAccessible::Labelled) && caption && caption->Buddy)
            if (QAccessibleInterface* buddy = QAccessible::queryAccessibleInterface(caption->Buddy->Widget()))
                found.append({buddy, QAccessible::Labelled});
        return found;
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

private:
    QAbstractButton* Button() const { return qobject_cast<QAbstractButton*>(widget()); }

    // What Qt's button offers: a menu, a toggle for check boxes and radio
    // buttons, a press for the others.
    QString ButtonAction() const
    {
        switch (role()) {
        case QAccessible::ButtonMenu: return showMenuAction();
        case QAccessible::RadioButton: return toggleAction();
        default: return Button()->isCheckable() ? toggleAction() : pressAction();
        }
    }

    std::vector<TLinkView> LinkViews() const override
    {
        const WidgetCaption* caption = WidgetCaption::Of(widget());
        if (!caption)
            return {};
        std::vector<TLinkView> views =
            LinkViewsOf(caption->Links(), [](const std::string& s) { return QString::fromStdString(s); });
        if (const size_t focused = static_cast<size_t>(caption->FocusedAnchor()); focused < views.size())
            views[focused].Focused = true;
        return views;
    }

    // A click on the anchor; the button under it is left as it is. The click
    // may change the caption or destroy the widget: nothing is touched after it.
    void PressLink(int index) override
    {
        WidgetCaption* caption = WidgetCaption::Of(widget());
        if (!caption)
            return;
        const std::vector<TAccessibleLink> links = caption->Links();
        if (index >= 0 && index < static_cast<int>(links.size()))
            caption->ClickAnchor(QString::fromStdString(links[static_cast<size_t>(index)].Target));
    }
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

void WidgetLinksChanged(const QWidget& widget) { TLinkHolderAccessible::LinksChanged(widget); }

void InstallWidgetAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(WidgetFactory);
        return true;
    }();
    (void)installed;
}

} // namespace htmlbtns
