// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program's Google Benchmark benchmarks and prints each figure beside
// its target (figures.h) in place of Google Benchmark's own table;
// --benchmark_out still writes every raw number to a file.
#pragma once

#include <string>
#include <vector>

namespace bench {

// The heap is back where it was within this: Qt keeps a few KiB of caches
// of its own after a paste; a paste that was kept would be megabytes.
inline constexpr double heapSlackBytes = 64 * 1024;

// A figure of the heap beside a benchmark's time: a counter the benchmark
// sets to the bytes the heap grew by, held under a limit in every repetition.
struct HeapLimit {
    std::string counter; // the counter's name, as the benchmark sets it
    std::string figure;  // how bench/run calls it
    double underBytes = 0;
    std::string limitIs = {}; // what the limit stands for: "the 100 entries kept"
};

// What one benchmark is held to. Its figure is the median over the
// repetitions of its real time per action; the target is either absolute or
// a ratio to the figure of another benchmark, the floor.
struct Target {
    std::string benchmark; // the run's name as Google Benchmark gives it
    std::string figure;    // how bench/run calls it
    double underSeconds = 0;
    std::string floor = {}; // the floor's benchmark, for a ratio
    double timesFloor = 0;
    std::string floorIs = {}; // how the target names the floor
    int actionsPerIteration = 1;
    bool heapBack = false;                  // also reports the counter heap_growth_bytes
    std::vector<HeapLimit> heapLimits = {}; // and these, in this order
};

// A benchmark measures the floor of others when it has neither kind of target
// nor a figure of the heap; with one, its time is shown beside it untargeted.
// Returns non-zero when a benchmark could not measure (it skipped with an
// error, or has no target here), never because a target was missed.
int runBenchmarks(int argc, char* argv[], const std::vector<Target>& targets);

// The bytes the program has taken from the heap and not given back, large
// blocks (which malloc maps on their own) included.
long heapInUse();

} // namespace bench
