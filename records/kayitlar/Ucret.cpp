#include "records/kayitlar/Ucret.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "firms/firma/BilgilerDosya.h"
#include "database/FirebirdVDB.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"

using namespace Qt::StringLiterals;

TUcretBilgisi_Hafiza *TUcretListesi_Hafiza::Find(double UcretID) const
{
    for (const auto &u : *this)
        if (u->UcretID == UcretID)
            return u.get();
    return nullptr;
}

std::unique_ptr<TUcretListesi_Hafiza> UcretListesiniOku()
{
    auto liste = std::make_unique<TUcretListesi_Hafiza>();
    QString klasor = VeriKlasoru();
    if (!klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    TFirebirdVDB f;
    f.Ac2(0, klasor + u"Ucretler.Vvd"_s);
    for (f.First(); !f.Eof(); f.Next()) {
        TUcretBilgisi_Hafiza *u = liste->Add();
        u->UcretID = VariantReeleCevir(f.VeriAl({}, 1));
        u->UcretAdi = DegerdenMetin(f.VeriAl({}, 2));
        u->SonrakiDonemeDevir = VariantMantiksalaCevir(f.VeriAl({}, 15));
    }
    f.Kapat();
    return liste;
}

QDate SonPersonelDonemi(qint32 Yil)
{
    if (Yil == -1)
        Yil = Firma.Yil;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"Select MAX(%1) AS %2 from %3 WHERE EXTRACT(YEAR FROM %4)=:Yil"_s.arg(
        u"DONEM"_s, u"DONEM"_s, u"PEL_PERSONEL_DONEMLER"_s, u"DONEM"_s));
    r.ParamByName(u"Yil"_s).SetValue(Yil);
    r.Execute();
    r.First();
    return r.Eof() ? SifirTarih() : VariantTariheCevir(r.FieldByName(u"DONEM"_s));
}

bool YevmiyeNoAtlamasiVar()
{
    VOZTablo t;
    t.IlaveSQL() << u"ORDER BY TARIH, YEVMIYE_NO"_s;
    SorguTablosuAc(t, u"PEL_MUH_FIS_LISTESI"_s, {u"YEVMIYE_NO"_s}, {}, Firma.GercekKod, Firma.Yil);
    bool ilk = true;
    qint64 onceki = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        const qint64 no = VariantInt64eCevir(t.FieldByName(u"YEVMIYE_NO"_s));
        if (!ilk && no != onceki + 1)
            return true;
        ilk = false;
        onceki = no;
    }
    return false;
}

void TevkifatOraniAyir(const QString &Oran, double &Oran1, double &Oran2)
{
    Oran1 = 1;
    Oran2 = 1;
    const QStringList p = MetniAyir(Oran, u"/"_s, false);
    const double a = p.size() > 0 ? MetniReeleCevir(p[0]) : 0;
    const double b = p.size() > 1 ? MetniReeleCevir(p[1]) : 0;
    if (b != 0) {
        Oran1 = 100 - a / b * 100;
        Oran2 = 100 - Oran1;
    }
}
