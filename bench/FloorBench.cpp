// The floor: QPainter drawing only the plain text of each caption's runs in
// their fonts and colours. No engine paints the caption faster than its glyphs.

#include "BenchNames.h"
#include "BenchSetup.h"
#include "FloorRuns.h"

#include <benchmark/benchmark.h>

#include <QPainter>

namespace htmlbtns::bench {

void RegisterFloorBenchmarks()
{
    for (const BenchCaption& caption : BenchCaptions()) {
        const BenchCaption* c = &caption;
        benchmark::RegisterBenchmark(BenchName(figure::FloorPaint, c->Name).c_str(), [c](benchmark::State& state) {
            const std::vector<FloorRun> runs = FloorRunsOf(*c, CaptionFont());
            QImage image = CaptionImage(*c);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            for (auto _ : state)
                for (const FloorRun& run : runs) {
                    painter.setFont(run.Font);
                    painter.setPen(run.Color);
                    painter.drawText(run.Baseline, run.Text);
                }
        })->Unit(benchmark::kMicrosecond);
    }
}

} // namespace htmlbtns::bench
