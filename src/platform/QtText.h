#pragma once

// Conversions between the system's text and Qt's; for the platform layer only.

#include "Ansi.h"

#include <QString>

#include <string_view>

namespace htmlbtns {

inline QString AnsiToQString(std::string_view ansi)
{
    QString s(static_cast<qsizetype>(ansi.size()), Qt::Uninitialized);
    QChar* out = s.data();
    for (char c : ansi)
        *out++ = QChar(static_cast<char16_t>(AnsiToCodePoint(static_cast<unsigned char>(c))));
    return s;
}

inline std::string QStringToAnsi(const QString& s) { return Utf8ToAnsi(s.toStdString()); }

} // namespace htmlbtns
