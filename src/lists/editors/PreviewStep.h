#pragma once

#include "skin/LayoutHelperWrapper.h"

#include <functional>

namespace zv
{
/** The "Preview step" tick box of the row editors. */
class PreviewStep final : public juce::Component
{
public:
    bool isActive() const { return active; }

    /** Shows or clears the tick without calling `onClick`. */
    void setActive (bool shouldBeActive);

    /** Called after a click of any mouse button has flipped the tick. */
    std::function<void()> onClick;

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    bool active = false;
};
} // namespace zv
