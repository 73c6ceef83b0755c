#pragma once

#include <memory>

namespace zv::test
{
/** Keeps the X server's own pointer events from every window while it lives.

    The framework asks the server where the pointer is, so the real pointer has to follow the simulated one. The
    server would report those moves with no button held, which would cut every drag short.
*/
class PointerGrab
{
public:
    PointerGrab();

private:
    std::shared_ptr<void> connection;
};
} // namespace zv::test
