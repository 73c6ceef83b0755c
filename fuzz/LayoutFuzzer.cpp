// A skin's "layout.data", loaded and then read by every name that the editor asks for, at each of its scales.

#include "Fuzzing.h"

#include "skin/LayoutHelperWrapper.h"

namespace
{
// Kept behind a pointer so that the exit function can drop this reference while the framework
// still runs.
std::shared_ptr<hwk::LayoutHelperWrapper>* layout = nullptr;
juce::StringArray* names = nullptr;

// Takes the text before the first space of each line, once per name: "a 1" and "a 2" give one "a".
// A line without a space is taken whole.
juce::StringArray namesOf (const juce::String& layoutText)
{
    juce::StringArray found;

    for (const auto& line : juce::StringArray::fromLines (layoutText))
        found.addIfNotAlreadyThere (line.upToFirstOccurrenceOf (" ", false, false));

    found.removeEmptyStrings();
    return found;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    zv::fuzz::start();
    layout = new std::shared_ptr<hwk::LayoutHelperWrapper> (hwk::LayoutHelperWrapper::getInstance());
    // The names come from the built-in layout, so each input is asked for the same ones, whether
    // or not it defines them.
    names = new juce::StringArray (namesOf (hwk::LayoutHelperWrapper::getBuiltInText()));
    zv::fuzz::releaseAtExit (
        []
        {
            delete layout;
            delete names;
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = zv::fuzz::writeInput (data, size, "layout.data");
    auto& store = **layout;
    store.loadFile (file.getFullPathName());

    juce::Component component;
    auto sum = 0.0;

    for (const auto& name : *names)
    {
        const auto [x, y, width, height] = store.getPosition (name);
        const auto ratio = store.getRatio (name);
        // A NaN or an infinity from one value stays in the sum, so a single test after the loop
        // finds it.
        sum += x + y + width + height + ratio.a + ratio.d + store.getValue (name);
        sum += store.getSkinColour (name).getFloatAlpha() + (store.getSwitch (name) ? 1 : 0);
        sum += store.getString (name).length();

        for (const auto scale : { 0.5, 0.666, 1.0 })
            store.setBoundsScaled (component, name, scale);
    }

    if (! std::isfinite (sum))
        zv::fuzz::fail ("every layout value is a finite number");

    return 0;
}
