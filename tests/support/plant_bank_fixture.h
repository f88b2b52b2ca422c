#pragma once
// Small plant banks built in a test: records made from a few fields and a
// "Dreviny.dat" written byte by byte into a temporary folder.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

#include "plantdb/plant_record.h"

/// A woody record (or a perennial with itemType 10) with its identity and names.
inline tDrevina TestPlant(uint16_t cislo, uint16_t zadal, const char* lat, const char* ces = "",
                          uint8_t itemType = 0) {
    tDrevina d;
    NewDrevina(d, itemType, 0);
    d.Cislo = cislo;
    d.Zadal = zadal;
    SetDrevinaLatinName(d, QString::fromUtf8(lat));
    SetDrevinaNationalName(d, QString::fromUtf8(ces));
    return d;
}

/// The 10-byte header of a bank file.
inline QByteArray TestBankHeader(uint16_t version, uint8_t language = 0, uint16_t recordSize = 305) {
    QByteArray h(10, '\0');
    h[0] = 'D';
    h[1] = 'R';
    h[2] = 'V';
    h[5] = char(version & 0xFF);
    h[6] = char(version >> 8);
    h[7] = char(recordSize & 0xFF);
    h[8] = char(recordSize >> 8);
    h[9] = char(language);
    return h;
}

inline QByteArray TestBankBytes(const std::vector<tDrevina>& plants, uint16_t version = 6280, uint8_t language = 0) {
    QByteArray b = TestBankHeader(version, language);
    for (const tDrevina& d : plants) b += d.Bajty();
    return b;
}

inline void WriteTestFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

inline QByteArray ReadTestFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
