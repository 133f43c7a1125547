#include "firms/TabloAktarim.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "firms/TabloOkuyucular.h"
#include "framework/VeriBaglantisi.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>

namespace {

const QList<TAktarimTuru> &turler()
{
    static const QList<TAktarimTuru> liste = {
        {1,
         "Cari Hesaplar",
         "PEL_CARILER",
         {QStringLiteral("VERGI_TC_NO")},
         {{"VERGI_TC_NO", "Vergi / T.C. Kimlik No", true},
          {"UNVANI", "Ünvanı", true},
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
        if (k.Alan == u"VERGI_TC_NO" &&
            ((s.size() != 10 && s.size() != 11) || !SayiMi(s) || s.contains(u'-') || s.contains(u'+'))) {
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

QString anahtarMetni(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString().trimmed();
}

} // namespace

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

bool TabloDosyasiOku(const QString &yol, TTabloVerisi &veri, QString &hata)
{
    veri.clear();
    const QFileInfo bilgi(yol);
    if (!bilgi.isFile()) {
        hata = QStringLiteral("\"%1\" dosyası bulunamadı.").arg(yol);
        return false;
    }
    const QString uzanti = bilgi.suffix().toLower();
    if (uzanti == u"xlsx")
        return XlsxOku(yol, veri, hata);
    if (uzanti == u"xls")
        return XlsOku(yol, veri, hata);
    if (uzanti == u"csv" || uzanti == u"txt")
        return CsvOku(yol, veri, hata);
    hata = QStringLiteral("\"%1\" dosyasının türü aktarılamaz: xlsx, xls, csv ya da txt dosyası seçin.").arg(yol);
    return false;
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
    return Tut(hucre, hata);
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

QString TAktarimSonucu::Mesaj() const
{
    if (!Basarili) {
        // A long list is cut: the first bad cells show what is wrong with the file.
        constexpr int kGosterilen = 20;
        QStringList satirlar = Hatalar.mid(0, kGosterilen);
        if (Hatalar.size() > kGosterilen)
            satirlar << QStringLiteral("... ve %1 hata daha.").arg(Hatalar.size() - kGosterilen);
        return QStringLiteral("Dosyadan hiçbir kayıt aktarılmadı.\n\n") + satirlar.join(u'\n');
    }
    QString m = QStringLiteral("%1 kayıt aktarıldı.").arg(Eklenen);
    if (Atlanan > 0)
        m += QStringLiteral(" %1 kayıt zaten kayıtlı olduğu için aktarılmadı.").arg(Atlanan);
    return m;
}

TAktarimSonucu TabloAktar(const TSablonKaydi &sablon, const TTabloVerisi &veri, const QString &firmaKodu, int yil)
{
    TAktarimSonucu sonuc;
    const TAktarimTuru *tur = AktarimTuruBul(sablon.ISLEM_TURU);
    if (!tur) {
        sonuc.Hatalar << QStringLiteral("Şablonun işlem türü (%1) tanınmıyor.").arg(sablon.ISLEM_TURU);
        return sonuc;
    }
    TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    if (!tasarim || !tasarim->DefaultDatabase) {
        sonuc.Hatalar << QStringLiteral("Veritabanı bağlantısı yok.");
        return sonuc;
    }
    const QString tablo = QString::fromLatin1(tur->Tablo);
    const QString firma = tur->FirmaYilKapsamli ? (firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu) : QString();
    const int calismaYili = tur->FirmaYilKapsamli ? (yil < 0 ? Firma.Yil : yil) : -1;
    if (tur->FirmaYilKapsamli && (firma.isEmpty() || calismaYili <= 0)) {
        sonuc.Hatalar << QStringLiteral("Aktarım için önce bir firma seçin.");
        return sonuc;
    }

    // The rules of the columns the template reads.
    QList<TAlanKurali> kurallar;
    for (int i = 0; i < tur->Alanlar.size(); ++i) {
        const TAktarimAlani &a = tur->Alanlar.at(i);
        TAlanKurali k;
        k.Alan = QString::fromLatin1(a.Alan);
        k.Baslik = QString::fromUtf8(a.Baslik);
        k.Zorunlu = a.Zorunlu;
        const QString kaynak =
            i < int(sablon.SutunDegerleri.size()) ? sablon.SutunDegerleri[size_t(i)].trimmed() : QString();
        k.Sutun = kaynak.isEmpty() ? 0 : SutunHarfiniIndekseCevir(kaynak);
        if (!kaynak.isEmpty() && k.Sutun == 0) {
            sonuc.Hatalar << QStringLiteral("Şablonda %1 alanının sütunu (\"%2\") geçersiz.").arg(k.Baslik, kaynak);
            continue;
        }
        if (k.Sutun == 0 && k.Zorunlu) {
            sonuc.Hatalar << QStringLiteral("Şablonda %1 alanının sütunu belirtilmemiş.").arg(k.Baslik);
            continue;
        }
        if (k.Sutun == 0)
            continue;
        const TFirebirdFieldDef *alan = tasarim->AlanBul(tablo, k.Alan);
        if (!alan) {
            sonuc.Hatalar << QStringLiteral("%1 tablosunda %2 alanı yok.").arg(tablo, k.Alan);
            continue;
        }
        k.Tur = degerTuru(alan->DataType, k.EnAz, k.EnCok);
        k.Uzunluk = KarakterAlanTipiMi(alan->DataType) ? alan->Size : 0;
        kurallar << k;
    }
    if (!sonuc.Hatalar.isEmpty())
        return sonuc;

    // Every row read and checked before anything is written.
    const QChar ondalik = sablon.ONDALIK_AYRAC.isNull() ? QChar(u',') : sablon.ONDALIK_AYRAC;
    const int ilkSatir = qMax(1, sablon.BASLANGIC_SATIR_NO);
    struct TSatir
    {
        int No;
        QHash<QString, QVariant> Degerler;
    };
    QList<TSatir> satirlar;
    QHash<QString, int> dosyadakiAnahtarlar;
    const TAlanKurali *anahtarKurali = nullptr;
    for (const TAlanKurali &k : kurallar)
        if (k.Alan == tur->Anahtar.value(0))
            anahtarKurali = &k;
    for (auto satirIt = veri.lowerBound(ilkSatir - 1); satirIt != veri.cend(); ++satirIt) {
        const int r = satirIt.key();
        const QList<QVariant> &hucreler = satirIt.value();
        bool dolu = false;
        for (const TAlanKurali &k : kurallar) {
            const QVariant &h = hucreler.value(k.Sutun - 1);
            if (h.isValid() && !(h.typeId() == QMetaType::QString && h.toString().trimmed().isEmpty()))
                dolu = true;
        }
        // Blank rows (between blocks, at the end of a sheet) are no records.
        if (!dolu)
            continue;
        TSatir satir{r + 1, {}};
        for (const TAlanKurali &k : kurallar) {
            QVariant deger;
            QString neden;
            if (!hucreyiCevir(hucreler.value(k.Sutun - 1), k, ondalik, deger, neden))
                sonuc.Hatalar << QStringLiteral("%1. satır, %2 sütunu: %3").arg(r + 1).arg(SutunAdi(k.Sutun), neden);
            satir.Degerler.insert(k.Alan, deger);
        }
        QStringList anahtar;
        for (const QString &a : tur->Anahtar)
            anahtar << anahtarMetni(satir.Degerler.value(a));
        const QString anahtarDegeri = anahtar.join(QChar(0x1f));
        if (anahtarKurali && !anahtar.join(QString()).isEmpty()) {
            const auto onceki = dosyadakiAnahtarlar.constFind(anahtarDegeri);
            if (onceki != dosyadakiAnahtarlar.constEnd())
                sonuc.Hatalar << QStringLiteral("%1. satır, %2 sütunu: %3 %4. satırda da var.")
                                     .arg(r + 1)
                                     .arg(SutunAdi(anahtarKurali->Sutun), anahtarKurali->Baslik)
                                     .arg(onceki.value());
            else
                dosyadakiAnahtarlar.insert(anahtarDegeri, r + 1);
        }
        satirlar << satir;
    }
    if (!sonuc.Hatalar.isEmpty())
        return sonuc;
    if (satirlar.isEmpty()) {
        sonuc.Hatalar << QStringLiteral("Dosyada %1. satırdan sonra aktarılacak satır yok.").arg(ilkSatir);
        return sonuc;
    }

    // The keys stored already, so that an import run twice adds nothing twice.
    QSet<QString> kayitlilar;
    {
        TSorguCalistir r(dtDataSet);
        r.Ekle(QStringLiteral("SELECT %1 FROM %2").arg(tur->Anahtar.join(QStringLiteral(", ")), tablo));
        if (tur->FirmaYilKapsamli) {
            r.Ekle(QStringLiteral("WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
            r.ParametreEkle(QStringLiteral("FIRMA_KODU"), ptString, firma);
            r.ParametreEkle(QStringLiteral("YIL"), ptInteger, calismaYili);
        }
        r.Execute();
        for (; !r.Eof(); r.Next()) {
            QStringList anahtar;
            for (const QString &a : tur->Anahtar)
                anahtar << anahtarMetni(r.FieldByName(a));
            kayitlilar.insert(anahtar.join(QChar(0x1f)));
        }
        r.Close();
    }

    TTransaction *transaction = tasarim->DefaultDatabase->DefaultUpdateTransaction();
    TvxKayitNoktasi kayitNoktasi(transaction);
    VOZInsert ins(tablo, firma, calismaYili, tasarim);
    ins.HataMesajiVerme = true;
    const bool yilAlaniVar = !tur->FirmaYilKapsamli && tur->YilTarihAlani && tasarim->AlanBul(tablo, "YIL");
    int eklenen = 0, atlanan = 0;
    for (const TSatir &s : satirlar) {
        QStringList anahtar;
        for (const QString &a : tur->Anahtar)
            anahtar << anahtarMetni(s.Degerler.value(a));
        if (kayitlilar.contains(anahtar.join(QChar(0x1f)))) {
            ++atlanan;
            continue;
        }
        if (!ins.Insert()) {
            sonuc.Hatalar << ins.HataMesaji;
            return sonuc;
        }
        for (auto d = s.Degerler.constBegin(); d != s.Degerler.constEnd(); ++d)
            ins.FieldByName(d.key()).SetValue(d.value());
        if (yilAlaniVar)
            ins.FieldByName(QStringLiteral("YIL"))
                .SetValue(s.Degerler.value(QString::fromLatin1(tur->YilTarihAlani)).toDate().year());
        if (!ins.Execute()) {
            sonuc.Hatalar << QStringLiteral("%1. satır yazılamadı: %2").arg(s.No).arg(ins.HataMesaji);
            return sonuc;
        }
        ++eklenen;
    }
    kayitNoktasi.Bitir();
    if (eklenen > 0) {
        transaction->CommitRetaining();
        // the optimiser still sees the table as it was before the load
        try {
            IndeksIstatistikleriniYenile(*tasarim->DefaultDatabase, tablo);
        } catch (const TVeritabaniHatasi &e) {
            qWarning("index statistics not refreshed after an import: %s", qPrintable(e.Mesaj()));
        }
    }
    sonuc.Basarili = true;
    sonuc.Eklenen = eklenen;
    sonuc.Atlanan = atlanan;
    return sonuc;
}

TAktarimSonucu DosyadanAktar(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu, int yil)
{
    TTabloVerisi veri;
    QString hata;
    if (!TabloDosyasiOku(yol, veri, hata)) {
        TAktarimSonucu sonuc;
        sonuc.Hatalar << hata;
        return sonuc;
    }
    return TabloAktar(sablon, veri, firmaKodu, yil);
}
