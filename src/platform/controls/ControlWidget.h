#pragma once

#include <QRegion>
#include <QWidget>

namespace htmlbtns {

class TControl;

// The Qt widget behind a control. It hands painting, mouse, keys, focus and
// closing to its control, and tells the control when Qt destroys it.
//
// Painting erases before the control paints: an ordinary paint (exposure, an
// invalidated area) erases what it repaints; a repaint at once erases only what
// was invalidated and not yet painted. Widgets of windowed controls paint every
// pixel themselves, so what a repaint at once does not touch stays as it was.
class TControlWidget : public QWidget {
public:
    explicit TControlWidget(TControl& control);
    ~TControlWidget() override;

    // The control goes first: from now on the widget forwards nothing.
    void DetachControl() { control_ = nullptr; }
    TControl* Control() const { return control_; }

    // Marks r for a later paint that erases it first.
    void Invalidate(const QRect& r);
    // Paints now, erasing only what is still marked.
    void RepaintAtOnce();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void KeyPressed(const QKeyEvent& event);
    void KeyReleased(const QKeyEvent& event);

    TControl* control_;
    QRegion pendingErase_;
    bool paintingAtOnce_ = false;
};

} // namespace htmlbtns
