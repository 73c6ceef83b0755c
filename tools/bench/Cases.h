#pragma once

#include "bench/Meters.h"
#include "support/Song.h"

namespace zv::bench
{
/** The cost of the block callback, against the yardstick and against itself with long lists. */
Results measureCallback (const juce::File& module, const juce::File& soundFont);

/** Plays one of the voice cases, "plain", "envelopes" or "modulated", for that many blocks of its steady state, and
    gives how many voices sounded. Run under callgrind with --collect-atstart=no, it counts the instructions that those
    blocks take, and nothing else.
*/
int renderVoiceCase (const juce::File& module, const juce::String& name, int numBlocks);

/** The slowest blocks while notes with inserts keep starting. */
Results measureNoteStarts (const juce::File& module);

Results measureMemory (const juce::File& module);

/** Opening the module's editor and leaving it open. */
Results measureOpenEditor (const juce::File& module);

/** The processor time that idle instances without an editor cost in the threads of their own. */
Results measureIdleInstances (const juce::File& clapModule);

/** A click and a drag in the editor linked in here, where its widgets can be found and its file calls seen. */
Results measureGestures();

/** That many rows in each list, a sixty-fourth note a step, with the voice filter and the three sends on. */
test::Song steppingSong (int numRows, const juce::String& sampleAttributes = {});
} // namespace zv::bench
