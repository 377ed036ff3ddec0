// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets.h"

#include "figures.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <set>

namespace bench {

namespace {

// Every heap figure of a benchmark, heapBack's first.
std::vector<HeapLimit> heapLimitsOf(const Target& target) {
    std::vector<HeapLimit> limits;
    if (target.heapBack)
        limits.push_back({.counter = "heap_growth_bytes",
                          .figure = "heap kept once a number is written back",
                          .underBytes = heapSlackBytes,
                          .limitIs = "back where it was"});
    limits.insert(limits.end(), target.heapLimits.begin(), target.heapLimits.end());
    return limits;
}

struct Measured {
    std::vector<double> secondsPerIteration;              // one a repetition, in order
    std::map<std::string, std::vector<double>> heapBytes; // by counter, one a repetition
};

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(const std::vector<Target>& targets) : targets_(targets) {}

    bool ReportContext(const Context& context) override {
        std::printf("(%d CPUs, load average", context.cpu_info.num_cpus);
        for (const double load : context.cpu_info.load_avg)
            std::printf(" %.2f", load);
        std::printf(")\n");
        printFigureHeading();
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.str();
            if (run.error_occurred) {
                failures_.insert("cannot measure " + name + ": " + run.error_message);
                continue;
            }
            const Target* target = targetOf(name);
            if (!target)
                failures_.insert(name + " has no target in the program's table of targets");
            else
                for (const HeapLimit& heapLimit : heapLimitsOf(*target))
                    if (!run.counters.count(heapLimit.counter))
                        failures_.insert("cannot measure " + name + ": it did not count " +
                                         heapLimit.counter);
            Measured& measured = measured_[name];
            measured.secondsPerIteration.push_back(run.real_accumulated_time /
                                                   static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                measured.heapBytes[counter].push_back(value.value);
        }
        printReady(false);
    }

    void Finalize() override {
        printReady(true);
        for (const std::string& failure : failures_)
            std::fprintf(stderr, "%s\n", failure.c_str());
    }

    bool failed() const { return !failures_.empty(); }

private:
    const Target* targetOf(const std::string& name) const {
        for (const Target& target : targets_)
            if (target.benchmark == name)
                return &target;
        return nullptr;
    }

    // Prints the figures whose runs are all in, in the order of the table even
    // when the runs come in another; at the end, whatever ran.
    void printReady(bool atEnd) {
        for (const Target& target : targets_) {
            if (printed_.count(target.benchmark))
                continue;
            const bool ran = measured_.count(target.benchmark) > 0;
            const bool ready = ran && (target.floor.empty() || measured_.count(target.floor));
            if (!ready && !atEnd)
                return;
            if (ran)
                print(target, measured_.at(target.benchmark));
            printed_.insert(target.benchmark);
        }
    }

    void print(const Target& target, const Measured& measured) const {
        std::vector<double> perAction;
        for (const double seconds : measured.secondsPerIteration)
            perAction.push_back(seconds / target.actionsPerIteration);
        const Spread time = spreadOf(perAction);
        if (target.timesFloor > 0 && !measured_.count(target.floor)) {
            printNote(target.figure, shown(time, durationUnit(time.median)),
                      "its floor was not run");
        } else if (target.timesFloor > 0) {
            // Repetitions of the two are not paired in time, so the ratio is of
            // the medians; the spreads are on the lines of the two times.
            const double ratio =
                time.median / spreadOf(measured_.at(target.floor).secondsPerIteration).median;
            printFigure(target.figure, shown(ratio, bench::ratio()),
                        "≤ " + shown(target.timesFloor, Unit{1, 2, "×"}) + " " + target.floorIs,
                        ratio <= target.timesFloor);
            printNote("  its time", shown(time, durationUnit(time.median)), "");
        } else if (target.underSeconds > 0) {
            printFigure(target.figure, shown(time, durationUnit(time.median)),
                        "< " + limit(target.underSeconds, durationUnit(target.underSeconds)),
                        time.median < target.underSeconds);
        } else {
            // Held to its heap figures alone, or else the floor of others.
            printNote(target.figure, shown(time, durationUnit(time.median)),
                      heapLimitsOf(target).empty() ? "the floor" : "");
        }
        for (const HeapLimit& heapLimit : heapLimitsOf(target))
            printHeap(measured, heapLimit);
    }

    // Met when no repetition went over: a heap that grew once is not bounded.
    static void printHeap(const Measured& measured, const HeapLimit& heapLimit) {
        const auto values = measured.heapBytes.find(heapLimit.counter);
        const bool counted = values != measured.heapBytes.end() && !values->second.empty();
        const Spread heap = counted ? spreadOf(values->second) : Spread{};
        const std::string under = "< " + limit(heapLimit.underBytes, kibibytes());
        printFigure("  " + heapLimit.figure, counted ? shown(heap, kibibytes()) : "not counted",
                    heapLimit.limitIs.empty() ? under : heapLimit.limitIs + ": " + under,
                    counted && heap.high < heapLimit.underBytes);
    }

    const std::vector<Target>& targets_;
    std::map<std::string, Measured> measured_;
    std::set<std::string> printed_;
    std::set<std::string> failures_;
};

} // namespace

int runBenchmarks(int argc, char* argv[], const std::vector<Target>& targets) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    FigureReporter reporter(targets);
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return ran > 0 && !reporter.failed() ? 0 : 1;
}

long heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

} // namespace bench
