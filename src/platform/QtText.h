#pragma once

// Conversions between the system's text and Qt's; for the platform layer only.

#include "Ansi.h"
#include "TextEncoding.h"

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

inline QString ToQString(std::string_view text, TTextEncoding encoding)
{
    if (encoding == TTextEncoding::Utf8)
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return AnsiToQString(text);
}

inline std::string QStringToAnsi(const QString& s) { return Utf8ToAnsi(s.toStdString()); }

} // namespace htmlbtns
