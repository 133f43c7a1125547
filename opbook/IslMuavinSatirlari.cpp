#include "opbook/IslMuavinSatirlari.h"

#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuavinSatirlari.h"

#include <QMap>

#include <exception>

namespace {

std::vector<TListeSutunu<TIslMuavinSatiri>> sutunlar()
{
    using S = TIslMuavinSatiri;
    const auto metin = [](QString S::*alan) { return [alan](const S &s) { return QVariant(s.*alan); }; };
    const auto para = [](Currency (*deger)(const S &)) {
        return [deger](const S &s) { return QVariant::fromValue(deger(s)); };
    };
    return {
        {QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, metin(&S::HesapKodu), {}},
        {QStringLiteral("Hesap Adı"), TSutunTuru::Metin, metin(&S::HesapAdi), {}},
        {QStringLiteral("Tarih"), TSutunTuru::Tarih, [](const S &s) { return QVariant(s.Tarih); }, {}},
        {QStringLiteral("Fiş No"), TSutunTuru::Metin, [](const S &s) { return QVariant::fromValue(s.FisNo); },
         [](const S &s) { return s.Devir ? QString() : NumaraMetni(s.FisNo); }},
        {QStringLiteral("Evrak No"), TSutunTuru::Metin, metin(&S::EvrakNo), {}},
        {QStringLiteral("Açıklama"), TSutunTuru::Metin, metin(&S::Aciklama), {}},
        {QStringLiteral("Tutar"), TSutunTuru::Para, para([](const S &s) { return s.Tutar; }), {}},
        {QStringLiteral("KDV"), TSutunTuru::Para, para([](const S &s) { return s.KDV; }), {}},
        {QStringLiteral("Stopaj"), TSutunTuru::Para, para([](const S &s) { return s.Stopaj; }), {}},
        {QStringLiteral("Toplam"), TSutunTuru::Para, para([](const S &s) { return s.Toplam(); }), {}},
        {QStringLiteral("Bakiye"), TSutunTuru::Para, para([](const S &s) { return s.Bakiye; }), {}},
    };
}

} // namespace

bool IsletmeMuavinSatirlari(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                            std::vector<TIslMuavinSatiri> &Satirlar, QString *Hata)
{
    const QString kod1 = Kod1.trimmed(), kod2 = Kod2.trimmed();
    if (!MuavinAraligiDenetle(kod1, kod2, Bas, Bit, Hata))
        return false;
    const bool basVar = DonemSiniriVar(Bas), bitVar = DonemSiniriVar(Bit);

    struct THesap
    {
        Currency Tutar, KDV, Stopaj;
        std::vector<TIslMuavinSatiri> Hareketler;
    };
    QMap<QString, THesap> hesaplar;
    // the names as stored now: the shared chart may be older than another user's new account
    TIsletmeHesapPlani plan;
    try {
        if (basVar) {
            TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
            r.Ekle(QStringLiteral("SELECT F.HESAP_KODU, SUM(F.TUTAR), SUM(F.KDV), SUM(F.STOPAJ) FROM PEL_ISL_FIS F "
                                  "WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:BAS_TARIH"));
            MuavinHesapAraligiEkle(r, kod1, kod2);
            r.Ekle(QStringLiteral("GROUP BY F.HESAP_KODU"));
            MuavinParametreleriAta(r, kod1, kod2);
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
            r.Execute();
            for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
                THesap &h = hesaplar[q->Value(0).toString().trimmed()];
                h.Tutar += DegeriParayaCevir(q->Value(1));
                h.KDV += DegeriParayaCevir(q->Value(2));
                h.Stopaj += DegeriParayaCevir(q->Value(3));
            }
            r.Close();
        }
        TSorguCalistir r(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        r.Ekle(QStringLiteral("SELECT F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.FIS_TURU, F.EVRAK_NO, F.ACIKLAMA, "
                              "F.TUTAR, F.KDV, F.STOPAJ FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND "
                              "F.YIL=:YIL"));
        if (basVar)
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        MuavinHesapAraligiEkle(r, kod1, kod2);
        r.Ekle(QStringLiteral("ORDER BY F.TARIH, F.FIS_TURU, F.FIS_NO, F.ID"));
        MuavinParametreleriAta(r, kod1, kod2);
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TIslMuavinSatiri s;
            s.ID = q->Value(0).toInt();
            s.HesapKodu = q->Value(1).toString().trimmed();
            s.Tarih = DegeriTariheCevir(q->Value(2)).date();
            s.FisNo = DegeriParayaCevir(q->Value(3));
            s.FisTuru = q->Value(4).toInt();
            s.EvrakNo = q->Value(5).toString().trimmed();
            s.Aciklama = q->Value(6).toString().trimmed();
            s.Tutar = DegeriParayaCevir(q->Value(7));
            s.KDV = DegeriParayaCevir(q->Value(8));
            s.Stopaj = DegeriParayaCevir(q->Value(9));
            hesaplar[s.HesapKodu].Hareketler.push_back(s);
        }
        r.Close();
        plan.Hazirla(0, Firma.GercekKod.trimmed(), qint32(Firma.Yil));
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Muavin defter hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }

    Satirlar.clear();
    for (auto i = hesaplar.cbegin(); i != hesaplar.cend(); ++i) {
        const TIsletmeHesapKodu *h = plan.HesapBul(i.key());
        const QString ad = h ? h->fHesapAdi : GecersizHesapAdi(i.key());
        Currency bakiye = i->Tutar;
        if (i->Tutar != Currency() || i->KDV != Currency() || i->Stopaj != Currency()) {
            TIslMuavinSatiri d;
            d.Devir = true;
            d.HesapKodu = i.key();
            d.HesapAdi = ad;
            d.Tarih = Bas;
            d.Aciklama = QStringLiteral("NAKLİ YEKÜN");
            d.EvrakNo = QStringLiteral("DEVİR");
            d.Tutar = i->Tutar;
            d.KDV = i->KDV;
            d.Stopaj = i->Stopaj;
            d.Bakiye = bakiye;
            Satirlar.push_back(d);
        }
        for (TIslMuavinSatiri s : i->Hareketler) {
            bakiye += s.Tutar;
            s.Bakiye = bakiye;
            s.HesapAdi = ad;
            Satirlar.push_back(s);
        }
    }
    return true;
}

TIslMuavinModeli::TIslMuavinModeli(QObject *sahip) : TDegerListesiModeli<TIslMuavinSatiri>(sutunlar(), sahip)
{
}
