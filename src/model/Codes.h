#pragma once

#include <array>

/*  The document's codes, with their stored numbers as values. A loaded state may hold any number, so a value read
    from a row need not be one of the named ones: check before indexing a table with it.
*/
namespace zv
{
/** Names a step list for the selection, the controller and the widgets. */
enum class ListType
{
    sample,
    amplitude,
    filter,
    pitch,
    effect
};

constexpr int numLists = 5;

constexpr std::array<ListType, numLists> allLists { ListType::sample, ListType::amplitude, ListType::filter,
                                                    ListType::pitch, ListType::effect };

/** The lists in the order of the view selector's tabs. */
enum class ListTab
{
    sample,
    amplitude,
    pitch,
    filter,
    effect
};

constexpr ListType listTypeOf (ListTab tab)
{
    constexpr ListType lists[] { ListType::sample, ListType::amplitude, ListType::pitch, ListType::filter,
                                 ListType::effect };
    return lists[(int) tab];
}

/** The row editor in the lower panel. The effect list has none. */
enum class LowerView
{
    none,
    sample,
    amplitude,
    pitch,
    filter
};

/** The last thing that a widget asked the editor to show. */
enum class PanelRequest
{
    none,
    sampleEditor,
    amplitudeEditor,
    pitchEditor,
    filterEditor,
    delayPopup,
    reverbPopup,
    platePopup,
    closePopups,
    showInsertPanel,
    hideInsertPanel
};

/** How a list moves on from a row. As a list's start rule, next continues where the list is and jump is "Start at". */
enum class FollowRule
{
    next,
    previous,
    jump,
    randomRange,
    randomChoice,
    repeat
};

enum class RowColour
{
    standard,
    red,
    orange,
    yellow,
    green,
    blue,
    indigo,
    violet,
    white
};

/** The skin colour that a row is drawn with. */
constexpr const char* skinKeyOf (RowColour colour)
{
    constexpr const char* keys[] { "ColourRowDefault", "ColourRowRed",    "ColourRowOrange",
                                   "ColourRowYellow",  "ColourRowGreen",  "ColourRowBlue",
                                   "ColourRowIndigo",  "ColourRowViolet", "ColourRowWhite" };
    return keys[colour >= RowColour::standard && colour <= RowColour::white ? (int) colour : 0];
}

/** Six ways to play a sample, then the same six for the time-stretching voice. */
enum class PlayMode
{
    forwards,
    reverse,
    loop,
    pingPong,
    loopLegato,
    pingPongLegato,
    stretchForwards,
    stretchReverse,
    stretchLoop,
    stretchPingPong,
    stretchLoopLegato,
    stretchPingPongLegato
};

constexpr bool isStretching (PlayMode mode)
{
    return mode >= PlayMode::stretchForwards && mode <= PlayMode::stretchPingPongLegato;
}

/** The plain mode that moves through the sample in the same way. */
constexpr PlayMode withoutStretch (PlayMode mode)
{
    return isStretching (mode) ? PlayMode ((int) mode - (int) PlayMode::stretchForwards) : mode;
}

enum class InsertType
{
    none,
    filter,
    phaser,
    reverb,
    delay,
    bitcrusher
};

/** The voice filter of a filter row. */
enum class FilterType
{
    off,
    lowPass,
    bandPass,
    highPass
};

enum class EnvelopeStage
{
    attack,
    hold,
    decay,
    sustain,
    release
};

/** The kind of a route's source. */
enum class SourceType
{
    none,
    lfo,
    macro,
    velocity,
    modWheel,
    pitchBend
};

/** A route's source with its LFO or macro number. */
enum class SourceChoice
{
    none,
    lfo1,
    lfo2,
    lfo3,
    lfo4,
    lfo5,
    macro1,
    macro2,
    macro3,
    macro4,
    velocity,
    modWheel,
    pitchBend
};

/** The waveform grid that sample markers snap to. */
enum class GridMode
{
    bars,
    beats,
    sixteenths
};

/** The two lists whose rows have a gain. */
enum class GainTarget
{
    sample = 1,
    amplitude = 2
};
} // namespace zv
