/*
 * Turns trial balances of the chart into the current-account reports and defines the columns of
 * their lists. The reports filter or pair the rows of a TMizan computed beforehand; the
 * counterparty's statement instead starts from the subsidiary ledger and queries the database
 * itself. The functions that take a context hand over their result last, so a failed call leaves
 * the caller's output as it was. Totals take main-account rows alone, since the rows below them
 * repeat the same money.
 */
#include "ledger/CariRaporlari.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "common/ParaBicimi.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <exception>
#include <map>
#include <set>

namespace {

// The trial balance of the context's firm in the year, over a chart of its own.
bool yilinMizani(const TCalismaBaglami &Baglam, int Yil, const TMizanSecenekleri &s, TMizan &Mizan, QString *Hata)
{
    // A chart of its own lets a year other than the working one be read without touching a chart
    // in use elsewhere.
    TMuhasebeHesapPlani plan;
    plan.fSecenekler.fFirmaKodu = Baglam.FirmaKodu.trimmed();
    plan.fSecenekler.fYil = qint32(Yil);
    // Exceptions stop here: callers see false and a message, and Mizan keeps its old value.
    try {
        Mizan = MizanHazirla(plan, s);
    } catch (const std::exception &e) {
        return ListeHatasi(Hata, QStringLiteral("Mizan hazırlanamadı.\n%1").arg(QString::fromUtf8(e.what())));
    }
    return true;
}

// Signed balance: positive is a debit balance, negative a credit one. 300 debit and 500 credit
// give -200.
Currency bakiye(const TMizanSatiri &s)
{
    return s.Borc - s.Alacak;
}

} // namespace

const QStringList &CariAnaHesaplar()
{
    static const QStringList kodlar = {QStringLiteral("120"), QStringLiteral("320")};
    return kodlar;
}

bool CariHesapMi(const QString &HesapKodu)
{
    for (const QString &ana : CariAnaHesaplar())
        if (HesapAilesinde(HesapKodu, ana))
            return true;
    return false;
}

TMizan CariMizan(const TMizan &Mizan)
{
    TMizan m;
    m.Toplam.HesapAdi = Mizan.Toplam.HesapAdi;
    for (const TMizanSatiri &s : Mizan.Satirlar) {
        if (!CariHesapMi(s.HesapKodu))
            continue;
        m.Satirlar.push_back(s);
        // Only main-account rows enter the total. With 120 at 500 and its sub-accounts 120 01 at
        // 300 and 120 02 at 200, the total is 500, where adding each row would give 1000.
        if (s.Seviye == msKebir) {
            m.Toplam.Borc += s.Borc;
            m.Toplam.Alacak += s.Alacak;
            m.Toplam.BorcBakiye += s.BorcBakiye;
            m.Toplam.AlacakBakiye += s.AlacakBakiye;
        }
    }
    return m;
}

bool CariMizanHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit, TMizan &Mizan, QString *Hata)
{
    TMizanSecenekleri s;
    s.Baslangic = Bas;
    s.Bitis = Bit;
    s.Seviye = msMuavin;
    // The full trial balance goes to a local first, so Mizan changes only on success.
    TMizan genel;
    if (!MizanHazirla(Baglam, s, genel, Hata))
        return false;
    Mizan = CariMizan(genel);
    return true;
}

std::vector<TMutabakatSatiri> MutabakatSatirlari(const TMizan &Mizan)
{
    std::vector<TMutabakatSatiri> satirlar;
    for (const TMizanSatiri &s : Mizan.Satirlar) {
        // Rows above detail level hold the sums of these accounts and would report the same
        // balance twice.
        if (s.Seviye != msMuavin || !CariHesapMi(s.HesapKodu))
            continue;
        TMutabakatSatiri r;
        r.HesapKodu = s.HesapKodu;
        r.HesapAdi = s.HesapAdi;
        r.Borc = s.Borc;
        r.Alacak = s.Alacak;
        const Currency b = bakiye(s);
        // The sign moves into BakiyeTipi: 300 debit against 500 credit gives b = -200, so Bakiye
        // is 200 and the side is "A". A zero balance leaves the side empty, which MutabakatMetni
        // tests for.
        r.Bakiye = b < Currency() ? -b : b;
        r.BakiyeTipi = b > Currency() ? QStringLiteral("B") : b < Currency() ? QStringLiteral("A") : QString();
        satirlar.push_back(r);
    }
    return satirlar;
}

bool MutabakatHazirla(const TCalismaBaglami &Baglam, const QDate &Tarih, std::vector<TMutabakatSatiri> &Satirlar,
                      QString *Hata)
{
    // The start is passed empty because a single date is given; the tests below then insist that
    // it is set and lies in the working year.
    if (!DonemDenetle(Baglam.FirmaKodu, Baglam.Yil, QDate(), Tarih, Hata))
        return false;
    if (!DonemSiniriVar(Tarih))
        return ListeHatasi(Hata, QStringLiteral("Mutabakat tarihi girilmemiş."));
    if (Tarih.year() != Baglam.Yil)
        return ListeHatasi(Hata, QStringLiteral("Mutabakat tarihi çalışılan yıl içinde olmalıdır."));
    TMizanSecenekleri s;
    s.Baslangic = QDate(Tarih.year(), 1, 1);
    s.Bitis = Tarih;
    s.Seviye = msMuavin;
    // the closing vouchers would settle every account at the year's end
    s.KapanisFisleriHaric = true;
    TMizan mizan;
    if (!yilinMizani(Baglam, Tarih.year(), s, mizan, Hata))
        return false;
    Satirlar = MutabakatSatirlari(mizan);
    return true;
}

// Reads the account's ledger rows, finds which of them belong to closing vouchers in a second
// query, then drops those and runs the balance again from zero.
bool MutabakatHareketleri(const TCalismaBaglami &Baglam, const QString &HesapKodu, const QDate &Tarih,
                          std::vector<TMuavinSatiri> &Satirlar, QString *Hata)
{
    const QString kod = HesapKodu.trimmed();
    std::vector<TMuavinSatiri> satirlar;
    if (!MuhasebeMuavinSatirlari(Baglam, kod, kod, QDate(Tarih.year(), 1, 1), Tarih, satirlar, Hata))
        return false;
    TVeritabani *vt = Baglam.Veritabani;
    if (!vt)
        return ListeHatasi(Hata, QStringLiteral("Veritabanı bağlantısı yok."));
    // IDs of the lines to leave out; the query's firm, year, account and end date mirror the rows
    // read above.
    std::set<int> kapanislar;
    TTransaction t(vt);
    try {
        TSorgu q(vt, &t);
        // A line counts as closing when its own type and the voucher's entry in
        // PEL_MUH_FIS_LISTESI both say so; EXISTS keeps each line single even if the list holds
        // the voucher more than once.
        q.SetSQL(QStringLiteral("SELECT F.ID FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL AND "
                                "TRIM(F.HESAP_KODU)=:KOD AND F.TARIH<=:TARIH AND COALESCE(F.FIS_TIPI,0)=4 AND EXISTS "
                                "(SELECT 1 FROM PEL_MUH_FIS_LISTESI L WHERE L.FIRMA_KODU=F.FIRMA_KODU AND "
                                "L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO AND L.OZEL_FIS_KODU IN (8, %1, %2))")
                     .arg(kDonemSonucuOzelKodu)
                     .arg(kBilancoKapanisOzelKodu));
        q.ParamByName(QStringLiteral("FIRMA")).SetValue(Baglam.FirmaKodu.trimmed());
        q.ParamByName(QStringLiteral("YIL")).SetValue(Tarih.year());
        q.ParamByName(QStringLiteral("KOD")).SetValue(kod);
        q.ParamByName(QStringLiteral("TARIH")).SetValue(Tarih);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            kapanislar.insert(q.Value(0).toInt());
        q.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        return ListeHatasi(Hata, QStringLiteral("Mutabakat hareketleri okunamadı.\n%1").arg(e.Mesaj()));
    }
    // The caller's list is emptied only now that both reads have succeeded.
    Satirlar.clear();
    Currency bakiye;
    for (TMuavinSatiri &s : satirlar) {
        // A Devir row is kept whatever its ID, and its amounts count in the balance.
        if (!s.Devir && kapanislar.count(s.ID))
            continue;
        // The balance read with the rows still includes the dropped ones, so it is rebuilt. Debit
        // 500, credit 200 and a dropped closing credit of 300 give 500, 300 and no third row.
        bakiye += s.Borc - s.Alacak;
        s.Bakiye = bakiye;
        Satirlar.push_back(std::move(s));
    }
    return true;
}

QString MutabakatMetni(const TMutabakatSatiri &Satir, const QDate &Tarih)
{
    const QString tarih = TarihiKisaMetneCevir(Tarih);
    if (Satir.BakiyeTipi.isEmpty())
        return QStringLiteral("%1 tarihi itibarıyla kayıtlarımızda %2 %3 hesabınız bakiye vermemektedir.")
            .arg(tarih, Satir.HesapKodu, Satir.HesapAdi);
    // All values go into a single arg call, so a percent sign and digit inside an account name is
    // not taken for a placeholder.
    return QStringLiteral("%1 tarihi itibarıyla kayıtlarımızda %2 %3 hesabınız %4 TL %5 bakiye vermektedir.")
        .arg(tarih, Satir.HesapKodu, Satir.HesapAdi, ParaMetni(Satir.Bakiye, Tarih.year()),
             Satir.BakiyeTipi == QLatin1String("B") ? QStringLiteral("borç") : QStringLiteral("alacak"));
}

TKarsilastirma HesapKarsilastirmasi(const TMizan &Donem1, const TMizan &Donem2)
{
    std::map<QString, TKarsilastirmaSatiri> hesaplar;
    // The member pointer picks which balance is filled, so one routine serves both periods.
    const auto ekle = [&hesaplar](const TMizan &m, Currency TKarsilastirmaSatiri::*alan) {
        for (const TMizanSatiri &s : m.Satirlar) {
            TKarsilastirmaSatiri &r = hesaplar[s.HesapKodu];
            r.HesapKodu = s.HesapKodu;
            if (r.HesapAdi.isEmpty())
                r.HesapAdi = s.HesapAdi;
            r.Seviye = s.Seviye;
            r.*alan = bakiye(s);
        }
    };
    // the later period's names stand: an account renamed shows its present name
    ekle(Donem2, &TKarsilastirmaSatiri::Bakiye2);
    // This pass adds names only where the later period gave none; an account missing there keeps a
    // Bakiye2 of zero. A balance of 300 in the first period alone gives a Fark of -300.
    ekle(Donem1, &TKarsilastirmaSatiri::Bakiye1);
    TKarsilastirma k;
    k.Toplam.HesapAdi = QStringLiteral("TOPLAM");
    for (auto &[kod, r] : hesaplar) {
        r.Fark = r.Bakiye2 - r.Bakiye1;
        // As in CariMizan, main accounts alone are summed to avoid counting sub-accounts again.
        if (r.Seviye == msKebir) {
            k.Toplam.Bakiye1 += r.Bakiye1;
            k.Toplam.Bakiye2 += r.Bakiye2;
            k.Toplam.Fark += r.Fark;
        }
        k.Satirlar.push_back(r);
    }
    return k;
}

bool HesapKarsilastirmaHazirla(const TCalismaBaglami &Baglam, const TKarsilastirmaSecenekleri &Secenekler,
                               TKarsilastirma &Sonuc, QString *Hata)
{
    TMizan mizanlar[2];
    const QDate sinirlar[2][2] = {{Secenekler.Bas1, Secenekler.Bit1}, {Secenekler.Bas2, Secenekler.Bit2}};
    for (int i = 0; i < 2; ++i) {
        const QDate &bas = sinirlar[i][0];
        const QDate &bit = sinirlar[i][1];
        if (!DonemDenetle(Baglam.FirmaKodu, Baglam.Yil, bas, bit, Hata))
            return false;
        // a ledger year is kept apart from the next: a period is read within one
        if (!DonemSiniriVar(bas) || !DonemSiniriVar(bit) || bas.year() != bit.year())
            return ListeHatasi(Hata, QStringLiteral("%1. dönemin başlangıç ve bitiş tarihleri aynı yıl içinde "
                                                    "olmalıdır.")
                                         .arg(i + 1));
        TMizanSecenekleri s;
        s.Baslangic = bas;
        s.Bitis = bit;
        s.Seviye = Secenekler.Seviye;
        s.KapanisFisleriHaric = true;
        if (!yilinMizani(Baglam, bas.year(), s, mizanlar[i], Hata))
            return false;
    }
    Sonuc = HesapKarsilastirmasi(mizanlar[0], mizanlar[1]);
    return true;
}

// ---- the lists ----

namespace {

// Column order must match TMutabakatModeli::TSutun, which names the columns by position.
std::vector<TListeSutunu<TMutabakatSatiri>> mutabakatSutunlari()
{
    using S = TMutabakatSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
        C::Uyesi(QStringLiteral("BORÇ TOPLAM"), TSutunTuru::Para, &S::Borc),
        C::Uyesi(QStringLiteral("ALACAK TOPLAM"), TSutunTuru::Para, &S::Alacak),
        C::Uyesi(QStringLiteral("BAKİYE"), TSutunTuru::Tutar, &S::Bakiye),
        C::Uyesi(QStringLiteral("B/A"), TSutunTuru::Metin, &S::BakiyeTipi),
    };
}

// Kept in the order of TKarsilastirmaModeli::TSutun.
std::vector<TListeSutunu<TKarsilastirmaSatiri>> karsilastirmaSutunlari()
{
    using S = TKarsilastirmaSatiri;
    using C = TListeSutunu<S>;
    return {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
        C::Uyesi(QStringLiteral("1. DÖNEM BAKİYE"), TSutunTuru::Tutar, &S::Bakiye1),
        C::Uyesi(QStringLiteral("2. DÖNEM BAKİYE"), TSutunTuru::Tutar, &S::Bakiye2),
        C::Uyesi(QStringLiteral("FARK"), TSutunTuru::Tutar, &S::Fark),
    };
}

} // namespace

TMutabakatModeli::TMutabakatModeli(QObject *sahip) : TDegerListesiModeli<TMutabakatSatiri>(mutabakatSutunlari(), sahip)
{
}

TKarsilastirmaModeli::TKarsilastirmaModeli(QObject *sahip)
    : TToplamliListeModeli(karsilastirmaSutunlari(), sahip)
{
}

bool TKarsilastirmaModeli::kalin(int satir) const
{
    // The total row needs its own test: HesapKarsilastirmasi never sets its Seviye, which stays at
    // msMuavin.
    return satir == ToplamSatiri() || Satir(satir).Seviye == msKebir;
}
