/*
 * Carries the editing of a selection from opening the dialog to OK or cancel. OtevriDialogPrvku
 * makes the dialog from its type code, gives it the project first and the selection second, and
 * shows it modally. OKClick then drives the hooks of the derived dialog in a fixed order:
 * PrectiOvladace, ZapisDoPrvku per element, PoZapisu. The selection, window and project are held
 * as plain pointers, so they must outlive the dialog.
 */
#include "document/ui/element_dialog_base.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "document/element_list.h"
#include "document/element_root.h"
#include "document/element_types.h"
#include "document/project.h"
#include "document/ui/element_dialog_project.h"
#include "document/ui/element_dialogs.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

TVecForm::TVecForm(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(8, 8, 8, 8);
    pHlavni = new QWidget(this);
    fHlavniLayout = new QVBoxLayout(pHlavni);
    fHlavniLayout->setContentsMargins(0, 0, 0, 0);
    hlavni->addWidget(pHlavni, 1);
    OKPanel = new QWidget(this);
    OKPanel->setObjectName(QStringLiteral("OKPanel"));
    auto* dole = new QHBoxLayout(OKPanel);
    dole->setContentsMargins(0, 6, 0, 0);
    dole->addStretch(1);
    OK = new QPushButton(QStringLiteral("&OK"), OKPanel);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    Storno = new QPushButton(QStringLiteral("Storno"), OKPanel);
    Storno->setObjectName(QStringLiteral("Storno"));
    dole->addWidget(OK);
    dole->addWidget(Storno);
    hlavni->addWidget(OKPanel);
    // OK does not accept the dialog by itself: OKClick calls done only after a successful write,
    // so a bad value keeps it open.
    connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(Storno, &QPushButton::clicked, this, &QDialog::reject);
}

// The unique_ptr member points to a class the header only declares, so the destructor has to be
// made here, where that class is complete.
TVecForm::~TVecForm() = default;

void TVecForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    v = &av;
    Okno = aOkno;
    Novy = aNovy;
    NovyAkce = aNovy;
    // The old count goes first so that counts do not stack: "Strom [3]" bound again to two
    // elements becomes "Strom [2]".
    RemoveCountFromCaption();
    if (av.Count() >= 2) setWindowTitle(windowTitle() + QStringLiteral(" [%1]").arg(av.Count()));
}

void TVecForm::NastavProjekt(tProjekt* aProjekt) {
    fProjektDialogu = aProjekt ? std::make_unique<tProjektDialoguPrvku>(*aProjekt) : nullptr;
    fCelyProjekt = aProjekt;
}

tProjektZaklad* TVecForm::Projekt() const { return fCelyProjekt; }

void TVecForm::NastavDalsiParametryPrvku(tDalsiParametryPrvku* aDalsiParametryPrvku) {
    DalsiParametryPrvku = aDalsiParametryPrvku;
}

void TVecForm::Zmenil() {
    if (!v) return;
    for (tObjektQv* p : *v) p->Changed(tTypZmeny::chVlastnosti, 0, 0);
}

void TVecForm::ZacinaMenit() {
    if (!v) return;
    for (tObjektQv* p : *v) p->Changed(tTypZmeny::chZacinaMenit, 0, 0);
}

void TVecForm::RemoveCountFromCaption() {
    const QString t = windowTitle();
    const int i = t.indexOf(QLatin1Char('['));
    if (i >= 0) setWindowTitle(t.left(i).trimmed());
}

bool TVecForm::VicePrvku() const { return v && v->Count() > 1; }

void TVecForm::OKClick() {
    // Every control is read first: a bad value leaves every element alone.
    try {
        PrectiOvladace();
    } catch (const tQuvError& e) {
        ShowError(e.Message());
        return;
    } catch (const tAbort&) {
        return;  // the control already told the user (a warning)
    }
    if (!v) {
        done(QDialog::Accepted);
        return;
    }
    // Copies of the elements as they are, to put back when a write fails.
    std::vector<std::unique_ptr<tObjektQv>> puvodni;
    try {
        puvodni.reserve(size_t(v->Count()));
        for (tObjektQv* p : *v) {
            // The code comes from the element itself, so the copy is of the same kind and Assign
            // can carry the values both ways.
            std::unique_ptr<tObjektQv> kopie = CreateElementByType(p->WhoAmI(nullptr, nullptr), p->DejProjekt());
            kopie->Assign(p);
            puvodni.push_back(std::move(kopie));
        }
    } catch (const std::exception& e) {
        // Without a copy of every element nothing is written.
        ShowError(ExceptionMessage(e));
        return;
    }
    try {
        for (int i = 0; i < v->Count(); ++i) ZapisDoPrvku(*(*v)[i], i);
    } catch (const std::exception& e) {
        // Copy i belongs to element i. If the third of five throws, the first two hold new values
        // and the third may be half written, so all five are put back.
        for (int i = 0; i < v->Count(); ++i) (*v)[i]->Assign(puvodni[size_t(i)].get());
        Zmenil();
        // A tAbort is rolled back like any other failure but shows no message.
        if (!dynamic_cast<const tAbort*>(&e)) ShowError(ExceptionMessage(e));
        return;
    }
    Zmenil();
    PoZapisu();
    done(QDialog::Accepted);
}

bool Vyplneno(const QString& aText) { return !aText.trimmed().isEmpty(); }

int OtevriDialogPrvku(tProjekt* aProjekt, iOknoProjektu* aOkno, uint16_t aKod, tPrvky& aPrvky, bool aNovy,
                      tDalsiParametryPrvku* aParametry, QWidget* aRodic) {
    std::unique_ptr<QDialog> d(CreateElementDialog(aKod));
    auto* f = dynamic_cast<TVecForm*>(d.get());
    if (!f) return -1;
    if (!aRodic) aRodic = QApplication::activeWindow();
    if (aRodic) {
        // The flags are passed along because Qt's setParent without them would turn the dialog
        // into an embedded child. The unique_ptr still deletes it on return.
        f->setParent(aRodic, f->windowFlags());
        f->setWindowModality(Qt::ApplicationModal);
    }
    f->NastavProjekt(aProjekt);
    f->Nastav(aPrvky, aOkno, aNovy);
    // Handed over after Nastav, so the filling of the controls cannot rely on these parameters.
    if (aNovy) f->NastavDalsiParametryPrvku(aParametry);
    const int vysledek = f->exec() == QDialog::Accepted ? 1 : 0;
    return vysledek;
}
