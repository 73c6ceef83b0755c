#pragma once

#include <juce_core/juce_core.h>

#include <pluginterfaces/base/ibstream.h>

#include <dlfcn.h>
#include <stdexcept>
#include <string>

/** What the project's own VST3 hosts share: objects that live on the host's stack, a stream over a state, and the
    module's entry points. Test thread.
*/
namespace zv::test::vst3
{
/** Objects that live on the host's stack, so that counting references to them would be pointless. */
template <typename Interface>
struct Unowned : Interface
{
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }
};

/** Reads a host state, as a host hands it to the component and the controller. */
struct ReadStream final : Unowned<Steinberg::IBStream>
{
    explicit ReadStream (const juce::MemoryBlock& data) : bytes (data) {}

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 size, Steinberg::int32* numRead) override
    {
        const auto count = std::min ((size_t) std::max (size, 0), bytes.getSize() - position);
        std::memcpy (buffer, bytes.begin() + position, count);
        position += count;

        if (numRead != nullptr)
            *numRead = (Steinberg::int32) count;

        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API write (void*, Steinberg::int32, Steinberg::int32*) override
    {
        return Steinberg::kNotImplemented;
    }

    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 offset, Steinberg::int32 mode,
                                        Steinberg::int64* result) override
    {
        using Steinberg::int64;
        const auto origin = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? (int64) position : (int64) bytes.getSize();
        position = (size_t) juce::jlimit ((int64) 0, (int64) bytes.getSize(), origin + offset);

        if (result != nullptr)
            *result = (int64) position;

        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* result) override
    {
        *result = (Steinberg::int64) position;
        return Steinberg::kResultOk;
    }

    const juce::MemoryBlock& bytes;
    size_t position = 0;
};

/** One of the module's entry points; throws when it lacks it. */
template <typename Function>
Function find (void* library, const char* name)
{
    const auto function = reinterpret_cast<Function> (dlsym (library, name));

    if (function == nullptr)
        throw std::runtime_error (std::string ("the module lacks ") + name);

    return function;
}
} // namespace zv::test::vst3
