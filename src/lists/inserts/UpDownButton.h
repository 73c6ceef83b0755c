#pragma once

#include "uikit/controls/Clickable.h"

namespace zv
{
/** A small arrow button for stepping through the sample rows. */
class UpDownButton final : public hwk::Clickable
{
public:
    enum class Direction
    {
        up,
        down
    };

    explicit UpDownButton (Direction pointing) : direction (pointing) {}

    void paint (juce::Graphics& g) override;

private:
    const Direction direction;
};
} // namespace zv
