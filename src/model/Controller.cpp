/*
 * Turns the editor's commands into changes of the selection, the list states and the panel fields,
 * then broadcasts so that views read the new state. Panels work through one request slot:
 * request() overwrites and announces it, and takeRequest() empties it for the panel that serves
 * it. New samples become rows first and go to the shared sample cache next; its news comes back
 * through handleAsyncUpdate(), which hands failed loads to the sample list. Methods that hold the
 * document lock call others that take it again, which works because juce::CriticalSection is
 * re-entrant.
 */
#include "model/Controller.h"

namespace zv
{
namespace
{
struct RowEditor
{
    LowerView view;
    PanelRequest request;
};

/** Indexed by ListType; the effect list, which comes last, has none. */
constexpr RowEditor rowEditors[] {
    { LowerView::sample, PanelRequest::sampleEditor },
    { LowerView::amplitude, PanelRequest::amplitudeEditor },
    { LowerView::filter, PanelRequest::filterEditor },
    { LowerView::pitch, PanelRequest::pitchEditor },
};

// The effect list would index one past the four entries, so it gets null, and callers test for
// that. The table must keep ListType's order.
const RowEditor* findRowEditor (ListType list)
{
    return list != ListType::effect ? &rowEditors[(int) list] : nullptr;
}
} // namespace

Controller::Controller (DocumentOwner& documentOwner) : owner (documentOwner)
{
    sampleCache->addWatcher (*this);

    for (auto* state : getStates())
        undoHistory.watchCopyOf (state->getTree());
}

Controller::~Controller()
{
    // Unregisters first: cancelling before that would leave time for the cache to queue another
    // update for an object being destroyed.
    sampleCache->removeWatcher (*this);
    cancelPendingUpdate();
}

std::array<hwk::ValueTreeWrapper*, Controller::numStates> Controller::getStates()
{
    // Not ListType's order: the routes come second and the amplitude list last, so a ListType must
    // not index this array.
    return { &sampleListState, &modulationState, &pitchListState,
             &filterListState, &effectListState, &amplitudeListState };
}

void Controller::undo()
{
    undoHistory.undo();
    sendChangeMessage();
}

void Controller::setVisibleList (ListTab tab)
{
    owner.setVisibleList ((int) tab);
    sendChangeMessage();
}

void Controller::handleAsyncUpdate()
{
    // Also when nothing has failed: a state may have been saved while one of its files was missing.
    sampleListState.updateLoadErrors (sampleCache->collectFailedLoads());
}

//==============================================================================
void Controller::selectRow (int row, ListType list, bool clearFirst)
{
    const juce::ScopedLock lock (documentLock);

    if (clearFirst)
        selection.clear();

    selection.select (row, list);

    // For the effect list the lower view stays as it was.
    if (const auto* editor = findRowEditor (list))
        lowerView = editor->view;

    panelBroadcaster.sendChangeMessage();
    sendChangeMessage();
}

void Controller::toggleRowSelection (int row, ListType list)
{
    const juce::ScopedLock lock (documentLock);

    if (selection.isSelected (row, list))
        selection.deselect (row, list);
    else
        selection.select (row, list);

    sendChangeMessage();
}

void Controller::deselectRow (int row, ListType list)
{
    selection.deselect (row, list);
    sendChangeMessage();
}

bool Controller::moveSelection (int rows)
{
    const juce::ScopedLock lock (documentLock);
    const auto list = getCurrentListType();
    const auto row = getSingleSelectedRow (list);

    // Rejects a missing or multiple selection (-1) and steps off either end: with 4 rows, row 3
    // plus 1 gives 4 and is refused, as is row 0 minus 1.
    if (row < 0 || row + rows < 0 || (rows > 0 && row + rows >= getListState (list).rowCount()))
        return false;

    deselectRow (row, list);
    selectRow (row + rows, list, false);
    selectionMovedBroadcaster.sendChangeMessage();
    return true;
}

void Controller::moveSelectionAndPreview (int rows)
{
    const juce::ScopedLock lock (documentLock);
    const auto list = getCurrentListType();

    // The move comes first, so the row read afterwards is the new one. The arrow keys call
    // moveSelection() directly and leave the preview step alone.
    if (moveSelection (rows) && getPreviewStep (list) != -1)
        setPreviewStep (list, getSingleSelectedRow (list));
}

bool Controller::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::upKey))
        return moveSelection (-1);

    if (key.isKeyCode (juce::KeyPress::downKey))
        return moveSelection (1);

    const juce::ScopedLock lock (documentLock);
    const auto list = getCurrentListType();
    const auto row = getSingleSelectedRow (list);

    if (! key.isKeyCode (juce::KeyPress::deleteKey) || row == -1)
        return false;

    deleteRow (row, list);
    return true;
}

//==============================================================================
PanelRequest Controller::getPanelRequest() const
{
    const juce::ScopedLock lock (documentLock);
    return panelRequest;
}

LowerView Controller::getLowerView() const
{
    const juce::ScopedLock lock (documentLock);
    return lowerView;
}

bool Controller::isInsertPanelShown() const
{
    const juce::ScopedLock lock (documentLock);
    return insertPanelShown;
}

void Controller::request (PanelRequest newRequest)
{
    const juce::ScopedLock lock (documentLock);
    panelRequest = newRequest;
    panelBroadcaster.sendChangeMessage();
}

// Compares and clears under one lock, so a request is served once even if two callers ask; a
// different pending request stays in place.
bool Controller::takeRequest (PanelRequest served)
{
    const juce::ScopedLock lock (documentLock);

    if (panelRequest != served)
        return false;

    panelRequest = PanelRequest::none;
    return true;
}

void Controller::openRowEditor (int row, ListType list)
{
    if (const auto* editor = findRowEditor (list))
    {
        const juce::ScopedLock lock (documentLock);
        lowerView = editor->view;
        selection.select (row, list);
        request (editor->request);
    }
}

void Controller::requestReverbPopup()
{
    request (owner.getEditPlate() ? PanelRequest::platePopup : PanelRequest::reverbPopup);
}

void Controller::resetPanelRequest()
{
    const juce::ScopedLock lock (documentLock);
    lowerView = LowerView::none;
    request (PanelRequest::none);
}

void Controller::updateInsertPanel (int row)
{
    const juce::ScopedLock lock (documentLock);

    if (sampleListState.getInsertType (row) != InsertType::none)
    {
        insertPanelShown = true;

        // A request that is still pending is not announced again.
        if (panelRequest != PanelRequest::showInsertPanel)
            request (PanelRequest::showInsertPanel);
    }
    else if (insertPanelShown)
    {
        hideInsertPanel();
    }
}

void Controller::hideInsertPanel()
{
    const juce::ScopedLock lock (documentLock);
    insertPanelShown = false;
    request (PanelRequest::hideInsertPanel);
}

//==============================================================================
void Controller::addSampleFiles (const juce::StringArray& paths)
{
    // An empty array would otherwise still give the other lists their default rows when there are
    // no samples yet.
    if (paths.isEmpty())
        return;

    const juce::ScopedLock lock (documentLock);
    // Read before addRows(), after which the count is no longer 0.
    const auto areFirstSamples = sampleListState.rowCount() == 0;
    sampleListState.addRows (paths);

    if (areFirstSamples)
    {
        for (const auto list : allLists)
        {
            // The sample list has its rows by now, so insertDefaultRow() is not reached with the
            // type it asserts on.
            if (getListState (list).rowCount() == 0)
                insertDefaultRow (-1, list);

            getListState (list).setFollowRule (ListStateBase::startRule, FollowRule::jump);
        }
    }

    for (const auto& path : paths)
        sampleCache->requestSample (path);
}

void Controller::requestSamples (const juce::ValueTree& sampleTree)
{
    const juce::ScopedLock lock (documentLock);

    for (const auto& row : sampleTree)
        sampleCache->requestSample (row[IDs::filename].toString());
}

bool Controller::waitForSamples (int timeoutMs)
{
    // Ids are gathered under the lock, and the inner scope releases it before the wait, so other
    // threads can use the document meanwhile. Rows that share an id are waited for once; rows
    // added later are not included.
    std::set<int> keys;

    {
        const juce::ScopedLock lock (documentLock);

        for (int row = 0; row < sampleListState.rowCount(); ++row)
            keys.insert (sampleListState.getSampleId (row));
    }

    return sampleCache->waitForLoads (keys, timeoutMs);
}

void Controller::addRow (int position, ListType list)
{
    const juce::ScopedLock lock (documentLock);
    // An insertion shifts the rows below it: after one at 0, the row selected as 2 is row 3, so
    // the old positions would name other rows.
    selection.clear();
    insertDefaultRow (position, list);

    // The editors of the other lists hear only of this, and must let go of their rows too.
    sendChangeMessage();
}

void Controller::insertDefaultRow (int position, ListType list)
{
    switch (list)
    {
        case ListType::amplitude: amplitudeListState.addRow (position); break;
        case ListType::filter: filterListState.addRow (position); break;
        case ListType::pitch: pitchListState.addRow (position); break;
        case ListType::effect: effectListState.addRow (position); break;
        case ListType::sample: jassertfalse; break;
    }
}

void Controller::deleteRow (int row, ListType list)
{
    const juce::ScopedLock lock (documentLock);
    auto& state = getListState (list);

    if (list != ListType::sample && state.rowCount() < 2)
        return;

    // Deselected while the index still names this row; after the removal it would name the next
    // one.
    selection.deselect (row, list);
    state.removeRow (row);
}

//==============================================================================
void Controller::clearPreviewSteps()
{
    // The steps are atomics, so no document lock is needed. setPreviewStep() announces nothing,
    // hence the one message at the end.
    for (const auto list : allLists)
        setPreviewStep (list, -1);

    sendChangeMessage();
}
} // namespace zv
