#pragma once

#include "model/AmplitudeListState.h"
#include "model/DocumentOwner.h"
#include "model/EffectListState.h"
#include "model/FilterListState.h"
#include "model/ModulationState.h"
#include "model/PitchListState.h"
#include "model/SampleListState.h"
#include "model/SampleMarkerView.h"
#include "model/SelectionModel.h"
#include "model/Undo.h"
#include "skin/LayoutHelperWrapper.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <functional>

namespace zv
{
/** The instrument's document, and the one way in which the editor changes it.

    Its own change message announces the selection, the visible list, sample markers and undo. Hosts restore state on
    any thread, so every operation takes the document lock by itself, and the rows may change between two calls. The
    audio thread reads the preview steps and nothing else.
*/
class Controller : public juce::ChangeBroadcaster, private juce::AsyncUpdater
{
public:
    explicit Controller (DocumentOwner& documentOwner);
    ~Controller() override;

    /** The single selection was moved one row up or down. */
    juce::ChangeBroadcaster selectionMovedBroadcaster;

    /** The panel request, the lower view or the insert-panel flag changed. */
    juce::ChangeBroadcaster panelBroadcaster;

    //==============================================================================
    /** Guards the six trees, the selection, the panel fields and the undo history. Hold it while walking a tree, and
        never while calling the host or waiting for the message thread.
    */
    const juce::CriticalSection& getDocumentLock() const { return documentLock; }

    ListStateBase& getListState (ListType list) { return *listStates[(size_t) list]; }
    const ListStateBase& getListState (ListType list) const { return *listStates[(size_t) list]; }
    SampleListState& getSampleListState() { return sampleListState; }
    AmplitudeListState& getAmplitudeListState() { return amplitudeListState; }
    FilterListState& getFilterListState() { return filterListState; }
    PitchListState& getPitchListState() { return pitchListState; }
    EffectListState& getEffectListState() { return effectListState; }
    ModulationState& getModulationState() { return modulationState; }
    Undo& getUndo() { return undoHistory; }

    static constexpr size_t numStates = numLists + 1;

    /** The five lists and the routes, in the order in which a state stores them. */
    std::array<hwk::ValueTreeWrapper*, numStates> getStates();

    void undo();
    bool canUndo() const { return undoHistory.canUndo(); }

    ListTab getVisibleList() const { return ListTab (owner.getVisibleList()); }
    void setVisibleList (ListTab tab);
    juce::String getSkinName() const { return owner.getSkinName(); }
    double getUIScale() const { return (double) owner.getUIScale(); }
    std::vector<VoicePosition> getVoicePositions() { return owner.getVoicePositions(); }

    /** Where the sample chooser opens. Message thread. */
    juce::File getLastSampleFolder() const { return lastSampleFolder; }
    void setLastSampleFolder (const juce::File& folder) { lastSampleFolder = folder; }

    /** The sample row editor registers itself while it lives, and null when it goes. Message thread. */
    void setSampleEditor (SampleMarkerView* editor) { sampleEditor = editor; }

    //==============================================================================
    /** Changing it directly announces nothing. */
    SelectionModel& getSelection() { return selection; }
    const SelectionModel& getSelection() const { return selection; }

    ListType getCurrentListType() const { return selection.getListType(); }
    int getSingleSelectedRow (ListType list) const { return selection.getSingleSelectedRow (list); }
    bool isMultipleSelection (ListType list) const { return selection.hasMultipleSelected (list); }
    bool hasSingleSelection (ListType list) const { return selection.getSelectedRows (list).size() == 1; }
    bool isRowSelected (int row, ListType list) const { return selection.isSelected (row, list); }

    /** Also makes the lower view that list's row editor, if it has one. */
    void selectRow (int row, ListType list, bool clearFirst);
    void toggleRowSelection (int row, ListType list);
    void deselectRow (int row, ListType list);

    /** Move a single selection, and its list's preview step with it when one is set. */
    void selectNextRow() { moveSelectionAndPreview (1); }
    void selectPreviousRow() { moveSelectionAndPreview (-1); }

    /** Delete removes the single selected row; the up and down arrows move the selection. */
    bool keyPressed (const juce::KeyPress& key);

    //==============================================================================
    PanelRequest getPanelRequest() const;
    LowerView getLowerView() const;
    bool isInsertPanelShown() const;

    /** Shows a list's row editor and adds the row to the selection. The effect list has no row editor. */
    void openRowEditor (int row, ListType list);

    void requestDelayPopup() { request (PanelRequest::delayPopup); }
    void requestPlatePopup() { request (PanelRequest::platePopup); }
    void requestClosePopups() { request (PanelRequest::closePopups); }

    /** Asks for the plate's popup instead while the header's reverb controls serve the plate. */
    void requestReverbPopup();

    // True, once, when that is the pending request.
    bool takeDelayPopupRequest() { return takeRequest (PanelRequest::delayPopup); }
    bool takeReverbPopupRequest() { return takeRequest (PanelRequest::reverbPopup); }
    bool takePlatePopupRequest() { return takeRequest (PanelRequest::platePopup); }
    bool takeClosePopupsRequest() { return takeRequest (PanelRequest::closePopups); }

    /** Forgets the request and closes the row editor. */
    void resetPanelRequest();

    /** Shows the insert panel when that sample row has an insert, and hides it when not. */
    void updateInsertPanel (int row);
    void hideInsertPanel();

    //==============================================================================
    /** Appends one sample row per path and requests the files. The first samples also give every empty list a row,
        and make every list start at its first row.
    */
    void addSampleFiles (const juce::StringArray& paths);

    /** Requests the file of every row of a "SampleList" tree. */
    void requestSamples (const juce::ValueTree& sampleTree);

    /** Waits until every sample row's file has loaded or failed; false when the time ran out first.
        Call it without the document lock.
    */
    bool waitForSamples (int timeoutMs);

    /** Empties the selection and inserts a default row; -1 appends. Sample rows come from addSampleFiles only. */
    void addRow (int position, ListType list);

    /** Only the sample list can lose its last row. */
    void deleteRow (int row, ListType list);

    //==============================================================================
    /** The row that the player plays at every step in place of following the rules, or -1. Lock-free. */
    int getPreviewStep (ListType list) const noexcept { return previewSteps[(size_t) list].load(); }
    void setPreviewStep (ListType list, int row) noexcept { previewSteps[(size_t) list].store (row); }

    /** Every list follows its rules again, and the change message tells the views of the preview steps. */
    void clearPreviewSteps();

    //==============================================================================
    /** The rows of a list that an edit reaches. */
    enum class Scope
    {
        selected,     // its selected rows, if any
        selectedOrAll // its selected rows when there are two or more, otherwise every row
    };

    /** Calls the edit for each row of the scope, top to bottom, holding the document lock. */
    void forEachRow (ListType list, Scope scope, const std::function<void (int row)>& edit);

    // These reach Scope::selectedOrAll.
    void setLengthForSelection (int value);
    void setTuneForSelection (double value);
    void setFreeTimeForSelection (double value);
    void setBpmForSelection (double value);
    void setPitchForSelection (double value);
    void setColourForSelection (RowColour colour, ListType list);
    void setFollowRuleForSelection (FollowRule rule, ListType list);
    void setStepChoiceForSelection (int rowId, ListType list);
    void setRandomRangeForSelection (std::pair<int, int> rowIds, ListType list);
    void setRandomChoicesForSelection (const std::set<int>& rowIds, ListType list);

    // These reach Scope::selected.
    void setGainForSelection (double decibels, GainTarget target);
    void setBpmEnableForSelection (bool value);
    void setStretchDivForSelection (double value);
    void setSpeedForSelection (double value);
    void setLoopFadeForSelection (double value);
    void setLoopLengthForSelection (int value);
    void setLoopEnableForSelection (bool value);
    void setPanForSelection (double value);
    void setAmpAttackForSelection (double value);
    void setAmpHoldForSelection (double value);
    void setAmpDecayForSelection (double value);
    void setAmpSustainForSelection (double value);
    void setAmpReleaseForSelection (double value);
    void setAmpFixedLengthForSelection (bool value);
    void setPitchAttackForSelection (double value);
    void setPitchHoldForSelection (double value);
    void setPitchDecayForSelection (double value);
    void setPitchSustainForSelection (double value);
    void setPitchReleaseForSelection (double value);
    void setPitchEnvAmountForSelection (double value);
    void setPitchFixedLengthForSelection (bool value);
    void setFilterTypeForSelection (FilterType value);
    void setFilterCutoffForSelection (double value);
    void setFilterResForSelection (double value);
    void setFilterEnvAmountForSelection (double value);
    void setFilterAttackForSelection (double value);
    void setFilterHoldForSelection (double value);
    void setFilterDecayForSelection (double value);
    void setFilterSustainForSelection (double value);
    void setFilterReleaseForSelection (double value);
    void setFilterFixedLengthForSelection (bool value);

    /** Reaches two or more selected sample rows; otherwise the given row, or for -1 the single selected one. */
    void setPlayModeForSelection (PlayMode mode, int row);

    void copyRandomChoices (int row, ListType list);
    bool hasCopiedChoices() const;

    /** Drops the copied ids that the list lacks, then pastes to the row (-1: the start rule) or Scope::selectedOrAll.
     */
    void pasteRandomChoices (int row, bool toMany, ListType list);

    void setRowColour (int row, ListType list, RowColour colour) { getListState (list).setColour (row, colour); }
    juce::Colour getRowColour (int row, ListType list) const;

    //==============================================================================
    // Markers of the single selected sample row, or of a given one, from a position of 0 to 1 in its file.
    void setSampleStart (double position, bool snap);
    void setSampleEnd (double position, bool snap);
    void setSampleStartForRow (double position, int row);
    void setSampleEndForRow (double position, int row);

    /** The nearest grid line, counted from the start of the file. A position or file that has none stays as it is. */
    static double snapToGrid (double position, GridMode grid, juce::int64 frames, double sampleRate, double bpm);

    /** Takes the row's file for a power of two of beats, and sets the tempo of 80 to 220 that this gives. */
    void detectBpm (int row);

    //==============================================================================
    // The single selected row of that list, or a default record. Frame counts are 0 until the file has loaded.
    SampleRowSettings getSelectedSampleStep() const;
    AmplitudeStepValues getSelectedAmplitudeStep() const;
    PitchStepValues getSelectedPitchStep() const;
    FilterStepValues getSelectedFilterStep() const;

    double getDelaySend (int row) const { return effectListState.getSends (row).delay; }
    double getReverbSend (int row) const { return effectListState.getSends (row).reverb; }
    double getPlateSend (int row) const { return effectListState.getSends (row).plate; }
    double getAmplitudePan (int row) const { return amplitudeListState.getStep (row).pan; }
    double getPitch (int row) const { return pitchListState.getStep (row == -1 ? 0 : row).pitch; }

    // Of the first selected row; the attribute's default when nothing is selected.
    FollowRule getSelectionFollowRule (ListType list) const;
    int getSelectionStepRepeat (ListType list) const;
    std::set<int> getSelectionRandomChoices (ListType list) const;

    /** The jump target's position, counted from 1; 0 when it has been removed. */
    int getSelectionStepChoicePosition (ListType list) const;

    // True for fewer than two selected rows too.
    bool selectionHasSameFollowRule (ListType list) const;
    bool selectionHasSameStepChoice (ListType list) const;
    bool selectionHasSameRandomChoices (ListType list) const;
    bool selectionHasSamePlayMode() const;
    bool selectionHasSameLength() const;

private:
    using MarkerSetter = void (SampleListState::*) (int, juce::int64);

    /** The sample cache has news. */
    void handleAsyncUpdate() override;

    bool moveSelection (int rows);
    void moveSelectionAndPreview (int rows);
    void request (PanelRequest newRequest);
    bool takeRequest (PanelRequest served);
    void insertDefaultRow (int position, ListType list);
    void setSelectedMarker (MarkerSetter setter, double position, bool snap);
    void setMarker (MarkerSetter setter, double position, int row);
    ListType typeOf (const ListStateBase& state) const;
    int firstSelectedRow() const;

    template <typename State, typename Setter, typename Value>
    void setRows (State& state, Setter setter, Scope scope, const Value& value);

    template <typename State>
    auto getSelectedStep (const State& state) const;

    template <typename Getter>
    bool isSameInSelection (Getter valueOfRow) const;

    DocumentOwner& owner;
    const std::shared_ptr<SampleCache> sampleCache = SampleCache::getInstance();
    const std::shared_ptr<hwk::LayoutHelperWrapper> layout = hwk::LayoutHelperWrapper::getInstance();

    juce::CriticalSection documentLock;
    juce::UndoManager undoManager { 30000, 30 };
    SampleListState sampleListState { juce::ValueTree (IDs::SampleList), &undoManager, documentLock };
    AmplitudeListState amplitudeListState { juce::ValueTree (IDs::AmplitudeList), &undoManager, documentLock };
    FilterListState filterListState { juce::ValueTree (IDs::FilterList), &undoManager, documentLock };
    PitchListState pitchListState { juce::ValueTree (IDs::PitchList), &undoManager, documentLock };
    EffectListState effectListState { juce::ValueTree (IDs::EffectList), &undoManager, documentLock };
    ModulationState modulationState { juce::ValueTree (IDs::Modulation), &undoManager, documentLock };

    const std::array<ListStateBase*, numLists> listStates { &sampleListState, &amplitudeListState, &filterListState,
                                                            &pitchListState, &effectListState };

    SelectionModel selection { documentLock };
    std::set<int> copiedChoices;
    PanelRequest panelRequest = PanelRequest::none;
    LowerView lowerView = LowerView::none;
    bool insertPanelShown = false;
    std::array<std::atomic<int>, numLists> previewSteps { -1, -1, -1, -1, -1 };

    SampleMarkerView* sampleEditor = nullptr;
    juce::File lastSampleFolder = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    Undo undoHistory { owner, documentLock };
};
} // namespace zv
