#include "vat/KdvKapanisi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/HesapKodu.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/OfisSorgulari.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "ledger/AracYedegi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapSihirbazi.h"
#include "ledger/KayitHesaplari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "vat/KDVBeyan.h"

using namespace Qt::StringLiterals;

namespace {

QDate aySonu(qint32 yil, int ay)
{
    const QDate d(yil, ay, 1);
    return d.addDays(d.daysInMonth() - 1);
}

} // namespace

Currency KdvKapanisEntegreNo(int ay)
{
    return -Currency::Tamsayi(2000000000LL + ay);
}

QString KdvKapanisAciklamasi(qint32 yil, int ay)
{
    return u"KDV KAPANIŞ TAHAKKUKU (%1/%2-%3)"_s.arg(yil).arg(ay).arg(AyAdi(ay));
}

TKdvKapanisHesaplari KdvKapanisHesaplariniOku(const QString &firmaKodu, qint32 yil)
{
    TKdvKapanisHesaplari h;
    TSorguCalistir r(u"PEL_FIRMA_BILGILERI"_s, dtQuery);
    r.Ekle(u"SELECT DEVREDEN_KDV_HES_KODU, ODENECEK_KDV_HES_KODU, KDV_HESAP_KODU FROM PEL_FIRMA_BILGILERI WHERE "
           "FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL ORDER BY ID"_s);
    r.ParamByName(u"FIRMA_KODU"_s).SetValue(firmaKodu);
    r.ParamByName(u"YIL"_s).SetValue(yil);
    r.Execute();
    if (TSorgu *q = r.Query(); q->Open() && !q->Eof()) {
        h.Devreden = q->Value(0).toString().trimmed();
        h.Odenecek = q->Value(1).toString().trimmed();
        h.Iade = q->Value(2).toString().trimmed();
    }
    return h;
}

bool KdvKapanisHesaplariniYaz(const QString &firmaKodu, qint32 yil, const TKdvKapanisHesaplari &h)
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        TSorgu s(vt, &t);
        s.SetSQL(u"UPDATE PEL_FIRMA_BILGILERI SET DEVREDEN_KDV_HES_KODU=:DEV, ODENECEK_KDV_HES_KODU=:ODE, "
                 "KDV_HESAP_KODU=:IADE WHERE FIRMA_KODU=:FIRMA AND YIL=:YIL"_s);
        s.ParamByName(u"DEV"_s).SetValue(h.Devreden.trimmed());
        s.ParamByName(u"ODE"_s).SetValue(h.Odenecek.trimmed());
        s.ParamByName(u"IADE"_s).SetValue(h.Iade.trimmed());
        s.ParamByName(u"FIRMA"_s).SetValue(firmaKodu);
        s.ParamByName(u"YIL"_s).SetValue(yil);
        s.ExecQuery();
        const bool var = s.RowsAffected() > 0;
        t.Commit();
        return var;
    } catch (const TVeritabaniHatasi &) {
        t.SessizGeriAl();
        throw;
    }
}

QStringList KdvKapanisFirmalari(qint32 yil)
{
    QStringList firmalar;
    std::unique_ptr<TSorguCalistir> l = FirmaListesiSorgusu(yil, 43);
    for (l->First(); !l->Eof(); l->Next())
        firmalar << l->FieldByName(u"FIRMA_KODU"_s).toString().trimmed();
    return firmalar;
}

int KdvKapanisHesaplariniTumFirmalaraYaz(qint32 yil, const TKdvKapanisHesaplari &h)
{
    const QStringList firmalar = KdvKapanisFirmalari(yil);
    int yazilan = 0;
    for (const QString &f : firmalar)
        if (!f.isEmpty() && KdvKapanisHesaplariniYaz(f, yil, h))
            ++yazilan;
    return yazilan;
}

TKdvKapanisSonucu KDVKapat(const QString &firmaKodu, qint32 yil, int ay, bool hatalariGoster)
{
    TKdvKapanisSonucu s;
    const TKdvKapanisHesaplari tanim = KdvKapanisHesaplariniOku(firmaKodu, yil);
    const QDate bas(yil, ay, 1), bit = aySonu(yil, ay);

    // the month's balances without the closing this run replaces
    TMuhStdHesapPlaniSecenekleri sec;
    sec.fFirmaKodu = firmaKodu;
    sec.fYil = yil;
    sec.fBaslangicTarihi = bas;
    sec.fBitisTarihi = bit;
    sec.HaricEntegreNo = KdvKapanisEntegreNo(ay);
    sec.HaricOzelFisKodu = kKdvKapanisOzelKodu;
    TMuhasebeHesapPlani plan(sec);
    plan.Hazirla(mhaTumAlanlar, {u"600"_s, u"191"_s, u"391"_s}, yil, firmaKodu);
    auto bakiye = [&](const QString &kod, bool borc) {
        const TMuhasebeHesapKodu *h = plan.HesapBul(kod);
        return h ? (borc ? h->BorcBakiye() : h->AlacakBakiye()) : Currency();
    };
    s.A = bakiye(u"191"_s, true);
    s.C = bakiye(u"391"_s, false);
    // what each account carries itself: a chart may hold 191, 391 or 600 without sub-accounts
    const TKayitHesaplari kayit(plan);
    for (const TKendiBakiye &b : kayit.Bakiyeler()) {
        const int tur = MetniTamsayiyaCevir(b.Hesap->fKDVTurKodu.trimmed());
        if (HesapAilesinde(b.Hesap->fHesapKodu, u"600"_s) && tur >= 400 && tur <= 499)
            s.S += b.AlacakBakiye();
    }
    {
        TMuhStdHesapPlaniSecenekleri y = sec;
        y.fBaslangicTarihi = QDate(yil, 1, 1);
        TMuhasebeHesapPlani yilPlani(y);
        yilPlani.Hazirla(mhaTumAlanlar, {u"190"_s}, yil, firmaKodu);
        const TMuhasebeHesapKodu *h = yilPlani.HesapBul(u"190"_s);
        s.D = h ? h->BorcBakiye() : Currency();
    }
    if (s.S > Currency()) {
        kdvbeyan::TKDVBeyannamesi b(yil, firmaKodu, true);
        if (b.DonemTuru == kdvbeyan::bdAylik)
            s.R = b.Aylik(ay).Tablo5_IadesiGerekenKDV;
        else if (b.DonemTuru == kdvbeyan::bdUcAylik && ay % 3 == 0)
            s.R = b.UcAylik(ay / 3).Tablo5_IadesiGerekenKDV;
    }
    const Currency A = s.A, C = s.C, D = s.D, R = s.R;
    // a refund cannot be balanced by these lines when the month has payable VAT beyond the carried-forward
    // balance or calculated and deductible VAT are equal; no rule is made up for it
    if (R > Currency() && (A == C || (C > A && D < C - A))) {
        s.Hatalar << u"K.D.V. kapanışı yapılamadı: iade edilecek K.D.V. bu ayın kapanış satırlarıyla "
                     "dengelenemiyor."_s;
        return s;
    }

    TEntegrasyon e(GecerliCalismaBaglami().Firmasi(firmaKodu, yil));
    e.DefterTipi = edtMuhasebe;
    e.FisTipi = eftMahsup;
    e.HataUyarisi = hatalariGoster;
    e.EntegreNo = KdvKapanisEntegreNo(ay);
    e.OzelFisKodu = kKdvKapanisOzelKodu;
    e.FisTarihi = bit;
    e.FisAciklamasi = KdvKapanisAciklamasi(yil, ay);
    e.SetBelgeTuru(btYok);
    e.BelgeTarihi = bit;

    TMuhasebeHesapPlaniHesapSihirbazi sihirbaz(plan);
    sihirbaz.FTarih = bit;
    const QString devreden = sihirbaz.HesapKodu(tanim.Devreden, u"Devreden KDV"_s);
    const QString iade = sihirbaz.HesapKodu(tanim.Iade, u"İade Edilecek KDV"_s);
    const QString odenecek = sihirbaz.HesapKodu(tanim.Odenecek, u"Ödenecek KDV"_s);
    auto satir = [&](const QString &kod, const QString &ad, Currency borc, Currency alacak) {
        e.FisMaddeleri.SatirEkle(kod, ad, bit, QString(), QString(), e.FisAciklamasi, borc, alacak);
    };
    for (const TKendiBakiye &b : kayit.Bakiyeler())
        if (HesapAilesinde(b.Hesap->fHesapKodu, u"391"_s) && b.AlacakBakiye() != Currency())
            satir(b.Hesap->fHesapKodu, u"Hesaplanan KDV"_s, b.AlacakBakiye(), Currency());
    if (A > C && A - C - R > Currency())
        satir(devreden, u"Devreden KDV"_s, A - C - R, Currency());
    if (s.S > Currency())
        satir(iade, u"İade Edilecek KDV"_s, R, Currency());
    for (const TKendiBakiye &b : kayit.Bakiyeler())
        if (HesapAilesinde(b.Hesap->fHesapKodu, u"191"_s) && b.BorcBakiye() != Currency())
            satir(b.Hesap->fHesapKodu, u"İndirilecek KDV"_s, Currency(), b.BorcBakiye());
    if (A > C && A - C - R < Currency())
        satir(devreden, u"Devreden KDV"_s, Currency(), R - (A - C));
    if (C - A > Currency() && D >= C - A)
        satir(devreden, u"Devreden KDV"_s, Currency(), C - A + R);
    if (D < C - A && D > Currency())
        satir(devreden, u"Devreden KDV"_s, Currency(), D);
    if (D < C - A)
        satir(odenecek, u"Ödenecek KDV"_s, Currency(), C - A - D);

    if (!e.Denetle()) {
        s.Hatalar = e.Hatalar();
        return s;
    }
    QString yedekHatasi;
    if (!AracOncesiYedekAl(firmaKodu, yil, AracYedekDosyasi(firmaKodu, yil, u"KdvKapanisi"_s), &yedekHatasi)) {
        s.Hatalar << yedekHatasi;
        return s;
    }
    s.Yazildi = e.Kaydet();
    if (!s.Yazildi)
        s.Hatalar = e.Hatalar();
    return s;
}
