/*
 * Lets the host open, place, scale and show the editor, with the work on the view done on the
 * message thread. create() makes the view, setParent() puts it into the host's window and
 * destroyEditor() drops it. The calls that act on an existing view go through withView() and fail
 * while there is none.
 */
#include "formats/clap/Extensions.h"
#include "formats/clap/Instance.h"
#include "formats/clap/MessageThread.h"

namespace zv::clap
{
namespace
{
/** Does something to the editor on the message thread. False when there is no editor. */
template <typename Action>
bool withView (const abi::Plugin* plugin, Action action)
{
    // The call waits for its result, so the lambda may refer to the caller's locals. The pointer
    // is read inside it, on the thread that also makes and resets the view.
    return MessageThread::call (
        [&]
        {
            const auto& view = Instance::of (plugin).editorView;

            if (view != nullptr)
                action (*view);

            return view != nullptr;
        });
}

bool isApiSupported (const abi::Plugin*, const char* api, bool isFloating)
{
    return ! isFloating && api != nullptr && std::string_view (api) == abi::Window::nativeApi;
}

bool getPreferredApi (const abi::Plugin*, const char** api, bool* isFloating)
{
    *api = abi::Window::nativeApi;
    *isFloating = false;
    return true;
}

bool create (const abi::Plugin* plugin, const char* api, bool isFloating)
{
    const auto open = [&instance = Instance::of (plugin)]
    {
        // The old view has to go first: createEditorIfNeeded() returns an editor that still
        // exists, and two views would then own the same one.
        instance.editorView.reset();

        if (! juce::Desktop::getInstance().isHeadless())
        {
            instance.editorView = std::make_unique<EditorView> (instance.processor, instance.host);
            instance.parameters.editorOpened();
        }

        return instance.editorView != nullptr;
    };

    if (! isApiSupported (plugin, api, isFloating))
        return false;

    // The editor's news reach a host that never calls back only by its timer.
    Instance::of (plugin).host.borrowTimer();
    // Only the making of the view moves to the message thread. The timer is asked for on the
    // calling thread, because HostLink needs the host's main thread for that.
    return MessageThread::call (open);
}

void destroyEditor (const abi::Plugin* plugin)
{
    MessageThread::call ([=] { Instance::of (plugin).editorView.reset(); });
}

bool setScale (const abi::Plugin* plugin, double scale)
{
    constexpr double smallest = 0.25, largest = 8.0;

    // NaN fails both comparisons and is refused like 0 or 9, before the view can store it.
    return scale >= smallest && scale <= largest
           && withView (plugin, [=] (EditorView& view) { view.setDisplayScale (scale); });
}

bool getSize (const abi::Plugin* plugin, std::uint32_t* width, std::uint32_t* height)
{
    return withView (plugin,
                     [=] (const EditorView& view)
                     {
                         const auto size = view.getSizeInPixels();
                         *width = size.width;
                         *height = size.height;
                     });
}

/** The editor's size is chosen in its own menu, so the only size it takes is the one it has. */
bool setSize (const abi::Plugin* plugin, std::uint32_t width, std::uint32_t height)
{
    HostLink::Size size;
    // A view of 800 by 600 units at a window scale of 1.5 accepts 1200 by 900 and nothing else.
    return getSize (plugin, &size.width, &size.height) && size == HostLink::Size { width, height };
}

bool setParent (const abi::Plugin* plugin, const abi::Window* parent)
{
    return parent != nullptr && parent->handle != nullptr
           && withView (plugin, [=] (EditorView& view) { view.attachTo (*parent); });
}

template <bool visible>
bool setVisible (const abi::Plugin* plugin)
{
    return withView (plugin, [] (EditorView& view) { view.setVisible (visible); });
}
} // namespace

// As adjustSize is getSize, a size that the host proposes is overwritten with the present one.
const abi::PluginGui guiExtension {
    .isApiSupported = isApiSupported,
    .getPreferredApi = getPreferredApi,
    .create = create,
    .destroy = destroyEditor,
    .setScale = setScale,
    .getSize = getSize,
    .canResize = [] (auto*) { return false; },
    .getResizeHints = [] (auto*, auto*) { return false; },
    .adjustSize = getSize,
    .setSize = setSize,
    .setParent = setParent,
    .setTransient = [] (auto*, auto*) { return false; },
    .suggestTitle = [] (auto*, auto*) {},
    .show = setVisible<true>,
    .hide = setVisible<false>,
};
} // namespace zv::clap
