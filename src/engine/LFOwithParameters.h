#pragma once

#include "engine/dsp/LFO.h"
#include "model/Units.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace hwk::Legacy
{
/** One LFO and the eight host parameters that set it up. The parameter tree owns the parameters. */
class LFOwithParameters
{
public:
    static constexpr int maxSlewSamples = 50000;

    LFOwithParameters (juce::String namePrefix, juce::String idPrefix, float maxSpeed, float defaultAmount,
                       float defaultSpeed);

    /** Each makes one parameter and keeps a pointer to it. All must have run before the LFO is refreshed. */
    std::unique_ptr<juce::AudioParameterFloat> createSpeedParameter();
    std::unique_ptr<juce::AudioParameterBool> createSyncParameter();
    std::unique_ptr<juce::AudioParameterChoice> createShapeParameter();
    std::unique_ptr<juce::AudioParameterFloat> createAmountParameter();
    std::unique_ptr<juce::AudioParameterBool> createResetParameter();
    std::unique_ptr<juce::AudioParameterInt> createSlewParameter();
    std::unique_ptr<juce::AudioParameterBool> createUniPolarParameter();
    std::unique_ptr<juce::AudioParameterFloat> createOffsetParameter();

    void prepare (double newSampleRate);

    /** The note length that the speed parameter stands for while the LFO is synced. */
    zv::NoteDivision getSyncIndex() const noexcept { return divisionAt (speedParameter->get()); }

    /** Sets up what follows from the parameters and the tempo alone, and keeps the parameters that the routes add
        to, for modulate. The host changes parameters only between blocks, so once a block is enough. Audio thread.
    */
    void readParameters (double bpm) noexcept;

    /** Sets the LFO up from the parameters last read and the sums of the routes to it. Audio thread. */
    void modulate (double slewModulation, double amountModulation, double speedModulation) noexcept
    {
        modulateSlew (slewModulation);
        modulateAmount (amountModulation);
        modulateSpeed (speedModulation);
    }

    /** Each sets one part of what modulate does; the others stay as they were. Audio thread. */
    void modulateSlew (double slewModulation) noexcept;
    void modulateAmount (double amountModulation) noexcept;
    void modulateSpeed (double speedModulation) noexcept;

    const juce::String namePrefix, idPrefix;
    const float maxSpeed; // Hz

    LFO lfo;

    juce::AudioParameterFloat* speedParameter = nullptr;
    juce::AudioParameterBool* syncParameter = nullptr;
    juce::AudioParameterChoice* shapeParameter = nullptr;
    juce::AudioParameterFloat* amountParameter = nullptr;
    juce::AudioParameterBool* resetParameter = nullptr; // on: restarts at every note-on
    juce::AudioParameterInt* slewParameter = nullptr;
    juce::AudioParameterBool* unipolarParameter = nullptr;
    juce::AudioParameterFloat* offsetParameter = nullptr;

private:
    zv::NoteDivision divisionAt (float speed) const noexcept
    {
        return zv::NoteDivision::atProportion (speed / maxSpeed);
    }
    juce::ParameterID idFor (const char* suffix) const { return { idPrefix + suffix, 1 }; }
    juce::String speedText (float speed) const;
    juce::String slewText (int samples) const;

    const float defaultAmount, defaultSpeed;

    /** The parameters as readParameters found them. */
    struct Readings
    {
        int slewSamples = 1;
        float amount = 0.0f, speed = 0.0f;
        bool synced = false;
    } readings;

    std::atomic<double> sampleRate { 44100.0 }; // for the slew text, which any thread may ask for

    JUCE_DECLARE_NON_COPYABLE (LFOwithParameters)
};
} // namespace hwk::Legacy
