#include "formats/Exported.h"
#include "formats/Unloading.h"

// The framework's own exit, which the build renames so that this one can stand in front of it.
extern "C" bool juceModuleExit();

extern "C" ZENTROVA_EXPORT bool ModuleExit();

extern "C" ZENTROVA_EXPORT bool ModuleExit()
{
    const auto result = juceModuleExit();
    zv::keepLoadedWhileInUse();
    return result;
}
