#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace zv::platform
{
struct HttpResponse
{
    static constexpr int ok = 200;

    int status = 0;         ///< 0 when no answer came
    bool complete = false;  ///< the whole body arrived and was taken
    bool untrusted = false; ///< the server's certificate was refused, where the platform tells
    juce::String location;  ///< where a redirect points, perhaps as a relative address
};

/** Takes the next piece of a body, whose total size is negative when unknown. Returning false ends the request. */
using HttpReceiver = std::function<bool (const void* data, size_t size, juce::int64 totalSize)>;

/** Makes one GET request, with the certificate checked and no redirect followed. Only the body of an "ok" answer
    is received. Call it on a juce::Thread: it returns promptly when that thread is told to exit.
*/
HttpResponse httpGet (const juce::String& address, const HttpReceiver& receive);
} // namespace zv::platform
