// A preset file opened from disk, then a note played on it.

#include "Fuzzing.h"

#include "plugin/PresetFiles.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    zv::fuzz::Instrument::shared();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    auto& instrument = zv::fuzz::Instrument::shared();
    const auto file = zv::fuzz::writeInput (data, size, "Preset.xml");

    (void) instrument.get().loadPreset (zv::readPresetText (file), true);
    instrument.play();
    instrument.checkSavedStateReadsBack();
    zv::fuzz::deliverMessagesNow();
    return 0;
}
