#include "ledger/MuavinSatirlari.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QMap>

#include <exception>

namespace {

Currency mutlak(const Currency &c)
{
    return c < Currency() ? -c : c;
}

std::vector<TListeSutunu<TMuavinSatiri>> sutunlar()
{
    using S = TMuavinSatiri;
    const auto metin = [](QString S::*alan) { return [alan](const S &s) { return QVariant(s.*alan); }; };
    const auto para = [](Currency S::*alan) { return [alan](const S &s) { return QVariant::fromValue(s.*alan); }; };
    return {
        {QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, metin(&S::HesapKodu), {}},
        {QStringLiteral("Hesap Adı"), TSutunTuru::Metin, metin(&S::HesapAdi), {}},
        {QStringLiteral("Tarih"), TSutunTuru::Tarih, [](const S &s) { return QVariant(s.Tarih); }, {}},
        {QStringLiteral("Fiş No"), TSutunTuru::Metin, [](const S &s) { return QVariant::fromValue(s.FisNo); },
         [](const S &s) { return s.Devir ? QString() : NumaraMetni(s.FisNo); }},
        {QStringLiteral("Yevmiye No"), TSutunTuru::Metin, [](const S &s) { return QVariant(s.YevmiyeNo); },
         [](const S &s) { return s.Devir || s.YevmiyeNo == 0 ? QString() : QString::number(s.YevmiyeNo); }},
        {QStringLiteral("Açıklama"), TSutunTuru::Metin, metin(&S::Aciklama), {}},
        {QStringLiteral("Belge Türü"), TSutunTuru::Metin, metin(&S::BelgeTuru), {}},
        {QStringLiteral("Belge No"), TSutunTuru::Metin, metin(&S::BelgeNo), {}},
        {QStringLiteral("Miktar"), TSutunTuru::Sayi, [](const S &s) { return QVariant(s.Miktar); },
         [](const S &s) {
             return s.Miktar == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("#,##0.###"), s.Miktar);
         }},
        {QStringLiteral("Borç"), TSutunTuru::Para, para(&S::Borc), {}},
        {QStringLiteral("Alacak"), TSutunTuru::Para, para(&S::Alacak), {}},
        // the balance without its sign; the next column gives the side
        {QStringLiteral("Bakiye"),
         TSutunTuru::Para,
         [](const S &s) { return QVariant::fromValue(mutlak(s.Bakiye)); },
         {}},
        {QStringLiteral("B/A"), TSutunTuru::Metin, [](const S &s) { return QVariant(s.BakiyeTipi()); }, {}},
    };
}

} // namespace

void MuavinHesapAraligiEkle(TSorguCalistir &r, const QString &kod1, const QString &kod2)
{
    if (!kod1.isEmpty())
        r.Ekle(QStringLiteral("AND F.HESAP_KODU>=:KOD1"));
    if (!kod2.isEmpty())
        r.Ekle(QStringLiteral("AND (F.HESAP_KODU<=:KOD2 OR F.HESAP_KODU STARTING WITH :KOD2)"));
}

void MuavinParametreleriAta(TSorguCalistir &r, const QString &kod1, const QString &kod2)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
    r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
    if (!kod1.isEmpty())
        r.ParamByName(QStringLiteral("KOD1")).SetValue(kod1);
    if (!kod2.isEmpty())
        r.ParamByName(QStringLiteral("KOD2")).SetValue(kod2);
}

bool MuavinAraligiDenetle(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit, QString *Hata)
{
    if (!DonemDenetle(QDate(), QDate(), Hata))
        return false;
    if (!Kod1.isEmpty() && !Kod2.isEmpty() && Kod1 > Kod2 && !Kod1.startsWith(Kod2))
        return ListeHatasi(Hata, QStringLiteral("Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."));
    return DonemDenetle(Bas, Bit, Hata);
}

QString GecersizHesapAdi(const QString &Kod)
{
    return QStringLiteral("     Geçersiz Hesap %1 Hesap planında bulunamadı").arg(Kod);
}

QString TMuavinSatiri::BakiyeTipi() const
{
    return Bakiye > Currency() ? QStringLiteral("B") : Bakiye < Currency() ? QStringLiteral("A") : QStringLiteral(" ");
}

bool MuhasebeMuavinSatirlari(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                             std::vector<TMuavinSatiri> &Satirlar, QString *Hata)
{
    const QString kod1 = Kod1.trimmed(), kod2 = Kod2.trimmed();
    if (!MuavinAraligiDenetle(kod1, kod2, Bas, Bit, Hata))
        return false;
    const bool basVar = DonemSiniriVar(Bas), bitVar = DonemSiniriVar(Bit);

    struct THesap
    {
        Currency Devir;
        std::vector<TMuavinSatiri> Hareketler;
    };
    // codes are trimmed: older lines may carry blanks after the code
    QMap<QString, THesap> hesaplar;
    // the names as stored now: the shared chart may be older than another user's new account
    TMuhasebeHesapPlani plan;
    try {
        if (basVar) {
            TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
            r.Ekle(QStringLiteral("SELECT F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F "
                                  "WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:BAS_TARIH"));
            MuavinHesapAraligiEkle(r, kod1, kod2);
            r.Ekle(QStringLiteral("GROUP BY F.HESAP_KODU"));
            MuavinParametreleriAta(r, kod1, kod2);
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
            r.Execute();
            for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
                hesaplar[q->Value(0).toString().trimmed()].Devir +=
                    DegeriParayaCevir(q->Value(1)) - DegeriParayaCevir(q->Value(2));
            r.Close();
        }
        TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        r.Ekle(
            QStringLiteral("SELECT F.ID, F.HESAP_KODU, F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.BELGE_ACIKLAMA, "
                           "F.ACIKLAMA, F.BELGE_NO, F.BORC, F.ALACAK, F.MIKTAR, "
                           // the kinds table has no unique key on the code: one name per line all the same
                           "(SELECT FIRST 1 B.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI B WHERE B.FIRMA_KODU=F.FIRMA_KODU "
                           "AND B.YIL=F.YIL AND B.BELGE_KODU=F.BELGE_TURU ORDER BY B.ID) "
                           "FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL"));
        if (basVar)
            r.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            r.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        MuavinHesapAraligiEkle(r, kod1, kod2);
        r.Ekle(QStringLiteral("ORDER BY F.TARIH, F.YEVMIYE_NO, F.FIS_NO, F.ID"));
        MuavinParametreleriAta(r, kod1, kod2);
        if (basVar)
            r.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(Bas);
        if (bitVar)
            r.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(Bit);
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            TMuavinSatiri s;
            s.ID = q->Value(0).toInt();
            s.HesapKodu = q->Value(1).toString().trimmed();
            s.Tarih = DegeriTariheCevir(q->Value(2)).date();
            s.FisNo = DegeriParayaCevir(q->Value(3));
            s.YevmiyeNo = q->Value(4).toInt();
            s.Aciklama = q->Value(5).toString().trimmed();
            if (s.Aciklama.isEmpty())
                s.Aciklama = q->Value(6).toString().trimmed();
            s.BelgeNo = q->Value(7).toString().trimmed();
            s.Borc = DegeriParayaCevir(q->Value(8));
            s.Alacak = DegeriParayaCevir(q->Value(9));
            s.Miktar = q->Value(10).toDouble();
            s.BelgeTuru = q->Value(11).toString().trimmed();
            hesaplar[s.HesapKodu].Hareketler.push_back(s);
        }
        r.Close();
        plan.Hazirla(mhaHesapAdi, {}, qint32(Firma.Yil), Firma.GercekKod.trimmed());
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Muavin defter hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }

    Satirlar.clear();
    for (auto i = hesaplar.cbegin(); i != hesaplar.cend(); ++i) {
        const TMuhasebeHesapKodu *h = plan.HesapBul(i.key());
        // a line whose account the chart lacks keeps its row and counts in the balances
        const QString ad = h ? h->fHesapAdi : GecersizHesapAdi(i.key());
        Currency bakiye = i->Devir;
        if (i->Devir != Currency()) {
            TMuavinSatiri d;
            d.Devir = true;
            d.HesapKodu = i.key();
            d.Tarih = Bas;
            d.Aciklama = QStringLiteral("NAKLİ YEKÜN");
            d.BelgeNo = QStringLiteral("DEVİR");
            (i->Devir > Currency() ? d.Borc : d.Alacak) = mutlak(i->Devir);
            d.Bakiye = bakiye;
            d.HesapAdi = ad;
            Satirlar.push_back(d);
        }
        for (TMuavinSatiri s : i->Hareketler) {
            bakiye += s.Borc - s.Alacak;
            s.Bakiye = bakiye;
            s.HesapAdi = ad;
            Satirlar.push_back(s);
        }
    }
    return true;
}

TMuavinModeli::TMuavinModeli(QObject *sahip) : TDegerListesiModeli<TMuavinSatiri>(sutunlar(), sahip)
{
}
