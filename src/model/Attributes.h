#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace zv
{
/** An attribute as a number, switch, code or text.

    The fallback stands for an absent attribute, an invalid tree, and a number that is not finite in the type asked for.
*/
template <typename Value>
Value readAttribute (const juce::ValueTree& tree, const juce::Identifier& name, Value fallback = {})
{
    const auto* stored = tree.getPropertyPointer (name);

    if (stored == nullptr)
        return fallback;

    if constexpr (std::is_floating_point_v<Value>)
    {
        const auto number = (double) *stored;
        return std::abs (number) <= (double) std::numeric_limits<Value>::max() ? (Value) number : fallback;
    }
    else if constexpr (std::is_enum_v<Value>)
        return Value ((int) *stored);
    else if constexpr (std::is_same_v<Value, juce::String>)
        return stored->toString();
    else
        return (Value) *stored;
}

/** A value as a tree holds it: codes as integers, floats as doubles. */
template <typename Value>
juce::var toAttribute (const Value& value)
{
    if constexpr (std::is_enum_v<Value>)
        return (int) value;
    else if constexpr (std::is_floating_point_v<Value>)
        return (double) value;
    else
        return value;
}
} // namespace zv
