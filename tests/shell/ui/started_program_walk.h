#pragma once
// The walk of the main window's actions in the started program (RunFlorvane,
// with the services its own start installs): the fixture that starts it,
// opens the window to walk, runs every action enabled there and checks the
// answers, shared by the walks with and without OpenGL windows.
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

#include "planview/command_codes.h"
#include "shell/main_action_table.h"
#include "action_walk.h"
#include "started_program_fixture.h"

/// The actions every walk leaves out: the end of the program, and printing.
inline std::set<QString> VynechaneVzdy() { return {QStringLiteral("aKonec"), QStringLiteral("aTisk")}; }

/// The actions that close the walked window or its project: run last (the
/// project is modified by then, so "Zavřít" only asks).
inline const QStringList& Koncove() {
    static const QStringList a = {QStringLiteral("aZavrit"), QStringLiteral("a3DOff")};
    return a;
}

/// What one walk saw.
struct tVysledekChodu {
    std::vector<tOdezvaAkce> Odezvy;
    int Nepovolene = 0;  ///< actions the window does not offer
    QString Okno;        ///< the walked window's caption
};

/// Runs every action of the table, every direct menu item, every control of
/// the status bar and the info panel and the keys of the views that are
/// enabled in the active view window of the running main window, but the
/// actions in aVynechane. Before each
/// one the walked window is active again (windows an earlier action opened
/// are closed) and aPriprav sets up its project.
inline tVysledekChodu Projdi(TMainForm& aOkno, const std::function<void()>& aPriprav,
                             const std::set<QString>& aVynechane) {
    tVysledekChodu v;
    tChodAkci chod(aOkno);
    const QPointer<TZobrazeniForm> prochazene = AktivniOkno;
    if (!prochazene) return v;
    v.Okno = prochazene->windowTitle();
    const std::vector<TZobrazeniForm*> oknaNaZacatku = aOkno.SeznamOken();

    QStringList jmena, koncova;
    for (const tAkceHlavnihoOkna& r : AkceHlavnihoOkna()) {
        const QString j = QString::fromLatin1(r.Jmeno);
        if (aVynechane.count(j)) continue;
        (Koncove().contains(j) ? koncova : jmena) << j;
    }
    for (const tPolozkaMenu& p : PrimePolozkyMenu()) jmena << QString::fromLatin1(p.Jmeno);
    // the status bar's and the info panel's controls: "@" and the control's name
    for (const tKlikOvladaciho& k : KlikyOvladacich()) jmena << QStringLiteral("@") + QString::fromLatin1(k.Ovladaci);
    // the keys of the view windows and of the main window: "#" and the key
    for (const char* k : {"Home", "End", "Left", "Right", "Up", "Down", "F4", "F5", "F8", "R", "T", "P", "B", "I",
                          "Q", "W", "E", "S", "D", "X", "Y", "U", "V", "N", "H", "O", "G"})
        jmena << QStringLiteral("#") + QString::fromLatin1(k);
    for (const QString& j : Koncove())
        if (koncova.contains(j)) jmena << j;
    jmena << QStringLiteral("#F9");  // closes a 3D window as "a3DOff" does

    for (const QString& jmeno : jmena) {
        if (!prochazene) break;  // a closing action ended the walk
        // windows that the last action opened go (without questions), the walked one is active again
        for (TZobrazeniForm* f : aOkno.SeznamOken()) {
            if (std::find(oknaNaZacatku.begin(), oknaNaZacatku.end(), f) != oknaNaZacatku.end()) continue;
            if (tProjekt* p = aOkno.Okna().ProjektOkna(f); p && p != aOkno.Okna().ProjektOkna(prochazene))
                p->SetZmeneno(false);
            if (QMdiSubWindow* ram = aOkno.Okna().RamOkna(f)) ram->close();
        }
        tSpravceOkenProjektu::DokonciZavirani();
        if (!prochazene) break;  // closed by the last action, gone now
        aOkno.Okna().Aktivuj(prochazene);
        tChodAkci::Obnov();
        if (aPriprav) aPriprav();
        aOkno.UpravMenu();
        tChodAkci::Obnov();
        if (jmeno.startsWith(QLatin1Char('#'))) {
            // A key that the window has no use for is rightly silent: keys are
            // held to the notice and the error box only.
            const QKeySequence klavesa(jmeno.mid(1));
            QWidget* cil = prochazene->PaintBox ? static_cast<QWidget*>(prochazene->PaintBox) : prochazene.data();
            tOdezvaAkce o = chod.Spust(jmeno, 0, [cil, klavesa] {
                QTest::keyClick(cil, Qt::Key(klavesa[0].key()), klavesa[0].keyboardModifiers());
            });
            o.Nabizena = false;
            v.Odezvy.push_back(o);
            continue;
        }
        if (jmeno.startsWith(QLatin1Char('@'))) {
            const QString ovladaci = jmeno.mid(1);
            auto* w = aOkno.findChild<QWidget*>(ovladaci);
            if (!w || !w->isVisible() || !w->isEnabled()) {
                ++v.Nepovolene;
                continue;
            }
            for (const bool dvojklik : {false, true})
                if (const tKlikOvladaciho* k = NajdiKlikOvladaciho(ovladaci, dvojklik))
                    v.Odezvy.push_back(chod.Spust(jmeno, k->Kod, [w, dvojklik] {
                        if (dvojklik) QTest::mouseDClick(w, Qt::LeftButton);
                        else QTest::mouseClick(w, Qt::LeftButton);
                    }));
            continue;
        }
        QAction* a = aOkno.Akce->Akce(jmeno);
        if (!a) {
            ADD_FAILURE() << "no action " << jmeno.toStdString();
            continue;
        }
        if (!a->isEnabled()) {
            ++v.Nepovolene;
            continue;
        }
        const tAkceHlavnihoOkna* r = NajdiAkciHlavnihoOkna(jmeno);
        v.Odezvy.push_back(chod.Spust(*a, r ? PrikazAkce(*r, {}).Kod : 0));
    }
    return v;
}

/// A line of the walk's report: what each action did.
inline std::string Zprava(const tVysledekChodu& v) {
    QStringList radky{QStringLiteral("walk in ") + v.Okno};
    for (const tOdezvaAkce& o : v.Odezvy) {
        QStringList co;
        if (o.NeniKDispozici) co << QStringLiteral("NOT AVAILABLE");
        if (!o.Okna.isEmpty()) co << o.Okna.join(QLatin1Char('+'));
        if (o.NoveOkno) co << QStringLiteral("window");
        if (o.Zmena) co << QStringLiteral("changed");
        for (const QString& t : o.Varovani) co << QStringLiteral("warning: ") + t.left(60);
        for (const QString& t : o.Chyby) co << QStringLiteral("ERROR: ") + t.left(80);
        if (!o.Otazky.isEmpty()) co << QStringLiteral("question");
        if (!o.Vstupy.isEmpty()) co << QStringLiteral("input");
        if (o.Pipnuti) co << QStringLiteral("beep");
        if (o.Otevreno) co << QStringLiteral("opened");
        if (!o.Nabizena) co << QStringLiteral("(not offered)");
        radky << QStringLiteral("  %1: %2").arg(o.Popis(), co.isEmpty() ? QStringLiteral("SILENT") : co.join(", "));
    }
    return radky.join(QLatin1Char('\n')).toStdString();
}

class tChodSpustenymProgramemTest : public tSpustenyProgramTest {
protected:
    /// Walks the actions in the window aOtevri leaves active (the plan of
    /// the new project when it does nothing), then makes every project
    /// unmodified so the window closes without questions.
    tVysledekChodu Chod(const std::function<void(TMainForm&)>& aOtevri, const std::function<void()>& aPriprav,
                        const std::set<QString>& aVynechane = VynechaneVzdy()) {
        Banka();
        tVysledekChodu v;
        const int kod = SpustSKrokem([&](TMainForm& okno) {
            okno.setWindowState(Qt::WindowNoState);
            okno.resize(1280, 860);
            tChodAkci::Obnov();
            if (aOtevri) aOtevri(okno);
            if (::testing::Test::HasFatalFailure()) return;
            v = Projdi(okno, aPriprav, aVynechane);
            for (tProjekt* p : okno.Projekty()) p->SetZmeneno(false);
            FakeUser().Reset();
        });
        EXPECT_EQ(kod, 0);
        return v;
    }

    /// Checks the walk against what the program has: no action gives an
    /// error box or the notice; an action is silent only when listed in aBezCile.
    static void Over(const tVysledekChodu& v, const std::map<QString, const char*>& aBezCile, int aNejmeneAkci) {
        SCOPED_TRACE(Zprava(v));
        QStringList chyby, nedostupne, tiche, ampersandy;
        for (const tOdezvaAkce& o : v.Odezvy) {
            for (const QString& a : o.Ampersandy)
                if (!ampersandy.contains(a)) ampersandy << a;
            if (!o.Chyby.isEmpty()) chyby << o.Popis() + QStringLiteral(": ") + o.Chyby.join(QLatin1Char('|'));
            if (o.NeniKDispozici) nedostupne << o.Popis();
            // an action that no visible control, menu or key offers may have nothing to do here
            if (!o.NecoUdelala() && o.Nabizena && !aBezCile.count(o.Akce)) tiche << o.Popis();
        }
        EXPECT_TRUE(chyby.isEmpty()) << "errors: " << chyby.join(", ").toStdString();
        EXPECT_TRUE(nedostupne.isEmpty()) << "not available: " << nedostupne.join(", ").toStdString();
        EXPECT_TRUE(tiche.isEmpty()) << "silent: " << tiche.join(", ").toStdString();
        // a mnemonic needs the buddy that takes it, else the label shows the "&"
        EXPECT_TRUE(ampersandy.isEmpty()) << "labels showing \"&\": " << ampersandy.join(", ").toStdString();
        EXPECT_GE(int(v.Odezvy.size()), aNejmeneAkci);
    }
};

/// Actions that rightly change nothing in the walked window, with why; the
/// common ones and those of the window's case.
inline std::map<QString, const char*> BezCile(std::initializer_list<std::pair<const char*, const char*>> aPripadu) {
    std::map<QString, const char*> m = {
        {QStringLiteral("aSouradnySystemLokalni"), "the local system is on already"},
        {QStringLiteral("aOchrannaPasmaZkontrolovat"), "no engineering networks to check against"},
        {QStringLiteral("aObsluhaMereniVzdalenosti"), "measuring is the left button's mode already"},
        {QStringLiteral("OknoUsporadatIkony"), "no minimised view window"}};
    for (const auto& [akce, proc] : aPripadu) m.emplace(QString::fromLatin1(akce), proc);
    return m;
}

