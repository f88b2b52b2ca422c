// Attached DXF drawings in a project: the project file reader makes DXF
// documents of them; the layers the user switched off stay off through save
// and open whether or not the drawing was drawn in between, and the plan
// draws only the visible layers, behind or in front of the elements.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "canvas/drawing_target.h"
#include "document/attached_dxf_list.h"
#include "dxf/attached_dxf_drawing.h"
#include "dxf/dxf_document.h"
#include "dxf/dxf_lines.h"
#include "support/record_round_trip.h"
#include "support/recording_canvas.h"

namespace {

/// A survey with two layers and one line on each.
QString ZamereniSeDvemaVrstvami(const QTemporaryDir& slozka) {
    tDxf d;
    d.CreateStandardValues();
    int x = 0;
    for (const char* n : {"Stromy", "Vrstevnice"}) {
        auto l = std::make_unique<tDxfLayer>(&d.Layers, &d);
        l->Name = QString::fromUtf8(n);
        tDxfLayer* vrstva = l.get();
        d.Layers.Add(std::move(l));
        auto e = std::make_unique<tDxfLine>(&d.Entities, &d);
        e->Layer = vrstva;
        e->St = {double(x), 0, 0};
        e->En = {double(x), 1, 0};
        ++x;
        d.Entities.Add(std::move(e));
    }
    d.Layers.CreateLayer0();
    const QString soubor = slozka.filePath(QStringLiteral("zamereni.dxf"));
    d.SaveToFile(soubor, tDxfVersion::Dxf2004);
    return soubor;
}

/// The list as a project file holds it, read back through the reader's maker.
std::unique_ptr<tDxfList> UlozenyAOtevreny(const tDxfList& l) {
    auto r = std::make_unique<tDxfList>();
    tMemoryStream s(PutBytes(l));
    tLoadedFileVersionScope verze(628, 0);
    r->Get(s);
    return r;
}

/// The lines the plan draws of the list.
QStringList Nakresleno(tDxfList& l, bool popredi) {
    tPlatno k;
    tRecordingCanvas cv(&k);
    k.UniCanvas = &cv;
    k.fKX = 10;
    k.fKY = -10;
    k.LimX1 = k.LimY1 = -1000;
    k.LimX2 = k.LimY2 = 1000;
    bool prerusil = false;
    ZobrazPripojeneDxf(k, l, popredi, nullptr, prerusil);
    return cv.fCalls.filter(QStringLiteral("Line"));
}

class AttachedDxfVisibility : public ::testing::Test {
protected:
    void SetUp() override { InstalujPripojeneDxf(); }
    void TearDown() override { InstalujTovarnuDxf(nullptr); }
    QTemporaryDir fSlozka;
};

}  // namespace

TEST_F(AttachedDxfVisibility, SwitchedOffLayersSurviveSaveAndOpenDrawnOrNot) {
    tDxfList l;
    {
        auto d = std::make_unique<tDxf>();
        d->pFile.Soubor = ZamereniSeDvemaVrstvami(fSlozka);
        l.Add(std::move(d));
    }
    ASSERT_EQ(Nakresleno(l, false).size(), 2);
    auto* d = dynamic_cast<tDxf*>(l.GetItem(0));
    d->Layers.SetVisibilityByName(QStringLiteral("Vrstevnice"), false);
    ASSERT_EQ(Nakresleno(l, false).size(), 1);

    // opened and saved again without being drawn: the same record
    auto otevreny = UlozenyAOtevreny(l);
    ASSERT_NE(dynamic_cast<tDxf*>(otevreny->GetItem(0)), nullptr) << "the reader makes DXF documents";
    EXPECT_EQ(PutBytes(*otevreny).toHex(), PutBytes(l).toHex());
    auto znovu = UlozenyAOtevreny(*otevreny);

    // drawn after the second opening: the layer is still off
    const QStringList cary = Nakresleno(*znovu, false);
    ASSERT_EQ(cary.size(), 1);
    auto* nacteny = dynamic_cast<tDxf*>(znovu->GetItem(0));
    const int i = nacteny->Layers.GetLayerNr(QStringLiteral("Vrstevnice"));
    ASSERT_GE(i, 0);
    EXPECT_FALSE(nacteny->Layers.GetItem(i)->Visible2D);
    EXPECT_TRUE(Nakresleno(*znovu, true).isEmpty()) << "drawn behind the elements only";
}

TEST_F(AttachedDxfVisibility, AMissingFileIsReportedAndTheOthersAreDrawn) {
    tDxfList l;
    for (const QString& soubor : {fSlozka.filePath(QStringLiteral("chybi.dxf")), ZamereniSeDvemaVrstvami(fSlozka)}) {
        auto d = std::make_unique<tDxf>();
        d->pFile.Soubor = soubor;
        l.Add(std::move(d));
    }
    tPlatno k;
    tRecordingCanvas cv(&k);
    k.UniCanvas = &cv;
    k.fKX = 10;
    k.fKY = -10;
    bool prerusil = false;
    ZobrazPripojeneDxf(k, l, false, nullptr, prerusil);
    EXPECT_EQ(k.ChybyPriVykreslovani.size(), 1);
    EXPECT_EQ(cv.fCalls.filter(QStringLiteral("Line")).size(), 2);
    l.PovolitZobrazeni = false;
    EXPECT_TRUE(Nakresleno(l, false).isEmpty());
}
