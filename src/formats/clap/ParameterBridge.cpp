#include "formats/clap/ParameterBridge.h"

#include "formats/clap/Events.h"

namespace zv::clap
{
namespace
{
// While values come in, an editor hears of them 30 times a second; the longer nothing comes, the less often it looks.
// Without an editor nobody needs to hear of them until the state is saved or an editor opens, which both notify first.
constexpr int busyIntervalMs = 1000 / 30, idleIntervalMs = 250;

float toNormalised (double hostValue)
{
    return static_cast<float> (juce::jlimit (0.0, 1.0, hostValue));
}
} // namespace

ParameterBridge::ParameterBridge (juce::AudioProcessor& processorToPresent, HostLink& hostLink)
    : processor (processorToPresent), host (hostLink), entries (static_cast<size_t> (processor.getParameters().size()))
{
    for (auto* parameter : processor.getParameters())
    {
        const auto textId = dynamic_cast<juce::HostedAudioProcessorParameter&> (*parameter).getParameterID();

        auto& entry = entryAt (parameter->getParameterIndex());
        entry.parameter = parameter;
        entry.id = static_cast<std::uint32_t> (textId.hashCode());
        entriesById[entry.id] = &entry;
    }

    processor.addListener (this);
    startTimer (busyIntervalMs);
}

ParameterBridge::~ParameterBridge()
{
    processor.removeListener (this);
}

std::uint32_t ParameterBridge::getCount() const
{
    return static_cast<std::uint32_t> (entries.size());
}

bool ParameterBridge::getInfo (std::uint32_t index, abi::ParamInfo& info) const
{
    if (index >= getCount())
        return false;

    const auto& parameter = *entries[index].parameter;

    // A stepped value is a whole number, which between 0 and 1 suits only a switch.
    info = {};
    info.id = entries[index].id;
    info.flags = abi::ParamInfo::isAutomatable | (parameter.isBoolean() ? abi::ParamInfo::isStepped : 0u);
    info.maxValue = 1.0;
    info.defaultValue = parameter.getDefaultValue();
    parameter.getName (static_cast<int> (abi::nameSize)).copyToUTF8 (info.name, abi::nameSize);
    return true;
}

bool ParameterBridge::getValue (std::uint32_t id, double& value) const
{
    const auto* entry = find (id);

    if (entry == nullptr)
        return false;

    value = entry->parameter->getValue();
    return true;
}

bool ParameterBridge::getText (std::uint32_t id, double value, char* text, std::uint32_t capacity) const
{
    const auto* entry = find (id);

    if (entry == nullptr || std::isnan (value) || capacity == 0)
        return false;

    entry->parameter->getText (toNormalised (value), static_cast<int> (abi::nameSize)).copyToUTF8 (text, capacity);
    return true;
}

bool ParameterBridge::getValueForText (std::uint32_t id, const char* text, double& value) const
{
    const auto* entry = find (id);

    if (entry == nullptr)
        return false;

    value = entry->parameter->getValueForText (juce::String::fromUTF8 (text));
    return ! std::isnan (value);
}

void ParameterBridge::apply (const abi::ParamValueEvent& event)
{
    if (auto* entry = find (event.paramId); entry != nullptr && ! std::isnan (event.value))
    {
        entry->parameter->setValue (toNormalised (event.value));
        entry->changedByHost = true;
    }
}

void ParameterBridge::flush (const abi::InputEvents& input, const abi::OutputEvents& output)
{
    sendEdits (output);

    forEachCoreEvent (input,
                      [this] (const abi::EventHeader& header)
                      {
                          if (header.type == abi::EventType::paramValue)
                              apply (eventAs<abi::ParamValueEvent> (header));
                      });
}

void ParameterBridge::notifyListeners()
{
    notifyListenersOfChanges();
}

void ParameterBridge::editorOpened()
{
    notifyListeners();
    startTimer (busyIntervalMs);
}

bool ParameterBridge::notifyListenersOfChanges()
{
    const juce::ScopedValueSetter notifying (isNotifying, true);
    auto anyChanged = false;

    for (auto& entry : entries)
    {
        if (entry.changedByHost.exchange (false))
        {
            entry.parameter->sendValueChangedMessageToListeners (entry.parameter->getValue());
            anyChanged = true;
        }
    }

    return anyChanged;
}

ParameterBridge::Entry* ParameterBridge::find (std::uint32_t id) const
{
    const auto found = entriesById.find (id);
    return found != entriesById.end() ? found->second : nullptr;
}

void ParameterBridge::report (const EditQueue::Edit& edit)
{
    edits.push (edit);
    host.requestFlush();

    // Started again at every edit of a drag, the timer would never come round.
    if (juce::MessageManager::existsAndIsCurrentThread() && getTimerInterval() != busyIntervalMs)
        startTimer (busyIntervalMs);
}

void ParameterBridge::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    if (auto& entry = entryAt (index); ++entry.openGestures == 1)
        report ({ abi::EventType::gestureBegin, entry.id });
}

void ParameterBridge::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value)
{
    if (isNotifying)
        return;

    // Outside a gesture it is a preset, an undo step or a state that moves the value: nothing to record as automation.
    if (const auto& entry = entryAt (index); entry.openGestures > 0)
        report ({ abi::EventType::paramValue, entry.id, value });
    else
        host.requestValueRescan();
}

void ParameterBridge::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    if (auto& entry = entryAt (index); entry.openGestures > 0 && --entry.openGestures == 0)
        report ({ abi::EventType::gestureEnd, entry.id });
}

void ParameterBridge::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    if (details.nonParameterStateChanged)
        host.requestSave();
}

void ParameterBridge::timerCallback()
{
    // A host may set values from its audio thread, which can wake nobody, so they have to be looked for.
    auto isBusy = notifyListenersOfChanges();

    if (edits.refill())
    {
        host.requestFlush();
        isBusy = true;
    }

    if (isBusy)
        startTimer (busyIntervalMs);
    else if (processor.getActiveEditor() != nullptr)
        startTimer (std::min (idleIntervalMs, 2 * getTimerInterval()));
    else
        stopTimer();
}
} // namespace zv::clap
