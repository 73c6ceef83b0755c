#pragma once

#include "model/Controller.h"
#include "uikit/controls/Clickable.h"

namespace zv
{
/** A text in a route's row that opens a menu when it is clicked. Message thread. */
class RouteChoice : public hwk::Clickable
{
public:
    virtual juce::String getText() const = 0;

    void paint (juce::Graphics&) override;

protected:
    RouteChoice (Controller& controller, float unscaledFontHeight);

private:
    Controller& controller;
    const float fontHeight;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
