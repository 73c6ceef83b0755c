#pragma once

#include "engine/dsp/DecayWatch.h"
#include "engine/dsp/Frame.h"

#include <span>

namespace zv
{
/** How an insert rings on once its voice's own sound is over. Audio thread, except for prepare.

    The tail lasts until it has stayed under the level of silence for longer than any insert holds a sound, or, for
    an insert that keeps a residue circulating, until it has fallen under that residue and stopped falling there;
    and at most ringSeconds, the last fadeSeconds of which fade it out. Nothing about it depends on how the voice's
    samples are cut into runs.
*/
class InsertTail
{
public:
    static constexpr double ringSeconds = 3.0, fadeSeconds = 0.25;

    /** Only a few milliseconds: for a tail that has to make room. */
    static constexpr double cutSeconds = 0.01;

    /** A residue is watched in windows of this length, counted from the tail's start. */
    static constexpr double residueWindowSeconds = 0.05;

    /** Whatever a residue leaves unheard lies under this level, -100 dBFS, however the insert is set. */
    static constexpr float highestResidue = 1.0e-5f;

    /** The longest that an insert may keep a sound to itself before it comes out again. */
    void prepare (double sampleRate, double longestMemorySeconds);

    /** For a new note: its tail has not begun. */
    void reset();

    /** Shapes the insert's output after the voice's sound, where its input is silent. Gives how many of the frames
        are heard: all of them until the tail ends; the rest are then cleared. A residue level of 0 means none.
    */
    size_t shape (std::span<Frame>, float residueLevel = 0.0f);

    bool isOver() const { return hasEnded; }

    /** Fades the tail out within cutSeconds, unless it ends sooner. False when it was already fading that fast. */
    bool cutShort();

private:
    /** Watches a tail's residue, one frame at a time. */
    bool hasRungOutTo (float residueLevel, Frame);
    void fadeWithin (int samples);
    size_t end (std::span<Frame>, size_t firstUnheard);

    int quietSamplesToEnd = 1, fadeSamples = 1, cutSamples = 1, fadeBeginsAt = 0, windowSamples = 1;
    int elapsed = 0, quietSamples = 0, fadeSamplesLeft = 0, samplesIntoWindow = 0;
    float windowPeak = 0.0f;
    DecayWatch residueWatch;
    double gain = 1.0;
    bool hasEnded = false;
};
} // namespace zv
