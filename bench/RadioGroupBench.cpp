// A radio group of many items, made and destroyed: time must grow linearly
// with the items (each item button once told every other of its coming and
// going).

#include "BenchNames.h"

#include "controls/HTMLRadioGroup.h"

#include <benchmark/benchmark.h>

#include <string>

namespace htmlbtns::bench {

namespace {

void RadioGroupItems(benchmark::State& state)
{
    std::string items;
    for (int i = 0; i < state.range(0); ++i)
        items += "Item <B>" + std::to_string(i) + "</B>\n";
    for (auto _ : state) {
        THTMLRadioGroup group(nullptr);
        group.SetBounds(0, 0, 300, 200);
        group.Items().SetText(items);
        benchmark::DoNotOptimize(group.ButtonCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

} // namespace

void RegisterRadioGroupBenchmarks()
{
    benchmark::RegisterBenchmark("growth.radio-group/items", RadioGroupItems)
        ->Arg(1000)
        ->Arg(10000)
        ->Arg(40000)
        ->Unit(benchmark::kMillisecond);
}

} // namespace htmlbtns::bench
