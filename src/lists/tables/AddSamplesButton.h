#pragma once

#include "model/Controller.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** The button whose menu adds a sample row: from disk, of silence, or from the factory library. Message thread. */
class AddSamplesButton final : public juce::Component
{
public:
    explicit AddSamplesButton (Controller&);

    void mouseDown (const juce::MouseEvent&) override { pressed = true; }
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::PopupMenu createMenu();
    std::function<void()> adding (const juce::File& sample);
    void chooseFromDisk();

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    std::unique_ptr<juce::FileChooser> chooser;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AddSamplesButton)
};
} // namespace zv
