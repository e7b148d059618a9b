/*
 * Reads a named resource from Qt's resource system as bytes, or nothing when the name is empty,
 * has a slash or is missing.
 */
#include "ProgramResources.h"

#include <QFile>
#include <QString>

namespace htmlbtns {

std::optional<std::vector<std::uint8_t>> ReadProgramResource(std::string_view name)
{
    if (name.empty() || name.find('/') != std::string_view::npos)
        return std::nullopt;
    // Names are taken as Latin-1.
    QFile file(QStringLiteral(":/rcdata/") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

} // namespace htmlbtns
