#pragma once

#include <juce_core/juce_core.h>

namespace zv::content
{
/** Synthesises every factory sample into the folder, as 16-bit WAV files. */
juce::Result writeLibrary (const juce::File& samplesFolder);
} // namespace zv::content
