/*
 * Builds the About box in one constructor and supplies the version text and the title label as
 * free functions that other windows can use too. The clickable rows come from one label helper,
 * which hands a clicked target to ShellOpen, so web pages, the mail program and local folders open
 * the same way. Folder paths are read once, while the dialog is being built. Child widgets belong
 * to the dialog, which deletes itself on closing.
 */
#include "shell/ui/about_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/shell_open.h"
#include "shell/config.h"
#include "shell/folders.h"

namespace {

// The literals hold Czech letters as UTF-8; fromLatin1 would turn each byte of such a letter into
// a wrong character of its own.
QString U(const char* a) { return QString::fromUtf8(a); }

/// A label that looks like a link and opens aCil when clicked.
QLabel* Odkaz(const QString& aText, const QString& aCil, const QString& aNapoveda, QWidget* parent) {
    // Both parts are escaped because a folder name may contain & or <. The two-argument arg()
    // fills both places in one pass, so a path that itself contains "%2" stays as it is.
    auto* l = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(aCil.toHtmlEscaped(), aText.toHtmlEscaped()),
                         parent);
    // The format is fixed so that Qt does not have to guess from the text whether it is HTML.
    l->setTextFormat(Qt::RichText);
    l->setToolTip(aNapoveda);
    // the shell's failure to open a folder or link is not reported
    QObject::connect(l, &QLabel::linkActivated, l, [](const QString& cil) { ShellOpen(cil); });
    return l;
}

// One string, shown as it stands in a read-only box; each entry needs its own line break at the
// end.
const char kKomponenty[] =
    "Program používá tyto knihovny jiných autorů:\n"
    "\n"
    "Qt - uživatelské rozhraní, obrázky, tisk a zápis PDF; licence LGPL 3.\n"
    "FreeImage - čtení a zápis obrázků; licence FreeImage Public License.\n"
    "libjpeg-turbo a libwebp - obrázky JPEG a WebP; licence BSD.\n"
    "Poppler - zobrazení stránek PDF; licence GPL 2.\n"
    "libzip a zlib - archivy ZIP; licence BSD a zlib.\n"
    "muparser - vyhodnocení výrazů; licence MIT.\n"
    "pugixml - čtení XML; licence MIT.\n"
    "libxlsxwriter a FreeXL - tabulky Excel; licence BSD a MPL.\n"
    "Shapelib - soubory SHP; licence MIT.\n"
    "libcurl - stahování podkladů; licence curl.\n"
    "\n"
    "Šrafovací vzory, textury a obrázky byly vytvořeny pro tento program.";

}  // namespace

QString TextVerzeProgramu() {
    // The size of a pointer tells the builds apart: 8 bytes gives "64bit", 4 bytes gives "32bit".
    const QString verze = QStringLiteral("6.28 (%1)").arg(sizeof(void*) == 8 ? QStringLiteral("64bit")
                                                                               : QStringLiteral("32bit"));
    // Each arg() fills the lowest placeholder still open, so the numbers must come as day, month,
    // year. The chain belongs to the second literal and does not touch the version text.
    return QStringLiteral("verze %1").arg(verze) + QStringLiteral(" z %1. %2. %3").arg(19).arg(3).arg(2026);
}

QLabel* NadpisProgramu(QWidget* aRodic) {
    auto* nazev = new QLabel(QStringLiteral("Florvane"), aRodic);
    QFont f = nazev->font();
    // The size is relative to the inherited font: 10 points become 24.
    f.setPointSizeF(f.pointSizeF() * 2.4);
    f.setBold(true);
    nazev->setFont(f);
    nazev->setStyleSheet(QStringLiteral("color: #2f6b2a;"));
    return nazev;
}

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(U("O programu"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The dialog must be created with new: closing it, also through reject(), deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContext", 87);
    auto* v = new QVBoxLayout(this);
    auto* nazev = NadpisProgramu(this);
    auto* podtitul = new QLabel(U("Florvane - navrhování zahrad a sadových úprav"), this);
    nVerze = new QLabel(TextVerzeProgramu(), this);
    nVerze->setObjectName(QStringLiteral("nVerze"));
    v->addWidget(nazev);
    v->addWidget(podtitul);
    v->addWidget(nVerze);
    v->addSpacing(8);

    auto* g = new QGridLayout;
    int r = 0;
    // Adds one row, the caption on the left and the widget on the right, and moves r on; the order
    // of the calls below is therefore the order on screen.
    auto radek = [&](const char* popis, QWidget* w) {
        g->addWidget(new QLabel(U(popis), this), r, 0, Qt::AlignLeft | Qt::AlignTop);
        g->addWidget(w, r, 1);
        ++r;
    };
    const QString web = QString::fromLatin1(kWebProgramu);
    const QString email = QString::fromLatin1(kEmailPodpory);
    const QString namety = QString::fromLatin1(kNametyProgramu);
    QUrl posta(QStringLiteral("mailto:") + email);
    // The subject goes in as the query of the mailto address, so the mail program opens with it
    // filled in.
    posta.setQuery(QStringLiteral("subject=Florvane"));
    eEmail = Odkaz(email, posta.toString(), U("Kliknutím spustíte poštovní program."), this);
    eWeb = Odkaz(web, QStringLiteral("https://") + web + QLatin1Char('/'), QString(), this);
    eNamety = Odkaz(namety, QStringLiteral("https://") + namety + QLatin1Char('/'), QString(), this);
    const QString data = Slozky().Data;
    const QString konfigurace = tConfig::SlozkaProUlozeni();
    // For the folders the path is both the visible text and the target, without a URL scheme.
    eData = Odkaz(data, data, U("Kliknutím otevřete složku, ve které si program ukládá data"), this);
    eKonfigurace =
        Odkaz(konfigurace, konfigurace, U("Kliknutím otevřete složku s konfiguračním souborem"), this);
    eData->setObjectName(QStringLiteral("eData"));
    eKonfigurace->setObjectName(QStringLiteral("eKonfigurace"));
    radek("Kontaktní e-mail:", eEmail);
    radek("Aktualizace programu najdete na:", eWeb);
    radek("Telefonická \"horká linka\":", new QLabel(QString::fromLatin1(kTelefonPodpory), this));
    radek("Systém zadávání připomínek a námětů:", eNamety);
    radek("Data:", eData);
    radek("Konfigurace:", eKonfigurace);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    eKomponenty = new QPlainTextEdit(U(kKomponenty), this);
    eKomponenty->setObjectName(QStringLiteral("eKomponenty"));
    eKomponenty->setReadOnly(true);
    eKomponenty->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    eKomponenty->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    eKomponenty->setMinimumHeight(150);
    // The stretch factor gives this box the spare height when the dialog grows.
    v->addWidget(eKomponenty, 1);

    btnZavrit = new QPushButton(U("&Zavřít"), this);
    btnZavrit->setDefault(true);
    // Nothing here can be confirmed, so the button ends the dialog the same way as Escape.
    connect(btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(btnZavrit);
    v->addLayout(dole);
    resize(560, 520);
}
