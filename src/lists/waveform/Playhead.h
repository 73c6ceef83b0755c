#pragma once

#include "lists/waveform/SampleView.h"
#include "model/Controller.h"

#include <vector>

namespace zv
{
/** Draws where the sounding voices are in the shown sample, each with a fading trail. Clicks pass through it. */
class Playhead final : public juce::Component, public juce::Timer
{
public:
    explicit Playhead (Controller& editController);

    /** Null for none. Voices of the row with that id stand out from those of other rows that play the same file. */
    void setSample (std::shared_ptr<const AudioData> newSample, int rowId);
    void setView (SampleView newView);

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

private:
    struct Line
    {
        double position;
        bool isOwnRow;
        float opacity = 1.0f;
    };

    void clearLines();
    void repaintLines();

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    std::shared_ptr<const AudioData> sample;
    int ownRowId = -1;
    SampleView view;
    std::vector<Line> lines; // the oldest first
};
} // namespace zv
