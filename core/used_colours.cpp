/*
 * Keeps a list of colours with the latest first and stores it in a file behind a signature header.
 * The PridejBarvu overloads convert their argument and end in the one that moves the colour to the
 * front. TryToRead and TryToWrite add the file handling around Get and Put, and UsedColours gives
 * the one shared list.
 */
#include "core/used_colours.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/file_version.h"
#include "core/palette.h"
#include "core/stream.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

constexpr const char* kSignature = "SBa";

}  // namespace

TAlphaColor tPouziteBarvy::Dej(int Poradi) const {
    return Poradi >= 0 && Poradi < Count() ? fBarvy[size_t(Poradi)] : 0;
}

int tPouziteBarvy::NajdiBarvu(TAlphaColor aBarva) const {
    const auto it = std::find(fBarvy.begin(), fBarvy.end(), aBarva);
    return it == fBarvy.end() ? -1 : int(it - fBarvy.begin());
}

void tPouziteBarvy::PridejBarvu(TAlphaColor aBarva) {
    // Removing before inserting keeps a colour from appearing twice: adding B to A, B, C gives B,
    // A, C.
    std::erase(fBarvy, aBarva);
    fBarvy.insert(fBarvy.begin(), aBarva);
    CutToMaxCount();
}

void tPouziteBarvy::PridejBarvu(uint8_t aBarva) {
    // Index 255 is stored as colour 0 without a look into Paleta.
    PridejBarvu(aBarva == 255 ? TAlphaColor(0) : ColorToBgra(Paleta[aBarva]));
}

void tPouziteBarvy::PridejBarvu(TColor aBarva) { PridejBarvu(ColorToBgra(aBarva)); }

void tPouziteBarvy::CutToMaxCount() {
    if (fBarvy.size() > size_t(kMaxCount)) fBarvy.resize(size_t(kMaxCount));
}

void tPouziteBarvy::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (TAlphaColor c : fBarvy) s.WriteUInt32(c);
}

void tPouziteBarvy::Get(tStream& s) {
    fBarvy.clear();
    const int32_t stored = s.ReadInt32();
    // The format has no length check: never read past the end of the data.
    const int64_t n = std::min<int64_t>(std::max<int32_t>(stored, 0), s.BytesLeft() / 4);
    // The reservation is bounded by the data: a stored count of 1000 with 40 bytes left gives 10,
    // and a negative count gives 0.
    fBarvy.reserve(size_t(n));
    for (int64_t i = 0; i < n; ++i) fBarvy.push_back(s.ReadUInt32());
}

void tPouziteBarvy::TryToRead(const QString& Soubor) {
    // Cleared first, so a missing file or a different signature leaves an empty list.
    fBarvy.clear();
    if (QFileInfo(Soubor).isFile()) {
        tFileStream s(Soubor, tFileStream::tMode::Read);
        const tFileHeader header = ReadFileHeader(s);
        if (header.HasSignature(kSignature)) {
            // Has to stay alive until Get has finished reading.
            const tLoadedFileVersionScope version(header);
            Get(s);
        }
    }
    // Get accepts more colours than kMaxCount, so the limit is applied here.
    CutToMaxCount();
}

void tPouziteBarvy::TryToWrite(const QString& Soubor) const {
    tMemoryStream body;
    WriteFileHeader(body, kSignature);
    Put(body);
    // Written whole or not at all, the previous file kept as ".bak"; a
    // failure only costs this run's colour list, and the user is told.
    try {
        SaveFileAtomically(Soubor, body.Data());
    } catch (const std::exception& e) {
        ShowWarning(ExceptionMessage(e));
    }
}

tPouziteBarvy& UsedColours() {
    static tPouziteBarvy list;
    return list;
}
