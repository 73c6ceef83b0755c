#include "samples/SampleCache.h"

#include "platform/Paths.h"
#include "platform/SharedInstance.h"

#include <algorithm>
#include <chrono>

namespace zv
{
SampleCache::SampleCache() : Thread ("Zentrova sample loader")
{
    formats.registerBasicFormats();
}

SampleCache::~SampleCache()
{
    stopThread (-1); // it looks up after every slice, and killing it inside a decoder could take the host along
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
    const std::scoped_lock lock (mutex);

    if (const auto known = keysByPath.find (fullPath); known != keysByPath.end())
        return known->second;

    auto key = (juce::uint32) fullPath.hashCode();

    while (key == 0 || ! usedKeys.insert ((int) key).second)
        ++key;

    return keysByPath[fullPath] = (int) key;
}

void SampleCache::requestSample (const juce::String& path)
{
    const auto key = getKey (path);
    const std::scoped_lock lock (mutex);

    if (! dataByKey.contains (key))
        enqueue (path, key);
}

void SampleCache::retrySample (const juce::String& path)
{
    const auto key = getKey (path);
    const std::scoped_lock lock (mutex);

    if (failedKeys.erase (key) != 0 || ! dataByKey.contains (key))
        enqueue (path, key);
}

void SampleCache::enqueue (const juce::String& path, int key)
{
    auto& data = dataByKey[key];

    if (data == nullptr)
        data = std::make_shared<AudioData> (key);

    requests.push_back (std::make_unique<AudioLoader> (path, data));
    loadingKeys.insert (key);

    if (! isThreadRunning())
        startThread();

    notify();
}

std::shared_ptr<const AudioData> SampleCache::getAudioData (int key) const
{
    const std::scoped_lock lock (mutex);
    const auto entry = dataByKey.find (key);
    return entry != dataByKey.end() ? entry->second : nullptr;
}

bool SampleCache::hasFailedLoads() const
{
    const std::scoped_lock lock (mutex);
    return ! failedKeys.empty();
}

std::set<int> SampleCache::collectFailedLoads()
{
    const std::scoped_lock lock (mutex);
    hasUncollectedFailure = false;
    return failedKeys;
}

bool SampleCache::hasPendingRequests() const
{
    const std::scoped_lock lock (mutex);
    return hasUncollectedFailure || ! loadingKeys.empty();
}

bool SampleCache::waitForLoads (const std::set<int>& keys, int timeoutMs) const
{
    const auto isLoading = [this] (int key) { return loadingKeys.contains (key); };
    std::unique_lock lock (mutex);

    return loadEnded.wait_for (lock, std::chrono::milliseconds (timeoutMs),
                               [&] { return std::none_of (keys.begin(), keys.end(), isLoading); });
}

void SampleCache::addWatcher (juce::AsyncUpdater& watcher)
{
    const std::scoped_lock lock (mutex);
    watchers.insert (&watcher);
}

void SampleCache::removeWatcher (juce::AsyncUpdater& watcher)
{
    const std::scoped_lock lock (mutex);
    watchers.erase (&watcher);
}

void SampleCache::run()
{
    while (! threadShouldExit())
    {
        if (const auto request = takeRequest())
            load (*request);
        else
            wait (-1);
    }
}

std::unique_ptr<AudioLoader> SampleCache::takeRequest()
{
    const std::scoped_lock lock (mutex);

    if (requests.empty())
        return nullptr;

    auto newest = std::move (requests.back());
    requests.pop_back();
    return newest;
}

void SampleCache::load (AudioLoader& request)
{
    auto status = AudioLoader::Status::decoding;

    while (status == AudioLoader::Status::decoding && ! threadShouldExit())
        status = request.decodeSlice (formats);

    const std::scoped_lock lock (mutex);
    loadingKeys.erase (request.getKey());
    loadEnded.notify_all();

    if (status == AudioLoader::Status::failed)
    {
        failedKeys.insert (request.getKey());
        hasUncollectedFailure = true;
    }

    if (status == AudioLoader::Status::failed || requests.empty())
    {
        sendChangeMessage();

        for (auto* watcher : watchers)
            watcher->triggerAsyncUpdate();
    }
}
} // namespace zv
