/*
 * Turns the worksheet's list positions and box texts into record keys, amounts and warnings, and
 * writes the period's row. The conversions hold no state. The carried-over VAT and the slip
 * accounts live in the firm's yearly row instead, reached through two helpers that read one column
 * or update several.
 */
#include "beyanlar/kdvbeyan/KDVBeyanKaydi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "declarations/beyanname/CalismaKaydi.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

const QString kFirmaTablosu = u"PEL_FIRMA_BILGILERI"_s;

// Without a row for the firm and year the result is an invalid QVariant, so the account codes then
// read as empty strings.
QVariant firmaAlaniOku(const QString &firma, qint32 yil, const QString &sutun)
{
    TVeritabani *vt = CalismaVeritabani();
    TTransaction t(vt, CalismaOkumaParametreleri());
    TSorgu s(vt, &t);
    const QList<QVariant> satir = FirmaYiliIlkSatiri(s, kFirmaTablosu, {sutun}, firma, yil);
    t.Commit();
    return satir.isEmpty() ? QVariant() : satir.at(0);
}

void firmaAlanlariniYaz(const QString &firma, qint32 yil, const TSutunDegerleri &degerler)
{
    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        // The firm's row is only updated, not created here. Zero rows touched is raised as an
        // error, since the value would otherwise be lost unnoticed.
        if (FirmaYiliSatirlariniGuncelle(s, kFirmaTablosu, degerler, firma, yil) == 0)
            throw TVeritabaniHatasi(u"Firma bilgileri bulunamadı: %1 / %2"_s.arg(firma).arg(yil));
    });
}

} // namespace

int KDVBeyanKayitAnahtari(bool ucAylik, int kalem)
{
    // An index of -1, which Qt lists use for no selection, also ends as 0.
    if (kalem < 0 || kalem >= (ucAylik ? 4 : 12))
        return 0;
    return kalem + 1;
}

int KDVBeyanModelDonemi(bool ucAylik, int kalem)
{
    const int k = KDVBeyanKayitAnahtari(ucAylik, kalem);
    // Quarter item 2 has key 3 and gives month 9. The key 0 of an item outside the list stays 0
    // after the multiplication.
    return ucAylik ? k * 3 : k;
}

TBeyannameAnahtari KDVBeyanRegisterAnahtari(bool ucAylik, int kalem)
{
    // The register takes the quarter's number and not its last month: item 1 is 2 here, while the
    // model's period is 6.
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
    // Inner spaces are removed before parsing, so "12 500" is tried as "12500". Text the first
    // parser refuses gets a second try with the other one.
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
    // A user count of 0 stands for no entry, so with an automatic 5 the result is 5.
    const int n = kullanici != 0 ? kullanici : otomatik;
    return n == 0 ? QString() : TamsayiyiGrupluYaz(n);
}

void KDVBeyanKaydiniYaz(const QString &firma, qint32 yil, const TKDVBeyanKaydi &k)
{
    // Checked before the database is touched; the 0 that KDVBeyanKayitAnahtari() returns for a bad
    // item is stopped here.
    if (k.Donem < 1 || k.Donem > 12)
        throw std::invalid_argument("KDV beyannamesi dönemi geçerli değil.");
    TSutunDegerleri d;
    d << qMakePair(u"IADEISTEMIYORUM"_s, QVariant(k.IadeIstemiyorum ? 1 : 0));
    for (int i = 0; i < 5; ++i)
        d << qMakePair(u"TABLO7KDV%1"_s.arg(i + 1), QVariant::fromValue(k.Tablo7[i]));
    for (int i = 0; i < 5; ++i)
        d << qMakePair(u"TABLO8KDV%1"_s.arg(i + 1), QVariant::fromValue(k.Tablo8[i]));
    for (int i = 0; i < 2; ++i)
        d << qMakePair(u"TABLO10KDV%1"_s.arg(i + 1), QVariant::fromValue(k.Tablo10[i]));
    // Counts and column names are paired by index, so both must keep the same order of document
    // types.
    for (int i = 0; i < kKDVBelgeTuruSayisi; ++i)
        d << qMakePair(KDVBelgeAdediSutunlari().at(i), QVariant(k.Adetler[i]));

    TekIslemdeYaz([&](TVeritabani *vt, TTransaction &t) {
        TSorgu s(vt, &t);
        SatiriGuncelleVeyaEkle(s, u"PEL_BYN_KDV"_s, {{u"FIRMA_KODU"_s, firma}, {u"YIL"_s, yil}, {u"DONEM"_s, k.Donem}},
                               d);
    });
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
    // Both codes go in one update and change together, whereas reading fetches them in two
    // separate transactions.
    firmaAlanlariniYaz(firma, yil,
                       {qMakePair(u"KDV_BEY_KREDILI_HES_KOD1"_s, QVariant(kodlar[0].trimmed())),
                        qMakePair(u"KDV_BEY_KREDILI_HES_KOD2"_s, QVariant(kodlar[1].trimmed()))});
}
