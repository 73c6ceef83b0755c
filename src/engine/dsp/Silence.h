#pragma once

namespace zv
{
/** The level under which a signal counts as silence: -140 dBFS, far below what any converter or ear resolves.
    Whatever rings out (an insert's tail, the delay, the reverbs, the limiter) may stop working once its input has
    been silent and its own output has stayed under this level. */
inline constexpr float silenceLevel = 1.0e-7f;
} // namespace zv
