#include "ledger/HesapSihirbazi.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"
#include "ledger/IsletmeHesapPlani.h"
#include "ledger/MuhasebeHesapPlani.h"

namespace {

QDate sihirbazTarihi(const QDate &tarih)
{
    return tarih.isValid() ? tarih : SifirTarih();
}

// The account the formula is written under: the text before its first macro.
QString formulTabani(const QString &kod)
{
    return kod.left(kod.indexOf(u'@')).trimmed();
}

} // namespace

QString TMuhasebeHesapPlaniHesapSihirbazi::HesapKodu(const QString &kod, const QString &hesapAdiSonEki)
{
    HataMesaji.clear();
    if (kod.trimmed().isEmpty())
        return QString();
    TSihirbazHesapKodu sonuc;
    MakroDegerleriniYerlestir(kod.trimmed(), hesapAdiSonEki, FTCVergiNo, sonuc, FUnvan, sihirbazTarihi(FTarih));
    const QString turetilen = sonuc.HesapKodu.trimmed();
    if (!sonuc.Degisti || turetilen.isEmpty() || fPlan.HesapBul(turetilen))
        return sonuc.Degisti ? turetilen : kod.trimmed();
    const QString firma = fPlan.fSecenekler.fFirmaKodu.isEmpty() ? Firma.GercekKod : fPlan.fSecenekler.fFirmaKodu;
    const qint32 yil = fPlan.fSecenekler.fYil < 1900 ? qint32(Firma.Yil) : fPlan.fSecenekler.fYil;
    // a chart loaded for a few main accounts lacks the others' accounts: one already there is taken as it is
    if (MuhasebeHesabiTanimli(firma, yil, turetilen)) {
        TMuhasebeHesapPlani kayitli;
        kayitli.Hazirla(mhaHesapAdi, {turetilen}, yil, firma);
        if (const TMuhasebeHesapKodu *var = kayitli.HesapBul(turetilen))
            fPlan.ListeyeEkle(*var);
        return turetilen;
    }
    TMuhasebeHesapKodu h;
    h.fHesapKodu = turetilen;
    h.fHesapAdi = sonuc.HesapAdi.trimmed();
    h.fHesapTuru = HesapTuru(hptMuavin);
    if (!h.Kaydet(firma, yil, false, true)) {
        HataMesaji = h.HataMesaji;
        return turetilen;
    }
    // the parents the save opened belong to the loaded chart as well
    for (const QString &ust : UstHesapKodlari(turetilen))
        if (!fPlan.HesapBul(ust)) {
            TMuhasebeHesapKodu u;
            u.fHesapKodu = ust;
            u.fHesapTuru = ust.size() <= 3 ? HesapTuru(hptKebir) : HesapTuru(hptGrup);
            u.fHesapAdi = TekDuzenHesapAdi(ust);
            fPlan.ListeyeEkle(u);
        }
    fPlan.ListeyeEkle(h);
    return turetilen;
}

QString TMuhasebeHesapPlaniHesapSihirbazi::HesapKodu(const QString &kod, const QString &hesapAdiSonEki,
                                                     const QString &tcVergiNo, const QString &unvan, const QDate &tarih)
{
    FTCVergiNo = tcVergiNo;
    FUnvan = unvan;
    FTarih = tarih;
    return HesapKodu(kod, hesapAdiSonEki);
}

QString TIsletmeHesapPlaniHesapSihirbazi::HesapKodu(const QString &kod, const QString &hesapAdiSonEki)
{
    HataMesaji.clear();
    if (kod.trimmed().isEmpty())
        return QString();
    TSihirbazHesapKodu sonuc;
    MakroDegerleriniYerlestir(kod.trimmed(), hesapAdiSonEki, FTCVergiNo, sonuc, FUnvan, sihirbazTarihi(FTarih));
    const QString turetilen = sonuc.HesapKodu.trimmed();
    if (!sonuc.Degisti || turetilen.isEmpty() || fPlan.HesapBul(turetilen))
        return sonuc.Degisti ? turetilen : kod.trimmed();
    TIsletmeHesapKodu h;
    if (const TIsletmeHesapKodu *taban = fPlan.HesapBul(formulTabani(kod)))
        h = *taban;
    h.fHesapKodu = turetilen;
    h.fHesapAdi = sonuc.HesapAdi.trimmed();
    h.fTutar = h.fKDV = h.fBrut = h.fKredili = h.fStopaj = h.fMiktar = Currency();
    h.fDonemBasiMevcudu = h.fDonemBasiMiktari = h.fDonemBasiKDV = Currency();
    h.fDonemSonuMevcudu = h.fDonemSonuMiktari = Currency();
    const QString firma = fPlan.fFirmaKodu.isEmpty() ? Firma.GercekKod : fPlan.fFirmaKodu;
    const qint32 yil = fPlan.fYil < 1900 ? qint32(Firma.Yil) : fPlan.fYil;
    if (h.Kaydet(firma, yil))
        fPlan.ListeyeEkle(h);
    else
        HataMesaji = h.HataMesaji;
    return turetilen;
}

QString TIsletmeHesapPlaniHesapSihirbazi::HesapKodu(const QString &kod, const QString &hesapAdiSonEki,
                                                    const QString &tcVergiNo, const QString &unvan, const QDate &tarih)
{
    FTCVergiNo = tcVergiNo;
    FUnvan = unvan;
    FTarih = tarih;
    return HesapKodu(kod, hesapAdiSonEki);
}

TFirmaHesapSihirbazi::TFirmaHesapSihirbazi(const QString &firmaKodu, qint32 yil, bool muhasebe)
{
    if (muhasebe) {
        fMuhasebePlani = std::make_unique<TMuhasebeHesapPlani>();
        fMuhasebePlani->fSecenekler.fFirmaKodu = firmaKodu;
        fMuhasebePlani->fSecenekler.fYil = yil;
        fMuhasebePlani->fSecenekler.fAlanlar = mhaHesapAdi;
        fMuhasebePlani->Hazirla();
        fMuhasebe = std::make_unique<TMuhasebeHesapPlaniHesapSihirbazi>(*fMuhasebePlani);
    } else {
        fIsletmePlani = std::make_unique<TIsletmeHesapPlani>();
        fIsletmePlani->Hazirla(0, firmaKodu, yil);
        fIsletme = std::make_unique<TIsletmeHesapPlaniHesapSihirbazi>(*fIsletmePlani);
    }
}

TFirmaHesapSihirbazi::~TFirmaHesapSihirbazi() = default;

QString TFirmaHesapSihirbazi::HesapKodu(const QString &kod, const QString &hesapAdiSonEki, const QString &tcVergiNo,
                                        const QString &unvan, const QDate &tarih)
{
    return fMuhasebe ? fMuhasebe->HesapKodu(kod, hesapAdiSonEki, tcVergiNo, unvan, tarih)
                     : fIsletme->HesapKodu(kod, hesapAdiSonEki, tcVergiNo, unvan, tarih);
}

QString TFirmaHesapSihirbazi::HataMesaji() const
{
    return fMuhasebe ? fMuhasebe->HataMesaji : fIsletme->HataMesaji;
}
