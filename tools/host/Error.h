#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace zv::host
{
/** What the host library throws: one line for the person who ran the program. */
struct Error final : std::runtime_error
{
    explicit Error (const juce::String& message) : std::runtime_error (message.toStdString()) {}
};
} // namespace zv::host
