/*
 * Shows a window about a manufacturer with a text, web and e-mail links and a logo drawn in code.
 * VytvorFormularSInformacemi looks the manufacturer up by key and turns the class name it reports
 * into a window object. The base constructor builds the widgets and connections, and the derived
 * constructors then fill them through NastavObsah. Link clicks pass from the labels to eWebClick
 * and eEmailClick, which read the address from the label's own text. The windows delete themselves
 * after closing, so they must be created with new.
 */
#include "canvas/ui/manufacturer_info_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "canvas/manufacturer_catalogues.h"
#include "platform/exception_boundary.h"
#include "platform/shell_open.h"

namespace {

/// A drawn logo: the firm's short name on a band of its colour, with a
/// small pattern that stands for its products.
QImage NakresliLogo(const QString& aNazev, QColor aBarva, int aVzor) {
    QImage img(180, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; the fill makes the corners outside the rounded band
    // transparent.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath pas;
    pas.addRoundedRect(QRectF(2, 6, 176, 52), 10, 10);
    p.fillPath(pas, aBarva);
    p.setPen(QPen(Qt::white, 2));
    for (int i = 0; i < 3; ++i) {
        // The three shapes start at x 12, 26 and 40 and are 12 wide, so they end at 52 and leave a
        // gap before the name, which starts at 58.
        const QRectF r(12 + i * 14, 20, 12, 24);
        // For pattern 0 the boxes are 18 high and staggered: the first and third run from y 20 to
        // 38, the middle one from 26 to 44. For pattern 1 the vertical radius grows from 6 through
        // 9 to 12. Other values give slanted lines.
        if (aVzor == 0)
            p.drawRect(r.adjusted(0, i % 2 ? 6 : 0, 0, i % 2 ? 0 : -6));  // paving stones
        else if (aVzor == 1)
            p.drawEllipse(r.center(), 6, 6 + i * 3);  // a swing's arc
        else
            p.drawLine(r.bottomLeft(), QPointF(r.center().x(), r.top()));  // a slide
    }
    QFont f(QStringLiteral("Liberation Sans"), 20, QFont::Bold);
    p.setFont(f);
    p.drawText(QRectF(58, 6, 118, 52), Qt::AlignVCenter | Qt::AlignLeft, aNazev);
    return img;
}

}  // namespace

tOdkazLabel::tOdkazLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
}

void tOdkazLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release counts as a click when it happens inside the label, so dragging off the link
    // cancels it. The base handler still runs after the signal, so a connected slot must not
    // delete the label directly.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

TInformaceOVyrobciForm::TInformaceOVyrobciForm(QWidget* parent) : TVzorBezPaneluForm(parent) {
    setWindowTitle(QString::fromUtf8("Informace o výrobci"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_DeleteOnClose);  // the close action frees the window
    resize(767, 483);

    auto* hlavni = new QVBoxLayout(pHlavni);
    hlavni->setContentsMargins(0, 0, 0, 0);
    eInfo = new QPlainTextEdit(pHlavni);
    eInfo->setObjectName(QStringLiteral("eInfo"));
    eInfo->setReadOnly(true);
    eInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette paleta = eInfo->palette();  // the memo takes the panel's colour
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Window));
    eInfo->setPalette(paleta);
    eInfo->setFrameShape(QFrame::NoFrame);
    hlavni->addWidget(eInfo);

    imgLogo = new tOdkazLabel(pDolni);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // Clears the blue underlined style that the tOdkazLabel constructor has set, as this label
    // carries a picture.
    imgLogo->setStyleSheet(QString());
    auto* odkazy = new QWidget(pDolni);
    auto* mrizka = new QGridLayout(odkazy);
    mrizka->setContentsMargins(12, 0, 0, 0);
    mrizka->addWidget(new QLabel(QStringLiteral("Web:"), odkazy), 0, 0);
    eWeb = new tOdkazLabel(odkazy);
    eWeb->setObjectName(QStringLiteral("eWeb"));
    eWeb->setText(QStringLiteral("-"));
    mrizka->addWidget(eWeb, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("E-mail:"), odkazy), 1, 0);
    eEmail = new tOdkazLabel(odkazy);
    eEmail->setObjectName(QStringLiteral("eEmail"));
    eEmail->setText(QStringLiteral("-"));
    mrizka->addWidget(eEmail, 1, 1);
    mrizka->setColumnStretch(2, 1);

    aZavrit = new QAction(QString::fromUtf8("Zavřít"), this);
    aZavrit->setToolTip(QString::fromUtf8("Zavřít"));
    btnZavrit = new QPushButton(aZavrit->text(), pDolni);
    btnZavrit->setObjectName(QStringLiteral("btnZavrit"));
    btnZavrit->setToolTip(aZavrit->toolTip());
    fDolniLayout->addWidget(imgLogo);
    fDolniLayout->addWidget(odkazy, 1);
    fDolniLayout->addWidget(btnZavrit, 0, Qt::AlignBottom);

    // The button triggers the action and the action closes the window, so both ways of closing end
    // in aZavritExecute.
    connect(btnZavrit, &QPushButton::clicked, aZavrit, &QAction::trigger);
    connect(aZavrit, &QAction::triggered, this, Guarded([this] { aZavritExecute(); }));
    connect(eWeb, &tOdkazLabel::clicked, this, Guarded([this] { eWebClick(); }));
    connect(eEmail, &tOdkazLabel::clicked, this, Guarded([this] { eEmailClick(); }));
    // In the plain window the logo acts as a second web link; NastavObsah takes this connection
    // away again.
    connect(imgLogo, &tOdkazLabel::clicked, this, Guarded([this] { eWebClick(); }));
}

void TInformaceOVyrobciForm::aZavritExecute() { close(); }

void TInformaceOVyrobciForm::eEmailClick() {
    // Trimming first means that an address of spaces counts as empty and opens nothing.
    const QString adresa = eEmail->text().trimmed();
    if (adresa.isEmpty()) return;
    ShellOpen(QStringLiteral("mailto:") + adresa);
}

void TInformaceOVyrobciForm::eWebClick() { OtevriWebVyrobce(eWeb->text()); }

// Called from the derived constructors after the base one has created all the widgets it writes
// to.
void TInformaceOVyrobciForm::NastavObsah(const QString& aTitulek, const QString& aText, const QString& aEmail,
                                         const QString& aWeb, const QImage& aLogo) {
    setWindowTitle(aTitulek);
    eInfo->setPlainText(aText);
    eEmail->setText(aEmail);
    eWeb->setText(aWeb);
    // The disconnect below works because the constructor connected the click with this window as
    // the receiver; a connection made with another receiver would survive it.
    imgLogo->setPixmap(QPixmap::fromImage(aLogo));
    imgLogo->disconnect(this);  // the logo of a manufacturer's window is only a picture
    imgLogo->setCursor(Qt::ArrowCursor);
    setMinimumSize(450, 200);
    // Changes the width alone; the height stays as the base constructor left it.
    resize(722, height());
}

// The title takes the name from the manufacturer's own object, while the text, addresses and logo
// colour are fixed here.
TInformaceOVyrobci_KaldorForm::TInformaceOVyrobci_KaldorForm(QWidget* parent) : TInformaceOVyrobciForm(parent) {
    NastavObsah(QString::fromUtf8("Informace o výrobci - ") + tVyrobceKaldor().NazevVyrobce(),
                QString::fromUtf8(
                    "Kaldor vyrábí betonové dlažby pro zahrady, terasy, chodníky a veřejná prostranství: "
                    "skladebné dlažby z kostek a obdélníků, plošné a velkoformátové desky, bazénové lemy "
                    "a dlaždice s povrchem napodobujícím dřevo.\n\n"
                    "Textury výrobků jsou v programu ve skutečné velikosti; u každého výrobku je uvedena "
                    "jeho tloušťka a odkaz na jeho stránku, kde najdete skladby, barevné varianty a "
                    "technické listy.\n\n"
                    "Dlažby se kladou do lože z drceného kameniva frakce 4-8 mm na zhutněný podklad; "
                    "pro pojížděné plochy volte tloušťku 8 cm."),
                QStringLiteral("info@kaldor.example"), QStringLiteral("https://www.kaldor.example/"),
                NakresliLogo(QStringLiteral("Kaldor"), QColor(120, 110, 100), 0));
}

// Differs from its siblings in content alone; pattern 1 selects the ellipses in the logo.
TInformaceOVyrobci_BriskoForm::TInformaceOVyrobci_BriskoForm(QWidget* parent) : TInformaceOVyrobciForm(parent) {
    NastavObsah(QString::fromUtf8("Informace o výrobci - Brisko"),
                QString::fromUtf8(
                    "Brisko navrhuje a vyrábí herní prvky z dřeva a nerezové oceli pro dětská hřiště, "
                    "školní zahrady a parky: houpačky, skluzavky, lezecké sestavy a pružinová houpadla.\n\n"
                    "Prvky z katalogu lze vložit do výkresu jako hotové objekty. Dopadové plochy a "
                    "bezpečnostní zóny volte podle platných norem pro dětská hřiště."),
                QStringLiteral("obchod@brisko.example"), QStringLiteral("https://www.brisko.example/"),
                NakresliLogo(QStringLiteral("Brisko"), QColor(40, 120, 70), 1));
}

// Pattern 2 falls into the last branch of NakresliLogo and gives the slanted lines.
TInformaceOVyrobci_VelmaroForm::TInformaceOVyrobci_VelmaroForm(QWidget* parent) : TInformaceOVyrobciForm(parent) {
    NastavObsah(QString::fromUtf8("Informace o výrobci - Velmaro"),
                QString::fromUtf8(
                    "Velmaro vyrábí herní a sportovní prvky pro veřejná prostranství: herní věže, "
                    "lanové pyramidy, kolotoče, workoutové sestavy a mobiliář hřišť.\n\n"
                    "Prvky z katalogu lze vložit do výkresu jako hotové objekty i s jejich půdorysem "
                    "a dopadovou plochou."),
                QStringLiteral("info@velmaro.example"), QStringLiteral("https://www.velmaro.example/"),
                NakresliLogo(QStringLiteral("Velmaro"), QColor(30, 80, 150), 2));
}

// The caller gets a window without a parent. The manufacturer object lives just for this call, so
// the window must not keep a reference to it.
TInformaceOVyrobciForm* VytvorFormularSInformacemi(const QString& aNazevVyrobce) {
    const std::unique_ptr<IVyrobce> v = VyrobciFactory().DejInterface(aNazevVyrobce);
    if (!v) return nullptr;
    const QString trida = v->TridaFormulareSInformacemi();
    // The class is chosen by comparing text, which the compiler cannot check. A new derived window
    // needs a branch here with exactly the name that its manufacturer reports.
    if (trida == QLatin1String("TInformaceOVyrobci_KaldorForm")) return new TInformaceOVyrobci_KaldorForm();
    if (trida == QLatin1String("TInformaceOVyrobci_BriskoForm")) return new TInformaceOVyrobci_BriskoForm();
    if (trida == QLatin1String("TInformaceOVyrobci_VelmaroForm")) return new TInformaceOVyrobci_VelmaroForm();
    // A known manufacturer with a class name not listed above gets the base window, with an empty
    // text and a dash for both addresses.
    return new TInformaceOVyrobciForm();
}

void ZobrazInformaceOVyrobci(const QString& aNazevVyrobce) {
    // With WA_DeleteOnClose set, QDialog deletes the window when exec returns, so f must not be
    // touched afterwards.
    if (TInformaceOVyrobciForm* f = VytvorFormularSInformacemi(aNazevVyrobce)) f->exec();
}
