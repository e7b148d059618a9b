#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace htmlbtns::testing {

// Sends a real press and release to a widget, as Qt delivers a user's click.
inline void SendClick(QWidget* widget, QPoint press, QPoint release, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent down(QEvent::MouseButtonPress, press, widget->mapToGlobal(press), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &down);
    QMouseEvent up(
        QEvent::MouseButtonRelease, release, widget->mapToGlobal(release), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &up);
}

inline void SendClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendClick(widget, at, at, button);
}

} // namespace htmlbtns::testing
