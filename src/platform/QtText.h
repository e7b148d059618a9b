#pragma once

// Conversions between the system's text and Qt's; for the platform layer only.

#include "Ansi.h"
#include "TextEncoding.h"

#include <QString>

#include <algorithm>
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

// Characters that draw nothing and take no room: controls but the tab, and
// format characters (bidi marks and isolates among them) but the joiners,
// which shape the letters beside them. Qt's advance of them depends on what
// it measured before, so they are neither measured nor drawn.
inline bool TakesNoRoom(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control: return c != u'\t';
    case QChar::Other_Format: return c != u'\u200c' && c != u'\u200d';
    default: return false;
    }
}

inline QString WithoutCharactersOfNoRoom(QString s)
{
    if (std::any_of(s.cbegin(), s.cend(), TakesNoRoom))
        s.removeIf(TakesNoRoom);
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
