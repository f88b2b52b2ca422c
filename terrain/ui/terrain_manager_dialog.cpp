/*
 * Manages the terrain models of a project: adding, copying, opening, renaming, removing, and
 * choosing the active and the default one. List rows, combo items and the project's terrain list
 * share one index, and Napln rebuilds both controls after a change. Terrain edits go into the
 * project at once, while the active terrain lives in fAktivni and the check marks until done
 * stores it, however the dialog is closed. NASTAV must run before the actions, since they use
 * Projekt unchecked.
 */
#include "terrain/ui/terrain_manager_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/stream.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/project_view_window.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"

namespace {

// Null for an index out of range, including the -1 of a list with no current row, and for an entry
// that is not a tTeren.
tTeren* TerenNa(tProjekt& p, int i) {
    return i >= 0 && i < p.Teren.Count() ? dynamic_cast<tTeren*>(p.Teren[i]) : nullptr;
}

}  // namespace

// ---- the new terrain dialog ----

TTerenNovyForm::TTerenNovyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Nový model terénu"));
    auto* l = new QVBoxLayout(pHlavni);
    auto* f = new QFormLayout();
    eNazev = new QLineEdit(pHlavni);
    f->addRow(QStringLiteral("Název modelu terénu:"), eNazev);
    l->addLayout(f);
    auto* g = new QGroupBox(QStringLiteral("Nastavení platné pro celý projekt (pro všechny modelace terénu v něm):"),
                            pHlavni);
    auto* gf = new QFormLayout(g);
    eNadmorskaVyskaNuly = new QLineEdit(g);
    gf->addRow(QStringLiteral("Nadmořská výška \"nuly\" [m n. m.]:"), eNadmorskaVyskaNuly);
    l->addWidget(g);
    eNastavitAktivni = new QCheckBox(
        QStringLiteral("Nastavit tento model terénu jako aktivní (použije se pro 3D zobrazení atd.)"), pHlavni);
    eNastavitAktivni->setChecked(true);
    l->addWidget(eNastavitAktivni);
    NastavPotvrzeni([this] { Potvrd(); });
}

// Call after setting the vyb_ fields and before showing the form. An altitude of zero or less
// appears as an empty field.
void TTerenNovyForm::Zobraz() {
    eNazev->setText(vyb_Nazev);
    eNazev->selectAll();
    SafeSetFocus(eNazev);
    eNadmorskaVyskaNuly->setText(vyb_NadmorskaVyskaNuly > 0 ? QString::number(vyb_NadmorskaVyskaNuly) : QString());
}

void TTerenNovyForm::Potvrd() {
    const QString nazev = eNazev->text().trimmed();
    const double vyska = EditFloat(eNadmorskaVyskaNuly, false);
    // Zero counts as not entered. The fields below must be set only with a positive altitude, so
    // this relies on ShowWarningAndAbort leaving the method. An empty name is accepted.
    if (vyska <= 0) {
        eNadmorskaVyskaNuly->selectAll();
        SafeSetFocus(eNadmorskaVyskaNuly);
        ShowWarningAndAbort(QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\"."));
    }
    vyb_Nazev = nazev;
    vyb_NadmorskaVyskaNuly = vyska;
    vyb_NastavitAktivni = eNastavitAktivni->isChecked();
    accept();
}

// ---- the manager ----

TTerenCfgForm::TTerenCfgForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Správce modelací terénu"));
    auto* l = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout();
    auto* popis = new QLabel(QStringLiteral("&Seznam existujících modelů terénu:"), this);
    eSeznam = new QListWidget(this);
    eSeznam->setToolTip(QStringLiteral("Poklepáním můžete model terénu otevřít pro úpravy"));
    popis->setBuddy(eSeznam);
    vlevo->addWidget(popis);
    vlevo->addWidget(eSeznam);
    auto* f = new QFormLayout();
    eVychozi = new QComboBox(this);
    f->addRow(QStringLiteral("&Výchozí terén:"), eVychozi);
    vlevo->addLayout(f);
    l->addLayout(vlevo);
    auto* vpravo = new QVBoxLayout();
    auto tlacitko = [&](const QString& text, const QKeySequence& klavesa, void (TTerenCfgForm::*akce)()) {
        auto* b = new QPushButton(text, this);
        // Otherwise Enter in the dialog could press one of these buttons.
        b->setAutoDefault(false);
        vpravo->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, akce] {
            // tAbort means the action was given up after its message, so it ends here and does not
            // pass into Qt's event handling.
            try {
                (this->*akce)();
            } catch (const tAbort&) {
            }
        });
        if (!klavesa.isEmpty()) {
            auto* a = new QAction(this);
            a->setShortcut(klavesa);
            addAction(a);
            // The shortcut goes through click(), which does nothing on a disabled button, so keys
            // and mouse obey the same enabling.
            connect(a, &QAction::triggered, b, &QPushButton::click);
        }
        return b;
    };
    bPridat =
        tlacitko(QStringLiteral("&Nový model terénu"), QKeySequence(Qt::Key_Insert), &TTerenCfgForm::aPridatExecute);
    eKopie = new QCheckBox(QStringLiteral("Vytvořit kopii"), this);
    eKopie->setChecked(true);
    vpravo->addWidget(eKopie);
    bUpravit = tlacitko(QStringLiteral("&Otevřít pro úpravy"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                        &TTerenCfgForm::aUpravitExecute);
    bPrejmenovat = tlacitko(QStringLiteral("&Přejmenovat"), {}, &TTerenCfgForm::aPrejmenovatExecute);
    bAktivni = tlacitko(QStringLiteral("Nastavit jako &aktivní"), {}, &TTerenCfgForm::aAktivniExecute);
    bOdstranit = tlacitko(QStringLiteral("Odstranit"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          &TTerenCfgForm::aOdstranitExecute);
    vpravo->addStretch();
    bZavrit = new QPushButton(QStringLiteral("&Zavřít"), this);
    vpravo->addWidget(bZavrit);
    connect(bZavrit, &QPushButton::clicked, this, &QDialog::reject);
    l->addLayout(vpravo);
    connect(eSeznam, &QListWidget::itemDoubleClicked, this, [this] { aUpravitExecute(); });
    connect(eSeznam, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        // Setting check marks from code raises this signal again; without the flag Zaskrtni would
        // call itself through it.
        if (Programove) return;
        // One item is always checked: the one clicked.
        Zaskrtni(eSeznam->row(it));
    });
    // aPridatExecute shows the form only through this function and creates the terrain only if it
    // returns true.
    fUkazNovy = [](TTerenNovyForm& f) { return f.exec() == QDialog::Accepted; };
}

void TTerenCfgForm::NASTAV(tProjekt& aProjekt, iOknoProjektu* aOkno, tOtevriTeren aOtevri) {
    Projekt = &aProjekt;
    Okno = aOkno;
    fOtevri = std::move(aOtevri);
    // Set before Napln, which draws the check marks from it.
    fAktivni = aProjekt.Vykres.AktTerenIndex;
    Napln();
    for (int i = 0; i < eSeznam->count(); ++i)
        if (eSeznam->item(i)->checkState() == Qt::Checked) {
            eSeznam->setCurrentRow(i);
            break;
        }
    if (eSeznam->count() > 0)
        SafeSetFocus(eSeznam);
    else
        SafeSetFocus(bPridat);
}

void TTerenCfgForm::Napln() {
    Programove = true;
    // Read before clear(), which loses the current row.
    const int vybrany = eSeznam->currentRow();
    eSeznam->clear();
    eVychozi->clear();
    for (int i = 0; i < Projekt->Teren.Count(); ++i) {
        tTeren* t = TerenNa(*Projekt, i);
        // An entry that is no tTeren still gets a row, with an empty name, so that rows and
        // terrain indexes stay equal.
        const QString nazev = t ? t->Nazev : QString();
        auto* it = new QListWidgetItem(nazev, eSeznam);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(i == fAktivni ? Qt::Checked : Qt::Unchecked);
        eVychozi->addItem(nazev);
    }
    const int v = Projekt->Vykres.VychoziTerenIndex;
    // With an index out of range the combo stays on its first item.
    if (v >= 0 && v < eVychozi->count()) eVychozi->setCurrentIndex(v);
    if (vybrany >= 0 && vybrany < eSeznam->count()) eSeznam->setCurrentRow(vybrany);
    const bool ma = eSeznam->count() > 0;
    for (QWidget* w :
         {static_cast<QWidget*>(bUpravit), static_cast<QWidget*>(bOdstranit), static_cast<QWidget*>(bAktivni),
          static_cast<QWidget*>(bPrejmenovat), static_cast<QWidget*>(eKopie)})
        w->setEnabled(ma);
    Programove = false;
}

// Makes the check marks behave like radio buttons: clicking the checked item unchecks it in the
// list, and this checks it again.
void TTerenCfgForm::Zaskrtni(int aIndex) {
    Programove = true;
    for (int i = 0; i < eSeznam->count(); ++i)
        eSeznam->item(i)->setCheckState(i == aIndex ? Qt::Checked : Qt::Unchecked);
    fAktivni = aIndex;
    Programove = false;
}

void TTerenCfgForm::aPridatExecute() {
    tProjekt& p = *Projekt;
    const int vybrany = eSeznam->currentRow();
    // A copy needs the box ticked and a current row; otherwise the new terrain starts empty.
    tTeren* zdroj = eKopie->isChecked() && eSeznam->count() > 0 && vybrany >= 0 ? TerenNa(p, vybrany) : nullptr;
    TTerenNovyForm f(this);
    f.vyb_Nazev =
        zdroj ? zdroj->Nazev + QStringLiteral(" - ") + QStringLiteral("kopie") : QStringLiteral("Modelace terénu");
    f.vyb_NadmorskaVyskaNuly = p.Vykres.NadmorskaVyskaNuly;
    f.Zobraz();
    if (!fUkazNovy(f)) return;
    auto t = std::make_unique<tTeren>(&p);
    const int32_t id = p.Teren.DejVolneIdPrvku();
    if (zdroj) {
        // Copies by writing the source to memory and reading it back, so the position has to
        // return to 0 in between.
        tMemoryStream s;
        zdroj->Put(s);
        s.SetPosition(0);
        t->Get(s);
        bool opravil = false, odstranit = false;
        t->Oprav(opravil, odstranit);
    }
    // Set after Get, so the copy ends with the free number whatever number the stream brought. The
    // name follows for the same reason.
    t->SetIdPrvku(id);
    t->Nazev = f.vyb_Nazev;
    // Applies to the whole project, so it changes the altitude for the existing terrains as well.
    p.Vykres.NadmorskaVyskaNuly = f.vyb_NadmorskaVyskaNuly;
    // The unique_ptr lets go only after Add has returned, so an exception before that still frees
    // the terrain.
    p.Teren.Add(t.get(), true);
    t.release();
    p.EndOp();
    Zmeneno = true;
    // The added terrain is taken to be the last: with three terrains before, its index is 3.
    const int novy = p.Teren.Count() - 1;
    // The box "make active" is honoured: the new terrain becomes the active one.
    if (f.vyb_NastavitAktivni) fAktivni = novy;
    Napln();
    // Runs before accept() and so before done: the drawing still holds the previous active index
    // at this moment.
    if (fOtevri) fOtevri(p, novy);
    accept();
}

void TTerenCfgForm::aUpravitExecute() {
    const int i = eSeznam->currentRow();
    // Double clicks come here directly, not through the button, so the button's state is checked
    // as well.
    if (!bUpravit->isEnabled() || i < 0 || i >= eSeznam->count()) return;
    if (fOtevri) fOtevri(*Projekt, i);
    accept();
}

void TTerenCfgForm::aPrejmenovatExecute() {
    const int i = eSeznam->currentRow();
    tTeren* t = TerenNa(*Projekt, i);
    if (!t) return;
    QString nazev = t->Nazev;
    if (!InputQuery(QStringLiteral("Přejmenování modelu terénu"), QStringLiteral("Zadejte název modelu terénu:"),
                    nazev))
        return;
    // An empty name is accepted here as well.
    t->Nazev = nazev.trimmed();
    Zmeneno = true;
    Napln();
}

void TTerenCfgForm::aAktivniExecute() {
    const int i = eSeznam->currentRow();
    if (i < 0) return;
    // Only moves the check mark; the drawing gets the index in done.
    Zaskrtni(i);
    SafeSetFocus(bZavrit);
}

void TTerenCfgForm::aOdstranitExecute() {
    tProjekt& p = *Projekt;
    const int i = eSeznam->currentRow();
    tTeren* t = TerenNa(p, i);
    if (!t) return;
    // Windows are matched by the terrain's element number, not its index. Entries flagged BezOkna
    // do not block the removal.
    for (const auto& z : p.fOkna.Okna)
        if (z->Okno.Info.fTypOkna == tTypOkna::toTeren && int32_t(z->Okno.Info.fTeren_CisloTerenu) == t->IdPrvku() &&
            !z->BezOkna) {
            ShowWarning(
                QStringLiteral("Tento model terénu není možné odstranit, protože je otevřený. Prosím zavřete "
                               "nejprve všechna okna, ve kterých je otevřený, a teprve potom jej zkuste "
                               "odstranit."));
            return;
        }
    // Asked twice, as the removal takes effect at once and closing the dialog does not bring the
    // terrain back. Only the answer 1 goes on.
    if (AskYesNoCancel(QStringLiteral("Chcete odstranit model terénu \"%1\"?").arg(t->Nazev)) != 1) return;
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete model terénu odstranit? Tento krok není možné vzít zpět...")) !=
        1)
        return;
    // The entry leaves the list first, then the object is destroyed, so the list never holds a
    // dangling pointer.
    p.Teren.Delete(i);
    delete t;
    Zmeneno = true;
    // The indexes keep pointing at the same terrains: those after the removed
    // one move down by one, the removed one's role passes to terrain 0.
    auto posun = [i](int16_t& index) {
        if (index > i)
            --index;
        else if (index == i)
            index = 0;
    };
    // With terrain 1 removed, an active index 3 becomes 2 and a default index 1 becomes 0. The
    // local copy is there because posun takes an int16_t reference.
    int16_t aktivni = int16_t(fAktivni);
    posun(aktivni);
    fAktivni = aktivni;
    posun(p.Vykres.VychoziTerenIndex);
    if (p.Teren.Count() == 0) p.Vykres.Teren3D = false;
    Napln();
}

// accept and reject both end here, so closing with Esc or the close button stores the active and
// default terrain too; there is no way to cancel them.
void TTerenCfgForm::done(int r) {
    if (Projekt) {
        tProjekt& p = *Projekt;
        const int16_t akt = p.Vykres.AktTerenIndex, vych = p.Vykres.VychoziTerenIndex;
        // With nothing checked, as in an empty list or after an index out of range, terrain 0 is
        // stored.
        int zaskrtnuty = 0;
        for (int i = 0; i < eSeznam->count(); ++i)
            if (eSeznam->item(i)->checkState() == Qt::Checked) zaskrtnuty = i;
        p.Vykres.AktTerenIndex = int16_t(zaskrtnuty);
        const int v = eVychozi->currentIndex();
        if (v >= 0 && v < p.Teren.Count()) p.Vykres.VychoziTerenIndex = int16_t(v);
        // Zmeneno is needed besides the comparison: a rename leaves both indexes alone, and a
        // removal has already shifted the default one in the drawing.
        if (Zmeneno || akt != p.Vykres.AktTerenIndex || vych != p.Vykres.VychoziTerenIndex) {
            p.SetZmeneno(true);
            p.PrekresliVsechny();
        }
    }
    QDialog::done(r);
}
