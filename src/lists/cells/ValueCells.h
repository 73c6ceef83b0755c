#pragma once

#include "lists/cells/ValueCell.h"

/*  The value cells. With row -1 the tune, tempo, free-time and pitch cells write the selected rows of their list, or
   every row when fewer than two are selected; the others write nothing.
*/
namespace zv
{
/** A filter row's cutoff, shown and typed as a frequency. */
struct CutoffCell final : ValueCell
{
    explicit CutoffCell (Controller&);
};

/** The envelope amount of a row of the filter or the pitch list. */
struct ADSRCell final : ValueCell
{
    ADSRCell (Controller&, ListType);
};

/** An effect row's send to the delay. */
struct DelayCell final : ValueCell
{
    explicit DelayCell (Controller&);
};

/** An effect row's send to the reverb. */
struct ReverbCell final : ValueCell
{
    explicit ReverbCell (Controller&);
};

/** An effect row's send to the plate. */
struct PlateCell final : ValueCell
{
    explicit PlateCell (Controller&);
};

/** A sample row's tuning in semitones. */
struct TuneCell final : ValueCell
{
    explicit TuneCell (Controller&);
};

/** The tempo of a sample row's material. */
struct BPMCell final : ValueCell
{
    explicit BPMCell (Controller&);
};

/** How many milliseconds a sample row of the length "Free" lasts. */
struct FreeTimeCell final : ValueCell
{
    explicit FreeTimeCell (Controller&);
};

/** The gain of a sample row or an amplitude row. */
struct GainCell final : ValueCell
{
    GainCell (Controller&, GainTarget);
};

/** A pitch row's note, shown as semitones from note 60. */
struct PitchCell final : ValueCell
{
    explicit PitchCell (Controller&);
};

/** An amplitude row's pan. */
struct PanCell final : ValueCell
{
    explicit PanCell (Controller&);
};
} // namespace zv
