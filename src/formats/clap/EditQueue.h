#pragma once

#include "formats/clap/Abi.h"

#include <juce_core/juce_core.h>

#include <array>
#include <deque>

namespace zv::clap
{
/** Carries the editor's parameter edits from the message thread to the host, without a lock.

    Nothing is dropped when the host is slow to take them, since a lost end would leave a gesture open for good.
*/
class EditQueue
{
public:
    struct Edit
    {
        abi::EventType type = abi::EventType::paramValue;
        std::uint32_t paramId = 0;
        float value = 0.0f;
    };

    /** Message thread. */
    void push (const Edit&);

    /** Moves up the edits that found no room, and says whether any still wait for the host. Message thread. */
    bool refill();

    /** Hands over as many as the host takes. One thread at a time, which may be the audio thread. */
    void sendTo (const abi::OutputEvents&);

private:
    static constexpr int capacity = 512;

    juce::AbstractFifo fifo { capacity };
    std::array<Edit, capacity> slots;
    std::deque<Edit> backlog;
};
} // namespace zv::clap
