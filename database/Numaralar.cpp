/*
 * Issues running numbers from counter columns in rows keyed by year and firm code. kilitliArttir
 * locks the row, adds one and commits in a short transaction of its own, repeating on lock
 * conflicts; IslemdeFisNumarasiAl raises the counter with one UPDATE inside the caller's
 * transaction and leaves conflicts to the caller. Both have satirOlustur add a missing row of the
 * numbering table in a separate transaction. The change counters at the end work differently: they
 * are edited through a table object and compared with numbers remembered in Firma, to tell whether
 * data must be reloaded.
 */
#include "database/Numaralar.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/SorguOnbellegi.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniMesaj.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

// Milliseconds during which kilitliArttir repeats its attempts. The time is tested after an
// attempt, so even 0 allows one.
int NumaraAlmaAzamiBekleme = 5000;

namespace {
const QString kNumaralar = QStringLiteral("GNL_NUMARALAR");
constexpr qint64 kFirebirdKilitCakismasi = 335544336;
// Highest value of a change counter before it starts again at 1; it lies below the qint32 maximum
// of 2147483647.
constexpr qint32 kSayacUstSiniri = 2147483642;

TVeritabani *varsayilanVeritabani()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// Table and column names cannot be bound as parameters, so the names handed in by callers pass
// through here before they are joined into SQL text.
QString ad(const QString &tanimlayici)
{
    return TanimlayiciYaz(tanimlayici, 3);
}

// Any one of the three signs is enough: the SQL code, the engine code among the error's codes, or
// the exception's own test.
bool kilitCakismasi(const TVeritabaniHatasi &e)
{
    return e.SQLCode() == -913 || e.GdsIcerir(kFirebirdKilitCakismasi) || e.KilitCakismasi();
}

// Lets the user interface breathe while another workstation holds the row.
void bekle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        // Handlers of other events can run inside this call, so a caller must not rely on the
        // program's state being unchanged after the wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// Null and empty firm codes count as the same. The general form contains no FIRMAKODU parameter,
// so callers bind that name only when genel is false.
QString firmaKosulu(bool genel)
{
    return genel ? QStringLiteral("COALESCE(FIRMA_KODU,'')=''") : QStringLiteral("COALESCE(FIRMA_KODU,'')=:FIRMAKODU");
}

// Creates the missing row of a year and firm code. The lock on the version row serialises the creators; under it
// the row is looked for again, so a second creator finds the first one's row instead of adding another.
void satirOlustur(TVeritabani *vt, qint16 yil, const QString &firmaKodu, bool genel)
{
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu kilit(vt, &t);
        kilit.SetSQL(QStringLiteral("SELECT ID FROM DBVERSION FOR UPDATE WITH LOCK"));
        kilit.ExecQuery();
        // Firebird locks a row when it is fetched, so the cursor is read to its end to take the
        // lock; executing the statement alone is not enough.
        while (!kilit.Eof())
            kilit.Next();
        kilit.Close();

        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral("SELECT COUNT(*) FROM GNL_NUMARALAR WHERE YIL=:YIL AND ") + firmaKosulu(genel));
        s.ParamByName(QStringLiteral("YIL")).SetValue(int(yil));
        if (!genel)
            s.ParamByName(QStringLiteral("FIRMAKODU")).SetValue(firmaKodu);
        s.ExecQuery();
        // COUNT(*) answers one row even when nothing matches, so the value is read without an end
        // test.
        const bool var = s.Value(0).toInt() > 0;
        s.Close();
        if (!var) {
            TSorgu ekle(vt, &t);
            ekle.SetSQL(QStringLiteral("INSERT INTO GNL_NUMARALAR (YIL,FIRMA_KODU) VALUES(:YIL, :FIRMAKODU)"));
            ekle.ParamByName(QStringLiteral("YIL")).SetValue(int(yil));
            // The general row gets an empty firm code, which the COALESCE condition of firmaKosulu
            // finds again.
            ekle.ParamByName(QStringLiteral("FIRMAKODU")).SetValue(genel ? QString() : firmaKodu);
            ekle.ExecQuery();
        }
        t.Commit();
    } catch (...) {
        // Rolling back before the rethrow frees the lock on DBVERSION, so other creators are not
        // held up while the caller waits or reports.
        t.SessizGeriAl();
        throw;
    }
}

void numaraAlinamadi(const QString &neden)
{
    VeritabaniMesajiGoster(QStringLiteral("Yeni numara alınamadı.\r") + neden, QStringLiteral("DİKKAT !"),
                           TVtMesajTuru::Hata);
}

// Result of one attempt: the number is written, the attempt must be repeated, or there is no row
// for this year and firm.
enum class TSonuc { Tamam, Tekrar, SatirYok };

// The locked read-increment-write of one column. tablodan: a table other than the numbering table, read as
// money and never inserted into.
QVariant kilitliArttir(TVeritabani *vt, const QString &tablo, const QString &kolon, qint16 yil,
                       const QString &firmaKodu, bool genel, bool tablodan)
{
    // Each return of -1 in this function comes after a message to the user, so callers have the
    // failure as a value and need not report it again.
    if (!vt) {
        numaraAlinamadi(QStringLiteral("Veritabanı bağlantısı yok."));
        return -1;
    }
    QString sqlTablo, sqlKolon;
    try {
        // An identifier that is refused ends the call before the loop, since repeating could not
        // help.
        sqlTablo = ad(tablo);
        sqlKolon = ad(kolon);
    } catch (const TVeritabaniHatasi &e) {
        numaraAlinamadi(e.Mesaj());
        return -1;
    }
    const QString kosul = QStringLiteral(" WHERE YIL=:YIL AND ") + firmaKosulu(genel);

    QElapsedTimer sure;
    sure.start();
    bool satirOlusturuldu = false;
    for (int deneme = 0;; ++deneme) {
        TSonuc sonuc = TSonuc::Tamam;
        QVariant yeni;
        // Each attempt gets a new transaction, because a rolled back or failed one cannot carry
        // the next read.
        TTransaction t(vt, KisaYazmaParametreleri());
        try {
            TSorgu s(vt, &t);
            // The lock lasts from this read to the commit. Without it two workstations could both
            // read 41 and both hand out 42.
            s.SetSQL(QStringLiteral("SELECT ") + sqlKolon + QStringLiteral(" FROM ") + sqlTablo + kosul +
                     QStringLiteral(" FOR UPDATE WITH LOCK"));
            s.ParamByName(QStringLiteral("YIL")).SetValue(int(yil));
            if (!genel)
                s.ParamByName(QStringLiteral("FIRMAKODU")).SetValue(firmaKodu);
            s.ExecQuery();
            if (s.Eof()) {
                sonuc = TSonuc::SatirYok;
            } else {
                const QVariant eski = s.Value(0);
                // A null counter counts as 0 in the numbering table, so the first number is 1. For
                // other tables the sum is made in Currency, and the result's type differs
                // accordingly: Currency there, int here.
                if (tablodan)
                    yeni = QVariant::fromValue(VariantParaBirimineCevir(eski) + Currency::Tamsayi(1));
                else
                    yeni = (eski.isNull() ? 0 : eski.toInt()) + 1;
            }
            s.Close();
            if (sonuc == TSonuc::Tamam) {
                TSorgu u(vt, &t);
                u.SetSQL(QStringLiteral("UPDATE ") + sqlTablo + QStringLiteral(" SET ") + sqlKolon +
                         QStringLiteral(" =:YENINO") + kosul);
                u.ParamByName(QStringLiteral("YENINO")).SetValue(yeni);
                u.ParamByName(QStringLiteral("YIL")).SetValue(int(yil));
                if (!genel)
                    u.ParamByName(QStringLiteral("FIRMAKODU")).SetValue(firmaKodu);
                u.ExecQuery();
                // The commit has its own catch because any database error is repeated here,
                // whereas the outer catch repeats lock conflicts alone and reports the rest.
                try {
                    t.Commit();
                } catch (const TVeritabaniHatasi &) {
                    // A failed commit repeats the whole read-increment-write.
                    sonuc = TSonuc::Tekrar;
                }
                // The number leaves the function only once it is committed; after a failed commit
                // yeni is discarded and the row is read afresh.
                if (sonuc == TSonuc::Tamam)
                    return yeni;
            } else {
                // Ends this transaction first, as satirOlustur works in one of its own.
                t.SessizGeriAl();
            }
        } catch (const TVeritabaniHatasi &e) {
            t.SessizGeriAl();
            if (!kilitCakismasi(e)) {
                numaraAlinamadi(e.Mesaj());
                return -1;
            }
            sonuc = TSonuc::Tekrar;
        }

        if (sonuc == TSonuc::SatirYok) {
            if (tablodan)
                return QVariant::fromValue(Currency::Tamsayi(1)); // nothing is stored for a row that is not there
            // The row was created and still is not found, so another creation would not help; this
            // stops an endless loop.
            if (satirOlusturuldu) {
                numaraAlinamadi(QStringLiteral("Numara satırı oluşturulamadı."));
                return -1;
            }
            try {
                satirOlustur(vt, yil, firmaKodu, genel);
                satirOlusturuldu = true;
                // Goes straight to the next attempt, without the pause and the time test, since
                // the row has just been committed.
                continue;
            } catch (const TVeritabaniHatasi &e) {
                // A lock conflict while creating the row falls through to the pause below.
                // satirOlusturuldu is still false then, so the creation is tried again.
                if (!kilitCakismasi(e)) {
                    numaraAlinamadi(e.Mesaj());
                    return -1;
                }
            }
        }
        if (sure.elapsed() >= NumaraAlmaAzamiBekleme) {
            numaraAlinamadi(QStringLiteral("Numara kaydı başka bir kullanıcı tarafından kilitli."));
            return -1;
        }
        // The pause grows with the attempts: 5 ms, 10 ms, 15 ms and so on, reaching the ceiling of
        // 50 ms at deneme 9.
        bekle(qMin(5 + deneme * 5, 50));
    }
}
} // namespace

qint32 YeniNumaraAl(TVeritabani *veritabani, const QString &Kolon, qint16 Yil, const QString &FirmaKodu)
{
    return kilitliArttir(veritabani, kNumaralar, Kolon, Yil, FirmaKodu, false, false).toInt();
}

qint32 YeniNumaraAl(const QString &Kolon, qint16 Yil, const QString &FirmaKodu)
{
    return YeniNumaraAl(varsayilanVeritabani(), Kolon, Yil, FirmaKodu);
}

qint32 GenelYeniNumaraAl(const QString &Kolon, qint16 Yil)
{
    return kilitliArttir(varsayilanVeritabani(), kNumaralar, Kolon, Yil, QString(), true, false).toInt();
}

QVariant TablodanYeniNumaraAl(const QString &TabloAdi, const QString &AlanAdi, qint16 Yil, const QString &FirmaKodu)
{
    return TablodanYeniNumaraAl(varsayilanVeritabani(), TabloAdi, AlanAdi, Yil, FirmaKodu);
}

QVariant TablodanYeniNumaraAl(TVeritabani *veritabani, const QString &TabloAdi, const QString &AlanAdi, qint16 Yil,
                              const QString &FirmaKodu)
{
    const QVariant v = kilitliArttir(veritabani, TabloAdi, AlanAdi, Yil, FirmaKodu, false, true);
    // With tablodan set, a plain int can only be the -1 of a failure. It is turned into Currency
    // so that callers receive one type in both cases.
    if (v.typeId() == QMetaType::Int)
        return QVariant::fromValue(Currency::Tamsayi(v.toInt()));
    return v;
}

// Returns the highest value plus one but reserves nothing: until a row with that number is stored
// and visible, a second call gives the same answer. Errors give -1 without a message.
qint32 EnBuyukDegerAl(const QString &TabloAdi, const QString &AlanAdi, qint16 Yil, const QString &FirmaKodu,
                      const QString &EkKosul)
{
    TVeritabani *vt = varsayilanVeritabani();
    if (!vt)
        return -1;
    try {
        TSorgu s(vt, vt->DefaultTransaction());
        QStringList sql{QStringLiteral("SELECT MAX(") + ad(AlanAdi) + QStringLiteral(") AS DEGER FROM ") +
                        ad(TabloAdi)};
        if (Yil > 0 || !FirmaKodu.isEmpty()) {
            sql << QStringLiteral("WHERE ");
            if (Yil > 0)
                sql << QStringLiteral("YIL=:YIL");
            if (Yil > 0 && !FirmaKodu.isEmpty())
                sql << QStringLiteral("AND");
            if (!FirmaKodu.isEmpty())
                sql << QStringLiteral("COALESCE(FIRMA_KODU,'')=:FIRMAKODU");
            // EkKosul is appended to conditions already written, so it has to begin with its own
            // AND. With neither year nor firm there is no WHERE part and it is not used.
            sql << EkKosul;
        }
        s.SetSQL(sql);
        if (Yil > 0)
            s.ParamByName(QStringLiteral("YIL")).SetValue(int(Yil));
        if (!FirmaKodu.isEmpty())
            s.ParamByName(QStringLiteral("FIRMAKODU")).SetValue(FirmaKodu);
        s.ExecQuery();
        const QVariant deger = s.Eof() ? QVariant() : s.Value(0);
        s.Close();
        // MAX over no rows is null and counts as 0, so an empty list starts at 1; a highest value
        // of 118 gives 119.
        return (deger.isNull() ? 0 : deger.toInt()) + 1;
    } catch (const TVeritabaniHatasi &) {
        return -1;
    }
}

namespace {
TYeniFisNumarasi fisNo(const QString &sayac, const QString &liste, const QString &alan, const QString &ekKosul,
                       qint16 yil, const QString &firmaKodu)
{
    // A year of -1 stands for the current firm's year, and an empty firm code for the current
    // firm.
    const qint16 y = yil == -1 ? qint16(Firma.Yil) : yil;
    const QString f = firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu;
    TYeniFisNumarasi n;
    // The two numbers come about differently. FisNo is taken from the counter and committed at
    // once, so a voucher that is then not saved leaves a gap; SiraNo follows the highest stored
    // number. Either one is -1 when its query fails.
    n.FisNo = Currency::Tamsayi(YeniNumaraAl(sayac, y, f));
    n.SiraNo = EnBuyukDegerAl(liste, alan, y, f, ekKosul);
    return n;
}
} // namespace

TYeniFisNumarasi YeniMuhasebeFisNo(qint16 Yil, const QString &FirmaKodu)
{
    return fisNo(QStringLiteral("SON_FIS_NO"), QStringLiteral("PEL_MUH_FIS_LISTESI"), QStringLiteral("YEVMIYE_NO"),
                 QString(), Yil, FirmaKodu);
}

TYeniFisNumarasi YeniGiderFisNo(qint16 Yil, const QString &FirmaKodu)
{
    // Expense and income vouchers share one list; FIS_TURU 0 here and 1 in YeniGelirFisNo keep
    // their sequences apart.
    return fisNo(QStringLiteral("SON_GIDER_FIS_NO"), QStringLiteral("PEL_ISL_FIS_LISTESI"),
                 QStringLiteral("SIRALI_FIS_NO"), QStringLiteral(" AND FIS_TURU=0"), Yil, FirmaKodu);
}

TYeniFisNumarasi YeniGelirFisNo(qint16 Yil, const QString &FirmaKodu)
{
    return fisNo(QStringLiteral("SON_GELIR_FIS_NO"), QStringLiteral("PEL_ISL_FIS_LISTESI"),
                 QStringLiteral("SIRALI_FIS_NO"), QStringLiteral(" AND FIS_TURU=1"), Yil, FirmaKodu);
}

// IslemdeFisNumarasiAl does not repeat on a conflict. A caller that repeats its whole transaction
// can recognise the case with this and pause with NumaraIcinBekle, whose steps match those of
// kilitliArttir.
bool NumaraKilitCakismasi(const TVeritabaniHatasi &e)
{
    return kilitCakismasi(e);
}

void NumaraIcinBekle(int deneme)
{
    bekle(qMin(5 + deneme * 5, 50));
}

// Because the counter is raised in the caller's transaction, a rollback takes the increment back
// and leaves no gap. The function neither commits t nor catches or shows errors, so lock conflicts
// reach the caller as exceptions.
TYeniFisNumarasi IslemdeFisNumarasiAl(TTransaction &t, TFisNumarasiTuru tur, qint16 Yil, const QString &FirmaKodu,
                                      TSorguOnbellegi *onbellek, const TBosEntegre *bosEntegre)
{
    TVeritabani *vt = t.Veritabani();
    const qint16 y = Yil == -1 ? qint16(Firma.Yil) : Yil;
    const QString f = FirmaKodu.isEmpty() ? Firma.GercekKod : FirmaKodu;
    const QString sayac = tur == TFisNumarasiTuru::Muhasebe ? QStringLiteral("SON_FIS_NO")
                          : tur == TFisNumarasiTuru::Gider  ? QStringLiteral("SON_GIDER_FIS_NO")
                                                            : QStringLiteral("SON_GELIR_FIS_NO");
    // Serves when the caller passes no cache, and lives only for this call.
    TSorguOnbellegi yerel;
    TSorguOnbellegi &sorgular = onbellek ? *onbellek : yerel;
    TYeniFisNumarasi n;
    // One statement raises the counter, locking its row until the caller's transaction ends, and reads the highest
    // journal or sequence number (the descending indexes on (YIL, FIRMA_KODU[, FIS_TURU], number) give it at once).
    const bool muhasebe = tur == TFisNumarasiTuru::Muhasebe;
    // FIRMA_KODU is compared directly, without the COALESCE used elsewhere, because an expression
    // around the column would keep the plain index from being used.
    const QString enBuyukSql =
        muhasebe ? QStringLiteral("SELECT MAX(YEVMIYE_NO) FROM PEL_MUH_FIS_LISTESI WHERE YIL=:YIL AND "
                                  "FIRMA_KODU=:FIRMAKODU")
                 : QStringLiteral("SELECT MAX(SIRALI_FIS_NO) FROM PEL_ISL_FIS_LISTESI WHERE YIL=:YIL AND "
                                  "FIRMA_KODU=:FIRMAKODU AND FIS_TURU=:TUR");
    // the same walk of the integration number's index as the save's own look-up
    const QString bosKosulu =
        !bosEntegre ? QString()
        : muhasebe  ? QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PEL_MUH_FIS_LISTESI L WHERE L.YIL+0=:YIL AND "
                                     "L.FIRMA_KODU||''=:FIRMAKODU AND L.ENTEGRE_KODU=:ENT AND "
                                     "COALESCE(L.OZEL_FIS_KODU,0)=:OZEL)")
                    : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PEL_ISL_FIS_LISTESI L WHERE L.YIL+0=:YIL AND "
                                     "L.FIRMA_KODU||''=:FIRMAKODU AND L.ENTEGRE_KODU=:ENT AND "
                                     "COALESCE(L.OZEL_FIS_KODU,0)=:OZEL AND L.FIS_TURU+0=:TUR)");
    // With bosEntegre, the condition makes the test for an existing voucher part of the UPDATE: if
    // one is found, no row matches and the counter does not move. In it, +0 and ||'' keep Firebird
    // from choosing an index on those columns, which leaves the one on ENTEGRE_KODU.
    for (int deneme = 0;; ++deneme) {
        TSorgu &u = sorgular.Al(vt, t,
                                QStringLiteral("UPDATE GNL_NUMARALAR SET ") + sayac + QStringLiteral("=COALESCE(") +
                                    sayac + QStringLiteral(", 0)+1 WHERE YIL=:YIL AND FIRMA_KODU=:FIRMAKODU") +
                                    bosKosulu + QStringLiteral(" RETURNING ") + sayac + QStringLiteral(", (") +
                                    enBuyukSql + u')');
        u.ParamByName(QStringLiteral("YIL")).SetValue(int(y));
        u.ParamByName(QStringLiteral("FIRMAKODU")).SetValue(f);
        // The parameter names depend on the text built above: TUR is missing for journal vouchers,
        // and ENT and OZEL exist only with bosEntegre.
        if (!muhasebe)
            u.ParamByName(QStringLiteral("TUR")).SetValue(tur == TFisNumarasiTuru::Gelir ? 1 : 0);
        if (bosEntegre) {
            u.ParamByName(QStringLiteral("ENT")).SetValue(QVariant::fromValue(bosEntegre->EntegreNo));
            u.ParamByName(QStringLiteral("OZEL")).SetValue(int(bosEntegre->OzelFisKodu));
        }
        u.ExecQuery();
        // no row: the update still answers one row of nulls
        const QVariant deger = u.Eof() ? QVariant() : u.Value(0);
        const QVariant enBuyuk = u.Eof() ? QVariant() : u.Value(1);
        u.Close();
        // a voucher under the number, or no counter row yet: the caller takes the long way
        if (deger.isNull() && bosEntegre)
            return {Currency(), 0};
        // Reached only without bosEntegre. The first null has the row created and committed in
        // another transaction, then the UPDATE runs again; a second null throws. The caller's
        // transaction must therefore be able to see rows committed after it began.
        if (deger.isNull()) {
            if (deneme > 0)
                throw TVeritabaniHatasi(QStringLiteral("Numara satırı oluşturulamadı."));
            satirOlustur(vt, y, f, false);
            continue;
        }
        n.FisNo = Currency::Tamsayi(deger.toInt());
        n.SiraNo = (enBuyuk.isNull() ? 0 : enBuyuk.toInt()) + 1;
        return n;
    }
}

qint32 YeniGenelReferansNo()
{
    // Year 0 keys the counters that do not belong to a year, so their numbers run on across years.
    return GenelYeniNumaraAl(QStringLiteral("REF_NO_GENEL"), 0);
}

qint32 YeniOfisReferansNo()
{
    return GenelYeniNumaraAl(QStringLiteral("REF_NO_OFIS"), 0);
}

qint32 YeniPersonelID()
{
    return YeniNumaraAl(QStringLiteral("PERSONEL_ID"), 0, Firma.GercekKod);
}

qint32 YeniPersonelAileBireyID()
{
    return YeniNumaraAl(QStringLiteral("PERSONEL_A_BIREY_ID"), 0, Firma.GercekKod);
}

qint32 FirmaYeniReferansNo(const QString &FirmaKodu)
{
    // The same column as in YeniGenelReferansNo, but in the firm's own row, so the two sequences
    // are independent.
    return YeniNumaraAl(QStringLiteral("REF_NO_GENEL"), 0, FirmaKodu.isEmpty() ? Firma.GercekKod : FirmaKodu);
}

namespace {
// Kinds above 5 give an empty name; both public functions turn them away before they get here. The
// numbering must agree with hatirlanan.
QString sayacKolonu(quint8 tur)
{
    switch (tur) {
    case 0:
        return QStringLiteral("DEGISIKLIK_HESAP_PLN");
    case 1:
        return QStringLiteral("DEGISIKLIK_PEL_CARILER");
    case 2:
        return QStringLiteral("DEGISIKLIK_MUH_URUNLER");
    case 3:
        return QStringLiteral("DEGISIKLIK_OFS_ODEME_KOD");
    case 4:
        return QStringLiteral("DEGISIKLIK_HESAP_PLN_ISL");
    case 5:
        return QStringLiteral("DEGISIKLIK_AJANDA");
    default:
        return {};
    }
}

// Returns a reference into Firma, so an assignment by the caller updates the remembered number
// itself.
qint32 &hatirlanan(quint8 tur)
{
    auto &a = Firma.ArtanKontrolNumaralari;
    switch (tur) {
    case 0:
        return a.MuhasebeHesapPlani;
    case 1:
        return a.PelCariler;
    case 2:
        return a.MuhUrunler;
    case 3:
        return a.OfsOdemeAnaKodlari;
    case 4:
        return a.IsletmeHesapPlani;
    default:
        return a.Ajanda;
    }
}

// Settles the counter row's key in place. A year other than -1 leaves both arguments as given.
// Otherwise a given firm code, or kind 5 with an empty one, means year 0, and the remaining kinds
// use the current firm and its year.
void kapsamBelirle(quint8 tur, QString &firmaKodu, qint32 &yil)
{
    if (yil != -1)
        return;
    if (!firmaKodu.isEmpty()) {
        yil = 0;
    } else if (tur == 5) {
        yil = 0;
    } else {
        firmaKodu = Firma.GercekKod;
        yil = Firma.Yil;
    }
}

// The table object comes back on its first row, or empty when the scope has no counter yet, so
// callers must test IsEmpty before reading.
std::unique_ptr<VOZTablo> sayacAc(quint8 tur, const QString &firmaKodu, qint32 yil)
{
    auto t = std::make_unique<VOZTablo>();
    t->HataMesajiVerme = true;
    if (!t->Open(kNumaralar,
                 {QStringLiteral("ID"), QStringLiteral("FIRMA_KODU"), QStringLiteral("YIL"), sayacKolonu(tur)}, {},
                 firmaKodu, yil))
        throw TVeritabaniHatasi(t->HataMesaji);
    t->First();
    return t;
}
} // namespace

void DegisiklikSayaciArtir(quint8 Tur, const QString &FirmaKodu, qint32 Yil)
{
    // Kind 5 (the agenda) is raised too: without it other users' agendas would never reload.
    if (Tur > 5)
        return;
    QString firma = FirmaKodu;
    qint32 yil = Yil;
    kapsamBelirle(Tur, firma, yil);
    auto t = sayacAc(Tur, firma, yil);
    const QString kolon = sayacKolonu(Tur);
    qint32 deger = 1;
    if (t->IsEmpty()) {
        t->Append();
    } else {
        const qint64 eski = t->FieldByName(kolon).toLongLong();
        // Computed in 64 bits, so the addition cannot overflow: 2147483642 is followed by 1, and 7
        // by 8.
        deger = eski + 1 > kSayacUstSiniri ? 1 : qint32(eski + 1);
        t->Edit();
    }
    t->SetFieldValue(kolon, deger);
    // Firm and year are needed for an appended row; on an existing one they repeat the key it was
    // found by.
    t->SetFieldValue(QStringLiteral("FIRMA_KODU"), firma);
    t->SetFieldValue(QStringLiteral("YIL"), yil);
    t->Post();
    t->CommitRetaining();
}

bool DegisiklikVarMi(quint8 Tur, const QString &FirmaKodu, qint32 Yil)
{
    if (Tur > 5)
        return false;
    QString firma = FirmaKodu;
    qint32 yil = Yil;
    kapsamBelirle(Tur, firma, yil);
    auto t = sayacAc(Tur, firma, yil);
    if (t->IsEmpty())
        return false;
    const qint32 deger = t->FieldByName(sayacKolonu(Tur)).toInt();
    qint32 &son = hatirlanan(Tur);
    // Any difference counts as a change, not just a larger number, because the counter can start
    // again at 1.
    if (deger == son)
        return false;
    // Remembered at once, so one change is reported once and the caller must reload on true. There
    // is a single remembered number per kind, whatever firm and year were asked for.
    // DegisiklikSayaciArtir does not update it, so this process's own changes are reported too.
    son = deger;
    return true;
}
