/*
 * Hands sample paths from calling threads to one loader thread through a shared Queue, and lets
 * callers poll, wait or be notified for results. A request turns its path into a key, creates the
 * data object for that key and queues a loader that fills it. The loader thread decodes without
 * holding the mutex and takes it only to pick up work and to record outcomes, so lookups do not
 * wait for a decode.
 */
#include "samples/SampleCache.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SharedInstance.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

namespace zv
{
// The mutex guards all members but the atomic flag. Both the cache and the loader thread own the
// queue, so it lasts until the later of the two lets go.
struct SampleCache::Queue
{
    std::mutex mutex;
    std::condition_variable wake, loadEnded, loaderEnded;
    std::map<juce::String, int> keysByPath;
    std::set<int> usedKeys, loadingKeys, failedKeys;
    std::map<int, std::shared_ptr<AudioData>> dataByKey;
    std::vector<std::unique_ptr<AudioLoader>> requests;
    std::set<juce::AsyncUpdater*> watchers;
    std::unique_ptr<juce::AudioFormat> extraFormat; // until the loader thread takes it
    bool hasUncollectedFailure = false, isLoaderRunning = false;
    std::atomic<bool> shouldStop { false }; // looked up after every slice, and by the files of compressed readers
    SampleCache* cache = nullptr;           // null once the cache is gone
};

namespace
{
using Queue = SampleCache::Queue;

void load (Queue& queue, AudioLoader& request, juce::AudioFormatManager& formats)
{
    auto status = AudioLoader::Status::decoding;

    // A stop leaves the status at decoding, so an interrupted load is not recorded as failed.
    while (status == AudioLoader::Status::decoding && ! queue.shouldStop)
        status = request.decodeSlice (formats);

    const std::scoped_lock lock (queue.mutex);
    queue.loadingKeys.erase (request.getKey());
    queue.loadEnded.notify_all();

    if (status == AudioLoader::Status::failed)
    {
        queue.failedKeys.insert (request.getKey());
        queue.hasUncollectedFailure = true;
    }

    // With three good requests queued, the first two end silently and the third notifies once; a
    // failure notifies at once. Holding the mutex here keeps the cache and the watchers alive,
    // since the destructor and removeWatcher() need it too.
    if (queue.cache != nullptr && (status == AudioLoader::Status::failed || queue.requests.empty()))
    {
        queue.cache->sendChangeMessage();

        for (auto* watcher : queue.watchers)
            watcher->triggerAsyncUpdate();
    }
}

/** The loader thread: takes the newest request and decodes it a slice at a time, looking up after each. It holds
    nothing of the cache but the queue, so that it can be left to end by itself.
*/
void runLoader (const std::shared_ptr<Queue>& queue)
{
    juce::Thread::setCurrentThreadName ("Zentrova sample loader");

    {
        juce::AudioFormatManager formats;
        formats.registerBasicFormats();

        {
            const std::scoped_lock lock (queue->mutex);

            // The manager takes ownership of the released pointer.
            if (queue->extraFormat != nullptr)
                formats.registerFormat (queue->extraFormat.release(), false);
        }

        for (;;)
        {
            std::unique_ptr<AudioLoader> request;

            {
                std::unique_lock lock (queue->mutex);
                queue->wake.wait (lock, [&] { return queue->shouldStop || ! queue->requests.empty(); });

                // Stopping comes before the queued requests, which are then dropped undecoded.
                if (queue->shouldStop)
                    break;

                request = std::move (queue->requests.back());
                queue->requests.pop_back();
            }

            load (*queue, *request, formats);
        }
    }

    // The formats are destroyed by now, so a destructor that sees the flag cleared has little left
    // to join.
    const std::scoped_lock lock (queue->mutex);
    queue->isLoaderRunning = false;
    queue->loaderEnded.notify_all();
}
} // namespace

SampleCache::SampleCache() : SampleCache (nullptr) {}

SampleCache::SampleCache (std::unique_ptr<juce::AudioFormat> extraFormat) : queue (std::make_shared<Queue>())
{
    queue->extraFormat = std::move (extraFormat);
    queue->cache = this;
}

SampleCache::~SampleCache()
{
    std::unique_lock lock (queue->mutex);
    queue->cache = nullptr;
    // Set under the mutex, so the loader cannot miss it between testing its wait condition and
    // going to sleep.
    queue->shouldStop = true;
    queue->wake.notify_all();

    // Killing the thread inside a decoder could take the host along, and waiting for ever would hang it.
    if (queue->loaderEnded.wait_for (lock, std::chrono::milliseconds (stopTimeoutMs),
                                     [this] { return ! queue->isLoaderRunning; }))
    {
        lock.unlock();

        if (loader.joinable())
            loader.join();
    }
    else
    {
        // The detached thread still runs this module's code, so the module must be pinned before
        // letting go.
        platform::keepModuleLoaded();
        loader.detach();
    }
}

std::shared_ptr<SampleCache> SampleCache::getInstance()
{
    return platform::sharedInstance<SampleCache>();
}

int SampleCache::getKey (const juce::String& path)
{
    if (path.isEmpty())
        return 0;

    const auto file = platform::fileAt (path);
    const auto fullPath = file.has_value() ? file->getFullPathName() : path;
    const std::scoped_lock lock (queue->mutex);

    if (const auto known = queue->keysByPath.find (fullPath); known != queue->keysByPath.end())
        return known->second;

    // Unsigned, so that counting up wraps instead of overflowing. A hash of -1 that is taken moves
    // on to 0, which is reserved for the empty path, and then to 1.
    auto key = (juce::uint32) fullPath.hashCode();

    while (key == 0 || ! queue->usedKeys.insert ((int) key).second)
        ++key;

    return queue->keysByPath[fullPath] = (int) key;
}

void SampleCache::requestSample (const juce::String& path)
{
    // getKey() locks the same non-recursive mutex, so it has to return before the lock below is
    // taken.
    const auto key = getKey (path);
    const std::scoped_lock lock (queue->mutex);

    if (! queue->dataByKey.contains (key))
        enqueue (path, key);
}

void SampleCache::retrySample (const juce::String& path)
{
    const auto key = getKey (path);
    const std::scoped_lock lock (queue->mutex);

    // Erasing comes first, so a failed key stops counting as failed once it is queued again. A key
    // that is loaded or still loading is left alone.
    if (queue->failedKeys.erase (key) != 0 || ! queue->dataByKey.contains (key))
        enqueue (path, key);
}

void SampleCache::enqueue (const juce::String& path, int key)
{
    auto& data = queue->dataByKey[key];

    if (data == nullptr)
        data = std::make_shared<AudioData> (key);

    queue->requests.push_back (std::make_unique<AudioLoader> (path, data, &queue->shouldStop));
    queue->loadingKeys.insert (key);

    if (! loader.joinable())
    {
        // Set before the thread starts, so that a destructor running early still waits for it.
        queue->isLoaderRunning = true;
        loader = std::thread (runLoader, queue);
    }

    queue->wake.notify_one();
}

std::shared_ptr<const AudioData> SampleCache::getAudioData (int key) const
{
    const std::scoped_lock lock (queue->mutex);
    const auto entry = queue->dataByKey.find (key);
    return entry != queue->dataByKey.end() ? entry->second : nullptr;
}

bool SampleCache::hasFailedLoads() const
{
    const std::scoped_lock lock (queue->mutex);
    return ! queue->failedKeys.empty();
}

std::set<int> SampleCache::collectFailedLoads()
{
    const std::scoped_lock lock (queue->mutex);
    // Only the flag is cleared; the keys stay until a retry, so a second call returns them again.
    queue->hasUncollectedFailure = false;
    return queue->failedKeys;
}

bool SampleCache::hasPendingRequests() const
{
    const std::scoped_lock lock (queue->mutex);
    return queue->hasUncollectedFailure || ! queue->loadingKeys.empty();
}

bool SampleCache::waitForLoads (const std::set<int>& keys, int timeoutMs) const
{
    const auto isLoading = [this] (int key) { return queue->loadingKeys.contains (key); };
    std::unique_lock lock (queue->mutex);

    // Keys that failed or were never requested count as finished, and an empty set returns true at
    // once.
    return queue->loadEnded.wait_for (lock, std::chrono::milliseconds (timeoutMs),
                                      [&] { return std::none_of (keys.begin(), keys.end(), isLoading); });
}

void SampleCache::addWatcher (juce::AsyncUpdater& watcher)
{
    const std::scoped_lock lock (queue->mutex);
    // Only the address is kept, so a watcher must be removed before it is destroyed.
    queue->watchers.insert (&watcher);
}

void SampleCache::removeWatcher (juce::AsyncUpdater& watcher)
{
    const std::scoped_lock lock (queue->mutex);
    queue->watchers.erase (&watcher);
}

} // namespace zv
