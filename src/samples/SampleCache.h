#pragma once

#include "samples/AudioData.h"
#include "samples/AudioLoader.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <set>
#include <thread>

namespace zv
{
/** Decodes sample files on a thread of its own and keeps them, once per process, for as long as it lives.

    It sends a change message after each failed load and when it has run out of requests. Destroying it waits a few
    seconds at most: a reader that has not returned by then is left to finish on the loader thread, which then ends,
    and the module stays loaded.
    Any thread but the audio thread.
*/
class SampleCache : public juce::ChangeBroadcaster
{
public:
    /** The files that can be chosen or dropped as samples. */
    static constexpr auto filePatterns = "*.wav;*.aif;*.aiff;*.ogg;*.flac;*.mp3";

    /** How long destroying the cache waits for the loader thread to end. */
    static constexpr int stopTimeoutMs = 3000;

    SampleCache();

    /** A cache that also reads files of this format. */
    explicit SampleCache (std::unique_ptr<juce::AudioFormat> extraFormat);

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

    /** What the loader thread shares with the cache, which it may outlive. */
    struct Queue;

private:
    void enqueue (const juce::String& path, int key); // with the queue's mutex held

    std::shared_ptr<Queue> queue;
    std::thread loader; // started with the first request
};
} // namespace zv
