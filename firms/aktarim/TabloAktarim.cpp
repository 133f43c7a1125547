#include "firms/aktarim/TabloAktarim.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitNoktasi.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "firms/aktarim/TabloOkuyucular.h"
#include "firms/firma/KimlikNoDenetimi.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

const QList<TAktarimTuru> &turler()
{
    static const QList<TAktarimTuru> liste = {
        {1,
         "Cari Hesaplar",
         "PEL_CARILER",
         {QStringLiteral("VERGI_TC_NO")},
         {{"VERGI_TC_NO", "Vergi / T.C. Kimlik No", true},
          {"UNVANI", "Unvanı", true},
          {"ADI", "Adı"},
          {"SOYADI", "Soyadı"},
          {"BABA_ADI", "Baba Adı"},
          {"VERGI_DAIRESI", "Vergi Dairesi"},
          {"IS_MAHALLE", "Mahalle"},
          {"IS_CADDE_SOKAK", "Cadde - Sokak"},
          {"IS_KAPI_NO", "Kapı No"},
          {"IS_DAIRE_NO", "Daire No"},
          {"IS_ILCE", "İlçe"},
          {"IS_IL", "İl"},
          {"IS_POSTA_KODU", "Posta Kodu"},
          {"TELEFON1", "Telefon 1"},
          {"TELEFON2", "Telefon 2"},
          {"FAKS", "Faks"},
          {"GSM", "Cep Telefonu"},
          {"EPOSTA", "E-Posta"},
          {"WEB", "İnternet Sitesi"},
          {"YETKILI", "Firma Yetkilisi"}}},
        {2,
         "Muhasebe Hesap Planı",
         "PEL_MUH_HESAP_PLANI",
         {QStringLiteral("HESAP_KODU")},
         {{"HESAP_KODU", "Hesap Kodu", true},
          {"HESAP_ADI", "Hesap Adı", true},
          {"KDV", "KDV Oranı"},
          {"KDV_HESAP_KODU", "KDV Hesap Kodu"},
          {"MAL_BRIMI", "Mal Birimi"},
          {"DOVIZ_KODU", "Döviz Kodu"},
          {"URUN_KODU", "Ürün Kodu"},
          {"VERGI_TC_NO", "Vergi / T.C. Kimlik No"}}},
        {3,
         "İşletme Hesap Planı",
         "PEL_ISL_HESAP_PLANI",
         {QStringLiteral("HESAP_KODU")},
         {{"HESAP_KODU", "Hesap Kodu", true},
          {"HESAP_ADI", "Hesap Adı", true},
          {"KDV", "KDV Oranı"},
          {"DONEM_BASI_MEVCUDU", "Dönem Başı Mevcudu"},
          {"DONEM_BASI_MIKTARI", "Dönem Başı Miktarı"}}},
        {4,
         "Ürün / Stok Tanımları",
         "PEL_URUN_TANIMLARI",
         {QStringLiteral("URUN_KODU")},
         {{"URUN_KODU", "Ürün Kodu", true},
          {"URUN_ADI", "Ürün Adı", true},
          {"BIRIM", "Birim Kodu"},
          {"DONEM_BASI_MIKTAR", "Dönem Başı Miktar"},
          {"DONEM_BASI_TUTAR", "Dönem Başı Tutar"},
          {"GTIP_NO", "GTİP No"},
          {"GUMRUK_OLCU", "Gümrük Ölçü Birimi"}}},
        {5,
         "Döviz Kurları",
         "KURLAR",
         {QStringLiteral("TARIH"), QStringLiteral("DOVIZ_CINSI")},
         {{"TARIH", "Tarih", true},
          {"DOVIZ_CINSI", "Döviz Cinsi", true},
          {"TCMB_DOVIZ_ALIS", "TCMB Döviz Alış"},
          {"TCMB_DOVIZ_SATIS", "TCMB Döviz Satış"},
          {"TCMB_EFEKTIF_ALIS", "TCMB Efektif Alış"},
          {"TCMB_EFEKTIF_SATIS", "TCMB Efektif Satış"}},
         false,
         "TARIH"},
        // read by the bank statement import into a voucher, not into a table
        {6,
         "Banka Ekstresi",
         nullptr,
         {},
         {{"TARIH", "Tarih", true},
          {"ACIKLAMA", "Açıklama", true},
          {"GIREN", "Giren Tutar"},
          {"CIKAN", "Çıkan Tutar"},
          {"TUTAR", "Tutar (+ Giren / - Çıkan)"}}},
    };
    return liste;
}

enum TDegerTuru { dtMetin, dtTamsayi, dtReel, dtPara, dtTarih, dtMantiksal };

struct TAlanKurali
{
    QString Alan;
    QString Baslik;
    bool Zorunlu = false;
    int Sutun = 0; // from 1; 0: not read
    TDegerTuru Tur = dtMetin;
    int Uzunluk = 0; // texts; 0: no limit
    bool VergiNo = false;
    qint64 EnAz = 0, EnCok = 0;
};

TDegerTuru degerTuru(TFirebirdFieldType t, qint64 &enAz, qint64 &enCok)
{
    switch (t) {
    case fbtSmallint:
        enAz = -32768;
        enCok = 32767;
        return dtTamsayi;
    case fbtWord:
        enAz = 0;
        enCok = 65535;
        return dtTamsayi;
    case fbtInteger:
    case fbtAutoInc:
        enAz = std::numeric_limits<qint32>::min();
        enCok = std::numeric_limits<qint32>::max();
        return dtTamsayi;
    case fbtLargeint:
        enAz = std::numeric_limits<qint64>::min();
        enCok = std::numeric_limits<qint64>::max();
        return dtTamsayi;
    case fbtFloat:
    case fbtDouble:
    case fbtDecimal:
    case fbtBCD:
    case fbtFMTBcd:
        return dtReel;
    case fbtCurrency:
    case fbtSmallCurrency:
        return dtPara;
    case fbtDate:
    case fbtDateTime:
    case fbtTimeStamp:
        return dtTarih;
    case fbtBoolean:
        return dtMantiksal;
    default:
        return dtMetin;
    }
}

// A number of a cell as the text a text column stores: whole numbers without a decimal part (a tax number typed
// as a number reads "1234567890").
QString sayiMetni(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

// The text of a number typed with the template's decimal mark: grouping marks and blanks dropped.
QString sayiyiTemizle(const QString &metin, QChar ondalik)
{
    const QChar grup = ondalik == u',' ? u'.' : u',';
    QString s;
    for (const QChar c : metin)
        if (c != grup && !c.isSpace())
            s += c;
    return s;
}

QDate metinTarihi(const QString &metin)
{
    for (const char *bicim : {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd", "dd-MM-yyyy"}) {
        const QDate t = QDate::fromString(metin, QString::fromLatin1(bicim));
        if (t.isValid())
            return t;
    }
    try {
        const QDate t = MetinTarihiCoz(metin);
        return TarihDoluMu(t) ? t : QDate();
    } catch (const std::exception &) {
        return QDate();
    }
}

// One cell to the value its column stores; false with the reason.
bool hucreyiCevir(const QVariant &hucre, const TAlanKurali &k, QChar ondalik, QVariant &deger, QString &neden)
{
    const bool metinHucresi = hucre.typeId() == QMetaType::QString;
    const QString metin = metinHucresi ? hucre.toString().trimmed() : QString();
    const bool bos = !hucre.isValid() || (metinHucresi && metin.isEmpty());
    if (bos) {
        deger = QVariant();
        if (k.Zorunlu) {
            neden = QStringLiteral("%1 boş olamaz.").arg(k.Baslik);
            return false;
        }
        return true;
    }
    const bool sayiHucresi = hucre.typeId() == QMetaType::Double;
    const auto gecersiz = [&](const QString &beklenen) {
        neden =
            QStringLiteral("%1 %2 olmalı (\"%3\").").arg(k.Baslik, beklenen, metinHucresi ? metin : hucre.toString());
        return false;
    };
    switch (k.Tur) {
    case dtMetin: {
        QString s = sayiHucresi                          ? sayiMetni(hucre.toDouble())
                    : hucre.typeId() == QMetaType::QDate ? TarihiKisaMetneCevir(hucre.toDate())
                    : hucre.typeId() == QMetaType::Bool  ? QString(hucre.toBool() ? u'1' : u'0')
                                                         : metin;
        if (k.Uzunluk > 0 && s.size() > k.Uzunluk) {
            neden = QStringLiteral("%1 en çok %2 karakter olabilir (%3 karakter yazılmış).")
                        .arg(k.Baslik)
                        .arg(k.Uzunluk)
                        .arg(s.size());
            return false;
        }
        // Tax and identity numbers name accounts everywhere: a wrong one would make a second account later.
        if (k.VergiNo && ((s.size() != 10 && s.size() != 11) || !SayiMi(s) || s.contains(u'-') || s.contains(u'+'))) {
            neden = QStringLiteral("%1 10 ya da 11 rakam olmalı (\"%2\").").arg(k.Baslik, s);
            return false;
        }
        deger = s;
        return true;
    }
    case dtTamsayi: {
        qint64 n = 0;
        if (sayiHucresi) {
            const double d = hucre.toDouble();
            if (d != std::floor(d) || std::fabs(d) > 9e18)
                return gecersiz(QStringLiteral("tam sayı"));
            n = qint64(d);
        } else if (!metinHucresi || !KatiTamsayiOku(sayiyiTemizle(metin, ondalik), n)) {
            return gecersiz(QStringLiteral("tam sayı"));
        }
        if (n < k.EnAz || n > k.EnCok) {
            neden = QStringLiteral("%1 %2 ile %3 arasında olmalı.").arg(k.Baslik).arg(k.EnAz).arg(k.EnCok);
            return false;
        }
        deger = n;
        return true;
    }
    case dtReel:
    case dtPara: {
        double d = 0;
        if (sayiHucresi)
            d = hucre.toDouble();
        else if (!metinHucresi || !KatiReelOku(sayiyiTemizle(metin, ondalik), d, ondalik))
            return gecersiz(QStringLiteral("sayı"));
        if (!std::isfinite(d))
            return gecersiz(QStringLiteral("sayı"));
        if (k.Tur == dtPara) {
            Currency c;
            if (!sayiHucresi) {
                if (!KatiParaBirimiOku(sayiyiTemizle(metin, ondalik), c, ondalik))
                    return gecersiz(QStringLiteral("tutar"));
            } else {
                c = Currency::Ondalikli(d);
            }
            deger = QVariant::fromValue(c);
        } else {
            deger = d;
        }
        return true;
    }
    case dtTarih: {
        QDate t;
        if (hucre.typeId() == QMetaType::QDate) {
            t = hucre.toDate();
        } else if (sayiHucresi) {
            // A spreadsheet keeps a date as the days since 30.12.1899.
            const double d = hucre.toDouble();
            if (d >= 1 && d < 2958466)
                t = QDate(1899, 12, 30).addDays(qint64(std::floor(d)));
        } else if (metinHucresi) {
            t = metinTarihi(metin);
        }
        if (!t.isValid())
            return gecersiz(QStringLiteral("geçerli bir tarih"));
        deger = t;
        return true;
    }
    case dtMantiksal: {
        if (hucre.typeId() == QMetaType::Bool) {
            deger = hucre.toBool();
            return true;
        }
        if (sayiHucresi) {
            deger = hucre.toDouble() != 0;
            return true;
        }
        static const QSet<QString> evet = {"1", "E", "EVET", "DOĞRU", "X", "TRUE"};
        static const QSet<QString> hayir = {"0", "H", "HAYIR", "YANLIŞ", "FALSE"};
        const QString b = metin.toUpper();
        if (evet.contains(b) || hayir.contains(b)) {
            deger = evet.contains(b);
            return true;
        }
        return gecersiz(QStringLiteral("Evet veya Hayır"));
    }
    }
    return true;
}

// The keys of the rows a file has shown, with the row each first stood on, packed: their texts one after another
// and an open-addressed table of their places, so that a million keys cost their characters and a few words each.
class TAnahtarDefteri
{
public:
    // The row the key stood on before, or 0 when it is new (it is then kept with this row).
    int Bul(QStringView anahtar, int satir)
    {
        if (2 * (fSatir.size() + 1) > fTablo.size())
            buyut();
        const size_t maske = fTablo.size() - 1;
        for (size_t i = qHash(anahtar, QHashSeed::globalSeed()) & maske;; i = (i + 1) & maske) {
            const quint32 g = fTablo[i];
            if (g == 0) {
                fTablo[i] = quint32(fSatir.size() + 1);
                fBaslangic.push_back(fMetin.size());
                fMetin.append(anahtar);
                fSatir.push_back(satir);
                return 0;
            }
            if (metin(g - 1) == anahtar)
                return fSatir[g - 1];
        }
    }

private:
    QStringView metin(size_t i) const
    {
        const qsizetype son = i + 1 < fBaslangic.size() ? fBaslangic[i + 1] : fMetin.size();
        return QStringView(fMetin).mid(fBaslangic[i], son - fBaslangic[i]);
    }
    void buyut()
    {
        fTablo.assign(qMax<size_t>(64, fTablo.size() * 2), 0);
        const size_t maske = fTablo.size() - 1;
        for (size_t g = 0; g < fSatir.size(); ++g) {
            size_t i = qHash(metin(g), QHashSeed::globalSeed()) & maske;
            while (fTablo[i] != 0)
                i = (i + 1) & maske;
            fTablo[i] = quint32(g + 1);
        }
    }

    QString fMetin;
    std::vector<qsizetype> fBaslangic;
    std::vector<int> fSatir;
    // an entry's number from 1; 0 is an empty place
    std::vector<quint32> fTablo;
};

QString anahtarMetni(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString().trimmed();
}

} // namespace

bool AktarimTarihiOku(const QVariant &hucre, const QString &baslik, QDate &tarih, QString &neden)
{
    TAlanKurali k;
    k.Baslik = baslik;
    k.Zorunlu = true;
    k.Tur = dtTarih;
    QVariant d;
    if (!hucreyiCevir(hucre, k, u',', d, neden))
        return false;
    tarih = d.toDate();
    return true;
}

bool AktarimTutariOku(const QVariant &hucre, const QString &baslik, QChar ondalik, Currency &tutar, QString &neden)
{
    TAlanKurali k;
    k.Baslik = baslik;
    k.Tur = dtPara;
    QVariant d;
    if (!hucreyiCevir(hucre, k, ondalik.isNull() ? QChar(u',') : ondalik, d, neden))
        return false;
    tutar = d.isValid() ? d.value<Currency>() : Currency();
    return true;
}

const QList<TAktarimTuru> &AktarimTurleri()
{
    return turler();
}

const TAktarimTuru *AktarimTuruBul(int kod)
{
    for (const TAktarimTuru &t : turler())
        if (t.Kod == kod)
            return &t;
    return nullptr;
}

QStringList AktarimDosyaTuruAdlari()
{
    return {QStringLiteral("Excel Çalışma Kitabı (*.xlsx)"), QStringLiteral("Excel 97-2003 Çalışma Kitabı (*.xls)"),
            QStringLiteral("Metin Dosyası (*.csv, *.txt)")};
}

QString AktarimDosyaFiltresi(int dosyaTuru)
{
    QStringList filtreler = {QStringLiteral("Excel Çalışma Kitabı (*.xlsx)"),
                             QStringLiteral("Excel 97-2003 Çalışma Kitabı (*.xls)"),
                             QStringLiteral("Metin Dosyası (*.csv *.txt)")};
    if (dosyaTuru > 0 && dosyaTuru < filtreler.size())
        filtreler.move(dosyaTuru, 0);
    filtreler << QStringLiteral("Tüm Dosyalar (*)");
    return filtreler.join(QStringLiteral(";;"));
}

bool TabloDosyasiOku(const QString &yol, const TSatirAlici &al, QString &hata)
{
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile()) {
        hata = QStringLiteral("\"%1\" dosyası bulunamadı.").arg(yol);
        return false;
    }
    const QString uzanti = bilgi.suffix().toLower();
    if (uzanti == u"xlsx")
        return XlsxOku(yol, al, hata);
    if (uzanti == u"xls")
        return XlsOku(yol, al, hata);
    if (uzanti == u"csv" || uzanti == u"txt")
        return CsvOku(yol, al, hata);
    hata = QStringLiteral("\"%1\" dosyasının türü aktarılamaz: xlsx, xls, csv ya da txt dosyası seçin.").arg(yol);
    return false;
}

bool TabloDosyasiOku(const QString &yol, TTabloVerisi &veri, QString &hata)
{
    veri.clear();
    TTabloSiniri sinir(yol);
    const bool okundu = TabloDosyasiOku(
        yol,
        [&](int satir, QList<QVariant> &hucreler) {
            if (!sinir.Tut(hucreler.size(), hata))
                return false;
            veri.insert(veri.cend(), satir, std::move(hucreler));
            return true;
        },
        hata);
    if (!okundu)
        veri.clear();
    return okundu;
}

QString SutunAdi(int sutun)
{
    QString ad;
    for (int n = sutun; n > 0; n = (n - 1) / 26)
        ad.prepend(QChar(u'A' + (n - 1) % 26));
    return ad;
}

bool TTabloSiniri::Hucre(qint64 satir, qint64 sutun, qsizetype uzunluk, QString &hata) const
{
    if (sutun > EnCokSutun) {
        hata = Hata(QStringLiteral("%1. satırda bir hücre %2 sütununun ötesinde; en çok %3 sütun okunabilir.")
                        .arg(satir)
                        .arg(SutunAdi(int(EnCokSutun)))
                        .arg(EnCokSutun));
        return false;
    }
    if (uzunluk > EnCokMetin) {
        hata = Hata(QStringLiteral("%1. satır, %2 sütunundaki hücre %3 karakterden uzun.")
                        .arg(satir)
                        .arg(SutunAdi(int(sutun)))
                        .arg(EnCokMetin));
        return false;
    }
    return true;
}

bool TTabloSiniri::Satir(qint64 satir, qsizetype hucre, QString &hata)
{
    if (satir > EnCokSatir) {
        hata = Hata(QStringLiteral("%1. satırı var; en çok %2 satır okunabilir.").arg(satir).arg(EnCokSatir));
        return false;
    }
    fOkunan += hucre;
    if (fOkunan <= EnCokOkunanHucre)
        return true;
    hata = Hata(QStringLiteral("en çok %1 hücre okunabilir; dosyayı bölerek aktarın.").arg(EnCokOkunanHucre));
    return false;
}

bool TTabloSiniri::Tut(qint64 hucre, QString &hata)
{
    fTutulan += hucre;
    if (fTutulan <= EnCokHucre)
        return true;
    hata = Hata(QStringLiteral("en çok %1 hücre okunabilir; dosyayı bölerek aktarın.").arg(EnCokHucre));
    return false;
}

QString TTabloSiniri::Hata(const QString &neden) const
{
    return QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(fYol, neden);
}

namespace {

// A long list is cut: its first rows show what is wrong with the file.
QString kisaListe(const QStringList &liste, const QString &kalanlar)
{
    constexpr int kGosterilen = 20;
    QStringList satirlar = liste.mid(0, kGosterilen);
    if (liste.size() > kGosterilen)
        satirlar << kalanlar.arg(liste.size() - kGosterilen);
    return satirlar.join(u'\n');
}

QString kontrolHanesiListesi(const QStringList &liste)
{
    return kisaListe(liste, QStringLiteral("... ve %1 satır daha."));
}

} // namespace

QString TAktarimSonucu::Mesaj() const
{
    if (!Basarili)
        return QStringLiteral("Dosyadan hiçbir kayıt aktarılmadı.\n\n") +
               kisaListe(Hatalar, QStringLiteral("... ve %1 hata daha."));
    QString m = QStringLiteral("%1 kayıt aktarıldı.").arg(Eklenen);
    if (Atlanan > 0)
        m += QStringLiteral(" %1 kayıt zaten kayıtlı olduğu için aktarılmadı.").arg(Atlanan);
    if (!KontrolHanesiTutmayanlar.isEmpty())
        m += (KontrolHanesiOnaylandi
                  ? QStringLiteral("\n\nVergi / T.C. kimlik numarasının kontrol hanesi tutmadığı halde aktarılan %1 "
                                   "kayıt:\n")
                  : QStringLiteral("\n\nVergi / T.C. kimlik numarasının kontrol hanesi tutmadığı için aktarılmayan %1 "
                                   "kayıt:\n"))
                 .arg(KontrolHanesiTutmayanlar.size()) +
             kontrolHanesiListesi(KontrolHanesiTutmayanlar);
    return m;
}

struct TAktarimDenetimi::TIc
{
    const TAktarimTuru *Tur = nullptr;
    QString Tablo, Firma;
    int Yil = -1;
    QChar Ondalik = u',';
    int IlkSatir = 1;
    QList<TAlanKurali> Kurallar;
    QStringList Alanlar;
    // the rule of the key's first field, and the rule of each key field (-1: not read)
    int AnahtarKurali = -1;
    QList<int> AnahtarKurallari;
    QList<QVariant> Degerler;
    QString Anahtar;
    QString KontrolHanesiUyarisi;
    TAnahtarDefteri DosyadakiAnahtarlar;
};

TAktarimDenetimi::TAktarimDenetimi() : d(std::make_unique<TIc>())
{
}

TAktarimDenetimi::~TAktarimDenetimi() = default;

bool TAktarimDenetimi::Hazirla(const TSablonKaydi &sablon, const QString &firmaKodu, int yil,
                               const TVeriTAsarimi *tasarim, QStringList &hatalar)
{
    *d = TIc();
    const TAktarimTuru *tur = AktarimTuruBul(sablon.ISLEM_TURU);
    if (!tur) {
        hatalar << QStringLiteral("Şablonun işlem türü (%1) tanınmıyor.").arg(sablon.ISLEM_TURU);
        return false;
    }
    if (!tur->Tablo) {
        hatalar << QStringLiteral("Banka ekstresi şablonları \"Excel'den Banka Aktar\" ekranından aktarılır.");
        return false;
    }
    if (!tasarim) {
        hatalar << QStringLiteral("Veritabanı bağlantısı yok.");
        return false;
    }
    d->Tur = tur;
    d->Tablo = QString::fromLatin1(tur->Tablo);
    d->Firma = tur->FirmaYilKapsamli ? (firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu) : QString();
    d->Yil = tur->FirmaYilKapsamli ? (yil < 0 ? Firma.Yil : yil) : -1;
    if (tur->FirmaYilKapsamli && (d->Firma.isEmpty() || d->Yil <= 0)) {
        hatalar << QStringLiteral("Aktarım için önce bir firma seçin.");
        return false;
    }

    // The rules of the columns the template reads.
    const qsizetype oncekiHatalar = hatalar.size();
    for (int i = 0; i < tur->Alanlar.size(); ++i) {
        const TAktarimAlani &a = tur->Alanlar.at(i);
        TAlanKurali k;
        k.Alan = QString::fromLatin1(a.Alan);
        k.Baslik = QString::fromUtf8(a.Baslik);
        k.Zorunlu = a.Zorunlu;
        k.VergiNo = k.Alan == u"VERGI_TC_NO";
        const QString kaynak =
            i < int(sablon.SutunDegerleri.size()) ? sablon.SutunDegerleri[size_t(i)].trimmed() : QString();
        k.Sutun = kaynak.isEmpty() ? 0 : SutunHarfiniIndekseCevir(kaynak);
        if (!kaynak.isEmpty() && k.Sutun == 0) {
            hatalar << QStringLiteral("Şablonda %1 alanının sütunu (\"%2\") geçersiz.").arg(k.Baslik, kaynak);
            continue;
        }
        if (k.Sutun == 0 && k.Zorunlu) {
            hatalar << QStringLiteral("Şablonda %1 alanının sütunu belirtilmemiş.").arg(k.Baslik);
            continue;
        }
        if (k.Sutun == 0)
            continue;
        const TFirebirdFieldDef *alan = tasarim->AlanBul(d->Tablo, k.Alan);
        if (!alan) {
            hatalar << QStringLiteral("%1 tablosunda %2 alanı yok.").arg(d->Tablo, k.Alan);
            continue;
        }
        k.Tur = degerTuru(alan->DataType, k.EnAz, k.EnCok);
        k.Uzunluk = KarakterAlanTipiMi(alan->DataType) ? alan->Size : 0;
        d->Kurallar << k;
        d->Alanlar << k.Alan;
    }
    if (hatalar.size() > oncekiHatalar)
        return false;
    d->AnahtarKurali = int(d->Alanlar.indexOf(tur->Anahtar.value(0)));
    for (const QString &a : tur->Anahtar)
        d->AnahtarKurallari << int(d->Alanlar.indexOf(a));
    d->Degerler.resize(d->Kurallar.size());
    d->Ondalik = sablon.ONDALIK_AYRAC.isNull() ? QChar(u',') : sablon.ONDALIK_AYRAC;
    d->IlkSatir = qMax(1, sablon.BASLANGIC_SATIR_NO);
    return true;
}

bool TAktarimDenetimi::Satir(int r, const QList<QVariant> &hucreler, QStringList &hatalar)
{
    if (r < d->IlkSatir - 1)
        return false;
    static const QVariant bos;
    const auto hucre = [&](const TAlanKurali &k) -> const QVariant & {
        return k.Sutun <= hucreler.size() ? hucreler.at(k.Sutun - 1) : bos;
    };
    bool dolu = false;
    for (const TAlanKurali &k : std::as_const(d->Kurallar)) {
        const QVariant &h = hucre(k);
        if (h.isValid() &&
            !(h.typeId() == QMetaType::QString && static_cast<const QString *>(h.constData())->trimmed().isEmpty())) {
            dolu = true;
            break;
        }
    }
    // Blank rows (between blocks, at the end of a sheet) are no records.
    if (!dolu)
        return false;
    d->KontrolHanesiUyarisi.clear();
    for (qsizetype i = 0; i < d->Kurallar.size(); ++i) {
        const TAlanKurali &k = d->Kurallar.at(i);
        QVariant &deger = d->Degerler[i];
        deger = QVariant();
        QString neden;
        if (!hucreyiCevir(hucre(k), k, d->Ondalik, deger, neden)) {
            hatalar << QStringLiteral("%1. satır, %2 sütunu: %3").arg(r + 1).arg(SutunAdi(k.Sutun), neden);
            continue;
        }
        if (!k.VergiNo || !deger.isValid())
            continue;
        // the record screens' rule: refused numbers are bad cells, failing check digits wait for the user's word
        const TKimlikNoDurumu durum = KimlikNoDenetle(deger.toString(), knaVergiNo);
        const QString yer = QStringLiteral("%1. satır, %2 sütunu").arg(r + 1).arg(SutunAdi(k.Sutun));
        if (durum.Sonuc == knsReddedildi)
            hatalar << QStringLiteral("%1: %2 (\"%3\"): %4").arg(yer, k.Baslik, deger.toString(), durum.Neden);
        else if (durum.Sonuc == knsKontrolHanesiTutmuyor)
            d->KontrolHanesiUyarisi = QStringLiteral("%1 (%2): %3").arg(yer, deger.toString(), durum.Neden);
    }
    // the key fields' texts joined by a separator no text holds, as the stored keys are
    d->Anahtar.resize(0);
    bool anahtarVar = false;
    for (qsizetype i = 0; i < d->AnahtarKurallari.size(); ++i) {
        const int k = d->AnahtarKurallari.at(i);
        const QString parca = k >= 0 ? anahtarMetni(d->Degerler.at(k)) : QString();
        if (i > 0)
            d->Anahtar += QChar(0x1f);
        d->Anahtar += parca;
        anahtarVar = anahtarVar || !parca.isEmpty();
    }
    if (d->AnahtarKurali >= 0 && anahtarVar) {
        if (const int onceki = d->DosyadakiAnahtarlar.Bul(d->Anahtar, r + 1)) {
            const TAlanKurali &k = d->Kurallar.at(d->AnahtarKurali);
            hatalar << QStringLiteral("%1. satır, %2 sütunu: %3 %4. satırda da var.")
                           .arg(r + 1)
                           .arg(SutunAdi(k.Sutun), k.Baslik)
                           .arg(onceki);
        }
    }
    return true;
}

const TAktarimTuru &TAktarimDenetimi::Tur() const
{
    return *d->Tur;
}

QString TAktarimDenetimi::Tablo() const
{
    return d->Tablo;
}

QString TAktarimDenetimi::FirmaKodu() const
{
    return d->Firma;
}

int TAktarimDenetimi::Yil() const
{
    return d->Yil;
}

int TAktarimDenetimi::IlkSatir() const
{
    return d->IlkSatir;
}

const QStringList &TAktarimDenetimi::Alanlar() const
{
    return d->Alanlar;
}

const QList<QVariant> &TAktarimDenetimi::Degerler() const
{
    return d->Degerler;
}

QVariant TAktarimDenetimi::Deger(const QString &alan) const
{
    const qsizetype i = d->Alanlar.indexOf(alan);
    return i >= 0 ? d->Degerler.at(i) : QVariant();
}

const QString &TAktarimDenetimi::Anahtar() const
{
    return d->Anahtar;
}

const QString &TAktarimDenetimi::KontrolHanesiUyarisi() const
{
    return d->KontrolHanesiUyarisi;
}

namespace {

// How an import takes its rows: it hands each to the receiver, false with the message when the rows cannot be read.
using TSatirKaynagi = std::function<bool(const TSatirAlici &al, QString &hata)>;

// The writing half: the keys stored already, so that an import run twice adds nothing twice, and the rows written
// under one savepoint of the shared update transaction; left without Bitir it rolls back what it wrote.
struct TAktarimYazimi
{
    QSet<QString> Kayitlilar;
    TvxKayitNoktasi KayitNoktasi;
    VOZInsert Ins;

    TAktarimYazimi(const TAktarimDenetimi &denetim, TVeriTAsarimi *tasarim, QSet<QString> kayitlilar)
        : Kayitlilar(std::move(kayitlilar)), KayitNoktasi(tasarim->DefaultDatabase->DefaultUpdateTransaction()),
          Ins(denetim.Tablo(), denetim.FirmaKodu(), denetim.Yil(), tasarim)
    {
        Ins.HataMesajiVerme = true;
    }
};

QSet<QString> kayitliAnahtarlar(const TAktarimDenetimi &denetim)
{
    const TAktarimTuru &tur = denetim.Tur();
    QSet<QString> kayitlilar;
    TSorguCalistir r(dtDataSet);
    r.Ekle(QStringLiteral("SELECT %1 FROM %2").arg(tur.Anahtar.join(QStringLiteral(", ")), denetim.Tablo()));
    if (tur.FirmaYilKapsamli) {
        r.Ekle(QStringLiteral("WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
        r.ParametreEkle(QStringLiteral("FIRMA_KODU"), ptString, denetim.FirmaKodu());
        r.ParametreEkle(QStringLiteral("YIL"), ptInteger, denetim.Yil());
    }
    r.Execute();
    for (; !r.Eof(); r.Next()) {
        QStringList anahtar;
        for (const QString &a : tur.Anahtar)
            anahtar << anahtarMetni(r.FieldByName(a));
        kayitlilar.insert(anahtar.join(QChar(0x1f)));
    }
    r.Close();
    return kayitlilar;
}

// Every row is checked as it comes and written while no row has failed; the first bad cell, failing statement or
// unreadable rest of the file stops the writing and, at the end, takes back what was written. The messages are
// those of checking the whole file before writing: the file's fault first, then the bad cells, then the statement.
TAktarimSonucu aktar(const TSablonKaydi &sablon, const QString &firmaKodu, int yil, const TSatirKaynagi &kaynak,
                     const TKontrolHanesiSorusu &soru)
{
    TAktarimSonucu sonuc;
    TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    TAktarimDenetimi denetim;
    QStringList sablonHatalari;
    if (AktarimTuruBul(sablon.ISLEM_TURU) && (!tasarim || !tasarim->DefaultDatabase))
        sablonHatalari << QStringLiteral("Veritabanı bağlantısı yok.");
    if (!sablonHatalari.isEmpty() || !denetim.Hazirla(sablon, firmaKodu, yil, tasarim, sablonHatalari)) {
        // a file that cannot be read says so before the template does
        QString hata;
        if (!kaynak([](int, QList<QVariant> &) { return true; }, hata))
            sonuc.Hatalar << hata;
        else
            sonuc.Hatalar = sablonHatalari;
        return sonuc;
    }

    const TAktarimTuru &tur = denetim.Tur();
    const bool yilAlaniVar = !tur.FirmaYilKapsamli && tur.YilTarihAlani && tasarim->AlanBul(denetim.Tablo(), "YIL");
    std::unique_ptr<TAktarimYazimi> yazim;
    int kayitSayisi = 0, eklenen = 0, atlanan = 0;
    QString yazmaHatasi;
    // The rows whose check digits fail, held until the one question after the whole file.
    struct TBekleyenSatir
    {
        int Satir;
        QList<QVariant> Degerler;
        QVariant Yil;
    };
    std::vector<TBekleyenSatir> bekleyenler;
    const auto yaz = [&](int r, const QList<QVariant> &degerler, const QVariant &yilDegeri) {
        VOZInsert &ins = yazim->Ins;
        if (!ins.Insert()) {
            yazmaHatasi = ins.HataMesaji;
            return;
        }
        const QStringList &alanlar = denetim.Alanlar();
        for (qsizetype i = 0; i < alanlar.size(); ++i)
            ins.FieldByName(alanlar.at(i)).SetValue(degerler.at(i));
        if (yilAlaniVar)
            ins.FieldByName(QStringLiteral("YIL")).SetValue(yilDegeri);
        if (!ins.Execute()) {
            yazmaHatasi = QStringLiteral("%1. satır yazılamadı: %2").arg(r + 1).arg(ins.HataMesaji);
            return;
        }
        ++eklenen;
    };
    const auto al = [&](int r, QList<QVariant> &hucreler) {
        if (!denetim.Satir(r, hucreler, sonuc.Hatalar))
            return true;
        ++kayitSayisi;
        if (!sonuc.Hatalar.isEmpty() || !yazmaHatasi.isEmpty())
            return true;
        if (!yazim)
            yazim = std::make_unique<TAktarimYazimi>(denetim, tasarim, kayitliAnahtarlar(denetim));
        if (yazim->Kayitlilar.contains(denetim.Anahtar())) {
            ++atlanan;
            return true;
        }
        const QVariant yilDegeri =
            yilAlaniVar ? QVariant(denetim.Deger(QString::fromLatin1(tur.YilTarihAlani)).toDate().year()) : QVariant();
        if (!denetim.KontrolHanesiUyarisi().isEmpty()) {
            sonuc.KontrolHanesiTutmayanlar << denetim.KontrolHanesiUyarisi();
            bekleyenler.push_back({r, denetim.Degerler(), yilDegeri});
            return true;
        }
        yaz(r, denetim.Degerler(), yilDegeri);
        return true;
    };
    QString hata;
    if (!kaynak(al, hata)) {
        sonuc.Hatalar = QStringList{hata};
        sonuc.KontrolHanesiTutmayanlar.clear();
        return sonuc;
    }
    if (!sonuc.Hatalar.isEmpty()) {
        sonuc.KontrolHanesiTutmayanlar.clear();
        return sonuc;
    }
    if (kayitSayisi == 0) {
        sonuc.Hatalar << QStringLiteral("Dosyada %1. satırdan sonra aktarılacak satır yok.").arg(denetim.IlkSatir());
        return sonuc;
    }
    if (!yazmaHatasi.isEmpty()) {
        sonuc.Hatalar << yazmaHatasi;
        sonuc.KontrolHanesiTutmayanlar.clear();
        return sonuc;
    }
    if (!bekleyenler.empty() && soru) {
        sonuc.KontrolHanesiOnaylandi =
            soru(QStringLiteral("Dosyanın %1 satırında vergi / T.C. kimlik numarasının kontrol hanesi tutmuyor:\n\n%2"
                                "\n\nBu satırlar yine de aktarılsın mı? \"Hayır\" derseniz yalnız diğer satırlar "
                                "aktarılır.")
                     .arg(bekleyenler.size())
                     .arg(kontrolHanesiListesi(sonuc.KontrolHanesiTutmayanlar)));
        for (const TBekleyenSatir &b : bekleyenler) {
            if (!sonuc.KontrolHanesiOnaylandi || !yazmaHatasi.isEmpty())
                break;
            yaz(b.Satir, b.Degerler, b.Yil);
        }
        if (!yazmaHatasi.isEmpty()) {
            sonuc.Hatalar << yazmaHatasi;
            sonuc.KontrolHanesiTutmayanlar.clear();
            sonuc.KontrolHanesiOnaylandi = false;
            return sonuc;
        }
    }
    yazim->KayitNoktasi.Bitir();
    yazim.reset();
    if (eklenen > 0) {
        tasarim->DefaultDatabase->DefaultUpdateTransaction()->CommitRetaining();
        // the optimiser still sees the table as it was before the load
        try {
            IndeksIstatistikleriniYenile(*tasarim->DefaultDatabase, denetim.Tablo());
        } catch (const TVeritabaniHatasi &e) {
            qWarning("index statistics not refreshed after an import: %s", qPrintable(e.Mesaj()));
        }
    }
    sonuc.Basarili = true;
    sonuc.Eklenen = eklenen;
    sonuc.Atlanan = atlanan;
    return sonuc;
}

} // namespace

TAktarimSonucu TabloAktar(const TSablonKaydi &sablon, const TTabloVerisi &veri, const QString &firmaKodu, int yil,
                          const TKontrolHanesiSorusu &soru)
{
    return aktar(
        sablon, firmaKodu, yil,
        [&veri](const TSatirAlici &al, QString &) {
            for (auto it = veri.cbegin(); it != veri.cend(); ++it) {
                QList<QVariant> hucreler = it.value();
                if (!al(it.key(), hucreler))
                    return false;
            }
            return true;
        },
        soru);
}

TAktarimSonucu DosyadanAktar(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu, int yil,
                             const TKontrolHanesiSorusu &soru)
{
    return aktar(
        sablon, firmaKodu, yil, [&yol](const TSatirAlici &al, QString &hata) { return TabloDosyasiOku(yol, al, hata); },
        soru);
}
