#include "shell/VeriGocleri.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/GelismisAciklama.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaDosyalari.h"
#include "database/SorguCalistir.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/FirmaBilgileri.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "office/ucret/OfisUcret.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/referans/memData.h"
#include "shell/Servisler.h"
#include "shell/VarsayilanKayitlar.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <array>

namespace {

void durum(const QString &metin)
{
    if (KabukServisleri().GocDurumuBildir)
        KabukServisleri().GocDurumuBildir(metin);
}

const QStringList kYazmaParametreleri{"write", "nowait", "rec_version", "read_committed"};

// The statements in one read-write transaction: they land together or not at all.
void calistir(TVeritabani &vt, const QStringList &komutlar)
{
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    for (const QString &k : komutlar)
        vt.Calistir(k, &tr);
    tr.Commit();
}

// Statements whose failure (an object already gone) is of no concern; each on its own.
void sessizCalistir(TVeritabani &vt, const QStringList &komutlar)
{
    for (const QString &k : komutlar) {
        try {
            calistir(vt, {k});
        } catch (const TVeritabaniHatasi &) {
        }
    }
}

// Deletes the rows of a table ("T" in the condition and the columns) that the condition gives, in one transaction,
// each named in kaldirilanlar by tanim over the columns first: the notice after the upgrade tells them.
void kaldir(TVeritabani &vt, const char *tablo, const char *kosul, const char *sutunlar,
            QString (*tanim)(const TSorgu &), QStringList &kaldirilanlar)
{
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    QStringList adlar;
    {
        TSorgu s(&vt, &tr);
        s.SetSQL(QStringLiteral("SELECT T.ID, %1 FROM %2 T WHERE %3 ORDER BY T.ID").arg(sutunlar, tablo, kosul));
        for (s.ExecQuery(); !s.Eof(); s.Next())
            adlar << tanim(s);
    }
    vt.Calistir(QStringLiteral("DELETE FROM %1 T WHERE %2").arg(tablo, kosul), &tr);
    tr.Commit();
    kaldirilanlar << adlar;
}

QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

QString adSoyad(const QVariant &ad, const QVariant &soyad)
{
    return (metin(ad).trimmed() + u' ' + metin(soyad).trimmed()).trimmed();
}

// 'Cari hesap "Ad" (firma 001, 2020 yılı, kayıt no 7)': what the row holds of the parts, its id always.
QString kayitAdi(const char *tur, const QString &ad, const QVariant &firma, const QVariant &yil, const QVariant &id,
                 const QString &ek = QString())
{
    QStringList parcalar;
    if (!metin(firma).trimmed().isEmpty())
        parcalar << QStringLiteral("firma ") + metin(firma).trimmed();
    if (!yil.isNull())
        parcalar << metin(yil) + QStringLiteral(" yılı");
    if (!ek.isEmpty())
        parcalar << ek;
    parcalar << QStringLiteral("kayıt no ") + metin(id);
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromUtf8(tur), ad, parcalar.join(QStringLiteral(", ")));
}

void mukerrerCarileriTemizle(TVeritabani &vt, QStringList &kaldirilanlar)
{
    durum("Cariler tablosundaki mükerrer kayıtlar temizleniyor...");
    // The first account of each tax number in a firm and year stays; accounts without a number are not
    // duplicates of one another.
    kaldir(
        vt, "PEL_CARILER",
        "TRIM(COALESCE(T.VERGI_TC_NO, '')) <> '' AND EXISTS (SELECT 1 FROM PEL_CARILER D WHERE D.YIL IS NOT "
        "DISTINCT FROM T.YIL AND D.FIRMA_KODU IS NOT DISTINCT FROM T.FIRMA_KODU AND D.VERGI_TC_NO = T.VERGI_TC_NO "
        "AND D.ID < T.ID)",
        "T.FIRMA_KODU, T.YIL, T.VERGI_TC_NO, T.UNVANI, T.ADI, T.SOYADI",
        [](const TSorgu &s) {
            const QString unvan = metin(s.Value(4)).trimmed();
            return kayitAdi("Cari hesap", unvan.isEmpty() ? adSoyad(s.Value(5), s.Value(6)) : unvan, s.Value(1),
                            s.Value(2), s.Value(0),
                            QStringLiteral("vergi/T.C. kimlik no ") + metin(s.Value(3)).trimmed());
        },
        kaldirilanlar);
}

void onayliDefterDonemleriniGuncelle(TVeritabani &vt, QStringList &)
{
    durum("Onaylı defter dönemleri güncelleniyor...");
    calistir(vt, {"UPDATE PEL_ONAYLI_DEFTERLER SET DONEMI = EXTRACT(YEAR FROM TASDIK_TARIHI) + 1"});
}

void modulIsaretleriniDuzelt(TVeritabani &vt, QStringList &)
{
    durum("Modül İşaretleri Düzeltiliyor");
    // Inverting the flags twice would undo it, so the inversion leaves a mark in the same transaction.
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    TSorgu s(&vt, &tr);
    s.SetSQL("SELECT FIRST 1 ID FROM YON_AYARLAR WHERE AYAR_TURU = 0 AND AYAR_KODU = 'gocModulIsaretleri29'");
    s.ExecQuery();
    if (s.Eof()) {
        vt.Calistir("UPDATE GNL_FIRMA_LISTESI SET MODUL_YAZARKASA = 1 - MODUL_YAZARKASA, "
                    "MODUL_VERGITAKIBI = 1 - MODUL_VERGITAKIBI",
                    &tr);
        vt.Calistir("UPDATE GNL_FIRMA_LISTESI SET MODUL_MUSTERI_HESABI = 1 WHERE MODUL_VERGITAKIBI = 1", &tr);
        vt.Calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, 'gocModulIsaretleri29', "
                    "'1')",
                    &tr);
    }
    s.Close();
    tr.Commit();
}

void beyannameModulunuEkle(TVeritabani &vt, QStringList &)
{
    durum("Beyannameler modülü ekleniyor...");
    calistir(vt, {"UPDATE GNL_FIRMA_LISTESI SET MODUL_BEYANNAMELER = 1"});
}

void gecersizFirmaBilgileriniTemizle(TVeritabani &vt, QStringList &kaldirilanlar)
{
    durum("Geçersiz firma bilgileri temizleniyor...");
    // A firm known by its title alone has short or no personal names; it is valid.
    kaldir(
        vt, "PEL_FIRMA_BILGILERI",
        "CHAR_LENGTH(T.ADI) <= 2 AND CHAR_LENGTH(T.SOYADI) <= 2 AND TRIM(COALESCE(T.UNVANI, '')) = ''",
        "T.FIRMA_KODU, T.YIL, T.ADI, T.SOYADI",
        [](const TSorgu &s) {
            return kayitAdi("Firma bilgisi", adSoyad(s.Value(3), s.Value(4)), s.Value(1), s.Value(2), s.Value(0));
        },
        kaldirilanlar);
}

void sabitBelgeTurleriniEkle(TVeritabani &vt, QStringList &)
{
    SabitBelgeTurleriniEkle(vt, -1, durum);
}

void sabitBelgeTurleriniEkle164(TVeritabani &vt, QStringList &)
{
    SabitBelgeTurleriniEkle(vt, 164, durum);
}

void karakterSetiniDonustur(TVeritabani &vt, QStringList &)
{
    // Files our schema created carry WIN1254 columns already; only columns left without a character set by
    // an older structure are converted. System tables are never written (the server forbids it): the column
    // is altered.
    struct Alan
    {
        QString Tablo, Ad;
        int Uzunluk;
        bool Sabit;
    };
    QList<Alan> alanlar;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL("SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH, "
                 "F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = "
                 "RF.RDB$RELATION_NAME JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE "
                 "COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL AND F.RDB$FIELD_TYPE IN (14, 37) AND "
                 "COALESCE(F.RDB$CHARACTER_SET_ID, 0) = 0 ORDER BY 1, 2");
        for (s.ExecQuery(); !s.Eof(); s.Next())
            alanlar << Alan{s.Value(0).toString(), s.Value(1).toString(), s.Value(2).toInt(), s.Value(3).toInt() == 14};
    }
    // A column cannot be altered while a transaction of ours still has its table in use.
    if (!alanlar.isEmpty() && vt.DefaultTransaction()->Active())
        vt.DefaultTransaction()->Commit();
    static const QRegularExpression duzenli("^[A-Z][A-Z0-9_$]*$");
    for (const Alan &a : alanlar) {
        const QString alan = a.Ad.toUpper();
        if ((a.Tablo == "YON_KULLANICILAR" && alan == "BAR_TASARIM") ||
            (a.Tablo == "YON_AYARLAR" && alan == "AYAR_DEGERI") ||
            (a.Tablo == "PEL_MUH_FIS_TANIM_ALANLAR" &&
             (alan == "FORMUL" || alan == "FORMUL2" || alan == "VARSAYILAN_DEGER")))
            continue;
        if (!duzenli.match(a.Tablo).hasMatch() || !duzenli.match(a.Ad).hasMatch())
            continue;
        durum(a.Tablo + "." + a.Ad + " alanı karakter seti dönüştürülüyor ...");
        // The server takes no collation in ALTER ... TYPE; a domain of the type carries it.
        const QString tip = QStringLiteral("%1(%2)").arg(a.Sabit ? "CHAR" : "VARCHAR").arg(qMax(1, a.Uzunluk));
        const QString alanTuru = QStringLiteral("PEL_WIN1254_%1%2").arg(a.Sabit ? "C" : "VC").arg(qMax(1, a.Uzunluk));
        sessizCalistir(
            vt, {QStringLiteral("CREATE DOMAIN %1 AS %2 CHARACTER SET WIN1254 COLLATE PXW_TURK").arg(alanTuru, tip)});
        calistir(vt, {QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(a.Tablo, a.Ad, alanTuru)});
    }
}

// A default file goes only into a table that has no row at all: rows the office already keeps are its own.
bool tabloHicBosMu(const char *tablo)
{
    return TabloBosMu(QString::fromLatin1(tablo), QStringLiteral("ID"), QString(), -1);
}

void varsayilanIsTanimlariniYukle(TVeritabani &, QStringList &)
{
    if (tabloHicBosMu("PEL_OFS_ISTAKIP_TANIMLAR"))
        XmlKayitlariniAktar(VarsayilanKaynakDosyasi("Varsayilan_Is_Tanimlari.xml"), QString(), 0, false);
}

void varsayilanUcretTanimlariniYukle(TVeritabani &, QStringList &)
{
    if (tabloHicBosMu("PEL_UCRET_TANIMLARI"))
        XmlKayitlariniAktar(VarsayilanKaynakDosyasi("UcretTanimlari.xml"), QString(), 0, false);
}

void ofisOdemeTurleriniYukle(TVeritabani &vt, QStringList &)
{
    durum("Ofis yönetimi ödeme türleri ekleniyor...");
    // One check for both files: the definitions belong to the kinds loaded just before them.
    if (!tabloHicBosMu("PEL_OFS_ODEME_KODLARI"))
        return;
    XmlKayitlariniAktar(VarsayilanKaynakDosyasi("OfisOdemeTurleri.xml"), QString(), 0, false);
    XmlKayitlariniAktar(VarsayilanKaynakDosyasi("OfisOdemeTanimlari.xml"), QString(), QDate::currentDate().year(),
                        false);
    // the files carry their REF_NO values: the general counter goes past them, so a new code does not reuse one
    TTransaction t(&vt, KisaYazmaParametreleri());
    try {
        OdemeReferansSayaciniDuzelt(vt, t);
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

void hesapIslemTurleriniEkle(TVeritabani &vt, QStringList &)
{
    durum("Hesap Planına Hesap Işlem Türü Ekleniyor");
    calistir(vt, {"UPDATE PEL_MUH_HESAP_PLANI SET HESAP_ISLEM_TURU = 1 WHERE HESAP_KODU LIKE '15%'",
                  "UPDATE PEL_MUH_HESAP_PLANI SET HESAP_ISLEM_TURU = 1 WHERE HESAP_KODU LIKE '60%'"});
}

void eskiOfisTablolariniKaldir(TVeritabani &vt, QStringList &)
{
    QStringList k;
    for (const char *t : {"TG_OFS_THK_GUNC", "TG_OFS_ISL_THK_GUN_DEL", "TG_OFS_ISLEMLER_THK_GUN"})
        k << QStringLiteral("DROP TRIGGER %1").arg(t);
    for (const char *t :
         {"ISTAKIP_LISTE", "ISTAKIP_TANIMLAR", "PEL_OFS_KODLAR", "PEL_OFS_KODLAR_DETAY", "PEL_OFS_ODEMELER",
          "PEL_OFS_ODEME_TANIMLARI", "PEL_OFS_ODEME_TURLERI", "PEL_OFS_TAHAKKUK_DETAY"})
        k << QStringLiteral("DROP TABLE %1").arg(t);
    for (const char *t : {"ISTAKIP_LISTE_ID_AI", "ISTAKIP_TANIMLAR_ID_AI", "PEL_OFS_KODLAR_ID_AI",
                          "PEL_OFS_KODLAR_DETAY_ID_AI", "PEL_OFS_ODEMELER_ID_AI", "PEL_OFS_ODEME_TANIMLARI_ID_AI",
                          "PEL_OFS_ODEME_TURLERI_ID_AI", "PEL_OFS_TAHAKKUK_DETAY_ID_AI", "PEL_OFS_ISLEMLISTE_ID_AI"})
        k << QStringLiteral("DROP GENERATOR %1").arg(t);
    for (const char *t :
         {"TG_GNL_ISTAKIP_LISTE_ID", "TG_GNL_ISTAKIP_TANIMLAR_ID", "TG_GNL_PEL_OFS_KODLAR_ID",
          "TG_GNL_PEL_OFS_KODLAR_DETAY_ID", "TG_GNL_PEL_OFS_ODEMELER_ID", "TG_GNL_PEL_OFS_ODEME_TANIMLARI_ID",
          "TG_GNL_PEL_OFS_ODEME_TURLERI_ID", "TG_GNL_PEL_OFS_TAHAKKUK_DETAY_ID"})
        k << QStringLiteral("DROP TRIGGER %1").arg(t);
    sessizCalistir(vt, k);
}

void ucretTanimTetikleyicisiniKaldir(TVeritabani &vt, QStringList &)
{
    sessizCalistir(vt,
                   {"DROP TRIGGER TG_PEL_UCRET_TANIMLARI_UCRET_ID", "DROP SEQUENCE PEL_UCRET_TANIMLARI_UCRET_ID_AI"});
}

void isletmeTevkifatKodlariniDuzelt(TVeritabani &vt, QStringList &)
{
    durum("İşletme Hesap Planı Tevkifat Kodları Düzeltiliyor...");
    calistir(vt, {"UPDATE PEL_ISL_HESAP_PLANI SET KDV_TEVKIFAT_ORANI = '' WHERE KDV_TUR_KODU IS NULL OR "
                  "KDV_TUR_KODU = '' OR KDV_TUR_KODU = '102'"});
}

void bosBelgeTarihleriniDuzelt(TVeritabani &vt, QStringList &)
{
    durum("Boş belge tarihleri düzeltiliyor...");
    calistir(vt, {"UPDATE PEL_MUH_FIS SET BELGE_TARIHI = TARIH WHERE BELGE_TARIHI IS NULL OR "
                  "BELGE_TARIHI = DATE '1899-12-30'"});
}

// The counter of a firm (empty: the firm-independent row) in its year-0 row, which is appended when missing.
void yil0SayaciYaz(TVeritabani &vt, TTransaction &tr, const char *kolon, const QString &firma, const QVariant &deger)
{
    TSorgu u(&vt, &tr);
    u.SetSQL(
        QStringLiteral("UPDATE GNL_NUMARALAR SET %1 = :D WHERE YIL = 0 AND COALESCE(FIRMA_KODU, '') = :FK").arg(kolon));
    u.ParamByName("D").SetValue(deger);
    u.ParamByName("FK").SetValue(firma);
    u.ExecQuery();
    if (u.RowsAffected() > 0)
        return;
    TSorgu e(&vt, &tr);
    e.SetSQL(QStringLiteral("INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, %1) VALUES (0, :FK, :D)").arg(kolon));
    e.ParamByName("D").SetValue(deger);
    e.ParamByName("FK").SetValue(firma);
    e.ExecQuery();
}

// The highest value per firm of a column into the firm's year-0 counter, one commit per firm.
void enBuyukleriYaz(TVeritabani &vt, const char *tablo, const char *kaynak, const char *kolon, const QString &firma)
{
    QList<QPair<QString, QVariant>> enBuyukler;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL(QStringLiteral("SELECT COALESCE(FIRMA_KODU, ''), MAX(%1) FROM %2 %3 GROUP BY 1")
                     .arg(kaynak, tablo, firma.isEmpty() ? "" : "WHERE COALESCE(FIRMA_KODU, '') = :FK"));
        if (!firma.isEmpty())
            s.ParamByName("FK").SetValue(firma);
        for (s.ExecQuery(); !s.Eof(); s.Next())
            if (!s.Value(1).isNull())
                enBuyukler << qMakePair(s.Value(0).toString(), s.Value(1));
    }
    for (const auto &[f, deger] : enBuyukler) {
        TTransaction tr(&vt, kYazmaParametreleri);
        tr.StartTransaction();
        yil0SayaciYaz(vt, tr, kolon, f, deger.toLongLong());
        tr.Commit();
    }
}

void sonNumaralariAktar(TVeritabani &vt, QStringList &)
{
    durum("Son kayıt numaraları aktarılıyor...");
    // A firm and year that already has its counters keeps them.
    calistir(vt, {"INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, SON_FIS_NO, SON_GIDER_FIS_NO, SON_GELIR_FIS_NO) "
                  "SELECT F.YIL, F.FIRMA_KODU, CAST(MAX(F.MUHASEBE_FIS_NO) AS INTEGER), "
                  "CAST(MAX(F.ISLETME_GIDER_FIS_NO) AS INTEGER), CAST(MAX(F.ISLETME_GELIR_FIS_NO) AS INTEGER) FROM "
                  "PEL_FIRMA_BILGILERI F WHERE F.YIL IS NOT NULL AND NOT EXISTS (SELECT 1 FROM GNL_NUMARALAR N WHERE "
                  "N.YIL = F.YIL AND COALESCE(N.FIRMA_KODU, '') = COALESCE(F.FIRMA_KODU, '')) "
                  "GROUP BY F.YIL, F.FIRMA_KODU"});
    enBuyukleriYaz(vt, "PEL_PERSONEL_LISTESI", "PERSONEL_ID", "PERSONEL_ID", QString());
    enBuyukleriYaz(vt, "PEL_PERSONEL_AILE_BIREY", "BIREY_ID", "PERSONEL_A_BIREY_ID", QString());
}

void sonNumaralariDuzelt161(TVeritabani &vt, QStringList &)
{
    SonNumaralariDuzelt(vt, QString());
}

void kasaTarihDuzeltmesi(TVeritabani &vt, QStringList &)
{
    durum("Tahsil ve Tediye fişleri için kasa hesabı tarih düzeltmesi uygulanıyor...");
    sessizCalistir(vt, {"UPDATE PEL_MUH_FIS SET BELGE_TARIHI = TARIH WHERE FIS_TIPI IN (1, 2) AND "
                        "BELGE_TARIHI > TARIH"});
}

QStringList dbsBelgeTurleriKomutlari()
{
    struct Tur
    {
        int Kod;
        const char *Gider;
        const char *Gelir;
    };
    static const Tur kTurler[] = {{1, "1", "1"},      {5, "5", nullptr},  {6, "4", "4"},     {7, "6", nullptr},
                                  {16, "8", nullptr}, {17, "8", nullptr}, {8, "2", nullptr}, {9, nullptr, "2"},
                                  {20, "3", "3"},     {21, "8", "6"},     {22, "9", "7"},    {23, "10", "8"},
                                  {24, "18", nullptr}};
    QStringList k;
    for (const Tur &t : kTurler) {
        QStringList atamalar;
        if (t.Gider)
            atamalar << QStringLiteral("DBS_GIDER_BELGE_TURU = '%1'").arg(t.Gider);
        if (t.Gelir)
            atamalar << QStringLiteral("DBS_GELIR_BELGE_TURU = '%1'").arg(t.Gelir);
        k << QStringLiteral("UPDATE PEL_MUH_BELGE_TURLERI SET %1 WHERE COALESCE(BELGE_KODU, 0) = %2")
                 .arg(atamalar.join(", "))
                 .arg(t.Kod);
    }
    return k;
}

void dbsGuidleriniOlustur(TVeritabani &vt, QStringList &)
{
    durum("Defter beyan sistemi için entegre fiş kayıtları için guidler oluşturuluyor..");
    QStringList k{"UPDATE PEL_ISL_FIS_LISTESI SET DBS_GUID = GEN_UUID() WHERE YIL >= 2018 AND "
                  "COALESCE(ENTEGRE_KODU, 0) <> 0 AND DBS_GUID IS NULL",
                  "UPDATE PEL_ISL_FIS F SET DBS_GUID = (SELECT FIRST 1 L.DBS_GUID FROM PEL_ISL_FIS_LISTESI L WHERE "
                  "L.YIL = F.YIL AND L.FIRMA_KODU IS NOT DISTINCT FROM F.FIRMA_KODU AND L.FIS_NO = F.FIS_NO AND "
                  "L.FIS_TURU = F.FIS_TURU AND L.ENTEGRE_KODU = F.ENTEGRE_KODU), BELGE_TARIHI = TARIH WHERE "
                  "F.YIL >= 2018 AND COALESCE(F.ENTEGRE_KODU, 0) <> 0 AND F.DBS_GUID IS NULL"};
    k << dbsBelgeTurleriKomutlari();
    k << "UPDATE PEL_ISL_FIS SET BELGE_TURU = 6 WHERE FIS_TURU = 1 AND BELGE_TURU IS NULL AND "
         "COALESCE(ENTEGRE_KODU, 0) <> 0 AND STOPAJ > 0";
    calistir(vt, k);
}

QString listeToplami(const char *sutun)
{
    return QStringLiteral("UPDATE PEL_ISL_FIS_LISTESI L SET %1 = (SELECT SUM(F.%1) FROM PEL_ISL_FIS F WHERE "
                          "F.YIL = L.YIL AND F.FIRMA_KODU IS NOT DISTINCT FROM L.FIRMA_KODU AND F.FIS_TURU = "
                          "L.FIS_TURU AND F.FIS_NO = L.FIS_NO)")
        .arg(sutun);
}

void isletmeToplamlariniHesapla(TVeritabani &vt, QStringList &)
{
    durum("İşletme fişleri için Toplam sütunları yeniden hesaplanıyor...");
    sessizCalistir(vt, {"UPDATE PEL_ISL_FIS SET BRUT = COALESCE(TUTAR, 0) + COALESCE(KDV, 0) - COALESCE(STOPAJ, 0)"});
    durum("İşletme fiş listesi Tutar sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("TUTAR")});
    durum("İşletme fiş listesi KDV sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("KDV")});
    durum("İşletme fiş listesi Stopaj sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("STOPAJ")});
}

void issizlikIsverenKodlariniKopyala(TVeritabani &vt, QStringList &)
{
    durum("Bordro entegrasyonu için \"İşsizlik İşveren Payı\" kodları kopyalanıyor...");
    sessizCalistir(vt, {"UPDATE PEL_MUHTASAR_TANIMLARI SET HESAP_KODU_ISSIZLIK_ISV = HESAP_KODU_SSK_ISVEREN"});
}

void isletmeBrutToplaminiHesapla(TVeritabani &vt, QStringList &)
{
    durum("İşletme fiş listesi Toplam sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("BRUT")});
}

void dbsBelgeTurleriniGuncelle(TVeritabani &vt, QStringList &)
{
    durum("Defter beyan sistemi belge türleri güncelleniyor..");
    calistir(vt, dbsBelgeTurleriKomutlari());
}

void dbsSistemVarliklariniDuzenle(TVeritabani &vt, QStringList &)
{
    durum("DBS sistem varlıkları temizleniyor..");
    calistir(vt, {"DELETE FROM PEL_ISL_DBS_KODLAR WHERE NOT (VARLIK_TURU IS NOT DISTINCT FROM "
                  "'gelir_kayit_alt_turu' AND UST_KOD IS NOT DISTINCT FROM '2')"});
    durum("DBS Sabit Kıymet Birimleri Dönüştürülüyor..");
    calistir(vt, {"UPDATE PEL_SABIT_KIYMET SET BIRIM = CASE BIRIM WHEN 'Adet' THEN '1' WHEN 'm' THEN '6' "
                  "WHEN 'm²' THEN '7' WHEN 'Takım' THEN '2' END WHERE BIRIM IN ('Adet', 'm', 'm²', 'Takım')"});
    durum("DBS Sabit Kıymet Amortisman Kodları Dönüştürülüyor..");
    QList<QPair<QVariant, QString>> kodlar;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL("SELECT ID, AMORTISMAN_KODU FROM PEL_SABIT_KIYMET");
        for (s.ExecQuery(); !s.Eof(); s.Next())
            kodlar << qMakePair(s.Value(0), s.Value(1).toString());
    }
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    TSorgu u(&vt, &tr);
    u.SetSQL("UPDATE PEL_SABIT_KIYMET SET AMORTISMAN_KODU = :KOD WHERE ID = :ID");
    int bekleyen = 0;
    for (const auto &[id, kod] : kodlar) {
        const QString yeni = AmortismanKoduCevir(kod);
        if (yeni == kod)
            continue;
        u.ParamByName("KOD").SetValue(yeni);
        u.ParamByName("ID").SetValue(id);
        u.ExecQuery();
        if (++bekleyen % 500 == 0)
            tr.CommitRetaining();
    }
    tr.Commit();
    // The cleaning above spared no system row, so the shipped ones come back in full each time.
    durum("DBS Sistem Varlıkları Ekleniyor...");
    XmlKayitlariniAktar(VarsayilanKaynakDosyasi("DBSSistemVarliklari.xml"), QString(), 0, false);
}

// ---- Progress of the repairs ----

// Keeps the login form's busy indicator on while it lives.
class MesgulKorumasi
{
public:
    explicit MesgulKorumasi(bool acik) : fAcik(acik && KabukServisleri().GocMesguliyetiBildir)
    {
        if (fAcik)
            KabukServisleri().GocMesguliyetiBildir(true);
    }
    ~MesgulKorumasi()
    {
        if (fAcik)
            KabukServisleri().GocMesguliyetiBildir(false);
    }
    MesgulKorumasi(const MesgulKorumasi &) = delete;
    MesgulKorumasi &operator=(const MesgulKorumasi &) = delete;

private:
    bool fAcik;
};

// Where a repair reports: the operation when there is one, else the login form.
struct TIlerleme
{
    TIslem *Islem = nullptr;
    bool SplashAcik = true;

    void Toplam(double sayi) const
    {
        if (Islem)
            Islem->setIlerlemeSayisi(sayi);
    }
    void Bildir(const QString &metin, double konum) const
    {
        if (Islem)
            Islem->Ilerle(metin, true, konum);
        else if (SplashAcik)
            durum(metin);
    }
    // A repair without an operation always goes on.
    bool Devam() const { return !Islem || Islem->DevamEdiyor(); }
};

// A statement on the database layer's worker thread, in its own read-write transaction; the window stays alive.
void arkadaCalistir(TVeritabani &vt, const QString &komut)
{
    SQLIsParcacigindaCalistir("ExecThr", true, [&vt, &komut] { calistir(vt, {komut}); });
}

struct TFirmaYili
{
    QString Kod;
    int Yil = 0;
    QString Adi;
};

// The firms and years keeping the ledger.
QList<TFirmaYili> muhasebeFirmalari(TVeritabani &vt)
{
    QList<TFirmaYili> firmalar;
    TSorgu s(&vt, vt.DefaultTransaction());
    s.SetSQL("SELECT FIRMA_KODU, YIL, LISTE_ADI FROM GNL_FIRMA_LISTESI WHERE MODUL_MUHASEBE = 1 AND YIL IS NOT NULL "
             "ORDER BY YIL, FIRMA_KODU, ID");
    for (s.ExecQuery(); !s.Eof(); s.Next())
        firmalar << TFirmaYili{s.Value(0).toString(), s.Value(1).toInt(), s.Value(2).toString()};
    return firmalar;
}

QList<QVector<QVariant>> satirlariOku(TVeritabani &vt, const QString &sql, const TFirmaYili *firma = nullptr)
{
    QList<QVector<QVariant>> satirlar;
    TSorgu s(&vt, vt.DefaultTransaction());
    s.SetSQL(sql);
    if (firma) {
        s.ParamByName("FK").SetValue(firma->Kod);
        s.ParamByName("YIL").SetValue(firma->Yil);
    }
    for (s.ExecQuery(); !s.Eof(); s.Next())
        satirlar << s.Satir();
    return satirlar;
}

QDate tarih(const QVariant &v)
{
    return v.isNull() ? QDate() : v.toDate();
}

// The kept value when the new one is empty: a part the text does not give never clears a stored column.
QString doluysa(const QString &yeni, const QVariant &eski)
{
    return yeni.isEmpty() ? metin(eski) : yeni;
}

// A firm and year of a row-by-row repair: every 500 rows the window runs, the work so far is committed and a
// cancelled operation stops it. The updater returns the values to bind, or nothing when the row stays as it is.
// False when cancelled.
bool satirSatirDonustur(TVeritabani &vt, const TIlerleme &ilerleme, const QString &guncelleme,
                        const QList<QVector<QVariant>> &satirlar,
                        const std::function<bool(const QVector<QVariant> &, TSorgu &)> &donustur)
{
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    TSorgu u(&vt, &tr);
    u.SetSQL(guncelleme);
    for (int i = 0; i < satirlar.size(); ++i) {
        if (i > 0 && i % 500 == 0) {
            QCoreApplication::processEvents();
            tr.CommitRetaining();
            if (!ilerleme.Devam()) {
                tr.Commit();
                return false;
            }
        }
        if (donustur(satirlar[i], u)) {
            u.ParamByName("ID").SetValue(satirlar[i].value(0));
            u.ExecQuery();
        }
    }
    tr.Commit();
    return true;
}

// Runs a repair over the firms and years keeping the ledger, or over the one given.
void firmaYillarindaCalistir(TVeritabani &vt, const TIlerleme &ilerleme, const QString &baslik,
                             const QList<TFirmaYili> &firmalar,
                             const std::function<bool(const TFirmaYili &, const QString &, int)> &firmaIcin)
{
    if (!ilerleme.Islem)
        durum(baslik);
    ilerleme.Toplam(firmalar.size());
    for (int i = 0; i < firmalar.size(); ++i) {
        if (!ilerleme.Devam())
            return;
        const TFirmaYili &f = firmalar[i];
        const QString satir = QStringLiteral("%1 - %2 - %3").arg(f.Yil).arg(f.Kod, f.Adi);
        if (!firmaIcin(f, satir, i + 1))
            return;
    }
}

// The report of one firm and year: the title alone when it has no rows.
void firmaBildir(const TIlerleme &ilerleme, const QString &baslik, const QString &satir, bool satirVar, int sira)
{
    if (!satirVar)
        ilerleme.Bildir(baslik, sira);
    else if (ilerleme.Islem)
        ilerleme.Bildir(satir, sira);
    else
        ilerleme.Bildir(baslik + '\n' + satir, sira);
}

// ---- Data version 29 ----

void fisAciklamalariniAyir(TVeritabani &vt, QStringList &)
{
    FisAciklamalariniAyir(vt);
}

void muhtasarDamgaVergileriniAktar(TVeritabani &vt, QStringList &)
{
    durum("Muhtasar beyanname damga vergileri aktarılıyor...");
    // Within a year the rows keep the order they were stored in.
    const auto satirlar = satirlariOku(vt, "SELECT ID, YIL, DONEM FROM PEL_MUHTASAR_DV_TANIM ORDER BY YIL, ID");
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    TSorgu u(&vt, &tr);
    u.SetSQL("UPDATE PEL_MUHTASAR_DV_TANIM SET DONEM = :DONEM WHERE ID = :ID");
    int oncekiYil = 0, donem = 0;
    for (const auto &s : satirlar) {
        const int yil = s.value(1).toInt();
        donem = yil != oncekiYil ? 1 : donem + 1;
        oncekiYil = yil;
        if (!s.value(2).isNull() && s.value(2).toInt() == donem)
            continue;
        u.ParamByName("DONEM").SetValue(donem);
        u.ParamByName("ID").SetValue(s.value(0));
        u.ExecQuery();
    }
    tr.Commit();
}

void vergiDairesiAlanlariniDonustur(TVeritabani &vt, QStringList &)
{
    struct Tablo
    {
        const char *Durum;
        const char *Ad;
        QList<TVDDuzeltmeBilgi> Alanlar;
    };
    const QList<Tablo> tablolar{
        {"Cariler", "PEL_CARILER", {{"VERGI_DAIRESI", "VERGI_DAIRESI_KODU", ""}}},
        {"Firma Bilgileri",
         "PEL_FIRMA_BILGILERI",
         {{"VERGI_DAIRESI", "VERGI_DAIRESI_KODU", "VD_IL_ILCE"},
          {"BYN_YETKILI_VD", "BYN_YETKILI_VD_KODU", ""},
          {"KIRA_MAL_SAH_VD", "KIRA_MAL_SAH_VD_KODU", ""}}},
        {"Ödeme Yapılanlar", "PEL_ODEME_YAPILANLAR", {{"VERGI_DAIRESI", "VERGI_DAIRESI_KODU", ""}}},
        {"Ortaklar", "PEL_ORTAKLAR", {{"VERGI_DAIRESI", "VERGI_DAIRESI_KODU", ""}}},
        {"Personeller", "PEL_PERSONEL_LISTESI", {{"VERGI_DAIRESI", "VERGI_DAIRESI_KODU", ""}}},
        {"Şubeler", "PEL_SUBELER", {{"VERGI_DAIRESI", "VERGI_DAIRESI_KODU", "VD_IL_ILCE"}}},
    };
    for (const Tablo &t : tablolar) {
        durum(QStringLiteral("Vergi Dairesi alanları dönüştürülüyor (%1)...").arg(QString::fromUtf8(t.Durum)));
        TabloVergiDairesiAlanlariniDonustur(vt, QString::fromLatin1(t.Ad), t.Alanlar);
    }
}

void odemeYapilanlariCarilereAktar(TVeritabani &vt, QStringList &)
{
    durum("Ödeme yapılanlar, cariler tablosu ile birleştiriliyor...");
    const auto satirlar = satirlariOku(vt, "SELECT ID, FIRMA_KODU, YIL, KOD, VERGI_TC_NO, ADRES2, ADRES1, TELEFON_NO, "
                                           "VERGI_DAIRESI_KODU, VERGI_DAIRESI, SOYADI, ADI FROM PEL_ODEME_YAPILANLAR "
                                           "ORDER BY ID");
    // A payee's own number must not be taken for another payee's old code.
    QSet<QString> numaralar;
    const auto anahtar = [](const QString &firma, int yil, const QString &no) {
        return firma + u'\x1f' + QString::number(yil) + u'\x1f' + no;
    };
    for (const auto &s : satirlar)
        numaralar << anahtar(metin(s[1]), s[2].toInt(), metin(s[4]).trimmed());

    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    TSorgu u(&vt, &tr);
    u.SetSQL("UPDATE PEL_MUHTASAR SET STOPAJ_SAHIBI_KODU = :ANAHTAR WHERE FIRMA_KODU = :FK AND YIL = :YIL AND "
             "STOPAJ_SAHIBI_KODU = :KOD");
    int bekleyen = 0;
    for (const auto &s : satirlar) {
        const QString firma = metin(s[1]);
        const int yil = s[2].toInt();
        const QString kod = metin(s[3]).trimmed();
        QString no = metin(s[4]).trimmed();
        if (no.isEmpty())
            no = kod;
        // An account belongs to a firm and year and is known by its number.
        if (firma.trimmed().isEmpty() || yil <= 0 || no.isEmpty())
            continue;
        if (!CariEkle(vt, no, firma, yil, metin(s[5]), metin(s[6]), metin(s[7]), s[8].toInt(), metin(s[9]),
                      metin(s[10]), metin(s[11])))
            continue;
        if (kod.isEmpty() || kod == no || numaralar.contains(anahtar(firma, yil, kod)))
            continue;
        try {
            u.ParamByName("ANAHTAR").SetValue(no);
            u.ParamByName("FK").SetValue(firma);
            u.ParamByName("YIL").SetValue(yil);
            u.ParamByName("KOD").SetValue(kod);
            u.ExecQuery();
        } catch (const TVeritabaniHatasi &) {
        }
        if (++bekleyen % 500 == 0)
            tr.CommitRetaining();
    }
    tr.Commit();
}

void muhasebeciEntegrasyonlariniAktar(TVeritabani &vt, QStringList &)
{
    durum("Muhasebe entegrasyon bağlantıları aktarılıyor...");
    const QString firmaBolumu = QStringLiteral("MUHASEBECİ FİRMA KODU");
    const QString hesapBolumu = QStringLiteral("S.M.D. Entegre Kodu");
    TFDBIni ini(QStringLiteral("MUHASEBE.INI"), QString(), QString(), 0);
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    for (const QString &ad : ini.Keys(firmaBolumu)) {
        if (ad.trimmed().isEmpty())
            continue;
        int yil = 0;
        try {
            yil = TamSayiOku(ad);
        } catch (const std::exception &) {
            continue;
        }
        const QString firma = ini.ReadString(firmaBolumu, ad, QString()).trimmed().left(8);
        // An entry that names no year or no accountant's firm says nothing to carry over.
        if (yil <= 0 || firma.isEmpty())
            continue;
        TSorgu a(&vt, &tr);
        a.SetSQL("UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU = :FK, MUHASEBECI_GEL_HESAP_KODU = NULL "
                 "WHERE YIL = :YIL");
        a.ParamByName("FK").SetValue(firma);
        a.ParamByName("YIL").SetValue(yil);
        a.ExecQuery();
        TSorgu b(&vt, &tr);
        b.SetSQL("UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_GEL_HESAP_KODU = :HK WHERE YIL = :YIL AND "
                 "FIRMA_KODU = :FK");
        b.ParamByName("HK").SetValue(ini.ReadString(hesapBolumu, ad, QString()).left(20));
        b.ParamByName("YIL").SetValue(yil);
        b.ParamByName("FK").SetValue(firma);
        b.ExecQuery();
    }
    tr.Commit();
}

// ---- Data versions 129 to 150 ----

void serbestMeslekStopajlariniAktar(TVeritabani &vt, QStringList &)
{
    durum("Muhtasar kayıtlarındaki S.Meslek Stopajları S.Meslek Defterlerine aktarılıyor...");
    // The withholding record of the same firm and year; a blank document number matches nothing.
    const QString eslesen = "FROM PEL_MUHTASAR M WHERE M.ALAN_NO = 1513 AND M.YIL = F.YIL AND M.FIRMA_KODU = "
                            "F.FIRMA_KODU AND (M.ENTEGRE_2 = F.ENTEGRE_KODU OR (TRIM(COALESCE(F.EVRAK_NO, '')) <> '' "
                            "AND TRIM(M.BELGE_NO) = TRIM(F.EVRAK_NO)))";
    calistir(vt, {"UPDATE PEL_ISL_FIS F SET F.STOPAJ = (SELECT FIRST 1 M.STOPAJ " + eslesen +
                  " ORDER BY M.ID) WHERE F.FIS_TURU = 1 AND COALESCE(F.ENTEGRE_KODU, 0) <> 0 AND "
                  "COALESCE(F.STOPAJ, 0) = 0 AND (SELECT FIRST 1 G.MODUL_SERBEST_MESLEK FROM GNL_FIRMA_LISTESI G "
                  "WHERE G.FIRMA_KODU = F.FIRMA_KODU AND G.YIL = F.YIL ORDER BY G.ID) = 1 AND (SELECT COUNT(*) " +
                  eslesen + ") = 1"});
}

void muhasebecileriCarilereAktar(TVeritabani &vt, QStringList &)
{
    durum("Muhasebeci bilgileri, cariler tablosu ile birleştiriliyor...");
    const auto satirlar = satirlariOku(vt, "SELECT ID, FIRMA_KODU, YIL, SMMM_TC_KIMLIK_NO, SMMM_VERGI_KIMLIK_NO, "
                                           "SMMM_ADI_SOYADI, SMMM_VERGI_DAIRESI, SMMM_ADRES2, SMMM_ADRES1, "
                                           "SMMM_TELEFON FROM PEL_FIRMA_BILGILERI ORDER BY ID");
    for (const auto &s : satirlar) {
        const QString firma = metin(s[1]);
        const int yil = s[2].toInt();
        QString no = metin(s[3]).trimmed();
        if (no.isEmpty())
            no = metin(s[4]).trimmed();
        if (no.size() <= 9 || firma.trimmed().isEmpty() || yil <= 0)
            continue;
        TAdiSOyadi ad;
        AdSoyadAyir(metin(s[5]), 30, ad);
        const QString vd = metin(s[6]);
        CariEkle(vt, no, firma, yil, metin(s[7]), metin(s[8]), metin(s[9]), VergiDairesiAdiylaBul(vd).VergiDairesi_Kodu,
                 vd, ad.Soyadi, ad.Adi);
    }
}

void subeMalSahibiVergiDairesiniDonustur(TVeritabani &vt, QStringList &)
{
    durum("Şube Mal Sahibi Vergi Dairesi alanları dönüştürülüyor (Cariler)...");
    TabloVergiDairesiAlanlariniDonustur(vt, QStringLiteral("PEL_SUBELER"),
                                        {{"KIRA_MAL_SAH_VD", "KIRA_MAL_SAH_VD_KOD", ""}});
}

void cekSenetBilgisiAyir(TVeritabani &vt, QStringList &)
{
    CekSenetBilgisiAyir(vt);
}

// ---- Data version 174 ----

void miktarTakibiModulunuAyarla(TVeritabani &vt, QStringList &)
{
    durum("Miktar alanı modüle dönüştürülüyor...");
    MesgulKorumasi mesgul(true);
    // A firm without a firm record, or one whose record does not say, keeps its switch.
    arkadaCalistir(vt, "UPDATE GNL_FIRMA_LISTESI G SET G.MODUL_MIKTAR_TAKIBI = COALESCE((SELECT FIRST 1 B.MIKTARLI "
                       "FROM PEL_FIRMA_BILGILERI B WHERE B.YIL = G.YIL AND B.FIRMA_KODU = G.FIRMA_KODU ORDER BY B.ID), "
                       "G.MODUL_MIKTAR_TAKIBI) WHERE G.MODUL_MUHASEBE = 1 OR G.MODUL_ISLETME = 1 OR "
                       "G.MODUL_SERBEST_MESLEK = 1");
}

void ciftPersonelDuzelt(TVeritabani &vt, QStringList &)
{
    CiftPersonelDuzelt_173(vt);
}

void hesapKoduGUIDOlustur(TVeritabani &vt, QStringList &)
{
    HesapKoduGUIDOlustur(vt);
}

} // namespace

void SonNumaralariDuzelt(TVeritabani &vt, const QString &firmaKodu, TIslem *islem, bool splashAcik)
{
    const TIlerleme ilerleme{islem, splashAcik};
    if (!islem && firmaKodu.isEmpty() && splashAcik)
        durum("Son kayıt numaraları düzeltiliyor...");
    ilerleme.Toplam(5);
    ilerleme.Bildir("Personel ID'ler düzeltiliyor..", 0);
    enBuyukleriYaz(vt, "PEL_PERSONEL_LISTESI", "PERSONEL_ID", "PERSONEL_ID", firmaKodu);
    ilerleme.Bildir("Personel Birey ID'ler düzeltiliyor..", 1);
    enBuyukleriYaz(vt, "PEL_PERSONEL_AILE_BIREY", "BIREY_ID", "PERSONEL_A_BIREY_ID", firmaKodu);
    ilerleme.Bildir("Referans numaraları düzeltiliyor..", 2);
    enBuyukleriYaz(vt, "GNL_NUMARALAR", "REF_NO_GENEL", "REF_NO_GENEL", firmaKodu);
    ilerleme.Bildir("Ofis yönetimi referansları düzeltiliyor..", 3);
    QVariant ofis;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL("SELECT MAX(REF_NO_OFIS) FROM GNL_NUMARALAR");
        s.ExecQuery();
        ofis = s.Value(0);
    }
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    if (!ofis.isNull())
        yil0SayaciYaz(vt, tr, "REF_NO_OFIS", QString(), ofis.toLongLong());
    ilerleme.Bildir("Atık referanslar düzeltiliyor..", 4);
    vt.Calistir("UPDATE GNL_NUMARALAR SET PERSONEL_ID = NULL, PERSONEL_A_BIREY_ID = NULL, REF_NO_GENEL = NULL, "
                "REF_NO_OFIS = NULL WHERE YIL > 0",
                &tr);
    tr.Commit();
}

void FisAciklamalariniAyir(TVeritabani &vt, TIslem *islem, const QString &firmaKodu, int yil, const QString &firmaAdi)
{
    const QString baslik = QStringLiteral("Muhasebe fiş açıklamaları dönüştürülüyor...");
    const TIlerleme ilerleme{islem};
    const QList<TFirmaYili> firmalar = !firmaKodu.isEmpty() && yil > 0
                                           ? QList<TFirmaYili>{TFirmaYili{firmaKodu, yil, firmaAdi}}
                                           : muhasebeFirmalari(vt);
    firmaYillarindaCalistir(vt, ilerleme, baslik, firmalar, [&](const TFirmaYili &f, const QString &satir, int sira) {
        // The firm's own kinds; a standard code is its own kind.
        QHash<int, int> turler;
        for (const auto &s : satirlariOku(vt,
                                          "SELECT BELGE_KODU, BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE "
                                          "FIRMA_KODU = :FK AND YIL = :YIL",
                                          &f))
            turler.insert(s[0].toInt(), s[1].toInt());
        const auto satirlar = satirlariOku(vt,
                                           "SELECT ID, ACIKLAMA, BELGE_TARIHI, BELGE_NO, BELGE_ACIKLAMA, "
                                           "BELGE_TURU_EDEFTER, BELGE_TURU, BELGE_TURU_DIGER_ACIKLAMA, BORC, ALACAK, "
                                           "MIKTAR, MIKTAR_BORC, MIKTAR_ALACAK FROM PEL_MUH_FIS WHERE FIRMA_KODU = :FK "
                                           "AND YIL = :YIL ORDER BY ID",
                                           &f);
        firmaBildir(ilerleme, baslik, satir, !satirlar.isEmpty(), sira);
        return satirSatirDonustur(
            vt, ilerleme,
            "UPDATE PEL_MUH_FIS SET BELGE_TARIHI = :BT, BELGE_NO = :BN, BELGE_ACIKLAMA = :BA, BELGE_TURU_EDEFTER = "
            ":BE, BELGE_TURU_DIGER_ACIKLAMA = :BD, MIKTAR_BORC = :MB, MIKTAR_ALACAK = :MA WHERE ID = :ID",
            satirlar, [&](const QVector<QVariant> &s, TSorgu &u) {
                TGelismisAciklama a;
                GelismisAciklamaAyristir(metin(s[1]), a);
                const QVariant belgeTarihi = TarihDoluMu(a.Tarih) ? QVariant(a.Tarih) : s[2];
                const QString belgeNo = doluysa(a.EvrakNo.left(20), s[3]);
                const QString belgeAciklama = doluysa(a.Aciklama.left(80), s[4]);
                QVariant eDefter = s[5];
                QString digerAciklama = metin(s[7]);
                const int kod = s[6].toInt();
                const int tur = turler.value(kod, kod >= 1 && kod <= 34 ? kod : 0);
                if (tur > 0) {
                    const TEDefterBelgeTuru e = EDefterBelgeTuruBul(tur);
                    eDefter = e.BelgeTuru;
                    // A text typed for the line is the user's; the kind's name only fills an empty one.
                    if (digerAciklama.trimmed().isEmpty() && !e.BelgeAdi.isEmpty())
                        digerAciklama = e.BelgeAdi.left(30);
                }
                // A line without a quantity keeps the sides it has.
                QVariant miktarBorc = s[11], miktarAlacak = s[12];
                const double miktar = s[10].isNull() ? 0 : DegeriReelSayiyaCevir(s[10]);
                if (miktar != 0) {
                    if (DegeriReelSayiyaCevir(s[8]) > 0)
                        miktarBorc = s[10];
                    else if (DegeriReelSayiyaCevir(s[9]) > 0)
                        miktarAlacak = s[10];
                }
                const bool ayni =
                    tarih(belgeTarihi) == tarih(s[2]) && belgeTarihi.isNull() == s[2].isNull() &&
                    belgeNo == metin(s[3]) && belgeAciklama == metin(s[4]) && eDefter.isNull() == s[5].isNull() &&
                    eDefter.toInt() == s[5].toInt() && digerAciklama == metin(s[7]) &&
                    miktarBorc.isNull() == s[11].isNull() && miktarBorc.toDouble() == s[11].toDouble() &&
                    miktarAlacak.isNull() == s[12].isNull() && miktarAlacak.toDouble() == s[12].toDouble();
                if (ayni)
                    return false;
                u.ParamByName("BT").SetValue(belgeTarihi);
                u.ParamByName("BN").SetValue(s[3].isNull() && belgeNo.isEmpty() ? QVariant() : QVariant(belgeNo));
                u.ParamByName("BA").SetValue(s[4].isNull() && belgeAciklama.isEmpty() ? QVariant()
                                                                                      : QVariant(belgeAciklama));
                u.ParamByName("BE").SetValue(eDefter);
                u.ParamByName("BD").SetValue(s[7].isNull() && digerAciklama.isEmpty() ? QVariant()
                                                                                      : QVariant(digerAciklama));
                u.ParamByName("MB").SetValue(miktarBorc);
                u.ParamByName("MA").SetValue(miktarAlacak);
                return true;
            });
    });
}

void CekSenetBilgisiAyir(TVeritabani &vt, TIslem *islem)
{
    const QString baslik = QStringLiteral("Çek Senet Vade Bilgileri Düzeltiliyor...");
    const TIlerleme ilerleme{islem};
    firmaYillarindaCalistir(
        vt, ilerleme, baslik, muhasebeFirmalari(vt), [&](const TFirmaYili &f, const QString &satir, int sira) {
            const auto satirlar = satirlariOku(vt,
                                               "SELECT ID, ACIKLAMA, KAMBIYO_NO, BELGE_ACIKLAMA, VADE_TARIHI FROM "
                                               "PEL_MUH_FIS WHERE FIRMA_KODU = :FK AND YIL = :YIL AND (HESAP_KODU "
                                               "STARTING WITH '101' OR HESAP_KODU STARTING WITH '103' OR HESAP_KODU "
                                               "STARTING WITH '121' OR HESAP_KODU STARTING WITH '321') ORDER BY ID",
                                               &f);
            firmaBildir(ilerleme, baslik, satir, !satirlar.isEmpty(), sira);
            return satirSatirDonustur(
                vt, ilerleme,
                "UPDATE PEL_MUH_FIS SET KAMBIYO_NO = :KN, BELGE_ACIKLAMA = :BA, VADE_TARIHI = :VT WHERE ID = :ID",
                satirlar, [&](const QVector<QVariant> &s, TSorgu &u) {
                    TCekAciklamasi c;
                    CekAciklamasiAyristir(metin(s[1]), c, f.Yil);
                    const bool vadeVar = TarihDoluMu(c.Vade);
                    if (!vadeVar && c.CekNo.isEmpty())
                        return false;
                    const QString no = doluysa(c.CekNo.left(20), s[2]);
                    const QString aciklama = doluysa(c.Aciklama.left(80), s[3]);
                    const QVariant vade = vadeVar ? QVariant(c.Vade) : s[4];
                    if (no == metin(s[2]) && aciklama == metin(s[3]) && tarih(vade) == tarih(s[4]) &&
                        vade.isNull() == s[4].isNull())
                        return false;
                    u.ParamByName("KN").SetValue(s[2].isNull() && no.isEmpty() ? QVariant() : QVariant(no));
                    u.ParamByName("BA").SetValue(s[3].isNull() && aciklama.isEmpty() ? QVariant() : QVariant(aciklama));
                    u.ParamByName("VT").SetValue(vade);
                    return true;
                });
        });
}

namespace {

// Whether the charts already give one identifier per code and every line and cash account carries its account's:
// running the procedure again would only hand out new identifiers for the same links.
bool hesapKimlikleriTutarli(TVeritabani &vt)
{
    const auto sayi = [&vt](const QString &sql) {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
        return s.Value(0).toInt();
    };
    for (const char *plan : {"PEL_MUH_HESAP_PLANI", "PEL_ISL_HESAP_PLANI"}) {
        const QString p = QString::fromLatin1(plan);
        if (sayi(QStringLiteral("SELECT COUNT(*) FROM (SELECT HESAP_KODU FROM %1 WHERE HESAP_KODU IS NOT NULL GROUP BY "
                                "HESAP_KODU HAVING COUNT(DISTINCT HESAP_GUID) <> 1 OR COUNT(HESAP_GUID) <> COUNT(*))")
                     .arg(p)) > 0 ||
            sayi(QStringLiteral("SELECT COUNT(*) FROM (SELECT HESAP_GUID FROM %1 WHERE HESAP_KODU IS NOT NULL GROUP BY "
                                "HESAP_GUID HAVING COUNT(DISTINCT HESAP_KODU) > 1)")
                     .arg(p)) > 0)
            return false;
    }
    // What the procedure's statements and the tables' triggers together leave in a line: its own chart's account
    // of the same firm and year, nothing for an empty code.
    const auto hesabi = [](const char *plan, const char *kod) {
        return QStringLiteral("(CASE WHEN COALESCE(F.%2, '') <> '' THEN (SELECT FIRST 1 H.HESAP_GUID FROM %1 H WHERE "
                              "H.YIL = F.YIL AND H.FIRMA_KODU = F.FIRMA_KODU AND H.HESAP_KODU = F.%2 ORDER BY H.ID) "
                              "END)")
            .arg(QString::fromLatin1(plan), QString::fromLatin1(kod));
    };
    struct Satir
    {
        const char *Tablo, *Plan, *Kod, *Kimlik;
    };
    for (const Satir &s : {Satir{"PEL_MUH_FIS", "PEL_MUH_HESAP_PLANI", "HESAP_KODU", "HESAP_GUID"},
                           Satir{"PEL_ISL_FIS", "PEL_ISL_HESAP_PLANI", "HESAP_KODU", "HESAP_GUID"},
                           Satir{"PEL_MUH_FIS_LISTESI", "PEL_MUH_HESAP_PLANI", "KASA_KODU", "KASA_GUID"}})
        if (sayi(QStringLiteral("SELECT COUNT(*) FROM %1 F WHERE F.%2 IS DISTINCT FROM %3")
                     .arg(QString::fromLatin1(s.Tablo), QString::fromLatin1(s.Kimlik), hesabi(s.Plan, s.Kod))) > 0)
            return false;
    return true;
}

} // namespace

void HesapKoduGUIDOlustur(TVeritabani &vt, TIslem *islem)
{
    const QString metin = QStringLiteral("Hesap Kodu GUID değerleri güncelleniyor...\n(Bu işlem uzun sürecektir, "
                                         "veri güvenliği için lütfen bitmesini bekleyiniz !)\nKESİNLİKLE "
                                         "SONLANDIRMAYINIZ !!!");
    if (islem)
        islem->Ilerle(metin, true);
    else
        durum(metin);
    MesgulKorumasi mesgul(!islem);
    if (hesapKimlikleriTutarli(vt))
        return;
    arkadaCalistir(vt, QStringLiteral("EXECUTE PROCEDURE PEL_HESAP_GUID_GUNCELLE"));
}

void CiftPersonelDuzelt_173(TVeritabani &vt, TIslem *islem)
{
    struct Tablo
    {
        const char *Ad;
        QStringList Anahtar;
    };
    const QList<Tablo> tablolar{
        {"PEL_PERSONEL", {"YIL", "FIRMA_KODU", "PERSONEL_ID", "DONEM"}},
        {"PEL_PERSONEL_UCRETLERI", {"YIL", "FIRMA_KODU", "PERSONEL_ID", "DONEM", "UCRET_ID"}},
        {"PEL_PERSONEL_SGK_TANIM", {"DONEM"}},
        {"PEL_PERSONEL_DONEMLER", {"DONEM"}},
        {"PEL_PERSONEL_PRIM_TANIM", {"YIL", "FIRMA_KODU", "SUBE_KODU", "DONEM"}},
        {"PEL_PERSONEL_LISTESI", {"YIL", "FIRMA_KODU", "SUBE_KODU", "PERSONEL_ID"}},
        {"PEL_PERSONEL_AILE_BIREY", {"YIL", "FIRMA_KODU", "PERSONEL_ID", "BIREY_ID"}},
    };
    const TIlerleme ilerleme{islem};
    ilerleme.Toplam(tablolar.size());
    MesgulKorumasi mesgul(!islem);
    // One transaction for the seven tables: a cancel or an error leaves every table as it was, never some of a
    // person's rows cleaned and others not.
    TTransaction tr(&vt, kYazmaParametreleri);
    tr.StartTransaction();
    for (int n = 0; n < tablolar.size(); ++n) {
        if (!ilerleme.Devam())
            return;
        ilerleme.Bildir(QStringLiteral("Personel kayıtları için bakım yürütülüyor (%1/7)...").arg(n + 1), n);
        // A group is the rows with the same key, an empty key part counting as a value of its own.
        QStringList kosullar;
        for (const QString &a : tablolar[n].Anahtar)
            kosullar << QStringLiteral("B.%1 IS NOT DISTINCT FROM A.%1").arg(a);
        const QString komut = QStringLiteral("DELETE FROM %1 A WHERE EXISTS (SELECT 1 FROM %1 B WHERE %2 AND "
                                             "B.RDB$DB_KEY > A.RDB$DB_KEY)")
                                  .arg(QString::fromLatin1(tablolar[n].Ad), kosullar.join(QStringLiteral(" AND ")));
        SQLIsParcacigindaCalistir("ExecThr", true, [&vt, &komut, &tr] { vt.Calistir(komut, &tr); });
    }
    tr.Commit();
}

bool CariEkle(TVeritabani &vt, const QString &vergiTCNo, const QString &firmaKodu, int yil, const QString &adres2,
              const QString &adres1, const QString &telefon, qint32 vergiDairesiKodu, const QString &vergiDairesi,
              const QString &soyadi, const QString &adi)
{
    try {
        TTransaction tr(&vt, kYazmaParametreleri);
        tr.StartTransaction();
        {
            TSorgu s(&vt, &tr);
            s.SetSQL("SELECT FIRST 1 ID FROM PEL_CARILER WHERE FIRMA_KODU = :FK AND YIL = :YIL AND VERGI_TC_NO = :NO");
            s.ParamByName("FK").SetValue(firmaKodu);
            s.ParamByName("YIL").SetValue(yil);
            s.ParamByName("NO").SetValue(vergiTCNo);
            s.ExecQuery();
            if (!s.Eof()) {
                s.Close();
                tr.Commit();
                return true;
            }
        }
        TPostaAdresi adres;
        AdresiAyristir(adres1 + u' ' + adres2, adres);
        TSorgu e(&vt, &tr);
        e.SetSQL("INSERT INTO PEL_CARILER (FIRMA_KODU, YIL, ADI, SOYADI, UNVANI, VERGI_TC_NO, VERGI_DAIRESI, "
                 "VERGI_DAIRESI_KODU, TELEFON1, IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_DAIRE_NO, IS_ILCE, IS_IL, "
                 "IS_POSTA_KODU, IS_TAM_ADRES) VALUES (:FK, :YIL, :ADI, :SOYADI, :UNVANI, :NO, :VD, :VDK, :TEL, :MAH, "
                 ":CS, :KAPI, :DAIRE, :ILCE, :IL, :PK, :TAM)");
        e.ParamByName("FK").SetValue(firmaKodu);
        e.ParamByName("YIL").SetValue(yil);
        e.ParamByName("ADI").SetValue(adi.left(25));
        e.ParamByName("SOYADI").SetValue(soyadi.left(25));
        e.ParamByName("UNVANI").SetValue((adi.trimmed() + u' ' + soyadi.trimmed()).trimmed().left(75));
        e.ParamByName("NO").SetValue(vergiTCNo);
        e.ParamByName("VD").SetValue(vergiDairesi.left(60));
        e.ParamByName("VDK").SetValue(vergiDairesiKodu ? QVariant(vergiDairesiKodu) : QVariant());
        e.ParamByName("TEL").SetValue(telefon.left(11));
        e.ParamByName("MAH").SetValue(adres.Mahalle.left(30));
        e.ParamByName("CS").SetValue(CaddeSokakBirlestir(adres.Cadde, adres.Sokak).left(40));
        e.ParamByName("KAPI").SetValue(adres.Kapi.left(8));
        e.ParamByName("DAIRE").SetValue(adres.Daire.left(8));
        e.ParamByName("ILCE").SetValue(adres.Ilce.left(25));
        e.ParamByName("IL").SetValue(adres.Il.left(25));
        e.ParamByName("PK").SetValue(adres.PostaKodu.left(5));
        e.ParamByName("TAM").SetValue((adres1.trimmed() + u' ' + adres2.trimmed()).trimmed());
        e.ExecQuery();
        tr.Commit();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool FirmayiMuhasebeciCarisineEkle(TVeritabani &vt, const QString &hedefFirmaKodu, int yil,
                                   const QString &kaynakFirmaKodu)
{
    if (hedefFirmaKodu.trimmed().isEmpty() || kaynakFirmaKodu.trimmed().isEmpty() || yil <= 1900)
        return false;
    const TFirmaBilgileri kaynak(KlasorSonunaBoluEkle(VeriKlasoru()) + QString::number(yil) + u'/' + kaynakFirmaKodu);
    // A firm without a record or a number would become an account nobody can find.
    if (!kaynak.Yuklendi() || kaynak.Genel.TCVergiNo.trimmed().isEmpty())
        return false;
    std::array<QString, 5> satirlar;
    const auto &a = kaynak.IsAdresi;
    AcikAdresOlustur(a.Mahalle, a.CaddeSokak, a.KapiNo, a.DaireNo, a.Ilce, a.Il, a.PostaKodu, 30, satirlar);
    // A company has a title and no personal names: the title names the account.
    const bool adsiz = kaynak.Genel.Adi.trimmed().isEmpty() && kaynak.Genel.Soyadi.trimmed().isEmpty();
    return CariEkle(vt, kaynak.Genel.TCVergiNo.trimmed(), hedefFirmaKodu, yil, satirlar[1], satirlar[0],
                    TelefonNoMetni(kaynak.Telefon.Is1, false), kaynak.Genel.VergiDairesiKodu, kaynak.Genel.VergiDairesi,
                    kaynak.Genel.Soyadi, adsiz ? kaynak.Genel.Unvani : kaynak.Genel.Adi);
}

void TabloVergiDairesiAlanlariniDonustur(TVeritabani &vt, const QString &tablo, const QList<TVDDuzeltmeBilgi> &alanlar)
{
    static const QRegularExpression duzenli(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    const auto denetle = [](const QString &ad) {
        if (!duzenli.match(ad).hasMatch())
            throw TVeritabaniHatasi(QStringLiteral("Geçersiz alan adı: %1").arg(ad));
        return ad;
    };
    QStringList secilen{QStringLiteral("ID")}, atamalar;
    for (int i = 0; i < alanlar.size(); ++i) {
        const TVDDuzeltmeBilgi &b = alanlar[i];
        secilen << denetle(b.VergiDairesi);
        atamalar << QStringLiteral("%1 = :A%2").arg(b.VergiDairesi).arg(i);
        if (!b.VergiDairesiKodu.isEmpty()) {
            secilen << denetle(b.VergiDairesiKodu);
            atamalar << QStringLiteral("%1 = :K%2").arg(b.VergiDairesiKodu).arg(i);
        }
        if (!b.VergiDairesiIl.isEmpty()) {
            secilen << denetle(b.VergiDairesiIl);
            atamalar << QStringLiteral("%1 = :I%2").arg(b.VergiDairesiIl).arg(i);
        }
    }
    denetle(tablo);
    const auto satirlar = satirlariOku(
        vt, QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(secilen.join(QStringLiteral(", ")), tablo));
    satirSatirDonustur(
        vt, TIlerleme{},
        QStringLiteral("UPDATE %1 SET %2 WHERE ID = :ID").arg(tablo, atamalar.join(QStringLiteral(", "))), satirlar,
        [&](const QVector<QVariant> &s, TSorgu &u) {
            bool degisti = false;
            int sutun = 1;
            for (int i = 0; i < alanlar.size(); ++i) {
                const TVDDuzeltmeBilgi &b = alanlar[i];
                const QVariant eskiAd = s[sutun++];
                QString ad = metin(eskiAd);
                const TVergiDairesiBilgisi vd = VergiDairesiAdiylaBul(ad);
                if (vd.Bulundu)
                    ad = vd.VergiDairesi_Adi.left(60);
                ad = TurkceBuyukHarfeCevir(ad);
                degisti |= ad != metin(eskiAd);
                u.ParamByName(QStringLiteral("A%1").arg(i))
                    .SetValue(eskiAd.isNull() && ad.isEmpty() ? QVariant() : QVariant(ad));
                if (!b.VergiDairesiKodu.isEmpty()) {
                    const QVariant eski = s[sutun++];
                    const QVariant yeni = vd.Bulundu ? QVariant(vd.VergiDairesi_Kodu) : eski;
                    degisti |= yeni.isNull() != eski.isNull() || yeni.toInt() != eski.toInt();
                    u.ParamByName(QStringLiteral("K%1").arg(i)).SetValue(yeni);
                }
                if (!b.VergiDairesiIl.isEmpty()) {
                    const QVariant eski = s[sutun++];
                    const QVariant yeni = vd.Bulundu ? QVariant(vd.VergiDairesi_Ili.left(35)) : eski;
                    degisti |= metin(yeni) != metin(eski);
                    u.ParamByName(QStringLiteral("I%1").arg(i)).SetValue(yeni);
                }
            }
            return degisti;
        });
}

QString AmortismanKoduCevir(const QString &kod)
{
    static const QRegularExpression ayrac("[ .]");
    QStringList parcalar;
    for (const QString &p : kod.split(ayrac, Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            parcalar << QString::number(t.toLongLong());
    }
    QString sonuc = parcalar.join('.');
    static const QStringList noktasiz{"61.6.1",   "57", "45.1.9", "45.1.7",  "45.1.2.2",
                                      "45.1.2.1", "7",  "3.65.1", "3.14.15", "3.13.14"};
    if (!sonuc.isEmpty() && !noktasiz.contains(sonuc))
        sonuc += '.';
    return sonuc;
}

const QList<TVeriSurumuAdimi> &VeriSurumuAdimlari()
{
    static const QList<TVeriSurumuAdimi> adimlar{
        {28, false, "SonNumaralariAktar", sonNumaralariAktar},
        {28, false, "MukerrerCarileriTemizle", mukerrerCarileriTemizle},
        {29, false, "FisAciklamalariniAyir", fisAciklamalariniAyir},
        {29, false, "OnayliDefterDonemleriniGuncelle", onayliDefterDonemleriniGuncelle},
        {29, false, "MuhtasarDamgaVergileriniAktar", muhtasarDamgaVergileriniAktar},
        {29, false, "ModulIsaretleriniDuzelt", modulIsaretleriniDuzelt},
        {29, false, "VergiDairesiAlanlariniDonustur", vergiDairesiAlanlariniDonustur},
        {29, false, "OdemeYapilanlariCarilereAktar", odemeYapilanlariCarilereAktar},
        {29, false, "BeyannameModulunuEkle", beyannameModulunuEkle},
        {29, false, "MuhasebeciEntegrasyonlariniAktar", muhasebeciEntegrasyonlariniAktar},
        {29, false, "GecersizFirmaBilgileriniTemizle", gecersizFirmaBilgileriniTemizle},
        {29, true, "SabitBelgeTurleriniEkle", sabitBelgeTurleriniEkle},
        {115, false, "KarakterSetiniDonustur", karakterSetiniDonustur},
        {116, true, "VarsayilanIsTanimlariniYukle", varsayilanIsTanimlariniYukle},
        {129, false, "SerbestMeslekStopajlariniAktar", serbestMeslekStopajlariniAktar},
        {133, false, "HesapIslemTurleriniEkle", hesapIslemTurleriniEkle},
        {137, false, "EskiOfisTablolariniKaldir", eskiOfisTablolariniKaldir},
        {139, false, "MuhasebecileriCarilereAktar", muhasebecileriCarilereAktar},
        {140, false, "SubeMalSahibiVergiDairesiniDonustur", subeMalSahibiVergiDairesiniDonustur},
        {143, true, "VarsayilanUcretTanimlariniYukle", varsayilanUcretTanimlariniYukle},
        {149, false, "UcretTanimTetikleyicisiniKaldir", ucretTanimTetikleyicisiniKaldir},
        {150, false, "CekSenetBilgisiAyir", cekSenetBilgisiAyir},
        {151, false, "IsletmeTevkifatKodlariniDuzelt", isletmeTevkifatKodlariniDuzelt},
        {154, false, "BosBelgeTarihleriniDuzelt", bosBelgeTarihleriniDuzelt},
        {161, false, "SonNumaralariDuzelt", sonNumaralariDuzelt161},
        {167, true, "OfisOdemeTurleriniYukle", ofisOdemeTurleriniYukle},
        {174, false, "MiktarTakibiModulunuAyarla", miktarTakibiModulunuAyarla},
        {174, false, "CiftPersonelDuzelt_173", ciftPersonelDuzelt},
        {174, false, "HesapKoduGUIDOlustur", hesapKoduGUIDOlustur},
        {188, false, "KasaTarihDuzeltmesi", kasaTarihDuzeltmesi},
        {191, false, "DBSGuidleriniOlustur", dbsGuidleriniOlustur},
        {191, true, "SabitBelgeTurleriniEkle", sabitBelgeTurleriniEkle164},
        {193, false, "IsletmeToplamlariniHesapla", isletmeToplamlariniHesapla},
        {194, false, "IssizlikIsverenKodlariniKopyala", issizlikIsverenKodlariniKopyala},
        {195, false, "IsletmeBrutToplaminiHesapla", isletmeBrutToplaminiHesapla},
        {196, false, "DBSBelgeTurleriniGuncelle", dbsBelgeTurleriniGuncelle},
        {222, false, "DBSSistemVarliklariniDuzenle", dbsSistemVarliklariniDuzenle},
    };
    return adimlar;
}

bool VeriSurumuAdimiCalismali(int oncekiSurum, int surum, bool herZaman)
{
    if (herZaman)
        return oncekiSurum < surum || oncekiSurum <= 0;
    return oncekiSurum >= 0 && oncekiSurum < surum;
}

QStringList VeriSurumuAdimlariniCalistir(TVeritabani &vt, int oncekiSurum)
{
    QStringList kaldirilanlar;
    for (const TVeriSurumuAdimi &a : VeriSurumuAdimlari())
        if (VeriSurumuAdimiCalismali(oncekiSurum, a.Surum, a.HerZaman))
            a.Calistir(vt, kaldirilanlar);
    return kaldirilanlar;
}
