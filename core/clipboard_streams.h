#pragma once
// Binary records on the clipboard under the program's private formats: the
// element list, windows, print layouts, plant numbering and attached
// drawings travel this way between running copies of the program.
#include <cstdint>

#include "platform/clipboard.h"

class tStream;

/// Puts a copy of the bytes on the clipboard under the format, replacing
/// what it held.
void CopyBytesToClipboard(const tClipboardFormat& format, const void* data, int64_t size);
/// The same for the whole content of the stream (from position 0); the
/// stream's position is kept.
void CopyStreamToClipboard(const tClipboardFormat& format, tStream& s);
/// When the clipboard holds the format: writes all of its data into the
/// stream at its position, sets the position to 0 and returns true;
/// otherwise false and the stream is untouched. The records read this way
/// carry their own lengths.
bool PasteStreamFromClipboard(const tClipboardFormat& format, tStream& s);
