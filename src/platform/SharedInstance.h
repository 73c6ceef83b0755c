#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace zv::platform
{
/** The process-wide object of a type: made for the first holder, destroyed when the last one lets go. */
template <typename Shared>
std::shared_ptr<Shared> sharedInstance()
{
    const auto holder = std::make_shared<juce::SharedResourcePointer<Shared>>();
    return { holder, &holder->get() };
}
} // namespace zv::platform
