/*
 * A timer fades the lines that are already shown, adds a fresh one at full strength for each voice
 * that sounds in the shown sample and view, and repaints the strip that covers them. Lines keep
 * their place as a fraction of the sample, so painting and repainting both work out x from the
 * current view.
 */
#include "lists/waveform/Playhead.h"

namespace zv
{
namespace
{
constexpr auto tickMs = 16;
constexpr auto fadePerTick = 0.8f;
// The 21st fade takes a line below this (0.8 to the power of 21 is about 0.009), so a trail lasts
// about a third of a second.
constexpr auto faintestOpacity = 0.01f;
} // namespace

Playhead::Playhead (Controller& editController) : controller (editController)
{
    setInterceptsMouseClicks (false, false);
    startTimer (tickMs);
}

void Playhead::setSample (std::shared_ptr<const AudioData> newSample, int rowId)
{
    sample = std::move (newSample);
    ownRowId = rowId;
    clearLines();
}

void Playhead::setView (SampleView newView)
{
    // The lines go while the old view is still set, so the repainted strip is where they were
    // drawn.
    if (view != newView)
        clearLines();

    view = newView;
}

void Playhead::paint (juce::Graphics& g)
{
    const auto own = layout->getSkinColour ("ColourWaveformPlayhead");
    const auto other = layout->getSkinColour ("ColourWaveformPlayheadOther");

    for (const auto& line : lines)
    {
        g.setColour ((line.isOwnRow ? own : other).withMultipliedAlpha (line.opacity));
        g.fillRect ((float) view.toX (line.position, getWidth()) - 0.5f, 0.0f, 1.0f, (float) getHeight());
    }
}

void Playhead::timerCallback()
{
    if (sample == nullptr)
        return;

    for (auto& line : lines)
        line.opacity *= fadePerTick;

    for (const auto& voice : controller.getVoicePositions())
    {
        const auto position = voice.positionFrames / sample->getNumFrames();

        if (voice.sampleKey == sample->getKey() && view.contains (position))
            lines.push_back ({ position, voice.rowId == ownRowId });
    }

    // Repainting comes before erasing, so the strip still includes the lines that vanish now.
    repaintLines();
    std::erase_if (lines, [] (const Line& line) { return line.opacity < faintestOpacity; });
}

void Playhead::clearLines()
{
    repaintLines();
    lines.clear();
}

void Playhead::repaintLines()
{
    juce::Rectangle<int> area;

    for (const auto& line : lines)
        area = area.getUnion ({ (int) view.toX (line.position, getWidth()) - 1, 0, 3, getHeight() });

    repaint (area);
}
} // namespace zv
