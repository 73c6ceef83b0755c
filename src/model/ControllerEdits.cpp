// The controller's edits and queries over the selection.

#include "model/Controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv
{
// The lock is held from the choice of rows to the last call, so no other thread can insert or
// remove rows in between. With five rows and one selected, Scope::selected reaches that one and
// Scope::selectedOrAll all five; with two selected, both reach those two. The edit gets positions,
// so it must not add or remove rows itself.
void Controller::forEachRow (ListType list, Scope scope, const std::function<void (int)>& edit)
{
    const juce::ScopedLock lock (documentLock);

    if (scope == Scope::selected || isMultipleSelection (list))
    {
        for (const auto row : selection.getSelectedRows (list))
            edit (row);
    }
    else
    {
        for (int row = 0; row < getListState (list).rowCount(); ++row)
            edit (row);
    }
}

// Finds the type from the object's address: its place in listStates is its ListType, the same rule
// by which getListState() indexes the array. The state must be one of those five; another object
// would give 5, which is no list.
ListType Controller::typeOf (const ListStateBase& state) const
{
    return ListType (std::find (listStates.begin(), listStates.end(), &state) - listStates.begin());
}

// State and setter are deduced separately, so a setter of ListStateBase works on any list, while
// one from another list's class does not compile. Capturing by reference is enough, since
// forEachRow() runs the edits before it returns.
template <typename State, typename Setter, typename Value>
void Controller::setRows (State& state, Setter setter, Scope scope, const Value& value)
{
    forEachRow (typeOf (state), scope, [&] (int row) { (state.*setter) (row, value); });
}

// With fewer than two rows selected, this and the four setters below change every row of their
// list, so a value set while one row is selected is not limited to that row.
void Controller::setLengthForSelection (int value)
{
    setRows (sampleListState, &SampleListState::setLength, Scope::selectedOrAll, value);
}

void Controller::setTuneForSelection (double value)
{
    setRows (sampleListState, &SampleListState::setTune, Scope::selectedOrAll, value);
}

void Controller::setFreeTimeForSelection (double value)
{
    setRows (sampleListState, &SampleListState::setFreeTime, Scope::selectedOrAll, value);
}

void Controller::setBpmForSelection (double value)
{
    setRows (sampleListState, &SampleListState::setBpm, Scope::selectedOrAll, value);
}

void Controller::setPitchForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitch, Scope::selectedOrAll, value);
}

// From here to setFilterFixedLengthForSelection() the scope is the selected rows alone, so with
// none selected the call changes nothing.
void Controller::setBpmEnableForSelection (bool value)
{
    setRows (sampleListState, &SampleListState::setBpmEnable, Scope::selected, value);
}

void Controller::setStretchDivForSelection (double value)
{
    setRows (sampleListState, &SampleListState::setStretchDiv, Scope::selected, value);
}

void Controller::setSpeedForSelection (double value)
{
    setRows (sampleListState, &SampleListState::setSpeed, Scope::selected, value);
}

void Controller::setLoopFadeForSelection (double value)
{
    setRows (sampleListState, &SampleListState::setLoopFade, Scope::selected, value);
}

void Controller::setLoopLengthForSelection (int value)
{
    setRows (sampleListState, &SampleListState::setLoopLength, Scope::selected, value);
}

void Controller::setLoopEnableForSelection (bool value)
{
    setRows (sampleListState, &SampleListState::setLoopEnable, Scope::selected, value);
}

void Controller::setPanForSelection (double value)
{
    setRows (amplitudeListState, &AmplitudeListState::setPan, Scope::selected, value);
}

void Controller::setAmpAttackForSelection (double value)
{
    setRows (amplitudeListState, &AmplitudeListState::setAmpAttack, Scope::selected, value);
}

void Controller::setAmpHoldForSelection (double value)
{
    setRows (amplitudeListState, &AmplitudeListState::setAmpHold, Scope::selected, value);
}

void Controller::setAmpDecayForSelection (double value)
{
    setRows (amplitudeListState, &AmplitudeListState::setAmpDecay, Scope::selected, value);
}

void Controller::setAmpSustainForSelection (double value)
{
    setRows (amplitudeListState, &AmplitudeListState::setAmpSustain, Scope::selected, value);
}

void Controller::setAmpReleaseForSelection (double value)
{
    setRows (amplitudeListState, &AmplitudeListState::setAmpRelease, Scope::selected, value);
}

void Controller::setAmpFixedLengthForSelection (bool value)
{
    setRows (amplitudeListState, &AmplitudeListState::setFixedLength, Scope::selected, value);
}

void Controller::setPitchAttackForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitchAttack, Scope::selected, value);
}

void Controller::setPitchHoldForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitchHold, Scope::selected, value);
}

void Controller::setPitchDecayForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitchDecay, Scope::selected, value);
}

void Controller::setPitchSustainForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitchSustain, Scope::selected, value);
}

void Controller::setPitchReleaseForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitchRelease, Scope::selected, value);
}

void Controller::setPitchEnvAmountForSelection (double value)
{
    setRows (pitchListState, &PitchListState::setPitchEnvAmount, Scope::selected, value);
}

void Controller::setPitchFixedLengthForSelection (bool value)
{
    setRows (pitchListState, &PitchListState::setFixedLength, Scope::selected, value);
}

void Controller::setFilterTypeForSelection (FilterType value)
{
    setRows (filterListState, &FilterListState::setFilterType, Scope::selected, value);
}

void Controller::setFilterCutoffForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterCutoff, Scope::selected, value);
}

void Controller::setFilterResForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterRes, Scope::selected, value);
}

void Controller::setFilterEnvAmountForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterEnvAmount, Scope::selected, value);
}

void Controller::setFilterAttackForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterAttack, Scope::selected, value);
}

void Controller::setFilterHoldForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterHold, Scope::selected, value);
}

void Controller::setFilterDecayForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterDecay, Scope::selected, value);
}

void Controller::setFilterSustainForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterSustain, Scope::selected, value);
}

void Controller::setFilterReleaseForSelection (double value)
{
    setRows (filterListState, &FilterListState::setFilterRelease, Scope::selected, value);
}

void Controller::setFilterFixedLengthForSelection (bool value)
{
    setRows (filterListState, &FilterListState::setFixedLength, Scope::selected, value);
}

void Controller::setGainForSelection (double decibels, GainTarget target)
{
    if (target == GainTarget::sample)
        setRows (sampleListState, &SampleListState::setGain, Scope::selected, decibels);
    else if (target == GainTarget::amplitude)
        setRows (amplitudeListState, &AmplitudeListState::setGain, Scope::selected, decibels);
}

// A multiple selection outranks the row: with rows 1 and 2 selected and row 4 passed, rows 1 and 2
// change and row 4 does not. The lock spans the test and the edit, so the selection cannot change
// between them.
void Controller::setPlayModeForSelection (PlayMode mode, int row)
{
    const juce::ScopedLock lock (documentLock);

    if (row == -1 || isMultipleSelection (ListType::sample))
        setRows (sampleListState, &SampleListState::setPlayMode, Scope::selected, mode);
    else
        sampleListState.setPlayMode (row, mode);
}

void Controller::setColourForSelection (RowColour colour, ListType list)
{
    setRows (getListState (list), &ListStateBase::setColour, Scope::selectedOrAll, colour);
}

juce::Colour Controller::getRowColour (int row, ListType list) const
{
    return layout->getSkinColour (skinKeyOf (getListState (list).getColour (row)));
}

//==============================================================================
void Controller::setFollowRuleForSelection (FollowRule rule, ListType list)
{
    setRows (getListState (list), &ListStateBase::setFollowRule, Scope::selectedOrAll, rule);
}

void Controller::setStepChoiceForSelection (int rowId, ListType list)
{
    setRows (getListState (list), &ListStateBase::setStepChoice, Scope::selectedOrAll, rowId);
}

void Controller::setRandomRangeForSelection (std::pair<int, int> rowIds, ListType list)
{
    setRows (getListState (list), &ListStateBase::setRandomRange, Scope::selectedOrAll, rowIds);
}

void Controller::setRandomChoicesForSelection (const std::set<int>& rowIds, ListType list)
{
    setRows (getListState (list), &ListStateBase::setRandomChoices, Scope::selectedOrAll, rowIds);
}

// The ids go into one store shared by all lists, so copying from another list replaces them.
// Copying a row without choices empties it, and hasCopiedChoices() then returns false.
void Controller::copyRandomChoices (int row, ListType list)
{
    const juce::ScopedLock lock (documentLock);
    copiedChoices = getListState (list).getRandomChoices (row);
}

bool Controller::hasCopiedChoices() const
{
    const juce::ScopedLock lock (documentLock);
    return ! copiedChoices.empty();
}

void Controller::pasteRandomChoices (int row, bool toMany, ListType list)
{
    const juce::ScopedLock lock (documentLock);
    auto& state = getListState (list);
    // The stored set itself shrinks: {3, 7, 9} becomes {3, 9} when the list has no row with id 7,
    // and later pastes lack it too, even into a list that has it.
    std::erase_if (copiedChoices, [&] (int id) { return state.getIndexForRowId (id) == -1; });

    if (toMany)
        setRandomChoicesForSelection (copiedChoices, list);
    else
        state.setRandomChoices (row, copiedChoices);
}

//==============================================================================
void Controller::setSampleStart (double position, bool snap)
{
    setSelectedMarker (&SampleListState::setSampleStart, position, snap);
}

void Controller::setSampleEnd (double position, bool snap)
{
    setSelectedMarker (&SampleListState::setSampleEnd, position, snap);
}

void Controller::setSampleStartForRow (double position, int row)
{
    setMarker (&SampleListState::setSampleStart, position, row);
}

void Controller::setSampleEndForRow (double position, int row)
{
    setMarker (&SampleListState::setSampleEnd, position, row);
}

// Start and end share this path through a pointer to the state's setter. Snapping needs a
// registered editor, which supplies the grid, and a loaded file, which supplies the length and
// rate; without both, the position is passed on as given.
void Controller::setSelectedMarker (MarkerSetter setter, double position, bool snap)
{
    const juce::ScopedLock lock (documentLock);
    const auto row = getSingleSelectedRow (ListType::sample);

    if (row == -1)
        return;

    const auto data = sampleListState.getAudioData (row);
    const auto snaps = snap && sampleEditor != nullptr && data != nullptr;

    if (snaps)
        position = snapToGrid (position, sampleEditor->getGridMode(), data->getNumFrames(), data->getSampleRate(),
                               sampleListState.getBpm (row));

    setMarker (setter, position, row);

    // Told after setMarker(), so that the editor can read the snapped marker, which may differ
    // from the position passed in.
    if (snaps)
        sampleEditor->updateMarkers();
}

void Controller::setMarker (MarkerSetter setter, double position, int row)
{
    const juce::ScopedLock lock (documentLock);

    // The NaN test is needed because std::clamp passes NaN through, and converting it to an
    // integer is undefined. Other positions are clamped, scaled and cut to a whole frame: 0.3 of
    // 1001 frames gives 300, and 1.2 gives 1001.
    if (const auto data = sampleListState.getAudioData (row); data != nullptr && ! std::isnan (position))
        (sampleListState.*setter) (row, (juce::int64) (data->getNumFrames() * std::clamp (position, 0.0, 1.0)));

    sendChangeMessage();
}

double Controller::snapToGrid (double position, GridMode grid, juce::int64 frames, double sampleRate, double bpm)
{
    // Written as a negated test of valid input so that NaN, which fails these comparisons, returns
    // here too. A zero tempo, rate or length never becomes a divisor.
    if (! (position >= 0.0 && position <= 1.0 && bpm > 0.0 && sampleRate > 0.0 && frames > 0))
        return position;

    constexpr double beatsPerLine[] { 4.0, 1.0, 0.25 };
    const auto gridSeconds = beatsPerLine[(int) grid] * 60.0 / bpm;
    const auto fileSeconds = (double) frames / sampleRate;
    const auto snappedSeconds = std::round (position * fileSeconds / gridSeconds) * gridSeconds;

    return std::clamp (snappedSeconds / fileSeconds, 0.0, 1.0);
}

void Controller::detectBpm (int row)
{
    const juce::ScopedLock lock (documentLock);
    const auto data = sampleListState.getAudioData (row);

    // Zero frames would give an infinite tempo, which the halving loop could never bring down.
    if (data == nullptr || data->getNumFrames() == 0)
        return;

    // Starts with the whole file as one beat, then halves or doubles into range: 2 s gives 30, 60,
    // then 120 bpm; 0.2 s gives 300, then 150. Halving ends above 110 and doubling below 160, so
    // neither loop undoes the other.
    auto bpm = 60.0 / ((double) data->getNumFrames() / data->getSampleRate());

    while (bpm > 220.0)
        bpm /= 2.0;

    while (bpm < 80.0)
        bpm *= 2.0;

    sampleListState.setBpm (row, bpm);
}

//==============================================================================
SampleRowSettings Controller::getSelectedSampleStep() const
{
    // Asked before locking, so that this call to the owner does not run under the document lock.
    const auto sixtyFourthSeconds = owner.getSixtyFourthSeconds();
    const juce::ScopedLock lock (documentLock);
    const auto row = getSingleSelectedRow (ListType::sample);
    SampleRowSettings settings;

    if (row == -1)
        return settings;

    const auto data = sampleListState.getAudioData (row);
    const auto sampleRate = data != nullptr ? data->getSampleRate() : 0;
    settings.totalFrames = settings.sampleEnd = data != nullptr ? data->getNumFrames() : 0;
    sampleListState.getSettings (row, settings);

    const auto stepFrames = sixtyFourthSeconds * sampleRate * settings.length;
    // The comparison turns a negative or NaN product into 0, and the cap keeps the conversion
    // within int, beyond which it is undefined. With 0.03125 s per 64th, 44100 Hz and a length of
    // 16, the result is 22050 frames.
    settings.stepFrames = stepFrames > 0.0 ? (int) std::min (stepFrames, (double) std::numeric_limits<int>::max()) : 0;
    return settings;
}

// Has to stay above its three callers, since its return type is deduced from the body. Without a
// single selected row it returns a value-initialised record of the type that getStep() yields.
template <typename State>
auto Controller::getSelectedStep (const State& state) const
{
    const juce::ScopedLock lock (documentLock);
    const auto row = getSingleSelectedRow (typeOf (state));
    return row != -1 ? state.getStep (row) : decltype (state.getStep (row)) {};
}

AmplitudeStepValues Controller::getSelectedAmplitudeStep() const
{
    return getSelectedStep (amplitudeListState);
}

PitchStepValues Controller::getSelectedPitchStep() const
{
    return getSelectedStep (pitchListState);
}

FilterStepValues Controller::getSelectedFilterStep() const
{
    return getSelectedStep (filterListState);
}

//==============================================================================
int Controller::firstSelectedRow() const
{
    constexpr int noRow = -2; // -1 would read the list's start rule
    const auto rows = selection.getSelectedRows();
    return rows.empty() ? noRow : *rows.begin();
}

// In this and the next three getters the list picks the state to read, not the rows, which come
// from the selection as it stands.
FollowRule Controller::getSelectionFollowRule (ListType list) const
{
    return getListState (list).getFollowRule (firstSelectedRow());
}

int Controller::getSelectionStepRepeat (ListType list) const
{
    return getListState (list).getStepRepeat (firstSelectedRow());
}

std::set<int> Controller::getSelectionRandomChoices (ListType list) const
{
    return getListState (list).getRandomChoices (firstSelectedRow());
}

int Controller::getSelectionStepChoicePosition (ListType list) const
{
    const auto& state = getListState (list);
    // Index 2 becomes position 3; a removed target is looked up as -1 and so becomes 0.
    return state.getIndexForRowId (state.getStepChoice (firstSelectedRow())) + 1;
}

// Compares each row with the first. With no rows the predicate never runs, so begin() is not
// dereferenced and the answer is true; a single row is compared with itself.
template <typename Getter>
bool Controller::isSameInSelection (Getter valueOfRow) const
{
    const juce::ScopedLock lock (documentLock);
    const auto rows = selection.getSelectedRows();

    return std::all_of (rows.begin(), rows.end(),
                        [&] (int row) { return valueOfRow (row) == valueOfRow (*rows.begin()); });
}

bool Controller::selectionHasSameFollowRule (ListType list) const
{
    return isSameInSelection ([&] (int row) { return getListState (list).getFollowRule (row); });
}

bool Controller::selectionHasSameStepChoice (ListType list) const
{
    const auto& state = getListState (list);
    // Compares positions rather than ids, so two rows whose different targets have both been
    // removed count as the same, at -1 each.
    return isSameInSelection ([&] (int row) { return state.getIndexForRowId (state.getStepChoice (row)); });
}

bool Controller::selectionHasSameRandomChoices (ListType list) const
{
    return isSameInSelection ([&] (int row) { return getListState (list).getRandomChoices (row); });
}

bool Controller::selectionHasSamePlayMode() const
{
    return isSameInSelection ([this] (int row) { return sampleListState.getPlayMode (row); });
}

bool Controller::selectionHasSameLength() const
{
    return isSameInSelection ([this] (int row) { return sampleListState.getLength (row); });
}
} // namespace zv
