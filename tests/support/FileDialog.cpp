/*
 * Lets tests work the file chooser: desktop dialogs are ruled out first, then the open chooser is
 * found as the current modal component, filled in and closed.
 */
#include "support/FileDialog.h"

#include "support/Components.h"
#include "support/Messages.h"

#include <cstdlib>

namespace zv::test
{
void hideDesktopFileDialogs()
{
    // The framework searches the path for them once, and remembers the answer.
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});

    setenv ("PATH", "/nonexistent", 1);
    // Called for its side effect. It has to run while PATH leads nowhere, because the answer it
    // stores outlasts the restored PATH.
    juce::FileChooser::isPlatformDialogAvailable();
    setenv ("PATH", path.toRawUTF8(), 1);
}

juce::FileBrowserComponent& fileDialog()
{
    if (! waitUntil ([] { return juce::Component::getCurrentlyModalComponent() != nullptr; }))
        throw std::runtime_error ("no file dialog opened");

    return find<juce::FileBrowserComponent> (*juce::Component::getCurrentlyModalComponent());
}

void answerFileDialog (const juce::File& file)
{
    auto& browser = fileDialog();

    if (file != juce::File())
    {
        // The folder is set first, so that the bare file name is then taken relative to it.
        browser.setRoot (file.getParentDirectory());
        browser.setFileName (file.getFileName());
    }

    // The result 1 accepts and 0 cancels. The chooser's callback runs from the message queue,
    // hence the delivery afterwards.
    juce::Component::getCurrentlyModalComponent()->exitModalState (file != juce::File() ? 1 : 0);
    deliverMessages();
}
} // namespace zv::test
