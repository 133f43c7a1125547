#pragma once

// The data of the withholding and premium-service return for one firm and one month or quarter: tax base and tax
// by payment kind, the payments other than wages with their payees, the worker counts per month, the workplaces
// and one social-security line per employee and payroll month. Read from the withholding records, the current
// accounts, the firm and branch records and the payroll; the screen does the declaration's arithmetic.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

struct TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi_Satiri
{
    QString fTurKodu;
    Currency fGayriSafiTutar;
    Currency fVergiKesintisi;
};

struct TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi : QList<TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi_Satiri>
{
    // The line of the kind code, a new zeroed one appended when there is none.
    TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi_Satiri &BulVeyaEkle(const QString &TurKodu);
};

struct TBeyan_MuhSGK_VergiyeTabiIslemler
{
    TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi fMatrah_ve_Vergi_Bildirimi;
    Currency fAsgariGecimIndirimindenDoganMahsupEdilecekGelirVergisi;
    Currency fTevkifataIliskinDamgaVergisi;
};

struct TBeyan_MuhSGK_Odeme_Bildirim_Satiri
{
    QString fTurKodu;
    Currency fGayriSafiTutar;
    Currency fVergiKesintisi;
    QString fSoyadi;
    QString fAdi;
    QString fAdresi;
    QString fTCKimlikNo;
    QString fVergiKimlikNo;
    int fBelgeTuru = 0;
    QDate fBelgeTarihi;
    QString fBelgeNo;
    int fKDVTevkifati = 0;
    QString fAdresNo;
    QString fUlkeKodu;
};

using TBeyan_MuhSGK_Odeme_Bildirimi = QList<TBeyan_MuhSGK_Odeme_Bildirim_Satiri>;

struct TBeyan_MuhSGK_Matrah_PersonelSayisi
{
    int AsgariUcretli = 0;
    int DigerUcretli = 0;
    int Toplam = 0;
    int GVMuaf = 0;
    int SGKMuaf = 0;
};

// The workers of one month and pay class (minimum wage or other) with their payslips' tax lines summed, as the
// return's worker information lists them.
struct TBeyan_MuhSGK_CalisanBilgisi
{
    // 0 for the period's first month
    int Ay = 0;
    bool AsgariUcretli = false;
    int Toplam = 0;
    int GVMuaf = 0;
    int SGKMuaf = 0;
    Currency GelirVergisiMatrahi;
    Currency AsgariUcretIstisnasiGelirVergisi;
    Currency GelirVergisi;
    Currency AsgariUcretIstisnasiDamgaVergisi;
    Currency DamgaVergisi;
};

struct TBeyan_MuhSGK_VergiBildirimi
{
    QVector<TBeyan_MuhSGK_Matrah_PersonelSayisi> PersonelSayilari;
    // by month, minimum wage before other; a class without workers has no line
    QList<TBeyan_MuhSGK_CalisanBilgisi> CalisanBilgileri;
};

struct TBeyan_MuhSGK_SGK_Sicil_No
{
    QString fYeniUniteKodu;
    QString fEskiUniteKodu;
    QString fIsyeriSiraNo;
    QString fIlKodu;
    QString fAltIsveren;
};

struct TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri
{
    // "1" head office, "2" branch
    QString fIsyeriTuru;
    // the workplace code of the tax administration
    QString fSubeKodu;
    QString fTicaretSicilNo;
    QString fTicaretSicilMudurlugu;
    QString fFaaliyetKodu;
    QString fSubeAdi;
    QString fAdresNo;
    // "0" rented, "1" not rented
    QString fMulkiyetDurumu;
    TBeyan_MuhSGK_SGK_Sicil_No fSGKSicilNo;
    // the program's own branch code: "MERKEZ" for the head office
    QString fKordivanSubeKodu;
};

struct TBeyan_MuhSGK_Isyeri_Bilgileri : QList<TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri>
{
    // The first workplace of the program's branch code, an empty code on either side being "MERKEZ"; null
    // when there is none.
    const TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri *KordivanSubeKodunaGoreBul(const QString &SubeKodu) const;
};

struct TBeyan_MuhSGK_SGK_Bildirim_Satiri
{
    QString fBelgeninMahiyeti;
    QString fBelgeTuru;
    QString fKanunNo;
    QString fYeniUniteKodu;
    QString fEskiUniteKodu;
    QString fIsyeriSiraNo;
    QString fIlKodu;
    QString fAltIsveren;
    QString fSSKSicilNo;
    QString fTCKimlikNo;
    QString fAdi;
    QString fSoyadi;
    int fPrimOdemeGunu = 0;
    Currency fHakEdilenUcret;
    Currency fPrimIkramiye;
    int fIseGirisGun = 0;
    int fIseGirisAy = 0;
    int fIstenCikisGun = 0;
    int fIstenCikisAy = 0;
    QString fIstenCikisNedeni;
    int fEksikGunSayisi = 0;
    QString fEksikGunNedeni;
    QString fMeslekKodu;
    QString fIstirahatSuresinceCalistimi;
    QString fTahakkukNedeni;
    int fHizmetDonemiAy = 0;
    int fHizmetDonemiYil = 0;
    QString fGVMuafmi;
    Currency fAsgariGecimIndirimi;
    Currency fGelirVergisiMatrahi;
    Currency fGVEngellilikOrani;
    Currency fGelirVergisi;
    // what the return's later versions ask of each line besides
    Currency fHesaplananGelirVergisi;
    Currency fAsgariUcretIstisnasiGelirVergisi;
    Currency fAsgariUcretIstisnasiDamgaVergisi;
    Currency fDamgaVergisiKesintisi;
};

using TBeyan_MuhSGK_SGK_Bildirimleri = QList<TBeyan_MuhSGK_SGK_Bildirim_Satiri>;

class TBeyan_MuhSGK
{
public:
    // Fills every part for the firm's real code and the period; errors of the database and of the payroll go
    // on to the caller.
    void Hazirla(const QString &FirmaKodu, const QDate &BaslangicTarihi, const QDate &BitisTarihi);

    QString fFirmaKodu;
    int fYil = 0;
    int fAySayisi = 1;
    QDate fBaslangicTarihi;
    QDate fBitisTarihi;
    TBeyan_MuhSGK_VergiyeTabiIslemler fVergiyeTabiIslemler;
    TBeyan_MuhSGK_Odeme_Bildirimi fOdemeBildirimi;
    TBeyan_MuhSGK_VergiBildirimi fVergiBildirimi;
    TBeyan_MuhSGK_Isyeri_Bilgileri fIsyeriBilgileri;
    TBeyan_MuhSGK_SGK_Bildirimleri fSGKBildirimleri;
};

// The payment kind as declared, three digits: self-employment receipts (1513) are 22, rents (1514) 41.
QString MuhSGKTurKodu(int alanNo);
// First name and surname of a payee: a company title is split and its two halves swapped, so that the suffix
// ("LTD ŞTİ") is the first name.
void MuhSGKOdemeYapilanAdi(const QString &adi, const QString &soyadi, const QString &unvani, QString &fAdi,
                           QString &fSoyadi);
