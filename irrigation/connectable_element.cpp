/*
 * Keeps the links between pipe ends and the point elements they attach to. PripojPotrubi and
 * OdpojPotrubi update the element's list and then the pipe, so links made through them stay in
 * step on both sides. Changed does the main work: it drops the links whose pipe is found in the
 * owner list, then searches around the element for free pipe ends and links them anew. Loading
 * restores this element's own list and leaves the pipes alone.
 */
#include "irrigation/connectable_element.h"

#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "document/element_list.h"
#include "document/project_base.h"
#include "irrigation/coupling.h"
#include "irrigation/irrigation_pipe.h"
#include "irrigation/sprinkler.h"

// ------------------------------------------------------------ the connection list

void tPripojenaPotrubi::Put(tStream& s) const {
    s.WriteInt32(Count());
    for (const tPripojenePotrubi& p : fPolozky) {
        s.WriteInt32(p.Cislo);
        s.WriteInt8(p.Konec);
    }
}

void tPripojenaPotrubi::Get(tStream& s) {
    fPolozky.clear();
    // One stored connection takes 5 bytes, 4 for the id and 1 for the end; the figure has to
    // change together with the record that Put writes.
    const int n = s.ReadCount(5);
    fPolozky.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        tPripojenePotrubi p;
        p.Cislo = s.ReadInt32();
        p.Konec = s.ReadInt8();
        fPolozky.push_back(p);
    }
}

tPripojenePotrubi* tPripojenaPotrubi::NajdiPotrubi(int32_t aCislo, int8_t aKonec) {
    for (tPripojenePotrubi& p : fPolozky)
        if (p.Porovnej(aCislo, aKonec) == 0) return &p;
    return nullptr;
}

void tPripojenaPotrubi::Precisluj(const tPrecislovaniId& aMapa) {
    for (tPripojenePotrubi& p : fPolozky) p.Precisluj(aMapa);
}

// ------------------------------------------------------------ the connectable element

bool JeNapojovanyPrvek(const tObjektQv& p) {
    const uint16_t kod = p.WhoAmI(nullptr, nullptr);
    return kod == kKodZavlahaPostrikovac || kod == kKodZavlahaSpojka;
}

void tZavlahaNapojovanyPrvek0::PripravBBox2D() {
    // The base box comes first because the reach is added to it. The cap of 1e18 on the square
    // limits the reach used here to 1e9 m; the default 1.5 m passes as 2.25.
    tPrvekPudorysu::PripravBBox2D();
    // (a little more than the reach, for the rounding to single precision;
    // the ends measure their squared distance against the reach squared)
    const tBoundingBox dosah = OkoliPrichyceni(X, Y, std::min(Dosah * Dosah, 1e18));
    if (BBox2DState == tBoundingBoxState::bbsReady)
        BBox2D.AddBoundingBox(dosah);
    else
        BBox2D = dosah;
    BBox2DState = tBoundingBoxState::bbsReady;
}

void tZavlahaNapojovanyPrvek0::Put(tStream& s) const {
    tPrvekPudorysu::Put(s);
    s.WriteDouble(Dosah);
    Potrubi.Put(s);
}

void tZavlahaNapojovanyPrvek0::Get(tStream& s) {
    tPrvekPudorysu::Get(s);
    Dosah = ReadSizeOr(s, kVychoziDosah);  // not a number or beyond any reach: the default
    Potrubi.Get(s);
}

void tZavlahaNapojovanyPrvek0::Assign(const tObjektQv* source) {
    if (!source) return;
    tPrvekPudorysu::Assign(source);
    if (const auto* p = dynamic_cast<const tZavlahaNapojovanyPrvek0*>(source)) Dosah = p->Dosah;
}

void tZavlahaNapojovanyPrvek0::PrecislujPodle(const tPrecislovaniId& aMapa) {
    tPrvekPudorysu::PrecislujPodle(aMapa);
    Potrubi.Precisluj(aMapa);
}

void tZavlahaNapojovanyPrvek0::PripojPotrubi(int32_t Cislo, int8_t aKonec, tObjektQv* co, bool Propocist) {
    // A repeated call adds no second entry and starts no recalculation, yet the pipe is still
    // told, so its side is recorded even if the list already had the link.
    if (!Potrubi.NajdiPotrubi(Cislo, aKonec)) {
        Potrubi.Pridej(Cislo, aKonec);
        if (Propocist) Propocti();
    }
    if (auto* p = dynamic_cast<tZavlahaPotrubi0*>(co)) p->Pripojeno(aKonec, IdPrvku());
}

void tZavlahaNapojovanyPrvek0::OdpojPotrubi(int32_t Cislo, int8_t aKonec, tObjektQv* co, bool Propocist) {
    for (int i = 0; i < Potrubi.Count(); ++i)
        if (Potrubi[i].Porovnej(Cislo, aKonec) == 0) {
            Potrubi.Odstran(i);
            if (Propocist) Propocti();
            break;
        }
    // The pipe's end is freed even when the list held no such entry.
    if (auto* p = dynamic_cast<tZavlahaPotrubi0*>(co)) p->Odpojeno(aKonec);
}

void tZavlahaNapojovanyPrvek0::Changed(tTypZmeny TypZmeny, double dx, double dy) {
    tPrvekPudorysu::Changed(TypZmeny, dx, dy);
    if (TypZmeny == tTypZmeny::chVlozil) {
        // A pasted or duplicated copy: the connections belong to the original.
        Potrubi.Clear();
        return;
    }
    if (TypZmeny == tTypZmeny::chNovy) return;
    tPrvky* rodic = Rodic();
    if (!rodic) return;
    bool zmena = false;
    // The index moves on only past a link whose pipe is not found; that link stays, while a
    // removal shifts the next entry into place i. With pipes 5, 8, 9 and 8 not found, 5 is dropped
    // at index 0, 8 is kept there and 9 is dropped at index 1.
    for (int i = 0; i < Potrubi.Count();) {
        const tPripojenePotrubi c = Potrubi[i];
        tObjektQv* p = rodic->NajdiPrvek(c.Cislo);
        if (!p) {
            ++i;
            continue;
        }
        OdpojPotrubi(c.Cislo, c.Konec, p, false);
        zmena = true;
    }
    if (TypZmeny != tTypZmeny::chMazani && TypZmeny != tTypZmeny::chZacinaMenit) {
        tProjektZaklad* pr = DejProjekt();
        // Only the pipes near the reach: their boxes hold their vertices.
        const std::vector<int32_t> blizke =
            rodic->NajdiVOblasti(OkoliPrichyceni(X, Y, Dosah * Dosah), &JeTypu<kKodZavlahaPotrubi>);
        for (const int32_t i : blizke) {
            auto* p = dynamic_cast<tZavlahaPotrubi0*>(rodic->Items(i));
            if (!p || (pr && !p->JeViditelny(pr, nullptr))) continue;
            // Both ends are tried, so a short pipe may be linked here twice. An end whose
            // Propojeni is 1 or more is taken and is left as it is.
            for (int8_t k = 0; k < 2; ++k)
                if (p->Propojeni[k] < 1 && p->PripojKNapojovanemuPrvku(k, this)) {
                    PripojPotrubi(p->IdPrvku(), k, p, false);
                    zmena = true;
                }
        }
    }
    // The links above are changed with Propocist false, so one redraw request covers the whole
    // batch and Propocti is not called.
    if (zmena)
        if (tProjektZaklad* pr = DejProjekt()) pr->VyvolejPrekresleniVsech(tCastiObrazu::coPrvkyNevybrane);
}

void tZavlahaNapojovanyPrvek0::ZobrazDosah(tPlatno& Kde, double ax, double ay) const {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv || Dosah <= 0 || Kde.ObdelnikJeMimoLimity(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah)) return;
    const float puvodni = cv->Opacity();
    cv->SetOpacity(0.25f);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    cv->Ellipse(ax - Dosah, ay - Dosah, ax + Dosah, ay + Dosah);
    cv->SetOpacity(puvodni);
}
