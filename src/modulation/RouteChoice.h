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

    /** The one size of every text in a route's row, its numbers too. */
    static juce::Font getRowFont (double uiScale);

protected:
    explicit RouteChoice (Controller& controller);

private:
    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
