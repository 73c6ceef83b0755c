/*
 * Loads a CLAP file as a dynamic library, initialises it through its exported clap_entry and hands
 * out its plug-in factory.
 */
#include "host/ClapModule.h"

#include "host/Error.h"

namespace zv::host
{
ClapModule::ClapModule (const juce::File& file)
{
    if (library.open (file.getFullPathName()))
        entry = static_cast<const clap::abi::Entry*> (library.getFunction ("clap_entry"));

    // A throw here skips the destructor, so deinit() only ever follows a successful init().
    if (entry == nullptr || ! entry->init (file.getFullPathName().toRawUTF8()))
        throw Error (file.getFullPathName() + " holds no CLAP plug-in that can be loaded");
}

ClapModule::~ClapModule()
{
    // The library member closes after this body, so the entry's code is still loaded here.
    entry->deinit();
}

const clap::abi::Factory& ClapModule::getFactory() const
{
    if (const auto* factory = entry->getFactory (clap::abi::Factory::id))
        return *static_cast<const clap::abi::Factory*> (factory);

    throw Error ("the module has no plug-in factory");
}
} // namespace zv::host
