#include "platform/Files.h"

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
#include <sys/stat.h>
#endif

namespace zv::platform
{
bool isRegularFile (const juce::File& file)
{
    const auto path = file.getFullPathName();

#if JUCE_WINDOWS
    // Pipes and devices live in the device namespace, and have no attributes of their own beside the device flag.
    if (path.startsWith ("\\\\.\\") || path.startsWith ("\\\\?\\pipe\\"))
        return false;

    const auto attributes = GetFileAttributesW (path.toWideCharPointer());
    return attributes != INVALID_FILE_ATTRIBUTES
           && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
#else
    struct stat status {};
    return stat (path.toRawUTF8(), &status) == 0 && S_ISREG (status.st_mode);
#endif
}

void keepModuleLoaded()
{
#if JUCE_WINDOWS
    HMODULE self = nullptr;
    GetModuleHandleExW (GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                        reinterpret_cast<LPCWSTR> (&keepModuleLoaded), &self);
#else
    // A module once opened with RTLD_NODELETE stays mapped, whatever closes it afterwards.
    Dl_info self {};

    if (dladdr (reinterpret_cast<const void*> (&keepModuleLoaded), &self) != 0 && self.dli_fname != nullptr)
        if (auto* const handle = dlopen (self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose (handle);
#endif
}
} // namespace zv::platform
