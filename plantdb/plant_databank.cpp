#include "plantdb/plant_databank.h"

#include <QFile>
#include <QFileInfo>
#include <unordered_map>

#include "core/atomic_save.h"
#include "core/code_pages.h"
#include "platform/error_causes.h"
#include "platform/file_lock.h"
#include "platform/user_interaction.h"
#include "plantdb/exclusive_file.h"
#include "plantdb/small_bank.h"

namespace {

uint32_t Identita(const tDrevina& d) { return (uint32_t(d.Zadal & 0x7FFF) << 16) | (d.Cislo & 0x7FFF); }

template <size_t N>
void KamenickyNaAnsi(std::array<uint8_t, N>& a) {
    const QByteArray t = KamenickyToAnsi(QByteArray(reinterpret_cast<const char*>(a.data() + 1), static_cast<int>(N) - 1));
    std::memcpy(a.data() + 1, t.constData(), std::min<size_t>(N - 1, static_cast<size_t>(t.size())));
}

}  // namespace

tDreviny::tDreviny(const QString& fileName, const tDoplnkyDatabanky& doplnky)
    : fFileName(fileName), fDoplnky(doplnky), fDatovaSlozka(QFileInfo(fileName).absolutePath()) {
    OtevriDatabanku();
}

tDreviny::~tDreviny() { ZavriDatabanku(); }

void tDreviny::OtevriDatabanku() {
    try {
        fList.clear();
        fSeradit = true;
        fUseKey = &fLatKey;
        // The repairs and upgrades reach the file in one save: an opening
        // that is interrupted leaves the bank as it was, and the next one
        // runs them again.
        ZapisJednimUlozenim([this] {
            NactiZaznamy();
            NastavRazeni();
            OpravDuplicity();
            const uint16_t v = fZaznam.VerzeDatabanky;
            if (v < 224) PrevedKamenicky();
            // Sorting is deferred until the first search (fSeradit stays set).
            if (v < 350) {
                if (fDoplnky.NabidniDreviny2) fDoplnky.NabidniDreviny2(*this);
                ZapisHlavickuDatabanky();
                fZapsal = true;
            }
            if (v < 450) {
                OpravyDat();
                ZapisHlavickuDatabanky();
                fZapsal = true;
            }
            if (v < 4702) {
                if (fDoplnky.CislaKreseb3) fDoplnky.CislaKreseb3(*this);
                ZapisHlavickuDatabanky();
                fZapsal = true;
            }
            if (v <= 4869) {
                if (fDoplnky.CislaKreseb3) fDoplnky.CislaKreseb3(*this);
                ZapisHlavickuDatabanky();
                fZapsal = true;
            }
        });
    } catch (const tAbort&) {
        ZavriDatabanku();
        throw;
    } catch (const std::exception& e) {
        ShowWarning(QStringLiteral("Nepodařilo se otevřít databanku rostlin (%1), program bude ukončen.")
                        .arg(ExceptionMessage(e)));
        ZavriDatabanku();
        throw;
    }
}

void tDreviny::NactiZaznamy() {
    QFile soubor(fFileName);
    if (!soubor.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        RaiseError(QStringLiteral("Soubor \"%1\" nelze otevřít: %2").arg(fFileName, PricinaChybySouboru(soubor)));
    // Exclusive use while the program runs: a second program cannot open it.
    fZamek = ZamkniVylucne(fFileName);

    uint8_t h[kVelikostHlavicky];
    if (soubor.read(reinterpret_cast<char*>(h), kVelikostHlavicky) != kVelikostHlavicky)
        RaiseError(QStringLiteral("Soubor \"%1\" není databanka rostlin (chybí hlavička).").arg(fFileName));
    std::copy(h, h + 3, fZaznam.qq.begin());
    fZaznam.UserNr = static_cast<uint16_t>(h[3] | (h[4] << 8));
    fZaznam.VerzeDatabanky = static_cast<uint16_t>(h[5] | (h[6] << 8));
    fZaznam.RecordSize = static_cast<uint16_t>(h[7] | (h[8] << 8));
    fZaznam.Jazyk = h[9];
    // Records of another size cannot be held in 305-byte buffers and written
    // back at the 305-byte stride without damaging the file: refuse the bank.
    if (fZaznam.RecordSize != tDrevina::kVelikost)
        RaiseError(QStringLiteral("Databanka rostlin má záznamy o velikosti %1 bajtů místo %2.")
                       .arg(fZaznam.RecordSize)
                       .arg(tDrevina::kVelikost));

    // A cut last record is not read; the next save leaves its bytes out.
    int64_t n = (soubor.size() - kVelikostHlavicky) / fZaznam.RecordSize;
    if (n > kMaxPocet) {
        const int answer = AskYesNoCancel(
            QStringLiteral("Databanka může obsahovat nejvýše %1 rostlin, při načítání jich však bylo nalezeno %2. "
                           "Chcete načíst alespoň povolený počet a pokračovat?")
                .arg(kMaxPocet)
                .arg(n));
        if (answer != 1)
            throw eMnohoDrevin(QStringLiteral("Databanka obsahuje příliš mnoho rostlin (více než %1).").arg(kMaxPocet));
        n = kMaxPocet;
        fNeulozeno = true;  // the save at the end of opening keeps only these
    }
    const QByteArray all = soubor.read(n * tDrevina::kVelikost);
    if (all.size() != n * tDrevina::kVelikost)
        RaiseError(QStringLiteral("Chyba čtení souboru \"%1\".").arg(fFileName));
    fList.reserve(static_cast<size_t>(n));
    const auto* p = reinterpret_cast<const uint8_t*>(all.constData());
    for (int64_t i = 0; i < n; ++i) {
        auto d = std::make_unique<tDrevina>();
        d->Nacti(p + i * tDrevina::kVelikost);
        fList.push_back(std::move(d));
    }
}

void tDreviny::OpravDuplicity() {
    // A later record with the same identity as an earlier one keeps it; the
    // earlier one gets a number above every number in the bank. A renumbered
    // record is unique from then on, so one pass with the last holder of
    // each identity gives the same result as comparing every pair.
    int maxCislo = 0;
    for (const auto& d : fList) maxCislo = std::max(maxCislo, d->Cislo & 0x7FFF);
    std::unordered_map<uint32_t, int> posledni;
    posledni.reserve(fList.size() * 2);
    int pocet = 0;
    for (int k = 0; k < PocetPolozekCelkem(); ++k) {
        const uint32_t id = Identita(*fList[k]);
        auto it = posledni.find(id);
        if (it != posledni.end()) {
            const int j = it->second;
            tDrevina d = *fList[j];
            maxCislo = (maxCislo + 1) & 0x7FFF;
            d.Cislo = static_cast<uint16_t>((d.Cislo & 0x8000) | maxCislo);
            WStrom(j, d);
            ++pocet;
            it->second = k;
        } else {
            posledni.emplace(id, k);
        }
    }
    fOpraveneDuplicity = pocet;
    if (pocet > 0)
        ShowWarning(QStringLiteral(
                        "V databance rostlin byly nalezeny duplicitní záznamy (se stejným identifikačním číslem), k "
                        "jejich vzniku nejspíše došlo chybou některé ze starších verzí Quv. (Nepříznivým projevem "
                        "duplicitních položek mohla být záměna taxonu při otevření projektu.) Duplicity (celkem %1) "
                        "byly nyní odstraněny.\r\n\r\nPokud se toto hlášení zobrazí ještě v budoucnu, prosím "
                        "informujte nás.")
                        .arg(pocet));
}

void tDreviny::PrevedKamenicky() {
    for (int i = 0; i < PocetPolozekCelkem(); ++i) {
        tDrevina d = *fList[i];
        KamenickyNaAnsi(d.Lat_Win1250);
        KamenickyNaAnsi(d.Ces_Win1250);
        KamenickyNaAnsi(d.Autor_Win1250);
        KamenickyNaAnsi(d.Puvod_Win1250);
        WStrom(i, d);
    }
}

void tDreviny::OpravyDat() {
    auto oprav = [this](uint16_t cislo, auto&& podminkaAZmena) {
        const int i = Najdi2(0, cislo);
        if (i < 0) return;
        tDrevina d = *fList[i];
        if (podminkaAZmena(d)) WStrom(i, d);
    };
    for (uint16_t c : {1327, 1328, 1331, 1335, 372, 1537})
        oprav(c, [](tDrevina& d) { return d.Cha.Vek == 0 ? (d.Cha.Vek = 50, true) : false; });
    oprav(1334, [](tDrevina& d) { return d.Cha.Vek == 0 ? (d.Cha.Vek = 100, true) : false; });
    oprav(1143, [](tDrevina& d) { return d.Cha.Vyska == 3000 ? (d.Cha.Vyska = 50, true) : false; });
}

void tDreviny::ZavriDatabanku() {
    // Every write is saved already (the header with it).
    fList.clear();
    fZamek.reset();  // releases the lock
}

void tDreviny::RStrom(int index, tDrevina& d, const tDrevinyMale* mala) const {
    if (index >= PocetPolozekCelkem() && mala) {
        mala->RMStrom(index, d);
        return;
    }
    if (fList.empty()) {
        d = tDrevina();
        return;
    }
    if (index < 0 || index >= PocetPolozekCelkem()) index = 0;
    d = *fList[index];
}

const tDrevina* tDreviny::RStrom_P(int index, const tDrevinyMale* mala) const {
    if (index >= 0 && index < PocetPolozekCelkem()) return fList[index].get();
    if (index >= PocetPolozekCelkem() && mala) return mala->RMStromP(index);
    return nullptr;
}

void tDreviny::WStrom(int index, const tDrevina& d) {
    if (index < 0 || index > PocetPolozekCelkem())
        throw eSpatnaDrevina(QStringLiteral("Chybný pokus o zápis rostliny."));
    if (!fZamek) RaiseError(QStringLiteral("Databanka rostlin není otevřena."));
    tDrevina kopie = d;
    kopie.ZmenilDne = TodayDateWord();
    kopie.Zmenil = PlantDbSettings().usernr & 0x7FFF;
    ZapisJednimUlozenim([&] {
        if (index == PocetPolozekCelkem())
            fList.push_back(std::make_unique<tDrevina>(kopie));
        else
            *fList[index] = kopie;
        fZapsal = true;
        fSeradit = true;
        fNeulozeno = true;
    });
}

void tDreviny::ZapisJednimUlozenim(const std::function<void()>& zapisy) {
    if (fHloubkaZapisu > 0) {
        zapisy();  // the outermost call saves
        return;
    }
    // The bank as it was, to return to when a write or the save fails, so
    // that what is in memory is again what the file holds.
    const tSDrevin hlavicka = fZaznam;
    const bool zapsal = fZapsal;
    std::vector<tDrevina> zaznamy;
    zaznamy.reserve(fList.size());
    for (const auto& d : fList) zaznamy.push_back(*d);
    try {
        ++fHloubkaZapisu;
        zapisy();
        fHloubkaZapisu = 0;
        if (fNeulozeno) Uloz();
    } catch (...) {
        fHloubkaZapisu = 0;
        fNeulozeno = false;
        fZaznam = hlavicka;
        fZapsal = zapsal;
        fSeradit = true;
        // Records stay at their addresses; the appended ones go.
        fList.resize(zaznamy.size());
        for (size_t i = 0; i < zaznamy.size(); ++i) {
            if (fList[i])
                *fList[i] = zaznamy[i];
            else
                fList[i] = std::make_unique<tDrevina>(zaznamy[i]);
        }
        throw;
    }
}

void tDreviny::Uloz() {
    fZaznam.VerzeDatabanky = 6280;
    QByteArray b;
    b.reserve(kVelikostHlavicky + PocetPolozekCelkem() * tDrevina::kVelikost);
    b.append(reinterpret_cast<const char*>(fZaznam.qq.data()), int(fZaznam.qq.size()));
    for (const uint16_t w : {fZaznam.UserNr, fZaznam.VerzeDatabanky, fZaznam.RecordSize}) {
        b.append(char(w & 0xFF));
        b.append(char(w >> 8));
    }
    b.append(char(fZaznam.Jazyk));
    for (const auto& d : fList) b.append(d->Bajty());
    SaveFileAtomically(fFileName, b);
    fNeulozeno = false;
}

int tDreviny::Najdi2(uint16_t aZadal, uint16_t aCislo) const {
    for (int i = 0; i < PocetPolozekCelkem(); ++i)
        if (fList[i]->Zadal == aZadal && fList[i]->Cislo == aCislo) return i;
    return -1;
}

uint32_t tDreviny::IdKresbyTrvalek(const tDrevina& d) {
    if (!d.JeTrvalka()) return 0;
    if (d.TrvKresba.IdKresby != 0) return d.TrvKresba.IdKresby;
    return (uint32_t(d.Zadal) << 16) | d.Cislo;
}

void tDreviny::ZapisHlavickuDatabanky() {
    if (!fZamek) return;
    // The save writes the header with the current version.
    ZapisJednimUlozenim([this] { fNeulozeno = true; });
}
