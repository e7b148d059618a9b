#pragma once

#include <QWidget>

namespace htmlbtns {

class TControl;

// The Qt widget behind a control. It hands painting, mouse and closing to its
// control, and tells the control when Qt destroys it.
class TControlWidget : public QWidget {
public:
    explicit TControlWidget(TControl& control);
    ~TControlWidget() override;

    // The control goes first: from now on the widget forwards nothing.
    void DetachControl() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TControl* control_;
};

} // namespace htmlbtns
