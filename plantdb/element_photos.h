#pragma once
// Photos attached to a plan element: the field photos of an assessed tree.
// The photos themselves are JPEG files in the project's photo folder; the
// element's record holds only this list of small records naming the files.
// Copies of an element copy the records, not the files, so several elements
// may name one file; a file is deleted only when no other element names it.
#include <QImage>
#include <QString>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

class tStream;

/// The message for a file chosen as a photo that holds no picture; %1 is its name.
inline constexpr const char* kFotografieNeniObrazek =
    "Soubor \"%1\" nelze připojit jako fotografii: není to obrázek nebo je poškozený.";

/// One attached photo.
class tFotografieKPrvku {
public:
    /// The number in the file name.
    int32_t CisloSouboru = 0;
    /// Local date and time the photo was added (days since 1899-12-30).
    double Datum = 0;
    QString Popis;
    /// File name without folder ("A17_3.jpg").
    QString NazevSouboru;

    /// Copies the four fields; nothing for nullptr.
    void Assign(const tFotografieKPrvku* aZdroj);
    void Put(tStream& s) const;
    void Get(tStream& s);

    /// The trimmed prefix, "_", the number, ".jpg".
    static QString SestavNazevSouboru(const QString& aPrefix, int32_t aCislo);
    /// Writes the image as a colour JPEG of quality 85; an empty image raises
    /// the empty-photo message, a failed write the platform's message.
    static void UlozJakoJpg(const QString& aCesta, const QImage& aBitmapa);
};

/// The owning list of an element's photos.
class tFotografieKPrvkuSeznam {
public:
    /// The file-name prefix of the next add (not stored).
    QString PrefixNazvu;

    int Count() const { return int(fFotky.size()); }
    tFotografieKPrvku* GetItem(int i) const { return fFotky[size_t(i)].get(); }
    void Clear() { fFotky.clear(); }
    /// Appends a record, taking ownership.
    void Add(std::unique_ptr<tFotografieKPrvku> aFotka) { fFotky.push_back(std::move(aFotka)); }

    /// Clears; with a source copies the prefix and a new copy of every record.
    void Assign(const tFotografieKPrvkuSeznam* aZdroj);
    /// Int32 count, then each record.
    void Put(tStream& s) const;
    /// Clears first; the count is checked against the bytes left.
    void Get(tStream& s);

    /// How many records name the file; with aIgnorovatVelikostPismen both
    /// names are upper-cased before they are compared.
    int32_t DejPocetOdkazuNaFotografiiKPrvku(const QString& aNazevSouboru, bool aIgnorovatVelikostPismen) const;
    /// The lowest number not yet used by a record (1 for an empty list).
    int32_t DejVolneCisloSouboru() const;
    /// The trimmed prefix with control characters and the characters that
    /// file names cannot hold replaced by "x".
    static QString ProcistiPrefix(const QString& aPrefix);

    /// Saves the image as a new photo file in the folder (created when
    /// missing) under the first free name of PrefixNazvu and appends its
    /// record. Nothing is appended and no file is left when it fails.
    void PridejAUlozFotku(const QString& aSlozka, const QImage& aBitmapa, double aDatum, const QString& aPopis);
    /// The same for a picture file: a JPEG is copied byte for byte (its
    /// quality and EXIF data kept), another picture is encoded as a JPEG.
    void PridejAUlozFotku(const QString& aSlozka, const QString& aSouborJpg, double aDatum,
                          const QString& aPopis);
    /// Removes the record at the index when there is one; then, when asked
    /// and the file exists, deletes the file (a failure raises the system's
    /// message). Only the file the record names is deleted: a record name
    /// with folders in it, or a path that does not end in it, deletes nothing.
    void OdstranAVymazFotku(int aIndex, const QString& aCelaCesta, bool aOdstranitSoubor);

private:
    /// Writes a new photo file under the first free name and appends its record; nothing is left when it fails.
    void PridejSoubor(const QString& aSlozka, const std::function<void(const QString&)>& aZapis, double aDatum,
                      const QString& aPopis);
    std::vector<std::unique_ptr<tFotografieKPrvku>> fFotky;
};
