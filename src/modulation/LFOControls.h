#pragma once

#include "engine/Parameters.h"
#include "model/Controller.h"
#include "modulation/AddButton.h"
#include "modulation/LFOPage.h"
#include "modulation/LFOSelect.h"
#include "modulation/ModMatrixEdit.h"
#include "uikit/look/PopupsLaF.h"

namespace zv
{
/** The panel with a tab for each LFO and one for the modulation matrix. It is 600 by 240 at full UI scale.
    Message thread.
*/
class LFOControls : public juce::Component, private juce::Timer, private juce::ChangeListener
{
public:
    /** Tabs 1 to 5 are the LFOs. */
    static constexpr int matrixTab = 0;

    LFOControls (juce::AudioProcessorValueTreeState& parameterTree, Controller& controller,
                 const Parameters& parameters);
    ~LFOControls() override;

    /** Shows a tab's content; the tab buttons look after their own states. */
    void selectTab (int tab);

    /** Gives every knob the light or dark body that the skin asks for. */
    void setLightKnobs();

    /** Makes the knobs of all five pages show their values in bubbles inside the parent. */
    void setupLfoKnobPopups (juce::Component* parent);

    void resized() override;

private:
    void addTab (const juce::String& text, int tab);
    void placeMeters (double scale);
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    hwk::LeftPopupsLaF knobLook; // outlives the pages
    juce::OwnedArray<LFOPage> pages;
    juce::OwnedArray<LFOvisualisation> meters;
    juce::OwnedArray<LFOSelect> tabs;
    ModMatrixEdit matrix { controller };
    AddButton addButton;
    int iconPhase = 0;
};
} // namespace zv
