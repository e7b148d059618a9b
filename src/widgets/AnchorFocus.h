#pragma once

// The keyboard's way to the anchors of a caption, as QLabel offers it with
// Qt::LinksAccessibleByKeyboard: Tab and Shift+Tab walk the anchors in order
// before the focus leaves the widget, the focused anchor is drawn inside a
// focus rectangle and told to screen readers, and Enter or Return click it.
// For the widget classes' sources only.

#include <QObject>

namespace htmlbtns {

class WidgetCaption;

class AnchorFocus : public QObject {
public:
    explicit AnchorFocus(WidgetCaption& caption);

    // The focused anchor, 0-based as the engine counts them; -1 for none.
    int Index() const { return index_; }
    // For focusNextPrevChild: the next or previous anchor takes the focus;
    // false when there is none, and the focus leaves the widget.
    bool Move(bool next);
    // No anchor holds the focus (the keyboard may no longer reach them).
    void Clear() { SetIndex(-1); }

protected:
    // The focus coming in and going out, and Enter or Return on an anchor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyboardReaches() const;
    int AnchorCount() const;
    // The stops before the first anchor: a button's own focus is one (Space
    // still toggles it); a label is there only for its anchors.
    int FirstStop() const;
    void SetIndex(int index);
    void TellScreenReaders() const;

    WidgetCaption& caption_;
    int index_ = -1;
};

} // namespace htmlbtns
