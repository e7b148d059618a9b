// Measuring and painting captions of 1 KB to 1 MB: time must grow linearly.
// Painting lays out and draws every line (the bounds hold the whole caption);
// the image stays small, so pixels below it are clipped away.

#include "BenchNames.h"
#include "BenchSetup.h"

#include "markup/DrawMarkup.h"
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace htmlbtns::bench {

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kKilobyte = 1000; // decimal, so that every step is exactly ten times the last

struct GrowthCase {
    const char* Kind;
    GrowthKind Markup;
};
constexpr GrowthCase kKinds[] = {{"ordinary", GrowthKind::Ordinary}, {"entities", GrowthKind::Entities}};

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

} // namespace

void RegisterGrowthBenchmarks()
{
    for (const GrowthCase& g : kKinds) {
        for (const bool paint : {false, true}) {
            const std::string name =
                BenchName(paint ? figure::GrowthPaint : figure::GrowthMeasure, g.Kind);
            benchmark::RegisterBenchmark(name.c_str(),
                [kind = g.Markup, paint](benchmark::State& s) { Growth(s, kind, paint); })
                ->Arg(kKilobyte)
                ->Arg(10 * kKilobyte)
                ->Arg(100 * kKilobyte)
                ->Arg(1000 * kKilobyte)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

} // namespace htmlbtns::bench
