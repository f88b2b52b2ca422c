/*
 * Moves whole blocks of bytes between memory or a stream and the clipboard, always through a
 * QByteArray.
 */
#include "core/clipboard_streams.h"

#include "core/stream.h"

void CopyBytesToClipboard(const tClipboardFormat& format, const void* data, int64_t size) {
    const QByteArray bytes =
        size > 0 ? QByteArray(static_cast<const char*>(data), qsizetype(size)) : QByteArray();
    Clipboard().SetBytes(format, bytes);
}

void CopyStreamToClipboard(const tClipboardFormat& format, tStream& s) {
    // Reading from the start moves the position, so it is remembered here and put back before the
    // clipboard is written.
    const int64_t position = s.Position();
    s.SetPosition(0);
    const QByteArray bytes = s.ReadBytes(s.Size());
    s.SetPosition(position);
    Clipboard().SetBytes(format, bytes);
}

bool PasteStreamFromClipboard(const tClipboardFormat& format, tStream& s) {
    const tClipboard& clipboard = Clipboard();
    if (!clipboard.Holds(format)) return false;
    s.WriteBytes(clipboard.Bytes(format));
    // Rewinding lets the caller read straight away.
    s.SetPosition(0);
    return true;
}
