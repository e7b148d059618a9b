#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace htmlbtns {

class TLinkSource;
struct TLinkView;

// A link inside a caption, for Qt's accessibility: the child number `index`
// among the links of its holder. It keeps no copy of the link: name, target
// and place are read from the source each time they are asked, so it follows
// the caption, the size and the font. TLinkChildren creates, registers and
// deletes it.
class TLinkAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TLinkAccessible(QAccessibleInterface* holder, TLinkSource& source, int index);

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
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    // "press" does what a click on the anchor does.
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    std::optional<TLinkView> Link() const;
    bool Enabled() const;

    QAccessibleInterface* holder_;
    TLinkSource& source_;
    QPointer<QWidget> widget_;
    int index_;
};

} // namespace htmlbtns
