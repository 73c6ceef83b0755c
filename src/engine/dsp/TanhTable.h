#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cmath>

namespace zv
{
/** The hyperbolic tangent over -5..5, read from straight lines between the given number of points.
    The first call builds the table, so make it before the audio thread needs it.
*/
template <size_t numPoints>
const juce::dsp::LookupTableTransform<float>& tanhTable()
{
    static const juce::dsp::LookupTableTransform<float> table ([] (float x) { return std::tanh (x); }, -5.0f, 5.0f,
                                                               numPoints);
    return table;
}
} // namespace zv
