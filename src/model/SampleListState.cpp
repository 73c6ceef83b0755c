#include "model/SampleListState.h"

#include "platform/Paths.h"

namespace zv
{
namespace
{
// Each insert's attributes with their fields, in the order in which they are stored.
void forEachField (InsertFilterParams& params, const auto& visit)
{
    visit (IDs::insert_filter_type, params.type);
    visit (IDs::insert_filter_freq, params.freq);
    visit (IDs::insert_filter_res, params.res);
    visit (IDs::insert_filter_drive, params.drive);
}

void forEachField (InsertPhaserParams& params, const auto& visit)
{
    visit (IDs::insert_phaser_poles, params.poles);
    visit (IDs::insert_phaser_depth, params.depth);
    visit (IDs::insert_phaser_freq_min, params.freqMin);
    visit (IDs::insert_phaser_freq_max, params.freqMax);
    visit (IDs::insert_phaser_fback, params.fback);
    visit (IDs::insert_phaser_position, params.position);
}

void forEachField (InsertReverbParams& params, const auto& visit)
{
    visit (IDs::insert_reverb_size, params.size);
    visit (IDs::insert_reverb_width, params.width);
    visit (IDs::insert_reverb_damp, params.damp);
    visit (IDs::insert_reverb_mix, params.mix);
}

void forEachField (InsertDelayParams& params, const auto& visit)
{
    visit (IDs::insert_delay_time, params.time);
    visit (IDs::insert_delay_feedback, params.feedback);
    visit (IDs::insert_delay_mix, params.mix);
    visit (IDs::insert_delay_pingpong, params.pingpong);
}

void forEachField (InsertBitcrushParams& params, const auto& visit)
{
    visit (IDs::insert_bitcrush_rate, params.rate);
}
} // namespace

void SampleListState::addRows (const juce::StringArray& paths)
{
    const Transaction transaction (*this);

    for (const auto& path : paths)
        insertRow (-1, { { IDs::filename, path },
                         { IDs::follow_rule, 0 },
                         { IDs::length, 4 },
                         { IDs::loop_enable, false },
                         { IDs::loop_length, 1500 },
                         { IDs::loop_fade, 0.0 },
                         { IDs::speed, 1.0 },
                         { IDs::stretch_div, 50.0 },
                         { IDs::colour, 0 } });

    markKnownLoadResults();
}

void SampleListState::setFilename (const juce::String& from, const juce::String& to)
{
    const juce::ScopedLock lock (documentLock);

    for (int row = 0; row < rowCount(); ++row)
        if (getFilename (row) == from)
            write (tree.getChild (row), IDs::filename, to);

    markKnownLoadResults();
    sendChangeMessage();
}

juce::String SampleListState::getDisplayName (int row) const
{
    return platform::fileNameOf (getFilename (row)).upToLastOccurrenceOf (".", false, false);
}

int SampleListState::getSampleId (int row) const
{
    return sampleCache->getKey (getFilename (row));
}

std::shared_ptr<const AudioData> SampleListState::getAudioData (int row) const
{
    return sampleCache->getAudioData (getSampleId (row));
}

void SampleListState::updateLoadErrors (const std::set<int>& failedIds)
{
    const juce::ScopedLock lock (documentLock);

    for (int row = 0; row < rowCount(); ++row)
        markLoadError (row, failedIds.contains (getSampleId (row)));

    sendChangeMessage();
}

void SampleListState::stateReplaced()
{
    ListStateBase::stateReplaced();
    markKnownLoadResults();
}

/** The cache never reports a file twice, so rows that name one it has finished with must learn the result here. */
void SampleListState::markKnownLoadResults()
{
    const auto failedIds = sampleCache->collectFailedLoads();

    for (int row = 0; row < rowCount(); ++row)
    {
        const auto id = getSampleId (row);

        if (failedIds.contains (id))
            markLoadError (row, true);
        else if (const auto data = sampleCache->getAudioData (id); data != nullptr && data->isReady())
            markLoadError (row, false);
    }
}

void SampleListState::markLoadError (int row, bool failed)
{
    if (failed)
        tree.getChild (row).setProperty (IDs::load_error, true, nullptr);
    else
        tree.getChild (row).removeProperty (IDs::load_error, nullptr);
}

void SampleListState::getSettings (int row, SampleRowSettings& settings) const
{
    const juce::ScopedLock lock (documentLock);
    const SampleRowSettings absent;

    settings.sampleId = getSampleId (row);
    settings.length = get (row, IDs::length, 1);
    settings.playMode = getPlayMode (row);
    settings.sampleStart = get (row, IDs::sample_start, absent.sampleStart);
    settings.sampleEnd = get (row, IDs::sample_end, settings.sampleEnd);
    settings.gain = getGain (row);
    settings.loopEnable = getLoopEnable (row);
    settings.loopLength = get (row, IDs::loop_length, absent.loopLength);
    settings.loopFade = getLoopFade (row);
    settings.speed = get (row, IDs::speed, absent.speed);
    settings.stretchDiv = get (row, IDs::stretch_div, absent.stretchDiv);
    settings.tune = getTune (row);
    settings.loadError = getLoadError (row);
}

template <typename Params>
void SampleListState::setInsertParams (int row, Params params)
{
    const Transaction transaction (*this);
    forEachField (params, [&] (const juce::Identifier& name, auto field) { write (tree.getChild (row), name, field); });
}

template <typename Params>
Params SampleListState::getInsertParams (int row) const
{
    const juce::ScopedLock lock (documentLock);
    Params params;
    forEachField (params, [&] (const juce::Identifier& name, auto& field) { field = get (row, name, field); });
    return params;
}

void SampleListState::setInsertFilterParams (int row, InsertFilterParams params)
{
    setInsertParams (row, params);
}

InsertFilterParams SampleListState::getInsertFilterParams (int row) const
{
    return getInsertParams<InsertFilterParams> (row);
}

void SampleListState::setInsertPhaserParams (int row, InsertPhaserParams params)
{
    setInsertParams (row, params);
}

InsertPhaserParams SampleListState::getInsertPhaserParams (int row) const
{
    return getInsertParams<InsertPhaserParams> (row);
}

void SampleListState::setInsertReverbParams (int row, InsertReverbParams params)
{
    setInsertParams (row, params);
}

InsertReverbParams SampleListState::getInsertReverbParams (int row) const
{
    return getInsertParams<InsertReverbParams> (row);
}

void SampleListState::setInsertDelayParams (int row, InsertDelayParams params)
{
    setInsertParams (row, params);
}

InsertDelayParams SampleListState::getInsertDelayParams (int row) const
{
    return getInsertParams<InsertDelayParams> (row);
}

void SampleListState::setInsertBitcrushParams (int row, InsertBitcrushParams params)
{
    setInsertParams (row, params);
}

InsertBitcrushParams SampleListState::getInsertBitcrushParams (int row) const
{
    return getInsertParams<InsertBitcrushParams> (row);
}
} // namespace zv
