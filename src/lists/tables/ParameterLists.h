#pragma once

#include "lists/tables/ListBase.h"

namespace zv
{
/** A list whose rows hold only numbers, so that they can be added from nothing. It keeps at least one. */
class ParameterList : public ListBase
{
protected:
    using ListBase::ListBase;

private:
    juce::PopupMenu createRowMenu (int row) override;
    void appendRow() override { controller.addRow (-1, getListType()); }
};

/** Gain, pan and envelope timing. */
class AmplitudeList final : public ParameterList
{
public:
    explicit AmplitudeList (Controller&);

private:
    const char* getNumberColourKey (int row) const override;
};

/** Cutoff, filter type and envelope amount. */
class FilterList final : public ParameterList
{
public:
    explicit FilterList (Controller&);
};

/** Pitch and envelope amount. */
class PitchList final : public ParameterList
{
public:
    explicit PitchList (Controller&);
};

/** The sends to the delay, the reverb and the plate. */
class EffectList final : public ParameterList
{
public:
    explicit EffectList (Controller&);
};
} // namespace zv
