/*
 * Defines the number cells as pairs of constants: a format with range, gestures and text
 * conversions, and a binding with a list and its read and write functions. The constructors at the
 * end only pick a pair and hand it to ValueCell, which makes the calls. The templates take getters
 * and setters as compile-time arguments, so each instance is a plain function whose pointer fits a
 * binding. Row -1 arrives here unchanged, and the bindings differ in how they treat it.
 */
#include "lists/cells/ValueCells.h"

#include "model/Units.h"

namespace zv
{
namespace
{
using Format = ValueCell::Format;
using Binding = ValueCell::Binding;

constexpr double untransposedNote = 60.0;

// Reads the number at the start of the text and ignores what follows, so "50%" gives 50. Text that
// does not start with a number gives 0.
double readNumber (const juce::String& text)
{
    return text.getDoubleValue();
}

juce::String semitonesText (double semitones)
{
    return plusSign (semitones) + fixedText (semitones, 2);
}

juce::String frequencyText (double cutoff)
{
    return hertzText (cutoffToHz (cutoff));
}

double readFrequency (const juce::String& text)
{
    // The unit is filtered out of the number, so the "k" has to be looked for in the original
    // text: "1.5 kHz" gives 1.5 and then 1500 Hz. A minus sign is filtered out too.
    const auto number = readNumber (text.retainCharacters (".0123456789"));
    return hzToCutoff (text.containsIgnoreCase ("k") ? number * 1000.0 : number);
}

double readPan (const juce::String& typed)
{
    const auto text = typed.trim().toLowerCase();
    // The last character is taken as the side: "30L" gives 0.3 and then -0.3. Text that ends in
    // neither letter gives 0, the centre.
    const auto amount = readNumber (text.dropLastCharacters (1)) / 100.0;
    return text.endsWithChar ('r') ? amount : text.endsWithChar ('l') ? -amount : 0.0;
}

// The limits and the default are on the stored cutoff scale; only the text is in hertz.
constexpr Format cutoffFormat { .minimum = 0.0f,
                                .maximum = (float) maxCutoff,
                                .defaultValue = 70.0f,
                                .centred = true,
                                .toText = frequencyText,
                                .fromText = readFrequency };

// Levels are stored as 0 to 100, so the text needs no factor, unlike that of amountFormat.
constexpr Format sendFormat { .minimum = 0.0f,
                              .maximum = 100.0f,
                              .defaultValue = 0.0f,
                              .pixelsPerUnit = 20.0f,
                              .toText = [] (double level) { return wholeText (level) + "%"; },
                              .fromText = readNumber };

constexpr Format tuneFormat {
    .minimum = -24.0f, .maximum = 24.0f, .defaultValue = 0.0f, .toText = semitonesText, .fromText = readNumber
};

constexpr Format bpmFormat { .minimum = 32.0f,
                             .maximum = 320.0f,
                             .defaultValue = 145.0f,
                             .toText = [] (double bpm) { return fixedText (bpm, 1); },
                             .fromText = readNumber };

constexpr Format freeTimeFormat { .minimum = 5.0f,
                                  .maximum = 2500.0f,
                                  .defaultValue = (float) defaultFreeTimeMs,
                                  .pixelsPerUnit = 10.0f,
                                  .toText = [] (double milliseconds) { return fixedText (milliseconds, 2) + "ms"; },
                                  .fromText = readNumber };

// The filter on typed text drops the unit and a plus sign but keeps the minus, so "+3.5dB" gives
// 3.5 and "-6dB" gives -6.
constexpr Format gainFormat {
    .minimum = -24.0f,
    .maximum = 6.0f,
    .defaultValue = 0.0f,
    .wheelStep = 0.01f,
    .centred = true,
    .toText = [] (double gain)
    { return juce::exactlyEqual (gain, 0.0) ? juce::String ("+0.0dB") : decibelsText (gain); },
    .fromText = [] (const juce::String& text) { return readNumber (text.retainCharacters (".0123456789-")); }
};

// Pitch is stored as a note but shown and typed as semitones from untransposedNote. A stored 67
// appears as 7 semitones up, and a typed "-12" is stored as 48. The limits are notes, so they
// allow -59 to 67 semitones.
constexpr Format pitchFormat { .minimum = 1.0f,
                               .maximum = 127.0f,
                               .defaultValue = (float) untransposedNote,
                               .toText = [] (double note) { return semitonesText (note - untransposedNote); },
                               .fromText = [] (const juce::String& text)
                               { return readNumber (text) + untransposedNote; } };

constexpr Format panFormat { .minimum = -1.0f,
                             .maximum = 1.0f,
                             .defaultValue = 0.0f,
                             .wheelStep = 0.01f,
                             .pixelsPerUnit = 150.0f,
                             .centred = true,
                             .toText = panText,
                             .fromText = readPan };

// Envelope amounts are stored as -1 to 1 and shown as percentages: 0.25 appears as 25%, and a
// typed "40" becomes 0.4. One wheel step is a tenth of a percent. Only the drag distance differs
// between the lists, so it is the parameter.
constexpr Format amountFormat (float pixelsPerUnit)
{
    return { .minimum = -1.0f,
             .maximum = 1.0f,
             .defaultValue = 0.0f,
             .wheelStep = 0.001f,
             .pixelsPerUnit = pixelsPerUnit,
             .toText = [] (double amount) { return wholeText (amount * 100.0) + "%"; },
             .fromText = [] (const juce::String& text) { return readNumber (text) / 100.0; } };
}

//==============================================================================
/** Without a row: the smallest value of several selected sample rows, or else the top row's. */
template <double (SampleListState::*get) (int) const>
double readSampleRows (Controller& controller, int row)
{
    const auto& state = controller.getSampleListState();

    if (row != -1 || ! controller.isMultipleSelection (ListType::sample))
        return (state.*get) (std::max (0, row));

    // Starts at the largest double so that the first row visited replaces it: 120, 98 and 140 give
    // 98.
    auto smallest = std::numeric_limits<double>::max();
    controller.forEachRow (ListType::sample, Controller::Scope::selected,
                           [&] (int selected) { smallest = std::min (smallest, (state.*get) (selected)); });
    return smallest;
}

// Reads from a list's state, which is fetched anew at each call. The row is passed on as it is, so
// the getter itself has to cope with -1.
template <auto getState, auto get>
double readWith (Controller& controller, int row)
{
    return ((controller.*getState)().*get) (row);
}

// Reads through a getter of the controller itself. Given a single template argument, only this
// overload fits, since the second argument of the other cannot be deduced.
template <auto get>
double readWith (Controller& controller, int row)
{
    return (controller.*get) (row);
}

// Writes to a list's state without treating -1 specially; the setter receives it like any other
// row.
template <auto getState, auto set>
void writeWith (Controller& controller, int row, double value)
{
    ((controller.*getState)().*set) (row, value);
}

template <auto getState, auto set, auto setForSelection>
void writeWith (Controller& controller, int row, double value)
{
    // Without a row the value goes to the controller's setter for the selection. The call in the
    // other branch has two template arguments and so picks the overload above, not this one again.
    if (row == -1)
        (controller.*setForSelection) (value);
    else
        writeWith<getState, set> (controller, row, value);
}

// Short names for the controller's list getters, to be passed as template arguments in the
// bindings.
constexpr auto samples = &Controller::getSampleListState;
constexpr auto amplitudes = &Controller::getAmplitudeListState;
constexpr auto filters = &Controller::getFilterListState;
constexpr auto pitches = &Controller::getPitchListState;
constexpr auto effects = &Controller::getEffectListState;

// The list type and the state getter are given separately and must name the same list, because
// RowWidget uses the first and the read and write functions use the second.
constexpr Binding cutoff { ListType::filter, readWith<filters, &FilterListState::getFilterCutoff>,
                           writeWith<filters, &FilterListState::setFilterCutoff> };
constexpr Binding filterAmount { ListType::filter, readWith<filters, &FilterListState::getFilterEnvAmount>,
                                 writeWith<filters, &FilterListState::setFilterEnvAmount> };
constexpr Binding pitchAmount { ListType::pitch, readWith<pitches, &PitchListState::getPitchEnvAmount>,
                                writeWith<pitches, &PitchListState::setPitchEnvAmount> };
// Reading goes through the controller, while a write goes to the list for a bound row and to the
// selection for -1.
constexpr Binding pitch { ListType::pitch, readWith<&Controller::getPitch>,
                          writeWith<pitches, &PitchListState::setPitch, &Controller::setPitchForSelection> };
constexpr Binding delaySend { ListType::effect, readWith<&Controller::getDelaySend>,
                              writeWith<effects, &EffectListState::setDelaySend> };
constexpr Binding reverbSend { ListType::effect, readWith<&Controller::getReverbSend>,
                               writeWith<effects, &EffectListState::setReverbSend> };
constexpr Binding plateSend { ListType::effect, readWith<&Controller::getPlateSend>,
                              writeWith<effects, &EffectListState::setPlateSend> };
// Reading and writing are not symmetrical for several selected rows: tunings of 3 and 5 show as 3,
// and an edit then hands one value to setTuneForSelection. The two bindings below work the same
// way.
constexpr Binding tune { ListType::sample, readSampleRows<&SampleListState::getTune>,
                         writeWith<samples, &SampleListState::setTune, &Controller::setTuneForSelection> };
constexpr Binding bpm { ListType::sample, readSampleRows<&SampleListState::getBpm>,
                        writeWith<samples, &SampleListState::setBpm, &Controller::setBpmForSelection> };
constexpr Binding freeTime { ListType::sample, readSampleRows<&SampleListState::getFreeTime>,
                             writeWith<samples, &SampleListState::setFreeTime, &Controller::setFreeTimeForSelection> };
constexpr Binding sampleGain { ListType::sample, readWith<samples, &SampleListState::getGain>,
                               writeWith<samples, &SampleListState::setGain> };
constexpr Binding amplitudeGain { ListType::amplitude, readWith<amplitudes, &AmplitudeListState::getGain>,
                                  writeWith<amplitudes, &AmplitudeListState::setGain> };
constexpr Binding pan { ListType::amplitude, readWith<&Controller::getAmplitudePan>,
                        writeWith<amplitudes, &AmplitudeListState::setPan> };
} // namespace

CutoffCell::CutoffCell (Controller& c) : ValueCell (c, cutoffFormat, cutoff) {}
DelayCell::DelayCell (Controller& c) : ValueCell (c, sendFormat, delaySend) {}
ReverbCell::ReverbCell (Controller& c) : ValueCell (c, sendFormat, reverbSend) {}
PlateCell::PlateCell (Controller& c) : ValueCell (c, sendFormat, plateSend) {}
TuneCell::TuneCell (Controller& c) : ValueCell (c, tuneFormat, tune) {}
BPMCell::BPMCell (Controller& c) : ValueCell (c, bpmFormat, bpm) {}
FreeTimeCell::FreeTimeCell (Controller& c) : ValueCell (c, freeTimeFormat, freeTime) {}
PitchCell::PitchCell (Controller& c) : ValueCell (c, pitchFormat, pitch) {}
PanCell::PanCell (Controller& c) : ValueCell (c, panFormat, pan) {}

// A list other than the filter list gets the pitch amount, with fewer pixels per unit. The format
// made here is a temporary that ends with the base constructor call, so the cell must keep copies
// and no reference to it.
ADSRCell::ADSRCell (Controller& c, ListType list)
    : ValueCell (c, amountFormat (list == ListType::filter ? 150.0f : 66.0f),
                 list == ListType::filter ? filterAmount : pitchAmount)
{
}

// Both targets share one format, and the target only decides whether the gain lies in the sample
// list or the amplitude list.
GainCell::GainCell (Controller& c, GainTarget target)
    : ValueCell (c, gainFormat, target == GainTarget::sample ? sampleGain : amplitudeGain)
{
}
} // namespace zv
