#include "elements/plants/ui/fractal_symbol_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "canvas/drawing_target.h"
#include "canvas/uni_canvas.h"
#include "core/palette.h"
#include "core/random_generator.h"
#include "core/stream.h"
#include "core/ui/colour_swatch.h"
#include "elements/plants/ui/symbol_editor_view.h"
#include "platform/user_interaction.h"

namespace {

QByteArray BajtyFraktalu(const tFraktalniZnacka& z) {
    tMemoryStream m;
    z.Put(m);
    return m.Data();
}

}  // namespace

TZnackaFraktForm::TZnackaFraktForm(QWidget* parent)
    : QDialog(parent), ZnackaPracovni(std::make_unique<tFraktalniZnacka>()) {
    setWindowTitle(QString::fromUtf8("Úprava fraktální značky pro dřeviny"));
    setProperty("HelpContext", 16);
    auto* hlavni = new QHBoxLayout(this);
    auto* vlevo = new QVBoxLayout;
    hlavni->addLayout(vlevo);
    auto* f = new QFormLayout;
    vlevo->addLayout(f);
    auto posuvnik = [&](const char* jmeno, const char* popis, int od, int po) {
        auto* s = new QSlider(Qt::Horizontal, this);
        s->setObjectName(QString::fromLatin1(jmeno));
        s->setRange(od, po);
        s->setMinimumWidth(200);
        f->addRow(QString::fromUtf8(popis), s);
        connect(s, &QSlider::valueChanged, this, [this, s] { ZmenaPosuvniku(s); });
        return s;
    };
    ePlochost = posuvnik("ePlochost", "&Plochost", 0, 150);
    eZtenceni = posuvnik("eZtenceni", "&Ztenčení větví", 0, 110);
    eTloustka = posuvnik("eTloustka", "Tloušťka &kmene", 0, 200);
    eVetve = posuvnik("eVetve", "Poč&et větví", 1, 10);
    eUrovne = posuvnik("eUrovne", "Počet ú&rovní", 1, 12);
    eVidlice = posuvnik("eVidlice", "První &větvení", 0, 100);
    eVidlice2 = posuvnik("eVidlice2", "&Další větvení", 0, 150);
    eRozvetveni = posuvnik("eRozvetveni", "Rozvětvit", 0, 100);
    eNahoda = posuvnik("eNahoda", "Prvek &náhody", 0, 100);
    eOtaceni = new QCheckBox(QString::fromUtf8("Povol&it otáčení značky"), this);
    connect(eOtaceni, &QCheckBox::toggled, this, [this] { ZmenaPosuvniku(nullptr); });
    vlevo->addWidget(eOtaceni);
    auto* barvy = new QGroupBox(QString::fromUtf8("Barvy náhledu:"), this);
    auto* lb = new QHBoxLayout(barvy);
    eBarvaZnacky = new tBarva(barvy);
    eBarvaZnacky->SetCaption(QString::fromUtf8("&Značka"));
    eBarvaZnacky->setToolTip(QString::fromUtf8("Barva značky v náhledu"));
    eBarvaZnacky->SetBarva(2);
    eBarvaPozadi = new tBarva(barvy);
    eBarvaPozadi->SetCaption(QString::fromUtf8("Poz&adí"));
    eBarvaPozadi->setToolTip(QString::fromUtf8("Barva pozadí v náhledu"));
    eBarvaPozadi->SetBarva(15);
    for (tBarva* b : {eBarvaZnacky, eBarvaPozadi}) {
        b->setMinimumSize(90, 24);
        lb->addWidget(b);
        connect(b, &tBarva::OnChange, this, [this] { Nahled->update(); });
    }
    vlevo->addWidget(barvy);
    auto akce = [this](const char* text, const char* napoveda, auto co) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        if (napoveda) a->setToolTip(QString::fromUtf8(napoveda));
        connect(a, &QAction::triggered, this, co);
        return a;
    };
    aNavrhnout = akce("Navrhnou&t", "Navrhnout náhodnou značku (všechny parametry budou nastaveny nahodile)",
                      [this] { aNavrhnoutExecute(); });
    aJina = akce("&Jiná varianta", "Vytvoří jinou značku se stejnými parametry", [this] { aJinaExecute(); });
    aOK = akce("&OK", nullptr, [this] { aOKExecute(); });
    aStorno = akce("Storno", nullptr, [this] { reject(); });
    auto* tl = new QHBoxLayout;
    tl->addWidget(TlacitkoAkceEditoru(aNavrhnout, this));
    tl->addWidget(TlacitkoAkceEditoru(aJina, this));
    vlevo->addLayout(tl);
    vlevo->addStretch(1);
    auto* vpravo = new QVBoxLayout;
    hlavni->addLayout(vpravo, 1);
    auto* plocha = new tPlochaEditoru(this, QSize(320, 320));
    plocha->Kresli = [this](QPainter& p) { Kresli(p); };
    Nahled = plocha;
    vpravo->addWidget(Nahled, 1);
    PridejOkStorno(vpravo, this, aOK, aStorno, btnOk, btnStorno);
}

TZnackaFraktForm::~TZnackaFraktForm() = default;

std::array<QSlider*, 9> TZnackaFraktForm::Posuvniky() const {
    return {ePlochost, eZtenceni, eTloustka, eVetve, eUrovne, eVidlice, eVidlice2, eRozvetveni, eNahoda};
}

void TZnackaFraktForm::NastavOvladace() {
    Programove = true;
    const tFraktalniZnacka& z = *ZnackaPracovni;
    const int16_t hodnoty[] = {z.Plochost, z.Ztenceni, z.Tloustka, z.Vetve,     z.Urovne,
                               z.Vidlice,  z.Vidlice2, z.Rozvetveni, z.Nahoda};
    const auto p = Posuvniky();
    for (size_t i = 0; i < p.size(); ++i) {
        p[i]->setValue(hodnoty[i]);
        p[i]->setToolTip(QString::number(p[i]->value()));
    }
    eOtaceni->setChecked(z.Otaceni);
    Programove = false;
}

void TZnackaFraktForm::Nastav(tFraktalniZnacka* aZn) {
    ZnackaPracovni->CopyFrom(*aZn);
    ZnackaVysledek = aZn;
    AktRand = RandomSeed();
    NastavOvladace();
    Nahled->update();
}

void TZnackaFraktForm::PrevezmiOvladace() {
    tFraktalniZnacka& z = *ZnackaPracovni;
    z.Plochost = int16_t(ePlochost->value());
    z.Ztenceni = int16_t(eZtenceni->value());
    z.Tloustka = int16_t(eTloustka->value());
    z.Vetve = int16_t(eVetve->value());
    z.Urovne = int16_t(eUrovne->value());
    z.Vidlice = int16_t(eVidlice->value());
    z.Vidlice2 = int16_t(eVidlice2->value());
    z.Rozvetveni = int16_t(eRozvetveni->value());
    z.Nahoda = int16_t(eNahoda->value());
    z.Otaceni = eOtaceni->isChecked();
}

void TZnackaFraktForm::ZmenaPosuvniku(QSlider* s) {
    // Every change counts (also a second slider moved to the first one's number).
    if (s) s->setToolTip(QString::number(s->value()));
    if (Programove) return;
    PrevezmiOvladace();
    {
        tRandomSeedScope seed(AktRand);
        ZnackaPracovni->UpravKoef();
    }
    Nahled->update();
}

void TZnackaFraktForm::aJinaExecute() {
    SetRandomSeed(AktRand);
    RandomReal();
    AktRand = RandomSeed();
    Nahled->update();
}

void TZnackaFraktForm::aNavrhnoutExecute() {
    SetRandomSeed(AktRand);
    RandomReal();
    Programove = true;
    auto nahodne = [](QSlider* s, int od, int po) { s->setValue(od + RandomInt(po - od)); };
    nahodne(ePlochost, 70, 89);
    nahodne(eZtenceni, 50, 69);
    nahodne(eTloustka, 25, 34);
    nahodne(eVetve, 3, 4);
    nahodne(eUrovne, 6, 9);
    nahodne(eVidlice, 30, 54);
    nahodne(eVidlice2, 70, 99);
    nahodne(eRozvetveni, 80, 99);
    nahodne(eNahoda, 20, 49);
    eOtaceni->setChecked(true);
    for (QSlider* s : Posuvniky()) s->setToolTip(QString::number(s->value()));
    Programove = false;
    AktRand = RandomSeed();
    PrevezmiOvladace();
    {
        tRandomSeedScope seed(AktRand);
        ZnackaPracovni->UpravKoef();
    }
    Nahled->update();
}

bool TZnackaFraktForm::Zmeneno() {
    if (!ZnackaVysledek) return false;
    PrevezmiOvladace();
    return BajtyFraktalu(*ZnackaPracovni) != BajtyFraktalu(*ZnackaVysledek);
}

void TZnackaFraktForm::aOKExecute() {
    PrevezmiOvladace();
    if (ZnackaVysledek) ZnackaVysledek->CopyFrom(*ZnackaPracovni);
    SmiZavrit = true;
    accept();
}

void TZnackaFraktForm::reject() {
    if (!SmiZavrit && !SmiZahoditZmenyZnacky(Zmeneno())) return;
    QDialog::reject();
}

void TZnackaFraktForm::showEvent(QShowEvent* e) {
    SmiZavrit = false;
    QDialog::showEvent(e);
    btnOk->setFocus();
}

void TZnackaFraktForm::Kresli(QPainter& p) {
    const int w = Nahled->width(), h = Nahled->height();
    QImage obraz(Nahled->size(), QImage::Format_ARGB32_Premultiplied);
    const TColor pozadi = Paleta[eBarvaPozadi->Barva()];
    TColor znacka = Paleta[eBarvaZnacky->Barva()];
    // the symbol's colour against the background
    if ((znacka & 0xFFFFFF) == 0xFFFFFF)
        znacka = pozadi;
    else if ((znacka & 0xFFFFFF) == (pozadi & 0xFFFFFF))
        znacka = TColor(0xFFFFFF);
    AktKoef = std::max(1, std::min(w - 10, h - 10)) / 2.0;
    obraz.fill(QColor::fromRgb(SwapRedBlue(uint32_t(pozadi)) & 0xFFFFFF));
    {
        // the crown circle under the symbol
        QPainter q(&obraz);
        q.setRenderHint(QPainter::Antialiasing);
        q.setPen(QColor(0xC0, 0xC0, 0xC0));
        q.setBrush(Qt::NoBrush);
        q.drawEllipse(QPointF(w / 2, h / 2), AktKoef, AktKoef);
    }
    {
        tPlatno kde;
        kde.PripravProPainter(&obraz, obraz.rect(), true, true);
        tUniCanvas& c = *kde.UniCanvas;
        c.BeginDraw();
        tRandomSeedScope seed(AktRand);
        c.XXPen.SetColor(znacka);
        c.Brush.SetStyle(tUniBrush::bsSolid);
        c.Brush.SetColor(znacka);
        KresliZnackuEditoruAUkonci(*ZnackaPracovni, kde, AktKoef);
    }
    p.drawImage(0, 0, obraz);
}
