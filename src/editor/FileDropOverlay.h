#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace zv
{
/** Covers the window while audio files are dragged over it. */
class FileDropOverlay final : public juce::Component
{
public:
    FileDropOverlay();

    void paint (juce::Graphics&) override;

private:
    const std::unique_ptr<juce::Drawable> drawing;
};
} // namespace zv
