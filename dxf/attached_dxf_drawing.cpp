/*
 * Links the project's attached drawings to the DXF document class. The factory makes a tDxf for
 * each new record, and both drawing functions pass a filter and a draw call to one shared loop
 * over the list. The loop and the drawings share Prerusil, so a stop raised inside one drawing
 * also ends the walk over the rest.
 */
#include "dxf/attached_dxf_drawing.h"

#include <exception>

#include "canvas/drawing_target.h"
#include "document/attached_dxf_list.h"
#include "dxf/dxf_document.h"
#include "platform/errors.h"

namespace {

class tTovarnaDxfDokumentu final : public iTovarnaDxf {
public:
    std::unique_ptr<tDxfZaznam> NovyDxf() const override { return std::make_unique<tDxf>(); }
};

const tTovarnaDxfDokumentu gTovarnaDxfDokumentu;

}  // namespace

void InstalujPripojeneDxf() { InstalujTovarnuDxf(&gTovarnaDxfDokumentu); }

namespace {

/// Calls aKresli for every drawing the filter takes that has not failed to
/// load; an error of one drawing is recorded and the next one follows.
template <class F, class K>
void ProKazdy(tPlatno& Kde, tDxfList& Dxf, bool& Prerusil, F&& aBrat, K&& aKresli) {
    if (!Dxf.PovolitZobrazeni) return;
    for (int i = 0; i < Dxf.Count() && !Prerusil; ++i) {
        auto* d = dynamic_cast<tDxf*>(Dxf.GetItem(i));
        // A record that is no tDxf gives null and is skipped before aBrat dereferences it;
        // ErrorLoading is asked only of drawings the filter took.
        if (!d || !aBrat(*d) || d->ErrorLoading()) continue;
        try {
            aKresli(*d);
        } catch (const std::exception& e) {
            // Catching inside the loop body keeps the walk going.
            Kde.ChybyPriVykreslovani.PoznamenejChybu(ExceptionMessage(e));
        }
    }
}

}  // namespace

void ZobrazPripojeneDxf(tPlatno& Kde, tDxfList& Dxf, bool Popredi, tPreruseniKresleni* Preruseni, bool& Prerusil) {
    ProKazdy(
        Kde, Dxf, Prerusil, [Popredi](const tDxf& d) { return d.pZobrazeni.ZobrazitVPoprediVe2D == Popredi; },
        [&](tDxf& d) { d.Zobraz(Kde, 0, 0, 0, Preruseni, Prerusil); });
}

void ZobrazPripojeneDxf_GL(tPlatno& Kde, tDxfList& Dxf, tPreruseniKresleni* Preruseni, bool& Prerusil) {
    ProKazdy(
        Kde, Dxf, Prerusil, [](const tDxf& d) { return d.pZobrazeni.Zobrazovat3D; },
        [&](tDxf& d) { d.Zobraz_GL(Kde, Preruseni, Prerusil); });
}
