#pragma once

#include "records/kodlar/KodTablosu.h"

#include <QString>
#include <QtGlobal>

// Fixed code lists: the commercial program's transaction kinds, the office clients' transaction and account kinds,
// the declarant capacity, units of measure and the country list of the tax forms, with the routines that treat a
// coded list as a code table. Lookups assign the text of a known code and leave the text unchanged otherwise.

// The kind of (code mod 128).
void TicariIslemTuruAdi(quint8 kod, QString &metin);

// 0 "Nakit" ... 4 "Dekont", -1 "Tüm İşlemler".
void MusteriIslemTuruAdi(int kod, QString &metin);
// Adds the kind's text, or "--" for a code below -1, with the code.
void MusteriIslemTuruEkle(int kod, TKodluListe &liste);
// Cleared first; -1 first when tumu, then 0 to 4.
void MusteriIslemTurleriniDoldur(TKodluListe &liste, bool tumu);

// 0 "Muhasebe Ücreti" ... 10 "Bağ-Kur Primleri", -1 "Tüm Hesaplar".
void MusteriHesapTuruAdi(int kod, QString &metin);
void MusteriHesapTuruEkle(int kod, TKodluListe &liste);
// Cleared first; -1 first when tumu, then 0, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3 (the three "Diğer" kinds last).
void MusteriHesapTurleriniDoldur(TKodluListe &liste, bool tumu);

// 0 "kendisi", 1 "mirasci", 2 "temsilci", 3 "sorumlu", 4 "diger".
void BeyannameSifatiMetni(int kod, QString &metin);

// Adds the text with the code; the index of the new entry.
qsizetype ListeyeKodluEkle(TKodluListe &liste, quint16 kod, const QString &metin);
// Cleared first: "gr" 5, "kg" 1, "adet" 2, "ml" 6, "lt" 3, "cm" 7, "m" 8.
void BirimleriDoldur(TKodluListe &liste);
// Adds the 232 countries in the order of their names, without clearing the list; "TÜRKİYE" has code 52.
void UlkeListesiniDoldur(TKodluListe &liste);

// The code of the entry at the index; -1 for an index outside the list.
qint32 ListeKodunuAl(const TKodluListe &liste, qsizetype indeks);
// The first entry whose code has the same low 16 bits as the code; -1 when none.
qsizetype ListeKoduIndeksi(const TKodluListe &liste, qint32 kod);
// The text of that entry; empty when none.
void ListeKoduMetni(const TKodluListe &liste, qint32 kod, QString &metin);
// As ListeKoduMetni comparing the whole code, with code 0 standing for the home country (52).
void UlkeKoduMetni(const TKodluListe &liste, qint32 kod, QString &metin);
