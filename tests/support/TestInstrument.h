#pragma once

#include "editor/ZentrovaEditor.h"
#include "support/Components.h"
#include "support/Input.h"

namespace zv::test
{
/** A prepared processor with its editor open on the screen, for tests with real events.

    For a skin or the factory's presets, call installSkins or installFactoryContent before making one. The undo timer
    is stopped: a test takes snapshots with takeUndoSnapshot.
*/
class TestInstrument : private juce::AudioPlayHead
{
public:
    static constexpr double sampleRate = 48000.0;

    enum class MissingContentDialog
    {
        close,
        leaveOpen
    };

    /** Opens the editor at that UI scale, or without one at the size that a new instance has. */
    explicit TestInstrument (std::optional<float> scale = 1.0f, MissingContentDialog = MissingContentDialog::close);
    ~TestInstrument() override;

    void openEditor (MissingContentDialog = MissingContentDialog::close);
    void closeEditor();
    ZentrovaEditor& editor() const { return *openedEditor; }

    /** A visible component of that type in the window, as for zv::test::find. */
    template <typename Type>
    Type& find (size_t index = 0) const
    {
        return test::find<Type> (editor(), index);
    }

    /** The header's or a pop-up's control for a parameter, whether it shows or not. */
    juce::Component& control (const juce::String& parameterID) const;

    /** A parameter's real value. */
    float getValue (const juce::String& parameterID);

    /** Sets it from another thread, as a host's automation does. */
    void automate (const juce::String& parameterID, float value);

    /** Adds sample rows, and waits until their files have loaded or failed and the listeners have been told. */
    void addSamples (const juce::StringArray& paths);

    void takeUndoSnapshot();

    /** These take effect at the start of the next render. */
    void noteOn (int note = 60) { midi.addEvent (juce::MidiMessage::noteOn (1, note, 1.0f), 0); }
    void noteOff (int note = 60) { midi.addEvent (juce::MidiMessage::noteOff (1, note), 0); }

    /** Renders stereo audio on this thread, at 120 beats per minute with the transport stopped. */
    juce::AudioBuffer<float> render (int frames);

    ZentrovaAudioProcessor processor;
    Controller& controller = processor.getController();

private:
    juce::Optional<PositionInfo> getPosition() const override { return PositionInfo(); }

    juce::MidiBuffer midi;
    std::unique_ptr<ZentrovaEditor> openedEditor;
    std::unique_ptr<Window> window;
};

/** Copies only this build's skins into the test's content folder. */
void installSkins();
} // namespace zv::test
