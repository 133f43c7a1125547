/*
 * Builds the list of cheques and notes from voucher lines. The path runs from the query, through
 * whole vouchers collected line by line, to movements sorted by kind, and from there to one row
 * per cheque with its remaining amount and state. Whole vouchers are needed because a movement's
 * kind and its partner depend on the line on the other side. The firm and year come from the
 * global Firma, so it must be set before CekListesiHazirla runs. Filtering by state and due date
 * comes last, after each cheque has its movements.
 */
#include "ledger/CekListesi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuavinSatirlari.h"


#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace {

// The values double as indexes into the four movement lists and as parameter numbers in the SQL,
// so they must stay within 0 to 3.
constexpr std::array<TCekEvrakTuru, 4> kTurler = {cetAlinanCek, cetVerilenCek, cetAlacakSenedi, cetBorcSenedi};

// The kind of an account of the cheques and notes; none for any other account.
std::optional<TCekEvrakTuru> hesabinTuru(const QString &kod)
{
    for (TCekEvrakTuru t : kTurler)
        if (HesapAilesinde(kod, CekEvrakHesabi(t)))
            return t;
    return std::nullopt;
}

// Drops the sign, since the first movement of an issued cheque is a credit and nets below zero.
Currency mutlak(const Currency &c)
{
    return c < Currency() ? -c : c;
}

// One line of a voucher that holds a cheque or note line, as read.
struct TOkunanSatir
{
    QDate Tarih;
    Currency FisNo;
    int YevNo = 0;
    QString HesapKodu;
    QString HesapAdi;
    Currency Borc, Alacak;
    QString TCKimlik;
    QString CariAdi;
    QString KambiyoNo;
    QDate Vade;
    QString Aciklama;
    QString HamAciklama;
};

// The line on the other side of the voucher that the cheque line moves against: the one of the same amount, else
// the largest; none for a voucher without another side.
const TOkunanSatir *karsiSatir(const std::vector<TOkunanSatir> &fis, const TOkunanSatir &s)
{
    // With a cheque line of credit 1000, debits of 600 and 1000 give the 1000 line, and debits of
    // 600 and 400 the 600 line. On equal amounts the earlier line stands.
    const bool borc = s.Borc > Currency();
    const Currency tutar = borc ? s.Borc : s.Alacak;
    const TOkunanSatir *enBuyuk = nullptr;
    for (const TOkunanSatir &k : fis) {
        // The test compares addresses, so s must be an element of fis and not a copy.
        if (&k == &s)
            continue;
        const Currency karsi = borc ? k.Alacak : k.Borc;
        if (karsi <= Currency())
            continue;
        if (karsi == tutar)
            return &k;
        if (!enBuyuk || karsi > (borc ? enBuyuk->Alacak : enBuyuk->Borc))
            enBuyuk = &k;
    }
    return enBuyuk;
}

// Fills one movement from the cheque line s and its counter line. The counter line may be null and
// points into fis, so it is used only within this call.
void hareketEkle(TCekHareketListesi &liste, const std::vector<TOkunanSatir> &fis, const TOkunanSatir &s,
                 TCekEvrakTuru tur)
{
    const TOkunanSatir *k = karsiSatir(fis, s);
    TCekHareketBilgisi *h = liste.Add();
    h->Tarih = s.Tarih;
    h->HesapKodu = s.HesapKodu;
    h->Borc = s.Borc;
    h->Alacak = s.Alacak;
    h->FisNo = s.FisNo.Ondalik();
    h->YevNo = s.YevNo;
    h->Aciklama = s.Aciklama;
    h->CekNo = s.KambiyoNo;
    h->Vade = s.Vade;
    // a line entered before the number and the due date had fields of their own still carries them in its text
    if (h->CekNo.isEmpty() && !DonemSiniriVar(h->Vade)) {
        TCekAciklamasi c;
        // The raw text is parsed only when number and due date are both absent; a line with either
        // one keeps its own fields.
        CekAciklamasiAyristir(s.HamAciklama, c);
        h->CekNo = c.CekNo;
        h->Vade = c.Vade;
        if (h->Aciklama.isEmpty())
            h->Aciklama = c.Aciklama;
    }
    // the partner: the counter line's current account, else the cheque line's own, else the counter account
    h->TCKimlik = k && !k->TCKimlik.isEmpty() ? k->TCKimlik : s.TCKimlik;
    if (k && !k->CariAdi.isEmpty())
        h->FirmaAdi = k->CariAdi;
    else if (!s.CariAdi.isEmpty())
        h->FirmaAdi = s.CariAdi;
    else if (k)
        h->FirmaAdi = k->HesapAdi;
    h->HareketTuru = CekHareketTuruBul(tur, s.Borc > Currency(), k ? k->HesapKodu : QString());
}

// The movements of the kinds, each kind in its own list, in voucher order.
void hareketleriOku(TCekEvrakTurleri turler, std::array<TCekHareketListesi, 4> &listeler)
{
    // Each chosen kind adds one prefix condition with a parameter of its own, and the binding loop
    // below repeats the same test.
    QStringList kosullar;
    for (TCekEvrakTuru t : kTurler)
        if (turler & CekEvrakTuru(t))
            kosullar << QStringLiteral("C.HESAP_KODU STARTING WITH :K%1").arg(int(t));
    // With no kind chosen the bracket in the SQL would be empty, so the function leaves before
    // building it.
    if (kosullar.isEmpty())
        return;
    TSorguCalistir r(QStringLiteral("PEL_MUH_FIS"), dtQuery);
    // Names come from subselects limited to the first match, so a duplicate account or
    // counterparty record cannot repeat a voucher line and double its amount.
    r.Ekle(QStringLiteral(
        "SELECT F.TARIH, F.FIS_NO, F.YEVMIYE_NO, F.HESAP_KODU, F.BORC, F.ALACAK, F.VERGI_TC_NO, F.KAMBIYO_NO, "
        "F.VADE_TARIHI, F.BELGE_ACIKLAMA, F.ACIKLAMA, "
        "(SELECT FIRST 1 H.HESAP_ADI FROM PEL_MUH_HESAP_PLANI H WHERE H.FIRMA_KODU=F.FIRMA_KODU AND H.YIL=F.YIL AND "
        "H.HESAP_KODU=F.HESAP_KODU ORDER BY H.ID), "
        "(SELECT FIRST 1 COALESCE(NULLIF(TRIM(P.UNVANI), ''), TRIM(COALESCE(P.ADI, '') || ' ' || "
        "COALESCE(P.SOYADI, ''))) FROM PEL_CARILER P WHERE P.FIRMA_KODU=F.FIRMA_KODU AND P.YIL=F.YIL AND "
        "P.VERGI_TC_NO=F.VERGI_TC_NO ORDER BY P.ID), "));
    // This text closes the select list as column 13, the fallback description read in the loop.
    r.Ekle(SatirAciklamasiSql(true));
    // The inner select finds vouchers with a cheque line, the outer one returns all their lines.
    // Ordering by voucher number keeps each voucher's lines together, as the grouping below
    // requires.
    r.Ekle(QStringLiteral("FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.FIS_NO IN "
                          "(SELECT C.FIS_NO FROM PEL_MUH_FIS C WHERE C.FIRMA_KODU=:FIRMA_KODU AND C.YIL=:YIL AND (") +
           kosullar.join(QStringLiteral(" OR ")) + QStringLiteral(")) ORDER BY F.FIS_NO, F.ID"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(Firma.GercekKod.trimmed());
    r.ParamByName(QStringLiteral("YIL")).SetValue(qint32(Firma.Yil));
    for (TCekEvrakTuru t : kTurler)
        if (turler & CekEvrakTuru(t))
            r.ParamByName(QStringLiteral("K%1").arg(int(t))).SetValue(CekEvrakHesabi(t));
    r.Execute();

    std::vector<TOkunanSatir> fis;
    // The prefix condition is only a first sieve, so hesabinTuru decides again for each line. A
    // voucher touching two kinds, such as 101 and 103, feeds both lists when both are chosen.
    const auto fisiIsle = [&] {
        for (const TOkunanSatir &s : fis)
            if (const auto t = hesabinTuru(s.HesapKodu); t && (turler & CekEvrakTuru(*t)))
                hareketEkle(listeler[*t], fis, s, *t);
        fis.clear();
    };
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        TOkunanSatir s;
        s.Tarih = DegeriTariheCevir(q->Value(0)).date();
        s.FisNo = DegeriParayaCevir(q->Value(1));
        // A new voucher number means the collected voucher is complete; it is handled before the
        // new line joins.
        if (!fis.empty() && fis.front().FisNo != s.FisNo)
            fisiIsle();
        s.YevNo = q->Value(2).toInt();
        // codes are trimmed: older lines may carry blanks after the code
        s.HesapKodu = q->Value(3).toString().trimmed();
        s.Borc = DegeriParayaCevir(q->Value(4));
        s.Alacak = DegeriParayaCevir(q->Value(5));
        s.TCKimlik = q->Value(6).toString().trimmed();
        s.KambiyoNo = q->Value(7).toString().trimmed();
        s.Vade = q->Value(8).isNull() ? SifirTarih() : DegeriTariheCevir(q->Value(8)).date();
        s.Aciklama = q->Value(9).toString().trimmed();
        s.HamAciklama = q->Value(10).toString().trimmed();
        s.HesapAdi = q->Value(11).toString().trimmed();
        s.CariAdi = q->Value(12).toString().trimmed();
        if (s.Aciklama.isEmpty())
            s.Aciklama = q->Value(13).toString().trimmed();
        fis.push_back(std::move(s));
    }
    // The last voucher has no following line to trigger it; with no rows at all this does nothing.
    fisiIsle();
    r.Close();
}

TCekDurumu durumBul(const TCekSatiri &c)
{
    // An open cheque's state depends on its direction alone; a closed one takes it from its last
    // movement.
    if (c.Acik())
        return AlinanEvrak(c.Tur) ? cdPortfoyde : cdOdenecek;
    // An empty list would make back() invalid, so it maps to the undefined kind and ends in the
    // default.
    switch (c.Hareketler.empty() ? chTanimsiz : c.Hareketler.back().HareketTuru) {
    case chAlinanCekKasaTahsil:
    case chAlinanCekBankaTahsil:
        return cdTahsilEdildi;
    case chAlinanCekCiro:
        return cdCiroEdildi;
    case chAlinanCekIade:
        return cdIadeEdildi;
    case chVerilenCekBankaOdeme:
    case chVerilenCekKasaOdeme:
        return cdOdendi;
    case chVerilenCekIade:
        return cdIadeAlindi;
    default:
        return cdKapandi;
    }
}

bool vadeIcinde(const QDate &vade, const TCekTakipSecenekleri &s)
{
    const bool bas = DonemSiniriVar(s.VadeBaslangic), bit = DonemSiniriVar(s.VadeBitis);
    // Without bounds undated cheques pass too; with either bound set they drop out. Both ends are
    // inclusive.
    if (!bas && !bit)
        return true;
    if (!DonemSiniriVar(vade))
        return false;
    return (!bas || vade >= s.VadeBaslangic) && (!bit || vade <= s.VadeBitis);
}

QString numara(double n)
{
    // Zero stands for no number and shows as blank.
    return n == 0 ? QString() : NumaraMetni(Currency::Ondalikli(n));
}

std::vector<TListeSutunu<TCekSatiri>> cekSutunlari(const QString &noBasligi)
{
    using S = TCekSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Vade Tarihi"), TSutunTuru::Tarih, &S::Vade),
        C::Uyesi(QStringLiteral("Türü"), TSutunTuru::Metin, &S::TurAdi),
        C::Uyesi(noBasligi, TSutunTuru::Metin, &S::CekNo),
        C::Uyesi(QStringLiteral("Durumu"), TSutunTuru::Metin, &S::DurumAdi),
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
        C::Uyesi(QStringLiteral("Firma Adı"), TSutunTuru::Metin, &S::FirmaAdi),
        C::Uyesi(QStringLiteral("T.C./Vergi No."), TSutunTuru::Metin, &S::TCKimlik),
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Tutar"), TSutunTuru::Tutar, &S::Tutar),
        C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
        C::Uyesi(QStringLiteral("Kalan"), TSutunTuru::Para, &S::Kalan),
    };
}

// FisNo and YevNo go through numara for display, so that a missing number does not appear as 0.
std::vector<TListeSutunu<TCekHareketSatiri>> hareketSutunlari()
{
    using S = TCekHareketSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Tarih"), TSutunTuru::Tarih, &S::Tarih),
        C::Uyesi(QStringLiteral("Fiş No"), TSutunTuru::Metin, &S::FisNo, [](const S &s) { return numara(s.FisNo); }),
        C::Uyesi(QStringLiteral("Yevmiye No"), TSutunTuru::Metin, &S::YevNo,
                 [](const S &s) { return numara(s.YevNo); }),
        C::Uyesi(QStringLiteral("Hareket"), TSutunTuru::Metin, &S::HareketAdi),
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Firma Adı"), TSutunTuru::Metin, &S::FirmaAdi),
        C::Uyesi(QStringLiteral("Açıklama"), TSutunTuru::Metin, &S::Aciklama),
        C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
    };
}

} // namespace

QString CekEvrakTuruAdi(TCekEvrakTuru Tur)
{
    switch (Tur) {
    case cetAlinanCek:
        return QStringLiteral("Alınan Çek");
    case cetVerilenCek:
        return QStringLiteral("Verilen Çek");
    case cetAlacakSenedi:
        return QStringLiteral("Alacak Senedi");
    case cetBorcSenedi:
        return QStringLiteral("Borç Senedi");
    }
    return {};
}

QString CekEvrakHesabi(TCekEvrakTuru Tur)
{
    switch (Tur) {
    case cetAlinanCek:
        return QStringLiteral("101");
    case cetVerilenCek:
        return QStringLiteral("103");
    case cetAlacakSenedi:
        return QStringLiteral("121");
    case cetBorcSenedi:
        return QStringLiteral("321");
    }
    return {};
}

TCekHareketTuru CekHareketTuruBul(TCekEvrakTuru Tur, bool Borc, const QString &KarsiHesap)
{
    const QString k = KarsiHesap.trimmed();
    // For received paper a debit is the receipt and a credit the exit, told apart by the counter
    // account: 102 01 is a bank collection, 120 05 a return, 320 01 an endorsement.
    if (AlinanEvrak(Tur)) {
        if (Borc)
            return chAlinanCek;
        if (HesapAilesinde(k, QStringLiteral("100")))
            return chAlinanCekKasaTahsil;
        if (HesapAilesinde(k, QStringLiteral("102")))
            return chAlinanCekBankaTahsil;
        // back to the customer's receivable (120, 121, 126, 127, 128 ...)
        if (k.startsWith(QLatin1String("12")))
            return chAlinanCekIade;
        return chAlinanCekCiro;
    }
    // Issued paper mirrors this: the credit issues it, and a debit settles it through bank or
    // cash. Any other counter account, such as 320 01, counts as a return.
    if (!Borc)
        return chVerilenCek;
    if (HesapAilesinde(k, QStringLiteral("102")))
        return chVerilenCekBankaOdeme;
    if (HesapAilesinde(k, QStringLiteral("100")))
        return chVerilenCekKasaOdeme;
    return chVerilenCekIade;
}

QString CekHareketMetni(TCekEvrakTuru Tur, TCekHareketTuru Hareket)
{
    QString metin;
    if (Tur == cetAlinanCek || Tur == cetVerilenCek) {
        CekHareketTuruAdi(Hareket, metin);
        return metin;
    }
    // Indexed by the number of the movement kind, so the texts must keep the enum's order. Slot 0
    // holds null, and the range test below keeps it from being read.
    static const char *const senetler[] = {nullptr,           "Alınan Senet", "A.S. Kasa Tahsil", "A.S. Banka Tahsil",
                                           "A.S. İade",       "A.S. Ciro",    "Verilen Senet",    "V.S. Banka Ödeme",
                                           "V.S. Kasa Ödeme", "V.S. İade"};
    const int h = int(Hareket);
    return h >= 1 && h <= 9 ? QString::fromUtf8(senetler[h]) : QString();
}

QString CekDurumuAdi(TCekDurumu Durum)
{
    switch (Durum) {
    case cdPortfoyde:
        return QStringLiteral("Portföyde");
    case cdOdenecek:
        return QStringLiteral("Ödenecek");
    case cdTahsilEdildi:
        return QStringLiteral("Tahsil Edildi");
    case cdCiroEdildi:
        return QStringLiteral("Ciro Edildi");
    case cdIadeEdildi:
        return QStringLiteral("İade Edildi");
    case cdOdendi:
        return QStringLiteral("Ödendi");
    case cdIadeAlindi:
        return QStringLiteral("İade Alındı");
    case cdKapandi:
        return QStringLiteral("Kapandı");
    }
    return {};
}

std::vector<TCekSatiri> CekleriOlustur(TCekEvrakTuru Tur, TCekHareketListesi &Hareketler)
{
    // Groups the movements into cheques; Cekler() is read only after it.
    Hareketler.CekleriHazirla();
    std::vector<TCekSatiri> sonuc;
    for (const auto &cek : Hareketler.Cekler()) {
        TCekSatiri c;
        c.Tur = Tur;
        c.CekNo = cek->CekNo;
        c.Vade = cek->Vade;
        c.Borc = cek->Borc;
        c.Alacak = cek->Alacak;
        // The remainder is counted in the paper's own direction: a received cheque with debit 1000
        // and credit 400 leaves 600, and so does an issued one with credit 1000 and debit 400.
        c.Kalan = AlinanEvrak(Tur) ? c.Borc - c.Alacak : c.Alacak - c.Borc;
        for (const auto &h : cek->Hareketler()) {
            TCekHareketSatiri s;
            // Copies the shared base part in one assignment; Evrak is set on the derived row after
            // it.
            static_cast<TCekHareketBilgisi &>(s) = *h;
            s.Evrak = Tur;
            c.Hareketler.push_back(std::move(s));
        }
        if (!c.Hareketler.empty()) {
            const TCekHareketSatiri &ilk = c.Hareketler.front();
            c.Tarih = ilk.Tarih;
            c.FirmaAdi = ilk.FirmaAdi;
            c.TCKimlik = ilk.TCKimlik;
            c.HesapKodu = ilk.HesapKodu;
            c.Tutar = mutlak(ilk.Borc - ilk.Alacak);
        }
        // Comes after the movements and totals are filled, since durumBul reads the row.
        c.Durum = durumBul(c);
        sonuc.push_back(std::move(c));
    }
    return sonuc;
}

bool CekListesiHazirla(const TCekTakipSecenekleri &Secenekler, std::vector<TCekSatiri> &Satirlar, QString *Hata)
{
    if (!DonemDenetle(Secenekler.VadeBaslangic, Secenekler.VadeBitis, Hata))
        return false;
    // Results stay local until the end, where Satirlar is replaced, so an error leaves it alone.
    std::array<TCekHareketListesi, 4> listeler;
    try {
        hareketleriOku(Secenekler.Turler, listeler);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Çek listesi hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    std::vector<TCekSatiri> sonuc;
    for (TCekEvrakTuru t : kTurler)
        for (TCekSatiri &c : CekleriOlustur(t, listeler[t])) {
            // Any other Durum value lets both open and closed cheques through.
            if ((Secenekler.Durum == cdsAciklar && !c.Acik()) || (Secenekler.Durum == cdsKapananlar && c.Acik()))
                continue;
            if (vadeIcinde(c.Vade, Secenekler))
                sonuc.push_back(std::move(c));
        }
    // Dated cheques come first by due date, then undated ones; within a date the kind and then the
    // number decide. Numbers compare as text, so "10" stands before "9".
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const TCekSatiri &a, const TCekSatiri &b) {
        const bool va = DonemSiniriVar(a.Vade), vb = DonemSiniriVar(b.Vade);
        if (va != vb)
            return va;
        // Both are dated here or neither is, so one flag is enough.
        if (va && a.Vade != b.Vade)
            return a.Vade < b.Vade;
        if (a.Tur != b.Tur)
            return a.Tur < b.Tur;
        return a.CekNo < b.CekNo;
    });
    Satirlar = std::move(sonuc);
    return true;
}

TCekListesiModeli::TCekListesiModeli(const QString &NoBasligi, QObject *sahip)
    : TDegerListesiModeli<TCekSatiri>(cekSutunlari(NoBasligi), sahip)
{
}

TCekHareketModeli::TCekHareketModeli(QObject *sahip) : TDegerListesiModeli<TCekHareketSatiri>(hareketSutunlari(), sahip)
{
}
