#pragma once
// Scripted stand-in for what the project document asks of the program: the
// folders and settings a test sets, the main window's services a test
// scripts (a service left unset answers as the default does: the save
// dialog with the notice that it is not there), and no user textures. The
// fixtures install it and take it away again; the plant table comes from
// InstalujRostlinneSluzbyProjektu.
#include <QString>
#include <functional>

#include "document/project_services.h"

class tFakeSluzbyProjektu final : public iTexturyProjektu, public iHlavniOknoProjektu, public iNastaveniProjektu {
public:
    /// The folders and settings the project reads.
    struct {
        QString SlozkaDat, SlozkaProjektu, SlozkaAutosave;
        QString SlozkaFotografieKPrvku = QStringLiteral("Fotografie");
    } Nastaveni;
    /// The main window's answers.
    struct {
        std::function<bool(const QString&, const QString&, QString&)> DejNazevProUlozeni;
        std::function<void(const QString&)> PridejDoPoslednich;
        std::function<void(tProjekt*)> ZobrazStav, KonecOperace, ProjektZanika, AktualizujZaznamyOken, PojmenujOkna,
            ZavriOkna;
    } Okno;

    /// Installs the fake with nothing set.
    void Instaluj() {
        Nastaveni = {};
        Okno = {};
        InstalujTexturyProjektu(this);
        InstalujHlavniOknoProjektu(this);
        InstalujNastaveniProjektu(this);
    }
    /// Puts the defaults back.
    void Odinstaluj() {
        InstalujTexturyProjektu(nullptr);
        InstalujHlavniOknoProjektu(nullptr);
        InstalujNastaveniProjektu(nullptr);
        Nastaveni = {};
        Okno = {};
    }

    QString SlozkaDat() const override { return Nastaveni.SlozkaDat; }
    QString SlozkaProjektu() const override { return Nastaveni.SlozkaProjektu; }
    QString SlozkaAutosave() const override { return Nastaveni.SlozkaAutosave; }
    QString SlozkaFotografieKPrvku() const override { return Nastaveni.SlozkaFotografieKPrvku; }

    bool DejNazevProUlozeni(const QString& s, const QString& n, QString& z) override {
        return Okno.DejNazevProUlozeni ? Okno.DejNazevProUlozeni(s, n, z)
                                       : iHlavniOknoProjektu::DejNazevProUlozeni(s, n, z);
    }
    void PridejDoPoslednich(const QString& f) override {
        if (Okno.PridejDoPoslednich) Okno.PridejDoPoslednich(f);
    }
    void ZobrazStav(tProjekt* p) override { Zavolej(Okno.ZobrazStav, p); }
    void KonecOperace(tProjekt* p) override { Zavolej(Okno.KonecOperace, p); }
    void ProjektZanika(tProjekt* p) override { Zavolej(Okno.ProjektZanika, p); }
    void AktualizujZaznamyOken(tProjekt* p) override { Zavolej(Okno.AktualizujZaznamyOken, p); }
    void PojmenujOkna(tProjekt* p) override { Zavolej(Okno.PojmenujOkna, p); }
    void ZavriOkna(tProjekt* p) override { Zavolej(Okno.ZavriOkna, p); }

private:
    static void Zavolej(const std::function<void(tProjekt*)>& f, tProjekt* p) {
        if (f) f(p);
    }
};

/// The one fake of the test run.
tFakeSluzbyProjektu& FakeProjekt();
