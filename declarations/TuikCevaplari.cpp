/*
 * Turns the question records and the firm's data into plain text answers. TuikBosCevaplar lays out
 * the grids from the JSON resource, and the preparation functions then fill editors and cells in
 * that same structure. It has to run first: cells are addressed by column name, and a write to an
 * unknown column is dropped silently, so a grid without its columns would take no values.
 * TTuikIzgarasi keeps the records as string lists whose positions follow Sutunlar.
 */
#include "declarations/TuikCevaplari.h"

#include "declarations/TuikAnketi.h"

#include "database/Firma.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QJsonObject &sorular()
{
    // The resource is parsed once and shared. A file that cannot be opened throws and is tried
    // again at the next call, while content that is not a JSON object leaves an empty object and
    // so no grids.
    static const QJsonObject s = [] {
        QFile f(u":/tuik/TuikSorulari.json"_s);
        if (!f.open(QIODevice::ReadOnly))
            throw TTuikHatasi(u"Anketin soru kayıtları okunamadı."_s);
        return QJsonDocument::fromJson(f.readAll()).object();
    }();
    return s;
}

} // namespace

QString TTuikIzgarasi::Hucre(int kayit, const QString &sutun) const
{
    const int s = Sutun(sutun);
    if (s < 0 || kayit < 0 || kayit >= Kayitlar.size())
        return {};
    // A record shorter than the column list reads as empty beyond its end.
    return Kayitlar.at(kayit).value(s);
}

void TTuikIzgarasi::HucreYaz(int kayit, const QString &sutun, const QString &deger)
{
    const int s = Sutun(sutun);
    if (s < 0 || kayit < 0 || kayit >= Kayitlar.size())
        return;
    QStringList &k = Kayitlar[kayit];
    // A short record is padded to the full column count first, because the assignment below needs
    // the position to exist.
    while (k.size() < Sutunlar.size())
        k.append(QString());
    k[s] = deger;
}

// The comparison is on exact text, so "1" does not find "01". Records with an empty number are
// skipped, which means an empty key gives -1 instead of the first unnumbered record.
int TTuikIzgarasi::Anahtar(const QString &anahtar) const
{
    for (int i = 0; i < Kayitlar.size(); ++i) {
        const QString no = Kayitlar.at(i).value(0);
        if (!no.isEmpty() && no == anahtar)
            return i;
    }
    return -1;
}

// The new record gets one empty cell for each column, so the columns must be in place before it is
// called.
int TTuikIzgarasi::KayitEkle()
{
    QStringList k;
    for (int i = 0; i < Sutunlar.size(); ++i)
        k.append(QString());
    Kayitlar.append(k);
    return int(Kayitlar.size() - 1);
}

QString TuikYilliMetin(const QString &metin, int yil)
{
    // QString::replace changes its string in place, hence the copy; every occurrence of the mark
    // is replaced.
    QString s = metin;
    return s.replace(u"%YIL%"_s, QString::number(yil));
}

TTuikCevaplari TuikBosCevaplar(int yil)
{
    TTuikCevaplari c;
    const QJsonObject izgaralar = sorular().value(u"izgaralar"_s).toObject();
    for (auto it = izgaralar.begin(); it != izgaralar.end(); ++it) {
        const QJsonObject g = it.value().toObject();
        TTuikIzgarasi iz;
        iz.Sayfa = g.value(u"sayfa"_s).toString();
        for (const QJsonValue &s : g.value(u"sutunlar"_s).toArray()) {
            // Each column is a pair in the JSON, the name first and the caption second.
            iz.Sutunlar.append(s.toArray().at(0).toString());
            iz.Basliklar.append(s.toArray().at(1).toString());
        }
        // Maps each value position of a fixed record to its grid column. An unknown column stays
        // in the list as -1, so that the values after it keep their places, and its own value is
        // left out.
        QList<int> yerler;
        for (const QJsonValue &s : g.value(u"kayitSutunlari"_s).toArray())
            yerler.append(iz.Sutun(s.toString()));
        for (const QJsonValue &k : g.value(u"kayitlar"_s).toArray()) {
            const int r = iz.KayitEkle();
            const QJsonArray degerler = k.toArray();
            for (int i = 0; i < degerler.size() && i < yerler.size(); ++i)
                if (yerler.at(i) >= 0)
                    iz.Kayitlar[r][yerler.at(i)] = TuikYilliMetin(degerler.at(i).toString(), yil);
        }
        c.Izgaralar.insert(it.key(), iz);
    }
    return c;
}

std::pair<QString, QString> TuikAlanEtiketi(const QString &alan)
{
    // An unknown editor yields an empty array, whose out-of-range elements convert to empty
    // strings.
    const QJsonArray a = sorular().value(u"alanlar"_s).toObject().value(alan).toArray();
    return {a.at(0).toString(), a.at(1).toString()};
}

// ---- Preparation ----

THukukiYapisi HukukiYapiBul(const QString &hukukiYapi)
{
    static const QHash<QString, qint32> kodlar = {
        {u"GERÇEK KİŞİ"_s, 1}, {u"ADİ ORTAKLIK"_s, 2}, {u"AVUKATLIK ORTAKLIĞI"_s, 2}, {u"İŞ ORTAKLIĞI"_s, 2},
        {u"KOLLEKTİF"_s, 3},   {u"ADİ KOMANDİT"_s, 4}, {u"ESHAMLI KOMANDİT"_s, 4},    {u"LİMİTED"_s, 5},
        {u"ANONİM"_s, 6},      {u"KOOPERATİF"_s, 7},
    };
    // the forms the survey wants named under "other"
    static const QStringList adlanan = {u"BASIN"_s,         u"BİRLİK VE ÜST BİRLİK"_s, u"DERNEK"_s,     u"SENDİKA"_s,
                                        u"SİTE YÖNETİMİ"_s, u"SİYASİ PARTİ"_s,         u"SPOR KLUBÜ"_s, u"VAKIF"_s};
    // Code 8 is the default of the struct and stays for a form found in neither table; such a form
    // leaves Diger_Adi empty too.
    THukukiYapisi h;
    if (kodlar.contains(hukukiYapi))
        h.Kod = kodlar.value(hukukiYapi);
    else if (adlanan.contains(hukukiYapi))
        h.Diger_Adi = hukukiYapi;
    return h;
}

QString MuhasebeciUnvaniBul(int tur)
{
    switch (tur) {
    case 0:
        return u"Serbest Muhasebeci"_s;
    case 1:
        return u"Serbest Muhasebeci Mali Müşavir"_s;
    case 2:
        return u"Yeminli Mali Müşavir"_s;
    default:
        return {};
    }
}

QString NaceBolumuBul(const QString &faaliyetKodu)
{
    // the first two characters as a whole number, 0 when they are none
    bool tamam = false;
    // Codes such as "01.11" give 1 and section A, and "45.20" gives 45 and "G45".
    int bolum = faaliyetKodu.left(2).trimmed().toInt(&tamam);
    if (!tamam)
        bolum = 0;
    static const struct
    {
        int alt, ust;
        const char *harf;
    } bolumler[] = {{1, 3, "A"},     {5, 9, "B"},     {10, 33, "C"},   {35, 35, "D"}, {36, 39, "E"}, {41, 43, "F"},
                    {45, 45, "G45"}, {46, 46, "G46"}, {47, 47, "G47"}, {49, 53, "H"}, {55, 56, "I"}, {58, 63, "J"},
                    {64, 66, "K"},   {68, 68, "L"},   {69, 75, "M"},   {77, 82, "N"}, {84, 84, "O"}, {85, 85, "P"},
                    {86, 88, "Q"},   {90, 93, "R"},   {97, 98, "T"}};
    // The ranges do not overlap, so their order does not matter. Numbers in the gaps, such as 0,
    // 34 or 94, fall through to "S".
    for (const auto &b : bolumler)
        if (bolum >= b.alt && bolum <= b.ust)
            return QString::fromLatin1(b.harf);
    return u"S"_s;
}

// Overwrites the editors listed here, and needs the activity grid already filled with its fixed
// records, since it marks a row but adds none.
void TuikFirmadanHazirla(const TFirma &firma, const QDate &bugun, TTuikCevaplari &c)
{
    auto &a = c.Alanlar;
    a[u"aReferans_yil"_s] = QString::number(firma.Yil);
    a[u"aYasal_unvan"_s] = firma.Genel.AdiSoyadiUnvani;
    a[u"aTabela_unvan"_s] = firma.Genel.TabelaAdi;
    a[u"aAdres"_s] = firma.Adres.IsAdresi.ADRES_NO.trimmed();
    const auto &is = firma.Iletisim.IsIletisim;
    a[u"aTelefon_birim"_s] = is.Telefon1.Alan + is.Telefon1.No;
    a[u"aFaks_birim"_s] = is.Faks.Alan + is.Faks.No;
    a[u"aEposta_birim"_s] = is.ePosta;
    const THukukiYapisi h = HukukiYapiBul(firma.Genel.HukukiYapisi);
    a[u"aHukuki_durum"_s] = QString::number(h.Kod);
    a[u"aHukuki_durum_diger"_s] = h.Kod == 8 ? h.Diger_Adi : QString();
    a[u"avergikimlik_no"_s] = firma.Genel.VergiNo;
    a[u"atckimlik_no_isletmeci"_s] = firma.Genel.TCKimlikNo;
    // the tax office by its code, which is the lookup's key; the name text matches no key
    a[u"avergidaire_kod"_s] =
        firma.Genel.VergiDairesiKodu > 0 ? QString::number(firma.Genel.VergiDairesiKodu) : QString();
    const auto &m = firma.Muhasebeci;
    a[u"aad_soyad_cevapveren"_s] = m.AdiSoyadi;
    a[u"atelefon_cevapveren"_s] = m.TelefonNo.Alan + m.TelefonNo.No;
    a[u"atarih_cevapveren"_s] = bugun.toString(u"yyyy-MM-dd"_s);
    a[u"aunvan_cevapveren"_s] = MuhasebeciUnvaniBul(m.Tur);
    a[u"aeposta_cevapveren"_s] = m.ePosta;
    a[u"aNace2_kod"_s] = firma.Faaliyet.Kodu.left(4);
    a[u"aIkfa_aciklama"_s] = firma.Faaliyet.Adi;

    // A missing grid would be inserted empty by this access, and the loop would then mark nothing.
    TTuikIzgarasi &f = c.Izgaralar[u"grFaaliyetler"_s];
    const QString bolum = NaceBolumuBul(firma.Faaliyet.Kodu);
    for (int i = 0; i < f.Kayitlar.size(); ++i) {
        const QString grup = f.Hucre(i, u"grFaaliyetlerGRUP"_s);
        // Rows without a group are skipped, and the search stops at the first row of the section,
        // so one call marks at most one row.
        if (!grup.isEmpty() && grup == bolum) {
            f.HucreYaz(i, u"grFaaliyetlerIsaret"_s, u"true"_s);
            break;
        }
    }
}

QString TuikTutarMetni(const Currency &tutar)
{
    return tutar.OndalikMetni(4, u'.', 0);
}

void TuikMizaniniYaz(const QList<TTuikHesabi> &hesaplar, TTuikCevaplari &c)
{
    TTuikIzgarasi &m = c.Izgaralar[u"grMizan"_s];
    // Only the records go; the columns stay, and HucreYaz needs them to find its cells. Calling
    // this again therefore replaces the earlier rows instead of adding to them.
    m.Kayitlar.clear();
    // The test is on the raw amount, so an exact zero becomes an empty cell and not a written
    // zero.
    const auto tutar = [](const Currency &t) { return t.Ham() == 0 ? QString() : TuikTutarMetni(t); };
    for (const TTuikHesabi &h : hesaplar) {
        const int r = m.KayitEkle();
        m.HucreYaz(r, u"grMizanHesapKodu"_s, h.Kod);
        m.HucreYaz(r, u"grMizanHesapAdi"_s, h.Adi);
        m.HucreYaz(r, u"grMizanBorcToplami"_s, tutar(h.Borc));
        m.HucreYaz(r, u"grMizanBorcKalani"_s, tutar(h.BorcBakiye));
        m.HucreYaz(r, u"grMizanAlacakToplami"_s, tutar(h.Alacak));
        m.HucreYaz(r, u"grMizanAlacakKalani"_s, tutar(h.AlacakBakiye));
    }
}
