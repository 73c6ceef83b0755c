#pragma once

#include "model/Controller.h"
#include "uikit/controls/Clickable.h"

/** The buttons that choose a sample row's insert effect. */
namespace zv::InsertEffectButtons
{
/** Lit while the single selected sample row has its insert type. Its label is its component name. */
class IEButtonBase : public hwk::Clickable
{
public:
    IEButtonBase (Controller& editController, InsertType insertType);

    InsertType getType() const { return type; }
    bool isActive() const;
    int getLabelWidth() const;

    /** A button that is lit already takes no click. */
    void mouseUp (const juce::MouseEvent& event) override;
    juce::MouseCursor getMouseCursor() override;
    void paint (juce::Graphics& g) override;

private:
    juce::Font getFont() const;

    Controller& controller;
    const InsertType type;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
};

template <InsertType insertType>
struct ButtonFor final : IEButtonBase
{
    explicit ButtonFor (Controller& editController) : IEButtonBase (editController, insertType) {}
};

using None = ButtonFor<InsertType::none>;
using Filter = ButtonFor<InsertType::filter>;
using Phaser = ButtonFor<InsertType::phaser>;
using Reverb = ButtonFor<InsertType::reverb>;
using Delay = ButtonFor<InsertType::delay>;
using BitCrush = ButtonFor<InsertType::bitcrusher>;
} // namespace zv::InsertEffectButtons
