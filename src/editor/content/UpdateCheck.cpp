/*
 * Compares version numbers on a worker thread, started by the constructor if a server is set. A
 * higher server version triggers an async update, which carries the callback over to the message
 * thread.
 */
#include "editor/content/UpdateCheck.h"

#include "editor/content/ContentArchive.h"
#include "editor/content/ContentServer.h"
#include "platform/Folders.h"

namespace zv
{
UpdateCheck::UpdateCheck (std::function<void()> onUpdateFound)
    : juce::Thread ("Content update check"),
      callback (std::move (onUpdateFound)),
      address (contentServer::versionAddress()),
      installedVersion (
          platform::contentFolder().getChildFile (ContentArchive::versionFileName).loadFileAsString().getIntValue())
{
    if (address.isNotEmpty())
        startThread();
}

UpdateCheck::~UpdateCheck()
{
    stopThread (-1);
    cancelPendingUpdate();
}

void UpdateCheck::run()
{
    // A missing version file reads as 0 and so does a failed fetch, so a failure never counts as
    // an update.
    if (contentServer::fetchVersion (address) > std::max (installedVersion, 0))
        triggerAsyncUpdate();
}

void UpdateCheck::handleAsyncUpdate()
{
    callback();
}
} // namespace zv
