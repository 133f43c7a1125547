#include "declarations/kdvbeyan/KDVBeyanKaydi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    return vt;
}

QStringList okuma()
{
    return {u"read"_s, u"rec_version"_s, u"read_committed"_s};
}

void kapsam(TSorgu &s, const QString &firma, qint32 yil)
{
    s.ParamByName(u"FIRMA"_s).SetValue(firma);
    s.ParamByName(u"YIL"_s).SetValue(yil);
}

QVariant firmaAlaniOku(const QString &firma, qint32 yil, const QString &sutun)
{
    TVeritabani *vt = veritabani();
    TTransaction t(vt, okuma());
    TSorgu s(vt, &t);
    s.SetSQL(
        u"SELECT FIRST 1 %1 FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL ORDER BY ID"_s.arg(sutun));
    kapsam(s, firma, yil);
    s.ExecQuery();
    const QVariant v = s.Eof() ? QVariant() : s.Value(0);
    s.Close();
    t.Commit();
    return v;
}

void firmaAlanlariniYaz(const QString &firma, qint32 yil, const QList<QPair<QString, QVariant>> &degerler)
{
    TVeritabani *vt = veritabani();
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu s(vt, &t);
        QStringList parcalar;
        for (int i = 0; i < degerler.size(); ++i)
            parcalar << u"%1=:P%2"_s.arg(degerler[i].first).arg(i);
        s.SetSQL(
            u"UPDATE PEL_FIRMA_BILGILERI SET %1 WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s.arg(parcalar.join(u", "_s)));
        kapsam(s, firma, yil);
        for (int i = 0; i < degerler.size(); ++i)
            s.ParamByName(u"P%1"_s.arg(i)).SetValue(degerler[i].second);
        s.ExecQuery();
        const int n = s.RowsAffected();
        s.Close();
        if (n == 0)
            throw TVeritabaniHatasi(u"Firma bilgileri bulunamadı: %1 / %2"_s.arg(firma).arg(yil));
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

} // namespace

int KDVBeyanKayitAnahtari(bool ucAylik, int kalem)
{
    if (kalem < 0 || kalem >= (ucAylik ? 4 : 12))
        return 0;
    return kalem + 1;
}

int KDVBeyanModelDonemi(bool ucAylik, int kalem)
{
    const int k = KDVBeyanKayitAnahtari(ucAylik, kalem);
    return ucAylik ? k * 3 : k;
}

TBeyannameAnahtari KDVBeyanRegisterAnahtari(bool ucAylik, int kalem)
{
    return BeyannameAnahtari(btKDV1, ucAylik ? bdt3Aylik : bdtAylik, KDVBeyanKayitAnahtari(ucAylik, kalem),
                             ucAylik ? TDonemBicimi::CeyrekNo : TDonemBicimi::Ay);
}

QString KDVDonemTutari(Currency tutar, int yil, int modelDonemi)
{
    // December 2004 was already declared in the new lira's kuruş
    const int paraYili = yil == 2004 && modelDonemi == 12 ? 2005 : yil;
    return ParaMetni(tutar, paraYili, {true, false});
}

Currency KDVKutuTutari(const QString &metin)
{
    QString t = metin.trimmed();
    t.remove(u' ');
    Currency c;
    if (t.isEmpty() || !ParaMetniOku(t, c))
        return MetniReeleCevirAyracli(t);
    return c;
}

TKDVFarkUyarisi KDVFarkUyarisi(const QString &kutuMetni)
{
    const Currency fark = KDVKutuTutari(kutuMetni);
    // the tolerance lies on the negative side only
    if (fark < -Currency::HamDegerden(300))
        return TKDVFarkUyarisi::Mavi;
    if (fark > Currency())
        return TKDVFarkUyarisi::Kirmizi;
    return TKDVFarkUyarisi::Sessiz;
}

QString KDVBeyanEdilecekAdetMetni(int otomatik, int kullanici)
{
    const int n = kullanici != 0 ? kullanici : otomatik;
    return n == 0 ? QString() : TamsayiyiGrupluYaz(n);
}

void KDVBeyanKaydiniYaz(const QString &firma, qint32 yil, const TKDVBeyanKaydi &k)
{
    if (k.Donem < 1 || k.Donem > 12)
        throw std::invalid_argument("KDV beyannamesi dönemi geçerli değil.");
    QList<QPair<QString, QVariant>> d;
    d << qMakePair(u"IADEISTEMIYORUM"_s, QVariant(k.IadeIstemiyorum ? 1 : 0));
    for (int i = 0; i < 5; ++i)
        d << qMakePair(u"TABLO7KDV%1"_s.arg(i + 1), QVariant::fromValue(k.Tablo7[i]));
    for (int i = 0; i < 5; ++i)
        d << qMakePair(u"TABLO8KDV%1"_s.arg(i + 1), QVariant::fromValue(k.Tablo8[i]));
    for (int i = 0; i < 2; ++i)
        d << qMakePair(u"TABLO10KDV%1"_s.arg(i + 1), QVariant::fromValue(k.Tablo10[i]));
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
        d << qMakePair(KDVBelgeAdediSutunlari().at(i), QVariant(k.Adetler[i]));

    TVeritabani *vt = veritabani();
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu s(vt, &t);
        s.SetSQL(
            u"SELECT FIRST 1 ID FROM PEL_BYN_KDV WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL AND DONEM=:DONEM ORDER BY ID"_s);
        kapsam(s, firma, yil);
        s.ParamByName(u"DONEM"_s).SetValue(k.Donem);
        s.ExecQuery();
        const QVariant id = s.Eof() ? QVariant() : s.Value(0);
        s.Close();
        QStringList parcalar, adlar, parametreler;
        for (int i = 0; i < d.size(); ++i) {
            parcalar << u"%1=:P%2"_s.arg(d[i].first).arg(i);
            adlar << d[i].first;
            parametreler << u":P%1"_s.arg(i);
        }
        if (id.isValid()) {
            s.SetSQL(u"UPDATE PEL_BYN_KDV SET %1 WHERE ID=:ID"_s.arg(parcalar.join(u", "_s)));
            s.ParamByName(u"ID"_s).SetValue(id);
        } else {
            s.SetSQL(u"INSERT INTO PEL_BYN_KDV (FIRMA_KODU, YIL, DONEM, %1) VALUES (:FIRMA, :YIL, :DONEM, %2)"_s.arg(
                adlar.join(u", "_s), parametreler.join(u", "_s)));
            kapsam(s, firma, yil);
            s.ParamByName(u"DONEM"_s).SetValue(k.Donem);
        }
        for (int i = 0; i < d.size(); ++i)
            s.ParamByName(u"P%1"_s.arg(i)).SetValue(d[i].second);
        s.ExecQuery();
        s.Close();
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

Currency KDVOncekiYilDevredenOku(const QString &firma, qint32 yil)
{
    return VariantParaBirimineCevir(firmaAlaniOku(firma, yil, u"ONCEKI_YILDAN_DEV_KDV"_s));
}

void KDVOncekiYilDevredenYaz(const QString &firma, qint32 yil, Currency tutar)
{
    firmaAlanlariniYaz(firma, yil, {qMakePair(u"ONCEKI_YILDAN_DEV_KDV"_s, QVariant::fromValue(tutar))});
}

std::array<QString, 2> KDVKrediliHesapKodlariOku(const QString &firma, qint32 yil)
{
    return {firmaAlaniOku(firma, yil, u"KDV_BEY_KREDILI_HES_KOD1"_s).toString().trimmed(),
            firmaAlaniOku(firma, yil, u"KDV_BEY_KREDILI_HES_KOD2"_s).toString().trimmed()};
}

void KDVKrediliHesapKodlariYaz(const QString &firma, qint32 yil, const std::array<QString, 2> &kodlar)
{
    firmaAlanlariniYaz(firma, yil,
                       {qMakePair(u"KDV_BEY_KREDILI_HES_KOD1"_s, QVariant(kodlar[0].trimmed())),
                        qMakePair(u"KDV_BEY_KREDILI_HES_KOD2"_s, QVariant(kodlar[1].trimmed()))});
}
