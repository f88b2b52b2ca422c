// The main window's direct actions: the open dialog starts in the projects
// folder, then where the last file was chosen, and an already open file is
// not opened again; the CD-ROM folders are taken as typed with a trailing
// "/"; the GPS switch starts and stops the location service but its close
// action leaves it running; the numbering panel switch inverts its mark;
// copying the coordinates puts the panel's text on the clipboard; the
// window menu lines up the minimised view windows and lists them.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "platform/clipboard.h"
#include "shell/ui/main_actions.h"
#include "shell/ui/main_direct_actions.h"

namespace {

// A window with the real actions, whose outside services are replaced by recorders. The
// initialisers of the actions and the area use okno, so it has to stay the first member. The
// callbacks keep this, so the object must stay where it was built.
struct tOknoSAkcemi {
    QMainWindow okno;
    tMainActions* akce = new tMainActions(&okno);
    QMdiArea* plocha = new QMdiArea(&okno);
    // dotazy gathers the questions of both dialogs in order: the file dialog adds its starting
    // folder, the text dialog adds "title|prompt|offered text".
    QStringList dotazy, otevreno, otevreneUz;
    // The file dialog's next answer; empty stands for a cancelled dialog.
    QString dalsiSoubor;
    std::vector<bool> gps;
    int upravMenu = 0;
    QMap<QString, QString> cdrom;
    QString napsano;
    bool potvrdit = true;

    tOknoSAkcemi() {
        okno.setCentralWidget(plocha);
        tSluzbyPrimychAkci s;
        s.SlozkaProjektu = [] { return QStringLiteral("/data/Projekty"); };
        s.VyberSoubor = [this](const QString& slozka) {
            dotazy << slozka;
            return dalsiSoubor;
        };
        // Ignores case, so "park.prj" counts as open when "PARK.prj" is.
        s.JeSouborJizOtevren = [this](const QString& f) { return otevreneUz.contains(f, Qt::CaseInsensitive); };
        s.OtevriProjekt = [this](const QString& f) { otevreno << f; };
        s.UpravMenu = [this] { ++upravMenu; };
        s.NastavGpsAktivni = [this](bool a) { gps.push_back(a); };
        s.TextSouradnic = [] { return QStringLiteral("X: 12.50 Y: 3.25"); };
        s.SlozkaCdRom = [this](const QString& k) { return cdrom.value(k); };
        s.NastavSlozkuCdRom = [this](const QString& k, const QString& f) { cdrom[k] = f; };
        // text carries the offered value in and the typed one out, so it must be recorded before
        // it is overwritten. It is overwritten even when the answer is a refusal.
        s.ZadejText = [this](const QString& titulek, const QString& vyzva, QString& text) {
            dotazy << titulek + QLatin1Char('|') + vyzva + QLatin1Char('|') + text;
            text = napsano;
            return potvrdit;
        };
        s.Plocha = plocha;
        NastavPrimeAkce(*akce, okno, s);
    }
};

}  // namespace

TEST(MainDirectActions, OpenStartsInTheProjectsFolderThenWhereTheLastFileWas) {
    tOknoSAkcemi o;
    o.dalsiSoubor = QStringLiteral("/home/u/zahrady/Vila.prj");
    // First round: nothing was chosen before, so the dialog starts in /data/Projekty and Vila.prj
    // is opened.
    o.akce->Proved(u"aOtevrit");
    o.otevreneUz << QStringLiteral("/home/u/zahrady/PARK.prj");
    o.dalsiSoubor = QStringLiteral("/home/u/zahrady/park.prj");
    // Second round: the dialog starts in Vila's folder, but the chosen file is already open and
    // never reaches OtevriProjekt.
    o.akce->Proved(u"aOtevrit");
    o.dalsiSoubor.clear();
    // Third round: cancelling opens nothing, yet the dialog was still asked and adds the third
    // folder to dotazy.
    o.akce->Proved(u"aOtevrit");
    EXPECT_EQ(o.dotazy, (QStringList{QStringLiteral("/data/Projekty"), QStringLiteral("/home/u/zahrady"),
                                     QStringLiteral("/home/u/zahrady")}));
    EXPECT_EQ(o.otevreno, QStringList{QStringLiteral("/home/u/zahrady/Vila.prj")});
}

TEST(MainDirectActions, CdRomFolderTakenAsTyped) {
    tOknoSAkcemi o;
    o.cdrom[QStringLiteral("Ostrel")] = QStringLiteral("/media/cd/");
    o.napsano = QStringLiteral("/mnt/ostrel");
    o.akce->Proved(u"aOstrel");
    // The stored folder is offered as the initial text.
    EXPECT_EQ(o.dotazy.value(0), QStringLiteral("CD-ROM Ostrel...|Zadejte cestu k souborům CD-ROM Ostrel|/media/cd/"));
    EXPECT_EQ(o.cdrom[QStringLiteral("Ostrel")], QStringLiteral("/mnt/ostrel/"));
    // A refused dialog must store nothing, although "/x" was written into its text.
    o.potvrdit = false;
    o.napsano = QStringLiteral("/x");
    o.akce->Proved(u"aOrvandis");
    EXPECT_FALSE(o.cdrom.contains(QStringLiteral("Orvandis")));
}

TEST(MainDirectActions, GpsAndNumberingPanels) {
    tOknoSAkcemi o;
    QAction* gps = o.akce->Akce(u"aGpsPanel");
    o.akce->Proved(u"aGpsPanel");
    EXPECT_TRUE(gps->isChecked());
    o.akce->Proved(u"aGpsPanelZavrit");
    EXPECT_FALSE(gps->isChecked());
    o.akce->Proved(u"aGpsPanel");
    o.akce->Proved(u"aGpsPanel");
    // Four GPS actions make three calls: on, close without a call, on again, off.
    EXPECT_EQ(o.gps, (std::vector<bool>{true, true, false}));  // closing the panel kept it running
    QAction* cislovani = o.akce->Akce(u"aCislovaniRostlinPanel");
    o.akce->Proved(u"aCislovaniRostlinPanel");
    EXPECT_TRUE(cislovani->isChecked());
    o.akce->Proved(u"aCislovaniRostlinPanelZavrit");
    EXPECT_FALSE(cislovani->isChecked());
    // Every action refreshes the menu once: four for GPS and two for numbering make six.
    EXPECT_EQ(o.upravMenu, 6);
}

TEST(MainDirectActions, CopyCoordinates) {
    tOknoSAkcemi o;
    o.akce->Proved(u"aSouradniceKopirovat");
    EXPECT_EQ(Clipboard().Text(), QStringLiteral("X: 12.50 Y: 3.25"));
}

TEST(MainDirectActions, WindowMenuArrangesAndListsTheViews) {
    tOknoSAkcemi o;
    o.okno.resize(800, 600);
    o.okno.show();
    for (const char* t : {"Pudorys", "Axonometrie"}) {
        QMdiSubWindow* w = o.plocha->addSubWindow(new QWidget);
        w->setWindowTitle(QString::fromLatin1(t));
        w->show();
    }
    o.plocha->subWindowList()[0]->showMinimized();
    o.akce->Proved(u"OknoUsporadatIkony");
    const QMdiSubWindow* ikona = o.plocha->subWindowList()[0];
    // QRect's bottom() is y + height - 1, so one is added to reach the lower edge of the area.
    EXPECT_EQ(ikona->geometry().bottom() + 1, o.plocha->viewport()->height());
    EXPECT_EQ(ikona->x(), 0);
    // The window list is filled when the menu is about to open; the signal is sent by hand because
    // no menu is popped up here.
    Q_EMIT o.akce->mOkno->aboutToShow();
    const QList<QAction*> polozky = o.akce->mOkno->actions();
    // The views are numbered from 1 in the order they were added, and "&" makes the digit the
    // shortcut key.
    EXPECT_EQ(polozky.last()->text(), QStringLiteral("&2 Axonometrie"));
}
