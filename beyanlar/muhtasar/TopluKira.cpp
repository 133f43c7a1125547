/*
 * Lists the rented places of firms that keep one of three kinds of books, and posts the rent rows
 * of one place as vouchers. The listing takes the firms first, then each firm's head office and
 * branches, then the rent totals of the range, and last derives a problem code that decides
 * whether a place starts ticked. The posting reads the rent rows again one by one, optionally
 * backs up the firm's year, prepares a voucher per row and saves them together. Both halves share
 * the date helpers, and the posting writes its outcome into the row it is given.
 */
#include "beyanlar/muhtasar/TopluKira.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"
#include "beyanlar/muhtasar/MuhtasarVeri.h"
#include "firms/firma/Araclar.h"
#include "ledger/AracYedegi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/KiraEntegrasyonu.h"

#include <QStringList>

#include <memory>
#include <vector>

using namespace MuhtasarVeri;

namespace {

// A missing closing date or a range without a start counts as open. The closing is compared with
// the start only, so a place that closes inside the range stays listed: with a start of 1 April, a
// closing on 31 March drops it and one on 1 April keeps it.
bool acik(const QVariant &kapanis, const QDate &bas)
{
    const QDate k = kapanis.toDate();
    return !k.isValid() || !bas.isValid() || k >= bas;
}

// Sets just the parameters whose markers aralikKosulu put into the text. The two must keep testing
// the same dates, or a marker would be left without its value.
void aralik(TSorgu &s, const QDate &bas, const QDate &son)
{
    if (bas.isValid())
        s.ParamByName(QStringLiteral("BAS")).SetValue(bas);
    if (son.isValid())
        s.ParamByName(QStringLiteral("SON")).SetValue(son);
}

// An invalid date leaves its bound out: with only a start the result is " AND TARIH>=:BAS", with
// neither date it is empty and the query covers the whole year.
QString aralikKosulu(const QDate &bas, const QDate &son)
{
    return QString(bas.isValid() ? QStringLiteral(" AND TARIH>=:BAS") : QString()) +
           (son.isValid() ? QStringLiteral(" AND TARIH<=:SON") : QString());
}

} // namespace

// For example 10 (2 + 8) gives "Kontrat Süresi Bitmiş, Mal Sahibi Bilgisi Eksik", and 0 gives an
// empty text.
QString KiraDurumMetni(int durum)
{
    QStringList l;
    if (durum & kdKontratYok)
        l << QStringLiteral("Kontrat Oluşturulmamış");
    if (durum & kdKontratBitmis)
        l << QStringLiteral("Kontrat Süresi Bitmiş");
    if (durum & kdTutarYok)
        l << QStringLiteral("Kira Tutarı Girilmemiş");
    if (durum & kdMalSahibiEksik)
        l << QStringLiteral("Mal Sahibi Bilgisi Eksik");
    return l.join(QStringLiteral(", "));
}

QList<TTopluKiraSatiri> TopluKiraListesi(qint32 yil_, const QDate &bas, const QDate &son)
{
    const qint32 yil = yilAl(yil_);
    QList<TTopluKiraSatiri> liste;
    QList<QPair<QString, QString>> firmalar;
    {
        auto r = FirmaListesiSorgusu(yil, 0);
        for (r->First(); !r->Eof(); r->Next()) {
            // Entries with a branch code are passed over because the branches come from
            // PEL_SUBELER further down; taking them here too would process their firm more than
            // once.
            if (!DegerdenMetin(r->FieldByName(QStringLiteral("SUBE_KODU"))).trimmed().isEmpty())
                continue;
            firmalar << qMakePair(DegerdenMetin(r->FieldByName(QStringLiteral("FIRMA_KODU"))).trimmed(),
                                  DegerdenMetin(r->FieldByName(QStringLiteral("LISTE_ADI"))).trimmed());
        }
    }
    islemIcinde(okuma(), [&](TVeritabani *vt, TTransaction &t) {
        for (const auto &[kod, ad] : firmalar) {
            TFBModuller m;
            FirmaModulleriAl(kod, yil, m);
            if (!m.Muhasebe && !m.Isletme && !m.SMeslek)
                continue;
            // A firm with several modules gets one book, in the order ledger, operating book,
            // self-employment book: with both Muhasebe and Isletme set the result is 0.
            const int defter = m.Muhasebe ? 0 : m.Isletme ? 1 : 2;
            // Copies the columns that both queries name alike. The owner's tax number has a
            // different column name in the two tables, so the caller sets it through the returned
            // pointer, which must be used before the next append can move the list's items.
            const auto satirEkle = [&](const TSorgu &s, const QString &sube, const QString &subeAdi) {
                TTopluKiraSatiri r;
                r.FirmaKodu = kod;
                r.FirmaAdi = ad;
                r.SubeKodu = sube;
                r.SubeAdi = subeAdi;
                r.Baslangic = s.FieldByName(QStringLiteral("KIRA_BASLANGIC_TARIHI")).toDate();
                r.Bitis = s.FieldByName(QStringLiteral("KIRA_BITIS_TARIHI")).toDate();
                r.KontratBrut = para(s.FieldByName(QStringLiteral("KIRA_BRUT")));
                r.MalSahibiAdi = s.FieldByName(QStringLiteral("KIRA_MAL_SAH_ADI_SOYADI")).toString().trimmed();
                r.MalSahibiVD = s.FieldByName(QStringLiteral("KIRA_MAL_SAH_VD")).toString().trimmed();
                r.DefterTuru = defter;
                liste << r;
                return &liste.last();
            };
            {
                TSorgu s(vt, &t);
                // Should the firm have several records for the year, the one with the lowest ID is
                // taken.
                s.SetSQL(QStringLiteral("SELECT FIRST 1 KIRA_VAR, ISI_TERK_TARIHI, KIRA_BASLANGIC_TARIHI, "
                                        "KIRA_BITIS_TARIHI, KIRA_BRUT, KIRA_MAL_SAH_ADI_SOYADI, KIRA_MAL_SAH_VERGI_NO, "
                                        "KIRA_MAL_SAH_VD FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL "
                                        "ORDER BY ID"));
                kapsam(s, kod, yil);
                s.ExecQuery();
                // The head office gets kMerkez as its place code, and its rent rows are matched by
                // that code further down.
                if (!s.Eof() && MantiksalDegerOku(s.FieldByName(QStringLiteral("KIRA_VAR"))) &&
                    acik(s.FieldByName(QStringLiteral("ISI_TERK_TARIHI")), bas))
                    satirEkle(s, kMerkez, kMerkez)->MalSahibiTC =
                        s.FieldByName(QStringLiteral("KIRA_MAL_SAH_VERGI_NO")).toString().trimmed();
                s.Close();
            }
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral("SELECT SUBE_KODU, SUBE_ADI, KAPANIS_TARIHI, KIRA_VAR, KIRA_BASLANGIC_TARIHI, "
                                    "KIRA_BITIS_TARIHI, KIRA_BRUT, KIRA_MAL_SAH_ADI_SOYADI, KIRA_MAL_SAH_VERGI_TC_NO, "
                                    "KIRA_MAL_SAH_VD FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY "
                                    "SUBE_KODU"));
            kapsam(s, kod, yil);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                if (MantiksalDegerOku(s.FieldByName(QStringLiteral("KIRA_VAR"))) &&
                    acik(s.FieldByName(QStringLiteral("KAPANIS_TARIHI")), bas))
                    satirEkle(s, s.Value(0).toString().trimmed(), s.Value(1).toString().trimmed())->MalSahibiTC =
                        s.FieldByName(QStringLiteral("KIRA_MAL_SAH_VERGI_TC_NO")).toString().trimmed();
            s.Close();
        }
        // the rent rows of the range by firm and place, and whether one of them has a voucher
        TSorgu s(vt, &t);
        // A single query totals the rent rows of all firms under the same ALAN_NO and date
        // conditions as the posting, so the sums cover the rows a posting would take. The last
        // column becomes 1 as soon as one row of the group has a voucher in either voucher table:
        // a place with one posted row out of three shows as posted.
        s.SetSQL(QStringLiteral("SELECT M.FIRMA_KODU, TRIM(M.SUBE_KODU), SUM(M.BRUT), SUM(M.NET), SUM(M.STOPAJ), "
                                "MAX(CASE WHEN EXISTS (SELECT 1 FROM PEL_MUH_FIS_LISTESI F WHERE F.FIRMA_KODU="
                                "M.FIRMA_KODU AND F.YIL=M.YIL AND F.ENTEGRE_KODU=M.ENTEGRE_KODU) OR EXISTS (SELECT 1 "
                                "FROM PEL_ISL_FIS_LISTESI I WHERE I.FIRMA_KODU=M.FIRMA_KODU AND I.YIL=M.YIL AND "
                                "I.ENTEGRE_KODU=M.ENTEGRE_KODU) THEN 1 ELSE 0 END) FROM PEL_MUHTASAR M WHERE "
                                "M.YIL=:YIL AND M.ALAN_NO=1514%1 GROUP BY M.FIRMA_KODU, TRIM(M.SUBE_KODU)")
                     .arg(aralikKosulu(bas, son).replace(QStringLiteral("TARIH"), QStringLiteral("M.TARIH"))));
        s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        aralik(s, bas, son);
        // Groups of places that are not in the list match nothing and are dropped. A listed place
        // without a group keeps its default amounts, which the status step below can report as a
        // missing rent amount.
        for (s.ExecQuery(); !s.Eof(); s.Next())
            for (auto &r : liste)
                if (r.FirmaKodu == s.Value(0).toString().trimmed() && r.SubeKodu == s.Value(1).toString()) {
                    r.Brut = para(s.Value(2));
                    r.Net = para(s.Value(3));
                    r.Stopaj = para(s.Value(4));
                    r.Entegre = s.Value(5).toInt() != 0;
                }
        s.Close();
    });
    for (auto &r : liste) {
        int d = 0;
        // These three problems exclude one another, and the first found wins: no dates at all
        // means no contract, a missing end or an end before the range start means an expired one,
        // and only otherwise is the amount tested. That amount is the total of the rent rows, not
        // the contract's. With a range from 1 April, an end on 31 March gives 2 even when the
        // total is zero too.
        if (!r.Baslangic.isValid() && !r.Bitis.isValid())
            d |= kdKontratYok;
        else if (!r.Bitis.isValid() || (bas.isValid() && r.Bitis < bas))
            d |= kdKontratBitmis;
        else if (r.Brut <= Currency())
            d |= kdTutarYok;
        // Checked on its own, so this bit can join each of the codes above, as in 2 + 8 = 10.
        if (r.MalSahibiTC.isEmpty() || r.MalSahibiAdi.isEmpty())
            d |= kdMalSahibiEksik;
        r.DurumKodu = d;
        r.Durumu = KiraDurumMetni(d);
        r.Sec = d == 0;
    }
    return liste;
}

// Runs in stages, each entered only while hatalar is still empty, so an error in reading, backup
// or preparation ends the posting before the save.
bool TopluKiraEntegreEt(qint32 yil_, const QDate &bas, const QDate &son, TTopluKiraSatiri &satir, bool yedekAl)
{
    const qint32 yil = yilAl(yil_);
    struct TKira
    {
        // EntegreNo is the row's ENTEGRE_KODU, by which the rent row is found again when its
        // voucher is saved.
        Currency Brut, Net, Stopaj, EntegreNo;
        QDate Tarih;
    };
    QList<TKira> kiralar;
    QStringList hatalar;
    try {
        sorguIslemi(okuma(), [&](TSorgu &s) {
            s.SetSQL(QStringLiteral(
                         "SELECT BRUT, NET, STOPAJ, ENTEGRE_KODU, TARIH FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA "
                         "AND YIL=:YIL AND ALAN_NO=1514 AND TRIM(SUBE_KODU)=:SUBE%1 ORDER BY TARIH, ID")
                         .arg(aralikKosulu(bas, son)));
            kapsam(s, satir.FirmaKodu, yil);
            s.ParamByName(QStringLiteral("SUBE")).SetValue(satir.SubeKodu);
            aralik(s, bas, son);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                kiralar << TKira{para(s.Value(0)), para(s.Value(1)), para(s.Value(2)), para(s.Value(3)),
                                 s.Value(4).toDate()};
        });
    } catch (const TVeritabaniHatasi &e) {
        // A database error while reading becomes this place's message, so the caller can go on
        // with the next place.
        hatalar << e.Mesaj();
    }
    // Asked only after a successful read; otherwise a failed query would also be reported as a
    // range without rent.
    if (hatalar.isEmpty() && kiralar.isEmpty())
        hatalar << QStringLiteral("Dönemde kira kaydı bulunamadı.");
    // The copy has to exist before the first voucher is written, so a failed backup ends the
    // posting.
    if (hatalar.isEmpty() && yedekAl) {
        QString hata;
        if (!AracOncesiYedekAl(satir.FirmaKodu, yil, AracYedekDosyasi(satir.FirmaKodu, yil, QStringLiteral("TopluKira")),
                               &hata))
            hatalar << hata;
    }
    // the place's vouchers are written together or not at all
    std::vector<std::unique_ptr<TEntegrasyon>> fisler;
    if (hatalar.isEmpty())
        for (const TKira &k : kiralar) {
            QString hata;
            auto e = std::make_unique<TEntegrasyon>(GecerliCalismaBaglami());
            // A failure does not break the loop, so Durumu collects a message for each row that
            // cannot be prepared: two failing rows out of three give two messages, and none of the
            // three is saved.
            if (!KiraFisiniHazirla(satir.FirmaKodu, satir.SubeKodu, satir.SubeAdi, hata, false, satir.DefterTuru == 0,
                                   satir.MalSahibiVD, satir.MalSahibiAdi, satir.MalSahibiTC, k.Stopaj, k.Net, k.Brut,
                                   k.EntegreNo, k.Tarih, *e))
                hatalar << hata.trimmed();
            e->HataUyarisi = false;
            // the rent row is marked posted in its voucher's transaction
            e->ModulYazimi = [firma = satir.FirmaKodu, yil = k.Tarih.year(), no = k.EntegreNo](
                                 TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
                TSorgu s(&vt, &t);
                s.SetSQL(QStringLiteral("UPDATE PEL_MUHTASAR SET OZEL_KESINTI_1=1 WHERE FIRMA_KODU=:FIRMA AND "
                                        "YIL=:YIL AND ENTEGRE_KODU=:ENT"));
                kapsam(s, firma, yil);
                s.ParamByName(QStringLiteral("ENT")).SetValue(QVariant::fromValue(no));
                s.ExecQuery();
                return true;
            };
            fisler.push_back(std::move(e));
        }
    if (hatalar.isEmpty() && !fisler.empty()) {
        // Plain pointers for the joint save; fisler keeps the ownership and must outlive both the
        // call and the reading of the messages.
        QList<TEntegrasyon *> liste;
        for (const auto &e : fisler)
            liste << e.get();
        if (!TEntegrasyon::BirlikteKaydet(liste)) {
            for (const auto &e : fisler)
                if (!e->HataMesaji().trimmed().isEmpty())
                    hatalar << e->HataMesaji().trimmed();
            // Without this text, a save that failed without a message would leave hatalar empty
            // and be returned as a success.
            if (hatalar.isEmpty())
                hatalar << QStringLiteral("Kira fişleri kaydedilemedi.");
        }
    }
    if (!hatalar.isEmpty()) {
        // Code 0 together with a text is how the screen recognises a posting error: it paints the
        // text red, and the place stays tickable for another try.
        satir.DurumKodu = 0;
        satir.Durumu = hatalar.join(QLatin1Char('\n'));
        satir.Entegre = false;
        return false;
    }
    satir.Entegre = true;
    return true;
}
