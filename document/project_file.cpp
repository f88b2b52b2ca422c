// The project file ".prj": a 10-byte header ("PRJ", 0x1A, version 628,
// sub-version 0) and the body, every record in a fixed order. Each record
// added after the first versions is read behind its version gate, so that
// an older file leaves the values of a new project where it has nothing.
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/element_kind_interface.h"
#include "document/irrigation_interfaces.h"
#include "document/old_project_import.h"
#include "document/project.h"
#include "document/project_guide_lines.h"
#include "document/project_plant_numbers.h"
#include "document/project_services.h"
#include "document/project_snapping.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

constexpr char kPodpis[] = "PRJ";

/// A utility line with a protective zone, which the plants are checked against.
bool MaOchrannePasmo(const tObjektQv& p) { return PrvekMaRozhrani<IOchrannePasmo>(p); }

/// The plant table of one read or write, through the databank's services.
class tTabulkaRostlin {
public:
    explicit tTabulkaRostlin(tDrevinyMale* aMala) : fSluzby(TabulkaRostlinProjektu()) {
        fPrevod = fSluzby.VytvorPrevod(aMala);
        if (!fPrevod) RaiseError(QStringLiteral("Databanka rostlin není k dispozici, projekt nelze zpracovat."));
        fRozhrani = fSluzby.Rozhrani(*fPrevod);
    }
    tPrevodDrevin* operator->() const { return fPrevod.get(); }
    tPrevodDrevin* Get() const { return fPrevod.get(); }
    tPrevodRostlinRozhrani* Rozhrani() const { return fRozhrani.get(); }
    void Put(tStream& s) const { fSluzby.Put(*fPrevod, s); }
    void Nacti(tStream& s) const { fSluzby.Get(*fPrevod, s); }
    void NajdiNoveIndexy() const { fSluzby.NajdiNoveIndexy(*fPrevod); }

private:
    iTabulkaRostlinProjektu& fSluzby;
    std::shared_ptr<tPrevodDrevin> fPrevod;
    std::shared_ptr<tPrevodRostlinRozhrani> fRozhrani;
};

/// The user textures the elements use: the definitions of the program-wide
/// set, then those of the project's own set, each section ended by the byte 0.
void ZapisPouziteTextury(tPrvky& aPrvky, const tDefiniceVlastnichTextur& aVlastni, tStream& s) {
    tVlastniTexturyPouziteVProjektu pouzite;
    aPrvky.DejExterniTextury(&pouzite);
    const tDefiniceVlastnichTextur* programove = TexturyProjektu().ProgramoveTextury();
    if (programove)
        programove->PutUsed(s, pouzite);
    else
        s.WriteByte(0);
    aVlastni.PutUsed(s, pouzite);
}

void NactiPouziteTextury(tDefiniceVlastnichTextur& aVlastni, tStream& s) {
    iTexturyProjektu& textury = TexturyProjektu();
    const tDefiniceVlastnichTextur* programove = textury.ProgramoveTextury();
    aVlastni.Clear();
    aVlastni.GetUsed(s, programove);
    aVlastni.GetUsed(s, programove);
    textury.DoplnDoTextur(aVlastni);
}

/// Asks whether to open what was read after a failure; false: pass it on.
/// Yes marks the project as read in part, with the reason.
bool OtevritPresChybu(tProjekt& aProjekt, const QString& aDotaz, const std::exception& e) {
    const QString duvod = ExceptionMessage(e);
    if (AskYesNoCancel(aDotaz.arg(duvod)) != 1) return false;
    aProjekt.DuvodNeuplnehoNacteni = duvod;
    aProjekt.SouborNeuplnehoNacteni = aProjekt.NazevSouboru;
    return true;
}

}  // namespace

void tProjekt::Put(tStream& s) {
    HlavniOknoProjektu().AktualizujZaznamyOken(this);
    WriteFileHeader(s, kPodpis);
    WriteStringToStream(s, NazevSouboru);                      // 1
    Slozky.Put(s);                                             // 2
    WriteStringToStream(s, SlozkaFotografieKPrvku);            // 3
    Rastr.Put(s);                                              // 4
    Vykres.Put(s);                                             // 5
    SadHodnotyObj.Put(s);                                      // 6
    s.WriteInt32(MinuleOkno);                                  // 7
    Vrstvy.Put(s);                                             // 8
    s.WriteInt16(fPracovniVrstva);                             // 9
    for (tMaterial* m : Materialy()) m->Put(s);                // 10
    VsechnyPrvky.Put(s, true);                                 // 11
    Rozvrzeni.Put(s, true);                                    // 12
    Teren.Put(s, true);                                        // 13
    fOkna.Put(s);                                              // 14
    CislaRostlinProjektu().CislaVlastni.Put(s);                // 15
    CislaRostlinProjektu().Cisla.Put(s);                       // 16
    CislaRostlinProjektu().Cislovani.Put(s);                   // 17
    InventarizaceNastaveni.Put(s);                             // 18
    Stiny.Put(s);                                              // 19
    VodiciCaryProjektu().Cary.Put(s);                                      // 20
    PrichytavaniProjektu().Nastaveni.Put(s);                   // 21
    Legenda.Put(s);                                            // 22
    PodkladyRozpoctu.Put(s);                                   // 23
    PrehledKveteni.Put(s);                                     // 24
    SeznamPrvku.Put(s);                                        // 25
    PripojeneDXF.Put(s);                                       // 26
    PripojeneWms.Put(s);                                       // 27
    s.WriteBool(PripojeneGisZobrazit);                         // 28
    Spendliky.Put(s);                                          // 29
    OznaceniZavlah.Put(s);                                     // 30
    WriteStringToStream(s, MinulyMulcovaciMaterial);           // 31
    {                                                          // 32
        tTabulkaRostlin prevod(DrevinyMale.get());
        VsechnyPrvky.DejRostlinyKPrevodu(prevod.Get());
        if (tPrevodRostlinRozhrani* r = prevod.Rozhrani()) Legenda.DejRostlinyKPrevodu(*r);
        prevod.Put(s);
    }
    if (Vykres.VlastniTexturyUlozit) ZapisPouziteTextury(VsechnyPrvky, VlastniTextury, s);  // 33
    CaryObj.Put(s);                                            // 34
    LastAxonDataObj.Put(s);                                    // 35
    LastPerspDataObj.Put(s);                                   // 36
    s.WriteBool(LastPerspektiva);                              // 37
    s.WriteInt32(LastPohledID);                                // 38
    s.WriteBool(LastTerenVrstevnice);                          // 39
    s.WriteBool(LastTerenVyhladit);                            // 40
    s.WriteDouble(LastTerenMinUhel);                           // 41
    s.WriteSingle(MinuleSrafovaniPodleBarvyKvetuKryti);        // 42
    s.WriteSingle(MinuleSrafovaniPodleBarvyKvetuPomerBile);    // 43
    s.WriteByte(0);                                            // 44, reserved
    AktVerze = kAktVerze;
    AktVerzeSub = 0;
}

// A large plan is walked as few times as its steps allow: each walk takes
// its time bringing the elements from memory, not in the steps. The walk
// after the read converts the elements' plants, initialises the elements,
// gathers the utility lines and makes the first repair pass; on the same
// walk it counts the plants for their numbers and checks each element as
// in a plan without utility lines, the halves of a large plan at once,
// each with its own tallies. Nothing the check and the count read (the
// element, its stored fault, the layers, the plant table and the
// numbering) changes after that walk, unless it repaired elements or
// elements are removed after it: the opening then counts them again. With
// utility lines, the opening checks every element again against them,
// measuring each change from the state the file held.
struct tProjekt::tPoTele {
    /// What one half of the walk after the read found.
    struct tPulka {
        explicit tPulka(tProjekt& aProjekt)
            : Kontrola(&aProjekt), Pocitani(aProjekt.CislaRostlinProjektu().ZacniPocitani()) {}
        tKontrolaPrvku Kontrola;
        tCislaRostlinProjektu::tPocitani Pocitani;
        /// The elements whose fault state the check changed.
        std::vector<tObjektQv*> Zmenene;
    };
    explicit tPoTele(tProjekt& aProjekt) : Prvni(aProjekt), Druha(aProjekt) {}
    /// Whether that walk ran (PoNacteni makes it otherwise, without the
    /// plant conversion, the check or the count).
    bool Pripraveno = false;
    /// Whether the halves' tallies and counts hold for the elements left.
    bool Secteno = false;
    /// The utility lines with a protective zone, in list order.
    std::vector<tObjektQv*> Site;
    tPulka Prvni, Druha;
};

void tProjekt::Get(tStream& s, bool Obnova) {
    // A file too short for the header (an empty one too) is no project either.
    const int64_t zacatek = s.Position();
    const bool hlavickaCela = s.BytesLeft() >= tFileHeader::kSize;
    const tFileHeader hlavicka = hlavickaCela ? ReadFileHeader(s) : tFileHeader();
    s.SetPosition(zacatek);
    const bool stary = s.BytesLeft() >= 3 && s.ReadBytes(3) == QByteArray("PR\x1A", 3);
    s.SetPosition(zacatek + (hlavickaCela && !stary ? tFileHeader::kSize : 0));
    if (stary) {
        ImportStareVerze(*this, s);
        // Saving must never overwrite the old file.
        const QFileInfo soubor(NazevSouboru);
        if (!NazevSouboru.isEmpty())
            NazevSouboru = soubor.path() + QLatin1Char('/') + QStringLiteral("Převedený ") + soubor.fileName();
        fAutoSave.NaposledyUlozeno = Now();
        return;
    }
    if (!hlavickaCela || !hlavicka.HasSignature(kPodpis)) {
        ShowWarning(QStringLiteral("Soubor neobsahuje výkres Florvane."));
        throw tAbort();
    }
    if (hlavicka.VersionCode() > kCurrentFileVersionCode) {
        ShowWarning(QString::asprintf("Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí programu "
                                      "(%d.%.2d.%.1d), než jakou používáte Vy (%d.%.2d.%.1d).\r\n\r\n"
                                      "Projekt bohužel není možné otevřít.",
                                      hlavicka.version / 100, hlavicka.version % 100, int(hlavicka.subVersion),
                                      kAktVerze / 100, kAktVerze % 100, 0));
        throw tAbort();
    }
    {
        tLoadedFileVersionScope verze(hlavicka);
        AktVerze = int16_t(hlavicka.version);
        AktVerzeSub = hlavicka.subVersion;
        tPoTele po(*this);
        NactiTelo(s, Obnova, po);
        PoNacteni(po);
    }
    fAutoSave.NaposledyUlozeno = Now();
}

void tProjekt::NactiTelo(tStream& s, bool Obnova, tPoTele& aPo) {
    const uint16_t kod = LoadedFileVersion();
    tTabulkaRostlin prevod(DrevinyMale.get());

    if (kod > 303) NazevSouboruPuvodni = ReadStringFromStream(s, LoadedFileHasAnsiStrings());  // 1
    if (Obnova) {
        NazevSouboru = NazevSouboruPuvodni;
        ZadalNazevSouboru = false;
        SetZmeneno(true);
    }
    if (kod > 6052) Slozky.Get(s);                                                            // 2
    if (kod > 6175) SlozkaFotografieKPrvku = ReadStringFromStream(s, LoadedFileHasAnsiStrings());  // 3
    Rastr.Get(s);                                                                             // 4
    Vykres.Get(s);                                                                            // 5
    SadHodnotyObj.Get(s);                                                                     // 6
    MinuleOkno = s.ReadInt32();                                                               // 7
    Vrstvy.Get(s);                                                                            // 8
    if (kod > 265) fPracovniVrstva = s.ReadInt16();                                           // 9
    if (kod > 314)                                                                            // 10
        for (tMaterial* m : Materialy()) m->Get(s);

    Vyber.Clear();
    VsechnyPrvky.FreeObjectsAndClear();
    try {
        VsechnyPrvky.Get(s, true);  // 11, initialised by PoNacteni
    } catch (const tAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (!OtevritPresChybu(*this, QStringLiteral("Při načítání prvků došlo k chybě (%1). Chcete výkres otevřít, "
                                             "přestože některé další údaje (rozvržení tisku, modelace terénu "
                                             "apod.) nebudou načteny?"),
                              e))
            throw;
        VsechnyPrvky.OdstranNeplatneRostliny();
        return;
    }

    Rozvrzeni.FreeObjectsAndClear();
    // The elements' walk after the read (the plants' table comes with the
    // later items) finds the plants not in the databank; each of its steps
    // reads only the element, the layers and the table, and none reads what
    // the later items hold.
    std::optional<tPrvky::tPoCteni> poCteni;
    const auto krok = [this, &aPo](tObjektQv* p, bool aDruha) {
        tPoTele::tPulka& h = aDruha ? aPo.Druha : aPo.Prvni;
        h.Pocitani.Pocitej(p);
        if (ZkontrolujPrvek(p, h.Kontrola)) h.Zmenene.push_back(p);
        p->AktualizovatSeznamRostlin();
    };
    try {
        if (kod > 221) Rozvrzeni.Get(s);  // 12
        if (kod > 223) Teren.Get(s);      // 13
        fOkna.Get(s);                     // 14
        if (kod > 220) {
            CislaRostlinProjektu().CislaVlastni.Get(s);  // 15
            CislaRostlinProjektu().Cisla.Get(s);         // 16
            CislaRostlinProjektu().Cislovani.Get(s);     // 17
            // Old files held the label height in other units.
            if (kod < 253) {
                CislaRostlinProjektu().Cislovani.CislovaniStavajici.fVelikostPisma = 0.25;
                CislaRostlinProjektu().Cislovani.CislovaniNove.fVelikostPisma = 0.25;
            } else if (kod < 276) {
                CislaRostlinProjektu().Cislovani.CislovaniStavajici.fVelikostPisma /= 10;
                CislaRostlinProjektu().Cislovani.CislovaniNove.fVelikostPisma /= 10;
            }
        }
        if (kod > 4820) InventarizaceNastaveni.Get(s);  // 18
        if (kod > 251) Stiny.Get(s);                    // 19
        Stiny.OpravAnimaci();
        if (kod > 4610) VodiciCaryProjektu().Cary.Get(s);              // 20
        if (kod > 4809) PrichytavaniProjektu().Nastaveni.Get(s);  // 21
        if (kod > 224) Legenda.Get(s);                  // 22
        if (kod > 3580) PodkladyRozpoctu.Get(s);        // 23
        if (kod > 5097) PrehledKveteni.Get(s);          // 24
        if (kod > 5100) SeznamPrvku.Get(s);             // 25
        if (kod > 3304) PripojeneDXF.Get(s);                  // 26
        if (kod > 4503) PripojeneWms.Get(s);                  // 27
        if (kod > 4880) PripojeneGisZobrazit = s.ReadBool();  // 28
        if (kod > 4004) Spendliky.Get(s);                     // 29
        if (kod > 4107) OznaceniZavlah.Get(s);                // 30
        if (kod > 4570) MinulyMulcovaciMaterial = ReadStringFromStream(s, LoadedFileHasAnsiStrings());  // 31
        if (kod > 236) prevod.Nacti(s);                       // 32
        if (Vykres.VlastniTexturyUlozit && kod > 4033) NactiPouziteTextury(VlastniTextury, s);  // 33
        prevod.NajdiNoveIndexy();
        poCteni = VsechnyPrvky.PripravPoCteni(this, &MaOchrannePasmo, prevod.Get(), krok);
        if (tPrevodRostlinRozhrani* r = prevod.Rozhrani()) Legenda.PrevedRostliny(*r);
        CaryObj.Nuluj();
        if (kod > 254) CaryObj.Get(s, 0, -1);                     // 34
        if (kod > 276) LastAxonDataObj.Get(s, false);              // 35
        if (kod > 3304) LastPerspDataObj.Get(s, false);            // 36
        if (kod > 5023) LastPerspektiva = s.ReadBool();            // 37
        if (kod > 4704) {
            LastPohledID = s.ReadInt32();                          // 38
            LastTerenVrstevnice = s.ReadBool();                    // 39
            LastTerenVyhladit = s.ReadBool();                      // 40
            LastTerenMinUhel = s.ReadDouble();                     // 41
        }
        if (kod > 6180) {
            MinuleSrafovaniPodleBarvyKvetuKryti = s.ReadSingle();      // 42
            MinuleSrafovaniPodleBarvyKvetuPomerBile = s.ReadSingle();  // 43
        }
        if (kod > 3394) s.ReadByte();  // 44, reserved
    } catch (const tAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (!OtevritPresChybu(*this, QStringLiteral("Při načítání projektu došlo k chybě (%1). Chcete výkres otevřít, "
                                             "přestože některé další údaje (rozvržení tisku, modelace terénu "
                                             "apod.) nebudou načteny?"),
                              e))
            throw;
    }
    if (!poCteni) {
        VsechnyPrvky.OdstranNeplatneRostliny();
        return;
    }
    const int pred = VsechnyPrvky.Count();
    VsechnyPrvky.OdstranNeplatneRostliny(poCteni->Neplatne);
    aPo.Pripraveno = true;
    aPo.Secteno = !poCteni->Opravil && VsechnyPrvky.Count() == pred;
    if (VsechnyPrvky.Count() != pred) {
        // the lines gathered again among the elements left
        poCteni->Vybrane.clear();
        for (tObjektQv* p : VsechnyPrvky)
            if (MaOchrannePasmo(*p)) poCteni->Vybrane.push_back(p);
    }
    aPo.Site = std::move(poCteni->Vybrane);
}

void tProjekt::PoNacteni(tPoTele& aPo) {
    tKontrolaPrvku kontrola(this);
    // The elements inside print layouts and terrains are initialised by
    // those objects' own lists once they exist.
    if (!aPo.Pripraveno) aPo.Site = std::move(VsechnyPrvky.PripravPoCteni(this, &MaOchrannePasmo).Vybrane);
    for (tObjektQv* p : aPo.Site) kontrola.Site.Add(p, false);
    Rozvrzeni.Oprav();
    Teren.Oprav();
    if (aPo.Secteno && kontrola.Site.Count() == 0) {
        // the walk after the read did all there is
        kontrola.Pridej(aPo.Prvni.Kontrola);
        kontrola.Pridej(aPo.Druha.Kontrola);
        CislaRostlinProjektu().PrepocitejZeSectenych(aPo.Prvni.Pocitani, aPo.Druha.Pocitani);
    } else {
        // The plant numbers are counted, each element checked and its plant
        // list updated on one walk, as the numbers count nothing that the
        // check or the update changes. Without utility lines an element's
        // check reads only the element: the halves of a large plan are then
        // checked at once, each keeping its own tally.
        std::vector<tObjektQv*> zmenene = std::move(aPo.Prvni.Zmenene);
        zmenene.insert(zmenene.end(), aPo.Druha.Zmenene.begin(), aPo.Druha.Zmenene.end());
        std::sort(zmenene.begin(), zmenene.end(), std::less<>());
        tKontrolaPrvku druhaPulka(this);
        const auto zkontroluj = [this, &zmenene](tKontrolaPrvku& k) {
            return [this, &zmenene, &k](tObjektQv* p) {
                const bool predem =
                    !zmenene.empty() && std::binary_search(zmenene.begin(), zmenene.end(), p, std::less<>());
                ZkontrolujPrvek(p, k, predem);
                p->AktualizovatSeznamRostlin();
            };
        };
        if (kontrola.Site.Count() == 0)
            CislaRostlinProjektu().PrepocitejCislaRostlin(zkontroluj(kontrola), zkontroluj(druhaPulka));
        else
            CislaRostlinProjektu().PrepocitejCislaRostlin(zkontroluj(kontrola));
        kontrola.Pridej(druhaPulka);
    }
    DokonciKontrolu(kontrola);
    // A project always has a plan window.
    const bool maPudorys = std::any_of(fOkna.Okna.begin(), fOkna.Okna.end(), [](const auto& z) {
        return z->Okno.Info.fTypOkna == tTypOkna::toPudorys;
    });
    if (!maPudorys) {
        auto z = std::make_unique<tZaznamOkna>();
        std::vector<int32_t> cisla;
        for (const auto& o : fOkna.Okna) cisla.push_back(o->Okno.CisloOkna);
        z->Okno.CisloOkna = VolneCisloOkna(cisla);
        fOkna.Okna.push_back(std::move(z));
        SetZmeneno(true);
    }
    if (fOkna.Okna.size() > 5)
        ShowWarning(QStringLiteral("Projekt, který právě otevíráte, obsahuje velké množství otevřených oken (%1), "
                                   "jejich seznam najdete v hlavní nabídce pod položkou Okno.\r\rDoporučujeme "
                                   "většinu z nich zavřít a projekt znovu uložit (zvýšíte tím výkon programu, navíc "
                                   "některé starší verze operačního systému nemusí tak velké množství otevřených "
                                   "oken snést).")
                        .arg(fOkna.Okna.size()));
}
