/*
 * Creates widgets for the plant dialogs and moves plant data between those widgets and plant
 * objects, through free functions that keep no state. A dialog first builds its pages, edits,
 * boxes and buttons under a parent it passes in, so Qt frees them with that parent. The Zobraz
 * functions then fill the widgets, and ZapisPriznakyRostliny and VyskaVCentimetrech read them
 * back. An empty purchase note can mean that the selected plants differ, so writing it back
 * depends on whether a single plant is edited.
 */
#include "elements/plants/ui/plant_dialog_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/ui/colour_swatch.h"
#include "core/ui/multi_selection_widgets.h"
#include "core/ui/number_edits.h"
#include "core/ui/track_bar.h"
#include "document/project_base.h"
#include "document/ui/element_dialog_base.h"
#include "document/ui/element_dialog_project.h"
#include "plantdb/plant_data.h"
#include "plantdb/plant_services.h"
#include "plantdb/plant_databank.h"
#include "plantdb/record_display.h"
#include "platform/errors.h"

// The flag is cleared before posting, so a second call with the same flag does nothing. The event
// is queued, not sent: the dialog gets it once control is back in the event loop, and the queue
// owns and deletes the event object.
void NaplanujVyberTaxonu(QDialog* aDialog, bool& aNovyAkce) {
    if (!aNovyAkce) return;
    aNovyAkce = false;
    QApplication::postEvent(aDialog, new QEvent(QEvent::Type(kVyberTaxonuPoOtevreni)));
}

QString CisloDva(double v) { return FormatFloatValue(QStringLiteral("%.2f"), v, UserNumberFormat()); }
QString CisloDvaN(double v) { return FormatFloatValue(QStringLiteral("%.2n"), v, UserNumberFormat()); }

bool JeSedy(const QCheckBox* b) { return b->checkState() == Qt::PartiallyChecked; }

void ZobrazBox(QCheckBox* b, bool aSpolecne, bool aHodnota) {
    // Setting the partial state makes Qt switch the box to three states by itself. A box that has
    // shown just common values keeps two states, so the user cannot turn it grey by clicking.
    if (aSpolecne)
        b->setChecked(aHodnota);
    else
        b->setCheckState(Qt::PartiallyChecked);
}

QLineEdit* VytvorEdit(QWidget* aRodic, const char* aJmeno, int aSirka) {
    auto* e = new QLineEdit(aRodic);
    e->setObjectName(QString::fromLatin1(aJmeno));
    if (aSirka) e->setMaximumWidth(aSirka);
    return e;
}

QCheckBox* VytvorBox(QWidget* aRodic, const char* aJmeno, const char* aText) {
    auto* b = new QCheckBox(QString::fromUtf8(aText), aRodic);
    b->setObjectName(QString::fromLatin1(aJmeno));
    return b;
}

QWidget* PridejStranku(QTabWidget* aPages, const char* aJmeno, const char* aTitulek) {
    auto* w = new QWidget(aPages);
    w->setObjectName(QString::fromLatin1(aJmeno));
    aPages->addTab(w, QString::fromUtf8(aTitulek));
    return w;
}

tStrankyRostliny PridejStrankyRostliny(QTabWidget* aPages, const char* aObecne) {
    tStrankyRostliny s;
    // Tabs are appended, so the order of these calls is the order of the tabs.
    s.Obecne = PridejStranku(aPages, "pgObecne", aObecne);
    s.Dalsi = PridejStranku(aPages, "pgDalsi", "Upřesnění");
    s.Cislovani = PridejStranku(aPages, "pgCislovani", "Číslování");
    s.Cena = PridejStranku(aPages, "pgCena", "Cena");
    s.Mulcovani = PridejStranku(aPages, "pgMulcovani", "Mulčování");
    s.Srafovani = PridejStranku(aPages, "pgSrafovani", "Šrafování");
    return s;
}

QPushButton* TlacitkoAkce(QWidget* aRodic, QAction* aAkce) {
    // Text and tooltip are copied once here. The handler below refreshes nothing but the enabled
    // state, so a later change of the action's text does not reach the button.
    auto* b = new QPushButton(aAkce->text(), aRodic);
    b->setToolTip(aAkce->toolTip());
    // Inside a dialog a push button is an auto-default one, and Enter in an edit could then
    // trigger the action.
    b->setAutoDefault(false);
    b->setEnabled(aAkce->isEnabled());
    QObject::connect(b, &QPushButton::clicked, aAkce, &QAction::trigger);
    // The button is the context object, so the connection ends with it and the captured pointer is
    // not used after the button is gone.
    QObject::connect(aAkce, &QAction::changed, b, [aAkce, b] { b->setEnabled(aAkce->isEnabled()); });
    return b;
}

tBarva* VzorekBarvy(QWidget* aRodic, const QString& aPopis, int aMinSirka) {
    auto* b = new tBarva(aRodic);
    b->PrepniDoBgra();
    b->SetSmiBezBarvy(true);
    b->SetCaption(aPopis);
    b->setMinimumWidth(aMinSirka);
    // a swatch keeps its height when a preview beside it makes its row taller
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

tTrackBar* VahaBarvy(QWidget* aRodic) {
    auto* v = new tTrackBar(Qt::Horizontal, aRodic);
    v->setRange(0, 100);
    v->setPageStep(10);
    v->setTickInterval(10);
    v->setTickPosition(QSlider::TicksBelow);
    // The value is read at the moment of the press, not when the handler is connected.
    QObject::connect(v, &tTrackBar::HiddenSliderPressed, v, [v] { ShowTrackBarSlider(v, v->value()); });
    return v;
}

QTimer* CasovacNahledu(QObject* aRodic) {
    auto* t = new QTimer(aRodic);
    // Calling start() on a running QTimer restarts its interval: starts at 0, 20 and 40 ms give
    // one timeout, at about 90 ms.
    t->setInterval(50);
    t->setSingleShot(true);
    return t;
}

tTaxonBox VytvorTaxonBox(QWidget* aRodic, QAction* aTaxon, QAction* aOdstranit) {
    tTaxonBox t;
    t.Box = new QGroupBox(QStringLiteral("Taxon"), aRodic);
    t.Mrizka = new QGridLayout(t.Box);
    t.eLat = new QLineEdit(t.Box);
    t.eLat->setObjectName(QStringLiteral("eLat"));
    t.eLat->setReadOnly(true);
    t.eCes = new QLineEdit(t.Box);
    t.eCes->setObjectName(QStringLiteral("eCes"));
    t.eCes->setReadOnly(true);
    QPushButton* bTaxon = TlacitkoAkce(t.Box, aTaxon);
    bTaxon->setObjectName(QStringLiteral("bTaxon"));
    t.Mrizka->addWidget(new QLabel(QString::fromUtf8("Vědecký název:"), t.Box), 0, 0);
    t.Mrizka->addWidget(t.eLat, 0, 1);
    t.Mrizka->addWidget(new QLabel(QString::fromUtf8("Národní název:"), t.Box), 1, 0);
    t.Mrizka->addWidget(t.eCes, 1, 1);
    // With a remove button the two buttons sit beside the two names, one per row; without it the
    // taxon button spans both rows.
    if (aOdstranit) {
        t.Mrizka->addWidget(bTaxon, 0, 2);
        t.Mrizka->addWidget(TlacitkoAkce(t.Box, aOdstranit), 1, 2);
    } else {
        t.Mrizka->addWidget(bTaxon, 0, 2, 2, 1);
    }
    t.Mrizka->setColumnStretch(1, 1);
    return t;
}

const tDrevina* DrevinaPrvku(int aRost, const tProjektZaklad* aProjekt) {
    const tDreviny* banka = SluzbyRostlin().Banka();
    // A negative aRost means that no plant record is assigned; a missing databank gives the same
    // null result, so callers have one case to handle.
    if (aRost < 0 || !banka) return nullptr;
    return banka->RStrom_P(aRost, aProjekt ? aProjekt->DrevinyMaleProjektu() : nullptr);
}

void ZobrazTaxonTrvalky(const tDrevina* d, int aRost, iProjektDialoguPrvku* aProjekt, const tTaxonBox& aTaxon,
                        QLabel* aXTaxon, QLabel* aVyskaInfo, QComboBox* aSpecifikace) {
    // This drops the purchase note shown so far, so ZobrazPriznakyRostliny, which sets the plant's
    // own note, has to run after this function.
    aSpecifikace->clear();
    if (!d) {
        aTaxon.eLat->clear();
        aTaxon.eCes->clear();
        aXTaxon->clear();
        aVyskaInfo->clear();
        return;
    }
    aTaxon.eLat->setText(DrevinaLatinName(*d));
    aXTaxon->setText(DrevinaLatinName(*d));
    aTaxon.eCes->setText(DrevinaNationalName(*d));
    const tCharaktTrvalky& t = d->TrvCha;
    // The record holds centimetres and the label shows metres: 30 and 60 give 0.30 - 0.60, while
    // 40 and 40 give the single figure 0.40, with separators from the user's format.
    aVyskaInfo->setText(
        t.VyskaOd == t.VyskaDo
            ? QStringLiteral("DB: výška %1").arg(CisloDvaN(t.VyskaOd / 100.0))
            : QStringLiteral("DB: výška %1 - %2").arg(CisloDvaN(t.VyskaOd / 100.0), CisloDvaN(t.VyskaDo / 100.0)));
    if (aProjekt) {
        aSpecifikace->addItems(aProjekt->PouziteNakupniSpecifikace(aRost, true));
        // Adding items to an empty combo box selects the first one; without this reset a note
        // would look chosen though nobody chose it.
        aSpecifikace->setCurrentIndex(-1);
    }
}

void ZobrazPriznakyRostliny(QCheckBox* aPlanovana, QCheckBox* aKontrolovat, QCheckBox* aZahrnDoLeg,
                            QComboBox* aSpecifikace, const tRostlinaObj& aPrvni, const tRostlinaObj& aKombinovana,
                            bool aVicePrvku) {
    aSpecifikace->setCurrentText(aPrvni.SpeficikaceNakupovanychRostlin == aKombinovana.SpeficikaceNakupovanychRostlin
                                     ? aPrvni.SpeficikaceNakupovanychRostlin
                                     : QString());
    const uint32_t p1 = uint32_t(aPrvni.Par), p2 = uint32_t(aKombinovana.Par);
    ShowCommonFlagCheck(aPlanovana, tRostlinaObj::kNovaVysadba, p1, p2, aVicePrvku, false);
    ShowCommonFlagCheck(aKontrolovat, tRostlinaObj::kKontrolovat, p1, p2, aVicePrvku, false);
    // The flag says "leave out" while the box says "include", hence the true here.
    // ZapisPriznakyRostliny passes the same, and the two have to agree.
    ShowCommonFlagCheck(aZahrnDoLeg, tRostlinaObj::kNezahrnovatDoSeznamu, p1, p2, aVicePrvku, true);
}

void ZapisPriznakyRostliny(const QCheckBox* aPlanovana, const QCheckBox* aKontrolovat, const QCheckBox* aZahrnDoLeg,
                           const QComboBox* aSpecifikace, tRostlinaObj& aCil, bool aJediny) {
    const QString spec = aSpecifikace->currentText().trimmed();
    // With several plants an empty note may just mean that they differ, so it is skipped; a note
    // therefore cannot be erased for several plants at once.
    if (!spec.isEmpty() || aJediny) aCil.SpeficikaceNakupovanychRostlin = spec;
    // The flags are changed in an unsigned copy because Par is signed, and stored back once after
    // the three boxes.
    uint32_t par = uint32_t(aCil.Par);
    ApplyCheckToFlags32(par, aPlanovana, tRostlinaObj::kNovaVysadba);
    ApplyCheckToFlags32(par, aKontrolovat, tRostlinaObj::kKontrolovat);
    ApplyCheckToFlags32(par, aZahrnDoLeg, tRostlinaObj::kNezahrnovatDoSeznamu, true);
    aCil.Par = int32_t(par);
}

std::optional<int16_t> VyskaVCentimetrech(QLineEdit* aEdit) {
    if (!Vyplneno(aEdit->text())) return std::nullopt;
    const double m = EditFloat(aEdit, false);
    // The upper limit is the largest int16_t, 32767, read as centimetres.
    if (m < 0 || m > 327.67) {
        aEdit->setFocus();
        RaiseError(FloatRangeMessage(m, 0, 327.67));
    }
    // Rounding is needed because a product can fall just below the whole number: 1.15 * 100 is
    // 114.99999999999999 and would be cut to 114 instead of 115.
    return int16_t(std::nearbyint(m * 100));
}
