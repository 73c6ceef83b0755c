#pragma once

#include <functional>

namespace zv::test
{
/** How often the calling thread takes memory from the heap or gives it back while the action runs. */
int countHeapCalls (const std::function<void()>& action);
} // namespace zv::test
