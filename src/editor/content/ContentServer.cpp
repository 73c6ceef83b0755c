/*
 * Works out where the factory content's version and archive are served, and fetches both.
 * fetchVersion() and download() each wrap their destination in a receiver and pass it to fetch(),
 * which checks an address before each request and resolves redirects one hop at a time. Nothing is
 * kept between calls, so the result depends only on the arguments, the environment and the server.
 */
#include "editor/content/ContentServer.h"

#include "platform/Http.h"

#include <algorithm>

namespace zv::contentServer
{
namespace
{
constexpr int maxRedirects = 5;
constexpr size_t maxVersionBytes = 65536;

// The environment variable goes before the built-in host. A host that is blank after trimming
// gives an empty address, which fetch() turns into "No download server is set".
juce::String addressOn (const char* variable, const char* builtInHost, const char* path)
{
    const auto host = juce::SystemStats::getEnvironmentVariable (variable, builtInHost).trim();

    if (host.isEmpty())
        return {};

    // The path brings its own leading slash, so the host's trailing ones are cut to avoid a double
    // slash.
    return (host.contains ("://") ? "" : "https://") + host.trimCharactersAtEnd ("/") + path;
}

bool isHttps (const juce::String& address)
{
    return address.startsWithIgnoreCase ("https://");
}

/** What stands between the scheme and the path. */
juce::String authorityOf (const juce::String& address)
{
    // User info and port stay in the result, so "localhost@other" is compared whole by
    // isLoopback() and does not pass for this machine.
    return address.fromFirstOccurrenceOf ("://", false, false).initialSectionNotContaining ("/?#");
}

bool isNumber (const juce::String& text)
{
    return text.isNotEmpty() && text.containsOnly ("0123456789");
}

bool isLoopback (const juce::String& authority)
{
    // A port is split off only when digits follow the last colon. "[::1]:8080" becomes "[::1]",
    // while the bare "[::1]" stays whole because "1]" is not a number.
    const auto hasPort = authority.containsChar (':') && isNumber (authority.fromLastOccurrenceOf (":", false, false));
    const auto host = hasPort ? authority.upToLastOccurrenceOf (":", false, false) : authority;
    const auto octets = juce::StringArray::fromTokens (host, ".", {});
    // The limit of three characters comes before the conversion, so getIntValue() cannot overflow
    // on a long run of digits.
    const auto isOctet = [] (const auto& text)
    { return isNumber (text) && text.length() <= 3 && text.getIntValue() < 256; };

    return host.equalsIgnoreCase ("localhost") || host == "[::1]"
           || (octets.size() == 4 && octets[0] == "127" && std::all_of (octets.begin(), octets.end(), isOctet));
}

// Resolves a Location header, which may be absolute, lack only the scheme, start at the root or be
// relative to the current path.
juce::String redirectTarget (const juce::String& from, const juce::String& location)
{
    const auto scheme = from.upToFirstOccurrenceOf ("//", false, false);

    // A colon ahead of the first "/", "?" or "#" ends a scheme, so the location is already
    // absolute. In "/a:b" the colon comes later and belongs to the path.
    if (location.initialSectionNotContaining ("/?#").containsChar (':'))
        return location;

    if (location.startsWith ("//"))
        return scheme + location;

    const auto origin = scheme + "//" + authorityOf (from);

    if (location.startsWithChar ('/'))
        return origin + location;

    // Replaces the last path segment: from a path of "/a/b.zip?x=1", the location "c.zip" leads to
    // "/a/c.zip".
    const auto path = from.substring (origin.length()).initialSectionNotContaining ("?#");
    return origin + path.upToLastOccurrenceOf ("/", false, false) + "/" + location;
}

/** Follows redirects itself, so that every address on the way is checked. */
juce::Result fetch (juce::String address, const platform::HttpReceiver& receive)
{
    if (address.isEmpty())
        return juce::Result::fail ("No download server is set");

    if (! isSafeAddress (address))
        return juce::Result::fail ("The download server must use HTTPS");

    // The bound is inclusive because the first request is not a redirect: five redirects make six
    // requests.
    for (int redirects = 0; redirects <= maxRedirects; ++redirects)
    {
        const auto response = platform::httpGet (address, receive);

        if (response.status == 0)
            return juce::Result::fail (response.untrusted ? "The server's certificate is not trusted"
                                                          : "The server could not be reached");

        if (response.status == platform::HttpResponse::ok)
            return response.complete ? juce::Result::ok() : juce::Result::fail ("The download was cut off");

        // A 3xx answer without a location cannot be followed, so it counts as an error like any
        // other status.
        if (response.status / 100 != 3 || response.location.isEmpty())
            return juce::Result::fail ("The server answered with HTTP error " + juce::String (response.status));

        const auto target = redirectTarget (address, response.location);

        // Once on HTTPS the chain must stay there, even if the target is plain HTTP on this
        // machine, which isSafeAddress() alone would accept.
        if (! isSafeAddress (target) || (isHttps (address) && ! isHttps (target)))
            return juce::Result::fail ("The server redirected to an insecure address");

        address = target;
    }

    return juce::Result::fail ("The server redirected too often");
}
} // namespace

juce::String versionAddress()
{
    return addressOn ("ZENTROVA_VERSION_HOST", ZENTROVA_VERSION_HOST, "/key/zvFactoryVersion");
}

juce::String archiveAddress()
{
    return addressOn ("ZENTROVA_DOWNLOAD_HOST", ZENTROVA_DOWNLOAD_HOST, "/public/Zentrova_Factory_Content.zip");
}

bool isSafeAddress (const juce::String& address)
{
    return isHttps (address) || (address.startsWithIgnoreCase ("http://") && isLoopback (authorityOf (address)));
}

// A failed fetch and an answer that does not start with a number both come out as 0, so callers
// need no separate error path.
int fetchVersion (const juce::String& address)
{
    juce::MemoryOutputStream answer;

    // The size is tested after the write, so the chunk that takes the answer past 65536 bytes is
    // stored and then refused.
    const auto result = fetch (address, [&] (const void* data, size_t size, juce::int64)
                               { return answer.write (data, size) && answer.getDataSize() <= maxVersionBytes; });

    return result.wasOk() ? answer.toString().getIntValue() : 0;
}

juce::Result download (const juce::String& address, const juce::File& file,
                       const std::function<void (float)>& onProgress)
{
    // A juce::FileOutputStream appends to a file that exists, and its position would then count
    // the old bytes too, so the caller should pass a fresh path.
    juce::FileOutputStream out (file);
    auto saved = out.openedOk();

    const auto save = [&] (const void* data, size_t size, juce::int64 totalSize)
    {
        // Once a write fails, saved stays false and nothing more is written, so no later chunk can
        // land after a gap.
        saved = saved && out.write (data, size);

        if (totalSize > 0)
            onProgress (std::min (1.0f, (float) out.getPosition() / (float) totalSize));

        return saved;
    };

    const auto result = fetch (address, save);
    // Buffered bytes may only reach the disk here, so the status below must be read after the
    // flush.
    out.flush();

    // A failure to save goes before fetch()'s own message, which would blame the server or the
    // connection for a local problem.
    return saved && out.getStatus().wasOk() ? result : juce::Result::fail ("The download could not be saved");
}
} // namespace zv::contentServer
