#include "firms/firma/Araclar_FirmaMukellefiyetleri.h"

#include <QHash>

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/FirmaKayitYardimcilari.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"

using namespace Qt::StringLiterals;

namespace {

QDateTime gunBasi(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The head offices and the branches of the firm list with the obligation columns of the firm record. A firm
// record counts when it names the firm at all (name, surname or title): a company keeps only its title.
QStringList yukumlulukSorgusu(bool firmaKoduVar)
{
    const QString firmaKosulu = firmaKoduVar ? u" AND L.FIRMA_KODU = :FIRMA_KODU"_s : QString();
    const QString ortak =
        u"B.BEYANNAME_MUKELLEFIYETLER AS MUKELLEFIYETLER, B.EDEFTER_TABI AS EDEFTER_TABI, "
        u"COALESCE(B.KDV_BEYANNAMESI, 0) AS KDV_UC_AYLIK, COALESCE(B.KDV2_BEYANNAMESI, 0) AS KDV2_UC_AYLIK, "
        u"CASE WHEN COALESCE(B.MUHTASAR_BEYANNAME, 0) = 1 THEN 0 ELSE 1 END AS MUHTASAR_UC_AYLIK, "
        u"COALESCE(B.SIRKET, 0) AS KURUMLAR_MUKELLEFI"_s;
    return {
        u"SELECT L.YIL, L.FIRMA_KODU, CAST('' AS VARCHAR(16)) AS SUBE_KODU, L.LISTE_ADI,"_s,
        u"B.ISE_BASLAMA_TARIHI AS ACILIS_TARIHI, B.ISI_TERK_TARIHI AS KAPANIS_TARIHI,"_s,
        u"B.SSK_ISE_BAS_TARIHI AS SGK_ACILIS_TARIHI, B.SSK_ISI_TERK_TARIHI AS SGK_KAPANIS_TARIHI,"_s,
        ortak,
        u"FROM GNL_FIRMA_LISTESI L"_s,
        u"LEFT JOIN PEL_FIRMA_BILGILERI B ON B.FIRMA_KODU = L.FIRMA_KODU AND B.YIL = :YIL"_s,
        u"AND (COALESCE(B.ADI, '') <> '' OR COALESCE(B.SOYADI, '') <> '' OR COALESCE(B.UNVANI, '') <> '')"_s,
        u"WHERE L.YIL = :YIL"_s + firmaKosulu,
        u"UNION"_s,
        u"SELECT L.YIL, L.FIRMA_KODU, CAST(S.SUBE_KODU AS VARCHAR(16)) AS SUBE_KODU, L.LISTE_ADI,"_s,
        u"S.ACILIS_TARIHI AS ACILIS_TARIHI, S.KAPANIS_TARIHI AS KAPANIS_TARIHI,"_s,
        u"S.SSK_ISE_BAS_TARIHI AS SGK_ACILIS_TARIHI, S.SSK_ISI_TERK_TARIHI AS SGK_KAPANIS_TARIHI,"_s,
        ortak,
        u"FROM GNL_FIRMA_LISTESI L"_s,
        u"JOIN PEL_SUBELER S ON S.FIRMA_KODU = L.FIRMA_KODU AND S.YIL = :YIL"_s,
        u"LEFT JOIN PEL_FIRMA_BILGILERI B ON B.FIRMA_KODU = L.FIRMA_KODU AND B.YIL = :YIL"_s,
        u"WHERE L.YIL = :YIL"_s + firmaKosulu,
    };
}

} // namespace

TMukellefiyetDonemi DonemAraligiHesapla(int a, int b, const QDateTime &KontrolTarihi)
{
    TMukellefiyetDonemi d;
    const QDate kontrol = KontrolTarihi.date();
    const QDate bas = QDate(kontrol.year(), kontrol.month(), 1).addMonths(-a);
    const QDate sonAy = bas.addMonths(b - 1);
    d.Baslangic = gunBasi(bas);
    d.Bitis = QDateTime(QDate(sonAy.year(), sonAy.month(), sonAy.daysInMonth()), QTime(23, 59, 59, 999));
    return d;
}

bool FirmaDonemdeAcikMi(const TFirmaMukellefiyetBilgisiVerileri &v, const TMukellefiyetDonemi &d)
{
    const bool acilis = !TarihDoluMu(v.AcilisTarihi()) || gunBasi(v.AcilisTarihi()) <= d.Bitis;
    const bool kapanis = !TarihDoluMu(v.KapanisTarihi()) || gunBasi(v.KapanisTarihi()) >= d.Baslangic;
    return acilis && kapanis;
}

// ---- TFirmaMukellefiyetBilgisi ----

void TFirmaMukellefiyetBilgisi::Assign(const TFirmaMukellefiyetBilgisi &k)
{
    fFirmaKodu = k.fFirmaKodu;
    fFirmaAdi = k.fFirmaAdi;
    fKontrolDonemi = k.fKontrolDonemi;
    fVeriler.Assign(k.fVeriler);
}

QDateTime TFirmaMukellefiyetBilgisi::KontrolTarihi() const
{
    if (fKontrolDonemi < 1 || fKontrolDonemi > 12)
        return QDateTime::currentDateTime();
    const int yil = fKontrolYili > 0 ? fKontrolYili : fYil;
    return gunBasi(QDate(yil, fKontrolDonemi, 1));
}

TMukellefiyetDonemi TFirmaMukellefiyetBilgisi::donemAraligi(int a, int b) const
{
    if (fKontrolDonemi < 1 || fKontrolDonemi > 12)
        return DonemAraligiHesapla(a, b, KontrolTarihi());
    // A list over every firm asks each of them the same few ranges of one control month: they are kept, as each
    // costs local times and so time-zone lookups.
    thread_local QHash<quint64, TMukellefiyetDonemi> araliklar;
    const quint64 yil = quint64(fKontrolYili > 0 ? fKontrolYili : fYil);
    const quint64 anahtar = (yil << 32) | (quint64(fKontrolDonemi) << 16) | (quint64(quint8(a)) << 8) | quint8(b);
    if (const auto i = araliklar.constFind(anahtar); i != araliklar.cend())
        return i.value();
    if (araliklar.size() > 256)
        araliklar.clear();
    return araliklar.insert(anahtar, DonemAraligiHesapla(a, b, KontrolTarihi())).value();
}

TMukBeyanname TFirmaMukellefiyetBilgisi::cevap(bool beyanVar, int a, int b) const
{
    TMukBeyanname c;
    if (!beyanVar)
        return c;
    c.Donem = donemAraligi(a, b);
    c.BeyanVar = FirmaDonemdeAcikMi(fVeriler, c.Donem);
    return c;
}

TMukBeyanname TFirmaMukellefiyetBilgisi::aylikVeyaUcAylik(bool beyanVar, bool ucAylik) const
{
    if (!ucAylik)
        return cevap(beyanVar, 1, 1);
    const int ay = fKontrolDonemi;
    return cevap(beyanVar && (ay == 1 || ay == 4 || ay == 7 || ay == 10), 3, 3);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::KDV() const
{
    return aylikVeyaUcAylik(!fVeriler.Mukellefiyetler().Iceriyor(bmKDV), fVeriler.KDVUcAylik());
}

TMukBeyanname TFirmaMukellefiyetBilgisi::KDV2() const
{
    return aylikVeyaUcAylik(fVeriler.Mukellefiyetler().Iceriyor(bmKDV2), fVeriler.KDV2UcAylik());
}

TMukBeyanname TFirmaMukellefiyetBilgisi::Muhtasar() const
{
    return aylikVeyaUcAylik(!fVeriler.Mukellefiyetler().Iceriyor(bmMuhtasar), fVeriler.MuhtasarUcAylik());
}

TMukBeyanname TFirmaMukellefiyetBilgisi::Gecici() const
{
    const int ay = fKontrolDonemi;
    return cevap(!fVeriler.Mukellefiyetler().Iceriyor(bmGecici) && (ay == 2 || ay == 5 || ay == 8 || ay == 11), 4, 3);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::FormBA() const
{
    return cevap(!fVeriler.Mukellefiyetler().Iceriyor(bmFormBa), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::FormBS() const
{
    return cevap(!fVeriler.Mukellefiyetler().Iceriyor(bmFormBs), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::Gelir() const
{
    return cevap(!fVeriler.Mukellefiyetler().Iceriyor(bmYGV) && fKontrolDonemi == 3, 14, 12);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::GMSI() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmGMSI) && fKontrolDonemi == 3, 14, 12);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::Kurumlar() const
{
    return cevap(!fVeriler.Mukellefiyetler().Iceriyor(bmYKV) && fKontrolDonemi == 4, 15, 12);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV1() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV1), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV2B() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV2B), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV3A() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV3A), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV3B() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV3B), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV3C() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV3C), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV4() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV4), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::OTV6() const
{
    return cevap(fVeriler.Mukellefiyetler().Iceriyor(bmOTV6), 1, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::EDefter() const
{
    return cevap(fVeriler.EDeftereTabi(), 3, 1);
}

TMukBeyanname TFirmaMukellefiyetBilgisi::EBildirge() const
{
    // The social-security registration alone decides; the business dates do not count here.
    TMukBeyanname c;
    const QDate &acilis = fVeriler.SGKAcilisTarihi();
    const QDate &kapanis = fVeriler.SGKKapanisTarihi();
    if (!TarihDoluMu(acilis) && !TarihDoluMu(kapanis))
        return c;
    c.Donem = DonemAraligiHesapla(1, 1, KontrolTarihi());
    c.BeyanVar = true;
    if (TarihDoluMu(acilis) && gunBasi(acilis) > c.Donem.Bitis)
        c.BeyanVar = false;
    if (TarihDoluMu(kapanis) && gunBasi(kapanis) < c.Donem.Baslangic)
        c.BeyanVar = false;
    return c;
}

// ---- TFirmaMukellefiyetleri ----

TFirmaMukellefiyetleri::TFirmaMukellefiyetleri(qint32 Yil, qint32 KontrolDonemi, const QString &FirmaKodu,
                                               bool OtomatikHazirla)
    : fFirmaKodu(FirmaKodu), fYil(Yil), fKontrolDonemi(KontrolDonemi)
{
    if (OtomatikHazirla)
        Hazirla(Yil, KontrolDonemi, FirmaKodu);
}

void TFirmaMukellefiyetleri::Hazirla(qint32 Yil, qint32 KontrolDonemi, const QString &FirmaKodu)
{
    fYil = Yil;
    fKontrolDonemi = KontrolDonemi;
    fFirmaKodu = FirmaKodu;
    Clear();
    VerileriOku(Yil, KontrolDonemi, FirmaKodu);
    VerileriOku(Yil - 1, KontrolDonemi, FirmaKodu);
}

TFirmaMukellefiyetBilgisi *TFirmaMukellefiyetleri::Add()
{
    fItems.push_back(std::make_unique<TFirmaMukellefiyetBilgisi>());
    return fItems.back().get();
}

TFirmaMukellefiyetBilgisi *TFirmaMukellefiyetleri::Add(bool, const QString &FirmaKodu)
{
    const QString aranan = TurkceBuyukHarfeCevir(FirmaKodu);
    for (const auto &o : fItems)
        if (o->fYil == fYil && TurkceBuyukHarfeCevir(o->fFirmaKodu) == aranan)
            return nullptr;
    return Add();
}

TFirmaMukellefiyetBilgisi *TFirmaMukellefiyetleri::Firma(const QString &FirmaKodu, const QString &SubeKodu) const
{
    const QString firma = TurkceBuyukHarfeCevir(FirmaKodu);
    QString sube = TurkceBuyukHarfeCevir(SubeKodu);
    if (sube == u"MERKEZ"_s)
        sube.clear();
    for (const auto &o : fItems)
        if (TurkceBuyukHarfeCevir(o->fFirmaKodu) == firma && TurkceBuyukHarfeCevir(o->fSubeKodu) == sube)
            return o.get();
    return nullptr;
}

void TFirmaMukellefiyetleri::VerileriOku(qint32 Yil, qint32 KontrolDonemi, const QString &FirmaKodu)
{
    const bool firmaKoduVar = !FirmaKodu.isEmpty();
    TSorguCalistir r(dtDataSet);
    for (const QString &satir : yukumlulukSorgusu(firmaKoduVar))
        r.Ekle(satir);
    r.ParamByName(u"YIL"_s).SetValue(Yil);
    if (firmaKoduVar)
        r.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
    r.DataSet()->TekYonlu = true; // every firm of the year, each read once
    r.Execute();
    // Items added by the previous-year pass must not hide each other: the check looks at the working year only.
    const bool oncekiYil = Yil != fYil;
    for (r.First(); !r.Eof(); r.Next()) {
        const QString kod = KayitMetni(r.FieldByName(u"FIRMA_KODU"_s));
        TFirmaMukellefiyetBilgisi *o = oncekiYil ? Add(true, kod) : Add();
        if (!o)
            continue;
        o->fFirmaKodu = kod;
        o->fSubeKodu = KayitMetni(r.FieldByName(u"SUBE_KODU"_s)).trimmed();
        o->fFirmaAdi = KayitMetni(r.FieldByName(u"LISTE_ADI"_s));
        o->fKontrolDonemi = KontrolDonemi;
        o->fYil = Yil;
        o->fKontrolYili = fYil;
        TFirmaMukellefiyetBilgisiVerileri &v = o->fVeriler;
        v.fAcilisTarihi = VariantTariheCevir(r.FieldByName(u"ACILIS_TARIHI"_s));
        v.fKapanisTarihi = VariantTariheCevir(r.FieldByName(u"KAPANIS_TARIHI"_s));
        v.fSGKAcilisTarihi = VariantTariheCevir(r.FieldByName(u"SGK_ACILIS_TARIHI"_s));
        v.fSGKKapanisTarihi = VariantTariheCevir(r.FieldByName(u"SGK_KAPANIS_TARIHI"_s));
        v.fKDVUcAylik = DegeriTamsayiyaCevir(r.FieldByName(u"KDV_UC_AYLIK"_s)) != 0;
        v.fKDV2UcAylik = DegeriTamsayiyaCevir(r.FieldByName(u"KDV2_UC_AYLIK"_s)) != 0;
        v.fMuhtasarUcAylik = DegeriTamsayiyaCevir(r.FieldByName(u"MUHTASAR_UC_AYLIK"_s)) != 0;
        v.fKurumlarMukellefi = DegeriTamsayiyaCevir(r.FieldByName(u"KURUMLAR_MUKELLEFI"_s)) != 0;
        v.fEDeftereTabi = DegeriMantiksalaCevir(r.FieldByName(u"EDEFTER_TABI"_s));
        v.fMukellefiyetler =
            TBeyannameMukellefiyetleri(quint32(DegeriTamsayiyaCevir(r.FieldByName(u"MUKELLEFIYETLER"_s))));
    }
    r.Close();
}
