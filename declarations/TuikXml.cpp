#include "declarations/TuikXml.h"

#include "declarations/TuikAnketi.h"

#include "common/ProgramKlasorleri.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct TEslemeSatiri
{
    QString Yol, Cevirim, Kaynak, Anahtar, Sutun;
};

const QList<TEslemeSatiri> &esleme()
{
    static const QList<TEslemeSatiri> satirlar = [] {
        QList<TEslemeSatiri> l;
        QFile f(u":/tuik/TuikEslemesi.tsv"_s);
        if (!f.open(QIODevice::ReadOnly))
            throw TTuikHatasi(u"Anketin eşleme tablosu okunamadı."_s);
        for (const QString &satir : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList a = satir.split(u'\t');
            l.append({a.value(0), a.value(1), a.value(2), a.value(3), a.value(4)});
        }
        return l;
    }();
    return satirlar;
}

// Where a value was typed, for the message: the page and the editor, the question or the grid row.
QString alanYeri(const QString &alan)
{
    const auto [sayfa, etiket] = TuikAlanEtiketi(alan);
    if (sayfa.isEmpty())
        return u"\"%1\" alanına"_s.arg(alan);
    return u"\"%1\" sayfasındaki \"%2\" alanına"_s.arg(sayfa, etiket);
}

QString baslik(const TTuikIzgarasi &iz, const QString &sutun)
{
    const int s = iz.Sutun(sutun);
    return s >= 0 ? iz.Basliklar.value(s) : sutun;
}

QString soruYeri(const TTuikIzgarasi &iz, const QString &anahtar, const QString &sutun)
{
    return u"\"%1\" sayfasındaki %2 numaralı sorunun \"%3\" sütununa"_s.arg(iz.Sayfa, anahtar, baslik(iz, sutun));
}

QString satirYeri(const TTuikIzgarasi &iz, int kayit, const QString &sutun)
{
    return u"\"%1\" sayfasındaki tablonun %2. satırında \"%3\" sütununa"_s.arg(iz.Sayfa).arg(kayit + 1).arg(
        baslik(iz, sutun));
}

[[noreturn]] void reddet(const QString &yer, const QString &metin, const QString &neden)
{
    throw TTuikHatasi(u"%1 yazılan \"%2\" %3 XML dosyası oluşturulmadı."_s.arg(yer, metin, neden));
}

// A whole number as typed: an optional sign and digits, blanks around allowed; empty is 0.
qint64 tamSayi(const QString &metin, const QString &yer)
{
    const QString m = metin.trimmed();
    if (m.isEmpty())
        return 0;
    static const QRegularExpression bicim(u"^[-+]?[0-9]+$"_s);
    bool tamam = false;
    const qint64 d = bicim.match(m).hasMatch() ? m.toLongLong(&tamam) : 0;
    if (!tamam)
        reddet(yer, metin, u"bir tam sayı değil;"_s);
    return d;
}

// A number with a fraction as typed, "," or "." as the separator; empty is 0.
double ondalik(const QString &metin, const QString &yer)
{
    QString m = metin.trimmed();
    if (m.isEmpty())
        return 0;
    static const QRegularExpression bicim(u"^[-+]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"_s);
    if (!bicim.match(m).hasMatch())
        reddet(yer, metin, u"bir sayı değil;"_s);
    return m.replace(u',', u'.').toDouble();
}

class TKurucu
{
public:
    TKurucu(TTuikAnketi &belge, const TTuikCevaplari &cevaplar, const TTuikOrtami &ortam)
        : fKok(belge.Kok()), fCevaplar(cevaplar), fOrtam(ortam)
    {
    }

    void Kur()
    {
        const QList<TEslemeSatiri> &satirlar = esleme();
        for (int i = 0; i < satirlar.size(); ++i) {
            const TEslemeSatiri &s = satirlar.at(i);
            if (s.Cevirim == u"liste"_s) {
                QList<TEslemeSatiri> alt;
                while (i + 1 < satirlar.size() && satirlar.at(i + 1).Yol.startsWith(s.Yol + u'/'))
                    alt.append(satirlar.at(++i));
                liste(s, alt);
                continue;
            }
            const int bolme = s.Yol.lastIndexOf(u'/');
            TTuikDugumu ebeveyn = blok(fKok, s.Yol.left(std::max(bolme, 0)));
            deger(ebeveyn, s.Yol.mid(bolme + 1), s);
        }
    }

private:
    static TTuikDugumu blok(TTuikDugumu d, const QString &yol)
    {
        for (const QString &parca : yol.split(u'/', Qt::SkipEmptyParts))
            d = d.Blok(parca);
        return d;
    }

    const TTuikIzgarasi &izgara(const QString &ad) const
    {
        static const TTuikIzgarasi bos;
        const auto it = fCevaplar.Izgaralar.constFind(ad);
        return it == fCevaplar.Izgaralar.cend() ? bos : *it;
    }

    // A whole number into an element of its table type; out of a 32-bit element's range it is refused.
    static void tamSayiYaz(TTuikDugumu &d, const QString &etiket, qint64 deger, const QString &yer,
                           const QString &metin)
    {
        if (TuikDegerTuru(d.Yol().isEmpty() ? etiket : d.Yol() + u'/' + etiket) == TTuikDegerTuru::Int32 &&
            (deger < std::numeric_limits<qint32>::min() || deger > std::numeric_limits<qint32>::max()))
            reddet(yer, metin, u"bu soru için çok büyük (en çok 2147483647);"_s);
        d.TamSayiYaz(etiket, deger);
    }

    void deger(TTuikDugumu &d, const QString &etiket, const TEslemeSatiri &s)
    {
        const QString &c = s.Cevirim;
        if (etiket.startsWith(u'@')) {
            d.OznitelikYaz(etiket.mid(1), s.Kaynak);
        } else if (c == u"metin"_s) {
            d.MetinYaz(etiket, fCevaplar.Alan(s.Kaynak));
        } else if (c == u"doluysametin"_s) {
            const QString m = fCevaplar.Alan(s.Kaynak);
            if (!m.isEmpty())
                d.MetinYaz(etiket, m);
        } else if (c == u"yazilim"_s) {
            d.MetinYaz(etiket, fOrtam.YazilimAdi);
        } else if (c == u"sayi"_s) {
            const QString m = fCevaplar.Alan(s.Kaynak);
            const QString yer = alanYeri(s.Kaynak);
            tamSayiYaz(d, etiket, tamSayi(m, yer), yer, m);
        } else if (c == u"tarih"_s) {
            const QString m = fCevaplar.Alan(s.Kaynak).trimmed();
            if (!m.isEmpty() && !QDate::fromString(m, u"yyyy-MM-dd"_s).isValid())
                reddet(alanYeri(s.Kaynak), m, u"bir tarih değil;"_s);
            d.MetinYaz(etiket, m);
        } else if (c == u"satir"_s) {
            const TTuikIzgarasi &iz = izgara(s.Kaynak);
            const int k = iz.Anahtar(s.Anahtar);
            const QString m = k >= 0 ? iz.Hucre(k, s.Sutun) : QString();
            const QString yer = soruYeri(iz, s.Anahtar, s.Sutun);
            tamSayiYaz(d, etiket, tamSayi(m, yer), yer, m);
        } else if (c == u"isaret"_s) {
            const TTuikIzgarasi &iz = izgara(s.Kaynak);
            const QString m = iz.Hucre(s.Anahtar.toInt() - 1, s.Sutun).trimmed();
            const bool isaretli = m.compare(u"true"_s, Qt::CaseInsensitive) == 0 || m == u"1"_s;
            d.Int32Yaz(etiket, isaretli ? 1 : 2);
        } else {
            throw TTuikHatasi(u"Eşleme tablosunda bilinmeyen çevirim: %1"_s.arg(c));
        }
    }

    void liste(const TEslemeSatiri &s, const QList<TEslemeSatiri> &alt)
    {
        const int bolme = s.Yol.indexOf(u'/');
        TTuikListesi l = fKok.Liste(s.Yol.left(bolme));
        const TTuikIzgarasi &iz = izgara(s.Kaynak);
        for (int k = 0; k < iz.Kayitlar.size(); ++k) {
            TTuikDugumu oge = l.Ekle();
            for (const TEslemeSatiri &a : alt) {
                const QString etiket = a.Yol.mid(a.Yol.lastIndexOf(u'/') + 1);
                const QString m = iz.Hucre(k, a.Sutun);
                const QString yer = satirYeri(iz, k, a.Sutun);
                if (a.Cevirim == u"hucresayi"_s)
                    tamSayiYaz(oge, etiket, tamSayi(m, yer), yer, m);
                else if (a.Cevirim == u"hucreondalik"_s)
                    oge.DoubleYaz(etiket, ondalik(m, yer));
                else
                    oge.MetinYaz(etiket, m);
            }
        }
    }

    TTuikDugumu fKok;
    const TTuikCevaplari &fCevaplar;
    const TTuikOrtami &fOrtam;
};

} // namespace

QByteArray TuikAnketiOlustur(const TTuikCevaplari &cevaplar, const TTuikOrtami &ortam)
{
    TTuikAnketi belge;
    TKurucu(belge, cevaplar, ortam).Kur();
    return belge.Baytlar();
}

QStringList TuikAlanAdlari()
{
    QStringList adlar;
    for (const TEslemeSatiri &s : esleme())
        if (s.Cevirim == u"metin"_s || s.Cevirim == u"sayi"_s || s.Cevirim == u"tarih"_s ||
            s.Cevirim == u"doluysametin"_s)
            adlar.append(s.Kaynak);
    return adlar;
}

QStringList TuikCevapSutunlari()
{
    QStringList sutunlar;
    for (const TEslemeSatiri &s : esleme())
        if ((s.Cevirim == u"satir"_s || s.Cevirim == u"isaret"_s) && !sutunlar.contains(s.Sutun))
            sutunlar.append(s.Sutun);
    return sutunlar;
}

QString TuikSemaDosyasi()
{
    return QDir(XsdKlasoru()).filePath(u"tuik_evt_yshi.xsd"_s);
}

QString TuikDosyaAdi(const QString &listeAdi)
{
    return listeAdi + u" Tuik_Anketi.xml"_s;
}
