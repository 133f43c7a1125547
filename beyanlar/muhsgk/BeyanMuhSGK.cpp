/*
 * Builds the content of a withholding-tax and social-security return for one firm and period.
 * Hazirla reads the payroll once, then fills the tax rows by kind, the monthly worker counts, the
 * workplaces, the payments to others and one social-security line per employee and payroll month.
 * The tax rows merge payroll totals with PEL_MUHTASAR records through BulVeyaEkle. The workplaces
 * must be loaded before the payments and employee lines, because both look up their branch there.
 * The free helpers turn database values into the return's fixed-width codes, dates and name parts.
 */
#include "beyanlar/muhsgk/BeyanMuhSGK.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "beyanlar/muhsgk/Bordro.h"
#include "database/SorguCalistir.h"
#include "beyanlar/muhtasar/MuhtasarVeri.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace MuhtasarVeri;

namespace {

// Numbers months continuously so that a difference counts months across a year's end: December
// 2023 gives 24288 and January 2024 gives 24289, one apart.
int aySirasi(const QDate &d)
{
    return d.year() * 12 + d.month();
}

// A null field and an unreadable date both count as not set, so faalDegil treats either as an open
// end.
bool doluTarih(const QVariant &v)
{
    return !v.isNull() && v.toDate().isValid();
}

// Null becomes an empty text and outer blanks go, so callers can test a value with isEmpty alone.
QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// "00" + text, its last n characters.
QString sonKarakterler(const QString &sifirlar, const QString &deger)
{
    // The length of sifirlar sets the width: "00" with "5" gives "05", with an empty value "00",
    // and with "1234" just "34", since a longer value loses its leading characters.
    const QString s = sifirlar + deger;
    return s.right(sifirlar.size());
}

// The period's dates as filters of a query on PEL_MUHTASAR (alias m), each only when set.
QString tarihKosulu(const QDate &bas, const QDate &bit, const QString &tablo)
{
    // The text returned here and the parameters set by tarihleriBagla belong together: a query
    // using one needs the other with the same dates. tablo is put directly before TARIH, so an
    // alias has to bring its own dot; an empty one leaves the bare column name.
    QString k;
    if (bas.isValid())
        k += QStringLiteral(" AND %1TARIH>=:BAS").arg(tablo);
    if (bit.isValid())
        k += QStringLiteral(" AND %1TARIH<=:BIT").arg(tablo);
    return k;
}

// Repeats the isValid tests of tarihKosulu, so a parameter is set only when the query text
// contains it.
void tarihleriBagla(TSorgu &s, const QDate &bas, const QDate &bit)
{
    if (bas.isValid())
        s.ParamByName(QStringLiteral("BAS")).SetValue(bas);
    if (bit.isValid())
        s.ParamByName(QStringLiteral("BIT")).SetValue(bit);
}

// The trade-registry number and office of a workplace: no number gives the placeholders.
void ticaretSicili(const QString &no, const QVariant &mudurluk, TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri &s)
{
    static const QString yok = QStringLiteral("9999999999999999");
    // A missing number and the placeholder itself take the same path, so the office becomes "9999"
    // even if the record holds another office code.
    if (no.isEmpty() || no == yok) {
        s.fTicaretSicilNo = yok;
        s.fTicaretSicilMudurlugu = QStringLiteral("9999");
    } else {
        s.fTicaretSicilNo = no;
        // The office code is padded to four digits: 27 becomes "0027", and an empty office gives
        // "0000".
        s.fTicaretSicilMudurlugu = QStringLiteral("%1").arg(mudurluk.toInt(), 4, 10, QLatin1Char('0'));
    }
}

// A workplace is none when it left on or before the period's end, or started after it.
bool faalDegil(const QVariant &baslama, const QVariant &bitis, const QDate &donemSonu)
{
    // The two bounds differ on the last day: for a period ending 31 March, a workplace closed on
    // 31 March is already left out, while one opened on 31 March is still included. Closing in the
    // middle of the period also leaves it out.
    if (doluTarih(bitis) && bitis.toDate() <= donemSonu)
        return true;
    return doluTarih(baslama) && baslama.toDate() > donemSonu;
}

// The register parts are kept here as stored, only trimmed; padding to fixed widths happens when
// Hazirla writes the employee lines.
void sicilOku(const TSorgu &s, TBeyan_MuhSGK_SGK_Sicil_No &n)
{
    n.fYeniUniteKodu = metin(s.FieldByName(QStringLiteral("SSK_SIC_UNITE_YENI")));
    n.fEskiUniteKodu = metin(s.FieldByName(QStringLiteral("SSK_SIC_UNITE_ESKI")));
    n.fIsyeriSiraNo = metin(s.FieldByName(QStringLiteral("SSK_SIC_SIRANO")));
    n.fIlKodu = metin(s.FieldByName(QStringLiteral("SSK_SIC_IL")));
    n.fAltIsveren = metin(s.FieldByName(QStringLiteral("SSK_SIC_ARACI")));
}

// What the head office's row and a branch's row read alike: the tax office's workplace code, the trade register
// (its number under ticSicSutunu), activity, address number, ownership and the social-security register.
void isyeriSatiriOku(const TSorgu &s, const QString &tur, const QString &ticSicSutunu,
                     TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri &m)
{
    m.fIsyeriTuru = tur;
    m.fSubeKodu = metin(s.FieldByName(QStringLiteral("GIB_ISYERI_KODU")));
    ticaretSicili(metin(s.FieldByName(ticSicSutunu)), s.FieldByName(QStringLiteral("TICARET_SICIL_MEMURLUGU")), m);
    m.fFaaliyetKodu = metin(s.FieldByName(QStringLiteral("FAALIYET_KODU")));
    m.fAdresNo = metin(s.FieldByName(QStringLiteral("ADRES_NO")));
    // The flag is inverted: a set KIRA_VAR gives "0", and an unset or null one gives "1".
    m.fMulkiyetDurumu = s.FieldByName(QStringLiteral("KIRA_VAR")).toBool() ? QStringLiteral("0") : QStringLiteral("1");
    sicilOku(s, m.fSGKSicilNo);
}

// Tells a company from a person by looking for a legal-form word in the name. Whole words are
// compared after Turkish lower-casing, so "ŞTİ" matches "şti", while a surname that merely
// contains such letters does not.
bool sirketEki(const QString &adSoyad)
{
    static const QSet<QString> ekler = {
        QStringLiteral("ş."),  QStringLiteral("ş"),         QStringLiteral("ltd"),    QStringLiteral("l.t.d."),
        QStringLiteral("l.t.d"), QStringLiteral("ltd."),    QStringLiteral("aş"),     QStringLiteral("a.ş"),
        QStringLiteral("a.ş."), QStringLiteral("ortaklığı"), QStringLiteral("şirketi"), QStringLiteral("şti"),
        QStringLiteral("ş.t.i"), QStringLiteral("şti.")};
    // The dot is not a separator, so abbreviations such as "a.ş." stay one word and can match the
    // set.
    static const QRegularExpression ayiricilar(QStringLiteral("[ ;:/\\\\|]"));
    for (const QString &kelime : TurkceKucukHarfeCevir(adSoyad).split(ayiricilar, Qt::SkipEmptyParts))
        if (ekler.contains(kelime))
            return true;
    return false;
}

// Maps the stored number to its letter: 0 gives "A", 1 to 3 "E", 4 to 6 "I"; any other number
// gives an empty text.
QString bildirimMahiyeti(int m)
{
    if (m == 0)
        return QStringLiteral("A");
    if (m >= 1 && m <= 3)
        return QStringLiteral("E");
    if (m >= 4 && m <= 6)
        return QStringLiteral("I");
    return {};
}

// Zero and negative codes mean no reason and give an empty text rather than "0".
QString nedenMetni(int n)
{
    return n >= 1 ? QString::number(n) : QString();
}

} // namespace

// Keeps one row per kind code, so amounts from several sources add up in it, and new kinds go to
// the end in order of first use. Finish with the returned reference before the next call, since
// appending may move the rows.
TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi_Satiri &TBeyan_MuhSGK_Matrah_ve_Vergi_Bildirimi::BulVeyaEkle(
    const QString &TurKodu)
{
    for (auto &s : *this)
        if (s.fTurKodu == TurKodu)
            return s;
    append({TurKodu, {}, {}});
    return last();
}

// Both codes go through subeKodu first, so they are compared in the same form. The first match
// wins. The pointer refers into this list and holds only while the list is unchanged; nullptr
// means no such workplace was loaded, which includes branches left out as closed or not yet
// opened.
const TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri *
TBeyan_MuhSGK_Isyeri_Bilgileri::KordivanSubeKodunaGoreBul(const QString &SubeKodu) const
{
    const QString aranan = subeKodu(SubeKodu);
    for (const auto &s : *this)
        if (subeKodu(s.fKordivanSubeKodu) == aranan)
            return &s;
    return nullptr;
}

// Gives the three-digit kind code: 11 becomes "011". Fields 1513 and 1514 are folded into 22 and
// 41, giving "022" and "041", so their amounts share a row with those fields.
QString MuhSGKTurKodu(int alanNo)
{
    if (alanNo == 1513)
        alanNo = 22;
    else if (alanNo == 1514)
        alanNo = 41;
    return QStringLiteral("%1").arg(alanNo, 3, 10, QLatin1Char('0'));
}

// Takes the payee's name from the name fields, or splits the title when both are blank; a single
// filled field is enough to keep the title out. For a company the two parts are swapped: "Örnek"
// and "Ltd. Şti." come out as first name "Ltd. Şti." and surname "Örnek".
void MuhSGKOdemeYapilanAdi(const QString &adi, const QString &soyadi, const QString &unvani, QString &fAdi,
                           QString &fSoyadi)
{
    TAdiSOyadi ad;
    if (adi.trimmed().isEmpty() && soyadi.trimmed().isEmpty()) {
        AdSoyadAyir(unvani.trimmed(), 30, ad);
    } else {
        ad.Adi = adi.trimmed();
        ad.Soyadi = soyadi.trimmed();
    }
    // The parts are joined for the test so that a legal-form word is found in whichever part it
    // landed.
    if (sirketEki(ad.Adi + QLatin1Char(' ') + ad.Soyadi))
        std::swap(ad.Adi, ad.Soyadi);
    fAdi = ad.Adi;
    fSoyadi = ad.Soyadi;
}

// The result lists are emptied before they are filled, so a second call replaces the first result
// instead of adding to it.
void TBeyan_MuhSGK::Hazirla(const QString &FirmaKodu, const QDate &BaslangicTarihi, const QDate &BitisTarihi)
{
    fFirmaKodu = FirmaKodu;
    fBaslangicTarihi = BaslangicTarihi;
    fBitisTarihi = BitisTarihi;
    // The year of the end date selects the payroll year and the YIL of the queries below; rows
    // filed under another year are not read.
    fYil = BitisTarihi.year();
    // Both end months count: January to March 2024 is 24291 - 24289 + 1 = 3.
    fAySayisi = aySirasi(BitisTarihi) - aySirasi(BaslangicTarihi) + 1;

    TBordroSecimi secim;
    secim.FirmaKodu = fFirmaKodu;
    secim.Yil = fYil;
    secim.TumSubeler = true;
    secim.BelgeMahiyeti = -1;
    secim.BitisDonemi = fBitisTarihi;
    TPersonelBordro bordro(secim);
    bordro.Oku();

    // the wage kinds from the payroll
    auto &matrahlar = fVergiyeTabiIslemler.fMatrah_ve_Vergi_Bildirimi;
    matrahlar.clear();
    Currency ucretBrut, ucretDamga;
    for (int tur : {11, 12, 14, 19}) {
        const TBordroToplamlari t = bordro.Toplamlar(tur, fBaslangicTarihi, fBitisTarihi);
        // A kind without gross pay gets no row. Gross and stamp tax are also summed over these
        // kinds for row "302" below.
        if (t.Brut > Currency()) {
            ucretBrut += t.Brut;
            ucretDamga += t.DamgaVergisi;
            auto &s = matrahlar.BulVeyaEkle(MuhSGKTurKodu(tur));
            s.fGayriSafiTutar += t.Brut;
            s.fVergiKesintisi += t.GelirVergisi;
        }
    }

    // the withholding records; the wage rows the payroll posted are counted above
    sorguIslemi(okuma(), [&](TSorgu &s) {
        // For the kinds 11, 12, 14, 19 and 302 only records whose ENTEGRE_2 is null or 0 are
        // taken, otherwise wages would be counted twice. The null test is needed because in SQL a
        // comparison of null with 0 is not true.
        s.SetSQL(QStringLiteral("SELECT ALAN_NO, SUM(BRUT), SUM(STOPAJ), SUM(DAMGA_VERGISI) FROM PEL_MUHTASAR "
                                "WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL%1 AND (ALAN_NO NOT IN (11, 12, 14, 19, 302) "
                                "OR ENTEGRE_2 IS NULL OR ENTEGRE_2=0) GROUP BY ALAN_NO ORDER BY ALAN_NO")
                     .arg(tarihKosulu(fBaslangicTarihi, fBitisTarihi, QString())));
        kapsam(s, fFirmaKodu, fYil);
        tarihleriBagla(s, fBaslangicTarihi, fBitisTarihi);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            const int alan = s.Value(0).toInt();
            if (alan == 290 || alan == 291)
                continue;
            // Adding rather than assigning matters where fields share a code: gross 1000 under
            // field 22 and 500 under 1513 end as 1500 in row "022". Wage records not posted by the
            // payroll likewise add to the payroll's row.
            auto &satir = matrahlar.BulVeyaEkle(MuhSGKTurKodu(alan));
            satir.fGayriSafiTutar += para(s.Value(1));
            satir.fVergiKesintisi += para(s.Value(2));
        }
    });

    // the stamp tax on wages
    fVergiyeTabiIslemler.fTevkifataIliskinDamgaVergisi = Currency();
    if (ucretBrut > Currency()) {
        // The row may already exist from the records. With 50 of tax there and 300 from the
        // payroll, both the row and the total field show 350.
        auto &damga = matrahlar.BulVeyaEkle(QStringLiteral("302"));
        damga.fGayriSafiTutar += ucretBrut;
        damga.fVergiKesintisi += ucretDamga;
        fVergiyeTabiIslemler.fTevkifataIliskinDamgaVergisi = damga.fVergiKesintisi;
    }
    fVergiyeTabiIslemler.fAsgariGecimIndirimindenDoganMahsupEdilecekGelirVergisi =
        bordro.Toplamlar(-1, fBaslangicTarihi, fBitisTarihi).AsgariGecimIndirimi;

    // worker counts per month
    auto &sayilar = fVergiBildirimi.PersonelSayilari;
    // One slot per month of the period; qMax keeps the size from going negative when the dates are
    // reversed.
    sayilar = QVector<TBeyan_MuhSGK_Matrah_PersonelSayisi>(qMax(fAySayisi, 0));
    fVergiBildirimi.CalisanBilgileri.clear();
    for (const TBordroDonemi &d : bordro.Donemler()) {
        if (d.Tarih < fBaslangicTarihi || d.Tarih > fBitisTarihi)
            continue;
        // Zero-based position in the period: for one starting in January, a February payroll has
        // index 1.
        const int m = aySirasi(d.Tarih) - aySirasi(fBaslangicTarihi);
        if (m < 0 || m >= sayilar.size())
            continue;
        auto &ay = sayilar[m];
        // Index 0 gathers the minimum-wage employees of this payroll month, index 1 the others.
        TBeyan_MuhSGK_CalisanBilgisi siniflar[2];
        for (const TBordroCalisani &c : d.Calisanlar) {
            const int tur = c.MuhtasarUcretTuru;
            // other kinds are not counted
            if (tur < 11 || tur > 19)
                continue;
            // Kind 11 is always minimum wage and kind 12 never, whatever the employee's flag says;
            // only from 13 on does AsgariUcretli decide.
            const bool asgari = tur == 11 || (tur >= 13 && c.AsgariUcretli);
            bool sgkMuaf = false, gvMuaf = false;
            if (tur == 11) {
                ++ay.AsgariUcretli;
            } else if (tur == 12) {
                ++ay.DigerUcretli;
            } else {
                if (asgari)
                    ++ay.AsgariUcretli;
                else
                    ++ay.DigerUcretli;
                // Exemption is inferred from zero amounts, not from a stored flag. Kinds 13 to 18
                // are premium-exempt when the employee's and employer's shares add up to zero; 16,
                // 17 and 19 are tax-exempt when income tax is zero. Kinds 11 and 12 are never
                // counted as exempt.
                sgkMuaf = tur <= 18 && c.Pusula.IsciPrimi + c.Pusula.IsverenPrimi == Currency();
                gvMuaf = (tur == 16 || tur == 17 || tur == 19) && c.Pusula.GelirVergisi == Currency();
                ay.SGKMuaf += sgkMuaf;
                ay.GVMuaf += gvMuaf;
            }
            TBeyan_MuhSGK_CalisanBilgisi &b = siniflar[asgari ? 0 : 1];
            ++b.Toplam;
            b.SGKMuaf += sgkMuaf;
            b.GVMuaf += gvMuaf;
            b.GelirVergisiMatrahi += c.Pusula.GelirVergisiMatrahi;
            b.AsgariUcretIstisnasiGelirVergisi += c.Pusula.AsgariUcretIstisnasiGelirVergisi;
            b.GelirVergisi += c.Pusula.GelirVergisi;
            b.AsgariUcretIstisnasiDamgaVergisi += c.Pusula.AsgariUcretIstisnasiDamgaVergisi;
            b.DamgaVergisi += c.Pusula.DamgaVergisi;
        }
        // The exempt counts are subsets of the two wage classes, so they do not enter the total.
        ay.Toplam = ay.AsgariUcretli + ay.DigerUcretli;
        for (int k = 0; k < 2; ++k) {
            // A class without employees gets no line, so a month gives none, one or two. Ay holds
            // the zero-based index in the period, not the calendar month.
            if (!siniflar[k].Toplam)
                continue;
            siniflar[k].Ay = m;
            siniflar[k].AsgariUcretli = k == 0;
            fVergiBildirimi.CalisanBilgileri << siniflar[k];
        }
    }

    // the head office
    fIsyeriBilgileri.clear();
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral(
            "SELECT ISE_BASLAMA_TARIHI, ISI_TERK_TARIHI, GIB_ISYERI_KODU, TIC_SIC_NO, TICARET_SICIL_MEMURLUGU, "
            "FAALIYET_KODU, ADI, SOYADI, ADRES_NO, KIRA_VAR, SSK_SIC_UNITE_YENI, SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, "
            "SSK_SIC_IL, SSK_SIC_ARACI FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"));
        kapsam(s, fFirmaKodu, fYil);
        s.ExecQuery();
        // Without a firm record, or with one not active at the period's end, no head-office row is
        // made. The return leaves only this lambda; the branches are still read.
        if (s.Eof() || faalDegil(s.FieldByName(QStringLiteral("ISE_BASLAMA_TARIHI")),
                                 s.FieldByName(QStringLiteral("ISI_TERK_TARIHI")), fBitisTarihi))
            return;
        TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri m;
        isyeriSatiriOku(s, QStringLiteral("1"), QStringLiteral("TIC_SIC_NO"), m);
        m.fSubeAdi = (metin(s.FieldByName(QStringLiteral("ADI"))) + QLatin1Char(' ') +
                      metin(s.FieldByName(QStringLiteral("SOYADI"))))
                         .trimmed();
        // The head office has no branch code of its own in this query, so kMerkez is stored as the
        // key under which lookups find it.
        m.fKordivanSubeKodu = kMerkez;
        fIsyeriBilgileri << m;
    });

    // the open branches
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral(
            "SELECT SUBE_KODU, ISYERI_TURU, ACILIS_TARIHI, KAPANIS_TARIHI, GIB_ISYERI_KODU, TICARET_SICIL_NO, "
            "TICARET_SICIL_MEMURLUGU, FAALIYET_KODU, SUBE_ADI, ADRES_NO, KIRA_VAR, SSK_SIC_UNITE_YENI, "
            "SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, SSK_SIC_IL, SSK_SIC_ARACI FROM PEL_SUBELER WHERE FIRMA_KODU=:FIRMA "
            "AND YIL=:YIL ORDER BY ID"));
        kapsam(s, fFirmaKodu, fYil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            // Kind 6 is never listed as a workplace. A null kind reads as 0 and is kept.
            if (s.FieldByName(QStringLiteral("ISYERI_TURU")).toInt() == 6 ||
                faalDegil(s.FieldByName(QStringLiteral("ACILIS_TARIHI")),
                          s.FieldByName(QStringLiteral("KAPANIS_TARIHI")), fBitisTarihi))
                continue;
            TBeyan_MuhSGK_Isyeri_Bilgisi_Satiri b;
            isyeriSatiriOku(s, QStringLiteral("2"), QStringLiteral("TICARET_SICIL_NO"), b);
            b.fSubeAdi = metin(s.FieldByName(QStringLiteral("SUBE_ADI")));
            b.fKordivanSubeKodu = metin(s.FieldByName(QStringLiteral("SUBE_KODU")));
            fIsyeriBilgileri << b;
        }
    });

    // the payees' current accounts, by their tax or identity number
    struct TCari
    {
        QString Adi, Soyadi, Unvani, Adres;
        int Ulke = 0;
    };
    QHash<QString, TCari> cariler;
    sorguIslemi(okuma(), [&](TSorgu &s) {
        s.SetSQL(QStringLiteral("SELECT VERGI_TC_NO, ADI, SOYADI, UNVANI, IS_TAM_ADRES, IS_ULKE_KODU FROM PEL_CARILER "
                                "WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND VERGI_TC_NO IN (SELECT STOPAJ_SAHIBI_KODU "
                                "FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL) ORDER BY ID"));
        kapsam(s, fFirmaKodu, fYil);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            // The key is the number exactly as stored, untrimmed; the lookup in the payments below
            // uses the raw value too, and both must stay alike for a payee to be found.
            const QString no = s.Value(0).toString();
            // When several accounts share a number, the one with the lowest ID is kept; inserting
            // without this test would let the last one win.
            if (!cariler.contains(no))
                cariler.insert(no, {metin(s.Value(1)), metin(s.Value(2)), metin(s.Value(3)),
                                    s.Value(4).isNull() ? QString() : s.Value(4).toString(), s.Value(5).toInt()});
        }
    });

    // the payments other than wages
    fOdemeBildirimi.clear();
    sorguIslemi(okuma(), [&](TSorgu &s) {
        // COALESCE turns a missing field number into 0, which the >20 test then drops along with
        // the wage kinds 11 to 19. The listed numbers are excluded separately because they lie
        // above 20.
        s.SetSQL(QStringLiteral("SELECT ALAN_NO, BRUT, STOPAJ, STOPAJ_SAHIBI_KODU, BELGE_TURU, TARIH, BELGE_NO, "
                                "KDV_TEVKIFATI, SUBE_KODU, ADRES_NO FROM PEL_MUHTASAR WHERE FIRMA_KODU=:FIRMA AND "
                                "YIL=:YIL%1 AND COALESCE(ALAN_NO, 0)>20 AND COALESCE(ALAN_NO, 0) NOT IN (290, 291, "
                                "301, 302, 303) ORDER BY ALAN_NO, TARIH, ID")
                     .arg(tarihKosulu(fBaslangicTarihi, fBitisTarihi, QString())));
        kapsam(s, fFirmaKodu, fYil);
        tarihleriBagla(s, fBaslangicTarihi, fBitisTarihi);
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TBeyan_MuhSGK_Odeme_Bildirim_Satiri o;
            const int alan = s.Value(0).toInt();
            o.fTurKodu = MuhSGKTurKodu(alan);
            o.fGayriSafiTutar = para(s.Value(1));
            o.fVergiKesintisi = para(s.Value(2));
            const QString kimlik = metin(s.Value(3));
            // An unknown payee gives an empty record: the payment is still listed, with blank name
            // and address and no country code.
            const TCari cari = cariler.value(s.Value(3).toString());
            MuhSGKOdemeYapilanAdi(cari.Adi, cari.Soyadi, cari.Unvani, o.fAdi, o.fSoyadi);
            o.fAdresi = cari.Adres;
            // Length decides the field: 11 characters or more is an identity number; a 10-digit
            // number goes to the tax number, as does an empty one.
            if (kimlik.size() >= 11)
                o.fTCKimlikNo = kimlik;
            else
                o.fVergiKimlikNo = kimlik;
            // Field 1513 has document type 1 whatever is stored. Below 1 there is no document, and
            // its date and number stay unset.
            o.fBelgeTuru = alan == 1513 ? 1 : s.Value(4).toInt();
            if (o.fBelgeTuru >= 1) {
                o.fBelgeTarihi = s.Value(5).toDate();
                o.fBelgeNo = metin(s.Value(6));
            }
            o.fKDVTevkifati = s.Value(7).toInt();
            // Tests the mapped code, so field 1514 is included. Here the address number comes from
            // the workplace of the payment's branch, and stays empty when that branch is not in
            // the list; other kinds carry their own.
            if (o.fTurKodu == QLatin1String("041")) {
                const auto *isyeri = fIsyeriBilgileri.KordivanSubeKodunaGoreBul(metin(s.Value(8)));
                o.fAdresNo = isyeri ? isyeri->fAdresNo : QString();
            } else {
                o.fAdresNo = metin(s.Value(9));
            }
            // Country codes 0 and 52 leave the field empty; others are padded to three digits, so
            // 7 becomes "007".
            if (cari.Ulke != 0 && cari.Ulke != 52)
                o.fUlkeKodu = QStringLiteral("%1").arg(cari.Ulke, 3, 10, QLatin1Char('0'));
            fOdemeBildirimi << o;
        }
    });

    // one social-security line per employee and payroll month
    fSGKBildirimleri.clear();
    // Both ends of the period count as inside, and a missing date is never inside.
    const auto donemde = [&](const QDate &t) {
        return t.isValid() && t >= fBaslangicTarihi && t <= fBitisTarihi;
    };
    for (const TBordroDonemi &d : bordro.Donemler()) {
        if (d.Tarih < fBaslangicTarihi || d.Tarih > fBitisTarihi)
            continue;
        for (const TBordroCalisani &c : d.Calisanlar) {
            TBeyan_MuhSGK_SGK_Bildirim_Satiri l;
            l.fBelgeninMahiyeti = bildirimMahiyeti(c.BildirimMahiyeti);
            l.fBelgeTuru = c.PersonelTuru != 0 ? QStringLiteral("%1").arg(c.PersonelTuru, 2, 10, QLatin1Char('0'))
                                               : QString();
            // Padded to five digits: 5510 becomes "05510", and 0 gives "00000", unlike the
            // document type above, which stays empty for 0.
            l.fKanunNo = QStringLiteral("%1").arg(c.KanunNo, 5, 10, QLatin1Char('0'));
            // If the employee's branch is not among the loaded workplaces, the register fields
            // keep their defaults. Otherwise the parts get fixed widths, so unit "1" becomes "01",
            // province "34" becomes "034" and an empty sub-employer "000"; the serial number is
            // taken unchanged.
            if (const auto *isyeri = fIsyeriBilgileri.KordivanSubeKodunaGoreBul(c.SubeKodu)) {
                l.fYeniUniteKodu = sonKarakterler(QStringLiteral("00"), isyeri->fSGKSicilNo.fYeniUniteKodu);
                l.fEskiUniteKodu = sonKarakterler(QStringLiteral("00"), isyeri->fSGKSicilNo.fEskiUniteKodu);
                l.fIsyeriSiraNo = isyeri->fSGKSicilNo.fIsyeriSiraNo;
                l.fIlKodu = sonKarakterler(QStringLiteral("000"), isyeri->fSGKSicilNo.fIlKodu);
                l.fAltIsveren = sonKarakterler(QStringLiteral("000"), isyeri->fSGKSicilNo.fAltIsveren);
            }
            l.fSSKSicilNo = c.SSKSicilNo;
            l.fTCKimlikNo = c.TCKimlikNo;
            TAdiSOyadi ad;
            AdSoyadAyir(c.AdiSoyadi, 30, ad);
            l.fAdi = ad.Adi;
            l.fSoyadi = ad.Soyadi;
            l.fPrimOdemeGunu = c.Pusula.GunSayisi;
            l.fHakEdilenUcret = c.Pusula.PrimeEsasUcret;
            l.fPrimIkramiye = c.Pusula.PrimeEsasIkramiye;
            // Start and leaving days appear only when they fall in the period: for January to
            // March, a start on 15 March gives 15 and 3, while one in the previous December leaves
            // both fields unset.
            if (donemde(c.IseGirisTarihi)) {
                l.fIseGirisGun = c.IseGirisTarihi.day();
                l.fIseGirisAy = c.IseGirisTarihi.month();
            }
            if (donemde(c.IstenCikisTarihi)) {
                l.fIstenCikisGun = c.IstenCikisTarihi.day();
                l.fIstenCikisAy = c.IstenCikisTarihi.month();
            }
            l.fIstenCikisNedeni = nedenMetni(c.IstenCikisNedeni);
            l.fEksikGunSayisi = c.Pusula.EksikGunSayisi;
            l.fEksikGunNedeni = nedenMetni(c.Pusula.EksikGunNedeni);
            l.fMeslekKodu = c.MeslekKodu;
            l.fIstirahatSuresinceCalistimi = QStringLiteral("2");
            l.fTahakkukNedeni = QStringLiteral("A");
            // The service month comes from the payroll month, not from the period's end, so a
            // three-month return has separate lines for months 1, 2 and 3.
            l.fHizmetDonemiAy = d.Tarih.month();
            l.fHizmetDonemiYil = d.Tarih.year();
            // Here zero income tax alone gives "1", whatever the wage kind; the exempt counts
            // above also depend on the kind, so the two need not agree.
            l.fGVMuafmi = c.Pusula.GelirVergisi != Currency() ? QStringLiteral("2") : QStringLiteral("1");
            l.fAsgariGecimIndirimi = c.Pusula.AsgariGecimIndirimi;
            l.fGelirVergisiMatrahi = c.Pusula.GelirVergisiMatrahi;
            l.fGelirVergisi = c.Pusula.GelirVergisi;
            l.fGVEngellilikOrani = Currency::Tamsayi(c.EngellilikOrani);
            l.fHesaplananGelirVergisi = c.Pusula.HesaplananGelirVergisi;
            l.fAsgariUcretIstisnasiGelirVergisi = c.Pusula.AsgariUcretIstisnasiGelirVergisi;
            l.fAsgariUcretIstisnasiDamgaVergisi = c.Pusula.AsgariUcretIstisnasiDamgaVergisi;
            l.fDamgaVergisiKesintisi = c.Pusula.DamgaVergisi;
            fSGKBildirimleri << l;
        }
    }
}
