// A preset file opened from disk, then a note played on it.

#include "Fuzzing.h"

#include "plugin/PresetFiles.h"

namespace
{
zv::fuzz::Instrument* instrument = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    zv::fuzz::start();
    instrument = new zv::fuzz::Instrument(); // lives as long as the program, as the host's instance would
    zv::fuzz::releaseAtExit ([] { delete instrument; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = zv::fuzz::writeInput (data, size, "Preset.xml");

    (void) instrument->get().loadPreset (zv::readPresetText (file), true);
    instrument->play();
    instrument->checkSavedStateReadsBack();
    zv::fuzz::deliverMessagesNow();
    return 0;
}
