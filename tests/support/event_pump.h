#pragma once
// Lets a test wait for something the event loop or a worker brings about,
// handling events meanwhile; never a fixed sleep.
#include <functional>

/// Handles events until done() is true; false when that has not happened
/// within the time-out (a test failure, not a pace).
bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 20000);
