#pragma once

#include "formats/clap/EditorView.h"
#include "formats/clap/Renderer.h"
#include "plugin/ZentrovaAudioProcessor.h"

namespace zv::clap
{
/** One instrument with the pieces that present it to a CLAP host. Made and destroyed on the message thread. */
struct Instance
{
    explicit Instance (HostLink& hostLink) : host (hostLink) {}

    /** The instance behind the host's handle, once that has been initialised. */
    static Instance& of (const abi::Plugin*);

    HostLink& host;
    ZentrovaAudioProcessor processor;
    ParameterBridge parameters { processor, host };
    Renderer renderer { processor, parameters };
    std::unique_ptr<EditorView> editorView;
};
} // namespace zv::clap
