#pragma once

#include "support/Abuse.h"

/** Ways of spoiling good input a little, so that it still gets past the first checks. */
namespace zv::test
{
/** A number at some limit, or a text where a number should be. */
juce::String awkwardValue (Dice&);

/** Overwrites, repeats, drops or cuts off bytes, most often near the two ends, where formats keep their headers. */
void mutateBytes (juce::MemoryBlock&, Dice&);

/** Changes and drops attributes; repeats, drops, renames and moves elements. */
void mutateXml (juce::XmlElement& root, Dice&);

juce::MemoryBlock readBytes (const juce::File&);
void writeBytes (const juce::File&, const juce::MemoryBlock&);
} // namespace zv::test
