#include "ledger/BilancoKapanisiMotoru.h"

#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "firms/firma/FirmaListesiKayitlari.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/Entegrasyon.h"
#include "ledger/KayitHesaplari.h"
#include "ledger/MaliTablolar.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QDateTime>
#include <QDir>
#include <QMap>

#include <exception>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

QString anaKod(const QString &kod)
{
    return kod.trimmed().left(3);
}

bool bilancoHesabi(const QString &kod)
{
    const QString a = anaKod(kod);
    return a.size() == 3 && a >= u"100" && a <= u"599";
}

void kapsam(TSorguCalistir &r, const QString &firmaKodu, qint32 yil)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
}

// The integration number of the voucher an earlier run made under the special code; 0 when none.
Currency oncekiNo(const QString &firmaKodu, qint32 yil, qint16 ozelKod)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                          "YIL=:YIL AND OZEL_FIS_KODU=%1 AND ENTEGRE_KODU IS NOT NULL AND ENTEGRE_KODU<>0")
               .arg(ozelKod));
    kapsam(r, firmaKodu, yil);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() ? DegeriParayaCevir(q->Value(0)) : Currency();
}

// The chart with its names and the balances before every year-end closing voucher, up to the day.
std::unique_ptr<TMuhasebeHesapPlani> kapanisOncesiPlan(const QString &firmaKodu, qint32 yil, const QDate &tarih)
{
    TMuhStdHesapPlaniSecenekleri s;
    s.fAlanlar = mhaHesapAdi | mhaBakiyeler;
    s.fFirmaKodu = firmaKodu;
    s.fYil = yil;
    s.fBitisTarihi = tarih;
    s.GosterilmeyecekFisTipleri.KapanisFisi = true;
    auto plan = std::make_unique<TMuhasebeHesapPlani>(s);
    plan->Hazirla();
    return plan;
}

// What the closing reads from the year before its vouchers: each account's own balance, the result before tax
// (what the income accounts and 690 hold, credit less debit) and a tax accrued on 691 during the year.
struct TKapanisOncesi
{
    std::unique_ptr<TMuhasebeHesapPlani> Plan;
    std::unique_ptr<TKayitHesaplari> Kayit;
    Currency Kar;
    Currency OncekiVergi;
};

TKapanisOncesi kapanisOncesi(const QString &firma, qint32 yil, const QDate &tarih)
{
    TKapanisOncesi k;
    k.Plan = kapanisOncesiPlan(firma, yil, tarih);
    k.Kayit = std::make_unique<TKayitHesaplari>(*k.Plan);
    for (const TKendiBakiye &b : k.Kayit->Bakiyeler()) {
        const QString a = anaKod(b.Hesap->fHesapKodu);
        if (a >= u"600" && a <= u"690")
            k.Kar -= b.Net();
        else if (a == u"691")
            k.OncekiVergi += b.Net();
    }
    return k;
}

// The main accounts the period result's voucher posts to, for the tax typed.
QStringList sonucHesaplari(const TKapanisOncesi &k, const Currency &vergi)
{
    const Currency toplamVergi = vergi + k.OncekiVergi;
    const Currency net = k.Kar - toplamVergi;
    QStringList s{u"690"_s, u"692"_s};
    if (net != Currency())
        s << (net > Currency() ? u"590"_s : u"591"_s);
    if (toplamVergi != Currency())
        s << u"691"_s;
    if (vergi != Currency())
        s << u"370"_s;
    return s;
}

using TKapanisSatiri = std::tuple<QString, Currency, Currency>;

// The lines of the year's balance-sheet closing voucher: account, debit, credit.
QList<TKapanisSatiri> kapanisSatirlari(const QString &firma, qint32 KapanisYili)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT F.HESAP_KODU, F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON "
                          "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE "
                          "F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND L.OZEL_FIS_KODU=%1 AND "
                          "COALESCE(F.FIS_TIPI,0)=4 ORDER BY F.ID")
               .arg(kBilancoKapanisOzelKodu));
    kapsam(r, firma, KapanisYili);
    r.Execute();
    QList<TKapanisSatiri> kapanis;
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        kapanis.append(
            {q->Value(0).toString().trimmed(), DegeriParayaCevir(q->Value(1)), DegeriParayaCevir(q->Value(2))});
    return kapanis;
}

// The main accounts of the next year the opening carries the result into.
QStringList acilisHesaplari(const QList<TKapanisSatiri> &kapanis)
{
    QStringList s;
    for (const auto &[kod, borc, alacak] : kapanis)
        if (const QString a = anaKod(kod); (a == u"590" || a == u"591") && !s.contains(a))
            s << (a == u"590" ? u"570"_s : u"580"_s);
    return s;
}

TEntegrasyon kapanisFisi(const QString &firma, qint32 yil, const QDate &tarih, TEntegrasyonFisTipi tip, qint16 kod,
                         const QString &aciklama)
{
    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
    e.DefterTipi = edtMuhasebe;
    e.FisTipi = tip;
    e.OzelFisKodu = kod;
    e.EntegreNo = oncekiNo(firma, yil, kod);
    e.HataUyarisi = false;
    e.FisTarihi = tarih;
    e.FisAciklamasi = aciklama;
    return e;
}

// A line of the amount on its side: a positive amount is a debit, a negative one a credit.
void satir(TEntegrasyon &e, const TMuhasebeHesapKodu *h, const QDate &tarih, const Currency &borcEksiAlacak)
{
    if (borcEksiAlacak == Currency())
        return;
    const bool borc = borcEksiAlacak > Currency();
    e.FisMaddeleri.SatirEkle(h->fHesapKodu, h->fHesapAdi, tarih, QString(), QString(), e.FisAciklamasi,
                             borc ? borcEksiAlacak : Currency(), borc ? Currency() : -borcEksiAlacak);
}

QString firmaYiliniYedekle(const QString &firma, qint32 yil, QString *dosya)
{
    QString ad = FirmaYedegiVarsayilanAdi(firma, yil);
    ad.insert(
        ad.lastIndexOf(u'.'),
        QStringLiteral("_Kapanis_%1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"))));
    const QString yol = QDir(FirmaYedekKlasoru()).filePath(ad);
    const TFirmaYedekSonucu y = FirmaYiliniYedekle(firma, yil, yol);
    if (!y.Tamam)
        return QStringLiteral("Firma yılının yedeği alınamadı; hiçbir fiş yazılmadı: %1").arg(y.Hata);
    if (dosya)
        *dosya = yol;
    return QString();
}

bool isletmeFirmasi(const QString &firma, qint32 yil)
{
    return FirmaDefterTuru(yil, firma) == 2;
}

} // namespace

QList<qint64> DengesizFisNumaralari(const QString &FirmaKodu, qint32 Yil)
{
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    r.Ekle(QStringLiteral("SELECT FIS_NO FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL GROUP BY FIS_NO "
                          "HAVING SUM(COALESCE(BORC,0)) <> SUM(COALESCE(ALACAK,0)) ORDER BY FIS_NO"));
    kapsam(r, FirmaKodu.trimmed(), Yil);
    r.Execute();
    QList<qint64> sonuc;
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        sonuc << DegeriParayaCevir(q->Value(0)).Ham() / Currency::Olcek;
    return sonuc;
}

bool FirmaYiliVar(const QString &FirmaKodu, qint32 Yil)
{
    TSorguCalistir r(QStringLiteral("GNL_FIRMA_LISTESI"), dtQuery);
    r.Ekle(QStringLiteral("SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
    kapsam(r, FirmaKodu.trimmed(), Yil);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() && q->Value(0).toInt() > 0;
}

bool BilancoKapanisiYap(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, const Currency &Vergi, QString &Hata,
                        QString *YedekDosyasi)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    if (firma.isEmpty() || Yil < 1900) {
        Hata = QStringLiteral("Firma ve yıl seçilmeden kapanış fişi oluşturulamaz.");
        return false;
    }
    const QDate tarih = TarihDoluMu(Tarih) ? Tarih : QDate(Yil, 12, 31);
    if (tarih.year() != Yil) {
        Hata = QStringLiteral("Kapanış fişinin tarihi çalışma yılı (%1) içinde olmalıdır.").arg(Yil);
        return false;
    }
    if (Vergi < Currency()) {
        Hata = QStringLiteral("Dönem kârı vergisi sıfırdan küçük olamaz.");
        return false;
    }
    try {
        const QList<qint64> dengesiz = DengesizFisNumaralari(firma, Yil);
        if (!dengesiz.isEmpty()) {
            QStringList no;
            for (const qint64 n : dengesiz)
                no << QString::number(n);
            Hata = QStringLiteral("Borç ve alacak toplamları denk olmayan fişler var (Fiş No: %1); bilanço kapanışı "
                                  "yapılamaz.")
                       .arg(no.join(QStringLiteral(", ")));
            return false;
        }
        if (isletmeFirmasi(firma, Yil)) {
            Hata = QStringLiteral("İşletme defteri tutan firmada bilanço kapanışı yapılmaz.");
            return false;
        }
        const TKapanisOncesi once = kapanisOncesi(firma, Yil, tarih);
        if (const QStringList eksik = EksikAnaHesaplar(*once.Plan, sonucHesaplari(once, Vergi)); !eksik.isEmpty()) {
            Hata = EksikHesapMesaji(eksik) + QStringLiteral(" Bilanço kapanışı yapılamaz.");
            return false;
        }
        // the income accounts' own closing, when any holds a balance, goes with the other two
        TEntegrasyon gelir(GecerliCalismaBaglami().Firmasi(firma, Yil));
        if (!GelirKapanisFisiHazirla(firma, Yil, tarih, gelir, Hata))
            return false;
        const TMuhasebeHesapPlani *plan = once.Plan.get();
        const Currency kar = once.Kar;
        QMap<QString, Currency> bakiye; // what each balance-sheet account carries itself, debit less credit
        for (const TKendiBakiye &b : once.Kayit->Bakiyeler())
            if (bilancoHesabi(b.Hesap->fHesapKodu))
                bakiye[b.Hesap->fHesapKodu] = b.Net();
        const Currency vergi = Vergi + once.OncekiVergi;
        const Currency net = kar - vergi;
        const auto hesap = [&](const char16_t *ana) { return once.Kayit->IlkKayitHesabi(QString::fromUtf16(ana)); };
        const TMuhasebeHesapKodu *h690 = hesap(u"690");
        const TMuhasebeHesapKodu *h691 = hesap(u"691");
        const TMuhasebeHesapKodu *h692 = hesap(u"692");
        const TMuhasebeHesapKodu *h370 = hesap(u"370");
        const TMuhasebeHesapKodu *hSonuc = hesap(net >= Currency() ? u"590" : u"591");

        TEntegrasyon sonuc = kapanisFisi(firma, Yil, tarih, eftKapanis, kDonemSonucuOzelKodu,
                                         QStringLiteral("DÖNEM KARI / ZARARININ KAPANIŞI"));
        if (Vergi != Currency()) {
            satir(sonuc, h691, tarih, Vergi);
            satir(sonuc, h370, tarih, -Vergi);
        }
        satir(sonuc, h690, tarih, kar);
        if (vergi != Currency())
            satir(sonuc, h691, tarih, -vergi);
        satir(sonuc, h692, tarih, -net);
        satir(sonuc, h692, tarih, net);
        if (net != Currency())
            satir(sonuc, hSonuc, tarih, -net);
        // the cost accounts close against their reflections: reflected in full they net to nothing, and left open
        // they would stand in the closed year's trial balance; a cost not reflected is refused below
        Currency maliyet;
        QList<TKendiBakiye> maliyetHesaplari;
        for (const TKendiBakiye &b : once.Kayit->Bakiyeler())
            if (anaKod(b.Hesap->fHesapKodu).startsWith(u'7')) {
                maliyetHesaplari << b;
                maliyet += b.Net();
            }
        if (maliyet == Currency())
            for (const TKendiBakiye &b : std::as_const(maliyetHesaplari))
                satir(sonuc, b.Hesap, tarih, -b.Net());
        // the result's effect on the balance-sheet accounts
        if (Vergi != Currency())
            bakiye[h370->fHesapKodu] -= Vergi;
        if (net != Currency())
            bakiye[hSonuc->fHesapKodu] -= net;

        TEntegrasyon kapanis = kapanisFisi(firma, Yil, tarih, eftKapanis, kBilancoKapanisOzelKodu,
                                           QStringLiteral("BİLANÇO HESAPLARININ KAPANIŞI"));
        Currency fark;
        for (auto i = bakiye.cbegin(); i != bakiye.cend(); ++i) {
            if (i.value() == Currency())
                continue;
            const TMuhasebeHesapKodu *h = plan->HesapBul(i.key());
            satir(kapanis, h, tarih, -i.value());
            fark += i.value();
        }
        if (fark != Currency()) {
            Hata = QStringLiteral("Bilanço hesaplarının bakiyeleri denk değil (%1 TL fark): yansıtılmamış maliyet "
                                  "hesaplarında veya nazım hesaplarda kapanmamış bakiye var.")
                       .arg(ParaMetni(fark < Currency() ? -fark : fark, Yil));
            return false;
        }
        if (kapanis.FisMaddeleri.Count() == 0) {
            Hata = QStringLiteral("Kapatılacak bakiyesi olan bilanço hesabı yok.");
            return false;
        }
        // the three vouchers are checked before the backup and written together after it
        QList<TEntegrasyon *> fisler;
        if (gelir.FisMaddeleri.Count() > 0)
            fisler << &gelir;
        if (sonuc.FisMaddeleri.Count() > 0)
            fisler << &sonuc;
        fisler << &kapanis;
        for (TEntegrasyon *f : std::as_const(fisler))
            if (!f->Denetle()) {
                Hata = f->HataMesaji();
                return false;
            }
        if (const QString y = firmaYiliniYedekle(firma, Yil, YedekDosyasi); !y.isEmpty()) {
            Hata = y;
            return false;
        }
        if (!TEntegrasyon::BirlikteKaydet(fisler)) {
            for (TEntegrasyon *f : std::as_const(fisler))
                if (!f->HataMesaji().isEmpty())
                    Hata = f->HataMesaji();
            return false;
        }
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Kapanış fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

bool YeniYilAcilisiYapilabilir(const QString &FirmaKodu, qint32 KapanisYili)
{
    const QString firma = FirmaKodu.trimmed();
    const bool isletme = isletmeFirmasi(firma, KapanisYili);
    TSorguCalistir r(isletme ? QStringLiteral("PEL_ISL_HESAP_PLANI") : QStringLiteral("PEL_MUH_FIS_LISTESI"), dtQuery);
    if (isletme)
        r.Ekle(QStringLiteral("SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
                              "(COALESCE(DONEM_SONU_MEVCUDU,0)<>0 OR COALESCE(DONEM_SONU_MIKTARI,0)<>0)"));
    else
        r.Ekle(QStringLiteral("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
                              "OZEL_FIS_KODU=%1")
                   .arg(kBilancoKapanisOzelKodu));
    kapsam(r, firma, KapanisYili);
    r.Execute();
    TSorgu *q = r.Query();
    return q->Open() && !q->Eof() && q->Value(0).toInt() > 0;
}

bool YeniYilAcilisiniYap(const QString &FirmaKodu, qint32 KapanisYili, QString &Hata)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    const qint32 yeniYil = KapanisYili + 1;
    if (firma.isEmpty() || KapanisYili < 1900) {
        Hata = QStringLiteral("Firma ve yıl seçilmeden açılış fişi oluşturulamaz.");
        return false;
    }
    try {
        if (!FirmaYiliVar(firma, yeniYil)) {
            Hata = QStringLiteral("%1 kodlu firmanın %2 yılı yok; önce yeni yıla devir yapılmalıdır.")
                       .arg(firma)
                       .arg(yeniYil);
            return false;
        }
        if (isletmeFirmasi(firma, KapanisYili)) {
            // the stock counted at the year end is what the next year starts with
            if (const QString y = firmaYiliniYedekle(firma, yeniYil, nullptr); !y.isEmpty()) {
                Hata = y;
                return false;
            }
            TFirmaYazmaIslemi islem;
            const QString eski = QStringLiteral("FROM PEL_ISL_HESAP_PLANI E WHERE E.FIRMA_KODU=Y.FIRMA_KODU AND "
                                                "E.YIL=:ESKI_YIL AND E.HESAP_KODU=Y.HESAP_KODU");
            islem.Calistir(QStringLiteral("UPDATE PEL_ISL_HESAP_PLANI Y SET DONEM_BASI_MEVCUDU = (SELECT "
                                          "E.DONEM_SONU_MEVCUDU %1), DONEM_BASI_MIKTARI = (SELECT E.DONEM_SONU_MIKTARI "
                                          "%1) WHERE Y.FIRMA_KODU=:FIRMA_KODU AND Y.YIL=:YENI_YIL AND EXISTS (SELECT 1 "
                                          "%1)")
                               .arg(eski),
                           {{QStringLiteral("FIRMA_KODU"), firma},
                            {QStringLiteral("ESKI_YIL"), KapanisYili},
                            {QStringLiteral("YENI_YIL"), yeniYil}});
            islem.Onayla();
            return true;
        }
        const QList<TKapanisSatiri> kapanis = kapanisSatirlari(firma, KapanisYili);
        if (kapanis.isEmpty()) {
            Hata = QStringLiteral("%1 yılının bilanço kapanış fişi yok; önce bilanço kapanışı yapılmalıdır.")
                       .arg(KapanisYili);
            return false;
        }
        TMuhasebeHesapPlani plan;
        plan.fSecenekler.fFirmaKodu = firma;
        plan.fSecenekler.fYil = yeniYil;
        plan.Hazirla(mhaHesapAdi);
        const QDate tarih(yeniYil, 1, 1);
        TEntegrasyon acilis =
            kapanisFisi(firma, yeniYil, tarih, eftAcilis, kAcilisOzelKodu, QStringLiteral("AÇILIŞ FİŞİ"));
        for (const auto &[kod, borc, alacak] : std::as_const(kapanis)) {
            const TMuhasebeHesapKodu *h = plan.HesapBul(kod);
            // the result of the closed year is carried as the past years' profit or loss
            if (const QString a = anaKod(kod); a == u"590" || a == u"591") {
                const QString hedef = a == u"590" ? QStringLiteral("570") : QStringLiteral("580");
                h = TKayitHesaplari(plan).IlkKayitHesabi(hedef);
                if (!h) {
                    Hata = QStringLiteral("%1 %2 yılının açılış fişi yapılamaz.")
                               .arg(EksikHesapMesaji({hedef}))
                               .arg(yeniYil);
                    return false;
                }
            }
            const QString hedefKod = h ? h->fHesapKodu : kod;
            acilis.FisMaddeleri.SatirEkle(hedefKod, h ? h->fHesapAdi : QString(), tarih, QString(), QString(),
                                          acilis.FisAciklamasi, alacak, borc);
        }
        if (!acilis.Denetle()) {
            Hata = acilis.HataMesaji();
            return false;
        }
        if (const QString y = firmaYiliniYedekle(firma, yeniYil, nullptr); !y.isEmpty()) {
            Hata = y;
            return false;
        }
        if (!acilis.Kaydet()) {
            Hata = acilis.HataMesaji();
            return false;
        }
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Açılış fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

QStringList BilancoKapanisiEksikHesaplari(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih,
                                          const Currency &Vergi)
{
    const QString firma = FirmaKodu.trimmed();
    const QDate tarih = TarihDoluMu(Tarih) ? Tarih : QDate(Yil, 12, 31);
    const TKapanisOncesi once = kapanisOncesi(firma, Yil, tarih);
    return EksikAnaHesaplar(*once.Plan, sonucHesaplari(once, Vergi));
}

QStringList YeniYilAcilisiEksikHesaplari(const QString &FirmaKodu, qint32 KapanisYili)
{
    const QString firma = FirmaKodu.trimmed();
    if (!FirmaYiliVar(firma, KapanisYili + 1))
        return {};
    TMuhasebeHesapPlani plan;
    plan.fSecenekler.fFirmaKodu = firma;
    plan.fSecenekler.fYil = KapanisYili + 1;
    plan.Hazirla(mhaHesapAdi);
    return EksikAnaHesaplar(plan, acilisHesaplari(kapanisSatirlari(firma, KapanisYili)));
}
