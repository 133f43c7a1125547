/*
 * Builds one row per journal entry with a positive calculated VAT total and sorts the rows at the
 * end. The kind of book, 1 or 2, is read first and decides which totals of the entry are used,
 * whether the product list is loaded and how the quantity text is made. The buyer is looked up by
 * the number on the entry's first line, and rows left without a buyer's number get the general
 * voucher text.
 */
#include "vat/HesaplananKdvListesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/FirmaListesi.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kayitlar/TicariFirmalar.h"
#include "records/kayitlar/Urunler.h"
#include "records/kayitlar/Yevmiye.h"
#include "records/kodlar/BilgilerHesap.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool vergiNoGecerli(const QString &no)
{
    // std::all_of is true for an empty text, so it is the length test that refuses one.
    return no.size() >= 10 && std::all_of(no.begin(), no.end(), [](QChar c) { return c.isDigit(); });
}

QString miktarMetni(double m)
{
    return SayiyiBicimleYaz(u"0.#####"_s, m);
}

} // namespace

QList<THesaplananKDVSatiri> HesaplananKDVListesiHazirla(const QString &firmaKodu, qint32 yil, const QDate &bas,
                                                        const QDate &bit)
{
    QList<THesaplananKDVSatiri> sonuc;
    const QString klasor = QDir(VeriKlasoru()).filePath(QString::number(yil) + u'/' + firmaKodu);
    const quint8 defter = FirmaDefterTuru(yil, firmaKodu);
    if (defter != 1 && defter != 2)
        return sonuc;
    TTicaretYapilanFirmalar firmalar;
    firmalar.Hazirla(klasor);
    TUrunListesi urunler;
    // Product names are looked up for book 1 alone, so the list stays empty for book 2.
    if (defter == 1)
        urunler.Hazirla(klasor);
    TYevmiyeMaddeleri maddeler;
    maddeler.Hazirla(yil, firmaKodu, bas, bit, 0, 0);
    for (const auto &mp : maddeler) {
        const TYevmiyeMaddesi &m = *mp;
        const Currency kdv = defter == 1 ? m.HesaplananKDVToplam() : m.Isl_KDVToplam();
        // Entries with zero or negative VAT are left out; book 2 also needs the income kind,
        // because its VAT total does not tell the direction by itself.
        if (kdv <= Currency() || (defter == 2 && m.Isl_FisTuru != ftrGelir))
            continue;
        THesaplananKDVSatiri s;
        const TBelgeNoSeriSira no = BelgeNoSeriSiraAyir(m.BelgeNo);
        s.Tarih = m.BelgeTarihi;
        s.Seri = TurkceBuyukHarfeCevir(no.Seri);
        s.SiraNo = no.Sira;
        s.Aciklama = TurkceBuyukHarfeCevir(m.Aciklama);
        s.Tutar = defter == 1 ? m.NetToplam() : m.Isl_TutarToplam();
        s.KDV = kdv;
        s.Toplam = kdv + s.Tutar;
        const TYevmiyeKayitlari &satirlar = m.YevmiyeKayitlari();
        // The count is tested before Items(0), since an entry may have no lines.
        if (satirlar.Count() > 0 && !satirlar.Items(0)->TCKimlik.trimmed().isEmpty()) {
            const QString tc = satirlar.Items(0)->TCKimlik.trimmed();
            if (const TTicaretYapilanFirmaBilgisi *f = firmalar.Bul(tc)) {
                // Country code 0 counts as domestic, like 52.
                if (f->UlkeKodu != 0 && f->UlkeKodu != 52)
                    s.TCVNo = u"1111111111"_s;
                else
                    s.TCVNo = vergiNoGecerli(tc) ? tc : u"11111111111"_s;
                s.Unvan = TurkceBuyukHarfeCevir(f->FirmaAdi);
            }
        }
        // Reached both when the first line has no number and when the number is not among the
        // firm's counterparties; in both cases no number was set above.
        if (s.TCVNo.isEmpty()) {
            s.TCVNo = u"3333333333"_s;
            s.Unvan = u"Muhasebe fişi (veya yevmiye/mahsup fişi)"_s;
        }
        for (const auto &kp : satirlar) {
            const TYevmiyeKaydi &k = *kp;
            if (defter == 1) {
                // Lines without a known product add nothing, so Cinsi and Miktar get their parts
                // together and stay in step: two products give 'X, Y' and two quantities parted by
                // '; '.
                const TUrunBilgisi *u = k.UrunKodu.trimmed().isEmpty() ? nullptr : urunler.Bul(k.UrunKodu);
                if (!u)
                    continue;
                s.Cinsi += (s.Cinsi.isEmpty() ? QString() : u", "_s) + TurkceBuyukHarfeCevir(u->UrunAdi);
                s.Miktar += (s.Miktar.isEmpty() ? QString() : u"; "_s) + miktarMetni(k.Miktar) + u' ' +
                            TurkceBuyukHarfeCevir(u->MalBrimi);
            } else if (k.Miktar != 0)
                s.Miktar += (s.Miktar.isEmpty() ? QString() : u"; "_s) + miktarMetni(k.Miktar);
        }
        sonuc << s;
    }
    // Rows equal in all three fields keep the order of the journal entries. Seri and SiraNo are
    // texts and are compared as such.
    std::stable_sort(sonuc.begin(), sonuc.end(), [](const THesaplananKDVSatiri &a, const THesaplananKDVSatiri &b) {
        if (a.Tarih != b.Tarih)
            return a.Tarih < b.Tarih;
        if (a.Seri != b.Seri)
            return a.Seri < b.Seri;
        return a.SiraNo < b.SiraNo;
    });
    return sonuc;
}
