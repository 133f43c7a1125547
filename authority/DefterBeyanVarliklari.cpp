#include "authority/DefterBeyanVarliklari.h"

#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <cmath>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

enum TUyeTuru { utMetin, utMantiksal, utSayi, utTamsayi, utPara };

struct TUye
{
    const char *Json;
    const char *Sutun;
    TUyeTuru Tur;
};

const TUye kOran{"oran", "ORAN", utSayi};
const TUye kGrup{"grup", "GRUP", utMetin};
const TUye kAciklama{"aciklama", "ACIKLAMA", utMetin};
const TUye kAd{"ad", "ACIKLAMA", utMetin};
const TUye kKayitTuru{"kayitTuru", "ACIKLAMA", utMetin};
const TUye kKanunNo{"kanunNo", "KANUN_NO", utMetin};
const TUye kSeriSira{"seriSiraNoZorunluMu", "SERI_SIRA_ZORUNLU", utMantiksal};
const TUye kGiderUst{"giderKayitTuruKodu", "UST_KOD", utMetin};
const TUye kGelirUst{"gelirKayitTuruKodu", "UST_KOD", utMetin};

struct TTurTanimi
{
    TDBSVarlikTuru Tur;
    QList<TUye> Uyeler;
};

const QList<TTurTanimi> &tanimlar()
{
    static const QList<TTurTanimi> t = {
        {{"birim", "Birim", ""}, {kAd}},
        {{"muhtasar", "Stopaj Kodu", ""}, {{"tevkifat", "TEVKIFAT", utMantiksal}, kOran, kGrup, kAciklama}},
        {{"gelir_kismi_tevkifat", "Kısmi Tevkifat", ""}, {kOran, kGrup, kAciklama}},
        {{"gider_kismi_tevkifat", "İade Kısmi Tevkifat (Gelir)", ""}, {kOran, kGrup, kAciklama}},
        {{"vergi_dairesi", "Vergi Dairesi", ""}, {{"ilId", "VD_IL_ID", utTamsayi}, kAd}},
        {{"gider_belge_turu", "Gider Belge Türü", ""}, {kSeriSira, {"giderBelgeTuru", "ACIKLAMA", utMetin}}},
        {{"gider_kayit_turu", "Gider Kayıt Türü", ""}, {kKayitTuru}},
        {{"gider_kayit_alt_turu", "Gider Alt Kayıt Türü", ""}, {kGiderUst, kKayitTuru}},
        {{"odeme_turu", "Ödeme Türleri", ""}, {kAd}},
        {{"hesaplama_yontemi", "Hesaplama Yöntemi", ""}, {kAd}},
        {{"amortisman_yontemi", "Amortisman Yöntemi", ""}, {kAd}},
        {{"sabit_kiymet_turu", "Sabit Kıymet Türü", ""}, {kAd}},
        {{"ozel_kod", "Özel Kod", ""}, {kAd}},
        {{"iktisadi_kiymet", "İktisadi Kıymet", ""},
         {{"madde", "MADDE", utMetin},
          {"faydaliOmur", "FAYDALI_OMUR", utTamsayi},
          {"tebligNo", "KANUN_NO", utMetin},
          {"normalOran", "ORAN", utSayi},
          kAciklama}},
        {{"alis_turu", "Alış Türü", ""}, {kAd}},
        {{"damga_vergisi", "Damga Vergisi", ""}, {{"tutar", "TUTAR", utPara}, kOran, kGrup, kAciklama}},
        {{"gelir_belge_turu", "Gelir Belge Türü", ""}, {kSeriSira, {"gelirBelgeTuru", "ACIKLAMA", utMetin}}},
        {{"gelir_kayit_turu", "Gelir Kayıt Türü", ""}, {kKayitTuru}},
        {{"gelir_kayit_alt_turu", "Gelir Alt Kayıt Türü", ""}, {kGelirUst, kKayitTuru}},
        {{"satis_turu", "Satış Türü", ""}, {kAciklama}},
        {{"kismi_istisna", "Kısmi İstisna", ""}, {kKanunNo, kOran, kAciklama}},
        {{"tam_istisna", "Tam İstisna", ""}, {kKanunNo, kOran, kAciklama}},
        {{"ihrac_kayitli_satis", "İhraç Kayıtlı Satış", ""}, {kKanunNo, kOran, kAciklama}},
        {{"diger_iade_hakki", "Diğer İade Hakkı Doğuran İşlem", ""}, {kKanunNo, kOran, kAciklama}},
        {{"diger_islemler", "Diğer İşlem", ""}, {kOran, kAciklama}},
        {{"gelir_kayit_alt_turu", "Gelir Alt Kayıt Türü", "hizmetsatisialtturu"}, {kGelirUst, kKayitTuru}},
        {{"gelir_kayit_alt_turu", "Gelir Alt Kayıt Türü", "ticarimalaltturu"}, {kGelirUst, kKayitTuru}},
        {{"gider_kayit_alt_turu", "Gider Alt Kayıt Türü", "ticarimalaltturu"}, {kGiderUst, kKayitTuru}},
    };
    return t;
}

QString metin(const ordered_json &j, const char *ad)
{
    if (!j.contains(ad))
        return QString();
    const ordered_json &d = j.at(ad);
    if (d.is_string())
        return QString::fromStdString(d.get<std::string>());
    if (d.is_number_integer())
        return QString::number(d.get<qint64>());
    return QString();
}

bool mantiksal(const ordered_json &j, const char *ad)
{
    return j.contains(ad) && j.at(ad).is_boolean() && j.at(ad).get<bool>();
}

double sayi(const ordered_json &j, const char *ad)
{
    return j.contains(ad) && j.at(ad).is_number() ? j.at(ad).get<double>() : 0.0;
}

qint64 tamsayi(const ordered_json &j, const char *ad)
{
    if (!j.contains(ad) || !j.at(ad).is_number())
        return 0;
    return j.at(ad).is_number_integer() ? j.at(ad).get<qint64>() : qint64(std::llround(j.at(ad).get<double>()));
}

// One row of the table, column by column.
using TSatir = QHash<QString, QVariant>;

TSatir satirYap(const TTurTanimi &t, const ordered_json &oge, const QString &firmaKodu)
{
    TSatir s;
    const QString tur = QString::fromLatin1(t.Tur.Tur);
    const QString adresAdi = QString::fromLatin1(t.Tur.AdresAdi);
    s[u"VARLIK_TURU"_s] = tur;
    s[u"VARLIK_TURU_ACIKLAMA"_s] = QString::fromUtf8(t.Tur.Baslik);
    s[u"SILINDI"_s] = mantiksal(oge, "deleted");
    s[u"DBS_ID"_s] = metin(oge, "id").left(32);
    s[u"VER"_s] = tamsayi(oge, "v");
    const bool altTur = tur == u"gider_kayit_alt_turu" || tur == u"gelir_kayit_alt_turu";
    QString p = metin(oge, "kod");
    if (altTur)
        p = metin(oge, tur == u"gider_kayit_alt_turu" ? "giderKayitTuruKodu" : "gelirKayitTuruKodu");
    s[u"FIRMA_KODU"_s] = (tur == u"gelir_kayit_alt_turu" && p == u"2") ? firmaKodu : QString();

    const bool ozelAdres = adresAdi == u"hizmetsatisialtturu" || adresAdi == u"hizmetalisialtturu" ||
                           adresAdi == u"ticarimalaltturu";
    if (tur != u"iktisadi_kiymet" && !ozelAdres) {
        const QString izinler = metin(oge, "izinler");
        s[u"IZIN_S"_s] = izinler.contains(u's');
        s[u"IZIN_I"_s] = izinler.contains(u'i');
        s[u"IZIN_B"_s] = izinler.contains(u'b');
    } else {
        s[u"IZIN_S"_s] = adresAdi != u"ticarimalaltturu";
        s[u"IZIN_I"_s] = true;
        s[u"IZIN_B"_s] = true;
    }

    bool mal = false, skiymet = false, gelir = false, gider = false;
    if (tur == u"gelir_kayit_turu" || tur == u"gelir_kayit_alt_turu") {
        gelir = QStringList{u"2"_s, u"4"_s, u"6"_s, u"7"_s}.contains(p);
        skiymet = p == u"3" || p == u"5";
        mal = p == u"1";
    } else if (tur == u"gider_kayit_turu" || tur == u"gider_kayit_alt_turu") {
        gider = QStringList{u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}.contains(p);
        skiymet = p == u"9" || p == u"13";
        mal = p == u"1";
    }
    s[u"HESAP_TURU_MAL"_s] = mal;
    s[u"HESAP_TURU_SKIYMET"_s] = skiymet;
    s[u"HESAP_TURU_GELIR"_s] = gelir;
    s[u"HESAP_TURU_GIDER"_s] = gider;

    s[u"KOD"_s] = metin(oge, "kod").left(40);
    s[u"TEVKIFAT"_s] = false;
    s[u"SERI_SIRA_ZORUNLU"_s] = false;
    for (const TUye &u : t.Uyeler) {
        const QString sutun = QString::fromLatin1(u.Sutun);
        switch (u.Tur) {
        case utMetin:
            s[sutun] = metin(oge, u.Json);
            break;
        case utMantiksal:
            s[sutun] = mantiksal(oge, u.Json);
            break;
        case utSayi:
            s[sutun] = sayi(oge, u.Json);
            break;
        case utTamsayi:
            s[sutun] = tamsayi(oge, u.Json);
            break;
        case utPara:
            s[sutun] = QVariant::fromValue(Currency::Ondalikli(sayi(oge, u.Json)));
            break;
        }
    }
    // Texts longer than their columns are cut rather than failing the whole update.
    for (const auto &[sutun, uzunluk] :
         {std::pair{"UST_KOD", 40}, {"GRUP", 100}, {"KANUN_NO", 30}, {"MADDE", 20}})
        if (s.contains(QString::fromLatin1(sutun)))
            s[QString::fromLatin1(sutun)] = s[QString::fromLatin1(sutun)].toString().left(uzunluk);
    return s;
}

} // namespace

const QList<TDBSVarlikTuru> &DBSVarlikTurleri()
{
    static const QList<TDBSVarlikTuru> l = [] {
        QList<TDBSVarlikTuru> r;
        for (const TTurTanimi &t : tanimlar())
            r << t.Tur;
        return r;
    }();
    return l;
}

const QList<QPair<QString, QString>> &DBSVarlikSecenekleri()
{
    static const QList<QPair<QString, QString>> l = {
        {u"Gider Belge Türü"_s, u"gider_belge_turu"_s},
        {u"Gider Kayıt Türü"_s, u"gider_kayit_turu"_s},
        {u"Gider Alt Kayıt Türü"_s, u"gider_kayit_alt_turu"_s},
        {u"Ödeme Türü"_s, u"odeme_turu"_s},
        {u"Hesaplama Yöntemi"_s, u"hesaplama_yontemi"_s},
        {u"Amortisman Yöntemi"_s, u"amortisman_yontemi"_s},
        {u"Sabit Kıymet Türü"_s, u"sabit_kiymet_turu"_s},
        {u"Özel Kod"_s, u"ozel_kod"_s},
        {u"İktisadi Kıymet"_s, u"iktisadi_kiymet"_s},
        {u"Alış Türü"_s, u"alis_turu"_s},
        {u"Damga Vergisi"_s, u"damga_vergisi"_s},
        {u"Gelir Belge Türü"_s, u"gelir_belge_turu"_s},
        {u"Gelir Kayıt Türü"_s, u"gelir_kayit_turu"_s},
        {u"Gelir Alt Kayıt Türü"_s, u"gelir_kayit_alt_turu"_s},
        {u"Satış Türü"_s, u"satis_turu"_s},
        {u"Kısmi İstisna"_s, u"kismi_istisna"_s},
        {u"Tam İstisna"_s, u"tam_istisna"_s},
        {u"İhraç Kayıtlı Satış"_s, u"ihrac_kayitli_satis"_s},
        {u"Diğer İade Hakkı Doğuran İşlem"_s, u"diger_iade_hakki"_s},
        {u"Diğer İşlem"_s, u"diger_islemler"_s},
        {u"Birim"_s, u"birim"_s},
        {u"Stopaj Kodu"_s, u"muhtasar"_s},
        {u"Kısmi Tevkifat"_s, u"gelir_kismi_tevkifat"_s},
        {u"İade Kısmi Tevkifat (Gelir)"_s, u"gider_kismi_tevkifat"_s},
        {u"Vergi Dairesi"_s, u"vergi_dairesi"_s},
    };
    return l;
}

bool DBSSutunGorunur(const QString &SutunBasligi, const QString &VarlikTuru)
{
    if (SutunBasligi == u"Sistem Varlığı")
        return VarlikTuru.isEmpty();
    if (VarlikTuru.isEmpty())
        return true;
    static const QHash<QString, QStringList> turler = {
        {u"İl Kodu"_s, {u"vergi_dairesi"_s}},
        {u"Faydalı Ömür"_s, {u"iktisadi_kiymet"_s}},
        {u"Seri/Sıra Zorunlu"_s, {u"gider_belge_turu"_s, u"gelir_belge_turu"_s}},
        {u"Tutar"_s, {u"damga_vergisi"_s}},
        {u"Tevkifat"_s, {u"muhtasar"_s}},
        {u"Üst Kod"_s, {u"gider_kayit_alt_turu"_s, u"gelir_kayit_alt_turu"_s}},
        {u"Kanun No."_s,
         {u"iktisadi_kiymet"_s, u"kismi_istisna"_s, u"tam_istisna"_s, u"ihrac_kayitli_satis"_s,
          u"diger_iade_hakki"_s}},
        {u"Grup"_s, {u"muhtasar"_s, u"gelir_kismi_tevkifat"_s, u"damga_vergisi"_s}},
        {u"Oran"_s,
         {u"muhtasar"_s, u"gelir_kismi_tevkifat"_s, u"iktisadi_kiymet"_s, u"damga_vergisi"_s, u"kismi_istisna"_s,
          u"tam_istisna"_s, u"ihrac_kayitli_satis"_s, u"diger_iade_hakki"_s, u"diger_islemler"_s}},
    };
    const auto it = turler.constFind(SutunBasligi);
    return it == turler.constEnd() || it->contains(VarlikTuru);
}

TDBSGuncellemeSonucu DBSSistemVarliklariniGuncelle(TVeritabani *Veritabani, const QString &FirmaKodu,
                                                   const QString &MukellefNo, const QString &SMMMVergiNo,
                                                   quint8 DefterTuru, const std::function<void()> &Ilerle)
{
    TDBSGuncellemeSonucu sonuc;
    struct TKapanis
    {
        ~TKapanis() { DBSOturumKapat(); }
    } kapanis;
    DBSOturumAc(MukellefNo, SMMMVergiNo, DefterTuru, sonuc.Oturum);
    if (!sonuc.Oturum.Basarili || !DBSMukellefOturumuVarMi())
        return sonuc;
    sonuc.Calisti = true;

    // Every list is fetched before anything is touched: a kind that fails keeps its rows.
    QStringList sira;
    QHash<QString, QList<TSatir>> satirlar;
    QSet<QString> basarisiz;
    const QString taban = DBSAdresi() + u"api/sistemvarliklari/"_s;
    for (const TTurTanimi &t : tanimlar()) {
        const QString tur = QString::fromLatin1(t.Tur.Tur);
        if (!sira.contains(tur))
            sira << tur;
        const QString adresAdi = QString::fromLatin1(t.Tur.AdresAdi);
        QString cevap;
        DBSMukellefPost(taban + (adresAdi.isEmpty() ? u"search/"_s + tur : adresAdi), u"{}"_s, 1, cevap);
        const ordered_json j = ordered_json::parse(cevap.toStdString(), nullptr, false);
        if (!j.is_object() || !j.contains("resultContainer") || !j.at("resultContainer").is_array()) {
            basarisiz.insert(tur);
            continue;
        }
        for (const ordered_json &oge : j.at("resultContainer")) {
            if (!oge.is_object())
                continue;
            if (Ilerle)
                Ilerle();
            satirlar[tur] << satirYap(t, oge, FirmaKodu.trimmed());
        }
    }

    static const QStringList sutunlar = {
        u"FIRMA_KODU"_s, u"VARLIK_TURU"_s, u"KOD"_s, u"UST_KOD"_s, u"ACIKLAMA"_s, u"GRUP"_s,
        u"KANUN_NO"_s, u"ORAN"_s, u"SERI_SIRA_ZORUNLU"_s, u"TEVKIFAT"_s, u"DBS_ID"_s, u"VER"_s,
        u"IZIN_S"_s, u"IZIN_I"_s, u"IZIN_B"_s, u"TUTAR"_s, u"VD_IL_ID"_s, u"FAYDALI_OMUR"_s,
        u"VARLIK_TURU_ACIKLAMA"_s, u"SILINDI"_s, u"HESAP_TURU_MAL"_s, u"HESAP_TURU_SKIYMET"_s,
        u"HESAP_TURU_GELIR"_s, u"HESAP_TURU_GIDER"_s, u"MADDE"_s};
    QStringList parametreler;
    for (const QString &s : sutunlar)
        parametreler << u':' + s;

    TTransaction tr(Veritabani, KisaYazmaParametreleri());
    try {
        TSorgu sil(Veritabani, &tr);
        sil.SetSQL(u"DELETE FROM PEL_ISL_DBS_KODLAR WHERE VARLIK_TURU = :TUR AND (FIRMA_KODU IS NULL OR "
                   "TRIM(FIRMA_KODU) = '' OR FIRMA_KODU = :FIRMA)"_s);
        TSorgu ekle(Veritabani, &tr);
        ekle.SetSQL(u"INSERT INTO PEL_ISL_DBS_KODLAR (%1) VALUES (%2)"_s.arg(sutunlar.join(u", "_s),
                                                                            parametreler.join(u", "_s)));
        int eklenen = 0;
        for (const QString &tur : sira) {
            if (basarisiz.contains(tur))
                continue;
            sil.ParamByName(u"TUR"_s).SetValue(tur);
            sil.ParamByName(u"FIRMA"_s).SetValue(FirmaKodu.trimmed());
            sil.ExecQuery();
            for (const TSatir &s : satirlar.value(tur)) {
                for (const QString &sutun : sutunlar)
                    ekle.ParamByName(sutun).SetValue(s.value(sutun));
                ekle.ExecQuery();
                ++eklenen;
            }
        }
        tr.Commit();
        sonuc.EklenenSatir = eklenen;
    } catch (const TVeritabaniHatasi &e) {
        tr.SessizGeriAl();
        sonuc.Hata = e.Mesaj();
        return sonuc;
    }
    for (const QString &tur : sira)
        if (basarisiz.contains(tur))
            sonuc.KalanTurler << tur;
    return sonuc;
}

QString DBSGuncellemeSonucMetni(const TDBSGuncellemeSonucu &Sonuc)
{
    if (!Sonuc.Calisti)
        return DBSOturumHatasiMetni(Sonuc.Oturum);
    if (!Sonuc.Hata.isEmpty())
        return u"Sistem varlıkları kaydedilemedi; tablo değiştirilmedi.\n"_s + Sonuc.Hata;
    QString m = u"%1 sistem varlığı güncellendi."_s.arg(Sonuc.EklenenSatir);
    if (!Sonuc.KalanTurler.isEmpty())
        m += u"\nŞu türler alınamadı, eski kayıtları korundu: "_s + Sonuc.KalanTurler.join(u", "_s);
    return m;
}
