#pragma once

#include "model/Controller.h"

namespace zv::test
{
/** A controller without a processor. Its state text holds the six trees and a master gain that loading keeps.

    The undo timer is stopped: a test takes snapshots with `controller.getUndo().timerCallback()`.
*/
class TestDocument : public DocumentOwner
{
public:
    TestDocument();

    /** Adds sample rows, and waits until their files have loaded or failed and the listeners have been told. */
    void addSamples (const juce::StringArray& paths);

    /** Appends default rows until the list has that many. Sample rows get a short file each. */
    void fillList (ListType list, int rows);

    juce::String getStateText() override;
    bool loadPreset (const juce::String& xmlText, bool clearUndo) override;
    bool getEditPlate() const override { return editPlate; }
    int getVisibleList() const override { return visibleList; }
    void setVisibleList (int tab) override { visibleList = tab; }
    float getUIScale() const override { return uiScale; }
    juce::String getSkinName() const override { return skinName; }
    std::vector<VoicePosition> getVoicePositions() override { return voicePositions; }
    double getSixtyFourthSeconds() const override { return sixtyFourthSeconds; }

    double masterGain = 0.0;
    bool editPlate = false;
    int visibleList = 0;
    float uiScale = 1.0f;
    juce::String skinName = "Default";
    std::vector<VoicePosition> voicePositions;
    double sixtyFourthSeconds = 0.03125; // at 120 beats per minute

    Controller controller { *this };
};
} // namespace zv::test
