/*
 * Keeps named pictures in a picture container this object owns. Files are decoded into a
 * THTMLPicture before anything is stored; an existing name is replaced and a new one is appended,
 * and each change emits changed(). Images arrive as PNG bytes through the same path. The budget
 * and held counts call static TPictureMemory functions, so they do not depend on this object.
 */
#include "htmlbtns/widgets/MarkupPictures.h"

#include "pictures/PictureContainer.h"
#include "platform/components/Exceptions.h"
#include "platform/graphics/PictureMemory.h"
#include "platform/graphics/Stream.h"

#include <QBuffer>

#include <algorithm>

namespace htmlbtns {

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// Compares each item's name with name ignoring case, and returns the first match's index or -1.
int IndexOf(const TPictureContainer& container, const QString& name)
{
    for (int i = 0; i < container.Items().Count(); ++i)
        if (QString::fromStdString(container.Items().Items(i)->Name()).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

MarkupPictures::MarkupPictures(QObject* parent)
    : QObject(parent), container_(std::make_unique<TPictureContainer>(nullptr))
{
}

MarkupPictures::~MarkupPictures() = default;

bool MarkupPictures::setPictureData(const QString& name, const QByteArray& fileBytes)
{
    THTMLPicture picture;
    TMemoryStream stream(std::vector<std::uint8_t>(fileBytes.begin(), fileBytes.end()));
    // A load that throws stores nothing, so a picture already held under that name stays.
    try {
        picture.LoadFromStream(&stream);
    } catch (const Exception&) {
        return false;
    }
    if (picture.Empty())
        return false;
    // Because matching ignores case, "Logo" replaces "logo", and the item takes the new spelling.
    const int index = IndexOf(*container_, name);
    TPictureItem* item = index >= 0 ? container_->Items().Items(index) : container_->Items().Add();
    item->SetName(Utf8(name));
    item->SetPicture(&picture);
    emit changed();
    return true;
}

bool MarkupPictures::setPicture(const QString& name, const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // If either encoding or decoding fails, the result is false and nothing is stored.
    return image.save(&buffer, "PNG") && setPictureData(name, png);
}

void MarkupPictures::removePicture(const QString& name)
{
    const int index = IndexOf(*container_, name);
    if (index < 0)
        return;
    container_->Items().Delete(index);
    emit changed();
}

qsizetype MarkupPictures::pictureBudget() { return static_cast<qsizetype>(TPictureMemory::Budget()); }

void MarkupPictures::setPictureBudget(qsizetype bytes)
{
    // A negative budget becomes 0 before the cast to an unsigned size.
    TPictureMemory::SetBudget(static_cast<std::size_t>(std::max<qsizetype>(bytes, 0)));
}

qsizetype MarkupPictures::picturesHeld() { return static_cast<qsizetype>(TPictureMemory::Held()); }

QStringList MarkupPictures::names() const
{
    QStringList names;
    // Names come out as stored, in the container's order.
    for (int i = 0; i < container_->Items().Count(); ++i)
        names << QString::fromStdString(container_->Items().Items(i)->Name());
    return names;
}

} // namespace htmlbtns
