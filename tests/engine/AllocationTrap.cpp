/*
 * Counts a thread's heap calls by putting its own malloc, calloc, realloc, aligned_alloc and free
 * in front of the C library's or, under AddressSanitizer, through hooks that the sanitizer calls.
 * Both ways add to one counter per thread, which countHeapCalls reads before and after the action.
 */
#include "engine/AllocationTrap.h"

#include <cstddef>

// The framework calls malloc directly, so replacing operator new would not be enough.
namespace
{
thread_local int heapCalls = 0;
}

#ifndef __has_feature
#define __has_feature(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)

// AddressSanitizer brings its own allocator, which calls these.
extern "C" [[gnu::visibility ("default")]] void __sanitizer_malloc_hook (const volatile void*, size_t)
{
    ++heapCalls;
}

extern "C" [[gnu::visibility ("default")]] void __sanitizer_free_hook (const volatile void*)
{
    ++heapCalls;
}

#else

// Forwards to the C library's internal entry point, since calling the public name here would land
// in the replacement again without end.
#define ZENTROVA_COUNT_CALLS(Result, name, original, parameters, arguments)                                            \
    extern "C" Result original parameters;                                                                             \
    extern "C" [[gnu::visibility ("default")]] Result name parameters noexcept                                         \
    {                                                                                                                  \
        ++heapCalls;                                                                                                   \
        return original arguments;                                                                                     \
    }

ZENTROVA_COUNT_CALLS (void*, malloc, __libc_malloc, (size_t size), (size))
ZENTROVA_COUNT_CALLS (void*, calloc, __libc_calloc, (size_t count, size_t size), (count, size))
ZENTROVA_COUNT_CALLS (void*, realloc, __libc_realloc, (void* block, size_t size), (block, size))
ZENTROVA_COUNT_CALLS (void*, aligned_alloc, __libc_memalign, (size_t alignment, size_t size), (alignment, size))

// Every juce::AudioBuffer frees a null pointer when it goes, also one that only refers to other memory.
extern "C" void __libc_free (void*);
extern "C" [[gnu::visibility ("default")]] void free (void* block) noexcept
{
    heapCalls += block != nullptr ? 1 : 0;
    __libc_free (block);
}

#endif

int zv::test::countHeapCalls (const std::function<void()>& action)
{
    // Taking a difference instead of resetting the counter lets calls nest. A std::function made
    // for the argument is built before this line, so its own allocation is not counted.
    const auto before = heapCalls;
    action();
    return heapCalls - before;
}
