/*
 * Reads the capabilities of a WMS server into an underlay: its title, map address, limits, formats
 * and tree of layers. InicializujWms downloads the answer, NactiDokument parses it, and the layer
 * and list classes read the nested Layer elements by calling each other. The stored choice of
 * layers is then applied to the tree, which afterwards answers which names to request and whether
 * the switched-on layers support a coordinate system. Lists own their layers, while a layer points
 * back to its parent with a plain pointer, so a parent must outlive its children. InstalujCteniWms
 * registers the reader.
 */
#include "geodata/wms_capabilities.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>

#include "core/stream.h"
#include "core/work_progress.h"
#include "core/xml_utils.h"
#include "geodata/wms_downloads.h"
#include "geodata/wms_map_requests.h"
#include "platform/clock.h"
#include "platform/errors.h"

namespace {

const QString kCteniSchopnosti = QStringLiteral(
    "Nepodařilo se připojit k WMS serveru a získat informace o poskytovaných mapách (požadavek: %1).");
const QString kChybaZpracovani = QStringLiteral("Chyba \"%1\" při zpracování informací o mapách.\r\r%2");
const QString kOdpovedServeru = QStringLiteral("Odpověd WMS serveru:");

/// A number of an attribute; false when it is missing or none.
bool CisloAtributu(pugi::xml_node n, const char* jmeno, double& hodnota) {
    const QString text = XmlAttributeByPath(n, QString(), QString::fromLatin1(jmeno), QString()).trimmed();
    bool ok = false;
    hodnota = text.toDouble(&ok);
    return ok;
}

/// The first child element whose name matches without regard to case.
pugi::xml_node Potomek(pugi::xml_node n, const char* jmeno) { return FindXmlNodeByPath(n, QString::fromLatin1(jmeno)); }

QString Text(pugi::xml_node n, const char* jmeno) { return XmlValueByPath(n, QString::fromLatin1(jmeno), QString()); }

}  // namespace

// ---------------------------------------------------------------- one layer

tWmsVrstva::~tWmsVrstva() = default;

// Counts direct children only; a layer whose list was not created yet has none.
int tWmsVrstva::PocetPodrizenychVrstev() const { return fPodrizeneVrstvy ? fPodrizeneVrstvy->Count() : 0; }

bool tWmsVrstva::Podpora(tKod k) const {
    // A layer inherits the systems of its ancestors. If a parent lists EPSG:5514 and its child
    // only EPSG:4326, the child supports both.
    for (const tWmsVrstva* v = this; v; v = v->fNadrazenaVrstva)
        if (v->fPodpora[k]) return true;
    return false;
}
bool tWmsVrstva::Podpora_EPSG_4326() const { return Podpora(k4326); }
bool tWmsVrstva::Podpora_EPSG_5514() const { return Podpora(k5514); }
bool tWmsVrstva::Podpora_EPSG_32633() const { return Podpora(k32633); }
bool tWmsVrstva::Podpora_EPSG_102067() const { return Podpora(k102067); }

void tWmsVrstva::PridejPodrizenouVrstvu(std::unique_ptr<tWmsVrstva> aVrstva) {
    // The parent pointer is not set here: a layer added this way has to be constructed with this
    // layer as its parent, or Podpora will not find the inherited systems.
    if (!fPodrizeneVrstvy) fPodrizeneVrstvy = std::make_unique<tWmsVrstvy>();
    fPodrizeneVrstvy->Pridej(std::move(aVrstva));
}

void tWmsVrstva::NactiZXml(pugi::xml_node aZdroj, const tWmsVersion& aVersion) {
    fName = Text(aZdroj, "Name");
    fTitle = Text(aZdroj, "Title");
    fAbstract = Text(aZdroj, "Abstract");
    QStringList systemy;
    // Version 1.3.0 renamed the element from SRS to CRS, so the version of the document has to be
    // known before its layers are read.
    XmlChildValuesToList(aZdroj, aVersion.IsVersion130Up() ? QStringLiteral("CRS") : QStringLiteral("SRS"), &systemy);
    std::fill(std::begin(fPodpora), std::end(fPodpora), false);
    // Tells only whether this element itself lists a system; inherited ones do not count.
    fVyplnenoSrs = !systemy.isEmpty();
    // The order must match the values of tKod, because Podpora indexes the same array by them. The
    // blanks on both sides keep EPSG:32633 from matching inside a longer number.
    static const char* const kKody[4] = {" EPSG:4326 ", " EPSG:5514 ", " EPSG:32633 ", " EPSG:102067 "};
    for (const QString& s : systemy) {
        // one element may list several codes, with blanks or commas between them
        QString t = QLatin1Char(' ') + s.toUpper() + QLatin1Char(' ');
        // "EPSG:4326,EPSG:5514" becomes " EPSG:4326 EPSG:5514 ", in which both codes are found
        // with their blanks.
        t.replace(QStringLiteral(",EPSG"), QStringLiteral(" EPSG"));
        for (int k = 0; k < 4; ++k)
            if (t.contains(QLatin1String(kKody[k]))) fPodpora[k] = true;
    }
    // A layer without a name is only a heading and cannot be requested. Named ones start switched
    // on until ZapniVrstvy applies a choice.
    fZapnuto = !fName.isEmpty();
    if (const pugi::xml_node h = Potomek(aZdroj, "ScaleHint")) {
        // The limits are valid only as a pair; if one is missing, the other may already be
        // written, so both return to 0.
        if (!CisloAtributu(h, "min", fScaleMin) || !CisloAtributu(h, "max", fScaleMax)) fScaleMin = fScaleMax = 0;
    }
    if (const pugi::xml_node b = Potomek(aZdroj, "LatLonBoundingBox")) {
        tWmsLatLonBoundingBox& r = fLatLonBoundingBox;
        // The reading stops at the first missing side, so an incomplete box may be partly filled
        // and is reset below.
        fLatLonBoundingBoxZadan = CisloAtributu(b, "miny", r.LatMin) && CisloAtributu(b, "maxy", r.LatMax) &&
                                  CisloAtributu(b, "minx", r.LonMin) && CisloAtributu(b, "maxx", r.LonMax);
        if (!fLatLonBoundingBoxZadan) r = {};
    }
    fPodrizeneVrstvy = std::make_unique<tWmsVrstvy>();
    // Passing this layer as the parent gives the children their link for inheritance. A layer
    // without children ends up with an empty list.
    fPodrizeneVrstvy->NactiZXml(aZdroj, aVersion, this);
}

/// The list of names to switch on, upper-cased and split once for the whole
/// tree: a list of many names is not searched again for every layer.
struct tWmsVrstva::tSeznamVrstev {
    explicit tSeznamVrstev(const QString& aZapnoutVrstvy)
        : Vse(aZapnoutVrstvy == QStringLiteral("*")),
          Text(QLatin1Char(',') + aZapnoutVrstvy.toUpper() + QLatin1Char(',')) {
        // With "*" the set stays empty, so callers must test Vse before asking Obsahuje.
        if (Vse) return;
        // Skipping empty parts drops those made by the added outer commas and by doubled ones:
        // "a,,B" gives A and B.
        const QStringList nazvy = Text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        Nazvy = QSet<QString>(nazvy.begin(), nazvy.end());
    }
    /// "," + the upper-cased name + "," occurs in "," + the upper-cased list + ",".
    bool Obsahuje(const QString& aName) const {
        // A layer named "Roads,Main" is looked up as ",ROADS,MAIN," in the whole text, because the
        // set holds only the separate parts.
        const QString n = aName.toUpper();
        // a name with a comma in it spans several items of the list
        if (n.contains(QLatin1Char(','))) return Text.contains(QLatin1Char(',') + n + QLatin1Char(','));
        return Nazvy.contains(n);
    }
    bool Vse;
    QString Text;
    QSet<QString> Nazvy;
};

// The list is prepared once here and shared by the whole recursion below this layer.
void tWmsVrstva::ZapniVrstvy(const QString& aZapnoutVrstvy) { ZapniVrstvy(tSeznamVrstev(aZapnoutVrstvy)); }

void tWmsVrstva::ZapniVrstvy(const tSeznamVrstev& aSeznam) {
    // Children get their own state regardless of this layer's, so a switched-off group may contain
    // switched-on layers.
    fZapnuto = !fName.isEmpty() && (aSeznam.Vse || aSeznam.Obsahuje(fName));
    if (fPodrizeneVrstvy)
        for (const auto& v : fPodrizeneVrstvy->fVrstvy) v->ZapniVrstvy(aSeznam);
}

QString tWmsVrstva::DejNazvyZapnutychVrstev() const {
    // the server draws the nested layers of a layer it is asked for
    if (fZapnuto && !fName.isEmpty()) return fName;
    // Reached only when this layer is not requested itself; otherwise its children would be
    // requested a second time under their own names.
    return fPodrizeneVrstvy ? fPodrizeneVrstvy->DejNazvyZapnutychVrstev() : QString();
}

bool tWmsVrstva::ZapnutePodporuji(tKod k) const {
    // Follows the choice made in DejNazvyZapnutychVrstev: a switched-on layer answers for its
    // whole branch, and only below a switched-off one do the children decide.
    if (fZapnuto) return Podpora(k);
    // A switched-off layer without children sets no condition. So when nothing is switched on, the
    // answer is true for each of the four systems.
    if (!fPodrizeneVrstvy) return true;
    switch (k) {
        case k4326: return fPodrizeneVrstvy->ZapnuteVrstvyPodporujiEpsg4326();
        case k5514: return fPodrizeneVrstvy->ZapnuteVrstvyPodporujiEpsg5514();
        case k32633: return fPodrizeneVrstvy->ZapnuteVrstvyPodporujiEpsg32633();
        case k102067: return fPodrizeneVrstvy->ZapnuteVrstvyPodporujiEpsg102067();
    }
    return true;
}
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg4326() const { return ZapnutePodporuji(k4326); }
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg5514() const { return ZapnutePodporuji(k5514); }
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg32633() const { return ZapnutePodporuji(k32633); }
bool tWmsVrstva::ZapnuteVrstvyPodporujiEpsg102067() const { return ZapnutePodporuji(k102067); }

// ---------------------------------------------------------------- the list

void tWmsVrstvy::Pridej(std::unique_ptr<tWmsVrstva> aVrstva) {
    if (aVrstva) fVrstvy.push_back(std::move(aVrstva));
}

void tWmsVrstvy::Odstran(int aIndex) {
    // An index out of range is ignored. Erasing destroys the layer with its whole subtree, so
    // pointers to its descendants become invalid.
    if (aIndex >= 0 && aIndex < Count()) fVrstvy.erase(fVrstvy.begin() + aIndex);
}

void tWmsVrstvy::Odstran(tWmsVrstva* aVrstva) {
    // Compares by identity and only among the direct members of this list; a layer nested deeper
    // is not found.
    std::erase_if(fVrstvy, [aVrstva](const auto& v) { return v.get() == aVrstva; });
}

void tWmsVrstvy::NactiZXml(pugi::xml_node aZdroj, const tWmsVersion& aVersion, tWmsVrstva* aNadrazenaVrstva) {
    int uroven = 1;
    // A list without a parent layer is level 1, and each ancestor adds one: the children of a top
    // layer are level 2.
    for (const tWmsVrstva* v = aNadrazenaVrstva; v; v = v->NadrazenaVrstva()) ++uroven;
    for (pugi::xml_node n = aZdroj.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) continue;
        QString jmeno = QString::fromUtf8(n.name());
        // Drops a namespace prefix, so "wms:Layer" is read as "Layer".
        if (const qsizetype d = jmeno.indexOf(QLatin1Char(':')); d >= 0) jmeno = jmeno.mid(d + 1);
        if (jmeno.toUpper() != QStringLiteral("LAYER")) continue;
        // Tested only when a Layer element is really found, so an empty list below the deepest
        // allowed level is no error. The limit also bounds the recursion.
        if (uroven > kNejviceUrovni)
            RaiseError(QStringLiteral("Vrstvy map jsou vnořeny do více než %1 úrovní.").arg(kNejviceUrovni));
        auto v = std::make_unique<tWmsVrstva>(aNadrazenaVrstva);
        v->NactiZXml(n, aVersion);
        // Added only after it was read completely. Layers read before an exception stay in the
        // list, and InicializujWms clears them.
        fVrstvy.push_back(std::move(v));
    }
}

QString tWmsVrstvy::DejNazvyZapnutychVrstev() const {
    QStringList nazvy;
    for (const auto& v : fVrstvy)
        if (QString n = v->DejNazvyZapnutychVrstev(); !n.isEmpty()) nazvy << n;
    return nazvy.join(QLatin1Char(','));
}

void tWmsVrstvy::ZapniVrstvy(const QString& aZapnoutVrstvy) {
    const tWmsVrstva::tSeznamVrstev seznam(aZapnoutVrstvy);
    for (const auto& v : fVrstvy) v->ZapniVrstvy(seznam);
}

bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg4326() const {
    // True for an empty list, which a switched-off layer without children relies on. The three
    // methods below work the same way.
    return std::all_of(fVrstvy.begin(), fVrstvy.end(), [](const auto& v) { return v->ZapnuteVrstvyPodporujiEpsg4326(); });
}
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg5514() const {
    return std::all_of(fVrstvy.begin(), fVrstvy.end(), [](const auto& v) { return v->ZapnuteVrstvyPodporujiEpsg5514(); });
}
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg32633() const {
    return std::all_of(fVrstvy.begin(), fVrstvy.end(), [](const auto& v) { return v->ZapnuteVrstvyPodporujiEpsg32633(); });
}
bool tWmsVrstvy::ZapnuteVrstvyPodporujiEpsg102067() const {
    return std::all_of(fVrstvy.begin(), fVrstvy.end(),
                       [](const auto& v) { return v->ZapnuteVrstvyPodporujiEpsg102067(); });
}

// ---------------------------------------------------------------- reading the capabilities

tWmsVrstvy* VrstvyWms(tWmsPodklad& aPodklad) { return dynamic_cast<tWmsVrstvy*>(aPodklad.Vrstvy()); }

namespace {
/// The encoding of an answer: its byte-order mark or declaration; without
/// either, UTF-8 as XML says when the bytes are UTF-8, else the ANSI code page.
int KodovaniOdpovedi(const QByteArray& aOdpoved) {
    tMemoryStream s(aOdpoved.left(96));
    const tXmlEncoding k = DetectXmlEncoding(s);
    // The detected code page is final unless it is ANSI without a declaration, which is merely the
    // default.
    if (k.CodePage != kAnsiCodePage || k.FromDeclaration) return k.CodePage;
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(aOdpoved);
    return utf8.hasError() ? kAnsiCodePage : kUtf8CodePage;
}
}  // namespace

QString NahledOdpovedi(const QByteArray& aOdpoved) {
    const qsizetype n = std::min<qsizetype>(aOdpoved.size(), 500);
    // Shortened to at most 500 bytes; the encoding is still determined from the whole answer.
    QByteArray b = aOdpoved.left(n);
    // a letter of several bytes cut at the end would spoil the text
    for (qsizetype i = n - 1; i >= 1; --i) {
        // Goes back from the cut and blanks bytes above 127 up to the first ASCII byte. If the cut
        // splits the two bytes C4 8D, the remaining C4 becomes a blank instead of a decoding
        // error.
        if (uint8_t(b[i]) <= 127) break;
        b[i] = ' ';
    }
    QString nahled;
    if (QStringDecoder d = DecoderForCodePage(KodovaniOdpovedi(aOdpoved)); d.isValid()) {
        nahled = d.decode(b);
        // Bytes that do not decode give no preview at all rather than a garbled one.
        if (d.hasError()) nahled.clear();
    }
    while (nahled.endsWith(QChar(0))) nahled.chop(1);
    if (nahled.isEmpty()) return {};
    if (aOdpoved.size() > n) nahled += QStringLiteral("...");
    return kOdpovedServeru + QLatin1Char('\r') + nahled;
}

namespace {

void NactiDokument(tWmsPodklad& P, const QByteArray& odpoved, pugi::xml_document& doc) {
    const int kodovani = KodovaniOdpovedi(odpoved);
    // Answers in these three encodings go to the parser as raw bytes; others are decoded to a
    // QString first.
    if (kodovani == kUtf8CodePage || kodovani == kUtf16LeCodePage || kodovani == kUtf16BeCodePage)
        LoadXmlDocument(doc, odpoved);
    else {
        QStringDecoder d = DecoderForCodePage(kodovani);
        if (!d.isValid()) RaiseError(QStringLiteral("Neznámé kódování odpovědi."));
        LoadXmlDocument(doc, QString(d.decode(odpoved)));
    }
    const pugi::xml_node koren = doc.document_element();
    if (!koren) RaiseError(QStringLiteral("Odpověď neobsahuje žádný prvek XML."));
    P.Nazev = XmlValueByPath(koren, QStringLiteral("Service\\Title"), QString());
    P.fUrl = XmlAttributeByPath(koren, QStringLiteral("Capability\\Request\\GetMap\\DcpType\\Http\\Get\\OnlineResource"),
                                QStringLiteral("href"), QString());
    if (P.fUrl.isEmpty())  // the namespaced form of the attribute
        P.fUrl = XmlAttributeByPath(koren, QStringLiteral("Capability\\Request\\GetMap\\DcpType\\Http\\Get\\OnlineResource"),
                                    QStringLiteral("xlink:href"), QString());
    // The version stated in the answer counts, not the one requested, as it decides between CRS
    // and SRS for the layers below. A missing one is taken as 1.1.1.
    P.Version = tWmsVersion(XmlAttributeByPath(koren, QString(), QStringLiteral("version"), QStringLiteral("1.1.1")));
    auto rozmer = [&](const char* cesta) {
        bool ok = false;
        const int32_t v = XmlValueByPath(koren, QString::fromLatin1(cesta), QString()).trimmed().toInt(&ok);
        // A missing or non-numeric limit becomes 512.
        return ok ? v : 512;
    };
    P.MaxWidth = rozmer("Service\\MaxWidth");
    P.MaxHeight = rozmer("Service\\MaxHeight");
    tWmsVrstvy* vrstvy = dynamic_cast<tWmsVrstvy*>(P.VrstvyBezCteni());
    // The cast gives null for a missing list or one of another type; the layers are then skipped
    // and the rest is still read.
    if (vrstvy) {
        vrstvy->Clear();
        vrstvy->NactiZXml(Potomek(koren, "Capability"), P.Version, nullptr);
        // Has to follow the reading, which switches on every named layer and would overwrite the
        // stored choice.
        vrstvy->ZapniVrstvy(P.ZapnuteVrstvy());
    }
    QStringList formaty;
    XmlChildValuesToList(FindXmlNodeByPath(koren, QStringLiteral("Capability\\Request\\GetMap")), QStringLiteral("Format"),
                         &formaty);
    // The flags are only raised here, never lowered, so they must be false before the reading
    // starts.
    for (const QString& f : formaty) {
        const QString t = f.trimmed().toUpper();
        if (t == QStringLiteral("IMAGE/PNG")) P.PodporaPng = true;
        if (t == QStringLiteral("IMAGE/JPEG")) P.PodporaJpeg = true;
    }
    QStringList vyjimky;
    XmlChildValuesToList(FindXmlNodeByPath(koren, QStringLiteral("Capability\\Exception")), QStringLiteral("Format"),
                         &vyjimky);
    for (const QString& f : vyjimky)
        if (f.trimmed().toUpper() == QStringLiteral("INIMAGE")) P.PodporaExceptionInImage = true;
}

}  // namespace

void InicializujWms(tWmsPodklad& P, pugi::xml_document* aDokument, iPrubehPrace* aPrubeh) {
    // A finished attempt, even a failed one, is not repeated until the underlay allows another
    // try.
    if (P.Inicializovan && !P.SmiZkusitZnovu()) return;
    P.Reset();
    const QString adresa = P.Server().trimmed();
    if (adresa.isEmpty()) {
        // An empty address is no error: the underlay counts as read, but Pripraven is not set
        // here.
        P.Inicializovan = true;
        return;
    }
    // whatever happens now, the underlay counts as read
    P.Inicializovan = true;
    if (!AdresaWmsPovolena(adresa))
        RaiseError(QStringLiteral("Adresa WMS serveru \"%1\" není platná adresa začínající http:// nebo https://.")
                       .arg(adresa));
    QString server = adresa;
    if (!server.contains(QLatin1Char('?')))
        server += QLatin1Char('?');
    else if (!server.endsWith(QLatin1Char('&')))
        server += QLatin1Char('&');
    const QString pozadavek = QStringLiteral("SERVICE=WMS&VERSION=1.3.0&REQUEST=GetCapabilities");
    QByteArray odpoved;
    const bool stazeno =
        aPrubeh ? StahovaniWms().StahniSouborSPrubehem(server, pozadavek, odpoved, tRezimHttpCache::HttpcAutomaticky,
                                                       P.PlatnostCacheOnline, P.PlatnostCacheOffline, *aPrubeh)
                : StahovaniWms().StahniSoubor(server, pozadavek, odpoved, tRezimHttpCache::HttpcAutomaticky,
                                              P.PlatnostCacheOnline, P.PlatnostCacheOffline);
    // A failed download counts as stopped only if the progress object refuses to go on; otherwise
    // it is a connection failure.
    if (!stazeno && aPrubeh && !aPrubeh->Pokracovat(-1)) {
        // stopped by the user: nothing was learnt of the server
        P.Inicializovan = false;
        return;
    }
    if (!stazeno) {
        // Recorded before RaiseError, which leaves the function.
        P.NeuspesneSpojeni = true;
        P.CasNeuspechuMs = MonotonicMs();
        RaiseError(kCteniSchopnosti.arg(server + pozadavek));
    }
    const QString nahled = NahledOdpovedi(odpoved);
    pugi::xml_document vlastni;
    // The caller may pass its own document to keep the parsed tree. The local one can go at
    // return, since the layers hold copied texts and numbers, not nodes.
    pugi::xml_document& doc = aDokument ? *aDokument : vlastni;
    try {
        NactiDokument(P, odpoved, doc);
    } catch (const std::exception& e) {
        const auto* q = dynamic_cast<const tQuvError*>(&e);
        // an answer that is no capabilities document is not cached for the next reading
        StahovaniWms().OdstranPolozku(server, pozadavek);
        // NactiDokument fills the underlay step by step, so an exception in the layers would leave
        // the title, address and some layers behind.
        P.Nazev.clear();
        P.fUrl.clear();
        if (P.VrstvyBezCteni()) P.VrstvyBezCteni()->Clear();
        P.PodporaPng = P.PodporaJpeg = P.PodporaExceptionInImage = false;
        // The application's own exceptions carry a Unicode message; for others what() is converted
        // from the local 8-bit encoding.
        RaiseError(kChybaZpracovani.arg(q ? q->Message() : QString::fromLocal8Bit(e.what()), nahled));
    }
    // Set only after a complete reading, whereas Inicializovan is also set after a failure or for
    // an empty address.
    P.Pripraven = true;
}

namespace {

// Connects the underlay's reading interface to the functions above; it holds no state, so one
// constant object is enough.
class tCteniWmsGeodat final : public iCteniWms {
public:
    void CtiSchopnosti(tWmsPodklad& aPodklad, iPrubehPrace* aPrubeh) const override {
        // Without a document of the caller's, the parsed XML is dropped after the reading.
        InicializujWms(aPodklad, nullptr, aPrubeh);
    }
    std::unique_ptr<tWmsVrstvyRozhrani> NoveVrstvy() const override { return std::make_unique<tWmsVrstvy>(); }
};

const tCteniWmsGeodat gCteniWmsGeodat;

}  // namespace

// Passes a plain pointer, which stays valid because the object has static lifetime.
void InstalujCteniWms() { InstalujCteniWmsPodkladu(&gCteniWmsGeodat); }
