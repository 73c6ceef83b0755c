#pragma once

#include "editor/UiScale.h"
#include "model/Undo.h"
#include "uikit/UIKit.h"

#include <map>

namespace zv
{
/** The window's knobs and switches, each bound to the host parameter whose ID it goes by. Message thread. */
class HeaderKnobs
{
public:
    /** Adds the controls to the window. A drag of any of them is one step of the undo history. */
    HeaderKnobs (juce::Component& window, juce::AudioProcessorValueTreeState&, Undo&);

    juce::Component& operator[] (const juce::String& parameterID) const;

    void setLightKnobs (bool light);

    /** Aims the value bubbles; call it after placing the knobs. */
    void setupKnobPopups (UiScale);

private:
    hwk::UIKit::ControlParameterAttachment& add (const char* parameterID, hwk::UIKit::ControlType);

    juce::Component& parent;
    juce::AudioProcessorValueTreeState& state;
    Undo& undo;

    // These outlive the knobs that use them.
    hwk::LeftPopupsLaF leftPopupsLaF;
    hwk::RightPopupsLaF rightPopupsLaF;

    std::map<juce::String, hwk::UIKit::ControlParameterAttachment> attachments;
};
} // namespace zv
