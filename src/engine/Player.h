#pragma once

#include "engine/Parameters.h"
#include "model/Controller.h"

namespace zv
{
/** The sound engine. It is silent so far. */
class Player
{
public:
    explicit Player (Controller&) {}

    void prepareToPlay (double, int) {}
    void setBpm (double) {}
    void setPpqPosition (double) {}
    void processBlock (juce::AudioBuffer<float>&, const juce::MidiBuffer&, juce::int64, bool) {}
    void requestReset() {}
    void rebuildSnapshots() {}
    std::vector<VoicePosition> getVoicePositions() { return {}; }
    double getSixtyFourthSeconds() const { return 0.0; }

    Parameters parameters;
};
} // namespace zv
