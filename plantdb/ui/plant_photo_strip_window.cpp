/*
 * Builds a one-row toolbar from a plant's photos and encyclopaedia pages and opens a viewer for
 * the button clicked. Nastav reads the plant from the bank, fills fSeznam and hands over to
 * SestavListu, which gives each button a picture number and an index into fSeznam. Klik reads
 * those two numbers back to choose between a photo, a page and closing. showEvent carries out the
 * immediate opening that Nastav was asked for, so Nastav has to come before the window is shown.
 */
#include "plantdb/ui/plant_photo_strip_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/atomic_save.h"
#include "core/code_pages.h"
#include "core/ui/program_icons.h"
#include "plantdb/plant_databank.h"
#include "plantdb/plant_photo_sources.h"
#include "plantdb/ui/image_viewer_form.h"
#include "plantdb/ui/page_viewer_form.h"
#include "platform/errors.h"
#include "platform/private_folder.h"
#include "platform/user_interaction.h"

namespace {
// The values of tZaznamOFotce::Album. SestavListu compares them to place the separators and to
// recognise the two page entries, which carry no photo.
constexpr uint8_t kAtlas = 0, kOstrel = 1, kVlastni = 2, kOrvandis = 3, kQuv = 4;
// Indexes into kIkony: 11 is strip-close, 12 encyclopedia-maples, 13 encyclopedia. Klik branches
// on the same numbers, so the icon table and these constants have to change together.
constexpr int kObrazekZavrit = 11, kObrazekOstrel = 12, kObrazekOrvandis = 13;

/// The pictures of the strip's buttons: the nine photo kinds (in the order
/// of tTypyFotek), previous and next, close, and the two encyclopaedias' pages.
QIcon IkonaTlacitka(int aObrazek) {
    static const char* const kIkony[] = {"photo-various", "photo-habit",   "photo-twig",  "photo-buds",
                                         "photo-leaf",    "photo-flower",  "photo-fruit", "photo-bark",
                                         "photo-origin",  "earlier",       "later",       "strip-close",
                                         "encyclopedia-maples", "encyclopedia"};
    // A number outside the table gives an empty icon, and the button then has no picture.
    if (aObrazek < 0 || aObrazek >= int(std::size(kIkony))) return {};
    return IkonaAkce(QString::fromLatin1(kIkony[aObrazek]));
}

// $PATH$ is followed directly by css/ and obsah/, so the folder put in its place has to end with a
// separator.
const char* const kSablona =
    "<html><head><link rel=\"stylesheet\" href=\"$PATH$css/klice.css\" type=\"text/css\"><title>$TITLE$</title>"
    "</head><frameset border=\"0\" rows=\"93,*\" frameborder=\"0\" framespacing=\"0\"><frameset border=\"0\" "
    "cols=\"*\" frameborder=\"0\"><frame scrolling=\"no\" name=\"up\" src=\"$PATH$obsah/up_obsah.html\"><frame "
    "name=\"dn\" src=\"$FILE$\"></frameset><noframes><body><p>Váš prohlížeč nepodporuje zobrazení rámů</p></body>"
    "</noframes></frameset></html>";
}  // namespace

// The backslashes are turned into slashes while the text holds just the template and the two
// paths. The title goes in after that, so a backslash in the encyclopaedia's name would survive.
QString SestavOrvandisStranku(const QString& aAdresar, const QString& aStranka) {
    QString s = QString::fromUtf8(kSablona);
    s.replace(QLatin1String("$PATH$"), aAdresar);
    s.replace(QLatin1String("$FILE$"), aStranka);
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // the page's own title is the encyclopaedia's name
    s.replace(QLatin1String("$TITLE$"), ZdrojeFotek().Orvandis.Jmeno.toHtmlEscaped());
    return s;
}

QString ZapisOrvandisStranku(const QString& aAdresar, const QString& aStranka) {
    // in a folder of the user's own: a page under a fixed name in the shared
    // temporary folder could be replaced by another user's link
    const QString slozka = SoukromaSlozka(QString::fromUtf8("Stránky"));
    // Raised as an error for the caller to show; OtevriStranku turns it into a warning and opens
    // no viewer.
    if (slozka.isEmpty())
        RaiseError(QString::fromUtf8("Nelze vytvořit složku pro stránku v uživatelské složce mezipaměti."));
    const QString soubor = QDir(slozka).filePath(QStringLiteral("Quv2Orvandis.html"));
    // The name is fixed, so each page replaces the one written before it. The text is stored as
    // Windows-1250 bytes.
    SaveFileAtomically(soubor, StringToWindows1250(SestavOrvandisStranku(aAdresar, aStranka)));
    return soubor;
}

TListaFotografiiForm::TListaFotografiiForm(const tDreviny* aBanka, QWidget* parent) : QDialog(parent), fBanka(aBanka) {
    setObjectName(QStringLiteral("ListaFotografiiForm"));
    setWindowTitle(QString::fromUtf8("Obrázky"));
    // The bare caption is kept because Nastav appends the plant's names to it; building on
    // windowTitle() instead would pile up the names of successive plants.
    OrigCaption = windowTitle();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(3, 3, 3, 3);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar->setMovable(false);
    l->addWidget(ToolBar);
    auto* zavrit = new QAction(this);
    // Escape ends the dialog through accept, the same way as the close button, where QDialog by
    // itself would reject.
    zavrit->setShortcut(Qt::Key_Escape);
    connect(zavrit, &QAction::triggered, this, &QDialog::accept);
    addAction(zavrit);
}

TListaFotografiiForm::~TListaFotografiiForm() = default;

// Entries are gathered in the order own photos, program set, conifer atlas, Ostrel page, Orvandis
// page, and the buttons follow that order. When there is no bank or it gives no record, the list
// stays empty and SestavListu shows its text instead.
void TListaFotografiiForm::Nastav(const tDrevinyMale* aProjekt, int aRostlina, bool aHnedUkazat,
                                  const tFotka* aVychoziFotka) {
    HnedUkazat = aHnedUkazat;
    Rostlina = aRostlina;
    VychoziFotka = aVychoziFotka;
    // SestavListu takes a button as the first one while PrvniTlacitko is still null, so a pointer
    // left from an earlier plant would block the new choice.
    PrvniTlacitko = PrvniTlacitkoVychozi = nullptr;
    fSeznam.clear();
    const tDrevina* d = fBanka ? fBanka->RStrom_P(aRostlina, aProjekt) : nullptr;
    if (d) {
        // Copied, because OtevriStranku needs the plant's name again at the time of the click.
        Dr = *d;
        setWindowTitle(OrigCaption + QStringLiteral(" - ") + DrevinaLatinName(Dr) + QStringLiteral(" (") +
                       DrevinaNationalName(Dr) + QStringLiteral(")"));
        // The top bit of both numbers is masked off before the lookup: 0x8005 becomes 5.
        user = Dr.Zadal & 0x7FFF;
        cislo = Dr.Cislo & 0x7FFF;
        const uint8_t skupina = PlantRecordGroup(Dr);
        const tZdrojeFotek& z = ZdrojeFotek();
        std::vector<const tFotka*> fotky;
        auto pridej = [&](const tPripojeneFotky& aSbirka, uint8_t aAlbum) {
            aSbirka.DejFotografie(skupina, cislo, user, fotky, true);
            for (const tFotka* f : fotky) fSeznam.push_back({aAlbum, f});
        };
        pridej(z.Vlastni, kVlastni);
        if (z.PropojeniFotkyQuv) pridej(z.Quv, kQuv);
        if (z.PropojeniJehlicnany) pridej(z.Jehlicnany, kAtlas);
        const QString latinsky = DrevinaLatinName(Dr);
        // The entry records merely that a page exists. Its path is looked up again in
        // OtevriStranku.
        if (z.PropojeniOstrel && !z.Ostrel.DejHtmlSouborProDrevinu(latinsky, true).isEmpty())
            fSeznam.push_back({kOstrel, nullptr});
        if (z.PropojeniOrvandis && !z.Orvandis.DejHtmlSouborProDrevinu(latinsky, true).isEmpty())
            fSeznam.push_back({kOrvandis, nullptr});
    }
    SestavListu();
    // The photo pointer serves just to find its button; from here on PrvniTlacitkoVychozi stands
    // for it.
    VychoziFotka = nullptr;
}

void TListaFotografiiForm::SestavListu() {
    ToolBar->clear();
    fTlacitka.clear();
    int posledniAlbum = -1;
    bool tlacitkoOdDelice = false;
    // Adds one action and registers the button the toolbar made for it. The picture number goes
    // into the action's data and the index into its "tag" property, where Klik finds them.
    auto pridej = [this](int aObrazek, const QString& aText, const QString& aHint, int aTag) {
        auto* a = new QAction(IkonaTlacitka(aObrazek), aText, ToolBar);
        a->setToolTip(aHint);
        a->setData(aObrazek);
        a->setProperty("tag", aTag);
        ToolBar->addAction(a);
        auto* b = qobject_cast<QToolButton*>(ToolBar->widgetForAction(a));
        b->setObjectName(QStringLiteral("b%1").arg(aTag < 0 ? QStringLiteral("Zavrit") : QString::number(aTag)));
        connect(a, &QAction::triggered, this, [this, b] { Klik(b); });
        fTlacitka.push_back(b);
        return b;
    };
    for (size_t i = 0; i < fSeznam.size(); ++i) {
        const tZaznamOFotce& z = fSeznam[i];
        // Albums 2, 2, 4 give one separator, before the third entry. The flag is cleared with it
        // so that an entry without a button cannot cause two separators in a row.
        if (posledniAlbum >= 0 && z.Album != posledniAlbum && tlacitkoOdDelice) {
            ToolBar->addSeparator();
            tlacitkoOdDelice = false;
        }
        posledniAlbum = z.Album;
        QToolButton* b = nullptr;
        if (z.Album == kOstrel) {
            b = pridej(kObrazekOstrel, QStringLiteral("Ostrel"), QString::fromUtf8("Informace z CD-ROM Ostrel"), int(i));
        } else if (z.Album == kOrvandis) {
            b = pridej(kObrazekOrvandis, QStringLiteral("Orvandis"), QString::fromUtf8("Informace z CD-ROM Orvandis"),
                       int(i));
        } else if (z.Fotka) {
            const QString druh = NazevTypuFotky(z.Fotka->Typ);
            const QString sbirka = z.Fotka->Fotky ? z.Fotka->Fotky->Jmeno : QString();
            // The photo kind serves as the picture number, which is why the first nine icons
            // follow the order of the kinds.
            b = pridej(int(z.Fotka->Typ), druh, sbirka + QStringLiteral(" - ") + druh, int(i));
            if (z.Fotka == VychoziFotka) PrvniTlacitkoVychozi = b;
        }
        if (b && !PrvniTlacitko) PrvniTlacitko = b;
        if (b) tlacitkoOdDelice = true;
    }
    if (tlacitkoOdDelice) ToolBar->addSeparator();
    if (fSeznam.empty()) {
        // nothing to show: the strip says so rather than standing as a lone button
        auto* zadne = new QLabel(QString::fromUtf8("K této rostlině nejsou připojeny žádné fotografie."), ToolBar);
        zadne->setObjectName(QStringLiteral("lZadneFotky"));
        zadne->setContentsMargins(6, 0, 12, 0);
        ToolBar->addWidget(zadne);
        ToolBar->addSeparator();
    }
    // The close button has tag -1, as it stands for no entry in fSeznam.
    pridej(kObrazekZavrit, QString::fromUtf8("Zavřít"), QString::fromUtf8("Zavřít lištu s obrázky"), -1);
    adjustSize();
    // wide enough for the whole caption with the plant's names, as the title bar shows it
    const int titulek = fontMetrics().horizontalAdvance(windowTitle()) + 160;
    setMinimumWidth(std::max({titulek, 360, sizeHint().width()}));
    resize(std::max(width(), minimumWidth()), height());
    // The height is fixed after the width has been settled, so the window can be resized sideways
    // only.
    setFixedHeight(sizeHint().height());
}

void TListaFotografiiForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // the top edge of the screen, one toolbar row high
    const QRect obrazovka = (screen() ? screen() : QApplication::primaryScreen())->availableGeometry();
    move(obrazovka.left() + 107, obrazovka.top());
    if (HnedUkazat) {
        // Cleared before the click is queued, so showing the window again does not open the photo
        // a second time.
        HnedUkazat = false;
        // The zero delay lets the show finish first, since Klik passes the height of the window
        // frame to the viewer. With this as context the call is dropped if the window is destroyed
        // meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (QToolButton* b = PrvniTlacitkoVychozi ? PrvniTlacitkoVychozi : PrvniTlacitko) b->click();
        });
    }
}

// The picture number decides the action: 0 to 8 a photo, 11 close, 12 and 13 a page. Other numbers
// do nothing.
void TListaFotografiiForm::Klik(QToolButton* b) {
    const QAction* a = b->defaultAction();
    const int obrazek = a ? a->data().toInt() : -1;
    if (obrazek < 0) return;
    if (obrazek < 9) {
        const int tag = a->property("tag").toInt();
        if (tag < 0 || tag >= int(fSeznam.size()) || !fSeznam[size_t(tag)].Fotka) return;
        const tFotka* f = fSeznam[size_t(tag)].Fotka;
        // The viewer is created at the first photo and reused afterwards; as a child of the strip
        // it is destroyed with it.
        if (!f1) f1 = new TProhlizecObrazkuForm(this);
        const QString sbirka = f->Fotky ? f->Fotky->Jmeno : QString();
        f1->Nastav(frameGeometry().height(), f->Soubor, sbirka + QStringLiteral(" - ") + f->Popis, this);
        f1->show();
        f1->raise();
    } else if (obrazek == kObrazekZavrit) {
        accept();
    } else if (obrazek == kObrazekOstrel) {
        OtevriStranku(false);
    } else if (obrazek == kObrazekOrvandis) {
        OtevriStranku(true);
    }
}

void TListaFotografiiForm::OtevriStranku(bool aOrvandis) {
    const tEncyklopedie& e = aOrvandis ? ZdrojeFotek().Orvandis : ZdrojeFotek().Ostrel;
    const QString stranka = e.DejHtmlSouborProDrevinu(DrevinaLatinName(Dr), false);
    // The file can have gone since the strip was filled, so it is checked again before a viewer
    // opens.
    if (stranka.isEmpty() || !QFileInfo(stranka).isFile()) {
        ShowWarning(QString::fromUtf8("Soubor %1 nebyl nalezen.").arg(QDir::toNativeSeparators(stranka)));
        return;
    }
    QString soubor = stranka;
    // An Ostrel page is opened as it is. An Orvandis page is first wrapped in the frameset, and
    // the viewer gets the path of that written file.
    if (aOrvandis) {
        try {
            soubor = ZapisOrvandisStranku(e.Adresar, stranka);
        } catch (const std::exception& x) {
            ShowWarning(ExceptionMessage(x));
            return;
        }
    }
    if (!f2) f2 = new TProhlizecHtmlForm(this);
    f2->NASTAV(frameGeometry().height(), soubor, e.Jmeno, this);
    f2->show();
    f2->raise();
}
