#pragma once

#include "formats/clap/Abi.h"

#include <juce_core/juce_core.h>

#include <optional>

/** A host's streams move as few bytes at a time as they like; these go on until all have been moved. */
namespace zv::clap
{
/** Nothing when the stream fails, or holds more than a state can. */
std::optional<juce::MemoryBlock> readAll (const abi::InputStream&);

bool writeAll (const abi::OutputStream&, const juce::MemoryBlock& bytes);
} // namespace zv::clap
