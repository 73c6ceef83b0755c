/*
 * Builds the parameter panels of the insert effects. Each constructor gives RecordPanel the getter
 * and setter of one record in the sample list, then ties knobs and switches to fields of that
 * record. The filter and delay panels also have a switch, so they override painting and layout to
 * fit it in beside the knobs.
 */
#include "lists/inserts/InsertPanels.h"

#include "lists/editors/KnobTexts.h"
#include "uikit/look/Fonts.h"

namespace zv
{
namespace
{
// The index is the filter type that the switch writes, so the order of the names matters. Seven
// names make the last type 6, which is also the upper end of the switch.
constexpr const char* filterTypeNames[] { "None", "LP12", "HP12", "BP12", "LP24", "HP24", "BP24" };
constexpr auto lastFilterType = (int) std::size (filterTypeNames) - 1;
constexpr auto fill = DotMode::fillFromStart;

juce::String frequencyText (double cutoff)
{
    return hertzText (cutoffToHz (cutoff));
}

juce::String rateText (double rate)
{
    return hertzText (cutoffToHz (rate, 44100.0));
}

juce::String driveText (double drive)
{
    // Shows the drive as a whole number from 1 to 11: 0 gives 1, 0.25 gives 3 and 1 gives 11.
    return juce::String (1 + (int) (10.0 * drive));
}

juce::String millisecondsText (double milliseconds)
{
    return knobText::oneDecimal (milliseconds) + "ms";
}

// For settings held as a fraction from 0 to 1 and shown as a percentage. The setup keeps only the
// pointer to the label, so pass a string literal.
constexpr KnobSetup percentKnob (const char* label, double defaultValue)
{
    return { label, 0.0, 1.0, defaultValue, 23, fill, knobText::truncatedPercent, 0.01 };
}
} // namespace

FilterParams::FilterParams (Controller& editController)
    : RecordPanel (editController, &SampleListState::getInsertFilterParams, &SampleListState::setInsertFilterParams)
{
    addAndMakeVisible (typeSwitch);
    typeSwitch.setSliderStyle (juce::Slider::LinearHorizontal);
    // A step of 1 lets the slider stop only at valid indices of filterTypeNames.
    typeSwitch.setRange (0.0, lastFilterType, 1.0);

    bind (&InsertFilterParams::type, typeSwitch);
    addKnob (&InsertFilterParams::freq, { "Freq", 0.0, maxCutoff, 70.0, 23, fill, frequencyText, 0.1 });
    addKnob (&InsertFilterParams::res, { "Res", 0.0, 1.0, 0.0, 19, fill, knobText::truncatedPercent });
    addKnob (&InsertFilterParams::drive, { "Drive", 0.0, 1.0, 0.0, 11, fill, driveText });
}

void FilterParams::paint (juce::Graphics& g)
{
    ParamsBase::paint (g);
    drawLabel (g, "Type", typeSwitch.getBounds().getHorizontalRange());
    drawTypeTicks (g);
}

void FilterParams::resized()
{
    const auto unit = getUnit();

    // The names on one side of the switch stand two steps apart, and the widest must fit between them.
    const auto width = std::max (6.0f * unit, 3.0f * (getWidestTypeName() + unit / 2.0f) + unit);

    // With a unit of 20 and a widest name of 40 the width is the larger of 120 and 170. The stops
    // then span 150 and are 25 apart, so names on one side are 50 apart, with 10 free between
    // them.
    typeSwitch.setBounds ((int) getLeftMargin(), (int) (((float) getHeight() - unit) / 2.0f), (int) width, (int) unit);
    // The knobs start from the right edge of the switch, so its bounds must be set first.
    layOutKnobs ((float) typeSwitch.getRight() + 3.0f * unit);
}

void FilterParams::drawLabel (juce::Graphics& g, const juce::String& text, juce::Range<int> columns) const
{
    const auto knobSize = getKnobSize();
    // The label starts a fifteenth of the knob size above the top of a vertically centred knob.
    // With a height of 100 and knobs of 60 that is 20 - 4 = 16.
    const auto top = ((float) getHeight() - knobSize) / 2.0f - knobSize / 15.0f;

    getLabelPainter (g, 0.6f * (float) typeSwitch.getHeight())
        .drawIn (text, { columns.getStart(), (int) top, columns.getLength(), (int) (knobSize / 5.0f) },
                 juce::Justification::centredTop);
}

void FilterParams::drawTypeTicks (juce::Graphics& g) const
{
    const auto track = typeSwitch.getBounds().toFloat();
    const auto radius = track.getHeight() / 2.0f;
    const auto colour = layout->getSkinColour ("ColourWhite");

    const auto fontHeight = getTypeFont().getHeight();
    const auto labels = LabelPainter (g, 1.0, colour, (double) fontHeight);
    // Neighbouring boxes on one side may overlap. That does no harm, as the names are centred in
    // them and resized() keeps the names themselves apart.
    const auto boxWidth = std::max (0.4f * track.getWidth(), getWidestTypeName() + 2.0f);

    for (int type = 0; type <= lastFilterType; ++type)
    {
        // The names alternate below and above the switch.
        const auto direction = type % 2 == 0 ? 1.0f : -1.0f;
        // The stops are inset by the radius at both ends. On a track from 10 to 180 with radius 10
        // they run from 20 to 170, and type 3 is at 95. Without the cast, integer division would
        // put types 0 to 5 all on the first stop.
        const auto x = juce::jmap ((float) type / lastFilterType, track.getX() + radius, track.getRight() - radius);
        const auto y = track.getCentreY();
        const auto box = juce::Rectangle (boxWidth, fontHeight)
                             .withCentre ({ x, y + direction * (1.6f * radius + fontHeight / 2.0f) });

        g.setColour (colour.withAlpha (0.7f));
        // The tick ends at 1.5 radii from the centre line and the name's box starts at 1.6, so
        // they do not touch.
        g.drawLine (x, y, x, y + direction * 1.5f * radius);
        labels.drawIn (filterTypeNames[type], box.toNearestInt(), juce::Justification::centred);
    }
}

juce::Font FilterParams::getTypeFont() const
{
    // As large as the other labels, unless that would crowd the switch of a small window.
    return hwk::Fonts::readable (hwk::Fonts::regular().withHeight (std::min (smallestFontHeight, 0.75f * getUnit())));
}

// Used for both the width of the switch and the name boxes, so the layout and the painting go by
// the same measure.
float FilterParams::getWidestTypeName() const
{
    const auto font = getTypeFont();
    auto widest = 0.0f;

    for (const auto* name : filterTypeNames)
        widest = std::max (widest, juce::GlyphArrangement::getStringWidth (font, name));

    return widest;
}

PhaserParams::PhaserParams (Controller& editController)
    : RecordPanel (editController, &SampleListState::getInsertPhaserParams, &SampleListState::setInsertPhaserParams)
{
    using Record = InsertPhaserParams;

    addKnob (&Record::poles, { "Poles", 4.0, 18.0, 10.0, 18, fill, wholeText, 1.0 });
    addKnob (&Record::depth, percentKnob ("Depth", 1.0));
    addKnob (&Record::fback, percentKnob ("Feedback", 0.7));
    // This knob ends at 80, where the one for the maximum begins, so the knobs cannot set a
    // minimum above the maximum.
    addKnob (&Record::freqMin, { "Min. Freq", 0.0, 80.0, 30.0, 31, DotMode::follow, frequencyText, 0.1 });
    addKnob (&Record::freqMax, { "Max. Freq", 80.0, maxCutoff, 100.0, 31, DotMode::follow, frequencyText, 0.1 });
    addKnob (&Record::position, { "Position", -1.0, 1.0, 0.0, 23, DotMode::bipolar, knobText::oneDecimal, 0.001 });
}

ReverbParams::ReverbParams (Controller& editController)
    : RecordPanel (editController, &SampleListState::getInsertReverbParams, &SampleListState::setInsertReverbParams)
{
    addKnob (&InsertReverbParams::size, percentKnob ("Size", 0.5));
    addKnob (&InsertReverbParams::width, percentKnob ("Width", 0.7));
    addKnob (&InsertReverbParams::damp, percentKnob ("Damp.", 0.7));
    addKnob (&InsertReverbParams::mix, percentKnob ("Mix", 0.4));
}

DelayParams::DelayParams (Controller& editController)
    : RecordPanel (editController, &SampleListState::getInsertDelayParams, &SampleListState::setInsertDelayParams)
{
    addKnob (&InsertDelayParams::time, { "Time (Ms)", 0.1, 150.0, 50.0, 23, fill, millisecondsText, 0.1 });
    addKnob (&InsertDelayParams::feedback, percentKnob ("Feedback", 0.6));
    addKnob (&InsertDelayParams::mix, percentKnob ("Mix", 0.5));

    addAndMakeVisible (pingPongSwitch);
    bind (&InsertDelayParams::pingpong, pingPongSwitch);
}

void DelayParams::paint (juce::Graphics& g)
{
    constexpr auto stateWidth = 20;
    const auto area = pingPongSwitch.getBounds();
    const auto states = getLabelPainter (g, (float) getHeight() / 20.0f).withOpacity (0.6f);

    ParamsBase::paint (g);
    // The label is centred over the switch and its two state names. For a switch from 300 to 330
    // it gets the columns from 280 to 350.
    drawLabel (g, "Ping-Pong", area.getHorizontalRange().expanded (stateWidth));
    states.drawIn ("Off", area.withWidth (stateWidth).withRightX (area.getX()), juce::Justification::centred);
    states.drawIn ("On", area.withWidth (stateWidth).withX (area.getRight()), juce::Justification::centred);
}

void DelayParams::resized()
{
    // The knobs are laid out first, because the switch goes 10 pixels past the position that
    // layOutKnobs() returns.
    pingPongSwitch.setBounds ((int) layOutKnobs (getLeftMargin()) + 10, 40, 30, 16);
}

CrushParams::CrushParams (Controller& editController)
    : RecordPanel (editController, &SampleListState::getInsertBitcrushParams, &SampleListState::setInsertBitcrushParams)
{
    // The default is the top of the range, so a double click turns the knob fully up.
    addKnob (&InsertBitcrushParams::rate, { "Rate", 32.0, 154.0, 154.0, 23, fill, rateText, 0.1 });
}
} // namespace zv
