#pragma once

#include "model/Controller.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zv
{
/** Names the list that is shown, and switches to another by a menu or a sideways swipe. Message thread. */
class ViewSelector final : public juce::Component, private juce::ChangeListener
{
public:
    explicit ViewSelector (Controller&);
    ~ViewSelector() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { repaint(); }

    void paintName (juce::Graphics&, int tab) const;
    void showMenu();

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    bool pressed = false;
    std::optional<int> lastStepX; // on the screen, during a swipe

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewSelector)
};
} // namespace zv
