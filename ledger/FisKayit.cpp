/*
 * Loads, splits, checks, writes and deletes ledger vouchers, each being one header row plus line
 * rows tied to it by year, firm and voucher number. A save works on a list of parts: the split
 * turns one voucher into parts, the check returns messages for that list, and the write stores the
 * list in one transaction. The write does not repeat the check, so it has to run first and come
 * back empty. Record id 0 marks a part that still needs a header and numbers; a positive id means
 * an existing voucher is rewritten under its stored numbers. Database errors leave the write and
 * the delete as exceptions after the rollback.
 */
#include "ledger/FisKayit.h"
#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/Numaralar.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <memory>

// Supplies the highest voucher total the user may post. Both an unset function and an empty result
// mean no limit.
std::function<std::optional<double>()> MuhasebeFisTutarYetkisi;

using namespace FisOrtak;

namespace {

QString tutarMetni(Currency c)
{
    return SayiyiBicimleYaz(QStringLiteral("#,##0.00"), c.Ondalik());
}

// A line without a document date counts under the voucher's date. The split relies on this for the
// period as well as for the date of a part.
QDate satirTarihi(const TMuhFis &fis, const TMuhFisSatiri &s)
{
    return s.BelgeTarihi.isValid() ? s.BelgeTarihi : fis.Tarih;
}

// Detail accounts of the firm's chart: the code stored and no account below it. One look-up per code.
class THesapDenetimi
{
public:
    THesapDenetimi(const QString &firma, qint32 yil) : fFirma(firma), fYil(yil) {}

    // Only hdMuavin lets a line be posted; MuhasebeFisiHatalari turns the other two into messages.
    enum TSonuc { hdTanimsiz, hdUstHesap, hdMuavin };

    TSonuc Denetle(const QString &kod)
    {
        // Results are kept for the life of the object, so later changes to the chart go unnoticed.
        // The object should therefore live no longer than one check.
        auto it = fSonuclar.constFind(kod);
        if (it != fSonuclar.constEnd())
            return *it;
        // Created at the first code that needs a look-up and then reused with new parameters, so a
        // voucher without usable codes never touches the database here.
        if (!fSorgu) {
            TVeritabani *vt = Veritabani();
            fSorgu = std::make_unique<TSorgu>(vt, vt->DefaultTransaction());
            fSorgu->SetSQL("SELECT HESAP_KODU FROM PEL_MUH_HESAP_PLANI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND "
                           "HESAP_KODU STARTING WITH :KOD");
        }
        fSorgu->ParamByName("YIL").SetValue(fYil);
        fSorgu->ParamByName("FIRMA").SetValue(fFirma);
        fSorgu->ParamByName("KOD").SetValue(kod);
        fSorgu->ExecQuery();
        bool var = false, alt = false;
        for (; !fSorgu->Eof() && !alt; fSorgu->Next()) {
            if (fSorgu->Value(0).toString().trimmed() == kod)
                var = true;
            else
                alt = true;
        }
        // Closed after each look-up because the same query object is run again for the next code.
        fSorgu->Close();
        const TSonuc sonuc = !var ? hdTanimsiz : alt ? hdUstHesap : hdMuavin;
        fSonuclar.insert(kod, sonuc);
        return sonuc;
    }

private:
    QString fFirma;
    qint32 fYil;
    QHash<QString, TSonuc> fSonuclar;
    std::unique_ptr<TSorgu> fSorgu;
};

// Binds what the header INSERT and UPDATE have in common, so both statements must keep all of
// these parameter names. KUL and ZAMAN land in the creator columns on insert and in the
// last-editor columns on update. The caller adds the rest: ID for the update, FISNO and SIRA for
// the insert.
void baslikParametreleri(TSorgu &s, const TMuhFis &p, const QString &firma, qint32 yil)
{
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firma);
    s.ParamByName("TARIH").SetValue(p.Tarih);
    s.ParamByName("ACIKLAMA").SetValue(p.Aciklama.trimmed().left(50));
    s.ParamByName("FISTURU").SetValue(p.FisTuru);
    // The debit total stands for the whole voucher; it equals the credit total once the check has
    // passed.
    s.ParamByName("TOPLAM").SetValue(Para(p.BorcToplami()));
    s.ParamByName("BTIP").SetValue(p.BelgeTipi);
    // Without a document type the description is stored as null, even if text was left in the
    // field.
    s.ParamByName("BADI").SetValue(p.BelgeTipi ? QVariant(p.BelgeTipiAciklama.left(30)) : QVariant());
    s.ParamByName("KUL").SetValue(AktifKullanici.KullaniciKodu.left(35));
    s.ParamByName("ZAMAN").SetValue(QDateTime::currentDateTime());
}

} // namespace

// A line with neither account nor amount is blank even when it has a description, document number
// or quantity; MuhasebeFisiniBol drops such lines. An amount without an account is not blank, so
// it reaches the check and is reported there.
bool TMuhFisSatiri::Bos() const
{
    return HesapKodu.trimmed().isEmpty() && Borc == Currency() && Alacak == Currency();
}

// Summed in Currency rather than double, because the check compares debit and credit with plain
// equality and rounding noise would make a balanced voucher fail.
Currency TMuhFis::BorcToplami() const
{
    Currency t;
    for (const TMuhFisSatiri &s : Satirlar)
        t += s.Borc;
    return t;
}

Currency TMuhFis::AlacakToplami() const
{
    Currency t;
    for (const TMuhFisSatiri &s : Satirlar)
        t += s.Alacak;
    return t;
}

// A positive id decides and fisNo is then ignored; otherwise the voucher is looked up by number.
// Returns false when no header matches, leaving fis untouched.
bool MuhasebeFisiniOku(TMuhFis &fis, qint32 id, Currency fisNo, const QString &firmaKodu, qint32 yil)
{
    TVeritabani *vt = Veritabani();
    TSorgu h(vt, vt->DefaultTransaction());
    h.SetSQL(QStringLiteral("SELECT ID, FIS_NO, YEVMIYE_NO, TARIH, FIS_TURU, ACIKLAMA, BELGE_TIPI, "
                            "BELGE_TIPI_ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND ") +
             (id > 0 ? QStringLiteral("ID=:ID") : QStringLiteral("FIS_NO=:FISNO")));
    h.ParamByName("YIL").SetValue(yil);
    h.ParamByName("FIRMA").SetValue(firmaKodu);
    // The statement contains just one of the two parameters, so the binding has to follow the same
    // test as the SQL text above.
    if (id > 0)
        h.ParamByName("ID").SetValue(id);
    else
        h.ParamByName("FISNO").SetValue(Para(fisNo));
    h.ExecQuery();
    if (h.Eof())
        return false;
    // Collected in a local voucher and copied out at the end, so an exception while reading the
    // lines does not leave the caller with half a voucher.
    TMuhFis f;
    f.ID = h.Value(0).toInt();
    f.FisNo = ParaOku(h.Value(1));
    f.YevmiyeNo = h.Value(2).toInt();
    f.Tarih = TarihDegeriOku(h.Value(3));
    f.FisTuru = h.Value(4).toInt();
    f.Aciklama = Metin(h.Value(5));
    f.BelgeTipi = h.Value(6).toInt();
    f.BelgeTipiAciklama = Metin(h.Value(7));
    h.Close();

    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL("SELECT HESAP_KODU, ACIKLAMA, BELGE_NO, BELGE_TARIHI, VERGI_TC_NO, BORC, ALACAK, MIKTAR, DOVIZ_MIKTAR, "
             "DOVIZ_KODU, URUN_KODU, GCB_TESCIL_NO, GGB_TESCIL_NO FROM PEL_MUH_FIS WHERE YIL=:YIL AND "
             "FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO ORDER BY ID");
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FIRMA").SetValue(firmaKodu);
    // Lines carry no header id, so they are found by the number just read from the header, which
    // also works when the caller passed only an id.
    s.ParamByName("FISNO").SetValue(Para(f.FisNo));
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        TMuhFisSatiri m;
        m.HesapKodu = Metin(s.Value(0));
        m.Aciklama = Metin(s.Value(1));
        m.BelgeNo = Metin(s.Value(2));
        m.BelgeTarihi = TarihDegeriOku(s.Value(3));
        m.VergiNo = Metin(s.Value(4));
        m.Borc = ParaOku(s.Value(5));
        m.Alacak = ParaOku(s.Value(6));
        m.Miktar = s.Value(7).toDouble();
        m.DovizMiktar = s.Value(8).toDouble();
        m.DovizKodu = Metin(s.Value(9));
        m.UrunKodu = Metin(s.Value(10));
        m.GcbTescilNo = Metin(s.Value(11));
        m.GgbTescilNo = Metin(s.Value(12));
        f.Satirlar << m;
    }
    s.Close();
    fis = f;
    return true;
}

// Builds the key that decides which lines stay together: lines with equal keys form one part. A
// line with no date of its own in a voucher without a date gets the empty key, as does any setting
// outside 1 to 4.
QString FisBolmeDonemi(const TMuhFis &fis, const TMuhFisSatiri &satir, int bolmeAyari)
{
    const QDate d = satirTarihi(fis, satir);
    if (!d.isValid())
        return QString();
    const QString ay = d.toString(QStringLiteral("yyyyMM"));
    switch (bolmeAyari) {
    case 1:
        // Thirds of a month: 10 March 2024 gives 2024031, 11 March gives 2024032, and 21 to 31
        // March give 2024033.
        return ay + QString::number(d.day() <= 10 ? 1 : d.day() <= 20 ? 2 : 3);
    case 2:
        // Monday to Sunday, cut at the month's end
        return ay + u'-' + d.addDays(1 - d.dayOfWeek()).toString(QStringLiteral("yyyyMMdd"));
    case 3:
        return d.toString(QStringLiteral("yyyyMMdd"));
    case 4:
        // One part per document number and month; the same number used in two months gives two
        // parts, and lines without a number share one part per month.
        return ay + u'-' + satir.BelgeNo.trimmed();
    default:
        return QString();
    }
}

// Returns at least one part. Blank lines are removed in every mode, and at most one part keeps the
// original record id, so saving a split voucher updates that one and inserts the others.
QList<TMuhFis> MuhasebeFisiniBol(const TMuhFis &fis, int bolmeAyari)
{
    TMuhFis tum = fis;
    tum.Satirlar.clear();
    for (const TMuhFisSatiri &s : fis.Satirlar)
        if (!s.Bos())
            tum.Satirlar << s;
    // Without a split the single part keeps id, numbers and date of the original.
    if (bolmeAyari < 1 || bolmeAyari > 4)
        return {tum};

    // Parts in the order their periods first appear, then sorted by date.
    QList<QString> sira;
    // The hash has no order of its own; sira remembers the order in which the keys appeared.
    QHash<QString, TMuhFis> parcalar;
    for (const TMuhFisSatiri &s : std::as_const(tum.Satirlar)) {
        const QString donem = FisBolmeDonemi(fis, s, bolmeAyari);
        auto it = parcalar.find(donem);
        if (it == parcalar.end()) {
            // Copying the whole voucher hands type, description and document type on to each part.
            // Id and numbers are then cleared, otherwise several parts would claim the same stored
            // record.
            TMuhFis p = tum;
            p.ID = 0;
            p.FisNo = Currency();
            p.YevmiyeNo = 0;
            p.Satirlar.clear();
            p.Tarih = satirTarihi(fis, s);
            it = parcalar.insert(donem, p);
            sira << donem;
        }
        it->Satirlar << s;
        const QDate d = satirTarihi(fis, s);
        // A part is dated by its earliest line: lines of 14, 12 and 18 March in one part give 12
        // March.
        if (d.isValid() && (!it->Tarih.isValid() || d < it->Tarih))
            it->Tarih = d;
    }
    // With blank lines only, the voucher is still returned without lines, so that the check can
    // report the missing lines.
    if (sira.isEmpty())
        return {tum};
    // The part of the voucher's own date keeps its record and numbers, and its date.
    TMuhFisSatiri kendi;
    // The empty line has no document date, so its key is that of the voucher's own date.
    const QString kendiDonemi = FisBolmeDonemi(fis, kendi, bolmeAyari);
    // If no line falls into the voucher's own period, the part that appeared first inherits the
    // record. Splitting by document number always takes the first part, since a voucher date names
    // no document.
    const QString sahip = parcalar.contains(kendiDonemi) && bolmeAyari != 4 ? kendiDonemi : sira.first();
    TMuhFis &asil = parcalar[sahip];
    asil.ID = fis.ID;
    asil.FisNo = fis.FisNo;
    asil.YevmiyeNo = fis.YevmiyeNo;
    // The voucher's date replaces the earliest line date only when the owning part lies in the
    // voucher's period; elsewhere it would move the part out of its own period.
    if (sahip == kendiDonemi && fis.Tarih.isValid())
        asil.Tarih = fis.Tarih;
    QList<TMuhFis> sonuc;
    for (const QString &d : std::as_const(sira))
        sonuc << parcalar.value(d);
    // Parts that need new numbers are numbered in list order when written, so sorting by date
    // makes the numbers follow the dates. The stable sort keeps parts of equal date in order of
    // appearance.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const TMuhFis &a, const TMuhFis &b) { return a.Tarih < b.Tarih; });
    return sonuc;
}

// Collects every problem instead of stopping at the first, so the user can correct them together.
// An empty list means the parts may be written. General problems are held as flags and so are
// reported once, however many lines cause them.
QStringList MuhasebeFisiHatalari(const QList<TMuhFis> &parcalar, const QString &firmaKodu, qint32 yil)
{
    QStringList hatalar;
    int satirSayisi = 0;
    bool tarihYok = false, yilDisi = false, negatif = false, dengesiz = false;
    QStringList hesapHatalari;
    Currency enYuksek;
    THesapDenetimi denetim(firmaKodu, yil);
    for (const TMuhFis &p : parcalar) {
        if (!p.Tarih.isValid())
            tarihYok = true;
        else if (p.Tarih.year() != yil)
            yilDisi = true;
        for (const TMuhFisSatiri &s : p.Satirlar) {
            ++satirSayisi;
            const QString kod = s.HesapKodu.trimmed();
            QString hata;
            if (kod.isEmpty())
                hata = QStringLiteral("Tanımlanmamış hesap kodu var.");
            else if (kod.size() > 20)
                hata = QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(kod);
            else
                switch (denetim.Denetle(kod)) {
                case THesapDenetimi::hdTanimsiz:
                    hata = QStringLiteral("%1 : Hesap planında tanımlı değil.").arg(kod);
                    break;
                case THesapDenetimi::hdUstHesap:
                    hata = QStringLiteral("%1 : Alt hesabı olan hesaba kayıt yapılamaz.").arg(kod);
                    break;
                case THesapDenetimi::hdMuavin:
                    break;
                }
            // The same wrong account on ten lines gives one message.
            if (!hata.isEmpty() && !hesapHatalari.contains(hata))
                hesapHatalari << hata;
            // Negative amounts are refused on their own, because two of them could still balance
            // each other.
            if (s.Borc < Currency() || s.Alacak < Currency() || s.Miktar < 0)
                negatif = true;
        }
        const Currency borc = p.BorcToplami(), alacak = p.AlacakToplami();
        // Each part must balance by itself, and a total of zero is refused too. With a debit of
        // 100.00 on 10 March and a credit of 100.00 on 11 March, the voucher balances as a whole,
        // but a split into ten-day periods leaves two parts that do not.
        if (!p.Satirlar.isEmpty() && (borc != alacak || borc == Currency()))
            dengesiz = true;
        // The limit is compared with the largest side of any single part, not with the sum of the
        // parts: parts of 400 and 700 count as 700.
        enYuksek = std::max(enYuksek, std::max(borc, alacak));
    }
    if (tarihYok)
        hatalar << QStringLiteral("-> Fiş Tarihi Tanımsız");
    if (yilDisi)
        hatalar << QStringLiteral("-> Fiş Tarihi Çalışılan Yıl Dışında");
    if (satirSayisi == 0)
        hatalar << QStringLiteral("-> Fiş Satırı Yok");
    if (!hesapHatalari.isEmpty())
        hatalar << QStringLiteral("-> Hesap Kodu Hatası") << hesapHatalari;
    if (negatif)
        hatalar << QStringLiteral("-> Negatif Değer İçeriyor");
    if (dengesiz) {
        hatalar << QStringLiteral("-> Fiş Toplamı Hatalı");
        // After a split the user sees only one voucher on screen, so the parts that do not balance
        // are named by date with both totals.
        if (parcalar.size() > 1)
            for (const TMuhFis &p : parcalar)
                if (p.BorcToplami() != p.AlacakToplami())
                    hatalar << QStringLiteral("%1 tarihli bölüm : Borç %2, Alacak %3")
                                   .arg(TarihiKisaMetneCevir(p.Tarih), tutarMetni(p.BorcToplami()),
                                        tutarMetni(p.AlacakToplami()));
    }
    if (MuhasebeFisTutarYetkisi) {
        const std::optional<double> sinir = MuhasebeFisTutarYetkisi();
        if (sinir && enYuksek > Currency::Ondalikli(*sinir))
            hatalar << QStringLiteral("-> Fiş Tutarı Yetkinizi Aşıyor")
                    << QStringLiteral("İşlenebilecek En Yüksek Fiş Tutarı : %1")
                           .arg(tutarMetni(Currency::Ondalikli(*sinir)));
    }
    return hatalar;
}

// Stores all parts or none. On success parcalar comes back with the record ids and numbers given;
// when an exception leaves the function it is unchanged. ilerleme may be empty, otherwise it is
// called after each line with the lines written so far and the total.
void MuhasebeFisleriniYaz(QList<TMuhFis> &parcalar, const QString &firmaKodu, qint32 yil,
                          const std::function<void(int, int)> &ilerleme)
{
    TVeritabani *vt = Veritabani();
    int toplam = 0;
    for (const TMuhFis &p : std::as_const(parcalar))
        toplam += int(p.Satirlar.size());

    QElapsedTimer sure;
    sure.start();
    for (int deneme = 0;; ++deneme) {
        // Each attempt starts from a fresh copy, because ids and numbers taken in an attempt that
        // was rolled back must not be mistaken for stored ones in the next.
        QList<TMuhFis> yazilan = parcalar;
        TTransaction t(vt, YazmaParametreleri());
        try {
            TSorgu satir(vt, &t);
            satir.SetSQL("INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, BELGE_TURU, "
                         "BELGE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK, VERGI_TC_NO, FIS_TIPI, MIKTAR, DOVIZ_KODU, "
                         "DOVIZ_MIKTAR, URUN_KODU, GCB_TESCIL_NO, GGB_TESCIL_NO) VALUES (:YIL, :FIRMA, :TARIH, "
                         ":FISNO, :SIRA, :HESAP, :BTUR, :BTARIH, :BNO, :ACIKLAMA, :BORC, :ALACAK, :VNO, :FISTIPI, "
                         ":MIKTAR, :DKOD, :DMIKTAR, :URUN, :GCB, :GGB)");
            // Counted per attempt, so the reported progress starts again at 1 after a retry.
            int sayac = 0;
            for (TMuhFis &p : yazilan) {
                if (p.ID > 0) {
                    // The stored numbers decide, not what the screen remembers.
                    TSorgu o(vt, &t);
                    o.SetSQL("SELECT FIS_NO, YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE ID=:ID AND YIL=:YIL AND "
                             "FIRMA_KODU=:FIRMA");
                    o.ParamByName("ID").SetValue(p.ID);
                    o.ParamByName("YIL").SetValue(yil);
                    o.ParamByName("FIRMA").SetValue(firmaKodu);
                    o.ExecQuery();
                    // Without this test the lines would be written under a number whose header no
                    // longer exists.
                    if (o.Eof())
                        throw TVeritabaniHatasi(QStringLiteral("Fiş bu arada başka bir kullanıcı tarafından "
                                                               "silinmiş. Fiş yazılmadı."));
                    p.FisNo = ParaOku(o.Value(0));
                    p.YevmiyeNo = o.Value(1).toInt();
                    o.Close();

                    // Old lines are replaced as a whole, not compared, so line record ids change
                    // with every save. This must come before the inserts below, which use the same
                    // number and would otherwise be deleted too.
                    TSorgu d(vt, &t);
                    d.SetSQL("DELETE FROM PEL_MUH_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO");
                    d.ParamByName("YIL").SetValue(yil);
                    d.ParamByName("FIRMA").SetValue(firmaKodu);
                    d.ParamByName("FISNO").SetValue(Para(p.FisNo));
                    d.ExecQuery();

                    TSorgu u(vt, &t);
                    // Voucher and journal number are left out of the update: editing never
                    // renumbers a voucher.
                    u.SetSQL("UPDATE PEL_MUH_FIS_LISTESI SET TARIH=:TARIH, ACIKLAMA=:ACIKLAMA, FIS_TURU=:FISTURU, "
                             "FIS_TOPLAMI=:TOPLAM, BELGE_TIPI=:BTIP, BELGE_TIPI_ACIKLAMA=:BADI, SON_DUZENLEYEN=:KUL, "
                             "SON_DUZENLEME_ZAMANI=:ZAMAN WHERE ID=:ID AND YIL=:YIL AND FIRMA_KODU=:FIRMA");
                    baslikParametreleri(u, p, firmaKodu, yil);
                    u.ParamByName("ID").SetValue(p.ID);
                    u.ExecQuery();
                } else {
                    // The number is drawn inside the transaction that also writes the header and
                    // lines using it.
                    const TYeniFisNumarasi n =
                        IslemdeFisNumarasiAl(t, TFisNumarasiTuru::Muhasebe, qint16(yil), firmaKodu);
                    if (n.FisNo <= Currency())
                        throw TVeritabaniHatasi(QStringLiteral("Fiş numarası alınamadı."));
                    p.FisNo = n.FisNo;
                    p.YevmiyeNo = n.SiraNo;
                    TSorgu h(vt, &t);
                    h.SetSQL("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, "
                             "FIS_TURU, FIS_TOPLAMI, BELGE_TIPI, BELGE_TIPI_ACIKLAMA, FISI_OLUSTURAN, "
                             "OLUSTURMA_ZAMANI) VALUES (:YIL, :FIRMA, :TARIH, :FISNO, :SIRA, :ACIKLAMA, :FISTURU, "
                             ":TOPLAM, :BTIP, :BADI, :KUL, :ZAMAN) RETURNING ID");
                    baslikParametreleri(h, p, firmaKodu, yil);
                    h.ParamByName("FISNO").SetValue(Para(p.FisNo));
                    h.ParamByName("SIRA").SetValue(p.YevmiyeNo);
                    h.ExecQuery();
                    // The id returned by the insert makes the part an existing voucher for the
                    // caller, so saving it again updates instead of inserting a second one.
                    p.ID = h.Value(0).toInt();
                    h.Close();
                }
                for (const TMuhFisSatiri &m : std::as_const(p.Satirlar)) {
                    satir.ParamByName("YIL").SetValue(yil);
                    satir.ParamByName("FIRMA").SetValue(firmaKodu);
                    // Lines take the date of their part, while the document's own date goes into
                    // BELGE_TARIHI without falling back to the voucher date.
                    satir.ParamByName("TARIH").SetValue(p.Tarih);
                    satir.ParamByName("FISNO").SetValue(Para(p.FisNo));
                    satir.ParamByName("SIRA").SetValue(p.YevmiyeNo);
                    // Trimmed but not shortened, unlike the texts below: a shortened code could
                    // name another account, and the check already refuses codes over 20
                    // characters.
                    satir.ParamByName("HESAP").SetValue(m.HesapKodu.trimmed());
                    satir.ParamByName("BTUR").SetValue(p.BelgeTipi);
                    satir.ParamByName("BTARIH").SetValue(TarihDegeri(m.BelgeTarihi));
                    satir.ParamByName("BNO").SetValue(m.BelgeNo.trimmed().left(20));
                    satir.ParamByName("ACIKLAMA").SetValue(m.Aciklama.trimmed().left(62));
                    satir.ParamByName("BORC").SetValue(Para(m.Borc));
                    satir.ParamByName("ALACAK").SetValue(Para(m.Alacak));
                    satir.ParamByName("VNO").SetValue(m.VergiNo.trimmed().left(11));
                    satir.ParamByName("FISTIPI").SetValue(p.FisTuru);
                    satir.ParamByName("MIKTAR").SetValue(m.Miktar);
                    satir.ParamByName("DKOD").SetValue(m.DovizKodu.trimmed().left(4));
                    satir.ParamByName("DMIKTAR").SetValue(m.DovizMiktar);
                    satir.ParamByName("URUN").SetValue(m.UrunKodu.trimmed().left(20));
                    satir.ParamByName("GCB").SetValue(m.GcbTescilNo.trimmed().left(20));
                    satir.ParamByName("GGB").SetValue(m.GgbTescilNo.trimmed().left(20));
                    satir.ExecQuery();
                    // Runs while the transaction is open, so a slow callback prolongs it.
                    if (ilerleme)
                        ilerleme(++sayac, toplam);
                }
            }
            t.Commit();
            // Handed over only after the commit, so the caller never sees ids or numbers that were
            // not stored.
            parcalar = yazilan;
            return;
        } catch (const TVeritabaniHatasi &e) {
            t.SessizGeriAl();
            // The transaction is already rolled back here, so a retry begins with a new one; any
            // error not accepted for a retry goes on to the caller unchanged.
            if (NumaraKilidindeYenidenDene(e, sure, deneme))
                continue;
            throw;
        }
    }
}

// Returns false when the firm and year have no voucher with that id; database errors are thrown.
// Lines and header go in one transaction, so neither can remain without the other.
bool MuhasebeFisiniSil(qint32 id, const QString &firmaKodu, qint32 yil)
{
    TVeritabani *vt = Veritabani();
    TTransaction t(vt, YazmaParametreleri());
    try {
        TSorgu o(vt, &t);
        // The lines are keyed by voucher number, so the number has to be read before the header is
        // deleted.
        o.SetSQL("SELECT FIS_NO FROM PEL_MUH_FIS_LISTESI WHERE ID=:ID AND YIL=:YIL AND FIRMA_KODU=:FIRMA");
        o.ParamByName("ID").SetValue(id);
        o.ParamByName("YIL").SetValue(yil);
        o.ParamByName("FIRMA").SetValue(firmaKodu);
        o.ExecQuery();
        if (o.Eof()) {
            o.Close();
            t.Rollback();
            return false;
        }
        const Currency fisNo = ParaOku(o.Value(0));
        o.Close();
        TSorgu d(vt, &t);
        d.SetSQL("DELETE FROM PEL_MUH_FIS WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND FIS_NO=:FISNO");
        d.ParamByName("YIL").SetValue(yil);
        d.ParamByName("FIRMA").SetValue(firmaKodu);
        d.ParamByName("FISNO").SetValue(Para(fisNo));
        d.ExecQuery();
        TSorgu h(vt, &t);
        h.SetSQL("DELETE FROM PEL_MUH_FIS_LISTESI WHERE ID=:ID");
        h.ParamByName("ID").SetValue(id);
        h.ExecQuery();
        t.Commit();
        return true;
    } catch (const TVeritabaniHatasi &) {
        // A failing rollback is swallowed so that the caller receives the error that stopped the
        // delete, not the one that followed it.
        try {
            if (t.Active())
                t.Rollback();
        } catch (const TVeritabaniHatasi &) {
        }
        throw;
    }
}
