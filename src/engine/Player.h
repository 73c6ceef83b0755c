#pragma once

#include "engine/Arpeggiator.h"
#include "engine/EffectsChain.h"
#include "engine/StepClock.h"
#include "engine/voices/VoicePool.h"
#include "model/Controller.h"

namespace zv
{
/** The sound engine: it turns MIDI, the host's tempo and the document into audio.

    It only conducts. Sample by sample it lets the modulator, MIDI and the step clock act; the voices and the effects
    then catch up in runs, each of which ends where a note begins or ends. What the audio thread calls never allocates,
    frees or waits.
*/
class Player final : public juce::ChangeListener, private juce::AsyncUpdater
{
public:
    /** It starts to follow the document's edits once the message thread gets to it. */
    explicit Player (Controller&);
    ~Player() override;

    /** To be filled before the player is prepared. */
    Parameters parameters;

    //==============================================================================
    // Any thread but the audio thread.

    /** Silences everything, forgets the held notes and takes in the whole document. Blocks may have any length,
        whatever is announced here, and one that comes while this is under way stays silent.
    */
    void prepareToPlay (double newSampleRate, int maximumBlockSize);

    /** Takes in the whole document now, without waiting for its change messages. */
    void rebuildSnapshots();

    /** From the next block on, every list begins again from its start rule. */
    void requestReset() { resetRequested = true; }

    // The rows being played; noRow for a list that has not started.
    int getSampleRow() const { return pattern.getRow (ListType::sample); }
    int getAmplitudeRow() const { return pattern.getRow (ListType::amplitude); }
    int getEffectRow() const { return pattern.getRow (ListType::effect); }
    int getFilterRow() const { return pattern.getRow (ListType::filter); }
    int getPitchRow() const { return pattern.getRow (ListType::pitch); }

    /** Whether there has been a step since the last call. */
    bool takeStepFlag() { return stepped.exchange (false); }

    /** Whether the limiter has turned the level down since the last call. */
    bool takeClipFlag() { return effects.getLimiter().readAndClearClipFlag(); }

    bool hasActiveVoices() const { return voices.hasActiveVoices(); }
    std::vector<VoicePosition> getVoicePositions() { return voices.getVoicePositions(); }

    /** Nothing sounded at the end of the last block, nor will before the next MIDI event or change of parameter. */
    bool isAtRest() const { return atRest; }

    /** Off, nothing ever rests: every effect works through silence. A reference for tests; on by default. */
    void allowRest (bool shouldRest)
    {
        mayRest = shouldRest;
        effects.allowRest (shouldRest);
    }

    /** At the latest tempo and timing; 0 until the player has been prepared. */
    double getSixtyFourthSeconds() const { return tickSeconds; }

    //==============================================================================
    // Audio thread.

    /** The tempo must be a positive number. */
    void setBpm (double bpm) { tempo = bpm; }
    /** Where the block's first sample stands in quarter notes, if the host says. */
    void setPpqPosition (std::optional<double> quarterNotes)
    {
        hasPpqPosition = quarterNotes.has_value() && std::isfinite (*quarterNotes);
        ppqPosition = hasPpqPosition ? *quarterNotes : 0.0;
    }

    /** Ends every note and tail at once, and starts the lists and the LFOs over. */
    void reset();

    /** Renders into the first two channels. The position is that of the block's first sample. */
    void processBlock (juce::AudioBuffer<float>&, const juce::MidiBuffer&, juce::int64 samplePosition, bool playing);

    /** Moves on over samples that the host let pass without asking for them while the player was at rest, as blocks
        without MIDI would have: the LFOs, the glides, the clock and the sleeping effects. The position is that of the
        first of them. Does nothing unless the player is at rest.
    */
    void passRest (juce::int64 numSamples, juce::int64 samplePosition, bool playing);

private:
    /** The block being processed, and how far its two passes have got. */
    struct Block
    {
        juce::AudioBuffer<float>& output;
        juce::int64 position;
        int now = 0, rendered = 0;
    };

    void handleAsyncUpdate() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    std::array<hwk::ValueTreeWrapper*, numLists + 1> documentStates();

    void updateTickLength (double gridPosition);
    double gridPositionOf (juce::int64 samplePosition, bool playing) const;
    void beginBlock (int numSamples, juce::int64 samplePosition, bool playing);
    void handleMidi (const juce::MidiMessage&, Block&);
    void takeNoteEnd (const juce::MidiMessage&, Block&);
    void takeStrayNoteEnds (juce::MidiBufferIterator, juce::MidiBufferIterator end, Block&);
    void noteOn (int note, int velocity, Block&);
    void releaseIfNoneHeld (Block&);
    void chokeIfNoneHeld (Block&);
    void takeStep (Block&);
    void renderUpToNow (Block&);
    bool canRest (bool isAutomatic) const;
    void restThrough (Block&, bool playing);
    void rest (int numSamples, juce::int64 samplePosition, bool playing);

    Controller& controller; // which also keeps the sample cache, and so every sample, alive

    Pattern pattern { controller };
    Modulator modulator { parameters, pattern };
    HeldNotes heldNotes;
    Arpeggiator arpeggiator;
    StepClock clock;
    VoicePool voices;
    EffectsChain effects { parameters, modulator };
    Ramp filterOffset;

    double sampleRate = 0.0, ppqPosition = 0.0;
    std::atomic<double> tempo { 120.0 };
    int latestNote = 0;
    bool hasPpqPosition = false;
    bool isRunning = false; // every list had rows at the last note-on
    bool isListening = false;
    bool mayRest = true, atRest = false;

    juce::SpinLock preparation; // the audio thread only ever tries it
    std::atomic<bool> resetRequested { false }, stepped { false };
    std::atomic<double> tickSeconds { 0.0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Player)
};
} // namespace zv
