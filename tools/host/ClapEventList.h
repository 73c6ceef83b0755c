#pragma once

#include "formats/clap/Events.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zv::host
{
/** A list of CLAP events that a plug-in can read from or write to. */
class ClapEventList
{
public:
    ClapEventList() { slots.reserve (1024); }

    ClapEventList (const ClapEventList&) = delete;
    ClapEventList& operator= (const ClapEventList&) = delete;

    /** Appends a copy of the event that begins with this header. */
    void add (const clap::abi::EventHeader& event)
    {
        std::memcpy (&slots.emplace_back(), &event, std::min<size_t> (event.size, sizeof (Slot)));
    }

    void clear() { slots.clear(); }
    size_t size() const { return slots.size(); }
    const clap::abi::EventHeader& operator[] (size_t index) const { return slots[index].header; }

    const clap::abi::InputEvents input { this, [] (auto* list)
                                         { return static_cast<std::uint32_t> (of (list->context).size()); },
                                         [] (auto* list, auto index) { return &of (list->context)[index]; } };

    const clap::abi::OutputEvents output { this, push };

private:
    /** The largest event. */
    using Slot = clap::abi::TransportEvent;

    static ClapEventList& of (void* context) { return *static_cast<ClapEventList*> (context); }

    static bool push (const clap::abi::OutputEvents* list, const clap::abi::EventHeader* event)
    {
        of (list->context).add (*event);
        return true;
    }

    std::vector<Slot> slots;
};
} // namespace zv::host
