#include "elements/annotation/ui/baseline_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/read_values.h"
#include "core/stream.h"
#include "core/ui/focus_and_keys.h"
#include "core/ui/number_edits.h"
#include "document/ui/element_dialogs.h"
#include "elements/annotation/surveying_baseline.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

QToolButton* TlacitkoAkce(QAction* a, QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

TBodMerickePrimkyForm::TBodMerickePrimkyForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(QString::fromUtf8("Bod měřické přímky"));
    setObjectName(QStringLiteral("TBodMerickePrimkyForm"));
    auto* f = new QFormLayout(pHlavni);
    eY = new QLineEdit(pHlavni);
    eX = new QLineEdit(pHlavni);
    ePoznamka = new QLineEdit(pHlavni);
    f->addRow(QString::fromUtf8("&Staničení (souřadnice Y):"), eY);
    f->addRow(QString::fromUtf8("Délka &kolmice (souřadnice X):"), eX);
    f->addRow(QString::fromUtf8("&Poznámka:"), ePoznamka);
    NastavPotvrzeni([this] { aOkExecute(); });
}

void TBodMerickePrimkyForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    if (!pBod) return;
    eX->setText(tBodMerickePrimkyObj::FormatujCisloProEditaci(pBod->X));
    eY->setText(tBodMerickePrimkyObj::FormatujCisloProEditaci(pBod->Y));
    ePoznamka->setText(pBod->Poznamka);
    eY->selectAll();
    eY->setFocus();
}

void TBodMerickePrimkyForm::aOkExecute() {
    if (!pBod) return;
    double x = 0, y = 0;
    try {
        x = EditFloat(eX, true);
        y = EditFloat(eY, true);
        // a point beyond the plan's reach would make the saved project unreadable
        for (auto [e, c] : {std::pair{eX, x}, std::pair{eY, y}})
            if (!(std::fabs(c) <= kNejvetsiSouradnice)) {
                SafeSetFocus(e);
                RaiseError(FloatRangeMessage(c, -kNejvetsiSouradnice, kNejvetsiSouradnice));
            }
    } catch (const tQuvError& e) {
        ShowError(e.Message());
        return;
    } catch (const tAbort&) {
        return;
    }
    pBod->X = x;
    pBod->Y = y;
    pBod->Poznamka = ePoznamka->text().trimmed();
    accept();
}

TMerickaPrimkaForm::TMerickaPrimkaForm(QWidget* parent) : TVecForm(parent), BodyMem(std::make_unique<tMemoryStream>()) {
    setWindowTitle(QString::fromUtf8("Měřická přímka"));
    setObjectName(QStringLiteral("TMerickaPrimkaForm"));
    setProperty("HelpContext", 240);
    QVBoxLayout* v = fHlavniLayout;
    eMetoda = new QGroupBox(QString::fromUtf8("Způsob zaměření:"), pHlavni);
    auto* vm = new QVBoxLayout(eMetoda);
    auto* m0 = new QRadioButton(QString::fromUtf8("pravoúhlé souřadnice (ortogonální metoda)"), eMetoda);
    auto* m1 = new QRadioButton(QString::fromUtf8("polární souřadnice (polární metoda)"), eMetoda);
    m0->setChecked(true);
    vm->addWidget(m0);
    vm->addWidget(m1);
    eMetoda->setEnabled(false);
    v->addWidget(eMetoda);
    auto* f = new QFormLayout;
    eNazev = new QLineEdit(pHlavni);
    eNazev->setObjectName(QStringLiteral("eNazev"));
    ePocetDesetinnychMist = new QLineEdit(pHlavni);
    ePocetDesetinnychMist->setObjectName(QStringLiteral("ePocetDesetinnychMist"));
    ePismo = new QComboBox(pHlavni);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    ePismo->setEditable(true);
    ePismo->addItems(QFontDatabase::families());
    eVelikostPisma = new QLineEdit(pHlavni);
    eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
    f->addRow(QString::fromUtf8("Označení měřické přímky:"), eNazev);
    f->addRow(QString::fromUtf8("Počet desetinných &míst:"), ePocetDesetinnychMist);
    f->addRow(QString::fromUtf8("&Písmo:"), ePismo);
    f->addRow(QString::fromUtf8("&Velikost písma:"), eVelikostPisma);
    v->addLayout(f);
    gBody = new QGroupBox(
        QString::fromUtf8("Body měřické přímky (červeně jsou odlišeny body chybné - příliš vzdálené):"), pHlavni);
    auto* vb = new QVBoxLayout(gBody);
    grBody = new QTableWidget(gBody);
    grBody->setObjectName(QStringLiteral("grBody"));
    grBody->setColumnCount(4);
    grBody->setHorizontalHeaderLabels({QString::fromUtf8("Č."), QString::fromUtf8("Staničení"),
                                       QString::fromUtf8("Kolmice"), QString::fromUtf8("Poznámka")});
    grBody->verticalHeader()->hide();
    grBody->setSelectionBehavior(QAbstractItemView::SelectRows);
    grBody->setSelectionMode(QAbstractItemView::SingleSelection);
    grBody->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grBody->setToolTip(QString::fromUtf8("Poklepáním upravíte označený bod"));
    const int sirky[] = {40, 72, 72, 299};
    for (int i = 0; i < 4; ++i) grBody->setColumnWidth(i, sirky[i]);
    grBody->setMinimumWidth(500);
    vb->addWidget(grBody);
    aPridat = new QAction(QString::fromUtf8("&Přidat"), this);
    aUpravit = new QAction(QString::fromUtf8("&Upravit"), this);
    aOdstranit = new QAction(QString::fromUtf8("O&dstranit"), this);
    aSeradit = new QAction(QString::fromUtf8("Seřadit"), this);
    aSeradit->setToolTip(
        QString::fromUtf8("Seřadit body (body se jinak seřadí automaticky při zavření tohoto okna)"));
    aOdstranitVse = new QAction(QString::fromUtf8("Odstranit vše"), this);
    aOdstranitVse->setToolTip(QString::fromUtf8("Odstranit všechny body"));
    auto* radek = new QHBoxLayout;
    for (QAction* a : {aPridat, aUpravit, aOdstranit, aSeradit, aOdstranitVse}) radek->addWidget(TlacitkoAkce(a, gBody));
    radek->addStretch(1);
    vb->addLayout(radek);
    v->addWidget(gBody, 1);
    connect(aPridat, &QAction::triggered, this, &TMerickaPrimkaForm::aPridatExecute);
    connect(aUpravit, &QAction::triggered, this, &TMerickaPrimkaForm::aUpravitExecute);
    connect(aOdstranit, &QAction::triggered, this, &TMerickaPrimkaForm::aOdstranitExecute);
    connect(aSeradit, &QAction::triggered, this, &TMerickaPrimkaForm::aSeraditExecute);
    connect(aOdstranitVse, &QAction::triggered, this, &TMerickaPrimkaForm::aOdstranitVseExecute);
    connect(grBody, &QTableWidget::cellDoubleClicked, this, [this] { aUpravitExecute(); });
}

TMerickaPrimkaForm::~TMerickaPrimkaForm() = default;

void TMerickaPrimkaForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    const std::vector<tMerickaPrimka*> t = PrvkyDruhu<tMerickaPrimka>(v);
    AktMP = t.empty() ? nullptr : t.front();
    AktMpDelka = AktMP ? AktMP->DejDelkuMerickePrimky() : 0;
    const bool jedna = t.size() == 1;
    for (QAction* a : {aPridat, aUpravit, aOdstranit, aOdstranitVse}) a->setEnabled(jedna);
    if (AktMP) {
        eNazev->setText(VsechnyShodne(t, [](auto& x) { return x.Nazev; }) ? AktMP->Nazev : QString());
        const bool pismo = VsechnyShodne(t, [](auto& x) { return x.Pismo; });
        ePismo->setCurrentIndex(pismo ? ePismo->findText(AktMP->Pismo) : -1);
        ePismo->setEditText(pismo ? AktMP->Pismo : QString());
        eVelikostPisma->setText(VsechnyShodne(t, [](auto& x) { return x.VelikostPisma; }) ? FloatToStr(AktMP->VelikostPisma)
                                                                                           : QString());
        ePocetDesetinnychMist->setText(VsechnyShodne(t, [](auto& x) { return x.PocetDesetinnychMist; })
                                           ? QString::number(AktMP->PocetDesetinnychMist)
                                           : QString());
        BodyMem = std::make_unique<tMemoryStream>();
        AktMP->UlozBodyMerickePrimky(*BodyMem);
        BodyMem->SetPosition(0);
    }
    Obnovit = false;
    ObnovMrizku();
    if (t.size() > 1 && gBody->isVisibleTo(this)) {
        const int h = gBody->sizeHint().height();
        gBody->hide();
        resize(width(), std::max(minimumHeight(), height() - h));
    }
}

void TMerickaPrimkaForm::showEvent(QShowEvent* e) {
    TVecForm::showEvent(e);
    eNazev->setFocus();
}

void TMerickaPrimkaForm::ObnovMrizku() {
    const int n = AktMP ? AktMP->PocetBoduMerickePrimky() : 0;
    grBody->setRowCount(std::max(1, n));
    grBody->clearContents();
    for (int r = 0; r < n; ++r) {
        const tBodMerickePrimkyObj* b = AktMP->DejBodMerickePrimky(r);
        const bool chybny = b->Y > AktMpDelka || b->Y < 0;
        const QString texty[4] = {QString::number(r + 1), tBodMerickePrimkyObj::FormatujCisloProEditaci(b->Y),
                                  tBodMerickePrimkyObj::FormatujCisloProEditaci(b->X), b->Poznamka};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(texty[c]);
            it->setTextAlignment(Qt::AlignVCenter | (c < 3 ? Qt::AlignRight : Qt::AlignLeft));
            if (chybny) it->setForeground(QColor(255, 0, 0));
            grBody->setItem(r, c, it);
        }
    }
}

int TMerickaPrimkaForm::VybranyBod() const {
    const int r = grBody->currentRow();
    return AktMP && r >= 0 && r < AktMP->PocetBoduMerickePrimky() ? r : -1;
}

TBodMerickePrimkyForm& TMerickaPrimkaForm::BodForm() {
    if (!fBod) fBod = std::make_unique<TBodMerickePrimkyForm>(this);
    return *fBod;
}

void TMerickaPrimkaForm::aPridatExecute() {
    if (!AktMP) return;
    auto b = std::make_unique<tBodMerickePrimkyObj>();
    BodForm().Nastav(b.get());
    if (BodForm().exec() != QDialog::Accepted) return;
    AktMP->PridejOrtoBod(std::move(b));
    Obnovit = true;
    ObnovMrizku();
    const int r = AktMP->PocetBoduMerickePrimky() - 1;
    grBody->setCurrentCell(r, 0);
    grBody->scrollToItem(grBody->item(r, 0), QAbstractItemView::PositionAtCenter);
}

void TMerickaPrimkaForm::aUpravitExecute() {
    const int i = VybranyBod();
    if (i < 0) return;
    BodForm().Nastav(AktMP->DejBodMerickePrimky(i));
    if (BodForm().exec() != QDialog::Accepted) return;
    Obnovit = true;
    ObnovMrizku();
    grBody->setCurrentCell(i, 0);
}

void TMerickaPrimkaForm::aOdstranitExecute() {
    const int i = VybranyBod();
    if (i < 0) return;
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete odstranit označený bod měřické přímky?")) != 1) return;
    AktMP->OdstranBodMerickePrimky(i);
    Obnovit = true;
    ObnovMrizku();
}

void TMerickaPrimkaForm::aOdstranitVseExecute() {
    if (!AktMP) return;
    if (AskYesNoCancel(QString::fromUtf8("Opravdu chcete odstranit všechny body měřické přímky?")) != 1) return;
    AktMP->OdstranBodyMerickePrimky();
    ObnovMrizku();
    Obnovit = true;
}

void TMerickaPrimkaForm::aSeraditExecute() {
    if (!AktMP) return;
    AktMP->SeradBodyMerickePrimky();
    ObnovMrizku();
    grBody->setCurrentCell(0, 0);
}

void TMerickaPrimkaForm::reject() {
    if (Obnovit && AktMP) {
        BodyMem->SetPosition(0);
        AktMP->NactiBodyMerickePrimky(*BodyMem);
    }
    TVecForm::reject();
}

void TMerickaPrimkaForm::PrectiOvladace() {
    fVelikostPisma = EditSizeOrZero(eVelikostPisma);
    fPocetDesetinnychMist = ControlInt16OrZero(ePocetDesetinnychMist);
}

void TMerickaPrimkaForm::ZapisDoPrvku(tObjektQv& aPrvek, int) {
    auto* m = dynamic_cast<tMerickaPrimka*>(&aPrvek);
    if (!m) return;
    if (Vyplneno(eNazev->text())) m->Nazev = eNazev->text();
    if (Vyplneno(eVelikostPisma->text())) m->VelikostPisma = fVelikostPisma;
    if (Vyplneno(ePismo->currentText())) m->Pismo = ePismo->currentText().trimmed();
    if (Vyplneno(ePocetDesetinnychMist->text())) m->PocetDesetinnychMist = fPocetDesetinnychMist;
}

void TMerickaPrimkaForm::PoZapisu() {
    // sorted only once everything was written: a failed confirmation changes nothing
    if (AktMP) AktMP->SeradBodyMerickePrimky();
}

void InstalujDialogyMericiZakladny() {
    RegisterElementDialog(kKodMerickaPrimka, []() -> QDialog* { return new TMerickaPrimkaForm(); });
}
