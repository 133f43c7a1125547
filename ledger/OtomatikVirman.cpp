/*
 * Closes the balances of the accounts matching a pattern into one target account.
 * OtomatikVirmanHazirla checks the rule, reads the chart and the summed postings, and turns them
 * into balanced lines without writing anything. OtomatikVirmanKaydet runs that same preparation
 * again, compares the result with the preview the user saw, and only then checks, backs up and
 * posts. The model at the end shows the prepared lines in a list.
 */
#include "ledger/OtomatikVirman.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/AracYedegi.h"
#include "ledger/Entegrasyon.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Always returns false, so that a refusal can set its message and leave in one statement; a null
// Hata only drops the message.
bool hata(QString *Hata, const QString &metin)
{
    if (Hata)
        *Hata = metin;
    return false;
}

struct THesap
{
    QString Kod, Ad;
};

} // namespace

// Both texts are trimmed first, and an empty pattern chooses nothing. The same test picks the
// accounts and keeps the target out of them, so a change here affects both.
bool VirmanDesenineUyar(const QString &Desen, const QString &HesapKodu)
{
    const QString d = Desen.trimmed();
    const QString kod = HesapKodu.trimmed();
    if (d.isEmpty())
        return false;
    // Without a wildcard this is a plain prefix test: "320" takes "320" and "320 01", and "32"
    // takes both as well.
    if (!d.contains(u'*') && !d.contains(u'?'))
        return kod.startsWith(d);
    QString ifade;
    // Characters other than the two wildcards are escaped, so a dot in a code stands for itself.
    // Anchoring makes the whole code match: "1?1" takes "101" but not "101 01", and "320 01 *"
    // takes "320 01 005" but not "320 01".
    for (const QChar c : d)
        ifade += c == u'*' ? QStringLiteral(".*") : c == u'?' ? QStringLiteral(".") : QRegularExpression::escape(c);
    return QRegularExpression(QRegularExpression::anchoredPattern(ifade)).match(kod).hasMatch();
}

bool OtomatikVirmanHazirla(const TOtomatikVirmanKurali &Kural, const QString &FirmaKodu, qint32 Yil,
                           TOtomatikVirman &Virman, QString *Hata)
{
    // Reset before the first check, and lines are added only once the later refusals are behind,
    // so a false return leaves no lines in Virman.
    Virman = {};
    const QString desen = Kural.HesapDeseni.trimmed();
    const QString hedef = Kural.HedefHesap.trimmed();
    const QString firma = FirmaKodu.trimmed();
    if (firma.isEmpty() || Yil < 1)
        return hata(Hata, QStringLiteral("Lütfen çalışılacak firmayı seçiniz."));
    if (desen.isEmpty())
        return hata(Hata, QStringLiteral("Virman yapılacak hesap kodunu giriniz."));
    if (hedef.isEmpty())
        return hata(Hata, QStringLiteral("Virmanın aktarılacağı hedef hesap kodunu giriniz."));
    if (!Kural.Tarih.isValid() || Kural.Tarih.year() != Yil)
        return hata(Hata, QStringLiteral("Virman tarihi çalışılan yıl (%1) içinde olmalıdır.").arg(Yil));
    // A target among the chosen accounts would be closed and receive the net in the same voucher.
    // Pattern "320" with target "320 99" is refused, while "320 01 *" with that target passes.
    if (VirmanDesenineUyar(desen, hedef))
        return hata(Hata, QStringLiteral("Hedef hesap, virman yapılacak hesaplar arasında olamaz."));

    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        return hata(Hata, QStringLiteral("Veritabanı bağlantısı yok."));
    // The chart and the balances are read in one transaction, which ends before the lines are
    // worked out; a database error rolls it back and becomes the message.
    TTransaction t(vt);
    std::vector<THesap> plan;
    QMap<QString, Currency> bakiyeler;
    try {
        TSorgu p(vt, &t);
        p.SetSQL(QStringLiteral(
            "SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"));
        p.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
        p.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        for (p.ExecQuery(); !p.Eof(); p.Next())
            plan.push_back({p.Value(0).toString().trimmed(), p.Value(1).toString().trimmed()});
        p.Close();
        TSorgu b(vt, &t);
        b.SetSQL(QStringLiteral("SELECT HESAP_KODU, SUM(BORC), SUM(ALACAK) FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA "
                                "AND YIL=:YIL AND TARIH<=:TARIH GROUP BY HESAP_KODU"));
        b.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
        b.ParamByName(QStringLiteral("YIL")).SetValue(Yil);
        b.ParamByName(QStringLiteral("TARIH")).SetValue(Kural.Tarih);
        // The pattern is applied here and not in the SQL, so the preview follows exactly the rules
        // of VirmanDesenineUyar. The balance is debit minus credit, positive for a debit balance.
        // Codes are trimmed before they become keys, so rows differing only in outer spaces add up
        // in one entry.
        for (b.ExecQuery(); !b.Eof(); b.Next()) {
            const QString kod = b.Value(0).toString().trimmed();
            if (VirmanDesenineUyar(desen, kod))
                bakiyeler[kod] += DegeriParayaCevir(b.Value(1)) - DegeriParayaCevir(b.Value(2));
        }
        b.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        return hata(Hata, e.Mesaj());
    }
    // The binary search in bul and the look at the next entry in altHesabiVar both depend on this
    // order.
    std::sort(plan.begin(), plan.end(), [](const THesap &a, const THesap &b) { return a.Kod < b.Kod; });
    const auto bul = [&plan](const QString &kod) {
        const auto i = std::lower_bound(plan.cbegin(), plan.cend(), kod,
                                        [](const THesap &h, const QString &k) { return h.Kod < k; });
        return i != plan.cend() && i->Kod == kod ? i : plan.cend();
    };
    // The iterator must point at an entry, so the caller tests the result of bul against the end
    // first.
    const auto altHesabiVar = [&plan](std::vector<THesap>::const_iterator i) {
        // the sub-accounts follow at once in sorted order (the separators sort before the digits)
        return i + 1 != plan.cend() && (i + 1)->Kod != i->Kod && HesapAilesinde((i + 1)->Kod, i->Kod);
    };

    const auto h = bul(hedef);
    if (h == plan.cend())
        return hata(Hata, QStringLiteral("%1 hedef hesap kodu hesap planında bulunamadı.").arg(hedef));
    if (altHesabiVar(h))
        return hata(Hata, QStringLiteral("%1 hedef hesabının alt hesapları var. Virman alt hesabı olmayan bir hesaba "
                                         "yapılmalıdır.")
                              .arg(hedef));
    // a balance on a code the chart does not hold cannot be posted: the records check shows where it comes from
    QStringList tanimsiz;
    // Accounts with a zero balance are passed over, as they get no line. This check must stay
    // ahead of the loop below, which reads the name through bul without testing for the end.
    for (auto i = bakiyeler.cbegin(); i != bakiyeler.cend(); ++i)
        if (*i != Currency() && bul(i.key()) == plan.cend())
            tanimsiz << i.key();
    if (!tanimsiz.isEmpty())
        return hata(Hata, QStringLiteral("Hesap planında olmayan hesap kodlarına kayıt var: %1. Önce muhasebe "
                                         "kayıtlarını kontrol ediniz.")
                              .arg(tanimsiz.join(QStringLiteral(", "))));

    Currency net;
    // Each line takes the side opposite to its balance, and net keeps the signed sum. With "320
    // 01" at -500 and "320 02" at 200 the lines are debit 500 and credit 200, net is -300, and the
    // target is credited 300, so both totals come to 500. The map runs in key order, which gives
    // the lines their code order.
    for (auto i = bakiyeler.cbegin(); i != bakiyeler.cend(); ++i) {
        if (*i == Currency())
            continue;
        TVirmanSatiri s;
        s.HesapKodu = i.key();
        s.HesapAdi = bul(i.key())->Ad;
        (*i > Currency() ? s.Alacak : s.Borc) = *i > Currency() ? *i : -*i;
        Virman.Satirlar.push_back(s);
        net += *i;
    }
    if (Virman.Satirlar.empty())
        return hata(Hata, QStringLiteral("%1 tarihine kadar bakiyesi olan, desene uyan hesap bulunamadı.")
                              .arg(TarihiKisaMetneCevir(Kural.Tarih)));
    // Balances that cancel out, such as 200 and -200, already balance the voucher, so the target
    // gets no line.
    if (net != Currency()) {
        TVirmanSatiri s;
        s.HesapKodu = hedef;
        s.HesapAdi = h->Ad;
        s.Hedef = true;
        (net > Currency() ? s.Borc : s.Alacak) = net > Currency() ? net : -net;
        Virman.Satirlar.push_back(s);
    }
    for (const TVirmanSatiri &s : Virman.Satirlar) {
        Virman.BorcToplami += s.Borc;
        Virman.AlacakToplami += s.Alacak;
    }
    // Only a text given by the rule is cut, to its first 50 characters after trimming.
    Virman.Aciklama =
        Kural.Aciklama.trimmed().isEmpty() ? QStringLiteral("OTOMATİK VİRMAN") : Kural.Aciklama.trimmed().left(50);
    return true;
}

bool OtomatikVirmanKaydet(const TOtomatikVirmanKurali &Kural, const QString &FirmaKodu, qint32 Yil,
                          const TOtomatikVirman &Onizleme, const QString &YedekDosyasi, TKaydedilenFis *Fis,
                          QString *Hata)
{
    // The lines posted are these fresh ones; the preview serves only for the comparison.
    TOtomatikVirman v;
    if (!OtomatikVirmanHazirla(Kural, FirmaKodu, Yil, v, Hata))
        return false;
    // Names are left out of the comparison, so renaming an account after the preview does not stop
    // the posting.
    const auto ayni = [](const TVirmanSatiri &a, const TVirmanSatiri &b) {
        return a.HesapKodu == b.HesapKodu && a.Borc == b.Borc && a.Alacak == b.Alacak;
    };
    // The four-iterator form of std::equal also compares the lengths, so an added or dropped line
    // counts as a change. An empty preview is refused on its own.
    if (Onizleme.Satirlar.empty() || !std::equal(v.Satirlar.cbegin(), v.Satirlar.cend(), Onizleme.Satirlar.cbegin(),
                                                 Onizleme.Satirlar.cend(), ayni))
        return hata(Hata, QStringLiteral("Hesap bakiyeleri önizlemeden sonra değişti. Lütfen virmanı yeniden "
                                         "hazırlayınız."));

    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(FirmaKodu.trimmed(), Yil));
    e.DefterTipi = edtMuhasebe;
    e.FisTipi = eftMahsup;
    e.HataUyarisi = false;
    e.FisTarihi = Kural.Tarih;
    e.BelgeTarihi = Kural.Tarih;
    e.FisAciklamasi = v.Aciklama;
    e.SetBelgeTuru(btDiger);
    e.BelgeAdi = QStringLiteral("Virman");
    for (const TVirmanSatiri &s : v.Satirlar)
        e.FisMaddeleri.SatirEkle(s.HesapKodu, s.HesapAdi, Kural.Tarih, QString(), QString(), v.Aciklama, s.Borc,
                                 s.Alacak);
    // the voucher's own checks (accounts, balance, lock date, the user's limit) before the backup is taken
    if (!e.Denetle())
        return hata(Hata, e.HataMesaji());
    if (!AracOncesiYedekAl(FirmaKodu, Yil, YedekDosyasi, Hata))
        return false;
    if (!e.Kaydet())
        return hata(Hata, e.HataMesaji());
    // Fis may be null, and it stays untouched when the service reports no saved voucher.
    if (Fis && !e.Kaydedilenler().isEmpty())
        *Fis = e.Kaydedilenler().first();
    return true;
}

// The column list is built by a lambda called on the spot, because the base class needs it before
// the constructor body runs. Its order must match the TSutun enum.
TVirmanSatirlariModeli::TVirmanSatirlariModeli(QObject *sahip)
    : TDegerListesiModeli<TVirmanSatiri>(
          [] {
              using S = TVirmanSatiri;
              using C = TListeSutunu<S>;
              return std::vector<C>{
                  C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &S::HesapKodu),
                  C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &S::HesapAdi),
                  C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &S::Borc),
                  C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &S::Alacak),
              };
          }(),
          sahip)
{
    Kalin = [](const TVirmanSatiri &s) { return s.Hedef; };
}
