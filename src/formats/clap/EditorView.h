#pragma once

#include "formats/clap/HostLink.h"

#include <juce_audio_processors/juce_audio_processors.h>

#if JUCE_WINDOWS
#include <juce_gui_basics/native/juce_WindowsHooks_windows.h>
#endif

namespace zv::clap
{
/** The processor's editor inside a window of the host, which is asked to follow its size. Message thread. */
class EditorView final : public juce::Component
{
public:
    EditorView (juce::AudioProcessor&, HostLink&);
    ~EditorView() override;

    void attachTo (const abi::Window& parent);

    /** How many pixels the host's display has to one of the editor's units. */
    void setDisplayScale (double scale);

    HostLink::Size getSizeInPixels() const;

private:
    void paint (juce::Graphics&) override;
    void childBoundsChanged (juce::Component*) override;

    double getPeerScale() const;
    void fitEditor();

#if JUCE_WINDOWS
    /** Gets keys and the mouse wheel to the editor in hosts that would keep them. */
    juce::detail::WindowsHooks hooks;
#endif

    HostLink& host;
    const std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::optional<double> displayScale;
    HostLink::Size knownSize;
};
} // namespace zv::clap
