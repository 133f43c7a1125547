#include "ledger/KontrolRaporlari.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/BelgeTurleriMotoru.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace {

TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(QStringLiteral("Veritabanı bağlantısı yok."));
    return vt;
}

const QStringList &cariKebirler()
{
    static const QStringList kebirler = {QStringLiteral("120"), QStringLiteral("121"), QStringLiteral("126"),
                                         QStringLiteral("127"), QStringLiteral("136"), QStringLiteral("320"),
                                         QStringLiteral("321"), QStringLiteral("326"), QStringLiteral("329"),
                                         QStringLiteral("336"), QStringLiteral("340"), QStringLiteral("420"),
                                         QStringLiteral("421"), QStringLiteral("426"), QStringLiteral("429"),
                                         QStringLiteral("436"), QStringLiteral("440")};
    return kebirler;
}

// The lines of the firm and year under the alias F, within the dates where they bound.
struct TSatirKosulu
{
    QString FirmaKodu;
    qint32 Yil = 0;
    QDate Bas, Bit;

    QString sql() const
    {
        QString k = QStringLiteral("F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL");
        if (DonemSiniriVar(Bas))
            k += QStringLiteral(" AND F.TARIH>=:BAS");
        if (DonemSiniriVar(Bit))
            k += QStringLiteral(" AND F.TARIH<=:BIT");
        return k;
    }
    void ata(TSorgu &s) const
    {
        s.ParamByName(QStringLiteral("FIRMA")).SetValue(FirmaKodu);
        s.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        if (DonemSiniriVar(Bas))
            s.ParamByName(QStringLiteral("BAS")).SetValue(Bas);
        if (DonemSiniriVar(Bit))
            s.ParamByName(QStringLiteral("BIT")).SetValue(Bit);
    }
};

// Every row of the statement, forward from the cursor.
void oku(TVeritabani *vt, TTransaction &t, const QString &sql, const TSatirKosulu &kosul,
         const std::function<void(TSorgu &)> &satir)
{
    TSorgu s(vt, &t);
    s.SetSQL(sql);
    kosul.ata(s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        satir(s);
    s.Close();
}

QDate tarihOku(const QVariant &v)
{
    const QDate d = DegeriTariheCevir(v).date();
    return d.isValid() && !TarihBosMu(d) ? d : QDate();
}

// The line's text: its own, else the document's description.
const QString kAciklamaSql = QStringLiteral("MAX(COALESCE(NULLIF(TRIM(F.ACIKLAMA), ''), TRIM(F.BELGE_ACIKLAMA)))");

} // namespace

QString KontrolBulgusuAdi(TKontrolBulgusuTuru Tur)
{
    switch (Tur) {
    case kbTersBakiye:
        return QStringLiteral("Ters bakiye veren hesap");
    case kbTanimsizHesap:
        return QStringLiteral("Hesap planında olmayan hesap kodu");
    case kbBelgesizFis:
        return QStringLiteral("Belgesi olmayan fiş");
    }
    return QString();
}

bool KarsiTarafHesabiMi(const QString &HesapKodu)
{
    // the main account by the chart's levels: "120.01" is of 120, "1200" is not
    return cariKebirler().contains(UstHesapKodlari(HesapKodu).value(0, HesapKodu.trimmed()));
}

void KontrolRaporuOku(const QString &FirmaKodu, qint32 Yil, const QDate &Bas, const QDate &Bit,
                      const std::function<void(TKontrolBulgusu &&)> &Bulgu)
{
    const TSatirKosulu donem{FirmaKodu.trimmed(), Yil, Bas, Bit};
    // a balance is the account's from the start of the year
    const TSatirKosulu bakiyeKosulu{donem.FirmaKodu, Yil, QDate(), Bit};
    TVeritabani *vt = veritabani();
    TTransaction t(vt);

    QHash<QString, QString> adlar;
    oku(vt, t,
        QStringLiteral("SELECT F.HESAP_KODU, F.HESAP_ADI FROM PEL_MUH_HESAP_PLANI F WHERE "
                       "F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL"),
        TSatirKosulu{donem.FirmaKodu, Yil, QDate(), QDate()},
        [&](TSorgu &s) { adlar.insert(s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed()); });

    // the balances as they stand before the closing vouchers empty them
    oku(vt, t,
        QStringLiteral("SELECT F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F WHERE %1 AND "
                       "COALESCE(F.FIS_TIPI, 0)<>4 GROUP BY F.HESAP_KODU ORDER BY F.HESAP_KODU")
            .arg(bakiyeKosulu.sql()),
        bakiyeKosulu, [&](TSorgu &s) {
            TMuhasebeHesapKodu h;
            h.fHesapKodu = s.Value(0).toString().trimmed();
            h.fBorc = DegeriParayaCevir(s.Value(1));
            h.fAlacak = DegeriParayaCevir(s.Value(2));
            if (!h.TersBakiye())
                return;
            TKontrolBulgusu b;
            b.Tur = kbTersBakiye;
            b.HesapKodu = h.fHesapKodu;
            b.HesapAdi = adlar.value(h.fHesapKodu);
            b.Borc = h.fBorc;
            b.Alacak = h.fAlacak;
            b.Aciklama =
                h.fBorc > h.fAlacak ? QStringLiteral("Borç bakiye veriyor.") : QStringLiteral("Alacak bakiye veriyor.");
            Bulgu(std::move(b));
        });

    oku(vt, t,
        QStringLiteral("SELECT F.HESAP_KODU, F.FIS_NO, MAX(F.YEVMIYE_NO), MIN(F.TARIH), SUM(F.BORC), SUM(F.ALACAK), "
                       "%1 FROM PEL_MUH_FIS F WHERE %2 AND NOT EXISTS (SELECT 1 FROM PEL_MUH_HESAP_PLANI P WHERE "
                       "P.FIRMA_KODU=F.FIRMA_KODU AND P.YIL=F.YIL AND P.HESAP_KODU=F.HESAP_KODU) "
                       "GROUP BY F.HESAP_KODU, F.FIS_NO ORDER BY F.HESAP_KODU, F.FIS_NO")
            .arg(kAciklamaSql, donem.sql()),
        donem, [&](TSorgu &s) {
            TKontrolBulgusu b;
            b.Tur = kbTanimsizHesap;
            b.HesapKodu = s.Value(0).toString().trimmed();
            b.HesapAdi = b.HesapKodu.isEmpty() ? QStringLiteral("Hesap kodu boş") : QString();
            b.FisNo = DegeriParayaCevir(s.Value(1));
            b.YevmiyeNo = s.Value(2).toInt();
            b.Tarih = tarihOku(s.Value(3));
            b.Borc = DegeriParayaCevir(s.Value(4));
            b.Alacak = DegeriParayaCevir(s.Value(5));
            b.Aciklama = s.Value(6).toString();
            Bulgu(std::move(b));
        });

    // the opening and closing vouchers (line kinds 3 and 4) rest on no document
    oku(vt, t,
        QStringLiteral("SELECT F.FIS_NO, MAX(F.YEVMIYE_NO), MIN(F.TARIH), SUM(F.BORC), SUM(F.ALACAK), %1 "
                       "FROM PEL_MUH_FIS F WHERE %2 GROUP BY F.FIS_NO HAVING "
                       "MAX(CHAR_LENGTH(TRIM(COALESCE(F.BELGE_NO, ''))))=0 AND "
                       "MAX(CASE WHEN F.FIS_TIPI IN (3, 4) THEN 1 ELSE 0 END)=0 ORDER BY F.FIS_NO")
            .arg(kAciklamaSql, donem.sql()),
        donem, [&](TSorgu &s) {
            TKontrolBulgusu b;
            b.Tur = kbBelgesizFis;
            b.FisNo = DegeriParayaCevir(s.Value(0));
            b.YevmiyeNo = s.Value(1).toInt();
            b.Tarih = tarihOku(s.Value(2));
            b.Borc = DegeriParayaCevir(s.Value(3));
            b.Alacak = DegeriParayaCevir(s.Value(4));
            b.Aciklama = s.Value(5).toString();
            Bulgu(std::move(b));
        });
}

QString MukerrerEvrakSorgusu(const QDate &Bas, const QDate &Bit)
{
    QStringList cariler;
    for (const QString &k : cariKebirler())
        cariler << QStringLiteral("'%1'").arg(k);
    // D: one row per voucher and document, its counterparty the tax number of its lines, else its current account;
    // the server counts the vouchers of each document so that only the repeated ones come, ordered so that a
    // document's vouchers follow one another. The texts stay out of the sorts (their rows would be several times
    // wider): the description is read for the rows that come.
    return QStringLiteral(
               "SELECT E.KARSI, E.BELGE_TURU, E.BELGE_NO, E.FIS_NO, E.YEVMIYE_NO, E.TARIH, E.BELGE_TARIHI, E.TUTAR, "
               "(SELECT %2 FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL AND F.FIS_NO=E.FIS_NO AND "
               "TRIM(F.BELGE_NO)=E.BELGE_NO AND COALESCE(F.BELGE_TURU, 0)=E.BELGE_TURU) "
               "FROM (SELECT D.*, COUNT(*) OVER (PARTITION BY D.KARSI, D.BELGE_TURU, D.BELGE_NO) AS ADET "
               "FROM (SELECT COALESCE(MAX(NULLIF(TRIM(F.VERGI_TC_NO), '')), MAX(CASE WHEN "
               "SUBSTRING(TRIM(F.HESAP_KODU) FROM 1 FOR 3) IN (%1) THEN TRIM(F.HESAP_KODU) END)) AS KARSI, "
               "COALESCE(F.BELGE_TURU, 0) AS BELGE_TURU, TRIM(F.BELGE_NO) AS BELGE_NO, F.FIS_NO, "
               "MAX(F.YEVMIYE_NO) AS YEVMIYE_NO, MIN(F.TARIH) AS TARIH, MAX(F.BELGE_TARIHI) AS BELGE_TARIHI, "
               "SUM(F.BORC) AS TUTAR FROM PEL_MUH_FIS F WHERE %3 AND "
               "CHAR_LENGTH(TRIM(COALESCE(F.BELGE_NO, '')))>0 GROUP BY COALESCE(F.BELGE_TURU, 0), TRIM(F.BELGE_NO), "
               "F.FIS_NO) D WHERE D.KARSI IS NOT NULL) E WHERE E.ADET>1 "
               "ORDER BY E.KARSI, E.BELGE_TURU, E.BELGE_NO, E.FIS_NO")
        .arg(cariler.join(u','), kAciklamaSql, TSatirKosulu{QString(), 0, Bas, Bit}.sql());
}

void MukerrerEvrakOku(const QString &FirmaKodu, qint32 Yil, const QDate &Bas, const QDate &Bit,
                      const std::function<void(TMukerrerEvrak &&)> &Evrak)
{
    const TSatirKosulu donem{FirmaKodu.trimmed(), Yil, Bas, Bit};
    TVeritabani *vt = veritabani();
    TTransaction t(vt);

    QHash<int, QString> turAdlari;
    oku(vt, t,
        QStringLiteral("SELECT F.BELGE_KODU, F.BELGE_ADI FROM PEL_MUH_BELGE_TURLERI F WHERE "
                       "F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL"),
        TSatirKosulu{donem.FirmaKodu, Yil, QDate(), QDate()},
        [&](TSorgu &s) { turAdlari.insert(s.Value(0).toInt(), s.Value(1).toString().trimmed()); });

    const QString sql = MukerrerEvrakSorgusu(Bas, Bit);

    // only the vouchers of the document being read are held
    std::vector<TMukerrerEvrak> belge;
    int grup = 0;
    const auto bitir = [&] {
        if (belge.size() > 1) {
            ++grup;
            const auto ad = turAdlari.constFind(belge.front().BelgeTuru);
            const QString turAdi = ad != turAdlari.cend() ? *ad : StandartBelgeTuruAdi(belge.front().BelgeTuru);
            for (TMukerrerEvrak &e : belge) {
                e.Grup = grup;
                e.BelgeTuruAdi = turAdi;
                Evrak(std::move(e));
            }
        }
        belge.clear();
    };
    oku(vt, t, sql, donem, [&](TSorgu &s) {
        TMukerrerEvrak e;
        e.KarsiTaraf = s.Value(0).toString();
        e.BelgeTuru = s.Value(1).toInt();
        e.BelgeNo = s.Value(2).toString();
        if (!belge.empty() && (belge.front().KarsiTaraf != e.KarsiTaraf || belge.front().BelgeTuru != e.BelgeTuru ||
                               belge.front().BelgeNo != e.BelgeNo))
            bitir();
        e.FisNo = DegeriParayaCevir(s.Value(3));
        e.YevmiyeNo = s.Value(4).toInt();
        e.Tarih = tarihOku(s.Value(5));
        e.BelgeTarihi = tarihOku(s.Value(6));
        e.Tutar = DegeriParayaCevir(s.Value(7));
        e.Aciklama = s.Value(8).toString();
        belge.push_back(std::move(e));
    });
    bitir();
}

namespace {

QString numara(Currency c)
{
    return c == Currency() ? QString() : NumaraMetni(c);
}

QString yevmiye(qint32 no)
{
    return no == 0 ? QString() : QString::number(no);
}

} // namespace

TKontrolBulgulariModeli::TKontrolBulgulariModeli(QObject *sahip)
    : TDegerListesiModeli<TKontrolBulgusu>(
          [] {
              using S = TKontrolBulgusu;
              using C = TListeSutunu<S>;
              return std::vector<C>{
                  C::Uyesi(QStringLiteral("Bulgu"), TSutunTuru::Metin, &S::Tur,
                           [](const S &s) { return KontrolBulgusuAdi(s.Tur); }),
                  C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
                  C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
                  C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo,
                           [](const S &s) { return numara(s.FisNo); }),
                  C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::YevmiyeNo,
                           [](const S &s) { return yevmiye(s.YevmiyeNo); }),
                  C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
                  C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
                  C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
                  C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
              };
          }(),
          sahip)
{
}

TMukerrerEvrakModeli::TMukerrerEvrakModeli(QObject *sahip)
    : TDegerListesiModeli<TMukerrerEvrak>(
          [] {
              using S = TMukerrerEvrak;
              using C = TListeSutunu<S>;
              return std::vector<C>{
                  C::Uyesi(QStringLiteral("Sıra"), TSutunTuru::Sayi, &S::Grup,
                           [](const S &s) { return QString::number(s.Grup); }),
                  C::Uyesi(QStringLiteral("Vergi/T.C. No / Cari Hesap"), TSutunTuru::Metin, &S::KarsiTaraf),
                  C::Uyesi(QStringLiteral("Belge Türü"), TSutunTuru::Metin, &S::BelgeTuruAdi,
                           [](const S &s) {
                               return s.BelgeTuruAdi.isEmpty() ? QString::number(s.BelgeTuru) : s.BelgeTuruAdi;
                           }),
                  C::Uyesi(QStringLiteral("Belge No"), TSutunTuru::Metin, &S::BelgeNo),
                  C::Uyesi(QStringLiteral("Belge Tarihi"), TSutunTuru::Tarih, &S::BelgeTarihi),
                  C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo,
                           [](const S &s) { return numara(s.FisNo); }),
                  C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Sayi, &S::YevmiyeNo,
                           [](const S &s) { return yevmiye(s.YevmiyeNo); }),
                  C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
                  C::Uyesi(QStringLiteral("Tutar"), TSutunTuru::Tutar, &S::Tutar),
                  C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
              };
          }(),
          sahip)
{
}
