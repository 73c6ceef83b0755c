/*
 * Builds one page, one meter and one tab per LFO, then the matrix with its add button, and
 * switches between them by visibility alone. A tab button calls selectTab, which shows one page or
 * the matrix. A timer moves the icons and refreshes the matrix, while change messages from the
 * modulation state decide whether another route may be added.
 */
#include "modulation/LFOControls.h"

#include "uikit/controls/KnobSlider.h"

namespace zv
{
namespace
{
constexpr int maxRoutesForAddButton = 10;
constexpr int frameMs = 66, iconPhasePerFrame = 750;
} // namespace

LFOControls::LFOControls (juce::AudioProcessorValueTreeState& parameterTree, Controller& editController,
                          const Parameters& parameters)
    : controller (editController)
{
    for (const auto& lfo : parameters.lfos)
        addChildComponent (pages.add (std::make_unique<LFOPage> (parameterTree, controller, lfo, knobLook)));

    // A second loop, because later children lie in front: the pages cover the whole panel and
    // would hide meters and tabs added before them.
    for (const auto& lfo : parameters.lfos)
    {
        // The callback refers to the LFO itself, so the parameters must outlive this panel.
        addChildComponent (
            meters.add (std::make_unique<LFOvisualisation> ([&lfo] { return lfo.lfo.getValue(); }, false)));
        // The size is read after the add, so the first LFO gets tab 1 and 0 stays free for the
        // matrix.
        addTab ("LFO" + juce::String (meters.size()), meters.size());
    }

    addTab ("Mod. Matrix", matrixTab);
    addChildComponent (matrix);
    addChildComponent (addButton);
    addButton.onClick = [this] { matrix.addRoute(); };

    selectTab (1);
    tabs.getFirst()->setToggleState (true, juce::dontSendNotification);
    startTimer (frameMs);
    controller.getModulationState().addListenerAndNotify (this);
}

LFOControls::~LFOControls()
{
    controller.getModulationState().removeChangeListener (this);
}

void LFOControls::addTab (const juce::String& text, int tab)
{
    auto* button = tabs.add (std::make_unique<LFOSelect> (text, controller));
    addAndMakeVisible (button);

    button->onClick = [this, button, tab]
    {
        // A click that leaves the button off must not bring its tab back.
        if (button->getToggleState())
            selectTab (tab);
    };
}

void LFOControls::selectTab (int tab)
{
    matrix.setVisible (tab == matrixTab);
    addButton.setVisible (tab == matrixTab);

    for (int index = 0; index < pages.size(); ++index)
    {
        // Tab 3 shows pages[2]; the meters of all LFOs stay visible beside it.
        pages[index]->setVisible (tab == index + 1);
        meters[index]->setVisible (tab != matrixTab);
    }
}

void LFOControls::setLightKnobs()
{
    for (auto* page : pages)
        for (auto* knob : page->getKnobs())
            knob->setLight (layout->getSwitch ("LightKnobs"));
}

void LFOControls::setupLfoKnobPopups (juce::Component* parent)
{
    for (auto* page : pages)
        for (auto* knob : page->getKnobs())
            knob->enableValueBubble (parent);
}

void LFOControls::resized()
{
    const auto scale = controller.getUIScale();
    const auto margin = (int) (20 * scale);

    addButton.setBounds (getLocalBounds().removeFromRight (margin).removeFromBottom (margin).translated (-3, -3));
    addButton.setScale ((float) scale);

    auto space = getLocalBounds().reduced (margin, 0).translated (2, -1);
    auto strip = space.removeFromTop ((int) (40 * scale));
    // Whole pixels: 560 across six tabs gives 93 each and leaves 2 unused. The shift by the index
    // makes neighbours overlap by one pixel.
    const auto tabWidth = strip.getWidth() / tabs.size();

    for (int index = 0; index < tabs.size(); ++index)
        tabs[index]->setBounds (strip.removeFromLeft (tabWidth).translated (-index, 0));

    space.removeFromTop (10);
    space.removeFromRight (6);
    matrix.setBounds (space);

    for (auto* page : pages)
        page->setBounds (getLocalBounds());

    placeMeters (scale);
}

void LFOControls::placeMeters (double scale)
{
    const auto first = layout->getPosition ("VertLFOVisualiserPos");
    auto x = (double) first.a;

    for (auto* meter : meters)
    {
        meter->setBounds ((int) (x * scale), (int) (first.b * scale), (int) (first.c * scale), (int) (first.d * scale));
        // The fraction is dropped at every step, before scaling: from 10 with a spacing of 20.5,
        // the meters start at 10, 30 and 50.
        x = std::trunc (x + layout->getValue ("LFOVisualiserSpacing"));
    }
}

void LFOControls::timerCallback()
{
    // The remainder keeps the phase a valid table index. Hidden pages get it too, so the icons
    // don't jump when the tab changes.
    iconPhase = (iconPhase + iconPhasePerFrame) % hwk::Legacy::LFO::LookUpTables::size;

    for (auto* page : pages)
        page->setIconPhase (iconPhase);

    matrix.repaint(); // its step numbers follow edits of the lists
}

void LFOControls::changeListenerCallback (juce::ChangeBroadcaster*)
{
    addButton.setEnabled (controller.getModulationState().rowCount() < maxRoutesForAddButton);
}
} // namespace zv
