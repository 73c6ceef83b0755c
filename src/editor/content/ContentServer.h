#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** The servers that offer the factory content.

    Each is named by a build option, which an environment variable of the same name overrides:
    ZENTROVA_VERSION_HOST and ZENTROVA_DOWNLOAD_HOST. A name without a scheme means HTTPS.
*/
namespace zv::contentServer
{
/** The address of the version query; empty when no server is set. */
juce::String versionAddress();

/** The address of the archive; empty when no server is set. */
juce::String archiveAddress();

/** True for HTTPS, and for plain HTTP to this machine. */
bool isSafeAddress (const juce::String& address);

/** The version that the server answers with; 0 when it does not. Blocks until then, or until the calling
    juce::Thread is told to exit.
*/
int fetchVersion (const juce::String& address);

/** Writes the whole archive to the file, or says in one line why not. Blocks like fetchVersion().
    The progress runs from 0 to 1, and stays at 0 when the server does not tell the length.
*/
juce::Result download (const juce::String& address, const juce::File& file,
                       const std::function<void (float)>& onProgress);
} // namespace zv::contentServer
