#pragma once
// The texts of the stream's own read errors, shared by the stream and the
// readers of the stored forms.
#include <QString>

/// A read past the end, also a stored count or length that does not fit in
/// the bytes left: the Czech text the user reads in the message of the file.
QString ReadBeyondEndMessage();
