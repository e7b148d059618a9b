// Measuring and painting captions of 1 KB to 1 MB: time must grow linearly.
// A long text in a label beside QLabel's rich text: no slower.
// Painting lays out and draws every line (the bounds hold the whole caption);
// the image stays small, so pixels below it are clipped away.

#include "BenchNames.h"
#include "BenchSetup.h"

#include "markup/DrawMarkup.h"
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include <htmlbtns/widgets/MarkupLabel.h>

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace htmlbtns::bench {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kKilobyte = 1000; // decimal, so that every step is exactly ten times the last
constexpr std::size_t kLongLabelBytes = 300 * kKilobyte;

struct GrowthCase {
    const char* Kind;
    GrowthKind Markup;
};
constexpr GrowthCase kKinds[] = {
    {"ordinary", GrowthKind::Ordinary}, {"entities", GrowthKind::Entities}, {"plain", GrowthKind::Plain}};

MarkupResult Run(QPainter& painter, const std::string& markup, const MarkupRequest& request)
{
    TCanvas canvas(painter);
    canvas.Brush().SetColor(clBtnFace);
    return DrawMarkup(canvas, markup, request);
}

void Growth(benchmark::State& state, GrowthKind kind, bool paint)
{
    const std::string markup = GrowthMarkup(kind, static_cast<std::size_t>(state.range(0)));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MarkupRequest request;
    request.Bounds = {0, 0, kWidth, kHeight};
    request.MeasureOnly = true;
    const int height = Run(painter, markup, request).MeasuredHeight;
    if (paint) {
        request.MeasureOnly = false;
        request.Bounds.Bottom = height;
    }
    // Every call starts from empty caches, so that no size is answered from an
    // earlier call's work.
    for (auto _ : state) {
        state.PauseTiming();
        ClearMarkupCaches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Run(painter, markup, request));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// A window 300 pixels wide made, laid out and painted with a label of the
// plain paragraph, as a program shows a long text.
template <typename MakeLabel>
void LongLabel(benchmark::State& state, MakeLabel make)
{
    const QString text = QString::fromStdString(GrowthMarkup(GrowthKind::Plain, kLongLabelBytes));
    for (auto _ : state) {
        ClearMarkupCaches();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(make(text));
        window.resize(300, 400);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

} // namespace

void RegisterGrowthBenchmarks()
{
    benchmark::RegisterBenchmark(BenchName(figure::OurLongLabel, "plain").c_str(), [](benchmark::State& s) {
        LongLabel(s, [](const QString& text) { return new MarkupLabel(text); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(BenchName(figure::QtLongLabel, "plain").c_str(), [](benchmark::State& s) {
        LongLabel(s, [](const QString& text) {
            auto* label = new QLabel(text);
            label->setTextFormat(Qt::RichText);
            label->setWordWrap(true);
            return label;
        });
    })->Unit(benchmark::kMillisecond);
    for (const GrowthCase& g : kKinds) {
        for (const bool paint : {false, true}) {
            const std::string name = BenchName(paint ? figure::GrowthPaint : figure::GrowthMeasure, g.Kind);
            benchmark::RegisterBenchmark(
                name.c_str(), [kind = g.Markup, paint](benchmark::State& s) { Growth(s, kind, paint); })
                ->Arg(kKilobyte)
                ->Arg(10 * kKilobyte)
                ->Arg(100 * kKilobyte)
                ->Arg(1000 * kKilobyte)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace htmlbtns::bench
