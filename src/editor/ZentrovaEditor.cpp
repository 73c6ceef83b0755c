#include "editor/ZentrovaEditor.h"

#include "editor/PanelLabels.h"
#include "samples/SampleCache.h"
#include "uikit/MenuOptions.h"
#include "uikit/WhileAlive.h"

juce::AudioProcessorEditor* ZentrovaAudioProcessor::createEditor()
{
    return new ZentrovaEditor (*this, parameterState, controller);
}

ZentrovaEditor::ZentrovaEditor (ZentrovaAudioProcessor& owner, juce::AudioProcessorValueTreeState& apvts,
                                zv::Controller& documentController)
    : AudioProcessorEditorWithModals (owner),
      instrument (owner),
      controller (documentController),
      lists (*this, controller),
      header (*this, instrument, apvts, controller),
      presets (*this, instrument, [this] (float scale) { setScale (scale); }),
      lowerPanel (*this, controller),
      lfoControls (apvts, controller, instrument.getPlayer().parameters),
      popupHolder (apvts, controller)
{
    addAndMakeVisible (lfoControls, 0);
    addChildComponent (fileDropOverlay);
    addChildComponent (popupHolder);
    addChildComponent (modal);

    tooltipWindow.setOpaque (false);
    setOpaque (true);
    setWantsKeyboardFocus (true);

    // The skin's files are read again at every opening. The processor does not know this editor yet.
    instrument.applySkin (sharedLook->skinName.value_or (instrument.getSkinName()));
    lowerPanel.refresh();
    setScale (instrument.getUIScale());
    refreshSkin();

    for (auto* broadcaster : getBroadcasters())
        broadcaster->addChangeListener (this);

    startTimer (66);
    checkFactoryContent();
}

ZentrovaEditor::~ZentrovaEditor()
{
    for (auto* broadcaster : getBroadcasters())
        broadcaster->removeChangeListener (this);

    juce::PopupMenu::dismissAllActiveMenus();

    // A drag that is under way will never see its release.
    controller.getUndo().paused = false;
}

std::vector<juce::ChangeBroadcaster*> ZentrovaEditor::getBroadcasters()
{
    std::vector<juce::ChangeBroadcaster*> broadcasters { &instrument, &controller, &controller.panelBroadcaster };

    for (const auto list : zv::allLists)
        broadcasters.push_back (&controller.getListState (list));

    return broadcasters;
}

//==============================================================================
void ZentrovaEditor::setScale (float scale)
{
    instrument.setUIScale (scale);

    const auto size = getScale() (1000);

    // While the editor is being made there is no background yet, and loading the skin labels it.
    if (backgroundImage.isValid())
        labelBackground();
    setResizeLimits (size, size, size, 2 * size);
    setResizable (false, false);
    setSize (size, size);

    // The menus' own size is the one that suits the medium window.
    hwk::setMenuScale (*this, scale / zv::UiScale::mediumSize);

    // Some widgets read the scale although their own size has stayed the same.
    hwk::Utils::relayoutAll (this);
    controller.sendChangeMessage();
}

void ZentrovaEditor::resized()
{
    const auto scale = getScale();

    for (auto* cover : std::initializer_list<Component*> { &modal, &fileDropOverlay, &popupHolder })
        cover->setBounds (getLocalBounds());

    header.layOut (scale);
    presets.layOut (scale);
    lists.layOut (getLocalBounds(), scale);
    layOutLowerPanel();

    const auto lfo = layout->getPosition ("lfo_position");
    lfoControls.setBounds (scale.box (lfo.a, lfo.b, 600, 240));
    lfoControls.setupLfoKnobPopups (this);
}

void ZentrovaEditor::layOutLowerPanel()
{
    lowerPanel.layOut (getLocalBounds(), getScale(), lists.getListHeight());
}

void ZentrovaEditor::paint (juce::Graphics& g)
{
    // A host's window may hold anything behind the editor, and a skin's panel may be missing or translucent.
    g.fillAll (layout->getSkinColour ("ColourBackground").withAlpha (1.0f));

    if (backgroundImage.isValid())
    {
        g.setOpacity (1.0f);
        g.drawImageAt (imageCache->getResizedImage (backgroundImage, "bgImageComplex", getWidth(), getHeight()), 0, 0);
    }

    lists.paintIndicatorBand (g);
}

void ZentrovaEditor::refreshSkin()
{
    sharedLook->skinName = instrument.getSkinName();
    sharedLook->lookAndFeel.setColour (juce::ListBox::backgroundColourId, layout->getSkinColour ("ColourTableBG"));
    imageCache->clear();
    loadBackground();

    const auto light = layout->getSwitch ("LightKnobs");
    header.refreshSkin();
    lists.refreshSkin();
    presets.refreshSkin();
    lfoControls.setLightKnobs();
    lowerPanel.setLightKnobs (light);
    popupHolder.setLightKnobs (light);

    hwk::Utils::relayoutAll (this);
    controller.sendChangeMessage();
}

void ZentrovaEditor::loadBackground()
{
    skinImages->reload (instrument.getSkinName());
    labelBackground();
}

void ZentrovaEditor::labelBackground()
{
    backgroundImage = skinImages->getPanel (instrument.getSkinName()).createCopy();

    if (backgroundImage.isValid())
        zv::drawPanelLabels (backgroundImage, *layout, getScale() (1000));
}

/** Another editor may have chosen a new skin, and every new instance loads its own skin's layout over this one's. */
void ZentrovaEditor::keepSharedSkin()
{
    const auto skinName = *sharedLook->skinName;

    if (instrument.getSkinName() != skinName || layout->getSkinName() != skinName)
        instrument.applySkin (skinName);
}

//==============================================================================
void ZentrovaEditor::timerCallback()
{
    // Once shown, the window takes the keyboard for its shortcuts, unless a text field was opened first.
    if (isShowing() && std::exchange (focusPending, false) && ! hasKeyboardFocus (true))
        grabKeyboardFocus();

    keepSharedSkin();
    header.followSwitches();
    lists.showPlayingRows (instrument.getPlayer());
}

void ZentrovaEditor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    header.refresh();
    lists.refresh();
    lowerPanel.refresh();
    layOutLowerPanel();
    popupHolder.servePanelRequest();
    repaint();
}

bool ZentrovaEditor::keyPressed (const juce::KeyPress& key)
{
    // Delete must not remove a row that the user cannot see behind a dialog. The window has the keyboard while a
    // dialog shows only for the moment before the dialog takes it back, and the keys of that moment are the dialog's.
    if (modal.isVisible())
        return modal.keyPressed (key);

    if (! controller.keyPressed (key))
        return false;

    repaint();
    return true;
}

bool ZentrovaEditor::isInterestedInFileDrag (const juce::StringArray& paths)
{
    const auto patterns = hwk::Utils::tokenise (zv::SampleCache::filePatterns);

    const auto isAudioFile = [&] (const juce::String& path)
    {
        return std::ranges::any_of (patterns,
                                    [&] (const auto& pattern) { return path.matchesWildcard (pattern, true); });
    };

    return std::ranges::all_of (paths, isAudioFile);
}

void ZentrovaEditor::fileDragEnter (const juce::StringArray& paths, int, int)
{
    fileDropOverlay.setVisible (isInterestedInFileDrag (paths));
}

void ZentrovaEditor::filesDropped (const juce::StringArray& paths, int, int)
{
    fileDropOverlay.setVisible (false);

    if (isInterestedInFileDrag (paths))
        controller.addSampleFiles (paths);
}

//==============================================================================
void ZentrovaEditor::checkFactoryContent()
{
    if (! zv::ContentWindow::isContentInstalled())
        showContentDialogSoon ("Missing Factory Content");
    else if (! std::exchange (instrument.updateCheckStarted, true))
        contentWindow.checkForUpdate ([this] { showContentDialogSoon ("Update Factory Content"); });
}

void ZentrovaEditor::showContentDialogSoon (const juce::String& title)
{
    const auto show = [this, title]
    {
        showDialog ({ .title = title,
                      .flags = hwk::ModalFlags::okButton | hwk::ModalFlags::title,
                      .width = 400,
                      .height = 250,
                      .content = &contentWindow });
    };

    juce::MessageManager::callAsync (hwk::whileAlive (*this, show));
}
