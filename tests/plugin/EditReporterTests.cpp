/*
 * Plays a host that listens to the processor, and checks when it is told that its song has
 * changed. An edit goes through the controller or the processor, the edit reporter announces it,
 * and audioProcessorChanged() latches the news in isModified. wasTold() runs the timers by hand
 * and clears the latch, so each check covers only what came after the one before.
 */
#include "plugin/ZentrovaAudioProcessor.h"
#include "support/Messages.h"
#include "support/Scratch.h"

#include <gtest/gtest.h>

#include <thread>

using namespace zv;

namespace
{
/** A host that saves its song only when it has been told to. */
struct SavingHost : testing::Test, juce::AudioProcessorListener
{
    SavingHost() { processor.addListener (this); }
    ~SavingHost() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        isModified = isModified || details.nonParameterStateChanged;
    }

    /** Whether it has been told since the last call. */
    bool wasTold()
    {
        // Messages posted by an edit are delivered before the timers run. Calling the timers
        // directly means that a check need not wait for them.
        test::deliverMessages();
        controller.getUndo().timerCallback();
        processor.getEditReporter().timerCallback();
        return std::exchange (isModified, false);
    }

    void addMissingSample (const char* name)
    {
        controller.addSampleFiles ({ test::scratchFolder().getChildFile (name).getFullPathName() });
    }

    // Declared before the reference taken from it. The destructor's body removes the listener
    // while this member still exists.
    ZentrovaAudioProcessor processor;
    Controller& controller = processor.getController();
    bool isModified = false;
};
} // namespace

TEST_F (SavingHost, IsToldOfEveryEditThatNoParameterCarries)
{
    auto& pitches = controller.getPitchListState();

    // The order matters, as the edits share one processor: the copied row gives row 0 a neighbour
    // to move past, and undo needs an earlier edit to take back.
    const std::pair<const char*, std::function<void()>> edits[] {
        { "new rows", [&] { addMissingSample ("a.wav"); } },
        { "a value", [&] { pitches.setPitch (0, 64.0); } },
        { "a copied row", [&] { pitches.duplicateRow (0, -1); } },
        { "a moved row", [&] { pitches.moveRow (0, 1); } },
        { "a deleted row", [&] { controller.deleteRow (0, ListType::pitch); } },
        { "a start rule", [&] { pitches.setFollowRule (ListStateBase::startRule, FollowRule::next); } },
        { "a route", [&] { controller.getModulationState().addRow(); } },
        { "a macro name", [&] { processor.setMacroName (1, "Air"); } },
        { "the plate switch", [&] { processor.setEditPlate (true); } },
        { "undo", [&] { controller.undo(); } },
        { "a preset", [&] { processor.loadPreset ("<Zentrova><PitchList/></Zentrova>", true); } },
    };

    for (const auto& [name, edit] : edits)
    {
        // Catches a late second notice of the previous edit, which would otherwise be credited to
        // this one.
        EXPECT_FALSE (wasTold()) << "before " << name;
        edit();
        EXPECT_TRUE (wasTold()) << name;
    }

    // No timer is called by hand here, so the reporter has to run on its own.
    processor.setMacroName (0, "Grit");
    EXPECT_TRUE (test::waitUntil ([&] { return isModified; })) << "without being asked";
}

TEST_F (SavingHost, RunsNoTimerWhileNothingIsEdited)
{
    auto& reporter = processor.getEditReporter();
    auto& history = controller.getUndo();

    // The first snapshot is the state as it starts; taking one changes nothing.
    for (int i = 0; i < 3; ++i)
    {
        test::deliverMessages();
        history.timerCallback();
    }

    test::deliverMessages();
    EXPECT_FALSE (reporter.isTimerRunning());
    EXPECT_FALSE (history.isTimerRunning());

    processor.setMacroName (1, "Air");
    test::deliverMessages();
    EXPECT_TRUE (reporter.isTimerRunning());
    EXPECT_TRUE (test::waitUntil ([&] { return isModified; }));
    // Having told the host, the reporter must have stopped its timer by itself.
    EXPECT_FALSE (reporter.isTimerRunning());
}

TEST_F (SavingHost, IsNotToldOfItsOwnRestoreOfAutomationOrOfAMissingFile)
{
    juce::MemoryBlock song;
    const auto file = test::scratchFolder().getChildFile ("gone.wav").getFullPathName();
    const auto text =
        R"(<Zentrova macro1_name="Air"><SampleList><Row filename=")" + file + R"("/></SampleList></Zentrova>)";
    juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (text), song);

    // This edit has not been checked for when the restore replaces it, and no notice of it may
    // remain afterwards.
    addMissingSample ("replaced.wav");
    std::thread ([&] { processor.setStateInformation (song.getData(), (int) song.getSize()); }).join();
    ASSERT_TRUE (test::waitUntil ([&] { return controller.getSampleListState().getLoadError (0); }));
    EXPECT_FALSE (wasTold());

    *processor.getPlayer().parameters.macro_1 = 0.5f;
    controller.selectRow (0, ListType::sample, true);
    EXPECT_FALSE (wasTold());

    // A real edit at the end shows that the silence above did not come from a listener that hears
    // nothing.
    controller.getSampleListState().setTune (0, 1.0);
    EXPECT_TRUE (wasTold());
}
