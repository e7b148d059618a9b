// The version has one source, the CMake project's: the header, the library,
// pkg-config and the Python module's metadata all take it from there.

#include <htmlbtns/version.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QString Read(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The first group of pattern's first match in the file, empty without one.
QString Find(const QString& path, const char* pattern)
{
    return QRegularExpression(QLatin1String(pattern), QRegularExpression::MultilineOption)
        .match(Read(path))
        .captured(1);
}

TEST(Version, EveryPlaceSaysTheCMakeProjectsVersion)
{
    const QString project =
        Find(QStringLiteral(HTMLBTNS_SOURCE_DIR "/CMakeLists.txt"), R"(^project\(htmlbtns VERSION ([0-9.]+))");
    ASSERT_FALSE(project.isEmpty());
    EXPECT_EQ(QLatin1String(HTMLBTNS_VERSION_STRING), project);
    EXPECT_STREQ(htmlbtns::version(), HTMLBTNS_VERSION_STRING);
    const QStringList parts = project.split(QLatin1Char('.'));
    EXPECT_EQ(HTMLBTNS_VERSION, HTMLBTNS_VERSION_CHECK(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    EXPECT_EQ(Find(QStringLiteral(HTMLBTNS_BUILD_DIR "/htmlbtns.pc"), R"(^Version: (\S+))"), project);
    // The Python module's metadata takes the version from project.py, which
    // reads it from CMakeLists.txt: pyproject.toml holds none to go stale.
    EXPECT_EQ(Find(QStringLiteral(HTMLBTNS_SOURCE_DIR "/python/pyproject.toml"), R"(^\s*version\s*=\s*"([^"]*)\")"),
        QString());
    EXPECT_TRUE(Read(QStringLiteral(HTMLBTNS_SOURCE_DIR "/python/project.py"))
                    .contains(QLatin1String("def get_metadata_overrides")));
}

} // namespace
