#pragma once

#include "lists/cells/XButton.h"
#include "model/Controller.h"
#include "uikit/UIKit.h"

#include <span>

namespace zv
{
/** A panel with the further settings of one send effect, each bound to its host parameter. Message thread. */
class SettingsPopup : public juce::Component
{
public:
    /** Its size in layout units. */
    juce::Point<int> getDesignSize() const { return design.size; }

    void setLightKnobs (bool light);

    void paint (juce::Graphics&) override;
    void resized() override;

protected:
    /** A knob or a switch. Places are top-left corners in layout units. */
    struct Setting
    {
        const char* parameterID;
        const char* label;
        hwk::UIKit::ControlType type;
        juce::Point<int> place;
        std::optional<juce::Point<int>> labelPlace {}; ///< without one, the label stands under the control
    };

    struct Design
    {
        const char* title;
        juce::Point<int> size;
        juce::Font (*typeface)();
        std::span<const Setting> settings; ///< must outlive the pop-up
    };

    static constexpr auto knob = hwk::UIKit::ControlType::smallKnob;
    static constexpr auto toggle = hwk::UIKit::ControlType::iconButton;

    SettingsPopup (juce::AudioProcessorValueTreeState&, Controller&, const Design&);

private:
    void addControl (juce::AudioProcessorValueTreeState&, const Setting&);
    void drawLabel (juce::Graphics&, const Setting&, const juce::Component& control) const;

    Controller& controller;
    const Design design;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    hwk::LeftPopupsLaF leftPopupsLaF; // outlives the knobs that use it
    XButton closeButton;
    std::vector<std::unique_ptr<hwk::UIKit::ControlParameterAttachment>> attachments; // one for each setting
};
} // namespace zv
