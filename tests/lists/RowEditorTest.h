#pragma once

#include "lists/editors/RowKnob.h"
#include "support/Components.h"
#include "support/Input.h"
#include "support/Messages.h"
#include "support/Scratch.h"
#include "support/TestDocument.h"

#include <gtest/gtest.h>

namespace zv::test
{
/** The visible component of that type and name; it throws when there is none. */
template <typename Type>
Type& findNamed (const juce::Component& root, const juce::String& name)
{
    for (auto* candidate : findAll<Type> (root))
        if (candidate->getName() == name)
            return *candidate;

    throw std::out_of_range ("nothing is named " + name.toStdString());
}

/** Drags a knob by that share of its range. */
inline void turn (juce::Slider& knob, double share)
{
    drag (knob, { 0, -juce::roundToInt (share * knob.getMouseDragSensitivity()) });
}

/** A document, the built-in layout, and a window of the lower panel's size to put row editors in. */
class RowEditorTest : public testing::Test
{
protected:
    RowEditorTest()
    {
        layout->loadSkin (document.skinName);
        panel.setSize (1000, 380);
        window.emplace (panel);
    }

    template <typename Editor>
    Editor& open()
    {
        auto editor = std::make_unique<Editor> (controller);
        auto& opened = *editor;

        opened.setBounds (panel.getLocalBounds());
        panel.addAndMakeVisible (opened);
        shown = std::move (editor);
        deliverMessages();
        return opened;
    }

    /** Selects the rows one after the other, as a click and further Ctrl-clicks do. */
    void select (ListType list, const std::vector<int>& rows)
    {
        for (const auto row : rows)
        {
            controller.selectRow (row, list, row == rows.front());
            deliverMessages();
        }
    }

    RowKnob& knob (const juce::String& label) const { return findNamed<RowKnob> (panel, label); }
    juce::String bubbleText (const juce::String& label, double value) const
    {
        return knob (label).getTextFromValue (value);
    }

    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    TestDocument document;
    Controller& controller = document.controller;
    SampleListState& samples = controller.getSampleListState();
    juce::Component panel;
    std::unique_ptr<juce::Component> shown;
    std::optional<Window> window;
};
} // namespace zv::test
