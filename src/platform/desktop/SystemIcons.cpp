#include "SystemIcons.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/IntegerText.h"
#include "platform/Rounding.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

#include <map>
#include <utility>

namespace htmlbtns {

namespace {

// The desktop's theme when it has the standard icons, else the one setup
// installs; false when neither is there. Asked once: the theme is the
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
        QIcon::setThemeSearchPaths(paths);
        QIcon::setThemeName(kFallbackIconTheme);
        return QIcon::hasThemeIcon(kSystemIconNames[0]);
    }();
    return ready;
}

std::string IconOfMimeType(const QMimeType& type)
{
    for (const QString& name : {type.iconName(), type.genericIconName()})
        if (QIcon::hasThemeIcon(name))
            return name.toStdString();
    return kSystemIconNames[0];
}

// The icon at exactly size x size, null when the theme has none. Kept per name
// and size: captions repaint often and the theme lookup reads files.
const QImage& IconImage(const std::string& themeName, int size)
{
    static std::map<std::pair<std::string, int>, QImage> kept;
    const auto key = std::make_pair(themeName, size);
    if (const auto found = kept.find(key); found != kept.end())
        return found->second;
    QImage image;
    const QIcon icon = QIcon::fromTheme(QString::fromStdString(themeName));
    if (!icon.isNull()) {
        image = icon.pixmap(QSize(size, size)).toImage();
        if (!image.isNull() && (image.width() != size || image.height() != size))
            image = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    const QFileInfo info(path);
    const QMimeDatabase types;
    if (info.isDir())
        return "folder";
    if (info.exists())
        return IconOfMimeType(types.mimeTypeForFile(info, QMimeDatabase::MatchDefault));
    return IconOfMimeType(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension));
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
    const QImage& icon = IconImage(themeName, side);
    if (icon.isNull())
        return;
    if (!Scaled) {
        Canvas.Painter().drawImage(X, Y, icon);
        return;
    }
    TBitmap onWhite(side, side);
    onWhite.Canvas().Painter().drawImage(0, 0, icon);
    StretchDrawBitmap(Canvas,
        {X, Y, X + ScaledPictureSize(side, Scale), Y + ScaledPictureSize(side, Scale)}, onWhite);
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
