#pragma once

#include <juce_core/juce_core.h>

namespace hwk
{
/** A value that is read and replaced whole from any thread but the audio thread. */
template <typename Value>
class Guarded
{
public:
    Guarded (Value initial) : value (std::move (initial)) {}

    Value get() const
    {
        const juce::ScopedLock scope (lock);
        return value;
    }

    void set (Value newValue)
    {
        const juce::ScopedLock scope (lock);
        value = std::move (newValue);
    }

private:
    juce::CriticalSection lock;
    Value value;
};
} // namespace hwk
