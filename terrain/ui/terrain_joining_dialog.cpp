/*
 * Lets the user choose how the terrain points of a window are joined, then runs the triangulation.
 * PropojVsechnyBodyVOkne checks the terrain, fills the form through Nastav and reads its result
 * fields, which Potvrd sets on OK. Potvrd also stores the choices in the project, where the next
 * Nastav finds them. The undo step is opened before the triangulation starts, and the new edges
 * reach it through a callback.
 */
#include "terrain/ui/terrain_joining_dialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "document/project.h"
#include "document/project_undo.h"
#include "document/project_view_window.h"
#include "platform/user_interaction.h"
#include "terrain/terrain_model.h"
#include "terrain/terrain_triangulation.h"

TPropojeniTerenuForm::TPropojeniTerenuForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QStringLiteral("Automatické propojení bodů terénu"));
    auto* l = new QVBoxLayout(pHlavni);
    // Takes the label pointer by reference, so each call sets the member that Nastav later fills
    // with a number.
    auto radek = [&](const QString& popis, QLabel*& hodnota) {
        auto* h = new QHBoxLayout();
        h->addWidget(new QLabel(popis, pHlavni));
        hodnota = new QLabel(pHlavni);
        h->addWidget(hodnota);
        h->addStretch();
        l->addLayout(h);
    };
    radek(QStringLiteral("Stávající počet spojovacích úseček:"), ePocetUsecek);
    radek(QStringLiteral("Počet bodů terénu:"), ePocetBodu);
    auto* m = new QGroupBox(QStringLiteral("Metoda:"), pHlavni);
    auto* ml = new QVBoxLayout(m);
    eMetodaBody = new QRadioButton(
        QStringLiteral("přednostně propojovat body ležící blízko sebe (zaměřeny jednotlivé &body)"), m);
    eMetodaVrstevnice = new QRadioButton(
        QStringLiteral("přednostně propojovat body s rozdílnou výškou (&vrstevnice jsou již propojeny)"), m);
    ml->addWidget(eMetodaBody);
    ml->addWidget(eMetodaVrstevnice);
    l->addWidget(m);
    auto* v = new QGroupBox(QStringLiteral("Spojovací úsečky:"), pHlavni);
    auto* vl = new QVBoxLayout(v);
    eHrany = new QRadioButton(QStringLiteral("hrany - terénní zlomy budou ve 3D více patrné"), v);
    eObly = new QRadioButton(QStringLiteral("oblý terén - terénní zlomy budou ve 3D zaoblené"), v);
    vl->addWidget(eHrany);
    vl->addWidget(eObly);
    l->addWidget(v);
    auto* u = new QHBoxLayout();
    u->addWidget(
        new QLabel(QStringLiteral("Nevytvářet trojúhelníky, jejichž vnitřní úhel je menší než (stupňů):"), pHlavni));
    eStupne = new QSpinBox(pHlavni);
    eStupne->setRange(0, 30);
    eStupne->setValue(5);
    eStupne->setToolTip(QStringLiteral("Čím menší číslo zadáte, tím užší trojúhelníky mohou vzniknout."));
    u->addWidget(eStupne);
    l->addLayout(u);
    l->addWidget(new QLabel(QStringLiteral("Propojování můžete kdykoli ukončit stiskem klávesy ESC."), pHlavni));
    NastavPotvrzeni([this] { Potvrd(); });
}

// Keeps a pointer to the project for Potvrd, so the project must outlive the form.
void TPropojeniTerenuForm::Nastav(tProjekt& aProjekt, int aPocetUsecek, int aPocetBodu) {
    Projekt = &aProjekt;
    ePocetUsecek->setText(QString::number(aPocetUsecek));
    ePocetBodu->setText(QString::number(aPocetBodu));
    (aProjekt.LastTerenVrstevnice ? eMetodaVrstevnice : eMetodaBody)->setChecked(true);
    (aProjekt.LastTerenVyhladit ? eObly : eHrany)->setChecked(true);
    // The spin box holds whole degrees from 0 to 30: a remembered 7.4 shows as 7, and 45 would be
    // cut to 30.
    eStupne->setValue(int(std::lround(aProjekt.LastTerenMinUhel)));
}

// The choices are remembered only on this path; cancelling leaves the project's values alone.
void TPropojeniTerenuForm::Potvrd() {
    Vrstevnice = eMetodaVrstevnice->isChecked();
    Vyhladit = eObly->isChecked();
    MinUhel = eStupne->value();
    if (Projekt) {
        Projekt->LastTerenVrstevnice = Vrstevnice;
        Projekt->LastTerenVyhladit = Vyhladit;
        Projekt->LastTerenMinUhel = MinUhel;
    }
    accept();
}

namespace {

/// Watches the application for Esc while the joining runs.
class tHlidacEsc : public QObject {
public:
    // The filter lasts exactly as long as the object, so leaving the command by any path removes
    // it from the application.
    tHlidacEsc() { qApp->installEventFilter(this); }
    ~tHlidacEsc() override { qApp->removeEventFilter(this); }
    bool Stisknuto() {
        if (++fKrok % 64 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return fEsc;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) fEsc = true;
        // The filter only watches: false lets the event go on to its receiver.
        return false;
    }

private:
    bool fEsc = false;
    int fKrok = 0;
};

}  // namespace

void PropojVsechnyBodyVOkne(tProjekt& aProjekt, iOknoProjektu* aOkno, QWidget* aRodic) {
    // A missing window, or one without a tTeren, ends the command without a message.
    auto* t = aOkno ? dynamic_cast<tTeren*>(aOkno->TerenOkna()) : nullptr;
    if (!t) return;
    // Done ahead of the checks, so the selection is gone even if the command then stops with a
    // warning or is cancelled.
    aProjekt.Deselect();
    int32_t usecek = 0, bodu = 0;
    PocetUsecekABodu(*t, usecek, bodu);
    // Tested before the points, so an empty terrain gets the message about the edge, not the one
    // about three points.
    if (usecek == 0) {
        ShowWarning(
            QStringLiteral("Před tím, než spustíte automatické propojení bodů, vytvořte ručně alespoň jednu "
                           "úsečku."));
        return;
    }
    if (bodu < 3) {
        ShowWarning(QStringLiteral("Musí být zadány nejméně 3 platné body terénu."));
        return;
    }
    TPropojeniTerenuForm f(aRodic);
    f.Nastav(aProjekt, usecek, bodu);
    if (f.exec() != QDialog::Accepted) return;
    tVolbyPropojeni volby;
    volby.Vrstevnice = f.Vrstevnice;
    volby.Vyhladit = f.Vyhladit;
    volby.MinUhel = f.MinUhel;
    const tCursorHandle kurzor = BeginWaitCursor();
    // Must come before the triangulation, which adds to the terrain. No elements are passed here;
    // new edges join this step one at a time through NovaUsecka. A cancelled dialog returns
    // earlier and leaves no step behind.
    aProjekt.UndoProjektu().Backup(aProjekt.StavOkna(aOkno), nullptr, nullptr, false);
    tHlidacEsc esc;
    tPrubehPropojeni prubeh;
    // The callbacks hold references to locals of this function, so prubeh must not be used after
    // it returns.
    prubeh.NovaUsecka = [&](tUseckaTerenu* u) { aProjekt.UndoProjektu().BACKUP_DOPLNJEDEN(u); };
    prubeh.Prerusit = [&] { return esc.Stisknuto(); };
    const tVysledekPropojeni v = PropojVsechnyBody(*t, volby, prubeh);
    if (v == tVysledekPropojeni::vpPrilisBlizkeBody && prubeh.PrilisBlizky) {
        // Selecting the element shows the user which point to look at. The limit in the message,
        // 1e-4, is printed with six decimals.
        aProjekt.Select(prubeh.PrilisBlizky);
        ShowWarning(FormatCisla(
            QString::fromUtf8("Výkres obsahuje body, které jsou příliš blízko sebe (méně než %.6f m)."), {1e-4}));
    }
    // Reached after the warning about close points too: the project is marked as changed and
    // redrawn whatever the result.
    aProjekt.SetZmeneno(true);
    RestoreCursor(kurzor);
    aProjekt.PrekresliVsechny();
}
