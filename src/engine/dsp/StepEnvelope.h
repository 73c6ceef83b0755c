#pragma once

#include "engine/dsp/EnvelopeBase.h"

namespace zv
{
/** An envelope of whichever kind the step's row asks for. Until it is first started it is done, at level 0. */
class StepEnvelope
{
public:
    /** Brings the values into range, shrinks a fixed-length shape that overfills the note, and starts the attack. */
    void start (const EnvelopeValues&, int noteLengthSamples, double sampleRate);

    EnvelopeBase* operator->() { return isFixedLength ? static_cast<EnvelopeBase*> (&fixedLength) : &freeTime; }

private:
    FixedLength::Envelope fixedLength;
    FreeTime::Envelope freeTime;
    bool isFixedLength = true;
};
} // namespace zv
