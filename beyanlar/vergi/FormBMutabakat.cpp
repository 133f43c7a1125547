/*
 * Builds reconciliation letters from the rows of both notifications and feeds them to a report.
 * FormBMutabakatMektuplari merges the rows into one letter per counterparty, and
 * FormBMutabakatBilgileriniOku then adds the documents and account details.
 * FormBMutabakatMektuplariniHazirla expects letters filled this way and passes each one's
 * variables and two document tables to the report.
 */
#include "beyanlar/vergi/FormBMutabakat.h"

#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "components/rapor/frxcxReport.h"

using namespace Qt::StringLiterals;

namespace {

// Whole lira grouped by thousands, as the notification lists show it.
QString tamLira(Currency c)
{
    // The fraction is cut, not rounded, before formatting.
    return ParaMetni(Currency::Tamsayi(c.Ham() / Currency::Olcek), 0, {false, true, {}, 0});
}

// The numbers that stand for no one: a foreign counterparty shows one in Form Ba and another in Form Bs.
bool yerTutucu(const QString &no)
{
    return no.isEmpty() || no == u"11111111111"_s || no == u"22222222222"_s;
}

} // namespace

bool FormBMutabakatFirmasi(const TFormBMutabakatMektubu &Mektup, const QString &FirmaAdi, const QString &VergiNo)
{
    // Names must match exactly, and so must numbers unless both are placeholders or empty. A
    // foreign firm with 11111111111 on purchases and 22222222222 on sales is therefore one
    // counterparty, while two foreign firms stay apart by name.
    return Mektup.FirmaAdi == FirmaAdi &&
           (Mektup.VergiNo == VergiNo || (yerTutucu(Mektup.VergiNo) && yerTutucu(VergiNo)));
}

QList<TFormBMutabakatMektubu> FormBMutabakatMektuplari(const QList<TFormBSatiri> &Alislar,
                                                       const QList<TFormBSatiri> &Satislar)
{
    QList<TFormBMutabakatMektubu> l;
    const auto ekle = [&l](const TFormBSatiri &s, bool satis) {
        if (s.Tutar == Currency())
            return;
        // The linear search keeps letters in order of first appearance, purchases before sales. A
        // new letter takes the number of its first row, so a foreign firm present on both sides
        // keeps the purchase placeholder.
        qsizetype i = 0;
        while (i < l.size() && !FormBMutabakatFirmasi(l[i], s.FirmaAdi, s.VergiNo))
            ++i;
        if (i == l.size()) {
            TFormBMutabakatMektubu m;
            m.FirmaAdi = s.FirmaAdi;
            m.VergiNo = s.VergiNo;
            l << m;
        }
        // Taken only after the append, which may move the list's elements.
        TFormBMutabakatMektubu &m = l[i];
        // a counterparty listed twice on one notification is one letter with both rows summed
        (satis ? m.BsVar : m.BaVar) = true;
        (satis ? m.BsBelgeAdedi : m.BaBelgeAdedi) += s.BelgeAdedi;
        (satis ? m.BsTutar : m.BaTutar) += s.Tutar;
    };
    for (const TFormBSatiri &s : Alislar)
        ekle(s, false);
    for (const TFormBSatiri &s : Satislar)
        ekle(s, true);
    return l;
}

void FormBMutabakatBilgileriniOku(const QString &FirmaKodu, int Yil, int Donem, QList<TFormBMutabakatMektubu> &Mektuplar)
{
    for (TFormBMutabakatMektubu &m : Mektuplar) {
        // An empty number or a yearly period yields no documents, so such a letter has totals but
        // empty tables.
        m.Hareketler = FormBHareketleri(FirmaKodu, Yil, Donem, m.VergiNo);
        CariBilgisiAl(m.VergiNo.trimmed(), m.Cari);
    }
}

TFormBMutabakatVerisi::TFormBMutabakatVerisi()
    : tbMutabakatBA(u"tbMutabakatBA"_s, Alanlar()), tbMutabakatBS(u"tbMutabakatBS"_s, Alanlar())
{
}

const QStringList &TFormBMutabakatVerisi::Alanlar()
{
    // Doldur passes its values by position, so this order and the one in SatirEkle must change
    // together.
    static const QStringList alanlar = {u"Tarih"_s,    u"FisTarihi"_s, u"FisNo"_s, u"BelgeNo"_s,
                                        u"Aciklama"_s, u"Tutar"_s,     u"KDV"_s,   u"Toplam"_s};
    return alanlar;
}

void TFormBMutabakatVerisi::Doldur(const QList<TFormBHareketi> &Hareketler)
{
    // One object serves all letters in turn; without clearing, a letter would also show the
    // documents of those before it.
    tbMutabakatBA.Temizle();
    tbMutabakatBS.Temizle();
    for (const TFormBHareketi &h : Hareketler)
        (h.BelgeTuru == u"BA"_s ? tbMutabakatBA : tbMutabakatBS)
            .SatirEkle({h.Tarih, h.FisTarihi, h.FisNo, h.BelgeNo, h.Aciklama, QVariant::fromValue(h.Tutar),
                        QVariant::fromValue(h.KDV), QVariant::fromValue(h.Toplam)});
}

TRaporDegiskenleri FormBMutabakatDegiskenleri(const TFormBMutabakatMektubu &m)
{
    const TCariBilgisi &c = m.Cari;
    // The account's title is preferred; the name on the notification row stands in when no account
    // was found or its title is empty.
    const QString unvan = c.Bulundu && !c.Unvani.isEmpty() ? c.Unvani : m.FirmaAdi;
    return {
        {u"MutabakatYapilanFirmaAdi"_s, TurkceBuyukHarfeCevir(m.FirmaAdi)},
        {u"CariUnvani"_s, unvan},
        {u"CariVergiTCNO"_s, c.Bulundu ? c.VergiTCNo : m.VergiNo},
        {u"CariAdresi"_s, c.IsAdresi.TamAdres},
        {u"CariEPosta"_s, c.EPosta},
        {u"CariTelefon1"_s, c.Telefon1},
        {u"CariTelefon2"_s, c.Telefon2},
        {u"CariCepTelefonu"_s, c.CepTelefonu},
        {u"BaBelgeAdedi"_s, QString::number(m.BaBelgeAdedi)},
        {u"BaTutar"_s, tamLira(m.BaTutar)},
        {u"BsBelgeAdedi"_s, QString::number(m.BsBelgeAdedi)},
        {u"BsTutar"_s, tamLira(m.BsTutar)},
    };
}

bool FormBMutabakatMektuplariniHazirla(Rapor::TfrxcxReport &Rapor, const QList<TFormBMutabakatMektubu> &Mektuplar,
                                       const TRaporDegiskenleri &Ortak, QString *Hata)
{
    // Declared outside the callback because the report is given pointers to its tables, which must
    // stay valid until MektuplariHazirla returns. The callback refills the same tables for each
    // letter.
    TFormBMutabakatVerisi veri;
    return MektuplariHazirla(
        Rapor, int(Mektuplar.size()), Ortak,
        [&](int i, Rapor::TfrxcxReport &r) {
            const TFormBMutabakatMektubu &m = Mektuplar[i];
            for (const auto &[ad, deger] : FormBMutabakatDegiskenleri(m))
                r.Degisken(ad, deger);
            veri.Doldur(m.Hareketler);
            r.DataSetBagla(&veri.tbMutabakatBA);
            r.DataSetBagla(&veri.tbMutabakatBS);
        },
        Hata);
}
