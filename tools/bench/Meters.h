#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace zv::bench
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 128;

/** The processor time that the calling thread spends on the action, which other programs hardly affect. */
double cpuSeconds (const std::function<void()>& action);

/** The value that this part of the values, 0 to 1, does not exceed. */
double quantile (std::vector<double> values, double part);

inline double median (const std::vector<double>& values)
{
    return quantile (values, 0.5);
}

double residentMegabytes();

/** What the code linked into this program does while an action runs. A loaded module's calls are not seen. */
struct FileWork
{
    int filesOpened = 0, imagesDecoded = 0;
};

FileWork fileWorkDuring (const std::function<void()>& action);

/** One line of the table. */
struct Result
{
    juce::String name, measured, target;
    bool isMet = true;
};

using Results = std::vector<Result>;
} // namespace zv::bench
