#include "ledger/YansitmaMotoru.h"
#include "ledger/SatilanMalinMaliyetiMotoru.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/KayitHesaplari.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QMap>

namespace {
const qint16 kYansitmaOzelKodu = 11;

// the cost group, its reflection account and where it lands
struct TSabitYansitma
{
    const char *Gider, *Yansitma, *Hedef;
};
constexpr TSabitYansitma kYediA[] = {{"710", "711", "151"}, {"720", "721", "151"}, {"730", "731", "151"},
                                     {"740", "741", "622"}, {"750", "751", "630"}, {"760", "761", "631"},
                                     {"770", "771", "632"}, {"780", "781", "660"}};

QString anaHesapKodu(const QString &kod)
{
    return UstHesapKodlari(kod).value(0, kod);
}

bool yediB(const QString &ana)
{
    return ana >= u"790" && ana <= u"797";
}

const TSabitYansitma *yediA(const QString &ana)
{
    for (const TSabitYansitma &s : kYediA)
        if (ana == QLatin1String(s.Gider))
            return &s;
    return nullptr;
}

// tutar × oran / 100, to the kuruş
Currency payi(Currency tutar, Currency oran)
{
    const __int128 ham = __int128(tutar.Ham()) * oran.Ham() / (100 * Currency::Olcek);
    const qint64 kurus = qint64(ham >= 0 ? (ham + 50) / 100 : (ham - 50) / 100);
    return Currency::HamDegerden(kurus * 100);
}
} // namespace

Currency TYansitma::Toplam() const
{
    Currency t;
    for (const TYansitmaSatiri &s : Satirlar)
        t += s.Tutar;
    return t;
}

bool YansitmaTanimlariniOku(const QString &FirmaKodu, qint32 Yil, QList<TYansitmaTanimi> &Tanimlar, QString &Hata)
{
    Hata.clear();
    Tanimlar.clear();
    try {
        TSorguCalistir r(QStringLiteral("PEL_YANSITMA_TANIMLARI"), dtQuery);
        r.Ekle(QStringLiteral("SELECT GIDER_MUAVIN_HES_KODU, GIDER_YANSITMA_HES_KODU, GELIR_URETIM_MUAVIN_KODU, ORAN "
                              "FROM PEL_YANSITMA_TANIMLARI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL "
                              "ORDER BY GIDER_MUAVIN_HES_KODU, ID"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(FirmaKodu.trimmed());
        r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString gider = q->Value(0).toString().trimmed();
            if (!gider.isEmpty())
                Tanimlar.append({gider, q->Value(1).toString().trimmed(), q->Value(2).toString().trimmed(),
                                 DegeriParayaCevir(q->Value(3))});
        }
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Yansıtma tanımları okunamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

bool YansitmaTanimlariniKaydet(const QString &FirmaKodu, qint32 Yil, const QList<TYansitmaTanimi> &Tanimlar,
                               QString &Hata)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    if (firma.isEmpty() || Yil < 1900) {
        Hata = QStringLiteral("Firma ve yıl seçilmeden yansıtma tanımları kaydedilemez.");
        return false;
    }
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt) {
        Hata = QStringLiteral("Veritabanı bağlantısı yok; yansıtma tanımları kaydedilemedi.");
        return false;
    }
    QList<TYansitmaTanimi> satirlar;
    try {
        TMuhasebeHesapPlani plan;
        plan.Hazirla(mhaHesapAdi, {}, Yil, firma);
        const TKayitHesaplari kayit(plan);
        const auto muavinMi = [&](const QString &kod) { return plan.HesapBul(kod) && !kayit.AltHesabiVar(kod); };
        QMap<QString, Currency> oranlar;
        for (int i = 0; i < Tanimlar.size(); ++i) {
            TYansitmaTanimi d = Tanimlar[i];
            d.GiderHesabi = d.GiderHesabi.trimmed();
            d.YansitmaHesabi = d.YansitmaHesabi.trimmed();
            d.HedefHesap = d.HedefHesap.trimmed();
            if (d.GiderHesabi.isEmpty() && d.YansitmaHesabi.isEmpty() && d.HedefHesap.isEmpty() && d.Oran == Currency())
                continue;
            const QString satir = QStringLiteral("%1. satır : ").arg(i + 1);
            const QString ana = anaHesapKodu(d.GiderHesabi);
            if (!yediA(ana) && !yediB(ana)) {
                Hata = satir + QStringLiteral("Gider hesabı \"%1\" 710-780 gider gruplarından ya da 790-797 gider "
                                              "çeşitlerinden birinin muavin hesabı olmalıdır.")
                                   .arg(d.GiderHesabi);
                return false;
            }
            // an empty reflection account is the group's own
            const QStringList hesaplar = d.YansitmaHesabi.isEmpty()
                                             ? QStringList{d.GiderHesabi, d.HedefHesap}
                                             : QStringList{d.GiderHesabi, d.YansitmaHesabi, d.HedefHesap};
            for (const QString &kod : hesaplar)
                if (!muavinMi(kod)) {
                    Hata = satir + QStringLiteral("\"%1\" hesap planında muavin hesap olarak bulunamadı.").arg(kod);
                    return false;
                }
            if (d.Oran <= Currency()) {
                Hata = satir + QStringLiteral("Yansıtma oranı sıfırdan büyük olmalıdır.");
                return false;
            }
            oranlar[d.GiderHesabi] += d.Oran;
            if (oranlar[d.GiderHesabi] > Currency::Tamsayi(100)) {
                Hata = QStringLiteral("%1 hesabının yansıtma tanımlarındaki oranların toplamı (%%2) 100'ü aşamaz.")
                           .arg(d.GiderHesabi, ParaMetni(oranlar[d.GiderHesabi], Yil));
                return false;
            }
            satirlar << d;
        }
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Yansıtma tanımları kaydedilemedi : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }

    TTransaction t(vt, {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("rec_version"),
                        QStringLiteral("read_committed")});
    try {
        t.StartTransaction();
        {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("DELETE FROM PEL_YANSITMA_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"));
            s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
            s.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
            s.ExecQuery();
        }
        for (const TYansitmaTanimi &d : std::as_const(satirlar)) {
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("INSERT INTO PEL_YANSITMA_TANIMLARI (FIRMA_KODU, YIL, GIDER_MUAVIN_HES_KODU, "
                                    "GIDER_YANSITMA_HES_KODU, GELIR_URETIM_MUAVIN_KODU, ORAN) VALUES (:FIRMA, :YIL, "
                                    ":GIDER, :YANSITMA, :HEDEF, :ORAN)"));
            s.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
            s.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
            s.ParamByName(QStringLiteral("GIDER")).SetValue(d.GiderHesabi);
            s.ParamByName(QStringLiteral("YANSITMA"))
                .SetValue(d.YansitmaHesabi.isEmpty() ? QVariant() : QVariant(d.YansitmaHesabi));
            s.ParamByName(QStringLiteral("HEDEF")).SetValue(d.HedefHesap);
            s.ParamByName(QStringLiteral("ORAN")).SetValue(QVariant::fromValue(d.Oran));
            s.ExecQuery();
        }
        t.Commit();
        return true;
    } catch (const TVeritabaniHatasi &ex) {
        try {
            if (t.Active())
                t.Rollback();
        } catch (const TVeritabaniHatasi &) {
        }
        Hata = QStringLiteral("Yansıtma tanımları kaydedilemedi : %1").arg(ex.Mesaj());
        return false;
    }
}

bool YediAVarsayilanTanimlari(const QString &FirmaKodu, qint32 Yil, QList<TYansitmaTanimi> &Tanimlar, QString &Hata)
{
    Hata.clear();
    Tanimlar.clear();
    try {
        TMuhasebeHesapPlani plan;
        plan.Hazirla(mhaHesapAdi, {}, Yil, FirmaKodu.trimmed());
        const TKayitHesaplari kayit(plan);
        for (int i = 0; i < plan.Count(); ++i) {
            const QString kod = plan.Items(i)->fHesapKodu.trimmed();
            const TSabitYansitma *s = yediA(anaHesapKodu(kod));
            if (!s || kayit.AltHesabiVar(kod))
                continue;
            const TMuhasebeHesapKodu *yansitma = kayit.IlkKayitHesabi(QLatin1String(s->Yansitma));
            const TMuhasebeHesapKodu *hedef = kayit.IlkKayitHesabi(QLatin1String(s->Hedef));
            if (yansitma && hedef)
                Tanimlar.append({kod, yansitma->fHesapKodu, hedef->fHesapKodu, Currency::Tamsayi(100)});
        }
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("7/A hesapları okunamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

bool YansitmaHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Baslangic, const QDate &Bitis, TYansitma &Y,
                     QString &Hata)
{
    Hata.clear();
    Y = TYansitma();
    const QString firma = FirmaKodu.trimmed();
    const QDate bas = Baslangic.isValid() ? Baslangic : QDate(Yil, 1, 1);
    const QDate bit = Bitis.isValid() ? Bitis : QDate(Yil, 12, 31);
    if (firma.isEmpty() || Yil < 1900) {
        Hata = QStringLiteral("Firma ve yıl seçilmeden yansıtma fişi oluşturulamaz.");
        return false;
    }
    if (bas.year() != Yil || bit.year() != Yil || bas > bit) {
        Hata = QStringLiteral("Yansıtma dönemi çalışma yılı (%1) içinde olmalıdır.").arg(Yil);
        return false;
    }
    try {
        // a balance reflected by another voucher of the period would be reflected a second time; one dated after
        // the period may cover it too (its start is not kept), so reflections go forward only
        {
            TSorguCalistir r(QStringLiteral("PEL_MUH_FIS_LISTESI"), dtQuery);
            r.Ekle(
                QStringLiteral("SELECT FIRST 1 TARIH FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU=:FIRMA_KODU AND "
                               "YIL=:YIL AND OZEL_FIS_KODU=:OZEL AND TARIH>=:BAS AND TARIH<>:BIT ORDER BY TARIH DESC"));
            r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firma);
            r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
            r.ParamByName(QStringLiteral("OZEL")).SetValue(int(kYansitmaOzelKodu));
            r.ParamByName(QStringLiteral("BAS")).SetValue(bas);
            r.ParamByName(QStringLiteral("BIT")).SetValue(bit);
            r.Execute();
            if (TSorgu *q = r.Query(); q->Open() && !q->Eof()) {
                const QDate d = q->Value(0).toDate();
                Hata = d < bit ? QStringLiteral("Dönem içinde %1 tarihli bir yansıtma fişi var; dönemi bu tarihten "
                                                "sonra başlatınız.")
                                     .arg(d.toString(u"dd.MM.yyyy"))
                               : QStringLiteral("Dönemden sonra %1 tarihli bir yansıtma fişi var; bu dönemin "
                                                "yansıtması için önce o fişi siliniz.")
                                     .arg(d.toString(u"dd.MM.yyyy"));
                return false;
            }
        }
        TMuhasebeHesapPlani plan;
        plan.Hazirla(mhaHesapAdi, {}, Yil, firma);

        QMap<QString, QList<TYansitmaTanimi>> tanimlar;
        {
            QList<TYansitmaTanimi> liste;
            if (!YansitmaTanimlariniOku(firma, Yil, liste, Hata))
                return false;
            for (const TYansitmaTanimi &d : std::as_const(liste))
                tanimlar[d.GiderHesabi].append(d);
        }

        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        // the reflection voucher this one replaces is left out, so that a second run reflects the same balances
        r.Ekle(QStringLiteral(
            "SELECT F.HESAP_KODU, SUM(F.BORC)-SUM(F.ALACAK) FROM PEL_MUH_FIS F LEFT JOIN PEL_MUH_FIS_LISTESI L ON "
            "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU=:FIRMA_KODU AND "
            "F.YIL=:YIL AND F.HESAP_KODU STARTING WITH '7' AND F.TARIH>=:BAS AND F.TARIH<=:BIT AND "
            "COALESCE(F.FIS_TIPI,0)<>4 AND NOT (COALESCE(L.OZEL_FIS_KODU,0)=:OZEL AND L.TARIH IS NOT DISTINCT FROM "
            ":FIS_TARIHI) GROUP BY F.HESAP_KODU"));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firma);
        r.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        r.ParamByName(QStringLiteral("BAS")).SetValue(bas);
        r.ParamByName(QStringLiteral("BIT")).SetValue(bit);
        r.ParamByName(QStringLiteral("OZEL")).SetValue(int(kYansitmaOzelKodu));
        r.ParamByName(QStringLiteral("FIS_TARIHI")).SetValue(bit);
        r.Execute();
        QMap<QString, Currency> bakiyeler;
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
            bakiyeler[q->Value(0).toString().trimmed()] += DegeriParayaCevir(q->Value(1));

        const TKayitHesaplari kayit(plan);
        const auto hesapVar = [&](const QString &kod) { return plan.HesapBul(kod) && !kayit.AltHesabiVar(kod); };
        // one account's balance reflected: its lines appended; false with Hata when it cannot be
        const auto yansit = [&](const QString &kod, const Currency &bakiye) -> bool {
            const QString ana = anaHesapKodu(kod);
            if (const auto t = tanimlar.constFind(kod); t != tanimlar.cend() && (yediA(ana) || yediB(ana))) {
                const QString varsayilan = yediB(ana) ? QStringLiteral("798") : QLatin1String(yediA(ana)->Yansitma);
                Currency oranlar, dagitilan;
                for (const TYansitmaTanimi &d : *t)
                    oranlar += d.Oran;
                // more than the whole balance would be reflected
                if (oranlar > Currency::Tamsayi(100)) {
                    Hata = QStringLiteral("%1 hesabının yansıtma tanımlarındaki oranların toplamı (%%2) 100'ü aşamaz.")
                               .arg(kod, ParaMetni(oranlar, Yil));
                    return false;
                }
                for (int i = 0; i < t->size(); ++i) {
                    const TYansitmaTanimi &d = t->at(i);
                    QString yansitma = d.YansitmaHesabi;
                    if (yansitma.isEmpty())
                        if (const TMuhasebeHesapKodu *m = kayit.IlkKayitHesabi(varsayilan))
                            yansitma = m->fHesapKodu;
                    if (!hesapVar(yansitma) || !hesapVar(d.HedefHesap)) {
                        Hata = QStringLiteral("%1 hesabının yansıtma tanımındaki hesaplar (%2, %3) hesap planında "
                                              "kayıt yapılabilen hesap olarak bulunamadı.")
                                   .arg(kod, yansitma.isEmpty() ? varsayilan : yansitma, d.HedefHesap);
                        return false;
                    }
                    // the last share of a full distribution takes the rounding rest
                    const bool son = i == t->size() - 1 && oranlar == Currency::Tamsayi(100);
                    const Currency tutar = son ? bakiye - dagitilan : payi(bakiye, d.Oran);
                    dagitilan += tutar;
                    if (tutar != Currency())
                        Y.Satirlar.append({kod, yansitma, d.HedefHesap, tutar});
                }
                return true;
            }
            const TSabitYansitma *s = yediA(ana);
            if (!s) {
                if (yediB(ana)) {
                    Hata = QStringLiteral("%1 hesabı için yansıtma tanımı yapılmamış.").arg(kod);
                    return false;
                }
                return true; // the reflection accounts themselves and the rest of class 7
            }
            const TMuhasebeHesapKodu *yansitma = kayit.IlkKayitHesabi(QLatin1String(s->Yansitma));
            const TMuhasebeHesapKodu *hedef = kayit.IlkKayitHesabi(QLatin1String(s->Hedef));
            if (!yansitma || !hedef) {
                Hata = QStringLiteral("%1 hesabının yansıtılması için %2 ve %3 hesapları hesap planında "
                                      "tanımlı olmalıdır.")
                           .arg(kod, QLatin1String(s->Yansitma), QLatin1String(s->Hedef));
                return false;
            }
            Y.Satirlar.append({kod, yansitma->fHesapKodu, hedef->fHesapKodu, bakiye});
            return true;
        };
        // a reflection into another cost account (7/B into 7/A) is reflected on from there in the same run, up to
        // the income statement; a definition pointing back into its own chain would never end, so the passes are
        // bounded by the accounts to reflect
        QMap<QString, Currency> bekleyen = bakiyeler;
        for (int tur = 0; !bekleyen.isEmpty(); ++tur) {
            if (tur > bakiyeler.size() + tanimlar.size()) {
                Hata = QStringLiteral("Yansıtma tanımları birbirine dönüyor; %1 hesabının yansıtması bitmiyor.")
                           .arg(bekleyen.firstKey());
                return false;
            }
            QMap<QString, Currency> sonraki;
            for (auto it = bekleyen.cbegin(); it != bekleyen.cend(); ++it) {
                if (it.value() == Currency())
                    continue;
                const qsizetype once = Y.Satirlar.size();
                if (!yansit(it.key(), it.value()))
                    return false;
                for (qsizetype i = once; i < Y.Satirlar.size(); ++i)
                    if (const QString h = Y.Satirlar.at(i).HedefHesap; h.startsWith(u'7'))
                        sonraki[h] += Y.Satirlar.at(i).Tutar;
            }
            bekleyen = sonraki;
        }
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Yansıtma tutarları hesaplanamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}

bool YansitmaFisiKaydet(const QString &FirmaKodu, qint32 Yil, const QDate &Bitis, const TYansitma &Y, QString &Hata)
{
    Hata.clear();
    const QString firma = FirmaKodu.trimmed();
    const QDate tarih = Bitis.isValid() ? Bitis : QDate(Yil, 12, 31);
    if (firma.isEmpty() || Yil < 1900 || tarih.year() != Yil) {
        Hata = QStringLiteral("Yansıtma dönemi çalışma yılı (%1) içinde olmalıdır.").arg(Yil);
        return false;
    }
    if (Y.Satirlar.isEmpty()) {
        Hata = QStringLiteral("Dönemde yansıtılacak bakiyesi olan gider hesabı yok.");
        return false;
    }
    try {
        if (!YilSonuKilidiDenetle(firma, Yil, tarih, Hata) || !YilSonuYedeginiAl(firma, Yil, Hata))
            return false;
        TMuhasebeHesapPlani plan;
        plan.Hazirla(mhaHesapAdi, {}, Yil, firma);
        const auto ad = [&](const QString &kod) {
            const TMuhasebeHesapKodu *h = plan.HesapBul(kod);
            return h ? h->fHesapAdi : QString();
        };
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, Yil));
        e.DefterTipi = edtMuhasebe;
        e.FisTipi = eftMahsup;
        e.OzelFisKodu = kYansitmaOzelKodu;
        e.EntegreNo = YilSonuFisiEntegreNo(firma, Yil, kYansitmaOzelKodu, tarih);
        e.HataUyarisi = false;
        e.FisTarihi = tarih;
        e.BelgeTarihi = tarih;
        e.FisAciklamasi = QStringLiteral("GİDER HESAPLARININ YANSITILMASI (%1)").arg(tarih.toString(u"MM/yyyy"));
        const QString aciklama = e.FisAciklamasi;
        for (const TYansitmaSatiri &s : Y.Satirlar) {
            const Currency borc = s.Tutar > Currency() ? s.Tutar : Currency();
            const Currency alacak = s.Tutar < Currency() ? -s.Tutar : Currency();
            e.FisMaddeleri.SatirEkle(s.HedefHesap, ad(s.HedefHesap), tarih, QString(), QString(), aciklama, borc,
                                     alacak);
            e.FisMaddeleri.SatirEkle(s.YansitmaHesabi, ad(s.YansitmaHesabi), tarih, QString(), QString(), aciklama,
                                     alacak, borc);
        }
        if (!e.Kaydet()) {
            Hata = e.HataMesaji();
            return false;
        }
        YilSonuGunlugunuYaz(firma, Yil, QStringLiteral("Yansıtma 7/A 7/B"), tarih, Y.Toplam());
        return true;
    } catch (const std::exception &ex) {
        Hata = QStringLiteral("Yansıtma fişi oluşturulamadı : %1").arg(QString::fromUtf8(ex.what()));
        return false;
    }
}
