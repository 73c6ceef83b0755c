#pragma once

#include <juce_core/juce_core.h>

namespace zv::content
{
/** Zips the files below a folder. The same files give the same bytes, whatever their dates and order on disk. */
juce::Result writeArchive (const juce::File& folder, const juce::File& archive);
} // namespace zv::content
