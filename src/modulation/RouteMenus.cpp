/*
 * Builds the popup menus that offer a route's source, destination or step, and looks up the labels
 * for sources and destinations. One table drives everything about destinations:
 * getDestinationLabel searches it by id, and makeLevel turns its paths into nested sub-menus by
 * calling itself one level deeper. No state is kept, so the choice to tick comes in as an
 * argument.
 */
#include "modulation/RouteMenus.h"

#include "model/Destinations.h"
#include "uikit/MenuOptions.h"

#include <span>

namespace zv::RouteMenus
{
namespace
{
struct DestinationText
{
    // Not the position in the table: id 29 stands fourth.
    int id;
    const char* label;
    const char* menuPath; // the sub-menus, then the item
};

// Each character in this text would split a path on its own, so it stays a single one, and no name
// within a path may contain it.
constexpr auto pathSeparator = ">";

// clang-format off
/** In the order of the menu. */
constexpr DestinationText destinationTexts[] {
    {  0, "None",              "None" },
    {  1, "Global pitch",      "Pitch>Global" },
    {  2, "Step pitch",        "Pitch>Step" },
    { 29, "Pitch.Att. Global", "Pitch>Envelope>Global>Attack" },
    { 30, "Pitch.Hld Global",  "Pitch>Envelope>Global>Hold" },
    { 31, "Pitch.Dcy Global",  "Pitch>Envelope>Global>Decay" },
    { 32, "Pitch.Sus Global",  "Pitch>Envelope>Global>Sustain" },
    { 33, "Pitch.Rel Global",  "Pitch>Envelope>Global>Release" },
    { 34, "Pitch.Att Step",    "Pitch>Envelope>Step>Attack" },
    { 35, "Pitch.Hld Step",    "Pitch>Envelope>Step>Hold" },
    { 36, "Pitch.Dcy Step",    "Pitch>Envelope>Step>Decay" },
    { 37, "Pitch.Sus Step",    "Pitch>Envelope>Step>Sustain" },
    { 38, "Pitch.Rel Step",    "Pitch>Envelope>Step>Release" },
    {  3, "Global pan",        "Pan>Global" },
    {  4, "Step pan",          "Pan>Step" },
    { 19, "Amp.Att. Global",   "Amp. Envelope>Global>Attack" },
    { 20, "Amp.Hld. Global",   "Amp. Envelope>Global>Hold" },
    { 21, "Amp.Dcy. Global",   "Amp. Envelope>Global>Decay" },
    { 22, "Amp.Sus. Global",   "Amp. Envelope>Global>Sustain" },
    { 23, "Amp.Rel. Global",   "Amp. Envelope>Global>Release" },
    { 24, "Amp.Att. Step",     "Amp. Envelope>Step>Attack" },
    { 25, "Amp.Hld. Step",     "Amp. Envelope>Step>Hold" },
    { 26, "Amp.Dcy. Step",     "Amp. Envelope>Step>Decay" },
    { 27, "Amp.Sus. Step",     "Amp. Envelope>Step>Sustain" },
    { 28, "Amp.Rel. Step",     "Amp. Envelope>Step>Release" },
    { 74, "Global Filter",     "Filter>Global Filter>Cutoff" },
    { 75, "Global Res.",       "Filter>Global Filter>Resonance" },
    { 76, "Global Drive",      "Filter>Global Filter>Drive" },
    { 77, "Global Env. Amt.",  "Filter>Global Filter>Env. Amount" },
    {  5, "Lane cutoff",       "Filter>Lane Cutoff" },
    {  6, "Step cutoff",       "Filter>Step Cutoff" },
    {  7, "Lane res.",         "Filter>Lane Resonance" },
    {  8, "Step res.",         "Filter>Step Resonance" },
    { 39, "Filt.Att Global",   "Filter>Envelope>Global>Attack" },
    { 40, "Filt.Hld Global",   "Filter>Envelope>Global>Hold" },
    { 41, "Filt.Dcy Global",   "Filter>Envelope>Global>Decay" },
    { 42, "Filt.Sus Global",   "Filter>Envelope>Global>Sustain" },
    { 43, "Filt.Rel Global",   "Filter>Envelope>Global>Release" },
    { 44, "Filt.Att Step",     "Filter>Envelope>Step>Attack" },
    { 45, "Filt.Hld Step",     "Filter>Envelope>Step>Hold" },
    { 46, "Filt.Dcy Step",     "Filter>Envelope>Step>Decay" },
    { 47, "Filt.Sus Step",     "Filter>Envelope>Step>Sustain" },
    { 48, "Filt.Rel Step",     "Filter>Envelope>Step>Release" },
    { 72, "Start Off. Global", "Sample>Global>Start offset" },
    { 49, "Speed Global",      "Sample>Global>Speed" },
    { 50, "Loop Len. Global",  "Sample>Global>Loop Length" },
    { 51, "Crossfade Global",  "Sample>Global>Cross Fade" },
    { 52, "Flux Global",       "Sample>Global>Flux" },
    { 89, "Free Time Global",  "Sample>Global>Free Time" },
    { 73, "Start Offset Step", "Sample>Step>Start offset" },
    { 53, "Speed Step",        "Sample>Step>Speed" },
    { 54, "Loop Len. Step",    "Sample>Step>Loop Length" },
    { 55, "Crossfade Step",    "Sample>Step>Cross Fade" },
    { 56, "Flux Step",         "Sample>Step>Flux" },
    { 88, "Free Time Step",    "Sample>Step>Free Time" },
    { 57, "LFO 1 Speed",       "LFOs>LFO 1>Speed" },
    { 58, "LFO 1 Amount",      "LFOs>LFO 1>Amount" },
    { 59, "LFO 1 Slew",        "LFOs>LFO 1>Slew" },
    { 60, "LFO 2 Speed",       "LFOs>LFO 2>Speed" },
    { 61, "LFO 2 Amount",      "LFOs>LFO 2>Amount" },
    { 62, "LFO 2 Slew",        "LFOs>LFO 2>Slew" },
    { 63, "LFO 3 Speed",       "LFOs>LFO 3>Speed" },
    { 64, "LFO 3 Amount",      "LFOs>LFO 3>Amount" },
    { 65, "LFO 3 Slew",        "LFOs>LFO 3>Slew" },
    { 66, "LFO 4 Speed",       "LFOs>LFO 4>Speed" },
    { 67, "LFO 4 Amount",      "LFOs>LFO 4>Amount" },
    { 68, "LFO 4 Slew",        "LFOs>LFO 4>Slew" },
    { 69, "LFO 5 Speed",       "LFOs>LFO 5>Speed" },
    { 70, "LFO 5 Amount",      "LFOs>LFO 5>Amount" },
    { 71, "LFO 5 Slew",        "LFOs>LFO 5>Slew" },
    {  9, "Global delay",      "Delay>Global Send" },
    { 10, "Step delay",        "Delay>Step Send" },
    { 11, "Delay time",        "Delay>Time" },
    { 12, "Delay feed.",       "Delay>Feedback" },
    { 13, "Global reverb",     "Reverb>Global Send" },
    { 14, "Step reverb",       "Reverb>Step Send" },
    { 15, "Reverb size",       "Reverb>Size" },
    { 16, "Reverb damp.",      "Reverb>Damping" },
    { 17, "Reverb width",      "Reverb>Width" },
    { 18, "Reverb freeze",     "Reverb>Freeze" },
    { 91, "Plate Send Glbl",   "Plate>Global send" },
    { 90, "Plate Send Step",   "Plate>Step send" },
    { 82, "GlblFltr Ins. Fr.", "Insert Effects>Filter Cutoff" },
    { 78, "Filter Ins. Freq.", "Insert Effects>Step Filter Cutoff" },
    { 83, "GlblPhs Ins. Pos.", "Insert Effects>Phaser Position" },
    { 79, "Phase Ins. Pos.",   "Insert Effects>Step Phaser Position" },
    { 84, "GlblRev Ins. Sz.",  "Insert Effects>Reverb Size" },
    { 80, "Reverb Ins. Size",  "Insert Effects>Step Reverb Size" },
    { 85, "GlblDel Ins. Tm.",  "Insert Effects>Delay Time" },
    { 81, "Delay Ins. Time",   "Insert Effects>Step Delay Time" },
    { 87, "GblbCrush Freq",    "Insert Effects>BitCrush Freq" },
    { 86, "Crush Freq",        "Insert Effects>Step BitCrush Freq" },
};
// clang-format on

static_assert (std::size (destinationTexts) == std::size (destinations) + 1, "One text for each, and one for none");

juce::StringArray pathOf (const DestinationText& text)
{
    return juce::StringArray::fromTokens (text.menuPath, pathSeparator, "");
}

/** The menu of entries that share the first `depth` parts of their paths. */
juce::PopupMenu makeLevel (std::span<const DestinationText> entries, int depth, int current)
{
    juce::PopupMenu menu;

    // Each turn takes one group off the front: the entries that agree with the first at this
    // depth. At depth 0 the twelve entries from "Pitch>Global" to "Pitch>Envelope>Step>Release"
    // form one group, which becomes the "Pitch" sub-menu.
    while (! entries.empty())
    {
        const auto& first = entries.front();
        const auto path = pathOf (first);
        // The first entry always counts, so the span shrinks on each turn and the loop ends.
        size_t count = 1;

        // Only neighbours are compared, so the entries of one sub-menu must stand together in the
        // table; one placed apart would open a second sub-menu of the same name.
        while (count < entries.size() && pathOf (entries[count])[depth] == path[depth])
            ++count;

        // A path that ends at this depth is an item: "Pitch>Global" has two parts, so it becomes
        // one at depth 1, with item id 101. The item stands for its whole group, so no path may
        // equal or extend another's, or the entries after it in the group would be left out.
        if (path.size() == depth + 1)
            menu.addItem (firstItemId + first.id, path[depth], true, first.id == current);
        else
            menu.addSubMenu (path[depth], makeLevel (entries.first (count), depth + 1, current));

        entries = entries.subspan (count);
    }

    return menu;
}
} // namespace

juce::String getSourceLabel (SourceChoice source)
{
    // Indexed by the source's code, which must lie from 0 to 12. A new source needs its label at
    // the position of its code.
    constexpr const char* labels[] { "<choose source>", "LFO 1",      "LFO 2",     "LFO 3",   "LFO 4",
                                     "LFO 5",           "Macro 1",    "Macro 2",   "Macro 3", "Macro 4",
                                     "Velocity",        "Mod. Wheel", "Pitch Bend" };
    return labels[(int) source];
}

juce::String getDestinationLabel (int id)
{
    // A search, because the table is in the order of the menu and an id cannot serve as its index.
    for (const auto& text : destinationTexts)
        if (text.id == id)
            return text.label;

    return {};
}

juce::PopupMenu makeSourceMenu (SourceChoice current)
{
    juce::PopupMenu menu;

    // Counts through the codes, so those from lfo1 to pitchBend must have no gaps.
    for (auto code = (int) SourceChoice::lfo1; code <= (int) SourceChoice::pitchBend; ++code)
    {
        const auto source = SourceChoice (code);
        menu.addItem (firstItemId + code, getSourceLabel (source), true, source == current);

        // A line follows the LFOs, the macros and the last source, which sets "Remove" apart.
        if (source == SourceChoice::lfo5 || source == SourceChoice::macro4 || source == SourceChoice::pitchBend)
            menu.addSeparator();
    }

    // Added outside the loop because the label of none is a prompt to choose, not a command. It
    // gets no tick, even when none is current.
    menu.addItem (firstItemId + (int) SourceChoice::none, "Remove");
    return menu;
}

juce::PopupMenu makeDestinationMenu (int current)
{
    // Depth 0 takes in the whole table, so "None", a path of one part, becomes a top-level item
    // with id 100.
    return makeLevel (destinationTexts, 0, current);
}

juce::PopupMenu makeStepMenu (int numRows, int currentRow)
{
    juce::PopupMenu menu;

    // Rows count from 0 in the code and from 1 on show, as in ModStepChoice: row 0 reads "1" and
    // has id 100. A current row of -1, which ModStepChoice::getRow gives when nothing is chosen,
    // ticks nothing.
    for (int row = 0; row < numRows; ++row)
        menu.addItem (firstItemId + row, juce::String (row + 1), true, row == currentRow);

    return menu;
}

juce::PopupMenu::Options makeOptions (juce::Component& target)
{
    // Each "with" call returns a changed copy, so the result of the last one is what counts. The
    // target's screen bounds are read now, so the options should be made just before the menu is
    // shown.
    return hwk::makePopupMenuOptions (target).withTargetComponent (target);
}
} // namespace zv::RouteMenus
