/*
 * Checks the texts a processor shows for its parameter values, and what it takes from files: the
 * default size, the default skin and the user presets. The file tests write their files first and
 * then make a new processor, which has to pick them up.
 */
#include "platform/Folders.h"
#include "plugin/ZentrovaAudioProcessor.h"
#include "support/Messages.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

using namespace zv;

TEST (Processor, ValueTextsChangeFormAtTheirThresholds)
{
    // Some values sit on either side of a change in form: plate_damping shows 999.9 in Hz but
    // 1000.5 as 1.0kHz.
    const struct
    {
        const char* id;
        float value;
        const char* freeText;
        // A case that leaves this out expects the same text with sync on and off.
        const char* syncedText = freeText;
    } cases[] {
        { "gain", 3.0f, "+3.0dB" },
        { "macro_1", 0.1296f, "+13%" },
        { "macro_1", -0.1294f, "-12%" },
        { "filter_cutoff", 0.0f, "20Hz" },
        { "filter_cutoff", 140.0f, "22.0kHz" },
        { "reverb_size", 0.3f, "Medium" },
        { "reverb_size", 0.6f, "Large" },
        { "plate_damping", 999.9f, "999.9Hz" },
        { "plate_damping", 1000.5f, "1.0kHz" },
        { "safety_limit_hold", 50.0f, "50.0ms" },
        { "safety_limit_hold", 600.0f, "0.60s" },
        { "safety_limit_release", 50.0f, "50ms" },
        { "safety_limit_release", 600.0f, "0.6s" },
        { "lfo1_amount", -37.8f, "-37%" },
        { "lfo1_offset", 0.4f, "+0%" },
        { "lfo1_slew", 50000.0f, "1.13s" },
        { "lfo1_speed", 5.0f, "5.00 Hz", "2 bars" },
        { "lfo1_speed", 3.7f, "3.70 Hz", "3/2" },
        { "delay_time", 250.0f, "250.0ms", "3/16" },
        { "delay_time", 5000.0f, "5.00s", "1 bar Triplet" },
        { "delay_time", 10000.0f, "10.00s", "2 bars Dotted" },
    };

    ZentrovaAudioProcessor processor;
    auto& parameters = processor.getPlayer().parameters;

    for (const auto synced : { false, true })
    {
        *parameters.delay_sync = synced;
        *parameters.lfos[0].syncParameter = synced;

        for (const auto& c : cases)
        {
            const auto* parameter = processor.getParameterState().getParameter (c.id);
            EXPECT_EQ (parameter->getText (parameter->convertTo0to1 (c.value), 100),
                       juce::String (synced ? c.syncedText : c.freeText))
                << c.id;
        }
    }
}

TEST (Processor, TakesOnlyAUsableDefaultSize)
{
    // Has to come before the loop writes the file, so that it sees the size used when there is
    // none.
    EXPECT_EQ (ZentrovaAudioProcessor().getUIScale(), 0.666f);

    // A trailing newline is accepted. Text that is no number, nan, a negative size and one as
    // large as 1e9 fall back to 0.666.
    const std::pair<const char*, float> cases[] { { "1.0", 1.0f },    { "0.25\n", 0.25f }, { "4", 4.0f },
                                                  { "big", 0.666f },  { "", 0.666f },      { "nan", 0.666f },
                                                  { "-0.5", 0.666f }, { "1e9", 0.666f } };

    for (const auto& [text, scale] : cases)
    {
        settings::getDefaultSizeFile().replaceWithText (text);
        EXPECT_EQ (ZentrovaAudioProcessor().getUIScale(), scale) << text;
    }
}

TEST (Processor, ASavedSkinWithoutALayoutGetsTheBuiltInOne)
{
    {
        ZentrovaAudioProcessor processor;
        processor.applySkin ("Bare");
        ASSERT_TRUE (processor.writeDefaultSkin());
        EXPECT_EQ (settings::getDefaultSkinFile().loadFileAsString(), "Bare");
    }

    // This one is gone before its posted skin message arrives.
    EXPECT_EQ (ZentrovaAudioProcessor().getSkinName(), "Bare");

    // Kept alive while messages are delivered, so that its own skin message can take effect. The
    // message left by the temporary above is delivered to nobody.
    const ZentrovaAudioProcessor processor;
    test::deliverMessages();
    EXPECT_EQ (hwk::LayoutHelperWrapper::getInstance()->getValue ("editor_top_position"), 222.0);
}

TEST (Processor, ListsUserPresetsWithoutRegardToCase)
{
    const auto folder = ZentrovaAudioProcessor::getUserPresetFolder();
    EXPECT_EQ (folder, test::scratchFolder().getChildFile ("home/config/harlowick/Zentrova/User presets"));

    // Each file holds its own name, so the text read back tells which file an index stands for.
    // Sorted by character code, the names would come out as A C b.
    for (const auto* name : { "b.xml", "A.xml", "C.xml", "notes.txt" })
        folder.getChildFile (name).replaceWithText (name);

    // A folder must stay out of the list even when its name ends in .xml.
    folder.getChildFile ("Folder.xml").createDirectory();

    const ZentrovaAudioProcessor processor;
    EXPECT_EQ (processor.getUserPresetNames().joinIntoString (" "), "A b C");
    EXPECT_EQ (processor.getUserPresetText (1), "b.xml");
    // Index 3 is one past the last of the three presets and gives empty text.
    EXPECT_EQ (processor.getUserPresetText (3), "");
}
