// A song as the host restores it: the bytes that the host kept, then a note played on what they hold.

#include "Fuzzing.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    zv::fuzz::Instrument::shared();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    if (size > (std::size_t) std::numeric_limits<int>::max())
        return -1;

    auto& instrument = zv::fuzz::Instrument::shared();
    instrument.get().setStateInformation (data, (int) size);
    instrument.play();
    instrument.checkSavedStateReadsBack();
    zv::fuzz::deliverMessagesNow();
    return 0;
}
