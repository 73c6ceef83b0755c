#include "lists/tables/ZVTableListBox.h"

namespace zv
{
int ZVTableListBox::getScrollOffset() const
{
    return getViewport()->getViewPositionY();
}

int ZVTableListBox::getRowAt (juce::Point<int> position) const
{
    // The framework's lookup also finds the rows that are scrolled out of sight.
    return getViewport()->getBounds().contains (position) ? getRowContainingPosition (position.x, position.y) : -1;
}

void ZVTableListBox::listWasScrolled()
{
    juce::TableListBox::listWasScrolled();

    if (onScrolled != nullptr)
        onScrolled();
}
} // namespace zv
