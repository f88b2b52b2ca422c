/*
 * Lets the user choose a picture from a file or the clipboard and set how the project keeps it.
 * The controls, the open dialog and the insert calls change fVlozenyObrazek, and ObnovOvladace
 * then copies that state back into the controls under the Programove flag, so the check box
 * handlers don't take it for user input. AktualizujAkce derives the enabled and visible states
 * from the holder, the permissions and the clipboard. The owner loads the frame with Nastav,
 * collects the result with ZiskejNastaveni and can hear of picture changes through PoZmene.
 */
#include "elements/annotation/ui/picture_source_frame.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "canvas/image_object.h"
#include "elements/annotation/metafile_conversion.h"
#include "platform/clipboard.h"
#include "platform/user_interaction.h"

namespace {

const QString kMimeMetafile = QStringLiteral("image/x-emf");

// Encodes through a buffer that writes straight into the returned array. An image that can't be
// saved, such as a null one, gives an empty array, which the callers test for.
QByteArray JakoPng(const QImage& img) {
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

bool SchrankaMaBitmapu(const tClipboard& c) {
    return c.HasFormat(QStringLiteral("image/png")) || c.HasFormat(QStringLiteral("application/x-qt-image")) ||
           c.HasFormat(QStringLiteral("image/bmp"));
}

// The action is the button's default action, so its text and enabled state carry over to the
// button. AktualizujAkce therefore switches just the actions.
QToolButton* Tlacitko(QAction* a, QWidget* rodic) {
    auto* b = new QToolButton(rodic);
    b->setDefaultAction(a);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

TfrObrazekFrame::TfrObrazekFrame(QWidget* parent) : QGroupBox(QStringLiteral("Obrázek:"), parent) {
    setObjectName(QStringLiteral("frObrazek"));
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QString::fromUtf8("Načíst ze souboru:"), this), 0, 0, 1, 3);
    eSoubor = new QLineEdit(this);
    eSoubor->setObjectName(QStringLiteral("eSoubor"));
    eSoubor->setReadOnly(true);
    eSouborVlozeny = new QLineEdit(QString::fromUtf8("(vložený)"), this);
    eSouborVlozeny->setObjectName(QStringLiteral("eSouborVlozeny"));
    eSouborVlozeny->setReadOnly(true);
    g->addWidget(eSoubor, 1, 0, 1, 3);
    g->addWidget(eSouborVlozeny, 2, 0, 1, 3);
    aOtevrit = new QAction(QString::fromUtf8("Otevřít soubor s obrázkem"), this);
    aOtevrit->setShortcut(QKeySequence(Qt::Key_F3));
    // With this context the shortcut works while the focus is in the frame or its children, so F3
    // and Ctrl+V stay free for the rest of the dialog. It needs the addAction calls below, which
    // tie the actions to the frame.
    aOtevrit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    aVlozit = new QAction(QString::fromUtf8("Vložit"), this);
    aVlozit->setToolTip(QString::fromUtf8("Vložit obrázek ze schránky"));
    aVlozit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    aVlozit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    aAktualizovat = new QAction(QString::fromUtf8("Aktualizovat obrázek"), this);
    aAktualizovat->setToolTip(QString::fromUtf8("Znovu načíst obrázek ze souboru"));
    for (QAction* a : {aOtevrit, aVlozit, aAktualizovat}) addAction(a);
    g->addWidget(Tlacitko(aOtevrit, this), 3, 0);
    g->addWidget(Tlacitko(aVlozit, this), 3, 1);
    g->addWidget(Tlacitko(aAktualizovat, this), 3, 2);
    eUlozit = new QCheckBox(QString::fromUtf8("Uložit do projektu"), this);
    eUlozit->setObjectName(QStringLiteral("eUlozit"));
    eUlozit->setToolTip(QString::fromUtf8(
        "Pokud obrázek uložíte do projektu, může velmi výrazně vzrůst velikost projektu, ale nemusíte pak "
        "distribuovat obrázek spolu s projektem"));
    eDodrzetProporce = new QCheckBox(QString::fromUtf8("Dodržet proporce"), this);
    eDodrzetProporce->setObjectName(QStringLiteral("eDodrzetProporce"));
    eAktualizovatPriOtevreni = new QCheckBox(QString::fromUtf8("Aktualizovat při otevření"), this);
    eAktualizovatPriOtevreni->setObjectName(QStringLiteral("eAktualizovatPriOtevreni"));
    eAktualizovatPriOtevreni->setToolTip(QString::fromUtf8(
        "Zapněte, pokud se při otevření projektu má program pokusit získat aktuální verzi obrázku ze souboru "
        "(jinak se použije kopie uložená v projektu)"));
    g->addWidget(eUlozit, 4, 0, 1, 3);
    g->addWidget(eAktualizovatPriOtevreni, 5, 0, 1, 3);
    g->addWidget(eDodrzetProporce, 6, 0, 1, 3);

    connect(eUlozit, &QCheckBox::toggled, this, [this](bool b) {
        // toggled also fires on setChecked, so without this test ObnovOvladace would write back
        // into the holder while it's still filling the controls.
        if (Programove) return;
        fVlozenyObrazek.SetUlozitDoProjektu(b);
        // Reading the state back shows what the holder really accepted, and the refresh-on-open
        // box depends on this one.
        ObnovOvladace();
    });
    connect(eAktualizovatPriOtevreni, &QCheckBox::toggled, this, [this](bool b) {
        if (Programove) return;
        fVlozenyObrazek.AktualizovatPriOtevreni = b;
        ObnovOvladace();
    });
    connect(eDodrzetProporce, &QCheckBox::toggled, this, [this](bool b) {
        if (Programove) return;
        fVlozenyObrazek.DodrzetProporce = b;
        ObnovOvladace();
        if (PoZmene) PoZmene();
    });
    connect(aOtevrit, &QAction::triggered, this, [this] {
        QString start;
        const QFileInfo fi(fVlozenyObrazek.Soubor());
        // The dialog starts at the current file if its folder still exists, otherwise the start
        // path stays empty.
        if (!fVlozenyObrazek.Soubor().isEmpty() && fi.dir().exists()) start = fi.absoluteFilePath();
        QFileDialog d(this, QString::fromUtf8("Otevření obrázku"), start, SupportedImagesFilter());
        d.setFileMode(QFileDialog::ExistingFile);
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        OtevriSoubor(d.selectedFiles().front());
    });
    connect(aVlozit, &QAction::triggered, this, &TfrObrazekFrame::VlozZeSchranky);
    connect(aAktualizovat, &QAction::triggered, this, [this] {
        // Nothing is reloaded here. The flag asks for it on confirmation, and AktualizujAkce then
        // disables the action, so it can't be requested twice.
        fAktualizovatPriZavreni = true;
        AktualizujAkce();
        UserInteraction().ShowWarning(QString::fromUtf8("Obrázek bude aktualizován po potvrzení změn."));
    });
    // Polling keeps the paste action in step with a clipboard that other programs change. The
    // frame owns the timer, so it ends with the frame.
    tmSchranka = new QTimer(this);
    tmSchranka->setInterval(150);
    connect(tmSchranka, &QTimer::timeout, this, &TfrObrazekFrame::AktualizujAkce);
    tmSchranka->start();
    ObnovOvladace();
}

TfrObrazekFrame::~TfrObrazekFrame() = default;

void TfrObrazekFrame::Nastav(const tVlozenyObrazek& aZdroj) {
    // PoZmene isn't called for a loaded holder, since the owner itself supplied it.
    fVlozenyObrazek.Assign(aZdroj);
    ObnovOvladace();
}

void TfrObrazekFrame::ZiskejNastaveni(tVlozenyObrazek& aCil) const { aCil.Assign(fVlozenyObrazek); }

void TfrObrazekFrame::Enable(bool aPovolit) {
    IsEnabled = aPovolit;
    AktualizujAkce();
}

void TfrObrazekFrame::NastavFormaty(bool aSmiMetafile, bool aSmiBitmapu) {
    SmiVlozitMetafile = aSmiMetafile;
    SmiVlozitBitmapu = aSmiBitmapu;
    AktualizujAkce();
}

void TfrObrazekFrame::ObnovOvladace() {
    // The flag covers the setChecked calls and must be down again before the user can click, or
    // the handlers would ignore the click.
    Programove = true;
    eSoubor->setText(fVlozenyObrazek.Soubor());
    eUlozit->setChecked(fVlozenyObrazek.UlozitDoProjektu());
    eAktualizovatPriOtevreni->setChecked(fVlozenyObrazek.AktualizovatPriOtevreni);
    eDodrzetProporce->setChecked(fVlozenyObrazek.DodrzetProporce);
    Programove = false;
    AktualizujAkce();
}

void TfrObrazekFrame::AktualizujAkce() {
    // tvoZadny means no embedded picture, so the picture comes from a file. After a paste the type
    // is tvoRastr: the path edit gives way to the fixed "(vložený)" edit and the file options are
    // disabled, while opening a file stays possible.
    const bool zeSouboru = fVlozenyObrazek.TypVlozenehoObrazku() == tTypVlozenehoObrazku::tvoZadny;
    setEnabled(IsEnabled);
    aAktualizovat->setEnabled(IsEnabled && !fAktualizovatPriZavreni && zeSouboru);
    eAktualizovatPriOtevreni->setEnabled(IsEnabled && eUlozit->isChecked() && zeSouboru);
    eUlozit->setEnabled(IsEnabled && zeSouboru);
    eSoubor->setEnabled(IsEnabled && zeSouboru);
    eSoubor->setVisible(zeSouboru);
    eSouborVlozeny->setVisible(!zeSouboru);
    eDodrzetProporce->setEnabled(IsEnabled);
    aOtevrit->setEnabled(IsEnabled);
    const tClipboard& c = Clipboard();
    aVlozit->setEnabled(IsEnabled && ((SmiVlozitMetafile && c.HasFormat(kMimeMetafile)) ||
                                      (SmiVlozitBitmapu && SchrankaMaBitmapu(c))));
}

void TfrObrazekFrame::Zmeneno() {
    ObnovOvladace();
    if (PoZmene) PoZmene();
}

void TfrObrazekFrame::OtevriSoubor(const QString& aSoubor) {
    if (aSoubor.isEmpty()) return;
    fVlozenyObrazek.SetSoubor(aSoubor);
    Zmeneno();
    // Focus comes after the refresh because the path edit may have been hidden until then.
    eSoubor->setFocus();
}

void TfrObrazekFrame::VlozZeSchranky() {
    if (!IsEnabled) return;
    const tClipboard& c = Clipboard();
    // The wait cursor must be restored on every way out, so the branches below just record success
    // in vlozeno and the return comes after RestoreCursor.
    const auto kurzor = UserInteraction().BeginWaitCursor();
    bool vlozeno = false;
    // A metafile is tried first and stored as a raster. If it can't be parsed or converted,
    // vlozeno stays false and the bitmap formats get their turn.
    if (SmiVlozitMetafile && c.HasFormat(kMimeMetafile)) {
        if (const std::optional<tMetafile> m = tMetafile::ZBajtu(c.Data(kMimeMetafile))) {
            int32_t w = 0, h = 0;
            MetafilePixelSizeAtDpi(*m, 600, 10000, w, h);
            const QByteArray data = MetafileToSmallestImage(*m, w, h);
            if (!data.isEmpty()) {
                fVlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, data);
                fVlozenyObrazek.NastavPuvodniRozmery(m->Width(), m->Height());
                vlozeno = true;
            }
        }
    }
    if (!vlozeno && SmiVlozitBitmapu && SchrankaMaBitmapu(c)) {
        // PNG bytes are kept as they come. A BMP is re-encoded as PNG through RGB888, which drops
        // any alpha channel.
        QByteArray data = c.Data(QStringLiteral("image/png"));
        if (data.isEmpty()) {
            QImage img;
            img.loadFromData(c.Data(QStringLiteral("image/bmp")));
            if (!img.isNull()) data = JakoPng(img.convertToFormat(QImage::Format_RGB888));
        }
        if (!data.isEmpty()) {
            fVlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, data);
            fVlozenyObrazek.NastavPuvodniRozmery(0, 0);
            vlozeno = true;
        }
    }
    UserInteraction().RestoreCursor(kurzor);
    if (!vlozeno) return;
    fAktualizovatPriZavreni = true;
    Zmeneno();
}

void TfrObrazekFrame::VlozGraphic(const QImage& aObrazek, double aSirkaMm, double aVyskaMm) {
    if (aObrazek.isNull()) return;
    VlozGraphic(JakoPng(aObrazek), aSirkaMm, aVyskaMm);
}

void TfrObrazekFrame::VlozGraphic(const QByteArray& aData, double aSirkaMm, double aVyskaMm) {
    if (aData.isEmpty()) return;
    fVlozenyObrazek.NastavRawData(tTypVlozenehoObrazku::tvoRastr, aData);
    // Millimetres are stored as whole hundredths, so 25.4 mm becomes 2540 and 10.006 mm rounds to
    // 1001.
    fVlozenyObrazek.NastavPuvodniRozmery(int32_t(std::lround(aSirkaMm * 100)), int32_t(std::lround(aVyskaMm * 100)));
    fAktualizovatPriZavreni = true;
    Zmeneno();
}
