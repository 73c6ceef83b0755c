#pragma once

#include <string>
#include <vector>

/** Reading and using the pop-up menu that is open. A path names sub-menus from the top: { "Size", "Large" }. */
namespace zv::test
{
using Texts = std::vector<std::string>;

struct MenuEntry
{
    std::string text;
    bool enabled = false, ticked = false, hasSubMenu = false;
};

bool isMenuOpen();

/** The entries of the menu or of one of its sub-menus, without separators. Section headers read as disabled. */
std::vector<MenuEntry> menuEntries (const Texts& subMenuPath = {});

/** The texts of all those entries, of the ticked ones, and of the disabled ones. */
Texts menuTexts (const Texts& subMenuPath = {});
Texts tickedMenuTexts (const Texts& subMenuPath = {});
Texts disabledMenuTexts (const Texts& subMenuPath = {});

/** Chooses an entry and lets its action run. The test fails if the entry is missing or disabled. */
void chooseFromMenu (const std::string& text);
void chooseFromSubMenu (const Texts& subMenuPath, const std::string& text);

void dismissMenu();
} // namespace zv::test
