#include "records/kayitlar/Cek.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"

void CekHareketTuruAdi(int tur, QString &metin)
{
    static const char *const adlar[] = {nullptr,           "Alınan Çek", "A.Ç. Kasa Tahsil", "A.Ç. Banka Tahsil",
                                        "A.Ç. İade",       "A.Ç. Ciro",  "Verilen Çek",      "V.Ç. Banka Ödeme",
                                        "V.Ç. Kasa Ödeme", "V.Ç. İade"};
    const int t = tur & 0x7F;
    if (t >= 1 && t <= 9)
        metin = QString::fromUtf8(adlar[t]);
}

void CekAciklamasiAyristir(const QString &metin, TCekAciklamasi &cek)
{
    CekAciklamasiAyristir(metin, cek, Firma.Yil);
}

TCekBilgisi::TCekBilgisi() : fHareketler(std::make_unique<TCekHareketListesi>())
{
}

TCekBilgisi::~TCekBilgisi() = default;

void TCekBilgisi::Assign(const TCekBilgisi &kaynak)
{
    if (&kaynak == this)
        return;
    CekNo = kaynak.CekNo;
    Vade = kaynak.Vade;
    Borc = kaynak.Borc;
    Alacak = kaynak.Alacak;
    fHareketler->Assign(*kaynak.fHareketler);
}

void TCekHareketListesi::CekleriHazirla()
{
    fCekler.Clear();
    for (const auto &h : *this) {
        TCekBilgisi *cek = nullptr;
        // The movements of a cheque usually follow one another: the last cheques are the likely ones.
        for (int i = fCekler.Count() - 1; i >= 0 && !cek; --i)
            if (fCekler.Items(i)->CekNo == h->CekNo)
                cek = fCekler.Items(i);
        if (!cek)
            cek = fCekler.Add();
        if (cek->CekNo.isEmpty())
            cek->CekNo = h->CekNo;
        if (TarihBosMu(cek->Vade))
            cek->Vade = h->Vade;
        cek->Borc += h->Borc;
        cek->Alacak += h->Alacak;
        cek->Hareketler().Add()->Assign(*h);
    }
}
