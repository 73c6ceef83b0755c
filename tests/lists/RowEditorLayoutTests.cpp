/*
 * Opens every row editor and insert panel in each skin at three scales and checks that no visible
 * control is covered by another. checkEveryView() steps through the views, and checkLowerPanel()
 * tests one of them and takes its picture. A fresh instrument for each combination keeps the edits
 * of one from reaching the next.
 */
#include "platform/Folders.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
void expectControlsReachable (juce::Component& panel)
{
    for (auto* control : panel.getChildren())
    {
        // A cell is tested through its input, the part that takes clicks and text.
        if (auto* cell = dynamic_cast<ValueCell*> (control))
            control = &cell->getInput();

        // Hidden controls pass. For the others the centre must hit the control itself or one of
        // its children, and not something lying on top.
        EXPECT_TRUE (! control->isShowing() || control->reallyContains (control->getLocalBounds().getCentre(), true))
            << typeid (*control).name() << " " << control->getName();
    }
}

void checkLowerPanel (TestInstrument& instrument, const juce::String& view)
{
    deliverMessages();

    auto& editor = instrument.editor();
    // Skin, width and view together give each picture its own name, and the same name marks a
    // failure.
    const auto name = instrument.processor.getSkinName() + "-" + juce::String (editor.getWidth()) + "-" + view;
    SCOPED_TRACE (name);

    expectControlsReachable (instrument.find<RowEditor>());

    for (auto* panel : findAll<ParamsBase> (editor))
        expectControlsReachable (*panel);

    takePicture (editor, name);
}

void checkEveryView (TestInstrument& instrument)
{
    auto& controller = instrument.controller;
    auto& samples = controller.getSampleListState();

    // The sample list comes last because the steps below need its editor to stay open.
    for (const auto list : { ListType::amplitude, ListType::pitch, ListType::filter, ListType::sample })
    {
        controller.selectRow (0, list, true);
        checkLowerPanel (instrument, "list" + juce::String ((int) list));
    }

    // These bring out the rest of the sample editor's controls.
    samples.setLength (0, 0);
    samples.setBpmEnable (0, true);
    samples.setSampleStart (0, 11025);
    samples.setPlayMode (0, PlayMode::stretchPingPongLegato);

    for (int type = 1; type <= (int) InsertType::bitcrusher; ++type)
    {
        samples.setInsertType (0, InsertType (type));
        checkLowerPanel (instrument, "insert" + juce::String (type));
    }

    // Passing false adds row 1 to the selection, which shows the reduced editor for several rows.
    controller.selectRow (1, ListType::sample, false);
    checkLowerPanel (instrument, "several");
}

TEST (RowEditorLayout, EveryControlCanBeReachedAtEverySizeInEverySkin)
{
    installSkins();

    const auto skins =
        platform::contentFolder().getChildFile ("Skins").findChildFiles (juce::File::findDirectories, false);
    // Eight decaying beats of 11025 frames each, so the start marker set above falls on the second
    // beat.
    const auto beats =
        writeWav ("beats.wav", 88200, [] (int frame)
                  { return std::sin ((float) frame / 30.0f) / (1.0f + (float) (frame % 11025) / 900.0f); });
    // With no skins the loop would pass without checking anything.
    ASSERT_FALSE (skins.isEmpty());

    for (const auto& skin : skins)
    {
        for (const auto scale : { 0.5f, 0.666f, 1.0f })
        {
            TestInstrument instrument (scale);
            instrument.processor.applySkin (skin.getFileName());
            instrument.addSamples ({ beats, beats });
            checkEveryView (instrument);
        }
    }
}
} // namespace
} // namespace zv::test
