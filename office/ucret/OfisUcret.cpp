#include "office/ucret/OfisUcret.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Numaralar.h"
#include "firms/firma/Araclar.h"
#include "ledger/Entegrasyon.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "office/ucret/Servisler.h"

#include <QHash>
#include <QPair>
#include <QVector>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TParametreler = QList<QPair<QString, QVariant>>;
using TSatirlar = QList<QVector<QVariant>>;

QVariant para(Currency c)
{
    return QVariant::fromValue(c);
}

Currency paraOku(const QVariant &v)
{
    return DegeriParayaCevir(v);
}

QVariant metinVeyaNull(const QString &s)
{
    return s.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s.trimmed());
}

void baglaVeCalistir(TSorgu &s, const QString &sql, const TParametreler &p)
{
    s.SetSQL(sql);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
}

void calistir(TVeritabani *vt, TTransaction &t, const QString &sql, const TParametreler &p = {})
{
    TSorgu s(vt, &t);
    baglaVeCalistir(s, sql, p);
    s.Close();
}

TSatirlar oku(TVeritabani *vt, TTransaction &t, const QString &sql, const TParametreler &p = {})
{
    return SorguSatirlari(vt, t, sql, p);
}

// A read on a short transaction of its own, which sees what was committed.
TSatirlar oku(const TCalismaBaglami &b, const QString &sql, const TParametreler &p = {})
{
    if (!b.Veritabani)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    TTransaction t(b.Veritabani, KisaOkumaParametreleri());
    try {
        TSatirlar l = oku(b.Veritabani, t, sql, p);
        t.Commit();
        return l;
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

// A write of its own: f runs on a fresh transaction that commits when it returns.
void yaz(const TCalismaBaglami &b, const std::function<void(TVeritabani *, TTransaction &)> &f)
{
    if (!b.Veritabani)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    TTransaction t(b.Veritabani, KisaYazmaParametreleri());
    try {
        f(b.Veritabani, t);
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

QString hataMetni(const std::exception &e)
{
    if (const auto *v = dynamic_cast<const TVeritabaniHatasi *>(&e))
        return v->Mesaj();
    return QString::fromUtf8(e.what());
}

TOfisSonuc basarili()
{
    return {true, {}};
}

TOfisSonuc hata(const QString &m)
{
    return {false, m};
}

qint32 genelReferansNo(const TCalismaBaglami &b)
{
    const qint32 n = YeniNumaraAl(b.Veritabani, u"REF_NO_GENEL"_s, 0, QString());
    if (n < 0)
        throw std::runtime_error("Yeni referans numarası alınamadı.");
    return n;
}

// The next general reference number inside the caller's write transaction: the counter row stays locked until it
// ends, and a rollback leaves no number taken.
qint32 islemdeGenelReferansNo(TVeritabani *vt, TTransaction &t)
{
    TSorgu s(vt, &t);
    s.SetSQL(u"UPDATE GNL_NUMARALAR SET REF_NO_GENEL=COALESCE(REF_NO_GENEL,0)+1 WHERE YIL=0 AND "
             "COALESCE(FIRMA_KODU,'')='' RETURNING REF_NO_GENEL"_s);
    s.ExecQuery();
    const QVariant v = s.Open() ? s.Value(0) : QVariant();
    s.Close();
    if (!v.isNull())
        return v.toInt();
    calistir(vt, t, u"INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, REF_NO_GENEL) VALUES (0, NULL, 1)"_s);
    return 1;
}

qint32 ofisReferansNo(const TCalismaBaglami &b)
{
    const qint32 n = YeniNumaraAl(b.Veritabani, u"REF_NO_OFIS"_s, 0, QString());
    if (n < 0)
        throw std::runtime_error("Yeni işlem numarası alınamadı.");
    return n;
}

QString sabitAlani(int ay)
{
    return u"SABIT_%1"_s.arg(ay, 2, 10, QLatin1Char('0'));
}

QString yilAy(const QDate &d)
{
    return d.isValid() ? d.toString(u"yyyy/MM"_s) : QString();
}

void tahakkukGuncelle(TVeritabani *vt, TTransaction &t, qint32 refNo)
{
    calistir(vt, t, u"EXECUTE PROCEDURE OFS_TAHAKKUK_GUNCELLE (:R, -1)"_s, {{u"R"_s, refNo}});
}

// "120 <client>" or "336 <client>" in the accountant's chart, opened with its parents when missing. A failure is
// left to the voucher's own check of its accounts.
void musteriHesabiAc(const TCalismaBaglami &muh, const QString &kod, const QString &ad)
{
    const TSatirlar var = oku(muh,
                              u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:F AND YIL=:Y AND "
                              "TRIM(HESAP_KODU)=:K"_s,
                              {{u"F"_s, muh.FirmaKodu}, {u"Y"_s, muh.Yil}, {u"K"_s, kod}});
    if (!var.isEmpty() && var.first().value(0).toInt() > 0)
        return;
    TMuhasebeHesapKodu h;
    h.fHesapKodu = kod;
    h.fHesapAdi = ad.left(100);
    h.fHesapTuru = HesapTuru(hptMuavin);
    h.Kaydet(muh.FirmaKodu, muh.Yil, false, true);
}

void entegrasyonBasligi(TEntegrasyon &e, qint16 ozelKod, Currency entegreNo, const QDate &tarih,
                        const QString &aciklama, const QString &belgeNo)
{
    e.DefterTipi = edtMuhasebe;
    e.FisTipi = eftMahsup;
    e.OzelFisKodu = ozelKod;
    e.EntegreNo = entegreNo;
    e.FisTarihi = tarih;
    e.FisAciklamasi = aciklama;
    e.BelgeNo = belgeNo;
    e.BelgeTarihi = tarih;
    e.HataUyarisi = false;
    e.HesaplariBirlestir = true;
}

// The document kind of a money account: a cash account (first part 100) a receipt, any other a bank slip.
void belgeTuruKurali(TEntegrasyon &e, const QString &hesap)
{
    if (IlkBolumuAl(hesap.trimmed()) == u"100"_s) {
        e.SetBelgeTuru(btMakbuz);
    } else {
        e.SetBelgeTuru(btDekont);
        e.BelgeAdi = u"Dekont"_s;
    }
}

QHash<qint32, TOdemeKodu> kodlar(const TCalismaBaglami &b)
{
    QHash<qint32, TOdemeKodu> h;
    for (const TOdemeKodu &k : OdemeKodlariniOku(b))
        h.insert(k.RefNo, k);
    return h;
}

bool gelirMi(const QHash<qint32, TOdemeKodu> &k, qint32 refNo)
{
    const auto it = k.constFind(refNo);
    if (it == k.constEnd())
        return false;
    if (it->UstRefNo > 0) {
        const auto ust = k.constFind(it->UstRefNo);
        if (ust != k.constEnd())
            return ust->GelirTurudur;
    }
    return it->GelirTurudur;
}

QString kodAdi(const QHash<qint32, TOdemeKodu> &k, qint32 refNo)
{
    return k.value(refNo).OdemeAdi;
}

// A collection's line over an accrual, from the columns REF_NO, ODEME_KODU_REF_NO, TARIH, TAHAKKUK_BELGE_NO, VADE,
// TAHAKKUK_TUTARI, TAHSIL_EDILECEK, ADINA_YATAN of the accrual.
TTahsilatSatiri tahsilatSatiri(const QVector<QVariant> &r, const QHash<qint32, TOdemeKodu> &kod)
{
    TTahsilatSatiri s;
    s.TahakkukRefNo = r.value(0).toInt();
    s.OdemeKoduRefNo = r.value(1).toInt();
    s.OdemeAdi = kodAdi(kod, s.OdemeKoduRefNo);
    s.Gelir = gelirMi(kod, s.OdemeKoduRefNo);
    s.Tarih = r.value(2).toDate();
    s.BelgeNo = r.value(3).toString().trimmed();
    s.Vade = r.value(4).toDate();
    s.Tahakkuk = paraOku(r.value(5));
    s.TahsilEdilecek = paraOku(r.value(6));
    s.AdinaYatan = paraOku(r.value(7));
    return s;
}

} // namespace

const QStringList &BaglantiKoduMetinleri()
{
    static const QStringList l{u"YGV (0001)"_s,           u"YGV Damga (1047)"_s,     u"YGV 5035 (1048)"_s,
                               u"Kurumlar (0010)"_s,      u"Kurumlar (1047)"_s,      u"Kurumlar 5035 (1048)"_s,
                               u"KDV (0015)"_s,           u"Muhtasar (0003)"_s,      u"Muhtasar TDMG (1046)"_s,
                               u"Muhtasar 5035 (1048)"_s, u"GEÇİCİ (0032/33)"_s,     u"SSK Primi"_s,
                               u"SSK İşsizlik"_s,         u"SSK 5510 Prim İndirimi"_s};
    return l;
}

QString MuhasebeciYokMesaji()
{
    return u"Muhasebeci firma kodu tanımlanmamış lütfen firma bilgilerinden firmanın muhasebeci firmasının "
           "tanımını yapınız."_s;
}

QString MuhasebeciFirmaKodu(const TCalismaBaglami &baglam)
{
    const TSatirlar r = oku(baglam,
                            u"SELECT FIRST 1 MUHASEBECI_FIRMA_KODU FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:F AND "
                            "YIL=:Y"_s,
                            {{u"F"_s, baglam.FirmaKodu}, {u"Y"_s, baglam.Yil}});
    return r.isEmpty() ? QString() : r.first().value(0).toString().trimmed();
}

QList<TOfisMusterisi> OfisMusterileri(const TCalismaBaglami &baglam, const QString &muhasebeciKodu)
{
    QList<TOfisMusterisi> l;
    if (muhasebeciKodu.trimmed().isEmpty())
        return l;
    for (const auto &r : oku(baglam,
                             u"SELECT FIRMA_KODU, TRIM(COALESCE(ADI,'') || ' ' || COALESCE(SOYADI,'') || ' ' || "
                             "COALESCE(UNVANI,'')) FROM PEL_FIRMA_BILGILERI WHERE MUHASEBECI_FIRMA_KODU=:M AND YIL=:Y "
                             "ORDER BY FIRMA_KODU"_s,
                             {{u"M"_s, muhasebeciKodu.trimmed()}, {u"Y"_s, baglam.Yil}}))
        l << TOfisMusterisi{r.value(0).toString().trimmed(), r.value(1).toString().simplified()};
    return l;
}

QString MusteriAdi(const TCalismaBaglami &baglam, const QString &firmaKodu)
{
    const TSatirlar r = oku(baglam,
                            u"SELECT FIRST 1 TRIM(COALESCE(B.ADI,'') || ' ' || COALESCE(B.SOYADI,'') || ' ' || "
                            "COALESCE(B.UNVANI,'')), L.LISTE_ADI FROM GNL_FIRMA_LISTESI L LEFT JOIN "
                            "PEL_FIRMA_BILGILERI B ON B.FIRMA_KODU=L.FIRMA_KODU AND B.YIL=L.YIL WHERE "
                            "L.FIRMA_KODU=:F ORDER BY IIF(L.YIL=:Y, 0, 1), L.YIL DESC"_s,
                            {{u"F"_s, firmaKodu}, {u"Y"_s, baglam.Yil}});
    if (r.isEmpty())
        return firmaKodu;
    const QString ad = r.first().value(0).toString().simplified();
    return ad.isEmpty() ? r.first().value(1).toString().trimmed() : ad;
}

bool MusteriMuhasebeDefteri(const TCalismaBaglami &baglam, const QString &musteriKodu)
{
    const TSatirlar r = oku(baglam,
                            u"SELECT FIRST 1 MODUL_MUHASEBE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU=:F AND YIL=:Y"_s,
                            {{u"F"_s, musteriKodu}, {u"Y"_s, baglam.Yil}});
    return !r.isEmpty() && r.first().value(0).toBool();
}

// ---- Payment codes and definitions ----

QList<TOdemeKodu> OdemeKodlariniOku(const TCalismaBaglami &baglam)
{
    QList<TOdemeKodu> l;
    for (const auto &r : oku(baglam, u"SELECT ID, REF_NO, COALESCE(UST_REF_NO,0), ODEME_ADI, COALESCE(GELIR_TURUDUR, "
                                     "0) FROM PEL_OFS_ODEME_KODLARI ORDER BY ID"_s))
        l << TOdemeKodu{r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toString().trimmed(),
                        r.value(4).toBool()};
    return l;
}

bool TOdemeTanimi::BosMu() const
{
    Currency toplam;
    for (const auto &a : Sabit)
        if (a)
            toplam += *a;
    return BaglantiKodu == 0 && EntegreKodu.trimmed().isEmpty() && toplam == Currency();
}

void OcakDegeriniYay(TOdemeTanimi &tanim)
{
    if (!tanim.Sabit[0])
        return;
    for (size_t i = 1; i < 12; ++i)
        if (!tanim.Sabit[i])
            tanim.Sabit[i] = tanim.Sabit[0];
}

namespace {

const QString kTanimAlanlari = u"ID, BAGLANTI_KODU, ENTEGRE_KODU, VADE_GUNU, SABIT_01, SABIT_02, SABIT_03, SABIT_04, "
                               "SABIT_05, SABIT_06, SABIT_07, SABIT_08, SABIT_09, SABIT_10, SABIT_11, SABIT_12"_s;

QString tanimKosulu(const QString &musteri)
{
    return musteri.isEmpty() ? u"KOD_REF_NO=:R AND YIL=:Y AND COALESCE(FIRMA_KODU,'')=''"_s
                             : u"KOD_REF_NO=:R AND YIL=:Y AND FIRMA_KODU=:F"_s;
}

TParametreler tanimParametreleri(qint32 refNo, qint32 yil, const QString &musteri)
{
    TParametreler p{{u"R"_s, refNo}, {u"Y"_s, yil}};
    if (!musteri.isEmpty())
        p << qMakePair(u"F"_s, QVariant(musteri));
    return p;
}

void tanimYaz(TVeritabani *vt, TTransaction &t, qint32 refNo, qint32 yil, const QString &musteri,
              const TOdemeTanimi &d, qint32 id)
{
    TParametreler p{{u"R"_s, refNo},
                    {u"Y"_s, yil},
                    {u"F"_s, metinVeyaNull(musteri)},
                    {u"B"_s, d.BaglantiKodu},
                    {u"E"_s, d.EntegreKodu},
                    {u"V"_s, int(d.VadeGunu)}};
    QStringList alanlar, degerler, atamalar;
    for (int ay = 1; ay <= 12; ++ay) {
        const QString a = sabitAlani(ay);
        alanlar << a;
        degerler << u":"_s + a;
        atamalar << a + u"=:"_s + a;
        p << qMakePair(a, para(d.Sabit[size_t(ay - 1)].value_or(Currency())));
    }
    if (id > 0) {
        p << qMakePair(u"ID"_s, QVariant(id));
        calistir(vt, t,
                 u"UPDATE PEL_OFS_ODEME_TANIMLAR SET KOD_REF_NO=:R, YIL=:Y, FIRMA_KODU=:F, BAGLANTI_KODU=:B, "
                 "ENTEGRE_KODU=:E, VADE_GUNU=:V, "_s +
                     atamalar.join(u", "_s) + u" WHERE ID=:ID"_s,
                 p);
    } else {
        calistir(vt, t,
                 u"INSERT INTO PEL_OFS_ODEME_TANIMLAR (KOD_REF_NO, YIL, FIRMA_KODU, BAGLANTI_KODU, ENTEGRE_KODU, "
                 "VADE_GUNU, "_s +
                     alanlar.join(u", "_s) + u") VALUES (:R, :Y, :F, :B, :E, :V, "_s + degerler.join(u", "_s) +
                     u")"_s,
                 p);
    }
}

} // namespace

std::optional<TOdemeTanimi> OdemeTanimiOku(const TCalismaBaglami &baglam, qint32 refNo, const QString &musteriKodu)
{
    const QString m = musteriKodu.trimmed();
    const TSatirlar r = oku(baglam,
                            u"SELECT FIRST 1 "_s + kTanimAlanlari + u" FROM PEL_OFS_ODEME_TANIMLAR WHERE "_s +
                                tanimKosulu(m) + u" ORDER BY ID"_s,
                            tanimParametreleri(refNo, baglam.Yil, m));
    if (r.isEmpty())
        return std::nullopt;
    const auto &s = r.first();
    TOdemeTanimi d;
    d.BaglantiKodu = s.value(1).toInt();
    d.EntegreKodu = s.value(2).toString().trimmed();
    d.VadeGunu = qint16(s.value(3).toInt());
    for (int ay = 0; ay < 12; ++ay)
        if (!s.value(4 + ay).isNull())
            d.Sabit[size_t(ay)] = paraOku(s.value(4 + ay));
    return d;
}

TOfisSonuc OdemeKoduKaydet(const TCalismaBaglami &baglam, TOdemeKoduKaydi &kayit)
{
    TOdemeKodu &k = kayit.Kod;
    k.OdemeAdi = k.OdemeAdi.trimmed();
    if (k.OdemeAdi.isEmpty())
        return hata(u"Ödeme adı boş olamaz."_s);
    if (!baglam.Tam())
        return hata(u"Firma ve çalışma yılı seçilmeden ödeme türü kaydedilemez."_s);
    try {
        // a sub-code has its main code's income flag: balances and lists read the main code's
        if (k.UstRefNo > 0) {
            const TSatirlar ust = oku(baglam,
                                      u"SELECT FIRST 1 COALESCE(GELIR_TURUDUR, 0), COALESCE(UST_REF_NO,0) FROM "
                                      "PEL_OFS_ODEME_KODLARI WHERE REF_NO=:R"_s,
                                      {{u"R"_s, k.UstRefNo}});
            if (ust.isEmpty())
                return hata(u"Ana ödeme türü bulunamadı."_s);
            if (ust.first().value(1).toInt() > 0)
                return hata(u"Alt ödeme türünün altına ödeme türü açılamaz."_s);
            k.GelirTurudur = ust.first().value(0).toBool();
        }
        const bool yeni = k.RefNo <= 0;
        const qint32 refNo = yeni ? genelReferansNo(baglam) : k.RefNo;
        yaz(baglam, [&](TVeritabani *vt, TTransaction &t) {
            if (yeni) {
                calistir(vt, t,
                         u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES "
                         "(:R, :U, :A, :G)"_s,
                         {{u"R"_s, refNo}, {u"U"_s, k.UstRefNo}, {u"A"_s, k.OdemeAdi}, {u"G"_s, k.GelirTurudur ? 1 : 0}});
                k.ID = 0;
            } else {
                calistir(vt, t,
                         u"UPDATE PEL_OFS_ODEME_KODLARI SET ODEME_ADI=:A, GELIR_TURUDUR=:G WHERE REF_NO=:R"_s,
                         {{u"R"_s, refNo}, {u"A"_s, k.OdemeAdi}, {u"G"_s, k.GelirTurudur ? 1 : 0}});
                // the sub-codes follow their main code's flag
                calistir(vt, t, u"UPDATE PEL_OFS_ODEME_KODLARI SET GELIR_TURUDUR=:G WHERE UST_REF_NO=:R"_s,
                         {{u"R"_s, refNo}, {u"G"_s, k.GelirTurudur ? 1 : 0}});
            }
            // one general definition per code and year
            const TSatirlar genel = oku(vt, t,
                                        u"SELECT ID FROM PEL_OFS_ODEME_TANIMLAR WHERE "_s + tanimKosulu(QString()),
                                        tanimParametreleri(refNo, baglam.Yil, QString()));
            qint32 genelID = genel.size() == 1 ? genel.first().value(0).toInt() : 0;
            if (genel.size() > 1)
                calistir(vt, t, u"DELETE FROM PEL_OFS_ODEME_TANIMLAR WHERE "_s + tanimKosulu(QString()),
                         tanimParametreleri(refNo, baglam.Yil, QString()));
            tanimYaz(vt, t, refNo, baglam.Yil, QString(), kayit.Genel, genelID);
            const QString m = kayit.MusteriKodu.trimmed();
            if (!m.isEmpty()) {
                const TSatirlar musteri = oku(vt, t,
                                              u"SELECT ID FROM PEL_OFS_ODEME_TANIMLAR WHERE "_s + tanimKosulu(m),
                                              tanimParametreleri(refNo, baglam.Yil, m));
                if (kayit.Musteri.BosMu()) {
                    calistir(vt, t, u"DELETE FROM PEL_OFS_ODEME_TANIMLAR WHERE "_s + tanimKosulu(m),
                             tanimParametreleri(refNo, baglam.Yil, m));
                } else {
                    if (musteri.size() > 1)
                        calistir(vt, t, u"DELETE FROM PEL_OFS_ODEME_TANIMLAR WHERE "_s + tanimKosulu(m),
                                 tanimParametreleri(refNo, baglam.Yil, m));
                    tanimYaz(vt, t, refNo, baglam.Yil, m, kayit.Musteri,
                             musteri.size() == 1 ? musteri.first().value(0).toInt() : 0);
                }
            }
        });
        k.RefNo = refNo;
        if (k.ID <= 0) {
            const TSatirlar r =
                oku(baglam, u"SELECT FIRST 1 ID FROM PEL_OFS_ODEME_KODLARI WHERE REF_NO=:R"_s, {{u"R"_s, refNo}});
            k.ID = r.isEmpty() ? 0 : r.first().value(0).toInt();
        }
        DegisiklikSayaciArtir(3);
        return basarili();
    } catch (const std::exception &e) {
        return hata(u"Ödeme türü kaydedilemedi : "_s + hataMetni(e));
    }
}

TOfisSonuc OdemeKoduSil(const TCalismaBaglami &baglam, qint32 id)
{
    try {
        const TSatirlar r = oku(baglam, u"SELECT REF_NO, ODEME_ADI FROM PEL_OFS_ODEME_KODLARI WHERE ID=:ID"_s,
                                {{u"ID"_s, id}});
        if (r.isEmpty())
            return hata(u"Silinecek ödeme türü bulunamadı."_s);
        const qint32 refNo = r.first().value(0).toInt();
        const QString ad = r.first().value(1).toString().trimmed();
        const TSatirlar alt = oku(baglam, u"SELECT COUNT(*) FROM PEL_OFS_ODEME_KODLARI WHERE UST_REF_NO=:R"_s,
                                  {{u"R"_s, refNo}});
        if (refNo > 0 && !alt.isEmpty() && alt.first().value(0).toInt() > 0)
            return hata(ad + u" ödeme türünün alt detayı vardır. Öncelikle detayları siliniz."_s);
        // the balances read the code's income flag: a code in use stays
        const TSatirlar kullanim = oku(baglam,
                                       u"SELECT (SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE ODEME_KODU_REF_NO=:R OR "
                                       "ODEME_ANA_REF_NO=:R) + (SELECT COUNT(*) FROM PEL_OFS_ISLEMLER WHERE "
                                       "ODEME_KODU_REF_NO=:R OR ODEME_ANA_REF_NO=:R) FROM RDB$DATABASE"_s,
                                       {{u"R"_s, refNo}});
        if (!kullanim.isEmpty() && kullanim.first().value(0).toInt() > 0)
            return hata(u'"' + ad + u'"' + u" Kodu kayıtlarda kullanılmıştır. Silme işlemi yapılamaz."_s);
        yaz(baglam, [&](TVeritabani *vt, TTransaction &t) {
            calistir(vt, t, u"DELETE FROM PEL_OFS_ODEME_KODLARI WHERE ID=:ID"_s, {{u"ID"_s, id}});
            calistir(vt, t, u"DELETE FROM PEL_OFS_ODEME_TANIMLAR WHERE KOD_REF_NO=:R"_s, {{u"R"_s, refNo}});
        });
        DegisiklikSayaciArtir(3);
        return basarili();
    } catch (const std::exception &e) {
        return hata(u"Ödeme türü silinemedi : "_s + hataMetni(e));
    }
}

void OdemeReferansSayaciniDuzelt(TVeritabani &vt, TTransaction &t)
{
    const TSatirlar m = oku(&vt, t, u"SELECT COALESCE(MAX(REF_NO),0) FROM PEL_OFS_ODEME_KODLARI"_s);
    const qint32 enBuyuk = m.isEmpty() ? 0 : m.first().value(0).toInt();
    const TSatirlar satir =
        oku(&vt, t, u"SELECT COUNT(*) FROM GNL_NUMARALAR WHERE YIL=0 AND COALESCE(FIRMA_KODU,'')=''"_s);
    if (satir.isEmpty() || satir.first().value(0).toInt() == 0)
        calistir(&vt, t, u"INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, REF_NO_GENEL) VALUES (0, NULL, :N)"_s,
                 {{u"N"_s, enBuyuk}});
    else
        calistir(&vt, t,
                 u"UPDATE GNL_NUMARALAR SET REF_NO_GENEL=:N WHERE YIL=0 AND COALESCE(FIRMA_KODU,'')='' AND "
                 "COALESCE(REF_NO_GENEL,0)<:N"_s,
                 {{u"N"_s, enBuyuk}});
}

TOfisSonuc VarsayilanOdemeTanimlariniYukle(const TCalismaBaglami &baglam)
{
    const auto &s = OfisUcretServisleri();
    if (!s.KaynakDosyasiKancasi || !s.XmlKayitlariniAktarKancasi)
        return hata(u"Varsayılan tanımlar bu kurulumda yüklenemiyor."_s);
    try {
        const TSatirlar r = oku(baglam, u"SELECT COUNT(*) FROM PEL_OFS_ODEME_KODLARI"_s);
        if (!r.isEmpty() && r.first().value(0).toInt() > 0)
            return hata(u"Varsayılan tanımlar için hiçbir tanım yapılmamış olması gerekmektedir."_s);
        yaz(baglam, [&](TVeritabani *vt, TTransaction &t) {
            s.XmlKayitlariniAktarKancasi(*vt, t, s.KaynakDosyasiKancasi(u"OfisOdemeTurleri.xml"_s), QString(), 0);
            s.XmlKayitlariniAktarKancasi(*vt, t, s.KaynakDosyasiKancasi(u"OfisOdemeTanimlari.xml"_s), QString(),
                                         baglam.Yil);
            OdemeReferansSayaciniDuzelt(*vt, t);
        });
        DegisiklikSayaciArtir(3);
        return basarili();
    } catch (const std::exception &e) {
        return hata(u"Varsayılan tanımlar yüklenemedi : "_s + hataMetni(e));
    }
}

// ---- Accruals ----

QList<TTahakkukSatiri> TahakkukSatirlariniHazirla(const TCalismaBaglami &baglam, qint32 anaKod,
                                                  const QString &musteriKodu)
{
    QList<TTahakkukSatiri> l;
    if (anaKod <= 0)
        return l;
    for (const auto &r : oku(baglam,
                             u"SELECT K.REF_NO, K.ODEME_ADI, "
                             "(SELECT FIRST 1 TRIM(ENTEGRE_KODU) FROM PEL_OFS_ODEME_TANIMLAR WHERE KOD_REF_NO=K.REF_NO "
                             "AND YIL=:Y AND FIRMA_KODU=:F ORDER BY ID), "
                             "(SELECT FIRST 1 ENTEGRE_KODU FROM PEL_OFS_ODEME_TANIMLAR WHERE KOD_REF_NO=K.REF_NO AND "
                             "YIL=:Y AND COALESCE(FIRMA_KODU,'')='' ORDER BY ID) "
                             "FROM PEL_OFS_ODEME_KODLARI K WHERE K.UST_REF_NO=:A ORDER BY K.ID"_s,
                             {{u"Y"_s, baglam.Yil}, {u"F"_s, musteriKodu}, {u"A"_s, anaKod}})) {
        TTahakkukSatiri s;
        s.OdemeKoduRefNo = r.value(0).toInt();
        s.OdemeAdi = r.value(1).toString().trimmed();
        const QString ozel = r.value(2).toString().trimmed();
        s.EntegreKodu = ozel.isEmpty() ? r.value(3).toString().trimmed() : ozel;
        l << s;
    }
    return l;
}

namespace {

const QString kBasAlanlari = u"REF_NO, FIRMA_KODU, ODEME_KODU_REF_NO, TARIH, TAHAKKUK_BELGE_NO, ENTEGRE_NO, "
                             "COALESCE(ENTEGRELI,0), TAHAKKUK_TUTARI, TAHSIL_EDILEN, ODENEN_KENDI, ODENEN, "
                             "TAHSIL_EDILECEK, EMANET_ALINAN, ADINA_YATAN, VADE"_s;

TTahakkuk basOku(const QVector<QVariant> &r)
{
    TTahakkuk t;
    t.RefNo = r.value(0).toInt();
    t.FirmaKodu = r.value(1).toString().trimmed();
    t.AnaKodRefNo = r.value(2).toInt();
    t.Tarih = r.value(3).toDate();
    t.BelgeNo = r.value(4).toString().trimmed();
    t.EntegreNo = paraOku(r.value(5));
    t.Entegreli = r.value(6).toInt() == 1;
    t.TahakkukTutari = paraOku(r.value(7));
    t.TahsilEdilen = paraOku(r.value(8));
    t.OdenenKendi = paraOku(r.value(9));
    t.Odenen = paraOku(r.value(10));
    t.TahsilEdilecek = paraOku(r.value(11));
    t.EmanetAlinan = paraOku(r.value(12));
    t.AdinaYatan = paraOku(r.value(13));
    return t;
}

// Head and lines of an accrual written anew under its REF_NO.
void tahakkukYaz(TVeritabani *vt, TTransaction &t, const TTahakkuk &a, Currency entegreNo)
{
    calistir(vt, t, u"DELETE FROM PEL_OFS_TAHAKKUK WHERE REF_NO=:R"_s, {{u"R"_s, a.RefNo}});
    Currency toplam;
    QDate enErken;
    const QString ekle =
        u"INSERT INTO PEL_OFS_TAHAKKUK (FIRMA_KODU, REF_NO, DETAY, ENTEGRELI, ODEME_KODU_REF_NO, ODEME_ANA_REF_NO, "
        "TARIH, TAHAKKUK_BELGE_NO, VADE, TAHAKKUK_TUTARI, ENTEGRE_NO) VALUES (:F, :R, :D, :E, :K, :A, :T, :B, :V, "
        ":TT, :N)"_s;
    const QVariant entegreli = a.Entegreli ? QVariant(1) : QVariant(QMetaType(QMetaType::Int));
    for (const TTahakkukSatiri &s : a.Satirlar) {
        const Currency tutar = s.Tutar.value_or(Currency());
        toplam += tutar;
        const QDate vade = s.Vade.isValid() ? s.Vade : a.Tarih;
        if (s.Vade.isValid() && (!enErken.isValid() || s.Vade < enErken))
            enErken = s.Vade;
        calistir(vt, t, ekle,
                 {{u"F"_s, a.FirmaKodu},
                  {u"R"_s, a.RefNo},
                  {u"D"_s, 1},
                  {u"E"_s, entegreli},
                  {u"K"_s, s.OdemeKoduRefNo},
                  {u"A"_s, a.AnaKodRefNo},
                  {u"T"_s, a.Tarih},
                  {u"B"_s, QVariant(QMetaType(QMetaType::QString))},
                  {u"V"_s, vade},
                  {u"TT"_s, para(tutar)},
                  {u"N"_s, para(entegreNo)}});
    }
    calistir(vt, t, ekle,
             {{u"F"_s, a.FirmaKodu},
              {u"R"_s, a.RefNo},
              {u"D"_s, QVariant(QMetaType(QMetaType::Int))},
              {u"E"_s, entegreli},
              {u"K"_s, a.AnaKodRefNo},
              {u"A"_s, a.AnaKodRefNo},
              {u"T"_s, a.Tarih},
              {u"B"_s, metinVeyaNull(a.BelgeNo)},
              {u"V"_s, enErken.isValid() ? enErken : a.Tarih},
              {u"TT"_s, para(toplam)},
              {u"N"_s, para(entegreNo)}});
    tahakkukGuncelle(vt, t, a.RefNo);
}

// Saves the voucher of the lines with the rows in its transaction; without lines an earlier voucher goes and the
// rows are written alone. A refusal writes nothing.
TOfisSonuc fisleKaydet(const TCalismaBaglami &baglam, TEntegrasyon &e, Currency eskiEntegreNo,
                       const std::function<void(TVeritabani *, TTransaction &, Currency)> &satirlar)
{
    try {
        if (e.FisMaddeleri.Count() > 0) {
            e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
                satirlar(&vt, t, fisler.isEmpty() ? e.EntegreNo : fisler.first().EntegreNo);
                return true;
            };
            if (!e.Kaydet())
                return hata(e.HataMesaji());
            return basarili();
        }
        if (eskiEntegreNo > Currency()) {
            e.EntegreNo = eskiEntegreNo;
            e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
                satirlar(&vt, t, Currency());
                return true;
            };
            if (!e.FisSil())
                return hata(e.HataMesaji());
            return basarili();
        }
        yaz(baglam, [&](TVeritabani *vt, TTransaction &t) { satirlar(vt, t, Currency()); });
        return basarili();
    } catch (const std::exception &ex) {
        return hata(hataMetni(ex));
    }
}

} // namespace

std::optional<TTahakkuk> TahakkukOku(const TCalismaBaglami &baglam, qint32 refNo)
{
    const TSatirlar bas = oku(baglam,
                              u"SELECT FIRST 1 "_s + kBasAlanlari +
                                  u" FROM PEL_OFS_TAHAKKUK WHERE REF_NO=:R AND COALESCE(DETAY,0)=0 ORDER BY ID"_s,
                              {{u"R"_s, refNo}});
    if (bas.isEmpty())
        return std::nullopt;
    TTahakkuk t = basOku(bas.first());
    t.Satirlar = TahakkukSatirlariniHazirla(baglam, t.AnaKodRefNo, t.FirmaKodu);
    const auto kod = kodlar(baglam);
    for (const auto &r : oku(baglam,
                             u"SELECT ODEME_KODU_REF_NO, VADE, TAHAKKUK_TUTARI, ENTEGRE_NO FROM PEL_OFS_TAHAKKUK WHERE "
                             "REF_NO=:R AND DETAY=1 ORDER BY ID"_s,
                             {{u"R"_s, refNo}})) {
        const qint32 alt = r.value(0).toInt();
        int i = int(t.Satirlar.size()) - 1;
        while (i >= 0 && t.Satirlar[i].OdemeKoduRefNo != alt)
            --i;
        // a line whose sub-code is gone keeps its place, so its amount and its voucher stay
        if (i < 0) {
            TTahakkukSatiri s;
            s.OdemeKoduRefNo = alt;
            s.OdemeAdi = kodAdi(kod, alt);
            t.Satirlar << s;
            i = int(t.Satirlar.size()) - 1;
        }
        t.Satirlar[i].Vade = r.value(1).toDate();
        t.Satirlar[i].Tutar = paraOku(r.value(2));
    }
    return t;
}

TOfisSonuc TahakkukKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TTahakkuk &a)
{
    if (!a.Tarih.isValid())
        return hata(u"Tarih boş olamaz."_s);
    if (a.FirmaKodu.trimmed().isEmpty())
        return hata(u"Öncelikle müşteri hesabı seçiniz.."_s);
    if (a.AnaKodRefNo <= 0)
        return hata(u"Ödeme kodu boş olamaz."_s);
    try {
        if (a.RefNo <= 0)
            a.RefNo = genelReferansNo(baglam);
        const auto kod = kodlar(baglam);
        // the first sub-code's flag decides the posting
        bool gelir = false;
        for (const TOdemeKodu &k : OdemeKodlariniOku(baglam))
            if (k.UstRefNo == a.AnaKodRefNo) {
                gelir = gelirMi(kod, k.RefNo);
                break;
            }
        const QString musteriAdi = MusteriAdi(baglam, a.FirmaKodu);
        const bool isle = gelir && a.Tarih.year() == baglam.Yil;
        const QString muh = muhasebeciKodu.trimmed();
        TEntegrasyon e(baglam.Firmasi(muh.isEmpty() ? baglam.FirmaKodu : muh, baglam.Yil));
        QString uyari;
        if (isle && muh.isEmpty()) {
            uyari = MuhasebeciYokMesaji();
        } else if (isle) {
            entegrasyonBasligi(e, kOzelKodTahakkuk, a.EntegreNo, a.Tarih,
                               kodAdi(kod, a.AnaKodRefNo) + u" "_s + a.Tarih.toString(u"yyyy/MM"_s) + u" "_s +
                                   musteriAdi,
                               a.BelgeNo.trimmed().isEmpty() ? a.Tarih.toString(u"yyyyMMdd"_s) : a.BelgeNo.trimmed());
            e.SetBelgeTuru(btTahakkuk);
            e.BelgeAdi = u"Muhasebe Gelir Tahakkuku"_s;
            const QString alacak = u"120 "_s + a.FirmaKodu.trimmed();
            bool acildi = false;
            for (const TTahakkukSatiri &s : std::as_const(a.Satirlar)) {
                const Currency tutar = s.Tutar.value_or(Currency());
                if (tutar == Currency())
                    continue;
                if (!acildi) {
                    musteriHesabiAc(e.Baglami(), alacak, musteriAdi);
                    acildi = true;
                }
                e.FisMaddeleri.SatirEkle(alacak, u"Müşteri Hesabı"_s, tutar, Currency());
                e.FisMaddeleri.SatirEkle(s.EntegreKodu, u"Gelir Hesabı"_s, Currency(), tutar);
            }
        }
        const Currency eski = muh.isEmpty() || !isle ? Currency() : a.EntegreNo;
        TOfisSonuc sonuc = fisleKaydet(baglam, e, eski, [&](TVeritabani *vt, TTransaction &t, Currency no) {
            tahakkukYaz(vt, t, a, isle && !muh.isEmpty() ? no : a.EntegreNo);
        });
        if (sonuc.Basarili) {
            if (isle && !muh.isEmpty())
                a.EntegreNo = e.FisMaddeleri.Count() > 0 ? e.EntegreNo : Currency();
            if (!uyari.isEmpty())
                return {true, uyari};
        }
        return sonuc;
    } catch (const std::exception &ex) {
        return hata(u"Tahakkuk kaydedilemedi : "_s + hataMetni(ex));
    }
}

TOfisSonuc TahakkukSil(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, qint32 refNo)
{
    try {
        const TSatirlar islem = oku(baglam, u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER WHERE TAHAKKUK_REF_NO=:R"_s,
                                    {{u"R"_s, refNo}});
        if (!islem.isEmpty() && islem.first().value(0).toInt() > 0)
            return hata(u"Silmeye çalıştığınız tahakkuk kaydı işlem görmüştür. lütfen öncelikle işlemlerini "
                        "siliniz."_s);
        const std::optional<TTahakkuk> a = TahakkukOku(baglam, refNo);
        const auto satirSil = [refNo](TVeritabani *vt, TTransaction &t) {
            calistir(vt, t, u"DELETE FROM PEL_OFS_TAHAKKUK WHERE REF_NO=:R"_s, {{u"R"_s, refNo}});
        };
        const QString muh = muhasebeciKodu.trimmed();
        if (a && a->EntegreNo > Currency() && !muh.isEmpty()) {
            TEntegrasyon e(baglam.Firmasi(muh, baglam.Yil));
            entegrasyonBasligi(e, kOzelKodTahakkuk, a->EntegreNo, a->Tarih, QString(), QString());
            e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
                satirSil(&vt, t);
                return true;
            };
            if (!e.FisSil())
                return hata(e.HataMesaji());
            return basarili();
        }
        yaz(baglam, satirSil);
        return basarili();
    } catch (const std::exception &ex) {
        return hata(u"Tahakkuk silinemedi : "_s + hataMetni(ex));
    }
}

QList<TTahakkuk> TahakkukListesi(const TCalismaBaglami &baglam, const QString &musteriKodu, int listelemeTuru)
{
    QString sql = u"SELECT "_s + kBasAlanlari +
                  u" FROM PEL_OFS_TAHAKKUK T WHERE COALESCE(T.DETAY,0)=0 AND (CAST(:F AS VARCHAR(8)) IS NULL OR "
                  "T.FIRMA_KODU=:F)"_s;
    if (listelemeTuru == 1)
        sql += u" AND (COALESCE(T.TAHSIL_EDILECEK,0)>0 OR COALESCE(T.EMANET_ALINAN,0)>0)"_s;
    else if (listelemeTuru == 2)
        sql += u" AND COALESCE(T.TAHSIL_EDILECEK,0)=0"_s;
    sql += u" ORDER BY T.TARIH DESC, T.ID DESC"_s;
    QList<TTahakkuk> l;
    for (const auto &r : oku(baglam, sql, {{u"F"_s, metinVeyaNull(musteriKodu)}}))
        l << basOku(r);
    return l;
}

// ---- Client transactions ----

namespace {

QString sonrakiBelgeNo(const TCalismaBaglami &b)
{
    const TSatirlar r = oku(b, u"SELECT FIRST 1 BELGE_NO FROM PEL_OFS_ISLEMLER ORDER BY ID DESC"_s);
    const QString son = r.isEmpty() ? QString() : r.first().value(0).toString().trimmed();
    return son.isEmpty() ? u"0000001"_s : BelgeNoArttir(son, 1);
}

// The lines of an accrual for kinds 12 to 14, each with its account of the definitions of the year.
QList<TOdemeSatiri> odemeSatirlari(const TCalismaBaglami &b, qint32 thkRefNo, qint32 yil, qint32 *anaKod)
{
    QList<TOdemeSatiri> l;
    const auto kod = kodlar(b);
    for (const auto &r : oku(b,
                             u"SELECT T.ODEME_KODU_REF_NO, T.VADE, T.TAHAKKUK_TUTARI, T.ODEME_ANA_REF_NO, "
                             "(SELECT FIRST 1 ENTEGRE_KODU FROM PEL_OFS_ODEME_TANIMLAR D WHERE "
                             "D.KOD_REF_NO=T.ODEME_KODU_REF_NO AND D.YIL=:Y AND D.FIRMA_KODU=T.FIRMA_KODU AND "
                             "D.ENTEGRE_KODU IS NOT NULL ORDER BY D.ID), "
                             "(SELECT FIRST 1 ENTEGRE_KODU FROM PEL_OFS_ODEME_TANIMLAR D WHERE "
                             "D.KOD_REF_NO=T.ODEME_KODU_REF_NO AND D.YIL=:Y AND COALESCE(D.FIRMA_KODU,'')='' ORDER BY "
                             "D.ID) FROM PEL_OFS_TAHAKKUK T WHERE T.REF_NO=:R AND T.DETAY=1 ORDER BY T.ID"_s,
                             {{u"Y"_s, yil}, {u"R"_s, thkRefNo}})) {
        TOdemeSatiri s;
        s.OdemeKoduRefNo = r.value(0).toInt();
        s.OdemeAdi = kodAdi(kod, s.OdemeKoduRefNo);
        s.Vade = r.value(1).toDate();
        s.Tahakkuk = paraOku(r.value(2));
        s.Tutar = s.Tahakkuk;
        if (anaKod)
            *anaKod = r.value(3).toInt();
        s.EntegreKodu = (r.value(4).isNull() ? r.value(5) : r.value(4)).toString().trimmed();
        l << s;
    }
    return l;
}

} // namespace

TMusteriIslemi YeniMusteriIslemi(const TCalismaBaglami &baglam, int islemKodu, const QString &musteriKodu,
                                 qint32 tahakkukRefNo, qint32 tahakkukYili)
{
    TMusteriIslemi i;
    i.IslemKodu = islemKodu;
    i.MusteriKodu = musteriKodu.trimmed();
    i.Tarih = QDate::currentDate();
    i.BelgeNo = sonrakiBelgeNo(baglam);
    i.TahakkukRefNo = tahakkukRefNo;
    if (islemKodu == ikOfis_MusteridenTahsilat) {
        i.TahakkukRefNo = -1;
        const auto kod = kodlar(baglam);
        for (const auto &r : oku(baglam,
                                 u"SELECT REF_NO, ODEME_KODU_REF_NO, TARIH, TAHAKKUK_BELGE_NO, VADE, TAHAKKUK_TUTARI, "
                                 "TAHSIL_EDILECEK, ADINA_YATAN FROM PEL_OFS_TAHAKKUK WHERE COALESCE(DETAY,0)=0 AND "
                                 "FIRMA_KODU=:F AND COALESCE(TAHSIL_EDILECEK,0)>0 ORDER BY VADE, ODEME_KODU_REF_NO"_s,
                                 {{u"F"_s, i.MusteriKodu}})) {
            i.Tahsilatlar << tahsilatSatiri(r, kod);
        }
    } else {
        const qint32 yil = islemKodu == ikOfis_MusteriOdemesi || tahakkukYili <= 0 ? baglam.Yil : tahakkukYili;
        i.Satirlar = odemeSatirlari(baglam, tahakkukRefNo, yil, &i.AnaKodRefNo);
    }
    return i;
}

std::optional<TMusteriIslemi> MusteriIslemiOku(const TCalismaBaglami &baglam, qint32 islemID, int islemKodu,
                                               const QString &musteriKodu, qint32 tahakkukRefNo, qint32 tahakkukYili)
{
    const TSatirlar ilk = oku(baglam,
                              u"SELECT FIRST 1 TARIH, BELGE_NO, ACIKLAMA, KARSI_HESAP_KODU, MUSTERI_ODEME_HES_KODU, "
                              "ENTEGRE_NO, ENTEGRE_NO_FIRMA, ISLEM_KODU, HESAP_KODU, TAHAKKUK_REF_NO FROM "
                              "PEL_OFS_ISLEMLER WHERE ISLEM_ID=:I AND BASLIK=1 ORDER BY ID"_s,
                              {{u"I"_s, islemID}});
    if (ilk.isEmpty())
        return std::nullopt;
    const auto &f = ilk.first();
    const int kodu = islemKodu > 0 ? islemKodu : f.value(7).toInt();
    const QString musteri = musteriKodu.trimmed().isEmpty() ? f.value(8).toString().trimmed() : musteriKodu.trimmed();
    const qint32 thk = kodu == ikOfis_MusteridenTahsilat ? -1 : (tahakkukRefNo > 0 ? tahakkukRefNo : f.value(9).toInt());
    TMusteriIslemi i;
    i.IslemID = islemID;
    i.IslemKodu = kodu;
    i.MusteriKodu = musteri;
    i.TahakkukRefNo = thk;
    i.Tarih = f.value(0).toDate();
    i.AcilanTarih = i.Tarih;
    i.BelgeNo = f.value(1).toString().trimmed();
    i.Aciklama = f.value(2).toString().trimmed();
    i.HesapKodu = f.value(3).toString().trimmed();
    i.MusteriOdemeHesabi = f.value(4).toString().trimmed();
    i.EntegreNoMuhasebeci = paraOku(f.value(5));
    i.EntegreNoFirma = paraOku(f.value(6));
    if (kodu == ikOfis_MusteridenTahsilat) {
        const auto kod = kodlar(baglam);
        for (const auto &r : oku(baglam,
                                 u"SELECT T.REF_NO, T.ODEME_KODU_REF_NO, T.TARIH, T.TAHAKKUK_BELGE_NO, T.VADE, "
                                 "T.TAHAKKUK_TUTARI, T.TAHSIL_EDILECEK, T.ADINA_YATAN, I.ALACAK FROM PEL_OFS_ISLEMLER I "
                                 "JOIN PEL_OFS_TAHAKKUK T ON T.REF_NO=I.TAHAKKUK_REF_NO AND COALESCE(T.DETAY,0)=0 "
                                 "WHERE I.ISLEM_ID=:I AND I.BASLIK=1 ORDER BY I.ID"_s,
                                 {{u"I"_s, islemID}})) {
            TTahsilatSatiri s = tahsilatSatiri(r, kod);
            s.TahsilEdilen = paraOku(r.value(8));
            i.Tahsilatlar << s;
        }
        return i;
    }
    const qint32 yil = kodu == ikOfis_MusteriOdemesi || tahakkukYili <= 0 ? baglam.Yil : tahakkukYili;
    i.Satirlar = odemeSatirlari(baglam, thk, yil, &i.AnaKodRefNo);
    const TSatirlar ikinci = oku(baglam,
                                 u"SELECT ODEME_KODU_REF_NO, BORC, KARSI_HESAP_KODU, MUSTERI_ODEME_HES_KODU FROM "
                                 "PEL_OFS_ISLEMLER WHERE ISLEM_ID=:I AND BASLIK=2 ORDER BY ID"_s,
                                 {{u"I"_s, islemID}});
    // a line the transaction did not pay loads as 0, so an unchanged re-save pays no more than was saved
    for (TOdemeSatiri &s : i.Satirlar)
        s.Tutar = Currency();
    for (const auto &r : ikinci)
        for (TOdemeSatiri &s : i.Satirlar)
            if (s.OdemeKoduRefNo == r.value(0).toInt())
                s.Tutar = paraOku(r.value(1));
    return i;
}

QString MusteriIslemiDenetle(const TCalismaBaglami &baglam, const TMusteriIslemi &i, bool musteriMuhasebe)
{
    const auto toplam = [](const auto &satirlar, auto deger) -> std::optional<Currency> {
        std::optional<Currency> t;
        for (const auto &s : satirlar)
            if (const std::optional<Currency> d = deger(s))
                t = t.value_or(Currency()) + *d;
        return t;
    };
    const auto tahsil = toplam(i.Tahsilatlar, [](const TTahsilatSatiri &s) { return s.TahsilEdilen; });
    const auto odenen = toplam(i.Satirlar, [](const TOdemeSatiri &s) { return s.Tutar; });
    // a total below zero is refused like an empty one
    const auto bosMu = [](const std::optional<Currency> &t) { return !t || *t <= Currency(); };
    switch (i.IslemKodu) {
    case ikOfis_MusteridenTahsilat:
        if (i.Tarih.year() != baglam.Yil)
            return u"Tahsilat tarihi çalışılan yıl içinde olmalıdır."_s;
        if (i.HesapKodu.trimmed().isEmpty())
            return u"Tahsilat hesabı boş olamaz."_s;
        if (bosMu(tahsil))
            return u"Tahsilat tutarı boş olamaz."_s;
        return QString();
    case ikOfis_MusteriOdemesi:
        if (i.Tarih.year() != baglam.Yil)
            return u"Ödeme tarihi çalışılan yıl içinde olmalıdır."_s;
        if (musteriMuhasebe && i.MusteriDefterineIsle && i.MusteriOdemeHesabi.trimmed().isEmpty())
            return u"Müşteri ödeme hesap kodu boş olamaz."_s;
        if (i.HesapKodu.trimmed().isEmpty())
            return u"Ödeme hesabı boş olamaz."_s;
        if (bosMu(odenen))
            return u"Ödeme tutar boş olamaz."_s;
        return QString();
    case ikOfis_KendiOdedi:
        if (i.Tarih.year() != baglam.Yil)
            return u"Ödeme tarihi çalışılan yıl içinde olmalıdır."_s;
        if (musteriMuhasebe && i.MusteriDefterineIsle && i.MusteriOdemeHesabi.trimmed().isEmpty())
            return u"Müşteri ödeme hesap kodu boş olamaz."_s;
        if (bosMu(odenen))
            return u"Ödeme tutar boş olamaz."_s;
        return QString();
    case ikOfis_OdemeYapmadi:
        if (i.Tarih.year() != baglam.Yil)
            return u"Ödeme tarihi çalışılan yıl içinde olmalıdır."_s;
        if (musteriMuhasebe && i.HesapKodu.trimmed().isEmpty())
            return u"Vadesi geçmiş hesabı boş olamaz."_s;
        if (bosMu(odenen))
            return u"Ödeme yapılmayan tutar boş olamaz."_s;
        return QString();
    default:
        return u"Geçerli bir işlem türü değil. Lütfen sistem yöneticinize başvurunuz."_s;
    }
}

namespace {

struct TIslemSatiri
{
    int Baslik = 0;
    qint32 TahakkukRefNo = -1;
    QVariant OdemeKodu, AnaKod;
    QString HesapKodu, KarsiHesapKodu, MusteriOdemeHesKodu;
    Currency Borc, Alacak;
    QString Aciklama2;
};

// The rows of a transaction written anew under its ISLEM_ID with both integration numbers, and the balances of the
// accruals concerned recomputed.
void islemYaz(TVeritabani *vt, TTransaction &t, const TMusteriIslemi &i, const QString &muh,
              const QList<TIslemSatiri> &satirlar, Currency entMuh, Currency entFirma, const QList<qint32> &tahakkuklar)
{
    calistir(vt, t, u"DELETE FROM PEL_OFS_ISLEMLER WHERE ISLEM_ID=:I"_s, {{u"I"_s, i.IslemID}});
    for (const TIslemSatiri &s : satirlar)
        calistir(vt, t,
                 u"INSERT INTO PEL_OFS_ISLEMLER (TAHAKKUK_REF_NO, ODEME_KODU_REF_NO, ODEME_ANA_REF_NO, HESAP_KODU, "
                 "MUH_FIRMA_KODU, KARSI_HESAP_KODU, MUSTERI_ODEME_HES_KODU, ENTEGRE_NO, ENTEGRE_NO_FIRMA, BASLIK, "
                 "ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, ACIKLAMA, ACIKLAMA2, BORC, ALACAK) VALUES (:T, :K, :A, :H, "
                 ":M, :KH, :MH, :EM, :EF, :B, :I, :IK, :TR, :BN, :AC, :AC2, :BO, :AL)"_s,
                 {{u"T"_s, s.TahakkukRefNo},
                  {u"K"_s, s.OdemeKodu.isValid() ? s.OdemeKodu : QVariant(QMetaType(QMetaType::Int))},
                  {u"A"_s, s.AnaKod.isValid() ? s.AnaKod : QVariant(QMetaType(QMetaType::Int))},
                  {u"H"_s, s.HesapKodu},
                  {u"M"_s, metinVeyaNull(muh)},
                  {u"KH"_s, s.KarsiHesapKodu},
                  {u"MH"_s, metinVeyaNull(s.MusteriOdemeHesKodu)},
                  {u"EM"_s, para(entMuh)},
                  {u"EF"_s, para(entFirma)},
                  {u"B"_s, s.Baslik},
                  {u"I"_s, i.IslemID},
                  {u"IK"_s, i.IslemKodu},
                  {u"TR"_s, i.Tarih},
                  {u"BN"_s, i.BelgeNo.left(20)},
                  {u"AC"_s, i.Aciklama.left(60)},
                  {u"AC2"_s, s.Aciklama2},
                  {u"BO"_s, para(s.Borc)},
                  {u"AL"_s, para(s.Alacak)}});
    for (qint32 r : tahakkuklar)
        if (r > 0)
            tahakkukGuncelle(vt, t, r);
}

// The vouchers of a transaction saved with its rows in one transaction; a voucher left out keeps the stored number.
TOfisSonuc islemiKaydet(const TCalismaBaglami &baglam, TMusteriIslemi &i, const QString &muh,
                        const QList<TIslemSatiri> &satirlar, TEntegrasyon *muhFis, TEntegrasyon *firmaFis,
                        const QList<qint32> &tahakkuklar)
{
    try {
        if (i.IslemID < 1)
            i.IslemID = ofisReferansNo(baglam);
        QList<TEntegrasyon *> fisler;
        if (firmaFis)
            fisler << firmaFis;
        if (muhFis)
            fisler << muhFis;
        Currency entMuh = i.EntegreNoMuhasebeci, entFirma = i.EntegreNoFirma;
        if (fisler.isEmpty()) {
            yaz(baglam, [&](TVeritabani *vt, TTransaction &t) {
                islemYaz(vt, t, i, muh, satirlar, entMuh, entFirma, tahakkuklar);
            });
            return basarili();
        }
        for (TEntegrasyon *f : fisler) {
            const bool son = f == fisler.last();
            f->ModulYazimi = [&, f, son](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &k) {
                const Currency no = k.isEmpty() ? f->EntegreNo : k.first().EntegreNo;
                (f == muhFis ? entMuh : entFirma) = no;
                if (son)
                    islemYaz(&vt, t, i, muh, satirlar, entMuh, entFirma, tahakkuklar);
                return true;
            };
        }
        if (!TEntegrasyon::BirlikteKaydet(fisler)) {
            QStringList h;
            for (TEntegrasyon *f : fisler)
                if (!f->HataMesaji().isEmpty())
                    h << f->HataMesaji();
            return hata(h.join(u'\n'));
        }
        i.EntegreNoMuhasebeci = entMuh;
        i.EntegreNoFirma = entFirma;
        return basarili();
    } catch (const std::exception &e) {
        return hata(u"İşlem kaydedilemedi : "_s + hataMetni(e));
    }
}

Currency mutlak(Currency c)
{
    return c < Currency() ? -c : c;
}

} // namespace

TOfisSonuc TahsilatKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &i)
{
    const QString muh = muhasebeciKodu.trimmed();
    if (muh.isEmpty())
        return hata(MuhasebeciYokMesaji());
    const QString musteri = i.MusteriKodu.trimmed();
    const QString ad = MusteriAdi(baglam, musteri);
    QList<TIslemSatiri> satirlar;
    QList<qint32> tahakkuklar;
    Currency toplam, net;
    QString makbuz = TurkceBuyukHarfeCevir(ad) + u"\r\n"_s;
    TEntegrasyon e(baglam.Firmasi(muh, baglam.Yil));
    entegrasyonBasligi(e, kOzelKodTahsilat, i.EntegreNoMuhasebeci, i.Tarih,
                       (u"Tahsilat "_s + ad + u" "_s + i.Aciklama).trimmed(), i.BelgeNo);
    belgeTuruKurali(e, i.HesapKodu);
    bool alacakAcik = false, emanetAcik = false;
    for (const TTahsilatSatiri &s : std::as_const(i.Tahsilatlar)) {
        tahakkuklar << s.TahakkukRefNo;
        const Currency tutar = s.TahsilEdilen.value_or(Currency());
        if (tutar == Currency())
            continue;
        if (tutar > Currency()) {
            TIslemSatiri r;
            r.Baslik = 1;
            r.TahakkukRefNo = s.TahakkukRefNo;
            r.OdemeKodu = s.OdemeKoduRefNo;
            r.AnaKod = s.OdemeKoduRefNo;
            r.HesapKodu = musteri;
            r.KarsiHesapKodu = i.HesapKodu.trimmed();
            r.Alacak = tutar;
            r.Aciklama2 = yilAy(s.Vade) + u" "_s + s.OdemeAdi;
            satirlar << r;
            toplam += tutar;
            makbuz += u"     "_s + TurkceKucukHarfeCevir(yilAy(s.Vade)) + u" "_s + s.OdemeAdi + u" "_s +
                      tutar.OndalikMetni(2) + u"\r\n"_s;
        }
        const QString hesap = (s.Gelir ? u"120 "_s : u"336 "_s) + musteri;
        bool &acik = s.Gelir ? alacakAcik : emanetAcik;
        if (!acik) {
            musteriHesabiAc(e.Baglami(), hesap, ad);
            acik = true;
        }
        net += tutar;
        // a negative line under a positive total goes on the other side
        const QString satirAciklamasi = u"Tahsilat "_s + yilAy(s.Vade) + u" "_s + s.OdemeAdi + u" "_s + ad;
        if (tutar > Currency())
            e.FisMaddeleri.SatirEkle(hesap, u"Müşteri Hesabı"_s, i.Tarih, i.BelgeNo, QString(), satirAciklamasi,
                                     Currency(), tutar);
        else
            e.FisMaddeleri.SatirEkle(hesap, u"Müşteri Hesabı"_s, i.Tarih, i.BelgeNo, QString(), satirAciklamasi,
                                     mutlak(tutar), Currency());
    }
    if (toplam > Currency()) {
        TIslemSatiri r;
        r.Baslik = 0;
        r.TahakkukRefNo = -1;
        r.HesapKodu = i.HesapKodu.trimmed();
        r.KarsiHesapKodu = musteri;
        r.Borc = net;
        r.Aciklama2 = makbuz.trimmed();
        satirlar << r;
        e.FisMaddeleri.SatirEkle(i.HesapKodu.trimmed(), u"Ödeme Hesabı"_s, i.Tarih, i.BelgeNo, QString(),
                                 e.FisAciklamasi, net, Currency());
    }
    return islemiKaydet(baglam, i, muh, satirlar, e.FisMaddeleri.Count() > 0 ? &e : nullptr, nullptr, tahakkuklar);
}

namespace {

// Kinds 12 to 14: the client-side voucher (in the client's books) of the lines.
void musteriFisSatirlari(TEntegrasyon &f, const TMusteriIslemi &i, const QString &karsiHesap, bool karsiOnce)
{
    Currency toplam;
    for (const TOdemeSatiri &s : i.Satirlar)
        toplam += s.Tutar.value_or(Currency());
    if (karsiOnce && toplam > Currency())
        f.FisMaddeleri.SatirEkle(karsiHesap, u"Ödeme Hesabı"_s, Currency(), toplam);
    for (const TOdemeSatiri &s : i.Satirlar) {
        const Currency t = s.Tutar.value_or(Currency());
        if (t == Currency())
            continue;
        if (t > Currency())
            f.FisMaddeleri.SatirEkle(s.EntegreKodu, u"Ödeme Türü Hesap Kodu"_s, t, Currency());
        else
            f.FisMaddeleri.SatirEkle(s.EntegreKodu, u"Ödeme Türü Hesap Kodu"_s, Currency(), mutlak(t));
    }
    if (!karsiOnce && toplam > Currency())
        f.FisMaddeleri.SatirEkle(karsiHesap, u"Ödeme Hesabı"_s, Currency(), toplam);
}

Currency satirToplami(const TMusteriIslemi &i)
{
    Currency t;
    for (const TOdemeSatiri &s : i.Satirlar)
        t += s.Tutar.value_or(Currency());
    return t;
}

// The rows of a payment made for the client (kinds 12 and 13): its head against the account paid from, one row a
// line and the summary, both owed by the client against that account.
QList<TIslemSatiri> odemeSatirlari(const TMusteriIslemi &i, const QString &musteri, const QString &karsi,
                                   const QString &musteriHesap, const Currency &toplam, const QString &basAciklamasi,
                                   const std::function<QString(const TOdemeSatiri &)> &satirAciklamasi,
                                   const QString &ozetAciklamasi)
{
    QList<TIslemSatiri> satirlar;
    const auto satir = [&](int baslik, const QVariant &odemeKodu, const QString &hesapKodu,
                           const QString &karsiKodu) {
        TIslemSatiri r;
        r.Baslik = baslik;
        r.OdemeKodu = odemeKodu;
        r.HesapKodu = hesapKodu;
        r.KarsiHesapKodu = karsiKodu;
        r.MusteriOdemeHesKodu = musteriHesap;
        return r;
    };
    if (toplam > Currency()) {
        TIslemSatiri r = satir(0, i.AnaKodRefNo, karsi, musteri);
        r.AnaKod = i.AnaKodRefNo;
        r.Alacak = toplam;
        r.Aciklama2 = basAciklamasi;
        satirlar << r;
    }
    for (const TOdemeSatiri &s : std::as_const(i.Satirlar)) {
        const Currency t = s.Tutar.value_or(Currency());
        if (t == Currency())
            continue;
        TIslemSatiri r = satir(2, s.OdemeKoduRefNo, musteri, karsi);
        r.TahakkukRefNo = i.TahakkukRefNo;
        r.AnaKod = i.AnaKodRefNo;
        r.Borc = t;
        r.Aciklama2 = satirAciklamasi(s);
        satirlar << r;
    }
    if (toplam > Currency()) {
        TIslemSatiri r = satir(1, i.AnaKodRefNo, musteri, karsi);
        r.TahakkukRefNo = i.TahakkukRefNo;
        r.Borc = toplam;
        r.Aciklama2 = ozetAciklamasi;
        satirlar << r;
    }
    return satirlar;
}

} // namespace

TOfisSonuc OdemeKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &i)
{
    const QString muh = muhasebeciKodu.trimmed();
    if (muh.isEmpty())
        return hata(MuhasebeciYokMesaji());
    const QString musteri = i.MusteriKodu.trimmed();
    const QString ad = MusteriAdi(baglam, musteri);
    const auto kod = kodlar(baglam);
    const QString anaAd = kodAdi(kod, i.AnaKodRefNo);
    const Currency toplam = satirToplami(i);
    const QString odeme = i.HesapKodu.trimmed(), musteriHesap = i.MusteriOdemeHesabi.trimmed();
    const QString donem = yilAy(i.Tarih) + u" "_s + anaAd;
    const QList<TIslemSatiri> satirlar = odemeSatirlari(
        i, musteri, odeme, musteriHesap, toplam, donem,
        [&i](const TOdemeSatiri &s) { return yilAy(i.Tarih) + u" "_s + s.OdemeAdi; }, donem);
    QDate sonVade;
    for (const TOdemeSatiri &s : std::as_const(i.Satirlar))
        if (s.Tutar.value_or(Currency()) != Currency())
            sonVade = s.Vade;
    std::unique_ptr<TEntegrasyon> firma;
    if (i.MusteriDefterineIsle && MusteriMuhasebeDefteri(baglam, musteri)) {
        firma = std::make_unique<TEntegrasyon>(baglam.Firmasi(musteri, i.Tarih.year()));
        const QString p = sonVade.isValid() ? yilAy(sonVade) + u" "_s : QString();
        entegrasyonBasligi(*firma, kOzelKodOdeme, i.EntegreNoFirma, i.Tarih,
                           (u"Ödeme "_s + p + anaAd + u" "_s + ad + u" "_s + i.Aciklama).trimmed(), i.BelgeNo);
        firma->OdemeHesaplari = QStringList{musteriHesap};
        belgeTuruKurali(*firma, musteriHesap);
        musteriFisSatirlari(*firma, i, musteriHesap, false);
        if (firma->FisMaddeleri.Count() == 0)
            firma.reset();
    }
    TEntegrasyon e(baglam.Firmasi(muh, baglam.Yil));
    const QDate ilkVade = i.Satirlar.isEmpty() ? QDate() : i.Satirlar.first().Vade;
    entegrasyonBasligi(e, kOzelKodOdeme, i.EntegreNoMuhasebeci, i.Tarih,
                       (u"Ödeme "_s + yilAy(ilkVade) + u" "_s + anaAd + u" "_s + ad + u" "_s + i.Aciklama).trimmed(),
                       i.BelgeNo);
    e.OdemeHesaplari = QStringList{odeme};
    belgeTuruKurali(e, odeme);
    if (toplam > Currency()) {
        const QString emanet = u"336 "_s + musteri;
        musteriHesabiAc(e.Baglami(), emanet, ad);
        e.FisMaddeleri.SatirEkle(emanet, u"Müşteri Hesabı"_s, toplam, Currency());
        e.FisMaddeleri.SatirEkle(odeme, u"Ödeme Hesabı"_s, Currency(), toplam);
    }
    return islemiKaydet(baglam, i, muh, satirlar, e.FisMaddeleri.Count() > 0 ? &e : nullptr, firma.get(),
                        {i.TahakkukRefNo});
}

TOfisSonuc KendiOdediKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &i)
{
    const QString musteri = i.MusteriKodu.trimmed();
    const auto kod = kodlar(baglam);
    const QString anaAd = kodAdi(kod, i.AnaKodRefNo);
    const Currency toplam = satirToplami(i);
    const QString hesap = i.MusteriOdemeHesabi.trimmed();
    const QDate ilkVade = i.Satirlar.isEmpty() ? QDate() : i.Satirlar.first().Vade;
    const QString ilkAd = i.Satirlar.isEmpty() ? QString() : i.Satirlar.first().OdemeAdi;
    const QString donem = yilAy(i.Tarih) + u" "_s + anaAd;
    const QList<TIslemSatiri> satirlar = odemeSatirlari(
        i, musteri, hesap, hesap, toplam, yilAy(ilkVade) + u" "_s + ilkAd,
        [&donem](const TOdemeSatiri &) { return donem; }, donem);
    std::unique_ptr<TEntegrasyon> firma;
    if (i.MusteriDefterineIsle && MusteriMuhasebeDefteri(baglam, musteri)) {
        firma = std::make_unique<TEntegrasyon>(baglam.Firmasi(musteri, i.Tarih.year()));
        entegrasyonBasligi(*firma, kOzelKodKendiOdedi, i.EntegreNoFirma, i.Tarih,
                           anaAd + u" ÖDEMESİ "_s + i.Aciklama, i.BelgeNo);
        belgeTuruKurali(*firma, hesap);
        musteriFisSatirlari(*firma, i, hesap, true);
        if (firma->FisMaddeleri.Count() == 0)
            firma.reset();
    }
    return islemiKaydet(baglam, i, muhasebeciKodu.trimmed(), satirlar, nullptr, firma.get(), {i.TahakkukRefNo});
}

TOfisSonuc OdemeYapmadiKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &i)
{
    const QString musteri = i.MusteriKodu.trimmed();
    const auto kod = kodlar(baglam);
    const QString anaAd = kodAdi(kod, i.AnaKodRefNo);
    const QString hesap = i.HesapKodu.trimmed();
    Currency toplam;
    for (const TOdemeSatiri &s : std::as_const(i.Satirlar))
        if (s.Tutar.value_or(Currency()) > Currency())
            toplam += *s.Tutar;
    QList<TIslemSatiri> satirlar;
    const QDate ilkVade = i.Satirlar.isEmpty() ? QDate() : i.Satirlar.first().Vade;
    for (const TOdemeSatiri &s : std::as_const(i.Satirlar)) {
        const Currency t = s.Tutar.value_or(Currency());
        if (t <= Currency())
            continue;
        TIslemSatiri r;
        r.Baslik = 2;
        r.TahakkukRefNo = i.TahakkukRefNo;
        r.OdemeKodu = s.OdemeKoduRefNo;
        r.AnaKod = i.AnaKodRefNo;
        r.HesapKodu = musteri;
        r.KarsiHesapKodu = hesap;
        r.MusteriOdemeHesKodu = hesap;
        r.Borc = t;
        r.Aciklama2 = yilAy(s.Vade) + u" "_s + anaAd;
        satirlar << r;
    }
    if (toplam > Currency()) {
        TIslemSatiri bas;
        bas.Baslik = 0;
        bas.HesapKodu = hesap;
        bas.KarsiHesapKodu = musteri;
        bas.MusteriOdemeHesKodu = hesap;
        bas.OdemeKodu = i.AnaKodRefNo;
        bas.AnaKod = i.AnaKodRefNo;
        bas.Alacak = toplam;
        bas.Aciklama2 = yilAy(ilkVade) + u" "_s + anaAd;
        satirlar << bas;
        TIslemSatiri r = bas;
        r.Baslik = 1;
        r.TahakkukRefNo = i.TahakkukRefNo;
        r.HesapKodu = musteri;
        r.KarsiHesapKodu = hesap;
        r.AnaKod = QVariant();
        r.Alacak = Currency();
        r.Borc = toplam;
        satirlar << r;
    }
    std::unique_ptr<TEntegrasyon> firma;
    if (MusteriMuhasebeDefteri(baglam, musteri)) {
        firma = std::make_unique<TEntegrasyon>(baglam.Firmasi(musteri, i.Tarih.year()));
        entegrasyonBasligi(*firma, kOzelKodOdemeYapmadi, i.EntegreNoFirma, i.Tarih,
                           anaAd + u" Vadesi Geçmiş Virmanı"_s + i.Aciklama, i.BelgeNo);
        firma->SetBelgeTuru(btDiger);
        firma->BelgeAdi = u"Virman"_s;
        for (const TOdemeSatiri &s : std::as_const(i.Satirlar))
            if (s.Tutar.value_or(Currency()) > Currency())
                firma->FisMaddeleri.SatirEkle(s.EntegreKodu, u"Ödeme Türü Hesap Kodu"_s, *s.Tutar, Currency());
        if (toplam > Currency())
            firma->FisMaddeleri.SatirEkle(hesap, u"Ödeme Hesabı"_s, Currency(), toplam);
        if (firma->FisMaddeleri.Count() == 0)
            firma.reset();
    }
    return islemiKaydet(baglam, i, muhasebeciKodu.trimmed(), satirlar, nullptr, firma.get(), {i.TahakkukRefNo});
}

QList<TMakbuzSatiri> TahsilatMakbuzu(const TCalismaBaglami &baglam, const TMusteriIslemi &i)
{
    QList<TMakbuzSatiri> l;
    const QString ad = MusteriAdi(baglam, i.MusteriKodu);
    for (const TTahsilatSatiri &s : i.Tahsilatlar) {
        TMakbuzSatiri m;
        m.MukellefAdi = ad;
        m.Tarih = i.Tarih;
        m.BelgeNo = i.BelgeNo;
        m.Aciklama = i.Aciklama;
        m.TahsilatHesabi = i.HesapKodu;
        m.OdemeTipi = s.Gelir ? u"Muhasebe"_s : u"Vergi Vb"_s;
        m.OdemeKodu = s.OdemeAdi;
        m.TahakkukNo = s.BelgeNo;
        m.TahakkukTarihi = s.Tarih;
        m.Vade = s.Vade;
        m.Donem = s.Tarih.toString(u"yyyy-MM"_s);
        m.Tahakkuk = s.Tahakkuk;
        m.TahsilEdilecek = s.TahsilEdilecek;
        m.AdinaYatan = s.AdinaYatan;
        m.TahsilEdilen = s.TahsilEdilen.value_or(Currency());
        l << m;
    }
    std::stable_sort(l.begin(), l.end(),
                     [](const TMakbuzSatiri &a, const TMakbuzSatiri &b) { return a.OdemeTipi < b.OdemeTipi; });
    return l;
}

TOfisSonuc MusteriIslemiKaydet(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, TMusteriIslemi &i)
{
    try {
        const QString denetim = MusteriIslemiDenetle(baglam, i, MusteriMuhasebeDefteri(baglam, i.MusteriKodu));
        if (!denetim.isEmpty())
            return hata(denetim);
        switch (i.IslemKodu) {
        case ikOfis_MusteridenTahsilat:
            return TahsilatKaydet(baglam, muhasebeciKodu, i);
        case ikOfis_MusteriOdemesi:
            return OdemeKaydet(baglam, muhasebeciKodu, i);
        case ikOfis_KendiOdedi:
            return KendiOdediKaydet(baglam, muhasebeciKodu, i);
        case ikOfis_OdemeYapmadi:
            return OdemeYapmadiKaydet(baglam, muhasebeciKodu, i);
        default:
            return hata(u"Geçerli bir işlem türü değil. Lütfen sistem yöneticinize başvurunuz."_s);
        }
    } catch (const std::exception &e) {
        return hata(u"İşlem kaydedilemedi : "_s + hataMetni(e));
    }
}

TOfisSonuc MusteriIslemiSil(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, const TMusteriIslemi &i)
{
    if (i.IslemID < 1)
        return hata(QString());
    try {
        const bool muhasebe = MusteriMuhasebeDefteri(baglam, i.MusteriKodu);
        if (i.AcilanTarih.isValid() && i.EntegreNoFirma > Currency() && muhasebe && i.AcilanTarih.year() != baglam.Yil)
            return hata(u"İşlem tarihi çalışılan yıl içinde değildir. Silemezsiniz."_s);
        QList<qint32> tahakkuklar{i.TahakkukRefNo};
        for (const auto &r : oku(baglam, u"SELECT DISTINCT TAHAKKUK_REF_NO FROM PEL_OFS_ISLEMLER WHERE ISLEM_ID=:I"_s,
                                 {{u"I"_s, i.IslemID}}))
            tahakkuklar << r.value(0).toInt();
        for (const TTahsilatSatiri &s : i.Tahsilatlar)
            tahakkuklar << s.TahakkukRefNo;
        const auto satirSil = [&](TVeritabani *vt, TTransaction &t) {
            calistir(vt, t, u"DELETE FROM PEL_OFS_ISLEMLER WHERE ISLEM_ID=:I"_s, {{u"I"_s, i.IslemID}});
            for (qint32 r : tahakkuklar)
                if (r > 0)
                    tahakkukGuncelle(vt, t, r);
        };
        // the vouchers of the client's books (codes 30, 32, 33) and of the accountant's (30, 31), with the rows
        std::vector<std::unique_ptr<TEntegrasyon>> silinecek;
        const QString muh = muhasebeciKodu.trimmed();
        if (i.EntegreNoFirma > Currency())
            for (qint16 k : {kOzelKodOdeme, kOzelKodKendiOdedi, kOzelKodOdemeYapmadi}) {
                auto e = std::make_unique<TEntegrasyon>(baglam.Firmasi(i.MusteriKodu.trimmed(), baglam.Yil));
                entegrasyonBasligi(*e, k, i.EntegreNoFirma, i.Tarih, QString(), QString());
                silinecek.push_back(std::move(e));
            }
        if (i.EntegreNoMuhasebeci > Currency() && !muh.isEmpty())
            for (qint16 k : {kOzelKodOdeme, kOzelKodTahsilat}) {
                auto e = std::make_unique<TEntegrasyon>(baglam.Firmasi(muh, baglam.Yil));
                entegrasyonBasligi(*e, k, i.EntegreNoMuhasebeci, i.Tarih, QString(), QString());
                silinecek.push_back(std::move(e));
            }
        if (silinecek.empty()) {
            yaz(baglam, satirSil);
            return basarili();
        }
        // the rows go with the first voucher's removal; a voucher of a code that was never posted is none
        silinecek.front()->ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
            satirSil(&vt, t);
            return true;
        };
        for (auto &e : silinecek)
            if (!e->FisSil())
                return hata(e->HataMesaji());
        return basarili();
    } catch (const std::exception &e) {
        return hata(u"İşlem silinemedi : "_s + hataMetni(e));
    }
}

// ---- Template accrual and bulk accrual ----

namespace {

// The link group of a template: that of its first line linked to a declaration or the payroll.
int baglantiGrubu(const TFirmaTahakkukSablonu &s)
{
    for (const TFirmaTahakkukSablonSatiri &l : s.Satir) {
        const int k = l.BaglantiKodu & 0xFF;
        if (k >= 1 && k <= 3)
            return 4;
        if (k >= 4 && k <= 6)
            return 5;
        if (k == 7)
            return 1;
        if (k >= 8 && k <= 10)
            return 2;
        if (k == 11)
            return 3;
        if (k == 12)
            return 6;
    }
    return 0;
}

bool grupIzinli(int grup, const TBeyanTahakkukTutarlari &b, const TBordroPrimToplamlari &p)
{
    switch (grup) {
    case 1:
        return b.KDVVar;
    case 2:
        return b.MuhtasarVar;
    case 3:
        return b.GeciciVar;
    case 4:
        return b.GelirVar;
    case 5:
        return b.KurumlarVar;
    case 6:
        return p.PrimVar;
    default:
        return true;
    }
}

Currency baglantiTutari(int kod, const TBeyanTahakkukTutarlari &b, const TBordroPrimToplamlari &p)
{
    switch (kod) {
    case 1:
        return b.GelirVar ? b.Gelir1 : Currency();
    case 2:
        return b.GelirVar ? b.Gelir2 : Currency();
    case 3:
        return b.GelirVar ? b.Gelir3 : Currency();
    case 4:
        return b.KurumlarVar ? b.Kurumlar1 : Currency();
    case 5:
        return b.KurumlarVar ? b.Kurumlar2 : Currency();
    case 6:
        return b.KurumlarVar ? b.Kurumlar3 : Currency();
    case 7:
        return b.KDVVar ? b.KDV : Currency();
    case 8:
        return b.MuhtasarVar ? b.Muhtasar1 : Currency();
    case 9:
        return b.MuhtasarVar ? b.Muhtasar2 : Currency();
    case 10:
        return b.MuhtasarVar ? b.Muhtasar3 : Currency();
    case 11:
        return b.GeciciVar ? b.Gecici : Currency();
    case 12:
        return p.PrimVar ? p.Prim : Currency();
    case 13:
        return p.PrimVar ? p.Issizlik : Currency();
    case 14:
        return p.PrimVar ? -p.HazineIndirimi : Currency();
    default:
        return Currency();
    }
}

bool bordroGerekir(const TFirmaTahakkukSablonu &s)
{
    for (const TFirmaTahakkukSablonSatiri &l : s.Satir)
        if (const int k = l.BaglantiKodu & 0xFF; k >= 12 && k <= 14)
            return true;
    return false;
}

bool beyanGerekir(const TFirmaTahakkukSablonu &s)
{
    for (const TFirmaTahakkukSablonSatiri &l : s.Satir)
        if (const int k = l.BaglantiKodu & 0xFF; k >= 1 && k <= 11)
            return true;
    return false;
}

} // namespace

bool SablondanTahakkukOlustur(const TCalismaBaglami &baglam, const QString &muhasebeciKodu, qint32 yil, qint32 ay,
                              const QString &musteriKodu, QStringList *hatalar, const TSablonSecenekleri &secenekler)
{
    if (ay < 1 || ay > 12)
        return false;
    const auto hataEkle = [hatalar](const QString &m) {
        if (hatalar && !m.isEmpty())
            *hatalar << m;
    };
    const QString musteri = musteriKodu.trimmed();
    const QString muh = muhasebeciKodu.trimmed();
    const QDate ilkGun(yil, ay, 1);
    try {
        const TSatirlar liste =
            oku(baglam, u"SELECT FIRST 1 LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU=:F ORDER BY IIF(YIL=:Y,0,1)"_s,
                {{u"F"_s, musteri}, {u"Y"_s, yil}});
        const QString listeAdi = liste.isEmpty() ? musteri : liste.first().value(0).toString().trimmed();
        QList<TFirmaTahakkukSablonu> sablonlar;
        QList<qint32> anaKodlar;
        bool beyan = false, bordro = false;
        for (const auto &r : oku(baglam, u"SELECT REF_NO FROM PEL_OFS_ODEME_KODLARI WHERE COALESCE(UST_REF_NO,0)=0 "
                                         "ORDER BY UST_REF_NO, ID"_s)) {
            TFirmaTahakkukSablonu s;
            OfisOdemeKodlariSorgusu(r.value(0).toInt(), musteri, yil, s);
            beyan = beyan || beyanGerekir(s);
            bordro = bordro || bordroGerekir(s);
            sablonlar << s;
            anaKodlar << r.value(0).toInt();
        }
        // the client's declarations and payroll are read only when a template links to them
        TBeyanTahakkukTutarlari b;
        TBordroPrimToplamlari p;
        if (beyan) {
            try {
                b = FirmaBeyanTahakkuklari(musteri, yil, ay);
            } catch (const std::exception &e) {
                hataEkle(u"%1 : beyanname tutarları okunamadı : %2"_s.arg(musteri, hataMetni(e)));
            }
        }
        if (bordro) {
            try {
                p = BordroToplamlariAl(musteri, yil, ay);
            } catch (const std::exception &e) {
                // the payroll's totals may not be had here: the premium lines stay empty, said so
                hataEkle(u"%1 : bordro prim toplamları okunamadı; SSK bağlantılı tutarlar boş bırakıldı. (%2)"_s.arg(
                    musteri, hataMetni(e)));
            }
        }
        for (int n = 0; n < sablonlar.size(); ++n) {
            const TFirmaTahakkukSablonu &s = sablonlar.at(n);
            const qint32 anaKod = anaKodlar.at(n);
            TTahakkuk a;
            a.FirmaKodu = musteri;
            a.AnaKodRefNo = anaKod;
            a.Tarih = ilkGun;
            a.Entegreli = true;
            const TSatirlar onceki =
                oku(baglam,
                    u"SELECT FIRST 1 REF_NO, ENTEGRE_NO FROM PEL_OFS_TAHAKKUK WHERE FIRMA_KODU=:F AND "
                    "ODEME_KODU_REF_NO=:K AND ENTEGRELI=1 AND TARIH=:T AND COALESCE(DETAY,0)=0 ORDER BY ID"_s,
                    {{u"F"_s, musteri}, {u"K"_s, anaKod}, {u"T"_s, ilkGun}});
            Currency eskiNo;
            const bool yeni = onceki.isEmpty();
            if (!yeni) {
                a.RefNo = onceki.first().value(0).toInt();
                eskiNo = paraOku(onceki.first().value(1));
            }
            const int grup = baglantiGrubu(s);
            const bool sabitSayilir = grupIzinli(grup, b, p);
            TEntegrasyon e(baglam.Firmasi(muh.isEmpty() ? baglam.FirmaKodu : muh, baglam.Yil));
            const QString alacak = u"120 "_s + musteri;
            bool acildi = false;
            QString aciklama;
            for (const TFirmaTahakkukSablonSatiri &l : s.Satir) {
                Currency tutar = sabitSayilir ? l.SabitDeger[size_t(ay - 1)] : Currency();
                tutar += baglantiTutari(l.BaglantiKodu & 0xFF, b, p);
                if (tutar == Currency())
                    continue;
                TTahakkukSatiri satir;
                satir.OdemeKoduRefNo = l.Ref_No;
                satir.OdemeAdi = l.OdemeAdi;
                satir.EntegreKodu = l.EntegreKodu;
                satir.Vade = QDate(yil, ay, std::min<int>(std::max<int>(l.Vade_Gunu, 1), ilkGun.daysInMonth()));
                satir.Tutar = tutar;
                a.Satirlar << satir;
                aciklama = secenekler.TopluAciklama
                               ? u"MUHASEBE "_s + ilkGun.toString(u"yyyy/MM"_s) + u" "_s + listeAdi
                               : l.OdemeAdi + u" "_s + AyAdi(ay) + u" "_s + listeAdi;
                if (l.GelirTurudur && !muh.isEmpty()) {
                    if (!acildi) {
                        musteriHesabiAc(e.Baglami(), alacak, listeAdi);
                        acildi = true;
                    }
                    e.FisMaddeleri.SatirEkle(alacak, u"Müşteri Hesabı"_s, tutar, Currency());
                    e.FisMaddeleri.SatirEkle(l.EntegreKodu, u"Gelir Hesabı"_s, Currency(), tutar);
                }
            }
            entegrasyonBasligi(e, kOzelKodTahakkuk, eskiNo, ilkGun, aciklama, ilkGun.toString(u"yyyyMMdd"_s));
            e.SetBelgeTuru(btTahakkuk);
            e.BelgeAdi = u"Muhasebe Gelir Tahakkuku"_s;
            if (e.FisMaddeleri.Count() > 0 && ilkGun.year() != baglam.Yil) {
                // the working year's books take only that year's vouchers: the accrual is stored unposted
                hataEkle(u"%1 : %2 tahakkuku çalışılan yıl dışında olduğundan muhasebeleştirilmedi."_s.arg(
                    musteri, ilkGun.toString(u"yyyy/MM"_s)));
                e.FisMaddeleri.Clear();
            }
            if (muh.isEmpty() && !a.Satirlar.isEmpty())
                for (const TFirmaTahakkukSablonSatiri &l : s.Satir)
                    if (l.GelirTurudur) {
                        hataEkle(u"%1 : %2"_s.arg(musteri, MuhasebeciYokMesaji()));
                        break;
                    }
            // a month without amounts needs no number; a new accrual draws its number with its rows
            if (yeni && a.Satirlar.isEmpty())
                continue;
            const auto satirlar = [&](TVeritabani *vt, TTransaction &t, Currency no) {
                if (yeni)
                    a.RefNo = islemdeGenelReferansNo(vt, t);
                calistir(vt, t, u"DELETE FROM PEL_OFS_TAHAKKUK WHERE REF_NO=:R"_s, {{u"R"_s, a.RefNo}});
                if (!a.Satirlar.isEmpty())
                    tahakkukYaz(vt, t, a, no);
                else
                    tahakkukGuncelle(vt, t, a.RefNo);
            };
            const TOfisSonuc r = fisleKaydet(baglam, e, eskiNo, satirlar);
            if (!r.Basarili)
                hataEkle(u"%1 : %2"_s.arg(musteri, r.Hata));
        }
        return true;
    } catch (const std::exception &e) {
        hataEkle(u"%1 : tahakkuk oluşturulamadı : %2"_s.arg(musteri, hataMetni(e)));
        return true;
    }
}

int TopluTahakkukOlustur(const TCalismaBaglami &baglam, qint32 yil, qint32 ay, QStringList *hatalar,
                         const std::function<bool(int, int, const QString &)> &ilerleme)
{
    // the clients are the current firm's, so their vouchers go into its books
    const QList<TOfisMusterisi> musteriler = OfisMusterileri(baglam, baglam.FirmaKodu);
    TSablonSecenekleri secenek;
    secenek.TopluAciklama = true;
    int n = 0;
    for (int i = 0; i < musteriler.size(); ++i) {
        const TOfisMusterisi &m = musteriler.at(i);
        if (m.FirmaKodu.trimmed().isEmpty())
            continue;
        SablondanTahakkukOlustur(baglam, baglam.FirmaKodu, yil, ay, m.FirmaKodu, hatalar, secenek);
        ++n;
        if (ilerleme && !ilerleme(i + 1, int(musteriler.size()), m.FirmaKodu + u" "_s + m.Adi))
            break;
    }
    return n;
}

QList<int> FirmaListesiYillari(const TCalismaBaglami &baglam)
{
    QList<int> l;
    for (const auto &r : oku(baglam, u"SELECT DISTINCT YIL FROM GNL_FIRMA_LISTESI ORDER BY YIL DESC"_s))
        l << r.value(0).toInt();
    return l;
}

// ---- Transactions list ----

QList<TOfisIslemSatiri> OfisIslemleriListesi(const TCalismaBaglami &baglam, const QString &musteriKodu,
                                             const QDate &bas, const QDate &son)
{
    const QDate b = bas.isValid() ? bas : QDate(baglam.Yil, 1, 1);
    const QDate s = son.isValid() ? son : QDate(baglam.Yil, 12, 31);
    QList<TOfisIslemSatiri> l;
    QHash<qint32, int> sira;
    for (const auto &r : oku(baglam,
                             u"SELECT I.TARIH, L.LISTE_ADI, I.ISLEM_KODU, I.BELGE_NO, I.ISLEM_ID, I.HESAP_KODU, "
                             "I.ACIKLAMA2, I.TAHAKKUK_REF_NO, I.BORC, I.ALACAK FROM PEL_OFS_ISLEMLER I LEFT JOIN "
                             "GNL_FIRMA_LISTESI L ON L.FIRMA_KODU=I.HESAP_KODU AND L.YIL=:Y WHERE I.BASLIK=1 AND "
                             "(CAST(:F AS VARCHAR(20)) IS NULL OR I.HESAP_KODU=:F) AND I.TARIH BETWEEN :B AND :S "
                             "ORDER BY I.TARIH DESC, I.BELGE_NO DESC, I.ID"_s,
                             {{u"Y"_s, baglam.Yil}, {u"F"_s, metinVeyaNull(musteriKodu)}, {u"B"_s, b}, {u"S"_s, s}})) {
        const qint32 id = r.value(4).toInt();
        const Currency tutar = paraOku(r.value(8)) + paraOku(r.value(9));
        int k = sira.value(id, -1);
        if (k < 0) {
            k = int(l.size());
            sira.insert(id, k);
            l << TOfisIslemSatiri();
        }
        TOfisIslemSatiri &x = l[k];
        x.Tarih = r.value(0).toDate();
        x.Musteri = r.value(1).toString().trimmed();
        x.IslemTuru = r.value(2).toInt();
        x.BelgeNo = r.value(3).toString().trimmed();
        x.IslemID = id;
        x.HesapKodu = r.value(5).toString().trimmed();
        x.ThkRefNo = r.value(7).toInt();
        x.Aciklama = (x.Aciklama + u"\r"_s + r.value(6).toString() + u" ("_s + tutar.OndalikMetni(2, u',', 2) +
                      u")"_s)
                         .trimmed();
        x.Tutar = ParaYuvarla(x.Tutar + tutar, baglam.Yil);
    }
    return l;
}

QList<TOfisIslemSatiri> TahakkukIslemleri(const TCalismaBaglami &baglam, qint32 thkRefNo)
{
    QList<TOfisIslemSatiri> l;
    for (const auto &r : oku(baglam,
                             u"SELECT TARIH, ISLEM_KODU, BELGE_NO, ISLEM_ID, HESAP_KODU, ACIKLAMA2, BORC, ALACAK FROM "
                             "PEL_OFS_ISLEMLER WHERE TAHAKKUK_REF_NO=:R AND BASLIK=1 ORDER BY TARIH, ID"_s,
                             {{u"R"_s, thkRefNo}})) {
        TOfisIslemSatiri x;
        x.Tarih = r.value(0).toDate();
        x.IslemTuru = r.value(1).toInt();
        x.BelgeNo = r.value(2).toString().trimmed();
        x.IslemID = r.value(3).toInt();
        x.HesapKodu = r.value(4).toString().trimmed();
        x.Aciklama = r.value(5).toString();
        x.ThkRefNo = thkRefNo;
        x.Tutar = paraOku(r.value(6)) + paraOku(r.value(7));
        l << x;
    }
    return l;
}
