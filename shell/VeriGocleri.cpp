#include "shell/VeriGocleri.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "shell/VarsayilanKayitlar.h"

#include <QDate>
#include <QRegularExpression>

std::function<void(const QString &)> GocDurumuBildir;

namespace {

void durum(const QString &metin)
{
    if (GocDurumuBildir)
        GocDurumuBildir(metin);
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

void mukerrerCarileriTemizle(TVeritabani &vt)
{
    durum("Cariler tablosundaki mükerrer kayıtlar temizleniyor...");
    // The first account of each tax number in a firm and year stays; accounts without a number are not
    // duplicates of one another.
    calistir(vt, {"DELETE FROM PEL_CARILER C WHERE TRIM(COALESCE(C.VERGI_TC_NO, '')) <> '' AND EXISTS (SELECT 1 "
                  "FROM PEL_CARILER D WHERE D.YIL IS NOT DISTINCT FROM C.YIL AND D.FIRMA_KODU IS NOT DISTINCT FROM "
                  "C.FIRMA_KODU AND D.VERGI_TC_NO = C.VERGI_TC_NO AND D.ID < C.ID)"});
}

void onayliDefterDonemleriniGuncelle(TVeritabani &vt)
{
    durum("Onaylı defter dönemleri güncelleniyor...");
    calistir(vt, {"UPDATE PEL_ONAYLI_DEFTERLER SET DONEMI = EXTRACT(YEAR FROM TASDIK_TARIHI) + 1"});
}

void modulIsaretleriniDuzelt(TVeritabani &vt)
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

void beyannameModulunuEkle(TVeritabani &vt)
{
    durum("Beyannameler modülü ekleniyor...");
    calistir(vt, {"UPDATE GNL_FIRMA_LISTESI SET MODUL_BEYANNAMELER = 1"});
}

void gecersizFirmaBilgileriniTemizle(TVeritabani &vt)
{
    durum("Geçersiz firma bilgileri temizleniyor...");
    // A firm known by its title alone has short or no personal names; it is valid.
    calistir(vt, {"DELETE FROM PEL_FIRMA_BILGILERI WHERE CHAR_LENGTH(ADI) <= 2 AND CHAR_LENGTH(SOYADI) <= 2 AND "
                  "TRIM(COALESCE(UNVANI, '')) = ''"});
}

void sabitBelgeTurleriniEkle(TVeritabani &vt)
{
    SabitBelgeTurleriniEkle(vt, -1, durum);
}

void sabitBelgeTurleriniEkle164(TVeritabani &vt)
{
    SabitBelgeTurleriniEkle(vt, 164, durum);
}

void karakterSetiniDonustur(TVeritabani &vt)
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

void varsayilanIsTanimlariniYukle(TVeritabani &)
{
    if (tabloHicBosMu("PEL_OFS_ISTAKIP_TANIMLAR"))
        XmlKayitlariniAktar(VarsayilanKaynakDosyasi("Varsayilan_Is_Tanimlari.xml"), QString(), 0, false);
}

void varsayilanUcretTanimlariniYukle(TVeritabani &)
{
    if (tabloHicBosMu("PEL_UCRET_TANIMLARI"))
        XmlKayitlariniAktar(VarsayilanKaynakDosyasi("UcretTanimlari.xml"), QString(), 0, false);
}

void ofisOdemeTurleriniYukle(TVeritabani &)
{
    durum("Ofis yönetimi ödeme türleri ekleniyor...");
    // One check for both files: the definitions belong to the kinds loaded just before them.
    if (!tabloHicBosMu("PEL_OFS_ODEME_KODLARI"))
        return;
    XmlKayitlariniAktar(VarsayilanKaynakDosyasi("OfisOdemeTurleri.xml"), QString(), 0, false);
    XmlKayitlariniAktar(VarsayilanKaynakDosyasi("OfisOdemeTanimlari.xml"), QString(), QDate::currentDate().year(),
                        false);
}

void hesapIslemTurleriniEkle(TVeritabani &vt)
{
    durum("Hesap Planına Hesap Işlem Türü Ekleniyor");
    calistir(vt, {"UPDATE PEL_MUH_HESAP_PLANI SET HESAP_ISLEM_TURU = 1 WHERE HESAP_KODU LIKE '15%'",
                  "UPDATE PEL_MUH_HESAP_PLANI SET HESAP_ISLEM_TURU = 1 WHERE HESAP_KODU LIKE '60%'"});
}

void eskiOfisTablolariniKaldir(TVeritabani &vt)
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

void ucretTanimTetikleyicisiniKaldir(TVeritabani &vt)
{
    sessizCalistir(vt,
                   {"DROP TRIGGER TG_PEL_UCRET_TANIMLARI_UCRET_ID", "DROP SEQUENCE PEL_UCRET_TANIMLARI_UCRET_ID_AI"});
}

void isletmeTevkifatKodlariniDuzelt(TVeritabani &vt)
{
    durum("İşletme Hesap Planı Tevkifat Kodları Düzeltiliyor...");
    calistir(vt, {"UPDATE PEL_ISL_HESAP_PLANI SET KDV_TEVKIFAT_ORANI = '' WHERE KDV_TUR_KODU IS NULL OR "
                  "KDV_TUR_KODU = '' OR KDV_TUR_KODU = '102'"});
}

void bosBelgeTarihleriniDuzelt(TVeritabani &vt)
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

void sonNumaralariAktar(TVeritabani &vt)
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

void sonNumaralariDuzelt161(TVeritabani &vt)
{
    SonNumaralariDuzelt(vt, QString());
}

void kasaTarihDuzeltmesi(TVeritabani &vt)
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

void dbsGuidleriniOlustur(TVeritabani &vt)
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

void isletmeToplamlariniHesapla(TVeritabani &vt)
{
    durum("Hzfqccl qjlcmlu için Toplam sütunları yeniden hesaplanıyor...");
    sessizCalistir(vt, {"UPDATE PEL_ISL_FIS SET BRUT = COALESCE(TUTAR, 0) + COALESCE(KDV, 0) - COALESCE(STOPAJ, 0)"});
    durum("İşletme fiş listesi Tutar sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("TUTAR")});
    durum("İşletme fiş listesi KDV sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("KDV")});
    durum("İşletme fiş listesi Stopaj sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("STOPAJ")});
}

void issizlikIsverenKodlariniKopyala(TVeritabani &vt)
{
    durum("Bordro entegrasyonu için \"İşsizlik İşveren Payı\" kodları kopyalanıyor...");
    sessizCalistir(vt, {"UPDATE PEL_MUHTASAR_TANIMLARI SET HESAP_KODU_ISSIZLIK_ISV = HESAP_KODU_SSK_ISVEREN"});
}

void isletmeBrutToplaminiHesapla(TVeritabani &vt)
{
    durum("İşletme fiş listesi Toplam sütunu yeniden hesaplanıyor...");
    sessizCalistir(vt, {listeToplami("BRUT")});
}

void dbsBelgeTurleriniGuncelle(TVeritabani &vt)
{
    durum("Defter beyan sistemi belge türleri güncelleniyor..");
    calistir(vt, dbsBelgeTurleriKomutlari());
}

void dbsSistemVarliklariniDuzenle(TVeritabani &vt)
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

} // namespace

void SonNumaralariDuzelt(TVeritabani &vt, const QString &firmaKodu)
{
    if (firmaKodu.isEmpty())
        durum("Son kayıt numaraları düzeltiliyor...");
    durum("Personel ID'ler düzeltiliyor..");
    enBuyukleriYaz(vt, "PEL_PERSONEL_LISTESI", "PERSONEL_ID", "PERSONEL_ID", firmaKodu);
    durum("Personel Birey ID'ler düzeltiliyor..");
    enBuyukleriYaz(vt, "PEL_PERSONEL_AILE_BIREY", "BIREY_ID", "PERSONEL_A_BIREY_ID", firmaKodu);
    durum("Referans numaraları düzeltiliyor..");
    enBuyukleriYaz(vt, "GNL_NUMARALAR", "REF_NO_GENEL", "REF_NO_GENEL", firmaKodu);
    durum("Ofis yönetimi referansları düzeltiliyor..");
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
    durum("Atık referanslar düzeltiliyor..");
    vt.Calistir("UPDATE GNL_NUMARALAR SET PERSONEL_ID = NULL, PERSONEL_A_BIREY_ID = NULL, REF_NO_GENEL = NULL, "
                "REF_NO_OFIS = NULL WHERE YIL > 0",
                &tr);
    tr.Commit();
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
        {29, false, "OnayliDefterDonemleriniGuncelle", onayliDefterDonemleriniGuncelle},
        {29, false, "ModulIsaretleriniDuzelt", modulIsaretleriniDuzelt},
        {29, false, "BeyannameModulunuEkle", beyannameModulunuEkle},
        {29, false, "GecersizFirmaBilgileriniTemizle", gecersizFirmaBilgileriniTemizle},
        {29, true, "SabitBelgeTurleriniEkle", sabitBelgeTurleriniEkle},
        {115, false, "KarakterSetiniDonustur", karakterSetiniDonustur},
        {116, true, "VarsayilanIsTanimlariniYukle", varsayilanIsTanimlariniYukle},
        {133, false, "HesapIslemTurleriniEkle", hesapIslemTurleriniEkle},
        {137, false, "EskiOfisTablolariniKaldir", eskiOfisTablolariniKaldir},
        {143, true, "VarsayilanUcretTanimlariniYukle", varsayilanUcretTanimlariniYukle},
        {149, false, "UcretTanimTetikleyicisiniKaldir", ucretTanimTetikleyicisiniKaldir},
        {151, false, "IsletmeTevkifatKodlariniDuzelt", isletmeTevkifatKodlariniDuzelt},
        {154, false, "BosBelgeTarihleriniDuzelt", bosBelgeTarihleriniDuzelt},
        {161, false, "SonNumaralariDuzelt", sonNumaralariDuzelt161},
        {167, true, "OfisOdemeTurleriniYukle", ofisOdemeTurleriniYukle},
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

void VeriSurumuAdimlariniCalistir(TVeritabani &vt, int oncekiSurum)
{
    for (const TVeriSurumuAdimi &a : VeriSurumuAdimlari())
        if (VeriSurumuAdimiCalismali(oncekiSurum, a.Surum, a.HerZaman))
            a.Calistir(vt);
}
