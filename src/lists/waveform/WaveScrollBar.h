#pragma once

#include "lists/waveform/SampleView.h"
#include "skin/LayoutHelperWrapper.h"

#include <functional>
#include <optional>

namespace zv
{
/** Shows and moves the visible part of a zoomed waveform. At full view it draws nothing and takes no clicks. */
class WaveScrollBar final : public juce::Component
{
public:
    WaveScrollBar();

    void setView (SampleView newView);

    /** Called with the view's new start after a drag of the thumb or a click beside it. */
    std::function<void (double)> onScroll;

    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    juce::Range<double> getThumb() const;
    bool isOnThumb (int x) const;
    void setHover (bool isHovered);
    void scrollTo (double start);

    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    SampleView view;
    std::optional<double> dragOffset; // from the pointer to the thumb's left end, while the thumb is held
    bool hover = false;
};
} // namespace zv
