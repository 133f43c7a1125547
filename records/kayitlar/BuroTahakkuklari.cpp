#include "records/kayitlar/BuroTahakkuklari.h"

#include "common/ParaBicimi.h"
#include "database/FirmaListesi.h"
#include "firms/firma/Araclar_FirmaMukellefiyetleri.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kayitlar/MuhtasarVerisi.h"
#include "records/kayitlar/Servisler.h"
#include "records/kayitlar/VergiTakip.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace BuroTahakkuk {

QString FirmaYilKlasoru(const QString &FirmaKodu, qint32 Yil)
{
    return FirmaYilKlasorunuOlustur(VeriKlasoru(), Yil, FirmaKodu);
}

TBeyanTahakkukTutarlari BeyanTahakkuklariniHesapla(const QString &FirmaKodu, qint32 Yil, qint32 Ay)
{
    TBeyanTahakkukTutarlari t;
    const bool bilancoEsasli = FirmaDefterTuru(Yil, FirmaKodu) == 1;
    TFirmaMukellefiyetleri mukellefiyetler(Yil, Ay, FirmaKodu, true);
    const TFirmaMukellefiyetBilgisi *f = mukellefiyetler.Firma(FirmaKodu, u"MERKEZ"_s);
    if (!f)
        return t;
    const auto para = [](double d) { return Currency::Ondalikli(d); };

    if (const TMukBeyanname kdv = f->KDV(); kdv.BeyanVar) {
        const QDate bit = kdv.Donem.Bitis.date();
        const bool ucAylik = f->Veriler().KDVUcAylik();
        t.KDVVar = true;
        const std::optional<Currency> odenecek =
            KDVOdenecekOku(bit.year(), FirmaKodu, FirmaYilKlasoru(FirmaKodu, bit.year()), bilancoEsasli, ucAylik,
                           ucAylik ? (bit.month() + 2) / 3 : bit.month());
        if (odenecek)
            t.KDV = *odenecek;
    }
    if (const TMukBeyanname muhtasar = f->Muhtasar(); muhtasar.BeyanVar) {
        const QDate bas = muhtasar.Donem.Baslangic.date(), bit = muhtasar.Donem.Bitis.date();
        TMuhtasarVerisi m;
        MuhtasarBilgileriniHazirla(FirmaYilKlasoru(FirmaKodu, bas.year()), bas, bit, VeriKlasoru(), false, m);
        t.MuhtasarVar = true;
        t.Muhtasar1 = m.Tutar(13);
        t.Muhtasar2 = m.Tutar(21);
        t.Muhtasar3 = m.Tutar(22);
        t.Muhtasar4 = m.Tutar(12);
    }
    if (const TMukBeyanname gecici = f->Gecici(); gecici.BeyanVar) {
        const QDate bit = gecici.Donem.Bitis.date();
        t.GeciciVar = true;
        t.Gecici = para(OdenenGeciciVergiOku(FirmaYilKlasoru(FirmaKodu, bit.year()), bit.year(), bit.month() / 3));
    }
    TBeyanTutarlari b;
    if (const TMukBeyanname gelir = f->Gelir(); gelir.BeyanVar) {
        GVBeyanOku(VeriKlasoru(), FirmaKodu, gelir.Donem.Bitis.date().year(), 1.0, b);
        t.GelirVar = true;
        t.Gelir1 = para(b.Tutarlar[0]);
        t.Gelir2 = para(b.Tutarlar[2]);
        t.Gelir3 = para(b.Tutarlar[3]);
    }
    if (const TMukBeyanname kurumlar = f->Kurumlar(); kurumlar.BeyanVar) {
        KurBeyanOku(VeriKlasoru(), FirmaKodu, kurumlar.Donem.Bitis.date().year(), 1.0, b);
        t.KurumlarVar = true;
        t.Kurumlar1 = para(b.Tutarlar[0]);
        t.Kurumlar2 = para(b.Tutarlar[2]);
        t.Kurumlar3 = para(b.Tutarlar[3]);
    }
    return t;
}

TBordroPrimToplamlari BordroToplamlariniHesapla(const QString &FirmaKodu, qint32 Yil, qint32 Ay)
{
    TBordroPrimToplamlari t;
    const QDate ay = Ay == 1 ? QDate(Yil - 1, 12, 1) : QDate(Yil, Ay - 1, 1);
    const auto &kanca = KayitlarServisleri().AylikPrimToplamlariKancasi;
    if (!kanca)
        throw std::logic_error("Bordro toplamları bu kurulumda okunamıyor (AylikPrimToplamlariKancasi bağlı değil).");
    const std::optional<TAylikPrimBelgeleriToplamlari> p = kanca(FirmaKodu, ay.year(), ay);
    if (!p)
        return t;
    t.Prim = p->Prim;
    t.Issizlik = p->Issizlik;
    t.PrimVar = t.Prim != Currency();
    t.Toplam = t.Prim + t.Issizlik;
    // The treasury pays 5 per cent of the premium base.
    t.HazineIndirimi = ParaYuzdesi(p->Matrah, 5, ay.year());
    t.Odenecek = t.Toplam - t.HazineIndirimi;
    return t;
}

} // namespace BuroTahakkuk
