#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace zv
{
/** A small arrow button for stepping through the sample rows. */
class UpDownButton final : public juce::Component
{
public:
    enum class Direction
    {
        up,
        down
    };

    explicit UpDownButton (Direction pointing);

    /** Called on a release of the left mouse button. */
    std::function<void()> onClick;

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    const Direction direction;
};
} // namespace zv
