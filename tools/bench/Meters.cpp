/*
 * Provides the clocks, statistics and counters that the benchmark cases share. Calls to open files
 * and to start reading a PNG pass through wrappers that count and forward them, and fileWorkDuring
 * reports how far those counters moved during an action.
 */
#include "bench/Meters.h"

#include <atomic>
#include <ctime>
#include <fstream>

namespace
{
// Atomic because the wrapped calls can come from several threads at once.
std::atomic<int> filesOpened { 0 }, imagesDecoded { 0 };
}

// The linker sends the program's calls through these (--wrap).
extern "C"
{
    int __real_open (const char*, int, int);
    int __real_open64 (const char*, int, int);
    void* __real_png_create_read_struct (const char*, void*, void*, void*);

    // The real function is variadic. The mode is handed on even if the caller gave none, since it
    // is only read when the flags can create a file.
    int __wrap_open (const char* path, int flags, int mode)
    {
        ++filesOpened;
        return __real_open (path, flags, mode);
    }

    int __wrap_open64 (const char* path, int flags, int mode)
    {
        ++filesOpened;
        return __real_open64 (path, flags, mode);
    }

    void* __wrap_png_create_read_struct (const char* version, void* context, void* onError, void* onWarning)
    {
        ++imagesDecoded;
        return __real_png_create_read_struct (version, context, onError, onWarning);
    }
}

namespace zv::bench
{
double cpuSeconds (const std::function<void()>& action)
{
    timespec before, after;

    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &before);
    action();
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &after);

    // The nanoseconds may go backwards: from 1.9 s to 2.1 s is 1 - 0.8 = 0.2 s.
    return (double) (after.tv_sec - before.tv_sec) + 1.0e-9 * (double) (after.tv_nsec - before.tv_nsec);
}

double quantile (std::vector<double> values, double part)
{
    std::sort (values.begin(), values.end());
    // Rounds up to a value that occurs: the median of four is the third. The values must not be
    // empty, as the size minus one would wrap.
    return values[(size_t) std::ceil (part * (double) (values.size() - 1))];
}

double residentMegabytes()
{
    double allPages = 0.0, residentPages = 0.0;
    std::ifstream ("/proc/self/statm") >> allPages >> residentPages;
    // The kernel gives both figures in pages; a megabyte here is a million bytes.
    return residentPages * juce::SystemStats::getPageSize() / 1.0e6;
}

FileWork fileWorkDuring (const std::function<void()>& action)
{
    const FileWork before { filesOpened, imagesDecoded };
    action();
    // Opens by other threads during the action are included.
    return { filesOpened - before.filesOpened, imagesDecoded - before.imagesDecoded };
}
} // namespace zv::bench
