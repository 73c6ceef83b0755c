#pragma once

#include "host/Plugin.h"

namespace zv::host
{
/** A plug-in's editor, open in a window at the top left of the screen for as long as this exists. Message thread. */
class EditorWindow final : public juce::Component
{
public:
    /** Throws an Error when there is no display or no editor. */
    explicit EditorWindow (Plugin&);

    /** Whether the user has clicked the window's close button. */
    bool wasDismissed() const { return dismissed; }

    /** Runs the message loop until the editor has been drawn, then takes its picture. Throws an Error if it never is.
     */
    juce::Image takePicture() const;

private:
    void paint (juce::Graphics&) override;
    void childBoundsChanged (juce::Component*) override;
    void userTriedToCloseWindow() override { dismissed = true; }

    std::unique_ptr<juce::Component> editor;
    bool dismissed = false;
};
} // namespace zv::host
