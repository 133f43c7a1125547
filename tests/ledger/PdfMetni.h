#pragma once

// The printed books read back as text with pdftotext: "-layout" keeps the columns in their places, "-raw" gives the
// texts in drawing order.

#include "components/rapor/cikti/RaporCiktilari.h"

#include <QProcess>
#include <QString>

#include <vector>

// The text of the PDF file; empty when pdftotext fails.
inline QString PdfMetni(const QString &pdf, const QString &bicim = QStringLiteral("-layout"))
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {bicim, pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Every page of the report written to the PDF file of the path and read back; the writer's message when it fails.
inline QString RaporPdfMetni(const Rapor::THazirRapor &rapor, const QString &yol,
                             const QString &bicim = QStringLiteral("-layout"))
{
    std::vector<int> sayfalar;
    for (int i = 1; i <= int(rapor.Sayfalar.size()); ++i)
        sayfalar.push_back(i);
    QString hata;
    if (!Rapor::PdfYaz(rapor, sayfalar, yol, &hata))
        return hata;
    return PdfMetni(yol, bicim);
}
