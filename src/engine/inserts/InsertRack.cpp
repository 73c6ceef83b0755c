/*
 * Prepares all the inserts ahead of time, then lets each note point at one of them. Starting a
 * note resets the shared tail and pairs the chosen insert with the modulation slot that drives it.
 */
#include "engine/inserts/InsertRack.h"

namespace zv
{
void InsertRack::prepare (double sampleRate)
{
    for (auto* insert : std::initializer_list<InsertBase*> { &filter, &phaser, &reverb, &delay, &crusher })
        insert->prepare (sampleRate);

    // The delay's line is the longest memory among them.
    tail.prepare (sampleRate, DelayInsert::longestMs / 1000.0);
    // Prepared inserts have no row's settings yet, so none may run before start.
    inUse = nullptr;
}

template <typename Insert, typename Params>
void InsertRack::use (Insert& insert, const Params& params, Slot slot)
{
    insert.start (params);
    inUse = &insert;
    modulatedBy = slot;
}

void InsertRack::start (const InsertSettings& settings)
{
    // Done for every type, since a tail that ended in the previous note would otherwise silence
    // this one.
    tail.reset();

    switch (settings.type)
    {
        case InsertType::filter: use (filter, settings.filter, Slot::insertFilterFreq); break;
        case InsertType::phaser: use (phaser, settings.phaser, Slot::insertPhaserPosition); break;
        case InsertType::reverb: use (reverb, settings.reverb, Slot::insertReverbSize); break;
        case InsertType::delay: use (delay, settings.delay, Slot::insertDelayTime); break;
        case InsertType::bitcrusher: use (crusher, settings.crusher, Slot::insertCrusherRate); break;
        // With no insert, process leaves the frames alone and hasEnded is true.
        default: inUse = nullptr; break;
    }
}
} // namespace zv
