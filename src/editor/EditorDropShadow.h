#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The shadows above and below the row editor. Clicks pass through it. */
class EditorDropShadow final : public juce::Component
{
public:
    EditorDropShadow() { setInterceptsMouseClicks (false, false); }

    /** The height of each shadow, in pixels. */
    int size = 5;

    void paint (juce::Graphics&) override;
};
} // namespace zv
