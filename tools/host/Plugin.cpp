/*
 * Picks the class for a module by its file extension and looks up parameters by name for both
 * formats.
 */
#include "host/Plugin.h"

#include "host/ClapPlugin.h"
#include "host/Display.h"
#include "host/Error.h"
#include "host/Vst3Plugin.h"

namespace zv::host
{
std::unique_ptr<Plugin> Plugin::load (const juce::File& module)
{
    if (! module.exists())
        throw Error ("there is no module at " + module.getFullPathName());

    // Comes before either format is given the module.
    prepareBareDisplay();

    if (module.hasFileExtension ("vst3"))
        return std::make_unique<Vst3Plugin> (module);

    if (module.hasFileExtension ("clap"))
        return std::make_unique<ClapPlugin> (module);

    throw Error (module.getFullPathName() + " is neither a .vst3 nor a .clap module");
}

// The result is the index that getValue(), setValue() and the like take, not the parameter's id.
// If two parameters share the name, the first is found.
int Plugin::findParameter (const juce::String& name) const
{
    const auto parameters = getParameters();
    const auto found = std::ranges::find (parameters, name, &Parameter::name);

    if (found == parameters.end())
        throw Error ("the plug-in has no parameter " + name.quoted());

    return static_cast<int> (found - parameters.begin());
}
} // namespace zv::host
