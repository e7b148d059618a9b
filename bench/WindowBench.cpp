// The whole demonstration window: TForm1 created from its stored description
// and painted once off-screen, against a plain Qt window of the same controls
// with the same captions in rich-text QLabels. Both the time and the heap that
// one window adds.

#include "BenchCaptions.h"
#include "BenchNames.h"
#include "BenchSetup.h"

#include "demo/MainForm.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <malloc.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace htmlbtns::bench {

namespace {

constexpr int kWindowWidth = 393;
constexpr int kWindowHeight = 489;
constexpr int kWindowsForMemory = 20;

struct Place {
    int Left, Top, Width, Height;
};

// A control without text and the caption beside it (or on it) in a rich-text label.
template <class Control>
void AddCaptioned(QWidget& parent, const Place& p, const std::string& html, int captionLeft)
{
    auto* control = new Control(&parent);
    control->setGeometry(p.Left, p.Top, p.Width, p.Height);
    auto* label = new QLabel(QString::fromStdString(html), control);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setFont(CaptionFont());
    label->setGeometry(captionLeft, 0, p.Width - captionLeft, p.Height);
}

void AddLabel(QWidget& parent, const char* text, int left, int top)
{
    auto* label = new QLabel(text, &parent);
    label->setFont(CaptionFont());
    label->move(left, top);
    label->adjustSize();
}

const BenchCaption& Caption(const std::string& name)
{
    for (const BenchCaption& c : BenchCaptions())
        if (c.Name == name)
            return c;
    throw std::logic_error("no caption " + name);
}

// The demonstration window as a Qt programmer would build it: 5 + 1 check
// boxes, 5 radio buttons, 3 push buttons, a group box of 5 radio buttons, the
// 18 captions in rich-text labels and 4 plain labels, at the window's places.
std::unique_ptr<QWidget> MakeQtWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kWindowWidth, kWindowHeight);
    window->setFont(CaptionFont());
    (new QCheckBox("Right aligned controls", window.get()))->setGeometry(8, 8, 145, 17);
    const char* kinds[] = {"standard", "flat", "borland", "orlix", "multiline"};
    const Place radios[] = {{8, 36, 177, 20}, {8, 56, 177, 20}, {8, 74, 177, 20}, {8, 94, 180, 20}, {8, 113, 177, 43}};
    const Place checks[] = {
        {208, 37, 155, 22}, {208, 56, 155, 22}, {208, 75, 155, 21}, {205, 94, 162, 21}, {208, 113, 155, 36}};
    for (int i = 0; i < 5; ++i) {
        AddCaptioned<QRadioButton>(*window, radios[i], Caption(std::string("radio ") + kinds[i]).Html, 18);
        AddCaptioned<QCheckBox>(*window, checks[i], Caption(std::string("check ") + kinds[i]).Html, 18);
    }
    AddLabel(*window, "Normal button style", 8, 160);
    AddLabel(*window, ".NET flat button style", 136, 160);
    AddLabel(*window, "Color button", 264, 160);
    const char* buttons[] = {"button native", "button flat", "button colours"};
    for (int i = 0; i < 3; ++i)
        AddCaptioned<QPushButton>(*window, {8 + 128 * i, 184, 121, 57}, Caption(buttons[i]).Html, 4);
    auto* group = new QGroupBox("HTML RadioGroup with PictureContainer", window.get());
    group->setGeometry(8, 248, 377, 217);
    const char* items[] = {"group cpu", "group network", "group printer", "group screen", "group cd"};
    for (int i = 0; i < 5; ++i)
        AddCaptioned<QRadioButton>(*group, {8, 16 + 39 * i, 367, 39}, Caption(items[i]).Html, 18);
    auto* link = new QLabel("<a href=\"https://example.org/docs\">https://example.org/docs</a>", window.get());
    link->move(248, 472);
    link->adjustSize();
    return window;
}

QWidget& WidgetOf(TForm1& form) { return *form.Widget(); }
QWidget& WidgetOf(QWidget& widget) { return widget; }

std::unique_ptr<TForm1> MakeOurWindow() { return std::make_unique<TForm1>(nullptr); }

// Renders the window into an image as its first paint would.
template <class Window>
void PaintOnce(Window& window, QImage& image)
{
    WidgetOf(window).render(&image);
}

template <auto Make>
void CreateAndPaint(benchmark::State& state)
{
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    {
        auto warm = Make(); // fonts, styles and resources that the first window of a process loads
        PaintOnce(*warm, image);
    }
    for (auto _ : state) {
        auto window = Make();
        PaintOnce(*window, image);
        benchmark::DoNotOptimize(image.bits());
    }
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap that one more window, created and painted, keeps while it lives.
template <auto Make>
void Memory(benchmark::State& state)
{
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    {
        auto warm = Make();
        PaintOnce(*warm, image);
    }
    double bytesPerWindow = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = HeapInUse();
        std::vector<decltype(Make())> windows;
        for (int i = 0; i < kWindowsForMemory; ++i) {
            windows.push_back(Make());
            PaintOnce(*windows.back(), image);
        }
        bytesPerWindow = static_cast<double>(HeapInUse() - before) / kWindowsForMemory;
    }
    state.counters[counter::KilobytesPerWindow] = bytesPerWindow / 1024;
}

} // namespace

void RegisterWindowBenchmarks()
{
    using namespace figure;
    benchmark::RegisterBenchmark(BenchName(OurWindowCreatePaint, "TForm1").c_str(), CreateAndPaint<MakeOurWindow>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchName(QtWindowCreatePaint, "QWidget").c_str(), CreateAndPaint<MakeQtWindow>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchName(OurWindowMemory, "TForm1").c_str(), Memory<MakeOurWindow>);
    benchmark::RegisterBenchmark(BenchName(QtWindowMemory, "QWidget").c_str(), Memory<MakeQtWindow>);
}

int OurWindowComponentCount()
{
    const TForm1 form(nullptr);
    return form.ComponentCount();
}

} // namespace htmlbtns::bench
