#include "modules/ModuleTest.h"

namespace zv::test
{
using ModuleLifeCycle = ModuleTest;
ZENTROVA_TEST_EACH_FORMAT (ModuleLifeCycle);

TEST_P (ModuleLifeCycle, ANewInstanceIsSilent)
{
    const auto plugin = load();
    host::Playback playback (*plugin, {});

    EXPECT_EQ (playback.render (4800, host::heldNote (60)).getMagnitude (0, 4800), 0.0f);
}
} // namespace zv::test
