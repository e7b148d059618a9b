// The widget classes as Qt programs use them: a dialog of twenty markup widgets
// in layouts (check boxes, radio buttons, push buttons with pictures and
// anchors, labels) against the same dialog made of Qt's buttons, each with a
// rich-text QLabel beside it (the push buttons show their picture as an icon).
// Figures: create, lay out and paint once; resize so that every caption wraps
// again (height for width) and paint; a mouse move over each caption. Painted
// into an image of device pixel ratio 1 or 2, as a backing store on such a
// screen is.

#include "BenchNames.h"
#include "BenchSetup.h"

#include <htmlbtns/widgets/MarkupCheckBox.h>
#include <htmlbtns/widgets/MarkupLabel.h>
#include <htmlbtns/widgets/MarkupPictures.h>
#include <htmlbtns/widgets/MarkupPushButton.h>
#include <htmlbtns/widgets/MarkupRadioButton.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

namespace htmlbtns::bench {

namespace {

constexpr int kWideDialog = 460;
constexpr int kNarrowDialog = 300;
constexpr int kDialogsForMemory = 20;

enum class Kind { Check, Radio, Push, Label };

struct DialogItem {
    Kind What;
    const char* Picture; // push buttons: the picture's name, shown in the caption or as the icon
    const char* Caption; // markup; the HTML differs only in the tags' spelling
    const char* Html;
};

// Seven check boxes, seven radio buttons, four push buttons and two labels.
const std::vector<DialogItem>& DialogItems()
{
    static const std::vector<DialogItem> items = {
        {Kind::Check, nullptr, "<B>Standard</B> style <FONT color=\"clRed\">checkbox</FONT>",
            "<b>Standard</b> style <font color=\"#ff0000\">checkbox</font>"},
        {Kind::Check, nullptr, "Show <I>hidden</I> files and folders in every view",
            "Show <i>hidden</i> files and folders in every view"},
        {Kind::Check, nullptr, "I accept the <A href=\"licence\">licence</A> of the report's fonts",
            "I accept the <a href=\"licence\">licence</a> of the report's fonts"},
        {Kind::Check, nullptr, "Send <B>anonymous</B> usage figures once a week",
            "Send <b>anonymous</b> usage figures once a week"},
        {Kind::Check, nullptr, "Check for <U>updates</U> when the program starts",
            "Check for <u>updates</u> when the program starts"},
        {Kind::Check, nullptr, "Keep a <A href=\"log\">log</A> of every export",
            "Keep a <a href=\"log\">log</a> of every export"},
        {Kind::Check, nullptr, "Open the folder <FONT color=\"clBlue\">afterwards</FONT>",
            "Open the folder <font color=\"#0000ff\">afterwards</font>"},
        {Kind::Radio, nullptr, "<B>PDF</B> document, ready to print", "<b>PDF</b> document, ready to print"},
        {Kind::Radio, nullptr, "<B>Web page</B> with <FONT color=\"clBlue\">links</FONT>",
            "<b>Web page</b> with <font color=\"#0000ff\">links</font>"},
        {Kind::Radio, nullptr, "<B>Plain text</B>, <I>no pictures</I>", "<b>Plain text</b>, <i>no pictures</i>"},
        {Kind::Radio, nullptr, "Upgrade <B>CPU</B> before the <A href=\"next\">next release</A>",
            "Upgrade <b>CPU</b> before the <a href=\"next\">next release</a>"},
        {Kind::Radio, nullptr, "Change <B>network</B> configuration", "Change <b>network</b> configuration"},
        {Kind::Radio, nullptr, "Install new <B>printer</B> cartridge", "Install new <b>printer</b> cartridge"},
        {Kind::Radio, nullptr, "Send upgrade <B>CD</B> by post", "Send upgrade <b>CD</b> by post"},
        {Kind::Push, "CPU", "<IMG src=\"CPU\" align=\"middle\"> Upgrade <A href=\"cpu\">the CPU</A>",
            "Upgrade <a href=\"cpu\">the CPU</a>"},
        {Kind::Push, "NETWORK", "<IMG src=\"NETWORK\" align=\"middle\"> <A href=\"net\">Network</A> settings",
            "<a href=\"net\">Network</a> settings"},
        {Kind::Push, "PRINTER", "<IMG src=\"PRINTER\" align=\"middle\"> Print a <A href=\"test\">test page</A>",
            "Print a <a href=\"test\">test page</a>"},
        {Kind::Push, "CD", "<IMG src=\"CD\" align=\"middle\"> <B>Burn</B> the <FONT color=\"clRed\">CD</FONT>",
            "<b>Burn</b> the <font color=\"#ff0000\">CD</font>"},
        {Kind::Label, nullptr,
            "Reports are saved in the <B>Documents</B> folder; see <A href=\"help\">the help</A> for other places.",
            "Reports are saved in the <b>Documents</b> folder; see <a href=\"help\">the help</a> for other "
            "places."},
        {Kind::Label, nullptr, "<FONT color=\"clGray\">Version 2.4, <I>all</I> rights reserved</FONT>",
            "<font color=\"#808080\">Version 2.4, <i>all</i> rights reserved</font>"},
    };
    return items;
}

QImage Picture(const char* name)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(static_cast<int>(qHash(QByteArray(name)) % 360), 200, 200));
    return image;
}

// A dialog and the widgets a mouse move goes to (the captions).
struct Dialog {
    std::unique_ptr<QDialog> Window;
    std::vector<QWidget*> Captions;
    std::unique_ptr<MarkupPictures> Pictures; // shared by the markup widgets, as a program does
};

Dialog MakeOurDialog()
{
    Dialog d{std::make_unique<QDialog>(), {}, std::make_unique<MarkupPictures>()};
    d.Window->setFont(CaptionFont());
    for (const DialogItem& item : DialogItems())
        if (item.Picture)
            d.Pictures->setPicture(item.Picture, Picture(item.Picture));
    auto* layout = new QVBoxLayout(d.Window.get());
    for (const DialogItem& item : DialogItems()) {
        const QString caption = QString::fromUtf8(item.Caption);
        QWidget* w = nullptr;
        switch (item.What) {
        case Kind::Check: w = new MarkupCheckBox(caption); break;
        case Kind::Radio: w = new MarkupRadioButton(caption); break;
        case Kind::Push: {
            auto* b = new MarkupPushButton(caption);
            b->setPictures(d.Pictures.get());
            w = b;
            break;
        }
        case Kind::Label: w = new MarkupLabel(caption); break;
        }
        layout->addWidget(w);
        d.Captions.push_back(w);
    }
    return d;
}

QLabel* RichLabel(const char* html)
{
    auto* label = new QLabel(QString::fromUtf8(html));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    return label;
}

Dialog MakeQtDialog()
{
    Dialog d{std::make_unique<QDialog>(), {}, nullptr};
    d.Window->setFont(CaptionFont());
    auto* layout = new QVBoxLayout(d.Window.get());
    for (const DialogItem& item : DialogItems()) {
        QLabel* label = RichLabel(item.Html);
        if (item.What == Kind::Label) {
            layout->addWidget(label);
        } else {
            auto* row = new QHBoxLayout;
            QAbstractButton* button = nullptr;
            switch (item.What) {
            case Kind::Check: button = new QCheckBox; break;
            case Kind::Radio: button = new QRadioButton; break;
            default: button = new QPushButton(QIcon(QPixmap::fromImage(Picture(item.Picture))), QString()); break;
            }
            row->addWidget(button);
            row->addWidget(label, 1);
            layout->addLayout(row);
        }
        d.Captions.push_back(label);
    }
    return d;
}

// Lays the dialog out at that width, at the height its captions wrapped there need.
void LayOut(QDialog& dialog, int width)
{
    dialog.resize(width, dialog.heightForWidth(width));
    dialog.layout()->activate();
}

void Paint(QDialog& dialog, qreal ratio)
{
    QImage image(dialog.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    dialog.render(&image);
    benchmark::DoNotOptimize(image.bits());
}

template <Dialog (*Make)()>
void CreateLayOutPaint(benchmark::State& state, qreal ratio)
{
    {
        Dialog warm = Make(); // fonts, styles and icons that a process's first dialog loads
        LayOut(*warm.Window, kWideDialog);
        Paint(*warm.Window, ratio);
    }
    for (auto _ : state) {
        Dialog d = Make();
        LayOut(*d.Window, kWideDialog);
        Paint(*d.Window, ratio);
    }
}

// Every resize goes between a wide and a narrow dialog, so that every caption
// wraps again.
template <Dialog (*Make)()>
void ResizeAndPaint(benchmark::State& state, qreal ratio)
{
    Dialog d = Make();
    LayOut(*d.Window, kWideDialog);
    Paint(*d.Window, ratio);
    bool narrow = true;
    for (auto _ : state) {
        LayOut(*d.Window, narrow ? kNarrowDialog : kWideDialog);
        Paint(*d.Window, ratio);
        narrow = !narrow;
    }
}

void MoveTo(QWidget* widget, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The mouse crosses each caption: a point on its first line's text, then one
// beside it, in turn (one move per widget per iteration).
template <Dialog (*Make)()>
void MouseMoves(benchmark::State& state, qreal ratio)
{
    Dialog d = Make();
    LayOut(*d.Window, kWideDialog);
    Paint(*d.Window, ratio);
    bool beside = false;
    for (auto _ : state) {
        for (QWidget* w : d.Captions)
            MoveTo(w, beside ? QPoint(w->width() - 3, w->height() / 2) : QPoint(w->width() / 3, w->height() / 2));
        beside = !beside;
    }
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

template <Dialog (*Make)()>
void Memory(benchmark::State& state)
{
    {
        Dialog warm = Make();
        LayOut(*warm.Window, kWideDialog);
        Paint(*warm.Window, 1);
    }
    double bytesPerDialog = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        std::vector<Dialog> dialogs;
        for (int i = 0; i < kDialogsForMemory; ++i) {
            dialogs.push_back(Make());
            LayOut(*dialogs.back().Window, kWideDialog);
            Paint(*dialogs.back().Window, 1);
        }
        bytesPerDialog = static_cast<double>(HeapInUse() - before) / kDialogsForMemory;
    }
    state.counters[counter::KilobytesPerDialog] = bytesPerDialog / 1024;
}

template <Dialog (*Make)()>
void RegisterSide(const char* side)
{
    using namespace figure;
    for (const int ratio : {1, 2}) {
        const std::string at = std::string(side) + "/" + std::to_string(ratio);
        const qreal r = ratio;
        benchmark::RegisterBenchmark(BenchName(DialogCreatePaint, at).c_str(), [r](benchmark::State& s) {
            CreateLayOutPaint<Make>(s, r);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(DialogResize, at).c_str(), [r](benchmark::State& s) {
            ResizeAndPaint<Make>(s, r);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(DialogMouseMove, at).c_str(), [r](benchmark::State& s) {
            MouseMoves<Make>(s, r);
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(BenchName(DialogMemory, side).c_str(), Memory<Make>);
}

} // namespace

void SaveDialogPictures(const std::string& folder)
{
    const auto save = [&](Dialog d, const char* side) {
        for (const int width : {kWideDialog, kNarrowDialog}) {
            LayOut(*d.Window, width);
            for (const int ratio : {1, 2}) {
                QImage image(d.Window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                d.Window->render(&image);
                image.save(QString::fromStdString(
                    folder + "/dialog-" + side + "-" + std::to_string(width) + "-" + std::to_string(ratio) + ".png"));
            }
        }
    };
    save(MakeOurDialog(), "ours");
    save(MakeQtDialog(), "qt");
}

void RegisterDialogBenchmarks()
{
    RegisterSide<MakeOurDialog>(kOurDialog);
    RegisterSide<MakeQtDialog>(kQtDialog);
}

} // namespace htmlbtns::bench
