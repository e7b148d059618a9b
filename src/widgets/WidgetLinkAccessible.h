#pragma once

// A link inside a widget class's caption, for Qt's accessibility. For the
// widget classes' sources only.

#include "platform/controls/Control.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace htmlbtns {

class WidgetCaption;

// The child number `index` among the links of a widget's caption. It keeps no
// copy of the link: name, target and place are read from the caption each time
// they are asked, so it follows the caption, the size and the font. The
// widget's own interface creates, registers and deletes it.
class WidgetLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    WidgetLinkAccessible(QAccessibleInterface* holder, QWidget* widget, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return holder_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // The name is what the link reads as; the description is its target (Qt's
    // AT-SPI bridge has no hyperlink interface to carry it).
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    // "press" does what a click on the anchor does; the button under it is
    // left as it is.
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The caption while the widget has one.
    WidgetCaption* Caption() const;
    std::optional<TAccessibleLink> Link() const;

    QAccessibleInterface* holder_;
    QPointer<QWidget> widget_;
    int index_;
};

} // namespace htmlbtns
