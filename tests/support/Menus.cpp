/*
 * Finds the open pop-up menus among the modal components and drives them through their
 * accessibility handlers. Reading or choosing starts at the top menu and walks down the path by
 * invoking showMenu on one entry after another, so even reading a sub-menu opens it and leaves it
 * open. The functions that return texts filter the result of menuEntries. Choosing and dismissing
 * run the message loop afterwards, since a menu's outcome arrives as a posted message.
 */
#include "support/Menus.h"

#include "support/Messages.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A menu's components are private to the framework, so they are read and pressed the way a screen reader does it.
namespace zv::test
{
namespace
{
using Action = juce::AccessibilityActionType;

/** The open menu, then its open sub-menus. */
juce::Array<juce::Component*> getOpenMenus()
{
    juce::Array<juce::Component*> menus;

    // Index 0 is the topmost modal component, so counting down puts the oldest menu first and the
    // deepest sub-menu last, which open relies on.
    for (int i = juce::Component::getNumCurrentlyModalComponents(); --i >= 0;)
    {
        auto* component = juce::Component::getCurrentlyModalComponent (i);
        const auto* handler = component->getAccessibilityHandler();

        if (handler != nullptr && handler->getRole() == juce::AccessibilityRole::popupMenu)
            menus.add (component);
    }

    return menus;
}

std::vector<juce::AccessibilityHandler*> getItems (const juce::Component& menu)
{
    std::vector<juce::AccessibilityHandler*> items;

    // The handlers belong to the menu's components, so they must not be kept once it closes.
    for (auto* child : menu.getChildren())
        if (auto* handler = child->getAccessibilityHandler(); handler != nullptr && handler->getTitle().isNotEmpty())
            items.push_back (handler);

    return items;
}

bool invoke (const juce::Component& menu, const std::string& text, Action action)
{
    juce::StringArray found;

    for (const auto* item : getItems (menu))
    {
        // invoke returns false when the entry does not offer the action, so a disabled entry is
        // passed over and a later one of the same text can still match.
        if (item->getTitle().toStdString() == text && item->getActions().invoke (action))
            return true;

        found.add (item->getTitle());
    }

    ADD_FAILURE() << "no usable menu entry \"" << text << "\" among: " << found.joinIntoString (" | ").toStdString();
    return false;
}

const juce::Component* open (const Texts& subMenuPath)
{
    const auto* menu = getOpenMenus().getFirst();
    EXPECT_NE (menu, nullptr) << "no menu is open";

    // After a step that fails, the menu stays null for the rest of the path, so one failure is
    // reported once.
    for (const auto& text : subMenuPath)
        menu = menu != nullptr && invoke (*menu, text, Action::showMenu) ? getOpenMenus().getLast() : nullptr;

    return menu;
}

Texts getTextsWhere (const Texts& subMenuPath, bool (*isWanted) (const MenuEntry&))
{
    Texts texts;

    for (const auto& entry : menuEntries (subMenuPath))
        if (isWanted (entry))
            texts.push_back (entry.text);

    return texts;
}
} // namespace

bool isMenuOpen()
{
    return ! getOpenMenus().isEmpty();
}

std::vector<MenuEntry> menuEntries (const Texts& subMenuPath)
{
    std::vector<MenuEntry> entries;

    // An entry that offers showMenu but no press reads as not enabled.
    if (const auto* menu = open (subMenuPath))
        for (const auto* item : getItems (*menu))
            entries.push_back ({ .text = item->getTitle().toStdString(),
                                 .enabled = item->getActions().contains (Action::press),
                                 .ticked = item->getCurrentState().isChecked(),
                                 .hasSubMenu = item->getActions().contains (Action::showMenu) });

    return entries;
}

Texts menuTexts (const Texts& subMenuPath)
{
    return getTextsWhere (subMenuPath, [] (const MenuEntry&) { return true; });
}

Texts tickedMenuTexts (const Texts& subMenuPath)
{
    return getTextsWhere (subMenuPath, [] (const MenuEntry& entry) { return entry.ticked; });
}

Texts disabledMenuTexts (const Texts& subMenuPath)
{
    return getTextsWhere (subMenuPath, [] (const MenuEntry& entry) { return ! entry.enabled; });
}

void chooseFromMenu (const std::string& text)
{
    chooseFromSubMenu ({}, text);
}

void chooseFromSubMenu (const Texts& subMenuPath, const std::string& text)
{
    // A failed choice closes the menu, so that it does not stay modal for what the test does next.
    if (const auto* menu = open (subMenuPath); menu != nullptr && invoke (*menu, text, Action::press))
        deliverMessages();
    else
        dismissMenu();
}

void dismissMenu()
{
    juce::PopupMenu::dismissAllActiveMenus();
    deliverMessages();
}
} // namespace zv::test
