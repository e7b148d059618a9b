#pragma once

#include "Control.h"

#include <QAccessibleInterface>

#include <optional>

namespace htmlbtns {

class TControlWidget;

// A link inside a control's caption, for Qt's accessibility: the child number
// `index` of the control's own interface. It keeps no copy of the link: its
// name, target and place are read from the control each time they are asked,
// so it follows the caption, the size and the alignment as they change. The
// control's interface creates, registers and deletes it.
class TLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TLinkAccessible(QAccessibleInterface* holder, TControlWidget* widget, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return holder_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    // The name is what the link reads as; the description is its target.
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::optional<TAccessibleLink> Link() const;

    QAccessibleInterface* holder_;
    TControlWidget* widget_;
    int index_;
};

} // namespace htmlbtns
