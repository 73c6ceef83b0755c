#include "formats/clap/PlayHead.h"

namespace zv::clap
{
namespace
{
double fromFixedPoint (std::int64_t time)
{
    return static_cast<double> (time) / abi::TransportEvent::timeFactor;
}
} // namespace

void PlayHead::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    position = {};
}

void PlayHead::follow (const abi::TransportEvent* transport)
{
    using Transport = abi::TransportEvent;
    const auto has = [transport] (std::uint32_t flag)
    { return transport != nullptr && (transport->flags & flag) != 0; };

    // Without a seconds timeline the count carries on from the last block, so that the pattern still moves.
    auto samples = position.getTimeInSamples().orFallback (0);

    // Seconds that fall between two samples could round either way from block to block, and skip or repeat a step.
    if (has (Transport::hasSeconds))
        if (const auto exact = fromFixedPoint (transport->songPosSeconds) * sampleRate;
            std::abs (exact - static_cast<double> (samples)) > 0.75)
            samples = std::llround (exact);

    position = {};
    position.setIsPlaying (has (Transport::isPlaying));
    position.setTimeInSamples (samples);

    if (has (Transport::hasTempo) && std::isfinite (transport->tempo) && transport->tempo > 0.0)
        position.setBpm (transport->tempo);

    if (has (Transport::hasBeats))
        position.setPpqPosition (fromFixedPoint (transport->songPosBeats));
}

void PlayHead::advance (std::int64_t numSamples)
{
    if (! position.getIsPlaying())
        return;

    position.setTimeInSamples (*position.getTimeInSamples() + numSamples);

    if (const auto beats = position.getPpqPosition(), bpm = position.getBpm(); beats && bpm)
        position.setPpqPosition (*beats + static_cast<double> (numSamples) / sampleRate * *bpm / 60.0);
}
} // namespace zv::clap
