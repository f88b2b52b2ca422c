/*
 * Writes the flag as one raw byte and reads it back.
 */
#include "core/nullable_boolean.h"

#include "core/stream.h"

void tNullableBoolean::Put(tStream& s) const { s.WriteByte(fValue); }

void tNullableBoolean::Get(tStream& s) { fValue = s.ReadByte(); }
