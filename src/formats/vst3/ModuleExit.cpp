#include "formats/Unloading.h"

// The framework's own exit, which the build renames so that this one can stand in front of it.
extern "C" bool juceModuleExit();

extern "C" __attribute__ ((visibility ("default"))) bool ModuleExit();

extern "C" __attribute__ ((visibility ("default"))) bool ModuleExit()
{
    const auto result = juceModuleExit();
    zv::keepLoadedWhileInUse();
    return result;
}
