/*
 * Keeps the list of a user's own photos attached to one plant. The frame shows the entries of the
 * shared collection ZdrojeFotek().Vlastni that belong to the plant given to NASTAV, and opens the
 * dialog to add or edit one. The dialog changes no entry itself: it leaves the confirmed values in
 * Soubor, Popis and Typ, and the frame passes them to the collection. Table rows carry pointers to
 * the collection's entries, so each change is followed by NaplnSeznam, which replaces them.
 */
#include "plantdb/ui/own_plant_photos.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vector>

#include "canvas/image_files.h"
#include "plantdb/plant_photo_sources.h"
#include "platform/user_interaction.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// ------------------------------------------------------------ ToVlastniFotkaForm

ToVlastniFotkaForm::ToVlastniFotkaForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("oVlastniFotkaForm"));
    setWindowTitle(U("Vlastní fotografie rostliny"));
    resize(560, 460);
    auto* hl = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto* radek = new QHBoxLayout;
    eSoubor = new QLineEdit(this);
    eSoubor->setObjectName(QStringLiteral("eSoubor"));
    eSoubor->setToolTip(U("Soubor, ve kterém je fotografie uložena. Musí být ve formátu .JPG"));
    radek->addWidget(eSoubor, 1);
    auto* najit = new QPushButton(U("..."), this);
    najit->setObjectName(QStringLiteral("aNajitSoubor"));
    najit->setToolTip(U("Kliknutím se zobrazí okno pro otevření souboru s fotografií"));
    // Keeps Enter on the OK button even while this button has been focused.
    najit->setAutoDefault(false);
    najit->setMaximumWidth(36);
    radek->addWidget(najit);
    auto* lSoubor = new QLabel(U("&Soubor s fotografií:"), this);
    lSoubor->setBuddy(eSoubor);
    f->addRow(lSoubor, radek);
    ePopis = new QLineEdit(this);
    ePopis->setObjectName(QStringLiteral("ePopis"));
    ePopis->setToolTip(U("Místo, kde byl snímek pořízen, datum pořízení apod."));
    f->addRow(U("&Popis fotografie:"), ePopis);
    eTyp = new QComboBox(this);
    eTyp->setObjectName(QStringLiteral("eTyp"));
    eTyp->setMaxVisibleItems(15);
    // The items follow the enum from 0 to tfPuvod, so the combo's index is the type's number;
    // Nastav2 and OkClick rely on this.
    for (int i = 0; i <= int(tTypyFotek::tfPuvod); ++i) eTyp->addItem(NazevTypuFotky(tTypyFotek(i)));
    eTyp->setCurrentIndex(0);
    f->addRow(U("&Typ fotografie:"), eTyp);
    auto* jmena = new QVBoxLayout;
    eLat = new QLabel(this);
    eCes = new QLabel(this);
    jmena->addWidget(eLat);
    jmena->addWidget(eCes);
    f->addRow(U("Rostlina:"), jmena);
    hl->addLayout(f);
    imgNahled = new QLabel(this);
    imgNahled->setObjectName(QStringLiteral("imgNahled"));
    imgNahled->setAlignment(Qt::AlignCenter);
    // ObnovNahled asks for an image of this label's size, so the minimum also sets how small a
    // preview can get.
    imgNahled->setMinimumSize(320, 220);
    imgNahled->setFrameShape(QFrame::StyledPanel);
    hl->addWidget(imgNahled, 1);
    auto* tl = new QHBoxLayout;
    tl->addStretch(1);
    btnOk = new QPushButton(U("&OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnStorno = new QPushButton(U("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    tl->addWidget(btnOk);
    tl->addWidget(btnStorno);
    hl->addLayout(tl);
    connect(btnOk, &QPushButton::clicked, this, &ToVlastniFotkaForm::OkClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(najit, &QPushButton::clicked, this, &ToVlastniFotkaForm::NajitSoubor);
    // textChanged comes for typed text and for setText alike; Programove tells the filling by
    // Nastav2 apart from a change the preview must follow.
    connect(eSoubor, &QLineEdit::textChanged, this, [this] {
        if (!Programove) ObnovNahled();
    });
}

// Fills the fields before the dialog runs. Programove holds back the preview while the file name
// is set, and one refresh follows once all fields are in place.
void ToVlastniFotkaForm::Nastav2(const tFotka& aVlastniFotka, bool aNovy, const QString& aLat, const QString& aCes) {
    Programove = true;
    Novy = aNovy;
    eLat->setText(aLat);
    eCes->setText(aCes);
    eSoubor->setText(aVlastniFotka.Soubor);
    ePopis->setText(aVlastniFotka.Popis);
    // A type number outside the combo's items falls back to the first one.
    eTyp->setCurrentIndex(int(aVlastniFotka.Typ) < eTyp->count() ? int(aVlastniFotka.Typ) : 0);
    Programove = false;
    ObnovNahled();
}

// Runs on each change of the file name and leaves its outcome in NacteniOK. The result starts as
// failed and turns true just after a picture has been set, so an empty name, a missing file, an
// empty bitmap and an exception all end with a cleared preview.
void ToVlastniFotkaForm::ObnovNahled() {
    ProvedenoNacteni = true;
    NacteniOK = false;
    const QString soubor = eSoubor->text().trimmed();
    // Only a plain file is tried, and a failure only leaves the preview
    // empty: the text passes through folders and half-typed names as the
    // user types, and no message may take the keys that follow.
    if (!soubor.isEmpty() && QFileInfo(soubor).isFile()) {
        try {
            const tNactenyObrazek o = LoadImageFromFile(soubor, imgNahled->width(), imgNahled->height());
            if (!o.Bitmap.isNull()) {
                // The picture is fitted into the label without distortion: a 640 x 480 bitmap in a
                // 320 x 220 label becomes 293 x 220.
                imgNahled->setPixmap(QPixmap::fromImage(
                    o.Bitmap.scaled(imgNahled->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
                NacteniOK = true;
            }
        } catch (...) {
            // An exception must not leave this method, which runs from a text signal while the
            // user types.
            NacteniOK = false;
        }
    }
    // Without this the previous file's picture would stay beside the new name.
    if (!NacteniOK) imgNahled->clear();
}

void ToVlastniFotkaForm::NajitSoubor() {
    const QString f = QFileDialog::getOpenFileName(
        this, U("Připojení fotografie rostliny"), QFileInfo(eSoubor->text()).path(),
        U("Obrázky ve všech podporovaných formátech (*.jpg *.jpeg *.webp *.png *.bmp);;Obrázky ve formátu JPG (*.jpg "
          "*.jpeg);;Obrázky ve formátu WEBP (*.webp);;Obrázky ve formátu PNG (*.png);;Obrázky ve formátu BMP (*.bmp)"));
    // An empty name means the file dialog was cancelled; the fields stay as they were.
    if (f.isEmpty()) return;
    // This fires textChanged, which refreshes the preview, so no separate call is needed.
    eSoubor->setText(f);
    ePopis->setFocus();
    // The old description is selected so that typing replaces it.
    ePopis->selectAll();
}

// Checks the name and hands over the results. An empty name leaves the dialog open; a missing file
// can still be saved, but just on the answer 1, and any other answer returns to the fields.
void ToVlastniFotkaForm::OkClick() {
    const QString soubor = eSoubor->text().trimmed();
    if (soubor.isEmpty()) return;
    if (!QFileInfo::exists(soubor) &&
        AskYesNoCancel(U("Soubor %1 neexistuje. Chcete přesto pokračovat a záznam uložit?").arg(soubor)) != 1)
        return;
    // The caller reads these members after exec, so they are set before accept and stay untouched
    // by Storno.
    Soubor = soubor;
    Popis = ePopis->text().trimmed();
    // A combo without a selection reports -1, which becomes type 0.
    Typ = std::max(0, eTyp->currentIndex());
    accept();
}

// ------------------------------------------------------------ TfrVlastniFotkaFrame

TfrVlastniFotkaFrame::TfrVlastniFotkaFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frVlastniFotka"));
    auto* hl = new QVBoxLayout(this);
    auto* popis = new QLabel(
        U("Ke každé rostlině můžete připojit vlastní fotografie. Jejich seznam je zobrazen níže; pro přidání, úpravu "
          "či odstranění položek použijte tlačítka pod seznamem. Do databanky se ukládá pouze odkaz na fotografii, "
          "tj. soubor s fotografií byste neměli mazat."),
        this);
    popis->setWordWrap(true);
    hl->addWidget(popis);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(3);
    Grid->setHorizontalHeaderLabels({U("Číslo"), U("Popis fotografie"), U("Soubor s fotografií")});
    Grid->verticalHeader()->hide();
    Grid->setColumnWidth(0, 32);
    Grid->setColumnWidth(1, 256);
    Grid->setColumnWidth(2, 306);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hl->addWidget(Grid, 1);
    auto* tl = new QHBoxLayout;
    // Makes one button of the row under the table and returns it for the connections below.
    // Auto-default is off so that Enter in a surrounding dialog does not press these buttons.
    auto tlacitko = [this, tl](const char* jmeno, const char* text, const char* hint) {
        auto* b = new QPushButton(U(text), this);
        b->setObjectName(QString::fromLatin1(jmeno));
        b->setToolTip(U(hint));
        b->setAutoDefault(false);
        tl->addWidget(b);
        return b;
    };
    aPridat = tlacitko("aPridat", "Přidat", "Přidat fotografii");
    aUpravit = tlacitko("aUpravit", "Upravit", "Upravit označenou položku");
    aOdstranit = tlacitko("aOdstranit", "Odstranit", "Odstranit fotografii");
    tl->addStretch(1);
    hl->addLayout(tl);
    connect(aPridat, &QPushButton::clicked, this, &TfrVlastniFotkaFrame::Pridat);
    connect(aUpravit, &QPushButton::clicked, this, &TfrVlastniFotkaFrame::Upravit);
    connect(aOdstranit, &QPushButton::clicked, this, &TfrVlastniFotkaFrame::Odstranit);
    // Double click passes a row and a column, which Upravit does not take; it works on the current
    // row, as the button does.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, &TfrVlastniFotkaFrame::Upravit);
    // Moving to another row decides again whether editing and removing are possible.
    connect(Grid, &QTableWidget::currentCellChanged, this, &TfrVlastniFotkaFrame::ObnovAkce);
    connect(new QShortcut(QKeySequence(Qt::Key_Insert), this), &QShortcut::activated, this,
            &TfrVlastniFotkaFrame::Pridat);
    connect(new QShortcut(QKeySequence(Qt::Key_Delete), Grid), &QShortcut::activated, this,
            &TfrVlastniFotkaFrame::Odstranit);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), Grid), &QShortcut::activated, this,
            &TfrVlastniFotkaFrame::Upravit);
}

// The three numbers identify the plant both for listing and for new photos; the two names are just
// passed on to the dialog. Calling it again switches the frame to another plant.
void TfrVlastniFotkaFrame::NASTAV(uint8_t aSkupina, int16_t aCislo, int16_t aZadal, const QString& aLat,
                                  const QString& aCes) {
    Skupina = aSkupina;
    Cislo = aCislo;
    Zadal = aZadal;
    Lat = aLat;
    Ces = aCes;
    NaplnSeznam();
}

// Rebuilds the whole table from the collection and moves the selection to the first photo, also
// after an edit further down.
void TfrVlastniFotkaFrame::NaplnSeznam() {
    std::vector<const tFotka*> fotky;
    ZdrojeFotek().Vlastni.DejFotografie(Skupina, uint16_t(Cislo), uint16_t(Zadal), fotky, true);
    // The old items go first, and with them their pointers, so that selection signals during the
    // rebuild find no outdated entry.
    Grid->clearContents();
    // An empty list still shows one blank row. It has no items, so AktFotka gives null for it.
    Grid->setRowCount(std::max(1, int(fotky.size())));
    for (int i = 0; i < int(fotky.size()); ++i) {
        auto* c = new QTableWidgetItem(QString::number(i + 1));
        // The entry's address travels as a number in the first column; AktFotka turns it back into
        // a pointer. It is good as long as the collection keeps that entry.
        c->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(fotky[size_t(i)])));
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Grid->setItem(i, 0, c);
        Grid->setItem(i, 1, new QTableWidgetItem(fotky[size_t(i)]->Popis));
        Grid->setItem(i, 2, new QTableWidgetItem(fotky[size_t(i)]->Soubor));
    }
    if (!fotky.empty()) Grid->setCurrentCell(0, 0);
    // Called directly as well, because setCurrentCell sends no signal when the first cell was
    // already current, and it is skipped for an empty list.
    ObnovAkce();
}

// Null when no row is current or the current row is the blank one; otherwise a pointer to an entry
// owned by the collection, not by the table.
const tFotka* TfrVlastniFotkaFrame::AktFotka() const {
    const QTableWidgetItem* c = Grid->currentRow() >= 0 ? Grid->item(Grid->currentRow(), 0) : nullptr;
    return c ? reinterpret_cast<const tFotka*>(c->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void TfrVlastniFotkaFrame::ObnovAkce() {
    const bool je = AktFotka() != nullptr;
    aUpravit->setEnabled(je);
    aOdstranit->setEnabled(je);
}

void TfrVlastniFotkaFrame::Pridat() {
    // The new photo stays a local record until the dialog is confirmed, so a cancel leaves the
    // collection as it was.
    tFotka nova;
    nova.RostlinaSkupina = Skupina;
    // The same conversions as in NaplnSeznam, so the new entry carries the very key the list is
    // searched by.
    nova.RostlinaCislo = uint16_t(Cislo);
    nova.RostlinaZadal = uint16_t(Zadal);
    ToVlastniFotkaForm d(this);
    d.Nastav2(nova, true, Lat, Ces);
    if (d.exec() != QDialog::Accepted) return;  // a new photo not confirmed is dropped
    nova.Soubor = d.Soubor;
    nova.Popis = d.Popis;
    nova.Typ = tTypyFotek(d.Typ);
    ZdrojeFotek().Vlastni.AddItem(nova);
    ZdrojeFotek().Vlastni.Zmeneno = true;
    NaplnSeznam();
}

void TfrVlastniFotkaFrame::Upravit() {
    const tFotka* f = AktFotka();
    // Double click and the keyboard reach this method without the button, so its disabled state is
    // not enough and the blank row must be caught here.
    if (!f) return;
    ToVlastniFotkaForm d(this);
    // The dialog copies the values into its fields; the entry itself is not touched before
    // NastavVlastnosti.
    d.Nastav2(*f, false, Lat, Ces);
    if (d.exec() != QDialog::Accepted) return;
    ZdrojeFotek().Vlastni.NastavVlastnosti(f, d.Soubor, d.Popis, tTypyFotek(d.Typ));
    NaplnSeznam();
}

void TfrVlastniFotkaFrame::Odstranit() {
    const tFotka* f = AktFotka();
    if (!f) return;
    // Just the answer 1 removes the entry; No and Cancel both keep it.
    if (AskYesNoCancel(U("Opravdu chcete odstranit odkaz na fotografii?")) != 1) return;
    ZdrojeFotek().Vlastni.DeleteItem(f);
    // The table still holds the removed entry's address until this refill, so nothing may read the
    // selection in between.
    NaplnSeznam();
}
