/*
 * Shows a clickable hatching preview and writes settings back to area elements through a pair of
 * hatchings, one from the first element and one merged. Nastav or NastavZVyberu fills the pair,
 * the chooser opened by aUpravitExecute edits it, and ZapisNastaveniDoPrvku copies out the
 * settings on which the pair agrees. A setting that differs within the pair stands for a mixed
 * selection, so both halves have to be set together. The preview reads the same pair when it
 * repaints.
 */
#include "document/ui/hatching_frame.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "document/ui/hatch_pattern_chooser.h"

TfrSrafovaniFrame::TfrSrafovaniFrame(QWidget* parent) : QWidget(parent) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    gSrafovani = new QGroupBox(QString::fromUtf8("Šrafování v půdoryse:"), this);
    l->addWidget(gSrafovani);
    auto* g = new QHBoxLayout(gSrafovani);
    const QString napoveda = QString::fromUtf8("Upravit šrafování...");
    eNahled = new tUkazkaSrafovani(gSrafovani);
    eNahled->setCursor(Qt::PointingHandCursor);
    eNahled->setToolTip(napoveda);
    eNahled->setMinimumSize(90, 44);
    eNahled->Kresli = [this](QImage& img) { KresliNahled(img); };
    aUpravit = new QAction(QString::fromUtf8("Upravit..."), this);
    aUpravit->setToolTip(napoveda);
    bUpravit = new QPushButton(aUpravit->text(), gSrafovani);
    bUpravit->setToolTip(napoveda);
    g->addWidget(eNahled, 1);
    g->addWidget(bUpravit, 0, Qt::AlignVCenter);
    // The button and a click on the preview both go through aUpravit, so disabling that action
    // stops both from opening the chooser.
    connect(bUpravit, &QPushButton::clicked, aUpravit, &QAction::trigger);
    connect(aUpravit, &QAction::triggered, this, &TfrSrafovaniFrame::aUpravitExecute);
    connect(eNahled, &tUkazkaSrafovani::Klepnuto, aUpravit, &QAction::trigger);
}

void TfrSrafovaniFrame::Nastav(const tSrafovaniVPudoryseObj* aData1, const tSrafovaniVPudoryseObj* aData2) {
    if (!aData1) return;
    fPrvniNastaveni.Assign(aData1);
    fDruheNastaveni.Assign(aData2 ? aData2 : aData1);
    eNahled->update();
}

void TfrSrafovaniFrame::NastavZVyberu(const std::vector<const tSrafovaniVPudoryseObj*>& aSrafovani) {
    if (aSrafovani.empty() || !aSrafovani.front()) return;
    // Here a is the reference and b the merge: with scales 1, 1 and 2, b starts with the second
    // element's 1 and the third has to make it differ from a.
    const tSrafovaniVPudoryseObj& a = *aSrafovani.front();
    tSrafovaniVPudoryseObj b;
    b.Assign(aSrafovani.size() > 1 ? aSrafovani[1] : &a);
    for (size_t i = 2; i < aSrafovani.size(); ++i)
        if (aSrafovani[i]) b.Kombinuj(a, *aSrafovani[i]);
    Nastav(&a, &b);
}

// Each setting is compared on its own: with scales 1 and 2 in the pair the element keeps its
// scale, while a shared type is still written.
void TfrSrafovaniFrame::ZapisNastaveniDoPrvku(tSrafovaniVPudoryseObj* aCil) const {
    if (!aCil) return;
    const tSrafovaniVPudoryseObj &a = fPrvniNastaveni, &b = fDruheNastaveni;
    if (a.Typ == b.Typ) aCil->Typ = a.Typ;
    if (a.NazevSrafy == b.NazevSrafy) aCil->NazevSrafy = a.NazevSrafy;
    if (a.Cara == b.Cara) aCil->Cara = a.Cara;
    if (StejnyUhelSraf(a.UhelSrafDeg, b.UhelSrafDeg)) aCil->UhelSrafDeg = a.UhelSrafDeg;
    if (a.Meritko == b.Meritko) aCil->Meritko = a.Meritko;
    if (a.VlastniBarva == b.VlastniBarva) aCil->VlastniBarva = a.VlastniBarva;
    if (a.BarvaBgra == b.BarvaBgra) aCil->BarvaBgra = a.BarvaBgra;
    if (StejneKrytiSraf(a.Kryti, b.Kryti)) aCil->Kryti = a.Kryti;
    if (a.PodlozeniPouzit == b.PodlozeniPouzit) aCil->PodlozeniPouzit = a.PodlozeniPouzit;
    if (a.PodlozeniVlastniBarva == b.PodlozeniVlastniBarva) aCil->PodlozeniVlastniBarva = a.PodlozeniVlastniBarva;
    if (a.PodlozeniBarvaBgra == b.PodlozeniBarvaBgra) aCil->PodlozeniBarvaBgra = a.PodlozeniBarvaBgra;
    if (StejneKrytiSraf(a.PodlozeniKryti, b.PodlozeniKryti)) aCil->PodlozeniKryti = a.PodlozeniKryti;
}

bool TfrSrafovaniFrame::StejneNastaveni() const {
    const tSrafovaniVPudoryseObj &a = fPrvniNastaveni, &b = fDruheNastaveni;
    if (a.Typ != b.Typ) return false;
    // The stored colour counts only while VlastniBarva is set; two hatchings without it match here
    // even if their BarvaBgra values differ.
    const bool barva = a.VlastniBarva == b.VlastniBarva && (!a.VlastniBarva || a.BarvaBgra == b.BarvaBgra);
    if (a.Typ == tSrafovaniVPudoryseObj::kVzor)
        return a.NazevSrafy == b.NazevSrafy && a.Cara == b.Cara && StejnyUhelSraf(a.UhelSrafDeg, b.UhelSrafDeg) &&
               a.Meritko == b.Meritko && barva;
    if (a.Typ == tSrafovaniVPudoryseObj::kPlne) return barva;
    return true;
}

void TfrSrafovaniFrame::KresliNahled(QImage& aObrazek) const {
    if (StejneNastaveni() && fPrvniNastaveni.Typ != tSrafovaniVPudoryseObj::kZadne) {
        tSrafovaniVPudoryseObj s;
        s.Assign(&fPrvniNastaveni);
        // The factor goes into a copy, so repeated painting does not accumulate it; at a device
        // pixel ratio of 2 a Meritko of 1 becomes 128.
        s.Meritko *= 64 * eNahled->devicePixelRatioF();
        s.VytvorUkazku(&aObrazek, s.VlastniBarva ? BgraToColor(s.BarvaBgra) : TColor(0x505050), 0,
                       s.PodlozeniVlastniBarva ? s.PodlozeniBarvaBgra : 0xFF505050u);
        return;
    }
    aObrazek.fill(Qt::white);
    QPainter p(&aObrazek);
    p.setPen(Qt::black);
    // drawRect with this pen reaches one pixel past the width and height, so without the -1 the
    // right and bottom edges would fall outside the image.
    p.drawRect(aObrazek.rect().adjusted(0, 0, -1, -1));
}

void TfrSrafovaniFrame::aUpravitExecute() {
    TVyberSrafovaniForm d(window());
    d.Nastav(&fPrvniNastaveni, &fDruheNastaveni);
    if (d.exec() != QDialog::Accepted) return;
    d.ZiskejNastaveni(&fPrvniNastaveni);
    d.ZiskejNastaveni(&fDruheNastaveni);
    // Nastav assigns into the two fields, so it gets copies rather than pointers to those same
    // fields; the call also repaints the preview.
    tSrafovaniVPudoryseObj a, b;
    a.Assign(&fPrvniNastaveni);
    b.Assign(&fDruheNastaveni);
    Nastav(&a, &b);
}
