/*
 * Loads the chart of accounts of a firm and year into a code-sorted list with a hash index, saves
 * accounts, and fills a new firm's chart from the bundled uniform chart or from another firm's. A
 * load reads the stored accounts, adds in-memory parents if the options ask for them, sorts and
 * indexes the list, then sums the voucher lines per code and rolls each total up into the listed
 * parents. Single saves commit themselves, while bulk writes stay in the caller's transaction;
 * both share one SQL builder and one parameter binder. A shared chart is kept for the selected
 * firm and year and is read again after a change of either or after it is emptied.
 */
#include "ledger/MuhasebeHesapPlani.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniMesaj.h"
#include "ledger/KayitHesaplari.h"

#include <QFile>
#include <QSet>
#include <QTextStream>
#include <algorithm>

namespace {

const QString kTablo = QStringLiteral("PEL_MUH_HESAP_PLANI");

// "120" qualifies; "1200" is too long and "1.2" holds a separator. An empty string passes as well,
// which is why yukle drops empty codes before classifying them.
bool kebirKoduMu(const QString &kod)
{
    return kod.size() <= 3 && std::none_of(kod.begin(), kod.end(), HesapKoduAyiraciMi);
}

// The nature of a main account in the uniform chart: +1 debit, -1 credit, 0 either (memorandum accounts, the
// period result). The contra accounts of each class sit on the other side.
int hesapNiteligi(const QString &kod)
{
    static const QStringList alacakliAktifler = {"103", "119", "122", "124", "129", "137", "139", "158", "199",
                                                 "222", "224", "229", "237", "239", "241", "243", "244", "246",
                                                 "247", "249", "257", "268", "278", "298", "299"};
    static const QStringList borcluPasifler = {"302", "308", "322", "337", "371", "402", "408",
                                               "422", "437", "501", "503", "580", "591"};
    // Only the first three characters count, so a sub-account has the nature of its main account:
    // 103.01 is judged as 103 and gives -1.
    const QString kebir = kod.left(3);
    if (kebir.isEmpty() || !kebir.at(0).isDigit())
        return 0;
    switch (kebir.at(0).unicode()) {
    case u'1':
    case u'2':
        return alacakliAktifler.contains(kebir) ? -1 : 1;
    case u'3':
    case u'4':
    case u'5':
        return borcluPasifler.contains(kebir) ? 1 : -1;
    case u'6': {
        // The second digit decides in this class: 600 and 642 give -1, 610 gives 1. 690 and 692
        // are singled out below, so 691 still gives 1.
        const QChar ikinci = kebir.size() > 1 ? kebir.at(1) : QChar();
        if (ikinci == u'0' || ikinci == u'4' || ikinci == u'7')
            return -1;
        if (kebir == u"690" || kebir == u"692")
            return 0;
        return 1;
    }
    case u'7':
        // the x1 accounts of the cost classes carry the costs out (yansıtma), 799 the production cost
        return (kebir.size() == 3 && kebir.at(2) == u'1') || kebir == u"799" ? -1 : 1;
    default:
        return 0;
    }
}

// Codes compare as text, so with the range 100 to 120 the code 120.01 sorts after the end; the
// family test is what keeps it in. A blank bound leaves that side open.
bool aralikta(const QString &kod, const TMuhStdHesapPlaniSecenekleri &s)
{
    const QString bas = s.fBaslangicHesabi.trimmed(), bit = s.fBitisHesabi.trimmed();
    if (!bas.isEmpty() && kod < bas)
        return false;
    return bit.isEmpty() || kod <= bit || HesapAilesinde(kod, bit);
}

// Binds the two parameters shared by the statements here, so the SQL must name both FIRMA_KODU and
// YIL.
void kapsam(TSorguCalistir &r, const QString &firmaKodu, qint32 yil)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
}

// The stored code is trimmed in the SQL, so the code passed in must be trimmed already or it would
// not match.
bool hesapKaydiVar(const QString &firmaKodu, qint32 yil, const QString &kod)
{
    TSorguCalistir r(kTablo, dtQuery);
    r.Ekle(QStringLiteral("SELECT FIRST 1 ID FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL "
                          "AND TRIM(HESAP_KODU)=:HESAP_KODU"));
    kapsam(r, firmaKodu, yil);
    r.ParamByName(QStringLiteral("HESAP_KODU")).SetValue(kod);
    r.Execute();
    return r.Query()->Open() && !r.Query()->Eof();
}

// The order is a contract: alanlariAta pairs its values with these names by position, and yukle
// reads them as columns 1 to 16 after HESAP_KODU. A field added or moved here must be changed in
// both places too.
const QStringList kKaydedilenAlanlar = {
    "HESAP_ADI",         "HESAP_TURU",   "KDV",          "KDV_HESAP_KODU",   "KDV_TUR_KODU",  "KDV_TEVKIFAT_ORANI",
    "KDV_TEVKIFAT_KODU", "IND_KDV_TIPI", "HES_KDV_TIPI", "HESAP_ISLEM_TURU", "KDV_BEYAN_YOK", "MAL_BRIMI",
    "DOVIZ_KODU",        "URUN_KODU",    "SUBE_KODU",    "VERGI_TC_NO"};

// On a runner or a plain statement alike: both name their parameters.
template <class TCalistirici> void alanlariAta(TCalistirici &r, const TMuhasebeHesapKodu &h)
{
    // Longer texts are cut before binding, a name to 73 characters for example. Of the account
    // kind only the Muavin flag is stored; yukle derives the main and group kinds from the code
    // again.
    const QList<QVariant> degerler = {h.fHesapAdi.left(73),       h.Muavin() ? 1 : 0,      h.fKDVOrani,
                                      h.fKDVHesapKodu.trimmed(),  h.fKDVTurKodu.left(5),   h.fKDVTevkifatOrani.left(9),
                                      h.fKDVTevkifatKodu.left(5), int(h.fIndKDVHesapTipi), int(h.fHesKDVHesapTipi),
                                      int(h.fHesapIslemTuru),     h.fMuafiyet_KDV ? 1 : 0, h.fMalBirimi.left(15),
                                      h.fDovizKodu.left(4),       h.fUrunKodu.left(20),    h.fSubeKodu.left(16),
                                      h.fVergiTCNo.left(11)};
    for (int i = 0; i < kKaydedilenAlanlar.size(); ++i)
        r.ParamByName(kKaydedilenAlanlar.at(i)).SetValue(degerler.at(i));
}

// Both forms use the same parameter names, so hesapParametreleri can fill either one. The update
// uses the code as its key and never changes it.
QString hesapSQL(bool guncelle)
{
    QStringList atamalar, yerler;
    for (const QString &a : kKaydedilenAlanlar) {
        atamalar << a + QStringLiteral("=:") + a;
        yerler << QStringLiteral(":") + a;
    }
    if (guncelle)
        return QStringLiteral("UPDATE PEL_MUH_HESAP_PLANI SET %1 WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
                              "TRIM(HESAP_KODU)=:HESAP_KODU")
            .arg(atamalar.join(u','));
    return QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU,YIL,HESAP_KODU,%1) VALUES "
                          "(:FIRMA_KODU,:YIL,:HESAP_KODU,%2)")
        .arg(kKaydedilenAlanlar.join(u','), yerler.join(u','));
}

template <class TCalistirici>
void hesapParametreleri(TCalistirici &r, const QString &firmaKodu, qint32 yil, const TMuhasebeHesapKodu &h)
{
    r.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(firmaKodu);
    r.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    r.ParamByName(QStringLiteral("HESAP_KODU")).SetValue(h.fHesapKodu.trimmed());
    alanlariAta(r, h);
}

// Commits each account on its own. The caller must already know whether the row exists, since the
// flag alone chooses between update and insert.
void hesapYaz(const QString &firmaKodu, qint32 yil, const TMuhasebeHesapKodu &h, bool guncelle)
{
    TSorguCalistir r(kTablo, dtQuery);
    r.Ekle(hesapSQL(guncelle));
    hesapParametreleri(r, firmaKodu, yil, h);
    r.Execute();
    r.CommitRetaining();
}

// Each line is code|name with an optional third part for BeyanKodu; blank lines and those starting
// with # are skipped. A malformed line is logged and dropped without stopping the rest.
QList<TMuhasebeHesapKodu> tekDuzenOku()
{
    QList<TMuhasebeHesapKodu> hesaplar;
    const QString yol = QStringLiteral(":/hesapPlani/TekDuzenHesapPlani.txt");
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Tek düzen hesap planı okunamadı: %s", qPrintable(yol));
        return hesaplar;
    }
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString satir = in.readLine().trimmed();
        if (satir.isEmpty() || satir.startsWith(u'#'))
            continue;
        // split returns at least one part even when the line has no separator, so the first part
        // can be read before the count is checked.
        const QStringList p = satir.split(u'|');
        const QString kod = p.at(0).trimmed();
        if (p.size() < 2 || p.size() > 3 || !kebirKoduMu(kod)) {
            qWarning("Tek düzen hesap planında bozuk satır: %s", qPrintable(satir));
            continue;
        }
        TMuhasebeHesapKodu h;
        h.fHesapKodu = kod;
        h.fHesapAdi = p.at(1).trimmed();
        // value() gives an empty text when the third part is absent, where at() would be out of
        // range.
        h.BeyanKodu = p.value(2).trimmed();
        h.fHesapTuru = HesapTuru(hptKebir);
        hesaplar << h;
    }
    std::sort(hesaplar.begin(), hesaplar.end(),
              [](const TMuhasebeHesapKodu &a, const TMuhasebeHesapKodu &b) { return a.fHesapKodu < b.fHesapKodu; });
    return hesaplar;
}

} // namespace

// A blank code is answered with false without asking the database.
bool MuhasebeHesabiTanimli(const QString &firmaKodu, qint32 yil, const QString &hesapKodu)
{
    const QString kod = hesapKodu.trimmed();
    return !kod.isEmpty() && hesapKaydiVar(firmaKodu, yil, kod);
}

QStringList UstHesapKodlari(const QString &hesapKodu)
{
    return HesapKoduAileleri(hesapKodu);
}

// Finds a parent whose code is repeated right after itself. For 120.120.01 and the parent 120,
// what remains is 120.01, which belongs to the family of 120, so 120 is returned; an empty result
// means no repetition.
QString TekrarlananUstHesap(const QString &hesapKodu)
{
    const QString kod = hesapKodu.trimmed();
    for (const QString &ust : UstHesapKodlari(kod)) {
        QString kalan = kod.mid(ust.size());
        // The parent's length leaves the separator at the front of the remainder; unless it is
        // removed, the remainder could not match the parent's code.
        while (!kalan.isEmpty() && HesapKoduAyiraciMi(kalan.at(0)))
            kalan.remove(0, 1);
        if (HesapAilesinde(kalan, ust))
            return ust;
    }
    return QString();
}

const QList<TMuhasebeHesapKodu> &TekDuzenAnaHesaplari()
{
    // Read once, on the first call, and kept for the life of the process. An empty list from a
    // failed read is kept as well, so the file is not tried again.
    static const QList<TMuhasebeHesapKodu> hesaplar = tekDuzenOku();
    return hesaplar;
}

// Looks up the exact code, so a sub-account such as 100.01 gets an empty text rather than the name
// of its main account.
QString TekDuzenHesapAdi(const QString &hesapKodu)
{
    static const QHash<QString, QString> adlar = [] {
        QHash<QString, QString> a;
        for (const TMuhasebeHesapKodu &h : TekDuzenAnaHesaplari())
            a.insert(h.fHesapKodu, h.fHesapAdi);
        return a;
    }();
    return adlar.value(hesapKodu.trimmed());
}

QString TekDuzenBeyanKodu(const QString &hesapKodu)
{
    static const QHash<QString, QString> kodlar = [] {
        QHash<QString, QString> k;
        for (const TMuhasebeHesapKodu &h : TekDuzenAnaHesaplari())
            if (!h.BeyanKodu.isEmpty())
                k.insert(h.fHesapKodu, h.BeyanKodu);
        return k;
    }();
    return kodlar.value(hesapKodu.trimmed());
}

// Inserts only and does not commit: the rows stand or fall with the caller's transaction. One
// statement is bound again for each account and closed after each run.
void MuhasebeHesaplariniYaz(TTransaction &islem, const QString &firmaKodu, qint32 yil,
                            const QList<TMuhasebeHesapKodu> &hesaplar)
{
    TSorgu s(islem.Veritabani(), &islem);
    s.SetSQL(hesapSQL(false));
    for (const TMuhasebeHesapKodu &h : hesaplar) {
        hesapParametreleri(s, firmaKodu, yil, h);
        s.ExecQuery();
        s.Close();
    }
}

// An empty return means success; otherwise it is the message, and nothing has been written. A
// blank source firm selects the uniform chart.
QString YeniFirmaHesapPlaniniYaz(TTransaction &islem, const QString &firmaKodu, qint32 yil,
                                 const QString &kaynakFirmaKodu, qint32 kaynakYil)
{
    const QString kaynak = kaynakFirmaKodu.trimmed();
    QList<TMuhasebeHesapKodu> hesaplar;
    if (kaynak.isEmpty()) {
        hesaplar = TekDuzenAnaHesaplari();
        if (hesaplar.isEmpty())
            return QStringLiteral("Tek düzen hesap planı programın dosyalarında bulunamadı.");
    } else {
        TMuhStdHesapPlaniSecenekleri s;
        s.fFirmaKodu = kaynak;
        s.fYil = kaynakYil;
        TMuhasebeHesapPlani plan(s);
        // Balances are not requested, since the insert stores none of them.
        plan.Hazirla(mhaHesapAdi);
        for (int i = 0; i < plan.Count(); ++i)
            hesaplar << *plan.GetItem(i);
        if (hesaplar.isEmpty())
            return QStringLiteral("%1 kodlu firmanın %2 yılı hesap planında kopyalanacak hesap yok.")
                .arg(kaynak)
                .arg(kaynakYil);
    }
    MuhasebeHesaplariniYaz(islem, firmaKodu, yil, hesaplar);
    return QString();
}

// ---- TMuhasebeHesapKodu ----

Currency TMuhasebeHesapKodu::BorcBakiye() const
{
    // At most one of the two balances is non-zero: debit 150 and credit 100 give 50 here and zero
    // in AlacakBakiye. Equal totals give zero in both.
    return fBorc > fAlacak ? fBorc - fAlacak : Currency();
}

Currency TMuhasebeHesapKodu::AlacakBakiye() const
{
    return fAlacak > fBorc ? fAlacak - fBorc : Currency();
}

// True when the balance lies on the side opposite to the account's nature: account 100 with debit
// 50 and credit 80 is reversed. Accounts of nature 0 and those with equal totals never are.
bool TMuhasebeHesapKodu::TersBakiye() const
{
    const int nitelik = hesapNiteligi(fHesapKodu.trimmed());
    return (nitelik > 0 && fAlacak > fBorc) || (nitelik < 0 && fBorc > fAlacak);
}

// Returns false with the reason in HataMesaji, which is also shown to the user. KontrolsuzAc skips
// the checks for missing parents and for parents with postings; UstHesabiOtomatikAc opens the
// missing parents instead of refusing.
bool TMuhasebeHesapKodu::Kaydet(const QString &firmaKodu, qint32 yil, bool KontrolsuzAc, bool UstHesabiOtomatikAc,
                                const QHash<QString, QString> &UstHesapAdlari)
{
    HataMesaji.clear();
    const QString kod = fHesapKodu.trimmed();
    if (kod.isEmpty()) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Hesap kodu boş olamaz."));
        return false;
    }
    if (kod.size() > 20) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Hesap kodu 20 karakterden uzun olamaz : %1").arg(kod));
        return false;
    }
    if (firmaKodu.isEmpty() || yil < 1900) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Firma ve yıl seçilmeden hesap açılamaz."));
        return false;
    }
    try {
        QStringList eksikler;
        for (const QString &ust : UstHesapKodlari(kod))
            if (!hesapKaydiVar(firmaKodu, yil, ust))
                eksikler << ust;
        if (!eksikler.isEmpty() && !UstHesabiOtomatikAc && !KontrolsuzAc) {
            HesapHatasiGoster(HataMesaji, QStringLiteral("Üst hesap tanımlı değil : %1").arg(eksikler.first()));
            return false;
        }
        if (UstHesabiOtomatikAc)
            for (const QString &ust : std::as_const(eksikler)) {
                TMuhasebeHesapKodu u;
                u.fHesapKodu = ust;
                // An opened parent is a main or group account, never Muavin, so its HESAP_TURU is
                // stored as 0.
                u.fHesapTuru = kebirKoduMu(ust) ? HesapTuru(hptKebir) : HesapTuru(hptGrup);
                // The caller's name wins, then the uniform chart's; a group code found in neither
                // gets an empty name.
                u.fHesapAdi = UstHesapAdlari.value(ust, TekDuzenHesapAdi(ust));
                hesapYaz(firmaKodu, yil, u, false);
            }
        const bool var = hesapKaydiVar(firmaKodu, yil, kod);
        // Applies to new accounts only, so an existing one can still be edited while a parent of
        // it has postings.
        if (!var && !KontrolsuzAc)
            if (const QString ust = HareketliUstHesap(firmaKodu, yil, kod); !ust.isEmpty()) {
                HesapHatasiGoster(HataMesaji, QStringLiteral("%1 hesabında kayıtlı hareketler var; altına hesap "
                                                             "açılmadan önce bu hareketler yeni hesaba "
                                                             "aktarılmalıdır.")
                                                  .arg(ust));
                return false;
            }
        hesapYaz(firmaKodu, yil, *this, var);
        return true;
    } catch (const std::exception &e) {
        HesapHatasiGoster(HataMesaji, QStringLiteral("Hesap kaydedilemedi : %1").arg(kod),
                          {QString::fromUtf8(e.what())});
        return false;
    }
}

// ---- TMuhasebeHesapPlani ----

void TMuhasebeHesapPlani::Temizle()
{
    // The list, the index and the ready flag must be reset together, because the index holds
    // positions in the list. Pointers obtained from HesapBul must not be kept across this call.
    fListe.Clear();
    fDizin.clear();
    fHazir = false;
}

// Zero keeps the field set chosen earlier. The second argument has no effect.
void TMuhasebeHesapPlani::Hazirla(TMuhStdHesapPlaniAlanlari alanlar, bool)
{
    if (alanlar != 0)
        fSecenekler.fAlanlar = alanlar;
    yukle({});
}

// The year and firm replace those in the options and stay for later loads, whereas the list of
// main accounts narrows this load only.
void TMuhasebeHesapPlani::Hazirla(TMuhStdHesapPlaniAlanlari alanlar, const QStringList &kebirHesaplari, qint32 yil,
                                  const QString &firmaKodu)
{
    if (alanlar != 0)
        fSecenekler.fAlanlar = alanlar;
    fSecenekler.fYil = yil;
    fSecenekler.fFirmaKodu = firmaKodu;
    yukle(kebirHesaplari);
}

void TMuhasebeHesapPlani::yukle(const QStringList &kebirHesaplari)
{
    Temizle();
    const TMuhStdHesapPlaniSecenekleri &s = fSecenekler;
    // Without a firm or a plausible year the chart stays empty and not ready, so the shared chart
    // tries again on its next use.
    if (s.fYil < 1900 || s.fFirmaKodu.isEmpty())
        return;
    // The one test for both stored rows and added parents: within the code range and, if main
    // accounts are listed, in the family of at least one of them.
    const auto istenen = [&](const QString &kod) {
        if (!aralikta(kod, s))
            return false;
        return kebirHesaplari.isEmpty() || std::any_of(kebirHesaplari.begin(), kebirHesaplari.end(),
                                                       [&](const QString &k) { return HesapAilesinde(kod, k); });
    };

    TSorguCalistir r(kTablo, dtQuery);
    r.Ekle(QStringLiteral("SELECT HESAP_KODU,%1 FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL")
               .arg(kKaydedilenAlanlar.join(u',')));
    // a chart asked for a range reads only the range's accounts; the same test in memory below keeps the answer
    const QString basHesap = s.fBaslangicHesabi.trimmed(), bitHesap = s.fBitisHesabi.trimmed();
    if (!basHesap.isEmpty())
        r.Ekle(QStringLiteral("AND HESAP_KODU>=:BAS_HESAP"));
    // STARTING WITH brings in the end account's sub-accounts, which sort after it. It admits any
    // code with that prefix; istenen makes the final choice.
    if (!bitHesap.isEmpty())
        r.Ekle(QStringLiteral("AND (HESAP_KODU<=:BIT_HESAP OR HESAP_KODU STARTING WITH :BIT_HESAP)"));
    kapsam(r, s.fFirmaKodu, s.fYil);
    if (!basHesap.isEmpty())
        r.ParamByName(QStringLiteral("BAS_HESAP")).SetValue(basHesap);
    if (!bitHesap.isEmpty())
        r.ParamByName(QStringLiteral("BIT_HESAP")).SetValue(bitHesap);
    r.Execute();
    std::vector<std::unique_ptr<TMuhasebeHesapKodu>> hesaplar;
    QSet<QString> kodlar;
    // by position: HESAP_KODU, then the saved fields in their order
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString kod = q->Value(0).toString().trimmed();
        // Codes are compared after trimming, and the first row read for a code wins, so the index
        // has a single position for each.
        if (kod.isEmpty() || kodlar.contains(kod) || !istenen(kod))
            continue;
        auto h = std::make_unique<TMuhasebeHesapKodu>();
        h->fHesapKodu = kod;
        h->fHesapAdi = q->Value(1).toString().trimmed();
        h->fHesapTuru = DegeriMantiksalaCevir(q->Value(2)) ? HesapTuru(hptMuavin) : 0;
        // A short code is a main account even if it also takes postings: 100 stored with 1 is both
        // Muavin and Kebir. 100.01 is Muavin when stored with 1 and Grup when stored with 0.
        h->fHesapTuru |= kebirKoduMu(kod) ? HesapTuru(hptKebir) : (h->Muavin() ? 0 : HesapTuru(hptGrup));
        h->fKDVOrani = DegeriReelSayiyaCevir(q->Value(3));
        h->fKDVHesapKodu = q->Value(4).toString().trimmed();
        h->fKDVTurKodu = q->Value(5).toString().trimmed();
        h->fKDVTevkifatOrani = q->Value(6).toString().trimmed();
        h->fKDVTevkifatKodu = q->Value(7).toString().trimmed();
        h->fIndKDVHesapTipi = TIndKDVHesapTipi(DegeriTamsayiyaCevir(q->Value(8)));
        h->fHesKDVHesapTipi = THesKDVHesapTipi(DegeriTamsayiyaCevir(q->Value(9)));
        h->fHesapIslemTuru = TMuhHesapPlaniHesapIslemTuru(DegeriTamsayiyaCevir(q->Value(10)));
        h->fMuafiyet_KDV = DegeriMantiksalaCevir(q->Value(11));
        h->fMalBirimi = q->Value(12).toString().trimmed();
        h->fDovizKodu = q->Value(13).toString().trimmed();
        h->fUrunKodu = q->Value(14).toString().trimmed();
        h->fSubeKodu = q->Value(15).toString().trimmed();
        h->fVergiTCNo = q->Value(16).toString().trimmed();
        kodlar.insert(kod);
        hesaplar.push_back(std::move(h));
    }
    r.Close();

    if (s.OlmayanKebirHesaplariniEkle || s.fSistemHesaplariniEkle) {
        // The count is fixed first because the loop appends to the same vector; only stored
        // accounts are asked for their parents.
        const size_t kayitli = hesaplar.size();
        for (size_t i = 0; i < kayitli; ++i)
            for (const QString &ust : UstHesapKodlari(hesaplar[i]->fHesapKodu)) {
                const bool kebir = kebirKoduMu(ust);
                // Each option governs one kind of parent. If only 120.01.001 is stored and only
                // OlmayanKebirHesaplariniEkle is on, 120 is added but 120.01 is not.
                if (kodlar.contains(ust) || (kebir ? !s.OlmayanKebirHesaplariniEkle : !s.fSistemHesaplariniEkle) ||
                    !istenen(ust))
                    continue;
                auto h = std::make_unique<TMuhasebeHesapKodu>();
                h->fHesapKodu = ust;
                // hptSistem marks a row that exists only in this list; it carries no name.
                h->fHesapTuru = HesapTuru(hptSistem) | (kebir ? HesapTuru(hptKebir) : HesapTuru(hptGrup));
                kodlar.insert(ust);
                hesaplar.push_back(std::move(h));
            }
    }
    std::sort(hesaplar.begin(), hesaplar.end(),
              [](const auto &a, const auto &b) { return a->fHesapKodu < b->fHesapKodu; });
    for (auto &h : hesaplar)
        fListe.Add(std::move(h));
    // Must come before the balances: the roll-up finds its accounts through this index, and
    // without it no total would be added.
    dizinle();

    if (s.fAlanlar & mhaBakiyeler) {
        // One grouped statement for the totals of every posted code; the roll-up into parents is done here.
        // Grouped by an expression, the lines are read in storage order and sorted: grouped by the column itself,
        // the engine walks the account index and fetches every line at random.
        TSorguCalistir b(QStringLiteral("PEL_MUH_FIS"), dtQuery);
        b.Ekle(QStringLiteral("SELECT F.HESAP_KODU || '' AS HESAP_KODU, SUM(F.BORC) AS BORC, SUM(F.ALACAK) AS ALACAK "
                              "FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL"));
        // An invalid date or one not after the zero date sets no bound; real bounds include their
        // own day.
        const bool basVar = s.fBaslangicTarihi.isValid() && s.fBaslangicTarihi > SifirTarih();
        const bool bitVar = s.fBitisTarihi.isValid() && s.fBitisTarihi > SifirTarih();
        if (basVar)
            b.Ekle(QStringLiteral("AND F.TARIH>=:BAS_TARIH"));
        if (bitVar)
            b.Ekle(QStringLiteral("AND F.TARIH<=:BIT_TARIH"));
        // Without COALESCE a line with a null type would compare as unknown and drop out of the
        // totals.
        if (s.GosterilmeyecekFisTipleri.AcilisFisi)
            b.Ekle(QStringLiteral("AND COALESCE(F.FIS_TIPI,0)<>3"));
        // KapanisFisi excludes three special codes, BilancoKapanisFisi alone just one of them.
        // With DonemSonucuVergisiDahil next to KapanisFisi, 691 lines with a non-zero debit in
        // kDonemSonucuOzelKodu vouchers fail the EXISTS test and so stay in the totals.
        if (s.GosterilmeyecekFisTipleri.KapanisFisi || s.GosterilmeyecekFisTipleri.BilancoKapanisFisi)
            b.Ekle(
                QStringLiteral("AND NOT (COALESCE(F.FIS_TIPI,0)=4 AND EXISTS (SELECT 1 FROM PEL_MUH_FIS_LISTESI L "
                               "WHERE L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO AND "
                               "L.OZEL_FIS_KODU IN (%1)%2))")
                    .arg(s.GosterilmeyecekFisTipleri.KapanisFisi
                             ? QStringLiteral("8, %1, %2").arg(kDonemSonucuOzelKodu).arg(kBilancoKapanisOzelKodu)
                             : QString::number(kBilancoKapanisOzelKodu),
                         s.GosterilmeyecekFisTipleri.KapanisFisi && s.GosterilmeyecekFisTipleri.DonemSonucuVergisiDahil
                             ? QStringLiteral(" AND NOT (L.OZEL_FIS_KODU=%1 AND F.HESAP_KODU STARTING WITH '691' "
                                              "AND COALESCE(F.BORC,0)<>0)")
                                   .arg(kDonemSonucuOzelKodu)
                             : QString()));
        // A zero number means nothing to exclude. Otherwise a voucher is left out only if both its
        // integration number and its special code match, a null special code counting as 0.
        const bool haric = s.HaricEntegreNo != Currency();
        if (haric)
            b.Ekle(QStringLiteral("AND NOT EXISTS (SELECT 1 FROM PEL_MUH_FIS_LISTESI H WHERE H.FIRMA_KODU=F.FIRMA_KODU "
                                  "AND H.YIL=F.YIL AND H.FIS_NO=F.FIS_NO AND H.ENTEGRE_KODU=:HARIC_ENTEGRE AND "
                                  "COALESCE(H.OZEL_FIS_KODU,0)=:HARIC_OZEL)"));
        b.Ekle(QStringLiteral("GROUP BY 1"));
        kapsam(b, s.fFirmaKodu, s.fYil);
        // Bound under the same condition that added the clause, since the parameters exist in the
        // SQL only then.
        if (haric) {
            b.ParamByName(QStringLiteral("HARIC_ENTEGRE")).SetValue(QVariant::fromValue(s.HaricEntegreNo));
            b.ParamByName(QStringLiteral("HARIC_OZEL")).SetValue(s.HaricOzelFisKodu);
        }
        if (basVar)
            b.ParamByName(QStringLiteral("BAS_TARIH")).SetValue(s.fBaslangicTarihi);
        if (bitVar)
            b.ParamByName(QStringLiteral("BIT_TARIH")).SetValue(s.fBitisTarihi);
        b.Execute();
        for (TSorgu *q = b.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString kod = q->Value(0).toString().trimmed();
            const Currency borc = DegeriParayaCevir(q->Value(1));
            const Currency alacak = DegeriParayaCevir(q->Value(2));
            // A debit of 100 on 120.01.001 adds 100 to 120, 120.01 and the account itself,
            // skipping those not in the list. The statement is not limited to the code range, so a
            // listed parent also receives postings of sub-accounts left out of the list.
            QStringList hedefler = UstHesapKodlari(kod);
            hedefler << kod;
            for (const QString &h : std::as_const(hedefler))
                if (TMuhasebeHesapKodu *hesap = HesapBul(h)) {
                    hesap->fBorc += borc;
                    hesap->fAlacak += alacak;
                }
        }
    }
    // Set last, so a load broken off by an exception is not taken for a complete one.
    fHazir = true;
}

// Stores positions, so any insertion or reordering in the list calls for a full rebuild.
void TMuhasebeHesapPlani::dizinle()
{
    fDizin.clear();
    fDizin.reserve(fListe.Count());
    for (int i = 0; i < fListe.Count(); ++i)
        fDizin.insert(fListe.GetItem(i)->fHesapKodu, i);
}

// Returns null for an unknown code. The result is the list's own entry, and changes made through
// it show in the chart.
TMuhasebeHesapKodu *TMuhasebeHesapPlani::HesapBul(const QString &hesapKodu) const
{
    const auto i = fDizin.constFind(hesapKodu.trimmed());
    return i == fDizin.constEnd() ? nullptr : fListe.GetItem(i.value());
}

// Adds to the list in memory only. If the code is already present, that entry is returned
// unchanged and the given fields are ignored.
TMuhasebeHesapKodu *TMuhasebeHesapPlani::ListeyeEkle(const TMuhasebeHesapKodu &hesap)
{
    if (TMuhasebeHesapKodu *var = HesapBul(hesap.fHesapKodu))
        return var;
    TMuhasebeHesapKodu *eklenen = fListe.SiraliEkle(hesap, [](const QString &kod) { return kod; });
    // An insertion in the middle shifts the positions after it, which would leave the old index
    // pointing at the wrong accounts.
    dizinle();
    return eklenen;
}

// ---- The shared chart ----

namespace {
// Kept apart from MuhasebeHesapPlani so that emptying the chart does not load it first.
TMuhasebeHesapPlani &paylasilanMuhasebePlani()
{
    static TMuhasebeHesapPlani plan;
    return plan;
}
} // namespace

TMuhasebeHesapPlani &MuhasebeHesapPlani()
{
    TMuhasebeHesapPlani &p = paylasilanMuhasebePlani();
    if (!p.Hazir() || p.fSecenekler.fFirmaKodu != Firma.GercekKod || p.fSecenekler.fYil != qint32(Firma.Yil)) {
        // Fresh options keep a range, date or voucher filter set for the previous firm or year
        // from carrying over to the new one.
        p.fSecenekler = TMuhStdHesapPlaniSecenekleri();
        p.fSecenekler.fFirmaKodu = Firma.GercekKod;
        p.fSecenekler.fYil = qint32(Firma.Yil);
        p.Hazirla(mhaHesapAdi | mhaBakiyeler);
    }
    return p;
}

// The next call of MuhasebeHesapPlani reads the accounts and balances again; until then the chart
// shows the totals as of its last load.
void MuhasebeHesapPlaniniBosalt()
{
    paylasilanMuhasebePlani().Temizle();
}

// Only the main text is kept in hedef; the details go to the displayed message alone.
void HesapHatasiGoster(QString &hedef, const QString &metin, const QStringList &ayrinti)
{
    hedef = metin;
    VeritabaniMesajiGoster(metin, QStringLiteral("HATA"), TVtMesajTuru::Hata, ayrinti);
}
