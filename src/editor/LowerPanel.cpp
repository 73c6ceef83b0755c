/*
 * Holds four row editors in one rectangle and shows the one that matches the controller's lower
 * view, with an insert panel and a shadow around it. Run refresh() before layOut(), because the
 * shadow's height depends on whether the insert panel is visible.
 */
#include "editor/LowerPanel.h"

namespace zv
{
LowerPanel::LowerPanel (juce::Component& window, Controller& documentController) : controller (documentController)
{
    for (const auto& view : views)
    {
        // Added hidden; refresh() decides what shows.
        window.addChildComponent (view.editor);
        view.editor.setupKnobPopups();
    }

    window.addChildComponent (sampleEditorExtras);
    window.addChildComponent (dropShadow);
}

void LowerPanel::refresh()
{
    const auto shown = controller.getLowerView();

    for (const auto& view : views)
        view.editor.setVisible (view.code == shown);

    sampleEditorExtras.setVisible (shown == LowerView::sample && controller.isInsertPanelShown());
    dropShadow.setVisible (shown != LowerView::none);
}

void LowerPanel::setLightKnobs (bool light)
{
    sampleEditor.setLightKnobs (light);
    sampleEditorExtras.setLightKnobs (light);
}

void LowerPanel::layOut (juce::Rectangle<int> windowBounds, UiScale scale, int listHeight)
{
    constexpr int editorHeight = 380, extrasHeight = 150, shadowHeight = 10;

    auto area = windowBounds;
    area.removeFromTop ((int) (layout->getValue ("editor_top_position") * (double) scale.factor));
    const auto editorArea = area.removeFromTop (scale (editorHeight));

    for (const auto& view : views)
        view.editor.setBounds (editorArea);

    sampleEditorExtras.setSourceHeight (listHeight);
    sampleEditorExtras.setBounds (area.withHeight (controller.isInsertPanelShown() ? scale (extrasHeight) : 0));

    // At scale 1 the shadow starts 10 pixels above the editor and is 380 + 19 high, so it ends 9
    // below. A visible insert panel adds 150, which moves the lower band beneath it.
    const auto extra = scale (2 * shadowHeight - 1) + (sampleEditorExtras.isVisible() ? scale (extrasHeight) : 0);
    dropShadow.size = scale (shadowHeight);
    dropShadow.setBounds (editorArea.translated (0, -dropShadow.size).withHeight (editorArea.getHeight() + extra));
}
} // namespace zv
