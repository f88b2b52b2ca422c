// A park of a few thousand mixed elements (trees, perennials, groups, beds,
// paths, paved areas, texts, dimensions and drawn lines, as a large plan
// holds them), with some surveyed and mulched trees, labels placed by hand
// and comments among them: the project opened from its
// file, through windows of a few pages as a large file is read, saves the
// bytes it was read from, and so does the project opened again from those.
// An element's fixed fields read from memory at once give what they give
// read one by one from a stream that holds no memory: the same values, the
// same default for a bad size, the same error for a bad coordinate or a cut
// record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "core/mapped_file_stream.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "document/project.h"
#include "elements/annotation/drawing_dimension.h"
#include "elements/annotation/drawn_line.h"
#include "elements/annotation/free_text.h"
#include "elements/plants/flower_bed.h"
#include "elements/plants/group_planting.h"
#include "elements/plants/perennial.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"
#include "plantdb/element_photos.h"
#include "plantdb/project_plant_services.h"
#include "support/all_element_kinds.h"

namespace {

constexpr int kPrvku = 3000;

/// The plant data of the element, nullptr for other kinds.
tRostlinaObj* Rostlina(tObjektQv* e) {
    if (auto* r = dynamic_cast<tRostlina*>(e)) return r->r.get();
    if (auto* k = dynamic_cast<tKvetina*>(e)) return k->r.get();
    if (auto* s = dynamic_cast<tSkupina*>(e)) return s->r.get();
    if (auto* z = dynamic_cast<tZahon*>(e)) return z->r.get();
    return nullptr;
}

void NaplnPark(plant_test::tZahrada& g) {
    g.pr.Vykres.OdlisitChybne = false;
    std::mt19937 rnd(17);
    std::uniform_real_distribution<double> poloha(0, 120);
    static const uint16_t kDruhy[] = {kKodRostlina, kKodRostlina,  kKodRostlina,       kKodKvetina,
                                      kKodKvetina,  kKodSkupina,   kKodZahon,          kKodCesta,
                                      kKodVolnyText, kKodKotaVykresu, kKodZpevnenaPlocha, kKodKresleniUsecka};
    for (int i = 0; i < kPrvku; ++i) {
        std::unique_ptr<tObjektQv> e = CreateElementByType(kDruhy[i % std::size(kDruhy)], &g.pr);
        e->VratitVychoziTvar();
        if (tRostlinaObj* r = Rostlina(e.get())) {
            r->Rost = i % 3 ? plant_test::kListnac : plant_test::kTrvalka;
            r->Vek = int16_t(2 + i % 40);
            if (i % 7 == 0) {  // a surveyed tree
                r->InventarizaceProZapis().InvKod = QStringLiteral("INV-%1").arg(i);
                r->InventarizaceProZapis().ObvodKmene = QStringLiteral("%1;%2").arg(40 + i % 90).arg(30 + i % 50);
                r->InventarizaceProZapis().ZdravotniStavKod = uint8_t(1 + i % 4);
                r->InventarizaceProZapis().GpsPoziceAutomaticky = i % 2 == 0;
                r->InventarizaceProZapis().GpsPoziceSirkaRucne = 49.19 + i * 1e-6;
                if (i % 5 == 0) {
                    auto f = std::make_unique<tFotografieKPrvku>();
                    f->NazevSouboru = QStringLiteral("strom-%1.jpg").arg(i);
                    r->FotografieProZapis().Add(std::move(f));
                }
            }
            if (i % 11 == 0) {  // mulched
                r->MulcovaniTloustka = 80;
                r->MulcovaniNazevMaterialu = QString::fromUtf8("štěpka");
                r->MulcovaniMaterialProZapis().SetTextInt(12);
            }
            if (i % 13 == 0) {  // a label placed by hand
                r->Par |= tRostlinaObj::kVynesenaKota;
                r->Kota.ProZapis().x1 = 1.5;
                r->Kota.ProZapis().y2 = -0.5;
            }
        }
        if (auto* t = dynamic_cast<tVolnyText*>(e.get())) t->Text = QString::fromUtf8("Lípa srdčitá %1").arg(i);
        if (i % 17 == 0) e->KomentarKPrvku = QStringLiteral("poznámka %1").arg(i);
        e->Move(poloha(rnd), poloha(rnd));
        tObjektQv* p = e.release();
        bool ok = false;
        g.pr.PridejPrvek(&g.pr.VsechnyPrvky, p, true, ok);
        p->Changed(tTypZmeny::chVlastnosti, 0, 0);
    }
    g.pr.Vykres.OdlisitChybne = true;
}

QByteArray Uloz(tProjekt& p) {
    tMemoryStream s;
    p.Put(s);
    return s.Data();
}

}  // namespace

TEST(MixedProjectFile, ALargeMixedProjectSavesTheBytesItWasOpenedFrom) {
    tVsechnyDruhyPrvku druhy;
    plant_test::tZahrada g;
    InstalujRostlinneSluzbyProjektu(g.banka.bank.get());
    NaplnPark(g);
    // Saved once and opened: the opened project (with its plan window and
    // its repairs) is the one whose file is compared from here on.
    const QByteArray bajty = [&] {
        tProjekt p;
        tMemoryStream s(Uloz(g.pr));
        p.Get(s, false);
        return Uloz(p);
    }();
    ASSERT_GT(bajty.size(), 200 * 1024);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Park.prj"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bajty);
    }
    for (const bool mapovat : {true, false}) {
        SCOPED_TRACE(mapovat ? "mapped" : "read");
        tMappedFileStream s(soubor, mapovat, 16 * 4096);
        tProjekt p;
        p.Get(s, false);
        ASSERT_EQ(p.VsechnyPrvky.Count(), kPrvku);
        const QByteArray znovu = Uloz(p);
        qsizetype lisi = 0;
        while (lisi < bajty.size() && lisi < znovu.size() && bajty[lisi] == znovu[lisi]) ++lisi;
        EXPECT_EQ(znovu.size(), bajty.size());
        EXPECT_EQ(lisi, bajty.size()) << "first difference at " << lisi;
    }
    InstalujRostlinneSluzbyProjektu(nullptr);
}

namespace {

/// The bytes read through the stream's own reads only: no memory for the
/// readers' inline path, every field read on its own.
class tProudBezPameti final : public tStream {
public:
    explicit tProudBezPameti(QByteArray b) : fBajty(std::move(b)) {}
    int64_t ReadSome(void* buffer, int64_t n) override {
        const int64_t k = std::min<int64_t>(n, fBajty.size() - fPozice);
        std::memcpy(buffer, fBajty.constData() + fPozice, size_t(k));
        fPozice += k;
        return k;
    }
    void Write(const void*, int64_t) override { throw tStreamError(QStringLiteral("read only")); }
    int64_t Position() const override { return fPozice; }
    void SetPosition(int64_t p) override { fPozice = p; }
    int64_t Size() const override { return fBajty.size(); }

private:
    QByteArray fBajty;
    int64_t fPozice = 0;
};

/// The element of the kind read from the bytes: its record saved again, or
/// the error's message (prefixed "!").
QByteArray PrectenyZaznam(tStream& s, uint16_t aKod, tProjektZaklad* pr) {
    std::unique_ptr<tObjektQv> e = CreateElementByType(aKod, pr);
    try {
        e->Get(s);
    } catch (const tStreamError& x) {
        return "!" + x.Message().toUtf8();
    }
    tMemoryStream znovu;
    e->Put(znovu);
    return znovu.Data();
}

}  // namespace

TEST(MixedProjectFile, FixedFieldsReadAtOnceCheckEveryValueAsReadOneByOne) {
    tVsechnyDruhyPrvku druhy;
    plant_test::tZahrada g;
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* nazev;
        uint16_t kod;
        std::function<double&(tObjektQv&)> pole;  // the field planted in the record
        double spatna;                            // the value that replaces it there
        bool chyba;                               // a damaged record; else the default stays
    };
    const auto text = [](tObjektQv& e) -> tVolnyText& { return dynamic_cast<tVolnyText&>(e); };
    const auto kota = [](tObjektQv& e) -> tKotaVykresu& { return dynamic_cast<tKotaVykresu&>(e); };
    const Case cases[] = {
        {"position", kKodKresleniUsecka, [](tObjektQv& e) -> double& { return dynamic_cast<tPrvekPudorysu&>(e).X; },
         kNan, true},
        {"base height", kKodKresleniUsecka,
         [](tObjektQv& e) -> double& { return dynamic_cast<tPrvekPudorysu&>(e).Base; }, kInf, false},
        {"text mark size", kKodVolnyText, [&](tObjektQv& e) -> double& { return text(e).VelikostZnacky; }, 1e300,
         false},
        {"text arrow point", kKodVolnyText, [&](tObjektQv& e) -> double& { return text(e).SipkaY2; }, kNan, true},
        {"dimension point", kKodKotaVykresu, [&](tObjektQv& e) -> double& { return kota(e).BodyKoty[2].yy; }, -kInf,
         true},
        {"dimension text offset", kKodKotaVykresu, [&](tObjektQv& e) -> double& { return kota(e).OdsazeniTextu; },
         kNan, false},
        {"line shift", kKodSkupina,
         [](tObjektQv& e) -> double& { return dynamic_cast<tLomenice&>(e).Cara(0)->Shift2; }, kNan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        std::unique_ptr<tObjektQv> e = CreateElementByType(c.kod, &g.pr);
        e->VratitVychoziTvar();
        const double vychozi = c.pole(*e);
        const double znacka = 4321.0625;
        c.pole(*e) = znacka;
        tMemoryStream m;
        e->Put(m);
        QByteArray bajty = m.Data();
        const QByteArray z(reinterpret_cast<const char*>(&znacka), sizeof znacka);
        const qsizetype kde = bajty.indexOf(z);
        ASSERT_GE(kde, 0);
        ASSERT_EQ(bajty.indexOf(z, kde + 1), -1);
        std::memcpy(bajty.data() + kde, &c.spatna, sizeof c.spatna);

        tMemoryStream vPameti(bajty);
        tProudBezPameti poPoli(bajty);
        const QByteArray naraz = PrectenyZaznam(vPameti, c.kod, &g.pr);
        EXPECT_EQ(naraz, PrectenyZaznam(poPoli, c.kod, &g.pr));
        if (c.chyba) {
            EXPECT_TRUE(naraz.startsWith("!")) << naraz.toStdString();
        } else {
            // the record read saves the default where the bad value was
            QByteArray ocekavane = bajty;
            std::memcpy(ocekavane.data() + kde, &vychozi, sizeof vychozi);
            EXPECT_EQ(naraz, ocekavane);
        }
        // every cut of the record is refused alike both ways, never read on
        for (qsizetype n = 0; n < m.Data().size(); ++n) {
            tMemoryStream cutPameti(m.Data().left(n));
            tProudBezPameti cutPoPoli(m.Data().left(n));
            const QByteArray a = PrectenyZaznam(cutPameti, c.kod, &g.pr);
            ASSERT_TRUE(a.startsWith("!")) << "cut at " << n;
            ASSERT_EQ(a, PrectenyZaznam(cutPoPoli, c.kod, &g.pr)) << "cut at " << n;
        }
    }
}
