#pragma once
// Field readers for records of the oldest project format, each reading from
// the stream's current position. Used by the import of that format and by
// the elements' readers of their oldest records.
#include <QString>
#include <cstdint>

class tStream;

int16_t ImportReadSmallInt(tStream& s);
uint16_t ImportReadWord(tStream& s);
int32_t ImportReadInt32(tStream& s);
uint8_t ImportReadByte(tStream& s);
/// One byte; any non-zero value is true.
bool ImportReadBoolean(tStream& s);
/// A length byte L, then L bytes of 8-bit text; with toAnsi the bytes are in
/// the Kamenický code page and are translated to Windows-1250 first.
QString ImportReadShortString(tStream& s, bool toAnsi);
/// Moves n bytes forward (nothing for n <= 0; never past the end).
void ImportSkip(tStream& s, int64_t n);
