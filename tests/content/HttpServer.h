#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <string>

namespace zv::test
{
/** A web server on this machine's loopback address that plays back prepared answers. Other paths get a 404. */
class HttpServer final : private juce::Thread
{
public:
    struct Answer
    {
        std::string bytes;   ///< status line, headers and body, as they go over the wire
        bool stalls = false; ///< the connection then stays open until the client leaves
    };

    static Answer withBody (const std::string& body, int status = 200);
    static Answer redirectTo (const juce::String& location);

    HttpServer();
    ~HttpServer() override;

    /** The loopback address with the port, and no scheme. */
    juce::String getHost() const;

    void serve (const juce::String& path, Answer);

    int getNumConnections() const { return numConnections; }

    /** Connections that are over; after a stalling answer, only the client ends one. */
    int getNumEnded() const { return numEnded; }

private:
    void run() override;
    void answer (juce::StreamingSocket& client);
    bool receive (juce::StreamingSocket& client, std::string& request);

    juce::StreamingSocket listener;
    juce::CriticalSection lock;
    std::map<juce::String, Answer> answers;
    std::atomic<int> numConnections = 0, numEnded = 0;
};
} // namespace zv::test
