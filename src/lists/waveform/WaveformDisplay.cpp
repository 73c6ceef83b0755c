/*
 * Painting fills the background, draws each channel from the stored peaks as thin columns, and
 * puts the tempo grid on top. The setters repaint when what they hold has changed, because a
 * repaint redraws the cached image from the peaks. The grid spacing is chosen while painting, so
 * getGridMode follows the last paint and not the last setter call.
 */
#include "lists/waveform/WaveformDisplay.h"

namespace zv
{
namespace
{
struct GridSpacing
{
    GridMode mode;
    int linesPerBar;
};

// The search in drawBeatGrid takes the first entry that fits, so the finest spacing must stay
// first.
constexpr GridSpacing finestSpacingFirst[] { { GridMode::sixteenths, 16 },
                                             { GridMode::beats, 4 },
                                             { GridMode::bars, 1 } };

constexpr auto minPixelsBetweenLines = 6.0;
constexpr auto columnsPerPixel = 2;
} // namespace

WaveformDisplay::WaveformDisplay()
{
    setBufferedToImage (true);
}

void WaveformDisplay::setAudioData (std::shared_ptr<const AudioData> sample)
{
    if (sample == nullptr)
        peaks.reset();
    else if (! peaks || &peaks->getSample() != sample.get())
        peaks.emplace (std::move (sample));

    repaint();
}

void WaveformDisplay::setView (SampleView newView)
{
    // The exchange stores the new view and compares the old one with it.
    if (std::exchange (view, newView) != newView)
        repaint();
}

void WaveformDisplay::setGridTempo (double bpm)
{
    if (! juce::approximatelyEqual (std::exchange (gridBpm, bpm), bpm))
        repaint();
}

void WaveformDisplay::paint (juce::Graphics& g)
{
    g.fillAll (layout->getSkinColour ("ColourWaveformBG"));

    if (! peaks)
        return;

    g.setColour (layout->getSkinColour ("ColourWaveform"));

    for (int channel = 0; channel < AudioData::numChannels; ++channel)
        drawChannel (g, channel);

    drawBeatGrid (g);
}

void WaveformDisplay::drawChannel (juce::Graphics& g, int channel) const
{
    constexpr auto columnWidth = 1.0f / columnsPerPixel;
    const auto numFrames = peaks->getSample().getNumFrames();
    // 48000 frames at full view in 800 pixels give 60 frames to a column, with columns starting 30
    // frames apart. The minimum of 1 matters at deep zoom, where a pixel is less than a frame and
    // findMinMax still needs one.
    const auto framesPerColumn = std::max (1, (int) (numFrames * view.width / getWidth()));
    const auto halfHeight = (float) getHeight() / (2.0f * AudioData::numChannels);
    const auto centre = halfHeight * (float) (2 * channel + 1);

    // Each column covers a whole pixel's frames, so neighbours overlap by half.
    for (int column = 0; column < getWidth() * columnsPerPixel; ++column)
    {
        const auto x = (float) column * columnWidth;
        const auto first = (int) (numFrames * view.toPosition ((double) x, getWidth()));

        if (first >= numFrames)
            break;

        // The range is cut at the sample's end, then stretched to include zero so that the column
        // touches the centre line, and limited to full scale so that it stays in its own lane.
        const auto range = peaks->findMinMax (channel, { first, first + std::min (framesPerColumn, numFrames - first) })
                               .getUnionWith (0.0f)
                               .getIntersectionWith ({ -1.0f, 1.0f });

        g.fillRect (x, centre + range.getStart() * halfHeight, columnWidth, range.getLength() * halfHeight);
    }
}

void WaveformDisplay::drawBeatGrid (juce::Graphics& g)
{
    const auto& sample = peaks->getSample();
    // A bar is four beats, or 240 / bpm seconds: 4 seconds at 120 bpm are 2 bars. A tempo of 0
    // gives no bars and so no grid.
    const auto numBars = (double) sample.getNumFrames() / std::max (1, sample.getSampleRate()) * gridBpm / 240.0;

    if (numBars <= 0.0)
        return;

    // With 10 pixels to a bar, sixteenths (0.6 pixels) and beats (2.5) are too dense, so bars are
    // chosen.
    const auto pixelsPerBar = getWidth() / (numBars * view.width);
    const auto spacing = std::find_if (std::begin (finestSpacingFirst), std::end (finestSpacingFirst),
                                       [=] (auto s) { return pixelsPerBar / s.linesPerBar >= minPixelsBetweenLines; });

    if (spacing == std::end (finestSpacingFirst))
        return;

    // The returns above leave the mode as it was when no grid is drawn.
    gridMode = spacing->mode;

    const auto colour = layout->getSkinColour ("WaveformGrid");
    const auto numLines = numBars * spacing->linesPerBar;
    const auto lastLine = (juce::int64) ((view.start + view.width) * numLines);

    // Lines are numbered from the start of the sample and not of the view, so the bar lines stay
    // the same ones while scrolling.
    for (auto line = (juce::int64) std::ceil (view.start * numLines); line <= lastLine; ++line)
    {
        const auto isBarLine = line % spacing->linesPerBar == 0;
        const auto x = (float) view.toX ((double) line / numLines, getWidth());

        g.setColour (colour.withAlpha (juce::uint8 (isBarLine ? 0x59 : 0x33)));
        g.drawLine (x, 0.0f, x, (float) getHeight(), isBarLine ? 1.5f : 0.75f);
    }
}
} // namespace zv
