// A song as the host restores it: the bytes that the host kept, then a note played on what they hold.

#include "Fuzzing.h"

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
    if (size > (std::size_t) std::numeric_limits<int>::max())
        return -1;

    instrument->get().setStateInformation (data, (int) size);
    instrument->play();
    instrument->checkSavedStateReadsBack();
    zv::fuzz::deliverMessagesNow();
    return 0;
}
