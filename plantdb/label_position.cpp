/*
 * Stores a label position field by field; Put and Get must keep the same order, four doubles and
 * then two bytes.
 */
#include "plantdb/label_position.h"

#include "core/file_version.h"
#include "core/stream.h"

void tKota::Put(tStream& s) const {
    s.WriteDouble(x1);
    s.WriteDouble(y1);
    s.WriteDouble(x2);
    s.WriteDouble(y2);
    s.WriteByte(par);
    s.WriteByte(Zarovnani);
}

void tKota::Get(tStream& s) {
    x1 = s.ReadDouble();
    y1 = s.ReadDouble();
    x2 = s.ReadDouble();
    y2 = s.ReadDouble();
    par = s.ReadByte();
    if (LoadedFileVersion() >= 6191) Zarovnani = s.ReadByte();
}
