/*
 * Offers the sample synthesis and the archive writer as two commands, prints an error message if
 * one fails and turns the Result into the exit code.
 */
#include "Archive.h"
#include "Library.h"

#include <iostream>

namespace
{
juce::Result run (const juce::ArgumentList& arguments)
{
    if (arguments.size() == 2 && arguments[0] == "samples")
        return zv::content::writeLibrary (arguments[1].resolveAsFile());

    if (arguments.size() == 3 && arguments[0] == "archive")
        return zv::content::writeArchive (arguments[1].resolveAsFile(), arguments[2].resolveAsFile());

    // A wrong command line is an ordinary failure, so main prints the usage and returns 1.
    return juce::Result::fail ("Usage: zentrova-content samples FOLDER\n"
                               "       zentrova-content archive FOLDER ZIP");
}
} // namespace

int main (int argc, char** argv)
{
    const auto result = run ({ argc, argv });

    if (result.failed())
        std::cerr << result.getErrorMessage() << '\n';

    return result.failed() ? 1 : 0;
}
