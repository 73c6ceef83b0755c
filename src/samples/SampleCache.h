#pragma once

#include "samples/AudioData.h"
#include "samples/AudioLoader.h"

#include <juce_events/juce_events.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace zv
{
/** Decodes sample files on a thread of its own and keeps them, once per process, for as long as it lives.

    It sends a change message after each failed load and when it has run out of requests.
    Any thread but the audio thread.
*/
class SampleCache : public juce::ChangeBroadcaster, private juce::Thread
{
public:
    /** The files that can be chosen or dropped as samples. */
    static constexpr auto filePatterns = "*.wav;*.aif;*.aiff;*.ogg;*.flac;*.mp3";

    SampleCache();
    ~SampleCache() override;

    /** The process-wide cache. It lives while somebody holds it. */
    static std::shared_ptr<SampleCache> getInstance();

    /** The key of a path, which no other file has while this cache lives; 0 for the empty path. */
    int getKey (const juce::String& path);

    /** Queues a load, the newest first, unless the path was requested before: a failed path is not tried again.
        A text that is not an absolute path on this platform is a failed load.
    */
    void requestSample (const juce::String& path);

    /** The same, but a path that failed is tried again, into the data that its holders already have. */
    void retrySample (const juce::String& path);

    /** Null for a key that was never requested. The data may not be ready yet, and is not after a failed load. */
    std::shared_ptr<const AudioData> getAudioData (int key) const;

    /** Whether any load has failed and not been tried again. */
    bool hasFailedLoads() const;

    /** The keys of all those loads, however long ago they failed. */
    std::set<int> collectFailedLoads();

    /** Whether a request is still waiting or decoding, or has failed and not been collected yet. */
    bool hasPendingRequests() const;

    /** Waits until none of these keys is waiting or decoding. False when the time ran out first. */
    bool waitForLoads (const std::set<int>& keys, int timeoutMs) const;

    /** A watcher is triggered with each change message. Unlike a listener it may come and go on any thread, as
        plug-in instances do.
    */
    void addWatcher (juce::AsyncUpdater& watcher);
    void removeWatcher (juce::AsyncUpdater& watcher);

private:
    void enqueue (const juce::String& path, int key); // with the mutex held
    void run() override;
    std::unique_ptr<AudioLoader> takeRequest();
    void load (AudioLoader& request);

    mutable std::mutex mutex;
    mutable std::condition_variable loadEnded;
    std::map<juce::String, int> keysByPath;
    std::set<int> usedKeys, loadingKeys, failedKeys;
    std::map<int, std::shared_ptr<AudioData>> dataByKey;
    std::vector<std::unique_ptr<AudioLoader>> requests;
    std::set<juce::AsyncUpdater*> watchers;
    bool hasUncollectedFailure = false;

    juce::AudioFormatManager formats; // loader thread only
};
} // namespace zv
