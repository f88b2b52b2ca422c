#pragma once
// The keyed transform of texture container files and the program's own
// scrambled file form ("cRp2005" header).
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/errors.h"

class tStream;
class tMemoryStream;

/// Exclusive-or with a 4096-byte key stream derived from a key text;
/// applying it twice restores the data.
class tKodovaniDat1 {
public:
    explicit tKodovaniDat1(const QString& aDataProKlic);
    /// Transforms aDelka bytes in place; byte i of the buffer uses key byte i mod 4096.
    void ProvedTransformaciDat(void* aData, int64_t aDelka) const;
    const std::array<uint8_t, 4096>& Klic() const { return fKlic; }

private:
    std::array<uint8_t, 4096> fKlic{};
};

/// A scrambled file of a method this program does not know.
class eNeznameSifrovani : public tQuvError {
public:
    explicit eNeznameSifrovani(int method);
};

/// True for a stream of at least 16 bytes that starts with the scrambled
/// file magic; the position is set back to 0.
bool IsScrambledStream(tStream& stream);
/// Writes the plain data of a scrambled source into target (a source that is
/// not scrambled is copied whole). Throws eNeznameSifrovani for an unknown
/// method. The target's position is 0 afterwards, also after an error.
void UnscrambleStream(tStream& source, tMemoryStream& target);
/// The scrambled file form of data (header with method 0, then the data).
QByteArray ScrambleData(const QByteArray& data);
