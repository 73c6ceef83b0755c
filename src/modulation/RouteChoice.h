#pragma once

#include "model/Controller.h"

namespace zv
{
/** A text in a route's row that opens a menu when it is clicked. Message thread. */
class RouteChoice : public juce::Component
{
public:
    std::function<void()> onClick;

    virtual juce::String getText() const = 0;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

protected:
    RouteChoice (Controller& controller, float unscaledFontHeight);

private:
    Controller& controller;
    const float fontHeight;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
