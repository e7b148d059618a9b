// Feeds the library input it did not write, the ways a program does, and
// prints what the heap holds afterwards; scripts/hostile.sh runs it under
// limits of time and memory.
//
//   htmlbtns-hostile form [--windows N] [--most-pixels N] FILE
//                                          read a stored window (N of them, all
//                                          kept open, with the stored pixel limit
//                                          set to N), show each once, close them
//   htmlbtns-hostile captions [--measure] FILE...
//                                          a label never shown (or measured as a
//                                          shown one is) takes each file's caption
//                                          in turn, then a plain one
//   htmlbtns-hostile moves FILE COUNT      COUNT mouse moves over a check box
//                                          showing the file's caption
//   htmlbtns-hostile label [--qt] WIDTH FILE
//                                          a window WIDTH pixels wide shows the
//                                          file's caption in a word-wrapping label
//                                          (QLabel's rich text with --qt), painted once
//   htmlbtns-hostile draw FILE...          each file's caption drawn through
//                                          DrawMarkup in 300 x 100, then the caches
//                                          cleared
//   htmlbtns-hostile radio-items COUNT     a radio group given COUNT items, the
//                                          last one checked, then none
//
// Captions are UTF-8 and may use every picture source, files included. Prints
// "held BYTES" (the heap in use at the end less at the start) and, for a
// stored window that is refused, the error.

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupRadioGroup.h>

#include "controls/HTMLButton.h"
#include "markup/DrawMarkup.h"
#include "controls/HTMLCheckBox.h"
#include "controls/HTMLRadioButton.h"
#include "controls/HTMLRadioGroup.h"
#include "pictures/PictureContainer.h"
#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/Menus.h"
#include "platform/streaming/ClassInfo.h"
#include "platform/streaming/Description.h"
#include "platform/streaming/DescriptionCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QMouseEvent>
#include <QString>

#include <malloc.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace htmlbtns;

std::size_t HeapInUse()
{
    malloc_trim(0);
    // Large blocks are mapped apart from the heap's arena: uordblks alone misses them.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

QByteArray Contents(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    return file.readAll();
}

constexpr MarkupPictureSource::Sources kEverySource = MarkupPictureSource::NamedPictures
    | MarkupPictureSource::DesktopIcons | MarkupPictureSource::ProgramResources | MarkupPictureSource::PictureFiles;

int ReadForm(int argc, char** argv)
{
    int windows = 1;
    for (; argc > 2 && std::string_view(argv[0]).starts_with("--"); argc -= 2, argv += 2) {
        if (std::string_view(argv[0]) == "--windows")
            windows = std::stoi(argv[1]);
        else if (std::string_view(argv[0]) == "--most-pixels")
            SetMostDescriptionPixels(std::stoll(argv[1]));
        else
            return 2;
    }
    if (argc != 1)
        return 2;
    // What a stored window may hold.
    for (const TClassInfo* cls : {&THTMLCheckBox::StaticClass(), &THTMLRadioButton::StaticClass(),
             &THTMLButton::StaticClass(), &THTMLRadioGroup::StaticClass(), &TPictureContainer::StaticClass(),
             &TLabel::StaticClass(), &TPopupMenu::StaticClass()})
        RegisterClass(*cls);
    const QByteArray text = Contents(argv[0]);
    std::vector<std::unique_ptr<TForm>> forms;
    try {
        for (int i = 0; i < windows; ++i) {
            auto& form = *forms.emplace_back(std::make_unique<TForm>(nullptr));
            ReadDescription(form, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
            form.Show();
            QApplication::processEvents();
        }
    } catch (const std::exception& e) {
        std::printf("refused: %s\n", e.what());
    }
    for (const auto& form : forms)
        form->Hide();
    return 0;
}

int Captions(int argc, char** argv)
{
    const bool measure = argc > 0 && std::string_view(argv[0]) == "--measure";
    MarkupLabel label;
    label.setPictureSources(kEverySource);
    for (int i = measure ? 1 : 0; i < argc; ++i) {
        label.setCaption(QString::fromUtf8(Contents(argv[i])));
        if (measure)
            (void)label.sizeHint(); // as the layout of a label shown asks
    }
    label.setCaption(QStringLiteral("plain"));
    (void)label.sizeHint();
    return 0;
}

int Moves(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    MarkupCheckBox box;
    box.setPictureSources(kEverySource);
    box.setText(QString::fromUtf8(Contents(argv[0])));
    box.resize(800, 400);
    box.show();
    QApplication::processEvents();
    const int count = std::stoi(argv[1]);
    for (int i = 0; i < count; ++i) {
        const QPointF at(20 + (i * 37) % 760, 5 + (i * 13) % 390);
        QMouseEvent move(QEvent::MouseMove, at, box.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &move);
    }
    return 0;
}

int Label(int argc, char** argv)
{
    const bool qt = argc > 0 && std::string_view(argv[0]) == "--qt";
    if (argc != (qt ? 3 : 2))
        return 2;
    const QString text = QString::fromUtf8(Contents(argv[qt ? 2 : 1]));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    if (qt) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::RichText);
        label->setWordWrap(true);
        layout->addWidget(label);
    } else {
        auto* label = new MarkupLabel(text);
        label->setPictureSources(kEverySource);
        layout->addWidget(label);
    }
    window.resize(std::stoi(argv[qt ? 1 : 0]), 400);
    window.show();
    QApplication::processEvents();
    (void)window.grab();
    return 0;
}

int Draw(int argc, char** argv)
{
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < argc; ++i) {
        const QByteArray caption = Contents(argv[i]);
        QPainter painter(&image);
        TCanvas canvas(painter);
        MarkupRequest request;
        request.Bounds = {0, 0, 300, 100};
        request.Encoding = TTextEncoding::Utf8;
        (void)DrawMarkup(canvas, caption.toStdString(), request);
    }
    ClearMarkupCaches();
    return 0;
}

int RadioItems(int argc, char** argv)
{
    if (argc != 1)
        return 2;
    const int count = std::stoi(argv[0]);
    QStringList items;
    items.reserve(count);
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("item <B>%1</B>").arg(i);
    MarkupRadioGroup group;
    QElapsedTimer timer;
    timer.start();
    group.setItems(items);
    group.setCurrentIndex(count - 1);
    const qint64 filled = timer.restart();
    group.setItems({});
    std::fprintf(stderr, "filled in %lld ms, emptied in %lld ms\n", static_cast<long long>(filled),
        static_cast<long long>(timer.elapsed()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::map<std::string, std::function<int(int, char**)>> commands{{"form", ReadForm}, {"captions", Captions},
        {"moves", Moves}, {"label", Label}, {"draw", Draw}, {"radio-items", RadioItems}};
    const auto command = argc > 1 ? commands.find(argv[1]) : commands.end();
    if (command == commands.end()) {
        std::fprintf(stderr,
            "usage: htmlbtns-hostile form [--windows N] [--most-pixels N] FILE | captions [--measure] "
            "FILE... | moves FILE COUNT | label [--qt] WIDTH FILE | draw FILE... | radio-items COUNT\n");
        return 2;
    }
    const std::size_t before = HeapInUse();
    const int status = command->second(argc - 2, argv + 2);
    const std::size_t after = HeapInUse();
    std::printf("held %lld\n", static_cast<long long>(after) - static_cast<long long>(before));
    return status;
}
