/*
 * Reads and writes ZIP data through libzip, with the whole archive in memory. Opening sets a
 * running total of bytes that may still be inflated, and whole reads and streams draw on that same
 * total. A whole read takes an entry's declared size off at once, while a stream takes off what it
 * delivers, block by block. The archive's own methods raise an error on refusal; a stream reports
 * it through QIODevice and leaves a flag in the shared state. Writing a new archive uses none of
 * that state.
 */
#include "platform/zip_archive.h"

#include <zip.h>

#include <limits>

#include "platform/errors.h"

// Const methods can lower Zbyva and set the flags, because the constness of the archive object
// does not pass through its unique_ptr.
struct tZipArchiv::tStav {
    // libzip reads straight from these bytes without a copy, so they must stay unchanged until
    // Archiv is discarded.
    QByteArray Data;
    zip_t* Archiv = nullptr;
    qint64 Zbyva = 0;  ///< what the archive may still inflate
    bool Prekroceno = false;
    bool Poskozeno = false;
};

namespace {

[[noreturn]] void Poskozeny() { RaiseError(QString::fromUtf8("Archiv ZIP je poškozený.")); }

[[noreturn]] void PrilisVelky() {
    RaiseError(QString::fromUtf8("Archiv ZIP je po rozbalení příliš velký."));
}

/// The entry's inflating stream: what it hands out is taken from the
/// archive's remaining total, and an entry that inflates to more than it
/// declares is damaged.
class tProudPolozky : public QIODevice {
public:
    // Takes over aSoubor, which the destructor closes. The three references point into the
    // archive's tStav, so the stream and the archive see the same total and flags.
    tProudPolozky(zip_file_t* aSoubor, zip_uint64_t aDeklarovano, qint64& aZbyva, bool& aPrekroceno,
                  bool& aPoskozeno)
        : fSoubor(aSoubor),
          fDeklarovano(aDeklarovano),
          fZbyva(aZbyva),
          fPrekroceno(aPrekroceno),
          fPoskozeno(aPoskozeno) {
        open(QIODevice::ReadOnly);
    }
    ~tProudPolozky() override { zip_fclose(fSoubor); }
    bool isSequential() const override { return true; }

protected:
    // QIODevice buffers its reads, so maxSize may exceed what the caller asked for, and the total
    // is charged for bytes buffered but not yet consumed.
    qint64 readData(char* data, qint64 maxSize) override {
        if (fKonec) return -1;
        // A request for no bytes must not reach zip_fread, whose result of 0 is taken below as the
        // end of the entry.
        if (maxSize <= 0) return 0;
        const qint64 n = zip_fread(fSoubor, data, zip_uint64_t(maxSize));
        if (n < 0) return Poskozena();
        if (n == 0) {
            fKonec = true;
            // An entry that ends early is an error, not a plain end: 60 bytes where 100 were
            // declared.
            if (fPrecteno != fDeklarovano) return Poskozena();
            return -1;
        }
        fPrecteno += zip_uint64_t(n);
        // With 100 bytes declared and 90 delivered, a block of 20 makes 110 and is refused whole,
        // before the total is touched.
        if (fPrecteno > fDeklarovano) return Poskozena();
        // An exact fit passes: with 20 bytes left, a block of 20 leaves 0, and a block of 21
        // fails.
        if (n > fZbyva) {
            fPrekroceno = true;
            return Chyba(QString::fromUtf8("Archiv ZIP je po rozbalení příliš velký."));
        }
        fZbyva -= n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 Poskozena() {
        fPoskozeno = true;
        return Chyba(QString::fromUtf8("Archiv ZIP je poškozený."));
    }
    // Setting fKonec makes the error final: later reads return -1 without calling libzip again.
    qint64 Chyba(const QString& aText) {
        fKonec = true;
        setErrorString(aText);
        return -1;
    }
    zip_file_t* fSoubor;
    zip_uint64_t fDeklarovano, fPrecteno = 0;
    qint64& fZbyva;
    bool& fPrekroceno;
    bool& fPoskozeno;
    bool fKonec = false;
};

}  // namespace

tZipArchiv::tZipArchiv(QByteArray aData, qint64 aNejvicCelkem) : f(std::make_unique<tStav>()) {
    f->Data = std::move(aData);
    f->Zbyva = aNejvicCelkem;
    if (f->Data.isEmpty()) Poskozeny();  // libzip would take no bytes for an empty archive
    zip_error_t chyba;
    zip_error_init(&chyba);
    zip_source_t* zdroj = zip_source_buffer_create(f->Data.constData(), zip_uint64_t(f->Data.size()), 0, &chyba);
    if (!zdroj) {
        zip_error_fini(&chyba);
        Poskozeny();
    }
    // On success the archive owns the source; on failure it still belongs to the caller and is
    // freed below. That must happen here, since a constructor that throws gets no destructor call.
    f->Archiv = zip_open_from_source(zdroj, ZIP_RDONLY | ZIP_CHECKCONS, &chyba);
    zip_error_fini(&chyba);
    if (!f->Archiv) {
        zip_source_free(zdroj);
        Poskozeny();
    }
}

tZipArchiv::~tZipArchiv() {
    if (f->Archiv) zip_discard(f->Archiv);
}

int tZipArchiv::Pocet() const {
    const zip_int64_t n = zip_get_num_entries(f->Archiv, 0);
    // A count above 1 << 20 is reported as 1,048,576, which also keeps it within int.
    return n < 0 ? 0 : int(std::min<zip_int64_t>(n, 1 << 20));
}

QString tZipArchiv::Jmeno(int aIndex) const {
    const char* j = zip_get_name(f->Archiv, zip_uint64_t(aIndex), ZIP_FL_ENC_GUESS);
    return j ? QString::fromUtf8(j) : QString();
}

int tZipArchiv::Najdi(const QString& aJmeno) const {
    const zip_int64_t i = zip_name_locate(f->Archiv, aJmeno.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    return i < 0 ? -1 : int(i);
}

qint64 tZipArchiv::Velikost(int aIndex) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (aIndex < 0 || zip_stat_index(f->Archiv, zip_uint64_t(aIndex), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > zip_uint64_t(std::numeric_limits<qint64>::max()))
        return -1;
    return qint64(st.size);
}

// aNejvic bounds this one entry and Zbyva the whole archive. Both are checked against the declared
// size before the buffer is allocated, and only the second refusal sets Prekroceno.
QByteArray tZipArchiv::Cti(int aIndex, qint64 aNejvic) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (aIndex < 0 || zip_stat_index(f->Archiv, zip_uint64_t(aIndex), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        Poskozeny();
    if (st.size > zip_uint64_t(aNejvic)) RaiseError(QString::fromUtf8("Položka archivu ZIP je příliš velká."));
    if (st.size > zip_uint64_t(f->Zbyva)) {
        f->Prekroceno = true;
        PrilisVelky();
    }
    // Charged before inflating and not given back if the read then fails. Reading the same entry
    // twice charges it twice.
    f->Zbyva -= qint64(st.size);
    zip_file_t* soubor = zip_fopen_index(f->Archiv, zip_uint64_t(aIndex), 0);
    if (!soubor) Poskozeny();
    QByteArray vysledek(qsizetype(st.size), Qt::Uninitialized);
    zip_int64_t precteno = 0;
    // zip_fread may deliver less than asked, so the loop goes on until the declared size is
    // reached. The buffer starts uninitialized, and the count check after the loop keeps a partly
    // filled one from being returned.
    while (precteno < zip_int64_t(st.size)) {
        const zip_int64_t n = zip_fread(soubor, vysledek.data() + precteno, zip_uint64_t(st.size) - precteno);
        if (n <= 0) break;
        precteno += n;
    }
    zip_fclose(soubor);
    if (precteno != zip_int64_t(st.size)) Poskozeny();
    return vysledek;
}

// Compares the declared size with the total but charges nothing yet. With 150 bytes left, two
// entries of 100 both open, and the stream that runs past the total fails while it is read.
std::unique_ptr<QIODevice> tZipArchiv::Otevri(int aIndex) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (aIndex < 0 || zip_stat_index(f->Archiv, zip_uint64_t(aIndex), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        Poskozeny();
    if (st.size > zip_uint64_t(f->Zbyva)) {
        f->Prekroceno = true;
        PrilisVelky();
    }
    zip_file_t* soubor = zip_fopen_index(f->Archiv, zip_uint64_t(aIndex), 0);
    if (!soubor) Poskozeny();
    return std::make_unique<tProudPolozky>(soubor, st.size, f->Zbyva, f->Prekroceno, f->Poskozeno);
}

bool tZipArchiv::Prekroceno() const { return f->Prekroceno; }

bool tZipArchiv::Poskozeno() const { return f->Poskozeno; }

QByteArray VytvorZip(const std::vector<std::pair<QString, QByteArray>>& aPolozky) {
    zip_error_t chyba;
    zip_error_init(&chyba);
    zip_source_t* cil = zip_source_buffer_create(nullptr, 0, 0, &chyba);
    zip_error_fini(&chyba);
    if (!cil) RaiseError(QStringLiteral("ZIP"));
    // Closing or discarding the archive releases one reference to the source. This second one
    // keeps the written bytes readable afterwards.
    zip_source_keep(cil);
    zip_t* z = zip_open_from_source(cil, ZIP_TRUNCATE, nullptr);
    if (!z) {
        zip_source_free(cil);
        RaiseError(QStringLiteral("ZIP"));
    }
    // the bytes must live until the archive is closed
    std::vector<QByteArray> data;
    data.reserve(aPolozky.size());
    for (const auto& [jmeno, obsah] : aPolozky) {
        data.push_back(obsah);
        zip_source_t* s = zip_source_buffer(z, data.back().constData(), zip_uint64_t(data.back().size()), 0);
        const zip_int64_t i = s ? zip_file_add(z, jmeno.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // zip_file_add takes over the source only when it succeeds.
            if (s) zip_source_free(s);
            zip_discard(z);
            zip_source_free(cil);
            RaiseError(QStringLiteral("ZIP"));
        }
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(z, zip_uint64_t(i), time_t(1767225600), 0);  // the same archive for the same content
    }
    // The entries are read and deflated only here. A failed close leaves the archive open, so it
    // still has to be discarded.
    if (zip_close(z) != 0) {
        zip_discard(z);
        zip_source_free(cil);
        RaiseError(QStringLiteral("ZIP"));
    }
    QByteArray vysledek;
    zip_stat_t st;
    if (zip_source_stat(cil, &st) == 0 && zip_source_open(cil) == 0) {
        vysledek.resize(qsizetype(st.size));
        zip_source_read(cil, vysledek.data(), st.size);
        zip_source_close(cil);
    }
    zip_source_free(cil);
    return vysledek;
}
