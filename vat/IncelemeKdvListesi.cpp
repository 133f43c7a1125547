/*
 * Rebuilds purchase documents from the ledger lines of twelve month files and reports their
 * deductible VAT by seller or by document. The two counterparty files are loaded first, so that
 * ledger lines can be matched by tax number or name; the months are then read in order, gathering
 * amounts, VAT and payment ways on the current document. Finally the sellers are turned into rows,
 * one each for the summary or one per document, and sorted. The list saticilar carries the data
 * between these steps.
 */
#include "vat/IncelemeKdvListesi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/GelismisAciklama.h"
#include "common/HesapKodu.h"
#include "database/FirebirdVDB.h"
#include "firms/firma/BilgilerDosya.h"
#include "records/kayitlar/FormBaBs.h"
#include "records/kodlar/KodTablosu.h"
#include "records/kodlar/TicariKodlar.h"

#include <QDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The payment way of a credit line by the family of its account, in the list's order.
int odemeBiti(const QString &hesap)
{
    // The position here is the bit number and must match the position in odemeMetni: '320' stands
    // at index 4, gives 16 and is shown as 'Açık'.
    static const char *const hesaplar[] = {"100", "103", "321", "102", "320", "331", "381"};
    for (int i = 0; i < 7; ++i)
        if (HesapAilesinde(hesap, QString::fromLatin1(hesaplar[i])))
            return 1 << i;
    return 0;
}

QString odemeMetni(int bitler)
{
    // Saved in UTF-8 because of the Turkish letters. Bits 1 and 8 together make 9, which gives
    // 'Nakit/Banka'; no bits give an empty text.
    static const char *const metinler[] = {"Nakit", "Çek", "Senet", "Banka", "Açık", "Ortak", "Tahakkuk"};
    QStringList l;
    for (int i = 0; i < 7; ++i)
        if (bitler & (1 << i))
            l << QString::fromUtf8(metinler[i]);
    return l.join(u'/');
}

} // namespace

QList<TIncelemeKDVSatiri> IncelemeKDVListesiHazirla(const QString &firmaKodu, qint32 yil, const QDate &bas,
                                                    const QDate &bit, TIncelemeRaporTuru tur)
{
    const QString klasor = QDir(VeriKlasoru()).filePath(QString::number(yil) + u'/' + firmaKodu) + u'/';
    TKodluListe ulkeler;
    UlkeListesiniDoldur(ulkeler);
    TFormBListesi saticilar;
    // Both files feed the same list, so a ledger line finds its counterparty whichever file it
    // came from.
    for (const QString &dosya : {u"Saticilar.Vvd"_s, u"Alicilar.Vvd"_s}) {
        TFirebirdVDB f;
        f.Ac2(0, klasor + dosya);
        for (f.First(); !f.Eof(); f.Next()) {
            TFormBBilgisi *s = saticilar.Add();
            s->AdiSoyadi = f.VeriAl({}, 1).toString();
            const qint32 ulke = VariantTamsayiyaCevir(f.VeriAl({}, 10));
            // A missing country becomes 52. Without this the tax number would be cleared further
            // down, where other countries lose theirs.
            s->UlkeKodu = quint16(ulke == 0 ? 52 : ulke);
            UlkeKoduMetni(ulkeler, s->UlkeKodu, s->UlkeAdi);
            s->VergiNo = f.VeriAl({}, 2).toString();
            s->KamuKurumu = VariantTamsayiyaCevir(f.VeriAl({}, 9)) == 2;
            s->VergiDairesi = f.VeriAl({}, 3).toString();
            s->MalHizmetNiteligi = f.VeriAl({}, 13).toString();
            s->MalBirimi = f.VeriAl({}, 14).toString();
        }
        f.Kapat();
    }

    // the current document and the remembered description carry over from month to month
    TFormBEvrakBilgisi *evrak = nullptr;
    QString sonAciklama;
    bool aciklamaVar = false;
    for (int ay = 1; ay <= 12; ++ay) {
        TFirebirdVDB f;
        f.Ac2(0, klasor + QString::number(ay) + u".vvd"_s);
        for (f.First(); !f.Eof(); f.Next()) {
            const QDate tarih = VariantTariheCevir(f.VeriAl({}, 1));
            // Lines outside the range are skipped before their description is looked at, so they
            // neither open a document nor change the remembered text.
            if (tarih < bas || tarih > bit)
                continue;
            const QString aciklama = f.VeriAl({}, 4).toString();
            // Following lines with the same description belong to the same document, so the text
            // is parsed just when it changes. The flag is needed for a first line with an empty
            // description, which would otherwise equal the empty sonAciklama.
            if (!aciklamaVar || aciklama != sonAciklama) {
                TGelismisAciklama g;
                GelismisAciklamaAyristir(aciklama, g);
                const QString no = f.VeriAl({}, 7).toString().trimmed();
                // Without a tax number on the line the seller is searched by the name parsed from
                // the description.
                int i = no.isEmpty() ? saticilar.FirmaAdiBul(g.Aciklama) : saticilar.Find(no);
                if (i < 0) {
                    // An unknown counterparty is added with its name alone, and the new entry is
                    // the last one in the list.
                    saticilar.Add()->AdiSoyadi = g.Aciklama;
                    i = saticilar.Count() - 1;
                }
                evrak = saticilar.Items(i)->EvrakListesi().Ekle(g.EvrakNo, g.Tarih);
                // The date in the description has priority; the ledger line's date stands in when
                // there is none.
                evrak->EvrakTarihi = TarihDoluMu(g.Tarih) ? g.Tarih : tarih;
                sonAciklama = aciklama;
                aciklamaVar = true;
            }
            if (!evrak)
                continue;
            const QString hesap = f.VeriAl({}, 3).toString().trimmed();
            const Currency borc = VariantParaBirimineCevir(f.VeriAl({}, 5));
            const Currency alacak = VariantParaBirimineCevir(f.VeriAl({}, 6));
            // A debit on the 191 family is the VAT. Debits on other accounts add to the net amount
            // and the quantity, so 1000 on an expense account and 200 on 191 give Tutar 1000 and
            // KDV 200.
            if (borc > Currency()) {
                evrak->IslemTuru = tfbibAlis;
                if (HesapAilesinde(hesap, u"191"_s)) {
                    evrak->KDV += borc;
                    evrak->KDVTuru = tktIndirilecek;
                } else {
                    evrak->Tutar += borc;
                    evrak->Miktar += Currency::Ondalikli(VariantReeleCevir(f.VeriAl({}, 11)));
                }
            }
            // Ways are joined by OR, so a document paid partly in cash and partly by bank keeps
            // both. An account outside the listed families gives 0 and changes nothing.
            if (alacak > Currency())
                evrak->OdemeSekli |= TFaturaOdemeSekli(odemeBiti(hesap));
        }
        f.Kapat();
    }

    QList<TIncelemeKDVSatiri> sonuc;
    for (const auto &sp : saticilar) {
        const TFormBBilgisi &s = *sp;
        QString no = s.VergiNo.trimmed();
        // Numbers beginning with '1-' or '2-' and those of other countries are not shown, nor are
        // numbers shorter than 9 characters. The rest get a 'V' in front: '1234567890' becomes
        // 'V1234567890'.
        if (no.startsWith(u"1-"_s) || no.startsWith(u"2-"_s) || s.UlkeKodu != 52)
            no.clear();
        if (no.size() < 9)
            no.clear();
        const QString vergiNo = no.isEmpty() ? QString() : u"V"_s + no;
        const TFormBEvrakListesi &l = s.EvrakListesi();
        // Applies to both report forms: a seller whose purchase VAT is not above zero in total
        // gives no rows, not even for single documents.
        if (l.AlisKDV() <= Currency())
            continue;
        // Holds the seller's fields shared by the summary row and the document rows; the copies
        // below add their own amounts.
        TIncelemeKDVSatiri ortak;
        ortak.Firma_Adi = s.AdiSoyadi.left(75);
        ortak.Ulke = s.UlkeAdi;
        ortak.Vergi_Dairesi = s.VergiDairesi;
        ortak.Vergi_No = vergiNo;
        ortak.Mal_Hizmet_Niteligi = s.MalHizmetNiteligi;
        if (tur == irtOzet) {
            TIncelemeKDVSatiri r = ortak;
            r.Belge_Adedi = l.AlisAdet(true);
            r.Tutar = l.AlisTutar();
            r.KDV = l.AlisKDV();
            r.Toplam = l.AlisToplam();
            sonuc << r;
            continue;
        }
        for (const auto &ep : l) {
            const TFormBEvrakBilgisi &e = *ep;
            // Documents without VAT, or whose VAT was not booked on the 191 family, do not belong
            // in the deductible list.
            if (e.KDV == Currency() || e.KDVTuru != tktIndirilecek)
                continue;
            TIncelemeKDVSatiri r = ortak;
            r.Belge_No = e.EvrakNo;
            r.Tarih = TarihDoluMu(e.EvrakTarihi) ? e.EvrakTarihi : QDate();
            r.Cinsi = s.MalHizmetNiteligi;
            r.Miktar = e.Miktar.Ondalik();
            // A unit without a quantity would say nothing, so it is left empty then.
            r.Birim = e.Miktar != Currency() ? s.MalBirimi : QString();
            r.Tutar = e.Tutar;
            r.KDV = e.KDV;
            r.Toplam = e.Tutar + e.KDV;
            r.Odeme_Sekli = odemeMetni(e.OdemeSekli);
            sonuc << r;
        }
    }
    // The date comes first just in the date report; otherwise, and on equal dates, the seller's
    // name decides by the rules of the locale. The sort is stable, so documents of one seller keep
    // their order where these keys are equal.
    std::stable_sort(sonuc.begin(), sonuc.end(), [tur](const TIncelemeKDVSatiri &a, const TIncelemeKDVSatiri &b) {
        if (tur == irtDetayliTarih && a.Tarih != b.Tarih)
            return a.Tarih < b.Tarih;
        return a.Firma_Adi.localeAwareCompare(b.Firma_Adi) < 0;
    });
    return sonuc;
}
