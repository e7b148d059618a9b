#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace htmlbtns::bench {

// Collects the CPU time of every benchmark, in microseconds, by name, and
// shows a dot per benchmark on standard error while they run.
class ResultCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;
    const std::map<std::string, double>& Micros() const { return micros_; }
    // Each benchmark's counters by benchmark name, then counter name.
    const std::map<std::string, std::map<std::string, double>>& Counters() const { return counters_; }

private:
    std::map<std::string, double> micros_;
    std::map<std::string, std::map<std::string, double>> counters_;
};

// The one table: each figure as ours / Qt rich text and ours / floor, the
// growth steps, the pictures as ours / Qt's image reader, and whether the
// targets are met.
void PrintResultTable(const std::map<std::string, double>& micros, std::ostream& out);

// The targets of the figures users feel, each as ours / Qt with whether it is
// met; the tables after it give every figure.
void PrintTargetTable(const std::map<std::string, double>& micros,
    const std::map<std::string, std::map<std::string, double>>& counters, std::ostream& out);

// The whole window against the Qt window: the time to create and paint it, and
// the heap it keeps; components is how many TForm1 holds.
void PrintWindowTable(const std::map<std::string, double>& micros,
    const std::map<std::string, std::map<std::string, double>>& counters, int components, std::ostream& out);

// The dialog of markup widgets against the dialog of Qt buttons and rich-text
// labels, at device pixel ratios 1 and 2, and the heap each keeps.
void PrintDialogTable(const std::map<std::string, double>& micros,
    const std::map<std::string, std::map<std::string, double>>& counters, std::ostream& out);

} // namespace htmlbtns::bench
