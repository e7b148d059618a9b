// A caption with a picture: ours names a picture container's 32 x 32 icon,
// Qt's rich text an <img> of the same image added to the document as a
// resource. The picture is decoded before timing on both sides, as a form's
// container and a program's resources are; a first paint then lays out and
// draws the caption with the picture, a repaint draws it again.

#include "BenchNames.h"
#include "BenchSetup.h"

#include "markup/DrawMarkup.h"
#include "pictures/PictureContainer.h"
#include "platform/Canvas.h"
#include "platform/graphics/Stream.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace htmlbtns::bench {

namespace {

const BenchCaption& PictureCaption()
{
    // The markup names the container item CPU, and the HTML names the lowercase resource url "cpu"
    // that SetUpPictureDocument adds.
    static const BenchCaption caption{kPictureCaptionName, "<IMG src=\"CPU\" align=\"middle\"> Upgrade <B>CPU</B>",
        "<img src=\"cpu\" style=\"vertical-align: middle\"> Upgrade <b>CPU</b>", 200, 40, false};
    return caption;
}

std::vector<std::uint8_t> IconBytes()
{
    // Reads the whole icon file from the folder the build defines as HTMLBTNS_PICTURE_FIXTURES.
    // Both sides decode these bytes.
    std::ifstream in(std::string(HTMLBTNS_PICTURE_FIXTURES) + "/several-sizes.ico", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TPictureContainer& Container()
{
    // Built and decoded once, on the first call, which happens outside any timed loop.
    static std::unique_ptr<TPictureContainer> container = [] {
        auto c = std::make_unique<TPictureContainer>(nullptr);
        TPictureItem* item = c->Items().Add();
        item->SetName("CPU");
        TMemoryStream stream(IconBytes());
        item->Picture().LoadFromStream(&stream);
        return c;
    }();
    return *container;
}

QImage QtIcon()
{
    const std::vector<std::uint8_t> bytes = IconBytes();
    QImage image;
    // Names the ICO format explicitly rather than leaving Qt to detect it.
    image.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "ICO");
    // The 32 x 32 picture ours shows.
    return image.width() == 32 ? image : image.scaled(32, 32);
}

// With firstPaint, our markup caches are emptied untimed before each pass, so every pass lays out
// from scratch. Otherwise the caches stay warm after the first pass, and the figure is a repaint.
// The image and painter last across passes, and only the canvas is new each time.
void Ours(benchmark::State& state, bool firstPaint)
{
    const BenchCaption& caption = PictureCaption();
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    MarkupRequest request;
    request.Bounds = {0, 0, caption.Width, caption.Height};
    request.PictureContainer = &Container();
    for (auto _ : state) {
        if (firstPaint) {
            state.PauseTiming();
            ClearMarkupCaches();
            state.ResumeTiming();
        }
        TCanvas canvas(painter);
        // Each fresh canvas gets the button-face brush colour before drawing.
        canvas.Brush().SetColor(clBtnFace);
        benchmark::DoNotOptimize(DrawMarkup(canvas, caption.Markup, request));
    }
}

void SetUpPictureDocument(QTextDocument& document, const QImage& icon)
{
    const BenchCaption& caption = PictureCaption();
    document.setDefaultFont(CaptionFont());
    document.setDocumentMargin(0);
    document.setTextWidth(caption.Width);
    document.addResource(QTextDocument::ImageResource, QUrl("cpu"), icon);
    document.setHtml(QString::fromUtf8(caption.Html));
}

void Qt(benchmark::State& state, bool firstPaint)
{
    const BenchCaption& caption = PictureCaption();
    QImage image = CaptionImage(caption);
    QPainter painter(&image);
    const QRectF clip(0, 0, caption.Width, caption.Height);
    // The icon is decoded once, here. Asking kept for its size lays it out before timing, and the
    // repaint figure reuses it. The first-paint figure builds a new document on each pass, so it
    // pays for parsing and layout.
    const QImage icon = QtIcon();
    QTextDocument kept;
    SetUpPictureDocument(kept, icon);
    benchmark::DoNotOptimize(kept.size());
    for (auto _ : state) {
        if (firstPaint) {
            QTextDocument document;
            SetUpPictureDocument(document, icon);
            document.drawContents(&painter, clip);
        } else {
            kept.drawContents(&painter, clip);
        }
    }
}

// Captions that must stay fast however they are written: a 1 x 1 body
// background over a 4000 x 4000 rectangle, a list 10,000 levels deep, 10,000
// images. Painted from empty caches into a 300 x 100 image (the body's into one
// of 4000 x 4000).
struct HostileCase {
    const char* Name;
    std::string Markup;
    int Side;
};

// The deep case opens 10,000 <UL> lists with one item and no closing tags. The image case refers
// to DOT 10,000 times. A Side of 0 means Hostile's 300 x 100 image.
const std::vector<HostileCase>& HostileCases()
{
    static const std::vector<HostileCase> cases = [] {
        std::string deep;
        for (int i = 0; i < 10000; ++i)
            deep += "<UL>";
        deep += "<LI>deep";
        std::string images;
        for (int i = 0; i < 10000; ++i)
            images += "<IMG src=\"DOT\">";
        return std::vector<HostileCase>{
            {"body: a 1x1 picture tiled over 4000x4000", "<BODY background=\"DOT\">x", 4000},
            {"a list 10,000 levels deep", deep, 0},
            {"10,000 images of 1x1", images, 0},
        };
    }();
    return cases;
}

TPictureContainer& DotContainer()
{
    // DOT is a 1 x 1 red picture encoded to PNG in memory. It loads through the same stream path
    // as the icon, without a fixture file.
    static std::unique_ptr<TPictureContainer> container = [] {
        auto c = std::make_unique<TPictureContainer>(nullptr);
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        dot.save(&buffer, "PNG");
        TPictureItem* item = c->Items().Add();
        item->SetName("DOT");
        TMemoryStream stream(std::vector<std::uint8_t>(png.begin(), png.end()));
        item->Picture().LoadFromStream(&stream);
        return c;
    }();
    return *container;
}

void Hostile(benchmark::State& state, const HostileCase& c)
{
    QImage image(c.Side ? c.Side : 300, c.Side ? c.Side : 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MarkupRequest request;
    request.Bounds = {0, 0, image.width(), image.height()};
    request.PictureContainer = &DotContainer();
    // Caches are cleared untimed on every pass, so each pass measures a paint from empty caches.
    for (auto _ : state) {
        state.PauseTiming();
        ClearMarkupCaches();
        state.ResumeTiming();
        TCanvas canvas(painter);
        canvas.Brush().SetColor(clBtnFace);
        benchmark::DoNotOptimize(DrawMarkup(canvas, c.Markup, request));
    }
}

} // namespace

const std::vector<std::string>& HostilePictureCaseNames()
{
    // Copies the names once, in the order HostileCases lists them.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const HostileCase& c : HostileCases())
            n.push_back(c.Name);
        return n;
    }();
    return names;
}

void RegisterCaptionPictureBenchmarks()
{
    // The lambda holds c by reference into the static vector, which lasts for the whole program,
    // so the reference still holds when the benchmark runs later.
    for (const HostileCase& c : HostileCases())
        benchmark::RegisterBenchmark(BenchName(figure::OurHostilePaint, c.Name).c_str(), [&c](benchmark::State& s) {
            Hostile(s, c);
        })->Unit(benchmark::kMicrosecond);
    const std::string name = kPictureCaptionName;
    // Registers four figures for the picture caption, ours first paint and repaint and then Qt's,
    // under the names the result table looks up.
    benchmark::RegisterBenchmark(BenchName(figure::OurPaint, name).c_str(), [](benchmark::State& s) {
        Ours(s, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchName(figure::OurRepaint, name).c_str(), [](benchmark::State& s) {
        Ours(s, false);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchName(figure::QtPaint, name).c_str(), [](benchmark::State& s) {
        Qt(s, true);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(BenchName(figure::QtRepaint, name).c_str(), [](benchmark::State& s) {
        Qt(s, false);
    })->Unit(benchmark::kMicrosecond);
}

} // namespace htmlbtns::bench
