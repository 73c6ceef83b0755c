/*
 * Loads a state and waits for its samples, or selects a random row in the open editor and paints
 * the window.
 */
#include "abuse/AbuseTest.h"

#include "support/Messages.h"

namespace zv::test
{
void AbuseTest::restore (const juce::MemoryBlock& state)
{
    EXPECT_TRUE (processor.restoreHostState (state.getData(), (int) state.getSize()));
    EXPECT_TRUE (controller.waitForSamples (60'000));
}

void AbuseTest::look (Dice& dice)
{
    const auto list = dice.oneIn (2) ? ListType::sample : dice.pick (allLists);
    controller.setVisibleList (ListTab (dice.below ((int) numLists)));

    if (const auto rows = controller.getListState (list).rowCount(); rows > 0)
        controller.selectRow (dice.below (rows), list, true);

    // Messages go out before the picture, so that it can show what the selection changed.
    deliverMessages();
    takePicture (instrument.editor());
}
} // namespace zv::test
