#include "SystemIcons.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/CanvasPainting.h"
#include "platform/IntegerText.h"
#include "platform/RegularFiles.h"
#include "platform/Rounding.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

#include <map>
#include <tuple>
#include <utility>

#include <sys/stat.h>

namespace htmlbtns {

namespace {

// The desktop's theme when it has the standard icons, else, when neither the
// desktop nor the program chose a theme, the one setup installs; false when
// there is none. Asked once: the theme is the
// application's, and looking it up reads the disk.
bool IconThemeReady()
{
    static const bool ready = [] {
        if (QIcon::hasThemeIcon(kSystemIconNames[0]))
            return true;
        // Without a desktop the platform may name no folder to look in.
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& dir :
            QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory))
            if (!paths.contains(dir))
                paths << dir;
        if (paths != QIcon::themeSearchPaths())
            QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(kFallbackIconTheme);
        return QIcon::hasThemeIcon(kSystemIconNames[0]);
    }();
    return ready;
}

// What the desktop's types call what is neither a folder nor a regular file.
// Such a name is never opened: a FIFO's reader would wait for a writer.
constexpr struct {
    mode_t Kind;
    const char* Type;
} kSpecialFileTypes[] = {
    {S_IFIFO, "inode/fifo"},
    {S_IFCHR, "inode/chardevice"},
    {S_IFBLK, "inode/blockdevice"},
    {S_IFSOCK, "inode/socket"},
};

// As much of a file as the type database looks at.
constexpr std::size_t kBytesForType = 16384;

std::string IconOfMimeType(const QMimeType& type)
{
    for (const QString& name : {type.iconName(), type.genericIconName()})
        if (QIcon::hasThemeIcon(name))
            return name.toStdString();
    return kSystemIconNames[0];
}

// The icon at size x size device-independent pixels for a device of the
// given pixel ratio (its pixels size * ratio square), null when the theme has
// none. Kept per name, size and ratio: captions repaint often and the theme
// lookup reads files.
const QImage& IconImage(const std::string& themeName, int size, qreal ratio)
{
    static std::map<std::tuple<std::string, int, qreal>, QImage> kept;
    const auto key = std::make_tuple(themeName, size, ratio);
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    QImage image;
    const QIcon icon = QIcon::fromTheme(QString::fromStdString(themeName));
    if (!icon.isNull()) {
        image = icon.pixmap(QSize(size, size), ratio).toImage();
        const int pixels = qRound(size * ratio);
        if (!image.isNull() && (image.width() != pixels || image.height() != pixels))
            image = image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    }
    return kept.emplace(key, std::move(image)).first->second;
}

} // namespace

std::optional<int> SystemIconIndex(std::string_view name)
{
    if (name.empty())
        return 0;
    return WholeIntegerFromText(name);
}

std::string SystemIconThemeName(const std::string& name)
{
    if (const std::optional<int> index = SystemIconIndex(name)) {
        if (*index < 0 || *index >= static_cast<int>(kSystemIconNames.size()))
            return {};
        return kSystemIconNames[static_cast<std::size_t>(*index)];
    }
    const QString path = QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size()));
    const QMimeDatabase types;
    struct stat info { };
    if (::stat(name.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return "folder";
        for (const auto& special : kSpecialFileTypes)
            if ((info.st_mode & S_IFMT) == special.Kind)
                return IconOfMimeType(types.mimeTypeForName(QString::fromLatin1(special.Type)));
        // By name and content, read as a regular file or not at all: the name
        // may have been given to a FIFO since.
        if (const auto start = ReadRegularFileStart(name, kBytesForType))
            return IconOfMimeType(types.mimeTypeForFileNameAndData(
                path, QByteArray(reinterpret_cast<const char*>(start->data()), static_cast<qsizetype>(start->size()))));
    }
    // An extension alone (".pdf") names the type of its files; Qt takes it
    // for a hidden file's name without one.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const bool extensionAlone = path.indexOf(QLatin1Char('.'), slash + 1) == slash + 1
        && path.lastIndexOf(QLatin1Char('.')) == slash + 1 && path.size() > slash + 2;
    const QString named = extensionAlone ? path.left(slash + 1) + QLatin1Char('x') + path.mid(slash + 1) : path;
    return IconOfMimeType(types.mimeTypeForFile(named, QMimeDatabase::MatchExtension));
}

void DrawSystemIcon(TCanvas& Canvas, int X, int Y, const std::string& Name, bool Large, bool Draw, bool Scaled,
    double Scale, TPoint& Size)
{
    if (!IconThemeReady()) {
        Size = {0, 0};
        return;
    }
    const int side = Large ? kLargeSystemIconSize : kSmallSystemIconSize;
    Size = {side, side};
    if (!Draw)
        return;
    const std::string themeName = SystemIconThemeName(Name);
    if (themeName.empty())
        return;
    if (!Scaled) {
        const QImage& icon = IconImage(themeName, side, DevicePixelRatio(Canvas.Painter()));
        if (!icon.isNull())
            Canvas.Painter().drawImage(QRect(X, Y, side, side), icon);
        return;
    }
    const QImage& icon = IconImage(themeName, side, 1);
    if (icon.isNull())
        return;
    TBitmap onWhite(side, side);
    onWhite.Canvas().Painter().drawImage(0, 0, icon);
    StretchDrawBitmap(Canvas, {X, Y, X + ScaledPictureSize(side, Scale), Y + ScaledPictureSize(side, Scale)}, onWhite);
}

void StretchDrawBitmap(TCanvas& Canvas, const TRect& Rect, TBitmap& Bitmap)
{
    if (Rect.IsEmpty())
        return;
    QPainter& painter = Canvas.Painter();
    const QPainter::CompositionMode mode = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), Bitmap.Image());
    painter.setCompositionMode(mode);
}

} // namespace htmlbtns
