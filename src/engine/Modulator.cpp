#include "engine/Modulator.h"

#include "engine/dsp/Limits.h"

#include <algorithm>

namespace zv
{
namespace
{
struct LfoSlots
{
    explicit LfoSlots (size_t lfo) : speed (Slot ((size_t) Slot::lfo1Speed + 3 * lfo)) {}

    Slot speed, amount = Slot ((int) speed + 1), slew = Slot ((int) speed + 2);
};

SourceChoice sourceOf (size_t lfo)
{
    return SourceChoice ((size_t) SourceChoice::lfo1 + lfo);
}
} // namespace

void Modulator::rebuildTable (Controller& controller)
{
    table.publish ([&] (ModulationTable& spare) { spare.read (controller, runSums); });
}

void Modulator::prepare (double sampleRate)
{
    unheardSamples = 0;

    for (auto& lfo : parameters.lfos)
        lfo.prepare (sampleRate);
}

void Modulator::takeUpTable()
{
    if (table.takeUp())
        findRoutedSlots();
}

void Modulator::beginBlock (double bpm, int numSamples)
{
    tempo = bpm;
    blockLength = numSamples;
    catchUpUnheardLfos();

    takeUpTable();

    valueOf (SourceChoice::macro1) = parameters.macro_1->get();
    valueOf (SourceChoice::macro2) = parameters.macro_2->get();
    valueOf (SourceChoice::macro3) = parameters.macro_3->get();
    valueOf (SourceChoice::macro4) = parameters.macro_4->get();

    for (size_t lfo = 0; lfo < numLfos; ++lfo)
    {
        auto& oscillator = parameters.lfos[lfo];
        oscillator.readParameters (tempo);

        const auto steered = std::find_if (routedLfos.begin(), routedLfos.end(),
                                           [&] (const RoutedLfo& routed) { return routed.oscillator == &oscillator; });

        if (steered == routedLfos.end())
        {
            oscillator.modulate (0.0, 0.0, 0.0);
            valueOf (sourceOf (lfo)) = oscillator.lfo.getOwnValue();
            continue;
        }

        // Each sample refreshes what routes lead to. Until the first does, the value stays as the last sample left
        // it, which is what the sums that a block works out once read.
        if (steered->slewRoutes.empty())
            oscillator.modulateSlew (0.0);

        if (steered->amountRoutes.empty())
            oscillator.modulateAmount (0.0);

        if (steered->speedRoutes.empty())
            oscillator.modulateSpeed (0.0);
    }
}

void Modulator::findRoutedSlots()
{
    routedLfos = {};
    liveLfos = {};
    unheardLfos = {};
    runSums.clear();

    // The spans stay valid for as long as this table is current: a new one is only ever taken up here.
    everySampleRoutes = table.current().everySampleRoutes();
    anyStepRoutes = table.current().hasStepRoutes();
    pitchRoutes = table.current().routesTo (Slot::pitch);

    for (size_t lfo = 0; lfo < numLfos; ++lfo)
    {
        const LfoSlots slots (lfo);
        const auto isSteered = isRouted (slots.speed) || isRouted (slots.amount) || isRouted (slots.slew);

        if (isSteered)
        {
            const auto& current = table.current();
            routedLfos.add ({ &parameters.lfos[lfo], &valueOf (sourceOf (lfo)), current.routesTo (slots.slew),
                              current.routesTo (slots.amount), current.routesTo (slots.speed) });
        }

        if (isSteered || table.current().hasRoutesFrom (sourceOf (lfo)))
            liveLfos.add ({ &parameters.lfos[lfo].lfo, &valueOf (sourceOf (lfo)) });
        else
            unheardLfos.add (lfo);
    }

    // Without routes to the pitch, its sum stays 0 at every sample.
    worksAtEverySample = ! everySampleRoutes.empty() || ! pitchRoutes.empty() || liveLfos.begin() != liveLfos.end();
    pitchSum = 0.0;
}

void Modulator::beginWorkingSample (bool isSongStart)
{
    readRows();

    for (const auto& lfo : routedLfos)
        refreshLfo (lfo);

    if (isSongStart)
        restartLfos();

    pitchSum = sumOf (pitchRoutes);
}

void Modulator::noteOn (double velocity)
{
    valueOf (SourceChoice::velocity) = velocity;
    catchUpUnheardLfos();

    for (auto& lfo : parameters.lfos)
        if (lfo.resetParameter->get())
            lfo.lfo.reset();
}

void Modulator::glide (juce::SmoothedValue<float>& controller, float target) const
{
    if (target == controller.getTargetValue())
        return;

    const auto reached = controller.getCurrentValue();
    controller.reset (blockLength);
    controller.setCurrentAndTargetValue (reached);
    controller.setTargetValue (target);
}

void Modulator::endWorkingSample (size_t indexInRun)
{
    runSums.record (Slot::pitch, indexInRun, pitchSum);

    // The step of this sample, if any, has moved the lists since beginSample.
    if (anyStepRoutes)
    {
        rows = currentRows();
        recordSums<true> (indexInRun);
    }
    else
    {
        recordSums<false> (indexInRun);
    }

    // Copies, which the oscillator's stores cannot be taken to change.
    for (const auto [oscillator, value] : liveLfos)
    {
        oscillator->tick();
        *value = oscillator->getOwnValue();
    }

    countUnheard (1);
}

void Modulator::skip (int numSamples, std::optional<int> songStart)
{
    // An LFO whose speed follows other sources has to be refreshed at every sample. Long before the end of a long
    // skip, a refresh at every stride of samples keeps the phases close enough; the exact end settles the glides.
    if (routedLfos.begin() != routedLfos.end())
    {
        const auto roughSamples = numSamples - std::min (numSamples, exactSkipSamples());
        const auto stride = std::max (1, roughSamples / 4096);
        int i = 0;

        for (; i + stride <= roughSamples; i += stride)
        {
            beginSample (songStart.has_value() && *songStart >= i && *songStart < i + stride);
            glideControllers();

            for (const auto& lfo : liveLfos)
                lfo.oscillator->tick (stride);

            countUnheard (stride);
        }

        for (; i < numSamples; ++i)
        {
            beginSample (songStart == i);
            glideControllers();
            tickLiveLfos (1);
        }

        return;
    }

    if (songStart.has_value())
    {
        tickLiveLfos (*songStart);
        restartLfos();
        tickLiveLfos (numSamples - *songStart);
    }
    else
    {
        tickLiveLfos (numSamples);
    }

    for (auto* controller : { &pitchBend, &modWheel })
        for (int i = 0; i < numSamples && controller->isSmoothing(); ++i)
            controller->getNextValue();

    valueOf (SourceChoice::pitchBend) = pitchBend.getCurrentValue();
    valueOf (SourceChoice::modWheel) = modWheel.getCurrentValue();
}

/** How many samples at the end of a skip move the LFOs one by one. Further back, their glides have long forgotten
    where they were, and only the phase counts, which moves as far in one go.
*/
int Modulator::exactSkipSamples() const
{
    auto longestSlew = 1.0;

    for (const auto& lfo : liveLfos)
        longestSlew = std::max (longestSlew, lfo.oscillator->getSlewSamples());

    return wholeSamples (16.0 * longestSlew) + shortestExactSkipSamples;
}

void Modulator::tickLiveLfos (int numSamples)
{
    // Only a skip that is longer than the shortest exact end needs to know how long that end is.
    const auto exactSamples =
        numSamples > shortestExactSkipSamples ? std::min (numSamples, exactSkipSamples()) : numSamples;

    for (const auto& lfo : liveLfos)
    {
        auto& oscillator = *lfo.oscillator;

        if (numSamples > exactSamples)
            oscillator.tick (numSamples - exactSamples);

        for (int i = 0; i < exactSamples; ++i)
            oscillator.tick();

        lfo.read();
    }

    countUnheard (numSamples);
}

void Modulator::restartLfos()
{
    catchUpUnheardLfos();

    for (auto& lfo : parameters.lfos)
        lfo.lfo.reset();
}

void Modulator::catchUpUnheardLfos()
{
    if (const auto numSamples = std::exchange (unheardSamples, 0); numSamples > 0)
        for (const auto lfo : unheardLfos)
            parameters.lfos[lfo].lfo.tick (numSamples);
}

double Modulator::sum (Slot slot) const
{
    return sumOf (table.current().routesTo (slot), currentRows(), sources.data());
}

ModulationTable::Rows Modulator::currentRows() const
{
    ModulationTable::Rows now {};

    for (const auto list : allLists)
        now[(size_t) list] = pattern.getRow (list);

    return now;
}

void Modulator::readRows()
{
    if (anyStepRoutes)
        rows = currentRows();
}

double Modulator::sumOf (std::span<const ModulationTable::Route> routes) const
{
    return sumOf (routes, rows, sources.data());
}

template <bool actsOnRows>
double Modulator::addedBy (const ModulationTable::Route& route, const ModulationTable::Rows& listRows,
                           const double* sourceValues)
{
    // From 0.0, which no sum of doubles turns into -0.0, adding 0.0 for a route that does not act changes nothing.
    const auto added = route.contribution (sourceValues[(size_t) route.source]);
    return ! actsOnRows || route.actsOn (listRows) ? added : 0.0;
}

template <bool actsOnRows>
void Modulator::recordSums (size_t indexInRun)
{
    // As sumOf adds each slot's routes up.
    auto total = 0.0;

    for (const auto& [route, sums] : everySampleRoutes)
    {
        total += addedBy<actsOnRows> (route, rows, sources.data());

        if (sums != nullptr)
        {
            sums->record (indexInRun, total);
            total = 0.0;
        }
    }
}

template <bool actsOnRows>
double Modulator::sumOf (std::span<const ModulationTable::Route> routes, const ModulationTable::Rows& listRows,
                         const double* sourceValues)
{
    auto total = 0.0;

    for (const auto& route : routes)
        total += addedBy<actsOnRows> (route, listRows, sourceValues);

    return total;
}

void Modulator::refreshLfo (const RoutedLfo& lfo)
{
    // What no route leads to stays as beginBlock set it.
    auto& oscillator = *lfo.oscillator;

    if (! lfo.slewRoutes.empty())
        oscillator.modulateSlew (sumOf (lfo.slewRoutes));

    if (! lfo.amountRoutes.empty())
        oscillator.modulateAmount (sumOf (lfo.amountRoutes));

    if (! lfo.speedRoutes.empty())
        oscillator.modulateSpeed (sumOf (lfo.speedRoutes));

    *lfo.value = oscillator.lfo.getOwnValue();
}
} // namespace zv
