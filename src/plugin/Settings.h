#pragma once

#include <juce_core/juce_core.h>

#include <optional>

/** The two settings files, which give a new instance its size and skin. */
namespace zv::settings
{
constexpr float defaultScale = 0.666f;

juce::File getDefaultSizeFile();
juce::File getDefaultSkinFile();

/** The saved UI scale; the default when none is saved or the text is no usable scale. */
float readScale();

/** The saved skin name, when there is one. */
std::optional<juce::String> readSkinName();

/** False when the file could not be written; it is then as it was. */
bool writeScale (float scale);
bool writeSkinName (const juce::String& name);
} // namespace zv::settings
