/*
 * Tests the LFO page from the outside, by clicking and dragging in a real editor and then reading
 * parameters, component bounds or the pixels of pictures. Controls are found by component name,
 * and a snapshot of all parameter values before and after each gesture shows which of them moved.
 * Meters are judged by their lit pixels while audio blocks are rendered. The layout tests run over
 * several skins and scales; a skin must be loaded before positions are read, since the layout
 * object is shared.
 */
#include "modulation/LFOControls.h"
#include "modulation/LFOPagePainter.h"
#include "support/AudioFiles.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestInstrument.h"
#include "uikit/controls/ScrubbableInput.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{
// Looks at direct children only and returns the first match. A missing name throws, which fails
// the test at once instead of leaving a dangling reference.
juce::Component& controlNamed (const juce::Component& page, const juce::String& name)
{
    for (auto* child : page.getChildren())
        if (child->getName() == name)
            return *child;

    throw std::out_of_range (name.toStdString());
}

std::map<juce::String, float> allValues (juce::AudioProcessor& processor)
{
    std::map<juce::String, float> values;

    // The values are the normalised ones, from 0 to 1, keyed by parameter id. The cast to a
    // reference throws for a parameter that has no id.
    for (auto* parameter : processor.getParameters())
        values[dynamic_cast<juce::HostedAudioProcessorParameter&> (*parameter).getParameterID()] =
            parameter->getValue();

    return values;
}

/** What a meter's picture shows, from -1 to 1. */
float readMeter (LFOvisualisation& meter)
{
    const auto picture = takePicture (meter);
    const auto isHorizontal = picture.getWidth() > picture.getHeight();
    const auto length = isHorizontal ? picture.getWidth() : picture.getHeight();
    auto lit = 0;

    // Walks along the longer side, two pixels in from the edge, and from the bottom up if the
    // meter is vertical, so the second half is always the positive one. Lit pixels there must be
    // more green than red, the others not.
    for (int i = 0; i < length; ++i)
    {
        const auto pixel = isHorizontal ? picture.getPixelAt (i, 2) : picture.getPixelAt (2, length - 1 - i);

        if (pixel.getBrightness() > 0.3f)
        {
            const auto isPositive = i >= length / 2;
            EXPECT_EQ (pixel.getGreen() > pixel.getRed(), isPositive);
            lit += isPositive ? 1 : -1;
        }
    }

    // Half the length is full scale: with 100 pixels, 25 lit ones above the middle give 2 * 25 /
    // 100 = 0.5.
    return 2.0f * (float) lit / (float) length;
}
} // namespace

/** The parts of a band of a picture that hold ink, apart where at least `gap` blank columns lie between them. */
std::vector<juce::Rectangle<int>> inkedRuns (const juce::Image& picture, juce::Rectangle<int> band, int gap)
{
    std::vector<juce::Rectangle<int>> runs;
    // Starting with a full gap makes the first inked column open a run. Starting at 0 would reach
    // for the last run of an empty list.
    auto blankColumns = gap;

    for (int x = band.getX(); x < band.getRight(); ++x)
    {
        juce::Range<int> inked;

        for (int y = band.getY(); y < band.getBottom(); ++y)
            if (picture.getPixelAt (x, y).getAlpha() > 64)
                inked = inked.isEmpty() ? juce::Range (y, y + 1) : inked.getUnionWith (y);

        if (inked.isEmpty())
        {
            ++blankColumns;
            continue;
        }

        const juce::Rectangle column (x, inked.getStart(), 1, inked.getLength());

        // A gap narrower than the limit, such as the space between two digits, extends the current
        // run instead of starting another.
        if (blankColumns < gap)
            runs.back() = runs.back().getUnion (column);
        else
            runs.push_back (column);

        blankColumns = 0;
    }

    return runs;
}

// Paints the page straight into a cleared image, without an editor, so alpha alone tells ink from
// background. If two neighbouring values touched, they would merge into one run and the count
// would fall below eight.
TEST (LFOPage, TheValuesOfTheScalesCanBeReadAndStandApartAtEverySize)
{
    installSkins();
    const auto layout = hwk::LayoutHelperWrapper::getInstance();
    const auto tables = hwk::Legacy::LFO::LookUpTables::getInstance();

    for (const juce::String skin : { "Default", "Light" })
    {
        layout->loadSkin (skin);

        for (const auto scale : { 0.5, 0.666, 1.0 })
        {
            for (const auto isSynced : { false, true })
            {
                SCOPED_TRACE (skin + " " + juce::String (scale) + (isSynced ? " synced" : " free"));
                // The image is cut to whole pixels while the painter gets the exact scale: 0.666
                // gives 399 by 159.
                juce::Image picture (juce::Image::ARGB, (int) (600 * scale), (int) (240 * scale), true);
                juce::Graphics g (picture);
                LFOPagePainter (g, *layout, *tables, scale).paint ({ isSynced, 20.0, 0, 0 });

                // The values lie in a row between the knobs' marks and their names, left of the shape icons.
                const auto top = (int) (layout->getPosition ("LFOPercentLabelPos").b * scale) + 1;
                const auto names = (int) (layout->getPosition ("LFOAmountSpeedLabelPos").b * scale);
                const auto icons = (int) (layout->getPosition ("LFOIconsPos").a * scale) - 2;
                const auto values = inkedRuns (picture, { 0, top, icons, names + 1 - top }, 3);
                ASSERT_EQ (values.size(), 8U);

                // A digit's ink, over and above the faint edges of its letters.
                for (const auto& value : values)
                    EXPECT_GE (value.getHeight(), 4) << value.toString();
            }
        }
    }
}

// Each gesture may change exactly one parameter, whose id is made of the LFO's number and the
// control's suffix, such as lfo1_speed. This catches a page that still edits the LFO shown before
// it.
TEST (LFOPanel, EveryControlMovesItsOwnParameterAndNoOther)
{
    const std::pair<const char*, const char*> controls[] {
        { "Speed", "_speed" }, { "Amount", "_amount" }, { "Slew Rate", "_slew" },    { "Offset", "_offset" },
        { "Shape", "_shape" }, { "Sync", "_sync" },     { "Phase Reset", "_reset" }, { "Unipolar", "_unipolar" },
    };

    TestInstrument instrument;

    for (size_t lfo = 1; lfo <= 5; ++lfo)
    {
        // The tabs count from 0 and the LFOs from 1.
        click (instrument.find<LFOSelect> (lfo - 1));
        ASSERT_EQ (findAll<LFOPage> (instrument.editor()).size(), 1u);

        for (const auto& [name, suffix] : controls)
        {
            auto& control = controlNamed (instrument.find<LFOPage>(), name);
            // Taken anew for each control, because the earlier gestures have already moved other
            // parameters.
            const auto before = allValues (instrument.processor);
            const auto isSlider = dynamic_cast<juce::Slider*> (&control) != nullptr;

            press (control);

            if (isSlider)
                moveBy ({ 0, control.getName() == "Amount" ? 40 : -40 });

            // Holding a knob pauses the undo history, so that a whole drag becomes one step, and
            // letting go resumes it. Buttons never pause it.
            EXPECT_EQ (instrument.controller.getUndo().paused, isSlider);
            release();
            EXPECT_FALSE (instrument.controller.getUndo().paused);

            for (const auto& [id, value] : allValues (instrument.processor))
                EXPECT_EQ (! juce::exactlyEqual (value, before.at (id)), id == "lfo" + juce::String (lfo) + suffix)
                    << name << ", " << id;
        }
    }
}

// The points are relative to the panel and build on one another. Going from 4 back to 1 shows that
// 454, 234 hits an icon. The next two clicks must leave 1 in place, and the last picks 2.
TEST (LFOPanel, AClickInsideAnIconChoosesItsShape)
{
    TestInstrument instrument;
    click (instrument.find<LFOSelect> (1));
    auto& panel = instrument.find<LFOControls>();

    const struct
    {
        int x, y;
        float shape;
    } clicks[] { { 520, 210, 4.0f }, { 454, 234, 1.0f }, { 485, 220, 1.0f }, { 470, 235, 1.0f }, { 470, 220, 2.0f } };

    for (const auto& [x, y, shape] : clicks)
    {
        click ({ panel, x, y });
        EXPECT_EQ (instrument.getValue ("lfo2_shape"), shape) << x << ", " << y;
    }

    // The page shown belongs to the second LFO, so the first keeps its shape.
    EXPECT_EQ (instrument.getValue ("lfo1_shape"), 1.0f);
}

// The LFO restarts its phase with the note, so the block rendered before it does not shift the
// cycle. An amount of 50 limits the swing to 0.5 either way.
TEST (LFOPanel, MetersFollowTheirLfoWhileAudioRuns)
{
    TestInstrument instrument;
    instrument.addSamples ({ writeWav ("tone.wav", 4800) });
    instrument.automate ("lfo3_shape", 0.0f);
    instrument.automate ("lfo3_speed", 1.0f);
    instrument.automate ("lfo3_amount", 50.0f);
    instrument.automate ("lfo3_reset", 1.0f);
    click (instrument.find<LFOSelect> (2));

    auto& onPage = find<LFOvisualisation> (instrument.find<LFOPage>());
    auto& inColumn = instrument.find<LFOvisualisation> (3);
    instrument.render (512);
    instrument.noteOn();

    // Each round renders 100 * 120 = 12000 samples, a quarter of a cycle: the peak, the middle,
    // the trough and the middle again. Both meters must agree, the one on the page and the one in
    // the column.
    for (const auto quarterCycle : { 0.5f, 0.0f, -0.5f, 0.0f })
    {
        // In short blocks, since an LFO that no route uses is shown one block late.
        for (int block = 0; block < 100; ++block)
            instrument.render (120);

        EXPECT_NEAR (readMeter (onPage), quarterCycle, 0.05f);
        EXPECT_NEAR (readMeter (inColumn), quarterCycle, 0.05f);
    }

    // The sixth tab comes after the five LFOs, and with it open no meter is left in the editor.
    click (instrument.find<LFOSelect> (5));
    EXPECT_TRUE (findAll<LFOvisualisation> (instrument.editor()).empty());
}

// Skins place the scales and the knobs separately, so a knob could drift off its scale at some
// size. Each combination gets its own instrument, because the scale is fixed when it is built.
TEST (LFOPanel, KnobsSitOnTheirScalesAndRoutesFitAtEverySize)
{
    installSkins();

    // A skin without a folder gets the built-in layout.
    for (const juce::String skin : { "BuiltIn", "Default", "Light" })
    {
        for (const auto scale : { 0.5f, 0.666f, 1.0f })
        {
            const auto name = "lfo-" + skin + "-" + juce::String ((int) (scale * 1000));
            SCOPED_TRACE (name);
            TestInstrument instrument (scale);
            instrument.processor.applySkin (skin);
            auto& editor = instrument.editor();

            const auto layout = hwk::LayoutHelperWrapper::getInstance();
            const auto first = layout->getPosition ("LFOSpeedAmountMarkersPos");
            const auto second = layout->getPosition ("LFOSlewOffsetMarkersPos");

            // The first position holds the centre for Amount before the one for Speed, the reverse
            // of the order in its name.
            const std::pair<const char*, juce::Point<int>> scaleCentres[] { { "Amount", { first.a, first.b } },
                                                                            { "Speed", { first.c, first.d } },
                                                                            { "Slew Rate", { second.a, second.b } },
                                                                            { "Offset", { second.c, second.d } } };

            // A knob's corner and size are both cut to whole pixels; its scale is not.
            for (const auto& [knob, centre] : scaleCentres)
            {
                const auto bounds = controlNamed (instrument.find<LFOPage>(), knob).getBounds().toFloat();
                // Without this check a knob with no size could still pass the distance test below.
                EXPECT_FALSE (bounds.isEmpty());
                EXPECT_LT (bounds.getCentre().getDistanceFrom (centre.toFloat() * scale), 2.0f) << knob;
            }

            offerPicture (editor, name + "-free");
            click (controlNamed (instrument.find<LFOPage>(), "Sync"));
            offerPicture (editor, name + "-synced");

            click (instrument.find<LFOSelect> (5));
            offerPicture (editor, name + "-empty");
            auto& routes = instrument.controller.getModulationState();

            for (const auto destination : { 2, 73, 29, 0, 50, 82, 51, 77 })
            {
                routes.addRow();
                // The row count runs from 1 to 8, so the sources run from 12 down to 5 and stay
                // within the valid choices.
                routes.setSource (routes.rowCount() - 1, SourceChoice (13 - routes.rowCount()));
                routes.setDestination (routes.rowCount() - 1, destination);
            }

            // Pending messages are run first, so that the picture and the bounds show the routes
            // just added.
            deliverMessages();
            offerPicture (editor, name + "-matrix");

            for (auto* input : findAll<hwk::ScrubbableInput> (instrument.find<ModMatrixEdit>()))
                EXPECT_LE (input->getBoundsInParent().getRight(), input->getParentWidth());
        }
    }
}
} // namespace zv::test
