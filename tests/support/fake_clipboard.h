#pragma once
// The clipboard of a test run: in memory, telling its listeners of every
// change as the system clipboard does.
#include "platform/memory_clipboard.h"

using tFakeClipboard = tMemoryClipboard;

/// The fake installed by the test main for the whole run.
tFakeClipboard& FakeClipboard();
