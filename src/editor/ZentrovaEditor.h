#pragma once

#include "editor/AudioProcessorEditorWithModals.h"
#include "editor/FileDropOverlay.h"
#include "editor/ListArea.h"
#include "editor/LowerPanel.h"
#include "editor/TextFocusKeeper.h"
#include "editor/content/ContentWindow.h"
#include "editor/header/HeaderControls.h"
#include "editor/popups/PopupHolder.h"
#include "editor/presets/PresetControls.h"
#include "modulation/LFOControls.h"
#include "plugin/OpenEditor.h"
#include "skin/SkinImages.h"

/** The plug-in's window. It owns the groups of widgets, keeps them in step with the document and the skin, and takes
    keys and dropped files. The processor outlives it. Message thread.
*/
class ZentrovaEditor final : public hwk::Legacy::AudioProcessorEditorWithModals,
                             public zv::OpenEditor,
                             public juce::FileDragAndDropTarget,
                             private juce::Timer,
                             private juce::ChangeListener
{
public:
    ZentrovaEditor (ZentrovaAudioProcessor&, juce::AudioProcessorValueTreeState&, zv::Controller&);
    ~ZentrovaEditor() override;

    /** Makes the window 1000 times the scale wide and high. */
    void setScale (float scale);

    void refreshSkin() override;
    int getFactoryPresetCount() const override { return presets.getFactoryPresetCount(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void fileDragEnter (const juce::StringArray& paths, int x, int y) override;
    void fileDragExit (const juce::StringArray&) override { fileDropOverlay.setVisible (false); }
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

private:
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;

    std::vector<juce::ChangeBroadcaster*> getBroadcasters();
    zv::UiScale getScale() const { return zv::UiScale (controller.getUIScale()); }
    void layOutLowerPanel();
    void loadBackground();
    void labelBackground();
    void keepSharedSkin();
    void checkFactoryContent();
    void showContentDialogSoon (const juce::String& title);

    ZentrovaAudioProcessor& instrument;
    zv::Controller& controller;
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();
    const std::shared_ptr<zv::SkinImages> skinImages = zv::SkinImages::getInstance();
    hwk::UIKit::ResizedImageCache::Pointer imageCache;
    juce::Image backgroundImage; // the skin's panel with the texts drawn in
    bool focusPending = true;

    // The groups add their widgets as they are made, so the later ones lie on top.
    zv::ListArea lists;
    zv::HeaderControls header;
    zv::PresetControls presets;
    zv::LowerPanel lowerPanel;

    zv::LFOControls lfoControls;
    zv::FileDropOverlay fileDropOverlay;
    zv::PopupHolder popupHolder;
    zv::ContentWindow contentWindow { modal };
    juce::TooltipWindow tooltipWindow { this };
    zv::TextFocusKeeper textFocusKeeper { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZentrovaEditor)
};
