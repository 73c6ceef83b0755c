#pragma once

#include "plugin/ZentrovaAudioProcessor.h"
#include "skin/LayoutHelperWrapper.h"
#include "uikit/controls/Clickable.h"

namespace zv
{
/** Chooses whether the second send knob and its "Edit" button serve the reverb or the plate. Message thread. */
class ReverbPlateSelector final : public hwk::Clickable
{
public:
    explicit ReverbPlateSelector (ZentrovaAudioProcessor&);

    void paint (juce::Graphics&) override;

private:
    ZentrovaAudioProcessor& processor;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};
} // namespace zv
