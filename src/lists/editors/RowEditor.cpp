/*
 * Keeps a lower panel in step with the selection and with one list of the controller. Changes of
 * either arrive in changeListenerCallback(), which notes the row selected alone and then has the
 * subclass refresh, lay out and paint, in that order, since the layout may depend on what the
 * refresh made visible. A hidden panel ignores changes and catches up when it is shown. The noted
 * row is kept by its id, so it can still be found after it has moved in the list.
 */
#include "lists/editors/RowEditor.h"

namespace zv
{
RowEditor::RowEditor (Controller& editController, ListType listType, const juce::String& listName)
    : Component (listName), controller (editController), list (listType)
{
    addAndMakeVisible (closeButton);
    addChildComponent (previewStep);
    addChildComponent (followRule);

    closeButton.onClick = [this] (const juce::MouseEvent&) { controller.resetPanelRequest(); };
    // A row of -1 means no preview step, so ticking the box without a single selected row asks for
    // none.
    previewStep.onClick = [this]
    { controller.setPreviewStep (list, previewStep.isActive() ? controller.getSingleSelectedRow (list) : -1); };

    controller.addChangeListener (this);
    // A new component is not visible yet, so a notification during construction returns before it
    // can reach the pure virtual refresh().
    controller.getListState (list).addListenerAndNotify (this);
}

RowEditor::~RowEditor()
{
    controller.getListState (list).removeChangeListener (this);
    controller.removeChangeListener (this);
}

void RowEditor::setupKnobPopups()
{
    for (auto* knob : knobs)
        knob->enableValueBubble (getParentComponent());
}

void RowEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    if (! isVisible())
        return;

    // With no row or several rows selected the old id stays, which lets getCurrentRow() go on
    // finding the row last shown alone.
    if (const auto row = controller.getSingleSelectedRow (list); row != -1)
        currentRowId = controller.getListState (list).getRowId (row);

    previewStep.setActive (controller.getPreviewStep (list) != -1);
    refresh();
    // Called by hand, because the bounds have not changed and JUCE would not lay out again by
    // itself.
    resized();
    repaint();
}

void RowEditor::visibilityChanged()
{
    changeListenerCallback (nullptr);
}

void RowEditor::paint (juce::Graphics& g)
{
    const auto image = skinImages->getLowerPanel (controller.getSkinName());
    const auto imageSize = getPanelImageSize (image);

    g.fillAll (layout->getSkinColour ("ColourWaveformBG"));
    g.setOpacity (1.0f);
    g.drawImage (image, juce::Rectangle { 0, getUpperHeight(), imageSize.x, imageSize.y }.toFloat());
    drawTitle (g);
    paintContent (g, { g, getScale(), layout->getSkinColour ("ColourWhite"), 18.0 });
}

void RowEditor::drawTitle (juce::Graphics& g) const
{
    const auto position = layout->getPosition ("preview_step_position");
    const auto box = getLocalBounds().withTrimmedTop (getUpperHeight()).withWidth ((int) (getWidth() * 0.3));

    LabelPainter (g, getScale(), juce::Colour (0x99000000), 44.0)
        .drawIn (getName(), box.translated (scaled (position.c), scaled (position.d)), juce::Justification::centred);
}

void RowEditor::resized()
{
    // Spares the controls that lie under the panel from being painted whenever a playhead moves.
    setOpaque (layout->getSkinColour ("ColourWaveformBG").isOpaque());

    const auto position = layout->getPosition ("preview_step_position");
    previewStep.setBounds (scaled (position.a), scaled (position.b), scaled (120), scaled (25));
    layOutControls();
}

juce::Point<int> RowEditor::getPanelImageSize (const juce::Image& image) const
{
    return { scaled (image.getWidth()), scaled (image.getHeight()) };
}

void RowEditor::addKnob (RowKnob& knob, std::function<void (double)> write)
{
    addChildComponent (knob);
    knobs.push_back (&knob);
    // The knob's address is captured here and kept in the list above, so the knob has to live as
    // long as the editor and must not move.
    knob.onValueChange = [&knob, writeValue = std::move (write)] { writeValue (knob.getValue()); };
}

void RowEditor::addKnob (RowKnob& knob, void (Controller::*setForSelection) (double))
{
    addKnob (knob, [this, setForSelection] (double value) { (controller.*setForSelection) (value); });
}

int RowEditor::getCurrentRow() const
{
    // A hand-written preset may give two rows one id, so the selection has the last word.
    if (const auto row = controller.getSingleSelectedRow (list); row != -1)
        return row;

    return currentRowId ? controller.getListState (list).getIndexForRowId (*currentRowId) : -1;
}

void RowEditor::place (juce::Component& control, juce::Point<int> anchor, juce::Rectangle<double> offsetAndSize) const
{
    // Only the offset and size are scaled, as the anchor is in pixels already. At scale 1.5,
    // anchor (300, 200) with { 20, 40, 100, 30 } gives { 330, 260, 150, 45 }.
    const auto area = offsetAndSize * getScale() + anchor.toDouble();
    control.setBounds ((int) area.getX(), (int) area.getY(), (int) area.getWidth(), (int) area.getHeight());
}

void RowEditor::placeAfter (const juce::Component& previous, juce::Component& control,
                            juce::Rectangle<double> gapAndSize) const
{
    place (control, { previous.getRight(), getUpperHeight() }, gapAndSize);
}

void RowEditor::placeCloseButton (double y)
{
    place (closeButton, { getWidth(), 0 }, { -20.0, y, 15.0, 15.0 });
}
} // namespace zv
