#include "ledger/HesapTransferiMotoru.h"

#include "common/Cevirmeler_Harf.h"
#include "common/HesapKodu.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisBildirici.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "ledger/Servisler.h"

#include <QDateTime>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int kKodUzunlugu = 20;

TVeritabani *veritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

THesapTransferiSonucu ret(const QString &hata)
{
    THesapTransferiSonucu s;
    s.Hata = hata;
    return s;
}

const char *planTablosu(THesapDefteri d)
{
    return d == hdMuhasebe ? "PEL_MUH_HESAP_PLANI" : "PEL_ISL_HESAP_PLANI";
}
const char *fisTablosu(THesapDefteri d)
{
    return d == hdMuhasebe ? "PEL_MUH_FIS" : "PEL_ISL_FIS";
}
TEntegrasyonDefterTipi defterTipi(THesapDefteri d)
{
    return d == hdMuhasebe ? edtMuhasebe : edtIsletme;
}

// The stored codes of the book's chart, looked up the way the book compares codes.
class TPlan
{
public:
    TPlan(THesapDefteri defter, const QString &firma, qint32 yil) : fDefter(defter)
    {
        if (defter == hdMuhasebe) {
            fMuh.fSecenekler.fFirmaKodu = firma;
            fMuh.fSecenekler.fYil = yil;
            fMuh.Hazirla(mhaHesapAdi);
        } else {
            fIsl.fFirmaKodu = firma;
            fIsl.fYil = yil;
            fIsl.Hazirla(0);
        }
    }
    bool Var(const QString &kod) const
    {
        return fDefter == hdMuhasebe ? fMuh.HesapBul(kod) != nullptr : fIsl.HesapBul(kod) != nullptr;
    }
    // The code as the chart stores it; the typed one when absent.
    QString Kayitli(const QString &kod) const
    {
        if (fDefter == hdMuhasebe)
            return kod.trimmed();
        const TIsletmeHesapKodu *h = fIsl.HesapBul(kod);
        return h ? h->fHesapKodu : kod.trimmed();
    }
    QStringList Kodlar() const
    {
        QStringList k;
        if (fDefter == hdMuhasebe) {
            for (int i = 0; i < fMuh.Count(); ++i)
                k << fMuh.GetItem(i)->fHesapKodu;
        } else {
            for (int i = 0; i < fIsl.Count(); ++i)
                k << fIsl.GetItem(i)->fHesapKodu;
        }
        return k;
    }
    TMuhasebeHesapPlani fMuh;
    TIsletmeHesapPlani fIsl;

private:
    THesapDefteri fDefter;
};

int say(THesapDefteri defter, const QString &firma, qint32 yil, const QStringList &kodlar, const QDate &bas,
        const QDate &bit)
{
    TVeritabani *vt = veritabani();
    int n = 0;
    for (const QString &kod : kodlar) {
        TSorgu s(vt, vt->DefaultTransaction());
        s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND HESAP_KODU=:KOD AND "
                                "TARIH>=:BAS AND TARIH<=:BIT")
                     .arg(QLatin1String(fisTablosu(defter))));
        s.ParamByName("FIRMA").SetValue(firma);
        s.ParamByName("YIL").SetValue(yil);
        s.ParamByName("KOD").SetValue(kod);
        s.ParamByName("BAS").SetValue(bas);
        s.ParamByName("BIT").SetValue(bit);
        s.ExecQuery();
        n += s.Eof() ? 0 : s.Value(0).toInt();
        s.Close();
    }
    return n;
}

// A locked period must not change: refused when a line to change is dated on or before the lock date.
QString kilitHatasi(THesapDefteri defter, const QString &firma, qint32 yil, const QStringList &kodlar, const QDate &bas,
                    const QDate &bit)
{
    const QDate kilit = DonemKilitTarihi(firma, yil);
    if (!kilit.isValid() || kilit < bas)
        return {};
    return say(defter, firma, yil, kodlar, bas, std::min(kilit, bit)) > 0 ? DonemKilidiMesaji(kilit) : QString();
}

QString yedekAl(const THesapTransferiIstegi &istek, const QString &islem, QString &dosya)
{
    dosya = istek.YedekDosyasi;
    if (dosya.isEmpty())
        dosya = QDir(FirmaYedekKlasoru())
                    .filePath(QStringLiteral("%1_%2_%3_%4.FYD")
                                  .arg(istek.FirmaKodu.trimmed())
                                  .arg(istek.Yil)
                                  .arg(islem, QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmsszzz")));
    const TFirmaYedekSonucu y = FirmaYiliniYedekle(istek.FirmaKodu.trimmed(), istek.Yil, dosya);
    return y.Tamam ? QString() : QStringLiteral("Firma yedeği alınamadığı için işlem yapılmadı : %1").arg(y.Hata);
}

void gunlugeYaz(const THesapTransferiIstegi &istek, const QString &islemTuru, const QString &aciklama,
                const QDate &tarih)
{
    TKayitGunluguBilgisi k;
    k.Yil = istek.Yil;
    k.FirmaKodu = istek.FirmaKodu.trimmed();
    k.Operasyon = kgiDegisiklik;
    k.IslemTuru = islemTuru;
    k.IslemKod = istek.KaynakHesap.trimmed();
    k.Aciklama = aciklama;
    k.IslemTarihi = tarih;
    try {
        KayitGunlugunuYaz(k);
    } catch (const std::exception &e) {
        // the books are already changed and committed; a missing log row must not report them unchanged
        qWarning("Kayıt günlüğü yazılamadı: %s", e.what());
    }
}

// One chart statement on the transaction.
void guncelle(TVeritabani *vt, TTransaction &t, const QString &sql, const QString &firma, qint32 yil,
              const QString &eski, const QString &yeni)
{
    TSorgu s(vt, &t);
    s.SetSQL(sql);
    s.ParamByName("FIRMA").SetValue(firma);
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("ESKI").SetValue(eski);
    s.ParamByName("YENI").SetValue(yeni);
    s.ExecQuery();
}

bool ortakDenetim(const THesapTransferiIstegi &istek, THesapTransferiSonucu &sonuc)
{
    if (istek.FirmaKodu.trimmed().isEmpty() || istek.Yil < 1900 || !veritabani()) {
        sonuc.Hata = QStringLiteral("Firma ve yıl seçilmeden bu işlem yapılamaz.");
        return false;
    }
    if (istek.KaynakHesap.trimmed().isEmpty() || istek.HedefHesap.trimmed().isEmpty()) {
        sonuc.Hata = QStringLiteral("Kaynak ve hedef hesap kodlarını giriniz.");
        return false;
    }
    return true;
}

// Every stored code of the column under the firm's year that the move renames: the old code and the new.
QList<std::pair<QString, QString>> alandakiKodlar(TVeritabani *vt, TTransaction *t, const THesapKoduAlani &a,
                                                  const QString &firma, qint32 yil,
                                                  const std::function<QString(const QString &)> &yeniKod)
{
    const QString alan = QLatin1String(a.Alan);
    QString sql = u"SELECT DISTINCT TRIM(%1) FROM %2 WHERE FIRMA_KODU=:FIRMA AND %1 IS NOT NULL"_s.arg(
        alan, QLatin1String(a.Tablo));
    if (a.Yilli)
        sql += u" AND YIL=:YIL"_s;
    if (a.AyarKodu)
        sql += u" AND AYAR_KODU=:AYAR"_s;
    TSorgu s(vt, t);
    s.SetSQL(sql);
    s.ParamByName("FIRMA").SetValue(firma);
    if (a.Yilli)
        s.ParamByName("YIL").SetValue(yil);
    if (a.AyarKodu)
        s.ParamByName("AYAR").SetValue(QLatin1String(a.AyarKodu));
    QList<std::pair<QString, QString>> kodlar;
    for (s.ExecQuery(); !s.Eof(); s.Next())
        if (const QString eski = s.Value(0).toString(); !eski.isEmpty())
            if (const QString yeni = yeniKod(eski); !yeni.isEmpty())
                kodlar.append({eski, yeni});
    s.Close();
    return kodlar;
}

// The copies of the moved codes kept outside the chart and the postings follow them; a code under the moved
// account follows it whether or not the chart holds it.
void kopyalariTasi(TVeritabani *vt, TTransaction &t, const QString &firma, qint32 yil,
                   const std::function<QString(const QString &)> &yeniKod)
{
    for (const THesapKoduAlani &a : HesapKoduAlanlari()) {
        const QString alan = QLatin1String(a.Alan);
        QString sql =
            u"UPDATE %1 SET %2=:YENI WHERE FIRMA_KODU=:FIRMA AND %2=:ESKI"_s.arg(QLatin1String(a.Tablo), alan);
        if (a.Yilli)
            sql += u" AND YIL=:YIL"_s;
        if (a.AyarKodu)
            sql += u" AND AYAR_KODU=:AYAR"_s;
        for (const auto &[eski, yeni] : alandakiKodlar(vt, &t, a, firma, yil, yeniKod)) {
            TSorgu s(vt, &t);
            s.SetSQL(sql);
            s.ParamByName("FIRMA").SetValue(firma);
            s.ParamByName("ESKI").SetValue(eski);
            s.ParamByName("YENI").SetValue(yeni);
            if (a.Yilli)
                s.ParamByName("YIL").SetValue(yil);
            if (a.AyarKodu)
                s.ParamByName("AYAR").SetValue(QLatin1String(a.AyarKodu));
            s.ExecQuery();
        }
    }
}

// A stored code under the moved account that the chart lacks was not measured with the chart's codes.
QString uzunKopyaHatasi(TVeritabani *vt, const QString &firma, qint32 yil,
                        const std::function<QString(const QString &)> &yeniKod)
{
    for (const THesapKoduAlani &a : HesapKoduAlanlari())
        for (const auto &[eski, yeni] : alandakiKodlar(vt, vt->DefaultTransaction(), a, firma, yil, yeniKod))
            if (yeni.size() > kKodUzunlugu)
                return QStringLiteral("%1 kodunun yeni hâli %2 (%3.%4) %5 karakterden uzun olur.")
                    .arg(eski, yeni, QLatin1String(a.Tablo), QLatin1String(a.Alan))
                    .arg(kKodUzunlugu);
    return {};
}

// The chart read into memory is stale once its accounts moved.
void planiBosalt(THesapDefteri defter)
{
    if (defter == hdMuhasebe)
        MuhasebeHesapPlaniniBosalt();
    else
        IsletmeHesapPlaniniBosalt();
}

} // namespace

std::span<const THesapKoduAlani> HesapKoduAlanlari()
{
    static constexpr THesapKoduAlani kAlanlar[] = {
        // an account's VAT account
        {"PEL_MUH_HESAP_PLANI", "KDV_HESAP_KODU"},
        // the firm's VAT closing, declaration and provisional-tax accounts
        {"PEL_FIRMA_BILGILERI", "DEVREDEN_KDV_HES_KODU"},
        {"PEL_FIRMA_BILGILERI", "ODENECEK_KDV_HES_KODU"},
        {"PEL_FIRMA_BILGILERI", "KDV_HESAP_KODU"},
        {"PEL_FIRMA_BILGILERI", "KDV_BEY_KREDILI_HES_KOD1"},
        {"PEL_FIRMA_BILGILERI", "KDV_BEY_KREDILI_HES_KOD2"},
        {"PEL_FIRMA_BILGILERI", "GECICI_KKEGID1"},
        {"PEL_FIRMA_BILGILERI", "GECICI_KKEGID2"},
        {"PEL_FIRMA_BILGILERI", "GECICI_KKEGID3"},
        {"PEL_FIRMA_BILGILERI", "GECICI_KKEGID4"},
        {"PEL_FIRMA_BILGILERI", "GECICI_KKEGID5"},
        {"PEL_FIRMA_BILGILERI", "GECICI_MEGY_ZAR1"},
        {"PEL_FIRMA_BILGILERI", "GECICI_MEGY_ZAR2"},
        {"PEL_FIRMA_BILGILERI", "GECICI_MEGY_ZAR3"},
        {"PEL_FIRMA_BILGILERI", "GECICI_MEGY_ZAR4"},
        {"PEL_FIRMA_BILGILERI", "GECICI_MEGY_ZAR5"},
        {"PEL_FIRMA_BILGILERI", "GECICI_ZOLSA_DAHI_IND1"},
        {"PEL_FIRMA_BILGILERI", "GECICI_ZOLSA_DAHI_IND2"},
        {"PEL_FIRMA_BILGILERI", "GECICI_M_ED_TEV1"},
        {"PEL_FIRMA_BILGILERI", "GECICI_M_ED_TEV2"},
        // the bank statement's matching rules
        {"GNL_AKTARIM_TANIMLARI", "HESAP_KODU"},
        // cost of goods sold, reflections, quick-voucher templates
        {"PEL_SATILAN_MALIN_MALIYET", "HESAP_KODU"},
        {"PEL_SATILAN_MALIN_MALIYET", "ALIS_HESAP_KODU"},
        {"PEL_SATILAN_MALIN_MALIYET", "IADE_HESAP_KODU"},
        {"PEL_YANSITMA_TANIMLARI", "GIDER_MUAVIN_HES_KODU"},
        {"PEL_YANSITMA_TANIMLARI", "GIDER_YANSITMA_HES_KODU"},
        {"PEL_YANSITMA_TANIMLARI", "GELIR_URETIM_MUAVIN_KODU"},
        {"PEL_MUH_FIS_TANIM_YEVMIYE", "HESAP_KODU"},
        // withholding postings
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_BRUT"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_KDV"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_SSK_ISVEREN"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_NET"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_GELIR_STOPAJ"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_FON"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_DAMGA_VERGISI"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_SSK_PRIMI"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_SSK_AGI"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_ISSIZLIK_ISV"},
        {"PEL_MUHTASAR_TANIMLARI", "HESAP_KODU_BES"},
        // payroll
        {"PEL_PERSONEL", "MUHASEBE_HESAP_KODU"},
        {"PEL_PERSONEL", "ISV_HESAP_KODU"},
        {"PEL_PERSONEL", "ODEME_HESAP_KODU"},
        {"PEL_PERSONEL", "ISSIZLIK_ISV_HESAP_KODU"},
        // cash-register sales codes' postings
        {"PEL_YAZARKASA_KODLAR", "NET_ENTEGRE_KODU"},
        {"PEL_YAZARKASA_KODLAR", "KDV_ENTEGRE_KODU"},
        {"PEL_YAZARKASA_KODLAR", "KASA_ENTEGRE_KODU"},
        {"PEL_YAZARKASA_KODLAR", "IND_KDV_ENTEGRE_KODU"},
        {"PEL_YAZARKASA_KODLAR", "KREDI_ENTEGRE_KODU"},
        // fixed-asset cards
        {"PEL_SABIT_KIYMET", "HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "ODEME_HESAP_KODU_1", nullptr, false},
        {"PEL_SABIT_KIYMET", "ODEME_HESAP_KODU_2", nullptr, false},
        {"PEL_SABIT_KIYMET", "ODEME_HESAP_KODU_3", nullptr, false},
        {"PEL_SABIT_KIYMET", "TAHSIL_HESAP_KODU_1", nullptr, false},
        {"PEL_SABIT_KIYMET", "TAHSIL_HESAP_KODU_2", nullptr, false},
        {"PEL_SABIT_KIYMET", "TAHSIL_HESAP_KODU_3", nullptr, false},
        {"PEL_SABIT_KIYMET", "B_AMORTISMAN_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "ZARAR_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "KAR_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "IND_KDV_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "HES_KDV_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "AMORTISMAN_GID_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "MDV_Y_DEGER_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "OZEL_FONLAR_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "KKE_GIDER_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "KKE_GIDER_950_HESAP_KODU", nullptr, false},
        {"PEL_SABIT_KIYMET", "KKE_GIDER_951_HESAP_KODU", nullptr, false},
    };
    return kAlanlar;
}

THesapTransferiSonucu HesapTransferiYap(const THesapTransferiIstegi &istek)
{
    THesapTransferiSonucu sonuc;
    if (!ortakDenetim(istek, sonuc))
        return sonuc;
    const QString firma = istek.FirmaKodu.trimmed();
    const QDate bas = istek.Baslangic.isValid() ? istek.Baslangic : QDate(istek.Yil, 1, 1);
    const QDate bit = istek.Bitis.isValid() ? istek.Bitis : QDate(istek.Yil, 12, 31);
    if (bas.year() != istek.Yil || bit.year() != istek.Yil)
        return ret(QStringLiteral("Tarihler çalışma yılı (%1) içinde olmalıdır.").arg(istek.Yil));
    if (bas > bit)
        return ret(QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    try {
        const TPlan plan(istek.Defter, firma, istek.Yil);
        const QString hedef = plan.Kayitli(istek.HedefHesap);
        // a code missing from the chart is still moved out as it was posted
        const QString kaynak = plan.Kayitli(istek.KaynakHesap);
        if (kaynak == hedef ||
            (istek.Defter == hdIsletme && plan.Var(hedef) && plan.fIsl.HesapBul(kaynak) == plan.fIsl.HesapBul(hedef)))
            return ret(QStringLiteral("Kaynak ve hedef hesap aynı olamaz."));
        if (!plan.Var(hedef))
            return ret(QStringLiteral("%1 hesabı hesap planında tanımlı değil.").arg(hedef));
        if (istek.Defter == hdMuhasebe) {
            if (!plan.fMuh.HesapBul(hedef)->Muavin())
                return ret(QStringLiteral("%1 hesabı bir ana hesaptır; kayıtlar yalnızca muavin hesaplara "
                                          "aktarılabilir.")
                               .arg(hedef));
        } else {
            const TIsletmeHesapKodu *h = plan.fIsl.HesapBul(hedef);
            if (h->GrupHesabi())
                return ret(
                    QStringLiteral("%1 hesabı bir grup hesabıdır; kayıtlar grup hesabına aktarılamaz.").arg(hedef));
            const TIsletmeHesapKodu *k = plan.fIsl.HesapBul(kaynak);
            if (k && IslHesapTarafi(k->fHesapGrubu) != IslHesapTarafi(h->fHesapGrubu))
                return ret(QStringLiteral("Gelir ve gider hesapları arasında transfer yapılamaz."));
        }
        if (say(istek.Defter, firma, istek.Yil, {kaynak}, bas, bit) == 0)
            return ret(QStringLiteral("Aktarılacak kayıt bulunamadı."));
        if (const QString k = kilitHatasi(istek.Defter, firma, istek.Yil, {kaynak}, bas, bit); !k.isEmpty())
            return ret(k);
        if (const QString y = yedekAl(istek, QStringLiteral("HesapTransferi"), sonuc.YedekDosyasi); !y.isEmpty())
            return ret(y);

        TVeritabani *vt = veritabani();
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            // a cash voucher's header names the account its cash line posts to: it follows the line
            sonuc.SatirSayisi = FisSatirlarininHesabiniDegistir(*vt, t, defterTipi(istek.Defter), firma, istek.Yil,
                                                                kaynak, hedef, bas, bit, true);
            t.Commit();
            TFisBildirici::Nesne().Bildir(defterTipi(istek.Defter), firma, istek.Yil);
        } catch (const TVeritabaniHatasi &) {
            t.SessizGeriAl();
            throw;
        }
        gunlugeYaz(istek, QStringLiteral("Hesap Transferi"),
                   QStringLiteral("%1 > %2 : %3 kayıt").arg(kaynak, hedef).arg(sonuc.SatirSayisi), bas);
        planiBosalt(istek.Defter);
        sonuc.Tamam = true;
        return sonuc;
    } catch (const std::exception &e) {
        sonuc.Hata = QStringLiteral("Hesap transferi yapılamadı : %1").arg(QString::fromUtf8(e.what()));
        return sonuc;
    }
}

THesapTransferiSonucu HesapKoduNakliYap(const THesapTransferiIstegi &istek)
{
    THesapTransferiSonucu sonuc;
    if (!ortakDenetim(istek, sonuc))
        return sonuc;
    const QString firma = istek.FirmaKodu.trimmed();
    const QDate bas(istek.Yil, 1, 1), bit(istek.Yil, 12, 31);
    try {
        const TPlan plan(istek.Defter, firma, istek.Yil);
        const QString eski = plan.Kayitli(istek.KaynakHesap);
        const QString yeni = istek.HedefHesap.trimmed();
        if (!plan.Var(eski))
            return ret(QStringLiteral("%1 hesabı hesap planında tanımlı değil.").arg(eski));
        if (eski == yeni)
            return ret(QStringLiteral("Kaynak ve hedef hesap aynı olamaz."));
        // the account and every account under it: in the ledger by its levels, in the operating book a group
        // account's accounts are the codes of its family (its own code and a level separator)
        const bool islGrubu = istek.Defter == hdIsletme && plan.fIsl.HesapBul(eski)->GrupHesabi();
        const QString onek = TurkceBuyukHarfeCevir(eski);
        const auto altHesap = [&](const QString &kod) {
            if (istek.Defter == hdMuhasebe)
                return UstHesapKodlari(kod).contains(eski);
            const QString k = TurkceBuyukHarfeCevir(kod);
            return islGrubu && k != onek && HesapAilesinde(k, onek);
        };
        QList<std::pair<QString, QString>> nakil;
        for (const QString &kod : plan.Kodlar())
            if (kod == eski || altHesap(kod))
                nakil.append({kod, yeni + kod.mid(eski.size())});
        if (istek.Defter == hdMuhasebe) {
            const QStringList ustler = UstHesapKodlari(yeni);
            if (ustler.isEmpty())
                return ret(QStringLiteral("%1 bir ana hesap kodudur; hesap kodu ana hesaba nakledilemez.").arg(yeni));
            const QString ust = ustler.last();
            if (ust == eski || UstHesapKodlari(ust).contains(eski))
                return ret(QStringLiteral("Hesap kendi alt hesabına nakledilemez."));
            if (!plan.Var(ust))
                return ret(QStringLiteral("%1 hesabının üst hesabı %2 hesap planında tanımlı değil.").arg(yeni, ust));
            // a detail account takes postings, not sub-accounts
            if (plan.fMuh.HesapBul(ust)->Muavin())
                return ret(QStringLiteral("%1 hesabı bir muavin hesaptır; altına hesap nakledilemez.").arg(ust));
        }
        QStringList eskiler;
        for (const auto &[e, y] : std::as_const(nakil)) {
            if (y.size() > kKodUzunlugu)
                return ret(QStringLiteral("%1 hesap kodu %2 karakterden uzun olamaz.").arg(y).arg(kKodUzunlugu));
            if (plan.Var(y))
                return ret(QStringLiteral("%1 hesap kodu hesap planında zaten var.").arg(y));
            eskiler << e;
        }
        const auto yeniKod = [&](const QString &kod) {
            return kod == eski || altHesap(kod) ? yeni + kod.mid(eski.size()) : QString();
        };
        if (istek.Defter == hdMuhasebe)
            if (const QString u = uzunKopyaHatasi(veritabani(), firma, istek.Yil, yeniKod); !u.isEmpty())
                return ret(u);
        if (const QString k = kilitHatasi(istek.Defter, firma, istek.Yil, eskiler, bas, bit); !k.isEmpty())
            return ret(k);
        if (const QString y = yedekAl(istek, QStringLiteral("HesapKoduNakli"), sonuc.YedekDosyasi); !y.isEmpty())
            return ret(y);

        const QString planT = QLatin1String(planTablosu(istek.Defter));
        const QString kosul = QStringLiteral(" WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND ");
        TVeritabani *vt = veritabani();
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            for (const auto &[e, y] : std::as_const(nakil)) {
                // the chart first: a renamed account keeps its identifier, and the lines' trigger reads it there
                guncelle(vt, t, u"UPDATE "_s + planT + u" SET HESAP_KODU=:YENI"_s + kosul + u"HESAP_KODU=:ESKI"_s,
                         firma, istek.Yil, e, y);
                sonuc.SatirSayisi += FisSatirlarininHesabiniDegistir(*vt, t, defterTipi(istek.Defter), firma, istek.Yil,
                                                                     e, y, {}, {}, true);
            }
            if (istek.Defter == hdMuhasebe)
                kopyalariTasi(vt, t, firma, istek.Yil, yeniKod);
            t.Commit();
            TFisBildirici::Nesne().Bildir(defterTipi(istek.Defter), firma, istek.Yil);
        } catch (const TVeritabaniHatasi &) {
            t.SessizGeriAl();
            throw;
        }
        gunlugeYaz(
            istek, QStringLiteral("Hesap Kodu Nakli"),
            QStringLiteral("%1 > %2 : %3 hesap, %4 kayıt").arg(eski, yeni).arg(nakil.size()).arg(sonuc.SatirSayisi),
            QDate());
        planiBosalt(istek.Defter);
        sonuc.Tamam = true;
        return sonuc;
    } catch (const std::exception &e) {
        sonuc.Hata = QStringLiteral("Hesap kodu nakli yapılamadı : %1").arg(QString::fromUtf8(e.what()));
        return sonuc;
    }
}
