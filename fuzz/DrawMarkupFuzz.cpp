// Paints, hit-tests and measures any markup the three ways the controls call
// DrawMarkup, with word wrap on and off. Every seed stays a plain caption: the
// options a control would pass come from a hash of the input. Captions may name
// pictures: a container holds a still picture, an icon and an animated GIF
// (STILL, ICON, ANIM), the program's resources hold ICON and BROKEN for
// "RES://", an image list holds three 16 x 16 images for "IDX:", and a small
// folder holds files for "FILE://" (kFolder: nested folders, odd names, a file
// that does not decode, a pipe, a link to itself and one to the folder above).
// Which sources a caption may use, the encoding (Windows-1252 or UTF-8) and
// the direction come from the hash too.

#include "FuzzApplication.h"

#include "markup/DrawMarkup.h"
#include "pictures/HTMLPictureCache.h"
#include "pictures/PictureContainer.h"
#include "platform/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Stream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace htmlbtns {
namespace {

constexpr int kImageWidth = 64;
constexpr int kImageHeight = 32;
constexpr int kGridX[] = {-1, 9, 30, 63};
constexpr int kGridY[] = {0, 8, 20};

std::uint64_t HashOf(const std::uint8_t* data, std::size_t size)
{
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Hands out the bits of the option word, low bits first.
class OptionBits {
public:
    explicit OptionBits(std::uint64_t word) : word_(word) { }
    unsigned Take(unsigned bits)
    {
        const auto v = static_cast<unsigned>(word_ & ((1u << bits) - 1));
        word_ >>= bits;
        return v;
    }
    bool Flag() { return Take(1) != 0; }

private:
    std::uint64_t word_;
};

std::vector<std::uint8_t> FixtureBytes(const char* name)
{
    std::ifstream file(std::string(HTMLBTNS_FIXTURES_DIR) + "/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

constexpr const char* kFolder = "/tmp/htmlbtns-fuzz-pictures";

void MakePictureFolder()
{
    namespace fs = std::filesystem;
    const fs::path root(kFolder);
    fs::remove_all(root);
    fs::create_directories(root / "Nested" / "Deeper");
    const fs::path fixtures = fs::path(HTMLBTNS_FIXTURES_DIR) / "pictures";
    for (const auto& [from, to] :
        {std::pair{"one-frame-20x20.gif", "MiXeD.GIF"}, std::pair{"three-frames.gif", "Nested/Deeper/three frames.gif"},
            std::pair{"several-sizes.ico", "Odd & (name) \xc3\x9c.ico"}, std::pair{"not-an-image.bin", "broken.png"}})
        fs::copy_file(fixtures / from, root / to);
    fs::create_symlink("loop", root / "loop");
    fs::create_symlink("..", root / "Nested" / "up");
    mkfifo((root / "pipe.gif").c_str(), 0600);
}

TPictureContainer& Pictures()
{
    static TPictureContainer* container = [] {
        auto* c = new TPictureContainer(nullptr);
        for (const auto& [name, file] : {std::pair{"STILL", "one-frame-20x20.gif"},
                 std::pair{"ICON", "several-sizes.ico"}, std::pair{"ANIM", "three-frames.gif"}}) {
            TPictureItem* item = c->Items().Add();
            item->SetName(name);
            TMemoryStream stream(FixtureBytes(file));
            item->Picture().LoadFromStream(&stream);
        }
        c->Items().Items(2)->Picture().SetFrame(2); // a frame at an offset
        return c;
    }();
    return *container;
}

TImageList& Images()
{
    static TImageList* images = [] {
        auto* list = new TImageList(nullptr);
        for (const TColor color : {clRed, clLime, clBlue}) {
            TBitmap b(16, 16);
            b.Canvas().Brush().SetColor(color);
            b.Canvas().FillRect({2, 2, 14, 14});
            list->Add(b);
        }
        return list;
    }();
    return *images;
}

MarkupRequest RequestFrom(OptionBits& bits)
{
    MarkupRequest r;
    r.FocusAnchorIndex = static_cast<int>(bits.Take(2)) - 1;
    r.HoverAnchorIndex = static_cast<int>(bits.Take(2));
    r.ShadowOffset = static_cast<int>(bits.Take(2));
    r.KeepColors = bits.Flag();
    r.BlinkVisible = bits.Flag();
    r.HoverOnly = bits.Flag();
    r.HoverBrushColor = bits.Flag() ? clYellow : clNone;
    r.HoverFontColor = bits.Flag() ? clRed : clNone;
    r.ScaleImages = bits.Flag();
    r.ImageScale = 0.25 * (1 + bits.Take(3));
    r.PictureContainer = &Pictures();
    r.Images = &Images();
    r.PictureSources = bits.Flag() ? psAllPictureSources : bits.Take(5);
    return r;
}

// What every call must leave as it found it, whatever the markup.
void CheckCanvasRestored(TCanvas& canvas, const TFont& font, TColor brush)
{
    if (!(canvas.Font() == font) || canvas.Brush().Color() != brush || canvas.FontEscapement() != 0)
        std::abort();
}

void CheckResult(const MarkupResult& r)
{
    if (r.MeasuredHeight <= 0 || r.AnchorIndexAtPoint < -1 || r.AnchorIndexAtPoint > r.AnchorCount)
        std::abort();
}

bool SameResult(const MarkupResult& a, const MarkupResult& b)
{
    return a.AnchorHit == b.AnchorHit && a.AnchorAtPoint == b.AnchorAtPoint && a.PlainText == b.PlainText
        && a.FocusedAnchor == b.FocusedAnchor && a.MeasuredWidth == b.MeasuredWidth
        && a.MeasuredHeight == b.MeasuredHeight && a.AnchorCount == b.AnchorCount
        && a.AnchorIndexAtPoint == b.AnchorIndexAtPoint && a.AnchorRect == b.AnchorRect;
}

// A hit test answered from a kept layout must equal one that lays the caption
// out afresh.
void CheckAgainstFreshLayout(
    TCanvas& canvas, const std::string& markup, const MarkupRequest& request, const MarkupResult& kept)
{
    ClearMarkupCaches();
    if (!SameResult(kept, DrawMarkup(canvas, markup, request)))
        std::abort();
}

} // namespace
} // namespace htmlbtns

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    htmlbtns::EnsureFuzzApplication();
    htmlbtns::MakePictureFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace htmlbtns;
    // Each input starts and ends with the engine's caches empty: results do not
    // depend on earlier inputs, and what an input allocates it frees.
    ClearMarkupCaches();
    static TBitmap bitmap(kImageWidth, kImageHeight);
    TCanvas& canvas = bitmap.Canvas();
    const std::string markup(reinterpret_cast<const char*>(data), size);
    OptionBits bits(HashOf(data, size));

    TFont base;
    base.SetSize(6 + static_cast<int>(bits.Take(4)));
    canvas.SetFont(base);
    canvas.Brush().SetColor(clBtnFace);
    MarkupRequest request = RequestFrom(bits);
    // A control's cache lives as long as the control: here, one input.
    THTMLPictureCache cache;
    request.PictureCache = &cache;
    const int measureWidth = 1 + static_cast<int>(bits.Take(14) % 10000);
    const bool checkWrapped = bits.Flag();
    const int checkX = kGridX[bits.Take(2)];
    // As the widget classes call it: UTF-8, in either direction, so that the
    // bidi, line-break and wrapping paths of other scripts are reached too.
    request.Encoding = bits.Flag() ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
    request.RightToLeft = bits.Flag();
    const TRect image{0, 0, kImageWidth, kImageHeight};

    for (const bool wordWrap : {true, false}) {
        request.WordWrap = wordWrap;
        request.Bounds = image;
        request.HitTestOnly = false;
        request.MeasureOnly = false;
        CheckResult(DrawMarkup(canvas, markup, request));
        CheckCanvasRestored(canvas, base, clBtnFace);

        request.HitTestOnly = true;
        for (const int y : kGridY)
            for (const int x : kGridX) {
                request.HitX = x;
                request.HitY = y;
                const MarkupResult r = DrawMarkup(canvas, markup, request);
                CheckResult(r);
                // Laying out afresh costs a whole call: one point of the grid is enough.
                if (wordWrap == checkWrapped && x == checkX && y == kGridY[1])
                    CheckAgainstFreshLayout(canvas, markup, request, r);
            }
        request.HitTestOnly = false;
        request.HitX = 0;
        request.HitY = 0;

        request.MeasureOnly = true;
        request.Bounds = {0, 0, measureWidth, kImageHeight};
        CheckResult(DrawMarkup(canvas, markup, request));
        CheckCanvasRestored(canvas, base, clBtnFace);
        if (wordWrap == checkWrapped)
            CheckAgainstFreshLayout(canvas, markup, request, DrawMarkup(canvas, markup, request));
    }
    ClearMarkupCaches();
    return 0;
}
