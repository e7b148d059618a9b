// Runs every benchmark (or those --benchmark_filter names) and prints one
// table of the figures side by side; with --raw, Google Benchmark's own report
// instead (iterations and all, for profiling); with --dialog-pictures=FOLDER,
// only saves the dialogs' pictures there.

#include "BenchNames.h"
#include "ResultTable.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    // Widgets need an application object (the whole-window figures create
    // them); it runs off-screen and reads none of the program's options.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    constexpr std::string_view pictures = "--dialog-pictures=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(pictures)) {
        htmlbtns::bench::SaveDialogPictures(std::string(std::string_view(argv[1]).substr(pictures.size())));
        return 0;
    }
    const bool raw = argc > 1 && std::strcmp(argv[argc - 1], "--raw") == 0;
    if (raw)
        --argc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    using namespace htmlbtns::bench;
    RegisterOurBenchmarks();
    RegisterRichTextBenchmarks();
    RegisterFloorBenchmarks();
    RegisterGrowthBenchmarks();
    RegisterPictureBenchmarks();
    RegisterWindowBenchmarks();
    RegisterCaptionPictureBenchmarks();
    RegisterRadioGroupBenchmarks();
    RegisterDialogBenchmarks();
    RegisterUnseenWordsBenchmarks();

    if (raw) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    ResultCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::cerr << '\n';
    PrintTargetTable(collector.Micros(), collector.Counters(), std::cout);
    PrintResultTable(collector.Micros(), std::cout);
    PrintWindowTable(collector.Micros(), collector.Counters(), OurWindowComponentCount(), std::cout);
    PrintDialogTable(collector.Micros(), collector.Counters(), std::cout);
    benchmark::Shutdown();
    return 0;
}
