#pragma once

// Qt hands an enumeration's property any number: setProperty with an int, a
// style sheet's "qproperty-name: 7", a hand-edited form. As Qt's own widgets
// do, the widget classes keep their value when the number names no key (the
// values index tables of the glyph's look).

#include <QMetaEnum>
#include <QtGlobal>

namespace htmlbtns {

template <typename Enum>
bool IsKnownValue(Enum value, const char* property)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    if (meta.valueToKey(static_cast<int>(value)))
        return true;
    qWarning("htmlbtns: %s %d is none of %s's keys; the value stays as it was", property, static_cast<int>(value),
        meta.name());
    return false;
}

} // namespace htmlbtns
