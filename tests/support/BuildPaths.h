#pragma once

#include <juce_core/juce_core.h>

/** Where the sources and the results of this build lie. */
namespace zv::test
{
/** The project's root folder. */
juce::File sourceFolder();

/** Holds the modules and the factory-content archive. */
juce::File distFolder();

/** Holds the development programs. */
juce::File binFolder();

/** The factory content as the build laid it out. */
juce::File builtContentFolder();
} // namespace zv::test
