#pragma once

// The looks in which a widget class is shown beside the Qt widget it stands
// for: each direction, in the style's palette and in a dark one.

#include <QColor>
#include <QPalette>

#include <string>

namespace htmlbtns::testing {

inline QPalette DarkPalette()
{
    QPalette p(QColor(50, 50, 50), QColor(35, 35, 35));
    p.setColor(QPalette::Base, QColor(20, 20, 20));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, QColor(235, 235, 235));
    p.setColor(QPalette::Link, QColor(90, 170, 255));
    return p;
}

// A direction and a palette, set on both widgets.
struct Look {
    Qt::LayoutDirection Direction;
    bool Dark;
};

inline constexpr Look kLooks[] = {
    {Qt::LeftToRight, false}, {Qt::RightToLeft, false}, {Qt::LeftToRight, true}, {Qt::RightToLeft, true}};

inline std::string Describe(const Look& look)
{
    return std::string(look.Direction == Qt::RightToLeft ? "right to left" : "left to right")
        + (look.Dark ? ", dark" : ", light");
}

} // namespace htmlbtns::testing
