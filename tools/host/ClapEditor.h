#pragma once

#include "host/ClapPlugin.h"

namespace zv::host
{
/** Embeds a CLAP plug-in's editor at the top left of the window that this component is put into. */
class ClapEditor final : public juce::Component
{
public:
    /** Throws an Error when the plug-in will not make its editor. */
    explicit ClapEditor (ClapPlugin&);
    ~ClapEditor() override;

private:
    void parentHierarchyChanged() override;

    ClapPlugin& plugin;
    const clap::abi::PluginGui& gui;
    bool isAttached = false;
};
} // namespace zv::host
