// SPDX-License-Identifier: GPL-3.0-or-later
// The one way every benchmark prints what it measured: a figure, its median
// with the range over the runs, its target, and whether the median met it.
// Figures only: a missed target is printed, never a failure.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

inline Spread spreadOf(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// How a kind of figure is written: "1.052×", "23.4 µs", "1.1 KiB".
struct Unit {
    double factor;
    int decimals;
    const char* suffix;
};

inline Unit ratio() {
    return {1, 3, "×"};
}

// The unit that gives a duration a few significant digits.
inline Unit durationUnit(double seconds) {
    if (seconds < 1e-6)
        return {1e9, 0, " ns"};
    if (seconds < 1e-3)
        return {1e6, 1, " µs"};
    return {1e3, 1, " ms"};
}

inline Unit kibibytes() {
    return {1.0 / 1024, 1, " KiB"};
}

inline Unit mebibytes() {
    return {1.0 / (1024 * 1024), 1, " MiB"};
}

inline std::string number(double value, const Unit& unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", unit.decimals, value * unit.factor);
    return text;
}

inline std::string shown(double value, const Unit& unit) {
    return number(value, unit) + unit.suffix;
}

// A target's limit as plainly as it was set: "1 µs", "16 ms".
inline std::string limit(double value, const Unit& unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value * unit.factor);
    return text + std::string(unit.suffix);
}

// "23.4 µs (22.9–24.0)": the median, then the range when the runs differed.
inline std::string shown(const Spread& spread, const Unit& unit) {
    std::string text = shown(spread.median, unit);
    const std::string low = number(spread.low, unit);
    const std::string high = number(spread.high, unit);
    if (low != high)
        text += " (" + low + "–" + high + ")";
    return text;
}

// Pads by characters rather than bytes, so µ, × and ≤ keep the columns straight.
inline std::string padded(std::string text, std::size_t width) {
    const auto characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
        }));
    if (characters < width)
        text.append(width - characters, ' ');
    return text;
}

inline void printRow(const std::string& figure, const std::string& measured,
                     const std::string& target, const char* verdict) {
    std::printf("%s %s %s %s\n", padded(figure, 44).c_str(), padded(measured, 30).c_str(),
                padded(target, 30).c_str(), verdict);
    std::fflush(stdout);
}

inline void printFigureHeading() {
    printRow("figure", "measured", "target", "verdict");
}

inline void printFigure(const std::string& figure, const std::string& measured,
                        const std::string& target, bool met) {
    printRow(figure, measured, target, met ? "met" : "missed");
}

// A figure held to no target of its own, such as a floor others are compared with.
inline void printNote(const std::string& figure, const std::string& measured,
                      const std::string& what) {
    printRow(figure, measured, what, "");
}

} // namespace bench
