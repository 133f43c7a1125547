#include "ledger/EDefterHazirla.h"

#include "common/Cevirmeler_Adres.h"
#include "database/Firma.h"
#include "declarations/Paket.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct TDigiAdres
{
    QString BinaKapiNo, CaddeAdi, DigerAdresDetay, Sehir, PostaKodu, Ulke;
};

QString tarih(const QDate &d)
{
    return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : QString();
}

QString kapi(const QString &kapiNo, const QString &daireNo)
{
    QString s = kapiNo;
    if (!kapiNo.trimmed().isEmpty() && !daireNo.trimmed().isEmpty())
        s += u'/' + daireNo;
    return EDefterTemiz(s);
}

QString cadde(const QString &mahalle, const QString &caddeSokak)
{
    if (mahalle.trimmed().isEmpty())
        return QString();
    QString s = mahalle;
    if (!caddeSokak.trimmed().isEmpty())
        s += u' ' + caddeSokak;
    return EDefterTemiz(s);
}

QString telefon(const TTelefonNo &t)
{
    return t.Ulke.trimmed() + t.Alan.trimmed() + t.No.trimmed();
}

// The main account: the code up to its first blank or dot.
QString anaHesap(const QString &kod)
{
    qsizetype i = 0;
    while (i < kod.size() && kod.at(i) != u' ' && kod.at(i) != u'.')
        ++i;
    return kod.left(i);
}

QString belgeTuruAdi(int tip)
{
    switch (tip) {
    case 1:
        return u"invoice"_s;
    case 2:
        return u"check"_s;
    case 3:
        return u"voucher"_s;
    case 4:
        return u"receipt"_s;
    case 10:
        return u"shipment"_s;
    case 11:
        return u"order-vendor"_s;
    case 12:
        return u"order-customer"_s;
    case 21:
        return u"other"_s;
    default:
        return QString();
    }
}

void satir(QByteArray &hedef, const QString &etiket, const QStringList &alanlar, int bosKuyruk = 0)
{
    QString s = etiket;
    for (const QString &a : alanlar)
        s += u';' + a;
    for (int i = 0; i < bosKuyruk; ++i)
        s += u';';
    hedef += s.toUtf8();
    hedef += "\r\n";
}

} // namespace

QString EDefterTemiz(const QString &Metin)
{
    QString s = Metin;
    s.replace(u';', u'_');
    // A line break inside a text would break the line-per-record form too.
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

QString EDefterTutar(Currency Tutar)
{
    // The shortest form: at most four decimals, trailing zeros dropped; 0 is empty.
    const qint64 ham = Tutar.Ham();
    if (ham == 0)
        return QString();
    const bool eksi = ham < 0;
    const quint64 m = eksi ? quint64(-(ham + 1)) + 1 : quint64(ham);
    QString s = QString::number(m / quint64(Currency::Olcek));
    quint64 kesir = m % quint64(Currency::Olcek);
    if (kesir) {
        QString k = QString::number(kesir).rightJustified(4, u'0');
        while (k.endsWith(u'0'))
            k.chop(1);
        s += u'.' + k;
    }
    return eksi ? u'-' + s : s;
}

QString EDefterPostaKodu(const QString &PostaKodu)
{
    bool tamam = false;
    const qint64 n = PostaKodu.trimmed().toLongLong(&tamam);
    return QString::number(tamam && n >= 0 ? n : 0).rightJustified(5, u'0');
}

QString EDefterFaaliyetKodu(const QString &Kod)
{
    QString k = Kod;
    k.remove(u'.');
    return k.mid(0, 2) + u'.' + k.mid(2, 2) + u'.' + k.mid(4, 2);
}

QString EDefterDosyaAdi(const QString &FirmaKodu, const QDate &Baslangic, const QDate &Bitis)
{
    return u"EDefter_%1_%2_%3.xml"_s.arg(TBeyanPaketi::AdBileseni(FirmaKodu.trimmed()),
                                         Baslangic.toString(u"yyyy_MM_dd"_s), Bitis.toString(u"yyyy_MM_dd"_s));
}

QByteArray EDefterMetniYaz(const TEDefterGirdisi &Girdi, const TFirma &F, const std::function<bool(int Sira)> &Ilerle)
{
    QByteArray m;
    m.reserve(qsizetype(Girdi.Fisler.size()) * 512 + 1024);

    const TFBAdres_Is &is = F.Adres.IsAdresi;
    TDigiAdres firma{kapi(is.KapiNo, is.DaireNo), cadde(is.Mahalle, is.CaddeSokak), EDefterTemiz(is.Ilce),
                     EDefterTemiz(is.Il), is.PostaKodu, EDefterTemiz(is.Ulke)};
    TPostaAdresi ma;
    AdresiAyristir(F.Muhasebeci.Adres1 + u' ' + F.Muhasebeci.Adres2, ma);
    TDigiAdres muhasebeci{kapi(ma.Kapi, ma.Daire), cadde(ma.Mahalle, CaddeSokakBirlestir(ma.Cadde, ma.Sokak)),
                          EDefterTemiz(ma.Ilce), EDefterTemiz(ma.Il), ma.PostaKodu, u"Türkiye"_s};
    QString sozlesme = u"SMMM Sözleşmesi"_s;
    if (F.Muhasebeci.Sozlesme.BaslamaTarihi.isValid())
        sozlesme += u", "_s + F.Muhasebeci.Sozlesme.BaslamaTarihi.toString(u"dd.MM.yyyy"_s);
    if (!F.Muhasebeci.Sozlesme.SozlesmeNo.trimmed().isEmpty())
        sozlesme += u", "_s + EDefterTemiz(F.Muhasebeci.Sozlesme.SozlesmeNo);

    satir(m, u"DI"_s, {tarih(Girdi.Baslangic), tarih(Girdi.Bitis)});
    const TFBIletisim_Is &il = F.Iletisim.IsIletisim;
    const QString yil = QString::number(F.Yil).rightJustified(4, u'0');
    satir(m, u"EI"_s,
          {u"true"_s, F.Genel.TCKimlikVergiNo, u"main"_s, telefon(il.Telefon1), telefon(il.Faks), EDefterTemiz(il.ePosta),
           EDefterTemiz(F.ListeAdi), u"Kurum Unvanı"_s,
           F.EDefter.SubeKodu >= 1 ? QString::number(F.EDefter.SubeKodu).rightJustified(4, u'0') : QString(),
           EDefterTemiz(F.EDefter.SubeAdi), firma.BinaKapiNo, firma.CaddeAdi, firma.DigerAdresDetay, firma.Sehir,
           EDefterPostaKodu(firma.PostaKodu), u"Türkiye"_s, EDefterTemiz(il.WebSitesi),
           EDefterFaaliyetKodu(F.Genel.FaaliyetKodu), yil + u"-01-01"_s, yil + u"-12-31"_s});
    satir(m, u"AI"_s,
          {u"true"_s, EDefterTemiz(F.Muhasebeci.AdiSoyadi), muhasebeci.BinaKapiNo, muhasebeci.CaddeAdi,
           muhasebeci.DigerAdresDetay, muhasebeci.Sehir, u"Türkiye"_s, EDefterPostaKodu(muhasebeci.PostaKodu), sozlesme,
           u"bookkeeper"_s, telefon(F.Muhasebeci.TelefonNo), QString(), EDefterTemiz(F.Muhasebeci.ePosta)});

    const QString tanimsiz = u"Tanımsız Hesap Adı"_s;
    int sira = 0;
    for (const TEDefterFisi &f : Girdi.Fisler) {
        ++sira;
        if (Ilerle && !Ilerle(sira))
            break;
        // Each voucher under its own creator; the user's name when the voucher names none.
        const QString olusturan = f.FisiOlusturan.trimmed().isEmpty() ? Girdi.KullaniciAdi : f.FisiOlusturan;
        const QString fisTarihi = tarih(f.YevmiyeTarihi);
        const QString fisNo = QString::number(f.FisNo);
        const QString yevmiye = QString::number(f.YevmiyeNo);
        satir(m, u"EH"_s, {EDefterTemiz(olusturan), fisTarihi, fisNo, EDefterTemiz(f.Aciklama), yevmiye}, 4);
        const bool belgeli = f.BelgeTipi > 0;
        const QString turAdi = belgeTuruAdi(f.BelgeTipi);
        const QString turAciklama = f.BelgeTipi == 21 ? EDefterTemiz(f.BelgeAciklamasi) : QString();
        const QString belgeNo = belgeli ? EDefterTemiz(f.BelgeNo) : QString();
        const QString belgeTarihi = belgeli ? tarih(f.Belgetarihi) : QString();
        const QString odeme = EDefterTemiz(f.OdemeSekli);
        for (const TEDefterSatiri &s : f.Satirlar) {
            const Currency sifir;
            if (!(s.Borc > sifir) && !(s.Alacak > sifir))
                continue;
            const QString ana = anaHesap(s.HesapKodu);
            const auto anaAd = Girdi.HesapAdlari.constFind(ana);
            const auto ad = Girdi.HesapAdlari.constFind(s.HesapKodu);
            const bool borc = s.Borc > sifir;
            satir(m, u"ED"_s,
                  {yevmiye, EDefterTemiz(ana),
                   EDefterTemiz(anaAd == Girdi.HesapAdlari.constEnd() ? tanimsiz : *anaAd),
                   EDefterTemiz(ad == Girdi.HesapAdlari.constEnd() ? tanimsiz : *ad), EDefterTemiz(s.HesapKodu),
                   EDefterTutar(borc ? s.Borc : s.Alacak), borc ? u"D"_s : u"C"_s, fisTarihi, turAdi, turAciklama,
                   belgeNo, fisNo, belgeTarihi, odeme, EDefterTemiz(s.Aciklama)},
                  4);
        }
    }
    return m;
}
