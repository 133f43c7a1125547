#pragma once

#include "database/Firma.h" // TByn

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// Which declarations a client firm (or one of its branches) owes in a control month, and for which period. The
// firm record keeps the declaration set in BEYANNAME_MUKELLEFIYETLER, bit n for member n of TByn: members 0-6 are
// exemptions (a set bit: the return is not filed), 8-16 opt-ins (a set bit: it is filed).

// A set of TByn members, bit n for member n.
class TBeyannameMukellefiyetleri
{
public:
    TBeyannameMukellefiyetleri() = default;
    explicit TBeyannameMukellefiyetleri(quint32 bitler) : fBitler(bitler) {}
    bool Iceriyor(TByn uye) const { return (fBitler >> int(uye)) & 1u; }
    void Ekle(TByn uye) { fBitler |= 1u << int(uye); }
    quint32 Bitler() const { return fBitler; }
    bool operator==(const TBeyannameMukellefiyetleri &) const = default;

private:
    quint32 fBitler = 0;
};

// First day and end of the last day of a period.
struct TMukellefiyetDonemi
{
    QDateTime Baslangic, Bitis;
};

// The answer for one declaration; both dates are null when it is not due by kind or month.
struct TMukBeyanname
{
    bool BeyanVar = false;
    TMukellefiyetDonemi Donem;
};

// The obligation data of one firm or branch. Dates are invalid or the zero date when not set.
class TFirmaMukellefiyetBilgisiVerileri
{
public:
    TFirmaMukellefiyetBilgisiVerileri() = default;
    void Assign(const TFirmaMukellefiyetBilgisiVerileri &kaynak) { *this = kaynak; }

    const QDate &AcilisTarihi() const { return fAcilisTarihi; }
    const QDate &KapanisTarihi() const { return fKapanisTarihi; }
    const QDate &SGKAcilisTarihi() const { return fSGKAcilisTarihi; }
    const QDate &SGKKapanisTarihi() const { return fSGKKapanisTarihi; }
    bool KurumlarMukellefi() const { return fKurumlarMukellefi; }
    bool KDVUcAylik() const { return fKDVUcAylik; }
    bool KDV2UcAylik() const { return fKDV2UcAylik; }
    bool MuhtasarUcAylik() const { return fMuhtasarUcAylik; }
    const TBeyannameMukellefiyetleri &Mukellefiyetler() const { return fMukellefiyetler; }
    bool EDeftereTabi() const { return fEDeftereTabi; }

    QDate fAcilisTarihi, fKapanisTarihi, fSGKAcilisTarihi, fSGKKapanisTarihi;
    bool fKurumlarMukellefi = false;
    bool fKDVUcAylik = false, fKDV2UcAylik = false, fMuhtasarUcAylik = true;
    TBeyannameMukellefiyetleri fMukellefiyetler;
    bool fEDeftereTabi = false;
};

// One firm or branch in the control month. An empty branch code is the head office.
class TFirmaMukellefiyetBilgisi
{
public:
    TFirmaMukellefiyetBilgisi() = default;
    // Firm code, firm name, control month and the data; the branch code and the year stay.
    void Assign(const TFirmaMukellefiyetBilgisi &kaynak);

    const QString &FirmaKodu() const { return fFirmaKodu; }
    const QString &FirmaAdi() const { return fFirmaAdi; }
    const QString &SubeKodu() const { return fSubeKodu; }
    qint32 KontrolDonemi() const { return fKontrolDonemi; }
    // The year the data were read for.
    qint32 Yil() const { return fYil; }
    const TFirmaMukellefiyetBilgisiVerileri &Veriler() const { return fVeriler; }
    TFirmaMukellefiyetBilgisiVerileri &Veriler() { return fVeriler; }

    // The first day of the control month of the working year; the current date and time for a control month
    // outside 1-12.
    QDateTime KontrolTarihi() const;

    TMukBeyanname KDV() const;
    TMukBeyanname KDV2() const;
    TMukBeyanname Muhtasar() const;
    TMukBeyanname Gecici() const;
    TMukBeyanname FormBA() const;
    TMukBeyanname FormBS() const;
    TMukBeyanname Gelir() const;
    TMukBeyanname GMSI() const;
    TMukBeyanname Kurumlar() const;
    TMukBeyanname OTV1() const;
    TMukBeyanname OTV2B() const;
    TMukBeyanname OTV3A() const;
    TMukBeyanname OTV3B() const;
    TMukBeyanname OTV3C() const;
    TMukBeyanname OTV4() const;
    TMukBeyanname OTV6() const;
    TMukBeyanname EDefter() const;
    TMukBeyanname EBildirge() const;

    QString fFirmaKodu, fFirmaAdi, fSubeKodu;
    qint32 fKontrolDonemi = -1;
    qint32 fYil = -1;
    // The working year the control month belongs to; -1: the data year. Differs from fYil for a firm answered
    // from the previous year's rows.
    qint32 fKontrolYili = -1;
    TFirmaMukellefiyetBilgisiVerileri fVeriler;

private:
    // Zeroed unless due; when due the period (a, b) and whether the firm is open in it.
    TMukBeyanname cevap(bool beyanVar, int a, int b) const;
    // DonemAraligiHesapla(a, b, KontrolTarihi())
    TMukellefiyetDonemi donemAraligi(int a, int b) const;
    TMukBeyanname aylikVeyaUcAylik(bool beyanVar, bool ucAylik) const;
};

// The firms (or one firm) of a year with their branches, answered for one control month.
class TFirmaMukellefiyetleri
{
public:
    // An empty firm code: every firm. With otomatikHazirla the data are loaded at once.
    TFirmaMukellefiyetleri(qint32 Yil, qint32 KontrolDonemi, const QString &FirmaKodu, bool OtomatikHazirla);
    TFirmaMukellefiyetleri(const TFirmaMukellefiyetleri &) = delete;
    TFirmaMukellefiyetleri &operator=(const TFirmaMukellefiyetleri &) = delete;

    // Stores the three values, clears the items and reads the year, then the previous year. A firm of the
    // previous year that the working year does not have is answered from the previous year's rows, so a firm
    // not yet carried into the new year still has its obligations for the turn of the year. Database errors
    // reach the caller.
    void Hazirla(qint32 Yil, qint32 KontrolDonemi, const QString &FirmaKodu);
    // One item per row of the obligation query of that year.
    void VerileriOku(qint32 Yil, qint32 KontrolDonemi, const QString &FirmaKodu);

    TFirmaMukellefiyetBilgisi *Add();
    // The add of a previous-year row: a new item only when no item of the working year has the firm code
    // (Turkish capitals); null otherwise.
    TFirmaMukellefiyetBilgisi *Add(bool Kontrollu, const QString &FirmaKodu);

    // Codes compared in Turkish capitals; "MERKEZ" is the head office. Null when there is no such item.
    TFirmaMukellefiyetBilgisi *Firma(const QString &FirmaKodu, const QString &SubeKodu) const;

    int Count() const { return int(fItems.size()); }
    TFirmaMukellefiyetBilgisi *Items(int index) const { return fItems.at(index).get(); }
    TFirmaMukellefiyetBilgisi *operator[](int index) const { return Items(index); }
    void Clear() { fItems.clear(); }

    const QString &FirmaKodu() const { return fFirmaKodu; }
    qint32 Yil() const { return fYil; }
    qint32 KontrolDonemi() const { return fKontrolDonemi; }

private:
    QString fFirmaKodu;
    qint32 fYil = 0;
    qint32 fKontrolDonemi = 0;
    std::vector<std::unique_ptr<TFirmaMukellefiyetBilgisi>> fItems;
};

// Baslangic: first day of the month a months before the control date; Bitis: end of the last day of the month
// b - 1 months after Baslangic.
TMukellefiyetDonemi DonemAraligiHesapla(int a, int b, const QDateTime &KontrolTarihi);
// Opening date not set or on or before the period's end, and closing date not set or on or after its start.
bool FirmaDonemdeAcikMi(const TFirmaMukellefiyetBilgisiVerileri &Veriler, const TMukellefiyetDonemi &Donem);
