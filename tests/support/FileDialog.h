#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Using the file chooser that is open. */
namespace zv::test
{
/** Makes every chooser of this process the framework's own, which a test can work, even where the desktop has a
    dialog program such as zenity or kdialog. Call it before the first chooser is made.
*/
void hideDesktopFileDialogs();

/** Waits for it to appear. */
juce::FileBrowserComponent& fileDialog();

/** Chooses a file and lets the chooser's callback run. No file cancels the dialog. */
void answerFileDialog (const juce::File& file = {});
} // namespace zv::test
