#include "engine/inserts/ReverbInsert.h"

#include "engine/dsp/Limits.h"
#include "engine/dsp/ReverbResidue.h"

namespace zv
{
void ReverbInsert::prepare (double newSampleRate)
{
    InsertBase::prepare (newSampleRate);
    reverb.setSampleRate (newSampleRate);
}

void ReverbInsert::start (const InsertReverbParams& params)
{
    size = params.size;
    settings = { .roomSize = -1.0f, // no size that process can arrive at, so its first sample applies all of these
                 .damping = limit (params.damp, 0.0f, 1.0f),
                 .wetLevel = limit (params.mix, 0.0f, 1.0f),
                 .dryLevel = 1.0f,
                 .width = limit (params.width, 0.0f, 1.0f),
                 .freezeMode = 0.0f };

    // A new reverb glides to its settings from the framework's defaults. Setting the rate it already has puts the
    // glides at those defaults and clears the memory, without allocating.
    reverb.setParameters ({});
    reverb.setSampleRate (sampleRate);
}

void ReverbInsert::process (std::span<Frame> frames, const Signal<>& modulation)
{
    for (size_t i = 0; i < frames.size(); ++i)
    {
        if (const auto roomSize = limit (size + (float) modulation[i], 0.0f, 1.0f); roomSize != settings.roomSize)
        {
            settings.roomSize = roomSize;
            reverb.setParameters (settings);
        }

        reverb.processStereo (&frames[i].left, &frames[i].right, 1);
    }
}

float ReverbInsert::getResidueLevel() const
{
    return reverbResidueLevel (settings);
}
} // namespace zv
