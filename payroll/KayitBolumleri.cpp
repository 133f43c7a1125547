#include "payroll/KayitBolumleri.h"

#include "common/ParaBicimi.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"
#include "payroll/Donemler.h"
#include "payroll/KayitBolumSutunlari.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

QStringList Liste(std::initializer_list<const char *> l)
{
    QStringList s;
    for (const char *c : l)
        s << QString::fromLatin1(c);
    return s;
}

const QList<TEksikGunSatiri> kEksikGunler = {
    {"İstirahat :", "U_IZIN_ISTIRHATLI", "U_IZIN2_ISTIRHATLI", 1, "aIstirahatBuDonem", "aIstirahatSonrakiDonem",
     "aIstirahatToplam"},
    {"Ücretsiz Doğum İzni :", "U_IZIN_DOGUM", "U_IZIN2_DOGUM", 19, "aUcretsizDogumIzniBuDonem",
     "aUcretsizDogumIzniSonrakiDonem", "aUcretsizDogumIzniToplam"},
    {"Ücretsiz Yol İzni :", "U_IZIN_YOL", "U_IZIN2_YOL", 20, "aUretsizYolIzniBDonem", "aUretsizYolIzniSonrakiDonem",
     "aUretsizYolIzniToplam"},
    {"Ücretsiz Diğer İzinler :", "UCRETSIZ_IZIN_GUN_SAYISI", "U_IZIN2_UCRETSIZ_IZIN", 21, "aUcretsizDigerIzinBuDonem",
     "aUcretsizDigerIzinSonrakiDonem", "aUcretsizDigerIzinToplam"},
    {"Disiplin Cezası :", "U_IZIN_DISIPLIN_CEZASI", "U_IZIN2_DISIPLIN_CEZASI", 3, "aDisiplinCezasiBuDonem",
     "aDisiplinCezasiSonrakiDonem", "aDisiplinCezasiToplam"},
    {"Gözaltına Alınma :", "U_IZIN_GOZALTINA_ALINMA", "U_IZIN2_GOZALTINA_ALINMA", 4, "aGozAltinaAlinmaBuDonem",
     "aGozAltinaAlinmaSonrakiDonem", "aGozAltinaAlinmaToplam"},
    {"Tutukluluk :", "U_IZIN_TUTUKLULUK", "U_IZIN2_TUTUKLULUK", 5, "aTutuklulukBuDonem", "aTutuklulukSonrakiDonem",
     "aTutuklulukToplam"},
    {"Kısmi İstihdam :", "U_IZIN_KISMI_ISTIHDAM", "U_IZIN2_KISMI_ISTIHDAM", 6, "aKismiIstihdamBuDonem",
     "aKismiIstihdamSonrakiDonem", "aKismiIstihdamToplam"},
    {"Puantaj Kayıtları :", "U_IZIN_PUANTAJ_KAY", "U_IZIN2_PUANTAJ_KAY", 7, "aPuantajKayitlariBuDonem",
     "aPuantajKayitlariSonrakiDonem", "aPuantajKayitlariToplam"},
    {"Grev :", "U_IZIN_GREV", "U_IZIN2_GREV", 8, "aGrevBuDonem", "aGrevSonrakiDonem", "aGrevToplam"},
    {"Lokavt :", "U_IZIN_LOKAVT", "U_IZIN2_LOKAVT", 9, "aLokavtBuDonem", "aLokavtSonrakiDonem", "aLokavtToplam"},
    {"G.Hayatı Etkileyen Olaylar :", "U_IZIN_GHE_OLAYLAR", "U_IZIN2_GHE_OLAYLAR", 10, "aGHayatiEtkileyenBuDonem",
     "aGHayatiEtkileyenSonrakiDonem", "aGHayatiEtkileyenToplam"},
    {"Doğal Afet :", "U_IZIN_DOGAL_AFET", "U_IZIN2_DOGAL_AFET", 11, "aDogalAfetBuDonem", "aDogalAfetSonrakiDonem",
     "aDogalAfetToplam"},
    {"Diğer Sebepler :", "U_IZIN_DIGER", "U_IZIN2_DIGER", 13, "aUcretsizIzinBuDonem", "aUcretsizIzinSonrakiDonem",
     "aUcretsizIzinDigerToplam"},
};

QStringList PuantajAlanlari()
{
    QStringList l{u"UCRETLI_IZIN_GUN_SAYISI"_s};
    for (const TEksikGunSatiri &s : kEksikGunler)
        l << QString::fromLatin1(s.BuDonemAlani) << QString::fromLatin1(s.SonrakiAlani);
    l << u"IZIN_NEDENI_1"_s << u"IZIN_NEDENI_2"_s << u"IZIN_NEDENI_3"_s << u"EKSIK_GUN_SEBEBI"_s;
    return l;
}

const QList<QStringList> kBolumAlanlari = {
    Liste({"COCUK_SAYISI",
           "KIMLIK_MEDENI_HALI",
           "OGRENIM_DURUMU",
           "CB_GOREV_KODU",
           "CB_MESLEK_KODU",
           "GOREVI",
           "UYE_OLDUGU_SENDIKA",
           "PERSONEL_TURU",
           "ESKI_HUKUMLU_OZURLU",
           "CALISMA_SUREKLILIGI",
           "CALISMA_SEKLI",
           "KANUN_NO",
           "BILDIRIM_MAHIYETI",
           "YASLILIK_AYLIGI_ALIYOR",
           "BANKA_SUBE_KODU",
           "BANKA_HESAP_NO",
           "MUHASEBE_HESAP_KODU",
           "ISV_HESAP_KODU",
           "ISSIZLIK_ISV_HESAP_KODU",
           "ODEME_HESAP_KODU",
           "SOZLESME_TURU",
           "SOZLESME_BASLANGIC_TARIHI",
           "SOZLESME_BITIS_TARIHI",
           "SOZLESME_BELIRLENEN_UCRET",
           "SOZLESME_UCRET_TIPI",
           "SOZLESME_DENEME_SURESI",
           "SOZLESME_HAFTA_CAL_SAAT"}),
    Liste({"ISE_GIRIS_TARIHI", "ISTEN_CIKIS_TARIHI", "ILK_ISE_GIRIS", "ISTEN_CIKIS_SEBEBI", "CB_ISTEN_CIKIS_SEBEBI"}),
    Liste({"PERSONEL_SECENEGI", "UCRET_TIPI_NET_BRUT", "BES_KESINTISI_OTOMATIK", "MUHTASAR_UCRET_TURU"}),
    PuantajAlanlari(),
    Liste({"SAKATLIK_IND", "KISISEL_SIGORTA_PRIMLERI", "BIREYSEL_EMEKLILIK_KAT_PR", "SENDIKA_KESINTISI",
           "EK_KESINTI_1_ACIKLAMA", "EK_KESINTI_2_ACIKLAMA", "EK_KESINTI_3_ACIKLAMA", "EK_KESINTI_4_ACIKLAMA",
           "EK_KESINTI_5_ACIKLAMA", "EK_KESINTI_1_TUTAR", "EK_KESINTI_2_TUTAR", "EK_KESINTI_3_TUTAR",
           "EK_KESINTI_4_TUTAR", "EK_KESINTI_5_TUTAR", "ENGELLILIK_ORANI"}),
    Liste({"KIMLIK_SERI_NO",       "KIMLIK_TC_KIM_NO",      "KIMLIK_BABA_ADI",     "KIMLIK_ANA_ADI",
           "KIMLIK_DOGUM_YERI",    "KIMLIK_DOGUM_TARIHI",   "KIMLIK_MEDENI_HALI",  "KIMLIK_DINI",
           "KIMLIK_UYRUGU",        "KIMLIK_KAN_GRUBU",      "KIMLIK_IL",           "KIMLIK_ILCE",
           "KIMLIK_MAHALLE_KOY",   "KIMLIK_CILT_NO",        "KIMLIK_AILE_SIRA_NO", "KIMLIK_SIRA_NO",
           "KIMLIK_VERILDIGI_YER", "KIMLIK_VERILIS_NEDENI", "KIMLIK_KAYIT_NO",     "KIMLIK_VERILIS_TARIHI",
           "KIMLIK_ONCEKI_SOYADI"}),
    Liste({"IKAMETGAH_MAHALLE", "IKAMETGAH_CADDE_SOKAK", "IKAMETGAH_KAPI_NO", "IKAMETGAH_DAIRE_NO", "IKAMETGAH_ILCE",
           "IKAMETGAH_IL", "IKAMETGAH_POSTA_KODU", "TELEFON1", "TELEFON2", "CEP_TELEFONU1", "FAKS"}),
    Liste({"ONCEKI_ISYERI_ADI", "ONCEKI_ISYERI_IL", "ONCEKI_ISYERI_ILCE", "ONCEKI_ISYERI_ADRESI"}),
    Liste({"EMEKLI_SANDIGI_SIC_NO", "EMEKLI_SANDIGI_AYLIK_ALIY", "BAGKUR_SIC_NO", "BAGKUR_AYLIK_ALIYOR",
           "DIGER_SANDIK_ADI", "DIGER_SANDIK_SIC_NO", "DIGER_SANDIK_AYLIK_ALIYOR"}),
    Liste({"ASGARI_GECIM_INDIRIMI", "ASGARI_GECIM_INDIRIMI_ES", "ASGARI_GECIM_IND_COCUK", "ASGARI_GECIM_IND_KAYITLI",
           "NOTLAR"}),
    Liste({"OZEL_GIDER_OIY_HARCAMA_TU", "OZEL_GIDER_ON_ISYERI_IADE"}),
};

const QStringList kListeAlanlari =
    Liste({"ADI_SOYADI", "ADI", "SOYADI", "SSK_SICIL_NO", "ISE_GIRIS_TARIHI", "ISTEN_CIKIS_TARIHI", "CINSIYETI",
           "GOREVI", "VERGI_DAIRESI", "VERGI_DAIRESI_KODU", "VERGI_KIMLIK_NO", "TC_KIMLIK_NO", "FOTOGRAF", "IMZA"});

const QStringList kCalismaDonemiAlanlari = Liste({"OZEL_GIDER_OISY_GV_MATRAH", "KUM_NET_UCRETE_ILAVE"});

QVariant Id(int id)
{
    return QVariant::fromValue(Currency::Tamsayi(id));
}

int IdDegeri(const QVariant &v)
{
    if (v.canConvert<Currency>() && v.typeId() == qMetaTypeId<Currency>())
        return int(v.value<Currency>().Ham() / Currency::Olcek);
    return v.toInt();
}

QDate Tarih(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// A value as the database takes it: an invalid date is null.
QVariant Baglanir(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate && !v.toDate().isValid())
        return QVariant();
    return v;
}

QVariantHash Satir(const TSorgu &s)
{
    QVariantHash h;
    for (int i = 0; i < s.FieldCount(); ++i) {
        QVariant v = s.Value(i);
        if (v.typeId() == QMetaType::QDateTime)
            v = v.toDateTime().date();
        h.insert(s.Alan(i).AlanAdi, v);
    }
    return h;
}

class TYazici
{
public:
    TYazici(const TCalismaBaglami &b, TTransaction &tr) : fB(b), fTr(tr) {}

    std::optional<QVariantHash> Oku(const QString &tablo, const QString &kosul, const QVariantHash &p)
    {
        TSorgu s(fB.Veritabani, &fTr);
        s.SetSQL(u"SELECT FIRST 1 * FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND %2"_s.arg(tablo, kosul));
        s.ParamByName(u"FIRMA"_s).SetValue(fB.FirmaKodu);
        s.ParamByName(u"YIL"_s).SetValue(fB.Yil);
        for (auto i = p.begin(); i != p.end(); ++i)
            s.ParamByName(i.key()).SetValue(i.value());
        s.ExecQuery();
        std::optional<QVariantHash> r;
        if (!s.Eof())
            r = Satir(s);
        s.Close();
        return r;
    }

    // Inserts or updates the row the keys name with the values (their columns come from this file's tables).
    void Yaz(const QString &tablo, const QVariantHash &anahtar, const QVariantHash &degerler, bool var)
    {
        if (!fGenislik.contains(tablo))
            fGenislik.insert(tablo, KarakterGenislikleri(fB.Veritabani, fTr, tablo));
        const QHash<QString, int> &g = fGenislik[tablo];
        QStringList alanlar = degerler.keys();
        alanlar.sort();
        TSorgu s(fB.Veritabani, &fTr);
        QStringList kosul{u"FIRMA_KODU=:K_FIRMA"_s, u"YIL=:K_YIL"_s};
        for (auto i = anahtar.begin(); i != anahtar.end(); ++i)
            kosul << u"%1=:K_%1"_s.arg(i.key());
        if (var) {
            if (alanlar.isEmpty())
                return;
            QStringList set;
            for (const QString &a : alanlar)
                set << u"%1=:V_%1"_s.arg(a);
            s.SetSQL(u"UPDATE %1 SET %2 WHERE %3"_s.arg(tablo, set.join(u", "_s), kosul.join(u" AND "_s)));
            s.ParamByName(u"K_FIRMA"_s).SetValue(fB.FirmaKodu);
            s.ParamByName(u"K_YIL"_s).SetValue(fB.Yil);
            for (auto i = anahtar.begin(); i != anahtar.end(); ++i)
                s.ParamByName(u"K_"_s + i.key()).SetValue(i.value());
        } else {
            QStringList sutun{u"FIRMA_KODU"_s, u"YIL"_s}, yer{u":K_FIRMA"_s, u":K_YIL"_s};
            for (auto i = anahtar.begin(); i != anahtar.end(); ++i)
                sutun << i.key(), yer << u":K_"_s + i.key();
            for (const QString &a : alanlar)
                sutun << a, yer << u":V_"_s + a;
            s.SetSQL(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, sutun.join(u", "_s), yer.join(u", "_s)));
            s.ParamByName(u"K_FIRMA"_s).SetValue(fB.FirmaKodu);
            s.ParamByName(u"K_YIL"_s).SetValue(fB.Yil);
            for (auto i = anahtar.begin(); i != anahtar.end(); ++i)
                s.ParamByName(u"K_"_s + i.key()).SetValue(i.value());
        }
        for (const QString &a : alanlar) {
            QVariant v = Baglanir(degerler.value(a));
            if (v.typeId() == QMetaType::QString && g.contains(a))
                v = v.toString().left(g.value(a));
            s.ParamByName(u"V_"_s + a).SetValue(v);
        }
        s.ExecQuery();
        s.Close();
    }

    void Calistir(const QString &sql, const QVariantHash &p)
    {
        TSorgu s(fB.Veritabani, &fTr);
        s.SetSQL(sql);
        s.ParamByName(u"FIRMA"_s).SetValue(fB.FirmaKodu);
        s.ParamByName(u"YIL"_s).SetValue(fB.Yil);
        for (auto i = p.begin(); i != p.end(); ++i)
            s.ParamByName(i.key()).SetValue(i.value());
        s.ExecQuery();
        s.Close();
    }

private:
    const TCalismaBaglami &fB;
    TTransaction &fTr;
    QHash<QString, QHash<QString, int>> fGenislik;
};

void UcretleriYaz(TYazici &y, const TKartKaydi &k, int id, const QDate &donem, const QList<int> &devreden, int yil)
{
    const QVariantHash p{{u"P"_s, Id(id)}, {u"D"_s, donem}};
    y.Calistir(u"DELETE FROM PEL_PERSONEL_UCRETLERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND DONEM=:D AND "
               "PERSONEL_ID=:P"_s,
               p);
    const bool calisma = donem == k.CalismaDonemi;
    if (!calisma && donem <= k.CalismaDonemi)
        return;
    for (const TKartUcreti &u : k.Ucretler) {
        if (!UcretSatiriYazilir(u, yil))
            continue;
        if (!calisma && u.UcretId != 1 && !devreden.contains(u.UcretId))
            continue;
        y.Yaz(u"PEL_PERSONEL_UCRETLERI"_s,
              {{u"DONEM"_s, donem}, {u"PERSONEL_ID"_s, Id(id)}, {u"UCRET_ID"_s, u.UcretId}},
              {{u"UCRET_TIPI"_s, qMax(0, u.Tip)},
               {u"UCRET_SEKLI"_s, 0},
               {u"CALISTIGI_GUN_SAY"_s, u.Gun},
               {u"UCRET_TUTARI"_s, QVariant::fromValue(u.Birim)}},
              false);
    }
}

// One period record: the working period takes everything, another period the sections of the set.
void DonemKaydiniYaz(TYazici &y, const TKartKaydi &k, TKayitBolumleri bolumler, int id, const QDate &donem,
                     const QList<int> &devreden, int yil)
{
    bool calisma = donem == k.CalismaDonemi;
    const QVariantHash anahtar{{u"DONEM"_s, donem}, {u"PERSONEL_ID"_s, Id(id)}};
    const auto satir = y.Oku(u"PEL_PERSONEL"_s, u"DONEM=:D AND PERSONEL_ID=:P"_s, {{u"D"_s, donem}, {u"P"_s, Id(id)}});
    QVariantHash yaz;
    const auto al = [&](const QString &a) { yaz.insert(a, k.Donem.value(a)); };
    if (bolumler.Var(kbOncekiIsyeriVergiIadesi)) {
        calisma = false;
        for (const QString &a : BolumAlanlari(kbOncekiIsyeriVergiIadesi))
            al(a);
        const bool tarihsiz = !satir || (Tarih(satir->value(u"ISE_GIRIS_TARIHI"_s)).isNull() &&
                                         Tarih(satir->value(u"ISTEN_CIKIS_TARIHI"_s)).isNull());
        if (tarihsiz) {
            al(u"ISE_GIRIS_TARIHI"_s);
            al(u"ISTEN_CIKIS_TARIHI"_s);
        }
    }
    if (calisma)
        for (const QString &a : kCalismaDonemiAlanlari)
            al(a);
    for (int b = kbGenel; b <= kbDiger; ++b)
        if (calisma || bolumler.Var(TKayitBolumu(b)))
            for (const QString &a : BolumAlanlari(TKayitBolumu(b)))
                al(a);
    if (yaz.contains(u"BILDIRIM_MAHIYETI"_s) && !calisma)
        yaz.insert(u"BILDIRIM_MAHIYETI"_s, 0);
    if (yaz.contains(u"ASGARI_GECIM_IND_KAYITLI"_s))
        yaz.insert(u"ASGARI_GECIM_IND_KAYITLI"_s, true);
    if (!satir)
        yaz.insert(u"SUBE_KODU"_s, k.SubeKodu);
    y.Yaz(u"PEL_PERSONEL"_s, anahtar, yaz, satir.has_value());
    if (calisma || bolumler.Var(kbUcret))
        UcretleriYaz(y, k, id, donem, devreden, yil);
}

} // namespace

const QStringList &BolumAlanlari(TKayitBolumu b)
{
    return kBolumAlanlari.at(int(b));
}

const QStringList &ListeAlanlari()
{
    return kListeAlanlari;
}

const QList<TEksikGunSatiri> &EksikGunSatirlari()
{
    return kEksikGunler;
}

int EksikGunNedeni(const QList<int> &buDonemGunleri)
{
    int neden = 0, adet = 0;
    // in the order of the reason codes: the highest code with days wins
    for (qsizetype i = 0; i < buDonemGunleri.size() && i < kEksikGunler.size(); ++i)
        if (buDonemGunleri[i] > 0) {
            ++adet;
            neden = qMax(neden, kEksikGunler[i].NedenKodu);
        }
    return adet > 1 ? 12 : neden;
}

QStringList IzinNedeniBol(const QString &metin)
{
    return {metin.mid(0, 253), metin.mid(253, 253), metin.mid(506, 253)};
}

QString UcretTipiMetni(int tip)
{
    static const QStringList l{u"Aylık"_s, u"Günlük"_s, u"Saatlik"_s, u"Toplam"_s, u"Çocuk Sy."_s};
    return tip >= 0 && tip < l.size() ? l[tip] : QString();
}

int UcretTipiKodu(const QString &metin)
{
    for (int i = 0; i <= utCocukSayisi; ++i)
        if (metin == UcretTipiMetni(i))
            return i;
    if (metin.startsWith(u'G'))
        return utGunluk;
    if (metin.startsWith(u'S'))
        return utSaatlik;
    if (metin.startsWith(u'Ç'))
        return utCocukSayisi;
    return metin.trimmed().isEmpty() ? -1 : utAylik;
}

namespace {
// birim × gun to four decimals, half away from zero, then by the year's rule; gun taken to two decimals.
Currency Carp(Currency birim, double gun, int yil)
{
    const qint64 g = std::llround(gun * 100.0);
    const __int128 p = __int128(birim.Ham()) * g;
    const __int128 yarim = p >= 0 ? 50 : -50;
    return ParaYuvarla(Currency::HamDegerden(qint64((p + yarim) / 100)), yil);
}
} // namespace

Currency UcretSatiriTutari(int tip, double gun, Currency birim, int yil)
{
    const Currency b = ParaYuvarla(birim, yil);
    const bool gunle = tip == utGunluk || tip == utSaatlik || tip == utCocukSayisi;
    const Currency t = gunle ? Carp(b, gun, yil) : b;
    return t > Currency() ? t : Currency();
}

Currency YuklenenSatirTutari(double gun, Currency birim, int yil)
{
    return Carp(birim, qMax(gun, 1.0), yil);
}

bool UcretSatiriYazilir(const TKartUcreti &u, int yil)
{
    if (u.UcretId <= 0)
        return false;
    if (u.UcretId >= 3 && u.UcretId <= 5 && u.Gun > 0)
        return true;
    return UcretSatiriTutari(u.Tip, u.Gun, u.Birim, yil) + u.Birim != Currency();
}

TPersonelKarti KartiOku(TCalismaBaglami baglam, int personelId, const QDate &donem)
{
    TPersonelKarti k;
    if (personelId <= 0 || !baglam.Veritabani)
        return k;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TYazici y(baglam, tr);
    if (auto l = y.Oku(u"PEL_PERSONEL_LISTESI"_s, u"PERSONEL_ID=:P"_s, {{u"P"_s, personelId}}))
        k.Liste = *l;
    const QVariantHash p{{u"P"_s, Id(personelId)}, {u"D"_s, donem}};
    if (auto d = y.Oku(u"PEL_PERSONEL"_s, u"PERSONEL_ID=:P AND DONEM=:D"_s, p))
        k.Donem = *d;
    if (auto o = y.Oku(u"PEL_PERSONEL"_s, u"PERSONEL_ID=:P AND DONEM=:D"_s,
                       {{u"P"_s, Id(personelId)}, {u"D"_s, QDate(donem.year(), 1, 1)}}))
        k.Ocak = *o;
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(u"SELECT UCRET_ID, UCRET_TIPI, CALISTIGI_GUN_SAY, UCRET_TUTARI FROM PEL_PERSONEL_UCRETLERI WHERE "
             "FIRMA_KODU=:F AND YIL=:Y AND PERSONEL_ID=:P AND DONEM=:D ORDER BY ID"_s);
    s.ParamByName(u"F"_s).SetValue(baglam.FirmaKodu);
    s.ParamByName(u"Y"_s).SetValue(baglam.Yil);
    s.ParamByName(u"P"_s).SetValue(Id(personelId));
    s.ParamByName(u"D"_s).SetValue(donem);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TKartUcreti u;
        u.UcretId = s.Value(0).toInt();
        u.Tip = s.Value(1).toInt();
        u.Gun = s.Value(2).toDouble();
        u.Birim = s.Value(3).value<Currency>();
        // a monthly line has no days
        if (u.Tip == utAylik)
            u.Gun = 0;
        k.Ucretler << u;
    }
    s.Close();
    tr.Commit();
    return k;
}

QList<TKartUcretTanimi> KartUcretTanimlari(TCalismaBaglami baglam)
{
    QList<TKartUcretTanimi> l;
    if (!baglam.Veritabani)
        return l;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(u"SELECT UCRET_ID, UCRET_ADI, ACIKLAMA, ASIL_UCRET, SONRAKI_DONEME_DEVIR, VERGI_MUAFIYET_TUTARI FROM "
             "PEL_UCRET_TANIMLARI ORDER BY UCRET_ADI"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TKartUcretTanimi t;
        t.Id = s.Value(0).toInt();
        t.Ad = s.Value(1).toString().trimmed();
        t.Aciklama = s.Value(2).toString().trimmed();
        t.Asil = s.Value(3).toInt() != 0;
        t.Devir = s.Value(4).toInt() != 0;
        t.Muafiyet = s.Value(5).value<Currency>();
        l << t;
    }
    s.Close();
    tr.Commit();
    return l;
}

QList<int> DevredenUcretler(TCalismaBaglami baglam)
{
    QList<int> l;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(u"SELECT UCRET_ID FROM PEL_UCRET_TANIMLARI WHERE SONRAKI_DONEME_DEVIR=1"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        l << s.Value(0).toInt();
    s.Close();
    tr.Commit();
    return l;
}

bool PersonelVar(TCalismaBaglami baglam, int personelId)
{
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TYazici y(baglam, tr);
    const bool var = y.Oku(u"PEL_PERSONEL_LISTESI"_s, u"PERSONEL_ID=:P"_s, {{u"P"_s, personelId}}).has_value();
    tr.Commit();
    return var;
}

TKartKayitSonucu KartiKaydet(TCalismaBaglami baglam, const TKartKaydi &kayit)
{
    TKartKayitSonucu r;
    int id = kayit.PersonelID;
    const bool yeni = id <= 0;
    if (yeni) {
        id = kayit.NumaraAl ? kayit.NumaraAl() : YeniNumaraAl(baglam.Veritabani, u"PERSONEL_ID"_s, 0, baglam.FirmaKodu);
        if (id <= 0) {
            r.Hata = u"Personel numarası alınamadı; kayıt yapılmadı. Lütfen daha sonra yeniden deneyin."_s;
            return r;
        }
        if (PersonelVar(baglam, id)) {
            r.Hata = u"Sıradaki personel numarası sistem tarafından hatalı oluşturuluyor. Lütfen ilgili bakım modunu "
                     "çalıştırınız."_s;
            return r;
        }
    }
    const QList<int> devreden = DevredenUcretler(baglam);
    QList<QDate> sonrakiler;
    if (!kayit.Bolumler.Bos())
        for (const QDate &d : YilinDonemleri(baglam, baglam.Yil))
            if (d > kayit.CalismaDonemi)
                sonrakiler << d;
    const int yil = baglam.Yil;

    TTransaction tr(baglam.Veritabani, KisaYazmaParametreleri());
    try {
        TYazici y(baglam, tr);
        QVariantHash liste = kayit.Liste;
        liste.insert(u"ADI_SOYADI"_s,
                     liste.value(u"ADI"_s).toString().trimmed() + u' ' + liste.value(u"SOYADI"_s).toString().trimmed());
        const auto mevcut = y.Oku(u"PEL_PERSONEL_LISTESI"_s, u"PERSONEL_ID=:P"_s, {{u"P"_s, id}});
        QVariantHash yaz;
        const auto al = [&](const char *a) { yaz.insert(QString::fromLatin1(a), liste.value(QString::fromLatin1(a))); };
        if (!mevcut || kayit.DonemBuDonem) {
            for (const QString &a : kListeAlanlari)
                yaz.insert(a, liste.value(a));
        } else {
            if (kayit.Bolumler.Var(kbGirisCikis)) {
                al("ISE_GIRIS_TARIHI");
                al("ISTEN_CIKIS_TARIHI");
            }
            if (kayit.Bolumler.Var(kbGenel)) {
                al("ADI_SOYADI");
                al("ADI");
                al("SOYADI");
            }
            al("FOTOGRAF");
            al("IMZA");
        }
        if (!mevcut)
            yaz.insert(u"SUBE_KODU"_s, kayit.SubeKodu);
        y.Yaz(u"PEL_PERSONEL_LISTESI"_s, {{u"PERSONEL_ID"_s, id}}, yaz, mevcut.has_value());
        DonemKaydiniYaz(y, kayit, {}, id, kayit.CalismaDonemi, devreden, yil);
        for (const QDate &d : sonrakiler)
            DonemKaydiniYaz(y, kayit, kayit.Bolumler, id, d, devreden, yil);
        DonemKaydiniYaz(y, kayit, {kbOncekiIsyeriVergiIadesi}, id, QDate(yil, 1, 1), devreden, yil);
        tr.Commit();
    } catch (...) {
        tr.SessizGeriAl();
        throw;
    }
    r.Tamam = true;
    r.PersonelID = id;
    return r;
}

void PersonelDonemiSil(TCalismaBaglami baglam, int personelId, const QDate &donem)
{
    TTransaction tr(baglam.Veritabani, KisaYazmaParametreleri());
    try {
        TYazici y(baglam, tr);
        const QVariantHash p{{u"P"_s, Id(personelId)}, {u"D"_s, donem}};
        for (const char *t : {"PEL_PERSONEL", "PEL_PERSONEL_UCRETLERI"})
            y.Calistir(u"DELETE FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND PERSONEL_ID=:P AND DONEM=:D"_s.arg(
                           QString::fromLatin1(t)),
                       p);
        tr.Commit();
    } catch (...) {
        tr.SessizGeriAl();
        throw;
    }
}

void PersoneliSil(TCalismaBaglami baglam, int personelId)
{
    TTransaction tr(baglam.Veritabani, KisaYazmaParametreleri());
    try {
        TYazici y(baglam, tr);
        for (const char *t :
             {"PEL_PERSONEL_LISTESI", "PEL_PERSONEL", "PEL_PERSONEL_AILE_BIREY", "PEL_PERSONEL_UCRETLERI"})
            y.Calistir(
                u"DELETE FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND PERSONEL_ID=:P"_s.arg(QString::fromLatin1(t)),
                {{u"P"_s, personelId}});
        tr.Commit();
    } catch (...) {
        tr.SessizGeriAl();
        throw;
    }
}

std::optional<TKimlikKaydi> KimlikNoIleBul(TCalismaBaglami baglam, const QString &kimlikNo, const QStringList &firmalar)
{
    const QString no = kimlikNo.trimmed();
    if (no.isEmpty() || firmalar.isEmpty() || !baglam.Veritabani)
        return std::nullopt;
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    QStringList yer;
    for (int i = 0; i < firmalar.size(); ++i)
        yer << u":F%1"_s.arg(i);
    s.SetSQL(u"SELECT FIRST 1 * FROM PEL_PERSONEL WHERE KIMLIK_TC_KIM_NO=:TC AND FIRMA_KODU IN (%1) ORDER BY YIL "
             "DESC, DONEM DESC"_s.arg(yer.join(u", "_s)));
    s.ParamByName(u"TC"_s).SetValue(no);
    for (int i = 0; i < firmalar.size(); ++i)
        s.ParamByName(u"F%1"_s.arg(i)).SetValue(firmalar[i]);
    s.ExecQuery();
    if (s.Eof()) {
        s.Close();
        tr.Commit();
        return std::nullopt;
    }
    const QVariantHash donem = Satir(s);
    s.Close();
    TKimlikKaydi k;
    k.FirmaKodu = donem.value(u"FIRMA_KODU"_s).toString().trimmed();
    static const QStringList donemAlanlari = [] {
        QStringList l =
            Liste({"COCUK_SAYISI", "KIMLIK_DOGUM_TARIHI", "KIMLIK_MEDENI_HALI", "CB_MESLEK_KODU", "CB_GOREV_KODU",
                   "ASGARI_GECIM_INDIRIMI", "ASGARI_GECIM_INDIRIMI_ES", "ASGARI_GECIM_IND_COCUK",
                   "ASGARI_GECIM_IND_KAYITLI", "BANKA_SUBE_KODU", "BANKA_HESAP_NO", "NOTLAR", "UYE_OLDUGU_SENDIKA"});
        l << BolumAlanlari(kbIkametgah) << BolumAlanlari(kbSGKGecensureler);
        for (const QString &a : BolumAlanlari(kbKimlik))
            if (a != u"KIMLIK_KAN_GRUBU"_s && !l.contains(a))
                l << a;
        return l;
    }();
    for (const QString &a : donemAlanlari)
        k.Donem.insert(a, donem.value(a));
    TSorgu l(baglam.Veritabani, &tr);
    l.SetSQL(u"SELECT FIRST 1 ADI, SOYADI, SSK_SICIL_NO, CINSIYETI, GOREVI, VERGI_DAIRESI, VERGI_DAIRESI_KODU, "
             "VERGI_KIMLIK_NO FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU=:F AND PERSONEL_ID=:P ORDER BY YIL DESC"_s);
    l.ParamByName(u"F"_s).SetValue(k.FirmaKodu);
    l.ParamByName(u"P"_s).SetValue(IdDegeri(donem.value(u"PERSONEL_ID"_s)));
    l.ExecQuery();
    if (!l.Eof())
        k.Liste = Satir(l);
    l.Close();
    tr.Commit();
    return k;
}

} // namespace Bordro
