#pragma once
// A small garden for the 3D drawing tests: a broadleaf tree, a conifer and
// a shrub with crowns from their records, a continuous path and a row of
// stepping stones, a paved square, a raised paved terrace, a junction, a
// drawn circle shown in 3D and a free text (which has no 3D form), in a
// project whose shadows can be switched on for a summer afternoon.
#include <QImage>
#include <QSurfaceFormat>
#include <cstdlib>

#include "canvas/material.h"
#include "document/project.h"
#include "elements/annotation/drawn_circle.h"
#include "elements/annotation/free_text.h"
#include "elements/built/path.h"
#include "elements/built/path_junction.h"
#include "elements/built/paved_area.h"
#include "elements/plants/plant_test_support.h"
#include "elements/plants/single_plant.h"

namespace view3d_test {

/// The pixels within tol of the colour in every channel.
inline int PocetBarvy(const QImage& o, QRgb c, int tol) {
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x) {
            const QRgb p = o.pixel(x, y);
            if (std::abs(qRed(p) - qRed(c)) <= tol && std::abs(qGreen(p) - qGreen(c)) <= tol &&
                std::abs(qBlue(p) - qBlue(c)) <= tol)
                ++n;
        }
    return n;
}

/// Depth and stencil as the 3D windows ask for them.
inline QSurfaceFormat Format3D() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setDepthBufferSize(24);
    f.setStencilBufferSize(8);
    return f;
}

/// A crown outline: narrow top, widest at 40 %, the bottom at 85 % of the height.
inline tTvar Koruna(int8_t spodek = 85) {
    tTvar t;
    t.Pocet = 3;
    t.x = {50, 100, 60, 0, 0};
    t.y = {0, 40, spodek, 0, 0};
    return t;
}

struct tZahrada3D : plant_test::tZahrada {
    tZahrada3D() {
        // the records get crowns and summer colours
        banka.bank->ZapisJednimUlozenim([this] {
            for (int i = 0; i < banka.bank->PocetPolozekCelkem(); ++i) {
                tDrevina d;
                banka.bank->RStrom(i, d);
                d.Cha.Koruna = Koruna(i == plant_test::kJehlicnan ? 95 : 85);
                d.Cha.kListy.fill(i == plant_test::kJehlicnan ? 29 : 82);
                d.Cha.Kura = 130;
                banka.bank->WStrom(i, d);
            }
        });
        pr.Vykres.AktMesic = 6, pr.Vykres.AktDen = 21;
        pr.Vykres.PodkladTyp = 0;
        pr.Vykres.PodkladLetoBarvaBgra = 0xFF6E9E4Au;
        pr.Vykres.OblohaTyp = 0;
        pr.Vykres.OblohaBarvaBgra = 0xFFA8C8EEu;
        Pridej<tRostlina>(plant_test::kListnac, -4, 3);
        Pridej<tRostlina>(plant_test::kJehlicnan, 5, 4);
        Pridej<tRostlina>(plant_test::kKer, 1, -4);
        Cesta({{-10, 0}, {-2, 0}, {0, -2}}, 1.5, tCesta::kSouvisla);
        Cesta({{2, -8}, {8, -8}}, 0.6, tCesta::kObdelnikove);
        auto* p = Prvek<tZpevnenaPlocha>(2, -1);
        p->Material->SetBarvaBgra(0xFFB8B0A0u, 0, 0);
        auto* t = Prvek<tZpevnenaPlocha>(-7, -6);
        t->Vyska = 0.3;
        t->Material->SetBarvaBgra(0xFFC09070u, 0, 0);
        Prvek<tKrizovatka>(-12, 0);
        auto* k = Prvek<tKresleniKruznice>(6, -3);
        k->ZobrazitVe3D = true;
        k->Base = 0.5;
        k->Barva3DBgra = 0xFFFF0000u;
        Prvek<tVolnyText>(0, 6);
    }
    template <class T>
    T* Prvek(double x, double y) {
        auto* e = new T(&pr);
        e->X = x, e->Y = y;
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, e, true, ok);
        return e;
    }
    tCesta* Cesta(const std::vector<tBod>& osa, double sirka, uint8_t typ) {
        auto* c = new tCesta(&pr);
        std::vector<tVrchol> v;
        for (const tBod& b : osa) v.push_back({b.xx, b.yy, 0});
        c->OdstranCary();
        c->VytvorCaru(int32_t(v.size()), v.data(), 0xF003);
        c->Sirka = sirka;
        c->Typ = typ;
        c->Material->SetBarvaBgra(0xFF9A8878u, 0, 0);
        bool ok = false;
        pr.PridejPrvek(&pr.VsechnyPrvky, c, true, ok);
        return c;
    }
    /// Shadows of 21 June at 16:00 summer time at 50° N 15° E.
    void ZapniStiny() {
        pr.Stiny = tStiny::Vychozi();
        pr.Stiny.Akt = true;
        pr.Stiny.Cas.Hodiny = 16;
    }
};

}  // namespace view3d_test
