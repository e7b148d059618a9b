#pragma once

// A label's buddy, as QLabel's: the mnemonic of the label's caption gives the
// buddy the keyboard focus (and clicks a button), and the buddy takes the
// label's text as its accessible name unless the program named it. For the
// widget classes' sources only.

#include <QPointer>
#include <QString>
#include <QWidget>

class QEvent;

namespace htmlbtns {

class LabelBuddy {
public:
    explicit LabelBuddy(QWidget& label) : label_(label) {}
    ~LabelBuddy() { Release(); }
    LabelBuddy(const LabelBuddy&) = delete;
    LabelBuddy& operator=(const LabelBuddy&) = delete;

    QWidget* Widget() const { return buddy_; }
    // prefixedText: the caption's text with its "&" marks; plainText without them.
    void Set(QWidget* buddy, const QString& prefixedText, const QString& plainText);
    // After the label's caption changed.
    void TextChanged(const QString& prefixedText, const QString& plainText);
    // For the label's event(): true when the event was its mnemonic, handled.
    bool Shortcut(QEvent& event);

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
