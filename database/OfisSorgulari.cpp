#include "database/OfisSorgulari.h"

#include "common/Sifreleme.h"
#include "database/BeyanTurleri.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"

namespace {

QString sabitAlani(int ay)
{
    return QStringLiteral("SABIT_%1").arg(ay, 2, 10, QLatin1Char('0'));
}

} // namespace

void OfisOdemeKodlariSorgusu(qint32 refNo, const QString &firmaKodu, qint32 yil, TFirmaTahakkukSablonu &sablon)
{
    sablon = TFirmaTahakkukSablonu();
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT PEL_OFS_ODEME_KODLARI.*,");
    r.Ekle("  CASE WHEN COALESCE(FIRMA.BAGLANTI_KODU,0)>0 THEN FIRMA.BAGLANTI_KODU ELSE GENEL.BAGLANTI_KODU END "
           "AS BAGLANTI_KODU,");
    r.Ekle("  CASE WHEN COALESCE(FIRMA.ENTEGRE_KODU,'')<>'' THEN FIRMA.ENTEGRE_KODU ELSE GENEL.ENTEGRE_KODU END "
           "AS ENTEGRE_KODU,");
    QString satir =
        "  CASE WHEN COALESCE(FIRMA.VADE_GUNU,1)>1 THEN FIRMA.VADE_GUNU ELSE GENEL.VADE_GUNU END AS VADE_GUNU";
    for (int ay = 1; ay <= 12; ++ay) {
        r.Ekle(satir + ",");
        const QString a = sabitAlani(ay);
        satir = QString("  CASE WHEN COALESCE(FIRMA.%1,0)>0 THEN FIRMA.%1 ELSE GENEL.%1 END AS %1").arg(a);
    }
    r.Ekle(satir);
    r.Ekle("FROM PEL_OFS_ODEME_KODLARI");
    r.Ekle("LEFT JOIN PEL_OFS_ODEME_TANIMLAR AS FIRMA ON FIRMA.KOD_REF_NO=PEL_OFS_ODEME_KODLARI.REF_NO AND "
           "(FIRMA.FIRMA_KODU=:FIRMA_KODU) AND (FIRMA.YIL=:YIL)");
    r.Ekle("LEFT JOIN PEL_OFS_ODEME_TANIMLAR AS GENEL ON GENEL.KOD_REF_NO=PEL_OFS_ODEME_KODLARI.REF_NO AND "
           "(COALESCE(GENEL.FIRMA_KODU,'')='') AND (GENEL.YIL=:YIL)");
    r.Ekle("WHERE ");
    r.Ekle("    PEL_OFS_ODEME_KODLARI.REF_NO=:REF_NO OR PEL_OFS_ODEME_KODLARI.UST_REF_NO=:REF_NO");
    r.ParamByName("FIRMA_KODU").SetValue(firmaKodu);
    r.ParamByName("YIL").SetValue(yil);
    r.ParamByName("REF_NO").SetValue(refNo);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    for (r.First(); !r.Eof(); r.Next()) {
        TFirmaTahakkukSablonSatiri s;
        s.Ref_No = DegeriTamsayiyaCevir(r.FieldByName("REF_NO"));
        s.OdemeAdi = DegerdenMetin(r.FieldByName("ODEME_ADI"));
        s.GelirTurudur = MantiksalDegerOku(r.FieldByName("GELIR_TURUDUR"));
        s.BaglantiKodu = DegeriTamsayiyaCevir(r.FieldByName("BAGLANTI_KODU"));
        s.EntegreKodu = DegerdenMetin(r.FieldByName("ENTEGRE_KODU"));
        const qint32 vade = DegeriTamsayiyaCevir(r.FieldByName("VADE_GUNU"));
        s.Vade_Gunu = qint16(vade < 2 ? 1 : vade);
        for (int ay = 1; ay <= 12; ++ay)
            s.SabitDeger[size_t(ay - 1)] = DegeriParayaCevir(r.FieldByName(sabitAlani(ay)));
        sablon.Satir << s;
    }
    sablon.SatirSayisi = qint32(sablon.Satir.size());
}

void TahakkukGuncelle(qint32 thkRefNo)
{
    // a procedure call writes, so it goes straight to the shared update transaction
    TVeritabani *d = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!d)
        throw TVeritabaniHatasi("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.");
    TSorgu s(d, d->DefaultUpdateTransaction());
    s.SetSQL("EXECUTE PROCEDURE OFS_TAHAKKUK_GUNCELLE (:THK_REF_NO, -1)");
    s.ParamByName("THK_REF_NO").SetValue(thkRefNo);
    SonSQLMetni = s.SQLMetni();
    s.ExecQuery();
    s.Close();
    d->DefaultUpdateTransaction()->CommitRetaining();
}

void BeyannameOzetiOku(const QString &firmaKodu, qint32 yil, quint8 beyanTipi, quint8 donemTipi, qint32 beyanDonemi,
                       qint32 dilim, TBeyannameOzeti &ozet)
{
    ozet = TBeyannameOzeti();
    ozet.BeyanTipi = beyanTipi;
    ozet.DonemTipi = donemTipi;
    ozet.BeyanDonemi = beyanDonemi;
    ozet.Dilim = dilim;
    // callers hold a quarter by any of its months (worksheets by the last one); the register keeps the first
    const TBeyannameAnahtari a =
        BeyannameAnahtari(TBeyannameTuru(beyanTipi), donemTipi, beyanDonemi, TDonemBicimi::Ay, dilim);
    if (!a.Gecerli())
        return;
    TKriterArray k{Kriter("BEYAN_TIPI", a.BeyanTipi), Kriter("DONEM_TIPI", a.DonemTipi),
                   Kriter("BEYAN_DONEMI", a.BeyanDonemi)};
    if (a.Dilim > 0)
        k << Kriter("DILIM", a.Dilim);
    VOZTablo t;
    SorguTablosuAc(t, "PEL_BYN_BEYANNAMELER",
                   {"BEYAN_EDILECEK_BILGIM_YOK", "THK_TUTAR", "ODENECEK", "DAMGA", "BEYAN_DAMGA", "ONCEKI_DONEM_DEVIR",
                    "KUMULATIF_MATRAH", "SONRAKI_DONEME_DEVIR"},
                   k, firmaKodu, yil);
    if (t.IsEmpty())
        return;
    auto p = [&t](const char *alan) { return DegeriParayaCevir(t.FieldByName(alan)); };
    ozet.BeyanEdilecekBilgimYok = MantiksalDegerOku(t.FieldByName("BEYAN_EDILECEK_BILGIM_YOK"));
    ozet.ThkTutar = p("THK_TUTAR");
    ozet.Odenecek = p("ODENECEK");
    ozet.Damga = p("DAMGA");
    ozet.BeyanDamga = p("BEYAN_DAMGA");
    ozet.OncekiDonemDevir = p("ONCEKI_DONEM_DEVIR");
    ozet.KumulatifMatrah = p("KUMULATIF_MATRAH");
    ozet.SonrakiDonemeDevir = p("SONRAKI_DONEME_DEVIR");
}

void MuhtasarTanimlariOku(qint32 alanNo, const QString &subeKodu, qint32 yil, const QString &firmaKodu,
                          TMuhtasarTanimlari &tanimlar)
{
    tanimlar = TMuhtasarTanimlari();
    TKriterArray k{Kriter("ALAN_NO", alanNo)};
    // an empty branch code is a value too: it must not drop the condition
    k << (subeKodu.isEmpty() ? OzelKriter("SUBE_KODU=''") : Kriter("SUBE_KODU", subeKodu));
    VOZTablo t;
    SorguTablosuAc(t, "PEL_MUHTASAR_TANIMLARI", {}, k, firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu,
                   yil == -1 ? Firma.Yil : yil);
    if (t.IsEmpty())
        return;
    auto h = [&t](const char *alan) { return DegerdenMetin(t.FieldByName(alan)).left(25); };
    auto o = [&t](const char *alan) { return DegeriReelSayiyaCevir(t.FieldByName(alan)); };
    TMuhtasarTanimHesapKodlari &hk = tanimlar.HesapKodlari;
    hk.Brut = h("HESAP_KODU_BRUT");
    hk.KDV = h("HESAP_KODU_KDV");
    hk.SGK_Isveren = h("HESAP_KODU_SSK_ISVEREN");
    hk.Net = h("HESAP_KODU_NET");
    hk.Stopaj = h("HESAP_KODU_GELIR_STOPAJ");
    hk.Fon = h("HESAP_KODU_FON");
    hk.DV = h("HESAP_KODU_DAMGA_VERGISI");
    hk.SGK_Primi = h("HESAP_KODU_SSK_PRIMI");
    hk.SGK_Agi = h("HESAP_KODU_SSK_AGI");
    hk.SGK_IssizlikIsveren = h("HESAP_KODU_ISSIZLIK_ISV");
    hk.BES_Kesintisi = h("HESAP_KODU_BES");
    TMuhtasarTanimOranlar &or_ = tanimlar.Oranlar;
    or_.Stopaj = o("ORAN_STOPAJ");
    or_.Fon = o("ORAN_FON");
    or_.KDV = o("ORAN_KDV");
    or_.DV = o("ORAN_DAMGA_VERGISI");
    or_.Hizmet_Stopaj = o("ORAN_STOPAJ_HIZMET");
    or_.Hizmet_Fon = o("ORAN_FON_HIZMET");
}

bool AktarimSablonuOku(const QVariant &anahtar, quint8 aramaTuru, TSablonKaydi &sablon, quint8 islemTuru)
{
    sablon = TSablonKaydi();
    TSorguCalistir r(dtDataSet);
    static const char *const alanlar[] = {"KODU", "ID", "SABLON_ADI"};
    if (aramaTuru <= 2) {
        r.Ekle("SELECT * FROM GNL_AKTARIM_SABLONLARI");
        r.Ekle(QString("WHERE %1=:ANAHTAR AND ISLEM_TURU=:ISLEM_TURU").arg(alanlar[aramaTuru]));
        r.ParamByName("ANAHTAR").SetValue(anahtar);
        r.ParamByName("ISLEM_TURU").SetValue(int(islemTuru));
    }
    r.Execute();
    if (r.Eof())
        return false;
    auto m = [&r](const QString &alan) { return DegerdenMetin(r.FieldByName(alan)); };
    auto n = [&r](const char *alan) { return DegeriTamsayiyaCevir(r.FieldByName(alan)); };
    sablon.ID = n("ID");
    sablon.KODU = m("KODU");
    sablon.ISLEM_TURU = n("ISLEM_TURU");
    sablon.SABLON_ADI = m("SABLON_ADI");
    sablon.DOSYA_TURU = n("DOSYA_TURU");
    sablon.DOSYA_KONUM = m("DOSYA_KONUM");
    sablon.OTURUM_ADRES = m("OTURUM_ADRES");
    sablon.OTURUM_KULLANICI = m("OTURUM_KULLANICI");
    // Kept sealed in the column; an older clear value is handed on as it is.
    sablon.OTURUM_PAROLA = GizliMetinCoz(m("OTURUM_PAROLA"));
    sablon.BASLANGIC_SATIR_NO = n("BASLANGIC_SATIR_NO");
    const QString ayrac = m("ONDALIK_AYRAK");
    sablon.ONDALIK_AYRAC = ayrac.isEmpty() ? QChar(u',') : ayrac.at(0);
    // every column the template editor can fill, not only the first fifty
    for (int i = 1; i <= 99; ++i)
        sablon.SutunDegerleri[size_t(i - 1)] = m(QString("E%1D").arg(i, 2, 10, QLatin1Char('0')));
    return true;
}
