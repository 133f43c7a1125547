#pragma once

// The import from a commercial accounting program's database: a Firebird database of that program, attached on a
// connection of its own (dialect 3) with a read-only transaction, its file and user given for the one run (the
// password is never stored). Its chart (HESAPPLANI: KOD, ADI in code order) and its current accounts (CARI:
// UNVANI, IS_TELEFONU1, FAKS1, ADRES1, ADRES2, ADRES_ILILCE, VERGI_DAIRESI, VERGI_NO_TCNO, ULKE) come into the
// working firm's year: accounts the chart lacks are opened (an account under which another imported code lies is
// a group account), current accounts whose tax or identity number the firm lacks are added. Both in one
// transaction; what exists is left as it is.

#include <QList>
#include <QString>

struct TTicariBaglanti
{
    QString Veritabani;
    QString Kullanici = QStringLiteral("SYSDBA");
    QString Parola;
};

struct TTicariHesap
{
    QString Kod;
    QString Ad;
};

struct TTicariCari
{
    QString Unvani;
    QString Telefon;
    QString Faks;
    QString Adres;
    QString VergiDairesi;
    QString VergiNo;
    QString Ulke;
};

struct TTicariVeriler
{
    QList<TTicariHesap> Hesaplar;
    QList<TTicariCari> Cariler;
};

// False with the Turkish reason (the engine's text after the first line) when the database cannot be attached or
// lacks the tables.
bool TicariVerileriOku(const TTicariBaglanti &baglanti, TTicariVeriler &veriler, QString *hata);

struct TTicariAktarimSonucu
{
    int YeniHesap = 0;
    int MevcutHesap = 0;
    int YeniCari = 0;
    int MevcutCari = 0;
};

// Writes what the firm's year lacks; false with the reason and nothing written on a fault.
bool TicariVerileriAktar(const QString &firmaKodu, int yil, const TTicariVeriler &veriler, bool hesaplar, bool cariler,
                         TTicariAktarimSonucu &sonuc, QString *hata);
