#pragma once

#include "formats/clap/Abi.h"

/** The plug-in as the factory hands it out. */
namespace zv::clap
{
extern const abi::Descriptor descriptor;

/** A new handle, which the host initialises and in the end destroys through its own functions. */
const abi::Plugin* createPlugin (const abi::Host&);
} // namespace zv::clap
