#pragma once

#include "lists/inserts/RecordPanel.h"
#include "uikit/controls/MultiSwitch.h"
#include "uikit/controls/Switch.h"

/*  The five insert panels. Each is little more than the table of its knobs. */
namespace zv
{
/** The ladder filter, with a switch for its seven types before the knobs. */
class FilterParams final : public RecordPanel<InsertFilterParams>
{
public:
    explicit FilterParams (Controller& editController);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void drawLabel (juce::Graphics& g, const juce::String& text, juce::Range<int> columns) const override;
    void drawTypeTicks (juce::Graphics& g) const;
    juce::Font getTypeFont() const;
    float getWidestTypeName() const;

    hwk::UIKit::HorizontalMultiSwitch typeSwitch;
};

class PhaserParams final : public RecordPanel<InsertPhaserParams>
{
public:
    explicit PhaserParams (Controller& editController);
};

class ReverbParams final : public RecordPanel<InsertReverbParams>
{
public:
    explicit ReverbParams (Controller& editController);
};

/** The delay, with its ping-pong switch after the knobs. */
class DelayParams final : public RecordPanel<InsertDelayParams>
{
public:
    explicit DelayParams (Controller& editController);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    hwk::UIKit::HorizontalSwitch pingPongSwitch;
};

class CrushParams final : public RecordPanel<InsertBitcrushParams>
{
public:
    explicit CrushParams (Controller& editController);
};
} // namespace zv
