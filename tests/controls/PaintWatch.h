#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

#include <functional>
#include <string>

namespace htmlbtns::testing {

// Counts the paints of a widget. Repaints tells how a step repaints it: "at
// once" before the step returns, "later" from an invalidation, or "no".
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

    std::string Repaints(const std::function<void()>& step)
    {
        QCoreApplication::processEvents();
        const int before = Paints;
        step();
        const int atOnce = Paints;
        QCoreApplication::processEvents();
        return atOnce > before ? "at once" : Paints > before ? "later" : "no";
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

} // namespace htmlbtns::testing
