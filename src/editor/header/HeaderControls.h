#pragma once

#include "editor/header/ArpMode.h"
#include "editor/header/ArpOctave.h"
#include "editor/header/EditButton.h"
#include "editor/header/FilterMode.h"
#include "editor/header/HeaderKnobs.h"
#include "editor/header/LadderEnvAmount.h"
#include "editor/header/LadderEnvSource.h"
#include "editor/header/LimiterLight.h"
#include "editor/header/MacroLabel.h"
#include "editor/header/ParamListener.h"
#include "editor/header/ReverbPlateSelector.h"
#include "editor/header/Timing.h"
#include "editor/header/UndoButton.h"

namespace zv
{
/** Everything in the window that serves a host parameter or the whole instrument. Message thread. */
class HeaderControls
{
public:
    /** Adds the controls to the window. */
    HeaderControls (juce::Component& window, ZentrovaAudioProcessor&, juce::AudioProcessorValueTreeState&, Controller&);

    /** Shows the processor's macro names, and the send knob that its plate-edit flag picks. */
    void refresh();

    /** Enables the filter's and the limiter's knobs with their switches. For the window's timer. */
    void followSwitches();

    void refreshSkin();
    void layOut (UiScale);

private:
    void placeKnobs (UiScale);
    void placeMacros (UiScale);
    void placeTextControls (UiScale);

    ZentrovaAudioProcessor& processor;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    HeaderKnobs knobs;
    LimiterLight limiterLight;
    juce::OwnedArray<MacroLabel> macroLabels;
    ReverbPlateSelector reverbPlateSelector;
    EditButton delayEditButton, reverbEditButton;
    UndoButton undoButton;
    ArpMode arpMode;
    ArpOctave arpOctave;
    FilterMode filterMode;
    Timing timing;
    LadderEnvSource ladderEnvSource;
    LadderEnvAmount ladderEnvAmount;

    // The listeners may be called on the audio thread, so they only raise the flag.
    std::atomic<bool> switchesMoved { true };
    hwk::Utils::ParamListener filterTypeListener, safetyLimitListener;
};
} // namespace zv
