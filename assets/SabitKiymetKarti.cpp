#include "assets/SabitKiymetKarti.h"

#include "assets/SabitKiymetOrtak.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "ledger/Entegrasyon.h"
#include "records/kayitlar/Demirbaslar.h"

#include <QPair>
#include <QSet>

#include <algorithm>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct TAlan
{
    const char *Ad;
    QVariant Deger;
};

QVariant tarih(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// The columns the card writes, each text cut to its stored width.
QList<TAlan> alanlar(const TSabitKiymet &k)
{
    const auto m = [](const QString &s, int n) { return QVariant(s.trimmed().left(n)); };
    return {
        {"DEMIRBAS_GRUBU", m(k.DemirbasGrubu, 30)},
        {"DEMIRBAS_KODU", m(k.DemirbasKodu, 20)},
        {"SUBE_KODU", m(k.SubeKodu, 16)},
        {"HESAP_KODU", m(k.HesapKodu, 20)},
        {"DEMIRBAS_ADI_CINSI", m(k.DemirbasAdi, 75)},
        {"MIKTAR", SabPara(k.Miktar)},
        {"BIRIM", m(k.Birim, 13)},
        {"ALIS_TARIHI", tarih(k.AlisTarihi)},
        {"BELGE_NO", m(k.BelgeNo, 16)},
        {"BELGE_TURU", k.BelgeTuru},
        {"SATICI_FIRMA_ADI", m(k.SaticiAdi, 40)},
        {"SATICI_FIRMA_V_NO", m(k.SaticiVergiNo, 11)},
        {"ALIS_TUTARI_NET", SabPara(k.AlisTutari)},
        {"KDV", SabPara(k.AlisKDV)},
        {"ALIS_TUTARI_BRUT", SabPara(TutariOndaligaYuvarla(k.AlisTutari + k.AlisKDV, 2))},
        {"IND_KDV_HESAP_KODU", m(k.IndKDVHesapKodu, 20)},
        {"ODEME_HESAP_KODU_1", m(k.OdemeHesaplari[0], 20)},
        {"ODEME_HESAP_KODU_2", m(k.OdemeHesaplari[1], 20)},
        {"ODEME_HESAP_KODU_3", m(k.OdemeHesaplari[2], 20)},
        {"ODEME_TUTARI_1", SabPara(k.OdemeTutarlari[0])},
        {"ODEME_TUTARI_2", SabPara(k.OdemeTutarlari[1])},
        {"ODEME_TUTARI_3", SabPara(k.OdemeTutarlari[2])},
        {"AMORTISMAN_KODU", m(k.AmortismanKodu, 20)},
        {"AMORTISMAN_FAYDALI_OMUR", k.FaydaliOmur},
        {"AMORTISMAN_ORANI", k.Oran},
        {"AMORTISMAN_ORANI_2", k.Oran2},
        {"AMORTISMAN_ORANI_3", 0.0},
        {"AMORTISMAN_ORANI_4", 0.0},
        {"AMORTISMAN_ORANI_5", 0.0},
        {"AMORTISMAN_YONTEMI", k.Yontem},
        {"KIST_DONEM_UYGULAMASI", k.KistDonem ? 1 : 0},
        {"AMORTISMAN_AYRILMASIN", k.AmortismanAyrilmasin ? 1 : 0},
        {"IZ_DEGERI_BIRAK", k.IzDegeriBirak ? 1 : 0},
        {"B_AMORTISMAN_HESAP_KODU", m(k.BAmortismanHesapKodu, 20)},
        {"AMORTISMAN_GID_HESAP_KODU", m(k.AmortismanGideriHesapKodu, 20)},
        {"SATIS_TURU", k.SatisTuru},
        {"SATIS_HURDA_TARIHI", tarih(k.SatisTarihi)},
        {"SATIS_BELGE_NO", m(k.SatisBelgeNo, 12)},
        {"SATIS_BELGE_TURU", k.SatisBelgeTuru},
        {"SATIS_VERGI_NO", m(k.SatisVergiNo, 11)},
        {"SATIS_ACIKLAMASI", m(k.SatisAciklamasi, 50)},
        {"SATIS_TUTARI_NET", SabPara(k.SatisTutari)},
        {"SATIS_K_D_V", SabPara(k.SatisKDV)},
        {"HES_KDV_HESAP_KODU", m(k.HesKDVHesapKodu, 20)},
        {"TAHSIL_HESAP_KODU_1", m(k.TahsilHesaplari[0], 20)},
        {"TAHSIL_HESAP_KODU_2", m(k.TahsilHesaplari[1], 20)},
        {"TAHSIL_HESAP_KODU_3", m(k.TahsilHesaplari[2], 20)},
        {"TAHSIL_TUTARI_1", SabPara(k.TahsilTutarlari[0])},
        {"TAHSIL_TUTARI_2", SabPara(k.TahsilTutarlari[1])},
        {"TAHSIL_TUTARI_3", SabPara(k.TahsilTutarlari[2])},
        {"KAR_HESAP_KODU", m(k.KarHesapKodu, 20)},
        {"ZARAR_HESAP_KODU", m(k.ZararHesapKodu, 20)},
        {"OZEL_FONLAR_HESAP_KODU", m(k.OzelFonlarHesapKodu, 30)},
        {"K_K_EDILMEYEN_KISIM", k.KKEdilmeyenKisim},
        {"KKE_GIDER_HESAP_KODU", m(k.KKEGiderHesapKodu, 30)},
        {"KKE_GIDER_950_HESAP_KODU", m(k.KKEGider950HesapKodu, 30)},
        {"KKE_GIDER_951_HESAP_KODU", m(k.KKEGider951HesapKodu, 30)},
        {"NOTLAR", m(k.Notlar, 250)},
        {"Y_DEGERLEME_YAPILSIN", k.YenidenDegerleme ? 1 : 0},
        {"MDV_Y_DEGER_HESAP_KODU", m(k.MDVHesapKodu, 20)},
        {"ALIS_ENTEGRE_KODU", SabPara(k.AlisEntegreKodu)},
        {"SATIS_ENTEGRE_KODU", SabPara(k.SatisEntegreKodu)},
    };
}

QString metin(const TSabAlanlar &s, const char *ad)
{
    const QVariant v = s(ad);
    return v.isNull() ? QString() : v.toString().trimmed();
}

Currency para(const TSabAlanlar &s, const char *ad)
{
    return DegeriParayaCevir(s(ad));
}

int tamsayi(const TSabAlanlar &s, const char *ad)
{
    return DegeriTamsayiyaCevir(s(ad));
}

double reel(const TSabAlanlar &s, const char *ad)
{
    const QVariant v = s(ad);
    return v.isNull() ? 0.0 : v.toDouble();
}

QDate tarihOku(const TSabAlanlar &s, const char *ad)
{
    const QDate d = VariantTariheCevir(s(ad));
    return d.isValid() && d.year() > 1900 ? d : QDate();
}

void satirOku(const TSabAlanlar &s, TSabitKiymet &k)
{
    k.DemirbasGrubu = metin(s, "DEMIRBAS_GRUBU");
    k.DemirbasKodu = metin(s, "DEMIRBAS_KODU");
    k.SubeKodu = metin(s, "SUBE_KODU");
    k.HesapKodu = metin(s, "HESAP_KODU");
    k.DemirbasAdi = metin(s, "DEMIRBAS_ADI_CINSI");
    k.Miktar = para(s, "MIKTAR");
    k.Birim = metin(s, "BIRIM");
    k.AlisTarihi = tarihOku(s, "ALIS_TARIHI");
    k.BelgeNo = metin(s, "BELGE_NO");
    k.BelgeTuru = tamsayi(s, "BELGE_TURU");
    k.SaticiAdi = metin(s, "SATICI_FIRMA_ADI");
    k.SaticiVergiNo = metin(s, "SATICI_FIRMA_V_NO");
    k.AlisTutari = para(s, "ALIS_TUTARI_NET");
    k.AlisKDV = para(s, "KDV");
    k.IndKDVHesapKodu = metin(s, "IND_KDV_HESAP_KODU");
    for (int i = 0; i < 3; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        k.OdemeHesaplari[size_t(i)] = metin(s, ("ODEME_HESAP_KODU_" + n).constData());
        k.OdemeTutarlari[size_t(i)] = para(s, ("ODEME_TUTARI_" + n).constData());
        k.TahsilHesaplari[size_t(i)] = metin(s, ("TAHSIL_HESAP_KODU_" + n).constData());
        k.TahsilTutarlari[size_t(i)] = para(s, ("TAHSIL_TUTARI_" + n).constData());
    }
    k.AmortismanKodu = metin(s, "AMORTISMAN_KODU");
    k.FaydaliOmur = tamsayi(s, "AMORTISMAN_FAYDALI_OMUR");
    k.Oran = reel(s, "AMORTISMAN_ORANI");
    k.Oran2 = reel(s, "AMORTISMAN_ORANI_2");
    k.Yontem = tamsayi(s, "AMORTISMAN_YONTEMI");
    k.KistDonem = MantiksalDegerOku(s("KIST_DONEM_UYGULAMASI"));
    k.AmortismanAyrilmasin = MantiksalDegerOku(s("AMORTISMAN_AYRILMASIN"));
    k.IzDegeriBirak = MantiksalDegerOku(s("IZ_DEGERI_BIRAK"));
    k.BAmortismanHesapKodu = metin(s, "B_AMORTISMAN_HESAP_KODU");
    k.AmortismanGideriHesapKodu = metin(s, "AMORTISMAN_GID_HESAP_KODU");
    k.SatisTuru = tamsayi(s, "SATIS_TURU");
    k.SatisTarihi = tarihOku(s, "SATIS_HURDA_TARIHI");
    k.SatisBelgeNo = metin(s, "SATIS_BELGE_NO");
    k.SatisBelgeTuru = tamsayi(s, "SATIS_BELGE_TURU");
    k.SatisVergiNo = metin(s, "SATIS_VERGI_NO");
    k.SatisAciklamasi = metin(s, "SATIS_ACIKLAMASI");
    k.SatisTutari = para(s, "SATIS_TUTARI_NET");
    k.SatisKDV = para(s, "SATIS_K_D_V");
    k.HesKDVHesapKodu = metin(s, "HES_KDV_HESAP_KODU");
    k.KarHesapKodu = metin(s, "KAR_HESAP_KODU");
    k.ZararHesapKodu = metin(s, "ZARAR_HESAP_KODU");
    k.OzelFonlarHesapKodu = metin(s, "OZEL_FONLAR_HESAP_KODU");
    k.KKEdilmeyenKisim = reel(s, "K_K_EDILMEYEN_KISIM");
    k.KKEGiderHesapKodu = metin(s, "KKE_GIDER_HESAP_KODU");
    k.KKEGider950HesapKodu = metin(s, "KKE_GIDER_950_HESAP_KODU");
    k.KKEGider951HesapKodu = metin(s, "KKE_GIDER_951_HESAP_KODU");
    k.Notlar = metin(s, "NOTLAR");
    k.YenidenDegerleme = MantiksalDegerOku(s("Y_DEGERLEME_YAPILSIN"));
    k.MDVHesapKodu = metin(s, "MDV_Y_DEGER_HESAP_KODU");
    k.AlisEntegreKodu = para(s, "ALIS_ENTEGRE_KODU");
    k.SatisEntegreKodu = para(s, "SATIS_ENTEGRE_KODU");
}

QString firmaKodu(const TCalismaBaglami &b)
{
    return b.FirmaKodu.trimmed().left(8);
}

// The firm's rows of a statement's condition, in table order.
QList<TSabitKiymet> satirlar(const TCalismaBaglami &b, const QString &kosul,
                             const std::function<void(TSorgu &)> &parametreler,
                             const QString &sira = u"ID"_s)
{
    TVeritabani *vt = SabVeritabani(b);
    TTransaction t(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &t);
    s.SetSQL(u"SELECT * FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU=:FIRMA"_s + kosul + u" ORDER BY "_s + sira);
    s.ParamByName(u"FIRMA"_s).SetValue(firmaKodu(b));
    if (parametreler)
        parametreler(s);
    QList<TSabitKiymet> l;
    s.ExecQuery();
    const TSabAlanlar alanlar(s);
    for (; !s.Eof(); s.Next()) {
        TSabitKiymet k;
        satirOku(alanlar, k);
        l << k;
    }
    s.Close();
    t.Commit();
    return l;
}

// Writes the row of the code: changed when it exists, else appended.
void satirYaz(TVeritabani &vt, TTransaction &t, const QString &firma, const TSabitKiymet &k)
{
    const QList<TAlan> a = alanlar(k);
    TSorgu var(&vt, &t);
    var.SetSQL(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_KODU=:KOD"_s);
    var.ParamByName(u"FIRMA"_s).SetValue(firma);
    var.ParamByName(u"KOD"_s).SetValue(k.DemirbasKodu.trimmed());
    var.ExecQuery();
    const bool mevcut = !var.Eof() && var.Value(0).toInt() > 0;
    var.Close();
    QStringList adlar, degerler;
    for (const TAlan &x : a) {
        const QString ad = QString::fromLatin1(x.Ad);
        adlar << ad;
        degerler << (mevcut ? ad + u"=:"_s + ad : u":"_s + ad);
    }
    TSorgu s(&vt, &t);
    if (mevcut)
        s.SetSQL(u"UPDATE PEL_SABIT_KIYMET SET "_s + degerler.join(u", "_s) +
                 u" WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_KODU=:ESKIKOD"_s);
    else
        s.SetSQL(u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, "_s + adlar.join(u", "_s) + u") VALUES (:FIRMA, "_s +
                 degerler.join(u", "_s) + u")"_s);
    s.ParamByName(u"FIRMA"_s).SetValue(firma);
    if (mevcut)
        s.ParamByName(u"ESKIKOD"_s).SetValue(k.DemirbasKodu.trimmed());
    for (const TAlan &x : a)
        s.ParamByName(QString::fromLatin1(x.Ad)).SetValue(x.Deger);
    s.ExecQuery();
}

void numaraYaz(TVeritabani &vt, TTransaction &t, const QString &firma, const QString &kod, const char *alan,
               Currency no)
{
    TSorgu s(&vt, &t);
    s.SetSQL(u"UPDATE PEL_SABIT_KIYMET SET "_s + QString::fromLatin1(alan) +
             u"=:NO WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_KODU=:KOD"_s);
    s.ParamByName(u"NO"_s).SetValue(SabPara(no));
    s.ParamByName(u"FIRMA"_s).SetValue(firma);
    s.ParamByName(u"KOD"_s).SetValue(kod);
    s.ExecQuery();
}

void oncekiDonemYaz(TVeritabani &vt, TTransaction &t, const QString &firma, const QString &kod, int yil,
                    const TOncekiDonemBilgisi &o)
{
    TSorgu var(&vt, &t);
    var.SetSQL(u"SELECT ID FROM PEL_SABIT_KIYMET_AMORTIS WHERE FIRMA_KODU=:FIRMA AND DEMIRBAS_KODU=:KOD AND "
               "TARIH=:TARIH ORDER BY ID"_s);
    var.ParamByName(u"FIRMA"_s).SetValue(firma);
    var.ParamByName(u"KOD"_s).SetValue(kod);
    var.ParamByName(u"TARIH"_s).SetValue(YilSonu(yil - 1));
    var.ExecQuery();
    const int id = var.Eof() ? 0 : var.Value(0).toInt();
    var.Close();
    TSorgu s(&vt, &t);
    const QString degerler =
        u"ENVANTER_DEGERI=:ENV, YENI_DEMIRBAS_DEGERI=:ENV, BIRIKMIS_AMORTISMAN=:BIR, YENI_B_AMORTISMAN_TUTARI=:BIR, "
        "D_BAS_Y_DEGER_ARTIS_FONU=:DBYD, YENI_D_BAS_Y_DEGER_FONU=:DBYD, B_A_Y_DEGER_ARTIS_FONU=:BAYD, "
        "YENI_B_A_Y_DEGERLEME_FONU=:BAYD, YENI_D_BAS_ENF_ARTIS_FONU=:DBE, YENI_B_A_ENF_ARTIS_FONU=:BAE"_s;
    if (id) {
        s.SetSQL(u"UPDATE PEL_SABIT_KIYMET_AMORTIS SET "_s + degerler + u" WHERE ID=:ID"_s);
        s.ParamByName(u"ID"_s).SetValue(id);
    } else {
        s.SetSQL(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, OZEL_KOD, "
                 "ENVANTER_DEGERI, YENI_DEMIRBAS_DEGERI, BIRIKMIS_AMORTISMAN, YENI_B_AMORTISMAN_TUTARI, "
                 "D_BAS_Y_DEGER_ARTIS_FONU, YENI_D_BAS_Y_DEGER_FONU, B_A_Y_DEGER_ARTIS_FONU, "
                 "YENI_B_A_Y_DEGERLEME_FONU, YENI_D_BAS_ENF_ARTIS_FONU, YENI_B_A_ENF_ARTIS_FONU) VALUES (:FIRMA, "
                 ":KOD, :TARIH, 1, :ENV, :ENV, :BIR, :BIR, :DBYD, :DBYD, :BAYD, :BAYD, :DBE, :BAE)"_s);
        s.ParamByName(u"FIRMA"_s).SetValue(firma);
        s.ParamByName(u"KOD"_s).SetValue(kod);
        s.ParamByName(u"TARIH"_s).SetValue(YilSonu(yil - 1));
    }
    s.ParamByName(u"ENV"_s).SetValue(SabPara(o.EnvanterDegeri));
    s.ParamByName(u"BIR"_s).SetValue(SabPara(o.Birikmis));
    s.ParamByName(u"DBYD"_s).SetValue(SabPara(o.DBasYDArtisi));
    s.ParamByName(u"BAYD"_s).SetValue(SabPara(o.BAYDArtisi));
    s.ParamByName(u"DBE"_s).SetValue(SabPara(o.DBasEnfArtisi));
    s.ParamByName(u"BAE"_s).SetValue(SabPara(o.BAEnfArtisi));
    s.ExecQuery();
}

bool bos(const QString &s)
{
    return s.trimmed().isEmpty();
}

} // namespace

bool SabitKiymetOku(const TCalismaBaglami &Baglam, const QString &kod, TSabitKiymet &kart)
{
    const QList<TSabitKiymet> l = satirlar(Baglam, u" AND DEMIRBAS_KODU=:KOD"_s,
                                           [&](TSorgu &s) { s.ParamByName(u"KOD"_s).SetValue(kod.trimmed()); });
    if (l.isEmpty())
        return false;
    kart = l.first();
    return true;
}

QList<TSabitKiymet> SabitKiymetleriOku(const TCalismaBaglami &Baglam)
{
    return satirlar(Baglam, QString(), {}, u"ALIS_TARIHI DESC, ID"_s);
}

bool SabitKiymetVarMi(const TCalismaBaglami &Baglam, const QString &kod)
{
    TSabitKiymet k;
    return SabitKiymetOku(Baglam, kod, k);
}

QString KodArtir(const QString &metin)
{
    int ilk = -1;
    for (int i = 0; i < metin.size(); ++i)
        if (metin.at(i).isDigit() && metin.at(i).unicode() < 128) {
            ilk = i;
            break;
        }
    if (ilk < 0)
        return metin + u"0001"_s;
    int son = ilk;
    while (son < metin.size() && metin.at(son).isDigit() && metin.at(son).unicode() < 128)
        ++son;
    const QString onEk = metin.left(ilk), sayi = metin.mid(ilk, son - ilk), sonEk = metin.mid(son);
    const int genislik = int(sayi.size());
    // the run's value + 1 in the run's width: only the rightmost digits stay, so 9999 turns to 0000
    QString yeni;
    int elde = 1;
    for (int i = genislik - 1; i >= 0; --i) {
        int r = sayi.at(i).digitValue() + elde;
        elde = r / 10;
        yeni.prepend(QChar(u'0' + r % 10));
    }
    return onEk + yeni + sonEk;
}

bool IktisadiKiymetBul(const TCalismaBaglami &Baglam, const QString &madde, TIktisadiKiymet &kiymet)
{
    TVeritabani *vt = SabVeritabani(Baglam);
    TTransaction t(vt, KisaOkumaParametreleri());
    TSorgu s(vt, &t);
    // the firm's own entry before the shared one
    s.SetSQL(u"SELECT FAYDALI_OMUR, ORAN, ACIKLAMA FROM PEL_ISL_DBS_KODLAR WHERE VARLIK_TURU='iktisadi_kiymet' AND "
             "MADDE=:MADDE AND (FIRMA_KODU IS NULL OR TRIM(FIRMA_KODU)='' OR FIRMA_KODU=:FIRMA) AND "
             "COALESCE(SILINDI, 0)=0 ORDER BY FIRMA_KODU DESC NULLS LAST, ID"_s);
    s.ParamByName(u"MADDE"_s).SetValue(madde.trimmed());
    s.ParamByName(u"FIRMA"_s).SetValue(firmaKodu(Baglam));
    s.ExecQuery();
    const bool var = !s.Eof();
    if (var) {
        kiymet.FaydaliOmur = s.Value(0).toInt();
        kiymet.Oran = s.Value(1).isNull() ? 0.0 : s.Value(1).toDouble();
        kiymet.Aciklama = s.Value(2).toString().trimmed();
    }
    s.Close();
    t.Commit();
    return var;
}

QString GruptakiSonKod(const TCalismaBaglami &Baglam, const QString &grup)
{
    QString enBuyuk;
    for (const TSabitKiymet &k :
         satirlar(Baglam, u" AND DEMIRBAS_GRUBU=:GRUP"_s,
                  [&](TSorgu &s) { s.ParamByName(u"GRUP"_s).SetValue(grup.trimmed()); }))
        if (k.DemirbasKodu > enBuyuk)
            enBuyuk = k.DemirbasKodu;
    return enBuyuk;
}

QString SabitKiymetKoduDuzelt(const QString &kod)
{
    return GecersizDosyaKarakterleriniDegistir(kod, u'_').replace(u'.', u' ');
}

TKartAcilisi KartAcilisi(const TSabitKiymet &k)
{
    TKartAcilisi a;
    a.Yeni = false;
    a.SatisTuru = k.SatisTuru;
    a.AlisTutari = k.AlisTutari;
    a.AlisKDV = k.AlisKDV;
    a.AlisTarihi = k.AlisTarihi;
    a.SatisTutari = k.SatisTutari;
    a.SatisKDV = k.SatisKDV;
    a.SatisTarihi = k.SatisTarihi;
    a.AlisEntegreKodu = k.AlisEntegreKodu;
    a.SatisEntegreKodu = k.SatisEntegreKodu;
    return a;
}

bool AlisEntegreGerekli(const TSabitKiymet &k, const TKartAcilisi &a, bool yeniden, int yil)
{
    const bool degisti = k.AlisTutari != a.AlisTutari || k.AlisKDV != a.AlisKDV || k.AlisTarihi != a.AlisTarihi;
    return (yeniden || degisti) && k.AlisTarihi.isValid() && k.AlisTarihi.year() == yil &&
           (k.AlisTutari != Currency() || k.AlisKDV != Currency());
}

bool SatisEntegreGerekli(const TSabitKiymet &k, const TKartAcilisi &a, bool yeniden, int yil)
{
    const bool degisti = k.SatisTutari != a.SatisTutari || k.SatisKDV != a.SatisKDV ||
                         k.SatisTarihi != a.SatisTarihi || k.SatisTuru != a.SatisTuru;
    return k.SatisTuru == 1 && (yeniden || degisti) && k.SatisTarihi.isValid() && k.SatisTarihi.year() == yil;
}

bool HurdaEntegreGerekli(const TSabitKiymet &k, const TKartAcilisi &a, bool yeniden, int yil)
{
    return k.SatisTuru == 2 && (yeniden || k.SatisTarihi != a.SatisTarihi || k.SatisTuru != a.SatisTuru) &&
           k.SatisTarihi.isValid() &&
           k.SatisTarihi.year() == yil;
}

QList<TKartMesaji> BilgileriKontrolEt(const TCalismaBaglami &Baglam, const TSabitKiymet &k, const TKartAcilisi &a,
                                      int defterTuru, bool satisYeniden)
{
    QList<TKartMesaji> l;
    const QString eksik = u"EKSİK BİLGİ"_s;
    const auto doldurunuz = [](const QString &alan) {
        return u"\"%1\" bölümünü doldurmanız gerekmektedir."_s.arg(alan);
    };
    // the required fields: only the first that is empty speaks, the chain goes on after it
    if (bos(k.DemirbasKodu))
        l << TKartMesaji{u"Lütfen \"Sabit Kıymet Kodu\" bölümünü doldurunuz."_s, u"EKSİK BİLGİ !"_s, kaKod};
    else if (bos(k.HesapKodu))
        l << TKartMesaji{u"Lütfen \"Hesap Kodu\" bölümünü doldurunuz."_s, u"EKSİK BİLGİ !"_s, kaHesapKodu};
    else if (!k.AlisTarihi.isValid())
        l << TKartMesaji{u"Lütfen \"Alış Tarihi\" bölümünü doldurunuz."_s, u"EKSİK BİLGİ !"_s, kaAlisTarihi};

    const bool muhasebe = defterTuru != 2;
    if (muhasebe && bos(k.IndKDVHesapKodu))
        return l << TKartMesaji{doldurunuz(u"İnd.KDV Hesap Kodu"_s), eksik, kaIndKDV};
    if (bos(k.AmortismanKodu))
        return l << TKartMesaji{doldurunuz(u"ATIK Kodu"_s), eksik, kaAmortismanKodu};
    if (bos(k.AmortismanGideriHesapKodu))
        return l << TKartMesaji{doldurunuz(u"Amortisman Gideri Hesap Kodu"_s), eksik, kaGiderHesabi};
    if (k.Oran == 0)
        return l << TKartMesaji{u"Amortisman Oranını tanımlamanız gerekmektedir."_s, eksik, kaOran};
    if (!muhasebe) {
        if (k.Yontem == 1)
            return l << TKartMesaji{u"Hızlandırılmış amortisman yalnızca birinci sınıf defterlerde kullanılabilir."_s,
                                    u"DİKKAT !"_s, kaYontem, true};
    } else {
        if (bos(k.BAmortismanHesapKodu))
            return l << TKartMesaji{doldurunuz(u"Birikmiş Amortisman Hesap Kodu"_s), eksik, kaBAmortisman};
        Currency odeme;
        for (const Currency &c : k.OdemeTutarlari)
            odeme += c;
        if (ParaYuvarla(odeme, Baglam.Yil) != ParaYuvarla(k.AlisTutari + k.AlisKDV, Baglam.Yil))
            return l << TKartMesaji{u"Ödeme tutarları toplamı fatura toplamını tutmuyor.\nLütfen ödeme tutarlarını "
                                    "dikkatli girin."_s,
                                    u"YANLIŞ BİLGİ"_s, kaOdeme};
        if (bos(k.OdemeHesaplari[0] + k.OdemeHesaplari[1] + k.OdemeHesaplari[2]))
            return l << TKartMesaji{u"En az bir adet ödeme yeri tanımlamanız\nve ödeme tutarı girmeniz "
                                    "gerekmektedir."_s,
                                    u"ESİK BİLGİ"_s, kaOdeme};
        if (k.SatisTuru == 2 && !k.SatisTarihi.isValid())
            return l << TKartMesaji{u"Sabit kıymetin hurdaya ayrılabilmesi için \"Hurdaya Ayrılma Tarihi\" "
                                    "bölümünü doldurmanız gerekmektedir"_s,
                                    eksik, kaSatisTarihi};
        // a sale without its date is asked for the date: without it the posting could never be due
        if (k.SatisTuru == 1 && k.SatisTutari + k.SatisKDV != Currency() &&
            (!k.SatisTarihi.isValid() || SatisEntegreGerekli(k, a, satisYeniden, Baglam.Yil))) {
            if (!k.SatisTarihi.isValid())
                return l << TKartMesaji{u"\"Satış Tarihi\" bölümünü dorlurmanız gerekmektedir."_s, eksik,
                                        kaSatisTarihi};
            if (bos(k.HesKDVHesapKodu))
                return l << TKartMesaji{doldurunuz(u"Hes.KDV Hesap Kodu"_s), eksik, kaHesKDV};
            Currency tahsil;
            for (const Currency &c : k.TahsilTutarlari)
                tahsil += c;
            if (ParaYuvarla(tahsil, Baglam.Yil) != ParaYuvarla(k.SatisTutari + k.SatisKDV, Baglam.Yil))
                return l << TKartMesaji{u"Tahsilat tutarları toplamı satış toplamını tutmuyor.\nLütfen tahsil "
                                        "tutarlarını dikkatli girin."_s,
                                        u"YANLIŞ BİLGİ"_s, kaTahsilat};
            if (bos(k.TahsilHesaplari[0] + k.TahsilHesaplari[1] + k.TahsilHesaplari[2]))
                return l << TKartMesaji{u"En az bir adet tahsilat hesap kodu tanımlamanız\nve tahsilat tutarı "
                                        "girmeniz gerekmektedir."_s,
                                        u"ESİK BİLGİ"_s, kaTahsilat};
        }
    }
    if (a.Yeni && !bos(k.DemirbasKodu) && SabitKiymetVarMi(Baglam, k.DemirbasKodu))
        l << TKartMesaji{u"\"%1\" kodu daha önceden kullanılmış.\nLütfen başka bir demirbaş kodu kullanın."_s.arg(
                             k.DemirbasKodu.trimmed()),
                         u"DİKKAT"_s, kaKod};
    return l;
}

QString SatisYapilamadiMesaji()
{
    return u"Yıllık amortisman hesaplanmadığı için satış/hurdaya ayırma işlemine ait muhasebe kaydı "
           "gerçekleştirilemiyor. Lütfen sorunu düzeltmek için Dönem Amortismanlarını Hesapla bölümünü kullanınız."_s;
}

TCikisDegerleri CikisDegerleriniHesapla(const TCalismaBaglami &Baglam, const TSabitKiymet &k)
{
    TCikisDegerleri c;
    TDemirbaslar liste;
    liste.Oku(Baglam, k.DemirbasKodu);
    const TDemirbasBilgisi *d = liste.DemirbasBul(k.DemirbasKodu.trimmed());
    if (!d)
        return c;
    const TDemirbasDonemBilgisi *p = d->DonemBul(YilSonu(std::min(d->SonYil, Baglam.Yil)));
    if (!p)
        return c;
    c.KayitVar = true;
    // the card's amounts as they are being saved, in the year's money
    const bool cevir = Baglam.Yil >= 2005 && k.AlisTarihi.isValid() && k.AlisTarihi.year() <= 2004;
    const auto tl = [cevir](Currency a) { return cevir ? EskiTLdenYeniTLye(a) : a; };
    c.Maliyet = tl(k.AlisTutari);
    c.Birikmis = p->BirikmisAmortisman + p->OCA_MAR_Amortisman + p->NIS_HAZ_Amortisman + p->TEM_EYL_Amortisman;
    c.NetDeger = c.Maliyet - c.Birikmis;
    // the sale is in the money of its own year: one typed in 2005 or later of an old-lira asset is not divided
    const bool satisEski = Baglam.Yil >= 2005 && k.SatisTarihi.isValid() && k.SatisTarihi.year() <= 2004;
    c.SatisTutari = satisEski ? EskiTLdenYeniTLye(k.SatisTutari) : k.SatisTutari;
    c.SatisKDV = satisEski ? EskiTLdenYeniTLye(k.SatisKDV) : k.SatisKDV;
    return c;
}

TOncekiDonemBilgisi OncekiDonemOku(const TCalismaBaglami &Baglam, const TSabitKiymet &k)
{
    TOncekiDonemBilgisi o;
    if (!k.AlisTarihi.isValid() || k.AlisTarihi.year() >= Baglam.Yil)
        return o;
    TDemirbaslar liste;
    liste.Oku(Baglam, k.DemirbasKodu);
    const TDemirbasBilgisi *d = liste.DemirbasBul(k.DemirbasKodu.trimmed());
    const TDemirbasDonemBilgisi *p = d ? d->DonemBul(YilSonu(Baglam.Yil - 1)) : nullptr;
    if (!p)
        return o;
    o.EnvanterDegeri = p->YeniDemirbasDegeri;
    o.Birikmis = p->YeniBirikmisAmortisman;
    o.DBasYDArtisi = p->YeniDBasYDArtisi;
    o.BAYDArtisi = p->YeniBAYDArtisi;
    o.DBasEnfArtisi = p->YeniDBasEnfArtisi;
    o.BAEnfArtisi = p->YeniBAEnfArtisi;
    return o;
}

namespace {

enum TKartFisi { kfAlis, kfSatis, kfHurda };

// The rows a voucher of the card holds: those of the same date, document and tax number when both are given,
// else the card's own; the card as being saved stands in for its stored row.
QList<TSabitKiymet> ayniFaturadakiler(const TCalismaBaglami &b, const TSabitKiymet &kart, TKartFisi tur)
{
    const QDate tarih = tur == kfAlis ? kart.AlisTarihi : kart.SatisTarihi;
    const QString belge = (tur == kfAlis ? kart.BelgeNo : kart.SatisBelgeNo).trimmed();
    const QString vergi = (tur == kfAlis ? kart.SaticiVergiNo : kart.SatisVergiNo).trimmed();
    QList<TSabitKiymet> l;
    if (tur != kfHurda && !belge.isEmpty() && !vergi.isEmpty()) {
        const QString kosul = tur == kfAlis ? u" AND ALIS_TARIHI=:T AND BELGE_NO=:B AND SATICI_FIRMA_V_NO=:V"_s
                                            : u" AND SATIS_HURDA_TARIHI=:T AND SATIS_BELGE_NO=:B AND SATIS_VERGI_NO=:V"_s;
        for (const TSabitKiymet &k : satirlar(b, kosul, [&](TSorgu &s) {
                 s.ParamByName(u"T"_s).SetValue(tarih);
                 s.ParamByName(u"B"_s).SetValue(belge.left(tur == kfAlis ? 16 : 12));
                 s.ParamByName(u"V"_s).SetValue(vergi.left(11));
             }))
            if (k.DemirbasKodu != kart.DemirbasKodu.trimmed() && (tur == kfAlis || k.SatisTuru == 1))
                l << k;
    }
    l.prepend(kart);
    return l;
}

struct TFisHazirligi
{
    std::unique_ptr<TEntegrasyon> Fis;
    // The rows that now point at the voucher, and the numbers they held before (other vouchers that go).
    QStringList Kodlar;
    QList<Currency> Eskiler;
};

void basligiHazirla(TEntegrasyon &e, const TSabitKiymet &kart, TKartFisi tur, bool muhasebe, bool hataUyarisi)
{
    e.HataUyarisi = hataUyarisi;
    e.DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
    e.SabitKiymetKodu = kart.DemirbasKodu.trimmed();
    e.OzelFisKodu = tur == kfAlis ? 17 : 19;
    if (tur == kfAlis) {
        e.FisAciklamasi = u"SABİT KIYMET ALIŞI - "_s + kart.SaticiAdi.trimmed();
        e.SetBelgeTuruDegeri(qint16(kart.BelgeTuru));
        e.BelgeNo = kart.BelgeNo.trimmed();
        e.FisTarihi = kart.AlisTarihi;
        e.TCVergiNo = kart.SaticiVergiNo.trimmed();
    } else if (tur == kfSatis) {
        e.FisAciklamasi = u"SABİT KIYMET SATIŞI - "_s + kart.SatisAciklamasi.trimmed();
        e.SetBelgeTuruDegeri(qint16(kart.SatisBelgeTuru));
        e.BelgeNo = kart.SatisBelgeNo.trimmed();
        e.FisTarihi = kart.SatisTarihi;
        e.TCVergiNo = kart.SatisVergiNo.trimmed();
    } else {
        e.FisAciklamasi = u"SABİT KIYMETİN HURDAYA AYRILMASI - "_s + kart.DemirbasAdi.trimmed();
        e.SetBelgeTuru(btYok);
        e.FisTarihi = kart.SatisTarihi;
    }
    e.BelgeTarihi = e.FisTarihi;
}

void borc(TEntegrasyon &e, const QString &hesap, Currency tutar)
{
    if (tutar <= Currency())
        return;
    e.FisMaddeleri.SatirEkle(hesap.trimmed(), QString(), tutar, Currency());
    e.HesapKoduListesi << hesap.trimmed();
}

void alacak(TEntegrasyon &e, const QString &hesap, Currency tutar)
{
    if (tutar <= Currency())
        return;
    e.FisMaddeleri.SatirEkle(hesap.trimmed(), QString(), Currency(), tutar);
    e.HesapKoduListesi << hesap.trimmed();
}

void isletmeSatiri(TEntegrasyon &e, const QString &hesap, Currency net, Currency kdv)
{
    if (net + kdv <= Currency())
        return;
    e.FisMaddeleri.SatirEkle(hesap.trimmed(), QString(), net, kdv, QString(), Currency(), Currency());
    e.HesapKoduListesi << hesap.trimmed();
}

} // namespace

TKartKaydi SabitKiymetKaydet(const TCalismaBaglami &Baglam, TSabitKiymet &kart, TKartAcilisi &acilis,
                             const TOncekiDonemBilgisi &oncekiDonem, bool alisYeniden, bool satisYeniden,
                             bool hataUyarisi)
{
    TKartKaydi sonuc;
    const int Y = Baglam.Yil;
    const QString firma = firmaKodu(Baglam);
    kart.DemirbasKodu = kart.DemirbasKodu.trimmed().left(20);
    try {
        const bool muhasebe = SabitKiymetDefterTuru(Baglam) != 2;
        const bool alis = AlisEntegreGerekli(kart, acilis, alisYeniden, Y);
        const bool hurda = HurdaEntegreGerekli(kart, acilis, satisYeniden, Y);
        const bool satis = SatisEntegreGerekli(kart, acilis, satisYeniden, Y);
        const bool oncekiYaz = oncekiDonem.Kaydet && kart.AlisTarihi.isValid() && kart.AlisTarihi.year() < Y;

        // the exit values first: a sale or scrapping without the year's depreciation posts nothing
        TCikisDegerleri cikis;
        if (satis || hurda) {
            cikis = CikisDegerleriniHesapla(Baglam, kart);
            if (!cikis.KayitVar) {
                sonuc.Hata = SatisYapilamadiMesaji();
                sonuc.HataBasligi = u"SATIŞ YAPILAMADI"_s;
                return sonuc;
            }
        }

        std::vector<TFisHazirligi> fisler;
        Currency alisNo = kart.AlisEntegreKodu, satisNo = kart.SatisEntegreKodu;
        // rows whose number changes with the voucher they now share
        const auto satirlariTopla = [&](TFisHazirligi &h, const QList<TSabitKiymet> &l, bool alisFisi,
                                        Currency &no) {
            // the voucher keeps the card's number, else that of another row of the invoice
            if (no == Currency())
                for (const TSabitKiymet &k : l)
                    if ((alisFisi ? k.AlisEntegreKodu : k.SatisEntegreKodu) != Currency()) {
                        no = alisFisi ? k.AlisEntegreKodu : k.SatisEntegreKodu;
                        break;
                    }
            for (const TSabitKiymet &k : l) {
                h.Kodlar << k.DemirbasKodu;
                const Currency eski = alisFisi ? k.AlisEntegreKodu : k.SatisEntegreKodu;
                if (eski != Currency() && eski != no && !h.Eskiler.contains(eski))
                    h.Eskiler << eski;
            }
        };

        if (alis) {
            TFisHazirligi h;
            h.Fis = std::make_unique<TEntegrasyon>(Baglam);
            TEntegrasyon &e = *h.Fis;
            basligiHazirla(e, kart, kfAlis, muhasebe, hataUyarisi);
            const QList<TSabitKiymet> l = ayniFaturadakiler(Baglam, kart, kfAlis);
            satirlariTopla(h, l, true, alisNo);
            e.EntegreNo = alisNo;
            if (muhasebe) {
                e.FisTipi = eftMahsup;
                for (const TSabitKiymet &k : l) {
                    borc(e, k.HesapKodu, k.AlisTutari);
                    borc(e, k.IndKDVHesapKodu, k.AlisKDV);
                    for (int i = 0; i < 3; ++i)
                        alacak(e, k.OdemeHesaplari[size_t(i)], k.OdemeTutarlari[size_t(i)]);
                }
            } else {
                e.FisTipi = eftGider;
                for (const TSabitKiymet &k : l)
                    isletmeSatiri(e, k.HesapKodu, Currency(), k.AlisKDV);
            }
            fisler.push_back(std::move(h));
        }

        // a sale or scrapping: the card's own values; other rows of the invoice from their stored values
        const auto satisDegerleri = [&](const TSabitKiymet &k) {
            return k.DemirbasKodu == kart.DemirbasKodu ? cikis : CikisDegerleriniHesapla(Baglam, k);
        };
        bool hurdaSil = false;
        if (hurda) {
            if (muhasebe) {
                TFisHazirligi h;
                h.Fis = std::make_unique<TEntegrasyon>(Baglam);
                TEntegrasyon &e = *h.Fis;
                basligiHazirla(e, kart, kfHurda, true, hataUyarisi);
                satirlariTopla(h, {kart}, false, satisNo);
                e.EntegreNo = satisNo;
                e.FisTipi = eftMahsup;
                borc(e, kart.BAmortismanHesapKodu, cikis.Birikmis);
                borc(e, kart.ZararHesapKodu, cikis.NetDeger);
                alacak(e, kart.HesapKodu, cikis.Maliyet);
                fisler.push_back(std::move(h));
            } else {
                // the single-entry book has no voucher for scrapping: the earlier sale vouchers go
                hurdaSil = true;
            }
        } else if (satis) {
            const QList<TSabitKiymet> l = ayniFaturadakiler(Baglam, kart, kfSatis);
            QList<TCikisDegerleri> degerler;
            for (const TSabitKiymet &k : l)
                degerler << satisDegerleri(k);
            TFisHazirligi h;
            h.Fis = std::make_unique<TEntegrasyon>(Baglam);
            satirlariTopla(h, l, false, satisNo);
            if (!muhasebe && satisNo == Currency()) {
                // the income and the expense voucher share one number, drawn before either is written
                satisNo = BuroEntegreNumarasiAl(Baglam);
                if (satisNo < Currency()) {
                    sonuc.Hata = u"Entegrasyon numarası alınamadı."_s;
                    return sonuc;
                }
            }
            TEntegrasyon &e = *h.Fis;
            basligiHazirla(e, kart, kfSatis, muhasebe, hataUyarisi);
            e.EntegreNo = satisNo;
            if (muhasebe) {
                e.FisTipi = eftMahsup;
                for (int r = 0; r < l.size(); ++r) {
                    const TSabitKiymet &k = l.at(r);
                    const TCikisDegerleri &c = degerler.at(r);
                    for (int i = 0; i < 3; ++i)
                        borc(e, k.TahsilHesaplari[size_t(i)], k.TahsilTutarlari[size_t(i)]);
                    borc(e, k.BAmortismanHesapKodu, c.Birikmis);
                    borc(e, k.ZararHesapKodu, c.NetDeger);
                    alacak(e, k.HesapKodu, c.Maliyet);
                    alacak(e, k.KarHesapKodu, c.SatisTutari);
                    alacak(e, k.HesKDVHesapKodu, c.SatisKDV);
                }
                fisler.push_back(std::move(h));
            } else {
                e.FisTipi = eftGelir;
                for (int r = 0; r < l.size(); ++r)
                    isletmeSatiri(e, l.at(r).KarHesapKodu, degerler.at(r).SatisTutari, degerler.at(r).SatisKDV);
                TFisHazirligi g;
                g.Fis = std::make_unique<TEntegrasyon>(Baglam);
                basligiHazirla(*g.Fis, kart, kfSatis, false, hataUyarisi);
                g.Fis->EntegreNo = satisNo;
                g.Fis->FisTipi = eftGider;
                for (int r = 0; r < l.size(); ++r)
                    isletmeSatiri(*g.Fis, l.at(r).ZararHesapKodu, degerler.at(r).NetDeger, Currency());
                g.Kodlar = h.Kodlar;
                fisler.push_back(std::move(h));
                fisler.push_back(std::move(g));
            }
        }

        // vouchers without a line are not saved; their number still goes to the rows
        std::vector<TFisHazirligi> yazilacak;
        for (TFisHazirligi &h : fisler)
            if (h.Fis->FisMaddeleri.Count() > 0)
                yazilacak.push_back(std::move(h));
        const bool alisYazilir = std::any_of(yazilacak.begin(), yazilacak.end(),
                                             [](const TFisHazirligi &h) { return h.Fis->OzelFisKodu == 17; });
        const bool satisYazilir = std::any_of(yazilacak.begin(), yazilacak.end(),
                                              [](const TFisHazirligi &h) { return h.Fis->OzelFisKodu == 19; });

        // the module's rows: the card, the previous-period record and the numbers of the invoice's rows
        TSabitKiymet yazilan = kart;
        QStringList alisKodlari, satisKodlari;
        for (const TFisHazirligi &h : yazilacak)
            (h.Fis->OzelFisKodu == 17 ? alisKodlari : satisKodlari) << h.Kodlar;
        Currency yazilanAlis = alisNo, yazilanSatis = satisNo;
        const auto modulSatirlari = [&](TVeritabani &vt, TTransaction &t) {
            TSabitKiymet k = yazilan;
            k.AlisEntegreKodu = yazilanAlis;
            k.SatisEntegreKodu = yazilanSatis;
            satirYaz(vt, t, firma, k);
            for (const QString &kod : alisKodlari)
                if (kod != k.DemirbasKodu)
                    numaraYaz(vt, t, firma, kod, "ALIS_ENTEGRE_KODU", yazilanAlis);
            for (const QString &kod : satisKodlari)
                if (kod != k.DemirbasKodu)
                    numaraYaz(vt, t, firma, kod, "SATIS_ENTEGRE_KODU", yazilanSatis);
            if (oncekiYaz)
                oncekiDonemYaz(vt, t, firma, k.DemirbasKodu, Y, oncekiDonem);
        };

        QList<QPair<Currency, qint16>> gidenler;
        if (yazilacak.empty() && !hurdaSil) {
            TVeritabani *vt = SabVeritabani(Baglam);
            TTransaction t(vt, KisaYazmaParametreleri());
            try {
                modulSatirlari(*vt, t);
                t.Commit();
            } catch (...) {
                t.SessizGeriAl();
                throw;
            }
        } else if (hurdaSil) {
            if (satisNo == Currency())
                satisNo = BuroEntegreNumarasiAl(Baglam);
            yazilanSatis = satisNo;
            // both sides of the earlier sale go with the row written in the first removal's transaction
            TEntegrasyon gelir(Baglam), gider(Baglam);
            for (TEntegrasyon *e : {&gelir, &gider}) {
                e->HataUyarisi = hataUyarisi;
                e->DefterTipi = edtIsletme;
                e->FisTipi = e == &gelir ? eftGelir : eftGider;
                e->EntegreNo = satisNo;
                e->OzelFisKodu = 19;
            }
            gelir.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
                modulSatirlari(vt, t);
                return true;
            };
            if (!gelir.FisSil() || !gider.FisSil()) {
                sonuc.Hata = gelir.HataMesaji() + gider.HataMesaji();
                return sonuc;
            }
        } else {
            for (TFisHazirligi &h : yazilacak)
                for (const Currency &no : h.Eskiler)
                    if (!gidenler.contains(qMakePair(no, h.Fis->OzelFisKodu)))
                        gidenler << qMakePair(no, h.Fis->OzelFisKodu);
            // numbers drawn by the save reach the rows through the vouchers as written
            for (size_t i = 0; i < yazilacak.size(); ++i) {
                TEntegrasyon *e = yazilacak[i].Fis.get();
                const bool son = i + 1 == yazilacak.size();
                e->ModulYazimi = [&, e, son](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &l) {
                    const Currency no = l.isEmpty() ? e->EntegreNo : l.first().EntegreNo;
                    (e->OzelFisKodu == 17 ? yazilanAlis : yazilanSatis) = no;
                    if (son)
                        modulSatirlari(vt, t);
                    return true;
                };
            }
            QList<TEntegrasyon *> l;
            for (TFisHazirligi &h : yazilacak)
                l << h.Fis.get();
            const bool tamam = l.size() == 1 ? l.first()->Kaydet() : TEntegrasyon::BirlikteKaydet(l);
            if (!tamam) {
                QStringList hatalar;
                for (TEntegrasyon *e : l)
                    if (!e->HataMesaji().isEmpty())
                        hatalar << e->HataMesaji();
                sonuc.Hata = u"Muhasebe kaydı yapılamadı; sabit kıymet kaydedilmedi.\n"_s + hatalar.join(u'\n');
                sonuc.HataBasligi = u"KAYIT YAPILMADI !"_s;
                return sonuc;
            }
        }
        kart.AlisEntegreKodu = yazilanAlis;
        kart.SatisEntegreKodu = yazilanSatis;
        // the vouchers other rows of the invoice held before they joined this one
        for (const auto &[no, kod] : gidenler)
            for (TEntegrasyonFisTipi tip : muhasebe ? QList{eftMahsup} : QList{eftGider, eftGelir}) {
                TEntegrasyon sil(Baglam);
                sil.HataUyarisi = false;
                sil.DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
                sil.FisTipi = tip;
                sil.EntegreNo = no;
                sil.OzelFisKodu = kod;
                sil.FisSil();
            }
        acilis = KartAcilisi(kart);
        sonuc.Kaydedildi = true;
        sonuc.AlisEntegre = alisYazilir;
        sonuc.SatisEntegre = satisYazilir || hurdaSil;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = u"Kayıt Yapılamadı : "_s + e.Mesaj();
        sonuc.HataBasligi = u"HATA"_s;
    }
    return sonuc;
}
