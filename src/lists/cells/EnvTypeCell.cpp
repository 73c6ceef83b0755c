/*
 * Draws whether the row's envelope has a fixed length, and offers both settings in a menu.
 */
#include "lists/cells/EnvTypeCell.h"

namespace zv
{
void EnvTypeCell::paint (juce::Graphics& g)
{
    setTextStyle (g, 15.0f, isMouseOver());
    g.drawText (controller.getAmplitudeListState().getFixedLength (getRow()) ? "Fixed" : "Free", getLocalBounds(),
                juce::Justification::centred);
}

juce::PopupMenu EnvTypeCell::createMenu (int)
{
    auto& amplitudes = controller.getAmplitudeListState();

    juce::PopupMenu menu;
    // The row arrives as an argument when the item is chosen; the list state is captured by
    // reference and must outlive the menu.
    menu.addItem ("Fixed length", onRow ([&amplitudes] (int menuRow) { amplitudes.setFixedLength (menuRow, true); }));
    menu.addItem ("Free time", onRow ([&amplitudes] (int menuRow) { amplitudes.setFixedLength (menuRow, false); }));
    return menu;
}
} // namespace zv
