#include "components/izgara/IzgaraModeli.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/DosyaYazici.h"
#include "components/kontroller/Kod1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <cstring>

namespace {

// The 80-bit extended float of the record: 64-bit mantissa with its integer bit, 15-bit exponent, sign.
void GenisletilmisYaz(char *hedef, double deger)
{
    const quint64 bitler = std::bit_cast<quint64>(deger);
    const quint16 isaret = quint16(bitler >> 63);
    const int us = int((bitler >> 52) & 0x7FF);
    const quint64 kesir = bitler & ((quint64(1) << 52) - 1);
    quint64 mantis = 0;
    int us80 = 0;
    if (us == 0x7FF) {
        us80 = 0x7FFF;
        mantis = (quint64(1) << 63) | (kesir << 11);
    } else if (us != 0) {
        us80 = us - 1023 + 16383;
        mantis = (quint64(1) << 63) | (kesir << 11);
    } else if (kesir != 0) {
        mantis = kesir << 11;
        int e = 1 - 1023;
        while (!(mantis & (quint64(1) << 63))) {
            mantis <<= 1;
            --e;
        }
        us80 = e + 16383;
    }
    qToLittleEndian(mantis, hedef);
    qToLittleEndian(quint16((isaret << 15) | us80), hedef + 8);
}

double GenisletilmisOku(const char *kaynak)
{
    const quint64 mantis = qFromLittleEndian<quint64>(kaynak);
    const quint16 ust = qFromLittleEndian<quint16>(kaynak + 8);
    const bool negatif = ust & 0x8000;
    const int us80 = ust & 0x7FFF;
    double deger = 0;
    if (us80 == 0x7FFF)
        deger = (mantis << 1) ? std::nan("") : INFINITY;
    else if (us80 != 0 || mantis != 0)
        deger = std::ldexp(double(mantis), us80 - 16383 - 63);
    return negatif ? -deger : deger;
}

// A length byte and up to kapasite Windows-1254 characters.
void KisaMetinYaz(char *hedef, const QString &metin, int kapasite)
{
    const QByteArray b = Kod1254Kodla(metin).left(kapasite);
    hedef[0] = char(b.size());
    std::memcpy(hedef + 1, b.constData(), size_t(b.size()));
}

QString KisaMetinOku(const char *kaynak, int kapasite)
{
    const int boy = std::min(int(quint8(kaynak[0])), kapasite);
    return Kod1254Coz(QByteArray(kaynak + 1, boy));
}

// Journal texts keep their line breaks, TABs and backslashes.
QString GunlukKacisla(const QString &metin)
{
    QString s = SatirDegeriniKacisla(metin, true);
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return s;
}

QString GunlukCoz(const QString &metin)
{
    QString s;
    for (qsizetype i = 0; i < metin.size(); ++i) {
        if (metin[i] == QLatin1Char('\\') && i + 1 < metin.size() && metin[i + 1] == QLatin1Char('t')) {
            s += QLatin1Char('\t');
            ++i;
        } else if (metin[i] == QLatin1Char('\\') && i + 1 < metin.size()) {
            // Everything else is the line files' own escape.
            qsizetype son = i + 2;
            if (metin[i + 1] == QLatin1Char('u'))
                son = std::min(metin.size(), i + 6);
            s += SatirDegeriniCoz(metin.mid(i, son - i));
            i = son - 1;
        } else
            s += metin[i];
    }
    return s;
}

QString HucreSatiri(int sutun, int satir, const QString &metin)
{
    return QString::number(sutun) + QLatin1Char('\t') + QString::number(satir) + QLatin1Char('\t') +
           GunlukKacisla(metin) + QStringLiteral("\r\n");
}

} // namespace

QByteArray TOtomatikKayitFormati::Baytlar() const
{
    QByteArray b(Boyut, '\0');
    char *p = b.data();
    p[0] = KayitDurumu ? 1 : 0;
    qToLittleEndian(FirmaYili, p + 2);
    KisaMetinYaz(p + 4, FirmaKodu, 20);
    p[25] = char(FisTipi);
    KisaMetinYaz(p + 26, Tarih, 13);
    GenisletilmisYaz(p + 40, FisNo);
    KisaMetinYaz(p + 50, Aciklama, 50);
    KisaMetinYaz(p + 101, KasaKodu, 34);
    return b;
}

TOtomatikKayitFormati TOtomatikKayitFormati::Oku(const QByteArray &baytlar)
{
    TOtomatikKayitFormati k;
    if (baytlar.size() < Boyut)
        return k;
    const char *p = baytlar.constData();
    k.KayitDurumu = p[0] != 0;
    k.FirmaYili = qFromLittleEndian<qint16>(p + 2);
    k.FirmaKodu = KisaMetinOku(p + 4, 20);
    k.FisTipi = qint8(p[25]);
    k.Tarih = KisaMetinOku(p + 26, 13);
    k.FisNo = GenisletilmisOku(p + 40);
    k.Aciklama = KisaMetinOku(p + 50, 50);
    k.KasaKodu = KisaMetinOku(p + 101, 34);
    return k;
}

bool TVelnaXGridModeli::OtomatikKayitHataBildir(const QString &mesaj)
{
    fSonOtomatikKayitHatasi = mesaj;
    OtomatikKayitHatasi(mesaj);
    return false;
}

bool TVelnaXGridModeli::setOtomatikKayitDosyasi(const QString &dosyaAdi)
{
    fOtomatikKayitDosyasi = dosyaAdi;
    if (dosyaAdi.isEmpty())
        return true;
    const QFileInfo bilgi(dosyaAdi);
    const QString ad = bilgi.completeBaseName() + QLatin1Char('~');
    fOtomatikKayitKontrolDosyasi = dosyaAdi.contains(QLatin1Char('/')) ? bilgi.path() + QLatin1Char('/') + ad : ad;
    if (!QDir().mkpath(bilgi.absolutePath()))
        return OtomatikKayitHataBildir(QStringLiteral("Otomatik kayıt klasörü oluşturulamadı: %1")
                                           .arg(QDir::toNativeSeparators(bilgi.absolutePath())));
    return true;
}

bool TVelnaXGridModeli::OtomatikKayit_Basla()
{
    if (OtomatikYukleme || fOtomatikKayitDosyasi.isEmpty())
        return false;
    fOtomatikKayit = true;
    if (!OtomatikKayitTamYaz())
        return false;
    return OtomatikKayit_KontrolDosyasiKayit(true);
}

void TVelnaXGridModeli::OtomatikKayit_Sil()
{
    if (!fOtomatikKayitDosyasi.isEmpty() && QFile::exists(fOtomatikKayitDosyasi))
        QFile::remove(fOtomatikKayitDosyasi);
}

bool TVelnaXGridModeli::OtomatikKayitTamYaz()
{
    if (OtomatikYukleme)
        return true;
    QString metin;
    for (int r = fFixedRows; r < RowCount(); ++r)
        for (int c = fFixedCols; c < ColCount(); ++c)
            metin += HucreSatiri(c, r, Cells(c, r));
    if (!DosyayaYaz(fOtomatikKayitDosyasi, Kod1254Kodla(metin)))
        return OtomatikKayitHataBildir(QStringLiteral("Otomatik kayıt dosyası yazılamadı: %1")
                                           .arg(QDir::toNativeSeparators(fOtomatikKayitDosyasi)));
    return true;
}

bool TVelnaXGridModeli::OtomatikKayitHucreYaz(int sutun, int satir)
{
    if (OtomatikYukleme)
        return true;
    QFile dosya(fOtomatikKayitDosyasi);
    const QByteArray satirMetni = Kod1254Kodla(HucreSatiri(sutun, satir, Cells(sutun, satir)));
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Append) || dosya.write(satirMetni) != satirMetni.size() ||
        !dosya.flush())
        return OtomatikKayitHataBildir(QStringLiteral("Otomatik kayıt dosyası yazılamadı: %1")
                                           .arg(QDir::toNativeSeparators(fOtomatikKayitDosyasi)));
    return true;
}

bool TVelnaXGridModeli::OtomatikKayit_KontrolDosyasiKayit(bool kayitYapildi)
{
    OtomatikKayitFormati.KayitDurumu = kayitYapildi;
    // the record whole or the one before: a cut record would not tell whether the journal was saved
    if (!DosyayaYaz(fOtomatikKayitKontrolDosyasi, OtomatikKayitFormati.Baytlar()))
        return OtomatikKayitHataBildir(QStringLiteral("Otomatik kayıt kontrol dosyası yazılamadı: %1")
                                           .arg(QDir::toNativeSeparators(fOtomatikKayitKontrolDosyasi)));
    return true;
}

TOtomatikKayitFormati TVelnaXGridModeli::OtomatikKayit_Kontrol() const
{
    QFile dosya(fOtomatikKayitKontrolDosyasi);
    if (fOtomatikKayitKontrolDosyasi.isEmpty() || !dosya.open(QIODevice::ReadOnly))
        return TOtomatikKayitFormati();
    return TOtomatikKayitFormati::Oku(dosya.read(TOtomatikKayitFormati::Boyut));
}

bool TVelnaXGridModeli::OtomatikKayit_Yukle()
{
    QFile dosya(fOtomatikKayitDosyasi);
    if (!dosya.open(QIODevice::ReadOnly))
        return false;
    const QStringList satirlar = Kod1254Coz(dosya.readAll()).split(QStringLiteral("\r\n"));
    BeginUpdate();
    for (const QString &satir : satirlar) {
        const QStringList alanlar = satir.split(QLatin1Char('\t'));
        if (alanlar.size() < 2)
            continue;
        const int sutun = MetniTamsayiyaCevir(alanlar[0]);
        const int sira = MetniTamsayiyaCevir(alanlar[1]);
        if (sutun < 0 || sira < 0)
            continue;
        if (sira >= RowCount())
            SatirSayisiniAyarla(sira + 1, false);
        setCells(sutun, sira, GunlukCoz(alanlar.value(2)));
    }
    EndUpdate();
    return true;
}

void TVelnaXGridModeli::OtomatikKayitYaz()
{
    if (fOtomatikKayit && OtomatikKayitTamYaz())
        OtomatikKayit_KontrolDosyasiKayit(false);
}
