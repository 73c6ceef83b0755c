#include "formats/Unloading.h"

#include "platform/Files.h"

#include <juce_events/juce_events.h>

namespace zv
{
void keepLoadedWhileInUse()
{
    // The framework's message manager lives exactly as long as something of the module does: every instance, edit
    // controller, editor and message thread holds the framework open, and the last one to go takes it down.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        platform::keepModuleLoaded();
}
} // namespace zv
