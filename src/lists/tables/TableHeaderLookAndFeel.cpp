/*
 * Paints a list's header in two parts, the background with its lines and then the name of each
 * column. The selection is read from the controller at each paint and nothing here requests one,
 * so the header must be repainted when the selection changes.
 */
#include "lists/tables/TableHeaderLookAndFeel.h"

#include "uikit/look/Fonts.h"

namespace zv
{
void TableHeaderLookAndFeel::drawTableHeaderBackground (juce::Graphics& g, juce::TableHeaderComponent& header)
{
    const auto hasSelection = ! controller.getSelection().getSelectedRows (listType).empty();
    auto area = header.getLocalBounds();
    // This also shrinks the area, so the fill below does not cover the line.
    const auto bottomLine = area.removeFromBottom (1);

    g.setColour (hasSelection ? layout->getSkinColour ("ColourSelectedTable")
                              : header.findColour (juce::TableHeaderComponent::backgroundColourId));
    g.fillRect (area);

    g.setColour (header.findColour (juce::TableHeaderComponent::outlineColourId));
    g.fillRect (bottomLine);

    // Counts visible columns and leaves out the last, so five columns get four dividers.
    for (int column = 0; column < header.getNumColumns (true) - 1; ++column)
        g.fillRect (header.getColumnPosition (column).removeFromRight (1));
}

void TableHeaderLookAndFeel::drawTableHeaderColumn (juce::Graphics& g, juce::TableHeaderComponent& header,
                                                    const juce::String& columnName, int, int width, int height, bool,
                                                    bool, int columnFlags)
{
    const auto centred = (columnFlags & centreHeaderText) != 0;

    g.setColour (header.findColour (juce::TableHeaderComponent::textColourId));
    g.setFont (hwk::Fonts::readable (hwk::Fonts::bold().withHeight ((float) height * 0.5f)));
    // Limited to one line: a long name is squeezed and then shortened to fit.
    g.drawFittedText (columnName, juce::Rectangle (width, height).reduced (4, 0),
                      centred ? juce::Justification::centred : juce::Justification::centredLeft, 1);
}
} // namespace zv
