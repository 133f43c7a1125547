#include "shell/VarsayilanKayitlar.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ProgramKlasorleri.h"
#include "common/xml/XmlBelge.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VeriTasarimi.h"
#include "shell/GizliDepo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUuid>
#include <cmath>

namespace {

struct TBelgeTuru
{
    int Kod;
    const char *Adi;
    int KdvBelgeTuru;
    const char *DbsGider;
    const char *DbsGelir;
};

const TBelgeTuru kStandartBelgeTurleri[] = {
    {1, "Fatura", 1, "1", "1"},
    {2, "Çek", 0, nullptr, nullptr},
    {3, "Senet", 0, nullptr, nullptr},
    {4, "Makbuz", 0, nullptr, nullptr},
    {5, "Gider Pusulası", 0, "5", nullptr},
    {6, "Serbest Meslek Makbuzu", 6, "4", "4"},
    {7, "Müstahsil Makbuzu", 0, "6", nullptr},
    {8, "Y.Kasa Fişi", 0, "2", nullptr},
    {9, "Z.Raporu", 0, nullptr, "2"},
    {10, "Navlun", 0, nullptr, nullptr},
    {11, "Verilen Sipariş", 0, nullptr, nullptr},
    {12, "Alınan Sipariş", 0, nullptr, nullptr},
    {13, "Sigorta Poliçesi", 0, nullptr, nullptr},
    {14, "Bilet", 0, nullptr, nullptr},
    {15, "Dekont", 0, nullptr, nullptr},
    {16, "Ücret Bordrosu", 0, "8", nullptr},
    {17, "Kira Kontratı", 0, "8", nullptr},
    {18, "Tahakkuk", 0, nullptr, nullptr},
    {19, "Gümrük Beyannamesi", 0, nullptr, nullptr},
    {20, "Perakende Satış Fişi", 5, "3", "3"},
    {21, "Diğer", 0, "8", "6"},
    {22, "E-Fatura", 2, "9", "7"},
    {23, "E-Arşiv Fatura", 3, "10", "8"},
    {24, "E-Bilet", 4, "18", nullptr},
    {25, "İrsaliyeli Fatura", 7, nullptr, nullptr},
    {26, "Özel Fatura", 8, nullptr, nullptr},
    {27, "Dip Koçanlı Yolcu Taşıma Bileti", 9, nullptr, nullptr},
    {28, "Kıymetli Maden Satım Belgesi", 10, nullptr, nullptr},
    {29, "Döviz ve Maden Satım Belgesi", 11, nullptr, nullptr},
    {30, "Döviz ve Kıymetli Maden Satım Belgesi", 12, nullptr, nullptr},
    {31, "Noter Makbuzu", 13, nullptr, nullptr},
    {32, "Döner Sermaye Alındı Belgesi", 14, nullptr, nullptr},
    {33, "Dip Koçanlı Olmayan Yolcu Taşıma Biletleri", 15, nullptr, nullptr},
    {34, "Tahsilat Alındı Belgesi", 16, nullptr, nullptr},
};

QVariant metinYaDaBos(const char *m)
{
    return m ? QVariant(QString::fromUtf8(m)) : QVariant();
}

bool belgeKoduVar(TVeritabani &vt, TTransaction &tr, const QString &firmaKodu, int yil, int kod)
{
    TSorgu s(&vt, &tr);
    s.SetSQL("SELECT FIRST 1 ID FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK AND YIL = :YIL "
             "AND BELGE_KODU = :KOD");
    s.ParamByName("FK").SetValue(firmaKodu);
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("KOD").SetValue(kod);
    s.ExecQuery();
    return !s.Eof();
}

void belgeTuruEkle(TVeritabani &vt, TTransaction &tr, const QString &firmaKodu, int yil, int kod, const QString &adi,
                   int belgeTuru, int kdvBelgeTuru, const QVariant &gider, const QVariant &gelir)
{
    TSorgu s(&vt, &tr);
    s.SetSQL("INSERT INTO PEL_MUH_BELGE_TURLERI (BELGE_KODU, YIL, FIRMA_KODU, BELGE_ADI, BELGE_TURU, KDV_BELGE_TURU, "
             "DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU) VALUES (:KOD, :YIL, :FK, :ADI, :TUR, :KDV, :GIDER, :GELIR)");
    s.ParamByName("KOD").SetValue(kod);
    s.ParamByName("YIL").SetValue(yil);
    s.ParamByName("FK").SetValue(firmaKodu);
    s.ParamByName("ADI").SetValue(adi.left(50));
    s.ParamByName("TUR").SetValue(belgeTuru);
    s.ParamByName("KDV").SetValue(kdvBelgeTuru);
    s.ParamByName("GIDER").SetValue(gider);
    s.ParamByName("GELIR").SetValue(gelir);
    s.ExecQuery();
}

// ---- Default rows from XML ----

bool tamsayiOku(const QString &metin, qint64 enKucuk, qint64 enBuyuk, QVariant &deger)
{
    qint64 x = 0;
    if (!KatiTamsayiOku(metin.trimmed(), x) || x < enKucuk || x > enBuyuk)
        return false;
    deger = x;
    return true;
}

// The files are ours and write "."; a value typed with the program's own decimal sign is taken too.
bool reelOku(const QString &metin, double sinir, QVariant &deger)
{
    double x = 0;
    const QString t = metin.trimmed();
    if (!KatiReelOku(t, x, u'.') && !KatiReelOku(t, x))
        return false;
    if (!std::isfinite(x) || (sinir > 0 && std::fabs(x) >= sinir))
        return false;
    deger = x;
    return true;
}

bool paraOku(const QString &metin, double sinir, QVariant &deger)
{
    Currency c;
    const QString t = metin.trimmed();
    if (!KatiParaBirimiOku(t, c, u'.') && !KatiParaBirimiOku(t, c))
        return false;
    if (std::fabs(c.Ondalik()) >= sinir)
        return false;
    deger = QVariant::fromValue(c);
    return true;
}

bool mantiksalOku(const QString &metin, TBooleanTipi tip, QVariant &deger)
{
    const QString t = metin.trimmed().toUpper();
    bool dogru;
    if (t == u"1" || t == u"T" || t == u"TRUE" || t == u"E" || t == u"EVET")
        dogru = true;
    else if (t == u"0" || t == u"F" || t == u"FALSE" || t == u"H" || t == QStringLiteral("HAYIR"))
        dogru = false;
    else
        return false;
    deger = tip == btString ? QVariant(QString(dogru ? u'T' : u'F')) : QVariant(dogru ? 1 : 0);
    return true;
}

// The text of a field element as a value its column takes; false when it does not convert or does not fit, so
// that the field is left out rather than failing the whole row.
bool alanDegeri(const TFirebirdFieldDef &alan, TBooleanTipi booleanTipi, const QString &metin, QVariant &deger)
{
    switch (alan.DataType) {
    case fbtString:
    case fbtWideString:
        if (alan.Size > 0 && metin.size() > alan.Size)
            return false;
        deger = metin;
        return true;
    case fbtFixedChar:
    case fbtByte:
        if (metin.size() > 1)
            return false;
        deger = metin;
        return true;
    case fbtMemo:
    case fbtFmtMemo:
        deger = metin;
        return true;
    case fbtSmallint:
        return tamsayiOku(metin, -32768, 32767, deger);
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
        return tamsayiOku(metin, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), deger);
    case fbtLargeint:
        return tamsayiOku(metin, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), deger);
    case fbtBoolean:
        return mantiksalOku(metin, booleanTipi, deger);
    case fbtFloat:
        return reelOku(metin, 1e9, deger); // DECIMAL(18,9)
    case fbtDecimal:
        return reelOku(metin, std::pow(10.0, qMax(0, alan.Size - alan.Precision)), deger);
    case fbtDouble:
        return reelOku(metin, 0, deger);
    case fbtCurrency:
        return paraOku(metin, 1e14, deger); // DECIMAL(18,4)
    case fbtSmallCurrency:
        return paraOku(metin, 1e8, deger); // DECIMAL(10,2)
    case fbtDate: {
        const QString t = metin.trimmed();
        QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid())
            d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            return false;
        deger = d;
        return true;
    }
    case fbtTime: {
        const QTime z = QTime::fromString(metin.trimmed(), Qt::ISODate);
        if (!z.isValid())
            return false;
        deger = z;
        return true;
    }
    case fbtDateTime:
    case fbtTimeStamp: {
        const QString t = metin.trimmed();
        QDateTime z = QDateTime::fromString(t, Qt::ISODate);
        if (!z.isValid()) {
            const QDate d = QDate::fromString(t, Qt::ISODate);
            if (d.isValid())
                z = QDateTime(d, QTime(0, 0));
        }
        if (!z.isValid())
            return false;
        deger = z;
        return true;
    }
    case fbtGuid: {
        const QUuid g(metin.trimmed());
        if (g.isNull())
            return false;
        deger = g;
        return true;
    }
    default:
        return false; // binary and other kinds have no text form in these files
    }
}

bool xmlBildirimiVar(const QByteArray &veri)
{
    const qsizetype bas = veri.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    return veri.mid(bas, 5) == "<?xml";
}

} // namespace

void BelgeTurleriniOlustur(TVeritabani &vt, const QString &FirmaKodu, int Yil, int Mod)
{
    TTransaction tr(&vt, {"write", "nowait", "rec_version", "read_committed"});
    tr.StartTransaction();
    try {
        BelgeTurleriniOlustur(vt, tr, FirmaKodu, Yil, Mod);
        tr.Commit();
    } catch (...) {
        tr.SessizGeriAl();
        throw;
    }
}

void BelgeTurleriniOlustur(TVeritabani &vt, TTransaction &tr, const QString &FirmaKodu, int Yil, int Mod)
{
    const bool temelVar = belgeKoduVar(vt, tr, FirmaKodu, Yil, 1);
    const bool elektronikVar = belgeKoduVar(vt, tr, FirmaKodu, Yil, 22);
    if (temelVar && elektronikVar)
        return;
    for (const TBelgeTuru &b : kStandartBelgeTurleri) {
        if ((b.Kod < 22 && temelVar) || (b.Kod >= 22 && elektronikVar))
            continue;
        belgeTuruEkle(vt, tr, FirmaKodu, Yil, b.Kod, QString::fromUtf8(b.Adi), b.Kod, b.KdvBelgeTuru,
                      metinYaDaBos(b.DbsGider), metinYaDaBos(b.DbsGelir));
    }

    if (!temelVar) {
        // Names typed as "Diğer" in voucher lines become kinds of their own.
        QList<QVariant> metinler;
        {
            TSorgu s(&vt, &tr);
            s.SetSQL("SELECT BELGE_TURU_DIGER_ACIKLAMA FROM PEL_MUH_FIS WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK "
                     "AND YIL = :YIL AND BELGE_TURU = 21 GROUP BY BELGE_TURU_DIGER_ACIKLAMA");
            s.ParamByName("FK").SetValue(FirmaKodu);
            s.ParamByName("YIL").SetValue(Yil);
            for (s.ExecQuery(); !s.Eof(); s.Next())
                metinler << s.Value(0);
        }
        for (const QVariant &m : metinler) {
            int kod = 1;
            {
                TSorgu s(&vt, &tr);
                s.SetSQL("SELECT COALESCE(MAX(BELGE_KODU), 0) + 1 FROM PEL_MUH_BELGE_TURLERI "
                         "WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK AND YIL = :YIL");
                s.ParamByName("FK").SetValue(FirmaKodu);
                s.ParamByName("YIL").SetValue(Yil);
                s.ExecQuery();
                kod = s.Value(0).toInt();
            }
            if (kod < 100)
                kod += 99;
            const QString metin = m.toString();
            belgeTuruEkle(vt, tr, FirmaKodu, Yil, kod, metin.trimmed().isEmpty() ? "Diğer" : metin.trimmed(), 21, 0,
                          QVariant(), QVariant());
            TSorgu u(&vt, &tr);
            u.SetSQL("UPDATE PEL_MUH_FIS SET BELGE_TURU = :KOD WHERE FIRMA_KODU IS NOT DISTINCT FROM :FK AND "
                     "YIL = :YIL AND BELGE_TURU = 21 AND COALESCE(BELGE_TURU_DIGER_ACIKLAMA, '') = :METIN");
            u.ParamByName("KOD").SetValue(kod);
            u.ParamByName("FK").SetValue(FirmaKodu);
            u.ParamByName("YIL").SetValue(Yil);
            u.ParamByName("METIN").SetValue(metin);
            u.ExecQuery();
        }
    }

    if (Mod == 164) {
        for (const int kod : {1, 6, 20}) {
            TSorgu u(&vt, &tr);
            u.SetSQL("UPDATE PEL_MUH_BELGE_TURLERI SET KDV_BELGE_TURU = :KDV WHERE BELGE_KODU = :KOD");
            u.ParamByName("KDV").SetValue(kod == 20 ? 5 : kod);
            u.ParamByName("KOD").SetValue(kod);
            u.ExecQuery();
        }
    }
}

void SabitBelgeTurleriniEkle(TVeritabani &vt, int Mod, const std::function<void(const QString &)> &durum)
{
    const QString baslik = QStringLiteral("Sabit Belge Türleri Ekleniyor...");
    if (durum)
        durum(baslik);
    QList<QPair<QString, int>> firmalar;
    {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL("SELECT FIRMA_KODU, YIL FROM GNL_FIRMA_LISTESI");
        for (s.ExecQuery(); !s.Eof(); s.Next())
            firmalar << qMakePair(s.Value(0).toString(), s.Value(1).toInt());
    }
    for (int i = 0; i < firmalar.size(); ++i) {
        if (durum)
            durum(baslik + '\n' + QStringLiteral("%1/%2").arg(i + 1).arg(firmalar.size()));
        BelgeTurleriniOlustur(vt, firmalar[i].first, firmalar[i].second, Mod);
    }
}

QString VarsayilanKaynakDosyasi(const QString &ad)
{
    return QDir(ProgramVeriKlasoru()).filePath(QStringLiteral("Kaynaklar/") + ad);
}

namespace {

// The file read and parsed; false for a missing file. Its table elements in tablolar, and whether it carried the
// declaration.
bool xmlDosyasiOku(const QString &DosyaAdi, TXmlBelge &belge, bool &bildirimVar)
{
    if (!QFileInfo(DosyaAdi).isFile())
        return false;
    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly))
        throw TXmlHatasi(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(DosyaAdi, dosya.errorString()));
    QByteArray veri;
    QString hata;
    if (!SinirliOku(dosya, DosyaAdi, veri, hata))
        throw TXmlHatasi(hata);
    bildirimVar = xmlBildirimiVar(veri);
    try {
        // A file without a declaration is read as the files are written: ISO-8859-9.
        belge.LoadFromBytes(veri, bildirimVar ? QString() : QStringLiteral("ISO-8859-9"));
    } catch (const TXmlHatasi &h) {
        throw TXmlHatasi(QStringLiteral("\"%1\" varsayılan kayıt dosyası bozuk, hiçbir kayıt aktarılmadı (satır %2, "
                                        "sütun %3): %4")
                             .arg(QFileInfo(DosyaAdi).fileName())
                             .arg(h.Satir())
                             .arg(h.Sutun())
                             .arg(h.Metin()),
                         h.Satir(), h.Sutun());
    }
    return true;
}

TVeriTAsarimi &varsayilanTasarim()
{
    TVeriTAsarimi *tasarim = VarsayilanVeriTasarimi;
    if (!tasarim || !tasarim->DefaultDatabase)
        throw TVeritabaniHatasi(
            QStringLiteral("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış."));
    return *tasarim;
}

// Whether the table has no row (of the firm and year where it has those columns) as the transaction sees it.
bool islemdeTabloBos(TVeritabani &vt, TTransaction &tr, const QString &tablo, const QString &firmaKodu, int yil)
{
    QString sql = QStringLiteral("SELECT FIRST 1 1 FROM ") + tablo + QStringLiteral(" WHERE 1=1");
    if (!firmaKodu.isEmpty())
        sql += QStringLiteral(" AND FIRMA_KODU = :FK");
    if (yil > 0)
        sql += QStringLiteral(" AND YIL = :YIL");
    TSorgu s(&vt, &tr);
    s.SetSQL(sql);
    if (!firmaKodu.isEmpty())
        s.ParamByName(QStringLiteral("FK")).SetValue(firmaKodu);
    if (yil > 0)
        s.ParamByName(QStringLiteral("YIL")).SetValue(yil);
    s.ExecQuery();
    return s.Eof();
}

} // namespace

bool XmlKayitlariniAktar(const QString &DosyaAdi, const QString &FirmaKodu, int Yil, bool SadeceBosTablolara)
{
    if (!QFileInfo(DosyaAdi).isFile())
        return false;
    TVeritabani &vt = *varsayilanTasarim().DefaultDatabase;
    TTransaction tr(&vt, {"write", "nowait", "rec_version", "read_committed"});
    tr.StartTransaction();
    try {
        const bool sonuc = XmlKayitlariniAktar(vt, tr, DosyaAdi, FirmaKodu, Yil, SadeceBosTablolara);
        tr.Commit();
        return sonuc;
    } catch (...) {
        tr.SessizGeriAl();
        throw;
    }
}

bool XmlKayitlariniAktar(TVeritabani &vt, TTransaction &tr, const QString &DosyaAdi, const QString &FirmaKodu, int Yil,
                         bool SadeceBosTablolara)
{
    TXmlBelge belge;
    bool bildirimVar = false;
    if (!xmlDosyasiOku(DosyaAdi, belge, bildirimVar))
        return false;
    // The declaration counts as a top-level node, as it does in the files we write.
    const QList<TXmlDugum> tablolar = belge.ChildNodes();
    if ((bildirimVar ? 1 : 0) + tablolar.size() < 2)
        return false;

    TVeriTAsarimi &tasarim = varsayilanTasarim();
    bool sonuc = false;
    for (const TXmlDugum &tabloDugumu : tablolar) {
        const TXmlDugum kayitlar = tabloDugumu.FindNode(QStringLiteral("kayitlar"));
        if (!kayitlar)
            continue;
        sonuc = true;
        // Only names of the schema reach a statement; a table the program does not have is passed over.
        const TFirebirdTableCreator *tablo = tasarim.TabloBul(tabloDugumu.NodeName());
        if (!tablo)
            continue;
        const QString tabloAdi = tablo->TableName;
        const bool firmaAlaniVar = tablo->FieldDefs.Bul(QStringLiteral("FIRMA_KODU")) != nullptr;
        const bool yilAlaniVar = tablo->FieldDefs.Bul(QStringLiteral("YIL")) != nullptr;
        // rows this file wrote earlier are seen by the transaction, so a table it filled is no longer empty
        if (SadeceBosTablolara && !islemdeTabloBos(vt, tr, tabloAdi, firmaAlaniVar ? FirmaKodu : QString(),
                                                   yilAlaniVar && Yil > 0 ? Yil : -1))
            continue;

        const QList<TXmlDugum> kayitListesi = kayitlar.ChildNodes();
        if (kayitListesi.isEmpty())
            continue;
        // Every column of the table, as the program's inserts write them: one the file does not give is NULL.
        QStringList alanlar;
        for (int i = 0; i < tablo->FieldDefs.Count(); ++i)
            alanlar << tablo->FieldDefs[i]->Name;
        QStringList parametreler;
        for (int i = 0; i < alanlar.size(); ++i)
            parametreler << QStringLiteral(":P%1").arg(i);
        TSorgu s(&vt, &tr);
        s.SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(tabloAdi, alanlar.join(QStringLiteral(", ")), parametreler.join(QStringLiteral(", "))));
        for (const TXmlDugum &kayit : kayitListesi) {
            QList<QVariant> degerler(alanlar.size());
            for (const TXmlDugum &alanDugumu : kayit.ChildNodes()) {
                const TFirebirdFieldDef *alan = tablo->FieldDefs.Bul(alanDugumu.NodeName());
                if (!alan)
                    continue;
                QVariant deger;
                if (alanDegeri(*alan, tasarim.BooleanTipi, alanDugumu.Text(), deger))
                    degerler[alanlar.indexOf(alan->Name)] = deger;
            }
            if (!FirmaKodu.isEmpty() && firmaAlaniVar)
                degerler[alanlar.indexOf(QStringLiteral("FIRMA_KODU"))] = FirmaKodu;
            if (Yil > 0 && yilAlaniVar)
                degerler[alanlar.indexOf(QStringLiteral("YIL"))] = Yil;
            for (int i = 0; i < alanlar.size(); ++i)
                s.ParamByName(QStringLiteral("P%1").arg(i)).SetValue(degerler.at(i));
            s.ExecQuery();
            s.Close();
        }
    }
    return sonuc;
}

QString VarsayilanYoneticiParolasi()
{
    return KurulumSirriOku(QStringLiteral("Veritabani/VarsayilanYoneticiParolasi"));
}

void VarsayilanYoneticiOlustur()
{
    const QString parola = VarsayilanYoneticiParolasi();
    TKullaniciBilgisi kullanici;
    TSonCalisilanBilgisi sonCalisilan;
    YoneticiKullanicisiEkle(kullanici, sonCalisilan, QStringLiteral("yönetici"), true, parola);
}

bool VarsayilanYoneticiKayitlariVar(TVeritabani &vt)
{
    try {
        TSorgu s(&vt, vt.DefaultTransaction());
        s.SetSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE WHERE EXISTS (SELECT 1 FROM YON_REF_NO) AND EXISTS "
                                "(SELECT 1 FROM YON_KULLANICILAR WHERE KULLANICI_KODU = :KOD) AND EXISTS (SELECT 1 "
                                "FROM YON_KULLANICI_GRUPLARI)"));
        s.ParamByName(QStringLiteral("KOD")).SetValue(QStringLiteral("yönetici"));
        s.ExecQuery();
        return !s.Eof();
    } catch (const TVeritabaniHatasi &) {
        return false;
    }
}
