#pragma once

#include "model/Controller.h"
#include "uikit/controls/Clickable.h"

namespace zv
{
/** The "Edit" button under a send knob. Message thread. */
class EditButton final : public hwk::Clickable
{
public:
    explicit EditButton (Controller& documentController) : controller (documentController) {}

    void paint (juce::Graphics&) override;

private:
    Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
