/*
 * Binds eight controls to the parameters of one LFO and lays them over a painted background. The
 * attachments are made by member initialisers, after which the constructor names and styles them.
 * Regular calls to setIconPhase drive the repainting, and paint reads the current control values
 * and passes them to LFOPagePainter. A click on an icon goes through the shape slider, so it takes
 * the same path as a move of that control.
 */
#include "modulation/LFOPage.h"

#include "modulation/LFOPagePainter.h"
#include "uikit/controls/KnobSlider.h"

namespace zv
{
LFOPage::LFOPage (juce::AudioProcessorValueTreeState& parameterTree, Controller& editController,
                  const hwk::Legacy::LFOwithParameters& lfo, juce::LookAndFeel& knobLook)
    : parameters (parameterTree),
      controller (editController),
      idPrefix (lfo.idPrefix),
      meter ([&lfo] { return lfo.lfo.getValue(); }, true)
{
    addControl (speed, "Speed");
    addControl (amount, "Amount");
    addControl (sync, "Sync", "Sync to DAW Tempo");
    addControl (shape, "Shape", "LFO Shape");
    addControl (reset, "Phase Reset", "Reset LFO phase at note on");
    addControl (slew, "Slew Rate");
    addControl (unipolar, "Unipolar", "Unipolar/BiPolar");
    addControl (offset, "Offset", "Offset amount");
    addAndMakeVisible (meter);

    for (auto* knob : getKnobs())
    {
        knob->setTravel (585.0, 855.0);
        knob->setLookAndFeel (&knobLook);
    }

    using hwk::UIKit::DotMode;
    speed.getKnob()->setRing (19, DotMode::fillFromStart);
    amount.getKnob()->setRing (19, DotMode::bipolar);
    slew.getKnob()->setRing (15, DotMode::fillFromStart);
    offset.getKnob()->setRing (15, DotMode::bipolar);
    shape.slider->setSliderStyle (juce::Slider::LinearHorizontal);
}

LFOPage::Attachment LFOPage::createLfoAttachment (const char* idSuffix, hwk::UIKit::ControlType type) const
{
    // Runs while the members are being initialised, before the constructor's body. It may
    // therefore use parameters and idPrefix, which are declared above the attachments, but nothing
    // declared below them.
    return { parameters, idPrefix + idSuffix, type };
}

void LFOPage::addControl (Attachment& attachment, const juce::String& name, const juce::String& tooltip)
{
    // An attachment holds either a slider or a button, and the pointer to the other is null.
    if (auto* slider = attachment.slider.get())
    {
        // Undo skips its snapshots while paused. A drag of three seconds spans about six timer
        // ticks, yet the first tick after the release records it as one step.
        slider->onMouseDown = [this] (const juce::MouseEvent&) { controller.getUndo().paused = true; };
        slider->onMouseUp = [this] (const juce::MouseEvent&) { controller.getUndo().paused = false; };
        slider->setTooltip (tooltip);
    }
    else
    {
        attachment.button->setTooltip (tooltip);
    }

    attachment.getControl()->setName (name);
    addAndMakeVisible (attachment.getControl());
}

std::array<hwk::UIKit::KnobSlider*, 4> LFOPage::getKnobs() const
{
    return { speed.getKnob(), amount.getKnob(), slew.getKnob(), offset.getKnob() };
}

void LFOPage::setIconPhase (int phase)
{
    iconPhase = phase;

    // Apart from the icons, only the speed's scale and the shape's name ever change.
    const std::pair syncAndShape { sync.button->getToggleState(), (int) shape.slider->getValue() };

    // The exchange stores the new pair and returns the old one, so the whole page is repainted
    // just once per change. Comparing here also catches values that the host has moved, at the
    // next call.
    if (std::exchange (shownSyncAndShape, syncAndShape) != syncAndShape)
        repaint();

    const auto icon = [this] (int index)
    { return LFOPagePainter::getIconBounds (*layout, index, controller.getUIScale()); };
    // This local hides the member of the same name, which is the attachment of a knob.
    const auto offset = layout->getPosition ("lfo_offset_position");
    // Repainting just the area spanned by the first and last icon, with two pixels to spare, keeps
    // the animation from redrawing the scales on every call.
    repaint (
        icon (0).getUnion (icon (LFOPagePainter::numShapes - 1)).translated (offset.a / 2, offset.b / 2).expanded (2));
}

void LFOPage::paint (juce::Graphics& g)
{
    LFOPagePainter (g, *layout, *waveTables, controller.getUIScale())
        .paint ({ .isSynced = sync.button->getToggleState(),
                  .maxSpeedHz = speed.slider->getMaximum(),
                  .shapeIndex = (int) shape.slider->getValue(),
                  .iconPhase = iconPhase });
}

void LFOPage::resized()
{
    const auto origin = layout->getPosition ("lfo_offset_position");
    const auto pixels = [scale = controller.getUIScale()] (double length) { return (int) (length * scale); };

    // The origin is added before scaling, and the sum is cut to whole pixels: 11 plus an origin of
    // 4 at scale 0.5 is 7. Width and height take no origin.
    const auto area = [&] (double x, double y, double width, double height)
    { return juce::Rectangle (pixels (x + origin.a), pixels (y + origin.b), pixels (width), pixels (height)); };

    const auto knobSize = layout->getValue ("LFOKnobSize");
    const auto halfKnob = pixels (knobSize) / 2;
    const auto switchWidth = layout->getValue ("LFOSwitchWidth"), switchHeight = layout->getValue ("LFOSwitchHeight");

    const auto centres = layout->getPosition ("LFOAmountSpeedPos");
    // The layout gives centres for these two knobs, so they move back by half their size: a 60
    // pixel knob centred at 100 starts at 70. The positions further down are top left corners and
    // need no shift.
    amount.slider->setBounds (area (centres.a, centres.b, knobSize, knobSize).translated (-halfKnob, -halfKnob));
    speed.slider->setBounds (area (centres.c, centres.d, knobSize, knobSize).translated (-halfKnob, -halfKnob));

    const auto switches = layout->getPosition ("LFOResetSyncPos");
    reset.button->setBounds (area (switches.a, switches.b, switchWidth, switchHeight));
    sync.button->setBounds (area (switches.c, switches.d, switchWidth, switchHeight));

    const auto shapeAndSlew = layout->getPosition ("LFOShapeSlewPos");
    shape.slider->setBounds (area (shapeAndSlew.a, shapeAndSlew.b, layout->getValue ("LFOShapeWidth"), switchHeight));
    slew.slider->setBounds (area (shapeAndSlew.c, shapeAndSlew.d, knobSize, knobSize));

    const auto offsetCorner = layout->getPosition ("LFOOffsetPos");
    offset.slider->setBounds (area (offsetCorner.a, offsetCorner.b, knobSize, knobSize));

    const auto polarity = layout->getPosition ("LFOUniPolarPos");
    unipolar.button->setBounds (area (polarity.a, polarity.b, polarity.c, polarity.d));

    const auto bar = layout->getPosition ("LFOVisualiserPos");
    meter.setBounds (area (bar.a, bar.b, bar.c, bar.d));
}

void LFOPage::mouseUp (const juce::MouseEvent& event)
{
    for (int shapeIndex = 0; shapeIndex < LFOPagePainter::numShapes; ++shapeIndex)
    {
        // What counts is where the mouse is released, so a press on a bare part of the page that
        // ends on an icon chooses it too.
        if (LFOPagePainter::getIconBounds (*layout, shapeIndex, controller.getUIScale()).contains (event.getPosition()))
        {
            // Wraps the change in a drag start and a drag end for the slider's listeners. The
            // notification has to be synchronous, or the new value would reach them after the end.
            const juce::Slider::ScopedDragNotification gesture (*shape.slider);
            shape.slider->setValue (shapeIndex, juce::sendNotificationSync);
        }
    }
}
} // namespace zv
