#pragma once

#include "formats/clap/Abi.h"

#include <juce_core/juce_core.h>

namespace zv::host
{
/** A CLAP file, loaded and initialised for as long as this exists. */
class ClapModule
{
public:
    /** Throws an Error. */
    explicit ClapModule (const juce::File&);
    ~ClapModule();

    const clap::abi::Entry& getEntry() const { return *entry; }
    const clap::abi::Factory& getFactory() const;

private:
    juce::DynamicLibrary library;
    const clap::abi::Entry* entry = nullptr;
};
} // namespace zv::host
