/*
 * Lays a letter design out once per current account, each run filled with that account's balance
 * and statement. CariMutabakatMektuplari first collects the statement rows;
 * CariMutabakatMektuplariniHazirla then passes MektuplariHazirla a callback that sets the letter's
 * variables and refills one shared data set before each run. The loop itself knows nothing of
 * accounts, so a letter of another kind needs only its own callback.
 */
#include "ledger/MutabakatMektubu.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "ledger/DonemDenetimi.h"

using namespace Qt::StringLiterals;

bool MektuplariHazirla(Rapor::TfrxcxReport &Rapor, int Adet, const TRaporDegiskenleri &Ortak,
                       const std::function<void(int, Rapor::TfrxcxReport &)> &Hazirla, QString *Hata)
{
    if (Adet <= 0)
        return ListeHatasi(Hata, u"Mutabakat mektubu yazdırılacak firma yok."_s);
    // each letter starts from the same variables: one letter's values never reach the next
    const auto onceki = Rapor.Degiskenler();
    // Cleared only after the count check, so a refused call leaves the pages prepared earlier in
    // place.
    Rapor.Hazir().Temizle();
    for (int i = 0; i < Adet; ++i) {
        Rapor.DegiskenleriSil();
        for (const auto &[ad, deger] : onceki)
            Rapor.Degisken(ad, deger);
        for (const auto &[ad, deger] : Ortak)
            Rapor.Degisken(ad, deger);
        Hazirla(i, Rapor);
        // The argument is true for the first letter only, so that the pages of later runs follow
        // those already prepared. A failed run ends the loop, and nothing here takes back the
        // pages of the letters before it.
        if (!Rapor.PrepareReport(i == 0))
            return ListeHatasi(Hata, u"Mutabakat mektubunun tasarımı sayfa vermedi."_s);
    }
    return true;
}

bool CariMutabakatMektuplari(const TCalismaBaglami &Baglam, const std::vector<TMutabakatSatiri> &Cariler,
                             const QDate &Tarih, std::vector<TCariMutabakatMektubu> &Mektuplar, QString *Hata)
{
    // Collected in a local list and moved out at the end, so that a failed statement leaves
    // Mektuplar as it was. An empty Cariler gives true with no letters, which MektuplariHazirla
    // then refuses.
    std::vector<TCariMutabakatMektubu> l;
    l.reserve(Cariler.size());
    for (const TMutabakatSatiri &c : Cariler) {
        TCariMutabakatMektubu m;
        m.Cari = c;
        if (!MutabakatHareketleri(Baglam, c.HesapKodu, Tarih, m.Hareketler, Hata))
            return false;
        l.push_back(std::move(m));
    }
    Mektuplar = std::move(l);
    return true;
}

TRaporDegiskenleri CariMutabakatDegiskenleri(const TCariMutabakatMektubu &Mektup, const QDate &Tarih)
{
    const TMutabakatSatiri &c = Mektup.Cari;
    const int yil = Tarih.year();
    const QString tip = c.BakiyeTipi == u"B"_s ? u"BORÇ"_s : c.BakiyeTipi == u"A"_s ? u"ALACAK"_s : QString();
    return {
        {u"CariHesapKodu"_s, c.HesapKodu},
        {u"CariUnvani"_s, c.HesapAdi},
        {u"MutabakatTarihi"_s, TarihiKisaMetneCevir(Tarih)},
        {u"RaporTarihi"_s,
         u"%1 - %2"_s.arg(TarihiKisaMetneCevir(QDate(yil, 1, 1)), TarihiKisaMetneCevir(Tarih))},
        {u"MutabakatMetni"_s, MutabakatMetni(c, Tarih)},
        {u"BorcToplami"_s, ParaMetni(c.Borc, yil)},
        {u"AlacakToplami"_s, ParaMetni(c.Alacak, yil)},
        {u"Bakiye"_s, ParaMetni(c.Bakiye, yil)},
        {u"BakiyeTipi"_s, tip},
    };
}

const QStringList &CariMutabakatHareketAlanlari()
{
    // The order must stay that of the values passed to SatirEkle in
    // CariMutabakatMektuplariniHazirla.
    static const QStringList alanlar = {u"Tarih"_s,  u"FisNo"_s,  u"YevmiyeNo"_s, u"BelgeNo"_s, u"Aciklama"_s,
                                        u"Borc"_s,   u"Alacak"_s, u"Bakiye"_s,    u"BA"_s};
    return alanlar;
}

bool CariMutabakatMektuplariniHazirla(Rapor::TfrxcxReport &Rapor, const std::vector<TCariMutabakatMektubu> &Mektuplar,
                                      const QDate &Tarih, const TRaporDegiskenleri &Ortak, QString *Hata)
{
    Rapor::TListeVeriSeti hareketler(u"tbCariHareketler"_s, CariMutabakatHareketAlanlari());
    const int yil = Tarih.year();
    return MektuplariHazirla(
        Rapor, int(Mektuplar.size()), Ortak,
        [&](int i, Rapor::TfrxcxReport &r) {
            const TCariMutabakatMektubu &m = Mektuplar[size_t(i)];
            for (const auto &[ad, deger] : CariMutabakatDegiskenleri(m, Tarih))
                r.Degisken(ad, deger);
            hareketler.Temizle();
            for (const TMuavinSatiri &s : m.Hareketler) {
                // The amount is shown without its sign: 1250 prints as 1250 with B, -1250 as 1250
                // with A, and 0 leaves the mark empty.
                const Currency b = s.Bakiye < Currency() ? -s.Bakiye : s.Bakiye;
                const QString tip = s.Bakiye > Currency() ? u"B"_s : s.Bakiye < Currency() ? u"A"_s : QString();
                hareketler.SatirEkle({s.Tarih, s.Devir ? QString() : NumaraMetni(s.FisNo),
                                      s.YevmiyeNo > 0 ? QString::number(s.YevmiyeNo) : QString(), s.BelgeNo,
                                      s.Aciklama, ParaMetni(s.Borc, yil), ParaMetni(s.Alacak, yil),
                                      ParaMetni(b, yil), tip});
            }
            r.DataSetBagla(&hareketler);
        },
        Hata);
}
