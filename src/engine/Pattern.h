#pragma once

#include "engine/DoubleBuffer.h"
#include "engine/ListCursor.h"

namespace zv
{
class Controller;

/** The five lists on the engine's side, each with the row it is on. Audio thread, unless it says otherwise. */
class Pattern
{
public:
    explicit Pattern (Controller& document) : controller (document) {}

    /** Offers the audio thread a new snapshot of one list. Any other thread, holding the document lock. */
    void rebuildListSnapshot (ListType);

    /** Makes the snapshots on offer current. */
    void takeUpSnapshots();

    /** Whether every list has rows. */
    bool isComplete() const;

    /** Every list begins again from its start rule. */
    void restart();

    /** The same, but a list whose start rule is "next" carries on from where it is. */
    void restartForNoteOn();

    /** Moves every list on. Gives the new rows, unless some list is empty. */
    std::optional<StepRows> advance();

    /** noRow until the list has started. Any thread. */
    int getRow (ListType list) const { return cursors[(size_t) list].getRow(); }

private:
    template <typename Self, typename Visitor>
    static void forEachList (Self&, Visitor&&);

    Controller& controller;

    DoubleBuffer<ListSnapshot<SampleStep>> samples;
    DoubleBuffer<ListSnapshot<AmplitudeStep>> amplitudes;
    DoubleBuffer<ListSnapshot<EffectStep>> effects;
    DoubleBuffer<ListSnapshot<FilterStep>> filters;
    DoubleBuffer<ListSnapshot<PitchStep>> pitches;

    std::array<ListCursor, numLists> cursors;
    juce::Random random;
};
} // namespace zv
