/*
 * Turns host parameters into the settings of one LFO. The create methods hand each parameter to
 * the caller and keep a raw pointer, through which readParameters copies the values that routes
 * can move. The modulate methods add the routes' sums to those copies and not to the parameters,
 * so modulation does not build up from call to call. Two of the parameters call back into this
 * object for their text, so it must outlive such calls.
 */
#include "engine/LFOwithParameters.h"

#include "engine/ParameterFactories.h"
#include "engine/dsp/Limits.h"

namespace hwk::Legacy
{
namespace
{
// The caller gets the ownership, so the kept pointer is good only for as long as the caller's
// parameter lives.
template <typename Parameter>
std::unique_ptr<Parameter> keep (Parameter*& pointer, std::unique_ptr<Parameter> parameter)
{
    pointer = parameter.get();
    return parameter;
}

// The cast drops the fraction, so 49.9 reads as 49%.
juce::String percentText (float percent)
{
    return zv::plusSign (percent) + juce::String ((int) percent) + "%";
}
} // namespace

// The top speed is both the end of the speed parameter's range and the divisor in divisionAt, so
// it must be above 0.
LFOwithParameters::LFOwithParameters (juce::String name, juce::String id, float maxSpeedHz, float amountPercent,
                                      float speedHz)
    : namePrefix (std::move (name)),
      idPrefix (std::move (id)),
      maxSpeed (maxSpeedHz),
      defaultAmount (amountPercent),
      defaultSpeed (speedHz)
{
}

std::unique_ptr<juce::AudioParameterFloat> LFOwithParameters::createSpeedParameter()
{
    return keep (speedParameter,
                 Factories::floatParamFactory (idFor ("_speed"), namePrefix + " Speed", { 0.0f, maxSpeed },
                                               defaultSpeed, [this] (float speed) { return speedText (speed); }));
}

std::unique_ptr<juce::AudioParameterBool> LFOwithParameters::createSyncParameter()
{
    return keep (syncParameter, Factories::switchParamFactory (idFor ("_sync"), namePrefix + " Sync", "On", "Off"));
}

std::unique_ptr<juce::AudioParameterChoice> LFOwithParameters::createShapeParameter()
{
    // The order matters: readParameters casts the index to LFO::Shape. The default, index 1, is
    // Triangle.
    const juce::StringArray shapes { "Sine", "Triangle", "Square", "Ramp", "Random" };
    return keep (shapeParameter,
                 std::make_unique<juce::AudioParameterChoice> (idFor ("_shape"), namePrefix + " Shape", shapes, 1));
}

std::unique_ptr<juce::AudioParameterFloat> LFOwithParameters::createAmountParameter()
{
    return keep (amountParameter, Factories::floatParamFactory (idFor ("_amount"), namePrefix + " Amount",
                                                                { -100.0f, 100.0f }, defaultAmount, percentText));
}

std::unique_ptr<juce::AudioParameterBool> LFOwithParameters::createResetParameter()
{
    // Nothing here acts on this one; Modulator::noteOn reads it through resetParameter.
    return keep (resetParameter, Factories::switchParamFactory (idFor ("_reset"), namePrefix + " Reset Phase",
                                                                "Note on", "Song start"));
}

std::unique_ptr<juce::AudioParameterInt> LFOwithParameters::createSlewParameter()
{
    const auto attributes = juce::AudioParameterIntAttributes().withStringFromValueFunction (
        [this] (int samples, int) { return slewText (samples); });

    return keep (slewParameter, std::make_unique<juce::AudioParameterInt> (idFor ("_slew"), namePrefix + " Slew Rate",
                                                                           1, maxSlewSamples, 1, attributes));
}

std::unique_ptr<juce::AudioParameterBool> LFOwithParameters::createUniPolarParameter()
{
    return keep (unipolarParameter,
                 Factories::switchParamFactory (idFor ("_unipolar"), namePrefix + " UniPolar", "Unipolar", "Bipolar"));
}

std::unique_ptr<juce::AudioParameterFloat> LFOwithParameters::createOffsetParameter()
{
    return keep (offsetParameter, Factories::floatParamFactory (idFor ("_offset"), namePrefix + " Offset",
                                                                { -100.0f, 100.0f }, 0.0f, percentText));
}

void LFOwithParameters::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    lfo.prepare (newSampleRate);
}

void LFOwithParameters::readParameters (double bpm) noexcept
{
    // Filled by position, so the order must match the fields of Readings.
    readings = { slewParameter->get(), amountParameter->get(), speedParameter->get(), syncParameter->get() };

    lfo.setUnipolar (unipolarParameter->get());
    lfo.setOffset (offsetParameter->get() / 100.0f);
    // The choice counts from 0 and the cast expects 1 for the first shape, so Sine at index 0
    // becomes 1.
    lfo.setShape ((LFO::Shape) (shapeParameter->getIndex() + 1));

    // A free rate is left to modulateSpeed, which in turn does nothing while synced is set.
    if (readings.synced)
    {
        const auto division = divisionAt (readings.speed);
        lfo.setSyncedRate (bpm, division.sixteenths(), division.isDotted(), division.isTriplet());
    }
}

void LFOwithParameters::modulateSlew (double slewModulation) noexcept
{
    // Limiting before the cast keeps a large sum within int. A reading of 100 and a sum of 20.7
    // give 120 samples.
    lfo.setSlew ((int) zv::limit (slewModulation + readings.slewSamples, 1.0, (double) maxSlewSamples));
}

void LFOwithParameters::modulateAmount (double amountModulation) noexcept
{
    lfo.setDepth (zv::limit (amountModulation + readings.amount, -100.0, 100.0));
}

void LFOwithParameters::modulateSpeed (double speedModulation) noexcept
{
    // A synced speed follows the tempo alone.
    if (! readings.synced)
        lfo.setFreeRate ((float) zv::limit (speedModulation + readings.speed, 0.0, (double) maxSpeed));
}

juce::String LFOwithParameters::speedText (float speed) const
{
    // The text may be asked for before the sync parameter exists; the speed then reads in hertz.
    const auto isSynced = syncParameter != nullptr && syncParameter->get();
    return isSynced ? divisionAt (speed).text() : zv::fixedText (speed, 2) + " Hz";
}

juce::String LFOwithParameters::slewText (int samples) const
{
    // At 44100 Hz, 441 samples are 0.01 s and read in milliseconds, while 22050 are 0.5 s and
    // already read in seconds.
    const auto seconds = samples / sampleRate.load();
    return seconds < 0.5 ? zv::wholeText (seconds * 1000.0) + "ms" : zv::fixedText (seconds, 2) + "s";
}
} // namespace hwk::Legacy
