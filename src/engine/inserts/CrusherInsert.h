#pragma once

#include "engine/inserts/InsertBase.h"
#include "model/InsertParams.h"

namespace zv
{
/** Samples and holds at a lower rate. Modulation moves that rate. */
class CrusherInsert final : public InsertBase
{
public:
    void start (const InsertBitcrushParams&);
    void process (std::span<Frame>, const Signal<>& modulation) override;

private:
    double rate = 0.0, phase = 1.0;
    Frame held {};
};
} // namespace zv
