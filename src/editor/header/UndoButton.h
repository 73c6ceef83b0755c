#pragma once

#include "model/Controller.h"
#include "uikit/controls/Clickable.h"

namespace zv
{
/** Steps the undo history back, and is lit while it can. Message thread. */
class UndoButton final : public hwk::Clickable, private juce::ChangeListener
{
public:
    explicit UndoButton (Controller&);
    ~UndoButton() override;

    void paint (juce::Graphics&) override;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { repaint(); }

    juce::Colour getFaceColour() const;

    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
