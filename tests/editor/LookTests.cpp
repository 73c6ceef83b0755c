#include "platform/Folders.h"
#include "plugin/PresetFiles.h"
#include "support/BuildPaths.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

// Set ZENTROVA_PICTURES to a folder to keep the pictures that these tests take.
namespace zv::test
{
namespace
{
struct Look : testing::TestWithParam<const char*>
{
};

void expectEveryControlWithinReach (ZentrovaEditor& editor)
{
    for (auto* child : editor.getChildren())
    {
        if (! child->isVisible())
            continue;

        const auto centre = child->getBounds().getCentre();
        const auto* hit = editor.getComponentAt (centre);

        SCOPED_TRACE (typeid (*child).name() + (" " + child->getComponentID().toStdString()));
        EXPECT_FALSE (child->getBounds().isEmpty());
        EXPECT_TRUE (editor.getLocalBounds().contains (centre));
        EXPECT_TRUE (hit == child || child->isParentOf (hit)
                     || ! child->contains (child->getLocalBounds().getCentre()));
    }
}

TEST_P (Look, NoControlIsCoveredOrOutsideTheWindowAtAnySize)
{
    const juce::String skin = GetParam();

    if (skin != "None")
        installSkins();

    TestInstrument instrument;
    auto& editor = instrument.editor();
    auto& controller = instrument.controller;

    instrument.processor.applySkin (skin);
    const auto preset = readPresetText (builtContentFolder().getChildFile ("Presets/Melodic/Dub Chords.xml"));
    instrument.processor.loadPreset (
        preset.replace ("{{sample_folder}}", builtContentFolder().getChildFile ("Samples").getFullPathName()), true);
    controller.waitForSamples (60'000);

    for (const auto scale : { UiScale::smallSize, UiScale::mediumSize, UiScale::largeSize })
    {
        editor.setScale (scale);

        const auto picture = [&] (const juce::String& view)
        {
            deliverMessages();
            takePicture (editor, skin + "-" + juce::String (editor.getWidth()) + "-" + view);
        };

        SCOPED_TRACE (scale);
        picture ("window");
        expectEveryControlWithinReach (editor);

        for (const auto tab : { ListTab::amplitude, ListTab::pitch, ListTab::filter, ListTab::sample })
        {
            controller.setVisibleList (tab);
            controller.selectRow (0, listTypeOf (tab), true);
            picture ("row-editor-" + juce::String ((int) tab));
            EXPECT_EQ (findAll<RowEditor> (editor).size(), 1U);
        }

        controller.getSampleListState().setInsertType (0, InsertType::phaser);
        controller.updateInsertPanel (0);
        picture ("insert");
        EXPECT_EQ (instrument.find<SampleEditorExtras>().getY(), instrument.find<SampleEditor>().getBottom());
        controller.resetPanelRequest();
        controller.getSelection().clear();

        for (const auto request :
             { &Controller::requestDelayPopup, &Controller::requestReverbPopup, &Controller::requestPlatePopup })
        {
            (controller.*request)();
            deliverMessages();
            picture (instrument.find<SettingsPopup>().getTitle());
        }

        controller.requestClosePopups();
    }
}

INSTANTIATE_TEST_SUITE_P (Skins, Look, testing::Values ("Default", "Light", "None"),
                          [] (const auto& test) { return test.param; });
} // namespace
} // namespace zv::test
