/*
 * Answers HTTP requests on one background thread, one client at a time, so a stalled connection
 * keeps later ones waiting. serve() and the thread share the prepared answers under a lock, and
 * atomic counters tell a test how far the thread has come. A connection carries a single request.
 */
#include "content/HttpServer.h"

#include <gtest/gtest.h>

#include <csignal>

namespace zv::test
{
namespace
{
constexpr int pollMs = 10;
} // namespace

HttpServer::Answer HttpServer::withBody (const std::string& body, int status)
{
    return { "HTTP/1.1 " + std::to_string (status) + " Status\r\nContent-Length: " + std::to_string (body.size())
             + "\r\n\r\n" + body };
}

HttpServer::Answer HttpServer::redirectTo (const juce::String& location)
{
    return { "HTTP/1.1 302 Found\r\nLocation: " + location.toStdString() + "\r\nContent-Length: 5\r\n\r\nmoved" };
}

HttpServer::HttpServer() : juce::Thread ("Test server")
{
    std::signal (SIGPIPE, SIG_IGN); // clients hang up in the middle of an answer
    // Port 0 lets the system pick a free port, which getHost() then reports.
    EXPECT_TRUE (listener.createListener (0, "127.0.0.1"));
    startThread();
}

HttpServer::~HttpServer()
{
    // Waits without a time limit, since run() uses members that are about to be destroyed.
    stopThread (-1);
}

juce::String HttpServer::getHost() const
{
    return "127.0.0.1:" + juce::String (listener.getBoundPort());
}

void HttpServer::serve (const juce::String& path, Answer newAnswer)
{
    const juce::ScopedLock scopedLock (lock);
    answers[path] = std::move (newAnswer);
}

void HttpServer::run()
{
    while (! threadShouldExit())
    {
        if (listener.waitUntilReady (true, pollMs) != 1)
            continue;

        if (const std::unique_ptr<juce::StreamingSocket> client { listener.waitForNextConnection() })
        {
            ++numConnections;
            answer (*client);
            ++numEnded;
        }
    }
}

void HttpServer::answer (juce::StreamingSocket& client)
{
    std::string request;

    // Bytes that do not open with GET, such as a secure handshake, never satisfy this, so reading
    // goes on until the client leaves.
    while (! request.starts_with ("GET ") || request.find ("\r\n\r\n") == std::string::npos)
        if (! receive (client, request))
            return;

    const auto reply = [&]
    {
        const juce::ScopedLock scopedLock (lock);
        // In "GET /a HTTP/1.1" the next space is at 6, which gives "/a". The answer is copied, so
        // serve() may replace it during the write.
        const auto found = answers.find (request.substr (4, request.find (' ', 4) - 4));
        return found != answers.end() ? found->second : withBody ("Not found", 404);
    }();

    for (std::string_view rest = reply.bytes; ! rest.empty() && client.waitUntilReady (false, -1) == 1;)
    {
        const auto count = client.write (rest.data(), (int) rest.size());

        if (count < 0)
            return;

        rest.remove_prefix ((size_t) count);
    }

    while (reply.stalls && receive (client, request))
    {
    }
}

/** Appends what has arrived; false once the client or the test has left. */
bool HttpServer::receive (juce::StreamingSocket& client, std::string& request)
{
    if (client.waitUntilReady (true, pollMs) == 0)
        return ! threadShouldExit();

    char block[1024];
    const auto count = client.read (block, sizeof (block), false);
    // A failed read gives a negative count, which would become a huge size without the lower
    // bound.
    request.append (block, (size_t) std::max (count, 0));
    return count > 0;
}
} // namespace zv::test
