#include "VisualLine.h"

#include <algorithm>

namespace htmlbtns {

namespace {

// An image reads as an object replacement character: neutral, it takes the
// direction of the text around it.
constexpr std::string_view kObject = "\xEF\xBF\xBC";

int MeasuredWidth(TCanvas& canvas, std::string_view text, TTextFormat format)
{
    TRect r{0, 0, 0, 0};
    canvas.DrawTextEx(text, r, format | DT_CALCRECT);
    return r.Right - r.Left;
}

// An accelerator's "&" goes with the character it marks. A neutral "&" takes
// the direction of the text before it: where the direction changes between
// the two, the run before gives the "&" up, or the character would be drawn
// without its underline ("&&" is a literal "&", and stays).
void KeepMarksWithTheirCharacters(std::vector<TBidiRun>& runs, std::string_view text)
{
    for (std::size_t k = 0; k + 1 < runs.size(); ++k) {
        std::size_t marks = 0;
        while (marks < runs[k].End - runs[k].Begin && text[runs[k].End - 1 - marks] == '&')
            ++marks;
        if (marks % 2 == 1) {
            --runs[k].End;
            --runs[k + 1].Begin;
        }
    }
    std::erase_if(runs, [](const TBidiRun& run) { return run.Begin == run.End; });
}

} // namespace

std::string LineText(std::span<const LinePiece> pieces)
{
    std::string text;
    for (const LinePiece& p : pieces)
        text += p.Image ? kObject : std::string_view(p.Text);
    return text;
}

PlacedLine PlaceInVisualOrder(
    TCanvas& canvas, std::span<const LinePiece> pieces, TTextFormat format, TBaseDirection base, int startX)
{
    const std::string text = LineText(pieces);
    if (!HoldsRightToLeft(text))
        return {};
    std::vector<std::size_t> starts;
    starts.reserve(pieces.size());
    for (std::size_t at = 0; const LinePiece& p : pieces) {
        starts.push_back(at);
        at += p.Image ? kObject.size() : p.Text.size();
    }

    std::vector<TBidiRun> runs = BidiRuns(text, base);
    KeepMarksWithTheirCharacters(runs, text);
    const TFont font = canvas.Font();
    PlacedLine line;
    std::vector<std::uint8_t> levels;
    std::size_t r = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const LinePiece& p = pieces[i];
        if (!p.Image && p.Text.empty())
            continue;
        const std::size_t begin = starts[i];
        const std::size_t end = begin + (p.Image ? kObject.size() : p.Text.size());
        while (r < runs.size() && runs[r].End <= begin)
            ++r;
        if (!p.Image)
            canvas.SetFont(p.Font);
        for (std::size_t k = r; k < runs.size() && runs[k].Begin < end; ++k) {
            const bool rightToLeft = runs[k].Level % 2 == 1;
            VisualSegment s{static_cast<int>(i), 0, 0, 0, p.ImageWidth, rightToLeft};
            if (!p.Image) {
                s.From = std::max(begin, runs[k].Begin) - begin;
                s.To = std::min(end, runs[k].End) - begin;
                const std::string_view stretch = std::string_view(p.Text).substr(s.From, s.To - s.From);
                s.Width = MeasuredWidth(canvas, stretch, format | (rightToLeft ? DT_RTLREADING : 0));
            }
            line.Segments.push_back(s);
            levels.push_back(runs[k].Level);
            if (p.Image)
                break; // its one character lies in one run
        }
    }
    canvas.SetFont(font);

    int x = startX;
    for (const std::size_t i : VisualOrder(levels)) {
        line.Segments[i].X = x;
        x += line.Segments[i].Width;
    }
    line.Width = x;
    return line;
}

} // namespace htmlbtns
