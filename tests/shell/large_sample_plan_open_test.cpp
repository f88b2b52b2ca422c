// The elements of all the samples (which hold every element kind, joined
// paths, buildings with their wall objects, terrains and pictures among
// them) copied many times into one plan large enough for every thread of
// the opening: it opens whole, saves the bytes it was opened from, and its
// plant numbers are those counted on one walk; with the utility lines
// (whose zones the plants are checked against on one thread) and without
// them (the plants then checked in two halves at once).
#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/mapped_file_stream.h"
#include "core/stream.h"
#include "document/element_kind_interface.h"
#include "document/element_list.h"
#include "document/element_memory_ahead.h"
#include "document/element_types.h"
#include "document/irrigation_interfaces.h"
#include "document/project.h"
#include "document/project_plant_numbers.h"
#include "plantdb/plant_databank.h"
#include "plantdb/project_plant_services.h"
#include "shell/element_kinds.h"
#include "shell/sample_projects.h"
#include "support/all_element_kinds.h"
#include "support/delivered_plant_bank.h"
#include "support/file_bytes.h"
#include "support/plant_bank_fixture.h"
#include "support/test_environment.h"

namespace {

QByteArray UlozVelky(tProjekt& p) {
    tMemoryStream s;
    p.Put(s);
    return s.Data();
}

/// The plant numbers' entries: plant, number, counts.
std::vector<std::vector<int>> CislaVelkeho(tProjekt& p) {
    std::vector<std::vector<int>> v;
    const tCislaRostlinProjektu& c = p.CislaRostlinProjektu();
    for (int i = 0; i < c.Cisla.Count(); ++i) {
        const tCisloRostlinyObj* e = c.Cisla.GetItem(i);
        v.push_back({e->Rost, e->Cislo, e->PocetCelkem, e->PocetViditelnych});
    }
    return v;
}

/// The samples' elements copied into one large plan (without the utility
/// lines unless aSite), saved, opened from the file and checked.
void OtevriVelkyZUkazek(bool aSite) {
    const QByteArray zip = ArchivUkazek();
    const std::vector<tUvodniObrazovkaUkazka> ukazky = SeznamUkazek(zip);
    ASSERT_FALSE(ukazky.empty());
    // the records of every sample's elements, each with its kind
    std::vector<std::pair<uint16_t, QByteArray>> zaznamy;
    int64_t bajtu = 0;
    tProjekt velky;
    for (size_t i = 0; i < ukazky.size(); ++i) {
        tMemoryStream s(DataUkazky(zip, ukazky[i].PoradiVZipu));
        tProjekt p;
        p.Get(s, false);
        for (tObjektQv* e : p.VsechnyPrvky) {
            if (!aSite && PrvekMaRozhrani<IOchrannePasmo>(*e)) continue;
            tMemoryStream z;
            e->Put(z);
            bajtu += z.Data().size();
            zaznamy.emplace_back(e->WhoAmI(nullptr, nullptr), z.Data());
        }
        // the first sample's settings, layers and plant table for the whole
        if (i == 0) {
            tMemoryStream b(DataUkazky(zip, ukazky[i].PoradiVZipu));
            velky.Get(b, false);
        }
    }
    ASSERT_GT(bajtu, 0);
    // copies enough for a file past the size at which the outlines are
    // turned beside the read, and for the walks in two halves
    const int64_t kopii = std::max<int64_t>(tBlokyPredem::kOdBajtu * 9 / 8 / bajtu + 1,
                                            int64_t(tPrvky::kPrevodNaDvaOd) * 5 / 4 / int64_t(zaznamy.size()) + 1);
    for (int64_t k = 0; k < kopii; ++k) {
        for (const auto& [kod, zaznam] : zaznamy) {
            std::unique_ptr<tObjektQv> e = CreateElementForRead(kod, &velky);
            tMemoryStream z(zaznam);
            e->Get(z);
            e->Move(double(k % 40) * 50, double(k / 40) * 50);
            tObjektQv* p = e.release();
            bool ok = false;
            velky.PridejPrvek(&velky.VsechnyPrvky, p, true, ok);
            ASSERT_TRUE(ok);
        }
    }
    // Opened once: the opened project (with its repairs) is the one whose
    // file is compared from here on.
    const QByteArray bajty = [&] {
        tProjekt p;
        tMemoryStream s(UlozVelky(velky));
        p.Get(s, false);
        return UlozVelky(p);
    }();
    ASSERT_GE(bajty.size(), tBlokyPredem::kOdBajtu);
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("Ukazky.prj"));
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bajty), bajty.size());
    }
    tMappedFileStream s(soubor, true, 16 * 4096);
    tProjekt p;
    p.Get(s, false);
    ASSERT_GE(p.VsechnyPrvky.Count(), int(tPrvky::kPrevodNaDvaOd));
    const std::vector<std::vector<int>> cisla = CislaVelkeho(p);
    const QByteArray znovu = UlozVelky(p);
    qsizetype lisi = 0;
    while (lisi < bajty.size() && lisi < znovu.size() && bajty[lisi] == znovu[lisi]) ++lisi;
    EXPECT_EQ(znovu.size(), bajty.size());
    EXPECT_EQ(lisi, bajty.size()) << "first difference at " << lisi;
    p.CislaRostlinProjektu().PrepocitejCislaRostlin();
    EXPECT_EQ(CislaVelkeho(p), cisla);
    // the case is the one it says: the samples hold utility lines
    const auto site = std::count_if(p.VsechnyPrvky.begin(), p.VsechnyPrvky.end(),
                                    [](const tObjektQv* e) { return PrvekMaRozhrani<IOchrannePasmo>(*e); });
    EXPECT_EQ(site > 0, aSite);
}

}  // namespace

TEST(LargeSamplePlanOpen, TheSamplesCopiedIntoOneLargePlanOpenWhole) {
    const tVsechnyDruhyPrvku druhy(&InstalujVsechnyDruhyPrvku);
    const tDodanaDatabankaProjektu banka;
    ASSERT_TRUE(banka.Zkopirovana());
    for (const bool site : {true, false}) {
        SCOPED_TRACE(site ? "with the utility lines" : "without the utility lines");
        OtevriVelkyZUkazek(site);
    }
}
