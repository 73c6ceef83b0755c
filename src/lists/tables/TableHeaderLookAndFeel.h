#pragma once

#include "model/Controller.h"
#include "uikit/look/HWKLaF.h"

namespace zv
{
/** Draws a list's header, which changes colour while rows of that list are selected. Message thread. */
class TableHeaderLookAndFeel final : public hwk::HWKLaF
{
public:
    /** A column flag beside the framework's own. */
    static constexpr int centreHeaderText = 0x4000;

    TableHeaderLookAndFeel (const Controller& controllerToUse, ListType list)
        : controller (controllerToUse), listType (list)
    {
    }

    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                                int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                                int columnFlags) override;

private:
    const Controller& controller;
    const ListType listType;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
