/*
 * Plays every factory preset in the built VST3 module for six seconds and checks that it is heard,
 * stays below full scale and arrives whole. Each preset is read as XML, given a parameter that
 * turns the limiter off, and set as the state of a new plug-in. The state read back afterwards
 * shows whether the samples were loaded and the parameters kept.
 */
#include "modules/ModuleTest.h"
#include "support/Messages.h"

namespace zv::test
{
namespace
{
// The added element is compared with the others in expectParametersTaken(), so a limiter that
// stayed on would be noticed.
void switchLimiterOff (juce::XmlElement& preset)
{
    auto* parameter = preset.createNewChildElement ("PARAM");
    parameter->setAttribute ("id", "safety_limit");
    parameter->setAttribute ("value", 0);
}

void expectSamplesLoaded (const juce::XmlElement& state)
{
    for (const auto* row : state.getChildByName ("SampleList")->getChildIterator())
        EXPECT_FALSE (row->getBoolAttribute ("load_error")) << row->getStringAttribute ("filename");
}

void expectParametersTaken (const juce::XmlElement& preset, const juce::XmlElement& state)
{
    for (const auto* given : preset.getChildWithTagNameIterator ("PARAM"))
    {
        const auto* taken = state.getChildByAttribute ("id", given->getStringAttribute ("id"));
        // Leaves this helper at the first missing parameter, but not the test that called it.
        ASSERT_NE (taken, nullptr) << given->getStringAttribute ("id");
        EXPECT_NEAR (taken->getDoubleAttribute ("value"), given->getDoubleAttribute ("value"), 0.01);
    }
}

TEST (FactoryPresets, EachLoadsAndSoundsWithoutNeedingTheLimiter)
{
    installFactoryContent();
    const auto files =
        builtContentFolder().getChildFile ("Presets").findChildFiles (juce::File::findFiles, true, "*.xml");
    // An empty folder would let the loop below pass without testing anything.
    EXPECT_GE (files.size(), 12);

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        const auto preset = juce::parseXML (file);
        ASSERT_NE (preset, nullptr);
        switchLimiterOff (*preset);

        // A new plug-in for each preset, so that no sound or value of the last one carries over.
        const auto plugin = host::Plugin::load (moduleFile ("vst3"));
        plugin->setState (host::stateFromXml (*preset));

        host::Playback playback (*plugin, {});
        const auto length = playback.toSamples (6.0);
        const auto audio = playback.render (length, host::heldNote (60));

        // Neither comparison holds for a level that is not finite.
        for (const auto channel : { 0, 1 })
            EXPECT_GT (audio.getRMSLevel (channel, 0, length), juce::Decibels::decibelsToGain (-32.0f));

        EXPECT_LT (audio.getMagnitude (0, length), 1.0f);

        // Lets posted messages be handled before the state is read back.
        deliverMessages();
        const auto state = host::xmlFromState (plugin->getState());
        expectSamplesLoaded (*state);
        expectParametersTaken (*preset, *state);
    }
}
} // namespace
} // namespace zv::test
