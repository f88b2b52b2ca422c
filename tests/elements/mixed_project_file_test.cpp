// A park of a few thousand mixed elements (trees, perennials, groups, beds,
// paths, paved areas, texts, dimensions and drawn lines, as a large plan
// holds them), with some surveyed and mulched trees, labels placed by hand
// and comments among them: the project opened from its
// file, through windows of a few pages as a large file is read, saves the
// bytes it was read from, and so does the project opened again from those.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <random>

#include "core/mapped_file_stream.h"
#include "core/stream.h"
#include "document/element_types.h"
#include "document/project.h"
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
