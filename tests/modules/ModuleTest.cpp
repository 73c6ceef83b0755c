/*
 * Finds the built modules and supplies the click song, the click times and the restored instances
 * that the module tests share.
 */
#include "modules/ModuleTest.h"

namespace zv::test
{
juce::File moduleFile (const std::string& format)
{
    return distFolder().getChildFile ("Zentrova." + format);
}

juce::String clickSong()
{
    return Song().addSample (clickFile (0.5f)).toXml();
}

std::vector<int> clicksOf (const Audio& audio)
{
    // A click that is played at another rate spreads over neighbouring samples.
    const auto times = clickTimes (channelOf (audio));
    std::vector<int> clicks;
    // Of times fewer than 8 samples apart the first is kept: 100, 101 and 6100 become 100 and
    // 6100.
    std::ranges::unique_copy (times, std::back_inserter (clicks), [] (int a, int b) { return std::abs (a - b) < 8; });
    return clicks;
}

std::unique_ptr<host::Plugin> ModuleTest::loadWithState (const juce::String& xmlText)
{
    const auto document = juce::parseXML (xmlText);

    // Malformed text stops the test before an instance is made.
    if (document == nullptr)
        throw std::invalid_argument ("the test's state is not XML");

    auto plugin = load();
    plugin->setState (host::stateFromXml (*document));
    return plugin;
}
} // namespace zv::test
