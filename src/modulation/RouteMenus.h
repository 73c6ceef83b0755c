#pragma once

#include "model/Codes.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The modulation matrix's names for sources and destinations, and the menus that offer them. */
namespace zv::RouteMenus
{
/** An item's id is this plus the source choice, destination id or row that it stands for. */
constexpr int firstItemId = 100;

juce::String getSourceLabel (SourceChoice source);

/** Empty for an id that names nothing. */
juce::String getDestinationLabel (int id);

/** Its "Remove" stands in the place of SourceChoice::none. */
juce::PopupMenu makeSourceMenu (SourceChoice current);
juce::PopupMenu makeDestinationMenu (int current);
juce::PopupMenu makeStepMenu (int numRows, int currentRow);

/** For a menu beside the target, inside the plug-in window, that is dismissed when the target goes. */
juce::PopupMenu::Options makeOptions (juce::Component& target);
} // namespace zv::RouteMenus
