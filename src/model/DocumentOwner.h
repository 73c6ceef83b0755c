#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace zv
{
/** Where one sounding voice is in its sample. */
struct VoicePosition
{
    juce::int64 sampleKey = 0; // 0 when the voice has no sample
    double positionFrames = 0.0;
    int rowId = 0; // of the sample row whose step started the voice
};

/** What the edit controller needs of the processor that owns it. Message thread. */
class DocumentOwner
{
public:
    virtual ~DocumentOwner() = default;

    /** The whole state as XML text. */
    virtual juce::String getStateText() = 0;

    /** Whether two state texts differ in nothing but the master gain, which undo leaves alone. */
    virtual bool differOnlyInMasterGain (const juce::String&, const juce::String&) const { return false; }

    /** Makes a state text current, keeping the master gain. Text that is not XML changes nothing and gives false. */
    virtual bool loadPreset (const juce::String& xmlText, bool clearUndo) = 0;

    /** Whether the header's reverb controls serve the plate. */
    virtual bool getEditPlate() const = 0;

    /** The list tab shown: 0 samples, 1 amplitude, 2 pitch, 3 filter, 4 effects. */
    virtual int getVisibleList() const = 0;
    virtual void setVisibleList (int tab) = 0;

    virtual float getUIScale() const = 0;
    virtual juce::String getSkinName() const = 0;

    virtual std::vector<VoicePosition> getVoicePositions() = 0;

    /** The length of a sixty-fourth note as the player now counts it; 0 before it has been prepared. */
    virtual double getSixtyFourthSeconds() const = 0;
};
} // namespace zv
