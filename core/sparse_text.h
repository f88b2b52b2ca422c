#pragma once
// A text that most records leave empty: the size of one pointer, its
// characters on the heap only while it holds some. It reads as a QString
// (const QString&) wherever one is read, and takes a QString by assignment.
#include <QString>
#include <memory>

class tRidkyText {
public:
    tRidkyText() = default;
    explicit tRidkyText(const QString& aText) { *this = aText; }
    tRidkyText(const tRidkyText& aJiny) { *this = aJiny.Text(); }
    tRidkyText(tRidkyText&&) noexcept = default;
    tRidkyText& operator=(const tRidkyText& aJiny) {
        if (this != &aJiny) *this = aJiny.Text();
        return *this;
    }
    tRidkyText& operator=(tRidkyText&&) noexcept = default;
    tRidkyText& operator=(const QString& aText) {
        if (aText.isEmpty())
            fText.reset();
        else if (fText)
            *fText = aText;
        else
            fText = std::make_unique<QString>(aText);
        return *this;
    }

    const QString& Text() const { return fText ? *fText : Prazdny(); }
    operator const QString&() const { return Text(); }

    bool isEmpty() const { return !fText; }
    qsizetype size() const { return fText ? fText->size() : 0; }
    void clear() { fText.reset(); }
    int compare(const QString& aText, Qt::CaseSensitivity aCs = Qt::CaseSensitive) const {
        return Text().compare(aText, aCs);
    }
    QString trimmed() const { return Text().trimmed(); }

    friend bool operator==(const tRidkyText& a, const tRidkyText& b) { return a.Text() == b.Text(); }
    friend bool operator==(const tRidkyText& a, const QString& b) { return a.Text() == b; }

private:
    static const QString& Prazdny() {
        static const QString prazdny;
        return prazdny;
    }
    std::unique_ptr<QString> fText;  ///< nullptr: empty
};
