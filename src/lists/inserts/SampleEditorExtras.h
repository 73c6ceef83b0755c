#pragma once

#include "lists/inserts/InsertPanels.h"
#include "lists/inserts/UpDownButton.h"
#include "skin/SkinImages.h"

#include <array>

namespace zv
{
/** The strip below the sample row editor: the panel of the selected row's insert effect, and two buttons that move
    the selection up and down the list. Message thread.
*/
class SampleEditorExtras final : public juce::Component, public juce::ChangeListener
{
public:
    explicit SampleEditorExtras (Controller& editController);
    ~SampleEditorExtras() override;

    void setLightKnobs (bool light);

    /** How many pixel rows of the skin's image are stretched over the strip: the height of the sample list. */
    void setSourceHeight (int height);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    /** A length of the medium window at the window's scale. */
    int scaled (int length) const;

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    const std::shared_ptr<SkinImages> skinImages = SkinImages::getInstance();
    int sourceHeight = 0;

    FilterParams filter { controller };
    PhaserParams phaser { controller };
    ReverbParams reverb { controller };
    DelayParams delay { controller };
    CrushParams crush { controller };
    const std::array<ParamsBase*, 5> panels { &filter, &phaser, &reverb, &delay, &crush }; // as in InsertType

    UpDownButton upButton { UpDownButton::Direction::up }, downButton { UpDownButton::Direction::down };
};
} // namespace zv
