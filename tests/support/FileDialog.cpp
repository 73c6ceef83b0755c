#include "support/FileDialog.h"

#include "support/Components.h"
#include "support/Messages.h"

namespace zv::test
{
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
        browser.setRoot (file.getParentDirectory());
        browser.setFileName (file.getFileName());
    }

    juce::Component::getCurrentlyModalComponent()->exitModalState (file != juce::File() ? 1 : 0);
    deliverMessages();
}
} // namespace zv::test
