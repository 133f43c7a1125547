/*
 * Saves, posts and deletes withholding records, and keeps their rates, account codes, stamp-duty
 * amounts and payroll rows. A save is checked by kayitHazirla and written by kayitSatiriniYaz;
 * when a voucher goes with it, fisiHazirla builds the voucher and the posting service calls back
 * to write the row in the same transaction. ENTEGRE_KODU ties a row to its voucher, while payroll
 * rows are found by ENTEGRE_2. Functions that write catch database errors and hand them back as
 * text or in the result; the reading functions do not catch them.
 */
#include "beyanlar/muhtasar/MuhtasarKaydi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/KayitGunlugu.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"
#include "beyanlar/muhtasar/MuhtasarVeri.h"
#include "firms/firma/Araclar.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapSihirbazi.h"

#include <stdexcept>

using namespace MuhtasarVeri;

namespace {

// A payee title equal to this text counts as no title in fisiHazirla, so the prompt does not end
// up as a voucher line's description.
const QString kYerTutucu = QStringLiteral("Cari Hesap Seçiniz...");

// kayitOku reads these columns by position, not by name. A column added, removed or moved here
// needs the same change at the same place there, or every later value lands in the wrong member.
const QString kKayitAlanlari = QStringLiteral(
    "ID, TARIH, ALAN_NO, BELGE_NO, STOPAJ_SAHIBI_KODU, BRUT, STOPAJ, FON, KDV, KREDI, SSK_ISVEREN_HISSESI, "
    "SSK_ISCI_PAYI, OZEL_KESINTI_1, OZEL_KESINTI_2, OZEL_KESINTI_3, KESINTILER_TOPLAMI, NET, ENTEGRE_KODU, "
    "SUBE_KODU, DAMGA_VERGISI, CALISAN_ISCI_SAYISI, CALISAN_ISCI_GUN_SAYISI, ENTEGRE_2, BELGE_TURU, KDV_TEVKIFATI, "
    "GV_MATRAHI, ADRES_NO, ISSIZLIK_ISVEREN");

// Callers may pass no place for the message; the failure is then told by the return value alone.
void sonucuHataYap(QString *hata, const QString &metin)
{
    if (hata)
        *hata = metin;
}

// Reads the row the query stands on and does not move on; the caller has already checked Eof. Text
// columns are trimmed, so padding does not upset later comparisons of codes. SSK_ISCI_PAYI fills
// ToplamSGK, the total premium, and STOPAJ fills GelirVergisi.
TMuhtasarKaydi kayitOku(const TSorgu &s)
{
    TMuhtasarKaydi k;
    int i = 0;
    k.ID = s.Value(i++).toInt();
    k.Tarih = s.Value(i++).toDate();
    k.AlanNo = s.Value(i++).toInt();
    k.BelgeNo = s.Value(i++).toString().trimmed();
    k.StopajSahibiKodu = s.Value(i++).toString().trimmed();
    auto &t = k.Tutarlar;
    t.Brut = para(s.Value(i++));
    t.GelirVergisi = para(s.Value(i++));
    t.Fon = para(s.Value(i++));
    t.KDV = para(s.Value(i++));
    k.Kredi = para(s.Value(i++));
    t.SGKIsveren = para(s.Value(i++));
    t.ToplamSGK = para(s.Value(i++));
    t.OzelKesinti1 = para(s.Value(i++));
    t.OzelKesinti2 = para(s.Value(i++));
    t.OzelKesinti3 = para(s.Value(i++));
    t.KesintiToplami = para(s.Value(i++));
    t.Net = para(s.Value(i++));
    k.EntegreKodu = para(s.Value(i++));
    k.SubeKodu = s.Value(i++).toString().trimmed();
    t.Damga = para(s.Value(i++));
    k.IsciSayisi = s.Value(i++).toInt();
    k.GunSayisi = s.Value(i++).toInt();
    k.Entegre2 = para(s.Value(i++));
    k.BelgeTuru = s.Value(i++).toInt();
    k.KDVTevkifati = s.Value(i++).toInt();
    t.GVMatrahi = para(s.Value(i++));
    k.AdresNo = s.Value(i++).toString().trimmed();
    t.IssizlikIsveren = para(s.Value(i++));
    return k;
}

// A stored date in the locked period refuses the write, with the lock message.
bool kilitliMi(const QString &firma, qint32 yil, const QDate &tarih)
{
    return !DonemKilidiKontrol(true, tarih, DonemKilitTarihi(firma, yil));
}

// The values of a row, for the insert and the update alike.
void kayitDegerleri(TSorgu &s, const TMuhtasarKaydi &k, int yil, Currency ozelKesinti1)
{
    // Money is rounded by the year's rule at this last step, whatever the caller computed. The
    // numbers and counts, such as ENTEGRE_KODU, are not money and do not go through R.
    const auto R = [yil](Currency c) { return deger(ParaYuvarla(c, yil)); };
    const auto &t = k.Tutarlar;
    s.ParamByName(QStringLiteral("TARIH")).SetValue(k.Tarih);
    s.ParamByName(QStringLiteral("ALAN_NO")).SetValue(k.AlanNo);
    // Capitals come first and the cut after, so the limit applies to the text as stored. Longer
    // text is shortened without a message, here and in the other text columns.
    s.ParamByName(QStringLiteral("BELGE_NO")).SetValue(TurkceBuyukHarfeCevir(k.BelgeNo.trimmed()).left(20));
    s.ParamByName(QStringLiteral("STOPAJ_SAHIBI_KODU")).SetValue(k.StopajSahibiKodu.trimmed().left(11));
    s.ParamByName(QStringLiteral("ADRES_NO")).SetValue(k.AdresNo.trimmed().left(25));
    s.ParamByName(QStringLiteral("BRUT")).SetValue(R(t.Brut));
    s.ParamByName(QStringLiteral("STOPAJ")).SetValue(R(t.GelirVergisi));
    s.ParamByName(QStringLiteral("GV_MATRAHI")).SetValue(R(t.GVMatrahi));
    // For years after 2003 the fund is stored as zero even when the record still carries one;
    // kaydedildi then clears it in memory too.
    s.ParamByName(QStringLiteral("FON")).SetValue(yil > 2003 ? deger(Currency()) : R(t.Fon));
    s.ParamByName(QStringLiteral("KDV")).SetValue(R(t.KDV));
    s.ParamByName(QStringLiteral("SSK_ISVEREN_HISSESI")).SetValue(R(t.SGKIsveren));
    s.ParamByName(QStringLiteral("ISSIZLIK_ISVEREN")).SetValue(R(t.IssizlikIsveren));
    s.ParamByName(QStringLiteral("SSK_ISCI_PAYI")).SetValue(R(t.ToplamSGK));
    // This value comes in as its own argument because a rent row does not keep a deduction here
    // but its posted mark, 1 or 0, which the caller works out.
    s.ParamByName(QStringLiteral("OZEL_KESINTI_1")).SetValue(R(ozelKesinti1));
    s.ParamByName(QStringLiteral("OZEL_KESINTI_2")).SetValue(R(t.OzelKesinti2));
    s.ParamByName(QStringLiteral("OZEL_KESINTI_3")).SetValue(R(t.OzelKesinti3));
    s.ParamByName(QStringLiteral("KESINTILER_TOPLAMI")).SetValue(R(t.KesintiToplami));
    s.ParamByName(QStringLiteral("NET")).SetValue(R(t.Net));
    s.ParamByName(QStringLiteral("ENTEGRE_KODU")).SetValue(deger(k.EntegreKodu));
    s.ParamByName(QStringLiteral("SUBE_KODU")).SetValue(k.SubeKodu.trimmed().left(16));
    s.ParamByName(QStringLiteral("DAMGA_VERGISI")).SetValue(R(t.Damga));
    s.ParamByName(QStringLiteral("CALISAN_ISCI_SAYISI")).SetValue(k.IsciSayisi);
    s.ParamByName(QStringLiteral("CALISAN_ISCI_GUN_SAYISI")).SetValue(k.GunSayisi);
    s.ParamByName(QStringLiteral("BELGE_TURU")).SetValue(k.BelgeTuru);
    s.ParamByName(QStringLiteral("KDV_TEVKIFATI")).SetValue(k.KDVTevkifati);
}

// The columns that insert and update share. Each name needs its parameter set in kayitDegerleri;
// the order is free, as parameters are bound by name. KREDI and ENTEGRE_2 are left out so that an
// update keeps their stored values, and the insert adds them itself.
const QString kYazilanAlanlar = QStringLiteral(
    "TARIH, ALAN_NO, BELGE_NO, STOPAJ_SAHIBI_KODU, ADRES_NO, BRUT, STOPAJ, GV_MATRAHI, FON, KDV, "
    "SSK_ISVEREN_HISSESI, ISSIZLIK_ISVEREN, SSK_ISCI_PAYI, OZEL_KESINTI_1, OZEL_KESINTI_2, OZEL_KESINTI_3, "
    "KESINTILER_TOPLAMI, NET, ENTEGRE_KODU, SUBE_KODU, DAMGA_VERGISI, CALISAN_ISCI_SAYISI, CALISAN_ISCI_GUN_SAYISI, "
    "BELGE_TURU, KDV_TEVKIFATI");

// Builds the value list of an insert from a column list: "TARIH, NET" becomes ":TARIH, :NET". The
// trim is needed because splitting at the comma leaves the blank in front of the name.
QString parametreler(const QString &alanlar)
{
    QStringList p;
    for (const QString &a : alanlar.split(QLatin1Char(',')))
        p << QLatin1Char(':') + a.trimmed();
    return p.join(QStringLiteral(", "));
}

// Builds the SET part of an update from the same kind of list: "TARIH, NET" becomes "TARIH=:TARIH,
// NET=:NET". Using one list for both statements keeps their columns alike.
QString atamalar(const QString &alanlar)
{
    QStringList p;
    for (const QString &a : alanlar.split(QLatin1Char(',')))
        p << a.trimmed() + QStringLiteral("=:") + a.trimmed();
    return p.join(QStringLiteral(", "));
}

} // namespace

// Finds a record by its posting number within the firm and year. When several rows carry the
// number, the one with the lowest ID is taken. When none does, the result is false and kayit is
// left as it was.
bool MuhtasarKaydiOku(const QString &firmaKodu_, qint32 yil_, Currency entegreNo, TMuhtasarKaydi &kayit)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    return sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND "
                                "ENTEGRE_KODU=:ENT ORDER BY ID")
                     .arg(kKayitAlanlari));
        kapsam(s, firma, yil);
        s.ParamByName(QStringLiteral("ENT")).SetValue(deger(entegreNo));
        s.ExecQuery();
        const bool var = !s.Eof();
        if (var)
            kayit = kayitOku(s);
        return var;
    });
}

// Lists records by date, and by ID within a day. Kind 0, a blank branch and an invalid date each
// mean no limit on that column; both date limits are inclusive.
QList<TMuhtasarKaydi> MuhtasarKayitlari(const QString &firmaKodu_, qint32 yil_, qint32 alanNo, const QString &subeKodu_,
                                        const QDate &bas, const QDate &son)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    QString sql =
        QStringLiteral("SELECT %1 FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL").arg(kKayitAlanlari);
    if (alanNo != 0)
        sql += QStringLiteral(" AND ALAN_NO=:ALAN");
    if (!subeKodu_.trimmed().isEmpty())
        sql += QStringLiteral(" AND SUBE_KODU=:SUBE");
    if (bas.isValid())
        sql += QStringLiteral(" AND TARIH>=:BAS");
    if (son.isValid())
        sql += QStringLiteral(" AND TARIH<=:SON");
    sql += QStringLiteral(" ORDER BY TARIH, ID");
    QList<TMuhtasarKaydi> sonuc;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(sql);
        kapsam(s, firma, yil);
        // The tests here repeat those that built the SQL, since a parameter exists only when its
        // condition was added. Change them in pairs.
        if (alanNo != 0)
            s.ParamByName(QStringLiteral("ALAN")).SetValue(alanNo);
        if (!subeKodu_.trimmed().isEmpty())
            s.ParamByName(QStringLiteral("SUBE")).SetValue(subeKodu_.trimmed());
        if (bas.isValid())
            s.ParamByName(QStringLiteral("BAS")).SetValue(bas);
        if (son.isValid())
            s.ParamByName(QStringLiteral("SON")).SetValue(son);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            sonuc << kayitOku(s);
    });
    return sonuc;
}

namespace {

// What a save of a record found before it writes: the stored row of the number, if any, and whether its voucher
// is there.
struct TKayitHazirligi
{
    bool Bulundu = false;
    // The row that an update rewrites; it has a meaning only when Bulundu is true.
    qint32 EskiID = 0;
    // When a rent row is saved without its voucher, this becomes the 1 or 0 of its posted mark.
    bool Isaret = false;
};

// The checks of a save and what it found; false with sonuc.Hata when refused. The stored values the dialog does
// not edit stay as they were.
bool kayitHazirla(const QString &firma, qint32 yil, TMuhtasarKaydi &kayit, bool yeni, TKayitHazirligi &h,
                  TMuhtasarKayitSonucu &sonuc)
{
    // The date and branch are checked before anything is read from the database. On refusal the
    // message is only the name of the field that lacks a value.
    if (!kayit.Tarih.isValid()) {
        sonuc.Hata = QStringLiteral("TARİH");
        return false;
    }
    if (kayit.SubeKodu.trimmed().isEmpty()) {
        sonuc.Hata = QStringLiteral("ŞUBE");
        return false;
    }
    if (kilitliMi(firma, yil, kayit.Tarih)) {
        sonuc.Hata = DonemKilidiMesaji(DonemKilitTarihi(firma, yil));
        return false;
    }
    TMuhtasarKaydi eski;
    // All three conditions must hold for a rewrite. A record passed as old but with number 0, or
    // with a number no longer stored, counts as not found and is written as a new one.
    h.Bulundu = !yeni && kayit.EntegreKodu > Currency() && MuhtasarKaydiOku(firma, yil, kayit.EntegreKodu, eski);
    // Both dates count. With March locked, moving a record from 15 March to 10 April is refused
    // because of its stored date, although the new one is open.
    if (h.Bulundu && eski.Tarih != kayit.Tarih && kilitliMi(firma, yil, eski.Tarih)) {
        sonuc.Hata = DonemKilidiMesaji(DonemKilitTarihi(firma, yil));
        return false;
    }
    if (h.Bulundu) {
        h.EskiID = eski.ID;
        h.Isaret = EntegreKoduVarMi(firma, yil, kayit.EntegreKodu);
        // The special code of the existing voucher is carried along, so that posting the record
        // again can pass the same code on.
        if (h.Isaret)
            sonuc.OzelFisKodu = qint16(EntegreFisKoduAl(firma, yil, kayit.EntegreKodu));
        // The stored values replace whatever the caller passed. This matters when the date
        // changes: the old row is then deleted, and the new one takes both columns from kayit.
        kayit.Kredi = eski.Kredi;
        kayit.Entegre2 = eski.Entegre2;
    }
    // A rent row is posted when it is new or already has a voucher. A stored rent row without one
    // stays unposted when it is edited.
    sonuc.EntegreEdilecek =
        EntegreEdilenAlanMi(kayit.AlanNo) && (kayit.AlanNo != kKiraAlanNo || h.Isaret || !h.Bulundu);
    return true;
}

// The row of the record inside the caller's transaction: rewritten in place, or (new, or a changed date) the rows
// of its number removed and the row appended. Repeatable within one transaction.
void kayitSatiriniYaz(TVeritabani *vt, TTransaction &t, const QString &firma, qint32 yil, const TMuhtasarKaydi &kayit,
                      const TKayitHazirligi &h, bool tarihDegisti, Currency ozel1)
{
    // With the same date the row keeps its ID, and so its place among the records of that day.
    if (h.Bulundu && !tarihDegisti) {
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("UPDATE PEL_MUHTASAR SET %1 WHERE ID=:ID").arg(atamalar(kYazilanAlanlar)));
        kayitDegerleri(s, kayit, yil, ozel1);
        s.ParamByName(QStringLiteral("ID")).SetValue(h.EskiID);
        s.ExecQuery();
        s.Close();
        return;
    }
    if (h.Bulundu) {
        // a new date moves the row to the end, under its number
        TSorgu s(vt, &t);
        // The delete goes by number, not by ID, so every row carrying the number is removed before
        // one is appended.
        s.SetSQL(QStringLiteral("DELETE FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND ENTEGRE_KODU=:ENT"));
        kapsam(s, firma, yil);
        s.ParamByName(QStringLiteral("ENT")).SetValue(deger(kayit.EntegreKodu));
        s.ExecQuery();
        s.Close();
    }
    TSorgu s(vt, &t);
    s.SetSQL(QStringLiteral("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, %1, KREDI, ENTEGRE_2) "
                            "VALUES (:YIL, :FIRMA, %2, :KREDI, :ENTEGRE_2)")
                 .arg(kYazilanAlanlar, parametreler(kYazilanAlanlar)));
    kapsam(s, firma, yil);
    kayitDegerleri(s, kayit, yil, ozel1);
    // These two are absent from kYazilanAlanlar. For a moved record they hold the stored values
    // that kayitHazirla copied into kayit.
    s.ParamByName(QStringLiteral("KREDI")).SetValue(deger(kayit.Kredi));
    s.ParamByName(QStringLiteral("ENTEGRE_2")).SetValue(deger(kayit.Entegre2));
    s.ExecQuery();
    s.Close();
}

// What a saved record holds afterwards.
void kaydedildi(TMuhtasarKaydi &kayit, qint32 yil, Currency ozel1)
{
    // Brings the caller's record in line with the row just written: the rent mark, and the fund
    // that is dropped after 2003. Call it only after the write succeeded.
    kayit.Tutarlar.OzelKesinti1 = ozel1;
    if (yil > 2003)
        kayit.Tutarlar.Fon = Currency();
}

// Deletes every row of the number inside the caller's transaction, so it can run alone or together
// with the removal of a voucher. It does not commit.
void silinecekKayitlar(TVeritabani *vt, TTransaction &t, const QString &firma, qint32 yil, Currency entegreNo)
{
    TSorgu s(vt, &t);
    s.SetSQL(QStringLiteral("DELETE FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND ENTEGRE_KODU=:ENT"));
    kapsam(s, firma, yil);
    s.ParamByName(QStringLiteral("ENT")).SetValue(deger(entegreNo));
    s.ExecQuery();
    s.Close();
}

} // namespace

// Writes the record without building a voucher. kayit is changed on the way: it receives its
// number and, after a successful write, the values as stored. A refusal or a failed write leaves
// Kaydedildi unset and puts the reason in Hata.
TMuhtasarKayitSonucu MuhtasarKaydiYaz(const QString &firmaKodu_, qint32 yil_, TMuhtasarKaydi &kayit, bool yeni,
                                      bool tarihDegisti)
{
    TMuhtasarKayitSonucu sonuc;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    try {
        TKayitHazirligi h;
        if (!kayitHazirla(firma, yil, kayit, yeni, h, sonuc))
            return sonuc;
        if (!h.Bulundu) {
            // Only a record that was not found draws a number; a found one keeps its own, so its
            // link to an existing voucher holds. A number of zero or less means that none could be
            // given, and the save ends before any row is touched.
            const Currency no = BuroEntegreNumarasiAl(GecerliCalismaBaglami().Firmasi(firma, yil));
            if (no <= Currency()) {
                sonuc.Hata = QStringLiteral("Entegrasyon numarası alınamadı; firmanın %1 yılı kaydı yok.").arg(yil);
                return sonuc;
            }
            kayit.EntegreKodu = no;
        }
        // The rent mark follows what is really there: 1 when a voucher with this number exists, 0
        // when not. Other kinds keep their first special deduction.
        const Currency ozel1 =
            kayit.AlanNo == kKiraAlanNo ? Currency::Tamsayi(h.Isaret ? 1 : 0) : kayit.Tutarlar.OzelKesinti1;
        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            kayitSatiriniYaz(vt, t, firma, yil, kayit, h, tarihDegisti, ozel1);
        });
        kaydedildi(kayit, yil, ozel1);
        sonuc.Kaydedildi = true;
    } catch (const TVeritabaniHatasi &e) {
        sonuc.Hata = QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR\n%1").arg(e.Mesaj());
        // The earlier checks may have set this to true; it is taken back so that the caller does
        // not post a record that was not stored.
        sonuc.EntegreEdilecek = false;
    } catch (const std::overflow_error &e) {
        sonuc.Hata = QStringLiteral("Kayıt Yapılamadı : %1").arg(QString::fromUtf8(e.what()));
        sonuc.EntegreEdilecek = false;
    }
    return sonuc;
}

// Deletes a record together with its voucher, or alone when the firm keeps no book. On failure the
// return is false and hata, if given, says why.
bool MuhtasarKaydiSil(const QString &firmaKodu_, qint32 yil_, Currency entegreNo, QString *hata)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    try {
        TMuhtasarKaydi k;
        // The record is read first because the lock must be tested against its stored date, which
        // the caller does not pass.
        if (!MuhtasarKaydiOku(firma, yil, entegreNo, k)) {
            sonucuHataYap(hata, QStringLiteral("Seçtiğiniz kayıt dosyada bulunamadı."));
            return false;
        }
        if (kilitliMi(firma, yil, k.Tarih)) {
            sonucuHataYap(hata, DonemKilidiMesaji(DonemKilitTarihi(firma, yil)));
            return false;
        }
        TFBModuller m;
        FirmaModulleriAl(firma, yil, m);
        if (!m.Muhasebe && !m.Isletme && !m.SMeslek && !m.BasitUsul) {
            // no book, no voucher: the rows alone
            islemIcinde(KisaYazmaParametreleri(),
                        [&](TVeritabani *vt, TTransaction &t) { silinecekKayitlar(vt, t, firma, yil, entegreNo); });
            return true;
        }
        // the voucher and the rows of the number in one transaction
        TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
        // The ledger comes first: a firm with that module has its ledger voucher deleted even if
        // another module is on. The other three modules share the single-entry book and its
        // expense voucher. fisiHazirla chooses in the same way, and the two must agree or the
        // voucher would be sought in the wrong book.
        e.DefterTipi = m.Muhasebe ? edtMuhasebe : edtIsletme;
        e.FisTipi = m.Muhasebe ? eftMahsup : eftGider;
        e.EntegreNo = entegreNo;
        e.OzelFisKodu = qint16(EntegreFisKoduAl(firma, yil, entegreNo));
        // The service's own warning is turned off, as the error text goes back through hata.
        e.HataUyarisi = false;
        // The service runs this with its own connection and transaction, which is why the rows are
        // deleted with the vt and t it passes. The captured references hold because FisSil is
        // called within this block.
        e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &) {
            silinecekKayitlar(&vt, t, firma, yil, entegreNo);
            return true;
        };
        if (!e.FisSil()) {
            sonucuHataYap(
                hata, QStringLiteral("Kaydın %1 fişi silinemedi; kayıt silinmedi.\n%2")
                          .arg(m.Muhasebe ? QStringLiteral("muhasebe") : QStringLiteral("işletme"), e.HataMesaji()));
            return false;
        }
        return true;
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("Kayıt silinemedi : %1").arg(e.Mesaj()));
        return false;
    }
}

// Gives the description of a voucher, chosen by kind. Kind 41 dated in March gives "MART AYI
// KİRA"; kind 12 for the branch MERKEZ gives "MART AYI MERKEZ İŞÇİ ÜCRETİ". A kind without its own
// text gets the general one with its number.
QString MuhtasarFisAciklamasi(qint32 alanNo, const QDate &tarih, const QString &subeKodu_)
{
    const QString ay = TurkceBuyukHarfeCevir(AyAdi(tarih.month()));
    const QString sube = TurkceBuyukHarfeCevir(subeKodu(subeKodu_));
    switch (alanNo) {
    case 11:
    case 12:
        return QStringLiteral("%1 AYI %2 İŞÇİ ÜCRETİ").arg(ay, sube);
    case 21:
    case 22:
        return QStringLiteral("SERBEST MESLEK MAKBUZU");
    case 41:
        return ay + QStringLiteral(" AYI KİRA");
    case 91:
    case 96:
        return QStringLiteral("MÜSTAHSİL MAKBUZU");
    case 135:
    case 145:
        return QStringLiteral("GİDER MAKBUZU");
    case kKiraAlanNo:
        return QStringLiteral("%1 AYI %2 KİRASI").arg(ay, sube);
    default:
        return QStringLiteral("MUHTASAR ALANI ENTEGRASYONU (%1)").arg(alanNo);
    }
}

namespace {

// One voucher line before it goes to the posting service, for either book. The lines are filled by
// position, so the order of the members matters. Hesap starts empty and is filled once the account
// code is known.
struct TSatir
{
    QString Baslik, AnaKod, HesapAdi;
    Currency Borc, Alacak;     // ledger
    Currency Net, KDV, Stopaj; // single-entry
    QString Hesap;
};

// Maps the number stored in BELGE_TURU to the posting service's document type. Number 0 and
// unknown numbers become btYok, no document.
TFisBelgeTuru belgeTuru(qint32 tur)
{
    switch (tur) {
    case 1:
        return btSerbestMeslekMakbuzu;
    case 2:
        return btMustahsilMakbuzu;
    case 3:
        return btGiderPusulasi;
    case 4:
        return btFatura;
    case 5:
        return btDiger;
    default:
        return btYok;
    }
}

} // namespace

namespace {

// The voucher of a record, built for the posting service (accounts opened for the payee on the way); false with
// hata when it cannot be built. The firm that keeps neither book gets none: defterYok.
bool fisiHazirla(const TMuhtasarEntegrasyonu &g, TEntegrasyon &e, bool &defterYok, QString *hata)
{
    const QString firma = firmaKodu(g.FirmaKodu);
    const qint32 yil = yilAl(g.Yil);
    const TMuhtasarKaydi &k = g.Kayit;
    const auto &t = k.Tutarlar;
    const auto &kod = g.Tanimlar.HesapKodlari;
    // Only amounts whose field the kind shows become lines, so a value left in a hidden field does
    // not reach the voucher.
    const auto goster = [&g](quint32 alan) { return (g.Alanlar & alan) != 0; };
    try {
        TFBModuller m;
        FirmaModulleriAl(firma, yil, m);
        const bool muhasebe = m.Muhasebe;
        // The two books exclude each other: with the ledger module on, the others are not looked
        // at.
        const bool isletme = !muhasebe && (m.Isletme || m.SMeslek || m.BasitUsul);
        defterYok = !muhasebe && !isletme;

        const QString aciklama = MuhtasarFisAciklamasi(k.AlanNo, k.Tarih, k.SubeKodu);
        const QString unvan = g.Unvan.trimmed();
        // The lines carry the payee's title when one is chosen, otherwise the same description as
        // the voucher.
        const QString satirAciklamasi = unvan.isEmpty() || unvan == kYerTutucu ? aciklama : unvan;

        QList<TSatir> satirlar;
        if (muhasebe) {
            // The credit for the net is worked out again so that the two sides agree. A wage of
            // 1000 with shares 200 and 20, total premium 150, income tax 100 and stamp tax 10
            // gives 740: debits are 1000 + 200 + 20 = 1220, credits 740 + 100 + 200 + 20 + 10 +
            // 150 = 1220. With VAT, gross 1000, VAT 200 and income tax 200 give 1000, and both
            // sides are 1200.
            Currency net = t.Net;
            if (UcretAlaniMi(k.AlanNo))
                net = t.Brut + t.Fon - t.ToplamSGK - t.Damga - t.GelirVergisi;
            else if (!kod.KDV.trimmed().isEmpty() && goster(maKDV) && t.KDV != Currency())
                net = t.Brut + t.KDV - t.GelirVergisi - t.SGKIsveren;
            const auto borc = [&](quint32 alan, const char16_t *baslik, const QString &ana, const char16_t *ad,
                                  Currency tutar) {
                if (goster(alan))
                    satirlar << TSatir{
                        QString::fromUtf16(baslik), ana, QString::fromUtf16(ad), tutar, {}, {}, {}, {}, {}};
            };
            const auto alacak = [&](quint32 alan, const char16_t *baslik, const QString &ana, const char16_t *ad,
                                    Currency tutar) {
                if (goster(alan))
                    satirlar << TSatir{
                        QString::fromUtf16(baslik), ana, QString::fromUtf16(ad), {}, tutar, {}, {}, {}, {}};
            };
            // The order of these calls is the order of the voucher's lines, debits first.
            borc(maBrut, u"Brüt", kod.Brut, u"Brüt Ücret", t.Brut);
            borc(maKDV, u"KDV", kod.KDV, u"İndirilecek KDV", t.KDV);
            // the employer shares are an expense on top of the gross, so that the wage voucher balances
            if (UcretAlaniMi(k.AlanNo)) {
                if (t.SGKIsveren != Currency())
                    borc(maSGKIsveren, u"SGK İşveren Payı", kod.Brut, u"Brüt Ücret", t.SGKIsveren);
                if (t.IssizlikIsveren != Currency())
                    borc(maIssizlikIsveren, u"İşsizlik İşveren Payı", kod.Brut, u"Brüt Ücret", t.IssizlikIsveren);
            }
            alacak(maNet, u"Net", kod.Net, u"", net);
            alacak(maGelirVergisi, u"Gelir Vergisi", kod.Stopaj, u"Stopaj Vergisi", t.GelirVergisi);
            alacak(maSGKIsveren, u"SGK İşveren Payı", kod.SGK_Isveren, u"SGK İşveren Payı", t.SGKIsveren);
            alacak(maIssizlikIsveren, u"İşsizlik İşveren Payı", kod.SGK_IssizlikIsveren, u"SGK İşveren İşsizlik Payı",
                   t.IssizlikIsveren);
            alacak(maDamga, u"Damga Vergisi", kod.DV, u"Damga Vergisi", t.Damga);
            alacak(maToplamSGK, u"Toplam SGK Primi", kod.SGK_Primi, u"SGK Primi", t.ToplamSGK);
        } else if (isletme) {
            // The single-entry book takes gross, VAT and withholding on one line instead of one
            // line each. VAT or income tax whose field is hidden goes in as zero.
            if (goster(maBrut))
                satirlar << TSatir{QStringLiteral("Brüt"),
                                   kod.Brut,
                                   QStringLiteral("Brüt Ücret"),
                                   {},
                                   {},
                                   t.Brut,
                                   goster(maKDV) ? t.KDV : Currency(),
                                   goster(maGelirVergisi) ? t.GelirVergisi : Currency(),
                                   {}};
            // The employer shares are expenses of their own here, each on a separate line under
            // its own account, with no VAT or withholding.
            if (goster(maSGKIsveren))
                satirlar << TSatir{QStringLiteral("İşveren Payı"),
                                   kod.SGK_Isveren,
                                   QStringLiteral("İşveren Payı"),
                                   {},
                                   {},
                                   t.SGKIsveren,
                                   {},
                                   {},
                                   {}};
            if (goster(maIssizlikIsveren))
                satirlar << TSatir{QStringLiteral("İşsizlik İşveren"),
                                   kod.SGK_IssizlikIsveren,
                                   QStringLiteral("İşsizlik İşveren Payı"),
                                   {},
                                   {},
                                   t.IssizlikIsveren,
                                   {},
                                   {},
                                   {}};
        }

        // accounts from the main codes, opened for the payee in the firm's own chart of the year
        QStringList sihirbazHatalari;
        if (muhasebe || isletme) {
            TFirmaHesapSihirbazi sihirbaz(firma, yil, muhasebe);
            for (auto &s : satirlar) {
                // A line without any amount asks for no account, so none is opened in the chart
                // just because the kind shows the field. The line itself stays in the list with an
                // empty account code.
                if (s.Borc == Currency() && s.Alacak == Currency() && s.Net == Currency() && s.KDV == Currency() &&
                    s.Stopaj == Currency())
                    continue;
                s.Hesap = sihirbaz.HesapKodu(s.AnaKod, s.HesapAdi, k.StopajSahibiKodu.trimmed(), unvan, k.Tarih);
                // Errors are gathered and the loop goes on, so the user sees at once every account
                // that could not be opened rather than one at each attempt.
                if (!sihirbaz.HataMesaji().isEmpty())
                    sihirbazHatalari << sihirbaz.HataMesaji();
            }
        }
        if (!sihirbazHatalari.isEmpty()) {
            const QStringList liste = QStringList{QStringLiteral("-> Hesap Açılamadı")} + sihirbazHatalari;
            // The message box appears only when the caller wants warnings; the text goes to hata
            // in either case.
            if (g.HataUyarisi)
                VeritabaniMesajiGoster(QStringLiteral("Fiş kaydedilemedi."), QStringLiteral("DİKKAT !"),
                                       TVtMesajTuru::Hata, liste);
            sonucuHataYap(hata, liste.join(QLatin1Char('\n')));
            return false;
        }

        // The service object belongs to the caller and is only filled here, not saved. Yeni comes
        // before the other settings, so that nothing set below is lost to it.
        e.Yeni();
        e.SetBaglami(GecerliCalismaBaglami().Firmasi(firma, yil));
        e.EntegreNo = k.EntegreKodu;
        e.FisTarihi = k.Tarih;
        e.BelgeTarihi = k.Tarih;
        e.BelgeNo = k.BelgeNo;
        e.TCVergiNo = k.StopajSahibiKodu.trimmed();
        e.SetOdemeSekli(QString());
        e.HataUyarisi = g.HataUyarisi;
        e.OzelFisKodu = g.OzelFisKodu;
        e.SetBelgeTuru(belgeTuru(k.BelgeTuru));
        // Document type 5 is the only one given a name as well.
        if (k.BelgeTuru == 5)
            e.BelgeAdi = QStringLiteral("Diğer");
        e.FisAciklamasi = aciklama;
        if (muhasebe) {
            e.DefterTipi = edtMuhasebe;
            e.FisTipi = eftMahsup;
            // The books use different SatirEkle overloads: debit and credit here; net, VAT and
            // withholding in the single-entry branch. The order of the arguments differs as well.
            for (const auto &s : satirlar)
                e.FisMaddeleri.SatirEkle(s.Hesap, s.Baslik, k.Tarih, k.BelgeNo, k.StopajSahibiKodu.trimmed(),
                                         satirAciklamasi, s.Borc, s.Alacak);
        } else if (isletme) {
            e.DefterTipi = edtIsletme;
            e.FisTipi = eftGider;
            for (const auto &s : satirlar)
                e.FisMaddeleri.SatirEkle(s.Hesap, s.Baslik, s.Net, s.KDV, QString(), Currency(), s.Stopaj,
                                         satirAciklamasi, k.StopajSahibiKodu.trimmed(), k.BelgeNo, k.Tarih);
        }
        return true;
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("-> Veritabanı Hatası\n%1").arg(e.Mesaj()));
        return false;
    } catch (const std::overflow_error &e) {
        sonucuHataYap(hata, QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace

// Posts a record whose values and definitions the caller supplies, and does not write to
// PEL_MUHTASAR itself. A voucher that cannot be built is not sent to the service. The result is
// true only when the service has saved it.
bool MuhtasarKaydiniEntegreEt(const TMuhtasarEntegrasyonu &g, QString *hata)
{
    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(g.FirmaKodu, g.Yil));
    bool defterYok = false;
    if (!fisiHazirla(g, e, defterYok, hata))
        return false;
    if (!e.Kaydet()) {
        sonucuHataYap(hata, e.HataMesaji());
        return false;
    }
    return true;
}

// Saves a record and its voucher as one step. The checks and the voucher come first, and nothing
// is written to PEL_MUHTASAR until the voucher is ready. Then the service saves the voucher and
// writes the row through the callback. When no voucher is wanted, MuhtasarKaydiYaz does the whole
// save. The result tells apart a refused record, in Kayit.Hata, and a failed posting, in
// EntegreHatasi.
TMuhtasarKaydetSonucu MuhtasarKaydet(const QString &firmaKodu_, qint32 yil_, TMuhtasarKaydi &kayit, bool yeni,
                                     bool tarihDegisti, const QString &unvan, bool hataUyarisi)
{
    TMuhtasarKaydetSonucu sonuc;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    TKayitHazirligi h;
    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firma, yil));
    bool defterYok = true;
    try {
        if (!kayitHazirla(firma, yil, kayit, yeni, h, sonuc.Kayit))
            return sonuc;
        if (sonuc.Kayit.EntegreEdilecek) {
            TMuhtasarEntegrasyonu g;
            g.FirmaKodu = firma;
            g.Yil = yil;
            g.Kayit = kayit;
            // a new record takes the number the posting draws once its voucher passed the checks
            if (!h.Bulundu)
                g.Kayit.EntegreKodu = Currency();
            g.Unvan = unvan;
            // The definitions must be read before the field set, because kinds 41 and 42 show VAT
            // only when the VAT rate is above 0.
            MuhtasarTanimlariAl(kayit.AlanNo, kayit.SubeKodu.trimmed(), yil, firma, g.Tanimlar);
            g.Alanlar = MuhtasarAlanSeti(kayit.AlanNo, g.Tanimlar.Oranlar.KDV);
            g.OzelFisKodu = sonuc.Kayit.OzelFisKodu;
            g.HataUyarisi = hataUyarisi;
            QString hata;
            const bool hazir = fisiHazirla(g, e, defterYok, &hata);
            if (!defterYok) {
                sonuc.EntegreIstendi = true;
                // The row is not yet written at this point, so a voucher that cannot be built
                // leaves the stored record as it was.
                if (!hazir) {
                    sonuc.EntegreHatasi = hata;
                    return sonuc;
                }
            }
        }
    } catch (const TVeritabaniHatasi &x) {
        sonuc.Kayit.Hata = QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR\n%1").arg(x.Mesaj());
        sonuc.Kayit.EntegreEdilecek = false;
        return sonuc;
    }
    if (!sonuc.EntegreIstendi) {
        // no voucher goes with it: the record alone, in its own transaction
        sonuc.Kayit = MuhtasarKaydiYaz(firma, yil, kayit, yeni, tarihDegisti);
        // The posting question is settled in this function, so the caller must not be told to
        // post.
        sonuc.Kayit.EntegreEdilecek = false;
        return sonuc;
    }

    // the record is written in the voucher's transaction, under the number the voucher carries; a posted rent row
    // is marked posted
    const Currency ozel1 = kayit.AlanNo == kKiraAlanNo ? Currency::Tamsayi(1) : kayit.Tutarlar.OzelKesinti1;
    e.ModulYazimi = [&](TVeritabani &vt, TTransaction &t, const QList<TKaydedilenFis> &fisler) {
        // Without a voucher there is no number for the row, so the callback reports failure and
        // writes nothing.
        if (fisler.isEmpty())
            return false;
        // The callback works on a copy, so a save that fails later does not leave the caller's
        // record with a number that was not kept.
        TMuhtasarKaydi yazilan = kayit;
        yazilan.EntegreKodu = fisler.first().EntegreNo;
        kayitSatiriniYaz(&vt, t, firma, yil, yazilan, h, tarihDegisti, ozel1);
        return true;
    };
    if (!e.Kaydet()) {
        sonuc.EntegreHatasi = e.HataMesaji();
        sonuc.Kayit.EntegreEdilecek = false;
        return sonuc;
    }
    // Only now, with both parts saved, does the caller's record take its number and stored values.
    kayit.EntegreKodu = e.EntegreNo;
    kaydedildi(kayit, yil, ozel1);
    sonuc.Kayit.Kaydedildi = true;
    sonuc.EntegreEdildi = true;
    return sonuc;
}

// ---- Definitions ----

namespace {

// Writes the rates of one firm, kind and branch: it tries the update and inserts only when no row
// matched. The account codes in the same table are not touched by the update.
void oranlariYaz(TVeritabani *vt, TTransaction &t, const QString &firma, qint32 yil, qint32 alanNo, const QString &sube,
                 const TMuhtasarTanimOranlar &o)
{
    // Both statements use the same five rate parameters, so one function sets them for either.
    const auto oranlar = [&o](TSorgu &s) {
        s.ParamByName(QStringLiteral("STOPAJ")).SetValue(o.Stopaj);
        s.ParamByName(QStringLiteral("FON")).SetValue(o.Fon);
        s.ParamByName(QStringLiteral("KDV")).SetValue(o.KDV);
        s.ParamByName(QStringLiteral("DV")).SetValue(o.DV);
        s.ParamByName(QStringLiteral("HIZMET")).SetValue(o.Hizmet_Stopaj);
    };
    TSorgu s(vt, &t);
    // The stored branch code is compared without its padding and written back in the trimmed form
    // given. If several rows match, all of them get the rates.
    s.SetSQL(QStringLiteral("UPDATE PEL_MUHTASAR_TANIMLARI SET ORAN_STOPAJ=:STOPAJ, ORAN_FON=:FON, ORAN_KDV=:KDV, "
                            "ORAN_DAMGA_VERGISI=:DV, ORAN_STOPAJ_HIZMET=:HIZMET, SUBE_KODU=:SUBE WHERE "
                            "FIRMA_KODU=:FIRMA AND YIL=:YIL AND ALAN_NO=:ALAN AND TRIM(SUBE_KODU)=:SUBE"));
    kapsam(s, firma, yil);
    s.ParamByName(QStringLiteral("ALAN")).SetValue(alanNo);
    s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
    oranlar(s);
    s.ExecQuery();
    const int degisen = s.RowsAffected();
    s.Close();
    if (degisen > 0)
        return;
    TSorgu e(vt, &t);
    e.SetSQL(QStringLiteral("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, ORAN_STOPAJ, "
                            "ORAN_FON, ORAN_KDV, ORAN_DAMGA_VERGISI, ORAN_STOPAJ_HIZMET) VALUES (:YIL, :FIRMA, :ALAN, "
                            ":SUBE, :STOPAJ, :FON, :KDV, :DV, :HIZMET)"));
    kapsam(e, firma, yil);
    e.ParamByName(QStringLiteral("ALAN")).SetValue(alanNo);
    e.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
    oranlar(e);
    e.ExecQuery();
    e.Close();
}

} // namespace

bool MuhtasarOranlariniKaydet(const QString &firmaKodu_, qint32 yil_, qint32 alanNo, const QString &subeKodu_,
                              const TMuhtasarTanimOranlar &oranlar, QString *hata)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    try {
        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            oranlariYaz(vt, t, firma, yil, alanNo, subeKodu_.trimmed(), oranlar);
        });
        return true;
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR_TANIMLARI\n%1").arg(e.Mesaj()));
        return false;
    }
}

// Collects the firm codes of the year in the order of the firm list. Rows with a branch code are
// passed over, as are blank codes, and a code that comes twice is kept once.
QStringList MuhtasarOranFirmalari(qint32 yil_)
{
    const qint32 yil = yilAl(yil_);
    QStringList firmalar;
    auto r = FirmaListesiSorgusu(yil, 0);
    for (r->First(); !r->Eof(); r->Next()) {
        const QString kod = DegerdenMetin(r->FieldByName(QStringLiteral("FIRMA_KODU"))).trimmed();
        if (!kod.isEmpty() && DegerdenMetin(r->FieldByName(QStringLiteral("SUBE_KODU"))).trimmed().isEmpty() &&
            !firmalar.contains(kod))
            firmalar << kod;
    }
    return firmalar;
}

// Gives the firm's branches with the centre always first, even when the table has no rows for the
// firm. A row with a blank code stands for the centre and is not listed again.
QStringList MuhtasarSubeleri(const QString &firmaKodu_, qint32 yil_, const QDate &donemBasi)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    QStringList subeler{kMerkez};
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT SUBE_KODU, KAPANIS_TARIHI FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA AND "
                                "YIL=:YIL ORDER BY SUBE_KODU"));
        kapsam(s, firma, yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            QString kod = s.Value(0).toString().trimmed();
            if (kod.isEmpty())
                kod = kMerkez;
            const QDate kapanis = s.Value(1).toDate();
            // A branch closed before the period starts is left out: closed on 31 March it is
            // missing from a period starting 1 April, closed on 15 April it is still listed.
            // Without a closing date or a period start, nothing is left out.
            if (kapanis.isValid() && donemBasi.isValid() && kapanis < donemBasi)
                continue;
            if (!subeler.contains(kod))
                subeler << kod;
        }
    });
    return subeler;
}

// Writes the same rates for one kind to every branch of every firm of the year. The result is the
// number of firms, not of rows; 0 means there was no firm, and -1 is an error.
int MuhtasarOranlariniTumFirmalaraUygula(qint32 yil_, qint32 alanNo, const TMuhtasarTanimOranlar &oranlar,
                                         const QDate &donemBasi, QString *hata)
{
    const qint32 yil = yilAl(yil_);
    try {
        const QStringList firmalar = MuhtasarOranFirmalari(yil);
        // The branch lists are read before the transaction starts, which keeps the writing part
        // short. They run parallel to firmalar: entry i holds the branches of firm i.
        QList<QStringList> subeler;
        for (const QString &f : firmalar)
            subeler << MuhtasarSubeleri(f, yil, donemBasi);
        // One transaction covers all firms, so an error in any of them leaves none changed.
        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            for (int i = 0; i < firmalar.size(); ++i)
                for (const QString &sube : subeler.at(i))
                    oranlariYaz(vt, t, firmalar.at(i), yil, alanNo, sube, oranlar);
        });
        return int(firmalar.size());
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR_TANIMLARI\n%1").arg(e.Mesaj()));
        return -1;
    }
}

// Stores the account codes of one firm, kind and branch in the table that also holds the rates. An
// update leaves the rates alone, and an insert does not set them.
bool MuhtasarHesapKodlariniKaydet(const QString &firmaKodu_, qint32 yil_, qint32 alanNo, const QString &subeKodu_,
                                  const TMuhtasarTanimHesapKodlari &k, QString *hata)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    const QString sube = subeKodu(subeKodu_);
    try {
        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            // Stays 0 when no row exists, which selects the insert below.
            qint32 id = 0;
            {
                TSorgu s(vt, &t);
                s.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM PEL_MUHTASAR_TANIMLARI WHERE FIRMA_KODU=:FIRMA AND "
                                        "YIL=:YIL AND ALAN_NO=:ALAN AND TRIM(SUBE_KODU)=:SUBE ORDER BY ID"));
                kapsam(s, firma, yil);
                s.ParamByName(QStringLiteral("ALAN")).SetValue(alanNo);
                s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
                s.ExecQuery();
                if (!s.Eof())
                    id = s.Value(0).toInt();
                s.Close();
            }
            const QString alanlar = QStringLiteral(
                "HESAP_KODU_BRUT, HESAP_KODU_KDV, HESAP_KODU_SSK_ISVEREN, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, "
                "HESAP_KODU_FON, HESAP_KODU_DAMGA_VERGISI, HESAP_KODU_SSK_PRIMI, HESAP_KODU_SSK_AGI, "
                "HESAP_KODU_ISSIZLIK_ISV, HESAP_KODU_BES");
            TSorgu s(vt, &t);
            if (id > 0) {
                // Only the row with the lowest ID is updated.
                s.SetSQL(QStringLiteral("UPDATE PEL_MUHTASAR_TANIMLARI SET %1 WHERE ID=:ID").arg(atamalar(alanlar)));
                s.ParamByName(QStringLiteral("ID")).SetValue(id);
            } else {
                s.SetSQL(QStringLiteral("INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, %1) "
                                        "VALUES (:YIL, :FIRMA, :ALAN, :SUBE, %2)")
                             .arg(alanlar, parametreler(alanlar)));
                kapsam(s, firma, yil);
                s.ParamByName(QStringLiteral("ALAN")).SetValue(alanNo);
                s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
            }
            // Codes are stored trimmed, in capitals and at most 25 characters long. Each column
            // named in alanlar needs one call of this function before the statement runs.
            const auto yaz = [&s](const char *alan, const QString &kod) {
                s.ParamByName(QString::fromLatin1(alan)).SetValue(TurkceBuyukHarfeCevir(kod.trimmed()).left(25));
            };
            yaz("HESAP_KODU_BRUT", k.Brut);
            yaz("HESAP_KODU_KDV", k.KDV);
            yaz("HESAP_KODU_SSK_ISVEREN", k.SGK_Isveren);
            yaz("HESAP_KODU_NET", k.Net);
            yaz("HESAP_KODU_GELIR_STOPAJ", k.Stopaj);
            yaz("HESAP_KODU_FON", k.Fon);
            yaz("HESAP_KODU_DAMGA_VERGISI", k.DV);
            yaz("HESAP_KODU_SSK_PRIMI", k.SGK_Primi);
            yaz("HESAP_KODU_SSK_AGI", k.SGK_Agi);
            yaz("HESAP_KODU_ISSIZLIK_ISV", k.SGK_IssizlikIsveren);
            yaz("HESAP_KODU_BES", k.BES_Kesintisi);
            s.ExecQuery();
            s.Close();
        });
        return true;
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR_TANIMLARI\n%1").arg(e.Mesaj()));
        return false;
    }
}

// ---- Stamp duty and the return summary ----

std::array<Currency, 12> DamgaVergisiTutarlari(qint32 yil_)
{
    // Gives twelve amounts, with January at index 0. Months without a row stay zero, and if a
    // month has several rows, the one with the highest ID wins because it is read last.
    const qint32 yil = yilAl(yil_);
    std::array<Currency, 12> tutarlar{};
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT DONEM, DAMGA_VERGISI FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=:YIL ORDER BY ID"));
        s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const int ay = s.Value(0).toInt();
            // Keeps a month number outside 1 to 12 from writing past the array.
            if (ay >= 1 && ay <= 12)
                tutarlar[size_t(ay - 1)] = para(s.Value(1));
        }
    });
    return tutarlar;
}

// Replaces the year's amounts as a whole. The delete and the twelve inserts share a transaction,
// so a failure keeps the old set. Months with a zero amount are stored too.
bool DamgaVergisiTutarlariniKaydet(qint32 yil_, const std::array<Currency, 12> &tutarlar, QString *hata)
{
    const qint32 yil = yilAl(yil_);
    try {
        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            {
                TSorgu s(vt, &t);
                s.SetSQL(QStringLiteral("DELETE FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=:YIL"));
                s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
                s.ExecQuery();
                s.Close();
            }
            TSorgu s(vt, &t);
            s.SetSQL(QStringLiteral(
                "INSERT INTO PEL_MUHTASAR_DV_TANIM (YIL, DONEM, DAMGA_VERGISI) VALUES (:YIL, :DONEM, :TUTAR)"));
            // One prepared insert serves all twelve months; it is closed after each run, before
            // the next month's values are set.
            for (int ay = 1; ay <= 12; ++ay) {
                s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
                s.ParamByName(QStringLiteral("DONEM")).SetValue(ay);
                s.ParamByName(QStringLiteral("TUTAR")).SetValue(deger(ParaYuvarla(tutarlar[size_t(ay - 1)], yil)));
                s.ExecQuery();
                s.Close();
            }
        });
        return true;
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR_DV_TANIM\n%1").arg(e.Mesaj()));
        return false;
    }
}

// Adds up the records between two dates, both inclusive, per kind and month. The rows come by
// month and then by kind. A kind without records in a month has no row, so the caller must not
// expect zeros.
QList<TMuhtasarOzetSatiri> MuhtasarOzeti(const QString &firmaKodu_, qint32 yil_, const QDate &bas, const QDate &son)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    QList<TMuhtasarOzetSatiri> sonuc;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        // The loop below reads the columns by position, and ORDER BY 2, 1 also counts them, so a
        // change in the select list must be followed in both.
        s.SetSQL(QStringLiteral(
            "SELECT ALAN_NO, EXTRACT(MONTH FROM TARIH) AS DONEM, SUM(BRUT), SUM(STOPAJ), SUM(KDV), "
            "SUM(KESINTILER_TOPLAMI), SUM(NET), SUM(DAMGA_VERGISI), SUM(CALISAN_ISCI_SAYISI), "
            "SUM(CALISAN_ISCI_GUN_SAYISI), COUNT(ID) FROM PEL_MUHTASAR WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA AND "
            "TARIH>=:TARIH1 AND TARIH<=:TARIH2 GROUP BY ALAN_NO, EXTRACT(MONTH FROM TARIH) ORDER BY 2, 1"));
        kapsam(s, firma, yil);
        s.ParamByName(QStringLiteral("TARIH1")).SetValue(bas);
        s.ParamByName(QStringLiteral("TARIH2")).SetValue(son);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TMuhtasarOzetSatiri r;
            r.AlanNo = s.Value(0).toInt();
            r.Donem = s.Value(1).toInt();
            r.Brut = para(s.Value(2));
            r.Stopaj = para(s.Value(3));
            r.KDV = para(s.Value(4));
            r.KesintiToplami = para(s.Value(5));
            r.Net = para(s.Value(6));
            r.DamgaVergisi = para(s.Value(7));
            r.IsciSayisi = s.Value(8).toLongLong();
            r.GunSayisi = s.Value(9).toLongLong();
            r.Adet = s.Value(10).toInt();
            sonuc << r;
        }
    });
    return sonuc;
}

namespace {

// The columns of a payroll row that are written every time. GV_MATRAHI is added only for rows that
// ask for it, and the key columns are added by the insert.
const QString kBordroAlanlari = QStringLiteral(
    "TARIH, ALAN_NO, BELGE_NO, BRUT, STOPAJ, KDV, SSK_ISVEREN_HISSESI, ISSIZLIK_ISVEREN, SSK_ISCI_PAYI, "
    "KESINTILER_TOPLAMI, NET, DAMGA_VERGISI, CALISAN_ISCI_SAYISI, CALISAN_ISCI_GUN_SAYISI, ENTEGRE_KODU");

// Sets the values for insert and update alike. The amounts are stored as they come, without
// rounding by the year's rule, and VAT and total deductions are always zero.
void bordroDegerleri(TSorgu &s, const TMuhtasarBordroSatiri &r)
{
    s.ParamByName(QStringLiteral("TARIH")).SetValue(r.Tarih);
    s.ParamByName(QStringLiteral("ALAN_NO")).SetValue(r.AlanNo);
    s.ParamByName(QStringLiteral("BELGE_NO")).SetValue(QStringLiteral("BORDRO"));
    s.ParamByName(QStringLiteral("BRUT")).SetValue(deger(r.Brut));
    s.ParamByName(QStringLiteral("STOPAJ")).SetValue(deger(r.Stopaj));
    s.ParamByName(QStringLiteral("KDV")).SetValue(deger(Currency()));
    s.ParamByName(QStringLiteral("SSK_ISVEREN_HISSESI")).SetValue(deger(r.IsverenHissesi));
    s.ParamByName(QStringLiteral("ISSIZLIK_ISVEREN")).SetValue(deger(r.IssizlikIsveren));
    s.ParamByName(QStringLiteral("SSK_ISCI_PAYI")).SetValue(deger(r.SgkPrimi));
    s.ParamByName(QStringLiteral("KESINTILER_TOPLAMI")).SetValue(deger(Currency()));
    s.ParamByName(QStringLiteral("NET")).SetValue(deger(r.Net));
    s.ParamByName(QStringLiteral("DAMGA_VERGISI")).SetValue(deger(r.Damga));
    s.ParamByName(QStringLiteral("CALISAN_ISCI_SAYISI")).SetValue(r.IsciSayisi);
    s.ParamByName(QStringLiteral("CALISAN_ISCI_GUN_SAYISI")).SetValue(r.GunSayisi);
    s.ParamByName(QStringLiteral("ENTEGRE_KODU")).SetValue(deger(r.EntegreKodu));
    // The parameter exists only when the column was added to the statement under the same flag. An
    // update without it leaves the stored tax base as it is.
    if (r.GVMatrahiYaz)
        s.ParamByName(QStringLiteral("GV_MATRAHI")).SetValue(deger(r.GVMatrahi));
}

// Sets the four values that identify a payroll row: firm, year, branch and ENTEGRE_2. The insert
// uses the same parameter names, so this serves it as well as kBordroKosulu.
void bordroAnahtari(TSorgu &s, const QString &firma, qint32 yil, const QString &sube, Currency entegre2)
{
    kapsam(s, firma, yil);
    s.ParamByName(QStringLiteral("SUBE")).SetValue(sube);
    s.ParamByName(QStringLiteral("E2")).SetValue(deger(entegre2));
}

const QString kBordroKosulu =
    QStringLiteral("FIRMA_KODU=:FIRMA AND YIL=:YIL AND SUBE_KODU=:SUBE AND ENTEGRE_2=:E2");

} // namespace

// Finds the record of a payroll by its ENTEGRE_2 number, taking the lowest ID if there are
// several. kayit is unchanged when the result is false.
bool MuhtasarBordroKaydiBul(const QString &firmaKodu_, qint32 yil_, const QString &subeKodu_, Currency entegre2,
                            TMuhtasarKaydi &kayit)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    return sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT FIRST 1 %1 FROM PEL_MUHTASAR WHERE %2 ORDER BY ID")
                     .arg(kKayitAlanlari, kBordroKosulu));
        bordroAnahtari(s, firma, yil, subeKodu(subeKodu_), entegre2);
        s.ExecQuery();
        const bool var = !s.Eof();
        if (var)
            kayit = kayitOku(s);
        return var;
    });
}

// Deletes and writes payroll rows as one set; either all changes are kept or none. A row to be
// written replaces the stored one with its key, or is added if there is none.
bool MuhtasarBordroKayitlariniYaz(const QString &firmaKodu_, qint32 yil_, const QString &subeKodu_,
                                  const QList<TMuhtasarBordroSatiri> &yazilacak, const QList<Currency> &silinecek,
                                  QString *hata)
{
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    const QString sube = subeKodu(subeKodu_);
    try {
        // The lock date is read once for the whole set. All rows are checked before the
        // transaction starts, so one row without a date or in the locked period refuses the entire
        // call.
        const QDate kilit = DonemKilitTarihi(firma, yil);
        for (const TMuhtasarBordroSatiri &r : yazilacak)
            if (!r.Tarih.isValid() || !DonemKilidiKontrol(false, r.Tarih, kilit)) {
                sonucuHataYap(hata, r.Tarih.isValid() ? DonemKilidiMesaji(kilit) : QStringLiteral("TARİH"));
                return false;
            }
        islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
            // Deletions run first. A number that stands in both lists therefore ends as a freshly
            // inserted row, not as a deleted one.
            for (const Currency &e2 : silinecek) {
                TSorgu s(vt, &t);
                s.SetSQL(QStringLiteral("DELETE FROM PEL_MUHTASAR WHERE %1").arg(kBordroKosulu));
                bordroAnahtari(s, firma, yil, sube, e2);
                s.ExecQuery();
                s.Close();
            }
            for (const TMuhtasarBordroSatiri &r : yazilacak) {
                // The same list feeds the update and the insert, so both write GV_MATRAHI under
                // the same condition.
                const QString alanlar =
                    kBordroAlanlari + (r.GVMatrahiYaz ? QStringLiteral(", GV_MATRAHI") : QString());
                qint32 id = 0;
                {
                    TSorgu s(vt, &t);
                    s.SetSQL(QStringLiteral("SELECT FIRST 1 ID FROM PEL_MUHTASAR WHERE %1 ORDER BY ID")
                                 .arg(kBordroKosulu));
                    bordroAnahtari(s, firma, yil, sube, r.Entegre2);
                    s.ExecQuery();
                    if (!s.Eof())
                        id = s.Value(0).toInt();
                    s.Close();
                }
                TSorgu s(vt, &t);
                // The update finds its row by ID and has no key parameters; only the insert sets
                // them, as it must store the key with the new row.
                if (id > 0) {
                    s.SetSQL(QStringLiteral("UPDATE PEL_MUHTASAR SET %1 WHERE ID=:ID").arg(atamalar(alanlar)));
                    s.ParamByName(QStringLiteral("ID")).SetValue(id);
                } else {
                    s.SetSQL(QStringLiteral("INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, SUBE_KODU, ENTEGRE_2, %1) "
                                            "VALUES (:YIL, :FIRMA, :SUBE, :E2, %2)")
                                 .arg(alanlar, parametreler(alanlar)));
                    bordroAnahtari(s, firma, yil, sube, r.Entegre2);
                }
                bordroDegerleri(s, r);
                s.ExecQuery();
                s.Close();
            }
        });
        return true;
    } catch (const TVeritabaniHatasi &e) {
        sonucuHataYap(hata, QStringLiteral("Kayıt Yapılamadı : PEL_MUHTASAR\n%1").arg(e.Mesaj()));
        return false;
    }
}
