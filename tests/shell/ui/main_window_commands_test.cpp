// Every action of the main window that sends a command code, run in the
// real main window over a plan with three elements, two of them selected,
// and the program's own elements on the clipboard: each one either carries
// out its operation (the project, the view, the windows, the clipboard or
// the settings change, a dialog or a message comes up) or shows the notice
// that the function is not available yet; none stays silent. An action that
// a plan view does not offer is disabled there, by its code's rule.
#include <QCryptographicHash>
#include <QBuffer>
#include <QDataStream>
#include <QDockWidget>
#include <QImage>
#include <QMdiSubWindow>
#include <set>

#include "core/stream.h"
#include "document/guide_lines.h"
#include "document/project_clipboard.h"
#include "document/project_guide_lines.h"
#include "document/project_undo.h"
#include "planview/command_codes.h"
#include "platform/clipboard.h"
#include "shell/config.h"
#include "shell/main_action_table.h"
#include "support/event_pump.h"
#include "support/fake_clipboard.h"
#include "support/fake_user_interaction.h"
#include "running_main_window_fixture.h"

namespace {

class MainWindowCommandsTest : public tBeziciHlavniOknoTest {
protected:
    /// Three circles on the working layer, the first two selected, a step to
    /// undo and one to redo; the view window not maximised.
    void Priprav() {
        if (!AktivniOkno || !O().AktivniProjekt()) {
            O().aNovyProjektExecute();
            Obnov();
        }
        tProjekt& p = P();
        p.Deselect(&V());
        p.BodPrvek = nullptr;
        p.UndoProjektu().VymazUndoRedo();
        p.VsechnyPrvky.FreeObjectsAndClear();
        p.VodiciCaryProjektu().Cary.Clear();
        fPrvky = {Kruh(0, 0, 2), Kruh(6, 0, 2), Kruh(12, 0, 2)};
        p.Select(fPrvky[0], &V(), true);
        p.Select(fPrvky[1], &V(), true);
        p.VynutitTypAkce = tTypAkce::aNic;
        // No left-button mode chosen yet, and an inclined guide line to turn.
        V().NovaObsluha = nullptr;
        auto sikma = NewGuideLine(2);
        sikma->NastavStred(1, 1);
        p.VodiciCaryProjektu().Cary.Add(std::move(sikma));
        // One step to undo and one to redo.
        for (int i = 0; i < 2; ++i) p.UndoProjektu().Backup(p.StavOkna(&V()), nullptr, nullptr, false);
        p.UndoProjektu().Zaznamy.AktPozice = 1;
        if (auto* ram = qobject_cast<QMdiSubWindow*>(AktivniOkno->Ram())) ram->showNormal();
        Obnov();
    }
    /// What the commands can change, as one digest.
    QByteArray Otisk() {
        QByteArray b;
        QDataStream d(&b, QIODevice::WriteOnly);
        d << quintptr(AktivniOkno) << int(O().SeznamOken().size()) << int(O().Projekty().size());
        d << fZmenySchranky << Config().BarevneSchemaPudorys;
        if (tProjekt* p = O().AktivniProjekt()) {
            tMemoryStream m;
            p->Put(m);
            d << m.Data() << p->Vyber.Count() << int(p->VynutitTypAkce) << p->Zmeneno()
              << p->UndoProjektu().Zaznamy.Count() << p->UndoProjektu().Zaznamy.AktPozice << p->VodiciCaryProjektu().Cary.Count();
        }
        if (AktivniOkno) {
            const tPohled& v = AktivniOkno->Pohled();
            d << v.Meritko() << v.Platno.PosunX << v.Platno.PosunY << quintptr(v.NovaObsluha)
              << AktivniOkno->Ram()->isMaximized() << int(v.PrekreslitOdCasti);
        }
        for (QAction* a : O().Akce->VsechnyAkce()) d << a->isChecked();
        return QCryptographicHash::hash(b, QCryptographicHash::Sha1);
    }

    std::vector<tKresleniKruznice*> fPrvky;
    int fZmenySchranky = 0;
};

/// Codes whose operation works only on what the walk's plan does not hold
/// (plant numbers, a line's active vertex, engineering networks), or sets
/// what is already set: they run and, rightly, change nothing here.
const std::set<int32_t>& KodyBezCileVeVychozimStavu() {
    static const std::set<int32_t> kody = {
        1123,                                                                   // no networks to check against
        1125,                                                                   // the local system is already on
        1132,                                                                   // a number of its own for a plant
        1167, 1168, 1169, 1170, 1171, 1172, 1173, 1174, 1175, 1176, 1177, 1178,  // numbers of selected plants
        1179, 1180, 1182, 1183, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213,
        1600, 1601, 1602, 1608,                                                 // the active vertex of a line
        1057, 1059, 1061, 1063, 1067, 1069, 1071, 1112, 1144, 1146};            // the display of a terrain (none yet)
    return kody;
}

/// Codes of the Edit, Element and Project menus whose dialogs the program
/// has: none of them may answer with the notice.
const std::set<int32_t>& KodySDialogem() {
    static const std::set<int32_t> kody = {1001, 1005, 1008, 1012, 1017, 1018, 1019, 1039, 1044, 1045, 1046,
                                           1047, 1052, 1072, 1077, 1078, 1089, 1113, 1122, 1132, 1147, 1151,
                                           1158, 1184, 1193, 1194, 1200, 1201, 1217, 1605, 1607};
    return kody;
}

/// Codes that make an OpenGL context (the off-screen buffer test of the OpenGL
/// information window): the driver they load is unloaded before the leak
/// check of this program, so they are walked by the OpenGL window tests.
const std::set<int32_t>& KodySOpenGl() {
    static const std::set<int32_t> kody = {1091};
    return kody;
}

TEST_F(MainWindowCommandsTest, EveryCommandAnswersWithItsOperationOrTheNotice) {
    const int posluchac = Clipboard().AddChangeListener([this] { ++fZmenySchranky; });
    const tClipboardFormat format = ClipboardFormat(QStringLiteral("Prvky Florvane"));
    int provedeno = 0, nedostupne = 0, nenabizeno = 0;
    QStringList tiche, sDialogemNedostupne;
    for (const tAkceHlavnihoOkna& r : AkceHlavnihoOkna()) {
        if (r.Druh == tDruhAkce::Primo || r.Druh == tDruhAkce::Nabidka) continue;
        const QString jmeno = QString::fromLatin1(r.Jmeno);
        // Paste runs once for each kind of clipboard content, the text button with and without Shift.
        const int behu = r.Druh == tDruhAkce::Vlozit ? 3 : r.Druh == tDruhAkce::PodleShiftu ? 2 : 1;
        for (int beh = 0; beh < behu; ++beh) {
            Priprav();
            P().SchrankaProjektu().CopyToClipboard();
            if (r.Druh == tDruhAkce::Vlozit && beh == 1) FakeClipboard().SetText(QStringLiteral("Acer campestre"));
            if (r.Druh == tDruhAkce::Vlozit && beh == 2) {
                QImage obr(4, 4, QImage::Format_RGB32);
                obr.fill(Qt::green);
                QByteArray png;
                QBuffer buf(&png);
                obr.save(&buf, "PNG");
                FakeClipboard().SetBlocks({{QStringLiteral("image/png"), png}});
            }
            FakeUser().Reset();
            FakeUser().fShift = r.Druh == tDruhAkce::PodleShiftu && beh == 1;
            O().UpravMenu();
            QAction* a = O().Akce->Akce(jmeno);
            ASSERT_NE(a, nullptr) << r.Jmeno;
            const int32_t kod = PrikazAkce(r, {}).Kod;
            if (KodySOpenGl().count(kod)) continue;
            // A code of other window kinds only (terrain input, 3D settings): its
            // column is hidden in a plan and the plan view does not serve it.
            if (const uint8_t okna = OknaPrikazu(uint32_t(kod)); okna && !(okna & kP)) {
                ++nenabizeno;
                continue;
            }
            if (!a->isEnabled()) {
                // Not offered in a plan view with a selection: its rule says so.
                const uint16_t pravidlo =
                    r.Povoleni == kPovolitPodlePrikazu ? PovoleniPrikazu(PrikazAkce(r, {}).Kod).value_or(0) : r.Povoleni;
                EXPECT_TRUE(!a->isVisible() || (pravidlo & (kPovolitNikdy | kPovolitZvlastni)) ||
                            ((pravidlo & kVsechnyDruhy) && !(pravidlo & kPudorys)))
                    << r.Jmeno << " is disabled in a plan view";
                ++nenabizeno;
                continue;
            }
            for (auto* h : O().findChildren<TMizejiciHlaseniForm*>()) delete h;
            const QByteArray pred = Otisk();
            tZaviracDialogu zavirac(false);
            const QWidgetList oknaPred = QApplication::topLevelWidgets();
            a->trigger();
            const QByteArray hned = Otisk();  // a redraw request is seen before the job runs
            Obnov();
            ASSERT_TRUE(ProcessEventsUntil([&] { return !AktivniOkno || !AktivniOkno->Uloha().Bezi(); }));
            // a modeless window that opened answers too; it is closed again
            bool noveOkno = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !oknaPred.contains(w) && w->windowType() != Qt::ToolTip &&
                    !qobject_cast<TMizejiciHlaseniForm*>(w)) {
                    noveOkno = true;
                    w->close();
                }
            // or one that docked itself into the main window's bottom panel
            if (auto* panel = O().findChild<QDockWidget*>(QStringLiteral("DockPanel")); panel && panel->widget()) {
                noveOkno = true;
                panel->widget()->close();
            }
            Obnov();
            const bool hlaseni = Hlaseni().contains(kNeniKDispozici) || FakeUser().fNotices.contains(kNeniKDispozici);
            const bool odpoved = !zavirac.fTridy.isEmpty() || !FakeUser().fWarnings.isEmpty() ||
                                 !FakeUser().fInputs.isEmpty() || KodyBezCileVeVychozimStavu().count(kod) ||
                                 !FakeUser().fQuestions.isEmpty() || !FakeUser().fErrors.isEmpty() ||
                                 FakeUser().fBeeps > 0 || hned != pred || Otisk() != pred || noveOkno;
            if (hlaseni) {
                ++nedostupne;
                if (KodySDialogem().count(kod)) sDialogemNedostupne << QStringLiteral("%1 (%2)").arg(jmeno).arg(kod);
            } else if (odpoved) {
                ++provedeno;
            } else {
                tiche << QStringLiteral("%1 (%2)").arg(jmeno).arg(kod);
            }
        }
    }
    FakeUser().fShift = false;
    Clipboard().RemoveChangeListener(posluchac);
    EXPECT_TRUE(tiche.isEmpty()) << "silent: " << tiche.join(", ").toStdString();
    EXPECT_TRUE(sDialogemNedostupne.isEmpty())
        << "dialogs of the Edit, Element and Project menus not there: " << sDialogemNedostupne.join(", ").toStdString();
    // The walk covers the table: most actions are offered in a plan view.
    EXPECT_GT(provedeno, 80);
    EXPECT_GT(nedostupne, 3);  // the notice path is walked too (fewer as more gets built)
    EXPECT_GT(nenabizeno, 20);
}

}  // namespace
