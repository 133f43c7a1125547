#include "declarations/beyanname/CalismaKaydi.h"

#include "database/AlanNumaralari.h"
#include "database/FbHata.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

using namespace Qt::StringLiterals;

TVeritabani *CalismaVeritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    return vt;
}

QStringList CalismaOkumaParametreleri()
{
    return {u"read"_s, u"rec_version"_s, u"read_committed"_s};
}

QString AlanNoSutunu(const QString &tablo, int alanNo)
{
    const TFirebirdFieldInfo b = AlanNoBilgisi(VarsayilanVeriTasarimi, tablo, alanNo);
    if (b.FieldName.isEmpty())
        throw TVeritabaniHatasi(u"%1 tablosunda %2 numaralı alan yok."_s.arg(tablo).arg(alanNo));
    return b.FieldName;
}

void FirmaYiliBagla(TSorgu &s, const QString &firma, int yil)
{
    s.ParamByName(u"FIRMA"_s).SetValue(firma);
    s.ParamByName(u"YIL"_s).SetValue(yil);
}

QList<QVariant> FirmaYiliIlkSatiri(TSorgu &s, const QString &tablo, const QStringList &sutunlar, const QString &firma,
                                   int yil)
{
    s.SetSQL(u"SELECT FIRST 1 %1 FROM %2 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s.arg(sutunlar.join(u", "_s),
                                                                                                 tablo));
    FirmaYiliBagla(s, firma, yil);
    s.ExecQuery();
    QList<QVariant> l;
    if (!s.Eof())
        for (int i = 0; i < sutunlar.size(); ++i)
            l << s.Value(i);
    s.Close();
    return l;
}

void SatiriGuncelleVeyaEkle(TSorgu &s, const QString &tablo, const TSutunDegerleri &anahtarlar,
                            const TSutunDegerleri &degerler)
{
    QStringList kosul;
    for (int i = 0; i < anahtarlar.size(); ++i)
        kosul << u"%1=:A%2"_s.arg(anahtarlar[i].first).arg(i);
    const auto anahtarlariBagla = [&] {
        for (int i = 0; i < anahtarlar.size(); ++i)
            s.ParamByName(u"A%1"_s.arg(i)).SetValue(anahtarlar[i].second);
    };
    s.SetSQL(u"SELECT FIRST 1 ID FROM %1 WHERE %2 ORDER BY ID"_s.arg(tablo, kosul.join(u" AND "_s)));
    anahtarlariBagla();
    s.ExecQuery();
    const QVariant id = s.Eof() ? QVariant() : s.Value(0);
    s.Close();

    QStringList parcalar;
    for (int i = 0; i < degerler.size(); ++i)
        parcalar << u"%1=:P%2"_s.arg(degerler[i].first).arg(i);
    if (id.isValid()) {
        s.SetSQL(u"UPDATE %1 SET %2 WHERE ID=:ID"_s.arg(tablo, parcalar.join(u", "_s)));
        s.ParamByName(u"ID"_s).SetValue(id);
    } else {
        QStringList adlar, yerler;
        for (int i = 0; i < anahtarlar.size(); ++i) {
            adlar << anahtarlar[i].first;
            yerler << u":A%1"_s.arg(i);
        }
        for (int i = 0; i < degerler.size(); ++i) {
            adlar << degerler[i].first;
            yerler << u":P%1"_s.arg(i);
        }
        s.SetSQL(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, adlar.join(u", "_s), yerler.join(u", "_s)));
        anahtarlariBagla();
    }
    for (int i = 0; i < degerler.size(); ++i)
        s.ParamByName(u"P%1"_s.arg(i)).SetValue(degerler[i].second);
    s.ExecQuery();
    s.Close();
}

int FirmaYiliSatirlariniGuncelle(TSorgu &s, const QString &tablo, const TSutunDegerleri &degerler, const QString &firma,
                                 int yil)
{
    QStringList parcalar;
    for (int i = 0; i < degerler.size(); ++i)
        parcalar << u"%1=:P%2"_s.arg(degerler[i].first).arg(i);
    s.SetSQL(u"UPDATE %1 SET %2 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s.arg(tablo, parcalar.join(u", "_s)));
    FirmaYiliBagla(s, firma, yil);
    for (int i = 0; i < degerler.size(); ++i)
        s.ParamByName(u"P%1"_s.arg(i)).SetValue(degerler[i].second);
    s.ExecQuery();
    const int n = s.RowsAffected();
    s.Close();
    return n;
}
