/*
 * Wires the dialog's buttons to the installer and to the update check. A click on download locks
 * the OK and open buttons until DownloadProgress reports the end through onEnded. When the check
 * finds a newer version, a notice takes the place of the open button.
 */
#include "editor/content/ContentWindow.h"

#include "platform/Folders.h"

namespace zv
{
namespace
{
juce::File samplesFolder()
{
    return platform::contentFolder().getChildFile ("Samples");
}

/** The file, or else the nearest folder above it that exists: a file browser cannot show what is not there yet. */
juce::File nearestExisting (const juce::File& file)
{
    // The root folder is its own parent, which ends the recursion even when nothing on the path
    // exists.
    return file.exists() || file.getParentDirectory() == file ? file : nearestExisting (file.getParentDirectory());
}
} // namespace

ContentWindow::ContentWindow (hwk::Modal& dialog) : modal (dialog)
{
    setLookAndFeel (&lookAndFeel);
    openButton.onClick = [] { nearestExisting (samplesFolder()).revealToUser(); };
    downloadButton.onClick = [this] { startDownload(); };
    updateLabel.setJustificationType (juce::Justification::centred);
    updateLabel.setMinimumHorizontalScale (1.0f);
    progress.onEnded = [this] (bool succeeded) { installEnded (succeeded); };

    addAndMakeVisible (openButton);
    addAndMakeVisible (downloadButton);
    addAndMakeVisible (progress);
}

ContentWindow::~ContentWindow()
{
    // The look and feel is a member and is destroyed before the Component base, which must not be
    // left pointing to it.
    setLookAndFeel (nullptr);
}

bool ContentWindow::isContentInstalled()
{
    return samplesFolder().getChildFile ("Silence.wav").existsAsFile();
}

void ContentWindow::checkForUpdate (std::function<void()> onUpdateFound)
{
    // Replacing an earlier check destroys it, which stops its thread. The callback may capture
    // this, because updateCheck is declared last and so is destroyed first.
    updateCheck = std::make_unique<UpdateCheck> (
        [this, onUpdateFound]
        {
            offerUpdate();
            onUpdateFound();
        });
}

void ContentWindow::resized()
{
    layout->setBoundsScaled (openButton, "OpenFactoryLocation", 1.0);
    layout->setBoundsScaled (downloadButton, "DownloadContent", 1.0);
    layout->setBoundsScaled (progress, "DownloadProgress", 1.0);
    // The notice gets its bounds even before it is shown, so offerUpdate() needs no new layout.
    updateLabel.setBounds (openButton.getBounds().expanded (20));
}

void ContentWindow::offerUpdate()
{
    removeChildComponent (&openButton);
    // Index 0 puts the label behind its siblings, so its enlarged bounds do not cover the other
    // controls.
    addAndMakeVisible (updateLabel, 0);
}

void ContentWindow::startDownload()
{
    modal.setOKEnabled (false);
    openButton.setEnabled (false);
    downloadButton.setVisible (false);
    progress.start();
}

void ContentWindow::installEnded (bool succeeded)
{
    modal.setOKEnabled (true);
    openButton.setEnabled (true);
    // After a failure the button returns, so that the user can try again.
    downloadButton.setVisible (! succeeded);
}
} // namespace zv
