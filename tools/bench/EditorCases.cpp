/*
 * Measures what the editor costs: the time to open it, its share of a core while it is left open,
 * and the time for a click and for one move of a drag. The opening cases load the module and host
 * its editor, while the gestures run on an editor made in this process, whose widgets can be found
 * by type. Gestures are timed together with the painting that they cause, and they pass only if no
 * file is opened and no image decoded. A gesture without effect throws, so that a cheap result
 * cannot come from doing nothing.
 */
#include "bench/Cases.h"

#include "bench/Performance.h"
#include "host/EditorWindow.h"
#include "lists/editors/RowKnob.h"
#include "lists/editors/SampleEditor.h"
#include "lists/tables/SampleList.h"
#include "support/Components.h"
#include "support/Input.h"
#include "support/Messages.h"

namespace zv::bench
{
namespace
{
constexpr int numRows = 256;

juce::String millisecondsText (double seconds)
{
    return juce::String (1000.0 * seconds, 1) + " ms";
}

// Gives the processor time used per second of running messages: 0.2 s over the 4 seconds would be
// 0.05.
double shareOfACore()
{
    constexpr int seconds = 4;
    return cpuSeconds ([] { test::runMessagesFor (1000 * seconds); }) / seconds;
}

/** Each turn is timed until the window has been painted. The first ones may fill caches and are left out. */
Result measureGesture (const juce::String& name, juce::Component& editor, const std::function<void (int turn)>& gesture)
{
    constexpr int numWarmUps = 2, numTurns = 21;

    // Painting now, rather than when the next message comes, puts its cost into the turn that
    // caused it.
    const auto perform = [&] (int turn)
    {
        gesture (turn);
        editor.getPeer()->performAnyPendingRepaintsNow();
    };

    for (int turn = 0; turn < numWarmUps; ++turn)
        perform (turn);

    // An odd number of turns has one in the middle, and the median keeps a few slow ones from
    // shifting the result.
    std::vector<double> seconds;

    const auto work = fileWorkDuring (
        [&]
        {
            // The numbers go on from the warm-ups, so a gesture that depends on the turn does not
            // repeat its last step. The file work is counted over all timed turns together, and
            // none of it is allowed.
            for (int turn = numWarmUps; turn < numWarmUps + numTurns; ++turn)
                seconds.push_back (cpuSeconds ([&] { perform (turn); }));
        });

    return { name + ", " + juce::String (numRows) + " rows",
             millisecondsText (median (seconds)) + " (" + juce::String (work.filesOpened) + " files opened, "
                 + juce::String (work.imagesDecoded) + " images decoded)",
             "no file, no image", work.filesOpened == 0 && work.imagesDecoded == 0 };
}
} // namespace

Results measureOpenEditor (const juce::File& module)
{
    Performance performance (module, steppingSong (16), {});
    std::optional<host::EditorWindow> window;

    const auto open = [&]
    {
        window.emplace (performance.getPlugin());
        window->takePicture();
    };

    const auto first = cpuSeconds (open);
    // Closed outside the timing, so that the second figure holds only the opening. The plugin
    // stays loaded, which shows what it keeps from the first time.
    window.reset();
    const auto again = cpuSeconds (open);

    // Lets the work that follows the opening settle before the idle share is taken.
    test::runMessagesFor (1000);
    const auto withEditor = shareOfACore();
    window.reset();

    return { { "opening the editor, until it is drawn",
               millisecondsText (first) + " (again: " + millisecondsText (again) + ")",
               {} },
             { "an open, idle editor",
               juce::String (100.0 * std::max (0.0, withEditor - shareOfACore()), 2) + " % of a core",
               {} } };
}

Results measureGestures()
{
    test::Rig rig (steppingSong (numRows));
    rig.processor.updateCheckStarted = true;

    // The window shows the editor and so has to go first, which this order ensures.
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::optional<test::Window> window;

    const auto opening = fileWorkDuring (
        [&]
        {
            editor.reset (rig.processor.createEditorIfNeeded());
            window.emplace (*editor);
            editor->getPeer()->performAnyPendingRepaintsNow();
        });

    // Opening an editor has to read files and decode images. If the counters saw none of that, the
    // zeros of the gestures below would prove nothing.
    if (opening.filesOpened == 0 || opening.imagesDecoded == 0)
        throw std::runtime_error ("the counters of files and images do not work in this build");

    auto& table = test::find<SampleList> (*editor).getTable();

    // Goes round the first four rows, so each click selects a row other than the one before. The
    // check belongs to the timed turn, but throws if the click missed.
    const auto clickRow = [&] (int turn)
    {
        const auto row = turn % 4;
        test::click (
            { table, table.getCellPosition (table.getHeader().getColumnIdOfIndex (0, true), row, true).getCentre() });

        if (! rig.controller.isRowSelected (row, ListType::sample))
            throw std::runtime_error ("the click selected no row");
    };

    Results results { measureGesture ("a click on a row", *editor, clickRow) };

    const auto stateBefore = rig.processor.getStateText();
    // The button goes down before the timing and stays down, so each turn is one move of 3 pixels
    // within the same drag.
    test::press (test::find<RowKnob> (test::find<SampleEditor> (*editor)));
    results.push_back (measureGesture ("one move of a knob drag", *editor, [] (int) { test::moveBy ({ 0, 3 }); }));
    test::release();

    // Compares the whole saved state, since a drag that missed the knob would look fast and open
    // no file.
    if (rig.processor.getStateText() == stateBefore)
        throw std::runtime_error ("the drag changed nothing");

    return results;
}
} // namespace zv::bench
