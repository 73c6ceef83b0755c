#pragma once

#include "engine/voices/NoteBase.h"

namespace zv
{
/** The time-stretching voice. It loops a short window at the note's pitch, and moves that window through the sample
    in Flux equal segments at the note's speed. The window stays whole within the marked part, so that the loop's
    crossfade serves it at the ends as everywhere else, and a one-shot that runs out of the marked part fades out
    within a few milliseconds.
*/
class StretchNote final : public NoteBase
{
private:
    void beginRange (const PlayRange&) override;
    size_t readSample (std::span<Frame>, const Signal<>& rates) override;

    // Each gives false at the end of a one-shot.
    bool steer (ReadHead&);
    bool moveWindow();

    /** Where the window lies: as far as it has moved, but never over an end of the marked part. */
    double windowStart() const;
    double windowLength() const;

    void fadeOut (std::span<Frame>, bool wasFading, int samplesLeftBefore) const;

    PlayRange range; // its loop is the window
    double segmentFrames = 0.0;
    int segmentSamples = 0, samplesIntoSegment = 0;
    bool windowMovesForward = true;

    int fadeSamples = 1, fadeSamplesLeft = 0; // while a one-shot fades out at its end, fadeSamplesLeft is not 0
    size_t framesSteered = 0, fadeBeganAt = 0;
    bool fadeBegan = false;
};
} // namespace zv
