// Our side, through the published entry only: DrawMarkup on a TCanvas over a
// QPainter on an image, with a fresh canvas per call as a control's paint or
// mouse handler makes one (a hit test fills the one result the handler keeps). "Cold" calls start with the engine's
// caches empty (the first paint of a caption never seen); "warm" ones find what earlier calls on the same caption left
// (a repaint, a hit test on a mouse move).

#include "BenchNames.h"
#include "BenchSetup.h"

#include "markup/DrawMarkup.h"
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

namespace htmlbtns::bench {

namespace {

enum class Caches { Cold, Warm };

MarkupResult Run(QPainter& painter, const std::string& markup, const MarkupRequest& request)
{
    TCanvas canvas(painter);
    canvas.Brush().SetColor(clBtnFace);
    return DrawMarkup(canvas, markup, request);
}

// As a control's mouse handler asks: into one result kept from move to move.
void Run(QPainter& painter, const std::string& markup, const MarkupRequest& request, MarkupResult& result)
{
    TCanvas canvas(painter);
    canvas.Brush().SetColor(clBtnFace);
    DrawMarkup(canvas, markup, request, result);
}

void Register(const char* figure, const BenchCaption& caption, Caches caches, std::function<void(MarkupRequest&)> setUp)
{
    benchmark::RegisterBenchmark(BenchName(figure, caption.Name).c_str(),
        [&caption, caches, setUp](benchmark::State& state) {
            QImage image = CaptionImage(caption);
            QPainter painter(&image);
            MarkupRequest request;
            request.Bounds = {0, 0, caption.Width, caption.Height};
            setUp(request);
            Run(painter, caption.Markup, request);
            MarkupResult kept;
            for (auto _ : state) {
                if (caches == Caches::Cold) {
                    state.PauseTiming();
                    ClearMarkupCaches();
                    state.ResumeTiming();
                }
                if (request.HitTestOnly) {
                    Run(painter, caption.Markup, request, kept);
                    benchmark::DoNotOptimize(kept.AnchorHit);
                } else {
                    benchmark::DoNotOptimize(Run(painter, caption.Markup, request));
                }
            }
        })
        ->Unit(benchmark::kMicrosecond);
}

// The demonstration window's first paint: its captions one after the other,
// from empty caches, each into its own image.
void DemoWindowFirstPaint(benchmark::State& state)
{
    struct Control {
        const BenchCaption* Caption;
        QImage Image;
        std::unique_ptr<QPainter> Painter;
    };
    std::vector<Control> controls;
    for (const BenchCaption& c : BenchCaptions())
        if (c.Demo)
            controls.push_back({&c, CaptionImage(c), nullptr});
    for (Control& c : controls)
        c.Painter = std::make_unique<QPainter>(&c.Image);
    for (auto _ : state) {
        state.PauseTiming();
        ClearMarkupCaches();
        state.ResumeTiming();
        for (Control& c : controls) {
            MarkupRequest request;
            request.Bounds = {0, 0, c.Caption->Width, c.Caption->Height};
            benchmark::DoNotOptimize(Run(*c.Painter, c.Caption->Markup, request));
        }
    }
}

} // namespace

void RegisterOurBenchmarks()
{
    for (const BenchCaption& caption : BenchCaptions()) {
        const HitPoints points = OurHitPoints(caption);
        Register(figure::OurPaint, caption, Caches::Cold, [](MarkupRequest&) {});
        Register(figure::OurRepaint, caption, Caches::Warm, [](MarkupRequest&) {});
        Register(figure::OurMeasure, caption, Caches::Cold, [](MarkupRequest& r) { r.MeasureOnly = true; });
        Register(figure::OurHitOver, caption, Caches::Warm, [p = points.Over](MarkupRequest& r) {
            r.HitTestOnly = true;
            r.HitX = p.x();
            r.HitY = p.y();
        });
        Register(figure::OurHitBeside, caption, Caches::Warm, [p = points.Beside](MarkupRequest& r) {
            r.HitTestOnly = true;
            r.HitX = p.x();
            r.HitY = p.y();
        });
    }
    benchmark::RegisterBenchmark(BenchName(figure::OurWindowPaint, "demo window").c_str(), DemoWindowFirstPaint)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace htmlbtns::bench
