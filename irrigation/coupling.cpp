/*
 * Stores, copies and draws a pipe junction on top of the connection handling of its base. Whether
 * the plus sign appears depends on the length of the base's connection list, so linking a pipe can
 * change the picture without any change to the coupling's own fields. The section name selects the
 * line style through the project's labelling settings.
 */
#include "irrigation/coupling.h"

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/file_version.h"
#include "core/stream.h"
#include "core/stream_primitives.h"
#include "document/irrigation_labelling.h"
#include "document/project_base.h"

void tZavlahaSpojka::Put(tStream& s) const {
    tZavlahaNapojovanyPrvek0::Put(s);
    s.WriteBool(Zvyraznit2Potrubi);
    WriteStringToStream(s, Sekce);
}

void tZavlahaSpojka::Get(tStream& s) {
    tZavlahaNapojovanyPrvek0::Get(s);
    Zvyraznit2Potrubi = s.ReadBool();
    // Files up to version code 4102 hold no section; reading one there would consume bytes that
    // belong to whatever follows.
    Sekce = LoadedFileVersion() > 4102 ? ReadStringFromStream(s, LoadedFileHasAnsiStrings()) : QString();
}

void tZavlahaSpojka::Assign(const tObjektQv* source) {
    if (!source) return;
    tZavlahaNapojovanyPrvek0::Assign(source);
    if (const auto* p = dynamic_cast<const tZavlahaSpojka*>(source)) {
        Zvyraznit2Potrubi = p->Zvyraznit2Potrubi;
        Sekce = p->Sekce;
    }
}

uint16_t tZavlahaSpojka::WhoAmI(tWhoAmi* info, tProjektZaklad*) const {
    if (info) {
        info->Kat = 14;
        info->KKat = 66;
        info->Info1 = QString::fromUtf8("Počet připojených potrubí: %1").arg(Potrubi.Count());
    }
    return kKodZavlahaSpojka;
}

void tZavlahaSpojka::Zobraz(tPlatno& Kde, double ax, double ay, double) {
    tUniCanvas* cv = Kde.UniCanvas;
    if (!cv) return;
    const tOznaceniZavlah* o = Kde.Projekt ? Kde.Projekt->OznaceniZavlahProjektu() : nullptr;
    const tCaraBgra cara = o ? o->SekceZavlahCara(Sekce) : tCaraBgra();
    UniBarvaBgra(Kde, 66, o ? &cara : nullptr, 0);
    cv->Brush.SetStyle(tUniBrush::bsClear);
    const int n = Potrubi.Count();
    // With Zvyraznit2Potrubi set, 0, 1 or 2 connections show the sign and 3 do not; with it off, 2
    // hide it as well. A selected coupling shows it at any count.
    if (Sel || n < 2 || (n == 2 && Zvyraznit2Potrubi)) {
        // An axis-parallel plus sign, arms 0.25 m long and 0.1 m wide.
        constexpr double a = 0.25, b = 0.05;
        const tVectorD2 body[13] = {{ax - b, ay + a}, {ax + b, ay + a}, {ax + b, ay + b}, {ax + a, ay + b},
                                    {ax + a, ay - b}, {ax + b, ay - b}, {ax + b, ay - a}, {ax - b, ay - a},
                                    {ax - b, ay - b}, {ax - a, ay - b}, {ax - a, ay + b}, {ax - b, ay + b},
                                    {ax - b, ay + a}};
        cv->PolyLine(body, 13);
        if (Sel) ZobrazDosah(Kde, ax, ay);
    }
    if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, 0);
}
