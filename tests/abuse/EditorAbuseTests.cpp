/*
 * Drives the open editor with damaged layout files, and with random input while states change
 * underneath it. The first test spoils the default layout, writes it as another skin, applies that
 * and alternates painting with random actions. The second mixes input, playback, state loads, undo
 * and automation, then closes and reopens the window.
 */
#include "abuse/AbuseTest.h"
#include "abuse/Mutations.h"
#include "platform/Folders.h"

namespace zv::test
{
namespace
{
juce::MemoryBlock mutatedLayout (const juce::String& text, Dice& dice)
{
    const auto rarity = dice.pick ({ 2, 10, 40 });
    juce::MemoryOutputStream out;

    for (const auto& line : juce::StringArray::fromLines (text))
    {
        auto tokens = juce::StringArray::fromTokens (line, false);

        // A line with fewer than two tokens gets the word appended, since StringArray::set adds at
        // the end when the index is too high. With a rarity of 10, about one line in 40 changes
        // its word here and one later token in 10 its value below.
        if (dice.oneIn (4 * rarity))
            tokens.set (1, dice.pick ({ "pos", "ratio", "colour", "value", "switch", "string", "unknown" }));

        for (int i = 2; i < tokens.size(); ++i)
            if (dice.oneIn (rarity))
                tokens.set (i, awkwardValue (dice));

        out << tokens.joinIntoString (" ") << "\n";
    }

    auto bytes = out.getMemoryBlock();

    if (dice.oneIn (3))
        mutateBytes (bytes, dice);

    return bytes;
}
} // namespace

using Editor = AbuseTest;

TEST_F (Editor, IsLaidOutPaintedAndUsedWithAnyLayoutFile)
{
    const auto layout = platform::skinFolder ("Default").getChildFile ("layout.data").loadFileAsString();

    playRounds (4,
                [&] (Dice& dice)
                {
                    writeBytes (platform::skinFolder ("Mutated").getChildFile ("layout.data"),
                                mutatedLayout (layout, dice));

                    if (dice.oneIn (3))
                        platform::skinFolder ("Default")
                            .getChildFile ("panel.png")
                            .copyFileTo (platform::skinFolder ("Mutated").getChildFile ("panel.png"));

                    restore (dice.pick (states));
                    processor.applySkin ("Mutated");
                    Monkey monkey (instrument, dice.fork());

                    for (int i = 0; i < 3; ++i)
                    {
                        look (dice);
                        monkey.act (5);
                    }
                });
}

TEST_F (Editor, SurvivesAnyInputWhileStatesLoadAndTheWindowClosesInMidGesture)
{
    playRounds (2,
                [&] (Dice& dice)
                {
                    restore (dice.pick (states));
                    RoughHost host (processor, dice.fork());
                    Monkey monkey (instrument, dice.fork());

                    for (int i = 0; i < 25; ++i)
                    {
                        monkey.act (4);
                        host.play (200);

                        // The branches exclude each other: a load has a chance of 1/8, an undo
                        // 7/64 and automation 49/512, so about two steps in three add nothing.
                        if (dice.oneIn (8))
                            restore (dice.pick (states));
                        else if (dice.oneIn (8))
                            controller.undo();
                        else if (dice.oneIn (8))
                            host.automate();
                    }

                    // The monkey still lives here, so the window can close during a gesture that
                    // it began. Reopening leaves the next round an editor to work on.
                    instrument.closeEditor();
                    processor.setUIScale (scale);
                    instrument.openEditor();
                });
}
} // namespace zv::test
