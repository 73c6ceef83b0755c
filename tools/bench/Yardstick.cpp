/*
 * Sets up a FluidSynth instance with a steady load of voices as the reference for the module's
 * cost. The constructor adds notes until enough voices sound; renderBlock then produces audio that
 * is thrown away.
 */
#include "bench/Yardstick.h"

#include "bench/Meters.h"
#include "host/Error.h"

namespace zv::bench
{
Yardstick::Yardstick (const juce::File& soundFont)
{
    // 62 mono voices correspond to the 31 stereo voices that the module is measured with.
    constexpr int numVoices = 62, organ = 16, reverbSend = 91, chorusSend = 93;

    fluid_settings_setnum (settings.get(), "synth.sample-rate", sampleRate);
    // The synth takes its sample rate from the settings when it is created, so the rate must be
    // set before.
    synth.reset (new_fluid_synth (settings.get()));

    if (fluid_synth_sfload (synth.get(), soundFont.getFullPathName().toRawUTF8(), 1) == FLUID_FAILED)
        throw host::Error ("cannot load the sound font " + soundFont.getFullPathName());

    fluid_synth_set_interp_method (synth.get(), -1, FLUID_INTERP_LINEAR);
    fluid_synth_program_change (synth.get(), 0, organ);
    fluid_synth_cc (synth.get(), 0, reverbSend, 64);
    fluid_synth_cc (synth.get(), 0, chorusSend, 64);

    // A note may start several voices, so the loop asks for the count instead of computing it.
    // With two per note it plays notes 30 to 60.
    for (int note = 30; note < 128 && countVoices() < numVoices; ++note)
    {
        fluid_synth_noteon (synth.get(), 0, note, 100);
        renderBlock();
    }
}

void Yardstick::renderBlock()
{
    float left[blockSize], right[blockSize];
    fluid_synth_write_float (synth.get(), blockSize, left, 0, 1, right, 0, 1);
}
} // namespace zv::bench
