#pragma once

#include "skin/LayoutHelperWrapper.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The close cross of the settings pop-ups and the row editors. Message thread. */
class XButton final : public juce::Component
{
public:
    XButton();

    /** Called when the left button is released. */
    std::function<void (const juce::MouseEvent&)> onClick;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XButton)
};
} // namespace zv
