#pragma once

#include "uikit/look/HWKLaF.h"

#include <optional>

namespace hwk
{
/** What all open editors of the process have in common, each holding it through a juce::SharedResourcePointer.
    The house look-and-feel is the default one from the first editor's opening to the last one's closing.
*/
struct SharedLook
{
    SharedLook() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel); }
    ~SharedLook() { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    HWKLaF lookAndFeel;

    /** The process has only one skin layout, so the open editors all wear the skin that was chosen last. */
    std::optional<juce::String> skinName;

    JUCE_DECLARE_NON_COPYABLE (SharedLook)
};
} // namespace hwk
