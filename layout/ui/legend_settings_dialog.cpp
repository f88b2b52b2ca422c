/*
 * Builds the settings form of a plant legend and carries its values between a tLegenda and the
 * controls. The constructor only creates and lays out widgets, so Nastav2 has to run before the
 * dialog is of use: it stores the legend pointer and fills the controls from the record. While the
 * user edits, ObnovPovoleni greys out options that depend on others. OKClick copies the controls
 * back through the same pointer and closes the dialog; a rejected dialog leaves the record as it
 * was.
 */
#include "layout/ui/legend_settings_dialog.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/number_input.h"
#include "core/ui/number_edits.h"
#include "document/legend_record.h"
#include "platform/exception_boundary.h"

namespace {

// The labels are UTF-8 literals with Czech accents, so they are decoded explicitly here.
QString U(const char* s) { return QString::fromUtf8(s); }

// The new box is put straight into the given layout and returned, so a caller can create, place
// and store it in one statement. A null hint leaves it without a tooltip.
QCheckBox* Zaskrtavatko(QWidget* rodic, QLayout* l, const char* text, const char* hint = nullptr) {
    auto* c = new QCheckBox(U(text), rodic);
    if (hint) c->setToolTip(U(hint));
    l->addWidget(c);
    return c;
}

// The range 1 to 999 matches the clamp in Nastav2; change both together, or a stored count would
// be limited twice in different ways.
QSpinBox* Pocitadlo(QWidget* rodic) {
    auto* s = new QSpinBox(rodic);
    s->setRange(1, 999);
    return s;
}

}  // namespace

// Fills a left and a right column inside pHlavni. No radio button is checked and no limit is
// chosen here; that is left to Nastav2.
TLegendaForm::TLegendaForm(QWidget* parent) : TVzorBezPaneluOkForm(parent) {
    setWindowTitle(U("Seznam rostlin použitých v projektu"));
    setObjectName(QStringLiteral("TLegendaForm"));
    auto* hlavni = new QHBoxLayout(pHlavni);
    hlavni->setContentsMargins(0, 0, 0, 0);
    auto* levy = new QVBoxLayout;
    auto* pravy = new QVBoxLayout;
    hlavni->addLayout(levy);
    hlavni->addLayout(pravy);

    auto* gRostliny = new QGroupBox(U("Do seznamu zahrnout:"), pHlavni);
    auto* lr = new QVBoxLayout(gRostliny);
    const char* rostliny[] = {"Všechny rostliny v projektu", "Jen rostliny, které jsou nyní zobrazené",
                              "Jen rostliny v pracovní vrstvě"};
    // The position in the array doubles as the stored value: Nastav2 indexes with it and OKClick
    // casts it back to tRostlinyVLegende. Reordering the texts would change the meaning of saved
    // legends. The common parent gRostliny makes the three buttons exclusive.
    for (size_t i = 0; i < 3; ++i) lr->addWidget(eRostliny[i] = new QRadioButton(U(rostliny[i]), gRostliny));
    eVykacene = Zaskrtavatko(gRostliny, lr, "Zapsat i rostliny, které jsou již vykácené");
    levy->addWidget(gRostliny);

    auto* gNazvy = new QGroupBox(U("Názvosloví v seznamu rostlin:"), pHlavni);
    auto* ln = new QVBoxLayout(gNazvy);
    const char* nazvy[] = {"Jen vědecké názvy rostlin", "Jen národní názvy rostlin", "Vědecké i národní názvy rostlin"};
    // As with the plant choice, the index is the stored value, so the order of these texts has to
    // follow tNazvosloviLegendy.
    for (size_t i = 0; i < 3; ++i) ln->addWidget(eNazvoslovi[i] = new QRadioButton(U(nazvy[i]), gNazvy));
    levy->addWidget(gNazvy);

    auto* gTisk = new QGroupBox(U("Tisknout:"), pHlavni);
    auto* lt = new QVBoxLayout(gTisk);
    eNazev = Zaskrtavatko(gTisk, lt, "název projektu a datum a čas tisku");
    eBezCesty = Zaskrtavatko(gTisk, lt, "tisknout jen název souboru, bez celé cesty");
    eBezCesty->setContentsMargins(16, 0, 0, 0);
    eNove = Zaskrtavatko(gTisk, lt, "počet nových rostlin");
    eStavajici = Zaskrtavatko(gTisk, lt, "počet stávajících rostlin");
    eCelkem = Zaskrtavatko(gTisk, lt, "počet rostlin celkem");
    ePotlacitNulove = Zaskrtavatko(gTisk, lt, "skrýt položky s množstvím 0 ks",
                                   "Volba se uplatní jen v případě, že tisknete např. jen nové nebo jen stávající "
                                   "rostliny a jejich množství je 0.");
    levy->addWidget(gTisk);

    auto* gDalsi = new QGroupBox(U("Tisk / export dalších údajů:"), pHlavni);
    auto* ld = new QGridLayout(gDalsi);
    ld->addWidget(new QLabel(U("Tisk"), gDalsi), 0, 1);
    ld->addWidget(new QLabel(U("Export"), gDalsi), 0, 2);
    // Row 0 holds the column headings, so data rows start at 1. The lambda below captures this
    // counter by reference and moves it on after each row.
    int radek = 1;
    // Takes the addresses of the member pointers, so one call both creates the boxes and stores
    // them. A null tisk leaves the print column of that row empty; exp is dereferenced without a
    // test and must be given.
    auto radekDalsich = [&](const char* popis, QCheckBox** tisk, QCheckBox** exp) {
        ld->addWidget(new QLabel(U(popis), gDalsi), radek, 0);
        if (tisk) ld->addWidget(*tisk = new QCheckBox(gDalsi), radek, 1);
        ld->addWidget(*exp = new QCheckBox(gDalsi), radek, 2);
        ++radek;
    };
    radekDalsich("Vlastní poznámky k rostlinám:", &eTiskPoznamky, &eExportPoznamky);
    radekDalsich("Výška dřevin v dospělosti:", nullptr, &eExportVysky);
    radekDalsich("Šířka dřevin v dospělosti:", nullptr, &eExportSirky);
    radekDalsich("Plocha koruny v dospělosti:", nullptr, &eExportPlochy);
    const char* spec[] = {
        "Nákupní specifikace - nové:", "Nákupní specifikace - stávající:", "Nákupní specifikace - celkem:"};
    // Index 0 is new, 1 existing and 2 total plants, the order in which Nastav2 and OKClick
    // address the array. These land in rows 5 to 7, the comments in rows 8 to 10.
    for (size_t i = 0; i < 3; ++i) radekDalsich(spec[i], nullptr, &eExportSpecifikace[i]);
    const char* kom[] = {"Komentář - nové:", "Komentář - stávající:", "Komentář - celkem:"};
    for (size_t i = 0; i < 3; ++i) radekDalsich(kom[i], nullptr, &eExportKomentare[i]);
    pravy->addWidget(gDalsi);

    auto* gFoto = new QGroupBox(U("Fotografie v seznamu rostlin:"), pHlavni);
    auto* lf = new QVBoxLayout(gFoto);
    eTisknoutFotky = Zaskrtavatko(gFoto, lf, "Tisknout fotografie",
                                  "Zapněte, chcete-li v seznamu rostlin tisknout i jejich fotografie");
    auto* zdroje = new QHBoxLayout;
    lf->addLayout(zdroje);
    eFotoVlastni = Zaskrtavatko(gFoto, zdroje, "Vlastní fotografie", "Pro tisk použít vaše vlastní fotografie rostlin");
    eFotoQuv =
        Zaskrtavatko(gFoto, zdroje, "Florvane", "Pro tisk použít fotografie rostlin, které jsou součástí Florvane");
    eFotoQuv->setObjectName(QStringLiteral("eFotoQuv"));
    eFotoJehlicnany = Zaskrtavatko(gFoto, zdroje, "Atlas jehličnanů",
                                   "Pro tisk použít fotografie z fotografického atlasu jehličnanů");
    auto* typy = new QGridLayout;
    lf->addLayout(typy);
    const char* druhy[] = {"Různé", "Habitus", "Větvička", "Pupeny", "List / jehlice", "Květ", "Plod", "Kůra", "Původ"};
    // Three boxes to a row: index 5, "Květ", goes to row 5 / 3 = 1, column 5 % 3 = 2. The index is
    // also the position in the record's FotoTyp.
    for (int i = 0; i < 9; ++i) typy->addWidget(eFotoTyp[size_t(i)] = new QCheckBox(U(druhy[i]), gFoto), i / 3, i % 3);
    // The three limit buttons sit in different layouts but share the parent gFoto, and Qt makes
    // radio buttons exclusive by parent, not by layout. Another parent for one of them would break
    // the group.
    eLimitVse = new QRadioButton(U("tisknout všechny fotografie"), gFoto);
    eLimitVse->setToolTip(U("Tisknout všechny fotografie, které jsou k dispozici."));
    lf->addWidget(eLimitVse);
    auto* lim1 = new QHBoxLayout;
    lim1->addWidget(eLimitFotek = new QRadioButton(U("maximální počet fotografií:"), gFoto));
    lim1->addWidget(eMaxFotek = Pocitadlo(gFoto));
    lf->addLayout(lim1);
    auto* lim2 = new QHBoxLayout;
    lim2->addWidget(eLimitRadku = new QRadioButton(U("maximální počet řádků:"), gFoto));
    lim2->addWidget(eMaxRadku = Pocitadlo(gFoto));
    lf->addLayout(lim2);
    auto* vyska = new QHBoxLayout;
    auto* vyskaPopis = new QLabel(U("Výška fotografií [mm]:"), gFoto);
    // Kept as a member only so that ObnovPovoleni can grey the label together with its field.
    fVyskaPopis = vyskaPopis;
    vyska->addWidget(vyskaPopis);
    vyska->addWidget(eVyskaFotek = new QLineEdit(gFoto));
    eVyskaFotek->setMaximumWidth(80);
    lf->addLayout(vyska);
    pravy->addWidget(gFoto);

    auto* gPismo = new QGroupBox(U("Písmo:"), pHlavni);
    auto* lp = new QHBoxLayout(gPismo);
    lp->addWidget(new QLabel(U("Písmo:"), gPismo));
    lp->addWidget(ePismo = new QFontComboBox(gPismo));
    // Editing has to be possible so that the text can be left empty, which stands for the standard
    // font.
    ePismo->setEditable(true);
    ePismo->setToolTip(U("Ponechte prázdné, pokud chcete v sestavě zachovat standardní písmo"));
    pravy->addWidget(gPismo);
    pravy->addStretch();

    // These are the controls others depend on. Their signals also fire while Nastav2 is still
    // filling the form; ObnovPovoleni only reads check marks, and Nastav2 calls it again at the
    // end.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{eNazev, eTisknoutFotky, eLimitVse, eLimitFotek, eLimitRadku})
        connect(b, &QAbstractButton::toggled, this, [this] { ObnovPovoleni(); });
    NastavPotvrzeni(Guarded([this] { OKClick(); }));
}

// Keeps the pointer, not a copy, so the legend has to stay alive until the dialog is finished. It
// is dereferenced at once and must not be null. The second argument is not used.
void TLegendaForm::Nastav2(tLegenda* aLeg, bool) {
    Leg = aLeg;
    const tLegenda& l = *aLeg;
    // A stored value above 2 selects the last button instead of indexing past the array; OK then
    // writes 2.
    eRostliny[size_t(std::min<int>(2, int(l.Rostliny)))]->setChecked(true);
    eVykacene->setChecked(l.Vykacene);
    eNazvoslovi[size_t(std::min<int>(2, int(l.Nazvoslovi)))]->setChecked(true);
    eNazev->setChecked(l.Nazev);
    eBezCesty->setChecked(l.NazevProjektuBezCesty);
    eNove->setChecked(l.TisknoutNove);
    eStavajici->setChecked(l.TisknoutStavajici);
    eCelkem->setChecked(l.TisknoutCelkem);
    ePotlacitNulove->setChecked(l.PotlacitNulove);
    eTiskPoznamky->setChecked(l.TiskPoznamky);
    eExportPoznamky->setChecked(l.ExportPoznamky);
    eExportVysky->setChecked(l.ExportVysky);
    eExportSirky->setChecked(l.ExportSirky);
    eExportPlochy->setChecked(l.ExportPlochyKoruny);
    eExportSpecifikace[0]->setChecked(l.ExportNakupniSpecifikaceNove);
    eExportSpecifikace[1]->setChecked(l.ExportNakupniSpecifikaceStavajici);
    eExportSpecifikace[2]->setChecked(l.ExportNakupniSpecifikaceCelkem);
    eExportKomentare[0]->setChecked(l.ExportKomentareNove);
    eExportKomentare[1]->setChecked(l.ExportKomentareStavajici);
    eExportKomentare[2]->setChecked(l.ExportKomentareCelkem);
    eTisknoutFotky->setChecked(l.TisknoutFotky);
    eFotoVlastni->setChecked(l.FotoVlastni);
    eFotoQuv->setChecked(l.FotoQuv);
    eFotoJehlicnany->setChecked(l.FotoJehlicnany);
    for (size_t i = 0; i < 9; ++i) eFotoTyp[i]->setChecked(l.FotoTyp[i]);
    // The limit is 0 for all photos, 1 for a number of photos, 2 for a number of rows. Qt ignores
    // unchecking the active button of an exclusive group, so it is the one call with true that
    // switches the choice.
    eLimitVse->setChecked(l.FotoTypLimitu == 0);
    eLimitFotek->setChecked(l.FotoTypLimitu == 1);
    eLimitRadku->setChecked(l.FotoTypLimitu == 2);
    // Clamped while still unsigned, so a huge count cannot turn negative in the cast. A stored 0
    // shows as 1 and 5000 as 999, and OK saves the shown number.
    eMaxFotek->setValue(int(std::clamp<uint32_t>(l.FotoMaxPocetFotek, 1, 999)));
    eMaxRadku->setValue(int(std::clamp<uint32_t>(l.FotoMaxPocetRadku, 1, 999)));
    eVyskaFotek->setText(FormatFloatForEdit(l.FotoVyskaMm));
    // Set as text rather than picked from the list, so an empty name or a font not installed here
    // is kept and comes back through currentText.
    ePismo->setEditText(l.Pismo);
    // Needed even though toggled is connected: setChecked emits nothing when the state does not
    // change, as when a fresh form is filled with photos off.
    ObnovPovoleni();
}

// Changes only what can be edited. Disabled controls keep their values and OKClick still stores
// them, so turning photos off and on again loses no settings.
void TLegendaForm::ObnovPovoleni() {
    eBezCesty->setEnabled(eNazev->isChecked());
    const bool fotky = eTisknoutFotky->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{eFotoVlastni, eFotoQuv, eFotoJehlicnany, eLimitVse, eLimitFotek,
                                                      eLimitRadku, eVyskaFotek, fVyskaPopis})
        w->setEnabled(fotky);
    for (QCheckBox* c : eFotoTyp) c->setEnabled(fotky);
    // A count is editable only if photos are printed and its own limit is the chosen one; with
    // "all photos" both stay grey.
    eMaxFotek->setEnabled(fotky && eLimitFotek->isChecked());
    eMaxRadku->setEnabled(fotky && eLimitRadku->isChecked());
}

// Without a legend from Nastav2 there is nothing to write to, so the dialog closes as cancelled.
void TLegendaForm::OKClick() {
    if (!Leg) return reject();
    // The one value that can be wrong is read before anything is written.
    const double vyska = std::clamp(EditFloat(eVyskaFotek, false), 2.0, 150.0);
    tLegenda& l = *Leg;
    // If no button is checked, the legend keeps its former value.
    for (size_t i = 0; i < 3; ++i)
        if (eRostliny[i]->isChecked()) l.Rostliny = tRostlinyVLegende(i);
    l.Vykacene = eVykacene->isChecked();
    for (size_t i = 0; i < 3; ++i)
        if (eNazvoslovi[i]->isChecked()) l.Nazvoslovi = tNazvosloviLegendy(i);
    l.Nazev = eNazev->isChecked();
    l.NazevProjektuBezCesty = eBezCesty->isChecked();
    l.TisknoutNove = eNove->isChecked();
    l.TisknoutStavajici = eStavajici->isChecked();
    l.TisknoutCelkem = eCelkem->isChecked();
    l.PotlacitNulove = ePotlacitNulove->isChecked();
    l.TiskPoznamky = eTiskPoznamky->isChecked();
    l.ExportPoznamky = eExportPoznamky->isChecked();
    l.ExportVysky = eExportVysky->isChecked();
    l.ExportSirky = eExportSirky->isChecked();
    l.ExportPlochyKoruny = eExportPlochy->isChecked();
    l.ExportNakupniSpecifikaceNove = eExportSpecifikace[0]->isChecked();
    l.ExportNakupniSpecifikaceStavajici = eExportSpecifikace[1]->isChecked();
    l.ExportNakupniSpecifikaceCelkem = eExportSpecifikace[2]->isChecked();
    l.ExportKomentareNove = eExportKomentare[0]->isChecked();
    l.ExportKomentareStavajici = eExportKomentare[1]->isChecked();
    l.ExportKomentareCelkem = eExportKomentare[2]->isChecked();
    l.TisknoutFotky = eTisknoutFotky->isChecked();
    l.FotoVlastni = eFotoVlastni->isChecked();
    l.FotoQuv = eFotoQuv->isChecked();
    l.FotoJehlicnany = eFotoJehlicnany->isChecked();
    for (size_t i = 0; i < 9; ++i) l.FotoTyp[i] = eFotoTyp[i]->isChecked();
    // With neither counting limit checked the result is 0, all photos, which also covers the case
    // of no button being checked.
    l.FotoTypLimitu = eLimitFotek->isChecked() ? 1 : eLimitRadku->isChecked() ? 2 : 0;
    // The spin box never goes below 1, so the cast to unsigned cannot wrap. Both counts are saved
    // whichever limit is active.
    l.FotoMaxPocetFotek = uint32_t(eMaxFotek->value());
    l.FotoMaxPocetRadku = uint32_t(eMaxRadku->value());
    // Already limited to 2 to 150 mm: an entry of 1 is stored as 2 and 200 as 150.
    l.FotoVyskaMm = vyska;
    l.Pismo = ePismo->currentText();
    accept();
}
