/*
 * Connects main-window actions to handlers that reach projects, folders and settings through a
 * bundle of service callbacks. The setup call moves the bundle into one shared block that the
 * handlers capture, so it stays alive after setup returns. Optional callbacks are tested when an
 * action runs, so an action whose service is empty does nothing or works with an empty text, while
 * the file dialog and the text box get defaults instead. Panel handlers change the checked state
 * first and then request the control-state pass, which reads it.
 */
#include "shell/ui/main_direct_actions.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <memory>

#include "platform/clipboard.h"
#include "platform/user_interaction.h"
#include "shell/help_pages.h"
#include "shell/ui/main_actions.h"

namespace {

// Blocks until the dialog closes. Cancel gives an empty string, which the open handler takes as
// nothing chosen.
QString VyberSouborDialogem(QWidget* aRodic, const QString& aPocatecniSlozka) {
    QFileDialog d(aRodic, QStringLiteral("Otevření výkresu"), aPocatecniSlozka);
    d.setNameFilters({QStringLiteral("Projekty Florvane (*.prj)"), QStringLiteral("Záložní soubory (*.bak)")});
    d.setDefaultSuffix(QStringLiteral("prj"));
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
}

// Lines up the minimised view windows along the bottom edge.
void UsporadatIkony(QMdiArea* aPlocha) {
    int x = 0;
    const int dole = aPlocha->viewport()->height();
    for (QMdiSubWindow* w : aPlocha->subWindowList()) {
        if (!w->isMinimized()) continue;
        // The bottom edges meet the viewport's: at a viewport height of 600, a window 30 high goes
        // to y = 570. The next one starts where this one ends, without wrapping into a second row.
        w->move(x, dole - w->height());
        x += w->width();
    }
}

}  // namespace

// Applying it twice adds nothing: "D:/Foto" becomes "D:/Foto/", which then comes back unchanged.
QString SlozkaSOddelovacem(const QString& aSlozka) {
    return aSlozka.endsWith(QLatin1Char('/')) ? aSlozka : aSlozka + QLatin1Char('/');
}

// The handlers keep aAkce by reference and aOkno by pointer, so both must outlive them. The
// actions looked up here must already exist, as the results are used without a null test.
void NastavPrimeAkce(tMainActions& aAkce, QMainWindow& aOkno, tSluzbyPrimychAkci aSluzby) {
    auto s = std::make_shared<tSluzbyPrimychAkci>(std::move(aSluzby));
    QMainWindow* okno = &aOkno;
    // Both defaults must be in place before a handler runs, because VyberSoubor and ZadejText are
    // called without a test.
    if (!s->VyberSoubor) s->VyberSoubor = [okno](const QString& slozka) { return VyberSouborDialogem(okno, slozka); };
    if (!s->ZadejText)
        s->ZadejText = [](const QString& titulek, const QString& vyzva, QString& text) {
            return InputQuery(titulek, vyzva, text);
        };
    auto upravMenu = [s] {
        if (s->UpravMenu) s->UpravMenu();
    };

    aAkce.NastavObsluhu(QStringLiteral("aNovyProjekt"), [s] {
        if (s->NovyProjekt) s->NovyProjekt();
    });
    // The open dialog starts in the projects folder the first time, then in
    // the folder of the file chosen last.
    auto slozka = std::make_shared<QString>();
    // Shared, so the flag and the folder persist from one press to the next. The projects folder
    // is asked for at the first press, not at setup, and a cancelled dialog still uses up the
    // flag.
    auto poprve = std::make_shared<bool>(true);
    aAkce.NastavObsluhu(QStringLiteral("aOtevrit"), [s, slozka, poprve] {
        if (*poprve) {
            *poprve = false;
            if (s->SlozkaProjektu) *slozka = s->SlozkaProjektu();
        }
        const QString soubor = s->VyberSoubor(*slozka);
        if (soubor.isEmpty()) return;
        *slozka = QFileInfo(soubor).absolutePath();
        // The folder is already remembered here, so choosing a file that is open still moves the
        // next dialog's start.
        if (s->JeSouborJizOtevren && s->JeSouborJizOtevren(soubor)) return;
        if (s->OtevriProjekt) s->OtevriProjekt(soubor);
    });
    aAkce.NastavObsluhu(QStringLiteral("aZavrit"), [s] {
        if (s->ZavriAktivniProjekt) s->ZavriAktivniProjekt();
    });
    // Goes through the window's close event, so a refused close keeps the program running.
    aAkce.NastavObsluhu(QStringLiteral("aKonec"), [okno] { okno->close(); });
    aAkce.NastavObsluhu(QStringLiteral("aSouradniceKopirovat"),
                        [s] { Clipboard().SetText(s->TextSouradnic ? s->TextSouradnic() : QString()); });

    QAction* cislovani = aAkce.Akce(u"aCislovaniRostlinPanel");
    aAkce.NastavObsluhu(QStringLiteral("aCislovaniRostlinPanel"), [cislovani, upravMenu] {
        cislovani->setChecked(!cislovani->isChecked());
        upravMenu();
    });
    aAkce.NastavObsluhu(QStringLiteral("aCislovaniRostlinPanelZavrit"), [cislovani, upravMenu] {
        cislovani->setChecked(false);
        upravMenu();
    });
    // Closing the GPS panel leaves the location service running; only the
    // switch itself starts and stops it.
    QAction* gps = aAkce.Akce(u"aGpsPanel");
    aAkce.NastavObsluhu(QStringLiteral("aGpsPanel"), [s, gps, upravMenu] {
        gps->setChecked(!gps->isChecked());
        // Comes before upravMenu, because the state of the GPS commands depends on whether the
        // service has a position.
        if (s->NastavGpsAktivni) s->NastavGpsAktivni(gps->isChecked());
        upravMenu();
    });
    aAkce.NastavObsluhu(QStringLiteral("aGpsPanelZavrit"), [gps, upravMenu] {
        gps->setChecked(false);
        upravMenu();
    });

    for (const char* jmeno : {"Ostrel", "Orvandis"}) {
        const QString kolekce = QString::fromLatin1(jmeno);
        QAction* a = aAkce.Akce(QStringLiteral("a") + kolekce);
        aAkce.NastavObsluhu(a->objectName(), [s, a, kolekce] {
            QString text = s->SlozkaCdRom ? s->SlozkaCdRom(kolekce) : QString();
            const QString titulek = QString(a->text()).remove(QLatin1Char('&'));
            // The text goes in as the current folder and comes back edited; Cancel leaves the
            // stored folder alone.
            if (!s->ZadejText(titulek, QStringLiteral("Zadejte cestu k souborům CD-ROM ") + kolekce, text)) return;
            if (s->NastavSlozkuCdRom) s->NastavSlozkuCdRom(kolekce, SlozkaSOddelovacem(text));
        });
    }
    // The user guide (pages of the base folder's "Napoveda", in the browser)
    // and the handbook "quv.pdf" of the base folder; one that cannot be
    // opened is said so, never left without an answer.
    const std::pair<const char*, const char*> stranky[] = {{"NapovedaObsah", "index.html"},
                                                           {"NapovedaRejstrik", "rejstrik.html"},
                                                           {"NapovedaJakPouzivat", "jak_pouzivat.html"}};
    for (const auto& [akce, stranka] : stranky) {
        const QString soubor = QString::fromLatin1(stranka);
        aAkce.NastavObsluhu(QString::fromLatin1(akce), [s, soubor] {
            OtevriNapovedu(s->ZakladniSlozka ? s->ZakladniSlozka() : QString(), soubor);
        });
    }
    aAkce.NastavObsluhu(QStringLiteral("aPriruckaPDF"),
                        [s] { OtevriPrirucku(s->ZakladniSlozka ? s->ZakladniSlozka() : QString()); });

    // The top dock: every top tool bar whose own switch is on.
    QAction* horni = aAkce.Akce(u"HorniPanelIkon");
    // Reacts to changes of the checked state, whether by the user or by setChecked.
    QObject::connect(horni, &QAction::toggled, okno, [&aAkce, okno](bool zobrazit) {
        const std::pair<const char*, const char*> prepinace[] = {{"tbVrstvy", "PanelVrstvy"},
                                                                 {"tbVynutitAkci", "PanelPraceSPrvky"},
                                                                 {"tbPozadiAZobrazeni", "PanelZobrazeni"},
                                                                 {"tbZobrazeni2", "PanelZobrazeni2"}};
        for (QToolBar* tb : okno->findChildren<QToolBar*>()) {
            if (okno->toolBarArea(tb) != Qt::TopToolBarArea) continue;
            // A bar missing from the table has no switch of its own and follows the dock alone.
            // With the dock on and PanelVrstvy off, tbVrstvy stays hidden.
            bool vlastni = true;
            for (const auto& [lista, prepinac] : prepinace)
                if (tb->objectName() == QLatin1StringView(lista))
                    vlastni = aAkce.Akce(QString::fromLatin1(prepinac))->isChecked();
            tb->setVisible(zobrazit && vlastni);
        }
    });

    if (QMdiArea* plocha = s->Plocha) {
        aAkce.NastavObsluhu(QStringLiteral("OknoKaskada"), [plocha] { plocha->cascadeSubWindows(); });
        aAkce.NastavObsluhu(QStringLiteral("OknoUsporadatIkony"), [plocha] { UsporadatIkony(plocha); });
        // The open view windows are listed under the window menu's items.
        if (QMenu* m = aAkce.mOkno) {
            // Holds just the entries added for windows, so clearing them keeps the menu's fixed
            // items. Deleting a QAction also takes it out of the menu.
            auto seznam = std::make_shared<QList<QAction*>>();
            QObject::connect(m, &QMenu::aboutToShow, m, [m, plocha, seznam] {
                qDeleteAll(*seznam);
                seznam->clear();
                int i = 1;
                for (QMdiSubWindow* w : plocha->subWindowList()) {
                    // The number doubles as the access key, as in "&1 Plan"; from the tenth window
                    // on, the key is the first digit again.
                    QAction* a = m->addAction(QStringLiteral("&%1 %2").arg(i++).arg(w->windowTitle()));
                    a->setCheckable(true);
                    a->setChecked(w == plocha->activeSubWindow());
                    QObject::connect(a, &QAction::triggered, plocha, [plocha, w] { plocha->setActiveSubWindow(w); });
                    seznam->append(a);
                }
            });
        }
    }
}
