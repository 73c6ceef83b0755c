/*
 * Loads spoiled states and presets, uses the instrument afterwards and checks that what it then
 * saves can be loaded again. The fixture test changes well-formed XML, which must be accepted
 * whatever its values. The last test damages raw bytes instead, so a refusal is allowed there,
 * provided that the processor's state text stays the same. Between them stands a fixed example of
 * text in an older encoding.
 */
#include "abuse/AbuseTest.h"
#include "abuse/IgnoredAssertions.h"
#include "abuse/Mutations.h"
#include "plugin/PresetFiles.h"
#include "support/Rig.h"

namespace zv::test
{
namespace
{
juce::MemoryBlock hostStateOf (ZentrovaAudioProcessor& processor)
{
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    return state;
}

/** Whatever got in, the user's next save must open again. */
void expectSavedStateToRestore (ZentrovaAudioProcessor& processor)
{
    const auto state = hostStateOf (processor);
    EXPECT_TRUE (processor.restoreHostState (state.getData(), (int) state.getSize()));
}
} // namespace

using States = AbuseTest;

TEST_F (States, WithAnyValuesAndStructureArePlayedShownEditedAndSaved)
{
    const auto busy = busySong().toXml();

    playRounds (6,
                [&] (Dice& dice)
                {
                    const auto good = dice.pick (states);
                    // Either source is undamaged here, so parsing is expected to give an element
                    // to dereference. The changes go to this parsed copy, and the stored states
                    // stay good for later rounds.
                    const auto xml =
                        dice.oneIn (4) ? juce::parseXML (busy)
                                       : juce::AudioProcessor::getXmlFromBinary (good.getData(), (int) good.getSize());
                    mutateXml (*xml, dice);

                    juce::MemoryBlock state;
                    juce::AudioProcessor::copyXmlToBinary (*xml, state);
                    // Packed again as a proper binary state, so only the content is odd. This
                    // expects success, not a refusal.
                    restore (state);

                    RoughHost host (processor, dice.fork());
                    Monkey monkey (instrument, dice.fork());

                    for (int i = 0; i < 3; ++i)
                    {
                        host.play (2000);
                        look (dice);
                        monkey.act (6);
                    }

                    // Checked after the playing and editing, so it covers what those made of the
                    // odd values as well.
                    expectSavedStateToRestore (processor);
                });
}

TEST (DamagedStates, APresetSavedInTheWindowsCodePageKeepsItsLetters)
{
    const std::string_view text = "<Zentrova macro1_name='Caf\xc9' macro2_name='\xc4ra'></Zentrova>";
    const auto file = scratchFolder().getChildFile ("Western.xml");
    writeBytes (file, { text.data(), text.size() });

    ZentrovaAudioProcessor processor;
    ASSERT_TRUE (processor.loadPreset (readPresetText (file), true));
    EXPECT_EQ (processor.getMacroName (0), juce::String (L"Caf\u00c9"));
    EXPECT_EQ (processor.getMacroName (1), juce::String (L"\u00c4ra"));
}

TEST (DamagedStates, AreRestoredOrRefusedWithNothingChanged)
{
    installFactoryContent();
    const auto states = factoryHostStates();
    const auto presets = factoryPresetFiles();
    const auto presetFile = scratchFolder().getChildFile ("Damaged.xml");
    ZentrovaAudioProcessor processor;

    // It asserts on names that its own parser accepts, such as one that starts with a digit, and keeps them.
    const IgnoredAssertions ignored ("juce_XmlElement.cpp");

    playRounds (100,
                [&] (Dice& dice)
                {
                    // Taken anew in each round, because a round that succeeds leaves its own state
                    // behind.
                    const auto before = processor.getStateText();
                    const auto isPreset = dice.oneIn (2);
                    // Always a copy, so the damage does not build up in the shared states.
                    auto bytes = isPreset ? readBytes (dice.pick (presets)) : dice.pick (states);
                    mutateBytes (bytes, dice);
                    writeBytes (presetFile, bytes);

                    // Presets take the way through the file and readPresetText, host states go in
                    // straight from memory. Each reports by its result whether it was accepted.
                    if (isPreset ? processor.loadPreset (readPresetText (presetFile), true)
                                 : processor.restoreHostState (bytes.getData(), (int) bytes.getSize()))
                    {
                        RoughHost host (processor, dice.fork());
                        host.prepare();
                        host.play (500);
                        expectSavedStateToRestore (processor);
                    }
                    else
                    {
                        EXPECT_EQ (processor.getStateText(), before);
                    }
                });
}
} // namespace zv::test
