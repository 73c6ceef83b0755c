/*
 * Defines the shared names through which code reads and writes the document's trees. Each is an
 * inline constant, so every source file that includes them uses the same object. The text in
 * quotes is what ends up in saved states, and the C++ name is only how code refers to it. Changing
 * the text therefore cuts existing states off from the attribute, and reads of it give their
 * fallback value instead.
 */
#pragma once

#include <juce_core/juce_core.h>

/** The names in the document's trees. They are the element and attribute names of saved states and presets. */
namespace zv::IDs
{
// Tree types
inline const juce::Identifier SampleList { "SampleList" };
// The case of the text counts, for tree types and attributes alike: a lookup for another spelling
// finds nothing and reports no error.
inline const juce::Identifier PitchList { "PitchList" };
inline const juce::Identifier AmplitudeList { "AmplitudeList" };
inline const juce::Identifier FilterList { "FilterList" };
inline const juce::Identifier EffectList { "EffectList" };
inline const juce::Identifier Modulation { "Modulation" };
inline const juce::Identifier Row { "Row" };
inline const juce::Identifier Destination { "Destination" };

// Rows of every step list; a list tree carries the follow attributes too, as its start rule
inline const juce::Identifier row_id { "row_id" };
inline const juce::Identifier colour { "colour" };
// New effect and filter rows are given 0 here.
inline const juce::Identifier follow_rule { "follow_rule" };
inline const juce::Identifier step_choice { "step_choice" };
inline const juce::Identifier step_repeat { "step_repeat" };
inline const juce::Identifier random_start { "random_start" };
inline const juce::Identifier random_end { "random_end" };
inline const juce::Identifier random_choices { "random_choices" };

// Sample rows
inline const juce::Identifier filename { "filename" };
// A plain word is enough, because an attribute belongs to its own tree node and need only be
// unique there.
inline const juce::Identifier length { "length" };
inline const juce::Identifier loop_enable { "loop_enable" };
inline const juce::Identifier loop_length { "loop_length" };
inline const juce::Identifier loop_fade { "loop_fade" };
inline const juce::Identifier speed { "speed" };
inline const juce::Identifier stretch_div { "stretch_div" };
inline const juce::Identifier sample_start { "sample_start" };
inline const juce::Identifier sample_end { "sample_end" };
inline const juce::Identifier play_mode { "play_mode" };
inline const juce::Identifier load_error { "load_error" };
inline const juce::Identifier tune { "tune" };
inline const juce::Identifier bpm_enable { "bpm_enable" };
inline const juce::Identifier bpm { "bpm" };
inline const juce::Identifier free_time { "free_time" };

// Inserts of sample rows
inline const juce::Identifier insert_type { "insert_type" };
// The prefix keeps this apart from filter_type, which belongs to rows of the filter list. Swapping
// the two still compiles, but the read then looks for an attribute that the row does not carry.
inline const juce::Identifier insert_filter_type { "insert_filter_type" };
inline const juce::Identifier insert_filter_freq { "insert_filter_freq" };
inline const juce::Identifier insert_filter_res { "insert_filter_res" };
inline const juce::Identifier insert_filter_drive { "insert_filter_drive" };
inline const juce::Identifier insert_phaser_poles { "insert_phaser_poles" };
inline const juce::Identifier insert_phaser_depth { "insert_phaser_depth" };
inline const juce::Identifier insert_phaser_fback { "insert_phaser_fback" };
inline const juce::Identifier insert_phaser_freq_min { "insert_phaser_freq_min" };
inline const juce::Identifier insert_phaser_freq_max { "insert_phaser_freq_max" };
inline const juce::Identifier insert_phaser_position { "insert_phaser_position" };
inline const juce::Identifier insert_delay_time { "insert_delay_time" };
inline const juce::Identifier insert_delay_feedback { "insert_delay_feedback" };
inline const juce::Identifier insert_delay_mix { "insert_delay_mix" };
inline const juce::Identifier insert_delay_pingpong { "insert_delay_pingpong" };
inline const juce::Identifier insert_reverb_size { "insert_reverb_size" };
inline const juce::Identifier insert_reverb_width { "insert_reverb_width" };
inline const juce::Identifier insert_reverb_damp { "insert_reverb_damp" };
inline const juce::Identifier insert_reverb_mix { "insert_reverb_mix" };
inline const juce::Identifier insert_bitcrush_rate { "insert_bitcrush_rate" };

// Pitch rows
inline const juce::Identifier pitch { "pitch" };
inline const juce::Identifier pitch_attack { "pitch_attack" };
inline const juce::Identifier pitch_hold { "pitch_hold" };
inline const juce::Identifier pitch_decay { "pitch_decay" };
inline const juce::Identifier pitch_sustain { "pitch_sustain" };
inline const juce::Identifier pitch_release { "pitch_release" };
inline const juce::Identifier pitch_env_amount { "pitch_env_amount" };

// Amplitude rows; sample rows have a gain too, and pitch and filter rows a fixed length
inline const juce::Identifier pan { "pan" };
inline const juce::Identifier gain { "gain" };
// The five stage names are listed in the order of EnvelopeStage. An envelope list finds a stage's
// attribute by position, so its array of names needs this same order.
inline const juce::Identifier amp_attack { "amp_attack" };
inline const juce::Identifier amp_hold { "amp_hold" };
inline const juce::Identifier amp_decay { "amp_decay" };
inline const juce::Identifier amp_sustain { "amp_sustain" };
inline const juce::Identifier amp_release { "amp_release" };
// A row without this attribute counts as fixed, so edits to its stage lengths are scaled to fit
// one note.
inline const juce::Identifier fixed_length { "fixed_length" };

// Filter rows
inline const juce::Identifier filter_attack { "filter_attack" };
inline const juce::Identifier filter_hold { "filter_hold" };
inline const juce::Identifier filter_decay { "filter_decay" };
// A level, unlike the other four stages, so it takes no part in the sum that is held to one note.
inline const juce::Identifier filter_sustain { "filter_sustain" };
// Reads as 0.01 when absent, as does the decay, while attack and hold read as 0.
inline const juce::Identifier filter_release { "filter_release" };
// A row without it reads as FilterType::off.
inline const juce::Identifier filter_type { "filter_type" };
// Reads as 70 when absent, the same value that a new row is given.
inline const juce::Identifier filter_cutoff { "filter_cutoff" };
inline const juce::Identifier filter_res { "filter_res" };
inline const juce::Identifier filter_env_amount { "filter_env_amount" };

// Effect rows
inline const juce::Identifier delay_send { "delay_send" };
inline const juce::Identifier reverb_send { "reverb_send" };
// Reads as 0 when absent, like the other two sends, so a row saved without it sends nothing to the
// plate.
inline const juce::Identifier plate_send { "plate_send" };

// Modulation routes
inline const juce::Identifier type { "type" };
inline const juce::Identifier lfo_num { "lfo_num" };
inline const juce::Identifier macro_num { "macro_num" };
// Holds an id from the destinations table, where 0 stands for no destination. The number is what
// gets saved, so the ids in that table have to keep their meaning.
inline const juce::Identifier dest_id { "dest_id" };
inline const juce::Identifier dest_step { "dest_step" };
// Has no use for a start offset destination, for which hasDepth is false.
inline const juce::Identifier depth { "depth" };
// With range_max, matters for pitch and start offset destinations, the ones for which
// hasStoredRange is true. The range starts from the table's limits, for example -12 to 12 for
// pitch.
inline const juce::Identifier range_min { "range_min" };
inline const juce::Identifier range_max { "range_max" };
inline const juce::Identifier quantise { "quantise" };
} // namespace zv::IDs
