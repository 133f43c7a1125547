/*
 * Builds the list of firms a user may work with and answers questions about a firm's flags. The
 * list is one SQL query, put together line by line: a union of branch rows and firm rows, filtered
 * by module, period and user rights, then executed and handed to the caller. The flag functions
 * open a table through SorguTablosuAc, which throws on failure, and read its first row. Several
 * functions replace an omitted user, firm, year or period with the values held in AktifKullanici
 * and Firma.
 */
#include "database/FirmaListesi.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"

// A failed open becomes an exception with the table's own message, or with the table name when
// there is none. The message is cleared first, so a reused table does not report an earlier error.
void SorguTablosuAc(VOZTablo &tablo, const QString &tabloAdi, const QStringList &alanlar,
                    const QList<TTabloKriteri> &kriterler, const QString &firmaKodu, qint32 yil)
{
    tablo.HataMesajiVerme = true;
    tablo.HataMesaji.clear();
    if (!tablo.Open(tabloAdi, alanlar, kriterler, firmaKodu, yil))
        throw TVeritabaniHatasi(tablo.HataMesaji.isEmpty() ? tabloAdi + QStringLiteral(" açılamadı.")
                                                           : tablo.HataMesaji);
}

// FirmaListesiSorgusu compares these codes in its CASE, so a new code needs a WHEN there too, or
// the ELSE lets every row through. A number without a code gives an empty text, which the query
// takes as no module filter.
QString FirmaListesiModulKodu(quint8 modul)
{
    switch (modul) {
    case 27:
        return QStringLiteral("ISL");
    case 43:
        return QStringLiteral("MUH");
    case 48:
        return QStringLiteral("YAZ");
    case 49:
        return QStringLiteral("PER");
    case 50:
        return QStringLiteral("SAB");
    case 51:
        return QStringLiteral("OFS");
    case 52:
        return QStringLiteral("BEY");
    default:
        return QString();
    }
}

namespace {

// Both halves of the union use this text, as their columns must agree in number and order. The
// closing comma is needed because the branch columns follow directly.
const char *const kModulSutunlari =
    "GNL_FIRMA_LISTESI.MODUL_MUHASEBE, GNL_FIRMA_LISTESI.MODUL_PERSONEL, GNL_FIRMA_LISTESI.MODUL_ISLETME, "
    "GNL_FIRMA_LISTESI.MODUL_SERBEST_MESLEK, GNL_FIRMA_LISTESI.MODUL_BASIT_USUL, GNL_FIRMA_LISTESI.MODUL_SABIT_KIYMET, "
    "GNL_FIRMA_LISTESI.MODUL_YAZARKASA, GNL_FIRMA_LISTESI.MODUL_VERGITAKIBI, GNL_FIRMA_LISTESI.MODUL_BEYANNAMELER,"
    " GNL_FIRMA_LISTESI.GIZLI, GNL_FIRMA_LISTESI.FIRMA_KAPANDI,";

// A firm joins when its group is the user's or when it has none. The RIGHT JOIN also keeps user
// rows without a firm, their firm columns NULL; the year test in each WHERE drops them again, so
// it has to stay there.
const char *const kKullaniciKosulu =
    "  RIGHT JOIN YON_KULLANICI_DETAYLARI ON (YON_KULLANICI_DETAYLARI.KULLANICI_GRUP_ADI=GNL_FIRMA_LISTESI."
    "KULLANICI_GRUBU OR COALESCE(GNL_FIRMA_LISTESI.KULLANICI_GRUBU,'')='') AND "
    "(YON_KULLANICI_DETAYLARI.KULLANICI_KODU=:KULKODU)";

bool ilkSatirBayragi(const QString &tablo, const QStringList &alanlar, const QString &alan, const QString &firmaKodu,
                     qint32 yil)
{
    VOZTablo t;
    SorguTablosuAc(t, tablo, alanlar, {}, firmaKodu, yil);
    // Without a row the answer is false, and the field is not read from an empty table.
    return !t.IsEmpty() && MantiksalDegerOku(t.FieldByName(alan));
}

bool yoneticiMi(const QString &kullaniciKodu)
{
    // For the active user the record already in memory is enough. Codes are compared trimmed and
    // without case.
    if (kullaniciKodu.trimmed().compare(AktifKullanici.KullaniciKodu.trimmed(), Qt::CaseInsensitive) == 0)
        return YoneticiKullaniciMi(AktifKullanici);
    TKullaniciBilgisi k;
    k.KullaniciKodu = kullaniciKodu;
    // The code alone is tested first, so the groups are queried only when that does not settle it.
    if (YoneticiKullaniciMi(k))
        return true;
    KullaniciGruplariSorgusu(k);
    return YoneticiKullaniciMi(k);
}

QString firmaVeyaGecerli(const QString &firmaKodu)
{
    return firmaKodu.isEmpty() ? Firma.GercekKod : firmaKodu;
}

} // namespace

std::unique_ptr<TSorguCalistir> FirmaListesiSorgusu(qint32 yil, quint8 modul, const QString &kullaniciKodu,
                                                    QDate donemBaslangic, QDate donemBitis)
{
    // Only -1 stands for the active firm's year; other values go into the query as they are.
    if (yil == -1)
        yil = Firma.Yil;
    const QString kullanici = kullaniciKodu.isEmpty() ? AktifKullanici.KullaniciKodu : kullaniciKodu;
    // An invalid date and the zero date both count as not given, and each end of the period is
    // replaced on its own.
    if (!donemBaslangic.isValid() || donemBaslangic == SifirTarih())
        donemBaslangic = Firma.Donem1;
    if (!donemBitis.isValid() || donemBitis == SifirTarih())
        donemBitis = Firma.Donem2;

    auto r = std::make_unique<TSorguCalistir>(dtDataSet);
    r->Ekle("SELECT * FROM (");
    // branch rows
    r->Ekle("SELECT GNL_FIRMA_LISTESI.YIL AS FIRMA_YIL, GNL_FIRMA_LISTESI.FIRMA_KODU, GNL_FIRMA_LISTESI.LISTE_ADI,");
    // Typed blanks hold the places of the tax columns, which only the firm half fills.
    r->Ekle("  CAST('' AS VARCHAR(20)) AS VERGI_NO, CAST('' AS VARCHAR(20)) AS TC_NO, "
            "CAST('' AS VARCHAR(60)) AS VERGI_DAIRESI,");
    r->Ekle(kModulSutunlari);
    r->Ekle("  PEL_SUBELER.YIL AS SUBE_YIL, PEL_SUBELER.FIRMA_KODU AS SUBE_FIRMA_KODU, PEL_SUBELER.SUBE_KODU, "
            "PEL_SUBELER.SUBE_ADI, PEL_SUBELER.SSK_ISE_BAS_TARIHI, PEL_SUBELER.SSK_ISI_TERK_TARIHI");
    r->Ekle("FROM GNL_FIRMA_LISTESI");
    r->Ekle("  RIGHT JOIN PEL_SUBELER ON PEL_SUBELER.FIRMA_KODU=GNL_FIRMA_LISTESI.FIRMA_KODU AND "
            "PEL_SUBELER.YIL=GNL_FIRMA_LISTESI.YIL");
    r->Ekle(kKullaniciKosulu);
    r->Ekle("WHERE (GNL_FIRMA_LISTESI.YIL=:YIL OR PEL_SUBELER.YIL=:YIL)");
    r->Ekle("UNION DISTINCT");
    // firm rows
    r->Ekle("SELECT GNL_FIRMA_LISTESI.YIL AS FIRMA_YIL, GNL_FIRMA_LISTESI.FIRMA_KODU, GNL_FIRMA_LISTESI.LISTE_ADI,");
    r->Ekle("  PEL_FIRMA_BILGILERI.VERGI_KIMLIK_NO AS VERGI_NO, PEL_FIRMA_BILGILERI.KIMLIK_TC_KIMLIK_NO AS TC_NO, "
            "PEL_FIRMA_BILGILERI.VERGI_DAIRESI,");
    r->Ekle(kModulSutunlari);
    // The empty SUBE_FIRMA_KODU marks a firm row for the filters below, and the NULL dates let it
    // pass both branch date tests.
    r->Ekle("  CAST(0 AS INTEGER) AS SUBE_YIL, CAST('' AS VARCHAR(8)) AS SUBE_FIRMA_KODU, "
            "CAST('' AS VARCHAR(30)) AS SUBE_KODU, CAST('' AS VARCHAR(100)) AS SUBE_ADI, "
            "CAST(NULL AS DATE) AS SSK_ISE_BAS_TARIHI, CAST(NULL AS DATE) AS SSK_ISI_TERK_TARIHI");
    r->Ekle("FROM GNL_FIRMA_LISTESI");
    // YIL+0: a lookup by firm finds its few rows by the code's index; the year's index matches every row of the
    // year, and ANDed in (as the optimiser does while an index keeps the numbers of its empty table) it costs a
    // bitmap of the whole year per firm.
    r->Ekle("  LEFT JOIN PEL_FIRMA_BILGILERI ON PEL_FIRMA_BILGILERI.FIRMA_KODU=GNL_FIRMA_LISTESI.FIRMA_KODU AND "
            "PEL_FIRMA_BILGILERI.YIL+0=GNL_FIRMA_LISTESI.YIL");
    r->Ekle(kKullaniciKosulu);
    r->Ekle("WHERE GNL_FIRMA_LISTESI.YIL=:YIL");
    r->Ekle(") TABLO");
    r->Ekle("WHERE (CASE CAST(:MODUL AS VARCHAR(3))");
    r->Ekle("  WHEN 'PER' THEN MODUL_PERSONEL");
    r->Ekle("  WHEN 'MUH' THEN MODUL_MUHASEBE");
    // One NULL would make the whole sum NULL, hence the COALESCE: the flags NULL, 1 and 0 add up
    // to 1 and pass.
    r->Ekle("  WHEN 'ISL' THEN (COALESCE(MODUL_ISLETME,0) + COALESCE(MODUL_SERBEST_MESLEK,0) + "
            "COALESCE(MODUL_BASIT_USUL,0))");
    r->Ekle("  WHEN 'SAB' THEN MODUL_SABIT_KIYMET");
    r->Ekle("  WHEN 'YAZ' THEN MODUL_YAZARKASA");
    r->Ekle("  WHEN 'OFS' THEN MODUL_VERGITAKIBI");
    r->Ekle("  WHEN 'BEY' THEN MODUL_BEYANNAMELER");
    r->Ekle("  WHEN '' THEN CASE COALESCE(SUBE_FIRMA_KODU,'') WHEN '' THEN 1 ELSE 0 END");
    r->Ekle("  ELSE 1 END)=1");
    const QString modulKodu = FirmaListesiModulKodu(modul);
    // Branch rows stay in the list for PER alone; otherwise only firm rows remain.
    if (modulKodu != QLatin1String("PER"))
        r->Ekle("  AND COALESCE(SUBE_FIRMA_KODU,'')=''");
    // Together the two date tests keep branches that were open at some time in the period. For
    // 01.01.2024 to 31.12.2024, one closed on 15.06.2024 stays, while one closed on 30.12.2023 or
    // opened on 05.01.2025 is left out. NULL and the zero date mean no date.
    r->Ekle("  AND (SSK_ISI_TERK_TARIHI IS NULL OR SSK_ISI_TERK_TARIHI=:BOSTARIH OR "
            "SSK_ISI_TERK_TARIHI>=:DONEM_BASLANGIC)");
    r->Ekle("  AND (SSK_ISE_BAS_TARIHI IS NULL OR SSK_ISE_BAS_TARIHI=:BOSTARIH OR SSK_ISE_BAS_TARIHI<=:DONEM_BITIS)");
    // Hidden and closed firms are listed for the administrator alone.
    if (!yoneticiMi(kullanici))
        r->Ekle("  AND COALESCE(GIZLI,0)=0 AND COALESCE(FIRMA_KAPANDI,0)=0");
    // The empty branch code sorts first, so a firm row comes before the branches under the same
    // list name.
    r->Ekle("ORDER BY LISTE_ADI, SUBE_FIRMA_KODU");

    r->ParamByName("YIL").SetValue(yil);
    r->ParamByName("KULKODU").SetValue(kullanici);
    r->ParamByName("BOSTARIH").SetValue(SifirTarih());
    r->ParamByName("DONEM_BASLANGIC").SetValue(donemBaslangic);
    r->ParamByName("DONEM_BITIS").SetValue(donemBitis);
    // A NULL parameter equals no WHEN value, so the CASE falls to its ELSE and the module test
    // passes.
    if (!modulKodu.isEmpty())
        r->ParamByName("MODUL").SetValue(modulKodu);
    else
        r->ParamByName("MODUL").Clear();
    r->Execute();
    return r;
}

// Gives a condition for the WHERE of another query, with alias inserted as text: "F" yields
// "COALESCE(F.GIZLI,0)=0". The caller must bind :KULKODU to the same user as passed here, or to
// the active user for an empty code, because the administrator test is settled now and only the
// group test is left to the query.
QString FirmaGorunurKosulu(const QString &alias, const QString &kullaniciKodu)
{
    const QString kullanici = kullaniciKodu.isEmpty() ? AktifKullanici.KullaniciKodu : kullaniciKodu;
    QString k = QStringLiteral("EXISTS (SELECT 1 FROM YON_KULLANICI_DETAYLARI WHERE "
                               "(YON_KULLANICI_DETAYLARI.KULLANICI_GRUP_ADI=%1.KULLANICI_GRUBU OR "
                               "COALESCE(%1.KULLANICI_GRUBU,'')='') AND YON_KULLANICI_DETAYLARI.KULLANICI_KODU=:KULKODU)")
                    .arg(alias);
    if (!yoneticiMi(kullanici))
        k += QStringLiteral(" AND COALESCE(%1.GIZLI,0)=0 AND COALESCE(%1.FIRMA_KAPANDI,0)=0").arg(alias);
    return k;
}

// An empty code means the active firm and -1 its year, as in the two functions that follow.
bool FirmaMiktarliMi(const QString &firmaKodu, qint32 yil)
{
    return ilkSatirBayragi("PEL_FIRMA_BILGILERI", {}, "MIKTARLI", firmaVeyaGecerli(firmaKodu),
                           yil == -1 ? Firma.Yil : yil);
}

bool FirmaKapandiMi(const QString &firmaKodu, qint32 yil)
{
    return ilkSatirBayragi("GNL_FIRMA_LISTESI", {"FIRMA_KAPANDI"}, "FIRMA_KAPANDI", firmaVeyaGecerli(firmaKodu),
                           yil == -1 ? Firma.Yil : yil);
}

bool FirmaEDefterTabiMi(const QString &firmaKodu, qint32 yil)
{
    return ilkSatirBayragi("PEL_FIRMA_BILGILERI", {"EDEFTER_TABI"}, "EDEFTER_TABI", firmaVeyaGecerli(firmaKodu),
                           yil == -1 ? Firma.Yil : yil);
}

// Gives 2 when MODUL_ISLETME, MODUL_BASIT_USUL or MODUL_SERBEST_MESLEK is set, 1 when only
// MODUL_MUHASEBE is, and 0 for none of them or no row. The three are tested first, so a firm with
// both MODUL_ISLETME and MODUL_MUHASEBE gives 2.
quint8 FirmaDefterTuru(qint32 yil, const QString &firmaKodu)
{
    // Here 0 and every negative year mean the active one, not just -1.
    if (yil < 1)
        yil = Firma.Yil;
    VOZTablo t;
    SorguTablosuAc(t, "GNL_FIRMA_LISTESI",
                   {"MODUL_MUHASEBE", "MODUL_ISLETME", "MODUL_BASIT_USUL", "MODUL_SERBEST_MESLEK"}, {}, firmaKodu, yil);
    if (t.IsEmpty())
        return 0;
    if (MantiksalDegerOku(t.FieldByName("MODUL_ISLETME")) || MantiksalDegerOku(t.FieldByName("MODUL_BASIT_USUL")) ||
        MantiksalDegerOku(t.FieldByName("MODUL_SERBEST_MESLEK")))
        return 2;
    return MantiksalDegerOku(t.FieldByName("MODUL_MUHASEBE")) ? 1 : 0;
}

void FirmaModulleriniOku(const QString &firmaKodu, qint32 yil, TFBModuller &m)
{
    // The reset keeps flags of a firm read earlier out of the result. The two flags set next hold
    // even when no row is found.
    m = TFBModuller();
    m.Firma = true;
    m.RaporMerkezi = true;
    VOZTablo t;
    SorguTablosuAc(t, "GNL_FIRMA_LISTESI",
                   {"MODUL_MUHASEBE", "MODUL_ISLETME", "MODUL_SERBEST_MESLEK", "MODUL_BASIT_USUL", "MODUL_PERSONEL",
                    "MODUL_SABIT_KIYMET", "MODUL_YAZARKASA", "MODUL_VERGITAKIBI", "MODUL_BEYANNAMELER",
                    "MODUL_MIKTAR_TAKIBI", "MODUL_DOVIZ_TAKIBI", "MODUL_ITHALAT", "MODUL_IHRACAT"},
                   {}, firmaKodu, yil);
    if (t.IsEmpty())
        return;
    auto b = [&t](const char *alan) { return MantiksalDegerOku(t.FieldByName(alan)); };
    m.Muhasebe = b("MODUL_MUHASEBE");
    m.Isletme = b("MODUL_ISLETME");
    m.SMeslek = b("MODUL_SERBEST_MESLEK");
    m.BasitUsul = b("MODUL_BASIT_USUL");
    m.Personel = b("MODUL_PERSONEL");
    m.SabitKiymet = b("MODUL_SABIT_KIYMET");
    m.YazarKasa = b("MODUL_YAZARKASA");
    m.OfisYonetimi = b("MODUL_VERGITAKIBI");
    m.Beyannameler = b("MODUL_BEYANNAMELER");
    m.Miktarli = b("MODUL_MIKTAR_TAKIBI");
    m.Dovizli = b("MODUL_DOVIZ_TAKIBI");
    m.Ithalat = b("MODUL_ITHALAT");
    m.Ihracat = b("MODUL_IHRACAT");
    // This flag and the next are derived from those read above, so they must come after them.
    m.DefterBeyan_ = m.Isletme || m.SMeslek || m.BasitUsul;
    m.MaliAnaliz = m.Muhasebe;
}

// The grouping gives each code once, and HAVING drops NULL and empty ones. The query sets no
// order, so callers must not count on one.
void MuhasebeciFirmaKodlari(qint32 yil, QStringList &liste)
{
    liste.clear();
    TSorguCalistir r(dtDataSet);
    r.Ekle("SELECT");
    r.Ekle("   MUHASEBECI_FIRMA_KODU ");
    r.Ekle("FROM PEL_FIRMA_BILGILERI");
    r.Ekle("WHERE");
    r.Ekle("   (YIL=:YIL OR CAST(:YIL AS INTEGER) IS NULL) ");
    r.Ekle("GROUP BY ");
    r.Ekle("   MUHASEBECI_FIRMA_KODU");
    r.Ekle("HAVING ");
    r.Ekle("   COALESCE(MUHASEBECI_FIRMA_KODU,'')<>''");
    r.ParamByName("YIL").SetValue(yil);
    r.DataSet()->TekYonlu = true;
    r.Execute();
    for (r.First(); !r.Eof(); r.Next())
        liste << DegerdenMetin(r.FieldByName("MUHASEBECI_FIRMA_KODU"));
    r.Close();
}
