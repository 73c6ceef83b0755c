#include "model/ModulationState.h"

namespace zv
{
namespace
{
struct StoredSource
{
    SourceType type;
    int number = 0; // of the LFO or macro
};

/** Indexed by SourceChoice. */
constexpr StoredSource storedSources[] {
    { SourceType::none },      { SourceType::lfo, 1 },   { SourceType::lfo, 2 },   { SourceType::lfo, 3 },
    { SourceType::lfo, 4 },    { SourceType::lfo, 5 },   { SourceType::macro, 1 }, { SourceType::macro, 2 },
    { SourceType::macro, 3 },  { SourceType::macro, 4 }, { SourceType::velocity }, { SourceType::modWheel },
    { SourceType::pitchBend },
};

constexpr auto numSourceChoices = (int) std::size (storedSources);
} // namespace

void ModulationState::addRow()
{
    const Transaction transaction (*this);
    tree.appendChild (juce::ValueTree (IDs::Destination, { { IDs::type, toAttribute (SourceType::none) } }),
                      undoManager);
}

void ModulationState::removeRow (int route)
{
    const Transaction transaction (*this);
    tree.removeChild (route, undoManager);
    ++orderVersion;
}

void ModulationState::setSource (int route, SourceChoice choice)
{
    const Transaction transaction (*this);

    if (! juce::isPositiveAndBelow ((int) choice, numSourceChoices))
        return;

    const auto source = storedSources[(int) choice];
    auto target = tree.getChild (route);
    write (target, IDs::type, source.type);

    for (const auto& [type, name] :
         { std::pair (SourceType::lfo, IDs::lfo_num), std::pair (SourceType::macro, IDs::macro_num) })
    {
        if (source.type == type)
            write (target, name, source.number);
        else
            target.removeProperty (name, undoManager);
    }
}

SourceChoice ModulationState::getSourceNumber (int route) const
{
    const juce::ScopedLock lock (documentLock);
    const auto type = getSourceType (route);
    const auto isNumbered = type == SourceType::lfo || type == SourceType::macro;
    const auto number = isNumbered ? get (route, type == SourceType::lfo ? IDs::lfo_num : IDs::macro_num, 1) : 0;

    for (int choice = 0; choice < numSourceChoices; ++choice)
        if (storedSources[choice].type == type && storedSources[choice].number == number)
            return SourceChoice (choice);

    return SourceChoice::none;
}

void ModulationState::setDestination (int route, int id)
{
    const Transaction transaction (*this);
    const auto* destination = findDestination (id);
    write (tree.getChild (route), IDs::dest_id, id);

    if (destination != nullptr || id == noDestination)
        fitToDestination (tree.getChild (route), destination);
}

void ModulationState::fitToDestination (juce::ValueTree route, const DestinationInfo* destination)
{
    const auto fit = [&] (const juce::Identifier& name, bool isUsed, const juce::var& initial)
    {
        if (! isUsed)
            route.removeProperty (name, undoManager);
        else if (! route.hasProperty (name))
            write (route, name, initial);
    };

    fit (IDs::dest_step, destination != nullptr && destination->isStep(), noStep);
    fit (IDs::depth, destination != nullptr && destination->hasDepth(), 1.0);

    if (destination == nullptr || ! destination->hasStoredRange())
    {
        for (const auto& name : { IDs::range_min, IDs::range_max, IDs::quantise })
            route.removeProperty (name, undoManager);
    }
    else if (! route.hasProperty (IDs::range_min))
    {
        write (route, IDs::range_min, (int) destination->low);
        write (route, IDs::range_max, (int) destination->high);
        write (route, IDs::quantise, false);
    }
}
} // namespace zv
