/*
 * Prepares an accountant's receipts to his clients for one month, numbers them, saves them and
 * shapes them for printing. TopluMakbuzHazirla builds the rows from stored receipts, from contract
 * fees or from both, then has them sorted and numbered. TopluMakbuzEntegre saves the rows one by
 * one and marks the saved ones, and MakbuzBaskiKayitlari turns marked rows into print records.
 * These steps share one list that is changed in place, so they run in that order. Amounts,
 * contract months, saving and the suggested number come from SMMServisleri, which must be bound
 * before use.
 */
#include "office/smm/TopluMakbuz.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Yazi.h"
#include "common/ParaBicimi.h"
#include "office/smm/SMMVeri.h"
#include "records/kodlar/BilgilerHesap.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace smm;

namespace {

const QString kMerkez = u"MERKEZ"_s;

// Without a definition row the rates keep the defaults of their type; with a row, a null column
// counts as 0 for that rate.
TMuhtasarTanimOranlar oranlarOku(const TCalismaBaglami &b, const QString &firma)
{
    TMuhtasarTanimOranlar o;
    const TSatirlar r = oku(b,
                            u"SELECT FIRST 1 ORAN_STOPAJ, ORAN_FON, ORAN_KDV FROM PEL_MUHTASAR_TANIMLARI WHERE "
                            "YIL=:YIL AND FIRMA_KODU=:FIRMA AND ALAN_NO=1513 AND SUBE_KODU=:SUBE ORDER BY ID"_s,
                            {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, firma}, {u"SUBE"_s, kMerkez}});
    if (!r.isEmpty()) {
        o.Stopaj = r[0].value(0).toDouble();
        o.Fon = r[0].value(1).toDouble();
        o.KDV = r[0].value(2).toDouble();
    }
    return o;
}

// The client query of the month: every client of the accountant with his receipts of the month (one row each, or
// one row without a receipt).
TSatirlar musteriler(const TCalismaBaglami &b, const QDate &t1, const QDate &t2, bool sozlesmeKontrol)
{
    // T1 is the chosen start date, not the first of the month: from 10 March, a client who began
    // work on 15 March and a receipt of 5 March are both left out. The inner SELECT takes the firm
    // record with the lowest ID, so a second record of the year does not double the client. SK 0
    // switches the contract test off; otherwise the contract must end on or after T1. Callers read
    // the columns by position, so the SELECT order must stay.
    return oku(b,
               u"SELECT L.FIRMA_KODU, TRIM(COALESCE(B.ADI, '') || ' ' || COALESCE(B.SOYADI, '')), B.SMMM_YILLIK_UCRET, "
               "B.SMMM_SOZLESME_TARIHI, B.SMMM_SOZLESME_BIT_TARIHI, B.IS_MAHALLE, B.IS_CADDE_SOKAK, B.IS_KAPI_NO, "
               "B.IS_DAIRE_NO, B.IS_ILCE, B.IS_IL, B.IS_POSTA_KODU, B.VERGI_DAIRESI, B.SIRKET, "
               "B.KIMLIK_TC_KIMLIK_NO, B.VERGI_KIMLIK_NO, B.IS_TELEFONU1, L.MODUL_MUHASEBE, "
               "M.TARIH, M.BELGE_NO, M.BRUT, M.STOPAJ, M.FON, M.NET, M.KDV, M.ENTEGRE_KODU, M.ENTEGRE_2, M.KREDI, "
               "M.KESINTILER_TOPLAMI "
               "FROM GNL_FIRMA_LISTESI L "
               "JOIN PEL_FIRMA_BILGILERI B ON B.ID=(SELECT FIRST 1 X.ID FROM PEL_FIRMA_BILGILERI X WHERE "
               "X.FIRMA_KODU=L.FIRMA_KODU AND X.YIL=L.YIL ORDER BY X.ID) "
               "LEFT JOIN PEL_MUHTASAR M ON M.FIRMA_KODU=L.FIRMA_KODU AND M.YIL=L.YIL AND M.ALAN_NO=1513 AND "
               "M.TARIH BETWEEN :T1 AND :T2 "
               "WHERE L.YIL=:YIL AND TRIM(B.MUHASEBECI_FIRMA_KODU)=:MUH "
               "AND (:SK=0 OR (B.SMMM_SOZLESME_BIT_TARIHI IS NOT NULL AND B.SMMM_SOZLESME_BIT_TARIHI<>'1899-12-30' "
               "AND B.SMMM_SOZLESME_BIT_TARIHI>=:T1)) "
               "AND (B.ISE_BASLAMA_TARIHI IS NULL OR B.ISE_BASLAMA_TARIHI='1899-12-30' OR B.ISE_BASLAMA_TARIHI<=:T1) "
               "AND (B.ISI_TERK_TARIHI IS NULL OR B.ISI_TERK_TARIHI='1899-12-30' OR B.ISI_TERK_TARIHI>=:T2) "
               "ORDER BY M.BELGE_NO, 2"_s,
               {{u"YIL"_s, b.Yil},
                {u"T1"_s, t1},
                {u"T2"_s, t2},
                {u"SK"_s, sozlesmeKontrol ? 1 : 0},
                {u"MUH"_s, b.FirmaKodu.trimmed()}});
}

// The firm part of a row: code, name, address, tax office, tax or identity number, ledger flag.
TTopluMakbuzSatiri firmaSatiri(const QVector<QVariant> &r)
{
    TTopluMakbuzSatiri s;
    s.FirmaKodu = r.value(0).toString().trimmed();
    s.FirmaAdi = r.value(1).toString().trimmed();
    const auto m = [&r](int i) { return r.value(i).toString().trimmed(); };
    s.Adres = AdresMetniOlustur(m(5), m(6), m(7), m(8), m(9), m(10), m(11));
    s.VergiDairesi = m(12);
    const bool sirket = r.value(13).toInt() != 0;
    // A person is shown with the identity number; a company, or a person without one, with the tax
    // number.
    s.VergiNo = !sirket && !m(14).isEmpty() ? m(14) : m(15);
    s.Bilanco = r.value(17).toInt() != 0;
    return s;
}

// Posted rows keep their numbers; the rest in one series.
QString numaralaSirayla(QList<TTopluMakbuzSatiri> &satirlar, const QString &baslangicNo, bool hepsi)
{
    // With hepsi false, a start of 5 over a new, a posted, a zero and another new row gives 5, the
    // old number, an empty one and 6: skipped rows use up no number. With hepsi true every row is
    // numbered, posted and zero ones included.
    QString no = baslangicNo.trimmed();
    for (TTopluMakbuzSatiri &s : satirlar) {
        if (!hepsi && s.Entegreli())
            continue;
        if (!hepsi && s.Tutar.Toplam <= Currency()) {
            s.BelgeNo.clear();
            continue;
        }
        s.BelgeNo = no;
        no = BelgeNoArttir(no, 1).trimmed();
    }
    return no;
}

} // namespace

const QStringList &GoruntulemeTipleri()
{
    // The position in this list is the GoruntulemeTipi that TopluMakbuzHazirla tests as 0, 1 and
    // 2, so reordering the texts changes what is loaded.
    static const QStringList l{u"Yeni Kesilecekler"_s, u"Yeni Kesilecek ve Önceden Kesilenler"_s,
                               u"Önceden Kesilenler"_s};
    return l;
}

bool SerbestMeslekFirmasiMi(const TCalismaBaglami &b)
{
    const TSatirlar r = oku(b,
                            u"SELECT FIRST 1 MODUL_SERBEST_MESLEK FROM GNL_FIRMA_LISTESI WHERE YIL=:YIL AND "
                            "FIRMA_KODU=:FIRMA"_s,
                            {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, b.FirmaKodu}});
    // A firm missing from the year's list counts as not being an accountant's firm.
    return !r.isEmpty() && r[0].value(0).toInt() != 0;
}

// Gives the message of the first check that fails; an empty text means the preparation may go on.
QString TopluMakbuzDenetle(const TCalismaBaglami &b, const TTopluMakbuzSecenekleri &s)
{
    if (!SerbestMeslekFirmasiMi(b))
        return u"Toplu makbuz sadece muhasebeci firması seçiliyken düzenlenebilir."_s;
    if (!s.Baslangic.isValid())
        return u"Başlangıç tarihi boş olamaz"_s;
    if (s.BaslangicNo.trimmed().isEmpty())
        return u"Makbuz başlangıç numarası boş olamaz."_s;
    return {};
}

std::optional<Currency> AylikBrut(Currency yillik, int ay)
{
    // No value, rather than a zero amount, tells the caller to leave the row's amounts untouched.
    // As negative fees end here, the rounding below needs no sign handling.
    if (ay <= 0 || yillik <= Currency())
        return std::nullopt;
    // the money type holds four decimals: the division is kept at that
    const qint64 ham = yillik.Ham();
    // Works on the raw value in ten-thousandths and rounds a half up: 2000 over 12 is 20000000 /
    // 12 = 1666666 with 8 left, and as 16 >= 12 it becomes 1666667, that is 166.6667.
    qint64 bolum = ham / ay;
    const qint64 kalan = ham % ay;
    if (2 * kalan >= ay)
        ++bolum;
    return Currency::HamDegerden(bolum);
}

TSMMTutar BruttenHesapla(Currency brut, int yil, const TMuhtasarTanimOranlar &o)
{
    return SMMServisleri().BruttenHesapla(brut, yil, o);
}

TSMMTutar OdemedenHesapla(Currency odeme, int yil, const TMuhtasarTanimOranlar &o)
{
    // payment = gross × (100 − withholding + VAT) / 100; the divisor taken as 1 when it is 0
    const qint64 bolen = qRound64((100.0 - o.Stopaj + o.KDV) * 100.0); // per cent to two decimals, × 100
    Currency brut = odeme;
    if (bolen != 0) {
        // With withholding 20 and VAT 18 the divisor is 9800, so a payment of 980 gives 9800000 ×
        // 10000 / 9800 = 10000000, a gross of 1000. The product needs 128 bits because payments
        // above roughly 92 billion would overflow 64.
        const __int128 pay = __int128(odeme.Ham()) * 10000;
        __int128 b = pay / bolen;
        const __int128 k = pay % bolen;
        // Integer division cuts towards zero, so the remainder is compared by its absolute value
        // and the step goes away from zero, in the direction given by the signs of payment and
        // divisor.
        if (2 * (k < 0 ? -k : k) >= (bolen < 0 ? -bolen : bolen))
            b += (pay < 0) != (bolen < 0) ? -1 : 1;
        brut = Currency::HamDegerden(qint64(b));
    }
    // The gross is rounded first and the other amounts are worked out from it, so the row holds
    // the same figures as one entered by that gross.
    return BruttenHesapla(ParaYuvarla(brut, yil), yil, o);
}

// The result holds either rows or an error text, not both. The function gun gets the highest day
// offset allowed and returns the one to use; without it the rows take the start date.
TTopluMakbuzHazirligi TopluMakbuzHazirla(const TCalismaBaglami &b, const TTopluMakbuzSecenekleri &sc,
                                         const std::function<int(int)> &gun)
{
    TTopluMakbuzHazirligi h;
    h.Hata = TopluMakbuzDenetle(b, sc);
    if (!h.Hata.isEmpty())
        return h;
    const QDate t1 = sc.Baslangic;
    // The range ends with the month of the start date: 10 February 2024 runs to 29 February.
    const QDate t2(t1.year(), t1.month(), t1.daysInMonth());
    try {
        if (sc.GoruntulemeTipi == 1 || sc.GoruntulemeTipi == 2) {
            for (const auto &r : musteriler(b, t1, t2, sc.DevamEdenSozlesmeler)) {
                // The query also returns clients who have no receipt in the range; only receipts
                // with a gross above zero become rows here.
                if (para(r.value(20)) <= Currency())
                    continue;
                TTopluMakbuzSatiri s = firmaSatiri(r);
                s.Tarih = r.value(18).toDate();
                s.BelgeNo = r.value(19).toString().trimmed();
                s.Tutar.Brut = para(r.value(20));
                s.Tutar.Stopaj = para(r.value(21));
                s.Tutar.Fon = para(r.value(22));
                s.Tutar.Net = para(r.value(23));
                s.Tutar.KDV = para(r.value(24));
                s.Tutar.Kesinti = para(r.value(28));
                // The total is not read from the record but formed as net plus VAT, the same sum
                // MusteriMakbuzListesi shows as the payment.
                s.Tutar.Toplam = s.Tutar.Net + s.Tutar.KDV;
                // The integration numbers travel with the row so that a later save passes them on
                // instead of the 0 of a new receipt.
                s.EntegreNo = para(r.value(25));
                s.Entegre2 = para(r.value(26));
                s.Kredi = para(r.value(27));
                h.Satirlar << s;
            }
        }
        if (sc.GoruntulemeTipi == 0 || sc.GoruntulemeTipi == 1) {
            h.Oranlar = oranlarOku(b, b.FirmaKodu);
            QString no = sc.BaslangicNo.trimmed();
            const int kalanGun = t2.day() - t1.day();
            for (const auto &r : musteriler(b, t1, t2, sc.DevamEdenSozlesmeler)) {
                TTopluMakbuzSatiri s = firmaSatiri(r);
                // The clamp keeps the date within the month whatever gun returns: from 10 March 21
                // days are left, so an answer of 25 becomes 31 March.
                s.Tarih = sc.TarihlerRastgele && gun ? t1.addDays(std::clamp(gun(kalanGun), 0, kalanGun)) : t1;
                const Currency yillik = para(r.value(2));
                if (!sc.TutarlarSifir && yillik > Currency()) {
                    // tarih turns a stored 30 December 1899 into an invalid date, so such a
                    // contract counts as having no dates and gets 0 months.
                    const QDate bas = tarih(r.value(3)), bit = tarih(r.value(4));
                    // a contract without both dates, or ending before it starts, gives no whole month
                    const int ay = bas.isValid() && bit.isValid() && bit >= bas
                                       ? SMMServisleri().SozlesmeAySayisi(bas, bit, b.Yil)
                                       : 0;
                    // Without a monthly gross the amounts stay zero. The row is still listed so
                    // that an amount can be entered, but it gets no number below and is dropped on
                    // posting if it stays at zero.
                    if (const auto brut = AylikBrut(yillik, ay))
                        s.Tutar = BruttenHesapla(*brut, b.Yil, h.Oranlar);
                }
                // This number follows the query order and is provisional; the sort and numbering
                // at the end replace it.
                s.BelgeNo = no;
                no = BelgeNoArttir(no, 1).trimmed();
                s.Telefon = r.value(16).toString().trimmed();
                h.Satirlar << s;
            }
        }
    } catch (const TVeritabaniHatasi &e) {
        // Rows gathered before the failure are dropped, so a half-filled list cannot be taken for
        // the whole month.
        h.Satirlar.clear();
        h.Hata = e.Mesaj();
        return h;
    }
    // Runs after both groups are in the list, so stored and new receipts are sorted together.
    MakbuzNumaralariniOlustur(h.Satirlar, sc.BaslangicNo);
    return h;
}

void MakbuzNumaralariniOlustur(QList<TTopluMakbuzSatiri> &satirlar, const QString &baslangicNo, bool belgeNoyaGore)
{
    // Sorting has to come before numbering, so that the new numbers rise with the dates. Names are
    // compared by the locale's rules, and the stable sort keeps rows with equal date and name in
    // their former order.
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const TTopluMakbuzSatiri &a, const TTopluMakbuzSatiri &b) {
        if (a.Tarih != b.Tarih)
            return a.Tarih < b.Tarih;
        return QString::localeAwareCompare(a.FirmaAdi, b.FirmaAdi) < 0;
    });
    numaralaSirayla(satirlar, baslangicNo, false);
    // The numbers are compared as text, so rows left without a number come first.
    if (belgeNoyaGore)
        std::stable_sort(satirlar.begin(), satirlar.end(),
                         [](const TTopluMakbuzSatiri &a, const TTopluMakbuzSatiri &b) { return a.BelgeNo < b.BelgeNo; });
}

// Keeps the present order of the list and numbers every row, also posted ones and those without an
// amount.
void KayitSirasinaGoreNumaralandir(QList<TTopluMakbuzSatiri> &satirlar, const QString &baslangicNo)
{
    numaralaSirayla(satirlar, baslangicNo, true);
}

// Works in two passes when some rows have no amount: the first removes them, renumbers and returns
// with a message, and the next call saves. With ten rows of which two are zero, the first call
// leaves eight and the second finds nothing to remove and posts them.
TTopluMakbuzEntegreSonucu TopluMakbuzEntegre(const TCalismaBaglami &b, QList<TTopluMakbuzSatiri> &satirlar,
                                             const QString &baslangicNo,
                                             const std::function<bool(int, const QString &)> &devam)
{
    TTopluMakbuzEntegreSonucu sonuc;
    // Comparing this count with the size after the removal shows whether the user has to look at
    // the list again.
    const qsizetype once = satirlar.size();
    satirlar.removeIf([](const TTopluMakbuzSatiri &s) { return s.Tutar.Toplam <= Currency(); });
    try {
        const TSatirlar r = oku(b,
                                u"SELECT FIRST 1 MUHASEBECI_GEL_HESAP_KODU FROM PEL_FIRMA_BILGILERI WHERE YIL=:YIL AND "
                                "FIRMA_KODU=:FIRMA ORDER BY ID"_s,
                                {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, b.FirmaKodu}});
        // A missing firm record and a blank income account are refused alike, before any receipt
        // is saved.
        if (r.isEmpty() || r[0].value(0).toString().trimmed().isEmpty()) {
            sonuc.Hata = u"Muhasebeci firmasının gelir hesap kodu tanımlı değildir. Lütfen firma bilgilerinden "
                         "tanımlamasını yapınız."_s;
            return sonuc;
        }
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = e.Mesaj();
        return sonuc;
    }
    if (satirlar.size() != once) {
        // The removal may change which rows are in the series, so they are numbered anew and then
        // put in number order for the user's check.
        MakbuzNumaralariniOlustur(satirlar, baslangicNo, true);
        sonuc.Hata = u"Tutar girmediğiniz firmalar listenizden çıkartıldı. Ekranda son kontrollerinizi yaptıktan "
                     "sonra tekrar ENTEGRE düğmesine basarak işlemi tamamlayabilirsiniz."_s;
        return sonuc;
    }
    // Stays empty until a save succeeds; if none does, SonrakiNo is left empty too.
    QString sonNo;
    for (int i = 0; i < satirlar.size(); ++i) {
        TTopluMakbuzSatiri &s = satirlar[i];
        // Asked before each save. A stop ends the loop but undoes nothing: receipts saved so far
        // stay and are counted in Yazilan.
        if (devam && !devam(i, s.FirmaAdi)) {
            sonuc.Iptal = true;
            break;
        }
        TSMMKayit k;
        k.Tarih = s.Tarih;
        k.BelgeNo = s.BelgeNo;
        k.Tutar = s.Tutar;
        k.Kredi = s.Kredi;
        k.EntegreNo = s.EntegreNo;
        k.Entegre2 = s.Entegre2;
        // k is passed by reference, and the integration numbers are taken from it after the call,
        // so it must not be a temporary or a constant.
        const TSMMKayitSonucu ks = SMMServisleri().MakbuzKaydet(b, s.FirmaKodu, k);
        for (const QString &u : ks.Uyarilar)
            sonuc.Uyarilar << u"%1: %2"_s.arg(s.FirmaAdi, u);
        // One failed receipt does not stop the run: its error joins the warnings under the firm's
        // name, and Hata stays empty.
        if (!ks.Kaydedildi) {
            sonuc.Uyarilar << u"%1: %2"_s.arg(s.FirmaAdi, ks.Hata);
            continue;
        }
        ++sonuc.Yazilan;
        // Handing the numbers back to the row matters for a repeated run: MakbuzKaydet takes 0 as
        // a new receipt.
        s.EntegreNo = k.EntegreNo;
        s.Entegre2 = k.Entegre2;
        s.Yazdir = true;
        sonNo = s.BelgeNo;
    }
    // always past the last number used, so a next run does not issue it again
    if (!sonNo.isEmpty())
        sonuc.SonrakiNo = BelgeNoArttir(sonNo, 1).trimmed();
    return sonuc;
}

QList<TMakbuzBaskiKaydi> MakbuzBaskiKayitlari(QList<TTopluMakbuzSatiri> &satirlar)
{
    QList<TMakbuzBaskiKaydi> l;
    for (TTopluMakbuzSatiri &s : satirlar) {
        if (!s.Yazdir)
            continue;
        // A marked row that is not posted is not printed, and its mark is cleared in the caller's
        // list, which is why the list is not const.
        if (!s.Entegreli()) {
            s.Yazdir = false;
            continue;
        }
        TMakbuzBaskiKaydi k;
        // Texts are cut to the fixed lengths of the print record; a longer name or address loses
        // its end without a message.
        k.FirmaKodu = s.FirmaKodu.left(30);
        k.FirmaAdi = s.FirmaAdi.left(100);
        k.Adresi = s.Adres.left(210);
        k.VergiDairesi = s.VergiDairesi.left(60);
        k.VergiTCNo = s.VergiNo.left(11);
        k.Tarih = s.Tarih;
        k.BelgeNo = s.BelgeNo.left(30);
        k.BrutTutar = s.Tutar.Brut;
        k.Stopaj = s.Tutar.Stopaj;
        k.NetUcret = s.Tutar.Net;
        k.KDV = s.Tutar.KDV;
        k.TahsilEdilen = s.Tutar.Toplam;
        k.KrediTutari = s.Kredi;
        k.KrediAciklama = s.Kredi > Currency() ? u"KREDİ KARTI İLE SATIŞ"_s : QString();
        // The words are made from the total collected, net plus VAT, not from the gross.
        k.Yaziyla = TutariYaziyaCevir(u"TL"_s, u"KR"_s, s.Tutar.Toplam.Ondalik()).left(150);
        l << k;
    }
    return l;
}

QString MuhasebeFirmasiSorusu(const TCalismaBaglami &b)
{
    QString ad;
    // The name only makes the question clearer. If it cannot be read, the question is still asked
    // with an empty name and the firm code.
    try {
        const TSatirlar r = oku(b,
                                u"SELECT FIRST 1 LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA"_s,
                                {{u"YIL"_s, b.Yil}, {u"FIRMA"_s, b.FirmaKodu}});
        if (!r.isEmpty())
            ad = r[0].value(0).toString().trimmed();
    } catch (const TVeritabaniHatasi &) {
    }
    // The year is filled first because arg replaces the lowest number. The form with two texts
    // fills both in one pass, so a name containing "%3" is not overwritten by the code.
    return u"%1 Yılında MUHASEBECİ firması tanıtılmamış firmalara %2   (%3) tanımlanacaktır. Onaylıyor musunuz?"_s
        .arg(b.Yil)
        .arg(ad, b.FirmaKodu.trimmed());
}

int MuhasebeFirmasiTanimla(const TCalismaBaglami &b, QString *hata)
{
    // Only records with a null accountant code are changed, so a client already given to another
    // accountant keeps him. Gives the number of records changed, or -1 with the reason in hata.
    return calistir(b,
                    u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU=:MUH WHERE YIL=:YIL AND "
                    "MUHASEBECI_FIRMA_KODU IS NULL"_s,
                    {{u"MUH"_s, b.FirmaKodu.trimmed()}, {u"YIL"_s, b.Yil}}, hata);
}

// Lists the whole calendar year, ordered by date and then by ID for receipts of the same day.
// Unlike TopluMakbuzHazirla it does not catch database errors; they reach the caller.
QList<TMakbuzListesiSatiri> MusteriMakbuzListesi(const TCalismaBaglami &b, const QString &musteriKodu)
{
    QList<TMakbuzListesiSatiri> l;
    const TSatirlar r = oku(b,
                            u"SELECT TARIH, BELGE_NO, BRUT, STOPAJ, FON, NET, KDV, KREDI, ENTEGRE_KODU, ENTEGRE_2 FROM "
                            "PEL_MUHTASAR WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND ALAN_NO=1513 AND TARIH BETWEEN :T1 "
                            "AND :T2 ORDER BY TARIH, ID"_s,
                            {{u"YIL"_s, b.Yil},
                             {u"FIRMA"_s, musteriKodu.trimmed()},
                             {u"T1"_s, QDate(b.Yil, 1, 1)},
                             {u"T2"_s, QDate(b.Yil, 12, 31)}});
    // The leading space separates the quarter from the year put before it.
    static const char *const ceyrekler[] = {" 01-03", " 04-06", " 07-09", " 10-12"};
    for (const auto &s : r) {
        TMakbuzListesiSatiri m;
        m.Tarih = s.value(0).toDate();
        m.BelgeNo = s.value(1).toString().trimmed();
        m.Brut = para(s.value(2));
        m.Stopaj = para(s.value(3));
        m.Fon = para(s.value(4));
        m.Net = para(s.value(5));
        m.KDV = para(s.value(6));
        m.Kredi = para(s.value(7));
        m.EntegreNo = para(s.value(8));
        m.Entegre2 = para(s.value(9));
        m.Odeme = m.Net + m.KDV;
        // Months 1 to 12 map to entries 0 to 3: May gives (5 - 1) / 3 = 1, so "2024 04-06" in
        // 2024. An invalid date takes the first entry, which keeps the index in range.
        m.Donem = QString::number(b.Yil) +
                  QString::fromLatin1(ceyrekler[m.Tarih.isValid() ? (m.Tarih.month() - 1) / 3 : 0]);
        l << m;
    }
    return l;
}

// The answer is empty for the accountant's first receipt; a number then has to be entered, because
// TopluMakbuzDenetle refuses an empty start.
QString OnerilenMakbuzNo(const TCalismaBaglami &b)
{
    return SMMServisleri().MakbuzNoOner(b.FirmaKodu.trimmed(), b.Yil);
}
