#include "ledger/TuikMizani.h"

#include "ledger/MuhasebeHesapPlani.h"

QList<TTuikHesabi> TuikMizanHesaplari(const QString &firmaKodu, qint32 yil)
{
    TMuhStdHesapPlaniSecenekleri secenekler;
    secenekler.fAlanlar = mhaTumAlanlar | mhaBakiyeler;
    secenekler.fFirmaKodu = firmaKodu;
    secenekler.fYil = yil;
    secenekler.GosterilmeyecekFisTipleri.KapanisFisi = true;
    TMuhasebeHesapPlani plan(secenekler);
    plan.Hazirla();
    QList<TTuikHesabi> hesaplar;
    for (int i = 0; i < plan.Count(); ++i) {
        const TMuhasebeHesapKodu *h = plan.Items(i);
        if (!(h->fHesapTuru & HesapTuru(hptKebir)) || (h->fBorc + h->fAlacak).Ham() <= 0)
            continue;
        hesaplar.append({h->fHesapKodu, h->fHesapAdi, h->fBorc, h->fAlacak, h->BorcBakiye(), h->AlacakBakiye()});
    }
    return hesaplar;
}
