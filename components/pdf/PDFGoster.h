#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QPrinter;

// Shows one PDF document held in memory in the PDF viewer, modally, and returns when the user has closed it. Every
// call opens a window of its own. The caller keeps its stream (rewound afterwards); the viewer works on a copy of
// its own, so "Kaydet" and "E-Posta Gönder" write exactly the bytes handed over. The name is shown in the window
// title unchanged and, with its extension made ".pdf", offered when saving and used for the e-mail attachment.
// A null stream shows nothing.
void PDFGoster(QIODevice *Stream, const QString &BelgeAdi);
void PDFGoster(const QByteArray &Belge, const QString &BelgeAdi);

// Prints every page of the PDF (the printer's page range when it has one) on a printer already set up, each page
// scaled to fit the printable area and centred, the orientation following the first page. False when the bytes
// are no PDF or the printer cannot be opened; nothing is shown.
bool PDFYazdir(const QByteArray &Belge, QPrinter &Yazici);
