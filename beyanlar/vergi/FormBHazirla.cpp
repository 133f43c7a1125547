/*
 * Gathers a period's purchases and sales by counterparty, reads saved rows back, and saves edited
 * rows together with the XML of both notifications. FormBHazirla lets TFormBListesi do the
 * gathering and turns its items into rows in two passes, purchases first, because the sales pass
 * relies on numbers the first one changed. FormBKaydet turns rows into column maps that feed both
 * the declarations and the INSERT statements, so the stored rows and the XML come from one source.
 */
#include "beyanlar/vergi/FormBHazirla.h"

#include "database/BeyanTurleri.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "records/kayitlar/FormBaBs.h"

#include <QBuffer>

using namespace Qt::StringLiterals;

namespace {

const QString kBaYerTutucu = u"11111111111"_s;
const QString kBsYerTutucu = u"22222222222"_s;

// Integer division drops the fraction instead of rounding: 7499.99 becomes 7499.
Currency tamLira(Currency c)
{
    return Currency::Tamsayi(c.Ham() / Currency::Olcek);
}

// Under any other country code FormBHazirla replaces the counterparty's number with a placeholder.
bool yurtIci(int ulke)
{
    return ulke == 52 || ulke == 960;
}

// The first kept reconciliation of the number.
void mutabakatiAl(TFormBSatiri &s, const QList<TFormBSatiri> &onceki)
{
    // The match is on the number after substitution, so s.VergiNo must already hold its final
    // value. Without a match the four fields stay empty.
    for (const TFormBSatiri &o : onceki)
        if (o.VergiNo == s.VergiNo) {
            s.MutabakatTarihi = o.MutabakatTarihi;
            s.Yontem = o.Yontem;
            s.IlgiliKisi = o.IlgiliKisi;
            s.Not = o.Not;
            return;
        }
}

// The keys are column names, and FormBKaydet uses them as parameter names too. A null s gives a
// notification's header row, which has just the three key columns.
QVariantMap satirDegerleri(int donem, int beyan, int alan, const TFormBSatiri *s)
{
    QVariantMap m{{u"DONEM"_s, donem}, {u"BEYAN_KODU"_s, beyan}, {u"ALAN_KODU"_s, alan}};
    if (!s)
        return m;
    // the columns' widths, as the stored rows always had them
    m.insert(u"FIRMA_ADI"_s, s->FirmaAdi.left(75));
    // A code of 0 or below is stored as 52, so a row without a country counts as domestic.
    m.insert(u"ULKE_KODU"_s, s->UlkeKodu < 1 ? 52 : s->UlkeKodu);
    m.insert(u"TC_KIMLIK_VERGI"_s, s->VergiNo.left(11));
    m.insert(u"BELGE_ADEDI"_s, s->BelgeAdedi);
    m.insert(u"TUTAR"_s, QVariant::fromValue(s->Tutar));
    // An invalid date is stored as NULL and comes back from toDate as an invalid date.
    m.insert(u"MUTABAKAT_TARIHI"_s, s->MutabakatTarihi.isValid() ? QVariant(s->MutabakatTarihi) : QVariant());
    m.insert(u"TELEFON_NO"_s, s->Telefon.left(11));
    m.insert(u"MUTABAKAT_YONTEMI"_s, s->Yontem.left(20));
    m.insert(u"MUTABAKAT_YAPILAN_KISI"_s, s->IlgiliKisi.left(40));
    m.insert(u"NOTLAR"_s, s->Not);
    return m;
}

// Throws rather than returning null, so the caller can use the pointer without testing it.
TVeritabani *veritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veritabanı bağlantısı yok."_s);
    return vt;
}

// One declaration prepared before the transaction starts. Yazilacak stays false until there is
// text to store.
struct TYazilacakBeyan
{
    TBeyannameAnahtari Anahtar;
    QString Xml;
    TSemaKontrolDurumu Durum = TSemaKontrolDurumu::Dogrulanmadi;
    bool Yazilacak = false;
};

} // namespace

// Years up to 2007 give 0 whatever the month. In 2008 month 3 gives 3, while month 13 gives 0,
// which FormBTarihleri takes as the whole year.
int FormBDonemi(int Yil, int Ay)
{
    if (Yil <= 2007)
        return 0;
    return (Ay >= 1 && Ay <= 12) ? Ay : 0;
}

void FormBTarihleri(int Yil, int Donem, QDate &Bas, QDate &Bit)
{
    if (Donem < 1 || Donem > 12) {
        Bas = QDate(Yil, 1, 1);
        Bit = QDate(Yil, 12, 31);
        return;
    }
    Bas = QDate(Yil, Donem, 1);
    // Bas is already the first of the month, so its length gives the last day: period 2 of 2024
    // ends on 29 February.
    Bit = QDate(Yil, Donem, Bas.daysInMonth());
}

bool FormBHazirla(const QString &FirmaKodu, int Yil, int Donem, const QList<TFormBSatiri> &OncekiAlislar,
                  const QList<TFormBSatiri> &OncekiSatislar, TFormBHazirligi &Sonuc, QString &Hata)
{
    // Emptied first, so a year without a limit leaves the caller no rows from an earlier run.
    Sonuc = TFormBHazirligi();
    Hata.clear();
    Currency limit;
    if (!FormBLimitiOku(Yil, limit)) {
        Hata = FormBLimitiYokMesaji(Yil);
        return false;
    }
    QDate bas, bit;
    FormBTarihleri(Yil, Donem, bas, bit);
    TFormBListesi liste;
    liste.DetayliBilgi = false;
    liste.Hazirla(Yil, FirmaKodu, QString(), {}, bas, bit, QString(), QString());

    const TFormBEvrakListesi &bilinmeyen = liste.TCVergiOlmayanKayitlar();
    for (int i = 0; i < bilinmeyen.Count(); ++i) {
        const TFormBEvrakBilgisi &e = *bilinmeyen.Items(i);
        if (e.Tutar <= Currency())
            continue;
        TFormBProblemi p;
        // The purchase side is tested first, so a document with amounts on both sides is listed as
        // BA. With neither above 0 the kind stays empty.
        p.BeyanTuru = e.TutarAlis > Currency() ? u"BA"_s : e.TutarSatis > Currency() ? u"BS"_s : QString();
        p.Tarih = e.EvrakTarihi;
        p.FisTarihi = e.FisTarihi;
        p.FisNo = e.FisNo;
        p.BelgeTuru = e.BelgeTuru;
        p.BelgeNo = e.EvrakNo;
        p.Aciklama = e.Aciklama;
        p.Tutar = e.Tutar;
        p.KDV = e.KDV;
        p.Toplam = e.Toplam();
        p.LimitiAsiyor = e.Tutar > limit;
        Sonuc.Problemler << p;
    }

    // Shared by both passes. It copies b.VergiNo, so it must run after the substitution, and it
    // cuts the amount to whole lira only after the full amount was compared with the limit.
    const auto satir = [](const TFormBBilgisi &b, int adet, Currency tutar) {
        TFormBSatiri s;
        s.FirmaAdi = b.AdiSoyadi;
        s.UlkeKodu = b.UlkeKodu;
        s.VergiNo = b.VergiNo;
        s.BelgeAdedi = adet;
        s.Tutar = tamLira(tutar);
        s.VergiDairesi = b.VergiDairesi;
        s.Telefon = b.Telefon;
        return s;
    };
    // purchases: the substituted numbers stay for the sales pass
    for (int i = 0; i < liste.Count(); ++i) {
        TFormBBilgisi &b = *liste.Items(i);
        // A "1-" prefix, or a foreign country without a "2-" prefix, gives the first placeholder;
        // a "2-" prefix gives the second. A foreign "12345" becomes 11111111111, and "2-7" becomes
        // 22222222222 even for a domestic account. b refers to the list's own item, so the change
        // lasts into the sales loop.
        if (b.VergiNo.startsWith(u"1-"_s) || (!b.VergiNo.startsWith(u"2-"_s) && !yurtIci(b.UlkeKodu)))
            b.VergiNo = kBaYerTutucu;
        else if (b.VergiNo.startsWith(u"2-"_s))
            b.VergiNo = kBsYerTutucu;
        // Numbers of up to 8 characters are emptied. This comes after the substitution, so a short
        // number that earned a placeholder keeps it.
        if (b.VergiNo.size() <= 8)
            b.VergiNo.clear();
        const Currency tutar = b.EvrakListesi().AlisTutar();
        // The limit itself qualifies: with a limit of 5000, an amount of 5000.00 is kept and
        // 4999.99 is left out. The test against zero matters if the limit is 0, when
        // counterparties without purchases would otherwise get a row.
        if (tutar <= Currency() || tutar < limit)
            continue;
        TFormBSatiri s = satir(b, b.EvrakListesi().AlisAdet(false), tutar);
        mutabakatiAl(s, OncekiAlislar);
        // Adds the cut amounts so that the total matches the rows: 5000.60 and 6000.70 give 11000,
        // not 11001.30.
        Sonuc.AlisToplami += s.Tutar;
        Sonuc.Alislar << s;
    }
    for (int i = 0; i < liste.Count(); ++i) {
        TFormBBilgisi &b = *liste.Items(i);
        // Foreign counterparties switch to the sales placeholder here. A domestic account keeps
        // what the purchase loop left, so a "1-" number still shows 11111111111.
        if (!yurtIci(b.UlkeKodu))
            b.VergiNo = kBsYerTutucu;
        if (b.VergiNo.size() <= 8)
            b.VergiNo.clear();
        const Currency tutar = b.EvrakListesi().SatisTutar();
        if (tutar <= Currency() || tutar < limit)
            continue;
        TFormBSatiri s = satir(b, b.EvrakListesi().SatisAdet(false), tutar);
        mutabakatiAl(s, OncekiSatislar);
        Sonuc.SatisToplami += s.Tutar;
        Sonuc.Satislar << s;
    }
    return true;
}

QList<TFormBHareketi> FormBHareketleri(const QString &FirmaKodu, int Yil, int Donem, const QString &VergiNo)
{
    QList<TFormBHareketi> sonuc;
    // A yearly period or a blank number ends here, before anything is gathered.
    if (Donem < 1 || Donem > 12 || VergiNo.trimmed().isEmpty())
        return sonuc;
    QDate bas, bit;
    FormBTarihleri(Yil, Donem, bas, bit);
    TFormBListesi liste;
    liste.Hazirla(Yil, FirmaKodu, QString(), {}, bas, bit, VergiNo, VergiNo);
    const int i = liste.Find(VergiNo);
    if (i < 0)
        return sonuc;
    const TFormBEvrakListesi &evraklar = liste.Items(i)->EvrakListesi();
    for (int e = 0; e < evraklar.Count(); ++e) {
        const TFormBEvrakBilgisi &d = *evraklar.Items(e);
        // Other kinds are dropped, which is what lets the line below treat everything that is not
        // a purchase as a sale.
        if (d.IslemTuru != tfbibAlis && d.IslemTuru != tfbibSatis)
            continue;
        TFormBHareketi h;
        h.BelgeTuru = d.IslemTuru == tfbibAlis ? u"BA"_s : u"BS"_s;
        h.Tarih = d.EvrakTarihi;
        h.FisTarihi = d.FisTarihi;
        h.FisNo = d.FisNo;
        h.BelgeNo = d.EvrakNo;
        h.Aciklama = d.Aciklama;
        h.Tutar = d.Tutar;
        h.KDV = d.KDV;
        h.Toplam = d.Toplam();
        sonuc << h;
    }
    return sonuc;
}

QList<TFormBSatiri> FormBKayitliSatirlari(const QString &FirmaKodu, int Yil, int Donem, TFormBBildirimTuru Tur)
{
    QList<TFormBSatiri> sonuc;
    for (const QVariantMap &r : VergiTablosuSatirlari(u"PEL_BYN_FORMB"_s, FirmaKodu, Yil)) {
        // Rows with ALAN_KODU 1 are headers and are skipped. BEYAN_KODU 1 means sales, and any
        // other value counts as purchases.
        if (SatirTamsayisi(r, u"DONEM"_s) != Donem || SatirTamsayisi(r, u"ALAN_KODU"_s) != 0 ||
            (SatirTamsayisi(r, u"BEYAN_KODU"_s) == 1) != (Tur == fbtSatislar))
            continue;
        TFormBSatiri s;
        s.Tutar = SatirTutari(r, u"TUTAR"_s);
        if (s.Tutar <= Currency())
            continue;
        s.FirmaAdi = SatirMetni(r, u"FIRMA_ADI"_s);
        s.UlkeKodu = SatirTamsayisi(r, u"ULKE_KODU"_s);
        s.VergiNo = SatirMetni(r, u"TC_KIMLIK_VERGI"_s).trimmed();
        s.BelgeAdedi = SatirTamsayisi(r, u"BELGE_ADEDI"_s);
        s.MutabakatTarihi = r.value(u"MUTABAKAT_TARIHI"_s).toDate();
        s.Telefon = SatirMetni(r, u"TELEFON_NO"_s);
        s.Yontem = SatirMetni(r, u"MUTABAKAT_YONTEMI"_s);
        s.IlgiliKisi = SatirMetni(r, u"MUTABAKAT_YAPILAN_KISI"_s);
        s.Not = SatirMetni(r, u"NOTLAR"_s);
        sonuc << s;
    }
    return sonuc;
}

int FormBLimitiAsmayanSatir(const QList<TFormBSatiri> &Satirlar, Currency Limit)
{
    if (Limit <= Currency())
        return -1;
    // An amount equal to the limit passes: with a limit of 5000, the amounts 7000, 5000 and 4999
    // give index 2.
    for (int i = 0; i < Satirlar.size(); ++i)
        if (Satirlar[i].Tutar < Limit)
            return i;
    return -1;
}

TFormBKayitSonucu FormBKaydet(const QString &FirmaKodu, int Yil, int Donem, const QList<TFormBSatiri> &Alislar,
                              const QList<TFormBSatiri> &Satislar, const QString &XsdKlasoru)
{
    TFormBKayitSonucu sonuc;
    QList<QVariantMap> satirlar;
    // Each notification gets a header row even when no counterparty follows, so a period saved
    // empty differs from one never saved.
    satirlar << satirDegerleri(Donem, 0, 1, nullptr);
    for (const TFormBSatiri &s : Alislar)
        if (s.Tutar > Currency())
            satirlar << satirDegerleri(Donem, 0, 0, &s);
    satirlar << satirDegerleri(Donem, 1, 1, nullptr);
    for (const TFormBSatiri &s : Satislar)
        if (s.Tutar > Currency())
            satirlar << satirDegerleri(Donem, 1, 0, &s);

    try {
        // both declarations from the rows about to be stored, before anything is written
        const int beyanDonemi = Donem < 1 ? 1 : Donem;
        // The rows of a yearly period keep DONEM 0, but the register key and the XML period use 1
        // instead.
        const TXMLBeyannameDonemi d = BeyannameDonemiHazirla(beyanDonemi, Yil, false, Yil <= 2007);
        TYazilacakBeyan beyanlar[2];
        for (int tur = 0; tur < 2; ++tur) {
            // The error list is shared, so it is emptied before each notification; otherwise
            // messages about purchases would still be there during the sales pass.
            BeyannameHataListesi().clear();
            const TFormBBildirimTuru t = tur == 0 ? fbtAlislar : fbtSatislar;
            const TFormBBeyannamesi beyan(satirlar, Yil, Donem, t);
            QBuffer b;
            b.open(QIODevice::ReadWrite);
            const QString klasor = XmlBeyanKlasoru(QString());
            const bool yazildi = t == fbtAlislar ? FormBaXmlYaz(klasor, beyan, d, &b, false, FirmaKodu, Yil)
                                                 : FormBsXmlYaz(klasor, beyan, d, &b, false, FirmaKodu, Yil);
            TYazilacakBeyan &y = beyanlar[tur];
            y.Anahtar = BeyannameAnahtari(t == fbtAlislar ? btFORMBA : btFORMBS, 0, beyanDonemi, TDonemBicimi::Ay);
            const TBeyannameKaydiSonucu k =
                BeyannameKaydiHazirla(&b, y.Anahtar, YazimSonucu(yazildi), XsdKlasoru, y.Xml);
            y.Durum = k.Durum;
            // an empty stream never replaces a stored row
            y.Yazilacak = k.Yazildi && !y.Xml.trimmed().isEmpty();
            sonuc.Mesajlar << k.Mesajlar;
        }
        BeyannameHataListesi().clear();

        TVeritabani *vt = veritabani();
        TTransaction tr(vt, KisaYazmaParametreleri());
        try {
            tr.StartTransaction();
            {
                TSorgu s(vt, &tr);
                // Clears both kinds of the period at once, so rows removed from the worksheet do
                // not survive and a repeated save adds no duplicates.
                s.SetSQL(u"DELETE FROM PEL_BYN_FORMB WHERE FIRMA_KODU = :FIRMA AND YIL = :YIL AND DONEM = :DONEM"_s);
                s.ParamByName(u"FIRMA"_s).SetValue(FirmaKodu);
                s.ParamByName(u"YIL"_s).SetValue(Yil);
                s.ParamByName(u"DONEM"_s).SetValue(Donem);
                s.ExecQuery();
                s.Close();
            }
            for (const QVariantMap &m : satirlar) {
                // The column list is built from the map because header rows have fewer columns
                // than counterparty rows.
                QStringList sutunlar{u"FIRMA_KODU"_s, u"YIL"_s}, adlar{u":FIRMA_KODU"_s, u":YIL"_s};
                for (auto i = m.cbegin(); i != m.cend(); ++i) {
                    sutunlar << i.key();
                    adlar << u":"_s + i.key();
                }
                TSorgu s(vt, &tr);
                s.SetSQL(u"INSERT INTO PEL_BYN_FORMB (%1) VALUES (%2)"_s.arg(sutunlar.join(u", "_s),
                                                                           adlar.join(u", "_s)));
                s.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu);
                s.ParamByName(u"YIL"_s).SetValue(Yil);
                for (auto i = m.cbegin(); i != m.cend(); ++i)
                    s.ParamByName(i.key()).SetValue(i.value());
                s.ExecQuery();
                s.Close();
            }
            // A notification without usable text leaves its register row untouched, while the
            // worksheet rows are still replaced.
            for (const TYazilacakBeyan &y : beyanlar)
                if (y.Yazilacak)
                    BeyannameSatiriYaz(tr, FirmaKodu, Yil, y.Anahtar, false, y.Xml, y.Durum);
            tr.Commit();
        } catch (...) {
            // Undoes the delete and the inserts before the exception goes on to the outer handler,
            // which turns it into Hata.
            tr.SessizGeriAl();
            throw;
        }
        sonuc.Kaydedildi = true;
    } catch (const std::exception &e) {
        sonuc.Kaydedildi = false;
        sonuc.Hata = u"Form Ba/Bs kaydedilemedi; önceki kayıtlar olduğu gibi duruyor.\n%1"_s.arg(
            QString::fromUtf8(e.what()));
    }
    return sonuc;
}
