#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// The articles' rich text as RTF, by a reader and a writer of our own for what the editor makes: paragraphs, bold,
// italic, underline, font size and colour, bulleted and numbered lists, tables. The reader skips the groups it does
// not know (font and colour tables, stylesheets, pictures and every "\*" destination) and keeps the text of
// unknown control words' groups.

// The document as RTF (ANSI with \u escapes for every character outside ASCII).
QByteArray RtfYaz(const QTextDocument &belge);
// Reads the RTF into the document (emptied first); false, with the document left empty, for a text that is not RTF
// or whose groups do not close.
bool RtfOku(const QByteArray &rtf, QTextDocument &belge);
