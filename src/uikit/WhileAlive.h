#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace hwk
{
/** Wraps an action that will be posted, as that of a menu item is, so that it does nothing once its owner is gone. */
inline std::function<void()> whileAlive (juce::Component& owner, std::function<void()> action)
{
    return [safeOwner = juce::Component::SafePointer (&owner), run = std::move (action)]
    {
        if (safeOwner != nullptr)
            run();
    };
}
} // namespace hwk
