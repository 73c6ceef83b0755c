/*
 * Opens the whole editor at its fixed scales, steps it through its lists, insert panel and popups,
 * and checks where controls lie and how small their text gets. The parameterised test builds its
 * own processor and editor for each skin, and judges the layout by hit tests on the live
 * components. The other test uses a TestInstrument and paints each showing component through a
 * renderer that records text sizes. Both load the same preset, wait for its samples, and deliver
 * messages before each picture so that the window has caught up.
 */
#include "modulation/LFOSelect.h"
#include "plugin/PresetFiles.h"
#include "support/BuildPaths.h"
#include "support/Messages.h"
#include "support/TestInstrument.h"

#include <gtest/gtest.h>

// Set ZENTROVA_PICTURES to a folder to keep the pictures that these tests take.
namespace zv::test
{
namespace
{
// The parameter is a skin name, which also goes into the names of the pictures and of the tests.
struct Look : testing::TestWithParam<const char*>
{
};

// The class name is spelled as the compiler chooses, so use this in messages and as a key, not to
// compare with a fixed text.
std::string describe (const juce::Component& control)
{
    return (juce::String (typeid (control).name()) + " " + control.getComponentID()).toStdString();
}

// The point is in the coordinates of the control's parent and is shifted to the control's own: for
// a control at (100, 40), the point (110, 45) becomes (10, 5). Null means that neither the control
// nor a child of it claims the point.
bool takesClickAt (juce::Component& control, juce::Point<int> inWindow)
{
    return control.getComponentAt (inWindow - control.getPosition()) != nullptr;
}

// Boxes may cross where a control lets clicks through, so a pixel counts only if both would take
// the click there. The two must share a parent, since their bounds are compared directly.
bool overlap (juce::Component& first, juce::Component& second)
{
    const auto shared = first.getBounds().getIntersection (second.getBounds());

    for (int y = shared.getY(); y < shared.getBottom(); ++y)
        for (int x = shared.getX(); x < shared.getRight(); ++x)
            if (takesClickAt (first, { x, y }) && takesClickAt (second, { x, y }))
                return true;

    return false;
}

// Covers direct children only. They come in order from back to front, so comparing each with those
// before it tests a pair once.
void expectEveryControlWithinReach (ZentrovaEditor& editor)
{
    std::vector<juce::Component*> below;

    for (auto* child : editor.getChildren())
    {
        if (! child->isVisible())
            continue;

        const auto centre = child->getBounds().getCentre();
        const auto* hit = editor.getComponentAt (centre);

        SCOPED_TRACE (describe (*child));
        EXPECT_FALSE (child->getBounds().isEmpty());
        EXPECT_TRUE (editor.getLocalBounds().contains (centre));
        // A part inside the child may be hit instead of the child. A child that takes no click at
        // its centre passes too, since nothing clickable is covered there.
        EXPECT_TRUE (hit == child || child->isParentOf (hit) || ! takesClickAt (*child, centre));

        // The trace names the upper control of a failing pair, and the message the lower.
        for (auto* other : below)
            EXPECT_FALSE (overlap (*child, *other)) << describe (*other);

        // These texts are shorter than their boxes, whose empty ends reach under their neighbours.
        if (dynamic_cast<MacroLabel*> (child) == nullptr && dynamic_cast<LadderEnvSource*> (child) == nullptr)
            below.push_back (child);
    }
}

TEST_P (Look, NoControlIsCoveredOrOutsideTheWindowAtAnySize)
{
    const juce::String skin = GetParam();

    if (skin != "None")
        installSkins();

    ZentrovaAudioProcessor processor;
    auto& controller = processor.getController();
    processor.applySkin (skin);
    processor.setUIScale (UiScale::smallSize);

    // Off the screen, where each step would be painted.
    ZentrovaEditor editor (processor, processor.getParameterState(), controller);
    // Hit tests find nothing in an invisible component, so this is needed even though the editor
    // is on no screen.
    editor.setVisible (true);
    deliverMessages();
    // The opening dialog would otherwise lie over the controls to be checked.
    find<hwk::Modal> (editor).close();

    const auto preset = readPresetText (builtContentFolder().getChildFile ("Presets/Melodic/Dub Chords.xml"));
    processor.loadPreset (
        preset.replace ("{{sample_folder}}", builtContentFolder().getChildFile ("Samples").getFullPathName()), true);
    controller.waitForSamples (60'000);

    for (const auto scale : { UiScale::smallSize, UiScale::mediumSize, UiScale::largeSize })
    {
        editor.setScale (scale);

        // The checks below need this call for more than the picture, since it delivers the
        // messages that bring the window up to date.
        const auto picture = [&] (const juce::String& view)
        {
            deliverMessages();
            offerPicture (editor, skin + "-" + juce::String (editor.getWidth()) + "-" + view);
        };

        SCOPED_TRACE (scale);
        picture ("window");
        expectEveryControlWithinReach (editor);

        for (const auto tab : { ListTab::amplitude, ListTab::pitch, ListTab::filter, ListTab::sample })
        {
            controller.setVisibleList (tab);
            controller.selectRow (0, listTypeOf (tab), true);
            picture ("row-editor-" + juce::String ((int) tab));
            // Choosing a row in another list must replace the row editor, not add a second one.
            EXPECT_EQ (findAll<RowEditor> (editor).size(), 1U);
        }

        controller.getSampleListState().setInsertType (0, InsertType::phaser);
        controller.updateInsertPanel (0);
        picture ("insert");
        EXPECT_EQ (find<SampleEditorExtras> (editor).getY(), find<SampleEditor> (editor).getBottom());
        // Together with requestClosePopups at the end, this undoes what the pass opened, so that
        // the reach check at the next scale sees the plain window.
        controller.resetPanelRequest();
        controller.getSelection().clear();

        for (const auto request :
             { &Controller::requestDelayPopup, &Controller::requestReverbPopup, &Controller::requestPlatePopup })
        {
            (controller.*request)();
            deliverMessages();
            picture (find<SettingsPopup> (editor).getTitle());
        }

        controller.requestClosePopups();
    }
}

/** Paints as the software renderer does, and keeps the size of the smallest text that it draws. */
struct TextSizes final : juce::LowLevelGraphicsSoftwareRenderer
{
    using LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

    // The font's height does not include the transform, so it is multiplied by the root of the
    // determinant. Halving both axes gives a determinant of 0.25 and a factor of 0.5, so 13 points
    // count as 6.5; a rotation changes nothing.
    void drawGlyphs (juce::Span<const uint16_t> glyphs, juce::Span<const juce::Point<float>> positions,
                     const juce::AffineTransform& transform) override
    {
        if (! glyphs.empty())
            smallestPoints = std::min (smallestPoints, getFont().getHeightInPoints()
                                                           * std::sqrt (std::abs (transform.getDeterminant())));

        LowLevelGraphicsSoftwareRenderer::drawGlyphs (glyphs, positions, transform);
    }

    // Stays huge for a component that draws no text, which is then not reported.
    float smallestPoints = std::numeric_limits<float>::max();
};

/** The smallest text of each kind of component that shows, in points, where it is smaller than that. */
std::map<std::string, float> textsSmallerThan (float points, juce::Component& window)
{
    std::map<std::string, float> found;
    auto components = findAll<juce::Component> (window);
    components.push_back (&window);

    for (auto* component : components)
    {
        if (! component->isShowing() || component->getBounds().isEmpty())
            continue;

        // Each component paints without its children into an image of its own, so a small text is
        // put down to the component that draws it.
        TextSizes sizes (juce::Image (juce::Image::ARGB, component->getWidth(), component->getHeight(), true));
        juce::Graphics g (sizes);
        component->paint (g);
        component->paintOverChildren (g);

        const auto scale = std::sqrt (std::abs (component->getTransform().getDeterminant()));

        if (const auto smallest = sizes.smallestPoints * scale; smallest < points)
        {
            const auto name = describe (*component) + " " + component->getName().toStdString();
            // The right side is evaluated before the left side creates the entry, so count still
            // tells whether there was one. Otherwise a fresh zero would win as the smallest.
            found[name] = std::min (smallest, found.count (name) != 0 ? found[name] : smallest);
        }
    }

    return found;
}

TEST (LookAtTheSmallestSize, EveryTextCanBeRead)
{
    installSkins();
    TestInstrument instrument (UiScale::smallSize);
    auto& controller = instrument.controller;
    const auto preset = readPresetText (builtContentFolder().getChildFile ("Presets/Melodic/Dub Chords.xml"));
    instrument.processor.loadPreset (
        preset.replace ("{{sample_folder}}", builtContentFolder().getChildFile ("Samples").getFullPathName()), true);
    controller.waitForSamples (60'000);
    instrument.processor.setMacroName (0, "A rather long name");
    deliverMessages();

    std::map<std::string, float> small;
    const auto look = [&] (const juce::String& view)
    {
        deliverMessages();
        offerPicture (instrument.editor(), "smallest-" + view);
        // merge leaves an entry alone if its key is already there, so a text is reported once,
        // with its size in the first view where it was too small.
        small.merge (textsSmallerThan (6.45f, instrument.editor()));
    };

    for (const auto tab : { ListTab::amplitude, ListTab::pitch, ListTab::filter, ListTab::effect, ListTab::sample })
    {
        controller.setVisibleList (tab);
        controller.selectRow (0, listTypeOf (tab), true);
        look (juce::String ((int) tab));
    }

    for (const auto type :
         { InsertType::filter, InsertType::phaser, InsertType::reverb, InsertType::delay, InsertType::bitcrusher })
    {
        controller.getSampleListState().setInsertType (0, type);
        controller.updateInsertPanel (0);
        look ("insert-" + juce::String ((int) type));
    }

    controller.resetPanelRequest();
    controller.getSelection().clear();
    deliverMessages();
    click (instrument.find<LFOSelect> (5));
    auto& routes = controller.getModulationState();

    for (const auto destination : { 2, 73, 29 })
    {
        routes.addRow();
        // The count already includes the new row: starting from an empty matrix, the three rows
        // get the sources 12, 11 and 10.
        routes.setSource (routes.rowCount() - 1, SourceChoice (13 - routes.rowCount()));
        routes.setDestination (routes.rowCount() - 1, destination);
    }

    look ("matrix");
    click (instrument.find<LFOSelect> (0));
    instrument.automate ("lfo1_sync", 1.0f);
    look ("synced");

    // Failing only here lets one run list the small texts of all views.
    for (const auto& [name, points] : small)
        ADD_FAILURE() << name << ": " << points << " pt";
}

// GoogleTest puts these values into test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (Skins, Look, testing::Values ("Default", "Light", "None"),
                          [] (const auto& test) { return test.param; });
} // namespace
} // namespace zv::test
