#pragma once
// The window a DXF export of a plan is started from in the tests: a plan
// window without a view of its own (no element list, no drawing target).
#include "document/project_view_window.h"

/// A window of the export: the plan, or a terrain's window.
class tOknoExportuDxf : public iOknoProjektu {
public:
    tOkno* ZaznamOkna() override { return &fZaznam; }
    tPrvky* Prvky() override { return nullptr; }
    tPlatno* Platno() override { return nullptr; }
    void VyvolejPrekresleni(tCastiObrazu) override {}
    tOkno fZaznam;
};
