#include "ledger/EskiFisAktarimi.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/EskiFis.h"
#include "ledger/Entegrasyon.h"

#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QDate tarihi(const QVariant &v)
{
    const QDate d = v.toDate();
    return d.isValid() && !TarihBosMu(d) ? d : QDate();
}

QString metni(const TEskiAlanlar &a, const QString &ad)
{
    return a.value(ad).toString().trimmed();
}

// An empty time (the zero day) reads as none.
QDateTime zamani(const QVariant &v)
{
    const QDateTime z = v.toDateTime();
    return z.isValid() && !TarihBosMu(z.date()) ? z : QDateTime();
}

std::optional<qint16> kucukSayisi(const TEskiAlanlar &a, const QString &ad)
{
    const QVariant v = a.value(ad);
    bool tamam = false;
    const int n = v.toInt(&tamam);
    return v.isNull() || !tamam ? std::nullopt : std::optional<qint16>(qint16(n));
}

Currency parasi(const TEskiAlanlar &a, const QString &ad)
{
    const QVariant v = a.value(ad);
    return v.isNull() ? Currency() : DegeriParayaCevir(v);
}

// A header field, else the first line's: a voucher without a header takes its date and kind from its lines.
QVariant baslikVeyaSatir(const TEskiFis &f, const QString &baslikAlani, const QString &satirAlani)
{
    const QVariant v = f.Baslik.Alanlar.value(baslikAlani);
    if (f.Baslik.KayitNo > 0 || f.Satirlar.isEmpty())
        return v;
    return f.Satirlar.first().Alanlar.value(satirAlani);
}

// One old voucher as the posting service takes it: a screen's voucher (lines as typed, no number drawn) that keeps
// the numbers, the integration code and every other column it had, its makers and their times among them.
void fiseCevir(const TEskiFis &f, TEntegrasyon &e)
{
    const TEskiAlanlar &b = f.Baslik.Alanlar;
    e.DefterTipi = f.Muhasebe ? edtMuhasebe : edtIsletme;
    e.Kaynak = ekFisEkrani;
    e.HataUyarisi = false;
    e.VerilenNumaralar = true;
    // every column as the old files had it, none filled from the header or the clock
    e.AktarimKaydi = true;
    e.Olusturan = metni(b, u"FISI_OLUSTURAN"_s);
    e.OlusturmaZamani = zamani(b.value(u"OLUSTURMA_ZAMANI"_s));
    e.Duzenleyen = metni(b, u"SON_DUZENLEYEN"_s);
    e.DuzenlemeZamani = zamani(b.value(u"SON_DUZENLEME_ZAMANI"_s));
    e.BolmeAyari = 0;
    e.FisTarihi = tarihi(baslikVeyaSatir(f, u"TARIH"_s, u"TARIH"_s));
    e.EntegreNo = parasi(b, u"ENTEGRE_KODU"_s);
    if (e.EntegreNo == Currency() && !f.Satirlar.isEmpty())
        e.EntegreNo = parasi(f.Satirlar.first().Alanlar, u"ENTEGRE_KODU"_s);
    e.OzelFisKodu = qint16(b.value(u"OZEL_FIS_KODU"_s).toInt());
    e.SetNumaralar(DegeriParayaCevir(baslikVeyaSatir(f, u"FIS_NO"_s, u"FIS_NO"_s)), 0);
    if (f.Muhasebe) {
        const QVariant tur = baslikVeyaSatir(f, u"FIS_TURU"_s, u"FIS_TIPI"_s);
        const int n = tur.isNull() ? 0 : tur.toInt();
        e.FisTipi =
            n >= 0 && n <= int(eftKapanis) - int(eftMahsup) ? TEntegrasyonFisTipi(int(eftMahsup) + n) : eftTanimsiz;
        e.FisAciklamasi = metni(b, u"ACIKLAMA"_s);
        e.BelgeNo = metni(b, u"BELGE_NO"_s);
        e.BelgeAdi = metni(b, u"BELGE_TIPI_ACIKLAMA"_s);
        e.BelgeTarihi = tarihi(b.value(u"BELGE_TARIHI"_s));
        e.TCVergiNo = metni(b, u"VERGI_TC_NO"_s);
        e.SetBelgeTuruDegeri(qint16(b.value(u"BELGE_TIPI"_s).toInt()));
        e.SetOdemeSekli(metni(b, u"ODEME_SEKLI"_s));
        e.EDefterDurumu = b.value(u"BELGE_TURU_EDEFTER"_s).isNull() ? eddTabiDegil : eddTabi;
        e.EDefterBelgeTuru = kucukSayisi(b, u"BELGE_TURU_EDEFTER"_s);
        e.KasaKodu = metni(b, u"KASA_KODU"_s);
        e.TicariEntegreKodu = parasi(b, u"TICARI_ENTEGRE_KODU"_s);
        e.VadeTarihi = tarihi(b.value(u"VADE_TARIHI"_s));
        for (const TEskiFisKaydi &k : f.Satirlar) {
            const TEskiAlanlar &a = k.Alanlar;
            TEntegrasyonFisMaddesi &m = e.FisMaddeleri.Add();
            m.HesapKodu = metni(a, u"HESAP_KODU"_s);
            m.Aciklama = metni(a, u"ACIKLAMA"_s);
            m.Borc = parasi(a, u"BORC"_s);
            m.Alacak = parasi(a, u"ALACAK"_s);
            m.VergiNo = metni(a, u"VERGI_TC_NO"_s);
            m.EvrakNo = metni(a, u"BELGE_NO"_s);
            m.Tarih = tarihi(a.value(u"BELGE_TARIHI"_s));
            m.Miktar = a.value(u"MIKTAR"_s).toDouble();
            m.DovizKodu = metni(a, u"DOVIZ_KODU"_s);
            m.UrunKodu = metni(a, u"URUN_KODU"_s);
            m.SatirTarihi = tarihi(a.value(u"TARIH"_s));
            m.BelgeTuru = kucukSayisi(a, u"BELGE_TURU"_s);
            m.EDefterBelgeTuru = kucukSayisi(a, u"BELGE_TURU_EDEFTER"_s);
            m.EDefterAciklama = metni(a, u"BELGE_TURU_DIGER_ACIKLAMA"_s);
            m.OdemeSekli = metni(a, u"ODEME_SEKLI"_s);
            m.BelgeAciklama = metni(a, u"BELGE_ACIKLAMA"_s);
            m.DovizKuru = a.value(u"DOVIZ_KURU"_s).toDouble();
            m.VadeTarihi = tarihi(a.value(u"VADE_TARIHI"_s));
            m.KontrolNo = parasi(a, u"KONTROL_NO"_s);
            m.IslemID = a.value(u"ISLEM_ID"_s).toInt();
            m.HesapErisimNo = a.value(u"HESAP_ERISIM_NO"_s).toInt();
        }
    } else {
        const int tur = baslikVeyaSatir(f, u"FIS_TURU"_s, u"FIS_TURU"_s).toInt();
        e.FisTipi = tur == 0 ? eftGider : tur == 1 ? eftGelir : eftTanimsiz;
        e.FisAciklamasi = metni(b, u"FIS_ACIKLAMASI"_s);
        for (const TEskiFisKaydi &k : f.Satirlar) {
            const TEskiAlanlar &a = k.Alanlar;
            TEntegrasyonFisMaddesi &m = e.FisMaddeleri.Add();
            m.HesapKodu = metni(a, u"HESAP_KODU"_s);
            m.Aciklama = metni(a, u"ACIKLAMA"_s);
            m.Net = parasi(a, u"TUTAR"_s);
            m.KDV = parasi(a, u"KDV"_s);
            m.Stopaj = parasi(a, u"STOPAJ"_s);
            m.Kredili = parasi(a, u"KREDILI"_s);
            m.EvrakNo = metni(a, u"EVRAK_NO"_s);
            m.VergiNo = metni(a, u"VERGI_TC_NO"_s);
            m.Miktar = parasi(a, u"MIKTAR"_s).Ondalik();
            m.SatirTarihi = tarihi(a.value(u"TARIH"_s));
            m.BelgeTuru = kucukSayisi(a, u"BELGE_TURU"_s);
        }
    }
}

// The posting service's reasons in one line.
QString nedeni(const TEntegrasyon &e)
{
    QStringList s;
    for (QString h : e.Hatalar()) {
        if (h.startsWith(u"-> "_s))
            h = h.mid(3);
        if (!h.trimmed().isEmpty())
            s << h.trimmed();
    }
    return s.isEmpty() ? u"Fiş kaydedilemedi."_s : s.join(u"; "_s);
}

} // namespace

QStringList EskiFisleriKaydet(const TCalismaBaglami &baglam, const QList<TEskiFis> &fisler, int grupBoyu)
{
    QStringList nedenler(fisler.size());
    grupBoyu = std::max(grupBoyu, 1);
    // The posting objects serve group after group and share their prepared statements: each statement is prepared
    // once for the whole import, not once per voucher or per object.
    std::vector<std::unique_ptr<TEntegrasyon>> nesneler;
    for (qsizetype bas = 0; bas < fisler.size(); bas += grupBoyu) {
        const qsizetype son = std::min(fisler.size(), bas + grupBoyu);
        QList<TEntegrasyon *> grup;
        QList<qsizetype> yerler;
        for (qsizetype i = bas; i < son; ++i) {
            const TEskiFis &f = fisler.at(i);
            if (size_t(grup.size()) == nesneler.size()) {
                nesneler.push_back(std::make_unique<TEntegrasyon>(baglam.Firmasi(f.FirmaKodu, f.Yil)));
                // one statement cache for the pool: its objects write one after another on one transaction
                nesneler.back()->OnbellegiPaylas(*nesneler.front());
            }
            TEntegrasyon &e = *nesneler[size_t(grup.size())];
            e.Yeni();
            e.SetBaglami(baglam.Firmasi(f.FirmaKodu, f.Yil));
            fiseCevir(f, e);
            if (!e.Denetle()) {
                nedenler[i] = nedeni(e);
                continue;
            }
            grup << &e;
            yerler << i;
        }
        // What only the write finds (a number another voucher of the batch took first) sinks the batch: the
        // voucher at fault is left out and the rest written again.
        while (!grup.isEmpty() && !TEntegrasyon::DenetlenenleriKaydet(grup)) {
            qsizetype hatali = -1;
            for (qsizetype j = 0; j < grup.size() && hatali < 0; ++j)
                if (!grup.at(j)->Hatalar().isEmpty())
                    hatali = j;
            if (hatali < 0)
                hatali = 0;
            nedenler[yerler.at(hatali)] = nedeni(*grup.at(hatali));
            grup.removeAt(hatali);
            yerler.removeAt(hatali);
        }
    }
    return nedenler;
}
