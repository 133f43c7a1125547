/*
 * Renumbers the entries of one or more voucher series of a firm's year so that their numbers run
 * without gaps in date and voucher-number order. A plan is computed first by comparing stored
 * numbers with the new ones; nothing is copied or written when it is refused or finds no
 * difference. Otherwise a backup of the firm's year must succeed before the plan is computed again
 * inside the write transaction and the changed entries are written. Notification and the log row
 * follow the commit, so a failing log cannot undo the numbering. The journal entry point only
 * prepares a single series and hands it to the general routine.
 */
#include "ledger/YevmiyeNumaralandirmaMotoru.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/yedek/FirmaYedek.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisBildirici.h"
#include "ledger/YevmiyeDefteri.h"

#include <QDateTime>
#include <QDir>

#include <vector>

namespace {

// An entry of a series as stored: its date and voucher number, the lowest and highest number its header and lines
// carry (0 for none), and the number it is given.
struct TMadde
{
    QDate Tarih;
    Currency FisNo;
    qint64 EnKucuk = 0, EnBuyuk = 0, Yeni = 0;
    // Both ends must equal the new number. With a header at 0 and lines at 7, an entry due to get
    // 7 has EnKucuk 0 and EnBuyuk 7, so it still counts as changed and its header is filled in.
    bool Degisir() const { return EnKucuk != Yeni || EnBuyuk != Yeni; }
};

// The entries in date, then voucher-number order, each with the number it is to take. The entries are those of the
// lines, as the books print them; a header counts with the lines of its date and number.
std::vector<TMadde> maddeleriOku(TVeritabani *vt, TTransaction &t, const TNumaraSerisi &s, const QString &firma,
                                 qint32 yil)
{
    const bool muhasebe = s.Defter != edtIsletme;
    const QString alan = muhasebe ? QStringLiteral("YEVMIYE_NO") : QStringLiteral("SIRALI_FIS_NO");
    const QString liste = muhasebe ? QStringLiteral("PEL_MUH_FIS_LISTESI") : QStringLiteral("PEL_ISL_FIS_LISTESI");
    const QString satirlar = muhasebe ? QStringLiteral("PEL_MUH_FIS") : QStringLiteral("PEL_ISL_FIS");
    const QString tur = muhasebe ? QString() : QStringLiteral(" AND FIS_TURU=:TUR");
    TSorgu q(vt, &t);
    // The lines decide which entries exist: a header joins the group only through the EXISTS test,
    // so a header without lines takes no number. UNION ALL feeds header and line numbers into the
    // same MIN and MAX, and COALESCE turns a missing number into 0 so that it is not skipped by
    // them.
    q.SetSQL(QStringLiteral("SELECT TARIH, FIS_NO, MIN(COALESCE(MADDE_NO, 0)), MAX(COALESCE(MADDE_NO, 0)) FROM ("
                            "SELECT TARIH, FIS_NO, %1 AS MADDE_NO FROM %3 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL%4 "
                            "UNION ALL SELECT L.TARIH, L.FIS_NO, L.%1 FROM %2 L WHERE L.FIRMA_KODU=:FIRMA AND "
                            "L.YIL=:YIL%5 AND EXISTS (SELECT 1 FROM %3 F WHERE F.FIRMA_KODU=L.FIRMA_KODU AND "
                            "F.YIL=L.YIL AND F.TARIH=L.TARIH AND F.FIS_NO=L.FIS_NO%6)) "
                            "GROUP BY TARIH, FIS_NO ORDER BY TARIH, FIS_NO")
                 .arg(alan, liste, satirlar, tur, muhasebe ? QString() : QStringLiteral(" AND L.FIS_TURU=:TUR"),
                      muhasebe ? QString() : QStringLiteral(" AND F.FIS_TURU=L.FIS_TURU")));
    q.ParamByName(QStringLiteral("FIRMA")).SetValue(firma);
    q.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    if (!muhasebe)
        q.ParamByName(QStringLiteral("TUR")).SetValue(s.FisTuru);
    q.ExecQuery();
    std::vector<TMadde> maddeler;
    // Numbers follow the row order alone, whatever is stored. With IlkNumara 501 and three entries
    // they become 501, 502 and 503, so the ORDER BY above is what fixes the result.
    qint64 no = s.IlkNumara;
    for (; !q.Eof(); q.Next())
        maddeler.push_back({q.Value(0).toDate(), DegeriParayaCevir(q.Value(1)), q.Value(2).toLongLong(),
                            q.Value(3).toLongLong(), no++});
    q.Close();
    return maddeler;
}

struct TPlan
{
    // One element per requested series, in the same order as the list given to planla; the writing
    // loop pairs the two by index.
    std::vector<std::vector<TMadde>> Seriler;
    int MaddeSayisi = 0, Degisen = 0;
};

// Reads every series and refuses a change inside the locked period; the refusal's message in hata.
bool planla(TVeritabani *vt, TTransaction &t, const QList<TNumaraSerisi> &seriler, const QString &firma, qint32 yil,
            TPlan &plan, QString &hata)
{
    // The same plan object is filled twice in a run, so the earlier entries and counts must go
    // first.
    plan = {};
    const QDate kilit = DonemKilitTarihi(firma, yil);
    for (const TNumaraSerisi &s : seriler) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // elements.
        auto &m = plan.Seriler.emplace_back(maddeleriOku(vt, t, s, firma, yil));
        plan.MaddeSayisi += int(m.size());
        for (const TMadde &x : m) {
            if (!x.Degisir())
                continue;
            ++plan.Degisen;
            // The lock day itself is locked. An entry in the locked period that keeps its number
            // does not stop the run; the first one that would change does, leaving the plan
            // incomplete.
            if (kilit.isValid() && x.Tarih <= kilit) {
                hata = DonemKilidiMesaji(kilit);
                return false;
            }
        }
    }
    return true;
}

// Passes on only the entries that differ, so untouched vouchers are not rewritten.
QList<TFisSiraNumarasi> degisenler(const std::vector<TMadde> &maddeler)
{
    QList<TFisSiraNumarasi> l;
    for (const TMadde &m : maddeler)
        if (m.Degisir())
            l.append({m.Tarih, m.FisNo, qint32(m.Yeni)});
    return l;
}

TNumaralandirmaSonucu hataSonucu(const QString &hata)
{
    TNumaralandirmaSonucu r;
    r.Hata = hata;
    return r;
}

} // namespace

// The stamp goes in before the extension and runs down to milliseconds, so repeated runs get
// separate backup names.
QString NumaralandirmaYedegiAdi(const QString &FirmaKodu, qint32 Yil)
{
    QString ad = FirmaYedegiVarsayilanAdi(FirmaKodu.trimmed(), Yil);
    ad.insert(ad.lastIndexOf(u'.'),
              QStringLiteral("_NUMARA_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz")));
    return QDir(FirmaYedekKlasoru()).filePath(ad);
}

TNumaralandirmaSonucu FisSerileriniNumaralandir(const QString &FirmaKodu, qint32 Yil,
                                                const QList<TNumaraSerisi> &Seriler, const QString &IslemTuru,
                                                const QString &YedekDosyasi)
{
    const QString firma = FirmaKodu.trimmed();
    if (firma.isEmpty() || Yil < 1900)
        return hataSonucu(QStringLiteral("Numaralandırma için firma ve çalışma yılı seçilmelidir."));
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        return hataSonucu(QStringLiteral("Veritabanı bağlantısı yok."));
    TNumaralandirmaSonucu sonuc;
    try {
        TPlan plan;
        {
            // a refused or needless run takes no copy
            TTransaction t(vt, {QStringLiteral("read"), QStringLiteral("concurrency")});
            // This pass only reads, so its transaction is rolled back whatever the outcome, and it
            // is closed before the backup starts.
            const bool tamam = planla(vt, t, Seriler, firma, Yil, plan, sonuc.Hata);
            t.Rollback();
            if (!tamam)
                return sonuc;
        }
        sonuc.MaddeSayisi = plan.MaddeSayisi;
        // Success without a backup: YedekDosyasi stays unset in the result.
        if (plan.Degisen == 0) {
            sonuc.Tamam = true;
            return sonuc;
        }
        const QString dosya = YedekDosyasi.isEmpty() ? NumaralandirmaYedegiAdi(firma, Yil) : YedekDosyasi;
        const TFirmaYedekSonucu yedek = FirmaYiliniYedekle(firma, Yil, dosya);
        if (!yedek)
            return hataSonucu(QStringLiteral("Numaralandırmadan önce firma yedeği alınamadı: ") + yedek.Hata);
        // Recorded before the write, so a result that reports a later failure still names the
        // backup taken.
        sonuc.YedekDosyasi = dosya;

        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            // read again under the write: a voucher saved since the copy is numbered too
            if (!planla(vt, t, Seriler, firma, Yil, plan, sonuc.Hata)) {
                t.Rollback();
                return sonuc;
            }
            // All series are written in one transaction: either every series gets its new numbers
            // or none does.
            for (int i = 0; i < Seriler.size(); ++i)
                FisSiraNumaralariniYaz(*vt, t, Seriler[i].Defter, firma, Yil, Seriler[i].FisTuru,
                                       degisenler(plan.Seriler[size_t(i)]));
            t.Commit();
            // Several series can share a book, so the books are gathered without repeats and each
            // is announced once, after the commit has made the new numbers visible to other
            // readers.
            QList<TEntegrasyonDefterTipi> defterler;
            for (const auto &seri : std::as_const(Seriler))
                if (!defterler.contains(seri.Defter))
                    defterler << seri.Defter;
            for (TEntegrasyonDefterTipi d : std::as_const(defterler))
                TFisBildirici::Nesne().Bildir(d, firma, Yil);
        } catch (...) {
            t.SessizGeriAl();
            throw;
        }
        // The counts come from the second plan, the one actually written, which can differ from
        // the first. Tamam must be set before logging, because the handler below uses it to tell a
        // lost log row from a failed numbering.
        sonuc.MaddeSayisi = plan.MaddeSayisi;
        sonuc.Degisen = plan.Degisen;
        sonuc.Tamam = true;

        TKayitGunluguBilgisi g;
        g.Yil = Yil;
        g.FirmaKodu = firma;
        g.Operasyon = kgiDegisiklik;
        g.IslemTuru = IslemTuru;
        g.Aciklama =
            QStringLiteral("%1 maddeden %2 maddenin numarası değişti.").arg(plan.MaddeSayisi).arg(plan.Degisen);
        g.IslemTarihi = QDate::currentDate();
        KayitGunlugunuYaz(g);
    } catch (const TVeritabaniHatasi &e) {
        // the numbers stand once committed; only the log row is lost then
        if (sonuc.Tamam)
            return sonuc;
        sonuc.Hata = QStringLiteral("Numaralandırma yapılamadı : ") + e.Mesaj();
    }
    return sonuc;
}

TNumaralandirmaSonucu YevmiyeMaddeleriniNumaralandir(const QString &FirmaKodu, qint32 Yil, const QString &YedekDosyasi)
{
    TNumaraSerisi s;
    s.Defter = edtMuhasebe;
    const QString firma = FirmaKodu.trimmed();
    // For an empty firm or a year before 1900 the lookup is skipped and the call goes on, so that
    // the general routine refuses it with its own message.
    if (!firma.isEmpty() && Yil >= 1900) {
        const qint32 tasdik = TasdikliYevmiyeBaslangici(firma, Yil);
        // A certified start of 501 makes the first entry 501; with none recorded the lookup gives
        // 0 and counting starts at 1.
        s.IlkNumara = tasdik > 0 ? tasdik : 1;
    }
    return FisSerileriniNumaralandir(FirmaKodu, Yil, {s}, QStringLiteral("Yevmiye Maddeleri Numaralandır"),
                                     YedekDosyasi);
}
