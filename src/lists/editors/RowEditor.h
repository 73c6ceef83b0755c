#pragma once

#include "lists/cells/FollowRuleDropdown.h"
#include "lists/cells/XButton.h"
#include "lists/editors/LabelPainter.h"
#include "lists/editors/PreviewStep.h"
#include "lists/editors/RowKnob.h"
#include "model/Controller.h"
#include "skin/SkinImages.h"

namespace zv
{
/** What the four editors of the lower panel share: background, title, close cross, preview switch and follow rule.

    An editor keeps no copy of the model. While it is visible it refreshes on every change of the selection or of its
    list, and a refresh writes nothing. Lengths in layout code are for UI scale 1. Message thread.
*/
class RowEditor : public juce::Component, public juce::ChangeListener
{
public:
    ~RowEditor() override;

    /** Turns on the knobs' value bubbles. Call it once the editor has its parent. */
    void setupKnobPopups();

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void visibilityChanged() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

protected:
    RowEditor (Controller& editController, ListType listType, const juce::String& listName);

    /** Makes the controls show the selection. */
    virtual void refresh() = 0;
    virtual void layOutControls() = 0;
    virtual void paintContent (juce::Graphics& g, const LabelPainter& labels) = 0;

    /** The size that the skin's image is drawn at in the lower half; by default its own, times the UI scale. */
    virtual juce::Point<int> getPanelImageSize (const juce::Image& image) const;

    /** Adds a knob that writes its value to the selected rows. */
    void addKnob (RowKnob& knob, std::function<void (double)> write);
    void addKnob (RowKnob& knob, void (Controller::*setForSelection) (double));
    const std::vector<RowKnob*>& getKnobs() const { return knobs; }

    /** The row last shown alone, wherever it has moved since; -1 when there was none or it has been deleted. */
    int getCurrentRow() const;
    void forgetCurrentRow() { currentRowId.reset(); }

    bool isSingleSelection() const { return controller.getSingleSelectedRow (list) != -1; }
    bool isMultipleSelection() const { return controller.isMultipleSelection (list); }

    double getScale() const { return controller.getUIScale(); }
    int scaled (double length) const { return (int) (length * getScale()); }
    int getUpperHeight() const { return getHeight() / 2; }

    /** Puts a control at an offset from a point. */
    void place (juce::Component& control, juce::Point<int> anchor, juce::Rectangle<double> offsetAndSize) const;

    /** Puts a control to the right of another; y is from the top of the lower half. */
    void placeAfter (const juce::Component& previous, juce::Component& control,
                     juce::Rectangle<double> gapAndSize) const;

    void placeCloseButton (double y);

    Controller& controller;
    const ListType list;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    XButton closeButton;
    PreviewStep previewStep;
    FollowRuleDropdown followRule { controller, list };

private:
    void drawTitle (juce::Graphics& g) const;

    const std::shared_ptr<SkinImages> skinImages = SkinImages::getInstance();
    std::vector<RowKnob*> knobs;
    std::optional<int> currentRowId;
};
} // namespace zv
