/*
 * Edits the definition of a user texture, or creates one from a picture file. Nastav stores the
 * caller's pointer and must come before the window is shown; for a new texture the first showEvent
 * then opens the picture choice. The loaded picture and the start point live in the form, and the
 * preview widget reads both and moves the point. aOkExecute checks the input, stores a new picture
 * in the texture folder and fills the definition last, so cancelling or an error leaves it
 * unchanged.
 */
#include "canvas/ui/user_texture_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/image_object.h"
#include "canvas/user_textures.h"
#include "core/atomic_save.h"
#include "core/byte_utils.h"
#include "core/expression.h"
#include "core/number_format.h"
#include "platform/errors.h"
#include "platform/exception_boundary.h"
#include "platform/user_interaction.h"

/// The picture tiled from the dialog's start point, one tile marked by two
/// brackets; dragging with the left button moves the start point.
class tNahledVlastniTextury : public QWidget {
public:
    explicit tNahledVlastniTextury(TTexturaVlastniForm* aForm) : QWidget(aForm), fForm(aForm) {
        setMinimumSize(320, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setCursor(Qt::SizeAllCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const tObrazek* o = fForm->Obrazek();
        // Without a usable picture only the dark background shows.
        if (!o || !o->JePlatny()) return;
        const QPoint z = fForm->Pocatek;
        o->FillRect(p, rect(), z.x(), z.y());
        // brackets with an inverting pen, so they show on any picture
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, 1));
        const int w = o->Width(), h = o->Height();
        // The upper bracket spans one tile's width and the left one its height. With the start at
        // (20, 30) and a 100 x 50 picture, the upper line runs from (20, 23) to (120, 23) and the
        // left one from (13, 30) to (13, 80).
        p.drawLine(z.x(), z.y() - 7, z.x() + w, z.y() - 7);
        p.drawLine(z.x(), z.y() - 10, z.x(), z.y() - 5);
        p.drawLine(z.x() + w, z.y() - 10, z.x() + w, z.y() - 5);
        p.drawLine(z.x() - 7, z.y(), z.x() - 7, z.y() + h);
        p.drawLine(z.x() - 10, z.y(), z.x() - 5, z.y());
        p.drawLine(z.x() - 10, z.y() + h, z.x() - 5, z.y() + h);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) fTah = e->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A move event has no button of its own, so the held buttons are tested.
        if (!(e->buttons() & Qt::LeftButton)) return;
        const QPoint bod = e->position().toPoint();
        // Adds just the step since the last event. A press at x = 10 followed by moves to 15 and
        // 18 adds 5 and 3; without renewing fTah the first 5 would count twice.
        fForm->Pocatek += bod - fTah;
        fTah = bod;
        update();
    }

private:
    TTexturaVlastniForm* fForm;
    QPoint fTah;
};

TTexturaVlastniForm::TTexturaVlastniForm(const tDefiniceVlastnichTextur& aProgramove, QWidget* parent)
    : TVzorBezPaneluOkForm(parent), fProgramove(aProgramove) {
    setObjectName(QStringLiteral("TTexturaVlastniForm"));
    setWindowTitle(QString::fromUtf8("Vlastní textura"));
    auto* hlavni = new QHBoxLayout(pHlavni);
    auto* pole = new QFormLayout;
    ePuvodni = new QLineEdit(pHlavni);
    ePuvodni->setReadOnly(true);
    ePuvodni->setMinimumWidth(260);
    pole->addRow(QString::fromUtf8("Původní umístění:"), ePuvodni);
    xVelikostZdroj = new QLabel(QStringLiteral("?"), pHlavni);
    pole->addRow(QString::fromUtf8("Původní velikost (px):"), xVelikostZdroj);
    xVelikostNova = new QLabel(QStringLiteral("?"), pHlavni);
    pole->addRow(QString::fromUtf8("Nová velikost (px):"), xVelikostNova);
    eSoubor = new QLineEdit(pHlavni);
    pole->addRow(QString::fromUtf8("&Soubor ve složce textur:"), eSoubor);
    eFormat = new QComboBox(pHlavni);
    eFormat->addItems({QString::fromUtf8("BMP (bez ztráty kvality)"), QString::fromUtf8("JPEG")});
    eFormat->setCurrentIndex(0);
    // The format is locked at BMP, in line with aOkExecute, which stores the bytes from DejBmp.
    eFormat->setEnabled(false);
    pole->addRow(QString::fromUtf8("Formát:"), eFormat);
    eNazev = new QLineEdit(pHlavni);
    pole->addRow(QString::fromUtf8("&Název:"), eNazev);
    eKategorie = new QComboBox(pHlavni);
    eKategorie->setEditable(true);
    pole->addRow(QString::fromUtf8("&Kategorie:"), eKategorie);
    eSirka = new QLineEdit(pHlavni);
    pole->addRow(QString::fromUtf8("Šířka textury (m):"), eSirka);
    eVyska = new QLineEdit(pHlavni);
    // The height follows from the width and the picture's proportions, so it is not typed.
    eVyska->setReadOnly(true);
    pole->addRow(QString::fromUtf8("Výška textury (m):"), eVyska);
    auto* vlevo = new QVBoxLayout;
    vlevo->addLayout(pole);
    vlevo->addWidget(new QLabel(
        QString::fromUtf8("Tažením myší v náhledu posunete obrázek;\nznačky nad ním a vlevo ukazují jednu dlaždici."),
        pHlavni));
    vlevo->addStretch(1);
    hlavni->addLayout(vlevo);
    Nahled = new tNahledVlastniTextury(this);
    hlavni->addWidget(Nahled, 1);

    // FormCreate
    eKategorie->addItems(fProgramove.DejKategorie());
    // Adding items selects the first one. Clearing that makes the user choose or type a category,
    // since aOkExecute refuses an empty one.
    eKategorie->setCurrentIndex(-1);
    connect(eSirka, &QLineEdit::textChanged, this, [this] { UkazVysku(); });
    // Drops what the base class connected from this button to the dialog, so that it cannot close
    // the window past the checks in aOkExecute.
    disconnect(btnOk, nullptr, this, nullptr);
    connect(btnOk, &QPushButton::clicked, this, Guarded([this] { aOkExecute(); }));
    // Kept as a replaceable function; an empty result means that no picture was chosen.
    VyberObrazek = [this] {
        QFileDialog d(this, QString::fromUtf8("Otevření obrázku"));
        d.setNameFilter(SupportedImagesFilter());
        d.setFileMode(QFileDialog::ExistingFile);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    resize(900, 460);
}

// Defined here, where tObrazek is a complete type, as deleting the held picture requires.
TTexturaVlastniForm::~TTexturaVlastniForm() = default;

// Gives an empty path when there is no definition or its stored name is not a plain one. Nastav
// then loads no picture instead of following the name out of the texture folder.
QString TTexturaVlastniForm::SouborUpravovane() const {
    if (!fDefinice || !JeProstyNazevObrazku(fDefinice->Soubor)) return {};
    return QDir(SlozkaVlastnichTextur()).filePath(fDefinice->Soubor);
}

// Keeps the pointer, not a copy, so the definition must live until the dialog has closed. For a
// new texture the fields stay empty here and VyberObrazekANacti fills in the file details later.
void TTexturaVlastniForm::Nastav(tDefiniceVlastniTextury* aVlastniTextura, bool aNovy) {
    fDefinice = aVlastniTextura;
    fNovy = aNovy;
    if (fNovy || !fDefinice) return;
    ePuvodni->setText(QStringLiteral("-"));
    eSoubor->setText(fDefinice->Soubor);
    eNazev->setText(fDefinice->Nazev);
    eKategorie->setCurrentText(fDefinice->Kategorie);
    eSirka->setText(FloatToStr(fDefinice->SirkaM));
    const QString soubor = SouborUpravovane();
    fObrazek = soubor.isEmpty() ? nullptr : std::make_unique<tObrazek>(soubor);
    xVelikostZdroj->setText(QStringLiteral("?"));
    xVelikostNova->setText(fObrazek && fObrazek->JePlatny()
                               ? QStringLiteral("%1 x %2").arg(fObrazek->Width()).arg(fObrazek->Height())
                               : QStringLiteral("?"));
    // Setting the width above already triggered this through textChanged, but before the picture
    // was loaded, so the height has to be computed again.
    UkazVysku();
}

void TTexturaVlastniForm::showEvent(QShowEvent* e) {
    TVzorBezPaneluOkForm::showEvent(e);
    // Later show events, such as a restore after minimizing, must not open the picture choice
    // again.
    if (!fPoprve) return;
    fPoprve = false;
    eSoubor->setEnabled(fNovy);
    UkazVysku();
    // Deferred to the event loop, so the window finishes showing first and a cancelled choice does
    // not close it from within its own show event.
    if (fNovy) QTimer::singleShot(0, this, Guarded([this] { VyberObrazekANacti(); }));
}

// Closes the dialog when no picture is chosen, when it has no size, or when its size is out of
// range. Otherwise it proposes a file name and selects it, ready to be typed over.
void TTexturaVlastniForm::VyberObrazekANacti() {
    const QString vybrany = VyberObrazek ? VyberObrazek() : QString();
    if (vybrany.isEmpty()) {
        reject();
        return;
    }
    ePuvodni->setText(QDir::toNativeSeparators(vybrany));
    fObrazek = std::make_unique<tObrazek>(vybrany);
    // A load error only warns; whether to go on is decided by the size below.
    if (fObrazek->Chyba()) ShowWarning(fObrazek->ChybaText());
    const int w = fObrazek->Width(), h = fObrazek->Height();
    if (w <= 0 || h <= 0) {
        reject();
        return;
    }
    xVelikostZdroj->setText(QStringLiteral("%1 x %2").arg(w).arg(h));
    xVelikostNova->setText(xVelikostZdroj->text());
    // Both limits are allowed: 8 x 8 passes, 7 x 100 does not.
    if (w < 8 || h < 8 || w > 8192 || h > 8192) {
        ShowWarning(QString::fromUtf8("Šířka (%1) i výška (%2) textury v pixelech musí být v rozmezí od 8 do 8192.")
                        .arg(w)
                        .arg(h));
        reject();
        return;
    }
    const QString pripona = eFormat->currentIndex() == 1 ? QStringLiteral(".jpg") : QStringLiteral(".bmp");
    // Everything before the last dot is kept, so "cihla.v2.png" is offered to the naming function
    // as "cihla.v2.bmp".
    eSoubor->setText(DejJedinecnyNazevVlastniTextury(QFileInfo(vybrany).completeBaseName() + pripona));
    eSoubor->selectAll();
    eSoubor->setFocus();
    // Needed because a new picture changes the proportions without changing the width text.
    UkazVysku();
    Nahled->update();
}

// Runs at each change of the width text, so an expression that is still incomplete must not raise
// a message: the exception is swallowed and the height is cleared.
void TTexturaVlastniForm::UkazVysku() {
    bool ok = false;
    double sirka = 0;
    try {
        sirka = EvaluateExpression(eSirka->text().trimmed());
        ok = true;
    } catch (const std::exception&) {
    }
    if (!ok || !fObrazek || fObrazek->Width() <= 0) {
        eVyska->clear();
        return;
    }
    // A width of 2 m and a 400 x 300 picture give 2 * 300 / 400 = 1.5 m. The width comes first and
    // is a double, which avoids integer division.
    eVyska->setText(FormatFloatValue(QStringLiteral("%.7g"), sirka * fObrazek->Height() / fObrazek->Width(),
                                     UserNumberFormat()));
}

// The errors raised here end the method before accept, so the dialog stays open for a correction.
void TTexturaVlastniForm::aOkExecute() {
    if (!fDefinice) return;
    const QString soubor = eSoubor->text().trimmed(), nazev = eNazev->text().trimmed(),
                  kategorie = eKategorie->currentText().trimmed(), sirkaText = eSirka->text().trimmed();
    // The texts are already trimmed, so a field holding just spaces counts as empty.
    if (soubor.isEmpty() || nazev.isEmpty() || kategorie.isEmpty() || sirkaText.isEmpty())
        RaiseError(QString::fromUtf8("Umístění, název, kategorie i šířka musí být vyplněny."));
    double sirka = 0;
    try {
        sirka = EvaluateExpression(sirkaText);
    } catch (const std::exception&) {
        eSirka->setFocus();
        eSirka->selectAll();
        RaiseError(QString::fromUtf8("Hodnota (desetinné číslo) je chybně zadána."));
    }
    // Zero and negative widths become 0.01 m instead of an error. The height is then taken from
    // the adjusted width; without a usable picture it equals the width.
    sirka = std::max(sirka, 0.01);
    const double vyska = fObrazek && fObrazek->Width() > 0 ? sirka * fObrazek->Height() / fObrazek->Width() : sirka;

    QByteArray uid;
    QString ulozeny;  // the picture file this dialog wrote
    if (fNovy) {
        // The picture goes into the folder under a plain name that no other
        // picture there holds: a typed name must not overwrite another
        // texture's picture.
        if (!JeProstyNazevObrazku(soubor)) {
            eSoubor->setFocus();
            RaiseError(QString::fromUtf8("Název souboru „%1“ nesmí obsahovat složku.").arg(soubor));
        }
        const QString cil = QDir(SlozkaVlastnichTextur()).filePath(soubor);
        // Checked before saving, because the save would otherwise replace the existing file.
        if (QFileInfo::exists(cil)) {
            eSoubor->setFocus();
            eSoubor->selectAll();
            RaiseError(QString::fromUtf8("Soubor „%1“ už ve složce vlastních textur je (patří jiné textuře). "
                                         "Zvolte jiný název souboru.")
                           .arg(soubor));
        }
        // With no picture data nothing is saved and uid stays empty, which the check below turns
        // into an error.
        const QByteArray bmp = fObrazek ? fObrazek->DejBmp() : QByteArray();
        if (!bmp.isEmpty()) {
            QDir().mkpath(SlozkaVlastnichTextur());
            SaveFileAtomically(cil, bmp, tZaloha::Bez);
            ulozeny = cil;
            // The uid is the hash of the stored bytes, so the same picture gets the same uid under
            // any file name. That is how the search below finds a duplicate.
            uid = Sha1OfBytes(bmp);
        }
    } else {
        // An edit keeps the picture as it is stored, and so its uid: the
        // materials that show the texture keep finding it.
        uid = fDefinice->Uid();
    }
    if (uid.isEmpty()) RaiseError(QString::fromUtf8("Převod obrázku do cílové složky a zvoleného formátu se nezdařil."));
    const tDefiniceVlastniTextury* stejna = fProgramove.NajdiPodleUid(uid);
    // Compares addresses: an edited texture finds itself by its own uid and must not count as a
    // duplicate. This works when fDefinice points at the entry in fProgramove itself.
    if (stejna && stejna != fDefinice) {
        ShowWarning(QString::fromUtf8("Texturu, kterou se pokoušíte přidat, jste již přidali v minulosti (kategorie "
                                      "\"%1\", název \"%2\").")
                        .arg(stejna->Kategorie, stejna->Nazev));
        // Removes only the file saved a moment ago; for an edit the name is empty and the stored
        // picture stays.
        if (!ulozeny.isEmpty()) QFile::remove(ulozeny);
        reject();
        return;
    }
    // Written after the last check that can stop the method. An edit stores its old file name
    // again, since showEvent left that field disabled.
    fDefinice->Soubor = soubor;
    fDefinice->Nazev = nazev;
    fDefinice->Kategorie = kategorie;
    fDefinice->SirkaM = sirka;
    fDefinice->VyskaM = vyska;
    fDefinice->SetUid(uid);
    accept();
}
