/*
 * Turns a period selection into dates and months, gathers each workplace's tax totals and employee
 * counts for it, and stores them as annex rows with the declaration. MuhtasarBeyanDonemi comes
 * first, because the other steps take their date range, payroll months and storage month from its
 * result. MuhtasarIsyerleriniHazirla reads the head office and then the branches, and keeps a
 * workplace only when the payroll yields employees for it. MuhtasarBeyannamesiniKaydet commits the
 * annex rows before it builds the XML and hands it to the register. For a quarter the annex is
 * keyed by the first month and the declaration by the last, so the two keys must not be swapped.
 */
#include "beyanlar/muhsgk/MuhtasarBeyannamesi.h"

#include "database/BeyanTurleri.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/muhsgk/Bordro.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "database/SorguCalistir.h"
#include "beyanlar/muhtasar/MuhtasarVeri.h"

#include <QBuffer>
#include <QStringList>

#include <exception>

using namespace MuhtasarVeri;

namespace {

const QString kYokSicil = QStringLiteral("9999999999999999");

// NULL and blank-padded values both come out as an empty or trimmed text. The isEmpty checks rely
// on this, and so does the joining of province and district codes, where a stray blank would shift
// the digits.
QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

QString alan(const TSorgu &s, const char *ad)
{
    return metin(s.FieldByName(QString::fromLatin1(ad)));
}

// An empty trade-registry number, or the placeholder, gives the placeholders of number and office.
void ticaretSicili(const QString &no, int mudurluk, TMuhtasarEkIsyeri &r)
{
    // The given office is dropped together with the missing number: an empty number with office 34
    // still gives office 9999, so a row never pairs the placeholder number with a real office.
    if (no.isEmpty() || no == kYokSicil) {
        r.TicSicNo = kYokSicil;
        r.TicaretSicilMemurlugu = 9999;
    } else {
        r.TicSicNo = no;
        r.TicaretSicilMemurlugu = mudurluk;
    }
}

// Fills only the four total fields of r and leaves the rest as the caller set them. The range is
// the whole period, so a quarter's row holds the sum of its three months.
void toplamlariAl(const QString &firma, qint32 yil, const QString &sube, const TMuhtasarBeyanDonemi &donem,
                  TMuhtasarEkIsyeri &r)
{
    const TIsyeriVergiToplamlari t = IsyeriVergiToplamlari(firma, yil, sube, donem.Baslangic, donem.Bitis);
    r.GelirVergisiMatrahi = t.GelirVergisiMatrahi;
    r.GelirVergisi = t.GelirVergisi;
    r.AsgariGecimIndirimi = t.AsgariGecimIndirimi;
    r.ToplamIsciSayisi = t.ToplamIsciSayisi;
}

// Only an empty code is replaced; a shorter code such as "1" passes through without padding.
QString bosIseSifirlar(const QString &s)
{
    return s.isEmpty() ? QStringLiteral("000") : s;
}

} // namespace

// An index outside the range returns early with null dates, so Gecerli() is false and the three
// month fields stay 0. UcAylik is set before the checks and is therefore filled even in an invalid
// result.
TMuhtasarBeyanDonemi MuhtasarBeyanDonemi(bool ucAylik, int donem, qint32 yil)
{
    TMuhtasarBeyanDonemi d;
    d.UcAylik = ucAylik;
    if (!ucAylik) {
        if (donem < 0 || donem > 11)
            return d;
        const int ay = donem + 1;
        d.Baslangic = QDate(yil, ay, 1);
        // The last day is found as the day before the next month's first, which gets month lengths
        // and leap years right: for February 2004 it goes to 1 March and back to 29 February.
        d.Bitis = d.Baslangic.addMonths(1).addDays(-1);
        d.Aylar = {ay};
        d.DepolamaAyi = d.BeyanAyi = d.FormatAyi = ay;
        return d;
    }
    // Must stand before the range check below, which would reject index 4. DepolamaAyi and
    // BeyanAyi stay 0 here, and that is what keeps the payroll reading and the save away from this
    // period, although its dates are valid.
    if (donem == 4 && yil == 2003) {
        d.Baslangic = QDate(2003, 11, 1);
        d.Bitis = QDate(2003, 12, 31);
        d.Aylar = {11, 12};
        d.FormatAyi = 12;
        return d;
    }
    if (donem < 0 || donem > 3)
        return d;
    // Index 2 gives first month 7: the dates run from 1 July to 30 September, the months are 7, 8
    // and 9, the annex is stored under 7 and the declaration is made for 9.
    const int ilk = donem * 3 + 1;
    d.Baslangic = QDate(yil, ilk, 1);
    d.Bitis = QDate(yil, ilk + 2, 1).addMonths(1).addDays(-1);
    d.Aylar = {ilk, ilk + 1, ilk + 2};
    d.DepolamaAyi = ilk;
    d.BeyanAyi = d.FormatAyi = ilk + 2;
    return d;
}

// The position of each name is the donem index that MuhtasarBeyanDonemi expects, so the order here
// and the arithmetic there must change together.
QStringList MuhtasarDonemAdlari(bool ucAylik, qint32 yil)
{
    if (!ucAylik)
        return {QStringLiteral("OCAK"),   QStringLiteral("ŞUBAT"),  QStringLiteral("MART"),
                QStringLiteral("NİSAN"),  QStringLiteral("MAYIS"),  QStringLiteral("HAZİRAN"),
                QStringLiteral("TEMMUZ"), QStringLiteral("AĞUSTOS"), QStringLiteral("EYLÜL"),
                QStringLiteral("EKİM"),   QStringLiteral("KASIM"),  QStringLiteral("ARALIK")};
    QStringList l{QStringLiteral("OCAK - MART"), QStringLiteral("NİSAN - HAZİRAN"), QStringLiteral("TEMMUZ - EYLÜL"),
                  QStringLiteral("EKİM - ARALIK")};
    // Appended last so that it gets index 4, the one MuhtasarBeyanDonemi treats as the transition
    // period in 2003 only.
    if (yil == 2003)
        l << QStringLiteral("2003-2004 Geçiş Dönemi (2 Aylık)");
    return l;
}

// Each employee falls into exactly one band, chosen from the payslip, and is counted there as a
// woman or a man. Earlier contents of sayilar are discarded, and a period without employees gives
// twelve zeros and 0.
int CalisanSayilariniSay(const TBordroDonemi &donem, TCalisanSayilari &sayilar)
{
    sayilar = {};
    for (const TBordroCalisani &c : donem.Calisanlar) {
        const TBordroPusulasi &p = c.Pusula;
        TCalisanSayilari::Sinif sinif;
        // The order of the tests decides overlaps: a payslip with pay but neither income tax nor
        // employer premium counts as GVMuaf, not SGKMuaf. With no pay, both exemption tests fail
        // and AsgariUcretli alone decides.
        if (p.ToplamUcret > Currency() && p.GelirVergisi == Currency())
            sinif = TCalisanSayilari::GVMuaf;
        else if (p.ToplamUcret > Currency() && p.IsverenPrimi == Currency())
            sinif = TCalisanSayilari::SGKMuaf;
        else if (c.AsgariUcretli)
            sinif = TCalisanSayilari::Asgari;
        else
            sinif = TCalisanSayilari::Diger;
        // Each band takes three places: women, men, disabled. A man in band Diger (1) goes to
        // index 1*3+1 = 4, and if his PersonelDurumu is 2 he is counted at index 5 as well.
        ++sayilar.Sayilar[size_t(sinif * 3 + (c.Kadin ? 0 : 1))];
        if (c.PersonelDurumu == 2)
            ++sayilar.Sayilar[size_t(sinif * 3 + 2)];
    }
    // The disabled counts are left out because those people are already among the women or men;
    // adding them would count them twice.
    int toplam = 0;
    for (int s = 0; s < 4; ++s)
        toplam += sayilar.Sayilar[size_t(s * 3)] + sayilar.Sayilar[size_t(s * 3 + 1)];
    return toplam;
}

// Sums the PEL_MUHTASAR rows of one branch whose date lies in the range, both ends included. No
// matching rows leave every total at zero.
TIsyeriVergiToplamlari IsyeriVergiToplamlari(const QString &firmaKodu_, qint32 yil_, const QString &subeKodu_,
                                              const QDate &bas, const QDate &bit)
{
    TIsyeriVergiToplamlari t;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT ALAN_NO, GV_MATRAHI, STOPAJ, CALISAN_ISCI_SAYISI FROM PEL_MUHTASAR WHERE "
                                "FIRMA_KODU=:FIRMA AND YIL=:YIL AND SUBE_KODU=:SUBE AND TARIH>=:BAS AND "
                                "TARIH<=:BIT AND (ALAN_NO BETWEEN 11 AND 19 OR ALAN_NO=290)"));
        kapsam(s, firma, yil);
        s.ParamByName(QStringLiteral("SUBE")).SetValue(subeKodu(subeKodu_));
        s.ParamByName(QStringLiteral("BAS")).SetValue(bas);
        s.ParamByName(QStringLiteral("BIT")).SetValue(bit);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            // On a row with ALAN_NO 290 the STOPAJ column carries the minimum living allowance, so
            // it goes to AsgariGecimIndirimi and must not be added to the tax. The rows 11 to 19
            // give base and tax.
            if (s.Value(0).toInt() == 290) {
                t.AsgariGecimIndirimi += para(s.Value(2));
            } else {
                t.GelirVergisiMatrahi += para(s.Value(1));
                t.GelirVergisi += para(s.Value(2));
            }
            // Taken from both kinds of row, and summed over all rows of the range rather than
            // reduced to distinct people.
            t.ToplamIsciSayisi += s.Value(3).toLongLong();
        }
    });
    return t;
}

// Reads the payroll of the branch once for the year and then picks the period's months from it.
// The returned sum is what the caller uses to decide whether the workplace belongs in the return.
// If reading fails before the first month, the result is 0 with hata filled; a failure later keeps
// the rows and the sum reached so far.
int IsyeriCalisanlariniEkle(const QString &firmaKodu, qint32 yil, const TMuhtasarBeyanDonemi &donem,
                            const QString &subeKodu, const QString &isyeriKodu, const QString &sgkNo,
                            QList<TMuhtasarEkCalisan> &calisanlar, QString *hata)
{
    int toplam = 0;
    // the transition period has no months of its own
    if (!donem.Gecerli() || donem.DepolamaAyi == 0)
        return 0;
    try {
        TBordroSecimi secim;
        secim.FirmaKodu = firmaKodu;
        secim.Yil = yil;
        secim.SubeKodu = subeKodu;
        secim.BelgeMahiyeti = -1;
        TPersonelBordro bordro(secim);
        bordro.Oku();
        for (int i = 0; i < donem.Aylar.size(); ++i) {
            // A month without a payroll period gives a null pointer and is passed over; the other
            // months of the quarter still count.
            const TBordroDonemi *d = bordro.Donem(QDate(yil, donem.Aylar[i], 1));
            if (!d)
                continue;
            TMuhtasarEkCalisan r;
            const int sayi = CalisanSayilariniSay(*d, r.Sayilar);
            // A month with no employees adds no row, but i still advances. A quarter with staff
            // only in its second and third months therefore gets rows with DonemTipi 2 and 3.
            if (sayi <= 0)
                continue;
            r.IsyeriKodu = isyeriKodu;
            // The number is stored without its separating dots, while the firm and branch records
            // may hold it with them.
            r.IsyeriSgkNo = QString(sgkNo).remove(QLatin1Char('.'));
            r.DonemTipi = donem.UcAylik ? i + 1 : 0;
            calisanlar << r;
            toplam += sayi;
        }
    } catch (const std::exception &e) {
        if (hata)
            *hata = QString::fromUtf8(e.what());
    }
    return toplam;
}

// Two queries feed one result: the head office, then the branches in ID order. The first must run
// before the second, because the branches fall back on the firm's activity code it reads. A
// payroll error at one workplace is collected and does not stop the others.
TMuhtasarIsyerleri MuhtasarIsyerleriniHazirla(const QString &firmaKodu_, qint32 yil_,
                                              const TMuhtasarBeyanDonemi &donem)
{
    TMuhtasarIsyerleri sonuc;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    // Appends the employee rows straight into sonuc and returns their sum. An error text is
    // prefixed with the branch code, so the user can tell which payroll failed.
    const auto calisanlariEkle = [&](const QString &sube, const QString &kod, const QString &sgk) {
        QString hata;
        const int n = IsyeriCalisanlariniEkle(firma, yil, donem, sube, kod, sgk, sonuc.Calisanlar, &hata);
        if (!hata.isEmpty())
            sonuc.Hatalar << QStringLiteral("%1: %2").arg(sube, hata);
        return n;
    };

    QString firmaFaaliyet;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral(
            "SELECT F.GIB_ISYERI_KODU, F.SSK_ISYERI_SIC_NO, L.LISTE_ADI, F.ADRES_NO, F.KIRA_VAR, F.TIC_SIC_NO, "
            "F.TICARET_SICIL_MEMURLUGU, F.FAALIYET_KODU, F.SSK_SIC_UNITE_YENI, F.SSK_SIC_UNITE_ESKI, F.SSK_SIC_SIRANO, "
            "F.SSK_SIC_IL, F.SSK_SIC_ILCE, F.SSK_SIC_ARACI FROM PEL_FIRMA_BILGILERI F LEFT JOIN GNL_FIRMA_LISTESI L ON "
            "L.YIL=F.YIL AND L.FIRMA_KODU=F.FIRMA_KODU WHERE F.FIRMA_KODU=:FIRMA AND F.YIL=:YIL"));
        kapsam(s, firma, yil);
        s.ExecQuery();
        if (s.Eof())
            return;
        // Read before the employee check below, so that branches can inherit it even when the head
        // office has no employees and gets no row.
        firmaFaaliyet = alan(s, "FAALIYET_KODU");
        TMuhtasarEkIsyeri r;
        r.IsyeriTuru = 1;
        r.IsyeriKodu = alan(s, "GIB_ISYERI_KODU");
        // This return leaves only the lambda; the branches are still read afterwards. The employee
        // check comes first so that no tax totals are queried for a workplace that is dropped.
        if (calisanlariEkle(kMerkez, r.IsyeriKodu, alan(s, "SSK_ISYERI_SIC_NO")) <= 0)
            return;
        r.IsyeriAdi = alan(s, "LISTE_ADI");
        r.AdresNumarasi = alan(s, "ADRES_NO");
        // A rented place is stored as 0 and an owned one as 1, matching the positions of the
        // ownership captions on the screen.
        r.MulkiyetDurumu = s.FieldByName(QStringLiteral("KIRA_VAR")).toBool() ? 0 : 1;
        ticaretSicili(alan(s, "TIC_SIC_NO"), s.FieldByName(QStringLiteral("TICARET_SICIL_MEMURLUGU")).toInt(), r);
        r.FaaliyetKodu = firmaFaaliyet;
        r.YeniUnite = alan(s, "SSK_SIC_UNITE_YENI");
        r.EskiUnite = alan(s, "SSK_SIC_UNITE_ESKI");
        r.SiraNo = alan(s, "SSK_SIC_SIRANO");
        // The codes are joined into one field and split again by position on saving, so the
        // province part must have three characters: "034" and "01" make "03401".
        r.IlIlceKodu = alan(s, "SSK_SIC_IL") + alan(s, "SSK_SIC_ILCE");
        r.AltIsverenKodu = bosIseSifirlar(alan(s, "SSK_SIC_ARACI"));
        toplamlariAl(firma, yil, kMerkez, donem, r);
        sonuc.Isyerleri << r;
    });

    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral(
            "SELECT SUBE_KODU, GIB_ISYERI_KODU, SSK_ISYERI_SIC_NO, ADRES_NO, KIRA_VAR, TICARET_SICIL_NO, "
            "TICARET_SICIL_MEMURLUGU, FAALIYET_KODU, SSK_SIC_UNITE_YENI, SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, "
            "SSK_SIC_IL, SSK_SIC_ILCE, SSK_SIC_ARACI FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"));
        kapsam(s, firma, yil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const QString sube = alan(s, "SUBE_KODU");
            TMuhtasarEkIsyeri r;
            r.IsyeriTuru = 2;
            r.IsyeriKodu = alan(s, "GIB_ISYERI_KODU");
            if (calisanlariEkle(sube, r.IsyeriKodu, alan(s, "SSK_ISYERI_SIC_NO")) <= 0)
                continue;
            // The query reads no separate title for a branch, so its code serves as the name.
            r.IsyeriAdi = sube;
            r.AdresNumarasi = alan(s, "ADRES_NO");
            r.MulkiyetDurumu = s.FieldByName(QStringLiteral("KIRA_VAR")).toBool() ? 0 : 1;
            ticaretSicili(alan(s, "TICARET_SICIL_NO"), s.FieldByName(QStringLiteral("TICARET_SICIL_MEMURLUGU")).toInt(),
                          r);
            // A branch without its own activity code takes the firm's; with no firm record either,
            // it stays empty.
            r.FaaliyetKodu = alan(s, "FAALIYET_KODU").isEmpty() ? firmaFaaliyet : alan(s, "FAALIYET_KODU");
            r.YeniUnite = alan(s, "SSK_SIC_UNITE_YENI");
            r.EskiUnite = alan(s, "SSK_SIC_UNITE_ESKI");
            r.SiraNo = alan(s, "SSK_SIC_SIRANO");
            r.IlIlceKodu = alan(s, "SSK_SIC_IL") + alan(s, "SSK_SIC_ILCE");
            r.AltIsverenKodu = bosIseSifirlar(alan(s, "SSK_SIC_ARACI"));
            toplamlariAl(firma, yil, sube, donem, r);
            sonuc.Isyerleri << r;
        }
    });
    return sonuc;
}

// Replaces the whole month: both tables are emptied for the firm, year and month, then the given
// rows are inserted in the same transaction. Empty lists therefore clear the month. A month
// outside 1 to 12 returns without touching the database and without an error.
void MuhtasarEkleriniKaydet(const QString &firmaKodu_, qint32 yil_, int depolamaAyi,
                            const QList<TMuhtasarEkIsyeri> &isyerleri, const QList<TMuhtasarEkCalisan> &calisanlar)
{
    if (depolamaAyi < 1 || depolamaAyi > 12)
        return;
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    islemIcinde(KisaYazmaParametreleri(), [&](TVeritabani *vt, TTransaction &t) {
        for (const char *tablo : {"PEL_MUHTASAR_EK_ISYERI", "PEL_MUHTASAR_EK_CALISAN"}) {
            TSorgu s(vt, &t);
            // A table name cannot be a query parameter, so it is put into the text; it comes only
            // from the fixed list above.
            s.SetSQL(QStringLiteral("DELETE FROM %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND DONEM=:DONEM")
                         .arg(QString::fromLatin1(tablo)));
            kapsam(s, firma, yil);
            s.ParamByName(QStringLiteral("DONEM")).SetValue(depolamaAyi);
            s.ExecQuery();
        }
        TSorgu s(vt, &t);
        s.SetSQL(QStringLiteral(
            "INSERT INTO PEL_MUHTASAR_EK_ISYERI (YIL, FIRMA_KODU, DONEM, ISYERI_TURU, ISYERI_KODU, ISYERI_ADI, "
            "ADRES_NUMARASI, MULKIYET_DURUMU, TIC_SIC_NO, FAALIYET_KODU, TICARET_SICIL_MEMURLUGU, "
            "SGK_ISYERI_YENI_UNITE, SGK_ISYERI_ESKI_UNITE, SGK_ISYERI_SIRA_NO, SGK_ISYERI_ILKODU, "
            "SGK_ISYERI_ILCEKODU, SGK_ISYERI_ALTISVERENKODU, GELIR_VERGISI_MATRAHI, GELIR_VERGISI, "
            "ASGARI_GECIM_INDIRIMI, TOPLAM_ISCI_SAYISI) VALUES (:YIL, :FIRMA, :DONEM, :TUR, :KOD, :AD, :ADRES, "
            ":MULKIYET, :TICSIC, :FAAL, :MUDURLUK, :YENI, :ESKI, :SIRA, :IL, :ILCE, :ALT, :MATRAH, :VERGI, :AGI, "
            ":ISCI)"));
        for (const TMuhtasarEkIsyeri &r : isyerleri) {
            // One statement is run again for each row, so every parameter has to be set on each
            // pass, or a row would carry the value of the one before it.
            kapsam(s, firma, yil);
            s.ParamByName(QStringLiteral("DONEM")).SetValue(depolamaAyi);
            s.ParamByName(QStringLiteral("TUR")).SetValue(r.IsyeriTuru);
            s.ParamByName(QStringLiteral("KOD")).SetValue(r.IsyeriKodu);
            s.ParamByName(QStringLiteral("AD")).SetValue(r.IsyeriAdi);
            s.ParamByName(QStringLiteral("ADRES")).SetValue(r.AdresNumarasi);
            s.ParamByName(QStringLiteral("MULKIYET")).SetValue(r.MulkiyetDurumu);
            s.ParamByName(QStringLiteral("TICSIC")).SetValue(r.TicSicNo);
            s.ParamByName(QStringLiteral("FAAL")).SetValue(r.FaaliyetKodu);
            s.ParamByName(QStringLiteral("MUDURLUK")).SetValue(r.TicaretSicilMemurlugu);
            s.ParamByName(QStringLiteral("YENI")).SetValue(r.YeniUnite);
            s.ParamByName(QStringLiteral("ESKI")).SetValue(r.EskiUnite);
            s.ParamByName(QStringLiteral("SIRA")).SetValue(r.SiraNo);
            // Splits by position: "03401" gives province "034" and district "01". A text of three
            // characters or fewer leaves the district empty, and anything past the fifth character
            // is not stored.
            s.ParamByName(QStringLiteral("IL")).SetValue(r.IlIlceKodu.left(3));
            s.ParamByName(QStringLiteral("ILCE")).SetValue(r.IlIlceKodu.mid(3, 2));
            s.ParamByName(QStringLiteral("ALT")).SetValue(r.AltIsverenKodu);
            s.ParamByName(QStringLiteral("MATRAH")).SetValue(deger(r.GelirVergisiMatrahi));
            s.ParamByName(QStringLiteral("VERGI")).SetValue(deger(r.GelirVergisi));
            s.ParamByName(QStringLiteral("AGI")).SetValue(deger(r.AsgariGecimIndirimi));
            s.ParamByName(QStringLiteral("ISCI")).SetValue(r.ToplamIsciSayisi);
            s.ExecQuery();
        }
        TSorgu c(vt, &t);
        c.SetSQL(QStringLiteral(
            "INSERT INTO PEL_MUHTASAR_EK_CALISAN (YIL, FIRMA_KODU, DONEM, ISYERI_KODU, ISYERI_SGK_NO, DONEM_TIPI, "
            "ASGARI_KADIN, ASGARI_ERKEK, ASGARI_ENGELLI, DIGER_KADIN, DIGER_ERKEK, DIGER_ENGELLI, GVMUAF_KADIN, "
            "GVMUAF_ERKEK, GVMUAF_ENGELLI, SGKMUAF_KADIN, SGKMUAF_ERKEK, SGKMUAF_ENGELLI) VALUES (:YIL, :FIRMA, "
            ":DONEM, :KOD, :SGK, :TIP, :S0, :S1, :S2, :S3, :S4, :S5, :S6, :S7, :S8, :S9, :S10, :S11)"));
        for (const TMuhtasarEkCalisan &r : calisanlar) {
            kapsam(c, firma, yil);
            c.ParamByName(QStringLiteral("DONEM")).SetValue(depolamaAyi);
            c.ParamByName(QStringLiteral("KOD")).SetValue(r.IsyeriKodu);
            c.ParamByName(QStringLiteral("SGK")).SetValue(r.IsyeriSgkNo);
            c.ParamByName(QStringLiteral("TIP")).SetValue(r.DonemTipi);
            // The parameters S0 to S11 follow the index of Sayilar, so the column list must keep
            // the band order of Sinif with women, men, disabled inside each: S4 is DIGER_ERKEK.
            for (int i = 0; i < 12; ++i)
                c.ParamByName(QStringLiteral("S%1").arg(i)).SetValue(r.Sayilar.Sayilar[size_t(i)]);
            c.ExecQuery();
        }
    });
}

// Storage month 0 returns before the clearing, leaving the caller's lists as they were. For any
// other month the lists are emptied first, so a month with nothing stored gives empty lists.
void EkBilgileriOku(const QString &firmaKodu_, qint32 yil_, int depolamaAyi, QList<TMuhtasarEkIsyeri> &isyerleri,
                    QList<TMuhtasarEkCalisan> &calisanlar)
{
    if (depolamaAyi == 0)
        return;
    isyerleri.clear();
    calisanlar.clear();
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral(
            "SELECT ISYERI_TURU, ISYERI_KODU, ISYERI_ADI, ADRES_NUMARASI, MULKIYET_DURUMU, TIC_SIC_NO, FAALIYET_KODU, "
            "TICARET_SICIL_MEMURLUGU, SGK_ISYERI_YENI_UNITE, SGK_ISYERI_ESKI_UNITE, SGK_ISYERI_SIRA_NO, "
            "SGK_ISYERI_ILKODU, SGK_ISYERI_ILCEKODU, SGK_ISYERI_ALTISVERENKODU, GELIR_VERGISI_MATRAHI, GELIR_VERGISI, "
            "ASGARI_GECIM_INDIRIMI, TOPLAM_ISCI_SAYISI FROM PEL_MUHTASAR_EK_ISYERI WHERE FIRMA_KODU=:FIRMA AND "
            "YIL=:YIL AND DONEM=:DONEM ORDER BY ID"));
        kapsam(s, firma, yil);
        s.ParamByName(QStringLiteral("DONEM")).SetValue(depolamaAyi);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TMuhtasarEkIsyeri r;
            r.IsyeriTuru = s.Value(0).toInt();
            r.IsyeriKodu = metin(s.Value(1));
            r.IsyeriAdi = metin(s.Value(2));
            r.AdresNumarasi = metin(s.Value(3));
            r.MulkiyetDurumu = s.Value(4).toInt();
            r.TicSicNo = metin(s.Value(5));
            r.FaaliyetKodu = metin(s.Value(6));
            r.TicaretSicilMemurlugu = s.Value(7).toInt();
            r.YeniUnite = metin(s.Value(8));
            r.EskiUnite = metin(s.Value(9));
            r.SiraNo = metin(s.Value(10));
            // Joins the two columns again into the single field that the save splits.
            r.IlIlceKodu = metin(s.Value(11)) + metin(s.Value(12));
            r.AltIsverenKodu = metin(s.Value(13));
            r.GelirVergisiMatrahi = para(s.Value(14));
            r.GelirVergisi = para(s.Value(15));
            r.AsgariGecimIndirimi = para(s.Value(16));
            r.ToplamIsciSayisi = s.Value(17).toLongLong();
            isyerleri << r;
        }
    });
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral(
            "SELECT ISYERI_KODU, ISYERI_SGK_NO, DONEM_TIPI, ASGARI_KADIN, ASGARI_ERKEK, ASGARI_ENGELLI, DIGER_KADIN, "
            "DIGER_ERKEK, DIGER_ENGELLI, GVMUAF_KADIN, GVMUAF_ERKEK, GVMUAF_ENGELLI, SGKMUAF_KADIN, SGKMUAF_ERKEK, "
            "SGKMUAF_ENGELLI FROM PEL_MUHTASAR_EK_CALISAN WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND DONEM=:DONEM "
            "ORDER BY ID"));
        kapsam(s, firma, yil);
        s.ParamByName(QStringLiteral("DONEM")).SetValue(depolamaAyi);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TMuhtasarEkCalisan r;
            r.IsyeriKodu = metin(s.Value(0));
            r.IsyeriSgkNo = metin(s.Value(1));
            r.DonemTipi = s.Value(2).toInt();
            // The counts start at the fourth selected column, so index i of Sayilar is column 3 +
            // i; a column added before them would shift all twelve.
            for (int i = 0; i < 12; ++i)
                r.Sayilar.Sayilar[size_t(i)] = s.Value(3 + i).toInt();
            calisanlar << r;
        }
    });
}

// The result reports the two halves separately, since they do not share a transaction: the annex
// can be stored while the declaration is not.
TMuhtasarKayitSonucu MuhtasarBeyannamesiniKaydet(const QString &firmaKodu_, qint32 yil_,
                                                 const TMuhtasarBeyanDonemi &donem,
                                                 const QList<TMuhtasarEkIsyeri> &isyerleri,
                                                 const QList<TMuhtasarEkCalisan> &calisanlar,
                                                 const QString &xsdKlasoru)
{
    TMuhtasarKayitSonucu sonuc;
    // Both months are checked before the first write, so a period lacking either one stores
    // nothing at all.
    if (donem.DepolamaAyi < 1 || donem.DepolamaAyi > 12 || donem.BeyanAyi < 1) {
        sonuc.Mesajlar << QStringLiteral("2003-2004 geçiş dönemi için muhtasar beyanname kaydı yapılmaz; hiçbir "
                                         "bilgi kaydedilmedi.");
        return sonuc;
    }
    const QString firma = firmaKodu(firmaKodu_);
    const qint32 yil = yilAl(yil_);
    // An exception from here reaches the caller before any declaration is built. Once this returns
    // the rows are committed, and a later failure of the declaration does not undo them.
    MuhtasarEkleriniKaydet(firma, yil, donem.DepolamaAyi, isyerleri, calisanlar);
    sonuc.EkKaydedildi = true;

    // The XML is kept in memory; the same buffer is written by the XML builder and then passed to
    // the register, hence the read and write mode.
    QBuffer akis;
    akis.open(QIODevice::ReadWrite);
    const bool yazildi = MuhtasarBeyan::MuhtasarXmlOlustur(firma, donem.BeyanAyi, yil, &akis);
    // The key uses the declaration month, not the storage month: the first quarter is registered
    // under month 3 while its annex rows lie under month 1.
    const TBeyannameAnahtari anahtar =
        donem.UcAylik ? BeyannameAnahtari(btMUH, bdt3Aylik, donem.BeyanAyi, TDonemBicimi::CeyrekSonAyi)
                      : BeyannameAnahtari(btMUH, bdtAylik, donem.BeyanAyi, TDonemBicimi::Ay);
    // Called even when the XML could not be built; yazildi goes along so that the register step
    // knows the outcome, and its state and messages are reported either way.
    const TBeyannameKaydiSonucu k =
        BeyannameKaydiYaz(&akis, firma, yil, anahtar, false, YazimSonucu(yazildi), xsdKlasoru);
    sonuc.BeyanKaydedildi = k.Yazildi;
    sonuc.SemaDurumu = int(k.Durum);
    // the writer's reason for writing nothing (no valid-declarations list among them) is the user's message
    if (!yazildi)
        sonuc.Mesajlar << BeyannameHataListesi();
    sonuc.Mesajlar << k.Mesajlar;
    return sonuc;
}
