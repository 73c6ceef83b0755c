#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** Sample paths as text. A stored path may come from another operating system, so it is not always a juce::File. */
namespace zv::platform
{
/** The path with "/" as its separator, as states and presets hold it. */
juce::String toStoredPath (const juce::String& path);

/** The path with this platform's separator. */
juce::String toNativePath (const juce::String& path);

/** What follows the last separator of either kind. */
juce::String fileNameOf (const juce::String& path);

/** The file at that path; nothing when the text is not an absolute path on this platform. */
std::optional<juce::File> fileAt (const juce::String& path);
} // namespace zv::platform
