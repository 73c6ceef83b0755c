/*
 * Turns the skin's positions into pixel bounds in three passes and then aims the value bubbles.
 * The numbers in a position have no common meaning: one entry may serve two controls, another may
 * hold a distance or a size, so check each use before changing an entry. Every pass works from the
 * scale it is given and keeps nothing, so layOut can be repeated whenever the window's scale
 * changes.
 */
#include "editor/header/HeaderControls.h"

// Where the skin puts the header's controls. Sizes that the skin does not give are fixed here, in layout units.
namespace zv
{
namespace
{
// Refers to the control without owning it; the lists are built and used up within one call of
// place.
struct Placement
{
    juce::Component& control;
    juce::Rectangle<int> bounds;
};

void place (std::initializer_list<Placement> placements)
{
    for (const auto& [control, bounds] : placements)
        control.setBounds (bounds);
}
} // namespace

// The bubbles come last because setupKnobPopups halves the current height of each knob, which the
// first two passes have just set.
void HeaderControls::layOut (UiScale scale)
{
    placeKnobs (scale);
    placeMacros (scale);
    placeTextControls (scale);
    knobs.setupKnobPopups (scale);
}

void HeaderControls::placeKnobs (UiScale scale)
{
    const auto master = layout->getPosition ("master_position");
    const auto limiter = layout->getPosition ("safety_limiter_position");
    const auto times = layout->getPosition ("safety_limiter_knobs_position");
    const auto lamp = layout->getPosition ("safety_limiter_light_position");
    const auto offset = layout->getPosition ("filter_offset_range_position");
    const auto cutoff = layout->getPosition ("filter_cutoff_res_position");
    const auto drive = layout->getPosition ("filter_drive_mode_position");
    const auto clock = layout->getPosition ("timing_auto_position");
    const auto delay = layout->getPosition ("delay_send_position");
    const auto reverb = layout->getPosition ("reverb_send_position");

    // reverb_send and plate_send get the same box, since refresh shows one of them at a time.
    // Swapping them therefore needs no new layout.
    place ({
        { knobs["gain"], scale.centredBox (master.a, master.b, 155, 155) },
        { knobs["safety_limit"], scale.centredBox (limiter.a, limiter.b, limiter.c, limiter.d) },
        { knobs["safety_limit_hold"], scale.centredBox (times.a, times.b, times.d, times.d) },
        { knobs["safety_limit_release"], scale.centredBox (times.a + times.c, times.b, times.d, times.d) },
        { limiterLight, scale.box (lamp.a, lamp.b, lamp.c, lamp.c) },
        { knobs["filter_offset"], scale.centredBox (offset.a, offset.b, 175, 175) },
        { knobs["filter_range"], scale.centredBox (offset.a, offset.c, 50, 20) },
        { knobs["filter_cutoff"], scale.centredBox (cutoff.a, cutoff.b, 175, 175) },
        { knobs["filter_res"], scale.centredBox (cutoff.c, cutoff.d, 90, 90) },
        { knobs["filter_drive"], scale.centredBox (drive.a, drive.b, 90, 90) },
        { knobs["auto_machine"], scale.box (clock.c, clock.d, 50, 30) },
        { knobs["delay_send"], scale.box (delay.a, delay.b, 85, 85) },
        { delayEditButton, scale.box (delay.c, delay.d, 40, 20) },
        { knobs["reverb_send"], scale.box (reverb.a, reverb.b, 85, 85) },
        { knobs["plate_send"], scale.box (reverb.a, reverb.b, 85, 85) },
        { reverbEditButton, scale.box (reverb.c, reverb.d, 40, 20) },
    });
}

// The knobs are 85 units apart but their boxes are 100 wide, so neighbours overlap by 15 units,
// and so do the labels, which take the knob's width. The third knob starts at first.a + 170.
void HeaderControls::placeMacros (UiScale scale)
{
    constexpr int spacing = 85, labelHeightPixels = 30;

    const auto first = layout->getPosition ("macro_position");
    const auto labelOffset = layout->getPosition ("macro_labels_position");

    for (int i = 0; i < macroLabels.size(); ++i)
    {
        const auto knob = scale.box (first.a + spacing * i, first.b, 100, 100);
        // Labels count from 0 and parameter IDs from 1, so label 0 belongs to "macro_1".
        knobs["macro_" + juce::String (i + 1)].setBounds (knob);

        // The knob's corner is already in pixels and the skin's offset is not, so only the offset
        // is multiplied. At a factor of 0.5, an offset of 10 by 4 moves the label by 5 by 2
        // pixels.
        const auto corner =
            knob.getBottomLeft().toFloat() + juce::Point (labelOffset.a, labelOffset.b).toFloat() * scale.factor;
        // A new size also makes the label choose its font again, through MacroLabel::resized.
        macroLabels[i]->setBounds ((int) corner.x, (int) corner.y, knob.getWidth(), labelHeightPixels);
    }
}

// filter_drive_mode_position and timing_auto_position serve placeKnobs too; each pass uses the
// pair of numbers that the other leaves.
void HeaderControls::placeTextControls (UiScale scale)
{
    const auto filter = layout->getPosition ("filter_drive_mode_position");
    const auto envelope = layout->getPosition ("filter_env_source_amount_position");
    const auto clock = layout->getPosition ("timing_auto_position");
    const auto undo = layout->getPosition ("undo_button_position");
    const auto arp = layout->getPosition ("arp_position");

    place ({
        { filterMode, scale.box (filter.c, filter.d, 150, 33) },
        { ladderEnvSource, scale.box (envelope.a, envelope.b, 110, 20) },
        { ladderEnvAmount, scale.box (envelope.c, envelope.d, 73, 16) },
        { timing, scale.box (clock.a, clock.b, 100, 40) },
        { undoButton, scale.box (undo.a, undo.b, 130, 43) },
        { arpMode, scale.box (arp.a, arp.b, 180, 25) },
        { arpOctave, scale.box (arp.a + arp.c, arp.b + arp.d, 100, 25) },
    });

    // Here the helper is given the entry's name and the bare factor, and sets the bounds itself.
    layout->setBoundsScaled (reverbPlateSelector, "plate_select_position", (double) scale.factor);
}
} // namespace zv
