#pragma once

#include "common/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

class TFirma;

// The integrator's input text of the e-ledger: the period (DI), the firm (EI), the accountant (AI), then every
// voucher (EH) with its lines that carry an amount (ED). Fields are separated by ";" (a ";" inside a text becomes
// "_"), lines end with "\r\n", the text is UTF-8 without a byte-order mark. No widgets.

struct TEDefterSatiri
{
    int FisNo = 0;
    int SiraNo = 0;
    int YevmiyeNo = 0;
    QString HesapKodu;
    QString Aciklama;
    Currency Borc;
    Currency Alacak;
    // 1 for a line with a credit amount, else 0.
    int Yon = 0;
};

struct TEDefterFisi
{
    QString FisiOlusturan;
    QDate YevmiyeTarihi;
    int FisNo = 0;
    QString Aciklama;
    Currency BorcToplami;
    Currency AlacakToplami;
    QDate Belgetarihi;
    // The e-ledger document kind: 1 invoice, 2 check, 3 voucher, 4 receipt, 10 shipment, 11 and 12 orders,
    // 21 other.
    int BelgeTipi = 0;
    QString BelgeAciklamasi;
    QString BelgeNo;
    QString OdemeSekli;
    int YevmiyeNo = 0;
    // Its lines, debit lines before credit lines.
    std::vector<TEDefterSatiri> Satirlar;
};

struct TEDefterGirdisi
{
    QDate Baslangic;
    QDate Bitis;
    // The chart: account code -> name.
    QHash<QString, QString> HesapAdlari;
    // In the journal's order.
    std::vector<TEDefterFisi> Fisler;
    // Who a voucher without its own creator is written under: the logged-in user's full name.
    QString KullaniciAdi;
};

// The text for the firm record (its address, numbers, accountant). Ilerle is told each voucher's position and
// may stop the writing by returning false.
QByteArray EDefterMetniYaz(const TEDefterGirdisi &Girdi, const TFirma &Firma,
                           const std::function<bool(int Sira)> &Ilerle = {});
// The same into Hedef, emptied first and its room kept: a caller writing again reuses it.
void EDefterMetniYaz(QByteArray &Hedef, const TEDefterGirdisi &Girdi, const TFirma &Firma,
                     const std::function<bool(int Sira)> &Ilerle = {});

// "EDefter_<firm>_<yyyy_mm_dd>_<yyyy_mm_dd>.xml", the firm code made safe for a file name.
QString EDefterDosyaAdi(const QString &FirmaKodu, const QDate &Baslangic, const QDate &Bitis);

// The pieces of the text, for their own tests.
QString EDefterTemiz(const QString &Metin);
QString EDefterTutar(Currency Tutar);
QString EDefterPostaKodu(const QString &PostaKodu);
QString EDefterFaaliyetKodu(const QString &Kod);

// The integrator's FTP server. Explicit FTPS (AUTH TLS, PBSZ 0, PROT P) with the server's certificate checked;
// plain FTP only when DuzFtpIzinli and the user confirmed it for this upload. Host, user and password are settings
// (the password an installation secret).
inline constexpr const char *kEDefterFtpSunucusuAyari = "ayrEDefterFtpSunucusu";
inline constexpr const char *kEDefterFtpKullaniciAyari = "ayrEDefterFtpKullanici";
inline constexpr const char *kEDefterFtpParolaAyari = "ayrEDefterFtpParola";
inline constexpr const char *kEDefterDuzFtpAyari = "ayrEDefterDuzFtpIzinli";

struct TEDefterFtpAyarlari
{
    // "host", "host:port" or "ftp://host:port".
    QString Sunucu;
    QString Kullanici;
    QString Parola;
    bool DuzFtpIzinli = false;
    // The user was warned that this upload goes unencrypted and went on.
    bool DuzFtpOnaylandi = false;
    // A certificate file to trust besides the system's (a test CA); empty for the system's alone.
    QString CaDosyasi;
    int ZamanAsimiSaniye = 60;
};

// The settings' server, user and plain-FTP switch; the password through AgServisleri().KurulumSirriOku under
// "EDefter/" + its code.
TEDefterFtpAyarlari EDefterFtpAyarlariniOku();

enum class TEDefterYuklemeSonucu : quint8 {
    Gonderildi,
    // Hata names the fault; nothing was stored.
    Hata,
    // The server offers no TLS and the settings allow plain FTP: Hata holds the warning to ask the user with;
    // nothing was sent (no user name, no password). On a yes the upload is made again with DuzFtpOnaylandi.
    DuzFtpOnayiGerekli,
};

// Stores the text under the name in the login folder (replacing a file of that name), with a Turkish message in
// Hata unless it was sent.
TEDefterYuklemeSonucu EDefterYukle(const TEDefterFtpAyarlari &Ayarlar, const QString &DosyaAdi, const QByteArray &Metin,
                                   QString &Hata);

class TVeritabani;

// The chart, the voucher list and the voucher lines of the firm's year whose date lies in the period (both ends
// included), as the text wants them: the vouchers in the order of their date and journal number, each with its
// lines, debit lines before credit lines. A voucher's creator is its last editor. False with the message on a
// database error; the input is left empty then.
bool EDefterGirdisiHazirla(TVeritabani *Vt, const QString &FirmaKodu, int Yil, const QDate &Baslangic,
                           const QDate &Bitis, TEDefterGirdisi &Girdi, QString &Hata);

// The integrator's name of the firm record's choice (0 none): the shipped list's, else empty.
QString EDefterEntegratorAdi(int Entegrator);
