/*
 * Hands each field to the stream's own reader, which moves the position on, so calls must follow
 * the order of the fields in the record; a zero length byte gives an empty text.
 */
#include "core/old_format_readers.h"

#include "core/code_pages.h"
#include "core/stream.h"
#include "core/stream_primitives.h"

int16_t ImportReadSmallInt(tStream& s) { return s.ReadInt16(); }
uint16_t ImportReadWord(tStream& s) { return s.ReadUInt16(); }
int32_t ImportReadInt32(tStream& s) { return s.ReadInt32(); }
uint8_t ImportReadByte(tStream& s) { return s.ReadByte(); }
bool ImportReadBoolean(tStream& s) { return s.ReadBool(); }

QString ImportReadShortString(tStream& s, bool toAnsi) {
    const uint8_t n = s.ReadByte();
    const QByteArray bytes = s.ReadBytes(n);
    return toAnsi ? KamenickyToString(bytes) : Windows1250ToString(bytes);
}

void ImportSkip(tStream& s, int64_t n) { SkipInStream(s, n); }
