#pragma once

#include <juce_core/juce_core.h>

/** Files from outside, as the operating system sees them. Any thread. */
namespace zv::platform
{
/** Whether the file is a regular one, asked without opening it: opening a pipe waits for a writer, and a device or a
    pipe can be read for ever.
*/
bool isRegularFile (const juce::File& file);

/** Keeps the module whose code this is mapped until the process ends, whoever unloads it, for a thread of its own
    that may still run.
*/
void keepModuleLoaded();
} // namespace zv::platform
