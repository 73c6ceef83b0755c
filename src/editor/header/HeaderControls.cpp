/*
 * Builds the header's controls straight into the window, binds them to their parameters and keeps
 * some of them enabled or disabled to match two switches. The listeners on filter_type and
 * safety_limit only raise switchesMoved; followSwitches lowers it and brings the knobs and the
 * lamp up to date. Changes of the processor's names and of the skin do not pass through that flag:
 * they need a call to refresh or refreshSkin.
 */
#include "editor/header/HeaderControls.h"

namespace zv
{
// The knobs enter the window while the members are initialised, so the labels inserted at
// positions 0 to 3 end up behind them. switchesMoved starts out true, which lets the closing call
// of followSwitches apply the present switch positions without waiting for a change.
HeaderControls::HeaderControls (juce::Component& window, ZentrovaAudioProcessor& owner,
                                juce::AudioProcessorValueTreeState& apvts, Controller& controller)
    : processor (owner),
      knobs (window, apvts, controller.getUndo()),
      limiterLight ([this] { return processor.getPlayer().takeClipFlag(); }),
      reverbPlateSelector (processor),
      delayEditButton (controller),
      reverbEditButton (controller),
      undoButton (controller),
      arpMode (apvts, "arp_mode", controller),
      arpOctave (apvts, "arp_oct", controller),
      filterMode (apvts, "filter_type", controller),
      timing (apvts, "timing", controller),
      ladderEnvSource (apvts, "filter_env_source", controller),
      ladderEnvAmount (apvts, "filter_env_amount", controller),
      filterTypeListener (*apvts.getParameter ("filter_type"), [this] (float) { switchesMoved = true; }),
      safetyLimitListener (*apvts.getParameter ("safety_limit"), [this] (float) { switchesMoved = true; })
{
    // At the back: their height does not shrink with the window, so they may reach under other controls.
    for (int i = 0; i < ZentrovaAudioProcessor::numMacros; ++i)
        window.addAndMakeVisible (macroLabels.add (std::make_unique<MacroLabel> (processor, i)), i);

    for (auto* control : std::initializer_list<juce::Component*> {
             &limiterLight, &reverbPlateSelector, &delayEditButton, &reverbEditButton, &undoButton, &arpMode,
             &arpOctave, &filterMode, &timing, &ladderEnvSource, &ladderEnvAmount })
        window.addAndMakeVisible (control);

    delayEditButton.onClick = [&controller] { controller.requestDelayPopup(); };
    reverbEditButton.onClick = [&controller] { controller.requestReverbPopup(); };

    // The callback covers later changes only; the line after it applies the choice already in
    // force.
    ladderEnvSource.onSourceChange = [this] (bool hasSource) { ladderEnvAmount.setEnabled (hasSource); };
    ladderEnvAmount.setEnabled (ladderEnvSource.hasSource());

    refresh();
    followSwitches();
}

void HeaderControls::refresh()
{
    // Both send knobs are laid out in the same rectangle, so exactly one of them may be visible.
    const auto editPlate = processor.getEditPlate();
    knobs["reverb_send"].setVisible (! editPlate);
    knobs["plate_send"].setVisible (editPlate);

    for (auto* label : macroLabels)
        label->refresh();
}

void HeaderControls::followSwitches()
{
    // The flag is lowered before the parameters are read. A change that arrives in between raises
    // it again and is handled by the next call; lowering it afterwards could lose that change.
    if (! switchesMoved.exchange (false))
        return;

    const auto& parameters = processor.getPlayer().parameters;
    const auto filterIsOn = parameters.filter_type->getIndex() != 0;
    const auto limiterIsOn = parameters.safety_limit->get();

    for (const auto* id : { "filter_cutoff", "filter_res", "filter_drive" })
        knobs[id].setEnabled (filterIsOn);

    for (const auto* id : { "safety_limit_hold", "safety_limit_release" })
        knobs[id].setEnabled (limiterIsOn);

    limiterLight.setActive (limiterIsOn);
}

void HeaderControls::refreshSkin()
{
    knobs.setLightKnobs (layout->getSwitch ("LightKnobs"));

    for (auto* label : macroLabels)
        label->setColour (juce::Label::textColourId, layout->getSkinColour ("ColourWhite"));
}
} // namespace zv
