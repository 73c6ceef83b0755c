/*
 * Offers sample files in a popup menu and passes the chosen one to the controller as a full path.
 * The menu and the file dialog both run asynchronously, so their callbacks check that the button
 * still exists before they use it.
 */
#include "lists/tables/AddSamplesButton.h"

#include "platform/Folders.h"
#include "uikit/MenuOptions.h"
#include "uikit/WhileAlive.h"
#include "uikit/look/Fonts.h"

namespace zv
{
namespace
{
/** By name, since some file systems list a folder in no order at all. */
juce::Array<juce::File> listFolder (const juce::File& folder, int whatToLookFor)
{
    auto children = folder.findChildFiles (whatToLookFor | juce::File::ignoreHiddenFiles, false);
    // Natural order compares digits as numbers, so "Kick 2" comes before "Kick 10".
    std::ranges::sort (children, [] (const juce::File& a, const juce::File& b)
                       { return a.getFileName().compareNatural (b.getFileName()) < 0; });
    return children;
}
} // namespace

AddSamplesButton::AddSamplesButton (Controller& controllerToUse) : controller (controllerToUse)
{
    // paint() picks its colours from the mouse state, so entering, leaving and pressing must each
    // cause a repaint.
    setRepaintsOnMouseActivity (true);
}

void AddSamplesButton::paint (juce::Graphics& g)
{
    const auto colour = layout->getSkinColour (isMouseOver() ? "ColourAddSamplesOver" : "ColourAddSamples");
    g.setColour (isMouseButtonDown() ? colour.brighter (0.2f) : colour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);

    g.setColour (layout->getSkinColour ("ColourWhite"));
    g.setFont (hwk::Fonts::regular().withHeight (20.0f * (float) controller.getUIScale()));
    g.drawText ("+ add samples", getLocalBounds(), juce::Justification::centred);
}

void AddSamplesButton::mouseUp (const juce::MouseEvent&)
{
    // Reading the flag also clears it, so a release opens the menu only if a press came here
    // first.
    if (std::exchange (pressed, false))
        createMenu().showMenuAsync (hwk::makeDropdownMenuOptions (*this));
}

// Built anew for each opening, so it reflects the folder as it is then. It goes one level deep:
// each folder in the library becomes a submenu of the wav files directly inside it.
juce::PopupMenu AddSamplesButton::createMenu()
{
    const auto library = platform::contentFolder().getChildFile ("Samples");

    juce::PopupMenu menu;
    menu.addItem ("From disk...", hwk::whileAlive (*this, [this] { chooseFromDisk(); }));
    menu.addSeparator();
    menu.addItem ("Silence", adding (library.getChildFile ("Silence.wav")));

    for (const auto& folder : listFolder (library, juce::File::findDirectories))
    {
        juce::PopupMenu folderMenu;

        for (const auto& file : listFolder (folder, juce::File::findFiles))
            if (file.hasFileExtension ("wav"))
                folderMenu.addItem (file.getFileNameWithoutExtension(), adding (file));

        menu.addSubMenu (folder.getFileName(), folderMenu);
    }

    return menu;
}

std::function<void()> AddSamplesButton::adding (const juce::File& sample)
{
    // The file is captured by value, because the caller's loop variable is gone by the time an
    // item is chosen.
    return hwk::whileAlive (*this, [this, sample] { controller.addSampleFiles ({ sample.getFullPathName() }); });
}

void AddSamplesButton::chooseFromDisk()
{
    const auto onClosed = [alive = SafePointer (this)] (const juce::FileChooser& closed)
    {
        // No results means that the dialog was cancelled.
        if (alive == nullptr || closed.getResults().isEmpty())
            return;

        alive->controller.setLastSampleFolder (closed.getResult().getParentDirectory());
        alive->controller.addSampleFiles ({ closed.getResult().getFullPathName() });
    };

    // Kept in a member because launchAsync() returns at once, and destroying the chooser would end
    // its dialog. The flags allow one file only, which is why the callback reads a single result.
    chooser = std::make_unique<juce::FileChooser> ("Add samples", controller.getLastSampleFolder(),
                                                   SampleCache::filePatterns);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles, onClosed);
}
} // namespace zv
