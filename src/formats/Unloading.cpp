#include "formats/Unloading.h"

#include <juce_events/juce_events.h>

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace zv
{
namespace
{
void keepLoaded()
{
#if JUCE_WINDOWS
    HMODULE self = nullptr;
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                        reinterpret_cast<LPCWSTR> (&keepLoadedWhileInUse), &self);
#else
    // A module once opened with RTLD_NODELETE stays mapped, whatever closes it afterwards.
    Dl_info self {};

    if (dladdr (reinterpret_cast<const void*> (&keepLoadedWhileInUse), &self) != 0 && self.dli_fname != nullptr)
        if (auto* const handle = dlopen (self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose (handle);
#endif
}
} // namespace

void keepLoadedWhileInUse()
{
    // The framework's message manager lives exactly as long as something of the module does: every instance, edit
    // controller, editor and message thread holds the framework open, and the last one to go takes it down.
    if (juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        keepLoaded();
}
} // namespace zv
