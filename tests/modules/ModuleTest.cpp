#include "modules/ModuleTest.h"

namespace zv::test
{
juce::File moduleFile (const std::string& format)
{
    return distFolder().getChildFile ("Zentrova." + format);
}

std::unique_ptr<host::Plugin> ModuleTest::loadWithState (const juce::String& xmlText)
{
    const auto document = juce::parseXML (xmlText);

    if (document == nullptr)
        throw std::invalid_argument ("the test's state is not XML");

    auto plugin = load();
    plugin->setState (host::stateFromXml (*document));
    return plugin;
}
} // namespace zv::test
