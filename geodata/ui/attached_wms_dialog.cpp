/*
 * Runs the dialog in which the user picks a WMS server, reads its capabilities and chooses layers,
 * format, cache validity, brightness and opacity for one attached map. Nastav loads the map's
 * settings into the widgets, Pripoj reads the server into a separate working map (PracovniPodklad)
 * and fills the information and layer trees from it, and Potvrd writes the result back. Until
 * Potvrd the attached map is only read, so a cancelled dialog leaves it as it was. The layer tree
 * holds plain pointers into the working map, so the tree has to be emptied before that map is
 * replaced. The flag Programove tells handlers that a change comes from code and not from the
 * user.
 */
#include "geodata/ui/attached_wms_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/expression.h"
#include "core/ui/progress_message_form.h"
#include "core/xml_utils.h"
#include "document/ui/opacity_frames.h"
#include "core/gps_text.h"
#include "geodata/ui/wms_pictures.h"
#include "geodata/ui/wms_server_dialog.h"
#include "geodata/wms_capabilities.h"
#include "geodata/wms_downloads.h"
#include "geodata/wms_servers.h"
#include "platform/errors.h"
#include "platform/user_interaction.h"

namespace {

// Item data role under which a tree node keeps its tWmsVrstva* as a void*. The pointer owns
// nothing: the layer belongs to the layers of PracovniPodklad, so a node must not outlive them.
constexpr int kRoleVrstva = Qt::UserRole + 1;

// The action belongs to o. Without a hint the text doubles as tooltip, and the icon is set only
// for a picture number from 0 up whose picture really exists, so -1 means no icon.
QAction* Akce(QObject* o, const QString& text, const QString& napoveda = {}, int obrazek = -1) {
    auto* a = new QAction(text, o);
    a->setToolTip(napoveda.isEmpty() ? text : napoveda);
    if (obrazek >= 0 && !ObrazekWms(obrazek).isNull()) a->setIcon(ObrazekWms(obrazek));
    return a;
}

// The icon, text and tooltip are copied once, so a later change of them on the action does not
// reach the button. Only the enabled state is followed, through QAction::changed. It is not copied
// at the start, so the button has to be made while the action is still enabled, as the constructor
// does.
QPushButton* Tlacitko(QWidget* p, QAction* a) {
    auto* b = new QPushButton(a->icon(), a->text(), p);
    b->setToolTip(a->toolTip());
    QObject::connect(b, &QPushButton::clicked, a, &QAction::trigger);
    QObject::connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
    return b;
}

// Folds text for searching, so that "Katastrální" is found by "katastralni". The delegate uses a
// position found in the folded text on the unfolded one, which relies on the folding keeping the
// number of characters.
QString BezDiakritiky(QString t) {
    StripDiacriticsInPlace(t);
    return t.toLower();
}

// Title and description joined as "Title; Description", or the title alone when there is no
// description. The search and the yellow highlight work on this text, so words of the description
// are found too.
QString TextUzlu(const tWmsVrstva& v) {
    QString t = v.Title();
    if (!v.Popis().isEmpty()) t += QStringLiteral("; ") + v.Popis();
    return t;
}

/// The node text of a layer, its name in silver behind it, a found part on yellow.
class tKreslicVrstev : public QStyledItemDelegate {
public:
    // The form becomes the parent and deletes the delegate, because setItemDelegate takes no
    // ownership. The reference gives paint the current search text without a copy that would have
    // to be kept up to date.
    tKreslicVrstev(ToPripojeneWmsForm& f) : QStyledItemDelegate(&f), fForm(f) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem op(o);
        initStyleOption(&op, i);
        const auto* v = static_cast<const tWmsVrstva*>(i.data(kRoleVrstva).value<void*>());
        const QString text = op.text;
        // With the text emptied the style still draws the background, check box and icon. The text
        // is then drawn by hand, since the style could neither highlight a part of it nor add the
        // name in another colour.
        op.text.clear();
        op.widget->style()->drawControl(QStyle::CE_ItemViewItem, &op, p, op.widget);
        const QRect r = op.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &op, op.widget);
        p->save();
        const bool vybrany = op.state & QStyle::State_Selected;
        QColor barva = vybrany ? op.palette.highlightedText().color() : op.palette.text().color();
        // Layers that cannot be switched on, which serve as headings for those below them, are
        // grey. A selected row keeps the highlight colour, which must stay readable on the
        // selection background.
        if (v && !v->SmiZapnout() && !vybrany) barva = QColor(0x80, 0x80, 0x80);
        p->setPen(barva);
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
        const int sirka = op.fontMetrics.horizontalAdvance(text);
        if (!fForm.HledanyNazevVrstvy.isEmpty()) {
            // Only the first occurrence is highlighted. For the text "Katastrální mapa" and the
            // search "mapa" the position is 12, so the yellow box starts behind the width of the
            // first 12 characters and the 4 found ones are drawn again in black on it. The search
            // text has already lost its diacritics when it was typed, so only its case is folded
            // here.
            const qsizetype kde = BezDiakritiky(text).indexOf(fForm.HledanyNazevVrstvy.toLower());
            if (kde >= 0) {
                const QString cast = text.mid(kde, fForm.HledanyNazevVrstvy.size());
                const QRect c(r.left() + op.fontMetrics.horizontalAdvance(text.left(kde)), r.top(),
                              op.fontMetrics.horizontalAdvance(cast), r.height());
                p->fillRect(c, Qt::yellow);
                p->setPen(Qt::black);
                p->drawText(c, Qt::AlignVCenter | Qt::AlignLeft, cast);
            }
        }
        // The name goes 6 pixels behind the text measured above. It is painted only and is not
        // part of the node's text, so searching does not find it.
        if (v && v->SmiZapnout()) {
            p->setPen(QColor(0xC0, 0xC0, 0xC0));
            p->drawText(r.adjusted(sirka + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                        QStringLiteral("(") + v->Name() + QStringLiteral(")"));
        }
        p->restore();
    }

private:
    ToPripojeneWmsForm& fForm;
};

/// One node of the document and what it holds, aHloubka levels down. The
/// walk recurses (and so do the tree's own walks): a hostile document nested
/// hundreds of thousands deep would overflow the stack, so the levels below
/// kNejviceUrovniDokumentu are one "…" node.
void PridejUzelXml(QTreeWidgetItem* rodic, QTreeWidget* strom, pugi::xml_node n, int aHloubka = 1) {
    // The root counts as level 1, so the "…" node always has a parent to hang on as long as the
    // limit is at least 1.
    if (aHloubka > ToPripojeneWmsForm::kNejviceUrovniDokumentu) {
        new QTreeWidgetItem(rodic, {QStringLiteral("…")});
        return;
    }
    QString text = QString::fromUtf8(n.name());
    // True for an element whose children are all text or CDATA. Such an element becomes one leaf:
    // <Title>Katastr</Title> is shown as "Title=Katastr" and not as a node with a child. A single
    // nested element, or a comment, makes it false and the children get nodes of their own.
    const bool jenText = n.type() == pugi::node_element && n.first_child() &&
                         !n.find_child([](pugi::xml_node c) { return c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata; });
    if (n.type() == pugi::node_element) {
        if (jenText && *n.child_value()) text += QStringLiteral("=") + QString::fromUtf8(n.child_value());
    } else if (*n.value()) {
        // A text node has no name, so its value stands alone. A named node that is not an element
        // gets "name=value".
        text += (text.isEmpty() ? QString() : QStringLiteral("=")) + QString::fromUtf8(n.value());
    }
    // Attributes follow in brackets: an element Layer with queryable set to 1 becomes Layer
    // (queryable="1").
    if (n.first_attribute()) {
        QStringList a;
        for (pugi::xml_attribute at : n.attributes())
            a << QStringLiteral("%1=\"%2\"").arg(QString::fromUtf8(at.name()), QString::fromUtf8(at.value()));
        text += QStringLiteral(" (") + a.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    auto* polozka = rodic ? new QTreeWidgetItem(rodic, {text}) : new QTreeWidgetItem(strom, {text});
    // The text is already in the label, so going on would show it a second time as a child.
    if (jenText) return;
    for (pugi::xml_node c : n.children())
        if (c.type() != pugi::node_comment) PridejUzelXml(polozka, strom, c, aHloubka + 1);
}

void NastavObrazek(QLabel* l, int i) { l->setPixmap(ObrazekWms(i)); }

// Copies what the user entered into the list's entry. Both callers do this only after the dialog
// was accepted, so a cancelled dialog changes no entry.
void PrevezmiServer(const TWmsServerDetForm& d, tWmsServerInfo& s) {
    s.Nazev = d.fvyb_Nazev;
    s.Adresa = d.fvyb_Adresa;
    s.Poznamka = d.fvyb_Poznamka;
}

/// Saves the user's servers at once; a failure is shown and the list in memory keeps the change.
void UlozServery(tWmsServeryInfo& u) {
    try {
        u.UlozDoSouboru();
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
}

}  // namespace

// Builds the four pages, then connects the signals, then fills the server list. The order matters:
// the tab handler can start a connection and the list filling touches widgets of several pages, so
// neither may run before everything it uses exists.
ToPripojeneWmsForm::ToPripojeneWmsForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("WMS - podklady z webové mapové služby"));
    setToolTip(QString());
    setSizeGripEnabled(true);
    setMinimumSize(640, 480);
    // An empty working map exists from the start, because the tab handler and Potvrd dereference
    // it even when no server has been connected yet.
    PracovniPodklad = std::make_unique<tWmsPodklad>();
    aPripojit = Akce(this, QStringLiteral("Připojit"), QStringLiteral("Připojit podklady ze zadaného serveru"));
    aPouzitDoporucenyServer = Akce(this, QStringLiteral("Použít doporučený server"), {}, 93);
    aOK = Akce(this, QStringLiteral("&OK"));
    aOK->setShortcut(Qt::Key_F9);
    aStorno = Akce(this, QStringLiteral("Storno"));
    aVyprazdnitCache = Akce(this, QStringLiteral("Smazat vyrovnávací paměť"),
                            QStringLiteral("Smazat celou vyrovnávací paměť zadaného serveru  (podklady se načtou znovu "
                                           "v aktuální podobě)"),
                            46);
    aVlastniWmsPridat = Akce(this, QStringLiteral("Přidat server..."),
                             QStringLiteral("Přidat do seznamu nový WMS server - můžete tak seznam rozšířit o vlastní "
                                            "WMS servery, které najdete na internetu"));
    aVlastniWmsOdebrat = Akce(this, QStringLiteral("Odebrat server"),
                              QStringLiteral("Odebrat WMS server, který jste do seznamu ručně přidali"), 46);
    aVlastniWmsUpravit = Akce(this, QStringLiteral("Upravit server..."));
    aKopirovatInformace = Akce(this, QStringLiteral("Kopírovat"), QStringLiteral("Kopírovat informace do schránky"));
    aVrstvaNajitPredchozi = Akce(this, QStringLiteral("Najít předchozí"), {}, 99);
    aVrstvaNajitNasledujici = Akce(this, QStringLiteral("Najít následující"), {}, 100);
    aVse = Akce(this, QStringLiteral("Označit vše"));
    aNic = Akce(this, QStringLiteral("Zrušit označení"));
    aObratit = Akce(this, QStringLiteral("Obrátit označení"));
    // A shortcut works only for an action that belongs to a widget. The button merely triggers the
    // action, so without this line F9 would do nothing.
    addAction(aOK);

    auto* hlavni = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    hlavni->addWidget(Pages, 1);
    auto* dole = new QHBoxLayout;
    dole->addStretch(1);
    bOK = Tlacitko(this, aOK);
    bOK->setDefault(true);
    bStorno = Tlacitko(this, aStorno);
    dole->addWidget(bOK);
    dole->addWidget(bStorno);
    hlavni->addLayout(dole);

    // the server
    pgWmsServer = new QWidget;
    {
        auto* l = new QVBoxLayout(pgWmsServer);
        auto* gr = new QGroupBox(QStringLiteral("WMS server:"), pgWmsServer);
        auto* gl = new QVBoxLayout(gr);
        auto* Label3 = new QLabel(QStringLiteral(
            "Adresu serveru můžete zadat ručně, nebo vybrat některý z doporučených serverů uvedených níže. Nové WMS "
            "servery často najdete na webových stránkách krajských úřadů, měst, různých státních institucí apod. Pro "
            "vyhledávání můžete zadat i dotaz do internetového prohlížeče, např. pro nalezení zmínek o WMS na stránkách "
            "středočeského kraje pomocí Google takto: WMS Středočeský kraj"));
        Label3->setWordWrap(true);
        gl->addWidget(Label3);
        auto* radek = new QHBoxLayout;
        auto* Label1 = new QLabel(QStringLiteral("&Adresa serveru:"));
        // The default address stands here only until Nastav puts in the one of the edited map.
        eWmsServer = new QLineEdit(VychoziWmsServer());
        eWmsServer->setObjectName(QStringLiteral("eWmsServer"));
        Label1->setBuddy(eWmsServer);
        btnPripojit = Tlacitko(gr, aPripojit);
        radek->addWidget(Label1);
        radek->addWidget(eWmsServer, 1);
        radek->addWidget(btnPripojit);
        gl->addLayout(radek);
        l->addWidget(gr);
        auto* split = new QSplitter(pgWmsServer);
        auto* vlevo = new QWidget;
        auto* ll = new QVBoxLayout(vlevo);
        ll->setContentsMargins(0, 0, 0, 0);
        ll->addWidget(new QLabel(QStringLiteral("Doporučené WMS servery:")));
        eDoporuceneServery = new QListWidget;
        eDoporuceneServery->setObjectName(QStringLiteral("eDoporuceneServery"));
        eDoporuceneServery->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* sep = new QAction(this);
        sep->setSeparator(true);
        // The context menu and the buttons below share the same actions, so AktualizujAkce enables
        // or disables both in one place.
        eDoporuceneServery->addActions({aPouzitDoporucenyServer, sep, aVlastniWmsPridat, aVlastniWmsUpravit, aVlastniWmsOdebrat});
        ll->addWidget(eDoporuceneServery, 1);
        auto* tl = new QHBoxLayout;
        for (QAction* a : {aVlastniWmsPridat, aVlastniWmsUpravit, aVlastniWmsOdebrat, aPouzitDoporucenyServer})
            tl->addWidget(Tlacitko(vlevo, a));
        ll->addLayout(tl);
        auto* vpravo = new QWidget;
        auto* lp = new QVBoxLayout(vpravo);
        lp->setContentsMargins(0, 0, 0, 0);
        lp->addWidget(new QLabel(QStringLiteral("Poznámky k doporučenému serveru:")));
        eDoporucenyServerInformace = new QPlainTextEdit;
        eDoporucenyServerInformace->setReadOnly(true);
        lp->addWidget(eDoporucenyServerInformace, 1);
        split->addWidget(vlevo);
        split->addWidget(vpravo);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 2);
        l->addWidget(split, 1);
    }
    Pages->addTab(pgWmsServer, QStringLiteral("WMS server"));

    // the refinements
    pgUpresneni = new QWidget;
    {
        auto* l = new QVBoxLayout(pgUpresneni);
        auto* g1 = new QGroupBox(QStringLiteral("Využití vyrovnávací paměti"));
        auto* l1 = new QGridLayout(g1);
        auto* Label4 = new QLabel(QStringLiteral(
            "Vyrovnávací paměť umožňuje mnohem rychlejší zobrazení podkladů, případně zobrazení již načtených podkladů "
            "i ve chvíli, kdy není k dispozici připojení k internetu. Zadejte, jak dlouho po prvním načtení podkladů smí "
            "podklady ve vyrovnávací paměti zůstat (u podkladů, které se často mění a rychle zastarávají, zadejte menší "
            "hodnoty)."));
        Label4->setWordWrap(true);
        l1->addWidget(Label4, 0, 0, 1, 3);
        ePlatnostOnline = new QLineEdit;
        ePlatnostOffline = new QLineEdit;
        ePlatnostOnline->setObjectName(QStringLiteral("ePlatnostOnline"));
        ePlatnostOffline->setObjectName(QStringLiteral("ePlatnostOffline"));
        l1->addWidget(new QLabel(QStringLiteral("Platnost podkladů, pokud je připojení k internetu k dispozici [dní]:")), 1, 0);
        l1->addWidget(ePlatnostOnline, 1, 1);
        l1->addWidget(new QLabel(QStringLiteral("Platnost podkladů bez připojení k internetu [dní]:")), 2, 0);
        l1->addWidget(ePlatnostOffline, 2, 1);
        l1->addWidget(Tlacitko(g1, aVyprazdnitCache), 1, 2, 2, 1);
        l->addWidget(g1);
        auto* g2 = new QGroupBox(QStringLiteral("Formát mapových podkladů"));
        auto* l2 = new QVBoxLayout(g2);
        auto* Label10 = new QLabel(QStringLiteral(
            "Formát JPEG se hodí zejména na ortofotomapy, staré vojenské mapy apod. PNG je výhodnější na průhledné mapy "
            "(katastr apod.). Je možné použít jeden neprůhledný podklad a přes něj zobrazit několik dalších, průhledných "
            "podkladů (ty pak musí být v PNG)."));
        Label10->setWordWrap(true);
        l2->addWidget(Label10);
        eFormatAutomaticky = new QRadioButton(QStringLiteral("vybrat automaticky (průhledné vrstvy PNG, neprůhledné vrstvy JPEG)"));
        eFormatPng = new QRadioButton(QStringLiteral("použít formát PNG (bezeztrátová komprese - vhodné na kresby; umí průhlednost)"));
        eFormatJpeg = new QRadioButton(QStringLiteral("použít formát JPEG (ztrátová komprese - vhodné na fotografie; neumí průhlednost)"));
        for (QRadioButton* r : {eFormatAutomaticky, eFormatPng, eFormatJpeg}) l2->addWidget(r);
        eFormatAutomaticky->setChecked(true);
        l->addWidget(g2);
        grOpravaProporci = new QGroupBox(QStringLiteral("Oprava proporcí"));
        auto* l3 = new QVBoxLayout(grOpravaProporci);
        auto* Label18 = new QLabel(QStringLiteral(
            "Některé servery v rozporu s WMS specifikací nedokáží poskytnout podklady v požadovaném rozměru. Jestliže se "
            "v obraze některé části opakují nad sebou, zapněte zde opravu proporcí (na úkor kvality se pokusíme obrázek "
            "roztáhnout do správné velikosti)."));
        Label18->setWordWrap(true);
        l3->addWidget(Label18);
        eOpravaProporcionality = new QCheckBox(QStringLiteral("Opravit proporce podkladů"));
        l3->addWidget(eOpravaProporcionality);
        // The group is hidden, but its check box is still filled by Nastav and read by Potvrd, so
        // a value set in the map survives the dialog.
        grOpravaProporci->setVisible(false);
        l->addWidget(grOpravaProporci);
        auto* g4 = new QGroupBox(QStringLiteral("Úprava jasu"));
        auto* l4 = new QHBoxLayout(g4);
        eJas = new QSlider(Qt::Horizontal);
        eJas->setObjectName(QStringLiteral("eJas"));
        // The slider clamps whatever it is given to -100 to 100. Potvrd reads the brightness from
        // the slider, so this range also limits what is stored.
        eJas->setRange(-100, 100);
        eJas->setSingleStep(10);
        eJas->setPageStep(20);
        eJas->setTickInterval(10);
        eJas->setTickPosition(QSlider::TicksBelow);
        eJasEdit = new QLineEdit(QStringLiteral("0"));
        eJasEdit->setMaximumWidth(60);
        l4->addWidget(new QLabel(QStringLiteral("Jas:")));
        l4->addWidget(new QLabel(QStringLiteral("Ztmavit...")));
        l4->addWidget(eJas, 1);
        l4->addWidget(new QLabel(QStringLiteral("Zesvětlit...")));
        l4->addWidget(eJasEdit);
        l->addWidget(g4);
        auto* g5 = new QGroupBox(QStringLiteral("Krytí"));
        auto* l5 = new QVBoxLayout(g5);
        frKryti = new TfrKrytiFrame(g5);
        l5->addWidget(frKryti);
        l->addWidget(g5);
        l->addStretch(1);
    }
    Pages->addTab(pgUpresneni, QStringLiteral("Upřesnění"));

    // the server's information
    pgServerInfo = new QWidget;
    {
        auto* l = new QVBoxLayout(pgServerInfo);
        auto* g = new QGridLayout;
        // A dash stands for a value not known yet; Pripoj replaces it after a successful reading.
        auto pomlcka = [] { return new QLabel(QStringLiteral("-")); };
        eServerInfoAdresa = pomlcka();
        eWmsServerNazev = pomlcka();
        eWmsServerUrl = pomlcka();
        for (QLabel* x : {eServerInfoAdresa, eWmsServerNazev, eWmsServerUrl}) x->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(new QLabel(QStringLiteral("WMS server:")), 0, 0);
        g->addWidget(eServerInfoAdresa, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Název:")), 1, 0);
        g->addWidget(eWmsServerNazev, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("URL:")), 2, 0);
        g->addWidget(eWmsServerUrl, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Kontakt:")), 3, 0);
        eWmsServerKontakt = new QPlainTextEdit;
        eWmsServerKontakt->setReadOnly(true);
        eWmsServerKontakt->setMaximumHeight(70);
        g->addWidget(eWmsServerKontakt, 3, 1);
        // Makes one cell with a small picture and a caption and hands the picture's label back
        // through obr. The picture stays empty until Pripoj knows whether the server supports the
        // format or coordinate system.
        auto podpora = [](QGridLayout* gl, int r, int c, const QString& t, QLabel*& obr) {
            auto* w = new QWidget;
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            obr = new QLabel;
            obr->setFixedSize(16, 16);
            h->addWidget(obr);
            h->addWidget(new QLabel(t));
            h->addStretch(1);
            gl->addWidget(w, r, c);
        };
        g->addWidget(new QLabel(QStringLiteral("Formát dat:")), 4, 0);
        auto* f = new QGridLayout;
        podpora(f, 0, 0, QStringLiteral("PNG"), ePodporaPng);
        podpora(f, 0, 1, QStringLiteral("JPEG"), ePodporaJpeg);
        g->addLayout(f, 4, 1);
        g->addWidget(new QLabel(QStringLiteral("Souřadnicový systém:")), 5, 0);
        auto* s = new QGridLayout;
        podpora(s, 0, 0, QStringLiteral("EPSG:4326 (WGS-84)"), ePodporaEpsg4326);
        podpora(s, 0, 1, QStringLiteral("EPSG:32633 (UTM)"), ePodporaEpsg32633);
        podpora(s, 1, 0, QStringLiteral("EPSG:102067 (S-JTSK)"), ePodporaEpsg102067);
        podpora(s, 1, 1, QStringLiteral("EPSG:5514 (S-JTSK)"), ePodporaEpsg5514);
        g->addLayout(s, 5, 1);
        eVerzeWms = new QLabel;
        g->addWidget(eVerzeWms, 6, 1);
        g->addWidget(Tlacitko(pgServerInfo, aKopirovatInformace), 6, 0);
        g->setColumnStretch(1, 1);
        l->addLayout(g);
        eServerInfo = new QTreeWidget;
        eServerInfo->setHeaderHidden(true);
        eServerInfo->setContextMenuPolicy(Qt::ActionsContextMenu);
        eServerInfo->addAction(aKopirovatInformace);
        l->addWidget(eServerInfo, 1);
    }
    Pages->addTab(pgServerInfo, QStringLiteral("Informace o serveru"));

    // the layers
    pgVrstvy = new QWidget;
    {
        auto* l = new QVBoxLayout(pgVrstvy);
        auto* Label17 = new QLabel(QStringLiteral(
            "Podklady poskytované serverem jsou zpravidla rozděleny do vrstev. Vyberte, které vrstvy chcete zobrazit. "
            "Vrstvy mohou být uspořádané hierarchicky - zapnutím vrstvy se automaticky zapnou všechny vnořené vrstvy. "
            "Některé vrstvy mohou být určeny jen pro vytvoření kategorií a nejdou zapnout, pak je třeba zapínat vnořené "
            "vrstvy."));
        Label17->setWordWrap(true);
        l->addWidget(Label17);
        eVrstvy2 = new QTreeWidget;
        eVrstvy2->setObjectName(QStringLiteral("eVrstvy2"));
        eVrstvy2->setHeaderHidden(true);
        eVrstvy2->setItemDelegate(new tKreslicVrstev(*this));
        eVrstvy2->setContextMenuPolicy(Qt::ActionsContextMenu);
        eVrstvy2->addActions({aVse, aNic, aObratit});
        l->addWidget(eVrstvy2, 1);
        auto* h = new QHBoxLayout;
        auto* Label24 = new QLabel(QStringLiteral("Najít:"));
        eHledanyNazevVrstvy = new QLineEdit;
        eHledanyNazevVrstvy->setToolTip(QStringLiteral("Hledaný název vrstvy (F4)"));
        Label24->setBuddy(eHledanyNazevVrstvy);
        h->addWidget(Label24);
        h->addWidget(eHledanyNazevVrstvy, 1);
        h->addWidget(Tlacitko(pgVrstvy, aVrstvaNajitPredchozi));
        h->addWidget(Tlacitko(pgVrstvy, aVrstvaNajitNasledujici));
        h->addSpacing(12);
        for (QAction* a : {aVse, aNic, aObratit}) h->addWidget(Tlacitko(pgVrstvy, a));
        l->addLayout(h);
    }
    Pages->addTab(pgVrstvy, QStringLiteral("Vrstvy"));

    connect(aPripojit, &QAction::triggered, this, [this] {
        if (aPripojit->isEnabled()) Pripoj();
    });
    connect(aPouzitDoporucenyServer, &QAction::triggered, this, [this] { PouzijDoporucenyServer(); });
    connect(aOK, &QAction::triggered, this, [this] {
        if (aOK->isEnabled()) Potvrd();
    });
    connect(aStorno, &QAction::triggered, this, &QDialog::reject);
    connect(aVyprazdnitCache, &QAction::triggered, this, [this] { VyprazdniCache(); });
    connect(aVlastniWmsPridat, &QAction::triggered, this, [this] { PridejServer(); });
    connect(aVlastniWmsUpravit, &QAction::triggered, this, [this] { UpravServer(); });
    connect(aVlastniWmsOdebrat, &QAction::triggered, this, [this] { OdeberServer(); });
    connect(aKopirovatInformace, &QAction::triggered, this, [this] {
        // An empty tree leaves the clipboard as it is, so the user does not lose its content for
        // nothing.
        if (eServerInfo->topLevelItemCount() > 0) QApplication::clipboard()->setText(TextInformaci());
    });
    connect(aVrstvaNajitNasledujici, &QAction::triggered, this, [this] { NajdiVrstvu(true); });
    connect(aVrstvaNajitPredchozi, &QAction::triggered, this, [this] { NajdiVrstvu(false); });
    // The numbers are the modes of ZmenVyberVrstev: 0 switches on, 1 switches off, 2 inverts.
    connect(aVse, &QAction::triggered, this, [this] { ZmenVyberVrstev(0); });
    connect(aNic, &QAction::triggered, this, [this] { ZmenVyberVrstev(1); });
    connect(aObratit, &QAction::triggered, this, [this] { ZmenVyberVrstev(2); });
    connect(eWmsServer, &QLineEdit::textChanged, this, [this] { AktualizujAkce(); });
    connect(eDoporuceneServery, &QListWidget::currentRowChanged, this, [this] {
        UkazPoznamku();
        AktualizujAkce();
    });
    connect(eDoporuceneServery, &QListWidget::itemActivated, this, [this] { PouzijDoporucenyServer(); });
    // The slider and the edit beside it follow each other. Programove stops the echo, and Nastav
    // sets it as well, which is why Nastav has to fill the edit itself.
    connect(eJas, &QSlider::valueChanged, this, [this](int v) {
        if (Programove) return;
        Programove = true;
        eJasEdit->setText(QString::number(v));
        Programove = false;
    });
    // textEdited comes only from typing, not from setText. Text that is no whole number yet, such
    // as a lone "-", leaves the slider where it is. Typing 150 moves the slider to 100; the guard
    // keeps the slider's handler from rewriting the edit under the user's hands.
    connect(eJasEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        bool ok = false;
        const int v = t.trimmed().toInt(&ok);
        if (!ok || Programove) return;
        Programove = true;
        eJas->setValue(v);
        Programove = false;
    });
    // Passes a check made by the user on to the layer. The signal also comes for any other change
    // of a node, including those made while the tree is being filled, and the guard lets those
    // pass without touching the layers.
    connect(eVrstvy2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int) {
        if (Programove) return;
        auto* v = static_cast<tWmsVrstva*>(i->data(0, kRoleVrstva).value<void*>());
        if (v && v->SmiZapnout()) v->SetZapnuto(i->checkState(0) == Qt::Checked);
    });
    connect(eHledanyNazevVrstvy, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString h = t;
        StripDiacriticsInPlace(h);
        // Stored without diacritics but in the case as typed; the places that compare it make it
        // lower case.
        HledanyNazevVrstvy = h;
        if (!h.isEmpty()) {
            // NajdiVrstvu starts beside the selected node, so the selection is dropped to search
            // from the top after each typed letter. Otherwise, with "k" found in node 3, adding
            // "a" would go on from node 4 and skip node 3 even if it still matched.
            eVrstvy2->clearSelection();
            eVrstvy2->setCurrentItem(nullptr);
            NajdiVrstvu(true);
        }
        // The view does not know that the delegate depends on the search text, so the highlight
        // has to be repainted by request. This is also needed when the text was emptied and the
        // yellow must go.
        eVrstvy2->viewport()->update();
        AktualizujAkce();
    });
    connect(eHledanyNazevVrstvy, &QLineEdit::returnPressed, eVrstvy2, [this] { eVrstvy2->setFocus(); });
    // The information and layer pages show the server's data, so opening one of them connects by
    // itself when the address differs from the one the working map was given. The other pages need
    // no data from the server and cause no reading.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* w = Pages->widget(i);
        if ((w == pgServerInfo || w == pgVrstvy) && PracovniPodklad->Server() != eWmsServer->text().trimmed()) Pripoj();
    });
    // Runs last because it also refreshes the note and all actions, which reach into widgets and
    // tabs made above.
    NaplnSeznamServeru();
    frKryti->PripravPosuvnik(0x000000);
    Pages->setCurrentWidget(pgWmsServer);
    resize(820, 620);
}

ToPripojeneWmsForm::~ToPripojeneWmsForm() = default;

// Must be called with a map before the dialog is confirmed, since Potvrd does nothing without one.
// The map is not owned and has to live until then.
void ToPripojeneWmsForm::Nastav(tWmsPodklad* aWmsPodklad) {
    WmsPodklad = aWmsPodklad;
    // Kept for a confirmation without any connection: the layers the server offers are then
    // unknown and the old choice has to be written back.
    WmsPodkladPuvodniVrstvy = aWmsPodklad->ZapnuteVrstvy();
    Programove = true;
    // The edit's own handler does not look at Programove, so the actions and tabs are refreshed
    // already here when the address changes.
    eWmsServer->setText(aWmsPodklad->Server());
    ePlatnostOnline->setText(QString::number(aWmsPodklad->PlatnostCacheOnline));
    ePlatnostOffline->setText(QString::number(aWmsPodklad->PlatnostCacheOffline));
    // Only the call that passes true matters. Qt refuses to uncheck the checked button of an
    // exclusive set, and checking another one clears it, so the order of the three lines makes no
    // difference.
    eFormatPng->setChecked(aWmsPodklad->FormatDat == tWmsFormatDat::WmsPng);
    eFormatJpeg->setChecked(aWmsPodklad->FormatDat == tWmsFormatDat::WmsJpeg);
    eFormatAutomaticky->setChecked(aWmsPodklad->FormatDat == tWmsFormatDat::WmsAutomaticky);
    eOpravaProporcionality->setChecked(aWmsPodklad->OpravaProporcionality);
    eJas->setValue(aWmsPodklad->Jas);
    // Taken from the slider and not from the map, so both show the clamped value: a stored 130
    // gives 100 in both.
    eJasEdit->setText(QString::number(eJas->value()));
    // Opacity is a fraction in the map and whole percent in the frame: 0.35 becomes 35. It is
    // rounded because the product can end just below the whole number, and cutting it off would
    // lose a percent with each opening and confirming.
    frKryti->SetHodnota(int(std::lround(aWmsPodklad->Kryti() * 100)));
    Programove = false;
    AktualizujAkce();
}

// The dialog starts without a search whenever it is shown. The actions are refreshed too, as the
// cache may have appeared or gone since the last time.
void ToPripojeneWmsForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    eHledanyNazevVrstvy->clear();
    HledanyNazevVrstvy.clear();
    UkazPoznamku();
    AktualizujAkce();
}

// F4 jumps to the search field on the layer page only; elsewhere it goes on to QDialog like the
// other keys. QDialog's handling must stay reachable, because it makes Enter press the default
// button.
void ToPripojeneWmsForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::NoModifier && Pages->currentWidget() == pgVrstvy) {
        eHledanyNazevVrstvy->selectAll();
        eHledanyNazevVrstvy->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The selected row, or -1 when there is none. The result is valid as an index into all the
// DoporuceneServery lists, because NaplnSeznamServeru gives each of them exactly one entry for a
// row.
int ToPripojeneWmsForm::VybranyRadek() const {
    const int r = eDoporuceneServery->currentRow();
    return r >= 0 && r < DoporuceneServeryAdresy.size() ? r : -1;
}

// Rebuilds the rows and the lists that run parallel to them: built-in servers first, the user's
// own behind them. It must run after every change of the user's servers, because
// DoporuceneServeryVlastni holds plain pointers to their entries and the texts are copies.
void ToPripojeneWmsForm::NaplnSeznamServeru() {
    const int vybrany = eDoporuceneServery->currentRow();
    // Clearing and selecting would send currentRowChanged while the rows and the parallel lists do
    // not match yet. With the signal held back, the note and the actions are refreshed by hand at
    // the end.
    const QSignalBlocker b(eDoporuceneServery);
    eDoporuceneServery->clear();
    DoporuceneServeryAdresy.clear();
    DoporuceneServeryPoznamky.clear();
    DoporuceneServeryIkony.clear();
    DoporuceneServeryFormat.clear();
    DoporuceneServeryVlastni.clear();
    // Appends one server to the widget and to all the lists together, which keeps their indexes
    // equal. A null vlastni marks a built-in server, which can be neither edited nor removed.
    auto pridej = [&](const QString& nazev, const QString& adresa, const QString& pozn, int ikona, tWmsFormatDat f,
                      tWmsServerInfo* vlastni) {
        auto* i = new QListWidgetItem(QIcon(IkonaWmsServeru(ikona)), nazev + QStringLiteral("   (") + adresa + QStringLiteral(")"));
        i->setData(Qt::UserRole, int(DoporuceneServeryAdresy.size()));
        eDoporuceneServery->addItem(i);
        DoporuceneServeryAdresy << adresa;
        DoporuceneServeryPoznamky << pozn;
        DoporuceneServeryIkony << ikona;
        DoporuceneServeryFormat << f;
        DoporuceneServeryVlastni << vlastni;
    };
    // A line that cannot be read is left out and takes no row, so row numbers may differ from line
    // numbers.
    for (const QString& r : DoporuceneWmsServery())
        if (tDoporucenyWmsServer s; CtiRadekDoporucenehoServeru(r, s))
            pridej(s.Nazev, s.Adresa, s.Poznamka, s.Ikona, s.Format, nullptr);
    // There may be no list of the user's servers; then only the built-in ones are shown.
    if (tWmsServeryInfo* u = WmsServery())
        for (int i = 0; i < u->Count(); ++i)
            pridej(u->Items(i)->Nazev, u->Items(i)->Adresa, u->Items(i)->Poznamka, 5, tWmsFormatDat::WmsAutomaticky,
                   u->Items(i));
    // Restores the row number, not the server. After removing row 5 the server that moved up to 5
    // is selected; after removing the last of 21 rows, number 20 no longer exists and nothing is
    // selected.
    if (vybrany >= 0 && vybrany < eDoporuceneServery->count()) eDoporuceneServery->setCurrentRow(vybrany);
    UkazPoznamku();
    AktualizujAkce();
}

void ToPripojeneWmsForm::UkazPoznamku() {
    const int r = VybranyRadek();
    eDoporucenyServerInformace->setPlainText(r >= 0 ? DoporuceneServeryPoznamky[r] : QString());
}

// Takes over the address and the format that suits the server but does not connect. The format can
// still be changed by the user before confirming.
void ToPripojeneWmsForm::PouzijDoporucenyServer() {
    const int r = VybranyRadek();
    if (r < 0) return;
    eWmsServer->setText(DoporuceneServeryAdresy[r]);
    eWmsServer->selectAll();
    eFormatPng->setChecked(DoporuceneServeryFormat[r] == tWmsFormatDat::WmsPng);
    eFormatJpeg->setChecked(DoporuceneServeryFormat[r] == tWmsFormatDat::WmsJpeg);
    eFormatAutomaticky->setChecked(DoporuceneServeryFormat[r] == tWmsFormatDat::WmsAutomaticky);
    // setText above has already refreshed the actions, so the button is enabled by now and can
    // take the focus; one key press then connects.
    btnPripojit->setFocus();
}

// Derives all the enabled states anew from the address, the selected row, the cache and the search
// text, so it can be called at any time and has to be called after a change of any of them.
void ToPripojeneWmsForm::AktualizujAkce() {
    const bool adresa = !eWmsServer->text().trimmed().isEmpty();
    aPripojit->setEnabled(adresa);
    aOK->setEnabled(adresa);
    // The tabs are switched only when the address turns from empty to filled or back, not with
    // every typed letter.
    if (adresa != fStrankyPovoleny) {
        fStrankyPovoleny = adresa;
        for (QWidget* p : {pgVrstvy, pgServerInfo, pgUpresneni}) Pages->setTabEnabled(Pages->indexOf(p), adresa);
    }
    const int r = VybranyRadek();
    // True only for a server the user added, since the built-in ones carry a null pointer here.
    const bool vlastni = r >= 0 && DoporuceneServeryVlastni[r];
    aVlastniWmsOdebrat->setEnabled(vlastni);
    aVlastniWmsUpravit->setEnabled(vlastni);
    aPouzitDoporucenyServer->setEnabled(r >= 0);
    // Asks whether there is a cache at all, not whether it holds anything from this server.
    aVyprazdnitCache->setEnabled(adresa && StahovaniWms().CacheExistuje());
    aVrstvaNajitPredchozi->setEnabled(!HledanyNazevVrstvy.isEmpty());
    aVrstvaNajitNasledujici->setEnabled(!HledanyNazevVrstvy.isEmpty());
}

// Reads the server at the address in the edit and fills both trees. A reading that failed leaves
// the trees empty but the dialog usable, so the address can be corrected and tried again.
void ToPripojeneWmsForm::Pripoj() {
    eServerInfo->clear();
    // Has to come before PracovniPodklad is replaced: the nodes hold pointers to the old map's
    // layers, and the delegate would follow them at the next repaint.
    eVrstvy2->clear();
    const QString adresa = eWmsServer->text().trimmed();
    if (adresa.isEmpty()) return;
    const tWaitCursor kurzor;
    // A fresh map for each connection, so that nothing read from the previous server mixes with
    // the new data. Checks made in the layer tree but not confirmed are lost with the old one.
    PracovniPodklad = std::make_unique<tWmsPodklad>();
    PracovniPodklad->SetServer(adresa);
    PracovniPodklad->VrstvyBezCteni();
    fDokument.reset();
    // A server that does not answer is waited for up to its time-outs (half a
    // minute and more): the wait shows a window whose "Přerušit" ends it.
    tPrubehSOknemPozdeji prubeh(
        QStringLiteral("Probíhá načítání informací z WMS serveru %1, prosím počkejte...").arg(adresa));
    // An error is shown and the method goes on: the test of the two flags below decides whether
    // there is anything to display, and the actions are refreshed either way.
    try {
        InicializujWms(*PracovniPodklad, &fDokument, &prubeh);
    } catch (const tQuvError& e) {
        ShowError(e.Message());
    }
    tWmsPodklad& p = *PracovniPodklad;
    if (p.Inicializovan && p.Pripraven) {
        eServerInfoAdresa->setText(p.Server());
        const pugi::xml_node koren = fDokument.document_element();
        if (koren) PridejUzelXml(nullptr, eServerInfo, koren);
        QStringList kontakt;
        // Parts missing or empty in the document are left out, so a server that gives only City
        // and Country gets two lines and no blank ones.
        for (const char* c : {"Address", "City", "PostCode", "Country"})
            if (QString t = XmlValueByPath(koren, QStringLiteral("Service\\ContactInformation\\ContactAddress\\") + QLatin1String(c), QString());
                !t.isEmpty())
                kontakt << t;
        if (QString t = XmlValueByPath(koren, QStringLiteral("Service\\ContactInformation\\ContactElectronicMailAddress"), QString());
            !t.isEmpty())
            kontakt << t;
        eWmsServerKontakt->setPlainText(kontakt.join(QLatin1Char('\n')));
        NastavObrazek(ePodporaPng, p.PodporaPng ? 93 : 46);
        NastavObrazek(ePodporaJpeg, p.PodporaJpeg ? 93 : 46);
        eVerzeWms->setText(QStringLiteral("WMS ") + p.Version.AsString());
        // The support of coordinate systems is judged by the first layer that lists any. The
        // callback is not told to stop, so the test of prvni keeps later layers from replacing the
        // first hit.
        const tWmsVrstva* prvni = nullptr;
        if (tWmsVrstvy* v = VrstvyWms(p))
            v->ProVsechny([&prvni](const tWmsVrstva& x) {
                if (!prvni && x.VyplnenoSrs()) prvni = &x;
            });
        // Three states: 93 for supported, 46 for not supported and 22 when no layer lists its
        // systems, so that nothing can be said.
        NastavObrazek(ePodporaEpsg4326, !prvni ? 22 : prvni->Podpora_EPSG_4326() ? 93 : 46);
        NastavObrazek(ePodporaEpsg5514, !prvni ? 22 : prvni->Podpora_EPSG_5514() ? 93 : 46);
        NastavObrazek(ePodporaEpsg32633, !prvni ? 22 : prvni->Podpora_EPSG_32633() ? 93 : 46);
        NastavObrazek(ePodporaEpsg102067, !prvni ? 22 : prvni->Podpora_EPSG_102067() ? 93 : 46);
        eWmsServerNazev->setText(p.Nazev);
        eWmsServerUrl->setText(p.fUrl);
        // Switches on the layers chosen in the attached map. It has to precede NaplnVrstvy, which
        // sets the check boxes from the state of the layers.
        if (tWmsVrstvy* v = VrstvyWms(p); v && WmsPodklad) v->ZapniVrstvy(WmsPodklad->ZapnuteVrstvy());
        NaplnVrstvy();
        eServerInfo->expandAll();
        if (eServerInfo->topLevelItemCount() > 0) eServerInfo->scrollToItem(eServerInfo->topLevelItem(0));
    }
    AktualizujAkce();
}

// Adds the layers and, through recursion, those nested in them; a null aRodic means the top level.
// Nodes are put into the tree first and filled afterwards, so each setting sends itemChanged, and
// the caller must have Programove set.
void ToPripojeneWmsForm::PridejVrstvy(QTreeWidgetItem* aRodic, tWmsVrstvy* aVrstvy) {
    for (int i = 0; i < aVrstvy->Count(); ++i) {
        tWmsVrstva* v = aVrstvy->Items(i);
        auto* u = aRodic ? new QTreeWidgetItem(aRodic) : new QTreeWidgetItem(eVrstvy2);
        u->setText(0, TextUzlu(*v));
        u->setToolTip(0, v->Popis());
        u->setData(0, kRoleVrstva, QVariant::fromValue<void*>(v));
        const bool systemy = v->Podpora_EPSG_4326() || v->Podpora_EPSG_5514() || v->Podpora_EPSG_32633() || v->Podpora_EPSG_102067();
        // 96 marks a layer that cannot be switched on, 98 one that supports at least one of the
        // four coordinate systems and 95 one that supports none of them.
        u->setIcon(0, QIcon(ObrazekWms(!v->SmiZapnout() ? 96 : systemy ? 98 : 95)));
        u->setCheckState(0, v->SmiZapnout() && v->Zapnuto() ? Qt::Checked : Qt::Unchecked);
        // Taking the flag away stops the user from changing the box, while the box itself stays
        // visible because a check state has been set.
        if (!v->SmiZapnout()) u->setFlags(u->flags() & ~Qt::ItemIsUserCheckable);
        if (v->PodrizeneVrstvy()) PridejVrstvy(u, v->PodrizeneVrstvy());
    }
}

// Shows the layers of the working map anew. Programove is set for the whole time, otherwise
// filling the boxes would be taken for the user's clicks. Without layers the tree is disabled.
void ToPripojeneWmsForm::NaplnVrstvy() {
    Programove = true;
    eVrstvy2->clear();
    tWmsVrstvy* v = VrstvyWms(*PracovniPodklad);
    if (v) PridejVrstvy(nullptr, v);
    eVrstvy2->setEnabled(v && v->Count() > 0);
    eVrstvy2->expandAll();
    Programove = false;
}

namespace {
// All nodes in the order they have on the screen when expanded, a parent before its children.
// Collapsed ones are included, so searching and bulk changes reach them as well.
QList<QTreeWidgetItem*> VsechnyUzly(QTreeWidget* t) {
    QList<QTreeWidgetItem*> u;
    for (QTreeWidgetItemIterator i(t); *i; ++i) u << *i;
    return u;
}
}  // namespace

// An empty search matches nothing. It needs its own test, because contains would find an empty
// string in any text.
bool ToPripojeneWmsForm::OdpovidaHledani(const QString& aText) const {
    return !HledanyNazevVrstvy.isEmpty() && BezDiakritiky(aText).contains(HledanyNazevVrstvy.toLower());
}

// Goes from the selected node to the next match in the given direction and does not wrap around.
// With no match the selection stays where it was.
void ToPripojeneWmsForm::NajdiVrstvu(bool aDopredu) {
    const QList<QTreeWidgetItem*> uzly = VsechnyUzly(eVrstvy2);
    if (uzly.isEmpty() || HledanyNazevVrstvy.isEmpty()) return;
    const QList<QTreeWidgetItem*> vybrane = eVrstvy2->selectedItems();
    // With 5 nodes and none selected, forward starts from -1 and looks at 0 first, backward starts
    // from 5 and looks at 4 first. With node 2 selected the search looks at 3 and 4, or at 1 and
    // 0, and leaves out node 2 itself.
    int od = vybrane.isEmpty() ? (aDopredu ? -1 : int(uzly.size())) : int(uzly.indexOf(vybrane.first()));
    for (int i = od + (aDopredu ? 1 : -1); i >= 0 && i < uzly.size(); i += aDopredu ? 1 : -1)
        if (OdpovidaHledani(uzly[i]->text(0))) {
            eVrstvy2->clearSelection();
            eVrstvy2->setCurrentItem(uzly[i]);
            uzly[i]->setSelected(true);
            eVrstvy2->scrollToItem(uzly[i]);
            return;
        }
}

// aJak is 0 to switch all on, 1 to switch all off and any other value to invert. Layers that
// cannot be switched on are skipped.
void ToPripojeneWmsForm::ZmenVyberVrstev(int aJak) {
    Programove = true;
    // Each change the tree's model tells is worked on by the shown view, which
    // looks the item's row up among its siblings: told for every layer of a
    // server of 100,000 layers, that took 15 s. The view is repainted once at
    // the end instead.
    const QSignalBlocker bezZprav(eVrstvy2->model());
    for (QTreeWidgetItem* u : VsechnyUzly(eVrstvy2)) {
        auto* v = static_cast<tWmsVrstva*>(u->data(0, kRoleVrstva).value<void*>());
        if (!v || !v->SmiZapnout()) continue;
        const bool zap = aJak == 0 ? true : aJak == 1 ? false : !v->Zapnuto();
        // The layer is set directly, because with the model silenced no itemChanged arrives that
        // would pass the new check on to it.
        v->SetZapnuto(zap);
        u->setCheckState(0, zap ? Qt::Checked : Qt::Unchecked);
    }
    Programove = false;
    eVrstvy2->viewport()->update();
}

// The information tree as text for the clipboard, two spaces for each level and Windows line ends:
// a child of the root starts behind 2 spaces, its child behind 4. The depth of the recursion is
// bounded because PridejUzelXml cuts the tree at its limit.
QString ToPripojeneWmsForm::TextInformaci() const {
    QString t;
    std::function<void(QTreeWidgetItem*, int)> pridej = [&](QTreeWidgetItem* i, int hloubka) {
        t += QString(2 * hloubka, QLatin1Char(' ')) + i->text(0) + QStringLiteral("\r\n");
        for (int c = 0; c < i->childCount(); ++c) pridej(i->child(c), hloubka + 1);
    };
    if (eServerInfo->topLevelItemCount() > 0) pridej(eServerInfo->topLevelItem(0), 0);
    return t;
}

// Works with the address now in the edit, which need not be the connected one.
void ToPripojeneWmsForm::VyprazdniCache() {
    const QString adresa = eWmsServer->text().trimmed();
    if (adresa.isEmpty() || !StahovaniWms().CacheExistuje()) return;
    // Only the answer 1 goes on; No and Cancel both end here.
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete vyprázdnit vyrovnávací paměť pro server %1? (Podklady se pak v "
                                      "případě potřeby ze serveru načtou znovu, v aktuální verzi.)")
                           .arg(adresa)) != 1)
        return;
    int n = 0;
    {
        // The inner block ends the wait cursor before the message is shown, so the user does not
        // answer it under an hourglass.
        const tWaitCursor kurzor;
        n = StahovaniWms().OdstranCacheServeru(adresa);
    }
    ShowWarning(QStringLiteral("Vyprázdnění vyrovnávací paměti dokončeno. Počet odstraněných položek: %1.").arg(n));
}

void ToPripojeneWmsForm::PridejServer() {
    tWmsServeryInfo* u = WmsServery();
    if (!u) return;
    TWmsServerDetForm d(this);
    if (d.exec() == QDialog::Accepted) {
        // The entry is created only after OK, so cancelling leaves no empty server in the list.
        // Pridej takes over the new entry and returns it, and the values are written into the
        // stored one.
        PrevezmiServer(d, *u->Pridej(std::make_unique<tWmsServerInfo>()));
        UlozServery(*u);
    }
    NaplnSeznamServeru();
}

void ToPripojeneWmsForm::UpravServer() {
    const int r = VybranyRadek();
    tWmsServerInfo* s = r >= 0 ? DoporuceneServeryVlastni[r] : nullptr;
    if (!s || !WmsServery()) return;
    TWmsServerDetForm d(this);
    d.Nastav(s->Nazev, s->Adresa, s->Poznamka);
    if (d.exec() == QDialog::Accepted) {
        PrevezmiServer(d, *s);
        // The entry was changed directly, without the list taking part, so the list has to be told
        // before it is saved.
        WmsServery()->Zmeneno();
        UlozServery(*WmsServery());
    }
    NaplnSeznamServeru();
}

void ToPripojeneWmsForm::OdeberServer() {
    const int r = VybranyRadek();
    tWmsServerInfo* s = r >= 0 ? DoporuceneServeryVlastni[r] : nullptr;
    tWmsServeryInfo* u = WmsServery();
    // The pointer comes from the last filling of the rows, so it is first checked that the list
    // still holds that entry.
    if (!s || !u || u->IndexOf(s) < 0) return;
    if (AskYesNoCancel(QStringLiteral("Opravdu chcete WMS server \"%1\" (%2) odebrat ze seznamu?").arg(s->Nazev, s->Adresa)) !=
        1)
        return;
    // From here on s must not be used. The refill below also drops its pointer from
    // DoporuceneServeryVlastni.
    u->Odstran(s);
    UlozServery(*u);
    NaplnSeznamServeru();
}

// Checks the input first and writes afterwards: a wrong number leaves the map untouched and the
// dialog open. accept comes last, so whoever opened the dialog finds all values in place.
void ToPripojeneWmsForm::Potvrd() {
    if (!WmsPodklad) return;
    double online = 0, offline = 0;
    // The two validity periods may be given as expressions, and an empty field counts as 0. Both
    // results go to local variables, so an error in the second does not leave the first one
    // already stored.
    for (auto [edit, hodnota] : {std::pair{ePlatnostOnline, &online}, std::pair{ePlatnostOffline, &offline}}) {
        try {
            *hodnota = edit->text().trimmed().isEmpty() ? 0 : EvaluateExpression(edit->text());
        } catch (const tQuvError&) {
            // The page is switched first, as the wrong field may lie on a hidden page where the
            // user would not see the focus and the selected text.
            Pages->setCurrentWidget(pgUpresneni);
            edit->setFocus();
            edit->selectAll();
            ShowWarning(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
            return;
        }
    }
    WmsPodklad->SetServer(eWmsServer->text());
    WmsPodklad->PlatnostCacheOnline = online;
    WmsPodklad->PlatnostCacheOffline = offline;
    const tWmsVrstvy* v = VrstvyWms(*PracovniPodklad);
    // The checked layers are taken only from a server that was read successfully. Someone who just
    // changes the brightness never connects, and gets the original choice back instead of an empty
    // one.
    WmsPodklad->SetZapnuteVrstvy(PracovniPodklad->Pripraven && v ? v->DejNazvyZapnutychVrstev() : WmsPodkladPuvodniVrstvy);
    WmsPodklad->FormatDat = eFormatPng->isChecked()    ? tWmsFormatDat::WmsPng
                            : eFormatJpeg->isChecked() ? tWmsFormatDat::WmsJpeg
                                                       : tWmsFormatDat::WmsAutomaticky;
    WmsPodklad->OpravaProporcionality = eOpravaProporcionality->isChecked();
    WmsPodklad->Jas = eJas->value();
    // Percent back to a fraction, 35 to 0.35. The conversion to float comes before the division,
    // since whole numbers would give 0 for anything below 100.
    WmsPodklad->SetKryti(float(frKryti->Hodnota()) / 100);
    accept();
}
