#pragma once

#include "model/InsertParams.h"
#include "model/ListStateBase.h"
#include "model/StepValues.h"
#include "samples/SampleCache.h"

namespace zv
{
/** The sample list: which file each step plays, which part of it, how, and through which insert. */
class SampleListState : public ListStateBase
{
public:
    using ListStateBase::ListStateBase;

    /** Appends one row per path, as one undo step. It does not request the files. */
    void addRows (const juce::StringArray& paths);

    /** Points every row whose path is exactly `from` at another file. */
    void setFilename (const juce::String& from, const juce::String& to);
    juce::String getFilename (int row) const { return get<juce::String> (row, IDs::filename); }

    /** The file's name without folder and extension. */
    juce::String getDisplayName (int row) const;

    /** The sample cache's key for the row's file; 0 without a path. */
    int getSampleId (int row) const;

    /** The cache's data for the row's file, which may not be ready; null when it was never requested. */
    std::shared_ptr<const AudioData> getAudioData (int row) const;

    /** Marks exactly the rows with these sample ids, past the undo manager. */
    void updateLoadErrors (const std::set<int>& failedIds);
    bool getLoadError (int row) const { return get (row, IDs::load_error, false); }

    /** Fills all but stepFrames and totalFrames. A row without an end leaves sampleEnd as it was. */
    void getSettings (int row, SampleRowSettings& settings) const;

    void setLength (int row, int sixtyFourths) { set (row, IDs::length, sixtyFourths); }
    void setFreeTime (int row, double milliseconds) { set (row, IDs::free_time, milliseconds); }
    void setBpm (int row, double bpm) { set (row, IDs::bpm, bpm); }
    void setBpmEnable (int row, bool enabled) { set (row, IDs::bpm_enable, enabled); }
    void setTune (int row, double semitones) { set (row, IDs::tune, semitones); }
    void setGain (int row, double decibels) { set (row, IDs::gain, decibels); }
    void setPlayMode (int row, PlayMode mode) { set (row, IDs::play_mode, mode); }
    void setSpeed (int row, double speed) { set (row, IDs::speed, speed); }
    void setStretchDiv (int row, double divisor) { set (row, IDs::stretch_div, divisor); }
    void setSampleStart (int row, juce::int64 frame) { set (row, IDs::sample_start, std::max<juce::int64> (0, frame)); }
    void setSampleEnd (int row, juce::int64 frame) { set (row, IDs::sample_end, frame); }
    void setLoopEnable (int row, bool enabled) { set (row, IDs::loop_enable, enabled); }
    void setLoopLength (int row, int frames) { set (row, IDs::loop_length, frames); }
    void setLoopFade (int row, double fade) { set (row, IDs::loop_fade, fade); }
    void setInsertType (int row, InsertType type) { set (row, IDs::insert_type, type); }

    int getLength (int row) const { return get (row, IDs::length, 0); }
    double getFreeTime (int row) const { return get (row, IDs::free_time, defaultFreeTimeMs); }
    double getBpm (int row) const { return get (row, IDs::bpm, 145.0); }
    bool getBpmEnable (int row) const { return get (row, IDs::bpm_enable, false); }
    double getTune (int row) const { return get (row, IDs::tune, 0.0); }
    double getGain (int row) const { return get (row, IDs::gain, 0.0); }
    PlayMode getPlayMode (int row) const { return get (row, IDs::play_mode, PlayMode::forwards); }
    bool getLoopEnable (int row) const { return get (row, IDs::loop_enable, false); }
    int getLoopLength (int row) const { return get (row, IDs::loop_length, 1500); }
    double getLoopFade (int row) const { return get (row, IDs::loop_fade, 0.0); }
    InsertType getInsertType (int row) const { return get (row, IDs::insert_type, InsertType::none); }

    // A row keeps the settings of every insert it ever used.
    void setInsertFilterParams (int row, InsertFilterParams params);
    void setInsertPhaserParams (int row, InsertPhaserParams params);
    void setInsertReverbParams (int row, InsertReverbParams params);
    void setInsertDelayParams (int row, InsertDelayParams params);
    void setInsertBitcrushParams (int row, InsertBitcrushParams params);

    InsertFilterParams getInsertFilterParams (int row) const;
    InsertPhaserParams getInsertPhaserParams (int row) const;
    InsertReverbParams getInsertReverbParams (int row) const;
    InsertDelayParams getInsertDelayParams (int row) const;
    InsertBitcrushParams getInsertBitcrushParams (int row) const;

private:
    template <typename Params>
    void setInsertParams (int row, Params params);

    template <typename Params>
    Params getInsertParams (int row) const;

    void stateReplaced() override;
    void markKnownLoadResults();
    void markLoadError (int row, bool failed);

    const std::shared_ptr<SampleCache> sampleCache = SampleCache::getInstance();
};
} // namespace zv
