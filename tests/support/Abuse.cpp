/*
 * Runs a randomised test body repeatedly, giving each round its own seed so that a failing one can
 * be repeated alone. The current seed is kept in a global, because the sanitizer's callback takes
 * no arguments and has no other way to learn it.
 */
#include "support/Abuse.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <iostream>
#include <random>

// Null in a build without a sanitizer.
extern "C" [[gnu::weak, gnu::visibility ("default")]] void __sanitizer_set_death_callback (void (*)());

namespace zv::test
{
namespace
{
constexpr auto seedVariable = "ZENTROVA_ABUSE_SEED";
// Atomic, since a sanitizer may report from a thread other than the one that plays the rounds.
std::atomic<juce::int64> currentSeed { 0 };

juce::String setting (const char* variable)
{
    return juce::SystemStats::getEnvironmentVariable (variable, "1");
}

void printSeed()
{
    std::cerr << "The last round began with " << seedVariable << "=" << currentSeed << std::endl;
}
} // namespace

// The framework's generator starts out alike for neighbouring seeds.
Dice::Dice (juce::int64 seed) : random ((juce::int64) std::mt19937_64 ((juce::uint64) seed)()) {}

void playRounds (int usualCount, const std::function<void (Dice&)>& playRound)
{
    const auto firstSeed = setting (seedVariable).getLargeIntValue();
    // Rounding up keeps at least one round for a small positive factor: 10 rounds at 0.25 give 3.
    const auto count = (int) std::ceil (usualCount * setting ("ZENTROVA_ABUSE_FACTOR").getDoubleValue());

    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback (printSeed);

    std::cout << count << " rounds from " << seedVariable << "=" << firstSeed << std::endl;

    for (int round = 0; round < count && ! testing::Test::HasFailure(); ++round)
    {
        // The seed is stored before the round is played, so a crash inside it reports the right
        // one. With a first seed of 7, the third round has 9.
        Dice dice (currentSeed = firstSeed + round);
        playRound (dice);
    }

    if (testing::Test::HasFailure())
        printSeed();
}
} // namespace zv::test
