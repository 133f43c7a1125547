#pragma once

class QPrinter;
class QWidget;
class TTarayiciSayfasi;

// Printing the page an embedded browser shows. Chromium lays the page out into PDF pages of the printer's paper
// and margins; each page goes onto the printer with a header (the page's title at the left, "Page n of N" at the
// right) and a footer (the page's address at the left, the date at the right). The address is printed without
// its query and fragment: a session token in it must not reach the paper.

// Prints the page onto the printer as its page layout says, waiting for Chromium's pages; false when no page came.
bool SayfayiYazdir(TTarayiciSayfasi &Sayfa, QPrinter *Yazici);

// The print preview of the page (portrait), shown modally over the parent.
void SayfaBaskiOnizlemesi(TTarayiciSayfasi &Sayfa, QWidget *Ebeveyn);
