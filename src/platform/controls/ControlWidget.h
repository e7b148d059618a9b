#pragma once

#include <QWidget>

#include "Cursors.h"

namespace htmlbtns {

class TControl;

// The Qt cursor that stands for a control's cursor.
Qt::CursorShape CursorShape(TCursor cursor);
// Where the mouse button was last pressed over a control, on the screen.
QPoint LastPressPosition();

// The Qt widget behind a control. It hands painting, mouse, keys, focus and
// closing to its control, and tells the control when Qt destroys it.
//
// Every paint, a repaint at once as well as an exposure or an invalidated area,
// erases what it repaints before the control paints: text drawn with smoothed
// edges and focus rectangles drawn by inverting pixels must never land on their
// own earlier pixels.
class TControlWidget : public QWidget {
public:
    explicit TControlWidget(TControl& control);
    ~TControlWidget() override;

    // The control goes first: from now on the widget forwards nothing.
    void DetachControl() { control_ = nullptr; }
    TControl* Control() const { return control_; }

    // Marks r for a later paint.
    void Invalidate(const QRect& r);
    // Paints the whole widget now.
    void RepaintAtOnce();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void KeyPressed(const QKeyEvent& event);
    void KeyReleased(const QKeyEvent& event);

    TControl* control_;
};

} // namespace htmlbtns
