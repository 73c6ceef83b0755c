#pragma once

#include <functional>

/** Running the message loop from a test. */
namespace zv::test
{
/** Delivers the messages posted so far, and the few rounds of messages that those post in turn. */
void deliverMessages();

/** Runs messages and timers until the condition holds. False when it still does not after a generous time. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition);

/** Runs messages and timers for a while, for showing that something does not happen. */
void runMessagesFor (int milliseconds);
} // namespace zv::test
