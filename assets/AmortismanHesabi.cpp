#include "assets/AmortismanHesabi.h"

#include "assets/SabitKiymetOrtak.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "records/kayitlar/Demirbaslar.h"

using namespace Qt::StringLiterals;

namespace {

// The year's depreciation D.
Currency yillikAmortisman(const TAmortismanGirdisi &g, const Currency &V0, const Currency &A0, int Y)
{
    const int AY = g.AlisTarihi.year(), AM = g.AlisTarihi.month(), L = g.SonYil;
    const bool hizli = g.Yontem == 1;
    if (Y == AY) {
        Currency D = hizli ? ParaYuzdesi(V0, g.Oran * 2, Y) : ParaYuzdesi(g.Maliyet, g.Oran, Y);
        if (g.KistDonem)
            D = SabOranla(D, 13 - AM, 12, Y);
        return D;
    }
    if (Y == L) {
        Currency D = g.Maliyet - A0;
        // the residual value stays in a ledger's books: one kuruş, or one lira before 2005
        if (D > Currency() && g.Muhasebe)
            D -= Y < 2005 ? Currency::Tamsayi(1) : Currency::HamDegerden(Currency::Olcek / 100);
        return D;
    }
    if (L < Y)
        return Currency();
    return hizli ? ParaYuzdesi(V0, g.Oran * 2, Y) : ParaYuzdesi(g.Maliyet, g.Oran, Y);
}

} // namespace

TDonemAmortismani DonemAmortismaniHesapla(const TAmortismanGirdisi &g, const std::optional<TAmortismanAcilisi> &onceki,
                                          int Y, int q, const std::optional<std::array<Currency, 4>> &kayitli)
{
    TDonemAmortismani s;
    const int AY = g.AlisTarihi.year();
    if (onceki) {
        s.Acilis = *onceki;
    } else {
        s.OncekiYok = AY < Y;
        s.Acilis.Deger = g.Maliyet;
    }
    const Currency V0 = s.Acilis.Deger, A0 = s.Acilis.Birikmis;
    s.D = yillikAmortisman(g, V0, A0, Y);
    s.Deger = V0 - s.D;
    s.Birikmis = A0 + s.D;

    // the quarter's share: the year to the quarter's end less what the earlier quarters hold
    int G = 0;
    if (g.CikisTarihi.isValid() && g.CikisTarihi.year() > 1900) {
        if (g.CikisTarihi.year() == Y)
            G = g.CikisTarihi.month();
        else if (g.CikisTarihi.year() < Y)
            G = 1;
    }
    const int H = AY == Y ? g.AlisTarihi.month() : 0;
    const bool kist = g.KistDonem && H >= 1 && H <= 12 && s.D != Currency();
    Currency C;
    if (kist)
        C = q == 4 ? s.D : SabOranla(s.D, 3 * q + 1 - H, 13 - H, Y);
    else
        C = q == 4 ? s.D : Currency::HamDegerden(SabOranla(s.D, 1, 4, Y).Ham() * q);
    Currency J = C;
    if (kayitli)
        for (int i = 1; i < q; ++i)
            J -= (*kayitli)[size_t(i - 1)];
    if ((G > 0 && G <= 3 * q) || H > 3 * q)
        J = Currency();
    s.J = J;
    return s;
}

TAmortismanGirdisi AmortismanGirdisi(const TDemirbasBilgisi &d, bool muhasebe)
{
    TAmortismanGirdisi g;
    g.Maliyet = d.AlisTutari;
    g.Oran = d.AmortismanOrani1;
    g.Yontem = d.AmortismanYontemi;
    g.KistDonem = d.KistDonem;
    g.AlisTarihi = d.AlisTarihi;
    g.CikisTarihi = d.CikisTarihi;
    g.SonYil = d.SonYil;
    g.Muhasebe = muhasebe;
    return g;
}

TAmortismanAcilisi AmortismanAcilisi(const TDemirbasDonemBilgisi &p)
{
    TAmortismanAcilisi a;
    a.Deger = p.YeniDemirbasDegeri;
    a.Birikmis = p.YeniBirikmisAmortisman;
    a.DBasYDFonu = p.YeniDBasYDArtisi;
    a.BAYDFonu = p.YeniBAYDArtisi;
    a.DBasEnfFonu = p.YeniDBasEnfArtisi;
    a.BAEnfFonu = p.YeniBAEnfArtisi;
    return a;
}

QString OncekiDonemYokMesaji(const QString &demirbasKodu)
{
    return u"["_s + demirbasKodu + u"] Kodlu demirbaşa ait önceki dönem bilgileri bulunamadı."_s;
}

namespace {

void kaydiYaz(TSorgu &s, const TDonemAmortismani &h)
{
    const TAmortismanAcilisi &a = h.Acilis;
    s.ParamByName(u"ENV"_s).SetValue(SabPara(a.Deger));
    s.ParamByName(u"BIR"_s).SetValue(SabPara(a.Birikmis));
    s.ParamByName(u"DBYD"_s).SetValue(SabPara(a.DBasYDFonu));
    s.ParamByName(u"DON"_s).SetValue(SabPara(h.D));
    s.ParamByName(u"YDEG"_s).SetValue(SabPara(h.Deger));
    s.ParamByName(u"YBIR"_s).SetValue(SabPara(h.Birikmis));
    s.ParamByName(u"BAYD"_s).SetValue(SabPara(a.BAYDFonu));
    s.ParamByName(u"YDA"_s).SetValue(SabPara(a.DBasYDFonu - a.BAYDFonu));
    s.ParamByName(u"DBE"_s).SetValue(SabPara(a.DBasEnfFonu));
    s.ParamByName(u"BAE"_s).SetValue(SabPara(a.BAEnfFonu));
    s.ParamByName(u"ENFA"_s).SetValue(SabPara(a.DBasEnfFonu - a.BAEnfFonu));
}

// The year's columns: the funds carried, every increase of the year 0.
const QString kYilAlanlari =
    u"ENVANTER_DEGERI=:ENV, BIRIKMIS_AMORTISMAN=:BIR, D_BAS_Y_DEGER_ARTIS_FONU=:DBYD, DONEM_AMORTISMANI=:DON, "
    "DONEM_D_BAS_Y_DEG_ARTISI=0, YENI_DEMIRBAS_DEGERI=:YDEG, YENI_B_AMORTISMAN_TUTARI=:YBIR, "
    "YENI_D_BAS_Y_DEGER_FONU=:DBYD, OZEL_KOD=1, B_A_Y_DEGER_ARTIS_FONU=:BAYD, DONEM_B_A_Y_DEGER_ARTISI=0, "
    "YENI_B_A_Y_DEGERLEME_FONU=:BAYD, YENI_Y_DEGERLEME_ARTISI=:YDA, DONEM_D_BAS_ENF_ARTISI=:DBE, "
    "DONEM_B_A_ENF_ARTISI=:BAE, YENI_D_BAS_ENF_ARTIS_FONU=:DBE, YENI_B_A_ENF_ARTIS_FONU=:BAE, "
    "YENI_ENF_Y_DEGER_ARTISI=:ENFA"_s;

} // namespace

TAmortismanCalismasi DonemAmortismanlariniAyir(const TCalismaBaglami &Baglam, int q,
                                               const std::function<void(const QString &)> &uyari)
{
    TAmortismanCalismasi sonuc;
    if (q < 1 || q > 4) {
        sonuc.Hata = u"Dönem seçiniz."_s;
        return sonuc;
    }
    try {
        TVeritabani *vt = SabVeritabani(Baglam);
        const bool muhasebe = SabitKiymetDefterTuru(Baglam) != 2;
        TDemirbaslar liste;
        liste.Oku(Baglam);
        const int Y = Baglam.Yil;
        const QString alan = CeyrekAlani(q);
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            TSorgu guncelle(vt, &t), ekle(vt, &t);
            guncelle.SetSQL(u"UPDATE PEL_SABIT_KIYMET_AMORTIS SET "_s + kYilAlanlari + u", "_s + alan +
                            u"=:J WHERE ID=:ID"_s);
            ekle.SetSQL(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, ENVANTER_DEGERI, "
                        "BIRIKMIS_AMORTISMAN, D_BAS_Y_DEGER_ARTIS_FONU, DONEM_AMORTISMANI, DONEM_D_BAS_Y_DEG_ARTISI, "
                        "YENI_DEMIRBAS_DEGERI, YENI_B_AMORTISMAN_TUTARI, YENI_D_BAS_Y_DEGER_FONU, ENTEGRE_KODU, "
                        "OZEL_KOD, B_A_Y_DEGER_ARTIS_FONU, DONEM_B_A_Y_DEGER_ARTISI, YENI_B_A_Y_DEGERLEME_FONU, "
                        "YENI_Y_DEGERLEME_ARTISI, DONEM_D_BAS_ENF_ARTISI, DONEM_B_A_ENF_ARTISI, "
                        "YENI_D_BAS_ENF_ARTIS_FONU, YENI_B_A_ENF_ARTIS_FONU, YENI_ENF_Y_DEGER_ARTISI, BA_OCAK_MART, "
                        "BA_NISAN_HAZIRAN, BA_TEMMUZ_EYLUL, BA_EKIM_ARALIK, BA_ENTEGRE_OCAK_MART, "
                        "BA_ENTEGRE_NISAN_HAZIRAN, BA_ENTEGRE_TEMMUZ_EYLUL, BA_ENTEGRE_EKIM_ARALIK) VALUES (:FIRMA, "
                        ":KOD, :TARIH, :ENV, :BIR, :DBYD, :DON, 0, :YDEG, :YBIR, :DBYD, 0, 1, :BAYD, 0, :BAYD, :YDA, "
                        ":DBE, :BAE, :DBE, :BAE, :ENFA, :J1, :J2, :J3, :J4, 0, 0, 0, 0)"_s);
            for (int i = 0; i < liste.Count(); ++i) {
                const TDemirbasBilgisi &d = *liste.Demirbas(i);
                if (d.AmortismanAyrilmasin || !d.AlisTarihi.isValid() || Y < d.AlisTarihi.year())
                    continue;
                const TDemirbasDonemBilgisi *onceki = d.DonemBul(YilSonu(Y - 1));
                const TDemirbasDonemBilgisi *buYil = d.DonemBul(YilSonu(Y));
                std::optional<std::array<Currency, 4>> kayitli;
                if (buYil)
                    kayitli = std::array<Currency, 4>{buYil->OCA_MAR_Amortisman, buYil->NIS_HAZ_Amortisman,
                                                      buYil->TEM_EYL_Amortisman, buYil->EKI_ARA_Amortisman};
                const TDonemAmortismani h =
                    DonemAmortismaniHesapla(AmortismanGirdisi(d, muhasebe),
                                            onceki ? std::optional(AmortismanAcilisi(*onceki)) : std::nullopt, Y, q,
                                            kayitli);
                if (h.OncekiYok) {
                    sonuc.Uyarilar << OncekiDonemYokMesaji(d.DemirbasKodu);
                    if (uyari)
                        uyari(sonuc.Uyarilar.last());
                }
                if (buYil) {
                    kaydiYaz(guncelle, h);
                    guncelle.ParamByName(u"J"_s).SetValue(SabPara(h.J));
                    guncelle.ParamByName(u"ID"_s).SetValue(buYil->ID);
                    guncelle.ExecQuery();
                } else {
                    kaydiYaz(ekle, h);
                    ekle.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed().left(8));
                    ekle.ParamByName(u"KOD"_s).SetValue(d.DemirbasKodu);
                    ekle.ParamByName(u"TARIH"_s).SetValue(YilSonu(Y));
                    for (int k = 1; k <= 4; ++k)
                        ekle.ParamByName(u"J"_s + QString::number(k)).SetValue(SabPara(k == q ? h.J : Currency()));
                    ekle.ExecQuery();
                }
                ++sonuc.Yazilan;
            }
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
        sonuc.Basarili = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = u"Kayıt Yapılamadı : "_s + e.Mesaj();
        sonuc.Yazilan = 0;
    }
    return sonuc;
}

TAmortismanCalismasi DonemAmortismanlariniSil(const TCalismaBaglami &Baglam, int q)
{
    TAmortismanCalismasi sonuc;
    if (q < 1 || q > 4) {
        sonuc.Hata = u"Dönem seçiniz."_s;
        return sonuc;
    }
    try {
        TVeritabani *vt = SabVeritabani(Baglam);
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            TSorgu s(vt, &t);
            // the records of the year of the firm's assets bought up to the year
            s.SetSQL(u"UPDATE PEL_SABIT_KIYMET_AMORTIS A SET "_s + CeyrekAlani(q) +
                     u"=0 WHERE A.FIRMA_KODU=:FIRMA AND A.TARIH=:TARIH AND EXISTS (SELECT 1 FROM PEL_SABIT_KIYMET S "
                     "WHERE S.FIRMA_KODU=A.FIRMA_KODU AND S.DEMIRBAS_KODU=A.DEMIRBAS_KODU AND "
                     "EXTRACT(YEAR FROM S.ALIS_TARIHI)<=:YIL)"_s);
            s.ParamByName(u"FIRMA"_s).SetValue(Baglam.FirmaKodu.trimmed().left(8));
            s.ParamByName(u"TARIH"_s).SetValue(YilSonu(Baglam.Yil));
            s.ParamByName(u"YIL"_s).SetValue(Baglam.Yil);
            s.ExecQuery();
            sonuc.Yazilan = s.RowsAffected();
            t.Commit();
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
        sonuc.Basarili = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = u"Kayıt Yapılamadı : "_s + e.Mesaj();
    }
    return sonuc;
}
