#pragma once

#include "editor/EditorDropShadow.h"
#include "editor/UiScale.h"
#include "lists/editors/AmplitudeEditor.h"
#include "lists/editors/FilterEditor.h"
#include "lists/editors/PitchEditor.h"
#include "lists/editors/SampleEditor.h"
#include "lists/inserts/SampleEditorExtras.h"

namespace zv
{
/** The four row editors, of which the controller's lower view lays one over the window. Message thread. */
class LowerPanel
{
public:
    /** Adds the editors to the window. */
    LowerPanel (juce::Component& window, Controller&);

    /** Shows the editor of the lower view, and the insert panel under the sample editor when that is wanted. */
    void refresh();

    void setLightKnobs (bool light);
    void layOut (juce::Rectangle<int> windowBounds, UiScale, int listHeight);

private:
    struct View
    {
        LowerView code;
        RowEditor& editor;
    };

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    SampleEditor sampleEditor { controller };
    SampleEditorExtras sampleEditorExtras { controller };
    AmplitudeEditor amplitudeEditor { controller };
    FilterEditor filterEditor { controller };
    PitchEditor pitchEditor { controller };
    EditorDropShadow dropShadow;

    const std::array<View, 4> views { { { LowerView::sample, sampleEditor },
                                        { LowerView::amplitude, amplitudeEditor },
                                        { LowerView::filter, filterEditor },
                                        { LowerView::pitch, pitchEditor } } };
};
} // namespace zv
