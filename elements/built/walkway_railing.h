#pragma once
// What a footbridge and stairs share: the railing of rails on round posts on
// either side, the side boards along both edges and how far the walkway's
// start and end stand above the ground. Each keeps these fields under the
// same names; the copy of them is written once here.
#include "canvas/material.h"

/// Copies the railing's, the side boards' and the ends' fields, the materials by value.
template <class tCesta>
void PriradZabradli(tCesta& aCil, const tCesta& m) {
    aCil.VyskaZabradli = m.VyskaZabradli;
    aCil.RoztecZabradli = m.RoztecZabradli;
    aCil.PrumerSloupkuZabradli = m.PrumerSloupkuZabradli;
    aCil.ZabradliVlevo = m.ZabradliVlevo;
    aCil.ZabradliVpravo = m.ZabradliVpravo;
    aCil.MaterialZabradli->Assign(m.MaterialZabradli.get());
    aCil.MaterialSloupkuZabradli->Assign(m.MaterialSloupkuZabradli.get());
    aCil.VyskaPostranic = m.VyskaPostranic;
    aCil.SirkaPostranic = m.SirkaPostranic;
    aCil.MaterialPostranic->Assign(m.MaterialPostranic.get());
    aCil.NadZemiZacatek = m.NadZemiZacatek;
    aCil.NadZemiKonec = m.NadZemiKonec;
}

/// The element's own material and the railing's, the posts' and the side boards' among the project's textures.
template <class tCesta>
void PridejTexturyZabradli(const tCesta& aCesta, tVlastniTexturyPouziteVProjektu& aKam) {
    tMaterial::PridejPouziteExtTextury({aCesta.Material.get(), aCesta.MaterialZabradli.get(),
                                        aCesta.MaterialSloupkuZabradli.get(), aCesta.MaterialPostranic.get()},
                                       aKam);
}
