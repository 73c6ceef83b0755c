/*
 * Makes one blocking GET request on the calling thread, through a Request that lives for a single
 * statement. Windows uses JUCE's stream, which another thread cancels through a listener; other
 * systems drive libcurl in short steps and look at the thread's exit flag between them. Either way
 * the body goes to the receiver piece by piece and is never held whole.
 */
#include "platform/Http.h"

#include <memory>
#include <vector>

#if ! JUCE_WINDOWS
#include <curl/curl.h>
#endif

namespace zv::platform
{
namespace
{
/** How long the server may stay silent. */
constexpr int timeoutSeconds = 30;

#if JUCE_WINDOWS
class Request final : private juce::Thread::Listener
{
public:
    Request (const juce::String& address, const HttpReceiver& receiver)
        : receive (receiver), stream (juce::URL::createWithoutParsing (address), false)
    {
        stream.withNumRedirectsToFollow (0).withConnectionTimeout (timeoutSeconds * 1000);
        thread.addListener (this);
    }

    // Runs before the stream is destroyed, so no exit signal can reach a stream that is gone.
    ~Request() override { thread.removeListener (this); }

    HttpResponse perform()
    {
        HttpResponse response;

        // The listener hears only signals sent after it was added; this check catches an earlier
        // one.
        if (thread.threadShouldExit() || ! stream.connect (nullptr))
            return response;

        response.status = stream.getStatusCode();
        response.location = stream.getResponseHeaders()["Location"];
        response.complete = response.status == HttpResponse::ok && readBody();
        return response;
    }

private:
    bool readBody()
    {
        const auto totalSize = stream.getTotalLength();
        std::vector<char> block (16384);

        while (const auto count = stream.read (block.data(), (int) block.size()))
            if (count < 0 || ! receive (block.data(), (size_t) count, totalSize))
                return false;

        // A connection may close early without an error: 600 bytes of an announced 1000 fail here.
        // An unknown size is negative, so it passes.
        return ! stream.isError() && stream.getPosition() >= totalSize;
    }

    // Called on the thread that asks for the exit, while this one may be blocked in connect or
    // read.
    void exitSignalSent() override { stream.cancel(); }

    const HttpReceiver& receive;
    // The current thread must be a juce::Thread, as the pointer is null on others.
    juce::Thread& thread = *juce::Thread::getCurrentThread();
    juce::WebInputStream stream;
};
#else
// juce::WebInputStream calls libcurl too, but cannot be interrupted while it connects.
class Request final
{
public:
    Request (const juce::String& address, const HttpReceiver& receiver) : receive (receiver)
    {
        curl_easy_setopt (easy.get(), CURLOPT_URL, address.toRawUTF8());
        curl_easy_setopt (easy.get(), CURLOPT_USERAGENT, "Zentrova");
        curl_easy_setopt (easy.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt (easy.get(), CURLOPT_CONNECTTIMEOUT, (long) timeoutSeconds);
        // Together with the limit of one byte per second, this ends a transfer that stalls for 30
        // seconds but leaves a slow one running.
        curl_easy_setopt (easy.get(), CURLOPT_LOW_SPEED_TIME, (long) timeoutSeconds);
        curl_easy_setopt (easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt (easy.get(), CURLOPT_WRITEFUNCTION, &Request::write);
        curl_easy_setopt (easy.get(), CURLOPT_WRITEDATA, this);

        // A proxy would carry a plain request off this machine.
        if (address.startsWithIgnoreCase ("http://"))
            curl_easy_setopt (easy.get(), CURLOPT_PROXY, "");

        curl_multi_add_handle (multi.get(), easy.get());
    }

    // libcurl wants the easy handle detached before either is cleaned up; the members then go in
    // reverse order, easy before multi.
    ~Request() { curl_multi_remove_handle (multi.get(), easy.get()); }

    HttpResponse perform()
    {
        const auto outcome = transfer();

        HttpResponse response;
        response.status = (int) getInfo<long> (CURLINFO_RESPONSE_CODE);
        response.complete = outcome == CURLE_OK;
        response.untrusted = outcome == CURLE_PEER_FAILED_VERIFICATION;
        // The pointer is null when there is no redirect, which gives an empty location.
        response.location = juce::String::fromUTF8 (getInfo<const char*> (CURLINFO_REDIRECT_URL));
        return response;
    }

private:
    CURLcode transfer()
    {
        constexpr int pollMs = 20;
        int running = 0, queued = 0;

        while (! juce::Thread::currentThreadShouldExit() && curl_multi_perform (multi.get(), &running) == CURLM_OK)
        {
            // Read before the test of running, which is already 0 once the transfer has finished;
            // the other order would lose its result.
            if (const auto* message = curl_multi_info_read (multi.get(), &queued))
                return message->data.result;

            // The wait lasts at most 20 ms, which bounds how late an exit request is noticed here.
            if (running == 0 || curl_multi_poll (multi.get(), nullptr, 0, pollMs, nullptr) != CURLM_OK)
                break;
        }

        // Stands for an exit request and for a failure of the multi handle alike; perform then
        // reports an incomplete response.
        return CURLE_ABORTED_BY_CALLBACK;
    }

    template <typename Value>
    Value getInfo (CURLINFO info) const
    {
        // Value must be the type that libcurl writes for this info, such as long for the response
        // code. It stays zero or null if the call fails.
        Value value {};
        curl_easy_getinfo (easy.get(), info, &value);
        return value;
    }

    static size_t write (char* data, size_t, size_t size, void* context)
    {
        const auto& request = *static_cast<Request*> (context);

        // Other bodies are dropped, not refused: libcurl tells a redirect's target only after a whole transfer.
        if (request.getInfo<long> (CURLINFO_RESPONSE_CODE) != HttpResponse::ok)
            return size;

        // Any count other than size makes libcurl fail the transfer, so returning 0 is how a
        // receiver's refusal ends the request.
        return request.receive (data, size, request.getInfo<curl_off_t> (CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)) ? size
                                                                                                              : 0;
    }

    const HttpReceiver& receive;
    const std::unique_ptr<CURLM, decltype (&curl_multi_cleanup)> multi { curl_multi_init(), &curl_multi_cleanup };
    const std::unique_ptr<CURL, decltype (&curl_easy_cleanup)> easy { curl_easy_init(), &curl_easy_cleanup };
};
#endif
} // namespace

HttpResponse httpGet (const juce::String& address, const HttpReceiver& receive)
{
    return Request (address, receive).perform();
}
} // namespace zv::platform
