// The print job on a Qt printer: without any printer in the system the user
// is told so in Czech, never that a printer of no name refused the job; a
// PDF file that cannot be written is told with its cause and leaves the
// file of that name as it was.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/qt_print_job.h"
#include "support/file_size_limit.h"

TEST(QtPrintJob, WithoutAPrinterTheMessageSaysThereIsNone) {
    QPrinter tiskarna(QPrinter::HighResolution);
    // what the print dialog leaves on a system without printers
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) tiskarna.setPrinterName(QString());
    tQtTiskovaUloha uloha(tiskarna);
    EXPECT_EQ(uloha.ZacniUlohu(QStringLiteral("Sestava"), 210, 297, 300), nullptr);
    const QString chyba = uloha.PopisChyby();
    EXPECT_TRUE(chyba.contains(QString::fromUtf8("není nastavená žádná tiskárna"))) << chyba.toStdString();
    EXPECT_FALSE(chyba.contains(QStringLiteral("\"\""))) << chyba.toStdString();
}

TEST(QtPrintJob, APdfFileTakesEveryPage) {
    QTemporaryDir d;
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(d.filePath(QStringLiteral("sestava.pdf")));
    tQtTiskovaUloha uloha(tiskarna);
    ASSERT_NE(uloha.ZacniUlohu(QStringLiteral("Sestava"), 210, 297, 300), nullptr);
    EXPECT_TRUE(uloha.DalsiStranka());
    EXPECT_TRUE(uloha.DokonciUlohu());
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("sestava.pdf"))).size() > 0);
}

TEST(QtPrintJob, APdfFileThatCannotBeWrittenIsToldWithItsCauseAndLeavesNoPartOfAFile) {
    QTemporaryDir d;
    const QByteArray predtim("%PDF-1.4 the sheet printed yesterday");
    const QString stary = d.filePath(QStringLiteral("vcera.pdf"));
    {
        QFile f(stary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(predtim);
    }
    // a page of noise, which no compression makes small
    QImage sum(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < sum.height(); ++y)
        for (int x = 0; x < sum.width(); ++x) sum.setPixel(x, y, QRandomGenerator::global()->generate());
    struct {
        QString soubor;
        rlim_t mistoNaDisku;
        const char* pricina;
    } pripady[] = {
        {d.filePath(QStringLiteral("neni/sestava.pdf")), RLIM_INFINITY, "složka neexistuje"},
        {stary, 4000, "soubor je větší, než systém dovoluje"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.soubor.toStdString());
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(c.soubor);
        tQtTiskovaUloha uloha(tiskarna);
        QPainter* malir = uloha.ZacniUlohu(QStringLiteral("Sestava"), 210, 297, 300);
        ASSERT_NE(malir, nullptr);
        malir->drawImage(QRect(0, 0, 2000, 2000), sum);
        bool hotovo = true;
        {
            const tMistoNaDisku disk(c.mistoNaDisku);
            hotovo = uloha.DokonciUlohu();
        }
        EXPECT_FALSE(hotovo);
        const QString chyba = uloha.PopisChyby();
        EXPECT_TRUE(chyba.contains(QDir::toNativeSeparators(c.soubor)) && chyba.contains(QString::fromUtf8(c.pricina)))
            << chyba.toStdString();
        uloha.ZrusUlohu();
    }
    QFile f(stary);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), predtim) << "the file of that name as it was";
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("vcera.pdf")}) << "no part of a file";
}
