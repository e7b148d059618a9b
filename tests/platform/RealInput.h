#pragma once

#include "platform/controls/Control.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace htmlbtns::testing {

// Mouse and keys as the window system delivers them: to the top-level window,
// which Qt routes to the widget under the pointer (or holding it) and to the
// focus widget, with double clicks told from their timing.
class RealInput {
public:
    // The control's window must be shown.
    explicit RealInput(const TControl& control) : control_(control) { }

    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(Window(), button, {}, InWindow(at));
    }
    void DoubleClick(QPoint at) const { QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(at)); }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(Window(), button, {}, InWindow(at));
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseRelease(Window(), button, {}, InWindow(at));
    }
    void Move(QPoint to) const { QTest::mouseMove(Window(), InWindow(to)); }

    void KeyDown(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyPress(Window(), key, modifiers); }
    void KeyUp(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyRelease(Window(), key, modifiers); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(Window(), key, modifiers); }
    void Type(char c, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(Window(), c, modifiers); }

    QWindow* Window() const { return control_.Widget()->window()->windowHandle(); }
    // A point of the control's client area in its window.
    QPoint InWindow(QPoint at) const { return control_.Widget()->mapTo(control_.Widget()->window(), at); }

private:
    const TControl& control_;
};

// Shows a window and waits until it is the active one, as a user's window is.
inline bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace htmlbtns::testing
