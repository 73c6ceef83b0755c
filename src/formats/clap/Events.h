#pragma once

#include "formats/clap/Abi.h"

/** Making and reading CLAP events. */
namespace zv::clap
{
template <typename Event>
constexpr abi::EventHeader headerFor (abi::EventType type, std::uint32_t time = 0)
{
    return { sizeof (Event), time, abi::coreEventSpace, type, 0 };
}

/** A value for the parameter as a whole, not for one note. */
constexpr abi::ParamValueEvent paramValueEvent (std::uint32_t paramId, double value, std::uint32_t time = 0)
{
    return { headerFor<abi::ParamValueEvent> (abi::EventType::paramValue, time),
             paramId,
             nullptr,
             abi::wildcard,
             abi::wildcard,
             abi::wildcard,
             abi::wildcard,
             value };
}

/** The event that begins with this header, whose type says which it is. */
template <typename Event>
const Event& eventAs (const abi::EventHeader& header)
{
    return reinterpret_cast<const Event&> (header);
}

/** Visits the headers of the events that CLAP itself defines, in order. */
template <typename Visitor>
void forEachCoreEvent (const abi::InputEvents& events, Visitor&& visit)
{
    for (std::uint32_t i = 0, count = events.size (&events); i < count; ++i)
        if (const auto* header = events.get (&events, i); header != nullptr && header->spaceId == abi::coreEventSpace)
            visit (*header);
}
} // namespace zv::clap
