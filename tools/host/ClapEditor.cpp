/*
 * Opens a plug-in's editor at its own size and attaches it once a native window exists.
 */
#include "host/ClapEditor.h"

#include "host/Error.h"

namespace zv::host
{
namespace abi = clap::abi;

ClapEditor::ClapEditor (ClapPlugin& pluginToShow) : plugin (pluginToShow), gui (plugin.getExtension<abi::PluginGui>())
{
    if (! gui.create (plugin.getHandle(), abi::Window::nativeApi, false))
        throw Error ("the plug-in did not open its editor");

    std::uint32_t width = 0, height = 0;
    gui.getSize (plugin.getHandle(), &width, &height);
    setSize (static_cast<int> (width), static_cast<int> (height));

    plugin.getHost().onResize = [this] (int newWidth, int newHeight) { setSize (newWidth, newHeight); };
}

ClapEditor::~ClapEditor()
{
    // The callback holds this component, so it is cleared before the editor is taken down.
    plugin.getHost().onResize = nullptr;
    gui.hide (plugin.getHandle());
    gui.destroy (plugin.getHandle());
}

void ClapEditor::parentHierarchyChanged()
{
    // This is called at every change of parent. The flag is set only once there is a peer, so
    // earlier calls do not use up the single attachment.
    if (getPeer() == nullptr || std::exchange (isAttached, true))
        return;

    const abi::Window parent { abi::Window::nativeApi, getPeer()->getNativeHandle() };
    gui.setParent (plugin.getHandle(), &parent);
    gui.show (plugin.getHandle());
}
} // namespace zv::host
