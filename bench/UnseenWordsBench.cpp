// A caption painted for the first time, fairly: the fonts already resolved on
// both sides (Qt's font cache stays warm between documents, so ours does too),
// and words that neither side has seen. Each call shows the caption with every
// word changed by a suffix of its own, taken from a pool made before timing
// and larger than the engine's word cache keeps.

#include "BenchNames.h"
#include "BenchSetup.h"

#include "markup/DrawMarkup.h"
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QTextDocument>

#include <cctype>
#include <string>
#include <vector>

namespace htmlbtns::bench {

namespace {

constexpr int kVariants = 4096;

// The text with a suffix (variant written in letters) after every word, tags
// and entities left as they are.
std::string WithUnseenWords(const std::string& text, int variant)
{
    std::string suffix;
    for (int v = variant + 26 * 26; v > 0; v /= 26)
        suffix += static_cast<char>('a' + v % 26);
    std::string out;
    bool inTag = false;
    bool inEntity = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (c == '&')
            inEntity = true;
        else if (c == ';')
            inEntity = false;
        const bool wordEnds = std::isalpha(static_cast<unsigned char>(c))
            && (i + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1])));
        if (wordEnds && !inTag && !inEntity)
            out += suffix;
    }
    return out;
}

struct Variants {
    std::vector<std::string> Markup;
    std::vector<std::string> Html;
};

Variants MakeVariants(const BenchCaption& caption)
{
    Variants v;
    for (int i = 0; i < kVariants; ++i) {
        v.Markup.push_back(WithUnseenWords(caption.Markup, i));
        v.Html.push_back(WithUnseenWords(caption.Html, i));
    }
    return v;
}

void Ours(benchmark::State& state, const BenchCaption& caption)
{
    const Variants v = MakeVariants(caption);
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    MarkupRequest request;
    request.Bounds = {0, 0, caption.Width, caption.Height};
    std::size_t next = 0;
    for (auto _ : state) {
        TCanvas canvas(painter);
        canvas.Brush().SetColor(clBtnFace);
        benchmark::DoNotOptimize(DrawMarkup(canvas, v.Markup[next], request));
        next = (next + 1) % v.Markup.size();
    }
}

void Qt(benchmark::State& state, const BenchCaption& caption)
{
    const Variants v = MakeVariants(caption);
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    const QRectF clip(0, 0, caption.Width, caption.Height);
    std::size_t next = 0;
    for (auto _ : state) {
        QTextDocument document;
        document.setDefaultFont(CaptionFont());
        document.setDocumentMargin(0);
        document.setTextWidth(caption.Width);
        document.setHtml(QString::fromUtf8(v.Html[next]));
        document.drawContents(&painter, clip);
        next = (next + 1) % v.Html.size();
    }
}

} // namespace

void RegisterUnseenWordsBenchmarks()
{
    for (const BenchCaption& caption : BenchCaptions()) {
        const BenchCaption* c = &caption;
        benchmark::RegisterBenchmark(BenchName(figure::OurUnseenWords, c->Name).c_str(), [c](benchmark::State& s) {
            Ours(s, *c);
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(BenchName(figure::QtUnseenWords, c->Name).c_str(), [c](benchmark::State& s) {
            Qt(s, *c);
        })->Unit(benchmark::kMicrosecond);
    }
}

} // namespace htmlbtns::bench
