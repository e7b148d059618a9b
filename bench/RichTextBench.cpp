// Qt's rich text on the same captions as HTML: QTextDocument as QLabel uses it.

#include "BenchNames.h"
#include "BenchSetup.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace htmlbtns::bench {

namespace {

// setHtml, layout and drawContents of a new document.
void FirstPaint(benchmark::State& state, const BenchCaption& caption)
{
    // The image and painter are made once, outside the timing, so each iteration times only
    // building a new document with SetUpDocument and drawing it into the same surface.
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    const QRectF clip(0, 0, caption.Width, caption.Height);
    for (auto _ : state) {
        // A fresh document on every pass means no layout from an earlier pass is reused, and its
        // destruction at the end of the body is timed too.
        QTextDocument document;
        SetUpDocument(document, caption);
        document.drawContents(&painter, clip);
    }
}

// drawContents of a document already laid out.
void Repaint(benchmark::State& state, const BenchCaption& caption)
{
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    const QRectF clip(0, 0, caption.Width, caption.Height);
    QTextDocument document;
    SetUpDocument(document, caption);
    // The document is set up and its size asked for before the loop, so the timed passes only
    // draw.
    benchmark::DoNotOptimize(document.size());
    for (auto _ : state)
        document.drawContents(&painter, clip);
}

// setHtml and layout: the document's size.
void Measure(benchmark::State& state, const BenchCaption& caption)
{
    for (auto _ : state) {
        QTextDocument document;
        SetUpDocument(document, caption);
        // Using the size keeps the layout work from being dropped as unused.
        benchmark::DoNotOptimize(document.size());
    }
}

// Times anchorAt on a document already set up, at one point; registration runs it twice per
// caption, once with the point over the caption and once with the point beside it.
void HitTest(benchmark::State& state, const BenchCaption& caption, QPoint point)
{
    QTextDocument document;
    SetUpDocument(document, caption);
    benchmark::DoNotOptimize(document.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(document.documentLayout()->anchorAt(point));
}

} // namespace

void RegisterRichTextBenchmarks()
{
    for (const BenchCaption& caption : BenchCaptions()) {
        // Each lambda keeps this pointer, so the captions BenchCaptions returns must stay alive
        // until the benchmarks run.
        const BenchCaption* c = &caption;
        // The hit points are worked out once per caption, at registration, not inside any timed
        // loop.
        const HitPoints points = RichTextHitPoints(caption);
        // Five benchmarks per caption, named by figure and caption, all reported in microseconds.
        benchmark::RegisterBenchmark(BenchName(figure::QtPaint, c->Name).c_str(), [c](benchmark::State& s) {
            FirstPaint(s, *c);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(figure::QtRepaint, c->Name).c_str(), [c](benchmark::State& s) {
            Repaint(s, *c);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(figure::QtMeasure, c->Name).c_str(), [c](benchmark::State& s) {
            Measure(s, *c);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(figure::QtHitOver, c->Name).c_str(),
            [c, p = points.Over](benchmark::State& s) { HitTest(s, *c, p); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(figure::QtHitBeside, c->Name).c_str(),
            [c, p = points.Beside](benchmark::State& s) { HitTest(s, *c, p); })
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace htmlbtns::bench
