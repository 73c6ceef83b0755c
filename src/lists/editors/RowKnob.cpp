/*
 * Copies a setup into the slider, with the range set first because the slider fits the default
 * value to it.
 */
#include "lists/editors/RowKnob.h"

namespace zv
{
RowKnob::RowKnob (const KnobSetup& setup)
{
    setName (setup.label);
    setRange (setup.minimum, setup.maximum, setup.step);
    setRing (setup.numDots, setup.dotMode);
    textFromValueFunction = setup.text;

    if (setup.defaultValue)
    {
        setDoubleClickReturnValue (true, *setup.defaultValue);
        show (*setup.defaultValue);
    }
}
} // namespace zv
