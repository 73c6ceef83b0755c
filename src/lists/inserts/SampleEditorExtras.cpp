/*
 * Shows the insert panel that fits the selected sample row, with the arrow buttons on top. The
 * buttons only ask the controller to move the selection. The panel follows through
 * changeListenerCallback(), which listens to both the controller and the sample list, picks the
 * panel and has it read the row.
 */
#include "lists/inserts/SampleEditorExtras.h"

namespace zv
{
SampleEditorExtras::SampleEditorExtras (Controller& editController) : controller (editController)
{
    // Added without being made visible: a panel appears only once the callback has chosen it.
    for (auto* panel : panels)
        addChildComponent (panel);

    // Added after the panels, which cover the whole strip and would otherwise lie over the buttons
    // and take their clicks.
    addAndMakeVisible (upButton);
    addAndMakeVisible (downButton);
    upButton.onClick = [this] { controller.selectPreviousRow(); };
    downButton.onClick = [this] { controller.selectNextRow(); };

    controller.addChangeListener (this);
    controller.getSampleListState().addListenerAndNotify (this);
}

SampleEditorExtras::~SampleEditorExtras()
{
    controller.getSampleListState().removeChangeListener (this);
    controller.removeChangeListener (this);
}

void SampleEditorExtras::setLightKnobs (bool light)
{
    for (auto* panel : panels)
        panel->setLightKnobs (light);
}

void SampleEditorExtras::setSourceHeight (int height)
{
    if (std::exchange (sourceHeight, height) != height)
        repaint();
}

void SampleEditorExtras::changeListenerCallback (juce::ChangeBroadcaster*)
{
    const auto row = controller.getSingleSelectedRow (ListType::sample);
    const auto type = controller.getSampleListState().getInsertType (row);

    // Leaves the panel that was last shown in place.
    if (row == -1 || type < InsertType::none || type > InsertType::bitcrusher)
        return;

    // The type "none" has no panel, hence the 1 taken off: a type of value 4 picks panels[3], the
    // delay.
    auto* shown = type == InsertType::none ? nullptr : panels[(size_t) type - 1];

    for (auto* panel : panels)
        panel->setVisible (panel == shown);

    // Needed even if the panel was visible already, since the row or its settings may have
    // changed.
    if (shown != nullptr)
        shown->showRow (row);
}

void SampleEditorExtras::paint (juce::Graphics& g)
{
    const auto image = skinImages->getLowerPanel (controller.getSkinName());
    const LabelPainter labels (g, controller.getUIScale(), layout->getSkinColour ("ColourWhite"), 13.0);

    // The strip lies over the lists, which must not show through when the skin has no image.
    g.fillAll (layout->getSkinColour ("ColourWaveformBG"));
    g.drawImage (image.getClippedImage (image.getBounds().withHeight (sourceHeight)), getLocalBounds().toFloat());

    // Ending short of the arrows, however large the smallest window makes the text.
    const auto right = upButton.getX() - scaled (4);
    labels.drawIn ("Sample", { 0, scaled (34), right, scaled (30) }, juce::Justification::topRight);
    labels.drawIn ("Select", { 0, scaled (50), right, scaled (30) }, juce::Justification::topRight);
}

int SampleEditorExtras::scaled (int length) const
{
    // Fractions are cut off: 25 at a scale of 1.5 gives 37.
    return (int) (length * controller.getUIScale());
}

void SampleEditorExtras::resized()
{
    for (auto* panel : panels)
        panel->setBounds (getLocalBounds());

    upButton.setBounds (scaled (75), scaled (20), scaled (25), scaled (25));
    downButton.setBounds (upButton.getBounds().translated (0, scaled (30)));
}
} // namespace zv
