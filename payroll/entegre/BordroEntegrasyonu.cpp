/*
 * Turns a month's payslips into accounting vouchers and withholding-return rows, branch by branch.
 * BordroyuEntegreEt computes a branch's payroll, sums it by wage kind, obtains integration
 * numbers, lets TFisKurucu build and save the vouchers and then writes the rows;
 * TumFirmalariEntegreEt repeats this over a list of firms. The order matters: kur adds three sums
 * that the rows store, and the rows keep the numbers by which a later run finds its vouchers
 * again. A branch that fails is passed over while the others go on. fDisaridaKalanlar gathers the
 * persons whose kind lies outside the range handled.
 */
#include "payroll/entegre/BordroEntegrasyonu.h"

#include "beyanlar/muhtasar/MuhtasarKaydi.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/ReferansSorgulari.h"
#include "database/SorguCalistir.h"
#include "firms/firma/Araclar.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapSihirbazi.h"
#include "payroll/BordroHesabi.h"
#include "payroll/PersonelBordro.h"

#include <exception>
#include <map>

namespace Bordro {

namespace {

const QString kMerkez = QStringLiteral("MERKEZ");
const QString kHataBasligi = QStringLiteral("ENTEGRE YAPILAMADI");

// A payslip the posting counts: some pay, or days missing.
bool sayilir(const TPersonelBilgisi &p)
{
    // Someone with missing days and no pay still counts as a person of the kind but gets no gross
    // line. The totals and the voucher lines both filter with this test, so they cover the same
    // persons.
    return p.Bordro.ToplamUcret != 0 || p.Bordro.EksikGunSayisi > 0;
}

int anahtarTabani(int tur)
{
    // The kind must lie within the first and last kind, as the index is not checked here; the
    // first kind uses element 0.
    return MuhtasarAnahtarTabani[size_t(tur - kIlkMuhtasarTuru)];
}

Currency anahtar(int taban, int ay)
{
    // The key under which a branch's row is stored and found again, the month being added to the
    // base: for March it is the base plus 3. The same month therefore meets its own row on a
    // second run.
    return Currency::Tamsayi(taban + ay);
}

// "MART AYI" or "MART AYI ŞUBE2".
QString ayMetni(int ay, const QString &sube)
{
    // The Turkish conversion is used because QString::toUpper ignores the locale and would make
    // NISAN of Nisan instead of NİSAN.
    const QString a = TurkceBuyukHarfeCevir(AyAdi(ay)) + QStringLiteral(" AYI");
    return sube == kMerkez ? a : a + u' ' + TurkceBuyukHarfeCevir(sube);
}

QStringList subeler(const TCalismaBaglami &b)
{
    // The head office comes first and needs no record in the table, so a firm without branches
    // still gets one pass. Blank codes are dropped; others are kept exactly as stored, untrimmed.
    QStringList l{kMerkez};
    TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
    TSorgu s(b.Veritabani, &tr);
    s.SetSQL(QStringLiteral("SELECT SUBE_KODU FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"));
    s.ParamByName(QStringLiteral("FIRMA")).SetValue(b.FirmaKodu);
    s.ParamByName(QStringLiteral("YIL")).SetValue(b.Yil);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString kod = s.Value(0).toString();
        if (!kod.trimmed().isEmpty())
            l << kod;
    }
    s.Close();
    // The codes are already copied, so the read transaction ends here and is not held open during
    // the postings.
    tr.Commit();
    return l;
}

// One kind's voucher: the lines, the check and the save; fills the kind's three rounded sums.
struct TFisKurucu
{
    // These are references: the context, the period and the branch name must outlive the builder.
    const TCalismaBaglami &Baglam;
    const TDonemBilgisi &Donem;
    const QString &Sube;
    int Defter; // 1 ledger, 2 operating book, other: none
    const std::function<void(const QString &, const QString &)> &Bildir;

    // Expects t with its totals from the payslips but Brut, IsverenHissesi and IssizlikIsveren
    // still zero, because it adds those itself from the rounded line amounts. Calling it twice
    // with the same t would double them. The operating book gets expense lines and returns early;
    // the ledger gets debits per person, then payments, then the credits for taxes and deductions.
    void kur(TEntegrasyon &e, int tur, TMuhtasarTurToplami &t, Currency entegreNo) const
    {
        const int yil = Baglam.Yil;
        const QDate donem = Donem.Donem;
        // Vouchers and their lines carry the month's last day: for February 2024 that is the 29th.
        const QDate son(donem.year(), donem.month(), donem.daysInMonth());
        // Amounts are rounded person by person before they are added, so the stored sums equal the
        // sum of the voucher lines, which rounding a grand total would not guarantee.
        const auto r = [yil](Reel x) { return ParaYuvarla(ReeldenTutar(x), yil); };
        const auto rc = [yil](Currency x) { return ParaYuvarla(x, yil); };
        TMuhtasarTanimlari tanim;
        MuhtasarTanimlariAl(tur, Sube, yil, Baglam.FirmaKodu, tanim);
        const TMuhtasarTanimHesapKodlari &k = tanim.HesapKodlari;
        const auto kes = [](const QString &s) { return s.left(25); };

        // The caller reuses one TEntegrasyon for the kinds of a branch, so a new voucher is begun
        // before any header field is set.
        e.Yeni();
        e.HataUyarisi = true;
        e.SetBelgeTuru(btUcretBordrosu);
        TEDefterBelgeTuru bt;
        BelgeTuruBilgisiAl(qint32(btUcretBordrosu), true, bt);
        e.BelgeAdi = bt.BelgeAdi;
        e.TarihDegistir(son.day(), son.month(), son.year());
        e.FisAciklamasi = BordroFisAciklamasi(tur, donem.month(), Sube);
        e.HesaplariBirlestir = true;
        e.EntegreNo = entegreNo;
        e.OzelFisKodu = kBordroOzelFisKodu;
        // With any other book type just the header is filled: no line is added and the three sums
        // stay as they came in.
        if (Defter != 1 && Defter != 2)
            return;
        const bool muhasebe = Defter == 1;
        e.DefterTipi = muhasebe ? edtMuhasebe : edtIsletme;
        e.FisTipi = muhasebe ? eftMahsup : eftGider;
        if (muhasebe) {
            e.BelgeNo = QStringLiteral("BORDRO");
            e.BelgeTarihi = son;
        }

        TFirmaHesapSihirbazi sihirbaz(Baglam.FirmaKodu, yil, muhasebe);
        // Account codes are cut to 25 characters before they go to the wizard; shorter ones pass
        // unchanged.
        const auto hesap = [&](const QString &kod, const QString &baslik, const QString &tc = QString(),
                               const QString &unvan = QString()) {
            return sihirbaz.HesapKodu(kes(kod), baslik, tc, unvan, donem);
        };
        const auto satir = [&]() -> TEntegrasyonFisMaddesi & {
            TEntegrasyonFisMaddesi &m = e.FisMaddeleri.Add();
            m.Tarih = son;
            m.EvrakNo = QStringLiteral("BORDRO");
            return m;
        };
        // The person's own account code wins, and the branch's definition for the kind is used
        // when it is blank.
        const auto kendi = [](const QString &kisi, const QString &tanim) {
            return kisi.trimmed().isEmpty() ? tanim : kisi;
        };
        const QString ay = ayMetni(donem.month(), Sube);
        const TPersoneller &liste = Donem.Personel;
        // Must pick the same persons as the caller's totals. A person counted there but skipped
        // here would leave a difference in the payments.
        const auto turunda = [&](const TPersonelBilgisi &p) { return sayilir(p) && PersonelMuhtasarTuru(p) == tur; };

        if (!muhasebe) {
            for (int i = 0; i < liste.Count(); ++i) {
                const TPersonelBilgisi &p = liste.Items(i);
                if (!turunda(p))
                    continue;
                const TUcretBordrosu &b = p.Bordro;
                // The operating book has no debit and credit sides: the gross wage is one line
                // with the income tax in its Stopaj field, and the employer's shares follow as
                // lines of their own.
                if (b.ToplamUcret > 0) {
                    TEntegrasyonFisMaddesi &m = satir();
                    m.HesapKodu = hesap(kendi(p.MuhasebeHesapKodu, k.Brut), QStringLiteral("Brüt İşçi Ücreti"));
                    m.Aciklama = ay + QStringLiteral(" İŞÇİ ÜCRETİ");
                    m.Net = r(b.ToplamUcret);
                    m.Stopaj = r(b.GV);
                    t.Brut += m.Net;
                }
                // Tested after rounding, so a share that rounds to zero adds no empty line.
                if (r(b.SSKPrimiIsveren) > Currency()) {
                    TEntegrasyonFisMaddesi &m = satir();
                    m.HesapKodu = hesap(kendi(p.IsverenHissesiHesapKodu, k.SGK_Isveren), QStringLiteral("İşveren Payı"));
                    m.Aciklama = ay + QStringLiteral(" İŞVEREN PAYI");
                    m.Net = r(b.SSKPrimiIsveren);
                    t.IsverenHissesi += m.Net;
                }
                if (r(b.IssizlikIsveren) > Currency()) {
                    TEntegrasyonFisMaddesi &m = satir();
                    m.HesapKodu = hesap(kendi(p.IssizlikIsverenHesapKodu, k.SGK_IssizlikIsveren),
                                        QStringLiteral("İşsizlik İşveren Payı"));
                    m.Aciklama = ay + QStringLiteral(" İŞSİZLİK İŞVEREN PAYI");
                    m.Net = r(b.IssizlikIsveren);
                    t.IssizlikIsveren += m.Net;
                }
            }
            return;
        }

        QString aciklama;
        // One description text is made for the month and shared by the ledger lines.
        GelismisAciklamaOlustur(QStringLiteral("BRD"), TurkceBuyukHarfeCevir(AyAdi(donem.month())) +
                                                           QStringLiteral(" İŞÇİ ÜCRETİ"),
                                aciklama, son);
        const auto borc = [&](const QString &kod, const QString &baslik, const QString &tanim, Currency tutar) {
            TEntegrasyonFisMaddesi &m = satir();
            m.HesapKodu = hesap(kod, baslik);
            m.HesapTanimi = tanim;
            m.Aciklama = aciklama;
            m.Borc = tutar;
        };
        for (int i = 0; i < liste.Count(); ++i) {
            const TPersonelBilgisi &p = liste.Items(i);
            if (!turunda(p))
                continue;
            const TUcretBordrosu &b = p.Bordro;
            if (b.ToplamUcret > 0) {
                borc(kendi(p.MuhasebeHesapKodu, k.Brut), QStringLiteral("Brüt İşçi Ücretleri"),
                     QStringLiteral("Brüt Ücret"), r(b.ToplamUcret));
                // The same rounded amount goes into the line and into the sum, which kalan below
                // depends on.
                t.Brut += r(b.ToplamUcret);
            }
            if (b.SSKPrimiIsveren > 0) {
                borc(kendi(p.IsverenHissesiHesapKodu, k.SGK_Isveren), QStringLiteral("İşveren Primi"),
                     QStringLiteral("İşveren Hissesi"), r(b.SSKPrimiIsveren));
                t.IsverenHissesi += r(b.SSKPrimiIsveren);
            }
            if (b.IssizlikIsveren > 0) {
                borc(kendi(p.IssizlikIsverenHesapKodu, k.SGK_IssizlikIsveren), QStringLiteral("İşveren İşsizlik Primi"),
                     QStringLiteral("İşsizlik İşveren Payı"), r(b.IssizlikIsveren));
                t.IssizlikIsveren += r(b.IssizlikIsveren);
            }
        }
        // The allowance is debited once for the whole kind, not per person.
        if (t.AsgariGecimIndirimi > Currency())
            borc(k.SGK_Agi, QStringLiteral("AGİ"), QStringLiteral("AGİ"), rc(t.AsgariGecimIndirimi));
        // What the payment lines must add up to if debits and credits are to be equal. Gross 1000,
        // employer 200 and 20, income tax 100, stamp tax 5, premiums 370, allowance 50 and no
        // pension give 1220 - 100 - 5 - 320 = 795. Payments of 794.99 would leave 0.01 for the
        // last one.
        Currency kalan = rc(t.Brut) + rc(t.IsverenHissesi) + rc(t.IssizlikIsveren) - rc(t.GelirVergisi) -
                         rc(t.DamgaVergisi) - rc(t.PrimToplami - rc(t.AsgariGecimIndirimi)) - rc(t.BES);
        int sonOdeme = -1;
        for (int i = 0; i < liste.Count(); ++i) {
            const TPersonelBilgisi &p = liste.Items(i);
            // Persons with nothing to be paid get no payment line and so cannot take the rounding
            // rest either.
            if (!turunda(p) || p.Bordro.NetUcret <= 0)
                continue;
            TEntegrasyonFisMaddesi &m = satir();
            // Identity number and name are passed along with an empty title, so the wizard can
            // tell the persons' payment accounts apart.
            m.HesapKodu = hesap(kendi(p.OdemeHesapKodu, k.Net), QString(), p.TCKimlikNo.trimmed(), p.AdiSoyadi.trimmed());
            // kaydet recognises payment lines by exactly this text, so the two places must change
            // together.
            m.HesapTanimi = QStringLiteral("Ödeme Hesabı");
            m.Aciklama = aciklama;
            m.Alacak = r(p.Bordro.NetUcret);
            kalan -= m.Alacak;
            sonOdeme = e.FisMaddeleri.Count() - 1;
        }
        // the rounding rest goes to the last payment, so that the voucher balances
        if (kalan != Currency() && sonOdeme >= 0)
            e.FisMaddeleri.GetItem(sonOdeme).Alacak += kalan;
        // Zero and negative amounts add no line, so callers may pass every total unchecked.
        const auto alacak = [&](const QString &kod, const QString &baslik, const QString &tanim, Currency tutar) {
            if (tutar <= Currency())
                return;
            TEntegrasyonFisMaddesi &m = satir();
            m.HesapKodu = hesap(kod, baslik);
            m.HesapTanimi = tanim;
            m.Aciklama = aciklama;
            m.Alacak = tutar;
        };
        alacak(k.Stopaj, QStringLiteral("Stopaj Vergisi"), QStringLiteral("Stopaj"), rc(t.GelirVergisi));
        alacak(k.DV, QStringLiteral("Damga Vergisi"), QStringLiteral("Damga Vergisi"), rc(t.DamgaVergisi));
        // The premiums are credited in full here; the allowance that kalan takes off them stands
        // on the debit side as its own line.
        alacak(k.SGK_Primi, QStringLiteral("SGK Primi"), QStringLiteral("SGK Primi"), rc(t.PrimToplami));
        alacak(k.BES_Kesintisi, QStringLiteral("BES Kesintisi"), QStringLiteral("BES Kesintisi"), rc(t.BES));
    }

    // The refusal text of a kind's voucher: "..." kodlu firmanın "..." şubesine ait ...
    QString hataMetni(int tur, const QString &neden) const
    {
        // The reason is filled in last, so a percent sign in it is not mistaken for a placeholder.
        return QStringLiteral("\"%1\" kodlu firmanın \"%2\" şubesine ait ücret bordrosunun \"%3\" muhtasar koduna "
                              "ilişkin entegresi yapılamadı. %4")
            .arg(Baglam.FirmaKodu, Sube)
            .arg(tur)
            .arg(neden);
    }

    // Saves the voucher kur has built, or reports the reason and saves nothing. The checks come
    // before Kaydet, so a voucher is never stored with some of its lines missing an account.
    void kaydet(TEntegrasyon &e, int tur) const
    {
        for (int i = 0; i < e.FisMaddeleri.Count(); ++i) {
            const TEntegrasyonFisMaddesi &m = e.FisMaddeleri.GetItem(i);
            // A blank account code matters just for a line that carries an amount. The first such
            // line stops the whole voucher.
            if (m.HesapKodu.trimmed().isEmpty() && (m.Borc > Currency() || m.Toplam() > Currency())) {
                Bildir(kHataBasligi, hataMetni(tur, m.HesapTanimi + QStringLiteral("  hesap kodu tanımı eksiktir.")));
                return;
            }
        }
        // Only the ledger has payment lines. Without one, the difference between debits and
        // credits had no line to go to, so the voucher is refused.
        if (Defter == 1 && e.FisToplami() > Currency()) {
            bool odeme = false;
            for (int i = 0; i < e.FisMaddeleri.Count(); ++i)
                odeme = odeme || e.FisMaddeleri.GetItem(i).HesapTanimi == QStringLiteral("Ödeme Hesabı");
            // no payment line to take the rest: no balancing account is guessed
            if (!odeme) {
                Bildir(kHataBasligi, hataMetni(tur, QStringLiteral("Ödenecek net ücreti olan personel yoktur, Ödeme "
                                                                   "Hesabı  hesap kodu tanımı eksiktir.")));
                return;
            }
        }
        // A voucher whose total is zero is not saved, for instance when its persons have missing
        // days but no amounts.
        if (e.FisToplami() > Currency())
            e.Kaydet();
    }
};

} // namespace

int PersonelMuhtasarTuru(const TPersonelBilgisi &p)
{
    // Kinds from 13 up are taken as stored, even beyond the last kind; the caller sorts those out.
    // Anything lower is decided by the minimum-wage mark alone, so a stored 12 with the mark set
    // gives 11.
    if (p.MuhtasarUcretTuru >= 13)
        return p.MuhtasarUcretTuru;
    return p.AsgariUcretli ? 11 : 12;
}

QString BordroFisAciklamasi(int tur, int ay, const QString &subeKodu)
{
    // A blank branch means the head office. Kind 12 in March gives "MART AYI DİĞER İŞÇİ ÜCRETLERİ"
    // there, and a kind without a text of its own, such as 15, gives "MART AYI[15]".
    const QString sube = subeKodu.trimmed().isEmpty() ? kMerkez : subeKodu;
    QString a = TurkceBuyukHarfeCevir(AyAdi(ay));
    a += sube == kMerkez ? QStringLiteral(" AYI") : QStringLiteral(" AYI ") + TurkceBuyukHarfeCevir(sube);
    switch (tur) {
    case 19:
        return a + QStringLiteral(" GEMİ ÇAL./APT.KAPICI");
    case 14:
        return a + QStringLiteral(" HUZUR HAKKI ÜCRETLERİ");
    case 11:
        return a + QStringLiteral(" ASGARİ İŞÇİ ÜCRETLERİ");
    case 12:
        return a + QStringLiteral(" DİĞER İŞÇİ ÜCRETLERİ");
    default:
        return a + QStringLiteral("[%1]").arg(tur);
    }
}

void TBordroEntegrasyonu::bildir(const QString &baslik, const QString &mesaj) const
{
    // The callback is optional, and calling an empty std::function would throw. Messages from
    // TFisKurucu and the payroll engine pass through here as well, so they need no check of their
    // own.
    if (Bildir)
        Bildir(baslik, mesaj);
}

// Posts the month for each branch and returns false when a branch's payroll, its integration
// numbers or its rows could not be completed. An invalid period throws instead, before anything is
// read or written.
bool TBordroEntegrasyonu::BordroyuEntegreEt(const QString &firmaKodu, qint32 yil, const QDate &donem)
{
    const TCalismaBaglami baglam = fBaglam.Firmasi(firmaKodu, yil);
    // Cleared on each call, so the list describes the latest firm; TumFirmalariEntegreEt has to
    // collect it between calls.
    fDisaridaKalanlar.clear();
    bool sonuc = true;
    if (!donem.isValid())
        throw TVeritabaniHatasi(QStringLiteral("Çalışma dönemi seçilmemiş; bordro entegre edilemez."));
    const int ay = donem.month();
    const QDate son(yil, ay, QDate(donem.year(), ay, 1).daysInMonth());
    const auto mesajGonder = [this](const QString &b, const QString &m) { bildir(b, m); };
    const int defter = FirmaDefterTuruAl(yil, firmaKodu);

    for (const QString &sube : subeler(baglam)) {
        // The engine stays in scope for the whole pass because d, found in its Donem, is used
        // until the rows are built. Its settings must be in place before Oku.
        TPersonelBordro motor(baglam);
        motor.FirmaKodu = firmaKodu;
        motor.Yil = yil;
        motor.SubeKodu = sube;
        motor.BelgeMahiyeti = -1;
        motor.Parametreler = Parametreler;
        motor.Bildir = mesajGonder;
        const TDonemBilgisi *d = nullptr;
        try {
            motor.Oku(-1, true, false, false);
            d = motor.Donem.FindID(donem);
        } catch (const std::exception &) {
            bildir(kHataBasligi, QStringLiteral("\"%1\" kodlu firmanın \"%2\" şubesine ait bordro hesaplanamadı. "
                                                "Tanımlarda eksiklik olabilir.")
                                     .arg(firmaKodu, sube));
            d = nullptr;
        }
        // Reached after a failed calculation and also when the engine holds no such period.
        // Nothing has been written for this branch yet.
        if (!d) {
            sonuc = false;
            continue;
        }

        // The braces zero the ten sums, one slot per kind. The span from first to last kind must
        // not exceed that size.
        std::array<TMuhtasarTurToplami, 10> turler{};
        for (int i = 0; i < d->Personel.Count(); ++i) {
            const TPersonelBilgisi &p = d->Personel.Items(i);
            if (!sayilir(p))
                continue;
            const int tur = PersonelMuhtasarTuru(p);
            // This check protects the array index below. The person is noted with firm, branch and
            // kind and left out of the sums and the vouchers.
            if (tur < kIlkMuhtasarTuru || tur > kSonMuhtasarTuru) {
                fDisaridaKalanlar << QStringLiteral("%1/%2: %3 (%4)").arg(firmaKodu, sube, p.AdiSoyadi).arg(tur);
                continue;
            }
            TMuhtasarTurToplami &t = turler[size_t(tur - kIlkMuhtasarTuru)];
            const TUcretBordrosu &b = p.Bordro;
            ++t.Adet;
            t.Gun += b.GunSayisi;
            t.GelirVergisi += ReeldenTutar(b.GV);
            t.GVMatrahi += ReeldenTutar(b.GVMatrahi);
            // The premium total holds the employer's and the employee's shares together, with
            // unemployment insurance, as it is credited to one account.
            t.PrimToplami += ReeldenTutar(b.SSKPrimiIsveren + b.IssizlikIsveren + b.SSKPrimiIsci + b.IssizlikIsci);
            t.DamgaVergisi += ReeldenTutar(b.DV);
            t.AsgariGecimIndirimi += ReeldenTutar(b.AsgariGecimIndirimi);
            // the payslip's net to be paid has the pension deduction taken off already
            t.Net += ReeldenTutar(b.NetUcret);
            t.BES += ReeldenTutar(b.BesKesintiTutari);
        }
        const Currency vergiIndirimi = ReeldenTutar(d->VergiIndirimiToplami());
        int toplamAdet = 0, ozetAdet = 0;
        for (int tur = kIlkMuhtasarTuru; tur <= kSonMuhtasarTuru; ++tur) {
            const int adet = turler[size_t(tur - kIlkMuhtasarTuru)].Adet;
            toplamAdet += adet;
            if (tur == 11 || tur == 12 || tur == 14 || tur == 19)
                ozetAdet += adet;
        }

        // the integration number of each row kept: the stored row's under its key, else a new one
        bool numaraYok = false;
        // Reusing the stored number lets a repeated run address the voucher of the previous one.
        // numaraYok stays true once a new number could not be had, so a single check after the
        // last request is enough.
        const auto numara = [&](int taban) {
            TMuhtasarKaydi k;
            if (MuhtasarBordroKaydiBul(firmaKodu, yil, sube, anahtar(taban, ay), k) && k.EntegreKodu > Currency())
                return k.EntegreKodu;
            const Currency n = BuroEntegreNumarasiAl(baglam);
            numaraYok = numaraYok || n <= Currency();
            return n;
        };
        std::array<Currency, 10> numaralar{};
        // the vouchers of kinds that lost their persons, read before their rows go
        std::map<int, Currency> eskiFisler;
        for (int tur = kIlkMuhtasarTuru; tur <= kSonMuhtasarTuru; ++tur) {
            const size_t i = size_t(tur - kIlkMuhtasarTuru);
            if (turler[i].Adet > 0) {
                numaralar[i] = numara(anahtarTabani(tur));
            } else {
                TMuhtasarKaydi k;
                if (MuhtasarBordroKaydiBul(firmaKodu, yil, sube, anahtar(anahtarTabani(tur), ay), k) &&
                    k.EntegreKodu > Currency())
                    eskiFisler[tur] = k.EntegreKodu;
            }
        }
        const Currency vergiIndirimiNo = vergiIndirimi > Currency() ? numara(kVergiIndirimiTabani) : Currency();
        const Currency ozetNo = toplamAdet > 0 ? numara(kBordroOzetiTabani) : Currency();
        // Checked before the first voucher is saved, so a branch without numbers is left as it
        // was.
        if (numaraYok) {
            bildir(kHataBasligi, QStringLiteral("\"%1\" kodlu firmanın \"%2\" şubesi için entegrasyon numarası "
                                                "alınamadı; firmanın %3 yılı kaydı yok.")
                                     .arg(firmaKodu, sube)
                                     .arg(yil));
            sonuc = false;
            continue;
        }

        // one voucher per kind with persons
        TFisKurucu kurucu{baglam, *d, sube, defter, mesajGonder};
        TEntegrasyon e(baglam);
        for (int tur = kIlkMuhtasarTuru; tur <= kSonMuhtasarTuru; ++tur) {
            const size_t i = size_t(tur - kIlkMuhtasarTuru);
            if (turler[i].Adet == 0)
                continue;
            // Must run before the rows are built below, since it puts the gross and the two
            // employer sums into turler.
            kurucu.kur(e, tur, turler[i], numaralar[i]);
            kurucu.kaydet(e, tur);
        }

        // the branch's rows, in one transaction
        QList<TMuhtasarBordroSatiri> yaz;
        // Each key of the branch's month ends up either in yaz or in sil, so a second run leaves
        // no row behind for a total that has become zero or a kind that has lost its persons.
        QList<Currency> sil;
        if (vergiIndirimi > Currency()) {
            TMuhtasarBordroSatiri r;
            r.Tarih = son;
            r.AlanNo = 290;
            r.Stopaj = vergiIndirimi;
            r.Entegre2 = anahtar(kVergiIndirimiTabani, ay);
            r.EntegreKodu = vergiIndirimiNo;
            yaz << r;
        } else {
            sil << anahtar(kVergiIndirimiTabani, ay);
        }
        // Sums for the summary row cover kinds 11, 12, 14 and 19. With gross pay of 1000 in kind
        // 11, 2000 in kind 12 and 500 in kind 15, the summary shows 3000.
        Currency ozetBrut, ozetDamga;
        for (int tur = kIlkMuhtasarTuru; tur <= kSonMuhtasarTuru; ++tur) {
            const size_t i = size_t(tur - kIlkMuhtasarTuru);
            const TMuhtasarTurToplami &t = turler[i];
            if (t.Adet == 0) {
                sil << anahtar(anahtarTabani(tur), ay);
                continue;
            }
            if (tur == 11 || tur == 12 || tur == 14 || tur == 19) {
                ozetBrut += t.Brut;
                ozetDamga += t.DamgaVergisi;
            }
            TMuhtasarBordroSatiri r;
            r.Tarih = son;
            r.AlanNo = tur;
            r.Brut = t.Brut;
            r.Stopaj = t.GelirVergisi;
            r.IsverenHissesi = t.IsverenHissesi;
            r.IssizlikIsveren = t.IssizlikIsveren;
            r.SgkPrimi = t.PrimToplami;
            r.Net = t.Net;
            r.Damga = t.DamgaVergisi;
            r.IsciSayisi = t.Adet;
            r.GunSayisi = qint32(t.Gun);
            r.GVMatrahi = t.GVMatrahi;
            r.GVMatrahiYaz = true;
            r.Entegre2 = anahtar(anahtarTabani(tur), ay);
            r.EntegreKodu = numaralar[i];
            yaz << r;
        }
        if (ozetAdet > 0) {
            TMuhtasarBordroSatiri r;
            r.Tarih = son;
            r.AlanNo = 302;
            r.Brut = ozetBrut;
            // In this row the Stopaj field carries the stamp tax, not the income tax as in the
            // rows of the kinds.
            r.Stopaj = ozetDamga;
            r.Entegre2 = anahtar(kBordroOzetiTabani, ay);
            r.EntegreKodu = ozetNo;
            yaz << r;
        } else {
            sil << anahtar(kBordroOzetiTabani, ay);
        }
        QString hata;
        // If the rows cannot be written, the pass ends here and the vouchers of emptied kinds are
        // left alone.
        if (!MuhtasarBordroKayitlariniYaz(firmaKodu, yil, sube, yaz, sil, &hata)) {
            bildir(kHataBasligi, hata);
            sonuc = false;
            continue;
        }

        // a kind emptied since the last run loses its voucher
        if (defter == 1 || defter == 2) {
            // The old voucher is identified by its number together with book type, voucher type
            // and special code, so these must be the values kur gives when creating one. A failed
            // deletion is reported and the remaining ones are still tried.
            for (const auto &[tur, no] : eskiFisler) {
                TEntegrasyon s(baglam);
                s.HataUyarisi = false;
                s.DefterTipi = defter == 1 ? edtMuhasebe : edtIsletme;
                s.FisTipi = defter == 1 ? eftMahsup : eftGider;
                s.EntegreNo = no;
                s.OzelFisKodu = kBordroOzelFisKodu;
                if (!s.FisSil())
                    bildir(QStringLiteral("DİKKAT !"),
                           QStringLiteral("[%1] Muhtasar koduna ilişkin gereksiz entegre kaydı kaldırılamadı.").arg(tur));
            }
        }
    }
    // Told once, after the last branch; persons left out do not make the result false.
    if (!fDisaridaKalanlar.isEmpty())
        bildir(QStringLiteral("DİKKAT !"),
               QStringLiteral("Muhtasar ücret türü 11 ile 20 arasında olmayan personel entegreye alınmadı:\n%1")
                   .arg(fDisaridaKalanlar.join(u'\n')));
    return sonuc;
}

// Returns how many firms were gone through, which after a cancellation is less than the list
// holds.
int TBordroEntegrasyonu::TumFirmalariEntegreEt(qint32 yil, const QDate &donem, const std::function<bool()> &iptal,
                                               const std::function<void(const QString &, int, int)> &ilerleme)
{
    struct TFirma
    {
        QString Kod, Ad;
    };
    QList<TFirma> firmalar;
    {
        // The list is read completely and the query released at the end of this block, before the
        // first firm is posted.
        std::unique_ptr<TSorguCalistir> r = FirmaListesiniAc(yil, 0, fBaglam.KullaniciKodu, donem);
        for (r->First(); !r->Eof(); r->Next())
            firmalar << TFirma{r->FieldByName(QStringLiteral("FIRMA_KODU")).toString().trimmed(),
                               r->FieldByName(QStringLiteral("LISTE_ADI")).toString()};
    }
    QStringList disarida;
    int sayi = 0;
    for (int i = 0; i < firmalar.size(); ++i) {
        // Cancelling takes effect between firms, so a firm already begun is finished and earlier
        // ones stay posted.
        if (iptal && iptal())
            break;
        BordroyuEntegreEt(firmalar[i].Kod, yil, donem);
        disarida << fDisaridaKalanlar;
        ++sayi;
        // Progress is given after the firm is done and counts from 1: with three firms it reports
        // 1, 2 and 3 of 3.
        if (ilerleme)
            ilerleme(firmalar[i].Ad, i + 1, int(firmalar.size()));
    }
    // Replaces the last firm's list with the one collected over the run, also after a
    // cancellation.
    fDisaridaKalanlar = disarida;
    return sayi;
}

} // namespace Bordro
