#pragma once

#include "host/Playback.h"

#include <optional>

namespace zv::host
{
/** The command line of zentrova-host. */
struct Options
{
    /** Throws an Error that names the argument at fault. */
    static Options parse (const juce::StringArray& arguments);

    static const char* const helpText;

    juce::File module;
    std::optional<juce::File> preset, audioFile, pictureFile;
    std::optional<double> seconds;
    int note = 60;
    double bpm = 120.0;
    Playback::Settings audio;
    bool help = false, listParameters = false, show = false;
};
} // namespace zv::host
