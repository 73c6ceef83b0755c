#pragma once

#include "engine/voices/NoteBase.h"

namespace zv
{
/** The time-stretching voice. It loops a short window at the note's pitch, and moves that window through the sample
    in Flux equal segments at the note's speed.
*/
class StretchNote final : public NoteBase
{
private:
    void beginRange (const PlayRange&) override;
    size_t readSample (std::span<Frame>, const Signal<>& rates) override;

    // Each gives false at the end of a one-shot.
    bool steer (ReadHead&);
    bool moveWindow();

    PlayRange range; // its loop is the window
    double segmentFrames = 0.0;
    int segmentSamples = 0, samplesIntoSegment = 0;
    bool windowMovesForward = true;
};
} // namespace zv
