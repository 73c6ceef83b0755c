#pragma once

#include "model/ListStateBase.h"
#include "model/StepValues.h"

namespace zv
{
/** The effects list: each step's send levels, 0 to 100. */
class EffectListState : public ListStateBase
{
public:
    using ListStateBase::ListStateBase;

    /** Inserts a row that sends nothing. A position outside the rows appends it. */
    void addRow (int position);

    EffectSends getSends (int row) const;

    void setDelaySend (int row, double level) { set (row, IDs::delay_send, level); }
    void setReverbSend (int row, double level) { set (row, IDs::reverb_send, level); }
    void setPlateSend (int row, double level) { set (row, IDs::plate_send, level); }
};
} // namespace zv
