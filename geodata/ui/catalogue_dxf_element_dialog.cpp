/*
 * Lets the user pick a catalogue product for one or more placed elements and shows its details.
 * Typing in the filter starts a short timer, whose end refills the list for the form's
 * manufacturer; the refill passes a code to the selection, which looks the product up in the
 * shared catalogue and fills the texts, the page and the preview. The bindings in fVazby carry
 * values between the elements and the fields, while fKodVyberu holds the code the elements had in
 * common when they were loaded. A manufacturer's form must call NastavVyrobce in its own
 * constructor, otherwise the list stays empty.
 */
#include "geodata/ui/catalogue_dxf_element_dialog.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>

#include "canvas/ui/manufacturer_info_form.h"
#include "document/ui/element_dialogs.h"
#include "dxf/dxf_catalogue.h"
#include "platform/shell_open.h"
#include "platform/user_interaction.h"

namespace {

// Both the fixed size of the preview label and the box a picture is fitted into. The aspect ratio
// is kept, so a picture of 640 x 240 is shown as 320 x 120.
constexpr QSize kVelikostNahledu(320, 240);

/// The manufacturer's picture: its name on a coloured plate.
QPixmap ObrazekVyrobce(const QString& aVyrobce) {
    QPixmap pm(150, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Any name other than this one gets the blue plate, so a further manufacturer would need no
    // change here to be drawn.
    const bool velmaro = aVyrobce == QLatin1String("Velmaro");
    p.setBrush(velmaro ? QColor(0x2E, 0x7D, 0x32) : QColor(0x1F, 0x5A, 0x96));
    p.setPen(Qt::NoPen);
    // Inset by one pixel on each side (1 + 148 = 149 of 150, 1 + 42 = 43 of 44), so the smoothed
    // edge is not cut off by the border of the pixmap.
    p.drawRoundedRect(QRectF(1, 1, 148, 42), 8, 8);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 150, 44), Qt::AlignCenter, aVyrobce.toUpper());
    return pm;
}

}  // namespace

QImage ObrazekBezNahledu(QSize aVelikost) {
    QImage img(aVelikost, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // For the 240 pixel high preview the size below comes to 60 points. The lower bound of 1 is
    // there for very small pictures, because Qt refuses a point size of zero or less.
    QFont f(QStringLiteral("Arial"));
    // a point size of a quarter of the picture's height in pixels
    f.setPointSizeF(std::max(1.0, aVelikost.height() / 4.0));
    p.setFont(f);
    p.setPen(Qt::red);
    p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

// Builds the widgets first, then the bindings, and connects the signals last, so that filling the
// widgets here does not run the handlers. While this constructor runs, the virtual Vyrobce() is
// still the base version and returns an empty text, which is why the product list is not filled
// here.
TVlozenyPrvekDxfForm::TVlozenyPrvekDxfForm(QWidget* parent) : tFormularVazanychPoli(parent) {
    setWindowTitle(QString::fromUtf8("Vložený objekt (DXF)"));
    QGridLayout* g = NovaMrizka();

    // the left column: manufacturer, filter and the product list
    auto* levy = new QWidget(pHlavni);
    auto* l = new QVBoxLayout(levy);
    l->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(levy);
    Image1->setVisible(false);
    Image1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns the release of the left button over it
    // into the action.
    Image1->installEventFilter(this);
    l->addWidget(Image1);
    QFormLayout* f = NovyFormularBezOkraju(levy);
    l->addWidget(f->parentWidget());
    eIdVyrobce = new QComboBox(levy);
    eIdVyrobce->addItems({QStringLiteral("Brisko"), QStringLiteral("Velmaro")});
    // The user cannot change the manufacturer. The index is set by NastavVyrobce and by the
    // loading of the elements, and it is read back when the detail is shown and when the elements
    // are written.
    eIdVyrobce->setEnabled(false);
    f->addRow(QString::fromUtf8("Výrobce:"), eIdVyrobce);
    auto* radekFiltru = new QWidget(levy);
    auto* rf = new QHBoxLayout(radekFiltru);
    rf->setContentsMargins(0, 0, 0, 0);
    eFiltr = new QLineEdit(radekFiltru);
    eFiltr->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF80; }"));
    eFiltr->setToolTip(QString::fromUtf8("Zadejte hledaný text - vyfiltrovány budou výrobky, které tento text obsahují "
                                         "v kódu, názvu, popisu nebo vlastnostech"));
    eFiltrNalezeno = new QLabel(radekFiltru);
    eFiltrNalezeno->setToolTip(QString::fromUtf8("Počet výrobků, které vyhovují zadanému filtru"));
    eFiltrNalezeno->setMinimumWidth(28);
    eFiltrNalezeno->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rf->addWidget(eFiltr, 1);
    rf->addWidget(eFiltrNalezeno);
    f->addRow(QString::fromUtf8("Filtr (F4):"), radekFiltru);
    eIdVyrobku = new QListWidget(levy);
    eIdVyrobku->setMinimumSize(300, 260);
    l->addWidget(new QLabel(QString::fromUtf8("Výrobky:"), levy));
    l->addWidget(eIdVyrobku, 1);
    auto* radekPosunu = new QWidget(levy);
    auto* rp = new QHBoxLayout(radekPosunu);
    rp->setContentsMargins(0, 0, 0, 0);
    aPredchoziVyrobek = new QAction(QString::fromUtf8("Předchozí výrobek"), this);
    aPredchoziVyrobek->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    aDalsiVyrobek = new QAction(QString::fromUtf8("Další výrobek"), this);
    aDalsiVyrobek->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    aZadatFiltr = new QAction(QString::fromUtf8("Zadat filtr"), this);
    aZadatFiltr->setShortcut(QKeySequence(Qt::Key_F4));
    aInformaceOVyrobci = new QAction(QString::fromUtf8("&Informace o výrobci..."), this);
    aInformaceOVyrobci->setToolTip(QString::fromUtf8("Informace o výrobci, kontakt apod."));
    aInformaceOVyrobci->setVisible(false);
    for (QAction* a : {aPredchoziVyrobek, aDalsiVyrobek, aZadatFiltr}) {
        // A shortcut works only for an action that belongs to a widget, hence addAction on the
        // dialog as well; the filter action has no button at all and is reached by F4 alone.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    for (QAction* a : {aPredchoziVyrobek, aDalsiVyrobek}) {
        auto* b = new QToolButton(radekPosunu);
        b->setDefaultAction(a);
        rp->addWidget(b);
    }
    rp->addStretch(1);
    auto* bInfo = new QToolButton(radekPosunu);
    bInfo->setDefaultAction(aInformaceOVyrobci);
    rp->addWidget(bInfo);
    l->addWidget(radekPosunu);
    g->addWidget(levy, 0, 0);

    // the right column: the product and the display switches
    auto* pravy = new QWidget(pHlavni);
    auto* r = new QVBoxLayout(pravy);
    r->setContentsMargins(0, 0, 0, 0);
    pNahled = new QFrame(pravy);
    pNahled->setFrameShape(QFrame::StyledPanel);
    auto* pn = new QVBoxLayout(pNahled);
    pn->setContentsMargins(2, 2, 2, 2);
    imgNahled = new QLabel(pNahled);
    imgNahled->setFixedSize(kVelikostNahledu);
    imgNahled->setAlignment(Qt::AlignCenter);
    pn->addWidget(imgNahled);
    // The frame needs the filter besides the label, because a click into its margin of 2 pixels
    // arrives at the frame and not at the label inside it.
    pNahled->installEventFilter(this);
    imgNahled->installEventFilter(this);
    r->addWidget(pNahled, 0, Qt::AlignHCenter);
    QFormLayout* d = NovyFormularBezOkraju(pravy);
    r->addWidget(d->parentWidget());
    eNazev = new QLineEdit(pravy);
    eNazev->setReadOnly(true);
    d->addRow(QString::fromUtf8("Název:"), eNazev);
    ePopis = new QLineEdit(pravy);
    ePopis->setReadOnly(true);
    d->addRow(QString::fromUtf8("Popis:"), ePopis);
    eVlastnosti = new QPlainTextEdit(pravy);
    eVlastnosti->setReadOnly(true);
    eVlastnosti->setFixedHeight(96);
    d->addRow(QString::fromUtf8("Vlastnosti:"), eVlastnosti);
    eWebVyrobce = new QLabel(pravy);
    eWebVyrobce->setCursor(Qt::PointingHandCursor);
    eWebVyrobce->setStyleSheet(QStringLiteral("QLabel { color: #0645AD; text-decoration: underline; }"));
    eWebVyrobce->installEventFilter(this);
    d->addRow(QString::fromUtf8("Web výrobce:"), eWebVyrobce);
    eTisknoutVPudorysu = PridejZaskrtnutiDoFormulare(d, "Tisknout v půdorysu");
    eZobrazit3D = PridejZaskrtnutiDoFormulare(d, "Zobrazit ve 3D");
    eDopadovaPlocha = PridejSeznamDoFormulare(
        d, "Zobrazit bezpečnostní zónu:", {"- podle nastavení projektu -", "nikdy nezobrazovat", "vždy zobrazit"});
    r->addStretch(1);
    g->addWidget(pravy, 0, 1);

    fVazby.Zaskrtnuti(eTisknoutVPudorysu, &tVlozenyPrvekDxf::TisknoutVPudorysu);
    fVazby.Zaskrtnuti(eZobrazit3D, &tVlozenyPrvekDxf::Zobrazit3D);
    fVazby.Seznam(eDopadovaPlocha, &tVlozenyPrvekDxf::DopadovaPlocha);
    // the manufacturer and the product: chosen where the elements agree, written when chosen
    fVazby.Pridej(
        [this](const std::vector<tVlozenyPrvekDxf*>& t) {
            // Where the elements differ, index -1 leaves the box blank. A manufacturer that is not
            // among the two items ends the same way, since findText returns -1 for it.
            const bool vyrobce = tVazbyPoli<tVlozenyPrvekDxf>::Shodne(t, &tVlozenyPrvekDxf::IdVyrobce);
            eIdVyrobce->setCurrentIndex(vyrobce ? eIdVyrobce->findText(t.front()->IdVyrobce) : -1);
            const bool kod = tVazbyPoli<tVlozenyPrvekDxf>::Shodne(t, &tVlozenyPrvekDxf::IdVyrobku);
            // Kept apart from the list, because the list may not contain the code at this moment;
            // ObnovSeznamVyrobku tries it again at the next refill.
            fKodVyberu = kod ? t.front()->IdVyrobku : QString();
            VyberVyrobek(fKodVyberu);
        },
        [] {},
        [this](tVlozenyPrvekDxf& x, bool) {
            // A blank box or an empty code means that nothing common was chosen, so each element
            // keeps its own value. Without these tests, confirming a mixed selection would
            // overwrite all its elements.
            if (eIdVyrobce->currentIndex() >= 0) x.IdVyrobce = eIdVyrobce->currentText();
            const QString kod = VybranyVyrobek();
            // An unchanged code is skipped, so VymazBBox2D runs just for an element that really
            // gets another product.
            if (!kod.isEmpty() && kod != x.IdVyrobku) {
                x.IdVyrobku = kod;
                x.VymazBBox2D();
            }
        });

    // Starting a running timer again restarts it, so three letters typed with gaps under 100 ms
    // cause a single refill, 100 ms after the last one. The signal used is textEdited, which
    // setText does not emit.
    tmObnovitSeznamVyrobku.setSingleShot(true);
    tmObnovitSeznamVyrobku.setInterval(100);
    connect(&tmObnovitSeznamVyrobku, &QTimer::timeout, this, [this] { ObnovSeznamVyrobku(); });
    connect(eFiltr, &QLineEdit::textEdited, this, [this] { tmObnovitSeznamVyrobku.start(); });
    // a product chosen by the keys, the mouse or the program
    const auto zmenaVyrobku = [this] {
        ZobrazDetailVyrobku();
        AktualizujPosun();
    };
    // Both signals are needed. VybranyVyrobek depends on the current row and on its being
    // selected, and these two can change separately, for example when the selection is cleared
    // while the current row stays.
    connect(eIdVyrobku, &QListWidget::currentRowChanged, this, zmenaVyrobku);
    connect(eIdVyrobku, &QListWidget::itemSelectionChanged, this, zmenaVyrobku);
    connect(eIdVyrobce, &QComboBox::currentIndexChanged, this, [this] { ZobrazDetailVyrobku(); });
    connect(aPredchoziVyrobek, &QAction::triggered, this, [this] { aPredchoziVyrobekExecute(); });
    connect(aDalsiVyrobek, &QAction::triggered, this, [this] { aDalsiVyrobekExecute(); });
    connect(aZadatFiltr, &QAction::triggered, this, [this] { aZadatFiltrExecute(); });
    connect(aInformaceOVyrobci, &QAction::triggered, this, [this] { aInformaceOVyrobciExecute(); });
    NastavFormular("Vložený objekt (DXF)", 0, eIdVyrobku);
    ZobrazDetailVyrobku();
}

TVlozenyPrvekDxfForm::~TVlozenyPrvekDxfForm() = default;

// Has to be called from the constructor of the derived form, where Vyrobce() already gives that
// form's name. The box must be set before the list is refilled, because the detail takes the
// manufacturer from the box.
void TVlozenyPrvekDxfForm::NastavVyrobce(const QString& aTitulek) {
    setWindowTitle(aTitulek);
    eIdVyrobce->setCurrentIndex(eIdVyrobce->findText(Vyrobce()));
    Image1->setPixmap(ObrazekVyrobce(Vyrobce()));
    Image1->setVisible(true);
    aInformaceOVyrobci->setVisible(true);
    ObnovSeznamVyrobku();
}

// In a QListWidget an item can be current without being selected, and such an item does not count
// as chosen. The code comes from the user data, because the visible text may have the name
// appended.
QString TVlozenyPrvekDxfForm::VybranyVyrobek() const {
    const QListWidgetItem* i = eIdVyrobku->currentItem();
    return i && i->isSelected() ? i->data(Qt::UserRole).toString() : QString();
}

// An empty code skips the search, and a code that is not listed finds nothing; both leave -1,
// which removes the choice.
void TVlozenyPrvekDxfForm::VyberVyrobek(const QString& aKod) {
    int radek = -1;
    for (int i = 0; i < eIdVyrobku->count() && !aKod.isEmpty(); ++i)
        if (eIdVyrobku->item(i)->data(Qt::UserRole).toString() == aKod) radek = i;
    eIdVyrobku->setCurrentRow(radek);
    if (radek < 0) eIdVyrobku->clearSelection();
    // Called directly and not left to the signals: ObnovSeznamVyrobku blocks them during a refill,
    // and setting the row that is already current emits none.
    ZobrazDetailVyrobku();
    AktualizujPosun();
}

void TVlozenyPrvekDxfForm::ObnovSeznamVyrobku() {
    // Read before the list is cleared below. With nothing chosen, the code loaded from the
    // elements is used, so their product is chosen again as soon as the filter lists it.
    const QString vybrany = VybranyVyrobek().isEmpty() ? fKodVyberu : VybranyVyrobek();
    const QString filtr = eFiltr->text().trimmed();
    QStringList kody;
    if (!Vyrobce().isEmpty()) DxfHotoveObjekty().DejKodyVyrobku(Vyrobce(), filtr, kody);
    // The order is that of plain text, so a code A10 comes before A2.
    kody.sort();
    // Clearing and filling would otherwise announce intermediate rows and load previews for them.
    // VyberVyrobek at the end refreshes the detail once.
    const QSignalBlocker blok(eIdVyrobku);
    eIdVyrobku->clear();
    for (const QString& k : kody) {
        QString text = k;
        // A code for which the catalogue returns no object is still listed, with the code as its
        // whole text.
        if (const tDxfHotovyObjekt* o = DxfHotoveObjekty().DejHotovyObjekt(Vyrobce(), k))
            text += QStringLiteral(" - ") + o->Nazev;
        auto* i = new QListWidgetItem(text, eIdVyrobku);
        i->setData(Qt::UserRole, k);
    }
    eFiltrNalezeno->setText(QString::number(kody.size()));
    VyberVyrobek(vybrany);
}

// Takes the manufacturer from the box and not from Vyrobce(), so it also works in the base form,
// where Vyrobce() is empty. The object found belongs to the catalogue: it is kept as a plain
// pointer and never deleted here.
void TVlozenyPrvekDxfForm::ZobrazDetailVyrobku() {
    const QString kod = VybranyVyrobek();
    const QString vyrobce = eIdVyrobce->currentIndex() >= 0 ? eIdVyrobce->currentText() : QString();
    NalezenyHotovyObjekt = vyrobce.isEmpty() || kod.isEmpty() ? nullptr : DxfHotoveObjekty().DejHotovyObjekt(vyrobce, kod);
    const tDxfHotovyObjekt* o = NalezenyHotovyObjekt;
    eNazev->setText(o ? o->Nazev : QString());
    ePopis->setText(o ? o->Popis : QString());
    // Moves the view to the start of the text, so that a name longer than the field shows its
    // beginning.
    eNazev->setCursorPosition(0);
    ePopis->setCursorPosition(0);
    // The properties are one text divided by semicolons; "a;b" is shown on two lines. The
    // replacement works on a copy, as the catalogue object is constant.
    eVlastnosti->setPlainText(o ? QString(o->Podrobnosti).replace(QLatin1Char(';'), QLatin1Char('\n')) : QString());
    // the preview and the page of the catalogue's own product, never of a text the element brought
    eWebVyrobce->setText(o ? DxfHotoveObjekty().DejWebVyrobce(o->IdVyrobce, o->IdVyrobku) : QString());
    pNahled->setVisible(o != nullptr);
    if (!o) return;
    // A missing file, something other than a file, or a size of 32 MB (33554432 bytes) and more is
    // not loaded. The image then stays null, as it does when the loading fails, and the question
    // mark is drawn.
    const QString soubor = DxfHotoveObjekty().DejSouborSNahledem(o->IdVyrobce, o->IdVyrobku);
    QImage img;
    if (!soubor.isEmpty() && QFileInfo(soubor).isFile() && QFileInfo(soubor).size() < 32 * 1024 * 1024)
        img.load(soubor);
    if (!img.isNull()) {
        imgNahled->setPixmap(QPixmap::fromImage(img.scaled(kVelikostNahledu, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        pNahled->setCursor(Qt::PointingHandCursor);
    } else {
        imgNahled->setPixmap(QPixmap::fromImage(ObrazekBezNahledu(imgNahled->size())));
        pNahled->setCursor(Qt::ArrowCursor);
    }
}

// Has to agree with the two methods below. With five rows and the last one chosen, r is 4 and 4 +
// 1 < 5 fails, so the next product is disabled; with nothing chosen, both directions are open as
// long as the list has a row.
void TVlozenyPrvekDxfForm::AktualizujPosun() {
    const int r = eIdVyrobku->currentRow();
    const bool vybran = r >= 0 && !VybranyVyrobek().isEmpty();
    aPredchoziVyrobek->setEnabled(vybran ? r > 0 : eIdVyrobku->count() > 0);
    aDalsiVyrobek->setEnabled(vybran ? r + 1 < eIdVyrobku->count() : eIdVyrobku->count() > 0);
}

void TVlozenyPrvekDxfForm::aPredchoziVyrobekExecute() {
    // With nothing chosen the step starts behind the end, so of five rows it goes from 5 to row 4,
    // the last one.
    const int r = VybranyVyrobek().isEmpty() ? eIdVyrobku->count() : eIdVyrobku->currentRow();
    if (r - 1 < 0 || r - 1 >= eIdVyrobku->count()) return;
    VyberVyrobek(eIdVyrobku->item(r - 1)->data(Qt::UserRole).toString());
}

void TVlozenyPrvekDxfForm::aDalsiVyrobekExecute() {
    // With nothing chosen the step starts at -1 and leads to row 0; in an empty list 0 >= 0 ends
    // the method.
    const int r = VybranyVyrobek().isEmpty() ? -1 : eIdVyrobku->currentRow();
    if (r + 1 >= eIdVyrobku->count()) return;
    VyberVyrobek(eIdVyrobku->item(r + 1)->data(Qt::UserRole).toString());
}

void TVlozenyPrvekDxfForm::aZadatFiltrExecute() {
    eFiltr->setFocus();
    // With the old text selected, the first key typed replaces it.
    eFiltr->selectAll();
}

void TVlozenyPrvekDxfForm::OtevriWebVyrobce() {
    // With no product shown the label is empty, which gives an invalid address, and the click does
    // nothing.
    const QString adresa = eWebVyrobce->text().trimmed();
    const QUrl url(adresa, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    // only a web page: a product page is never a file, a mail or another handler
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")) || url.host().isEmpty())
        return;
    ShellOpen(adresa);
}

void TVlozenyPrvekDxfForm::aInformaceOVyrobciExecute() {
    if (Vyrobce().isEmpty()) return;
    TInformaceOVyrobciForm* f = nullptr;
    {
        // The inner block ends the wait cursor once the form has been created; otherwise it would
        // stay on while the user works in the modal form.
        tWaitCursor kurzor;
        f = VytvorFormularSInformacemi(Vyrobce().toUpper());
    }
    if (f) f->exec();
}

void TVlozenyPrvekDxfForm::showEvent(QShowEvent* e) {
    tFormularVazanychPoli::showEvent(e);
    ZobrazDetailVyrobku();
}

// Enter in a QDialog normally presses the default button. It is taken here before the base class
// sees it, so it moves the focus to the product list and the dialog stays open.
void TVlozenyPrvekDxfForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        eIdVyrobku->setFocus();
        e->accept();
        return;
    }
    tFormularVazanychPoli::keyPressEvent(e);
}

bool TVlozenyPrvekDxfForm::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == eWebVyrobce || o == pNahled || o == imgNahled) {
            OtevriWebVyrobce();
            // Returning true ends the handling of the release, so a click on the preview label is
            // not passed on to its frame and the page opens once.
            return true;
        }
        if (o == Image1) {
            aInformaceOVyrobciExecute();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && (o == eFiltr || o == eIdVyrobku)) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            eIdVyrobku->setFocus();
            return true;
        }
    }
    return tFormularVazanychPoli::eventFilter(o, e);
}

void TVlozenyPrvekDxfForm::PoNastaveni() {
    // the check boxes offer the grey state only for several elements
    ZobrazDetailVyrobku();
    AktualizujPosun();
}

void TVlozenyPrvekDxfForm::PoZapisu() { OdstranZbytecneInterniDxfZCache(); }

TVlozenyPrvekDxf_VelmaroForm::TVlozenyPrvekDxf_VelmaroForm(QWidget* parent) : TVlozenyPrvekDxfForm(parent) {
    NastavVyrobce(QString::fromUtf8("Herní prvky - Velmaro"));
}

TVlozenyPrvekDxf_BriskoForm::TVlozenyPrvekDxf_BriskoForm(QWidget* parent) : TVlozenyPrvekDxfForm(parent) {
    NastavVyrobce(QString::fromUtf8("Herní prvky - Brisko"));
}

// Ties each of the two element codes to a function that creates a new form at every call. The form
// has no parent, so whoever calls the function gets the pointer and has to take care of its
// lifetime.
void InstalujDialogyPrvkuKatalogu() {
    RegisterElementDialog(kKodVlozenyPrvekDxf_Velmaro, []() -> QDialog* { return new TVlozenyPrvekDxf_VelmaroForm(); });
    RegisterElementDialog(kKodVlozenyPrvekDxf_Brisko, []() -> QDialog* { return new TVlozenyPrvekDxf_BriskoForm(); });
}
