#pragma once
// The structure of an old binary workbook (".xls"): a compound file of
// sectors, its allocation tables and its directory, checked before the
// file is handed to the library that reads its cells, so that every sector,
// chain and size that library follows lies inside the file.
#include <QByteArray>

/// True when aData is a compound file whose header (signature, byte order,
/// sector sizes 512 or 4096 with 64-byte mini sectors), allocation tables,
/// directory and workbook stream ("Workbook" or "Book") all lie within the
/// bytes and every chain ends, and whose workbook stream is a chain of
/// records that starts with a beginning of file, each record within the
/// stream and the records of the structure and the cells no shorter than
/// their fields.
bool JePlatnySlozenySoubor(const QByteArray& aData);
