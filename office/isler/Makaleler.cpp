#include "office/isler/Makaleler.h"

#include "common/Cevirmeler_Harf.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"

using namespace Qt::StringLiterals;

namespace {

QString metin(const QVariant &v)
{
    if (v.metaType().id() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

template <typename F> void yazarak(TVeritabani *db, F &&f)
{
    TTransaction *ta = db->DefaultUpdateTransaction();
    try {
        f(ta);
        ta->CommitRetaining();
    } catch (...) {
        ta->SessizGeriAl();
        throw;
    }
}

const QString kListeSutunlari = u"M.ID, M.MAKALE_TIPI, M.UST_MAKALE_ID, M.MAKALE_BASLIK, M.ETIKETLER"_s;

QList<TMakale> listeOku(TSorgu &s)
{
    QList<TMakale> l;
    for (; !s.Eof(); s.Next()) {
        TMakale m;
        m.ID = s.Value(0).toInt();
        m.Tip = s.Value(1).toInt();
        m.UstID = s.Value(2).isNull() ? -1 : s.Value(2).toInt();
        m.Baslik = metin(s.Value(3));
        m.Etiketler = metin(s.Value(4));
        l << m;
    }
    return l;
}

} // namespace

TBilgiBankasi::TBilgiBankasi(TCalismaBaglami baglam, TMakaleOkuyucusu okuyucu)
    : fBaglam(std::move(baglam)), fOkuyucu(std::move(okuyucu))
{
}

QString TBilgiBankasi::erisimKosulu() const
{
    if (fOkuyucu.TumHaklar)
        return u"1 = 1"_s;
    // the group IDs are whole numbers of our own, never typed text
    QStringList gruplar;
    for (qint32 g : fOkuyucu.GrupIDleri)
        gruplar << QString::number(g);
    QString kim = u"Y.KULLANICI_ID = :KULLANICI_ID"_s;
    if (!gruplar.isEmpty())
        kim = u"("_s + kim + u" OR Y.KULLANICI_GRUBU_ID IN ("_s + gruplar.join(u',') + u"))"_s;
    return u"EXISTS (SELECT 1 FROM YON_ICERIK_YETKILERI Y WHERE Y.ICERIK_KODU = 1 AND Y.ICERIK_ID = M.ID AND "_s +
           kim + u" AND Y.DEGER_ERISIM = 0)"_s;
}

QList<TMakale> TBilgiBankasi::Liste() const
{
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT "_s + kListeSutunlari + u" FROM GNL_MAKALE M WHERE "_s + erisimKosulu() +
             u" ORDER BY M.MAKALE_BASLIK, M.ID"_s);
    if (!fOkuyucu.TumHaklar)
        s.ParamByName(u"KULLANICI_ID"_s).SetValue(fOkuyucu.KullaniciID);
    s.ExecQuery();
    return listeOku(s);
}

QList<TMakale> TBilgiBankasi::Ara(const QStringList &terimler, const QString &grup) const
{
    struct TTerim
    {
        QString Metin;
        bool Negatif;
    };
    QList<TTerim> l;
    for (const QString &t : terimler) {
        const bool negatif = t.startsWith(u'-');
        const QString terim = (t.startsWith(u'-') || t.startsWith(u'+') ? t.mid(1) : t).trimmed();
        if (!terim.isEmpty())
            l.append({TurkceBuyukHarfeCevir(terim), negatif});
    }
    if (l.isEmpty())
        return {};
    // The database's UPPER of these columns does not know the Turkish letters (i, ı): the terms are compared here,
    // on the Turkish upper case of both sides, over the rows the reader may see.
    QString sql = u"SELECT "_s + kListeSutunlari + u", M.MAKALE_TXT FROM GNL_MAKALE M WHERE "_s + erisimKosulu();
    if (!grup.trimmed().isEmpty())
        sql += u" AND M.GRUP_ADI = :GRUP"_s;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(sql + u" ORDER BY M.MAKALE_BASLIK, M.ID"_s);
    if (!fOkuyucu.TumHaklar)
        s.ParamByName(u"KULLANICI_ID"_s).SetValue(fOkuyucu.KullaniciID);
    if (!grup.trimmed().isEmpty())
        s.ParamByName(u"GRUP"_s).SetValue(grup.trimmed());
    QList<TMakale> sonuc;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        const QString alanlar[] = {TurkceBuyukHarfeCevir(metin(s.Value(5))), TurkceBuyukHarfeCevir(metin(s.Value(3))),
                                   TurkceBuyukHarfeCevir(metin(s.Value(4)))};
        bool uyar = true;
        for (const TTerim &t : l) {
            bool iceriyor = false;
            for (const QString &a : alanlar)
                iceriyor = iceriyor || a.contains(t.Metin);
            if (iceriyor == t.Negatif) {
                uyar = false;
                break;
            }
        }
        if (!uyar)
            continue;
        TMakale m;
        m.ID = s.Value(0).toInt();
        m.Tip = s.Value(1).toInt();
        m.UstID = s.Value(2).isNull() ? -1 : s.Value(2).toInt();
        m.Baslik = metin(s.Value(3));
        m.Etiketler = metin(s.Value(4));
        sonuc << m;
    }
    return sonuc;
}

std::optional<TMakale> TBilgiBankasi::Oku(qint32 id) const
{
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT M.* FROM GNL_MAKALE M WHERE M.ID = :ID AND "_s + erisimKosulu());
    s.ParamByName(u"ID"_s).SetValue(id);
    if (!fOkuyucu.TumHaklar)
        s.ParamByName(u"KULLANICI_ID"_s).SetValue(fOkuyucu.KullaniciID);
    s.ExecQuery();
    if (s.Eof())
        return std::nullopt;
    TMakale m;
    m.ID = s.FieldByName(u"ID"_s).toInt();
    m.Tip = s.FieldByName(u"MAKALE_TIPI"_s).toInt();
    const QVariant ust = s.FieldByName(u"UST_MAKALE_ID"_s);
    m.UstID = ust.isNull() ? -1 : ust.toInt();
    m.Baslik = metin(s.FieldByName(u"MAKALE_BASLIK"_s));
    m.Rtf = s.FieldByName(u"MAKALE_RTF"_s).toByteArray();
    m.Metin = metin(s.FieldByName(u"MAKALE_TXT"_s));
    m.Etiketler = metin(s.FieldByName(u"ETIKETLER"_s));
    m.OlusturanKod = metin(s.FieldByName(u"OLUSTURMA_KULLANICI_KODU"_s));
    m.OlusturmaZaman = s.FieldByName(u"OLUSTURMA_ZAMAN"_s).toDateTime();
    m.DegistirenKod = metin(s.FieldByName(u"DEGISTIRME_KULLANICI_KODU"_s));
    m.DegistirmeZaman = s.FieldByName(u"DEGISTIRME_ZAMAN"_s).toDateTime();
    m.GrupAdi = metin(s.FieldByName(u"GRUP_ADI"_s));
    m.Guid = s.FieldByName(u"MAKALE_GUID"_s).toUuid();
    return m;
}

qint32 TBilgiBankasi::Ekle(qint32 ustID, const QString &baslik)
{
    qint32 id = 0;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"INSERT INTO GNL_MAKALE (UST_MAKALE_ID, MAKALE_BASLIK, OLUSTURMA_KULLANICI_KODU, OLUSTURMA_ZAMAN) "
                 u"VALUES (:U, :B, :K, :Z) RETURNING ID"_s);
        s.ParamByName(u"U"_s).SetValue(ustID);
        s.ParamByName(u"B"_s).SetValue(baslik.left(100));
        s.ParamByName(u"K"_s).SetValue(fBaglam.KullaniciKodu.left(30));
        s.ParamByName(u"Z"_s).SetValue(QDateTime::currentDateTime());
        s.ExecQuery();
        id = s.Value(0).toInt();
    });
    return id;
}

void TBilgiBankasi::Kaydet(TMakale &m)
{
    const QDateTime simdi = QDateTime::currentDateTime();
    if (m.ID <= 0) {
        m.OlusturanKod = fBaglam.KullaniciKodu;
        m.OlusturmaZaman = simdi;
    }
    m.DegistirenKod = fBaglam.KullaniciKodu;
    m.DegistirmeZaman = simdi;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        if (m.ID <= 0)
            s.SetSQL(u"INSERT INTO GNL_MAKALE (UST_MAKALE_ID, MAKALE_BASLIK, MAKALE_RTF, MAKALE_TXT, ETIKETLER, "
                     u"GRUP_ADI, OLUSTURMA_KULLANICI_KODU, OLUSTURMA_ZAMAN, DEGISTIRME_KULLANICI_KODU, "
                     u"DEGISTIRME_ZAMAN) VALUES (:U, :B, :R, :T, :E, :G, :OK, :OZ, :DK, :DZ) RETURNING ID, MAKALE_GUID"_s);
        else
            s.SetSQL(u"UPDATE GNL_MAKALE SET UST_MAKALE_ID = :U, MAKALE_BASLIK = :B, MAKALE_RTF = :R, MAKALE_TXT = :T, "
                     u"ETIKETLER = :E, GRUP_ADI = :G, OLUSTURMA_KULLANICI_KODU = :OK, OLUSTURMA_ZAMAN = :OZ, "
                     u"DEGISTIRME_KULLANICI_KODU = :DK, DEGISTIRME_ZAMAN = :DZ WHERE ID = :ID "
                     u"RETURNING ID, MAKALE_GUID"_s);
        s.ParamByName(u"U"_s).SetValue(m.UstID);
        s.ParamByName(u"B"_s).SetValue(m.Baslik.left(100));
        s.ParamByName(u"R"_s).SetValue(m.Rtf);
        s.ParamByName(u"T"_s).SetValue(m.Metin);
        s.ParamByName(u"E"_s).SetValue(m.Etiketler.left(150));
        s.ParamByName(u"G"_s).SetValue(m.GrupAdi.left(50));
        s.ParamByName(u"OK"_s).SetValue(m.OlusturanKod.left(30));
        s.ParamByName(u"OZ"_s).SetValue(m.OlusturmaZaman.isValid() ? QVariant(m.OlusturmaZaman) : QVariant());
        s.ParamByName(u"DK"_s).SetValue(m.DegistirenKod.left(30));
        s.ParamByName(u"DZ"_s).SetValue(m.DegistirmeZaman);
        if (m.ID > 0)
            s.ParamByName(u"ID"_s).SetValue(m.ID);
        s.ExecQuery();
        m.ID = s.Value(0).toInt();
        m.Guid = s.Value(1).toUuid();
    });
}

void TBilgiBankasi::YenidenAdlandir(qint32 id, const QString &baslik)
{
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"UPDATE GNL_MAKALE SET MAKALE_BASLIK = :B WHERE ID = :ID"_s);
        s.ParamByName(u"B"_s).SetValue(baslik.left(100));
        s.ParamByName(u"ID"_s).SetValue(id);
        s.ExecQuery();
    });
}

void TBilgiBankasi::Tasi(qint32 id, qint32 yeniUstID)
{
    if (id == yeniUstID)
        return;
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"UPDATE GNL_MAKALE SET UST_MAKALE_ID = :U WHERE ID = :ID"_s);
        s.ParamByName(u"U"_s).SetValue(yeniUstID);
        s.ParamByName(u"ID"_s).SetValue(id);
        s.ExecQuery();
    });
}

void TBilgiBankasi::Sil(const QList<qint32> &idler)
{
    yazarak(fBaglam.Veritabani, [&](TTransaction *ta) {
        // the attachments go with their article
        TSorgu ek(fBaglam.Veritabani, ta);
        ek.SetSQL(u"DELETE FROM GNL_DOSYALAR WHERE TIP = 0 AND DOSYA_GUID = "
                  u"(SELECT MAKALE_GUID FROM GNL_MAKALE WHERE ID = :ID)"_s);
        TSorgu s(fBaglam.Veritabani, ta);
        s.SetSQL(u"DELETE FROM GNL_MAKALE WHERE ID = :ID"_s);
        for (qint32 id : idler) {
            ek.ParamByName(u"ID"_s).SetValue(id);
            ek.ExecQuery();
            s.ParamByName(u"ID"_s).SetValue(id);
            s.ExecQuery();
        }
    });
}

QStringList TBilgiBankasi::Gruplar() const
{
    QStringList l;
    TSorgu s(fBaglam.Veritabani, fBaglam.Veritabani->DefaultTransaction());
    s.SetSQL(u"SELECT DISTINCT GRUP_ADI FROM GNL_MAKALE WHERE GRUP_ADI IS NOT NULL ORDER BY 1"_s);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        if (const QString g = metin(s.Value(0)); !g.trimmed().isEmpty())
            l << g;
    return l;
}
