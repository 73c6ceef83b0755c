/*
 * Draws the cells of the sample table that have no component of their own, and builds its menus.
 * Menu actions change the sample state or go through the controller, while files are loaded by a
 * shared cache. The cache's change messages start a timer that repaints the table until no request
 * is pending. A missing file is found again through an asynchronous chooser, whose result repoints
 * rows by their path and not by their number.
 */
#include "lists/tables/SampleList.h"

#include "lists/cells/LengthDropdown.h"
#include "lists/cells/PlayModeDropdown.h"
#include "lists/cells/ValueCells.h"
#include "platform/Paths.h"

namespace zv
{
namespace
{
constexpr Column sampleColumns[] {
    numberColumn,
    { "Sample name", Column::remainingWidth, nullptr, false },
    { "Use", 40 },
    { "BPM", 70, cellOf<BPMCell> },
    { "Length", 70, cellOf<LengthDropdown> },
    { "Insert", 70 },
    { "Mode", 70, cellOf<PlayModeDropdown> },
    { "Gain", 70, cellOf<GainCell, GainTarget::sample> },
    followRuleColumn<ListType::sample>,
};

// Column ids count from 1 in the order of the array above, so Insert, the sixth entry, is 6.
// Moving a column means changing these too.
constexpr int nameColumnId = 2, useColumnId = 3, insertColumnId = 6;
constexpr int maxSlices = 64;
constexpr int loadingRepaintMs = 15;
constexpr juce::uint32 loadErrorArgb = 0xffde1919;

const char* getInsertName (InsertType type)
{
    // A value beyond the names gets the first one, "-", instead of reading past the array.
    return insertEffectNames[(size_t) type < insertEffectNames.size() ? (size_t) type : 0];
}
} // namespace

SampleList::SampleList (Controller& c) : ListBase (c, ListType::sample, sampleColumns), samples (c.getSampleListState())
{
    sampleCache->addChangeListener (this);
}

SampleList::~SampleList()
{
    // The cache is shared and can outlive this list, so it must not be left holding a pointer to
    // it.
    sampleCache->removeChangeListener (this);
}

void SampleList::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    ListBase::changeListenerCallback (source);

    if (sampleCache->hasPendingRequests())
        startTimer (loadingRepaintMs);
}

void SampleList::timerCallback()
{
    // Repaints before the check, so that the tick which finds nothing pending still draws the
    // final state.
    repaint();

    if (! sampleCache->hasPendingRequests())
        stopTimer();
}

float SampleList::getRowBrightening (bool isEven, bool isHovered) const
{
    return isEven && isHovered ? 0.15f : ListBase::getRowBrightening (isEven, isHovered);
}

void SampleList::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected)
{
    // The framework may ask for rows past the end of the list, and the state must not be read for
    // those.
    if (row >= samples.rowCount())
        return;

    const auto cell = juce::Rectangle (width, height);
    g.setColour (layout->getSkinColour ("ColourWhite"));
    setFontHeight (g, columnId == nameColumnId ? 15.0f : 14.0f);

    switch (columnId)
    {
        case nameColumnId:
            if (samples.getLoadError (row))
            {
                // The red cannot be read on most of the row colours.
                if (samples.getColour (row) != RowColour::standard)
                    g.fillAll (layout->getSkinColour (skinKeyOf (RowColour::standard)));

                g.setColour (juce::Colour (loadErrorArgb));
            }

            g.drawText (samples.getDisplayName (row), cell.withTrimmedLeft ((int) scaled (5.0f)),
                        juce::Justification::centredLeft);
            break;

        case useColumnId:
            g.drawText (samples.getBpmEnable (row) ? "Yes" : "-", cell, juce::Justification::centred);
            break;
        case insertColumnId:
            g.drawText (getInsertName (samples.getInsertType (row)), cell, juce::Justification::centred);
            break;
        default: ListBase::paintCell (g, row, columnId, width, height, selected);
    }
}

void SampleList::cellClicked (int row, int columnId, const juce::MouseEvent& event)
{
    if (columnId == useColumnId && event.mods.isLeftButtonDown())
        showMenu (createTempoMenu (row));

    // The base gets the click in any case, so opening the tempo menu does not replace its own
    // handling.
    ListBase::cellClicked (row, columnId, event);
}

void SampleList::appendRow()
{
    // Double-clicking below the rows copies the last row to the end; an empty list has nothing to
    // copy and stays empty.
    if (const auto count = samples.rowCount(); count > 0)
        samples.duplicateRow (count - 1, count);
}

juce::PopupMenu SampleList::createTempoMenu (int row)
{
    const auto enableAndEstimate = [this] (int menuRow)
    {
        samples.setBpmEnable (menuRow, true);
        controller.detectBpm (menuRow);
    };

    juce::PopupMenu menu;
    menu.addItem ("Enable and estimate", onRow (row, enableAndEstimate));
    menu.addItem ("Enable", onRow (row, [this] (int menuRow) { samples.setBpmEnable (menuRow, true); }));
    menu.addItem ("Disable", onRow (row, [this] (int menuRow) { samples.setBpmEnable (menuRow, false); }));
    return menu;
}

juce::PopupMenu SampleList::createRowMenu (int row)
{
    if (row == -1)
        return {};

    juce::PopupMenu menu;
    menu.addItem ("Duplicate row", onRow (row, [this] (int menuRow) { samples.duplicateRow (menuRow, menuRow + 1); }));
    menu.addItem ("Remove sample", onRow (row, [this] (int menuRow) { remove (menuRow); }));

    if (samples.getLoadError (row))
        menu.addItem ("Locate sample", onRow (row, [this] (int menuRow) { chooseMissingFile (menuRow); }));

    addSplitMenu (menu, row);
    addColoursMenu (menu, row);
    return menu;
}

void SampleList::remove (int row)
{
    controller.deleteRow (row, ListType::sample);
    // The rows below have moved up, so the remembered row number could now mean another row.
    lastClickedRow = -1;
}

void SampleList::addSplitMenu (juce::PopupMenu& menu, int row)
{
    juce::PopupMenu counts;

    // Offers 2, 4, 8, 16, 32 and 64. The count is captured by value, because the loop is over by
    // the time an item is chosen.
    for (int numSlices = 2; numSlices <= maxSlices; numSlices *= 2)
        counts.addItem ("Into " + juce::String (numSlices),
                        onRow (row, [this, numSlices] (int menuRow) { split (menuRow, numSlices); }));

    // The slices are fractions of the file's length, which is unknown until it has loaded.
    const auto data = samples.getAudioData (row);
    menu.addSubMenu ("Split", counts, data != nullptr && data->isReady());
}

// Turns one row into numSlices consecutive rows that cover the whole file, whatever start and end
// the row had before. Split into 4, they run from 0 to 0.25, 0.25 to 0.5, 0.5 to 0.75 and 0.75 to
// 1.
void SampleList::split (int row, int numSlices)
{
    const juce::ScopedLock lock (controller.getDocumentLock()); // a host never saves half of it

    for (int slice = 1; slice < numSlices; ++slice)
        samples.duplicateRow (row, row + slice);

    // Runs after all the copies are in place, since it addresses them by position, and includes
    // slice 0, the original row.
    for (int slice = 0; slice < numSlices; ++slice)
    {
        controller.setSampleStartForRow ((double) slice / numSlices, row + slice);
        controller.setSampleEndForRow ((double) (slice + 1) / numSlices, row + slice);
    }
}

void SampleList::chooseMissingFile (int row)
{
    const auto missingPath = samples.getFilename (row);
    const auto initialFile = platform::fileAt (missingPath).value_or (controller.getLastSampleFolder());

    // The chooser closes later, when the list may be gone and the rows may have moved. Hence the
    // safe pointer, and the path instead of a row number. Cancelling gives no results and changes
    // nothing.
    const auto onClosed = [alive = SafePointer (this), missingPath] (const juce::FileChooser& closed)
    {
        if (alive != nullptr && ! closed.getResults().isEmpty())
            alive->locateSample (missingPath, closed.getResult());
    };

    // Kept in a member because launchAsync returns at once and the chooser has to exist until it
    // is closed.
    chooser = std::make_unique<juce::FileChooser> ("Locate sample", initialFile, SampleCache::filePatterns);
    chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles, onClosed);
}

void SampleList::locateSample (const juce::String& missingPath, const juce::File& found)
{
    // Collected before the first relocation, which changes the file names being read here. As a
    // set it tries a path once, however many rows use it.
    std::set<juce::String> otherMissingPaths;

    for (int row = 0; row < samples.rowCount(); ++row)
        if (samples.getLoadError (row) && samples.getFilename (row) != missingPath)
            otherMissingPaths.insert (samples.getFilename (row));

    relocate (missingPath, found);

    // If one file turns up in a folder, a missing snare.wav is looked for in that same folder.
    // Paths without a namesake there are left as they were.
    for (const auto& path : otherMissingPaths)
        if (const auto namesake = found.getSiblingFile (platform::fileNameOf (path)); namesake.existsAsFile())
            relocate (path, namesake);

    // Comes last, so that the error marks are brought up to date after all the paths have changed.
    samples.updateLoadErrors (sampleCache->collectFailedLoads());
}

void SampleList::relocate (const juce::String& missingPath, const juce::File& found)
{
    sampleCache->retrySample (found.getFullPathName()); // it may be back where it was, on a drive that was unplugged
    samples.setFilename (missingPath, found.getFullPathName());
}
} // namespace zv
