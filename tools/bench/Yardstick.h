#pragma once

#include <juce_core/juce_core.h>

#include <fluidsynth.h>

namespace zv::bench
{
/** FluidSynth holding 62 mono voices, with linear interpolation and its default reverb and chorus. */
class Yardstick
{
public:
    /** Throws a host::Error when the sound font cannot be loaded. */
    explicit Yardstick (const juce::File& soundFont);

    void renderBlock();
    int countVoices() const { return fluid_synth_get_active_voice_count (synth.get()); }

private:
    std::unique_ptr<fluid_settings_t, void (*) (fluid_settings_t*)> settings { new_fluid_settings(),
                                                                               delete_fluid_settings };
    std::unique_ptr<fluid_synth_t, void (*) (fluid_synth_t*)> synth { nullptr, delete_fluid_synth };
};
} // namespace zv::bench
