#pragma once

#include "uikit/look/HWKLaF.h"

namespace hwk
{
/** The house look, with a slider's value bubble always on one side. */
template <juce::BubbleComponent::BubblePlacement side>
class PopupsLaF final : public HWKLaF
{
public:
    int getSliderPopupPlacement (juce::Slider&) override { return side; }
};

using LeftPopupsLaF = PopupsLaF<juce::BubbleComponent::left>;
using RightPopupsLaF = PopupsLaF<juce::BubbleComponent::right>;
} // namespace hwk
