#pragma once

#include "lists/waveform/SampleView.h"
#include "lists/waveform/WaveformPeaks.h"
#include "model/Codes.h"
#include "skin/LayoutHelperWrapper.h"

#include <optional>

namespace zv
{
/** Draws the visible part of a sample, one lane to a channel, under a tempo grid.
    The drawing is kept as an image, so the playheads can move above it without the sample being read again.
*/
class WaveformDisplay final : public juce::Component
{
public:
    WaveformDisplay();

    /** A sample that is ready, or null for none. */
    void setAudioData (std::shared_ptr<const AudioData> sample);
    void setView (SampleView newView);

    /** The tempo of the grid; 0 for no grid. */
    void setGridTempo (double bpm);

    /** The spacing of the last grid that was drawn. */
    GridMode getGridMode() const { return gridMode; }

    void paint (juce::Graphics& g) override;

private:
    void drawChannel (juce::Graphics& g, int channel) const;
    void drawBeatGrid (juce::Graphics& g);

    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    std::optional<WaveformPeaks> peaks;
    SampleView view;
    double gridBpm = 0.0;
    GridMode gridMode = GridMode::beats;
};
} // namespace zv
