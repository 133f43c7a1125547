#pragma once

#include "components/rapor/RaporModeli.h"
#include "database/CalismaBaglami.h"

#include <QList>
#include <QString>
#include <array>

// One card of GNL_ADRES_DEFTERI: a person or firm with its tax data, address and eight telephone slots.
struct TAdresKarti
{
    struct TTelefon
    {
        QString Tur; // "İş", "Cep", "Ev", "Faks" or empty
        QString No;  // digits only
        QString Dahili;
    };
    qint32 ID = 0;
    QString FirmaKodu, SubeKodu, FirmaAdi, VergiDairesi, VergiTCNo;
    QString Mahalle, CaddeSokak, KapiNo, DaireNo, Ilce, Il, PostaKodu;
    std::array<TTelefon, 8> Telefonlar;
};

// A row of the print table "tbAdresler".
struct TAdresBaskiSatiri
{
    QString AlfabeHarf, FirmaKodu, FirmaAdi, TamAdres, Ilce, Il, TCVergiNo;
    QString TelefonIs, TelefonEv, TelefonCep, TelefonFaks, EtiketMetni;
};

// The label sheet, in millimetres.
struct TEtiketAyarlari
{
    double En = 210, Boy = 297;
    double Ust = 10, Sol = 10, Alt = 10, Sag = 10;
    double Genislik = 60, Yukseklik = 37.75;
    double YatayBosluk = 5, DikeyBosluk = 5;
    QString YaziTipi = QStringLiteral("Tahoma");
    int YaziBoyu = 8;
    QString OnEk; // "İsim Ön Eki"
    // How many labels fit across the sheet; at least 1.
    int SutunSayisi() const;
    int SatirSayisi() const;
};

// The label sheets of the print rows, laid out by the settings: pages of the paper with its margins marked by red
// guide lines, one text box per card, column by column across and row by row down, vertically centred.
Rapor::THazirRapor EtiketRaporu(const QList<TAdresBaskiSatiri> &satirlar, const TEtiketAyarlari &ayar);

// The address list on A4 pages: a line per card with its name, address and telephones, under a title.
Rapor::THazirRapor AdresListesiRaporu(const QList<TAdresBaskiSatiri> &satirlar);

// A telephone number as the card keeps it: digits only; a blank one is empty.
QString TelefonNumarasi(const QString &metin);

// The office's address book, office-wide. A database failure raises TVeritabaniHatasi.
class TAdresDefteri
{
public:
    explicit TAdresDefteri(TCalismaBaglami baglam);

    QList<TAdresKarti> Kartlar() const;
    // Inserts (ID 0) or updates the card; numbers are kept as digits, a blank one empty.
    void Kaydet(TAdresKarti &k);
    void Sil(qint32 id);
    // Takes over the client firms of the year (the firm list and each firm's information): the card of a firm code
    // is updated, or a new one is added; telephones fill the slots from 1 in the order work, work, mobile, mobile,
    // home, home, fax, and the slots above keep what they held. The number of cards written.
    int FirmalariAktar(int yil);
    // One print row per card, in the list's order.
    static QList<TAdresBaskiSatiri> BaskiSatirlari(const QList<TAdresKarti> &kartlar, const QString &onEk);

private:
    TCalismaBaglami fBaglam;
};
