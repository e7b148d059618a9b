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

// Combining marks kept on one character. A character with more draws as
// with this many: shaping takes time by the square of a cluster's length.
inline constexpr int kMostMarksOnACharacter = 32;

// Text as it is measured and drawn: without the characters that take no
// room, and with at most kMostMarksOnACharacter marks on a character.
inline QString DrawnForm(QString s)
{
    int marks = 0;
    qsizetype kept = 0;
    bool changed = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        marks = c.isMark() ? marks + 1 : 0;
        if (TakesNoRoom(c) || marks > kMostMarksOnACharacter) {
            changed = true;
            continue;
        }
        if (changed)
            s[kept] = c;
        ++kept;
    }
    if (changed)
        s.truncate(kept);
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
