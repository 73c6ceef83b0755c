#pragma once

#include "lists/inserts/InsertEffectButtons.h"

#include <array>

namespace zv
{
/** The strip of six buttons that sets the selected sample row's insert effect and opens or closes its panel. */
class InsertEffectButtonContainer final : public juce::Component
{
public:
    explicit InsertEffectButtonContainer (Controller& editController);

    void resized() override;

private:
    void choose (InsertType type);

    Controller& controller;
    InsertEffectButtons::None none { controller };
    InsertEffectButtons::Filter filter { controller };
    InsertEffectButtons::Phaser phaser { controller };
    InsertEffectButtons::Reverb reverb { controller };
    InsertEffectButtons::Delay delay { controller };
    InsertEffectButtons::BitCrush crush { controller };

    const std::array<InsertEffectButtons::IEButtonBase*, 6> buttons {
        &none, &filter, &phaser, &reverb, &delay, &crush
    };
};
} // namespace zv
