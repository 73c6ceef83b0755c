#pragma once

#include "model/Codes.h"

#include <juce_core/juce_core.h>

/*  Rows as plain records. The initial values are what a row editor shows while no single row is selected. */
namespace zv
{
struct EnvelopeValues
{
    double attack = 0.0, hold = 0.0, decay = 0.0;
    double sustain = 1.0; // a level
    double release = 0.0;
    bool fixedLength = true; // the four lengths are fractions of the note; otherwise seconds
};

struct AmplitudeStepValues : EnvelopeValues
{
    double gain = 1.0; // decibels
    double pan = 0.0;  // -1 to 1
};

struct PitchStepValues : EnvelopeValues
{
    double pitch = 60.0; // a note number; 60 is untransposed
    double envAmount = 0.0;
};

struct FilterStepValues : EnvelopeValues
{
    FilterType type = FilterType::off;
    double cutoff = 70.0; // on the cutoff scale
    double resonance = 0.0;
    double envAmount = 0.0;
};

/** Send levels, 0 to 100. */
struct EffectSends
{
    double delay = 0.0, reverb = 0.0, plate = 0.0;
};

/** What a free-time step lasts while its row holds no time of its own. */
inline constexpr double defaultFreeTimeMs = 50.0;

struct SampleRowSettings
{
    int sampleId = 0;
    int length = 0;     // sixty-fourth notes; 0 is free time
    int stepFrames = 0; // how many frames of the file the step lasts
    juce::int64 totalFrames = 0, sampleStart = 0, sampleEnd = 0;
    PlayMode playMode = PlayMode::forwards;
    double gain = 1.0; // decibels
    bool loopEnable = false;
    int loopLength = 10; // frames
    double loopFade = 0.0;
    double speed = 1.0;
    double stretchDiv = 50.0;
    double tune = 0.0; // semitones
    bool loadError = false;
};
} // namespace zv
