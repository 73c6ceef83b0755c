#pragma once

namespace zv
{
/** Called when the host is about to unload the module. While the framework still runs in it, for an instance, edit
    controller or editor that the host has not let go, the module stays loaded until the process ends: unloading it
    would pull the code from under the threads that serve those objects, and take the host down with them. Once all
    is gone, it does nothing, and the module unloads.
*/
void keepLoadedWhileInUse();
} // namespace zv
