#pragma once

#include "engine/Player.h"
#include "model/Controller.h"
#include "model/DocumentOwner.h"
#include "plugin/AudioProcessorBase.h"
#include "plugin/EditReporter.h"
#include "plugin/Settings.h"

#include <array>
#include <atomic>

namespace zv
{
class OpenEditor;
}

/** One instance of the instrument as the host sees it: it owns the document, the player and the parameters.

    processBlock belongs to the audio thread. Preparing, saving and restoring may come from any other thread;
    the rest is for the message thread. It broadcasts a change when the plate-edit flag has been set.
*/
class ZentrovaAudioProcessor final : public hwk::Legacy::AudioProcessorBase,
                                     public juce::ChangeBroadcaster,
                                     public zv::DocumentOwner,
                                     private juce::AsyncUpdater
{
public:
    static constexpr int numMacros = 4;

    ZentrovaAudioProcessor();
    ~ZentrovaAudioProcessor() override;

    zv::Controller& getController() { return controller; }
    zv::Player& getPlayer() { return player; }
    juce::AudioProcessorValueTreeState& getParameterState() { return parameterState; }
    zv::EditReporter& getEditReporter() { return editReporter; }

    //==============================================================================
    const juce::String getName() const override { return "Zentrova"; }
    double getTailLengthSeconds() const override { return 3.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;

    /** Also gives the rows' samples a moment to load, so that a song sounds from its first note. */
    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessorBase::processBlock;

    /** Audio thread. Moves on over samples that the host let pass without processing them, as it may while the
        instrument rests: the play head tells where the song stands after them. Nothing happens unless it rests.
    */
    void passRest (juce::int64 numSamples);

    /** Plays on unheard, so that a key let go of meanwhile does not hang. */
    void processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessorBase::processBlockBypassed;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined beside the editor

    /** Programs only count the factory presets; choosing one loads nothing. */
    int getNumPrograms() override;
    int getCurrentProgram() override { return programIndex; }
    void setCurrentProgram (int index) override { programIndex = index; }
    const juce::String getProgramName (int index) override { return juce::String (index); }
    void changeProgramName (int, const juce::String&) override {}

    //==============================================================================
    /** The whole state: parameters, lists, routes, macro names and the plate-edit flag. */
    std::unique_ptr<juce::XmlElement> createStateXml();

    /** Restores what the document holds and takes the lists out of it. A list that it lacks stays as it is. */
    void restoreStateXml (juce::XmlElement& state);

    juce::String getStateText() override;
    bool differOnlyInMasterGain (const juce::String&, const juce::String&) const override;
    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int size) override { restoreHostState (data, size); }

    /** False, with nothing changed, when the data is not a whole state of this instrument. */
    bool restoreHostState (const void* data, int size);

    /** With asBundle the samples are copied too, and the file becomes the preset file inside the bundle.
        False when anything could not be written; what was there before is then as it was.
    */
    [[nodiscard]] bool savePreset (juce::File& file, bool asBundle);

    /** The preset's name, category and dirty flag are the caller's to set. */
    bool loadPreset (const juce::String& xmlText, bool clearUndo) override;

    //==============================================================================
    juce::String getMacroName (int index) const { return macroNames.at ((size_t) index).get(); }
    void setMacroName (int index, const juce::String& name);

    bool getEditPlate() const override { return editPlate; }
    void setEditPlate (bool shouldEditPlate);

    int getVisibleList() const override { return visibleList; }
    void setVisibleList (int tab) override { visibleList = tab; }

    float getUIScale() const override { return uiScale; }
    void setUIScale (float scale) { uiScale = scale; }

    juce::String getSkinName() const override { return skinName; }

    /** Loads the skin's layout and has the open editor take it up. */
    void applySkin (const juce::String& name);

    /** Makes the current skin that of new instances. False when the setting could not be written. */
    bool writeDefaultSkin() const { return zv::settings::writeSkinName (skinName); }

    std::vector<zv::VoicePosition> getVoicePositions() override { return player.getVoicePositions(); }
    double getSixtyFourthSeconds() const override { return player.getSixtyFourthSeconds(); }

    /** Where the editor's open dialog starts. */
    juce::File presetBrowseFolder = getUserPresetFolder();

    /** Set by the first editor, so that the server is asked for newer content once per instance. */
    bool updateCheckStarted = false;

private:
    void noteAttributeEdit();

    void handleAsyncUpdate() override { applySkin (skinName); }
    zv::OpenEditor* getOpenEditor() const;
    void restoreMacroNames (const juce::XmlElement& state, const juce::String& nameWhenAbsent);
    void settleParameterValues();

    float uiScale = zv::settings::readScale();
    juce::String skinName { "Default" };
    std::atomic<int> visibleList { 0 }, programIndex { 0 };
    std::atomic<bool> editPlate { false };
    std::array<hwk::Guarded<juce::String>, numMacros> macroNames { { { "-" }, { "-" }, { "-" }, { "-" } } };

    /** Keeps a save from seeing half of a restore. Taken before the document lock, never after it. */
    juce::CriticalSection stateLock;

    juce::int64 samplePosition = 0; // audio thread only

    zv::Controller controller { *this };
    zv::Player player { controller };
    juce::AudioProcessorValueTreeState parameterState { *this, nullptr, "Zentrova",
                                                        player.parameters.createParameterLayout() };
    zv::EditReporter editReporter { *this, controller };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZentrovaAudioProcessor)
};
