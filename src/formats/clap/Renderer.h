#pragma once

#include "formats/clap/NoteInput.h"
#include "formats/clap/ParameterBridge.h"
#include "formats/clap/PlayHead.h"
#include "plugin/ZentrovaAudioProcessor.h"

namespace zv::clap
{
/** Turns the host's process calls into the processor's blocks.

    Notes and changes of the transport take effect at their own sample. A parameter takes its last value for the whole
    block, over which the player glides to it; cutting the block there would turn those glides into steps.
*/
class Renderer
{
public:
    static constexpr std::uint32_t numChannels = 2;

    Renderer (ZentrovaAudioProcessor&, ParameterBridge&);
    ~Renderer();

    // While no audio runs.
    void activate (double sampleRate, int maxBlockSize);
    void deactivate();

    // Audio thread.
    abi::ProcessStatus process (const abi::Process&);
    void reset();

    /** Any thread. */
    std::uint32_t getTailSamples() const;

private:
    std::int64_t samplesMissedAsleep (const abi::Process&);
    void handle (const abi::EventHeader&, int time);
    void renderUpTo (int time);

    ZentrovaAudioProcessor& processor;
    ParameterBridge& parameters;
    PlayHead playHead;
    NoteInput notes;

    float* const* output = nullptr;
    int numRendered = 0;
    std::int64_t nextSteadyTime = -1; // where the last call ended; -1 where the host keeps no such time

    JUCE_DECLARE_NON_COPYABLE (Renderer)
};
} // namespace zv::clap
