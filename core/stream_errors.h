#pragma once
// The texts of the stream's own read errors, shared by the stream and the
// readers of the stored forms.
#include <QString>

/// "Reading beyond the end of the stream.": a read past the end, also a
/// stored count or length that does not fit in the bytes left.
QString ReadBeyondEndMessage();
