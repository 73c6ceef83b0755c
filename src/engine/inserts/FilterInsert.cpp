/*
 * Runs a voice through a ladder filter whose cutoff is set again before each frame, so modulation
 * acts at sample precision. When the stored type names no mode, the frames pass unchanged.
 */
#include "engine/inserts/FilterInsert.h"

#include "engine/dsp/Limits.h"
#include "model/Units.h"

namespace zv
{
void FilterInsert::prepare (double newSampleRate)
{
    InsertBase::prepare (newSampleRate);
    ladder.setSampleRate (newSampleRate);
}

void FilterInsert::start (const InsertFilterParams& params)
{
    // Type 0 is off and the modes are counted from 1, so type 1 selects mode 0.
    isOn = params.type >= 1 && params.type <= 1 + (int) LadderMode::bandPass24;
    cutoff = params.freq;

    if (isOn)
        ladder.setMode (LadderMode (params.type - 1));

    ladder.setResonance (limit (params.res, 0.0f, 1.0f));
    // Maps a drive of 0..1 to 1..12; 0.5 gives 6.5.
    ladder.setDrive (limit (params.drive, 0.0f, 1.0f) * 11.0f + 1.0f);
    ladder.reset();
}

void FilterInsert::process (std::span<Frame> frames, const Signal<>& modulation)
{
    if (! isOn)
        return;

    // The sum is limited, not the stored cutoff, so modulation can pull an outlying setting back
    // into range.
    const auto toHz = [this] (double amount)
    { return (float) cutoffToHz (limit (cutoff + maxCutoff * amount, 0.0, maxCutoff)); };

    const auto hz = combine (frames.size(), toHz, modulation);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        ladder.setCutoffFrequencyHz (hz[i]);
        frames[i] = ladder.process (frames[i]);
    }
}
} // namespace zv
