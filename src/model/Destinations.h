/*
 * Turns the destination id stored in a route into the quantity it moves, the list whose rows can
 * confine it, and its low and high limits. Callers pass an id to findDestination and ask the entry
 * it returns isStep, hasStoredRange and hasDepth. The lookup is a plain array index, so row n of
 * the table must hold id n, without gaps. The table is constexpr, so lookups share no changing
 * state and the checks can also run at compile time.
 */
#pragma once

#include "model/Codes.h"

#include <iterator>
#include <optional>

namespace zv
{
/** A quantity that routes can modulate. The stages of an envelope follow one another in the order of EnvelopeStage,
    and so do the speed, amount and slew of the five LFOs.
*/
enum class Slot
{
    // One of the two quantities for which hasStoredRange is true; startOffset is the other. The
    // pitch envelope stages further down are separate quantities and have no stored range.
    pitch,
    pan,
    cutoff,
    resonance,
    delaySend,
    // This one, delayFeedback and the reverb's size, damping, width and freeze have a global id
    // and no step id, unlike the sends, which have both.
    delayTime,
    delayFeedback,
    reverbSend,
    reverbSize,
    reverbDamping,
    reverbWidth,
    reverbFreeze,
    // Its ids are 90 and 91, far from those of the other sends. The table names slots rather than
    // numbering them, so the order here need not follow the order of the ids.
    plateSend,
    // Each envelope is a run of five, so a stage can be reached by adding its EnvelopeStage index
    // to the attack. This one is 13, which puts ampRelease at 13 + 4 = 17. Inserting a value
    // inside a run breaks that sum.
    ampAttack,
    ampHold,
    ampDecay,
    ampSustain,
    ampRelease,
    pitchAttack,
    pitchHold,
    pitchDecay,
    pitchSustain,
    pitchRelease,
    filterAttack,
    filterHold,
    filterDecay,
    filterSustain,
    filterRelease,
    speed,
    loopLength,
    loopFade,
    flux,
    // The only quantity whose limits are not symmetric about zero: 0 to 1. It is also the only one
    // without a depth, so its stored range alone describes how far a route moves it.
    startOffset,
    freeTime,
    // The LFOs take three values each, so the speed of LFO n is 34 + 3 * (n - 1). For LFO 4 that
    // gives 43, with its amount at 44 and its slew at 45.
    lfo1Speed,
    lfo1Amount,
    lfo1Slew,
    lfo2Speed,
    lfo2Amount,
    lfo2Slew,
    lfo3Speed,
    lfo3Amount,
    lfo3Slew,
    lfo4Speed,
    lfo4Amount,
    lfo4Slew,
    lfo5Speed,
    lfo5Amount,
    lfo5Slew,
    // Distinct from cutoff: this one has the single id 74 and no step form, while cutoff has id 5
    // and, for rows of the filter list, id 6.
    globalCutoff,
    globalResonance,
    globalDrive,
    globalEnvAmount,
    insertFilterFreq,
    insertPhaserPosition,
    // Not in the same unit as delayTime: the limits are -1 to 1 here and -5000 to 5000 there.
    insertDelayTime,
    insertReverbSize,
    // Must stay last, because numSlots is computed from it. A value added after it would fall
    // outside the count.
    insertCrusherRate
};

// The values run from 0 without gaps, so this is 57 + 1 = 58, and any Slot cast to int is a valid
// index into an array of this size.
constexpr int numSlots = (int) Slot::insertCrusherRate + 1;

/** What a route's stored destination id means. Most quantities have two ids: a global one, which acts at every step,
    and a step one, which acts while the route's chosen row is the current row of its list.
*/
struct DestinationInfo
{
    // Equals the entry's position in the table plus one. Routes store this number, so a new
    // destination goes at the end with the next id; renumbering would make stored routes point at
    // other quantities.
    int id;
    // Not unique in the table: ids 3 and 4 both give pan, the first at every step and the second
    // for a row of the amplitude list.
    Slot slot;
    // The type says which list the route's chosen row belongs to. Id 78 names the sample list, so
    // its row is a sample row.
    std::optional<ListType> stepList; // none for a global destination
    // The same for the global and the step id of a quantity, so switching a route between the two
    // leaves the limits as they were.
    float low, high;                  // in the quantity's unit; a stored range starts from these

    // Decided by the list alone, never by the id: the step id comes second for pan (3, 4) but
    // first for freeTime (88, 89), so odd and even mean nothing.
    constexpr bool isStep() const { return stepList.has_value(); }
    // True for ids 1, 2, 72 and 73. It looks at the slot, so the global and step forms agree.
    constexpr bool hasStoredRange() const { return slot == Slot::pitch || slot == Slot::startOffset; }
    // Independent of hasStoredRange: pitch has both a range and a depth, startOffset a range only,
    // and the other quantities a depth only.
    constexpr bool hasDepth() const { return slot != Slot::startOffset; }
};

// Ids start at 1, which leaves 0 free to mean that a route has no target.
constexpr int noDestination = 0;
// The empty optional that marks a row of the table as global, since isStep tests whether a list is
// present.
constexpr std::optional<ListType> noList;

// clang-format off
inline constexpr DestinationInfo destinations[] {
    // id, slot,                      list of the step,          low,     high
    {  1, Slot::pitch,                noList,                 -12.0f,    12.0f },
    {  2, Slot::pitch,                ListType::pitch,        -12.0f,    12.0f },
    {  3, Slot::pan,                  noList,                  -1.0f,     1.0f },
    {  4, Slot::pan,                  ListType::amplitude,     -1.0f,     1.0f },
    {  5, Slot::cutoff,               noList,                 -70.0f,    70.0f },
    {  6, Slot::cutoff,               ListType::filter,       -70.0f,    70.0f },
    {  7, Slot::resonance,            noList,                  -1.0f,     1.0f },
    {  8, Slot::resonance,            ListType::filter,        -1.0f,     1.0f },
    {  9, Slot::delaySend,            noList,                  -1.0f,     1.0f },
    { 10, Slot::delaySend,            ListType::effect,        -1.0f,     1.0f },
    { 11, Slot::delayTime,            noList,               -5000.0f,  5000.0f },
    { 12, Slot::delayFeedback,        noList,                 -0.55f,    0.55f },
    { 13, Slot::reverbSend,           noList,                  -1.0f,     1.0f },
    { 14, Slot::reverbSend,           ListType::effect,        -1.0f,     1.0f },
    { 15, Slot::reverbSize,           noList,                  -1.0f,     1.0f },
    { 16, Slot::reverbDamping,        noList,                  -1.0f,     1.0f },
    { 17, Slot::reverbWidth,          noList,                  -1.0f,     1.0f },
    { 18, Slot::reverbFreeze,         noList,                  -1.0f,     1.0f },
    { 19, Slot::ampAttack,            noList,                  -1.0f,     1.0f },
    { 20, Slot::ampHold,              noList,                  -1.0f,     1.0f },
    { 21, Slot::ampDecay,             noList,                  -1.0f,     1.0f },
    { 22, Slot::ampSustain,           noList,                  -1.0f,     1.0f },
    { 23, Slot::ampRelease,           noList,                  -1.0f,     1.0f },
    { 24, Slot::ampAttack,            ListType::amplitude,     -1.0f,     1.0f },
    { 25, Slot::ampHold,              ListType::amplitude,     -1.0f,     1.0f },
    { 26, Slot::ampDecay,             ListType::amplitude,     -1.0f,     1.0f },
    { 27, Slot::ampSustain,           ListType::amplitude,     -1.0f,     1.0f },
    { 28, Slot::ampRelease,           ListType::amplitude,     -1.0f,     1.0f },
    { 29, Slot::pitchAttack,          noList,                  -1.0f,     1.0f },
    { 30, Slot::pitchHold,            noList,                  -1.0f,     1.0f },
    { 31, Slot::pitchDecay,           noList,                  -1.0f,     1.0f },
    { 32, Slot::pitchSustain,         noList,                  -1.0f,     1.0f },
    { 33, Slot::pitchRelease,         noList,                  -1.0f,     1.0f },
    { 34, Slot::pitchAttack,          ListType::pitch,         -1.0f,     1.0f },
    { 35, Slot::pitchHold,            ListType::pitch,         -1.0f,     1.0f },
    { 36, Slot::pitchDecay,           ListType::pitch,         -1.0f,     1.0f },
    { 37, Slot::pitchSustain,         ListType::pitch,         -1.0f,     1.0f },
    { 38, Slot::pitchRelease,         ListType::pitch,         -1.0f,     1.0f },
    { 39, Slot::filterAttack,         noList,                  -1.0f,     1.0f },
    { 40, Slot::filterHold,           noList,                  -1.0f,     1.0f },
    { 41, Slot::filterDecay,          noList,                  -1.0f,     1.0f },
    { 42, Slot::filterSustain,        noList,                  -1.0f,     1.0f },
    { 43, Slot::filterRelease,        noList,                  -1.0f,     1.0f },
    { 44, Slot::filterAttack,         ListType::filter,        -1.0f,     1.0f },
    { 45, Slot::filterHold,           ListType::filter,        -1.0f,     1.0f },
    { 46, Slot::filterDecay,          ListType::filter,        -1.0f,     1.0f },
    { 47, Slot::filterSustain,        ListType::filter,        -1.0f,     1.0f },
    { 48, Slot::filterRelease,        ListType::filter,        -1.0f,     1.0f },
    { 49, Slot::speed,                noList,                  -1.0f,     1.0f },
    { 50, Slot::loopLength,           noList,               -1500.0f,  1500.0f },
    { 51, Slot::loopFade,             noList,                  -0.5f,     0.5f },
    { 52, Slot::flux,                 noList,                -100.0f,   100.0f },
    { 53, Slot::speed,                ListType::sample,        -1.0f,     1.0f },
    { 54, Slot::loopLength,           ListType::sample,     -1500.0f,  1500.0f },
    { 55, Slot::loopFade,             ListType::sample,        -0.5f,     0.5f },
    { 56, Slot::flux,                 ListType::sample,      -100.0f,   100.0f },
    { 57, Slot::lfo1Speed,            noList,                  -7.5f,     7.5f },
    { 58, Slot::lfo1Amount,           noList,                -100.0f,   100.0f },
    { 59, Slot::lfo1Slew,             noList,              -25000.0f, 25000.0f },
    { 60, Slot::lfo2Speed,            noList,                 -15.0f,    15.0f },
    { 61, Slot::lfo2Amount,           noList,                -100.0f,   100.0f },
    { 62, Slot::lfo2Slew,             noList,              -25000.0f, 25000.0f },
    { 63, Slot::lfo3Speed,            noList,                 -60.0f,    60.0f },
    { 64, Slot::lfo3Amount,           noList,                -100.0f,   100.0f },
    { 65, Slot::lfo3Slew,             noList,              -25000.0f, 25000.0f },
    { 66, Slot::lfo4Speed,            noList,                -150.0f,   150.0f },
    { 67, Slot::lfo4Amount,           noList,                -100.0f,   100.0f },
    { 68, Slot::lfo4Slew,             noList,              -25000.0f, 25000.0f },
    { 69, Slot::lfo5Speed,            noList,                -450.0f,   450.0f },
    { 70, Slot::lfo5Amount,           noList,                -100.0f,   100.0f },
    { 71, Slot::lfo5Slew,             noList,              -25000.0f, 25000.0f },
    { 72, Slot::startOffset,          noList,                   0.0f,     1.0f },
    { 73, Slot::startOffset,          ListType::sample,         0.0f,     1.0f },
    { 74, Slot::globalCutoff,         noList,                 -70.0f,    70.0f },
    { 75, Slot::globalResonance,      noList,                  -1.0f,     1.0f },
    { 76, Slot::globalDrive,          noList,                  -5.5f,     5.5f },
    { 77, Slot::globalEnvAmount,      noList,                  -1.0f,     1.0f },
    { 78, Slot::insertFilterFreq,     ListType::sample,        -1.0f,     1.0f },
    { 79, Slot::insertPhaserPosition, ListType::sample,        -1.0f,     1.0f },
    { 80, Slot::insertReverbSize,     ListType::sample,        -1.0f,     1.0f },
    { 81, Slot::insertDelayTime,      ListType::sample,        -1.0f,     1.0f },
    { 82, Slot::insertFilterFreq,     noList,                  -1.0f,     1.0f },
    { 83, Slot::insertPhaserPosition, noList,                  -1.0f,     1.0f },
    { 84, Slot::insertReverbSize,     noList,                  -1.0f,     1.0f },
    { 85, Slot::insertDelayTime,      noList,                  -1.0f,     1.0f },
    { 86, Slot::insertCrusherRate,    ListType::sample,        -1.0f,     1.0f },
    { 87, Slot::insertCrusherRate,    noList,                  -1.0f,     1.0f },
    { 88, Slot::freeTime,             ListType::sample,        -1.0f,     1.0f },
    { 89, Slot::freeTime,             noList,                  -1.0f,     1.0f },
    { 90, Slot::plateSend,            ListType::effect,        -1.0f,     1.0f },
    { 91, Slot::plateSend,            noList,                  -1.0f,     1.0f },
};
// clang-format on

/** Null for noDestination and for any id that names nothing. */
constexpr const DestinationInfo* findDestination (int id)
{
    // Both ends are tested before the array is touched: 0 and negative ids fail the first test and
    // 92 fails the second, while 91 gives index 90, the last entry. The pointer refers to the
    // table itself, so it stays valid and nobody has to free it.
    return id >= 1 && id <= (int) std::size (destinations) ? &destinations[id - 1] : nullptr;
}
} // namespace zv
