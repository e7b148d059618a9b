/*
 * Gathers per-iteration CPU times and counters from benchmark runs, then prints them as Markdown
 * tables against Qt, the floor and the targets. ReportRuns fills maps keyed by benchmark name. The
 * print functions look figures up again by BenchName(figure, caption), the same key the benchmarks
 * were registered under. A figure that never ran is an empty optional: it leaves a blank cell and
 * a blank verdict, and rows whose own figure is missing are dropped. ReportRuns must have seen the
 * runs before any table is printed.
 */
#include "ResultTable.h"

#include "BenchCaptions.h"
#include "BenchNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

namespace htmlbtns::bench {

void ResultCollector::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Failed runs and aggregate rows such as means or medians are skipped, so each name keeps
        // its plain iteration figure.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        // GetTimeUnitMultiplier gives units per second, so for milliseconds this is 1e6 / 1e3 =
        // 1000. A figure of 2.5 ms is stored as 2500 µs.
        const double toMicros = 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        // A later report under the same name replaces the earlier one.
        micros_[run.benchmark_name()] = run.GetAdjustedCPUTime() * toMicros;
        for (const auto& [name, value] : run.counters)
            counters_[run.benchmark_name()][name] = value;
    }
    // One dot per batch of runs on stderr shows progress without mixing into the table written to
    // the output stream.
    std::cerr << '.' << std::flush;
}

namespace {

// The engine's targets.
constexpr double kPaintVsQt = 0.5;
// Ours may take at most twice the time of drawing the bare glyphs.
constexpr double kPaintVsFloor = 2.0;
constexpr double kHitVsQt = 0.5;
// Growth sizes step tenfold, so a step near 10 is linear time. The verdict passes steps up to 12.
constexpr double kGrowthStep = 12.0;

using Micros = std::map<std::string, double>;
using Value = std::optional<double>;

struct Row {
    std::string Figure;
    Value Ours;
    Value Qt;
    Value Floor;
    // This size's time divided by the previous size's; empty for the smallest size.
    Value Step;
    // The target text with its verdict, or empty when the figures to judge are missing.
    std::string Target;
};

// Ratios always get two decimals. Times get fewer as they grow: 0.456 gives "0.46", 45.67 gives
// "45.7", 1234.6 gives "1235". Nothing gives an empty cell.
std::string Number(Value v, bool ratio)
{
    if (!v)
        return "";
    char text[32];
    if (ratio)
        std::snprintf(text, sizeof text, "%.2f", *v);
    else
        std::snprintf(text, sizeof text, *v < 1 ? "%.2f" : *v < 100 ? "%.1f" : "%.0f", *v);
    return text;
}

// Empty when either side is missing or the divisor is not positive, so no division by zero reaches
// a cell.
Value Ratio(Value a, Value b) { return a && b && *b > 0 ? Value(*a / *b) : std::nullopt; }

Value Find(const Micros& m, const std::string& figure, const std::string& caption)
{
    const auto it = m.find(BenchName(figure, caption));
    return it == m.end() ? std::nullopt : Value(it->second);
}

// The sum over the demonstration window's captions; nothing when one is missing.
Value DemoSum(const Micros& m, const std::string& figure)
{
    // With no demo captions, the sum stays 0.
    double sum = 0;
    for (const BenchCaption& c : BenchCaptions()) {
        if (!c.Demo)
            continue;
        const Value v = Find(m, figure, c.Name);
        // One missing caption empties the whole sum, so a partial run cannot pass for a faster
        // one.
        if (!v)
            return std::nullopt;
        sum += *v;
    }
    return sum;
}

std::string Verdict(bool met) { return met ? "met" : "MISSED"; }

std::string PaintTarget(Value ours, Value qt, Value floor)
{
    const Value vsQt = Ratio(ours, qt);
    const Value vsFloor = Ratio(ours, floor);
    // Both ratios are needed for a verdict. With ours 40, Qt 100 and floor 25, the ratios are 0.4
    // and 1.6, so the target is met.
    if (!vsQt || !vsFloor)
        return "";
    return "<= 0.5 Qt, <= 2 floor: " + Verdict(*vsQt <= kPaintVsQt && *vsFloor <= kPaintVsFloor);
}

std::string HitTarget(Value ours, Value qt)
{
    const Value r = Ratio(ours, qt);
    return r ? "<= 0.5 Qt: " + Verdict(*r <= kHitVsQt) : "";
}

std::vector<Row> Rows(const Micros& m)
{
    std::vector<Row> rows;
    using namespace figure;
    // Per-caption first-paint rows for the demo captions come first, then the demo sums, then the
    // other captions in full detail, then growth, the long label and pictures.
    for (const BenchCaption& c : BenchCaptions()) {
        if (!c.Demo)
            continue;
        const Value ours = Find(m, OurPaint, c.Name);
        const Value qt = Find(m, QtPaint, c.Name);
        const Value floor = Find(m, FloorPaint, c.Name);
        rows.push_back({"first paint, caches empty: " + c.Name, ours, qt, floor, {}, PaintTarget(ours, qt, floor)});
    }
    {
        const Value qt = DemoSum(m, QtPaint);
        const Value floor = DemoSum(m, FloorPaint);
        const Value window = Find(m, OurWindowPaint, "demo window");
        // The window figure is one benchmark over all demo captions, so it is set against the sums
        // of Qt's and the floor's per-caption figures. The double asterisks make the row bold.
        rows.push_back({"**first paint: the demo window's 18 captions in a row, caches emptied first**", window, qt,
            floor, {}, PaintTarget(window, qt, floor)});
        const Value ours = DemoSum(m, OurPaint);
        rows.push_back({"first paint: the 18 demo captions, caches emptied before each", ours, qt, floor, {},
            PaintTarget(ours, qt, floor)});
        const Value unseen = DemoSum(m, OurUnseenWords);
        const Value unseenQt = DemoSum(m, QtUnseenWords);
        rows.push_back({"**first paint, fonts resolved, words never seen: the 18 demo captions**", unseen, unseenQt,
            floor, {}, PaintTarget(unseen, unseenQt, floor)});
        // Repaints are listed beside the floor but get no target.
        rows.push_back({"repaint: the 18 demo captions", DemoSum(m, OurRepaint), DemoSum(m, QtRepaint), floor, {}, ""});
        rows.push_back(
            {"measure, caches empty: the 18 demo captions", DemoSum(m, OurMeasure), DemoSum(m, QtMeasure), {}, {}, ""});
        const Value over = DemoSum(m, OurHitOver);
        const Value overQt = DemoSum(m, QtHitOver);
        rows.push_back({"**hit test over text: the 18 demo captions**", over, overQt, {}, {}, HitTarget(over, overQt)});
        const Value beside = DemoSum(m, OurHitBeside);
        const Value besideQt = DemoSum(m, QtHitBeside);
        rows.push_back(
            {"**hit test beside text: the 18 demo captions**", beside, besideQt, {}, {}, HitTarget(beside, besideQt)});
    }
    for (const BenchCaption& c : BenchCaptions()) {
        if (c.Demo)
            continue;
        const Value ours = Find(m, OurPaint, c.Name);
        const Value qt = Find(m, QtPaint, c.Name);
        const Value floor = Find(m, FloorPaint, c.Name);
        rows.push_back({"first paint, caches empty: " + c.Name, ours, qt, floor, {}, PaintTarget(ours, qt, floor)});
        const Value unseen = Find(m, OurUnseenWords, c.Name);
        const Value unseenQt = Find(m, QtUnseenWords, c.Name);
        rows.push_back({"first paint, fonts resolved, words never seen: " + c.Name, unseen, unseenQt, floor, {},
            PaintTarget(unseen, unseenQt, floor)});
        rows.push_back({"repaint: " + c.Name, Find(m, OurRepaint, c.Name), Find(m, QtRepaint, c.Name), floor, {}, ""});
        rows.push_back(
            {"measure, caches empty: " + c.Name, Find(m, OurMeasure, c.Name), Find(m, QtMeasure, c.Name), {}, {}, ""});
        const Value over = Find(m, OurHitOver, c.Name);
        const Value overQt = Find(m, QtHitOver, c.Name);
        const Value beside = Find(m, OurHitBeside, c.Name);
        const Value besideQt = Find(m, QtHitBeside, c.Name);
        // The test is case-sensitive and looks for an anchor tag followed by a space. Such
        // captions get their hit rows named for the anchor and bolded.
        const bool anchors = c.Markup.find("<A ") != std::string::npos;
        rows.push_back({std::string(anchors ? "**hit test over an anchor: " : "hit test over text: ") + c.Name
                + (anchors ? "**" : ""),
            over, overQt, {}, {}, HitTarget(over, overQt)});
        rows.push_back({std::string(anchors ? "**hit test beside an anchor: " : "hit test beside text: ") + c.Name
                + (anchors ? "**" : ""),
            beside, besideQt, {}, {}, HitTarget(beside, besideQt)});
    }
    for (const char* use : {GrowthMeasure, GrowthPaint}) {
        for (const char* kind : {"ordinary", "entities", "plain"}) {
            // previous is reset for each kind, so the 1 KB row of every kind has no step.
            Value previous;
            for (const int kilobytes : {1, 10, 100, 1000}) {
                // Keys end in the decimal byte count, such as "plain/10000", which matches the
                // sizes the growth benchmarks run.
                const Value v = Find(m, use, std::string(kind) + "/" + std::to_string(kilobytes * 1000));
                const Value step = Ratio(v, previous);
                const std::string size = kilobytes == 1000 ? "1 MB" : std::to_string(kilobytes) + " KB";
                // use is always one of the two figure pointers from the list, so comparing it to
                // GrowthMeasure picks the label.
                const std::string what =
                    std::string(use == GrowthMeasure ? "measure" : "paint") + ", " + kind + " markup, " + size;
                rows.push_back(
                    {"growth: " + what, v, {}, {}, step, step ? "step <= 12: " + Verdict(*step <= kGrowthStep) : ""});
                // An empty figure also empties the next step, since Ratio needs both sides.
                previous = v;
            }
        }
    }
    {
        const Value ours = Find(m, OurLongLabel, "plain");
        const Value qt = Find(m, QtLongLabel, "plain");
        const Value r = Ratio(ours, qt);
        // The long label passes when ours takes no longer than Qt's.
        rows.push_back({"label of a 300 KB plain paragraph in a 300 px window: made, laid out, painted", ours, qt, {},
            {}, r ? "<= 1 Qt: " + Verdict(*r <= 1.0) : ""});
    }
    rows.push_back({std::string("first paint, caches empty: ") + kPictureCaptionName,
        Find(m, OurPaint, kPictureCaptionName), Find(m, QtPaint, kPictureCaptionName), {}, {}, ""});
    rows.push_back({std::string("repaint: ") + kPictureCaptionName, Find(m, OurRepaint, kPictureCaptionName),
        Find(m, QtRepaint, kPictureCaptionName), {}, {}, ""});
    // These rows have only our figure, so they show a time with no comparison or verdict.
    for (const std::string& name : HostilePictureCaseNames())
        rows.push_back({"paint, caches empty: " + name, Find(m, OurHostilePaint, name), {}, {}, {}, ""});
    // Pictures have no target; their Qt figure is the image reader on the same bytes.
    for (const std::string& name : PictureCaseNames()) {
        rows.push_back({"picture decode vs Qt's image reader: " + name, Find(m, OurPictureDecode, name),
            Find(m, QtPictureDecode, name), {}, {}, ""});
        rows.push_back({"picture draw vs QPainter::drawImage: " + name, Find(m, OurPictureDraw, name),
            Find(m, QtPictureDraw, name), {}, {}, ""});
    }
    return rows;
}

} // namespace

void PrintResultTable(const Micros& micros, std::ostream& out)
{
    out << "| figure | ours (µs) | Qt rich text, unless named (µs) | ours / Qt | floor (µs) | ours / floor | "
           "growth step | target |\n"
        << "|---|---:|---:|---:|---:|---:|---:|---|\n";
    // Ratio columns are computed here from the row's figures, not stored in the row.
    for (const Row& r : Rows(micros)) {
        // Rows whose own figure did not run are left out altogether rather than printed blank.
        if (!r.Ours)
            continue;
        out << "| " << r.Figure << " | " << Number(r.Ours, false) << " | " << Number(r.Qt, false) << " | "
            << Number(Ratio(r.Ours, r.Qt), true) << " | " << Number(r.Floor, false) << " | "
            << Number(Ratio(r.Ours, r.Floor), true) << " | " << Number(r.Step, true) << " | " << r.Target << " |\n";
    }
}

namespace {

// One target: a figure of ours against Qt's, or the worst of several.
struct Target {
    std::string Figure;
    Value Ours;
    Value Qt;
    // When set, this ratio is judged in place of Ours / Qt, and those two cells stay blank.
    Value Worst; // the highest ratio of several figures, when the row stands for them
    // The highest ratio that still meets the target.
    double Most;
};

// Empty when the benchmark or its counter is absent.
Value Counter(const std::map<std::string, Micros>& counters, const std::string& name, const char* counterName)
{
    const auto it = counters.find(name);
    if (it == counters.end())
        return std::nullopt;
    const auto c = it->second.find(counterName);
    return c == it->second.end() ? std::nullopt : Value(c->second);
}

// The highest ours / Qt of one figure over the demo captions, each on its own.
Value WorstDemoRatio(const Micros& m, const char* ours, const char* qt)
{
    Value worst;
    for (const BenchCaption& c : BenchCaptions()) {
        if (!c.Demo)
            continue;
        const Value r = Ratio(Find(m, ours, c.Name), Find(m, qt, c.Name));
        // Any demo caption lacking either figure empties the result, as in DemoSum.
        if (!r)
            return std::nullopt;
        worst = worst ? std::max(*worst, *r) : *r;
    }
    return worst;
}

} // namespace

void PrintTargetTable(const Micros& m, const std::map<std::string, Micros>& counters, std::ostream& out)
{
    using namespace figure;
    // Each target sets one of our figures against Qt's with its highest allowed ratio. The first
    // sets the single window benchmark against the sum of Qt's per-caption paints.
    const Target targets[] = {
        {"the window's 18 captions, first paint in a row from empty caches (µs)",
            Find(m, OurWindowPaint, "demo window"), DemoSum(m, QtPaint), {}, 0.3},
        {"whole window: create from its description and paint once (µs)", Find(m, OurWindowCreatePaint, "TForm1"),
            Find(m, QtWindowCreatePaint, "QWidget"), {}, 0.4},
        {"whole window: heap kept (kB)",
            Counter(counters, BenchName(OurWindowMemory, "TForm1"), counter::KilobytesPerWindow),
            Counter(counters, BenchName(QtWindowMemory, "QWidget"), counter::KilobytesPerWindow), {}, 0.4},
        {"hit test over text, the 18 demo captions (µs)", DemoSum(m, OurHitOver), DemoSum(m, QtHitOver), {}, 0.2},
        {"hit test beside text, the 18 demo captions (µs)", DemoSum(m, OurHitBeside), DemoSum(m, QtHitBeside), {}, 0.2},
        {"one caption from empty caches (the worst of the 18 demo captions)", {}, {},
            WorstDemoRatio(m, OurPaint, QtPaint), 0.5},
        {"the 18 demo captions, caches emptied before each (µs)", DemoSum(m, OurPaint), DemoSum(m, QtPaint), {}, 0.5},
        {"the 18 demo captions, fonts resolved, words never seen (µs)", DemoSum(m, OurUnseenWords),
            DemoSum(m, QtUnseenWords), {}, 0.5},
        {"repaint of the 18 demo captions (µs)", DemoSum(m, OurRepaint), DemoSum(m, QtRepaint), {}, 0.5},
        {"paragraph, first paint from empty caches (µs)", Find(m, OurPaint, "paragraph"), Find(m, QtPaint, "paragraph"),
            {}, 0.5},
        {"paragraph, fonts resolved, words never seen (µs)", Find(m, OurUnseenWords, "paragraph"),
            Find(m, QtUnseenWords, "paragraph"), {}, 0.5},
    };
    bool any = false;
    for (const Target& t : targets)
        any = any || t.Ours || t.Worst;
    // No table at all when none of our target figures ran.
    if (!any)
        return;
    out << "| target | ours | Qt | ours / Qt | target | status |\n|---|---:|---:|---:|---|---|\n";
    for (const Target& t : targets) {
        const Value ratio = t.Worst ? t.Worst : Ratio(t.Ours, t.Qt);
        // A target lacking a figure is skipped rather than shown unjudged.
        if (!ratio)
            continue;
        char most[16];
        // The limit with one decimal, as in "<= 0.3".
        std::snprintf(most, sizeof most, "<= %.1f", t.Most);
        out << "| " << t.Figure << " | " << Number(t.Ours, false) << " | " << Number(t.Qt, false) << " | "
            << Number(ratio, true) << " | " << most << " | " << Verdict(*ratio <= t.Most) << " |\n";
    }
    out << "\n";
}

void PrintWindowTable(
    const Micros& micros, const std::map<std::string, Micros>& counters, int components, std::ostream& out)
{
    using namespace figure;
    const auto kilobytes = [&](const char* figureName, const char* window) {
        return Counter(counters, BenchName(figureName, window), counter::KilobytesPerWindow);
    };
    const Row rows[] = {
        {"create from the description and paint once (µs)", Find(micros, OurWindowCreatePaint, "TForm1"),
            Find(micros, QtWindowCreatePaint, "QWidget"), {}, {}, ""},
        {"heap kept per window, 20 windows created and painted (kB)", kilobytes(OurWindowMemory, "TForm1"),
            kilobytes(QtWindowMemory, "QWidget"), {}, {}, ""},
    };
    // The window table is printed when either row has our figure. A row that is half missing is
    // still printed with blank cells.
    if (!rows[0].Ours && !rows[1].Ours)
        return;
    out << "\n| the whole window | ours: TForm1, " << components
        << " components | Qt widgets: 20 controls, 18 rich-text and 4 plain labels | ours / Qt |\n"
        << "|---|---:|---:|---:|\n";
    for (const Row& r : rows)
        out << "| " << r.Figure << " | " << Number(r.Ours, false) << " | " << Number(r.Qt, false) << " | "
            << Number(Ratio(r.Ours, r.Qt), true) << " |\n";
}

void PrintDialogTable(const Micros& micros, const std::map<std::string, Micros>& counters, std::ostream& out)
{
    using namespace figure;
    constexpr double kDialogVsQt = 0.5;
    // Builds the name a dialog benchmark uses for one side at one device pixel ratio:
    // at(kOurDialog, 2) is kOurDialog followed by "/2".
    const auto at = [](const char* side, int ratio) { return std::string(side) + "/" + std::to_string(ratio); };
    std::vector<Row> rows;
    const std::pair<const char*, const char*> figures[] = {
        {DialogCreatePaint, "create, lay out and paint once"},
        {DialogResize, "resize (every caption wraps again) and paint"},
        {DialogMouseMove, "a mouse move over each of the 20 captions"},
    };
    // Three figures at ratios 1 and 2 make six timed rows, and the memory row makes seven.
    for (const auto& [name, what] : figures)
        for (const int ratio : {1, 2}) {
            const Value ours = Find(micros, name, at(kOurDialog, ratio));
            const Value qt = Find(micros, name, at(kQtDialog, ratio));
            const Value r = Ratio(ours, qt);
            rows.push_back({std::string(what) + ", device pixel ratio " + std::to_string(ratio) + " (µs)", ours, qt, {},
                {}, r ? "<= 0.5: " + Verdict(*r <= kDialogVsQt) : ""});
        }
    const auto kilobytes = [&](const char* side) {
        return Counter(counters, BenchName(DialogMemory, side), counter::KilobytesPerDialog);
    };
    const Value ours = kilobytes(kOurDialog);
    const Value qt = kilobytes(kQtDialog);
    const Value r = Ratio(ours, qt);
    rows.push_back({"heap kept per dialog, 20 dialogs created and painted (kB)", ours, qt, {}, {},
        r ? "<= 1: " + Verdict(*r <= 1) : ""});
    bool any = false;
    for (const Row& row : rows)
        any = any || row.Ours;
    // The dialog table is left out only when none of its rows has our figure.
    if (!any)
        return;
    out << "\n| the widget classes as Qt programs use them | ours: 20 markup widgets | Qt: 20 buttons and "
           "rich-text labels | ours / Qt | target |\n"
        << "|---|---:|---:|---:|---|\n";
    for (const Row& row : rows)
        out << "| " << row.Figure << " | " << Number(row.Ours, false) << " | " << Number(row.Qt, false) << " | "
            << Number(Ratio(row.Ours, row.Qt), true) << " | " << row.Target << " |\n";
}

} // namespace htmlbtns::bench
