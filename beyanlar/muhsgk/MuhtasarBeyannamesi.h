#pragma once

// The withholding return worksheet without its widgets: the period of a selection, the workplaces of the firm
// with their withholding totals and employee counts from the payroll, and the two annex tables of a period.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

struct TBordroDonemi;

// The period of the worksheet's selection (Dönem Tipi, Dönem).
struct TMuhtasarBeyanDonemi
{
    QDate Baslangic;
    QDate Bitis;
    // the months whose boxes are marked
    QList<int> Aylar;
    // the month the annex rows are stored under; 0 stores nothing
    int DepolamaAyi = 0;
    // the month of the declaration in the XML and the register; 0 writes none
    int BeyanAyi = 0;
    // the month that decides the money format
    int FormatAyi = 0;
    bool UcAylik = false;

    bool Gecerli() const { return Baslangic.isValid(); }
};

// ucAylik with donem 0..3 (and 4 in 2003, its transition period), else monthly with donem 0..11; an index out of
// range gives an invalid period.
TMuhtasarBeyanDonemi MuhtasarBeyanDonemi(bool ucAylik, int donem, qint32 yil);
// The period items of the selection's combo box.
QStringList MuhtasarDonemAdlari(bool ucAylik, qint32 yil);

// The twelve counts of a workplace and month, in the bands' order: minimum wage, other, income-tax exempt,
// social-security exempt; each women, men, disabled.
struct TCalisanSayilari
{
    enum Sinif { Asgari = 0, Diger = 1, GVMuaf = 2, SGKMuaf = 3 };
    std::array<int, 12> Sayilar{};

    int Kadin(Sinif s) const { return Sayilar[size_t(s * 3)]; }
    int Erkek(Sinif s) const { return Sayilar[size_t(s * 3 + 1)]; }
    int Engelli(Sinif s) const { return Sayilar[size_t(s * 3 + 2)]; }
};

// Classifies the employees of a payroll period by their payslips; gives the sum of the women and men counts.
int CalisanSayilariniSay(const TBordroDonemi &donem, TCalisanSayilari &sayilar);

// The withholding totals of one workplace (branch code, empty the head office) dated bas to bit.
struct TIsyeriVergiToplamlari
{
    Currency GelirVergisiMatrahi;
    Currency GelirVergisi;
    Currency AsgariGecimIndirimi;
    qint64 ToplamIsciSayisi = 0;
};
TIsyeriVergiToplamlari IsyeriVergiToplamlari(const QString &firmaKodu, qint32 yil, const QString &subeKodu,
                                              const QDate &bas, const QDate &bit);

// A row of the workplace annex (PEL_MUHTASAR_EK_ISYERI).
struct TMuhtasarEkIsyeri
{
    int IsyeriTuru = 1;
    QString IsyeriKodu;
    QString IsyeriAdi;
    QString AdresNumarasi;
    int MulkiyetDurumu = 0;
    QString TicSicNo;
    QString FaaliyetKodu;
    int TicaretSicilMemurlugu = 0;
    QString YeniUnite;
    QString EskiUnite;
    QString SiraNo;
    // province code (3) followed by district code (2)
    QString IlIlceKodu;
    QString AltIsverenKodu;
    Currency GelirVergisiMatrahi;
    Currency GelirVergisi;
    Currency AsgariGecimIndirimi;
    qint64 ToplamIsciSayisi = 0;

    bool operator==(const TMuhtasarEkIsyeri &) const = default;
};

// A row of the employee annex (PEL_MUHTASAR_EK_CALISAN).
struct TMuhtasarEkCalisan
{
    QString IsyeriKodu;
    QString IsyeriSgkNo;
    // 0 monthly, 1..3 the month of the quarter
    int DonemTipi = 0;
    TCalisanSayilari Sayilar;

    bool operator==(const TMuhtasarEkCalisan &o) const
    {
        return IsyeriKodu == o.IsyeriKodu && IsyeriSgkNo == o.IsyeriSgkNo && DonemTipi == o.DonemTipi &&
               Sayilar.Sayilar == o.Sayilar.Sayilar;
    }
};

// Appends the employee rows of one workplace for the months of the period from the payroll and gives the sum of
// their counts; a payroll that cannot be read leaves the rows gathered so far (hata says why).
int IsyeriCalisanlariniEkle(const QString &firmaKodu, qint32 yil, const TMuhtasarBeyanDonemi &donem,
                            const QString &subeKodu, const QString &isyeriKodu, const QString &sgkNo,
                            QList<TMuhtasarEkCalisan> &calisanlar, QString *hata = nullptr);

// The workplaces of the firm (head office first, then its branches) that have employees in the period, with
// their withholding totals, and their employee rows.
struct TMuhtasarIsyerleri
{
    QList<TMuhtasarEkIsyeri> Isyerleri;
    QList<TMuhtasarEkCalisan> Calisanlar;
    // the payroll read errors met, one per workplace
    QStringList Hatalar;
};
TMuhtasarIsyerleri MuhtasarIsyerleriniHazirla(const QString &firmaKodu, qint32 yil,
                                              const TMuhtasarBeyanDonemi &donem);

// The annex of a storage month; writing replaces the month's rows of both tables in one transaction and leaves
// them as they were when it fails.
void MuhtasarEkleriniKaydet(const QString &firmaKodu, qint32 yil, int depolamaAyi,
                            const QList<TMuhtasarEkIsyeri> &isyerleri, const QList<TMuhtasarEkCalisan> &calisanlar);
void EkBilgileriOku(const QString &firmaKodu, qint32 yil, int depolamaAyi, QList<TMuhtasarEkIsyeri> &isyerleri,
                    QList<TMuhtasarEkCalisan> &calisanlar);

// The save of the worksheet: the annex of the period in one transaction, then the withholding declaration written
// into a stream and stored in the register under the declaration month. Nothing is stored for the 2003 transition
// period (Mesaj says so); an annex that cannot be written goes on to the caller and leaves the month as it was.
struct TMuhtasarKayitSonucu
{
    bool EkKaydedildi = false;
    bool BeyanKaydedildi = false;
    // the schema state and the writer's or the validator's messages
    int SemaDurumu = 0;
    QStringList Mesajlar;
};
TMuhtasarKayitSonucu MuhtasarBeyannamesiniKaydet(const QString &firmaKodu, qint32 yil,
                                                 const TMuhtasarBeyanDonemi &donem,
                                                 const QList<TMuhtasarEkIsyeri> &isyerleri,
                                                 const QList<TMuhtasarEkCalisan> &calisanlar,
                                                 const QString &xsdKlasoru);
