#include "records/kayitlar/MuhtasarVerisi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "records/kayitlar/VergiTakip.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"

#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct TOdemeTuru
{
    int Tur;
    const char *Metin;
};

const TOdemeTuru odemeTurleri[] = {
    {11, "Asgari Ücretli"},
    {12, "Diğer Ücretler ile Ücret Sayılan Ödemeler"},
    {13, "Kıdem Tazminatı"},
    {14, "Huzur Hakkı"},
    {15, "İhbar Tazminatı"},
    {16, "Yeraltı ve Yerüstü Maden İşçileri"},
    {17, "4691 Sayılı Kanun Kapsamı"},
    {21, "Serbest Meslek İşleri Dolayısıyla Yapılan Ödemeler"},
    {1513, "Serbest Meslek İşleri Dolayısıyla Yapılan Ödemeler"},
    {22, "Diğer Serbest Meslek Kazancı Ödemeleri"},
    {31, "GVK'nun 42'nci Maddesi Kapsamına Giren İnşaat ve Onarma İşleri Dolayısıyla Yapılan Ödemeler"},
    {41, "GVK'nun 70'nci Maddesinde Yazılı Mal ve Hakların Kiralanması Karşılığı Yapılan Ödemeler"},
    {1514, "GVK'nun 70'nci Maddesinde Yazılı Mal ve Hakların Kiralanması Karşılığı Yapılan Ödemeler"},
    {51, "Yatırım Fonları veya Ortaklarının Kazançları"},
    {61, "Tam Mük.Kurumlarca Dağıtılan GVK'nun 75'inci maddesinin 1, 2 ve 3 Numaralı Bendlerinde Sayılan Kar Payları"},
    {62, "Tam Mük.Kurumlarca Dar Mük. Kurumlara Dağıtılan GVK'nun 75 inci Mad.1,2 ve 3 No'lu bendlerinde sayılan Kar "
         "Payları"},
    {63, "Yıllık veya Özel Beyanname Veren Dar Mükellefiyete Tabi Kurumların GVK'nun 75/4'üncü Maddesinde Sayılan "
         "Menkul Sermaya İratları"},
    {71, "Vakıf ve Derneklerin Tevkifata Tabi Tutulmamış Her Türlü Gelirleri"},
    {81, "Her Nevi Tahvil Faizleri ve Hazine Bonosu Faizleri ile Toplu Konut İdaresi ve Kamu Ortaklığı İdaresi ile "
         "Özelleştirme İdaresince Çıkarılan Menkul Kıymetlerden Sağlanan Gelirler"},
    {91, "Ticaret Borsalarında Tescil Ettirilerek Satın Alınan Hayvanlar ve Bunların Mahsülleri ile Kara ve Su "
         "Avcılığı Mahsülleri için Yapılan Ödemeler"},
    {92, "Ticaret Borsalarında Tescil Ettirilmeksizin Satın Alınan Hayvanlar ve Bunların Mahsülleri ile Kara ve Su "
         "Avcılığı Mahsülleri için Yapılan Ödemeler"},
    {93, "Ticaret Borsalarında Tescil Ettirilerek Satın Alınan Diğer Zirai Mahsüller İçin Yapılan Ödemeler"},
    {94, "Ticaret Borsalarında Tescil Ettirilmeksizin Satın Alınan Diğer Zirai Mahsuller için Yapılan Ödemeler"},
    {95, "Zirai Faaliyet Kapsanımda İfa Edilen Orman İdaresine veya Orman İdaresine Karşı Taahhütte Bulunan Kurumlara "
         "Yapılan Ödemeler"},
    {96, "Zirai Faaliyet Kapsamında İfa Edilen Diğer Hizmetler İçin Yapılan Ödemeler"},
    {101, "Türk Lirası Mevduat Hesaplarına Yürütülen Faizler"},
    {102, "Döviz Tevdiat Hesaplarına Yürütülen Faizler ile Özel Finans Kurumlarınca Döviz Katılma Hesaplarına Ödenen "
          "Kar Payları"},
    {111, "Faizsiz Olarak Kredi Verenlere Ödenen Kar Payları ile Kar ve Zarar Ortaklığı Belgesi ve Özel Finans "
          "Kurumlarınca Kar ve Zarara Katılma Hesabı Karşılığında Ödenen Kar Payları"},
    {121, "Menkul Kıymetlerin Geri Alım ve Satım Taahhüdü ile İktisap veya Elden Çıkarılması Karşılığında Sağlanan "
          "Menfaatler (Repo Gelirleri)"},
    {131, "GVK'nun 75/15 inci Maddesinin (a) Alt Bendinde Yer Alan Ödemeler"},
    {132, "GVK'nun 75/15 inci Maddesinin (b) Alt Bendinde Yer Alan Ödemeler"},
    {133, "(Kaldırıldı) GVK'nun 75/15 inci Maddesinin (c) Alt Bendinde Yer Alan Ödemeler"},
    {134,
     "Bir.Em.Sis.ve Diğ.Şah.Sig. GVK' nın 75/16 inci Maddesinin (a) Alt Bendinde Yer Alan Ödemeler (GVK Md. 94/16-a)"},
    {135,
     "Bir.Em.Sis.ve Diğ.Şah.Sig. GVK' nın 75/16 inci Maddesinin (b) Alt Bendinde Yer Alan Ödemeler (GVK Md. 94/16-b)"},
    {136,
     "Bir.Em.Sis.ve Diğ.Şah.Sig. GVK' nın 75/16 inci Maddesinin (b) Alt Bendinde Yer Alan Ödemeler (GVK Md. 94/16-c)"},
    {137, "İnternet ortamında verilen reklam hizmetlerine ilişkin ödemeler (GVK 94/18)"},
    {138, "İnternet ortamında verilen reklam hizmetlerine aracılık edenlere yapılan ödemeler (GVK 94/18)"},
    {139, "İnternet ortamında verilen reklam hizmetlerine ilişkin ödemeler (KVK 15/1-ğ)"},
    {140, "İnternet ortamında verilen reklam hizmetlerine aracılık edenlere yapılan ödemeler (KVK 15/1-ğ)"},
    {141, "Telif ve Patent Hakları Satışı Dolayısıyla Dar Mükellefiyete Tabi Olanlara Yapılan Ödemeler"},
    {142, "Münhasıran Gezici Olarak Milli Piyango Bileti Satanlara Ödenen Komisyon, Prim ve Benzeri Ödemeler"},
    {143, "4077 Sayılı Tüketicinin Korunması Hakkında Kanuna Göre Gerçek ve Tüzel Kişilerin Mallarını İş Akdi ile "
          "Bağlı Olmaksızın Bunlar Adına Kapı Kapı Dolaşmak Suretiyle Tüketiciye Satanlara Yapılan Komisyon, Prim ve "
          "Benzeri Ödemeler"},
    {144, "PTT Acenteliği Yapanlara Bu Faaliyetleri Nedeniyle Ödenen Komisyon Bedeli"},
    {145, "Esnaf Muaflığından Yararlananlara Mal ve Hizmet Alımları Karşılığında Yapılan Ödemeler"},
    {146, "Değerli Kağıt ve Damga Pulu Satışlarında Komisyon Bedelleri"},
    {201, "Ücret"},
    {202, "Petrol Arama Faaliyetleri için Yapılan Serbest Meslek Kazancı Ödemeleri"},
    {203, "Diğer Serbest Meslek Kazancı Ödemeleri"},
    {204, "Finansal Kiralama Kapsamındaki Gayrimenkul Sermaye İratları"},
    {205, "Diğer Gayrimenkul Sermaye İratları"},
    {206, "Her Nevi Tahvil Faizleri ve Hazine Bonosu Faizleri ile Toplu Konut İdaresi ve Kamu Ortaklığı İdaresi ile "
          "Özelleştirme İdaresince Çıkarılan Menkul Kıymetlerden Sağlanan Gelirler"},
    {207, "Mevduat Faizleri"},
    {208, "Faizsiz Olarak Kredi Verenlere Ödenen Kar Payları ile Kar ve Zarar Ortaklığı Belgesi ve Özel Finans "
          "Kurumlarınca Kar ve Zarara Katılma Hesabı Karşılığı Ödenen Kar Payları"},
    {209, "Her Nevi Alacak Faizleri"},
    {210, "GVK'nun 75/10'uncu Maddesinde Yazılı Menkul Sermaye İratları"},
    {211, "Gayri Maddi Hakların Satışı, Devir ve Temliki Karşılığı Adına Alınan Bedeller"},
    {212, "Menkul Kıymetlerin Geri Alım-Satım Taahhüdü ile İktisap veya Elden Çıkarılması Karşılığında Sağlanan "
          "Menfaatler (Repo Gelirleri)"},
    {213, "Diğer Ödemeler"},
    {279, "İnternet ortamında verilen reklam hizmetlerine ilişkin ödemeler (KVK 30/1-d)"},
    {280, "İnternet ortamında verilen reklam hizmetlerine aracılık edenlere yapılan ödemeler (KVK 30/1-d)"},
    {290, "Özel Gider İnd.Doğan Mahsup Edilecek Gelir Vergisi ve Damga Vergisi"},
    {291, "Eğitime Katkı Payı"},
    {292, "K.V.K.8/4 M.Uyarınca G.V.K.94/6-a'ya Göre Hes.G.V.'ne Mah.Ed.Tev.Tutarı"},
};

// Old field numbers of the withholding records.
enum { afTarih = 1, afAlanNo = 2, afBrut = 5, afStopaj = 6, afFon = 7, afDamgaVergisi = 18, afCalisanIsciSayisi = 19 };

struct TOzetSatiri
{
    Currency Brut, Stopaj, Fon, Damga;
};

// The month of the date counted from the period's first month (1); -1 after the period's last month.
int donemAySirasi(const QDate &tarih, const QDate &bas, const QDate &bit)
{
    const auto ayNo = [](const QDate &t) { return t.year() * 12 + t.month(); };
    if (ayNo(tarih) > ayNo(bit))
        return -1;
    return ayNo(tarih) - ayNo(bas) + 1;
}

// The period's stamp-tax definition: its stamp tax and its second value.
// An amount of the withholding file or table, exact from here on.
Currency tutarOku(const QVariant &deger)
{
    return Currency::Ondalikli(BeyanTutari(deger));
}

void damgaTanimiOku(qint32 yil, int ay, Currency &damga, Currency &ikinci)
{
    damga = ikinci = Currency();
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT DAMGA_VERGISI, EGITIME_KATKI_PAYI FROM PEL_MUHTASAR_DV_TANIM"_s);
    r.Ekle(u"WHERE YIL = :YIL AND DONEM = :DONEM"_s);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.ParamByName(u"DONEM"_s).SetValue(ay);
    r.Execute();
    r.First();
    if (r.Eof())
        return;
    damga = tutarOku(r.FieldByName(u"DAMGA_VERGISI"_s));
    ikinci = tutarOku(r.FieldByName(u"EGITIME_KATKI_PAYI"_s));
}

} // namespace

void MuhtasarOdemeTuruAdi(int tur, QString &metin)
{
    metin.clear();
    for (const TOdemeTuru &t : odemeTurleri)
        if (t.Tur == tur) {
            metin = QString::fromUtf8(t.Metin);
            return;
        }
}

int SatirSayisi(const QString &metin)
{
    QString t = metin.trimmed();
    if (t.isEmpty())
        return 0;
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return int(t.count(u'\n')) + 1;
}

void MuhtasarDonemi(int ayVeyaDonem, qint32 yil, bool ucAylik, QDate &bas, QDate &bit)
{
    bas = bit = QDate();
    if (ucAylik) {
        if (ayVeyaDonem < 1 || ayVeyaDonem > 4)
            return;
        const int sonAy = ayVeyaDonem * 3;
        bas = QDate(yil, sonAy - 2, 1);
        // The fourth quarter of 2003 began with the new return in November.
        if (yil == 2003 && ayVeyaDonem == 4)
            bas = QDate(yil, 11, 1);
        bit = QDate(yil, sonAy, AyGunSayisi(sonAy, yil));
        return;
    }
    if (ayVeyaDonem < 1 || ayVeyaDonem > 12)
        return;
    bas = QDate(yil, ayVeyaDonem, 1);
    bit = QDate(yil, ayVeyaDonem, AyGunSayisi(ayVeyaDonem, yil));
}

void MuhtasarDonemiHazirlaIzgarasiz(const QString &firmaKlasoru, int ayVeyaDonem, qint32 yil, bool ucAylik,
                                    const QString &subeKodu, bool eskiTL, TMuhtasarVerisi &sonuc)
{
    QDate bas, bit;
    MuhtasarDonemi(ayVeyaDonem, yil, ucAylik, bas, bit);
    MuhtasarBilgileriniHazirla(firmaKlasoru, bas, bit, subeKodu, eskiTL, sonuc);
}

void MuhtasarBilgileriniHazirla(const QString &firmaKlasoru, const QDate &bas, const QDate &bit, const QString &,
                                bool eskiTL, TMuhtasarVerisi &sonuc)
{
    sonuc = TMuhtasarVerisi();
    if (!bas.isValid() || !bit.isValid())
        return;

    QMap<int, TOzetSatiri> ozet; // by kind, so in kind order
    Currency fonluVergi, fonPayi;

    TFirebirdVDB dosya;
    dosya.SetDosyaAdi(firmaKlasoru + u"/Muhtasar.Vvd"_s);
    dosya.Ac();
    for (int k = 1; k <= dosya.KayitSayisi(); ++k) {
        dosya.SetKayitNo(k);
        // Two later kinds are reported under the older rows; the stored record keeps its own kind.
        int tur = DegeriTamsayiyaCevir(dosya.VeriAl(QString(), afAlanNo));
        if (tur == 1513)
            tur = 22;
        else if (tur == 1514)
            tur = 41;
        const QDate tarih = VariantTariheCevir(dosya.VeriAl(QString(), afTarih));
        if (tarih < bas || tarih > bit)
            continue;
        const Currency brut = tutarOku(dosya.VeriAl(QString(), afBrut));
        const Currency stopaj = tutarOku(dosya.VeriAl(QString(), afStopaj));
        const Currency fon = tutarOku(dosya.VeriAl(QString(), afFon));
        const Currency damga = tutarOku(dosya.VeriAl(QString(), afDamgaVergisi));
        if (tur != 11 && tur != 12 && fon != Currency()) {
            fonluVergi += stopaj;
            fonPayi += fon;
        }
        TOzetSatiri &s = ozet[tur];
        s.Brut += brut;
        s.Stopaj += stopaj;
        s.Fon += fon;
        s.Damga += damga;

        const int m = donemAySirasi(tarih, bas, bit);
        if (m > 0 && m <= 12) {
            const int calisan = int(qRound(BeyanTutari(dosya.VeriAl(QString(), afCalisanIsciSayisi))));
            if (tur == 11)
                sonuc.AsgariUcretliler[size_t(m - 1)] += calisan;
            if (tur == 12)
                sonuc.DigerUcretliler[size_t(m - 1)] += calisan;
            if (tur <= 19)
                sonuc.TumUcretliler[size_t(m - 1)] += calisan;
        }
    }
    dosya.Kapat();

    // In old lira up to the last month of 2004; read for the new lira, each amount converted once.
    const bool cevir = eskiTL && bit.year() == 2004 && bit.month() == 12;
    const auto tl = [cevir](Currency d) { return cevir ? EskiTLdenYeniTLye(d) : d; };

    Currency ucretDamga;
    for (auto i = ozet.cbegin(); i != ozet.cend(); ++i)
        if (i.key() >= 11 && i.key() <= 19)
            ucretDamga += tl(i.value().Damga);
    const TOzetSatiri s290 = ozet.take(290), s291 = ozet.take(291), s292 = ozet.take(292), s293 = ozet.take(293);

    Currency tanimDamga, tanimIkinci;
    damgaTanimiOku(bit.year(), bit.month(), tanimDamga, tanimIkinci);

    int n = 0;
    for (auto i = ozet.cbegin(); i != ozet.cend() && n < 11; ++i, ++n) {
        sonuc.OdemeTurleri[size_t(n)] = QString::number(i.key()).rightJustified(3, u'0');
        sonuc.Matrahlar[size_t(n)] = tl(i.value().Brut);
        sonuc.Vergiler[size_t(n)] = tl(i.value().Stopaj);
        if (i.key() < 301 || i.key() > 303) {
            sonuc.Matrahlar[11] += sonuc.Matrahlar[size_t(n)];
            sonuc.Vergiler[11] += sonuc.Vergiler[size_t(n)];
        }
    }
    for (size_t m = 0; m < 12; ++m)
        sonuc.UcretliToplami[m] = sonuc.AsgariUcretliler[m] + sonuc.DigerUcretliler[m];

    // Up to 2004 the firm's VAT rounding step; from 2005 amounts stay as they are.
    qint64 adim = 1;
    if (bit.year() <= 2004)
        adim = qRound64(BeyanTutari(Firma.FirmaBilgileri[124]));
    const auto yuvarla = [adim](Currency d) { return TutariKatinaYuvarla(d, adim); };
    for (Currency &d : sonuc.Matrahlar)
        d = yuvarla(d);
    for (Currency &d : sonuc.Vergiler)
        d = yuvarla(d);

    TMuhtasarVerisi &v = sonuc;
    v.Tutar(1) = yuvarla(tl(s290.Stopaj));
    v.Tutar(2) = yuvarla(ucretDamga);
    v.Tutar(3) = yuvarla(tl(tanimDamga));
    v.Tutar(4) = yuvarla(tl(s290.Damga));
    v.Tutar(5) = yuvarla(v.Tutar(2) + v.Tutar(4));
    v.Tutar(6) = v.Vergiler[11];
    v.Tutar(7) = yuvarla(tl(s291.Brut));
    v.Tutar(8) = yuvarla(tl(s292.Stopaj));
    v.Tutar(9) = yuvarla(v.Tutar(8) + v.Tutar(1));
    v.Tutar(10) = v.Matrahlar[11];
    v.Tutar(11) = v.Vergiler[11];
    v.Tutar(12) = v.Tutar(9);
    v.Tutar(13) = yuvarla(std::max(v.Tutar(11) - v.Tutar(12), Currency()));
    v.Tutar(14) = yuvarla(tl(fonluVergi));
    v.Tutar(15) = yuvarla(tl(fonPayi));
    v.Tutar(16) = Currency();
    v.Tutar(17) = v.Tutar(15);
    v.Tutar(18) = yuvarla(tl(s293.Stopaj));
    v.Tutar(21) = v.Tutar(5);
    v.Tutar(22) = v.Tutar(3);
    v.Tutar(23) = yuvarla(tl(tanimIkinci) + v.Tutar(7));
    // From the rounded values.
    v.Tutar(19) = v.Tutar(6) - v.Tutar(18);
    v.Tutar(20) = std::max(v.Tutar(12) - v.Tutar(11), Currency());
}
