// The print job on a Qt printer: without any printer in the system the user
// is told so in Czech, never that a printer of no name refused the job.
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/qt/qt_print_job.h"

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
