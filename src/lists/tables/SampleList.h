#pragma once

#include "lists/tables/ListBase.h"
#include "samples/SampleCache.h"

#include <array>

namespace zv
{
/** The short name of each InsertType. */
inline constexpr std::array insertEffectNames { "-", "Filter", "Phaser", "Reverb", "Delay", "Crush" };

/** The table of the sample rows, whose menu also splits a row into slices and locates missing files. Message thread. */
class SampleList final : public ListBase, private juce::Timer
{
public:
    explicit SampleList (Controller&);
    ~SampleList() override;

    /** Points the rows of a missing file at the one that was found for it, and every other row whose file is missing
        at its namesake in the same folder, where there is one.
    */
    void locateSample (const juce::String& missingPath, const juce::File& found);

private:
    juce::PopupMenu createRowMenu (int row) override;
    void appendRow() override;
    float getRowBrightening (bool isEven, bool isHovered) const override;
    void paintCell (juce::Graphics&, int row, int columnId, int width, int height, bool selected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent&) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    juce::PopupMenu createTempoMenu (int row);
    void addSplitMenu (juce::PopupMenu&, int row);
    void split (int row, int numSlices);
    void remove (int row);
    void chooseMissingFile (int row);
    void relocate (const juce::String& missingPath, const juce::File& found);

    SampleListState& samples;
    const std::shared_ptr<SampleCache> sampleCache = SampleCache::getInstance();
    std::unique_ptr<juce::FileChooser> chooser;
};
} // namespace zv
