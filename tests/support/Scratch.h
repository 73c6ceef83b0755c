#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace zv::test
{
/** An empty folder of the running test's own, removed when the test ends.
    The settings folder and the content folder lie inside it, so they start out empty too.
*/
juce::File scratchFolder();

/** Copies the factory content of this build into the test's content folder. */
void installFactoryContent();
} // namespace zv::test

namespace juce
{
inline void PrintTo (const String& text, std::ostream* out)
{
    *out << text.quoted().toRawUTF8();
}

inline void PrintTo (const File& file, std::ostream* out)
{
    PrintTo (file.getFullPathName(), out);
}
} // namespace juce
