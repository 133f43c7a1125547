/*
 * Keeps the account plan of one firm and year in memory, read from its table, and adds new
 * accounts to that table. A preparation reads the accounts, drops repeats and those outside the
 * code range, sorts them, indexes them by a normalised code and, when asked, adds the voucher
 * totals through that index. One shared plan serves the current firm and year and is reloaded on
 * its next use after being emptied or after either of them changes. The two hooks at the end open
 * or copy an account: they save to the database first and only then add the account to the shared
 * list.
 */
#include "ledger/IsletmeHesapPlani.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniMesaj.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QSet>
#include <algorithm>

namespace {

const QString kTablo = QStringLiteral("PEL_ISL_HESAP_PLANI");

// The insert and the select are both built from this list. Kaydet pairs it by position with its
// own list of values, so a column added, removed or moved here needs the same change there, and a
// new one also a reading line in Hazirla.
const QStringList kAlanlar = {"HESAP_ADI",
                              "HESAP_TURU",
                              "KDV",
                              "ORTALAMA_KAR_HADDI",
                              "DONEM_BASI_MEVCUDU",
                              "KDV_ISTISNASI",
                              "IADE_HAKKI_DOGURAN_ISL",
                              "OTOMATIK_KDV_HESAPLAMASI",
                              "GIDER_TURU",
                              "SATIS_TURU",
                              "MUHTASAR_KODU",
                              "IHRAC_KAYDIYLA",
                              "DONEM_BASI_KDV",
                              "DONEM_BASI_MIKTARI",
                              "DONEM_SONU_MIKTARI",
                              "DONEM_SONU_MEVCUDU",
                              "FORM_C",
                              "KDV_TUR_KODU",
                              "KDV_TEVKIFAT_ORANI",
                              "GV_MUAFIYETI",
                              "KDV_BEYAN_YOK",
                              "DBS_KOD",
                              "DBS_ALT_KOD",
                              "DBS_BIRIM",
                              "DBS_STOPAJ_KODU"};

// The form in which codes are compared, sorted and indexed here: without outer spaces and in
// Turkish upper case. Comparing a raw code with a key would miss accounts that differ only in case
// or spacing.
QString anahtar(const QString &kod)
{
    return TurkceBuyukHarfeCevir(kod.trimmed());
}

// Reads the codes of the firm and year and compares their keys in memory, so a code differing from
// a stored one only in case or outer spaces counts as taken. Database exceptions pass through to
// the caller.
bool kayitVar(const QString &firmaKodu, qint32 yil, const QString &kod)
{
    TSorguCalistir r(kTablo, dtQuery);
    r.Ekle(QStringLiteral("SELECT HESAP_KODU FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    r.Execute();
    const QString aranan = anahtar(kod);
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next())
        if (anahtar(q->FieldByName(QStringLiteral("HESAP_KODU")).toString()) == aranan)
            return true;
    return false;
}

QString metin(TSorgu *q, const char *alan)
{
    return q->FieldByName(QString::fromLatin1(alan)).toString().trimmed();
}

} // namespace

bool IslGrupHesabiMi(TIslHesapGrubu grup)
{
    return grup == ihgGIDERGRUBU || grup == ihgGELIRGRUBU || grup == ihgMALGRUBU || grup == ihgMIKTARLIMALGRUBU ||
           grup == ihgSABITKIYMETGRUBU;
}

// 0 for expenses, purchases and sales returns, 1 for income, sales and purchase returns: a return
// stands on the side opposite to what it reverses. Group headings and unknown numbers give -1, so
// a caller has to handle three results.
int IslHesapTarafi(int grup)
{
    switch (grup) {
    case ihgGider:
    case ihgAlis:
    case ihgSatisIade:
    case ihgMiktarliMalSatisIade:
    case ihgSabitKiymetAlis:
        return 0;
    case ihgGelir:
    case ihgSatis:
    case ihgAlisIade:
    case ihgMiktarliMalAlisIade:
    case ihgSabitKiymetSatis:
        return 1;
    default:
        return -1;
    }
}

// ---- TIsletmeHesapKodu ----

bool TIsletmeHesapKodu::Kaydet(const QString &firmaKodu, qint32 yil)
{
    // Inserts only; an account already stored is refused, not updated. The checks that need no
    // database come first, and each failure leaves its text in HataMesaji, which is cleared here
    // so that no message of an earlier call remains.
    HataMesaji.clear();
    const QString kod = fHesapKodu.trimmed();
    if (kod.isEmpty()) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Hesap kodu boş olamaz."));
        return false;
    }
    // The code is refused when too long, while the texts below are cut to length: a cut code would
    // name a different account.
    if (kod.size() > 20) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Hesap kodu 20 karakterden uzun olamaz : %1").arg(kod));
        return false;
    }
    // Same limits as in Hazirla, which reads nothing for an empty firm or a year before 1900; an
    // account saved under such values could not be loaded again.
    if (firmaKodu.isEmpty() || yil < 1900) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Firma ve yıl seçilmeden hesap açılamaz."));
        return false;
    }
    try {
        if (kayitVar(firmaKodu, yil, kod)) {
            HesapHatasiGoster(HataMesaji, QStringLiteral("Bu hesap kodu zaten tanımlı : %1").arg(kod));
            return false;
        }
        // Gives one placeholder per column, ":HESAP_ADI", ":HESAP_TURU" and so on, so the
        // parameter names below are the column names themselves.
        QStringList yerler;
        for (const QString &a : kAlanlar)
            yerler << QStringLiteral(":") + a;
        TSorguCalistir r(kTablo, dtQuery);
        r.Ekle(QStringLiteral("INSERT INTO PEL_ISL_HESAP_PLANI (FIRMA_KODU,YIL,HESAP_KODU,%1) VALUES "
                              "(:FIRMA_KODU,:YIL,:HESAP_KODU,%2)")
                   .arg(kAlanlar.join(u','), yerler.join(u',')));
        r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
        r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
        r.ParamByName(QStringLiteral("HESAP_KODU")).SetValue(kod);
        // In the order of kAlanlar, one value for each name. Flags are written as 1 or 0, and
        // money goes through fromValue because QVariant has no constructor of its own for that
        // type.
        const QList<QVariant> degerler = {fHesapAdi.left(75),
                                          int(fHesapGrubu),
                                          fKDVOrani,
                                          fOrtalamaKarHaddiOrani,
                                          QVariant::fromValue(fDonemBasiMevcudu),
                                          fKDVIstisnasi,
                                          fIadeHakkiDoguranIslem,
                                          int(fOtomatikKDVHesaplamasi),
                                          int(fGiderTuru),
                                          int(fSatisTuru),
                                          fMuhtasarKodu,
                                          fIhracKaydiyla ? 1 : 0,
                                          QVariant::fromValue(fDonemBasiKDV),
                                          QVariant::fromValue(fDonemBasiMiktari),
                                          QVariant::fromValue(fDonemSonuMiktari),
                                          QVariant::fromValue(fDonemSonuMevcudu),
                                          fFormC ? 1 : 0,
                                          fKDVTurKodu.left(5),
                                          fKDVTevkifatOrani.left(9),
                                          fMuafiyet_GV ? 1 : 0,
                                          fMuafiyet_KDV ? 1 : 0,
                                          fDBSKod.left(40),
                                          fDBSAltKod.left(40),
                                          fDBSBirim.left(40),
                                          fDBSStopajKodu.left(40)};
        for (int i = 0; i < kAlanlar.size(); ++i)
            r.ParamByName(kAlanlar.at(i)).SetValue(degerler.at(i));
        r.Execute();
        r.CommitRetaining();
        return true;
    } catch (const std::exception &e) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Hesap kaydedilemedi : %1").arg(kod),
                          {QString::fromUtf8(e.what())});
        return false;
    }
}

// ---- TIsletmeHesapPlani ----

void TIsletmeHesapPlani::Temizle()
{
    // The index holds positions in the list, so the two are emptied together. Firm, year, code
    // range, dates and field choice stay, which lets Hazirla call this and then load with them.
    // Pointers obtained from HesapBul must not be kept across this call.
    fListe.Clear();
    fDizin.clear();
    fHazir = false;
}

void TIsletmeHesapPlani::Hazirla(TIslHesapPlaniAlanlari alanlar, const QString &firmaKodu, qint32 yil)
{
    fFirmaKodu = firmaKodu;
    fYil = yil;
    Hazirla(alanlar);
}

void TIsletmeHesapPlani::Hazirla(TIslHesapPlaniAlanlari alanlar)
{
    // 0 means "as before": the fields chosen earlier stay in force.
    if (alanlar != 0)
        fAlanlar = alanlar;
    Temizle();
    // The plan stays empty and not ready here, which is no error to the caller.
    if (fYil < 1900 || fFirmaKodu.isEmpty())
        return;
    // An empty bound leaves its side open. The end also takes in its own family: as text "600.01"
    // sorts after "600", so the plain comparison alone would drop it from a range ending at "600".
    const QString bas = anahtar(fBaslangicHesabi), bit = anahtar(fBitisHesabi);
    const auto aralikta = [&](const QString &k) {
        return (bas.isEmpty() || k >= bas) && (bit.isEmpty() || k <= bit || HesapAilesinde(k, bit));
    };

    TSorguCalistir r(kTablo, dtQuery);
    r.Ekle(QStringLiteral("SELECT HESAP_KODU,%1 FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL")
               .arg(kAlanlar.join(u',')));
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(fFirmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(fYil);
    r.Execute();
    std::vector<std::unique_ptr<TIsletmeHesapKodu>> hesaplar;
    // Of rows whose codes have the same key the first one read is kept. The index has room for one
    // position per key, so a second account would hide the first from HesapBul.
    QSet<QString> gorulen;
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString kod = metin(q, "HESAP_KODU");
        if (kod.isEmpty() || gorulen.contains(anahtar(kod)) || !aralikta(anahtar(kod)))
            continue;
        gorulen.insert(anahtar(kod));
        auto h = std::make_unique<TIsletmeHesapKodu>();
        h->fHesapKodu = kod;
        h->fHesapAdi = metin(q, "HESAP_ADI");
        // Limits the stored number to 0 to 14 before the cast, so -1 becomes 0 and 20 becomes 14.
        h->fHesapGrubu =
            TIslHesapGrubu(std::clamp(DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("HESAP_TURU"))), 0, 14));
        h->fKDVOrani = DegeriReelSayiyaCevir(q->FieldByName(QStringLiteral("KDV")));
        h->fOrtalamaKarHaddiOrani = DegeriReelSayiyaCevir(q->FieldByName(QStringLiteral("ORTALAMA_KAR_HADDI")));
        h->fDonemBasiMevcudu = DegeriParayaCevir(q->FieldByName(QStringLiteral("DONEM_BASI_MEVCUDU")));
        h->fKDVIstisnasi = DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("KDV_ISTISNASI")));
        h->fIadeHakkiDoguranIslem = DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("IADE_HAKKI_DOGURAN_ISL")));
        h->fOtomatikKDVHesaplamasi =
            qint16(DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("OTOMATIK_KDV_HESAPLAMASI"))));
        h->fGiderTuru = qint16(DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("GIDER_TURU"))));
        h->fSatisTuru = qint16(DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("SATIS_TURU"))));
        h->fMuhtasarKodu = DegeriTamsayiyaCevir(q->FieldByName(QStringLiteral("MUHTASAR_KODU")));
        h->fIhracKaydiyla = DegeriMantiksalaCevir(q->FieldByName(QStringLiteral("IHRAC_KAYDIYLA")));
        h->fDonemBasiKDV = DegeriParayaCevir(q->FieldByName(QStringLiteral("DONEM_BASI_KDV")));
        h->fDonemBasiMiktari = DegeriParayaCevir(q->FieldByName(QStringLiteral("DONEM_BASI_MIKTARI")));
        h->fDonemSonuMiktari = DegeriParayaCevir(q->FieldByName(QStringLiteral("DONEM_SONU_MIKTARI")));
        h->fDonemSonuMevcudu = DegeriParayaCevir(q->FieldByName(QStringLiteral("DONEM_SONU_MEVCUDU")));
        h->fFormC = DegeriMantiksalaCevir(q->FieldByName(QStringLiteral("FORM_C")));
        h->fKDVTurKodu = metin(q, "KDV_TUR_KODU");
        h->fKDVTevkifatOrani = metin(q, "KDV_TEVKIFAT_ORANI");
        h->fMuafiyet_GV = DegeriMantiksalaCevir(q->FieldByName(QStringLiteral("GV_MUAFIYETI")));
        h->fMuafiyet_KDV = DegeriMantiksalaCevir(q->FieldByName(QStringLiteral("KDV_BEYAN_YOK")));
        h->fDBSKod = metin(q, "DBS_KOD");
        h->fDBSAltKod = metin(q, "DBS_ALT_KOD");
        h->fDBSBirim = metin(q, "DBS_BIRIM");
        h->fDBSStopajKodu = metin(q, "DBS_STOPAJ_KODU");
        hesaplar.push_back(std::move(h));
    }
    r.Close();
    // Sorted here by the key rather than by the query, so the order agrees with the one
    // ListeyeEkle uses when it inserts with the same key function.
    std::sort(hesaplar.begin(), hesaplar.end(),
              [](const auto &a, const auto &b) { return anahtar(a->fHesapKodu) < anahtar(b->fHesapKodu); });
    for (auto &h : hesaplar)
        fListe.Add(std::move(h));
    // Has to follow the sort, since it records final positions, and precede the totals, which find
    // their accounts through HesapBul.
    dizinle();

    if (fAlanlar & ihaBakiyeler) {
        TSorguCalistir b(QStringLiteral("PEL_ISL_FIS"), dtQuery);
        b.Ekle(QStringLiteral("SELECT HESAP_KODU, SUM(TUTAR) AS TUTAR, SUM(KDV) AS KDV, SUM(BRUT) AS BRUT, "
                              "SUM(KREDILI) AS KREDILI, SUM(STOPAJ) AS STOPAJ, SUM(MIKTAR) AS MIKTAR FROM PEL_ISL_FIS "
                              "WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL"));
        // An invalid date or the zero date means no bound. The same two flags decide both the
        // condition and its parameter, so a parameter is bound only when the text contains it.
        const bool basVar = fBaslangicTarihi.isValid() && fBaslangicTarihi > SifirTarih();
        const bool bitVar = fBitisTarihi.isValid() && fBitisTarihi > SifirTarih();
        if (basVar)
            b.Ekle(QStringLiteral("AND TARIH>=:BAS_TARIH"));
        if (bitVar)
            b.Ekle(QStringLiteral("AND TARIH<=:BIT_TARIH"));
        b.Ekle(QStringLiteral("GROUP BY HESAP_KODU"));
        b.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(fFirmaKodu);
        b.ParamByName(QStringLiteral("YIL")).SetValue(fYil);
        if (basVar)
            b.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(fBaslangicTarihi);
        if (bitVar)
            b.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(fBitisTarihi);
        b.Execute();
        // The totals are added, not assigned, because the database groups by the code as written:
        // 100 under "600.a" and 50 under "600.A" are two rows but one account here, giving 150.
        // Rows whose code is not in the list, for instance outside the range, are passed over.
        for (TSorgu *q = b.Query(); q->Open() && !q->Eof(); q->Next())
            if (TIsletmeHesapKodu *h = HesapBul(metin(q, "HESAP_KODU"))) {
                h->fTutar += DegeriParayaCevir(q->FieldByName(QStringLiteral("TUTAR")));
                h->fKDV += DegeriParayaCevir(q->FieldByName(QStringLiteral("KDV")));
                h->fBrut += DegeriParayaCevir(q->FieldByName(QStringLiteral("BRUT")));
                h->fKredili += DegeriParayaCevir(q->FieldByName(QStringLiteral("KREDILI")));
                h->fStopaj += DegeriParayaCevir(q->FieldByName(QStringLiteral("STOPAJ")));
                h->fMiktar += DegeriParayaCevir(q->FieldByName(QStringLiteral("MIKTAR")));
            }
    }
    // Set last, so an exception on the way leaves the plan marked as not ready and the shared plan
    // is read again on its next use.
    fHazir = true;
}

// Rebuilt as a whole, because an insertion in the middle shifts the position of every account
// after it.
void TIsletmeHesapPlani::dizinle()
{
    fDizin.clear();
    for (int i = 0; i < fListe.Count(); ++i)
        fDizin.insert(anahtar(fListe.GetItem(i)->fHesapKodu), i);
}

// Null when the code is not in the list. The account still belongs to the list, and changes made
// through the pointer are seen by later callers.
TIsletmeHesapKodu *TIsletmeHesapPlani::HesapBul(const QString &hesapKodu) const
{
    const auto i = fDizin.constFind(anahtar(hesapKodu));
    return i == fDizin.constEnd() ? nullptr : fListe.GetItem(i.value());
}

// Changes memory only; saving is the caller's task. When the code is already listed, that account
// is returned untouched and the values passed in are ignored.
TIsletmeHesapKodu *TIsletmeHesapPlani::ListeyeEkle(const TIsletmeHesapKodu &hesap)
{
    if (TIsletmeHesapKodu *var = HesapBul(hesap.fHesapKodu))
        return var;
    TIsletmeHesapKodu *eklenen = fListe.SiraliEkle(hesap, anahtar);
    dizinle();
    return eklenen;
}

// ---- The shared chart and the hooks ----

namespace {
TIsletmeHesapPlani &paylasilanIsletmePlani()
{
    static TIsletmeHesapPlani plan;
    return plan;
}
} // namespace

TIsletmeHesapPlani &IsletmeHesapPlani()
{
    TIsletmeHesapPlani &p = paylasilanIsletmePlani();
    // The whole object is replaced rather than just emptied, because Temizle would keep a code
    // range, dates or field choice that an earlier user had set. Without a valid firm and year the
    // plan never becomes ready, so each call tries again. Database exceptions reach the caller.
    if (!p.Hazir() || p.fFirmaKodu != Firma.GercekKod || p.fYil != qint32(Firma.Yil)) {
        p = TIsletmeHesapPlani();
        p.Hazirla(0, Firma.GercekKod, qint32(Firma.Yil));
    }
    return p;
}

void IsletmeHesapPlaniniBosalt()
{
    // Reads nothing itself; the next call of IsletmeHesapPlani does the loading.
    paylasilanIsletmePlani().Temizle();
}

void HesapPlanlariFirmaDegisti()
{
    MuhasebeHesapPlaniniBosalt();
    IsletmeHesapPlaniniBosalt();
}

bool MuhasebeHesabiEkle_Kanca(const QString &kod, const QString &ad)
{
    // Asks first, so that a code already in use gets its own message. If the question itself
    // fails, the save is still attempted.
    try {
        if (MuhasebeHesabiTanimli(Firma.GercekKod, qint32(Firma.Yil), kod)) {
            VeritabaniMesajiGoster(QStringLiteral("Bu hesap kodu zaten tanımlı : %1").arg(kod.trimmed()),
                                   QStringLiteral("HATA"), TVtMesajTuru::Hata);
            return false;
        }
    } catch (const std::exception &) {
        // Kaydet reports the database fault itself
    }
    TMuhasebeHesapKodu h;
    h.fHesapKodu = kod.trimmed();
    h.fHesapAdi = ad.trimmed();
    h.fHesapTuru = HesapTuru(hptMuavin);
    if (!h.Kaydet(Firma.GercekKod, qint32(Firma.Yil), false, true))
        return false;
    // The account is already stored at this point, so a failure here must not turn the result into
    // false; the shared plan is dropped instead.
    try {
        MuhasebeHesapPlani().ListeyeEkle(h);
    } catch (const std::exception &) {
        // saved; the shared chart reads it on its next preparation
        MuhasebeHesapPlaniniBosalt();
    }
    return true;
}

bool IsletmeHesabiKopyala_Kanca(const QString &eskiKod, const QString &yeniKod)
{
    // Forces a fresh read, so the copy starts from the stored account and not from values changed
    // in memory.
    IsletmeHesapPlaniniBosalt();
    // A pointer, because a reference could not be declared before the try block and set inside it.
    TIsletmeHesapPlani *plan = nullptr;
    try {
        plan = &IsletmeHesapPlani();
    } catch (const std::exception &e) {
        VeritabaniMesajiGoster(QStringLiteral("İşletme hesap planı okunamadı."), QStringLiteral("HATA"),
                               TVtMesajTuru::Hata, {QString::fromUtf8(e.what())});
        return false;
    }
    TIsletmeHesapPlani &p = *plan;
    const TIsletmeHesapKodu *eski = p.HesapBul(eskiKod);
    if (!eski)
        return false;
    // A copy by value, so the new code and the cleared totals do not touch the source account in
    // the shared list.
    TIsletmeHesapKodu kopya = *eski;
    kopya.fHesapKodu = yeniKod.trimmed();
    // These totals come from the vouchers of the old code; the new account starts without them.
    // The opening and closing figures are part of the account record and are copied along.
    kopya.fTutar = kopya.fKDV = kopya.fBrut = kopya.fKredili = kopya.fStopaj = kopya.fMiktar = Currency();
    if (!kopya.Kaydet(Firma.GercekKod, qint32(Firma.Yil)))
        return false;
    p.ListeyeEkle(kopya);
    return true;
}
