/*
 * Works out a complete Note from the rows that a step landed on, the modulation sums of that
 * moment and the step's place in the song. The sample row's markers are first cut to the audio,
 * and playback range, loop and length are derived from those frames. Sums come from the Modulator
 * unclamped, so the range and free-time values are limited here after adding them. Nothing is kept
 * between calls, so the sources must be up to date beforehand.
 */
#include "engine/NoteStart.h"

#include "engine/Modulator.h"
#include "engine/dsp/Limits.h"

#include <cmath>

namespace zv
{
namespace
{
constexpr int untransposedNote = 60;

/** The frames between a row's markers, the last one excluded. */
juce::Range<double> markedFrames (const SampleStep& step)
{
    // A row without audio counts as 0 frames, which leaves the range empty, and makeNote then
    // gives the note a null audio pointer. A negative sampleEnd means the end of the audio.
    const auto numFrames = (double) (step.audio != nullptr ? step.audio->getNumFrames() : 0);
    const auto end = step.sampleEnd < 0 ? numFrames : std::min ((double) step.sampleEnd, numFrames);
    // Holding the start at or below the end keeps the length from going negative: markers 5000 and
    // 3000 give an empty range at 3000.
    return { limit ((double) step.sampleStart, 0.0, end), end };
}

/** Where a loop would be by now had it been running since the song began. */
double legatoPosition (const SampleStep& step, double first, double end, const StepMoment& moment)
{
    const auto length = end - first;

    if (step.bpmEnable)
    {
        const auto beatSamples = step.bpm > 0.0 ? wholeSamples (moment.sampleRate * 60.0 / step.bpm) : 0;

        // Either case would make the beat count below infinite or zero, and fmod would have no
        // usable result.
        if (beatSamples == 0 || length <= 0.0)
            return first;

        // At 48 kHz and 120 BPM a beat is 24000 samples, so 96000 frames from frame 0 last 4
        // beats, and song position 6 falls on beat 2, frame 48000.
        const auto beats = length / beatSamples;
        return limit (std::fmod (moment.ppqPosition, beats) * end / beats, 0.0, end);
    }

    // The cycle leaves out the first and the last frame: 0 to 1000 repeats every 998 samples, so
    // song sample 2000 lands on frame 5. The modulo also keeps positions before the song's start
    // inside the cycle.
    const auto period = (juce::int64) length - 2;
    return period > 0 ? first + 1.0 + (double) juce::negativeAwareModulo (moment.samplePosition, period) : first;
}

PlayRange makeRange (const SampleStep& step, juce::Range<double> frames, const Modulator& modulator,
                     const StepMoment& moment)
{
    PlayRange range;
    range.motion = withoutStretch (step.playMode);
    range.loopEnable = step.loopEnable;
    range.loopLength = std::trunc (limit (step.loopLength + modulator.sum (Slot::loopLength), 100.0, 3000.0));
    range.loopFade = limit (step.loopFade + modulator.sum (Slot::loopFade), 0.0, 0.5);
    range.speed = limit (step.speed + modulator.sum (Slot::speed), 0.01, 2.0);
    range.flux = limit (step.stretchDiv + modulator.sum (Slot::flux), 2.0, 200.0);

    // A proportion of the marked length, so 0.25 of 1001 frames is 250. A negative sum moves the
    // start ahead of its marker, but not below frame 0.
    const auto offset = std::trunc (frames.getLength() * modulator.sum (Slot::startOffset));

    if (range.isReverse())
    {
        // In reverse the roles swap: frames 1000 to 5000 with an offset of 500 play from 4499 down
        // to 1000. The 1 comes off because the end marker is excluded.
        range.end = frames.getStart();
        range.start = range.position = limit (frames.getEnd() - offset, 0.0, frames.getEnd()) - 1.0;
        range.loopStart = range.position;
        return range;
    }

    const auto first = limit (frames.getStart() + offset, 0.0, frames.getEnd());

    range.start = frames.getStart();
    range.end = frames.getEnd() - 1.0;
    range.position = range.isLegato() ? legatoPosition (step, first, frames.getEnd(), moment) : first;
    // Pulls the loop back until its whole length fits before the end: with an end marker of 10000,
    // position 9500 and length 1000, it starts at 9000.
    range.loopStart = std::min (std::trunc (range.position), range.end + 1.0 - range.loopLength);
    return range;
}

int stepSamples (const SampleStep& step, const Modulator& modulator, const StepMoment& moment)
{
    // A length of 0 selects the free time in milliseconds, where a sum of 1 adds 1250: 100 ms and
    // a sum of 0.1 make 225 ms, or 10800 samples at 48 kHz.
    if (step.length != 0)
        return wholeSamples (step.length * moment.tickSamples);

    const auto milliseconds = limit (step.freeTime + 1250.0 * modulator.sum (Slot::freeTime), 5.0, 2500.0);
    return wholeSamples (moment.sampleRate * 0.001 * milliseconds);
}

/** The slots of an envelope's five stages begin with the one for its attack. */
template <typename Values>
Values modulated (Values envelope, Slot attackSlot, const Modulator& modulator)
{
    // Walks the Slot enum in step with the stages below, so both orders must stay attack, hold,
    // decay, sustain, release.
    auto slot = (int) attackSlot;

    for (auto* stage : { &envelope.attack, &envelope.hold, &envelope.decay, &envelope.sustain, &envelope.release })
        *stage += modulator.sum (Slot (slot++));

    return envelope;
}
} // namespace

Note makeNote (const StepRows& rows, const Modulator& modulator, const StepMoment& moment)
{
    const auto& sample = rows.sample;
    const auto frames = markedFrames (sample);

    Note note;
    note.audio = frames.isEmpty() ? nullptr : sample.audio.get();
    note.rowId = sample.rowId;
    note.range = makeRange (sample, frames, modulator, moment);

    note.stepSamples = stepSamples (sample, modulator, moment);
    // A one-shot ends with its frames if they run out before the step: 6000 frames in a step of
    // 20000 samples give 6000.
    note.lengthSamples =
        note.range.isOneShot() ? std::min (note.stepSamples, wholeSamples (frames.getLength())) : note.stepSamples;

    note.gain = rows.amplitude.gain * sample.gain;
    note.pan = rows.amplitude.pan;
    // Row pitch and MIDI note both count from 60: pitch 62, no tune and MIDI note 67 add up to 9
    // semitones.
    note.semitones = (rows.pitch.pitch - untransposedNote) + sample.tune + (moment.midiNote - untransposedNote);

    note.amplitude = modulated (rows.amplitude.envelope, Slot::ampAttack, modulator);
    note.pitch = modulated<PitchStepValues> (rows.pitch, Slot::pitchAttack, modulator);
    note.filter = modulated<FilterStepValues> (rows.filter, Slot::filterAttack, modulator);
    note.insert = sample.insert;
    return note;
}
} // namespace zv
