#pragma once

#include "engine/dsp/FilterGlide.h"
#include "engine/dsp/FilterTuning.h"
#include "engine/dsp/PowerRamp.h"
#include "engine/dsp/SoftClipper.h"
#include "engine/dsp/StepEnvelope.h"
#include "engine/inserts/InsertRack.h"
#include "engine/voices/Note.h"
#include "engine/voices/ReadHead.h"
#include "model/DocumentOwner.h"

namespace zv
{
/** What moves all voices alike during a run. */
struct VoiceControls
{
    const SlotSignals& sums;
    const Signal<>& cutoffShift; // the filter offset and the routes to the cutoff, on the cutoff scale
    const Signal<>& pitchPowers; // 2 to what the routes add to the pitch, in octaves: see NoteBase::routedPitchPower
    const FilterTuning& tuning;
    /** Whether at some sample after the run's first, the cutoff's and the resonance's sums may both stand still. */
    bool sumsMayStandStill = true;
};

/** A voice: sample, filter, amplifier, soft clip and insert. The two kinds differ in how they move through the sample.
    Audio thread, except for prepare.
*/
class NoteBase
{
public:
    virtual ~NoteBase() = default;

    /** Allocates the inserts' memory and silences the voice. */
    void prepare (double newSampleRate);

    void start (const Note&);

    /** Sends all three envelopes into their release. */
    void release();

    /** Fades the voice, with its insert, out over that many samples, after which it is finished. */
    void choke (int fadeSamples);

    /** Adds one run of the voice to the mix. */
    void render (std::span<Frame> mix, const VoiceControls&);

    /** Adds one run of two voices to the mix, the first and then the second, as two renders would, but with both
        filters in one loop: one voice's filter waits at every sample for the sample before, and two voices side by
        side fill each other's waits, and pack into one operation.
    */
    static void renderTogether (NoteBase& first, NoteBase& second, std::span<Frame> mix, const VoiceControls&);

    /** Its own sound: until the amplitude envelope has ended, and never for a note without a sample. */
    bool isSounding() const { return note.audio != nullptr; }

    /** The sound is over and so is its insert's tail: the voice is free for another note. */
    bool isFinished() const { return ! isSounding() && inserts.hasEnded(); }

    /** Lets the insert's tail fade out within a few milliseconds, once the sound is over. False when there was none
        to cut, or it was being cut already.
    */
    bool cutTailShort() { return ! isSounding() && inserts.cutShort(); }

    /** What the routes' sum in semitones does to the playback rate of every voice. */
    static double routedPitchPower (double semitones);

    /** Only while the voice sounds. */
    VoicePosition getPosition() const { return { note.audio->getKey(), playhead.position, note.rowId }; }

protected:
    double getSampleRate() const { return sampleRate; }

    /** The playhead has been put at the note's first place. */
    virtual void beginRange (const PlayRange&) = 0;

    /** Reads the sample at these rates, in frames per sample. Returns how many frames there were before its end. */
    virtual size_t readSample (std::span<Frame>, const Signal<>& rates) = 0;

    /** Does that for a kind of voice whose steer (ReadHead&) keeps the playhead in bounds, or gives false at the end.
        A loop's fade lasts fadeFrames at a rate of 1. Within the free stretch there is no need to steer or to fade.
    */
    template <typename Steer>
    size_t readSteered (std::span<Frame> frames, const Signal<>& rates, double fadeFrames,
                        juce::Range<double> freeStretch, Steer&& steer)
    {
        auto head = playhead; // a local copy can live in registers
        size_t i = 0;

        while (i < frames.size() && steer (head))
        {
            frames[i] = fadeFrames > 0.0 ? head.readFading (fadeFrames * rates[i]) : head.read();
            head.advance (rates[i]);
            i = head.readWhileWithin (freeStretch, frames, rates, i + 1);
        }

        playhead = head;
        return i;
    }

private:
    /** A run on its way through the voice: read and with the filter's coefficients worked out, then filtered, then
        amplified, sent through the insert and mixed. */
    struct Run
    {
        std::array<Frame, maxRunLength> storage;
        std::span<Frame> frames; // the whole run
        std::span<Frame> played; // the frames that the sample gave, which go through the filter and the amplifier
        Signal<StateVariableFilter::Coefficients> coefficients; // for the played frames, if the filter is on
        bool isSounding = false;
    };

    /** Reads the run and tunes the filter for it; false if the voice is finished, and has no run. */
    bool beginRun (Run&, size_t length, const VoiceControls&);

    /** After the filter: amplifies, sends through the insert, and adds the run to the mix. */
    void endRun (Run&, std::span<Frame> mix, const VoiceControls&);

    /** Amplifies the played frames. Gives how many of the run's frames the sound lasts: all of them until the
        amplitude envelope is done. */
    size_t finishPlaying (const Run&, const VoiceControls&);

    Signal<> nextRates (size_t length, const Signal<>& pitchPowers);
    void tuneFilter (Run&, const VoiceControls&);
    void applyGain (std::span<Frame>, const Signal<>& panSum);

    Note note;
    ReadHead playhead;
    bool isPlaying = false;                     // false once a one-shot has reached its end
    int chokeSamplesLeft = 0, chokeSamples = 0; // while choked, the fade's length is not 0
    double sampleRate = 44100.0, recordedRate = 1.0;
    double noteOctaves = 0.0, sweepOctaves = 0.0; // the note's pitch, and its envelope's sweep at full level
    PowerRamp pitchRamp;

    StepEnvelope amplitudeEnvelope, pitchEnvelope, filterEnvelope;
    StateVariableFilter filter;
    FilterGlide glide;
    SoftClipper clipper;
    InsertRack inserts;
};
} // namespace zv
