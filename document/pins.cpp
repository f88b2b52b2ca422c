/*
 * Stores the pins as bare fields without tags or lengths, so every Get has to read exactly what
 * its Put wrote, in the same order: the base flag first, then the remembered value.
 */
#include "document/pins.h"

#include "core/file_version.h"
#include "core/stream.h"

void tSpendlik::Put(tStream& s) const {
    s.WriteBool(fZapnuty);
}

void tSpendlik::Get(tStream& s) {
    fZapnuty = s.ReadBool();
}

void tSpendlikCheckbox::Put(tStream& s) const {
    tSpendlik::Put(s);
    s.WriteByte(fMinulaHodnota);
}

void tSpendlikCheckbox::Get(tStream& s) {
    tSpendlik::Get(s);
    fMinulaHodnota = s.ReadByte();
}

void tSpendlikCombobox::Put(tStream& s) const {
    tSpendlik::Put(s);
    s.WriteInt32(fMinulaHodnotaItemIndex);
}

void tSpendlikCombobox::Get(tStream& s) {
    tSpendlik::Get(s);
    fMinulaHodnotaItemIndex = s.ReadInt32();
}

void tSpendlikyProjektu::Put(tStream& s) const {
    KotaVynesena.Put(s);
    KotaBezVynaseci.Put(s);
    KotaBezPodtrzeni.Put(s);
    KotaZarovnani.Put(s);
}

void tSpendlikyProjektu::Get(tStream& s) {
    KotaVynesena.Get(s);
    KotaBezVynaseci.Get(s);
    KotaBezPodtrzeni.Get(s);
    // For version 6191 and below nothing is read here, since these bytes would belong to whatever
    // follows; the pin keeps its current state.
    if (LoadedFileVersion() > 6191) KotaZarovnani.Get(s);
}
