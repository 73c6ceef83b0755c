#pragma once

#include "engine/DoubleBuffer.h"
#include "engine/ModulationTable.h"
#include "engine/Parameters.h"
#include "engine/Pattern.h"
#include "engine/SlotSignals.h"

#include <limits>

namespace zv
{
/** Runs the modulation sources, sample by sample, and sums the routes from them.

    A sample goes: beginSample, its MIDI, glideControllers, its step, endSample. Audio thread, unless it says otherwise.
*/
class Modulator
{
public:
    Modulator (Parameters& hostParameters, const Pattern& lists) : parameters (hostParameters), pattern (lists)
    {
        valueOf (SourceChoice::velocity) = 1.0;
    }

    /** Offers the audio thread a new table. Any other thread, holding the document lock. */
    void rebuildTable (Controller&);

    /** While no block is being processed. */
    void prepare (double sampleRate);

    /** Makes the table on offer current. */
    void takeUpTable();

    /** Takes up the table on offer and reads the parameters. */
    void beginBlock (double bpm, int numSamples);

    void beginSample (bool isSongStart)
    {
        // Under a table without routes that act at every sample, nor LFOs that anyone hears, a sample only has to be
        // counted, but at the song's start.
        if (worksAtEverySample || isSongStart)
            beginWorkingSample (isSongStart);
    }

    void restartLfos();

    /** The velocity, 0 to 1, becomes a source, and the LFOs that are set to restart at a note-on do so. */
    void noteOn (double velocity);

    // Each glides to its value, -1 or 0 to 1, over the length of one block.
    void setPitchBend (float value) { glide (pitchBend, value); }
    void setModWheel (float value) { glide (modWheel, value); }

    void glideControllers()
    {
        valueOf (SourceChoice::pitchBend) = pitchBend.getNextValue();
        valueOf (SourceChoice::modWheel) = modWheel.getNextValue();
    }

    /** Records the sums that act at every sample as that sample of the run, and moves the LFOs on. */
    void endSample (size_t indexInRun)
    {
        if (worksAtEverySample)
            return endWorkingSample (indexInRun);

        runSums.record (Slot::pitch, indexInRun, pitchSum);
        countUnheard (1);
    }

    /** Moves the sources on by that many samples of a block that nobody hears and that holds no MIDI, exactly as the
        samples one by one would. The song starts at that sample of them, if at any.
    */
    void skip (int numSamples, std::optional<int> songStart);

    /** What the routes to a quantity add up to now, in that quantity's unit and not yet held in any range. */
    double sum (Slot) const;

    /** Whether any route leads to that quantity. */
    bool isRouted (Slot slot) const { return ! table.current().routesTo (slot).empty(); }

    /** The sums that act at every sample, as recorded for the run so far. */
    const SlotSignals& getRunSums() const { return runSums; }

private:
    /** A list that never allocates. */
    template <typename Item, size_t capacity>
    struct ShortList
    {
        void add (Item item) { items[size++] = item; }
        auto begin() const { return items.begin(); }
        auto end() const { return items.begin() + (std::ptrdiff_t) size; }

        std::array<Item, capacity> items {};
        size_t size = 0;
    };

    static constexpr size_t numLfos = std::tuple_size_v<decltype (Parameters::lfos)>;
    static constexpr int shortestExactSkipSamples = 8 * (int) maxRunLength;

    double& valueOf (SourceChoice source) { return sources[(size_t) source]; }

    void glide (juce::SmoothedValue<float>&, float target) const;
    void tickLiveLfos (int numSamples);
    int exactSkipSamples() const;
    void beginWorkingSample (bool isSongStart);
    void endWorkingSample (size_t indexInRun);

    void countUnheard (int numSamples)
    {
        // Kept within an int, however long the rest.
        if ((juce::int64) unheardSamples + numSamples > std::numeric_limits<int>::max())
            catchUpUnheardLfos();

        unheardSamples += numSamples;
    }

    void findRoutedSlots();
    void catchUpUnheardLfos();
    ModulationTable::Rows currentRows() const;
    void readRows();
    template <bool actsOnRows>
    void recordSums (size_t indexInRun);
    double sumOf (std::span<const ModulationTable::Route>) const;

    /** With actsOnRows false, every route is taken to act, which holds for a table without step routes. */
    template <bool actsOnRows = true>
    static double sumOf (std::span<const ModulationTable::Route>, const ModulationTable::Rows&, const double* sources);

    /** What one route adds to its sum, for the lists on those rows and the sources at those values. */
    template <bool actsOnRows>
    static double addedBy (const ModulationTable::Route&, const ModulationTable::Rows&, const double* sources);

    Parameters& parameters;
    const Pattern& pattern;

    DoubleBuffer<ModulationTable> table;
    std::span<const ModulationTable::EverySampleRoute> everySampleRoutes;
    bool anyStepRoutes = false;      // whether some route of the current table acts only on a row of a list
    bool worksAtEverySample = false; // whether some route or LFO of the current table moves with every sample
    std::span<const ModulationTable::Route> pitchRoutes;
    /** An LFO, with the routes to its slew, amount and speed in the current table: none for one that no route leads
        to. */
    struct RoutedLfo
    {
        hwk::Legacy::LFOwithParameters* oscillator = nullptr;
        double* value = nullptr; // among the sources
        std::span<const ModulationTable::Route> slewRoutes, amountRoutes, speedRoutes;
    };

    ShortList<RoutedLfo, numLfos> routedLfos;
    void refreshLfo (const RoutedLfo&);

    /** An LFO that some route comes from or leads to, and its value among the sources. */
    struct LiveLfo
    {
        void read() const { *value = oscillator->getOwnValue(); }

        hwk::Legacy::LFO* oscillator = nullptr;
        double* value = nullptr;
    };

    ShortList<LiveLfo, numLfos> liveLfos;

    // Only the meters show an LFO that no route comes from or leads to, so it is moved on in strides.
    ShortList<size_t, numLfos> unheardLfos;
    int unheardSamples = 0;

    std::array<double, (size_t) SourceChoice::pitchBend + 1> sources {};

    /** The lists' rows as they were when the sums were last taken. beginSample and endSample read them afresh, and
        only while some route of the table acts on a row: the others watch the entry that never moves.
    */
    ModulationTable::Rows rows {};
    juce::SmoothedValue<float> pitchBend, modWheel;
    double tempo = 120.0, pitchSum = 0.0;
    int blockLength = 0;

    SlotSignals runSums;
};
} // namespace zv
