#pragma once

#include "support/Rig.h"

/** The songs that the benchmark plays, shared with the tests that hold their sound still. */
namespace zv::test
{
/** Two seconds of stereo noise at 44.1 kHz, so that every voice has to interpolate. */
juce::String stereoNoiseFile();

/** A step releases the voice before it, so 31 sound together only while releasing: here, over two minutes. 31 looping
    stereo voices with the voice filter and the three sends.
*/
Song fullPolyphony();

/** The same with pitch and filter envelopes that move all along. */
Song fullPolyphonyWithEnvelopes();

/** The same again with the global filter and its envelope, and ten routes from the LFOs. */
Song fullPolyphonyModulated();

/** The notes that start the 31 voices, 100 samples apart. */
std::vector<Event> thirtyOneNotes();
} // namespace zv::test
