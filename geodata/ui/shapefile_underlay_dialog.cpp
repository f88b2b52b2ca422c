/*
 * Edits one or several shapefile underlays through bound fields plus a few controls handled by
 * hand. A newly chosen file is read into TmpEsri, which takes precedence over the edited element's
 * own container when extents are shown or a shift is proposed. Edits of the X or Y shift run
 * ZmenilPosun, which keeps the outcome of the S-JTSK recognition in members; PrectiOvladace later
 * uses it to ask for confirmation before the bound fields are read. ZapisNavic then stores the
 * path and the note, which have no binding. Programove mutes the recognition while Nastav fills
 * the controls.
 */
#include "geodata/ui/shapefile_underlay_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "core/expression.h"
#include "core/number_format.h"
#include "core/ui/number_edits.h"
#include "document/project.h"
#include "document/ui/element_dialogs.h"
#include "geodata/ui/jtsk_shift.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// The position in this table is the kind's number: the combo box is filled in this order, its
// index is returned as the kind, and ObrazekSymbolu draws by the same numbers. Reordering the
// names would change the meaning of stored values.
const char* const kSymboly[] = {"tečka", "kolečko", "rovný křížek", "šikmý křížek", "trojúhelník", "čtverec"};

/// The symbol of a kind drawn in a small picture in the colour.
QIcon ObrazekSymbolu(int aDruh, const QColor& aBarva) {
    QPixmap p(16, 16);
    // A new QPixmap has undefined content, so it is cleared before anything is painted on it.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(aBarva, 1.2));
    const QPointF s(8, 8);
    // Half the symbol's size: around the centre (8, 8) the shapes reach from 3 to 13, which leaves
    // room for the pen's width inside the 16 pixels.
    const double h = 5;
    switch (aDruh) {
        case 0:
            g.setBrush(aBarva);
            g.drawEllipse(s, 1.2, 1.2);
            break;
        case 1: g.drawEllipse(s, h, h); break;
        case 2:
            g.drawLine(QPointF(s.x() - h, s.y()), QPointF(s.x() + h, s.y()));
            g.drawLine(QPointF(s.x(), s.y() - h), QPointF(s.x(), s.y() + h));
            break;
        case 3:
            g.drawLine(QPointF(s.x() - h, s.y() - h), QPointF(s.x() + h, s.y() + h));
            g.drawLine(QPointF(s.x() - h, s.y() + h), QPointF(s.x() + h, s.y() - h));
            break;
        case 4: {
            // An equilateral triangle inscribed in a circle of radius h, using cos 30° = 0.866 and
            // sin 30° = 0.5. With h = 5 the apex is (8, 3) and the base corners are (12.33, 10.5)
            // and (3.67, 10.5); y grows downwards, so the apex points up.
            const QPointF t[] = {
                {s.x(), s.y() - h}, {s.x() + 0.866 * h, s.y() + 0.5 * h}, {s.x() - 0.866 * h, s.y() + 0.5 * h}};
            g.drawPolygon(t, 3);
            break;
        }
        case 5: g.drawRect(QRectF(s.x() - h, s.y() - h, 2 * h, 2 * h)); break;
        // An unknown kind gives an empty transparent picture rather than an error.
        default: break;
    }
    return QIcon(p);
}

// The button takes its text, tooltip and enabled state from the action, so code that enables or
// disables the action needs no access to the button.
QToolButton* Tlacitko(QAction* a, QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// The asterisk means "no value" and stays until ZobrazExtremy has a container to read from.
QLabel* Hodnota(QWidget* rodic) {
    auto* l = new QLabel(QStringLiteral("*"), rodic);
    l->setMinimumWidth(90);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// The tooltip repeats the text, so a long coordinate can be read even where the label cuts it off.
void NastavPopisek(QLabel* l, const QString& t) {
    l->setText(t);
    l->setToolTip(t);
}

QString Cislo2(double v) { return FormatFloatValue(QStringLiteral("%.2n"), v, UserNumberFormat()); }

}  // namespace

TfrZobrazeniBoduFrame::TfrZobrazeniBoduFrame(QWidget* parent) : QWidget(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    eSymbol = new QComboBox(this);
    eSymbol->setToolTip(QStringLiteral("Symbol pro zobrazení bodů"));
    eSymbol->setMaxVisibleItems(20);
    // The pictures take the text colour of this moment; a later change of the palette does not
    // redraw them.
    const QColor barva = eSymbol->palette().color(QPalette::Text);
    // The count 6 has to agree with the length of kSymboly, with the cases in ObrazekSymbolu and
    // with the range accepted by SetHodnota.
    for (int i = 0; i < 6; ++i) eSymbol->addItem(ObrazekSymbolu(i, barva), QString::fromUtf8(kSymboly[i]));
    l->addWidget(eSymbol);
}

// Builds the controls and binds them to member pointers of the element; no element is known yet,
// so the values come only with Nastav. A control must exist before its binding is made, which is
// why the bindings stand at the end.
TVlozenyPodkladShpForm::TVlozenyPodkladShpForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setObjectName(QStringLiteral("TVlozenyPodkladShpForm"));
    auto* g = NovaMrizka();
    QWidget* w = pHlavni;

    aNajitSoubor = new QAction(QStringLiteral("..."), this);
    aNajitSoubor->setShortcut(Qt::Key_F3);
    aNajitSoubor->setToolTip(QStringLiteral("Připojit podklad v souboru..."));
    addAction(aNajitSoubor);
    aPosunPodleExtremu = new QAction(QStringLiteral("Nastavit posun"), this);
    aPosunPodleGpsPozice = new QAction(QStringLiteral("Posun dle GPS"), this);
    aPosunPodleGpsPozice->setToolTip(QStringLiteral("Nastavit posun podle GPS pozice pozemku"));
    aPrevzitDoporuceneOtoceni = new QAction(QStringLiteral("Použít doporučené otočení"), this);
    connect(aNajitSoubor, &QAction::triggered, this, [this] { aNajitSouborExecute(); });
    connect(aPosunPodleExtremu, &QAction::triggered, this, [this] { aPosunPodleExtremuExecute(); });
    connect(aPosunPodleGpsPozice, &QAction::triggered, this, [this] { aPosunPodleGpsPoziceExecute(); });
    connect(aPrevzitDoporuceneOtoceni, &QAction::triggered, this, [this] { aPrevzitDoporuceneOtoceniExecute(); });

    // file, note, symbol, type, coding
    auto* fSoubor = NovaSkupina(g, nullptr, 0, 0, 1, 2);
    eSoubor = new QLineEdit(w);
    eSoubor->setMinimumWidth(420);
    auto* radekSouboru = new QHBoxLayout;
    radekSouboru->addWidget(eSoubor);
    // A button of its own: an action's text loses its "..." on a tool button.
    auto* najit = new QPushButton(QStringLiteral("..."), w);
    najit->setToolTip(aNajitSoubor->toolTip());
    najit->setFixedWidth(34);
    // The click goes through the action, so the button and F3 take the same path.
    connect(najit, &QPushButton::clicked, aNajitSoubor, &QAction::trigger);
    radekSouboru->addWidget(najit);
    auto* popisekSouboru = new QLabel(QStringLiteral("&Soubor s podkladem:"), w);
    popisekSouboru->setBuddy(eSoubor);
    fSoubor->addRow(popisekSouboru, radekSouboru);
    ePoznamkaKPodkladu = new QLineEdit(w);
    fSoubor->addRow(QStringLiteral("&Poznámka k podkladu:"), ePoznamkaKPodkladu);
    frSymbolBodu = new TfrZobrazeniBoduFrame(w);
    fSoubor->addRow(QStringLiteral("Symbol pro zobrazení jednotlivých bodů:"), frSymbolBodu);
    eShapeType = new QLineEdit(w);
    eShapeType->setReadOnly(true);
    fSoubor->addRow(QStringLiteral("Typ:"), eShapeType);
    eKodovaniZnakuVDbf = new QComboBox(w);
    // The order matters: the index is bound to KodovaniZnakuVDbf, and aNajitSouborExecute sets it
    // directly from the coding found beside the file, 0 for Windows-1250 and 1 for UTF-8.
    eKodovaniZnakuVDbf->addItems({QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")});
    fSoubor->addRow(QStringLiteral("Kódování znaků v připojené tabulce .dbf:"), eKodovaniZnakuVDbf);

    // placement: shift, extremes, middles
    auto* umisteni = new QGroupBox(QStringLiteral("Umístění připojeného podkladu [m]:"), w);
    g->addWidget(umisteni, 1, 0, 1, 2);
    auto* gu = new QGridLayout(umisteni);
    QFormLayout* fp = nullptr;
    // The helper creates the three shift edits and hands back their form layout in fp; both are
    // used further down, so this call has to come first.
    auto* posun = SkupinaPosunu(umisteni, ePosunX, ePosunY, ePosunZ, fp);
    fp->addRow(Tlacitko(aPosunPodleGpsPozice, posun));
    gu->addWidget(posun, 0, 0);
    auto* extremy = new QGroupBox(QStringLiteral("Extrémy (min. a max.):"), umisteni);
    auto* ge = new QGridLayout(extremy);
    eX1 = Hodnota(extremy), eX2 = Hodnota(extremy), eY1 = Hodnota(extremy), eY2 = Hodnota(extremy);
    eZ1 = Hodnota(extremy), eZ2 = Hodnota(extremy);
    const std::pair<const char*, std::pair<QLabel*, QLabel*>> radky[] = {
        {"X:", {eX1, eX2}}, {"Y:", {eY1, eY2}}, {"Z:", {eZ1, eZ2}}};
    for (int i = 0; i < 3; ++i) {
        ge->addWidget(new QLabel(QString::fromLatin1(radky[i].first), extremy), i, 0);
        ge->addWidget(radky[i].second.first, i, 1);
        ge->addWidget(radky[i].second.second, i, 2);
    }
    // The row below the three axes, spanning the columns of the minimum and the maximum.
    ge->addWidget(Tlacitko(aPosunPodleExtremu, extremy), 3, 1, 1, 2, Qt::AlignRight);
    gu->addWidget(extremy, 0, 1);
    auto* stred = new QGroupBox(QStringLiteral("Střed:"), umisteni);
    auto* gs = new QFormLayout(stred);
    eStredX = Hodnota(stred), eStredY = Hodnota(stred), eStredZ = Hodnota(stred);
    gs->addRow(QStringLiteral("X:"), eStredX);
    gs->addRow(QStringLiteral("Y:"), eStredY);
    gs->addRow(QStringLiteral("Z:"), eStredZ);
    gu->addWidget(stred, 0, 2);

    // rotation
    auto* otoceni = new QGroupBox(QStringLiteral("Otočení připojeného podkladu:"), w);
    g->addWidget(otoceni, 2, 0, 1, 2);
    auto* fo = new QGridLayout(otoceni);
    eRotace = new QLineEdit(QStringLiteral("0"), otoceni);
    eRotace->setToolTip(
        QStringLiteral("Zadejte úhel [°] otočení podkladu. Kladná čísla otáčejí ve směru hodinových ručiček."));
    eRotaceDoporucena = new QLineEdit(QStringLiteral("0"), otoceni);
    eRotaceDoporucena->setReadOnly(true);
    fo->addWidget(new QLabel(QStringLiteral("Otočení podkladu [°]:"), otoceni), 0, 0);
    fo->addWidget(eRotace, 0, 1);
    fo->addWidget(new QLabel(QStringLiteral("Doporučené otočení [°]:"), otoceni), 1, 0);
    fo->addWidget(eRotaceDoporucena, 1, 1);
    fo->addWidget(Tlacitko(aPrevzitDoporuceneOtoceni, otoceni), 1, 2);
    auto* t1 = new QLabel(QStringLiteral("Kladná čísla otočí podklad ve směru hodinových ručiček, záporná proti "
                                         "směru hodinových ručiček."),
                          otoceni);
    auto* t2 = new QLabel(
        QStringLiteral("U podkladů v JTSK je vhodné použít doporučené otočení, aby byl sever nahoře."), otoceni);
    t1->setWordWrap(true);
    t2->setWordWrap(true);
    fo->addWidget(t1, 2, 0, 1, 3);
    fo->addWidget(t2, 3, 0, 1, 3);

    // plan and 3D
    auto* f2 = NovaSkupina(g, "Půdorys:", 3, 0);
    eZobrazit2D = PridejZaskrtnuti(f2, "Zobrazit v půdorysu", &tVlozenyPodkladShp::Zobrazit2D);
    eBarva2D = PridejBarvu(f2, "Barva v půdorysu", &tVlozenyPodkladShp::Barva2DBgra, true);
    eSymbolBodu2DVelikostPx = PridejCele(f2, "Velikost symbolu bodů [px]:", &tVlozenyPodkladShp::SymbolBodu2DVelikostPx,
                                         {0, kNejvetsiSymbolBodu2DPx},
                                         "Velikost symbolu v pixelech (nepodléhá změně měřítka)", tCteni::Povinne);
    auto* f3 = NovaSkupina(g, "3D zobrazení:", 3, 1);
    eZobrazit3D = PridejZaskrtnuti(f3, "Zobrazit ve 3D", &tVlozenyPodkladShp::Zobrazit3D);
    eBarva3D = PridejBarvu(f3, "Barva ve 3D", &tVlozenyPodkladShp::Barva3DBgra, true);
    eSymbolBodu3DVelikostM = PridejRealne(f3, "Velikost symbolu bodů [m]:", &tVlozenyPodkladShp::SymbolBodu3DVelikostM,
                                          {0, kNejvetsiSymbolBodu3DM}, "Velikost symbolu v metrech", tCteni::Povinne);

    // the shift of a national grid's underlay goes beyond any one element's size
    constexpr tMez kPosunPodkladu{-vazby_poli::kBezMeze, vazby_poli::kBezMeze, kNejvetsiSouradnice};
    constexpr tMez kOtoceniPodkladu{-vazby_poli::kBezMeze, vazby_poli::kBezMeze, kNejvetsiOtoceniPodkladu};
    // The shift and the rotation must be filled in (Povinne) and are bound without an open lower
    // or upper bound of their own; the third number of each tMez is the limit named for that
    // quantity.
    fVazby.Realne(ePosunX, &tVlozenyPodkladShp::PosunX, kPosunPodkladu, tCteni::Povinne);
    fVazby.Realne(ePosunY, &tVlozenyPodkladShp::PosunY, kPosunPodkladu, tCteni::Povinne);
    fVazby.Realne(ePosunZ, &tVlozenyPodkladShp::PosunZ, kPosunPodkladu, tCteni::Povinne);
    fVazby.Realne(eRotace, &tVlozenyPodkladShp::Rotace, kOtoceniPodkladu, tCteni::Povinne);
    fVazby.Seznam(frSymbolBodu->eSymbol, &tVlozenyPodkladShp::SymbolBodu);
    fVazby.Seznam(eKodovaniZnakuVDbf, &tVlozenyPodkladShp::KodovaniZnakuVDbf);

    // The recognition reads only X and Y, so ePosunZ is not watched. The shape type changes when
    // ZobrazExtremy shows another kind of file, and that reruns it as well. During Nastav the
    // signals are ignored, because the shift would be judged while only some of the fields are
    // filled.
    for (QLineEdit* e : {ePosunX, ePosunY, eShapeType, eSymbolBodu2DVelikostPx, eSymbolBodu3DVelikostM})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!Programove) ZmenilPosun();
        });
    NastavFormular("Připojený podklad SHP (shape file)", 0, eSoubor);
}

TVlozenyPodkladShpForm::~TVlozenyPodkladShpForm() = default;

// Fills the form from the selection. Programove stays set until all the controls have their
// values, and ZmenilPosun then runs once on the complete state.
void TVlozenyPodkladShpForm::Nastav(tPrvky& av, iOknoProjektu* aOkno, bool aNovy) {
    Programove = true;
    tFormularVazanychPoli::Nastav(av, aOkno, aNovy);
    const auto t = PrvkyDruhu<tVlozenyPodkladShp>(v);
    // Opened from the list window the dialog knows its project by the elements.
    if (!CelyProjekt() && !t.empty()) NastavProjekt(dynamic_cast<tProjekt*>(t.front()->DejProjekt()));
    // Pr can be null here; ZmenilPosun then keeps the GPS action disabled.
    Pr = CelyProjekt();
    if (!t.empty()) {
        // Several elements show a common path only when all of them agree. With "a.shp" and
        // "b.shp" the field stays empty, and ZapisNavic reads an empty field as "leave each path
        // alone".
        eSoubor->setText(VsechnyShodne(t, [](const tVlozenyPodkladShp& x) { return x.Soubor; }) ? t.front()->Soubor
                                                                                                : QString());
        ePoznamkaKPodkladu->setText(VsechnyShodne(t, [](const tVlozenyPodkladShp& x) { return x.PoznamkaKPodkladu; })
                                        ? t.front()->PoznamkaKPodkladu
                                        : QString());
    }
    // Several elements can disagree, so the boxes get a partly checked state; a single element
    // keeps plain two-state boxes.
    eZobrazit2D->setTristate(t.size() > 1);
    eZobrazit3D->setTristate(t.size() > 1);
    // Borrowed from the element, not owned. Several elements have no common extent, so the pointer
    // is null and the labels show asterisks until a file is chosen.
    VstupEsri = t.size() == 1 ? t.front()->EsriShp() : nullptr;
    ZobrazExtremy();
    Programove = false;
    ZmenilPosun();
}

// The selection is held in a member because it has to outlast this call; the next call of Nastav1
// replaces it.
void TVlozenyPodkladShpForm::Nastav1(tVlozenyPodkladShp* aPrvek, iOknoProjektu* aOkno, bool aNovy) {
    InterniVyber = std::make_unique<tPrvky>();
    InterniVyber->Add(aPrvek, false);
    Nastav(*InterniVyber, aOkno, aNovy);
}

// For a new underlay without a path the file choice is queued by a zero timer, so it opens from
// the event loop after this handler has returned and not in the middle of showing the form.
void TVlozenyPodkladShpForm::showEvent(QShowEvent* e) {
    tFormularVazanychPoli::showEvent(e);
    // A new underlay starts with the choice of its file.
    if (Novy && !NeniPrvne && eSoubor->text().isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Checked again because the form may have been closed, or the file dialog opened by
            // F3, before the timer fired.
            if (isVisible() && !NeniPrvne) aNajitSouborExecute();
        });
}

// Starts from the path now in the field and writes aSoubor only when a file was accepted; after a
// cancel the caller's string is untouched.
bool TVlozenyPodkladShpForm::VyberSoubor(QString& aSoubor) {
    const QFileInfo f(eSoubor->text().trimmed());
    QFileDialog d(this, QStringLiteral("Soubor s podkladem"), f.absolutePath(),
                  QStringLiteral("Podklady SHP (shape file) (*.shp)"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setDefaultSuffix(QStringLiteral("shp"));
    if (!eSoubor->text().trimmed().isEmpty()) d.selectFile(f.fileName());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    aSoubor = d.selectedFiles().front();
    return true;
}

void TVlozenyPodkladShpForm::aNajitSouborExecute() {
    // Remembered before the flag is set, since the flag has to be up before the file dialog opens:
    // the timer of showEvent then does not open a second one.
    const bool prvne = !NeniPrvne;
    NeniPrvne = true;
    QString soubor;
    if (!VyberSoubor(soubor)) {
        // Cancelling the very first choice of a new underlay closes the whole form, as there is
        // nothing to edit; any later cancel only returns. The rejection is queued so that this
        // method finishes first.
        if (prvne && Novy) QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    const tWaitCursor kurzor;
    eSoubor->setText(soubor);
    // A note already written is kept. The proposal drops only the last suffix: "plot.old.shp"
    // gives "plot.old".
    if (ePoznamkaKPodkladu->text().isEmpty()) ePoznamkaKPodkladu->setText(QFileInfo(soubor).completeBaseName());
    try {
        // The file is read into a local container and moved to TmpEsri only after success, so a
        // failed read keeps the container chosen before, together with the extremes shown from it.
        auto shp = std::make_unique<tEsriShp>();
        shp->NactiZeSouboru(soubor);
        TmpEsri = std::move(shp);
    } catch (const std::exception& e) {
        // The extremes keep their texts; the dialog stays open.
        ShowError(ExceptionMessage(e));
        return;
    }
    // Has to follow the move into TmpEsri, because the labels are filled from there.
    ZobrazExtremy();
    // Records of other kinds are passed over when reading: an underlay of
    // such a file alone would show nothing, and the user would not know why.
    if (TmpEsri->Count() == 0)
        ShowWarning(QStringLiteral("V souboru není žádný tvar, který by podklad mohl zobrazit (typ souboru: %1). "
                                   "Zobrazit lze body, čáry, polygony, čáry s výškou a body s výškou.")
                        .arg(tEsriShp::DejNazevTypuTvaru(TmpEsri->ShapeType)));
    // The set's own files say how its table is coded (a table of a GIS
    // program in UTF-8 has no mark of it in the table itself) and in what
    // its coordinates are: degrees would be placed as metres, a few metres
    // from the origin, and the underlay would show in the wrong place.
    const tEsriShp::tPopisSady popis = tEsriShp::PopisSady(soubor);
    // Without a recognised coding the current choice in the list stays as it is.
    if (popis.Kodovani) eKodovaniZnakuVDbf->setCurrentIndex(*popis.Kodovani);
    if (!popis.CiziKodovaStranka.isEmpty())
        ShowWarning(QStringLiteral("Tabulka .dbf podkladu je podle souboru .cpg v kódování \"%1\", které podklad "
                                   "neumí přečíst; texty v ní se mohou zobrazit chybně.")
                        .arg(popis.CiziKodovaStranka));
    if (!popis.ZemepisnySystem.isEmpty())
        ShowWarning(QStringLiteral("Souřadnice podkladu jsou zeměpisné, ve stupních (souřadný systém %1 podle "
                                   "souboru .prj). Podklad umisťuje souřadnice v metrech, zobrazil by se proto na "
                                   "nesprávném místě a v nesprávném měřítku. Převeďte soubor v programu GIS do "
                                   "souřadného systému S-JTSK (EPSG 5514).")
                        .arg(popis.ZemepisnySystem));
    // With the note selected, typing at once replaces the proposed name.
    ePoznamkaKPodkladu->setFocus();
    ePoznamkaKPodkladu->selectAll();
}

// Shows the extent, the middle and the shape type of the container in use, or asterisks and an
// empty type when there is none.
void TVlozenyPodkladShpForm::ZobrazExtremy() {
    const tEsriShp* s = TmpEsri ? TmpEsri.get() : VstupEsri;
    const auto dvojice = [&](QLabel* a, QLabel* b, QLabel* stred, double od, double po) {
        // The bounds are shown only for a real range, while the middle needs just a container. A
        // flat file with ZMin = ZMax = 0 therefore shows asterisks for both Z bounds and a middle
        // of 0.
        const bool ok = s && od < po;
        NastavPopisek(a, ok ? Cislo2(od) : QStringLiteral("*"));
        NastavPopisek(b, ok ? Cislo2(po) : QStringLiteral("*"));
        NastavPopisek(stred, s ? Cislo2((od + po) / 2) : QStringLiteral("*"));
    };
    if (s) {
        dvojice(eX1, eX2, eStredX, s->XMin, s->XMax);
        dvojice(eY1, eY2, eStredY, s->YMin, s->YMax);
        dvojice(eZ1, eZ2, eStredZ, s->ZMin, s->ZMax);
    } else {
        // The zeros are never displayed: without a container the lambda writes asterisks whatever
        // the numbers are.
        dvojice(eX1, eX2, eStredX, 0, 0);
        dvojice(eY1, eY2, eStredY, 0, 0);
        dvojice(eZ1, eZ2, eStredZ, 0, 0);
    }
    eShapeType->setText(s ? tEsriShp::DejNazevTypuTvaru(s->ShapeType) : QString());
}

// Judges the shift by the texts of the edits, not by the element, so it follows the typing. The
// outcome stays in PosunOdhadnutNaJtsk, PosunX and PosunY for the question in PrectiOvladace,
// which relies on this method having run after the last change.
void TVlozenyPodkladShpForm::ZmenilPosun() {
    QString doporucena;
    PosunOdhadnutNaJtsk = RozpoznejPosunJtsk(ePosunX->text(), ePosunY->text(), PosunX, PosunY, doporucena);
    eRotaceDoporucena->setText(doporucena);
    QPalette p = eRotaceDoporucena->palette();
    // Green marks a recognised shift. Otherwise the background comes back from the form's own
    // palette, because the edit's palette may still hold the green.
    p.setColor(QPalette::Base, PosunOdhadnutNaJtsk ? QColor(Qt::green) : palette().color(QPalette::Base));
    eRotaceDoporucena->setPalette(p);
    aPrevzitDoporuceneOtoceni->setEnabled(PosunOdhadnutNaJtsk);
    // Needs both a project and a GPS position entered in it.
    aPosunPodleGpsPozice->setEnabled(Pr && Pr->Vykres.JeGpsPoziceZadana());
}

// Proposes a shift in whole metres. XMin = -742350.5 and XMax = -742250.1 have the middle
// -742300.3, which is cut towards zero to -742300.
void TVlozenyPodkladShpForm::aPosunPodleExtremuExecute() {
    const tEsriShp* s = TmpEsri ? TmpEsri.get() : VstupEsri;
    if (!s) return;
    const auto cele = [](double v) { return FloatToStr(std::trunc(v)); };
    // An axis whose bounds are reversed has no usable extent and its edit is left alone. Equal
    // bounds are accepted here, unlike in ZobrazExtremy, so a single point gives its own position.
    if (s->XMax >= s->XMin) ePosunX->setText(cele((s->XMin + s->XMax) / 2));
    if (s->YMax >= s->YMin) ePosunY->setText(cele((s->YMin + s->YMax) / 2));
    // Heights starting at or below zero use the minimum itself, so a file with all heights 0 gets
    // the shift 0. Above zero the middle is taken: 210.4 to 230.8 gives 220.
    if (s->ZMax >= s->ZMin) ePosunZ->setText(cele(s->ZMin <= 0 ? s->ZMin : (s->ZMin + s->ZMax) / 2));
}

void TVlozenyPodkladShpForm::aPosunPodleGpsPoziceExecute() {
    // The action is disabled without a project; the test covers a direct call of this public
    // method.
    if (Pr) PosunPodleGpsPozice(*Pr, ePosunX, ePosunY);
}

void TVlozenyPodkladShpForm::aPrevzitDoporuceneOtoceniExecute() { eRotace->setText(eRotaceDoporucena->text()); }

void TVlozenyPodkladShpForm::PrectiOvladace() {
    // Moving the focus away ends the editing of the current field before its value is read.
    if (OK) OK->setFocus();
    // Asked before the base class reads the controls: the call receives the rotation edit itself,
    // so a rotation put there is still read below. A refusal throws tAbort while no bound field
    // has been read yet.
    if (PosunOdhadnutNaJtsk && !PotvrdPosunJtsk(Pr, PosunX, PosunY, eRotace, eRotaceDoporucena->text()))
        throw tAbort();
    tFormularVazanychPoli::PrectiOvladace();
}

// Adds the path and the note to one element. An empty path with several elements means that their
// paths differ or were not given, and the method returns without touching them.
void TVlozenyPodkladShpForm::ZapisNavic(tVlozenyPodkladShp& x) {
    if (!Vyplneno(eSoubor->text()) && VicePrvku()) return;
    const QString soubor = eSoubor->text().trimmed();
    if (soubor != x.Soubor) {
        // Only a changed path discards the loaded data, since it belongs to the old file;
        // confirming the form without a new path keeps it. TmpEsri is not handed over to the
        // element.
        x.Soubor = soubor;
        x.OdstranNactenyPodklad();
    }
    x.PoznamkaKPodkladu = ePoznamkaKPodkladu->text().trimmed();
}

void InstalujDialogPodkladuShp() {
    // A factory is registered, not a form: each call creates a new form without a parent.
    RegisterElementDialog(kKodVlozenyPodkladShp, []() -> QDialog* { return new TVlozenyPodkladShpForm(); });
}
