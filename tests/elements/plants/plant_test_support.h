#pragma once
// Shared set-up of the plant element tests: a small databank of five plants
// (a conifer tree, a broadleaf tree, a broadleaf shrub, a perennial and a
// climber) written into a temporary folder and handed to the plant
// elements, a project that owns the elements added to it, and a recording
// target whose text layouts measure their text.
#include <QTemporaryDir>
#include <memory>

#include "canvas/drawing_target.h"
#include "document/project.h"
#include "elements/built/built_services.h"
#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"
#include "support/fake_plant_services.h"
#include "support/plant_bank_fixture.h"
#include "support/recording_canvas.h"
#include "support/recording_target.h"

namespace plant_test {

enum : int16_t { kJehlicnan = 0, kListnac = 1, kKer = 2, kTrvalka = 3, kPopinavka = 4 };

inline tDrevina Zaznam(uint16_t cislo, const char* lat, uint8_t typ, uint8_t vzrust, int16_t sirka) {
    tDrevina d = TestPlant(cislo, 0, lat);
    d.Cha.Typ = typ;
    d.Cha.Vzrust = vzrust;
    d.Cha.Vyska = int16_t(sirka * 2);
    d.Cha.Sirka = sirka;
    d.Cha.Vek = 20;
    d.Cha.Rust.fill(100);
    return d;
}

/// The bank of the tests, in use while it lives.
struct tBanka {
    QTemporaryDir dir;
    std::unique_ptr<tDreviny> bank;
    tBanka() {
        std::vector<tDrevina> z = {Zaznam(1, "Pinus sylvestris", 0, 0, 600), Zaznam(2, "Tilia cordata", 1, 0, 800),
                                   Zaznam(3, "Cornus mas", 1, 1, 300)};
        tDrevina t = TestPlant(4, 0, "Salvia nemorosa", "", tDrevina::kTrvalka);
        t.TrvCha.KsMDo = 4;
        t.TrvCha.VyskaOd = 30;
        t.TrvCha.VyskaDo = 50;
        t.TrvCha.KvetyMesice[5] = t.TrvCha.KvetyMesice[6] = t.TrvCha.KvetyMesice[7] = true;
        z.push_back(t);
        z.push_back(Zaznam(5, "Hedera helix", 1, 2, 100));
        const QString path = dir.filePath(QStringLiteral("Dreviny.dat"));
        WriteTestFile(path, TestBankBytes(z));
        bank = std::make_unique<tDreviny>(path);
        FakeRostliny().fBanka = bank.get();
        InstalujSluzbyRostlin(&FakeRostliny());
    }
    ~tBanka() {
        FakeRostliny().fBanka = nullptr;
        InstalujSluzbyRostlin(nullptr);
    }
};

/// A project owning the elements added to it.
struct tZahrada {
    tBanka banka;
    tProjekt pr;

    template <class T>
    T* Pridej(int16_t rost, double x = 0, double y = 0) {
        auto* e = new T(&pr);
        e->r->Rost = rost;
        e->X = x;
        e->Y = y;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        e->Changed(tTypZmeny::chVlastnosti, 0, 0);
        return e;
    }
};

/// A text layout whose text is 0.6 of its size wide per character.
class tMereneRozvrzeni : public tUniCanvasTextLayout {
public:
    tMereneRozvrzeni(tPlatno* k, const tUniTextLayoutParams& p)
        : tUniCanvasTextLayout(k, p.x, p.y, 0, 0, p.Angle) {
        fMetrics.Ready = true;
        fMetrics.Width = 0.6 * p.FontSize * p.Text.size();
        fMetrics.Height = p.FontSize;
    }
};

class tMericiCanvas : public tRecordingCanvas {
public:
    using tRecordingCanvas::tRecordingCanvas;
    std::unique_ptr<tUniCanvasTextLayout> CreateTextLayout(const tUniTextLayoutParams& p) override {
        tRecordingCanvas::CreateTextLayout(p);
        return std::make_unique<tMereneRozvrzeni>(fPlatno, p);
    }
};

/// A recording target showing the plan square -50..50 at 100 pixels per
/// metre whose text layouts measure their text.
using tZaznam = tRecordingTarget<tMericiCanvas>;

}  // namespace plant_test

#include "elements/built/built_test_support.h"

namespace plant_test {

/// A plant data record of a file below 6146 with the plant reference and
/// flags, age 3, nothing else set.
inline void StaraRostlinnaData(tByteBuilder& b, uint16_t kod, int16_t rost, int32_t par = 0) {
    b.I16(rost).I16(3).I16(0).I16(0).I32(par).I16(0).I16(-1).I16(0).U8(100);
    if (kod >= 5041) b.F64(0);
    b.I32(0);
    if (kod >= 4703) b.U8(0);
    b.U8(0);
    if (kod >= 4803)
        b.I32(0);
    else
        b.Bytes(QByteArray(11, '\0'));
    b.U8(0).U8(0);
    if (kod >= 3326) b.I16(0).F64(0);
    if (kod >= 3382) b.I32(0).I32(0).U8(0).I32(0).I32(0);
    if (kod >= 4571) b.I32(0);
    if (kod >= 4573) built_test::StaryMaterial(b, kod);
    if (kod >= 4804) b.I32(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).I32(0).U8(0);
    if (kod >= 5254) b.U8(0);
    if (kod >= 4804) b.F64(0).F64(0).I32(0);
}

}  // namespace plant_test
