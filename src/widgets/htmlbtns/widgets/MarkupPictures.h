#pragma once

#include <htmlbtns/widgets_export.h>

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace htmlbtns {

class TPictureContainer;

/// Named pictures that captions show with `<IMG src="name">`: one set can serve
/// many widgets (set it as their `pictures`); they repaint when it changes.
/// Names are matched without regard to ASCII case.
class HTMLBTNS_WIDGETS_EXPORT MarkupPictures : public QObject {
    Q_OBJECT

public:
    /// An empty set.
    explicit MarkupPictures(QObject* parent = nullptr);
    ~MarkupPictures() override;

    /// Adds or replaces the picture of that name from an image file's bytes
    /// (PNG, GIF with its frames, JPEG, BMP, ICO); false when they do not decode.
    bool setPictureData(const QString& name, const QByteArray& fileBytes);
    /// Adds or replaces the picture of that name (stored as PNG).
    bool setPicture(const QString& name, const QImage& image);
    /// Removes the picture of that name, if there is one.
    void removePicture(const QString& name);
    /// The names of the pictures.
    QStringList names() const;

    /// @name The program's picture budget
    ///@{

    /// What the decoded pictures of all captions in the program may hold, in
    /// bytes (128 MB at first): a caption's file or resource picture that does
    /// not fit shows as its place only, and is decoded at most once for each
    /// caption that shows it. Named pictures, set here, count but are never
    /// refused. A lower budget refuses pictures from then on and drops none.
    static qsizetype pictureBudget();
    static void setPictureBudget(qsizetype bytes);
    /// What the program's decoded pictures hold now, in bytes.
    static qsizetype picturesHeld();
    ///@}

    /// The container the markup engine draws from.
    TPictureContainer* container() const { return container_.get(); }

signals:
    /// A picture was added, replaced or removed: the widgets that show these repaint.
    void changed();

private:
    std::unique_ptr<TPictureContainer> container_;
};

} // namespace htmlbtns
