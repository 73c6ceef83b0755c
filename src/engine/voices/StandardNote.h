#pragma once

#include "engine/voices/NoteBase.h"

namespace zv
{
/** The plain voice: it runs through the sample like a tape, so pitch and speed go together. */
class StandardNote final : public NoteBase
{
private:
    void beginRange (const PlayRange&) override;
    size_t readSample (std::span<Frame>, const Signal<>& rates) override;

    /** Deals with a playhead that has reached a bound. False when that ends the sound. */
    bool steerAtBound (ReadHead&) const;

    PlayRange range;
    double lowerBound = 0.0, upperBound = 0.0; // of the loop if that is on, otherwise of the range
};
} // namespace zv
