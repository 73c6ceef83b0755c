/*
 * Joins the host to the player, the controller and the stored state. Audio calls turn the host's
 * position into tempo, beats and a sample position for the player. Host state and presets share
 * createStateXml and restoreStateXml, and each adds its own steps around them: names, dirty flag
 * and undo for the host, the kept master gain and a player reset for a preset. stateLock keeps a
 * save from seeing half a restore; it is re-entrant, so these methods can nest.
 */
#include "plugin/ZentrovaAudioProcessor.h"

#include "plugin/OpenEditor.h"
#include "plugin/PresetBundle.h"
#include "plugin/PresetFiles.h"
#include "plugin/StateXml.h"
#include "skin/LayoutHelperWrapper.h"

#include <cmath>

namespace
{
constexpr double defaultBpm = 120.0;

// How long preparing waits for samples. Live, whatever is still missing joins in as it arrives; a bounce can wait.
constexpr int liveSampleWaitMs = 5'000;
constexpr int offlineSampleWaitMs = 60'000;

double usableTempo (const juce::AudioPlayHead::PositionInfo& position)
{
    const auto bpm = position.getBpm().orFallback (defaultBpm);
    // A host may report a tempo of 0 or NaN, which would spoil any division by it; such values
    // become 120.
    return std::isfinite (bpm) && bpm > 0.0 ? bpm : defaultBpm;
}
} // namespace

ZentrovaAudioProcessor::ZentrovaAudioProcessor()
    : AudioProcessorBase (BusesProperties().withOutput ("Ouput", juce::AudioChannelSet::stereo(), true))
{
    // Lives until the constructor ends, so what the set-up changes on this thread does not reach
    // the host as an edit.
    const auto noEdit = editReporter.beginSavedState();
    controller.getUndo().watch (parameterState.state);

    for (const auto list : zv::allLists)
        controller.getListState (list).setFollowRule (zv::ListStateBase::startRule, zv::FollowRule::next);

    const auto savedSkin = zv::settings::readSkinName();
    skinName = savedSkin.value_or (skinName);
    hwk::LayoutHelperWrapper::getInstance()->loadSkin (skinName);

    if (savedSkin)
        triggerAsyncUpdate();
}

ZentrovaAudioProcessor::~ZentrovaAudioProcessor()
{
    cancelPendingUpdate();

    // The history's timer reads the parameters, which go before the controller does.
    controller.getUndo().stop();
    controller.getUndo().unwatch (parameterState.state);
}

//==============================================================================
bool ZentrovaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void ZentrovaAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    controller.waitForSamples (isNonRealtime() ? offlineSampleWaitMs : liveSampleWaitMs);
    player.prepareToPlay (sampleRate, maximumBlockSize);
}

void ZentrovaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    // Cleared before anything can return, so a block without a position comes out silent.
    buffer.clear();

    const auto* const host = getPlayHead();
    const auto position = host != nullptr ? host->getPosition() : juce::nullopt;

    if (! position.hasValue())
        return;

    const auto playing = position->getIsPlaying();

    // While the host plays, its own time leads. While it is stopped, the position runs on from
    // there by the block length: 48000 and a block of 512 give 48512 for the next one.
    if (playing)
        samplePosition = position->getTimeInSamples().orFallback (samplePosition);

    player.setBpm (usableTempo (*position));
    const auto beats = position->getPpqPosition();
    player.setPpqPosition (beats ? std::optional (*beats) : std::nullopt);
    player.processBlock (buffer, midi, samplePosition, playing);

    if (! playing)
        samplePosition += buffer.getNumSamples();
}

void ZentrovaAudioProcessor::passRest (juce::int64 numSamples)
{
    const auto* const host = getPlayHead();
    const auto position = host != nullptr ? host->getPosition() : juce::nullopt;

    // Does nothing unless the player is at rest, so sounding notes are never skipped over.
    if (! position.hasValue() || numSamples <= 0 || ! player.isAtRest())
        return;

    const auto playing = position->getIsPlaying();
    const auto songPosition = position->getTimeInSamples();
    // The host's position is taken as the end of the rest, so the rest began numSamples earlier:
    // at 10000 with 512 samples it starts at 9488. Stopped, or without a song position, the
    // processor's own count is the start.
    const auto start = playing && songPosition ? *songPosition - numSamples : samplePosition;

    player.setBpm (usableTempo (*position));
    player.setPpqPosition (std::nullopt);
    player.passRest (numSamples, start, playing);

    if (! playing)
        samplePosition += numSamples;
}

void ZentrovaAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // The player still runs and takes its MIDI, so its position and notes stay up to date for the
    // end of the bypass; only the sound is dropped.
    processBlock (buffer, midi);
    buffer.clear();
}

int ZentrovaAudioProcessor::getNumPrograms()
{
    const auto* const editor = getOpenEditor();
    // JUCE expects at least one program, so 1 stands in while no editor can give the count.
    return editor != nullptr ? editor->getFactoryPresetCount() : 1;
}

//==============================================================================
std::unique_ptr<juce::XmlElement> ZentrovaAudioProcessor::createStateXml()
{
    const juce::ScopedLock lock (stateLock);

    auto state = parameterState.copyState().createXml();
    zv::stateXml::appendLists (controller, *state);

    // Macro names and the edit plate are attributes of the root, beside the parameters and lists
    // that are its children.
    for (int i = 0; i < numMacros; ++i)
        state->setAttribute (zv::stateXml::macroAttribute (i), getMacroName (i));

    state->setAttribute ("edit_plate", getEditPlate());
    return state;
}

void ZentrovaAudioProcessor::restoreStateXml (juce::XmlElement& state)
{
    const juce::ScopedLock lock (stateLock);

    zv::stateXml::takeLists (state, controller);
    restoreMacroNames (state, "-");
    setEditPlate (state.getBoolAttribute ("edit_plate"));

    // Under another root tag only the lists and attributes are taken, and the parameters stay as
    // they are.
    if (state.getTagName().equalsIgnoreCase (zv::stateXml::rootTag))
    {
        parameterState.replaceState (zv::stateXml::toParameterTree (state));
        settleParameterValues();
    }

    // A host may render at once, without running its message loop in between.
    player.rebuildSnapshots();
}

/** The parameter tree passes over a parameter whose value already means the stored one. A switch would then keep the
    raw value between 0 and 1 that a host last gave it, and the host would read that back instead of the stored 0 or 1.
*/
void ZentrovaAudioProcessor::settleParameterValues()
{
    for (auto* parameter : getParameters())
    {
        // Every parameter must be a RangedAudioParameter, as the cast to a reference throws for
        // any other kind.
        auto& ranged = dynamic_cast<juce::RangedAudioParameter&> (*parameter);
        const auto stored = parameterState.state.getChildWithProperty ("id", ranged.paramID).getProperty ("value");

        if (stored.isVoid())
            continue;

        // The stored value is in the parameter's own range and is compared as 0 to 1. The host is
        // told only of a real difference.
        if (const auto saved = ranged.convertTo0to1 ((float) stored); ! juce::exactlyEqual (ranged.getValue(), saved))
            ranged.setValueNotifyingHost (saved);
    }
}

void ZentrovaAudioProcessor::restoreMacroNames (const juce::XmlElement& state, const juce::String& nameWhenAbsent)
{
    for (int i = 0; i < numMacros; ++i)
        setMacroName (i, state.getStringAttribute (zv::stateXml::macroAttribute (i), nameWhenAbsent));
}

juce::String ZentrovaAudioProcessor::getStateText()
{
    return createStateXml()->toString();
}

bool ZentrovaAudioProcessor::differOnlyInMasterGain (const juce::String& first, const juce::String& second) const
{
    const auto& id = player.parameters.gain->paramID;
    // Takes the gain's value out of both texts and compares the rest, so two states that differ in
    // nothing but the gain come out equal.
    return zv::stateXml::withoutParameterValue (first, id) == zv::stateXml::withoutParameterValue (second, id);
}

void ZentrovaAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // Held across the names and the dirty flag too, so they belong to the same state as the
    // document.
    const juce::ScopedLock lock (stateLock);

    const auto state = createStateXml();
    state->setAttribute ("preset_name", getPresetName());
    state->setAttribute ("preset_category", getPresetCategory());
    state->setAttribute ("state_dirty", dirty.load());
    copyXmlToBinary (*state, destination);
}

bool ZentrovaAudioProcessor::restoreHostState (const void* data, int size)
{
    const auto state = zv::stateXml::parseHostData (data, size);

    // Data that does not parse is turned down before anything has changed.
    if (state == nullptr)
        return false;

    const juce::ScopedLock lock (stateLock);
    const auto noEdit = editReporter.beginSavedState();

    restoreStateXml (*state);
    setPresetName (state->getStringAttribute ("preset_name"));
    setPresetCategory (state->getStringAttribute ("preset_category"));
    dirty = state->getBoolAttribute ("state_dirty");
    // restoreStateXml has just named absent macros "-". Host state leaves them empty instead, so
    // this has to come after it.
    restoreMacroNames (*state, {});
    // Older undo steps belong to the state that was just replaced.
    controller.getUndo().clear();
    return true;
}

bool ZentrovaAudioProcessor::savePreset (juce::File& file, bool asBundle)
{
    const auto state = createStateXml();

    if (! asBundle)
        return zv::writePresetFile (*state, file);

    zv::PresetBundle bundle (file);
    // The caller's file changes to the preset inside the bundle, so "F/Bass.xml" becomes
    // "F/Bass.zvpreset/Bass.xml", even when the write then fails.
    file = bundle.getPresetFile();
    return bundle.write (*state);
}

bool ZentrovaAudioProcessor::loadPreset (const juce::String& xmlText, bool clearUndo)
{
    const auto state = zv::stateXml::parse (xmlText);

    if (state == nullptr)
        return false;

    controller.resetPanelRequest();
    controller.getSelection().clear();

    // Whatever the text holds, or leaves out, the master gain stays where the user has it.
    zv::stateXml::setParameterValue (*state, player.parameters.gain->paramID, player.parameters.gain->get());

    // Unlike restoreHostState, this does not hold beginSavedState, so the load counts as an edit
    // unless the caller holds it.
    restoreStateXml (*state);
    player.requestReset(); // only now, or a block during the load would spend it on the old lists

    if (clearUndo)
        controller.getUndo().clear();

    return true;
}

//==============================================================================
void ZentrovaAudioProcessor::setMacroName (int index, const juce::String& name)
{
    // at() throws for an index outside the array; a negative one becomes huge in the cast and
    // throws as well.
    macroNames.at ((size_t) index).set (name);
    noteAttributeEdit();
}

void ZentrovaAudioProcessor::setEditPlate (bool shouldEditPlate)
{
    editPlate = shouldEditPlate;
    noteAttributeEdit();
    sendChangeMessage();
}

/** The processor's own attributes lie in no tree that the host's edit report or the history watch. */
void ZentrovaAudioProcessor::noteAttributeEdit()
{
    editReporter.noteEdit();
    controller.getUndo().noteChange();
}

void ZentrovaAudioProcessor::applySkin (const juce::String& name)
{
    const auto layout = hwk::LayoutHelperWrapper::getInstance();

    skinName = name;
    // The layout is loaded before the editor is told, since refreshSkin takes up what is loaded by
    // then.
    layout->loadSkin (skinName);

    if (auto* const editor = getOpenEditor())
        editor->refreshSkin();
}

zv::OpenEditor* ZentrovaAudioProcessor::getOpenEditor() const
{
    // Null when no editor is open, and also when the open one is not an OpenEditor, so callers
    // must check.
    return dynamic_cast<zv::OpenEditor*> (getActiveEditor());
}
