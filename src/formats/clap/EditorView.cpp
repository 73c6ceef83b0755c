#include "formats/clap/EditorView.h"

namespace zv::clap
{
EditorView::EditorView (juce::AudioProcessor& processor, HostLink& hostLink)
    : host (hostLink), editor (processor.createEditorIfNeeded())
{
    setOpaque (true);
    addAndMakeVisible (*editor);
    fitEditor();

    // Some hosts never call show() for an embedded editor.
    setVisible (true);
}

EditorView::~EditorView()
{
    host.cancelResize();
    editor->processor.editorBeingDeleted (editor.get());
}

void EditorView::attachTo (const abi::Window& parent)
{
    addToDesktop (0, parent.handle);

    if (displayScale.has_value())
        setDisplayScale (*displayScale);

    fitEditor();
}

void EditorView::setDisplayScale (double scale)
{
    displayScale = scale;
    editor->setScaleFactor (static_cast<float> (scale / getPeerScale()));
    fitEditor();
}

HostLink::Size EditorView::getSizeInPixels() const
{
    const auto pixels = getLocalBounds() * getPeerScale();
    return { static_cast<std::uint32_t> (pixels.getWidth()), static_cast<std::uint32_t> (pixels.getHeight()) };
}

void EditorView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void EditorView::childBoundsChanged (juce::Component*)
{
    fitEditor();
}

/** The scaling that JUCE applies to the window by itself. */
double EditorView::getPeerScale() const
{
    const auto* peer = getPeer();
    return peer != nullptr ? peer->getPlatformScaleFactor() : 1.0;
}

void EditorView::fitEditor()
{
    const auto area = getLocalArea (editor.get(), editor->getLocalBounds());
    setSize (area.getWidth(), area.getHeight());

    // Until it has a parent, the host asks for the size.
    if (const auto size = getSizeInPixels(); std::exchange (knownSize, size) != size && isOnDesktop())
        host.requestResize (size);
}
} // namespace zv::clap
