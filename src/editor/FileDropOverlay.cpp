/*
 * Dims what lies beneath with a translucent fill and centres an SVG icon on it.
 */
#include "editor/FileDropOverlay.h"

#include "uikit/images/Icons.h"

#include <BinaryData.h>

namespace zv
{
FileDropOverlay::FileDropOverlay() : drawing (hwk::createIcon (BinaryData::file_drop_svg)) {}

void FileDropOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xcc111123));
    // The icon grows with the window but keeps at least its own size.
    drawing->drawWithin (g, getLocalBounds().toFloat(),
                         juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyIncreaseInSize, 1.0f);
}
} // namespace zv
