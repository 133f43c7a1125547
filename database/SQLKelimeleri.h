#pragma once

#include <QString>
#include <QStringList>

#include "common/Renk.h"

// TRenkYok picks the kind's default colour.
inline constexpr TRenk TRenkYok = 0x1FFFFFFF;
inline constexpr TRenk TRenkSiyah = 0x000000;
inline constexpr TRenk TRenkKirmizi = 0x0000FF;

// Kinds of completion entries.
enum TTamamlamaTuru : int {
    ttDeyim = 0,
    ttOperator = 1,
    ttTablo = 2,
    ttSistemTablosu = 3,
    ttFonksiyon = 4,
    ttVeriTipi = 5,
    ttAnahtarKelime = 6,
    ttAlan = 7
};

// The colours the SQL highlighter gives its word classes; the console fills it from its highlighter.
struct TSQLVurgulayiciRenkleri
{
    TRenk TabloAdi = 0x800000;
    TRenk Fonksiyon = 0x800000;
    TRenk VeriTipi = 0x000080;
    TRenk Tanimlayici = TRenkSiyah;
};

// What the editor's completion list shows: the texts that go into the editor and, line by line, the formatted
// display ("\column{}", "\style{+B}", "\color{clRed}" markup). The editor widget binds to it later.
struct TTamamlamaListesi
{
    QStringList EklenecekMetinler;
    QStringList Ogeler;
};

// Appends the server's 282 reserved words.
void SQLAnahtarKelimeleri(QStringList &liste);
// The caption of a kind; empty for reserved words and unknown kinds.
QString TamamlamaTuruAdi(int tur);
// "clRed" for a standard colour, otherwise "$00BBGGRR".
QString RenkAdi(TRenk renk);
void TamamlamaOgesiEkle(TTamamlamaListesi &liste, const TSQLVurgulayiciRenkleri &vurgulayici, int tur,
                        const QString &parametreMetni, TRenk renk, const QString &eklenecekMetin);
// Statements, functions, data types, operators, then the reserved words not listed yet.
void TamamlamaListesiOlustur(TTamamlamaListesi &liste, const TSQLVurgulayiciRenkleri &vurgulayici);
