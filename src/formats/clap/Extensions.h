#pragma once

#include "formats/clap/Abi.h"

/** The tables of functions through which the host reaches an Instance. */
namespace zv::clap
{
/** Null for an extension that the plug-in does not have. */
const void* findExtension (const char* id);

extern const abi::PluginGui guiExtension;
} // namespace zv::clap
