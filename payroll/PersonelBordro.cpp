#include "payroll/PersonelBordro.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/PrimBelgeleri.h"
#include "payroll/UcretSatirlari.h"

#include <QStringList>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace Bordro {

namespace {

QDate Tarih(const QVariant &v)
{
    if (v.isNull())
        return {};
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

Reel ReelDeger(const QVariant &v)
{
    if (v.isNull())
        return 0;
    if (v.canConvert<Currency>() && v.typeId() == qMetaTypeId<Currency>())
        return TutardanReel(v.value<Currency>());
    return Reel(v.toDouble());
}

Currency TutarDeger(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return ReeldenTutar(Reel(v.toDouble()));
}

bool AyIcinde(const QDate &tarih, const QDate &donem)
{
    return tarih.isValid() && tarih.year() == donem.year() && tarih.month() == donem.month();
}

QDate AySonu(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

// One open query: its columns looked up once by name.
class TSatirOkuyucu
{
public:
    explicit TSatirOkuyucu(TSorgu &s) : fS(s) {}
    QVariant operator[](const char *ad)
    {
        const QString a = QString::fromLatin1(ad);
        auto it = fSira.constFind(a);
        if (it == fSira.constEnd())
            it = fSira.insert(a, fS.FieldIndex(a));
        return *it < 0 ? QVariant() : fS.Value(*it);
    }

private:
    TSorgu &fS;
    QHash<QString, int> fSira;
};

void DilimleriZincirle(TPersonelGVTanim *dilimler[], int adet, int yil)
{
    Reel alttaki = 0;
    for (int i = 0; i < adet; ++i) {
        dilimler[i]->Baslangic = i == 0 ? 0 : dilimler[i - 1]->Bitis;
        alttaki = DilimVergisiniHesapla(*dilimler[i], alttaki, yil);
    }
}

const QStringList &KimlikAlanlari()
{
    static const QStringList a{u"KIMLIK_ONCEKI_SOYADI"_s, u"KIMLIK_BABA_ADI"_s,     u"KIMLIK_ANA_ADI"_s,
                               u"KIMLIK_DOGUM_YERI"_s,    u"KIMLIK_UYRUGU"_s,       u"KIMLIK_MEDENI_HALI"_s,
                               u"KIMLIK_IL"_s,            u"KIMLIK_ILCE"_s,         u"KIMLIK_MAHALLE_KOY"_s,
                               u"KIMLIK_CILT_NO"_s,       u"KIMLIK_AILE_SIRA_NO"_s, u"KIMLIK_SIRA_NO"_s};
    return a;
}

// The columns of PEL_PERSONEL every read takes.
const QStringList &TemelAlanlar()
{
    static const QStringList a{
        u"PERSONEL_ID"_s,
        u"DONEM"_s,
        u"SUBE_KODU"_s,
        u"ISE_GIRIS_TARIHI"_s,
        u"ISTEN_CIKIS_TARIHI"_s,
        u"KIMLIK_TC_KIM_NO"_s,
        u"KIMLIK_DOGUM_TARIHI"_s,
        u"BILDIRIM_MAHIYETI"_s,
        u"CB_MESLEK_KODU"_s,
        u"ILK_ISE_GIRIS"_s,
        u"ISTEN_CIKIS_SEBEBI"_s,
        u"CB_ISTEN_CIKIS_SEBEBI"_s,
        u"OGRENIM_DURUMU"_s,
        u"GOREVI"_s,
        u"PERSONEL_TURU"_s,
        u"KANUN_NO"_s,
        u"SAKATLIK_IND"_s,
        u"SENDIKA_KESINTISI"_s,
        u"COCUK_SAYISI"_s,
        u"UCRET_TIPI_NET_BRUT"_s,
        u"BOLUM_DEPARTMAN"_s,
        u"ESKI_HUKUMLU_OZURLU"_s,
        u"CALISMA_SUREKLILIGI"_s,
        u"CALISMA_SEKLI"_s,
        u"CB_GOREV_KODU"_s,
        u"ASGARI_GECIM_INDIRIMI"_s,
        u"ASGARI_GECIM_INDIRIMI_ES"_s,
        u"ASGARI_GECIM_IND_COCUK"_s,
        u"ASGARI_GECIM_IND_KAYITLI"_s,
        u"BES_KESINTISI_OTOMATIK"_s,
        u"MUHTASAR_UCRET_TURU"_s,
        u"OZEL_GIDER_OISY_GV_MATRAH"_s,
        u"KUM_NET_UCRETE_ILAVE"_s,
        u"UCRETLI_IZIN_GUN_SAYISI"_s,
        u"UCRETSIZ_IZIN_GUN_SAYISI"_s,
        u"U_IZIN_ISTIRHATLI"_s,
        u"U_IZIN_DISIPLIN_CEZASI"_s,
        u"U_IZIN_GOZALTINA_ALINMA"_s,
        u"U_IZIN_TUTUKLULUK"_s,
        u"U_IZIN_KISMI_ISTIHDAM"_s,
        u"U_IZIN_GREV"_s,
        u"U_IZIN_LOKAVT"_s,
        u"U_IZIN_GHE_OLAYLAR"_s,
        u"U_IZIN_DOGAL_AFET"_s,
        u"U_IZIN_DIGER"_s,
        u"U_IZIN_PUANTAJ_KAY"_s,
        u"U_IZIN_DOGUM"_s,
        u"U_IZIN_YOL"_s,
        u"IZIN_NEDENI_1"_s,
        u"IZIN_NEDENI_2"_s,
        u"IZIN_NEDENI_3"_s,
        u"EKSIK_GUN_SEBEBI"_s,
        u"KISISEL_SIGORTA_PRIMLERI"_s,
        u"BIREYSEL_EMEKLILIK_KAT_PR"_s,
        u"EK_KESINTI_1_ACIKLAMA"_s,
        u"EK_KESINTI_1_TUTAR"_s,
        u"EK_KESINTI_2_ACIKLAMA"_s,
        u"EK_KESINTI_2_TUTAR"_s,
        u"EK_KESINTI_3_ACIKLAMA"_s,
        u"EK_KESINTI_3_TUTAR"_s,
        u"EK_KESINTI_4_ACIKLAMA"_s,
        u"EK_KESINTI_4_TUTAR"_s,
        u"EK_KESINTI_5_ACIKLAMA"_s,
        u"EK_KESINTI_5_TUTAR"_s,
        u"ENGELLILIK_ORANI"_s,
        u"OZEL_GIDER_KUM_GV_MATRAHI"_s,
    };
    return a;
}

QStringList GrupAlanlari(TPersonelAlanlari alanlar)
{
    const bool tumu = alanlar.testFlag(paTumu);
    QStringList a;
    if (tumu || alanlar.testFlag(paKimlik))
        a << KimlikAlanlari();
    if (tumu || alanlar.testFlag(paIkamet))
        a << u"IKAMETGAH_MAHALLE"_s << u"IKAMETGAH_CADDE_SOKAK"_s << u"IKAMETGAH_KAPI_NO"_s << u"IKAMETGAH_DAIRE_NO"_s
          << u"IKAMETGAH_ILCE"_s << u"IKAMETGAH_IL"_s << u"IKAMETGAH_POSTA_KODU"_s;
    if (tumu || alanlar.testFlag(paIletisim))
        a << u"TELEFON1"_s << u"CEP_TELEFONU1"_s;
    if (tumu || alanlar.testFlag(paBanka))
        a << u"BANKA_SUBE_KODU"_s << u"BANKA_HESAP_NO"_s;
    if (tumu || alanlar.testFlag(paHesapKodlari))
        a << u"MUHASEBE_HESAP_KODU"_s << u"ISV_HESAP_KODU"_s << u"ISSIZLIK_ISV_HESAP_KODU"_s << u"ODEME_HESAP_KODU"_s;
    if (tumu || alanlar.testFlag(paSozlesme))
        a << u"SOZLESME_TURU"_s << u"SOZLESME_BASLANGIC_TARIHI"_s << u"SOZLESME_BITIS_TARIHI"_s
          << u"SOZLESME_BELIRLENEN_UCRET"_s << u"SOZLESME_UCRET_TIPI"_s << u"SOZLESME_DENEME_SURESI"_s
          << u"SOZLESME_HAFTA_CAL_SAAT"_s;
    return a;
}

// The allowance's base of a rate: the four values of a payslip.
void AgiDegerleriniYaz(TUcretBordrosu &b, Reel oran, Reel ocakAsgariUcret, Reel dilim1Orani, int yil)
{
    b.VergiIndirimOrani = float(oran);
    const Reel esas = ParaYuvarlaReel(ocakAsgariUcret * 12 * oran / 100, yil);
    b.VergiIndirimineEsasTutar = ReeldenTutar(esas);
    b.OzelGiderInd = ParaYuvarlaReel(dilim1Orani * esas / 100 / 12, yil);
    b.AylikIndirimTutari = ReeldenTutar(b.OzelGiderInd);
}

// The January minimum-wage income tax: 1000.00 without a January period.
Currency OcakGelirVergisi(const TDonemBilgisi *ocak)
{
    if (!ocak)
        return Currency::Ondalikli(1000);
    const TDonemselTanimlar &t = ocak->Tanimlar;
    const Reel kesinti = (Reel(t.Prim_Hastalik.Isci) + Reel(t.Prim_Malulluk.Isci) + Reel(t.Prim_Issizlik.Isci)) / 100;
    return ReeldenTutar(t.AsgariUcret * (1 - kesinti) * Reel(t.GVDilimi_1.Oran) / 100);
}

} // namespace

TPersonelBordro::TPersonelBordro(TCalismaBaglami baglam) : fBaglam(std::move(baglam))
{
    FirmaKodu = fBaglam.FirmaKodu;
    Yil = fBaglam.Yil > 0 ? fBaglam.Yil : QDate::currentDate().year();
}

void TPersonelBordro::SetBaslangicDonemi(const QDate &d)
{
    fBaslangicDonemi = d.isValid() && d < QDate(Yil, 1, 1) ? QDate() : d;
}

void TPersonelBordro::SetBitisDonemi(const QDate &d)
{
    fBitisDonemi = d.isValid() && d > QDate(Yil, 12, 31) ? QDate() : d;
}

int TPersonelBordro::YilFarki(const QDate &a, const QDate &b)
{
    const qint64 ua = qint64(a.year()) * 4380 + a.month() * 365 + a.day();
    const qint64 ub = qint64(b.year()) * 4380 + b.month() * 365 + b.day();
    const qint64 fark = ua - ub;
    // the smallest whole number not below fark / 4380
    qint64 q = fark / 4380;
    if (fark % 4380 != 0 && fark > 0)
        ++q;
    return int(q);
}

bool TPersonelBordro::Oku(int terminalNo, bool oncekiYiliOku, bool isgucuHesapla, bool girisCikisTarihleriniDikkateAlma)
{
    return oku(terminalNo, oncekiYiliOku, isgucuHesapla, girisCikisTarihleriniDikkateAlma, true);
}

bool TPersonelBordro::VerileriOku(bool girisCikisTarihleriniDikkateAlma)
{
    return oku(-1, false, false, girisCikisTarihleriniDikkateAlma, false);
}

bool TPersonelBordro::oku(int terminalNo, bool oncekiYiliOku, bool isgucuHesapla, bool girisCikisTarihleriniDikkateAlma,
                          bool hesapla)
{
    if (!fBaglam.Veritabani)
        throw TBordroHatasi(u"Veritabanı bağlantısı yok."_s);
    // A read starts from an empty list, so a second read gives what the first did.
    Clear();
    fSonAramaAdimi = 0;
    TCalismaBaglami baglam = fBaglam.Firmasi(FirmaKodu, Yil);
    THesapOrtami o = THesapOrtami::Hazirla(baglam, &UcretTanimlari);
    if (Parametreler)
        o.Parametreler = Parametreler;
    o.AgiDestegiOlmadanHesapla = AgiDestegiOlmadanHesapla;
    o.Bildir = Bildir;
    const int paraYili = o.ParaYili();

    // 2. the window
    const QDate bas = fBaslangicDonemi.isValid() ? fBaslangicDonemi : QDate(Yil, 1, 1);
    const QDate bit = fBitisDonemi.isValid() ? fBitisDonemi : QDate(Yil, 12, 31);

    // 1. the previous year, for the labour-force carry of a window that opens in January
    std::unique_ptr<TPersonelBordro> onceki;
    if (isgucuHesapla && oncekiYiliOku && bas.month() == 1) {
        onceki = std::make_unique<TPersonelBordro>(fBaglam);
        onceki->FirmaKodu = FirmaKodu;
        onceki->SubeKodu = SubeKodu;
        onceki->TumunuOku = TumunuOku;
        onceki->Yil = Yil - 1;
        onceki->BelgeMahiyeti = -1;
        onceki->Alanlar = paBordro;
        onceki->Parametreler = Parametreler;
        onceki->Oku(terminalNo, false, isgucuHesapla, false);
    }

    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    const bool merkez = TurkceBuyukHarfeCevir(SubeKodu.trimmed()) == u"MERKEZ"_s;
    const auto subeUyar = [&](const QVariant &v) {
        if (TumunuOku)
            return true;
        const QString kod = v.toString();
        return kod == SubeKodu || (merkez && kod.trimmed().isEmpty());
    };

    // 3. periods
    {
        TSorgu s(baglam.Veritabani, &tr);
        s.SetSQL(u"SELECT DONEM FROM PEL_PERSONEL_DONEMLER ORDER BY DONEM"_s);
        QList<QDate> tarihler;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            tarihler << Tarih(s.Value(0));
        s.Close();
        for (qsizetype i = 0; i < tarihler.size(); ++i) {
            const QDate d = tarihler[i];
            if (!d.isValid() || d < bas || d > bit)
                continue;
            TDonemBilgisi &donem = Donem.Add();
            donem.Donem = d;
            donem.DonemSonu = i + 1 < tarihler.size() && tarihler[i + 1].isValid() ? tarihler[i + 1].addDays(-1)
                                                                                     : AySonu(d);
        }
    }

    // 4. wage definitions
    UcretTanimlari.Clear();
    {
        TSorgu s(baglam.Veritabani, &tr);
        s.SetSQL(u"SELECT * FROM PEL_UCRET_TANIMLARI ORDER BY ID"_s);
        TSatirOkuyucu r(s);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TUcretTanimi &t = UcretTanimlari.Add();
            t.UcretId = r["UCRET_ID"].toInt();
            t.UcretAdi = r["UCRET_ADI"].toString();
            t.VergiMuafiyetTutari = ReelDeger(r["VERGI_MUAFIYET_TUTARI"]);
            t.PrimMuafiyetTutari = ReelDeger(r["PRIM_MUAFIYET_TUTARI"]);
            t.TamUcret_Prim = r["SSK_MATRAHA_TABI_UC_TUM"].toBool();
            t.TamUcret_GV = r["KESINTI_TUM_UC_GV"].toBool();
            t.TamUcret_DV = r["KESINTI_TUM_UC_DAMGA"].toBool();
            t.Muafasan_Prim = r["SSK_MATR_TABI_UC_MU_ASAN"].toBool();
            t.MuafAsan_GV = r["MUAF_ASAN_GV"].toBool();
            t.MuafAsan_DV = r["MUAF_ASAN_DAMGA"].toBool();
            t.KidemTaz = r["KIDEM_TAZMINATI"].toBool();
            t.MuafTuru_Prim = quint8(r["PRIM_MUHAFIYET_TURU"].toInt());
            t.MuafTuru_Vergi = quint8(r["VERGI_MUHAFIYET_TURU"].toInt());
            t.AsilUcret = r["ASIL_UCRET"].toBool();
            t.OdemeTuru = quint8(r["ODEME_TURU"].toInt());
        }
        s.Close();
    }

    // 5. allowance rates of the year
    fVergiIndirimi = TVergiIndirimiTanimlari();
    {
        TSorgu s(baglam.Veritabani, &tr);
        s.SetSQL(u"SELECT FIRST 1 * FROM PEL_PERSONEL_AGI_ORANLARI WHERE YIL=:YIL ORDER BY ID"_s);
        s.ParamByName(u"YIL"_s).SetValue(Yil);
        s.ExecQuery();
        if (!s.Eof()) {
            TSatirOkuyucu r(s);
            TVergiIndirimiTanimlari &v = fVergiIndirimi;
            TPersonelGVTanim *d[] = {&v.Dilim_1, &v.Dilim_2, &v.Dilim_3, &v.Dilim_4, &v.Dilim_5};
            for (int i = 0; i < 5; ++i) {
                const QByteArray n = QByteArray::number(i + 1);
                d[i]->Bitis = ReelDeger(r[("VERGI_IND_DILIM_" + n + "_TUTAR").constData()]);
                d[i]->Oran = float(r[("VERGI_IND_DILIM_" + n + "_ORAN").constData()].toDouble());
            }
            DilimleriZincirle(d, 5, paraYili);
            v.Kendisi = float(r["ASGARI_GECIM_KENDI_ORAN"].toDouble());
            v.Esi = float(r["ASGARI_GECIM_ES_ORAN"].toDouble());
            v.IlkIkiCocuk = float(r["ASGARI_GECIM_ILK_2_COCUK"].toDouble());
            v.DigerCocuklar = float(r["ASGARI_GECIM_DIGER_COCUK"].toDouble());
            v.UcuncuCocuk = float(r["ASGARI_GECIM_UCUNCU_COCUK"].toDouble());
        }
        s.Close();
    }

    // 6. the firm's period definitions
    {
        TSorgu s(baglam.Veritabani, &tr);
        s.SetSQL(u"SELECT DONEM, SUBE_KODU, SSK_AYLIK_GUN_SAYISI, MESAI_NORMAL_SAAT, F_MESAI_NORMAL_CARPAN, "
                 "F_MESAI_H_SONU_CARPAN, F_MESAI_TATIL_CARPAN, ISKOLU_TEHLIKE_SINIFI, TEHLIKE_DERECESI, "
                 "TEH_DER_ORANI_ALT, TEH_DER_ORANI_NORMAL, TEH_DER_ORANI_UST, HAFTALIK_CALISMA_GUNU_SAY, "
                 "IS_KAZALARI_PRIM_ORANI FROM PEL_PERSONEL_PRIM_TANIM WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL "
                 "ORDER BY ID"_s);
        s.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
        s.ParamByName(u"YIL"_s).SetValue(Yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TDonemBilgisi *donem = Donem.FindID(Tarih(s.Value(0)));
            if (!donem || !subeUyar(s.Value(1)))
                continue;
            TDonemselTanimlar &t = donem->Tanimlar;
            t.SSKGunSayisi = quint8(s.Value(2).toInt());
            const float saat = float(s.Value(3).toDouble());
            t.NormalMesai = {1, saat};
            t.FazlaMesaiNormal = {float(s.Value(4).toDouble()), saat};
            t.FazlaMesaiHaftaSonu = {float(s.Value(5).toDouble()), saat};
            t.FazlaMesaiGenTatil = {float(s.Value(6).toDouble()), saat};
            t.TehlikeSinifi = quint8(s.Value(7).toInt());
            t.TehlikeDerecesi = quint8(s.Value(8).toInt());
            t.TehlikeDerOrani_Alt = float(s.Value(9).toDouble());
            t.TehlikeDerOrani_Normal = float(s.Value(10).toDouble());
            t.TehlikeDerOrani_Ust = float(s.Value(11).toDouble());
            t.HaftalikCalismaGunuSayisi = quint8(s.Value(12).toInt());
            if (t.HaftalikCalismaGunuSayisi == 0)
                t.HaftalikCalismaGunuSayisi = 6;
            t.IsKazalariIsverenPrimi = float(s.Value(13).toDouble());
            if (donem->Donem > QDate(2013, 8, 31))
                t.IsKazalariIsverenPrimi = 2;
        }
        s.Close();
    }

    // 7. the general period parameters
    {
        TSorgu s(baglam.Veritabani, &tr);
        s.SetSQL(u"SELECT * FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM>=:BAS AND DONEM<=:BIT ORDER BY ID"_s);
        s.ParamByName(u"BAS"_s).SetValue(QDate(Yil, 1, 1));
        s.ParamByName(u"BIT"_s).SetValue(QDate(Yil, 12, 31));
        TSatirOkuyucu r(s);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TDonemBilgisi *donem = Donem.FindID(Tarih(r["DONEM"]));
            if (!donem)
                continue;
            TDonemselTanimlar &t = donem->Tanimlar;
            t.SSKPrimineEsasTaban = ReelDeger(r["SSK_PRIMINE_ESAS_TABAN"]);
            t.SSKPrimineEsasTavan = ReelDeger(r["SSK_PRIMINE_ESAS_TAVAN"]);
            t.AsgariUcret = ReelDeger(r["ASGARI_UC_16_BUYUK"]);
            t.AsgariUcret16 = ReelDeger(r["ASGARI_UC_16_KUCUK"]);
            t.AsgariCirakUcret = ReelDeger(r["ASGARI_CIRAK_UC_16_BUYUK"]);
            t.AsgariCirak16Ucret = ReelDeger(r["ASGARI_CIRAK_UC_16_KUCUK"]);
            t.OzelIndirim = ReelDeger(r["OZEL_INDIRIM_1"]);
            t.SakatlikIndirimi_1 = ReelDeger(r["SAKATLIK_INDIRIMI_1"]);
            t.SakatlikIndirimi_2 = ReelDeger(r["SAKATLIK_INDIRIMI_2"]);
            t.SakatlikIndirimi_3 = ReelDeger(r["SAKATLIK_INDIRIMI_3"]);
            t.CocukYardimi = ReelDeger(r["COCUK_YARDIMI"]);
            t.KidemTazminatiTavani = ReelDeger(r["KIDEM_TAZ_TAVANI"]);
            TPersonelGVTanim *d[6];
            for (int i = 0; i < 6; ++i) {
                d[i] = &t.Dilim(i + 1);
                const QByteArray n = QByteArray::number(i + 1);
                d[i]->Bitis = ReelDeger(r[("VERGI_TUTAR_" + n).constData()]);
                d[i]->Oran = float(r[("VERGI_ORAN_" + n).constData()].toDouble());
            }
            DilimleriZincirle(d, 6, paraYili);
            t.DamgaVergisi = float(r["VERGI_DAMGA_VERGISI"].toDouble());
            t.BESKesintiOrani = float(r["BES_KESINTI_ORANI"].toDouble());
            const auto cift = [&r](TIsciIsveren &c, const char *isci, const char *isveren) {
                c.Yukle(float(r[isci].toDouble()), float(r[isveren].toDouble()));
            };
            const float isveren = t.IsKazalariIsverenPrimi != 0 ? t.IsKazalariIsverenPrimi
                                                                 : float(t.TehlikeSinifi) / 2 + 1;
            t.Prim_IsKazalari.Yukle(float(r["IS_KAZALARI_ISCI"].toDouble()), isveren);
            cift(t.Prim_Analik, "ANALIK_ISCI", "ANALIK_ISVEREN");
            cift(t.Prim_Hastalik, "HASTALIK_ISCI", "HASTALIK_ISVEREN");
            cift(t.Prim_HastalikCirak, "HASTALIK2_ISCI", "HASTALIK2_ISVEREN");
            cift(t.Prim_Malulluk, "MALULLUK_ISCI", "MALULLUK_ISVEREN");
            cift(t.Prim_MalullukYeralti, "MALULLUK2_ISCI", "MALULLUK2_ISVEREN");
            cift(t.Prim_Malulluk60, "MALULLUK60_ISCI", "MALULLUK60_ISVEREN");
            cift(t.Prim_Malulluk90, "MALULLUK90_ISCI", "MALULLUK90_ISVEREN");
            cift(t.Prim_Malulluk180, "MALULLUK180_ISCI", "MALULLUK180_ISVEREN");
            cift(t.Prim_Issizlik, "ISSIZLIK_ISCI", "ISSIZLIK_ISVEREN");
            cift(t.Prim_SGDP, "SGDP_EMEKLI_ISCI", "SGDP_EMEKLI_ISVEREN");
        }
        s.Close();
    }
    tr.Commit();

    // 8. personnel
    personelleriOku(isgucuHesapla, girisCikisTarihleriniDikkateAlma);

    // 9. mandatory parameters: defaults for a period nobody is paid in, a message for one with persons
    bool eksik = false;
    for (int i = 0; i < Donem.Count(); ++i) {
        TDonemBilgisi &d = Donem.Items(i);
        TDonemselTanimlar &t = d.Tanimlar;
        const bool kimseYok = d.Personel.Count() == 0;
        const QString bas = d.Donem.toString(u"yyyy/MM"_s) + u" dönemine ait \"Mesai Tanımları\""_s;
        const auto bildir = [&](const QString &mesaj) {
            eksik = true;
            if (Bildir)
                Bildir(u"EKSİK BİLGİ"_s, mesaj);
        };
        if (t.SSKGunSayisi == 0) {
            if (kimseYok)
                t.SSKGunSayisi = 30;
            else
                bildir(bas + u" bölümünde bulunan \"S.S.K.Gün sayısı\" bilgisi tanımlanmamıştır."_s);
        }
        if (t.NormalMesai.Saat <= 0) {
            if (kimseYok)
                t.NormalMesai.Saat = 7.5f;
            else
                bildir(bas + u" bölümündeki \"Normal Çalışma Saati\" tanımlanmamış."_s);
        }
        if (t.NormalMesai.Carpan <= 0) {
            if (kimseYok)
                t.NormalMesai.Carpan = 1;
            else
                bildir(bas + u" bölümündeki \"Normal Çalışma Saati Çarpanı\" tanımlanmamış."_s);
        }
    }
    if (eksik) {
        Clear();
        return false;
    }

    // 10. wage rows and day counts
    UcretSatirlariniIsle(o, Donem, UcretSatirlariniOku(baglam, PersonelID), qint32(UcretID), isgucuHesapla);
    if (!hesapla)
        return true;

    TDonemBilgisi *ocak = Donem.FindID(QDate(Yil, 1, 1));
    const Reel ocakAsgariUcret = ocak ? ocak->Tanimlar.AsgariUcret : 0;
    const Currency ocakGV = OcakGelirVergisi(ocak);

    // 11. the reference minimum-wage earner of the first period
    OcakAsgariUcretliNeti = Currency();
    OcakAyiKendisiIcinAgiTutari = Currency();
    if (Donem.Count() > 0) {
        TDonemBilgisi &ilk = Donem.Items(0);
        TPersonelBilgisi e;
        e.PersonelTuru = 1;
        e.KanunNo = 0;
        e.SakatlikIndirimi = 0;
        e.PersonelId = -1;
        e.AsgariGecimIndirimi = true;
        TUcretTanimi tam;
        tam.UcretId = 1;
        tam.TamUcret_Prim = tam.TamUcret_GV = tam.TamUcret_DV = true;
        TUcretBilgisi &satir = e.Ucret.Add();
        satir.UcretId = 1;
        satir.UcretTipi = 0;
        satir.BirimUcret = satir.ToplamUcret = ilk.Tanimlar.AsgariUcret;
        satir.TanimBagla(&tam);
        e.OcakAsgariUcretGV = ocakGV;
        AgiDegerleriniYaz(e.AsgariUcreteGoreBordro, fVergiIndirimi.Kendisi, ocakAsgariUcret,
                          Reel(ilk.Tanimlar.GVDilimi_1.Oran), paraYili);
        PersonelBordrosunuHesapla(o, ilk, e, true);
        OcakAsgariUcretliNeti = ReeldenTutar(e.AsgariUcreteGoreBordro.NetUcret);
        OcakAyiKendisiIcinAgiTutari = ReeldenTutar(e.AsgariUcreteGoreBordro.AsgariGecimIndirimi);
    }
    o.OcakAyiKendisiIcinAgiTutari = OcakAyiKendisiIcinAgiTutari;

    // 12. the payslips, period by period
    for (int di = 0; di < Donem.Count(); ++di) {
        TDonemBilgisi &donem = Donem.Items(di);
        TDonemBilgisi *oncekiDonem = di > 0 ? &Donem.Items(di - 1) : nullptr;
        if (isgucuHesapla) {
            const TIsgucuBilgisi *devir = nullptr;
            if (oncekiDonem)
                devir = &oncekiDonem->IsGucu;
            else if (onceki)
                if (const TDonemBilgisi *aralik = onceki->Donem.FindID(donem.Donem.addMonths(-1)))
                    devir = &aralik->IsGucu;
            IsgucuDevriniAl(donem.IsGucu, devir);
        }
        const TDonemselTanimlar &t = donem.Tanimlar;
        for (int pi = 0; pi < donem.Personel.Count(); ++pi) {
            TPersonelBilgisi &p = donem.Personel.Items(pi);
            p.Bordro.SSKMatrahi = p.Bordro.KumulatifGVMatrahi = 0;
            p.AsgariUcreteGoreBordro.SSKMatrahi = p.AsgariUcreteGoreBordro.KumulatifGVMatrahi = 0;
            p.AsgariUcreteGoreBordro.GunSayisi = p.Bordro.GunSayisi;

            if (oncekiDonem) {
                TPersonelBilgisi *o2 = oncekiDonem->PersonelBul(p.PersonelId);
                if (o2) {
                    p.Bordro.KumulatifGVMatrahi = o2->Bordro.KumulatifGVMatrahi;
                    p.Bordro.KumulatifAgiFarki2017 = o2->Bordro.KumulatifAgiFarki2017;
                    p.Bordro.IlaveAgiyeEsasKumulatifUcret = o2->Bordro.IlaveAgiyeEsasKumulatifUcret;
                    p.AsgariUcreteGoreBordro.KumulatifGVMatrahi = o2->AsgariUcreteGoreBordro.KumulatifGVMatrahi;
                    p.AsgariUcreteGoreBordro.KumulatifAgiFarki2017 = o2->AsgariUcreteGoreBordro.KumulatifAgiFarki2017;
                    p.AsgariUcreteGoreBordro.IlaveAgiyeEsasKumulatifUcret =
                        o2->AsgariUcreteGoreBordro.IlaveAgiyeEsasKumulatifUcret;
                }
            }
            p.OcakAsgariUcretGV = ocakGV;

            // Flags not recorded and no January record to take them from: own on, spouse and children off,
            // as the card shows them (a year without allowance rates gives no allowance either way).
            bool kendi = true, es = false, cocuk = false;
            if (p.AsgariGecimKayitli) {
                kendi = p.AsgariGecimIndirimi;
                es = p.AsgariGecimEs;
                cocuk = p.AsgariGecimCocuk;
            } else if (TPersonelBilgisi *oc = ocak ? ocak->PersonelBul(p.PersonelId) : nullptr) {
                kendi = oc->AsgariGecimIndirimi;
                es = oc->AsgariGecimEs;
                cocuk = oc->AsgariGecimCocuk;
            }
            const TVergiIndirimiTanimlari &v = fVergiIndirimi;
            if (kendi) {
                Reel oran = v.Kendisi;
                if (es)
                    oran += v.Esi;
                if (cocuk) {
                    const int n = p.CocukSayisi;
                    oran += std::min(n, 2) * Reel(v.IlkIkiCocuk);
                    if (donem.Donem >= QDate(2015, 5, 1)) {
                        const Reel ucuncu = v.UcuncuCocuk > 0 ? Reel(v.UcuncuCocuk) : 10;
                        if (n > 2)
                            oran += ucuncu;
                        if (n > 3)
                            oran += (n - 3) * Reel(v.DigerCocuklar);
                    } else if (n > 2) {
                        oran += (n - 2) * Reel(v.DigerCocuklar);
                    }
                }
                AgiDegerleriniYaz(p.Bordro, oran, ocakAsgariUcret, Reel(t.GVDilimi_1.Oran), paraYili);
            } else {
                p.Bordro.OzelGiderInd = 0;
            }
            AgiDegerleriniYaz(p.AsgariUcreteGoreBordro, v.Kendisi, ocakAsgariUcret, Reel(t.GVDilimi_1.Oran), paraYili);

            // day counts; a person dated out of range is computed with none
            const TPazarTatilSayimi say = PazarVeTatilGunleriniSay(donem.Donem, p.IstenCikisTarihi, p.IseGirisTarihi);
            GunSayimlariniUygula(p.Bordro, say, donem.Donem);

            if (OcakAsgariUcretliNeti > Currency()) {
                p.OcakAsgariUcretliNeti = OcakAsgariUcretliNeti;
            } else {
                PersonelBordrosunuHesapla(o, donem, p, true);
                if (ocak)
                    for (int k = 0; k < ocak->Personel.Count(); ++k)
                        if (ocak->Personel.Items(k).PersonelId == p.PersonelId) {
                            const TPersonelBilgisi &oc = ocak->Personel.Items(k);
                            p.OcakAsgariUcretliNeti = ReeldenTutar(oc.AsgariUcreteGoreBordro.NetUcret);
                            OcakAyiKendisiIcinAgiTutari = ReeldenTutar(oc.AsgariUcreteGoreBordro.AsgariGecimIndirimi);
                            o.OcakAyiKendisiIcinAgiTutari = OcakAyiKendisiIcinAgiTutari;
                            break;
                        }
            }

            nettenBruteHesapla(o, donem, p);

            // withholding wage kind
            if (p.MuhtasarUcretTuru <= 13) {
                if (p.UcretTipi != 0) {
                    p.MuhtasarUcretTuru = 12;
                } else {
                    const Reel gun = p.Bordro.GunSayisi != 0 ? Reel(p.Bordro.GunSayisi) : 1;
                    const Reel sgkGun = t.SSKGunSayisi != 0 ? Reel(t.SSKGunSayisi) : 1;
                    const Reel gunluk = p.Bordro.AsilUcret / gun;
                    const Reel asgari = (p.Kucuk16 ? t.AsgariUcret16 : t.AsgariUcret) / sgkGun;
                    const QString a = QString::number(double(gunluk), 'f', 2);
                    const QString b = QString::number(double(asgari), 'f', 2);
                    p.MuhtasarUcretTuru = a == b ? 11 : 12;
                }
            }
        }
    }

    // 13. premium documents, totals and insured counts
    for (int di = 0; di < Donem.Count(); ++di) {
        TDonemBilgisi &donem = Donem.Items(di);
        BordroPrimToplamlariniHesapla(donem, paraYili);
        AylikPrimBelgeleriniOlustur(o, donem);
    }
    return true;
}

void TPersonelBordro::nettenBruteHesapla(const THesapOrtami &o, TDonemBilgisi &donem, TPersonelBilgisi &p)
{
    const int asil = AsilUcretSirasi(p);
    bool arandi = false;
    Currency sonBrut;
    if (p.UcretTipi == 1 && asil >= 0) {
        arandi = true;
        const TUcretBilgisi &satir = p.Ucret.Items(asil);
        const Currency hedef = ReeldenTutar(satir.ToplamUcret);
        Currency ek, adim = Currency::Ondalikli(5000);
        bool yukari = true;
        Currency brut, net;
        const Currency esik = Currency::Ondalikli(0.002);
        int n = 0;
        const auto fark = [&] {
            const Currency f = net - hedef;
            return f < Currency() ? -f : f;
        };
        while (n < NettenBruteEnCokAdim && fark() > esik) {
            const bool yon = net > hedef ? false : net < hedef ? true : yukari;
            if (yon != yukari)
                adim = ReeldenTutar(TutardanReel(adim) / 2);
            if (hedef > net) {
                ek = ek + adim;
                yukari = true;
            } else if (hedef < net) {
                ek = ek - adim;
                yukari = false;
            }
            TPersonelBilgisi kopya;
            kopya.Assign(&p);
            kopya.Ucret.Clear();
            TUcretBilgisi &tek = kopya.Ucret.Add();
            tek.UcretId = 1;
            tek.UcretTipi = satir.UcretTipi;
            tek.UcretSekli = satir.UcretSekli;
            if (satir.TanimliMi())
                tek.TanimBagla(&satir.Tanimlar());
            tek.GunSayisi = satir.GunSayisi;
            tek.BirimUcret = satir.BirimUcret;
            tek.ToplamUcret = satir.ToplamUcret + TutardanReel(ek);
            const auto r = PersonelHesapla(o, donem, kopya, false);
            brut = r.first;
            net = r.second;
            ++n;
        }
        fSonAramaAdimi = n;
        sonBrut = brut;
    }
    TPersonelBilgisi kopya;
    kopya.Assign(&p);
    if (arandi) {
        TUcretBilgisi &s = kopya.Ucret.Items(asil);
        s.ToplamUcret = TutardanReel(sonBrut);
        if (const TUcretBilgisi &kaynak = p.Ucret.Items(asil); kaynak.TanimliMi())
            s.TanimBagla(&kaynak.Tanimlar());
    }
    PersonelBordrosunuHesapla(o, donem, kopya, false);
    p.Bordro.Assign(&kopya.Bordro);
    p.Ucret.Assign(&kopya.Ucret);
    // the copy holds its own definitions; the lines refer to the shared ones again
    for (int i = 0; i < p.Ucret.Count(); ++i)
        if (const TUcretTanimi *t = UcretTanimlari.FindID(p.Ucret.Items(i).UcretId))
            p.Ucret.Items(i).TanimBagla(t);
}

void TPersonelBordro::personelleriOku(bool isgucuHesapla, bool girisCikisTarihleriniDikkateAlma)
{
    if (Donem.Count() == 0)
        return;
    // A local copy of the bounds: the properties stay as set, so a second read selects the same persons.
    const QString alt = TurkceKucukHarfeCevir(PersonelBaslangic.trimmed());
    const QString ust = TurkceKucukHarfeCevir(PersonelBitis.trimmed()) + QChar(0xFFFF) + QChar(0xD800) +
                        QChar(0xDFE6) + QChar(0xFFFD);
    const bool merkez = TurkceBuyukHarfeCevir(SubeKodu.trimmed()) == u"MERKEZ"_s;

    QStringList alanlar;
    for (const QString &a : TemelAlanlar())
        alanlar << u"P."_s + a;
    for (const QString &a : GrupAlanlari(Alanlar))
        alanlar << u"P."_s + a;
    const auto subeKosulu = [&](const QString &tablo) {
        QString k = tablo + u".SUBE_KODU=:SUBEKODU"_s;
        if (merkez)
            k = u"("_s + k + u" OR TRIM(COALESCE("_s + tablo + u".SUBE_KODU, ''))='')"_s;
        return k;
    };
    QString sql =
        u"SELECT L.ADI_SOYADI, L.CINSIYETI, L.SSK_SICIL_NO, I.ACILIS, I.KAPANIS, "_s + alanlar.join(u", "_s) +
        u" FROM PEL_PERSONEL P JOIN PEL_PERSONEL_LISTESI L ON L.FIRMA_KODU=P.FIRMA_KODU AND L.YIL=P.YIL AND "
        "L.PERSONEL_ID=P.PERSONEL_ID LEFT JOIN ("
        "SELECT CAST('MERKEZ' AS VARCHAR(20)) AS SUBE, "
        "CASE WHEN F.SSK_ISE_BAS_TARIHI > DATE '1899-12-30' THEN F.SSK_ISE_BAS_TARIHI ELSE F.ISE_BASLAMA_TARIHI END "
        "AS ACILIS, "
        "CASE WHEN F.SSK_ISI_TERK_TARIHI > DATE '1899-12-30' THEN F.SSK_ISI_TERK_TARIHI ELSE F.ISI_TERK_TARIHI END "
        "AS KAPANIS FROM PEL_FIRMA_BILGILERI F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL "
        "UNION ALL SELECT CAST(S.SUBE_KODU AS VARCHAR(20)), "
        "CASE WHEN S.SSK_ISCI_CAL_BAS_TARIH > DATE '1899-12-30' THEN S.SSK_ISCI_CAL_BAS_TARIH ELSE S.ACILIS_TARIHI "
        "END, "
        "CASE WHEN S.SSK_ISI_TERK_TARIHI > DATE '1899-12-30' THEN S.SSK_ISI_TERK_TARIHI ELSE S.KAPANIS_TARIHI END "
        "FROM PEL_SUBELER S WHERE S.FIRMA_KODU=:FIRMA_KODU AND S.YIL=:YIL) I ON I.SUBE = CASE WHEN "
        "TRIM(COALESCE(L.SUBE_KODU, ''))='' THEN 'MERKEZ' ELSE L.SUBE_KODU END "
        "WHERE P.FIRMA_KODU=:FIRMA_KODU AND P.YIL=:YIL"_s;
    if (!TumunuOku)
        sql += u" AND "_s + subeKosulu(u"P"_s) + u" AND "_s + subeKosulu(u"L"_s);
    if (PersonelID > 0)
        sql += u" AND P.PERSONEL_ID=:PERSONELID"_s;
    sql += u" ORDER BY P.DONEM"_s;

    TCalismaBaglami baglam = fBaglam.Firmasi(FirmaKodu, Yil);
    TTransaction tr(baglam.Veritabani, KisaOkumaParametreleri());
    TSorgu s(baglam.Veritabani, &tr);
    s.SetSQL(sql);
    s.ParamByName(u"YIL"_s).SetValue(Yil);
    s.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
    if (!TumunuOku)
        s.ParamByName(u"SUBEKODU"_s).SetValue(SubeKodu);
    if (PersonelID > 0)
        s.ParamByName(u"PERSONELID"_s).SetValue(QVariant::fromValue(ReeldenTutar(PersonelID)));
    TSatirOkuyucu r(s);
    const bool tumu = Alanlar.testFlag(paTumu);
    const auto grup = [&](TPersonelAlani g) { return tumu || Alanlar.testFlag(g); };
    const QDate sinir(2070, 12, 31);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const Reel id = ReelDeger(r["PERSONEL_ID"]);
        if (PersonelID != 0 && id != PersonelID)
            continue;
        TDonemBilgisi *donem = Donem.FindID(Tarih(r["DONEM"]));
        if (!donem)
            continue;
        const QString sube = r["SUBE_KODU"].toString();
        if (!TumunuOku && !(sube == SubeKodu || (merkez && sube.trimmed().isEmpty())))
            continue;
        const int mahiyet = r["BILDIRIM_MAHIYETI"].toInt();
        if (mahiyet != BelgeMahiyeti && !(BelgeMahiyeti == -1 && mahiyet <= 3))
            continue;

        const QDate giris = Tarih(r["ISE_GIRIS_TARIHI"]);
        const QDate cikis = Tarih(r["ISTEN_CIKIS_TARIHI"]);
        bool l = (cikis.isValid() ? cikis : sinir) >= donem->Donem;
        bool h = TarihKontroluYapma || !giris.isValid() || giris <= donem->DonemSonu;
        const QDate acilis = Tarih(r["ACILIS"]), kapanis = Tarih(r["KAPANIS"]);
        if ((kapanis.isValid() && kapanis < donem->Donem) || (acilis.isValid() && acilis > donem->DonemSonu))
            l = h = false;
        const QString adi = r["ADI_SOYADI"].toString();
        const QString kucuk = TurkceKucukHarfeCevir(adi);
        const QString tc = r["KIMLIK_TC_KIM_NO"].toString();
        bool nOk = kucuk >= alt && kucuk <= ust;
        if (!TCKimlik.isEmpty() && TCKimlik != tc)
            nOk = false;

        TPersonelBilgisi &p = l && h && nOk ? donem->Personel.Add() : donem->DigerPersoneller.Add();
        p.PersonelId = id;
        p.AdiSoyadi = adi;
        p.TCKimlikNo = tc;
        p.SicilNo = r["SSK_SICIL_NO"].toString();
        p.Cinsiyeti = quint8(r["CINSIYETI"].toInt());
        p.DogumTarihi = Tarih(r["KIMLIK_DOGUM_TARIHI"]);
        if (grup(paKimlik)) {
            p.IlkSoyadi = r["KIMLIK_ONCEKI_SOYADI"].toString();
            p.BabaAdi = r["KIMLIK_BABA_ADI"].toString();
            p.AnneAdi = r["KIMLIK_ANA_ADI"].toString();
            p.DogumYeri = r["KIMLIK_DOGUM_YERI"].toString();
            p.Uyrugu = TurkceBuyukHarfeCevir(r["KIMLIK_UYRUGU"].toString());
            p.MedeniHali = TurkceBuyukHarfeCevir(r["KIMLIK_MEDENI_HALI"].toString().trimmed().left(1));
            p.Nufus_Il = r["KIMLIK_IL"].toString();
            p.Nufus_Ilce = r["KIMLIK_ILCE"].toString();
            p.Nufus_Mahalle = r["KIMLIK_MAHALLE_KOY"].toString();
            p.Nufus_Cilt = r["KIMLIK_CILT_NO"].toString();
            p.Nufus_AileSira = r["KIMLIK_AILE_SIRA_NO"].toString();
            p.Nufus_Sira = r["KIMLIK_SIRA_NO"].toString();
        }
        if (grup(paIkamet)) {
            p.Adres_Mahalle = r["IKAMETGAH_MAHALLE"].toString();
            p.Adres_CaddeSokak = r["IKAMETGAH_CADDE_SOKAK"].toString();
            p.Adres_KapiNo = r["IKAMETGAH_KAPI_NO"].toString();
            p.Adres_DaireNo = r["IKAMETGAH_DAIRE_NO"].toString();
            p.Adres_Ilce = r["IKAMETGAH_ILCE"].toString();
            p.Adres_Il = r["IKAMETGAH_IL"].toString();
            p.Adres_PostaKodu = r["IKAMETGAH_POSTA_KODU"].toString();
        }
        if (grup(paIletisim)) {
            p.EvTelefonu = r["TELEFON1"].toString();
            p.CepTelefonu = r["CEP_TELEFONU1"].toString();
        }
        if (grup(paBanka)) {
            p.BankaSubeKodu = r["BANKA_SUBE_KODU"].toString();
            p.BankaHesapNo = r["BANKA_HESAP_NO"].toString();
        }
        if (grup(paHesapKodlari)) {
            p.MuhasebeHesapKodu = r["MUHASEBE_HESAP_KODU"].toString().trimmed();
            p.IsverenHissesiHesapKodu = r["ISV_HESAP_KODU"].toString().trimmed();
            p.IssizlikIsverenHesapKodu = r["ISSIZLIK_ISV_HESAP_KODU"].toString().trimmed();
            p.OdemeHesapKodu = r["ODEME_HESAP_KODU"].toString().trimmed();
        }
        if (grup(paSozlesme)) {
            p.SozlesmeTuru = quint8(r["SOZLESME_TURU"].toInt());
            p.SozlesmeBaslangicTarihi = Tarih(r["SOZLESME_BASLANGIC_TARIHI"]);
            p.SozlesmeBitisTarihi = Tarih(r["SOZLESME_BITIS_TARIHI"]);
            p.SozlesmeBelirlenenUcret = TutarDeger(r["SOZLESME_BELIRLENEN_UCRET"]);
            p.SozlesmeUcretTipi = r["SOZLESME_UCRET_TIPI"].toString();
            p.SozlesmeDenemeSuresi = r["SOZLESME_DENEME_SURESI"].toString();
            p.SozlesmeHaftalikCalismaSaati = TutarDeger(r["SOZLESME_HAFTA_CAL_SAAT"]);
        }
        p.Donem = donem->Donem;
        p.SubeKodu = sube;
        p.IlkGiris = r["ILK_ISE_GIRIS"].toBool();
        if (!girisCikisTarihleriniDikkateAlma) {
            p.IseGirisTarihi = giris;
            p.IstenCikisTarihi = cikis;
        }
        p.TarihOlaylari = toCalisiyor;
        if (AyIcinde(p.IseGirisTarihi, donem->Donem))
            p.TarihOlaylari |= toGiris;
        const bool cikisAyda = AyIcinde(p.IstenCikisTarihi, donem->Donem);
        if (cikisAyda)
            p.TarihOlaylari |= toCikis;
        p.IstenCikisNedeni = cikisAyda ? r["ISTEN_CIKIS_SEBEBI"].toInt() : 0;
        p.CalBakCikisNedeni = cikisAyda ? quint8(r["CB_ISTEN_CIKIS_SEBEBI"].toInt()) : 0;
        p.OgrenimDurumu = r["OGRENIM_DURUMU"].toString();
        p.Gorevi = r["GOREVI"].toString();
        p.Departman = r["BOLUM_DEPARTMAN"].toString();
        p.CalBakMeslekKodu = r["CB_MESLEK_KODU"].toString();
        p.CalBakGorevKodu = quint8(r["CB_GOREV_KODU"].toInt());
        p.PersonelTuru = quint8(r["PERSONEL_TURU"].toInt());
        p.KanunNo = r["KANUN_NO"].toInt();
        p.BildirimMahiyeti = mahiyet;
        p.EngellilikOrani = r["ENGELLILIK_ORANI"].toInt();
        p.SakatlikIndirimi = quint8(r["SAKATLIK_IND"].toInt());
        p.SendikaKesintisi = ReelDeger(r["SENDIKA_KESINTISI"]);
        p.CocukSayisi = quint8(r["COCUK_SAYISI"].toInt());
        p.UcretTipi = quint8(r["UCRET_TIPI_NET_BRUT"].toInt());
        p.PersonelStatusu = quint8(r["ESKI_HUKUMLU_OZURLU"].toInt());
        p.CalismaSurekliligi = quint8(r["CALISMA_SUREKLILIGI"].toInt());
        p.CalismaSekli = r["CALISMA_SEKLI"].toString();
        p.Kucuk16 = p.DogumTarihi.isValid() && YilFarki(AySonu(donem->Donem), p.DogumTarihi) < 17;
        p.AsgariUcretli = true;
        // stored as "does not benefit"
        p.AsgariGecimIndirimi = !r["ASGARI_GECIM_INDIRIMI"].toBool();
        p.AsgariGecimEs = r["ASGARI_GECIM_INDIRIMI_ES"].toBool();
        p.AsgariGecimCocuk = r["ASGARI_GECIM_IND_COCUK"].toBool();
        p.AsgariGecimKayitli = r["ASGARI_GECIM_IND_KAYITLI"].toBool();
        p.BesKesintisi = r["BES_KESINTISI_OTOMATIK"].toBool();
        const QVariant tur = r["MUHTASAR_UCRET_TURU"];
        p.MuhtasarUcretTuru = tur.isNull() ? 12 : tur.toInt();
        p.KumulatifGvMatrahinaIlaveOlacakTutar = TutarDeger(r["OZEL_GIDER_OISY_GV_MATRAH"]);
        p.IlaveAgiyeEsasKumulatifUcreteIlaveOlacakTutar = TutarDeger(r["KUM_NET_UCRETE_ILAVE"]);
        p.DosyadakiYeri = 0;

        TPuantaj &z = p.Puantaj;
        z.UcretliIzin = quint8(r["UCRETLI_IZIN_GUN_SAYISI"].toInt());
        z.UcretsizDigerIzin = quint8(r["UCRETSIZ_IZIN_GUN_SAYISI"].toInt());
        z.Istirahatli = quint8(r["U_IZIN_ISTIRHATLI"].toInt());
        z.DisiplinCezasi = quint8(r["U_IZIN_DISIPLIN_CEZASI"].toInt());
        z.GozaltinaAlinma = quint8(r["U_IZIN_GOZALTINA_ALINMA"].toInt());
        z.Tutukluluk = quint8(r["U_IZIN_TUTUKLULUK"].toInt());
        z.KismiIstihdam = quint8(r["U_IZIN_KISMI_ISTIHDAM"].toInt());
        z.Grev = quint8(r["U_IZIN_GREV"].toInt());
        z.Lokavt = quint8(r["U_IZIN_LOKAVT"].toInt());
        z.GHO = quint8(r["U_IZIN_GHE_OLAYLAR"].toInt());
        z.DogalAfet = quint8(r["U_IZIN_DOGAL_AFET"].toInt());
        z.DigerSebepler = quint8(r["U_IZIN_DIGER"].toInt());
        z.PuantajKayitlari = quint8(r["U_IZIN_PUANTAJ_KAY"].toInt());
        z.UcretsizDogumIzni = quint16(r["U_IZIN_DOGUM"].toInt());
        z.UcretsizYolIzni = quint16(r["U_IZIN_YOL"].toInt());
        z.UcretsizIzinNedeni =
            r["IZIN_NEDENI_1"].toString() + r["IZIN_NEDENI_2"].toString() + r["IZIN_NEDENI_3"].toString();

        TUcretBordrosu &b = p.Bordro;
        b.Temizle();
        const int eksik = z.Istirahatli + z.UcretsizDigerIzin + z.DisiplinCezasi + z.GozaltinaAlinma + z.Tutukluluk +
                          z.KismiIstihdam + z.Grev + z.Lokavt + z.GHO + z.DogalAfet + z.DigerSebepler +
                          z.PuantajKayitlari + z.UcretsizDogumIzni + z.UcretsizYolIzni;
        b.UcretliIzinGunSayisi = z.UcretliIzin;
        b.UcretsizIzinGunSayisi = eksik;
        b.EksikGunSayisi = eksik;
        b.EksikGunNedeni = r["EKSIK_GUN_SEBEBI"].toInt();
        b.KisiselSigPrimleriIndirimi = ReelDeger(r["KISISEL_SIGORTA_PRIMLERI"]);
        b.BireyselEmeklilikIndirimi = ReelDeger(r["BIREYSEL_EMEKLILIK_KAT_PR"]);
        b.DigerIndirimler = b.KisiselSigPrimleriIndirimi + b.BireyselEmeklilikIndirimi;
        Reel ekler = 0;
        for (int k = 1; k <= 5; ++k) {
            const QByteArray n = QByteArray::number(k);
            const QString ad = r[("EK_KESINTI_" + n + "_ACIKLAMA").constData()].toString();
            const Reel tutar = ReelDeger(r[("EK_KESINTI_" + n + "_TUTAR").constData()]);
            ekler += tutar;
            if (ad.isEmpty() && tutar == 0)
                continue;
            TEkKesinti &e = b.EkKesinti.Add();
            e.KesintiAdi = ad;
            e.Tutari = tutar;
        }
        b.DigerKesintiler = ekler;

        if (isgucuHesapla && l && h && nOk && p.MuhtasarUcretTuru != 14) {
            IsgucuTurleriniBelirle(p);
            IsgucunuSay(donem->IsGucu, p);
        }
    }
    s.Close();
    tr.Commit();
}

} // namespace Bordro
