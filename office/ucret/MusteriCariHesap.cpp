/*
 * Keeps the client accounts in PEL_MUHASEBE_UCRET_ISLEM: reads and writes single movements, builds
 * one client's statement, lists the balances of the client-account firms and charges the monthly
 * fee to many firms at once. Reads go through okuyarak and throw when they fail, while writes go
 * through yaz, which turns a database error into a refused TOfisSonuc with a message. A movement
 * is found by working year, firm code and KAYIT_NO. The statement sums what lies before its first
 * day, puts the rows in their final order and only then runs the balance over them.
 */
#include "office/ucret/MusteriCariHesap.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "records/kodlar/TicariKodlar.h"

#include <QHash>
#include <QPair>
#include <QVector>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TParametreler = QList<QPair<QString, QVariant>>;
using TSatirlar = QList<QVector<QVariant>>;

Currency para(const QVariant &v)
{
    return DegeriParayaCevir(v);
}

// Record numbers are read as Currency and divided by its scale, so any fraction is dropped.
qint64 tamsayi(const QVariant &v)
{
    return para(v).Ham() / Currency::Olcek;
}

// An invalid date becomes a null that still carries the QDate type, so the column is cleared
// rather than given a made-up date.
QVariant tarihVeyaNull(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

TSatirlar oku(TVeritabani *vt, TTransaction &t, const QString &sql, const TParametreler &p = {})
{
    return SorguSatirlari(vt, t, sql, p);
}

// Binds by name, so the order of the parameter list does not matter. It does not commit: the
// statement takes effect with the transaction that the caller opened.
void calistir(TVeritabani *vt, TTransaction &t, const QString &sql, const TParametreler &p = {})
{
    TSorgu s(vt, &t);
    s.SetSQL(sql);
    for (const auto &[ad, deger] : p)
        s.ParamByName(ad).SetValue(deger);
    s.ExecQuery();
    s.Close();
}

// Runs f on a short read transaction of its own, so that what it reads belongs to one moment.
void okuyarak(const TCalismaBaglami &b, const std::function<void(TVeritabani *, TTransaction &)> &f)
{
    if (!b.Veritabani)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    TTransaction t(b.Veritabani, KisaOkumaParametreleri());
    try {
        f(b.Veritabani, t);
        t.Commit();
    } catch (...) {
        // Undone first, then thrown on, so the caller sees the original error and the transaction
        // does not stay open.
        t.SessizGeriAl();
        throw;
    }
}

TSatirlar oku(const TCalismaBaglami &b, const QString &sql, const TParametreler &p = {})
{
    TSatirlar l;
    okuyarak(b, [&](TVeritabani *vt, TTransaction &t) { l = oku(vt, t, sql, p); });
    return l;
}

// Runs f in one write transaction: all its statements are committed together or none is. An
// exception from f or from the commit becomes a failed result, with hataBasi before its message. A
// plain return from f counts as success and is committed, so f must report a refusal by other
// means, as AylikUcretKaydet does with its flag.
TOfisSonuc yaz(const TCalismaBaglami &b, const QString &hataBasi,
               const std::function<void(TVeritabani *, TTransaction &)> &f)
{
    if (!b.Veritabani)
        return {false, u"Veritabanı bağlantısı yok."_s};
    TTransaction t(b.Veritabani, KisaYazmaParametreleri());
    try {
        f(b.Veritabani, t);
        t.Commit();
        return {true, {}};
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        return {false, hataBasi + e.Mesaj()};
    } catch (const std::exception &e) {
        t.SessizGeriAl();
        return {false, hataBasi + QString::fromUtf8(e.what())};
    }
}

// hareket reads these columns by position, so a column added, removed or moved here needs the same
// change there.
const QString kHareketAlanlari = u"TARIH, ISLEM_TIPI, BELGE_NO, ACIKLAMA, VADE_TARIHI, BORC, ALACAK, BAKIYE, "
                                 "DOVIZ_CINSI, ODENDI, KAYIT_NO, OTM_DONEM, HESAP_TURU"_s;

// QVector::value gives an empty variant for a missing column, and a null date column leaves the
// date invalid, which later code takes as "no date".
TCariHareket hareket(const QVector<QVariant> &r)
{
    TCariHareket h;
    h.Tarih = r.value(0).toDate();
    h.IslemTipi = r.value(1).toInt();
    h.BelgeNo = r.value(2).toString().trimmed();
    h.Aciklama = r.value(3).toString().trimmed();
    h.Vade = r.value(4).toDate();
    h.Borc = para(r.value(5));
    h.Alacak = para(r.value(6));
    h.Bakiye = para(r.value(7));
    h.DovizCinsi = r.value(8).toInt();
    h.Odendi = r.value(9).toInt() != 0;
    h.KayitNo = tamsayi(r.value(10));
    h.OtmDonem = r.value(11).toInt();
    h.HesapTuru = r.value(12).toInt();
    return h;
}

QString islemAdi(int kod)
{
    QString m;
    MusteriIslemTuruAdi(kod, m);
    return m;
}

// Fills in only the missing bounds: in 2024, a start of 1 March with no end gives 1 March to 31
// December 2024. A valid bound is kept as it is, even outside the year.
void yilSinirlari(const TCalismaBaglami &b, QDate &bas, QDate &son)
{
    if (!bas.isValid())
        bas = QDate(b.Yil, 1, 1);
    if (!son.isValid())
        son = QDate(b.Yil, 12, 31);
}

// Balances are debit minus credit, so a positive one means the client owes. The numbers are the
// positions in BakiyeListeTurleri; 0 and unknown ones keep every row.
bool listedeKalir(int listeTuru, const Currency &bakiye)
{
    switch (listeTuru) {
    case 1:
        return bakiye > Currency();
    case 2:
        return bakiye < Currency();
    case 3:
        return bakiye == Currency();
    default:
        return true;
    }
}

// The client-account firms of the year as code and list name, by list name.
QList<QPair<QString, QString>> musteriHesabiFirmalari(TVeritabani *vt, TTransaction &t, int yil)
{
    QList<QPair<QString, QString>> l;
    for (const auto &r : oku(vt, t,
                             u"SELECT FIRMA_KODU, LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE YIL = :Y AND "
                             "MODUL_MUSTERI_HESABI = 1 ORDER BY LISTE_ADI, FIRMA_KODU"_s,
                             {{u"Y"_s, yil}}))
        l << qMakePair(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
    return l;
}

QList<QPair<QString, QString>> musteriHesabiFirmalari(const TCalismaBaglami &b)
{
    QList<QPair<QString, QString>> l;
    okuyarak(b, [&](TVeritabani *vt, TTransaction &t) { l = musteriHesabiFirmalari(vt, t, b.Yil); });
    return l;
}

// A date as a literal of the statement.
QString tarihSabiti(const QDate &d)
{
    // The ISO form does not depend on the regional settings. The date must be valid, so the bounds
    // go through yilSinirlari first.
    return u"DATE '"_s + d.toString(u"yyyy-MM-dd"_s) + u'\'';
}

} // namespace

const QStringList &DovizCinsiAdlari()
{
    // The position in the list is the code stored in DOVIZ_CINSI: 0 is TL, 1 is USD and 24 is
    // Euro. New names may only be added at the end, since a changed order would rename the
    // currency of stored movements.
    static const QStringList adlar{
        u"TL"_s, u"USD"_s, u"DM"_s, u"Avustralya Doları"_s, u"Avusturya Şilini"_s, u"Belçika Frangı"_s,
        u"Danimarka Kronu"_s, u"Fin Markkası"_s, u"Fransız Frangı"_s, u"Hollanda Florini"_s, u"İngiliz Sterlini"_s,
        u"İrlanda Lirası"_s, u"İspanyol Pesetası"_s, u"İsviçre Frangı"_s, u"İsveç Kronu"_s, u"İtalyan Lireti"_s,
        u"Japon Yeni"_s, u"Kanada Doları"_s, u"Kuveyt Dinarı"_s, u"Lüksemburg Frangı"_s, u"Norveç Kronu"_s,
        u"Portekiz Esküdosu"_s, u"Sud.Arb.Riyali"_s, u"Yunan Drahmisi"_s, u"Euro"_s};
    return adlar;
}

QString YerelParaBirimiAdi(int yil)
{
    // Both ends belong to the range: 2008 gives YTL, 2009 gives TL again.
    return yil >= 2005 && yil <= 2008 ? u"YTL"_s : u"TL"_s;
}

// Code 0 and codes outside the list take the local name of the year, so a movement of 2006 with
// code 0 shows YTL and not the list's TL.
QString HareketParaBirimi(int dovizCinsi, int yil)
{
    return dovizCinsi > 0 && dovizCinsi < DovizCinsiAdlari().size() ? DovizCinsiAdlari().at(dovizCinsi)
                                                                      : YerelParaBirimiAdi(yil);
}

// Sorted by date, then record number, then ID, so rows of the same day keep the same order on each
// call; the running balance of the statement depends on it.
QList<TCariHareket> CariHareketler(const TCalismaBaglami &baglam)
{
    QList<TCariHareket> l;
    for (const auto &r : oku(baglam,
                             u"SELECT "_s + kHareketAlanlari +
                                 u" FROM PEL_MUHASEBE_UCRET_ISLEM WHERE YIL=:Y AND FIRMA_KODU=:F ORDER BY TARIH, "
                                 "KAYIT_NO, ID"_s,
                             {{u"Y"_s, baglam.Yil}, {u"F"_s, baglam.FirmaKodu}}))
        l << hareket(r);
    return l;
}

// Gives nullopt for a number below 1, without a query, and for a number not found. If several rows
// share the number, the earliest by date and ID is taken, the same one CariHareketSil deletes.
std::optional<TCariHareket> CariHareketOku(const TCalismaBaglami &baglam, qint64 kayitNo)
{
    if (kayitNo < 1)
        return std::nullopt;
    const TSatirlar r = oku(baglam,
                            u"SELECT FIRST 1 "_s + kHareketAlanlari +
                                u" FROM PEL_MUHASEBE_UCRET_ISLEM WHERE YIL=:Y AND FIRMA_KODU=:F AND KAYIT_NO=:K "
                                "ORDER BY TARIH, ID"_s,
                            {{u"Y"_s, baglam.Yil},
                             {u"F"_s, baglam.FirmaKodu},
                             {u"K"_s, QVariant::fromValue(Currency::Tamsayi(kayitNo))}});
    if (r.isEmpty())
        return std::nullopt;
    return hareket(r.first());
}

// Returns the message of the first rule broken, or an empty string when the movement may be saved.
QString CariHareketDenetle(const TCalismaBaglami &baglam, const TCariHareket &h)
{
    if (!baglam.Tam())
        return u"Çalışılan firma ve yıl seçilmemiş."_s;
    if (!h.Tarih.isValid())
        return u"Tarih boş olamaz."_s;
    // A movement needs a debit or a credit. A previous-period record is let through without
    // either, because it can carry its amount in Bakiye alone.
    if (h.Borc == Currency() && h.Alacak == Currency() && !h.OncekiDonemKaydi())
        return u"Borç ya da alacak tutarı girilmelidir."_s;
    if (h.Borc < Currency() || h.Alacak < Currency())
        return u"Borç ve alacak tutarı eksi olamaz."_s;
    if (h.IslemTipi < 0 || h.IslemTipi > 4)
        return u"İşlem türü geçersiz."_s;
    if (h.DovizCinsi < 0 || h.DovizCinsi >= DovizCinsiAdlari().size())
        return u"Para birimi geçersiz."_s;
    // Measured after trimming, because the text is also stored trimmed; outer spaces do not count
    // towards the limit.
    if (h.BelgeNo.trimmed().size() > 15)
        return u"Belge numarası en çok 15 karakter olabilir."_s;
    if (h.Aciklama.trimmed().size() > 35)
        return u"Açıklama en çok 35 karakter olabilir."_s;
    return {};
}

// Updates the movement when its number still exists for the firm and year, otherwise inserts it
// under a new number. The work is done on a copy, so after a refusal or a failed write h is as the
// caller passed it.
TOfisSonuc CariHareketKaydet(const TCalismaBaglami &baglam, TCariHareket &h)
{
    const QString hata = CariHareketDenetle(baglam, h);
    if (!hata.isEmpty())
        return {false, hata};
    TCariHareket yeni = h;
    // The balance is worked out again from the amounts: debit 500 and credit 200 store 300. A
    // previous-period record keeps the balance it came with.
    if (!yeni.OncekiDonemKaydi())
        yeni.Bakiye = yeni.Borc - yeni.Alacak;
    // Only types 2 and 3 keep a due date and a paid mark. For the others both are cleared, so
    // values left from an earlier type are not stored.
    const bool cekSenet = yeni.IslemTipi == 2 || yeni.IslemTipi == 3;
    if (!cekSenet) {
        yeni.Vade = QDate();
        yeni.Odendi = false;
    }
    const TOfisSonuc s = yaz(baglam, u"Kayıt yapılamadı : "_s, [&](TVeritabani *vt, TTransaction &t) {
        const TParametreler ortak{{u"Y"_s, baglam.Yil},
                                  {u"F"_s, baglam.FirmaKodu},
                                  {u"TARIH"_s, yeni.Tarih},
                                  {u"TIP"_s, yeni.IslemTipi},
                                  {u"BELGE"_s, yeni.BelgeNo.trimmed()},
                                  {u"ACK"_s, yeni.Aciklama.trimmed()},
                                  {u"VADE"_s, tarihVeyaNull(yeni.Vade)},
                                  {u"BORC"_s, QVariant::fromValue(yeni.Borc)},
                                  {u"ALACAK"_s, QVariant::fromValue(yeni.Alacak)},
                                  {u"BAKIYE"_s, QVariant::fromValue(yeni.Bakiye)},
                                  {u"DOVIZ"_s, yeni.DovizCinsi},
                                  {u"ODENDI"_s, yeni.Odendi ? 1 : 0},
                                  {u"HESAP"_s, yeni.HesapTuru}};
        bool var = false;
        // Checked inside the write transaction, so the choice between update and insert and the
        // write itself belong together.
        if (yeni.KayitNo > 0)
            var = !oku(vt, t,
                       u"SELECT 1 FROM PEL_MUHASEBE_UCRET_ISLEM WHERE YIL=:Y AND FIRMA_KODU=:F AND KAYIT_NO=:K"_s,
                       {{u"Y"_s, baglam.Yil},
                        {u"F"_s, baglam.FirmaKodu},
                        {u"K"_s, QVariant::fromValue(Currency::Tamsayi(yeni.KayitNo))}})
                       .isEmpty();
        if (var) {
            TParametreler p = ortak;
            p << qMakePair(u"K"_s, QVariant::fromValue(Currency::Tamsayi(yeni.KayitNo)));
            // OTM_DONEM is left out of the update, so the stored row keeps its period mark.
            calistir(vt, t,
                     u"UPDATE PEL_MUHASEBE_UCRET_ISLEM SET TARIH=:TARIH, ISLEM_TIPI=:TIP, BELGE_NO=:BELGE, "
                     "ACIKLAMA=:ACK, VADE_TARIHI=:VADE, BORC=:BORC, ALACAK=:ALACAK, BAKIYE=:BAKIYE, "
                     "DOVIZ_CINSI=:DOVIZ, ODENDI=:ODENDI, HESAP_TURU=:HESAP WHERE YIL=:Y AND FIRMA_KODU=:F AND "
                     "KAYIT_NO=:K"_s,
                     p);
            // Leaves only the lambda; yaz then commits the update.
            return;
        }
        // A number that another session removed meanwhile is written as a new movement, as the edit of a missing
        // row behaves like a new one.
        const TSatirlar enBuyuk = oku(vt, t,
                                      u"SELECT MAX(KAYIT_NO) FROM PEL_MUHASEBE_UCRET_ISLEM WHERE FIRMA_KODU=:F"_s,
                                      {{u"F"_s, baglam.FirmaKodu}});
        // The highest number is sought over all years of the firm, so a new number does not repeat
        // one in use in another year. With 41 as the highest the movement gets 42; if 42 is later
        // deleted, it is given out again.
        const qint64 no = (enBuyuk.isEmpty() ? 0 : tamsayi(enBuyuk.first().value(0))) + 1;
        TParametreler p = ortak;
        // A movement that already had a number keeps its period mark when it is inserted again; a
        // new one starts with 0.
        p << qMakePair(u"K"_s, QVariant::fromValue(Currency::Tamsayi(no)))
          << qMakePair(u"OTM"_s, yeni.KayitNo > 0 ? QVariant(yeni.OtmDonem) : QVariant(0));
        calistir(vt, t,
                 u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ISLEM_TIPI, BELGE_NO, ACIKLAMA, "
                 "VADE_TARIHI, BORC, ALACAK, BAKIYE, DOVIZ, DOVIZ_CINSI, ODENDI, KAYIT_NO, OTM_DONEM, HESAP_TURU) "
                 "VALUES (:Y, :F, :TARIH, :TIP, :BELGE, :ACK, :VADE, :BORC, :ALACAK, :BAKIYE, 0, :DOVIZ, :ODENDI, "
                 ":K, :OTM, :HESAP)"_s,
                 p);
        yeni.KayitNo = no;
    });
    // The new number and the adjusted fields reach the caller only once the commit has succeeded.
    if (s.Basarili)
        h = yeni;
    return s;
}

// Deletes at most one row, even if several share the number. A number below 1 or one no longer
// present also counts as success, since there is nothing left to delete.
TOfisSonuc CariHareketSil(const TCalismaBaglami &baglam, qint64 kayitNo)
{
    if (kayitNo < 1)
        return {true, {}};
    return yaz(baglam, u"Kayıt silinemedi : "_s, [&](TVeritabani *vt, TTransaction &t) {
        calistir(vt, t,
                 u"DELETE FROM PEL_MUHASEBE_UCRET_ISLEM WHERE ID=(SELECT FIRST 1 ID FROM PEL_MUHASEBE_UCRET_ISLEM "
                 "WHERE YIL=:Y AND FIRMA_KODU=:F AND KAYIT_NO=:K ORDER BY TARIH, ID)"_s,
                 {{u"Y"_s, baglam.Yil},
                  {u"F"_s, baglam.FirmaKodu},
                  {u"K"_s, QVariant::fromValue(Currency::Tamsayi(kayitNo))}});
    });
}

// Replaces each row's Bakiye with the running one, in list order. Debit 1000, credit 400 and debit
// 250 give 1000, 600 and 850.
void BakiyeleriYurut(QList<TCariListeSatiri> &satirlar)
{
    Currency onceki;
    for (TCariListeSatiri &s : satirlar) {
        s.Bakiye = s.Borc - s.Alacak + onceki;
        onceki = s.Bakiye;
    }
}

// The filter is taken by value, so filling in its missing dates does not change the caller's copy.
TCariListe CariHesapListesi(const TCalismaBaglami &baglam, TCariFiltre filtre)
{
    yilSinirlari(baglam, filtre.Bas, filtre.Son);
    TCariListe liste;
    liste.Bas = filtre.Bas;
    liste.Son = filtre.Son;
    Currency devirBorc, devirAlacak, devirBakiye;
    for (const TCariHareket &h : CariHareketler(baglam)) {
        // The index is one above the currency code, because 0 stands for all currencies: 1 picks
        // code 0 and 2 picks code 1, USD.
        if (filtre.ParaIndeksi > 0 && h.DovizCinsi + 1 != filtre.ParaIndeksi)
            continue;
        if (filtre.IslemTipi >= 0 && h.IslemTipi != filtre.IslemTipi)
            continue;
        if (filtre.HesapTuru >= 0 && h.HesapTuru != filtre.HesapTuru)
            continue;
        // Movements before the first day are only summed for the brought-forward row. One without
        // a date fails both date tests and so stays in the list.
        if (h.Tarih.isValid() && h.Tarih < filtre.Bas) {
            devirBorc += h.Borc;
            devirAlacak += h.Alacak;
            devirBakiye += h.Bakiye;
            continue;
        }
        if (h.Tarih.isValid() && h.Tarih > filtre.Son)
            continue;
        // These totals cover the listed movements only; the brought-forward sums are not in them.
        liste.ToplamBorc += h.Borc;
        liste.ToplamAlacak += h.Alacak;
        liste.ToplamBakiye += h.Bakiye;
        TCariListeSatiri s;
        s.Tarih = h.Tarih;
        s.IslemAdi = islemAdi(h.IslemTipi);
        s.BelgeNo = h.BelgeNo;
        s.Aciklama = h.Aciklama;
        s.Vade = h.Vade;
        s.Borc = h.Borc;
        s.Alacak = h.Alacak;
        s.ParaBirimi = HareketParaBirimi(h.DovizCinsi, baglam.Yil);
        s.TahsilEdildi = (h.IslemTipi == 2 || h.IslemTipi == 3) && h.Odendi;
        s.KayitNo = h.KayitNo;
        s.OtmDonem = h.OtmDonem;
        liste.Satirlar << s;
    }
    // With a start of 1 March, a January debit of 500 and a February credit of 200 become one row
    // of 500 and 200, from which the balance runs on at 300.
    if (devirBorc + devirAlacak != Currency()) {
        TCariListeSatiri d;
        d.Aciklama = u"DEVİR :"_s;
        d.Borc = devirBorc;
        d.Alacak = devirAlacak;
        d.Bakiye = devirBakiye;
        // Marks the row as a sum, so that it can be told from a stored movement.
        d.KayitNo = kDevirSatiriNo;
        liste.Satirlar.prepend(d);
    }
    // The first row with the previous year's description goes to the very top, above the
    // brought-forward row too. The loop stops there, and any further such row stays in its place.
    for (qsizetype i = 0; i < liste.Satirlar.size(); ++i)
        if (liste.Satirlar.at(i).Aciklama == kOncekiYildanDevir) {
            liste.Satirlar.move(i, 0);
            break;
        }
    // Must come last: the two steps above change the order, and each balance depends on the rows
    // before it.
    BakiyeleriYurut(liste.Satirlar);
    return liste;
}

const QStringList &BakiyeListeTurleri()
{
    // The positions are the list kinds that listedeKalir tests, so the order must match its cases.
    static const QStringList l{u"Tam Liste"_s, u"Borç Bakiyeli Müşteriler"_s, u"Alacak Bakiyeli Müşteriler"_s,
                               u"Bakiyesiz Müşteriler"_s};
    return l;
}

QList<TBakiyeSatiri> MusteriBakiyeListesi(const TCalismaBaglami &baglam, TBakiyeSecenekleri secenekler)
{
    yilSinirlari(baglam, secenekler.Bas, secenekler.Son);
    // The year, the bounds and the codes are the program's own numbers and dates, written into the statements as
    // literals: each is tested on every movement, and the engine reads a literal for less than a parameter. The
    // optional filters are fixed fragments, left out when unused, so the database tests no condition per row that
    // cannot drop one. A movement without a currency code is in the local currency.
    const QString son = tarihSabiti(secenekler.Son), bas = tarihSabiti(secenekler.Bas);
    // The same condition goes into both queries below. If they differed, the second would take out
    // amounts that the first never added.
    QString kosul = secenekler.DovizCinsi == 0 ? u" AND (DOVIZ_CINSI = 0 OR DOVIZ_CINSI IS NULL)"_s
                                               : u" AND DOVIZ_CINSI = %1"_s.arg(secenekler.DovizCinsi);
    if (secenekler.HesapTuru >= 0)
        kosul += u" AND HESAP_TURU = %1"_s.arg(secenekler.HesapTuru);
    struct TToplam
    {
        Currency Devir, Borc, Alacak;
    };
    QHash<QString, TToplam> toplamlar;
    QList<QPair<QString, QString>> firmalar;
    okuyarak(baglam, [&](TVeritabani *vt, TTransaction &t) {
        // The year's movements summed per firm in one grouped query by their date alone: earlier rows are brought
        // forward by BAKIYE, the period's by their debit and credit.
        for (const auto &r :
             oku(vt, t,
                 u"SELECT FIRMA_KODU, SUM(CASE WHEN TARIH < %1 THEN BAKIYE END), SUM(CASE WHEN TARIH >= %1 THEN BORC "
                 "END), SUM(CASE WHEN TARIH >= %1 THEN ALACAK END) FROM PEL_MUHASEBE_UCRET_ISLEM WHERE YIL = %2 AND "
                 "TARIH <= %3"_s.arg(bas, QString::number(baglam.Yil), son) +
                     kosul + u" GROUP BY FIRMA_KODU"_s))
            toplamlar.insert(r.value(0).toString().trimmed(), {para(r.value(1)), para(r.value(2)), para(r.value(3))});
        // The brought-forward rows, found through the index of the description instead of a comparison in the
        // collation on every movement (its other conditions kept off their indexes): one of the period moves from
        // the period's columns to Devir; unticked "Önceki Yıldan Devir" takes them out of the sums.
        for (const auto &r :
             oku(vt, t,
                 u"SELECT FIRMA_KODU, TARIH, BORC, ALACAK, BAKIYE FROM PEL_MUHASEBE_UCRET_ISLEM WHERE ACIKLAMA = "
                 ":DEVIR AND YIL + 0 = %1 AND TARIH + 0 <= %2"_s.arg(QString::number(baglam.Yil), son) +
                     kosul,
                 {{u"DEVIR"_s, kOncekiYildanDevir}})) {
            // Creates a zero entry if the firm has none yet, so the corrections below always have
            // something to work on.
            TToplam &f = toplamlar[r.value(0).toString().trimmed()];
            const bool donemde = r.value(1).toDate() >= secenekler.Bas;
            if (donemde) {
                // The first query counted this row in the period's debit and credit. With a
                // brought-forward debit and balance of 800 and other debits of 300, Borc falls
                // from 1100 to 300 and Devir gains 800, or nothing when the option is off.
                f.Borc -= para(r.value(2));
                f.Alacak -= para(r.value(3));
                if (secenekler.OncekiYildanDevir)
                    f.Devir += para(r.value(4));
            } else if (!secenekler.OncekiYildanDevir) {
                // Dated before the period, the row is already in Devir through its BAKIYE, so it
                // needs a correction only when it is not wanted.
                f.Devir -= para(r.value(4));
            }
        }
        firmalar = musteriHesabiFirmalari(vt, t, baglam.Yil);
    });
    // Laid over the client-account firms, so that a firm without movements keeps its row of zeros.
    QList<TBakiyeSatiri> l;
    const QString paraAdi = DovizCinsiAdlari().value(secenekler.DovizCinsi);
    for (const auto &f : firmalar) {
        TBakiyeSatiri s;
        s.FirmaKodu = f.first;
        s.FirmaAdi = f.second;
        // Looked up by trimmed code, as the totals were stored. Sums of firms outside the
        // client-account list are not shown.
        const TToplam t = toplamlar.value(s.FirmaKodu);
        s.Devir = t.Devir;
        s.Borc = t.Borc;
        s.Alacak = t.Alacak;
        s.Bakiye = s.Devir + s.Borc - s.Alacak;
        s.ParaBirimi = paraAdi;
        if (listedeKalir(secenekler.ListeTuru, s.Bakiye))
            l << s;
    }
    return l;
}

// Works out one balance per firm over all account kinds: BAKIYE before the start, debit minus
// credit from the start to the end. An earlier 200 with a debit of 500 and a credit of 300 in the
// period gives 400.
QList<TBakiyeSatiri> MusteriTahsilatListesi(const TCalismaBaglami &baglam, QDate bas, QDate son, int dovizCinsi,
                                            int listeTuru)
{
    yilSinirlari(baglam, bas, son);
    QHash<QString, Currency> bakiyeler;
    for (const auto &r : oku(baglam,
                             u"SELECT FIRMA_KODU, SUM(CASE WHEN TARIH < :BAS THEN BAKIYE ELSE BORC - ALACAK END) FROM "
                             "PEL_MUHASEBE_UCRET_ISLEM WHERE YIL = :Y AND TARIH <= :SON AND COALESCE(DOVIZ_CINSI, 0) = "
                             ":DOVIZ GROUP BY FIRMA_KODU"_s,
                             {{u"BAS"_s, bas}, {u"SON"_s, son}, {u"DOVIZ"_s, dovizCinsi}, {u"Y"_s, baglam.Yil}}))
        bakiyeler.insert(r.value(0).toString().trimmed(), para(r.value(1)));
    QList<TBakiyeSatiri> l;
    const QString paraAdi = DovizCinsiAdlari().value(dovizCinsi);
    for (const auto &f : musteriHesabiFirmalari(baglam)) {
        TBakiyeSatiri s;
        s.FirmaKodu = f.first;
        s.FirmaAdi = f.second;
        s.Bakiye = bakiyeler.value(s.FirmaKodu);
        s.ParaBirimi = paraAdi;
        if (listedeKalir(listeTuru, s.Bakiye))
            l << s;
    }
    return l;
}

// A firm without an information record for the year gets a default TAylikUcret; this is not
// treated as an error.
TAylikUcret AylikUcretOku(const TCalismaBaglami &baglam)
{
    const TSatirlar r = oku(baglam,
                            u"SELECT FIRST 1 MUSTERI_AYLIK_UCRET, MUSTERI_ACIKLAMA FROM PEL_FIRMA_BILGILERI WHERE "
                            "YIL=:Y AND FIRMA_KODU=:F"_s,
                            {{u"Y"_s, baglam.Yil}, {u"F"_s, baglam.FirmaKodu}});
    if (r.isEmpty())
        return {};
    return {para(r.first().value(0)), r.first().value(1).toString()};
}

TOfisSonuc AylikUcretKaydet(const TCalismaBaglami &baglam, const TAylikUcret &ucret)
{
    if (ucret.Tutar < Currency())
        return {false, u"Aylık ücret eksi olamaz."_s};
    if (ucret.Aciklama.size() > 254)
        return {false, u"Notlar en çok 254 karakter olabilir."_s};
    // A missing record ends the lambda early, which yaz reports as success. The flag lets the
    // result be turned into a refusal afterwards, as this function only updates and does not
    // create the record.
    bool bulundu = true;
    TOfisSonuc s = yaz(baglam, u"Kayıt Yapılamadı : "_s, [&](TVeritabani *vt, TTransaction &t) {
        if (oku(vt, t, u"SELECT 1 FROM PEL_FIRMA_BILGILERI WHERE YIL=:Y AND FIRMA_KODU=:F"_s,
                {{u"Y"_s, baglam.Yil}, {u"F"_s, baglam.FirmaKodu}})
                .isEmpty()) {
            bulundu = false;
            return;
        }
        calistir(vt, t,
                 u"UPDATE PEL_FIRMA_BILGILERI SET MUSTERI_AYLIK_UCRET=:U, MUSTERI_ACIKLAMA=:A WHERE YIL=:Y AND "
                 "FIRMA_KODU=:F"_s,
                 {{u"U"_s, QVariant::fromValue(ucret.Tutar)},
                  {u"A"_s, ucret.Aciklama},
                  {u"Y"_s, baglam.Yil},
                  {u"F"_s, baglam.FirmaKodu}});
    });
    if (s.Basarili && !bulundu)
        return {false, u"Kayıt Yapılamadı : firmanın bu yıla ait bilgi kaydı yok."_s};
    return s;
}

// The date must fall in the working year, because the movements are written under that year: 3
// January 2025 is refused while 2024 is open.
QString TopluUcretDenetle(const TCalismaBaglami &baglam, const QDate &tarih)
{
    if (!tarih.isValid())
        return u"Ücret kayıtlarının hangi döneme ait olduğunu belirtmediniz."_s;
    if (tarih.year() != baglam.Yil)
        return u"Çalışılan yıl dışında tahakkuk işlemi yapılamaz."_s;
    return {};
}

// Charges each client-account firm its monthly fee as a debit dated tarih, in one transaction: if
// one firm fails, none is charged. yazilan may be null; it is 0 after a refusal or a failure.
TOfisSonuc TopluUcretlendir(const TCalismaBaglami &baglam, const QDate &tarih, const QString &aciklama,
                            int *yazilan)
{
    if (yazilan)
        *yazilan = 0;
    const QString hata = TopluUcretDenetle(baglam, tarih);
    if (!hata.isEmpty())
        return {false, hata};
    if (aciklama.trimmed().size() > 35)
        return {false, u"Açıklama en çok 35 karakter olabilir."_s};
    int sayi = 0;
    const TOfisSonuc s = yaz(baglam, u"Kayıt yapılamadı : "_s, [&](TVeritabani *vt, TTransaction &t) {
        // The month runs from its first day to the day before the next month's first, so for any
        // date in February 2024 the range is 1 to 29 February.
        const QDate ayBasi(tarih.year(), tarih.month(), 1);
        // Firms that already have a type 1 movement in that month, in local currency and account
        // kind 0, are left out, so a second run in the same month does not charge them twice. Such
        // a movement entered by hand counts as well. The grouping gives one row per firm.
        const TSatirlar firmalar =
            oku(vt, t,
                u"SELECT L.FIRMA_KODU, MAX(B.MUSTERI_AYLIK_UCRET) FROM GNL_FIRMA_LISTESI L JOIN PEL_FIRMA_BILGILERI "
                "B ON B.YIL = L.YIL AND B.FIRMA_KODU = L.FIRMA_KODU WHERE L.YIL = :Y AND L.MODUL_MUSTERI_HESABI = 1 "
                "AND B.MUSTERI_AYLIK_UCRET > 0 AND NOT EXISTS (SELECT 1 FROM PEL_MUHASEBE_UCRET_ISLEM H WHERE "
                "H.YIL = L.YIL AND H.FIRMA_KODU = L.FIRMA_KODU AND H.ISLEM_TIPI = 1 AND H.HESAP_TURU = 0 AND "
                "COALESCE(H.DOVIZ_CINSI, 0) = 0 AND H.TARIH BETWEEN :AB AND :AS) GROUP BY L.FIRMA_KODU ORDER BY 1"_s,
                {{u"Y"_s, baglam.Yil}, {u"AB"_s, ayBasi}, {u"AS"_s, ayBasi.addMonths(1).addDays(-1)}});
        for (const auto &f : firmalar) {
            const QString kod = f.value(0).toString().trimmed();
            const Currency ucret = para(f.value(1));
            const TSatirlar enBuyuk = oku(
                vt, t, u"SELECT MAX(KAYIT_NO) FROM PEL_MUHASEBE_UCRET_ISLEM WHERE FIRMA_KODU=:F"_s, {{u"F"_s, kod}});
            // Numbers are counted per firm, so the highest is looked up again for each one.
            const qint64 no = (enBuyuk.isEmpty() ? 0 : tamsayi(enBuyuk.first().value(0))) + 1;
            // The fee is both the debit and the balance, in keeping with the rule of
            // CariHareketKaydet. The due date is not listed, as type 1 has none.
            calistir(vt, t,
                     u"INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, ISLEM_TIPI, BELGE_NO, ACIKLAMA, "
                     "BORC, ALACAK, BAKIYE, DOVIZ, DOVIZ_CINSI, ODENDI, KAYIT_NO, OTM_DONEM, HESAP_TURU) VALUES (:Y, "
                     ":F, :T, 1, '', :A, :U, 0, :U, 0, 0, 0, :K, 0, 0)"_s,
                     {{u"Y"_s, baglam.Yil},
                      {u"F"_s, kod},
                      {u"T"_s, tarih},
                      {u"A"_s, aciklama.trimmed()},
                      {u"U"_s, QVariant::fromValue(ucret)},
                      {u"K"_s, QVariant::fromValue(Currency::Tamsayi(no))}});
            ++sayi;
        }
    });
    // The count is handed over only after the commit, so it does not include rows that were
    // undone.
    if (s.Basarili && yazilan)
        *yazilan = sayi;
    return s;
}
