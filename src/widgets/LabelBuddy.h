#pragma once

// A label's buddy, as QLabel's: the mnemonic of the label's caption gives the
// buddy the keyboard focus (and clicks a button), and the buddy takes the
// label's text as its accessible name unless the program named it. For the
// widget classes' sources only.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QEvent;

namespace htmlbtns {

// Watches the label's events for its mnemonic (the label's class keeps the
// event handlers it was published with).
class LabelBuddy : public QObject {
public:
    explicit LabelBuddy(QWidget& label) : label_(label) { label.installEventFilter(this); }
    ~LabelBuddy() override { Release(); }
    LabelBuddy(const LabelBuddy&) = delete;
    LabelBuddy& operator=(const LabelBuddy&) = delete;

    QWidget* Widget() const { return buddy_; }
    // prefixedText: the caption's text with its "&" marks; plainText without them.
    void Set(QWidget* buddy, const QString& prefixedText, const QString& plainText);
    // After the label's caption changed.
    void TextChanged(const QString& prefixedText, const QString& plainText);

protected:
    // The label's mnemonic, handled as QLabel handles it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Take(const QString& prefixedText, const QString& plainText);
    void Release();

    QWidget& label_;
    QPointer<QWidget> buddy_;
    int shortcutId_ = 0;
    // The accessible name given to the buddy; a name the program gives it since is the program's.
    QString givenName_;
};

} // namespace htmlbtns
