// One table over every version of every binding the program carries, read from the units themselves: a new unit or
// version is a new row. Each row fills a document of its version through the engine (every simple member a value its
// facets accept, one item per list), writes it, validates it against the binding's own schema (scripts/bildirim-xsd
// run on the very data the engine loaded) and, where the authority's files are beside the project, its shared
// blocks against EBYN.xsd; reads it back and finds every value where it was. The same row reads the fully filled
// file a plain libxml2 program writes (DoluBelge.h). Other kinds of rows: the version names a unit does not hold,
// and the periods two writers write. The withholding returns bound through the authority's own schema are filled,
// written and read back by the schema adaptor's tests, and validated by their screens' tests. What a
// binding alone has (its counts, golden files, the members its periods tell apart) stays in its own test file.
#include "BildirimTestleri.h"
#include "DoluBelge.h"

#include "BaglamaYollari.h"
#include "beyanlar/vergi/FormBBeyan.h"
#include "beyanlar/vergi/GeciciBeyan.h"
#include "beyanlar/vergi/KVBeyan.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "tests/declarations/VergiYili.h"
#include "tests/support/PaylasilanDosya.h"
#include "tests/vat/KdvYili.h"
#include "vat/KDV1Yazici.h"

#include <QBuffer>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

using namespace bildirimtesti;

namespace {

enum class TSatirCinsi {
    // a version the unit holds: filled, written, validated, read back
    Surum,
    // a version name the unit does not hold (0, the one after its last, another unit's): nothing is written
    YokSurum,
    // a period both a binding screen and a text-path writer write: the two documents carry the same values and the
    // same bytes of their block "ozel". A row comes in once the binding holds the version and both sides are
    // registered in kIkiYol.
    IkiYol,
};

struct TSatir
{
    TSatirCinsi Cins;
    QString Birim; // "KDV1_1"
    QString Sema;  // "KDV1_27"
};

// The two writers of one period over a firm of the test's database: the text path writes the worksheet's figures,
// the screen's document takes the same figures through the binding's own paths, as its fields set them.
class IkiYolVerisi : public VergiYili
{
public:
    void TestBody() override {}
    using VergiYili::SetUp;
    using VergiYili::TearDown;

    // The text path's file of the sample period, in the version of the row (the valid-declarations list names it).
    QByteArray kurumlar(int surum);
    // The screen's filling of the same figures.
    static void kurumlarEkrani(TVelnaXML &belge);
    // The purchases' (alis) or the sales' notification of a month.
    QByteArray formB(bool alis, int surum);
    QByteArray formBa(int surum) { return formB(true, surum); }
    QByteArray formBs(int surum) { return formB(false, surum); }
    static void formBEkrani(TVelnaXML &belge, bool alis);
    // The annual income tax of a self-employed person with tax withheld by two payers.
    QByteArray gelir(int surum);
    // The second quarter's provisional tax of a person (GGECICI) and of a company (KGECICI).
    QByteArray gecici(bool sirket, int surum);
    QByteArray ggecici(int surum) { return gecici(false, surum); }
    QByteArray kgecici(int surum) { return gecici(true, surum); }
    // A month's withholding of a company: two payees, one by its tax number, one by the identity number.
    QByteArray muhtasar(int surum);
    // A ledger firm's April: sales at 18 %, services partially withheld by a buyer, a deduction.
    QByteArray kdv1(int surum);
};

// A row without a screen filling of its own has every figure of the text path's document typed into the screen's
// document, each into its member by the binding's path.
struct TIkiYol
{
    const char *birim;
    int surum;
    std::function<void(TVelnaXML &belge)> ekran;
    QByteArray (IkiYolVerisi::*metinYolu)(int surum);
};
const std::vector<TIkiYol> kIkiYol = {
    {"KURUMLAR_1", 20, &IkiYolVerisi::kurumlarEkrani, &IkiYolVerisi::kurumlar},
    {"FORMBA_1", 6, [](TVelnaXML &b) { IkiYolVerisi::formBEkrani(b, true); }, &IkiYolVerisi::formBa},
    {"FORMBS_1", 6, [](TVelnaXML &b) { IkiYolVerisi::formBEkrani(b, false); }, &IkiYolVerisi::formBs},
    {"GELIR_1", 16, nullptr, &IkiYolVerisi::gelir},
    {"GGECICI_1", 16, nullptr, &IkiYolVerisi::ggecici},
    {"KGECICI_1", 25, nullptr, &IkiYolVerisi::kgecici},
    {"MUH_1", 35, nullptr, &IkiYolVerisi::muhtasar},
    {"KDV1_1", 30, nullptr, &IkiYolVerisi::kdv1},
};

std::shared_ptr<const TBildirimBirimi> birimi(const QString &ad)
{
    return TBildirimKatalogu::Genel().Yukle(ad);
}

// The declaration units of the program's resources, the shared EBYN left out.
QStringList birimler()
{
    QStringList adlar;
    for (const QString &dosya : QDir(u":/bildirimler"_s).entryList({u"*.json"_s}, QDir::Files, QDir::Name))
        if (const QString ad = dosya.chopped(5); ad != u"EBYN"_s)
            adlar.append(ad);
    return adlar;
}

const std::vector<TSatir> &tablo()
{
    static const std::vector<TSatir> satirlar = [] {
        std::vector<TSatir> s;
        const QStringList adlar = birimler();
        for (const QString &ad : adlar) {
            const auto b = birimi(ad);
            if (!b)
                continue;
            for (int n = 1; n <= b->SurumSayisi(); ++n)
                s.push_back({TSatirCinsi::Surum, ad, b->SurumAdi(n)});
            s.push_back({TSatirCinsi::YokSurum, ad, b->SurumAdi(0)});
            s.push_back({TSatirCinsi::YokSurum, ad, b->SurumAdi(b->SurumSayisi() + 1)});
            // the next unit's first version: a name of another declaration
            const QString diger = adlar.at((adlar.indexOf(ad) + 1) % adlar.size());
            if (const auto d = birimi(diger); d && d->SurumOnEki() != b->SurumOnEki())
                s.push_back({TSatirCinsi::YokSurum, ad, d->SurumAdi(1)});
        }
        for (const TIkiYol &i : kIkiYol)
            if (const auto b = birimi(QLatin1StringView(i.birim)); b && i.surum <= b->SurumSayisi())
                s.push_back({TSatirCinsi::IkiYol, b->Ad(), b->SurumAdi(i.surum)});
        return s;
    }();
    return satirlar;
}

std::vector<TSatir> satirlari(TSatirCinsi cins)
{
    std::vector<TSatir> s;
    for (const TSatir &t : tablo())
        if (t.Cins == cins)
            s.push_back(t);
    return s;
}

// For a failure's message.
void PrintTo(const TSatir &s, std::ostream *os)
{
    *os << (s.Birim.isEmpty() ? std::string("the authority's schema") : s.Birim.toStdString()) << " as "
        << s.Sema.toStdString();
}

// A version the unit holds by its name ("KDV1_27"), another by the unit's and its ("KDV1_1_KDV1_28").
std::string satirAdi(const testing::TestParamInfo<TSatir> &bilgi)
{
    const TSatir &s = bilgi.param;
    return (s.Cins == TSatirCinsi::YokSurum ? s.Birim + u'_' + s.Sema : s.Sema).toStdString();
}

// ---- the binding's own schema ---------------------------------------------------------------------------------

// The folder of the unit's XSD files, written once per run by scripts/bildirim-xsd from the units as the
// resources carry them (every unit at once, the script's runs side by side); empty, with the reason, when the
// script failed.
QString kendiSemaKlasoru(const QString &birim, QString &hata)
{
    static QTemporaryDir kok;
    static const std::map<QString, std::pair<QString, QString>> yazilanlar = [] {
        const QString veriKlasoru = kok.filePath(u"birimler"_s);
        QDir().mkpath(veriKlasoru);
        for (const QString &dosya : QDir(u":/bildirimler"_s).entryList({u"*.json"_s}, QDir::Files))
            QFile::copy(u":/bildirimler/"_s + dosya, veriKlasoru + u'/' + dosya);
        std::map<QString, std::unique_ptr<QProcess>> betikler;
        for (const QString &ad : birimler()) {
            auto &betik = betikler[ad];
            betik = std::make_unique<QProcess>();
            betik->start(QStringLiteral(PELORIN_PYTHON),
                         {QStringLiteral(PELORIN_BILDIRIM_XSD), veriKlasoru, ad, kok.filePath(ad)});
        }
        std::map<QString, std::pair<QString, QString>> sonuc;
        for (auto &[ad, betik] : betikler) {
            betik->waitForFinished(120000);
            const bool tamam = betik->exitStatus() == QProcess::NormalExit && betik->exitCode() == 0;
            sonuc[ad] = {tamam ? kok.filePath(ad) : QString(),
                         tamam ? QString() : u"bildirim-xsd: "_s + QString::fromUtf8(betik->readAllStandardError())};
        }
        return sonuc;
    }();
    const auto it = yazilanlar.find(birim);
    hata = it == yazilanlar.end() ? u"no schema written for "_s + birim : it->second.second;
    return it == yazilanlar.end() ? QString() : it->second.first;
}

// ---- the fixture ----------------------------------------------------------------------------------------------

// Digits when the type wants digits, Turkish letters otherwise, so the encoding is exercised.
QString ornekMetin(qsizetype uzunluk, bool rakam)
{
    static const QString harfler = u"ŞirketÇağlarİşÖğünÜçgenŞahinEğitimÇınar"_s;
    static const QString rakamlar = u"1234567890"_s;
    QString s;
    while (s.size() < uzunluk)
        s += rakam ? rakamlar : harfler;
    return s.left(uzunluk);
}

// How the fixture picks its values: small ones inside the facets, or the largest the facets allow (the longest
// texts, the most digits, the upper bounds).
enum class TDolgu { Ornek, EnBuyuk };

// A value the element's facets accept; a null value, with the reason, for facets the fixture does not know.
QVariant ornekDeger(const TXmlOge &o, TDolgu dolgu, QString &sorun)
{
    const bool enBuyuk = dolgu == TDolgu::EnBuyuk;
    const TXmlOgeOzellikleri &oz = o.Ozellikler;
    const auto sayi = [](const QString &metin, int yoksa) { return metin.isEmpty() ? yoksa : metin.toInt(); };
    switch (o.Cinsi()) {
    case TDegerCinsi::Tarih:
        return QDate(2019, 1, 31);
    case TDegerCinsi::TarihSaat:
        return QDateTime(QDate(2019, 1, 31), QTime(9, 30));
    case TDegerCinsi::Metin: {
        qsizetype uzunluk = qBound(sayi(oz.MinUzunluk, 0), enBuyuk ? 255 : 12, sayi(oz.MaxUzunluk, 1000));
        if (enBuyuk && !oz.MaxUzunluk.isEmpty())
            uzunluk = oz.MaxUzunluk.toInt();
        bool rakam = false;
        if (!oz.TamUzunluk.isEmpty()) {
            uzunluk = oz.TamUzunluk.toInt();
            rakam = true;
        }
        if (!oz.Pattern.isEmpty()) {
            // digits only: "\d+" or "\d{4}"
            static const QRegularExpression rakamlar(u"^\\\\d(?:\\+|\\{(\\d+)\\})$"_s);
            const QRegularExpressionMatch m = rakamlar.match(oz.Pattern);
            if (!m.hasMatch()) {
                sorun = u"pattern %1 unknown to the fixture"_s.arg(oz.Pattern);
                return {};
            }
            rakam = true;
            if (m.hasCaptured(1))
                uzunluk = m.captured(1).toInt();
        }
        return ornekMetin(uzunluk, rakam);
    }
    default: {
        const bool tam = o.Cinsi() != TDegerCinsi::Ondalik;
        if (enBuyuk) {
            if (const auto enCok = TOndalikSayi::Oku(oz.MaxDeger))
                return tam ? QVariant(enCok->Metin().toLongLong()) : QVariant(enCok->Metin());
            // every digit the type allows: its total, its fraction digits (the engine's five when it gives none); the
            // integers within 32 bits, as the engine holds them
            const int kesir = tam ? 0 : sayi(oz.KusuratHanesi, 0) > 0 ? sayi(oz.KusuratHanesi, 0) : 5;
            const int tamHane = !oz.ToplamHane.isEmpty()         ? oz.ToplamHane.toInt() - kesir
                                : o.Cinsi() == TDegerCinsi::Kisa ? 4
                                : tam                            ? 9
                                                                 : 13;
            const QString metin = QString(qMax(tamHane, 1), u'9') + (kesir ? u'.' + QString(kesir, u'9') : QString());
            return tam ? QVariant(metin.toLongLong()) : QVariant(metin);
        }
        // 12.5 has three digits: fewer allowed, a whole number
        const bool kesirli = !tam && sayi(oz.ToplamHane, 3) >= 3 && sayi(oz.KusuratHanesi, 1) != 0;
        TOndalikSayi v = *TOndalikSayi::Oku(kesirli ? u"12.5" : u"7");
        if (const auto enCok = TOndalikSayi::Oku(oz.MaxDeger); enCok && v > *enCok)
            v = *enCok;
        if (const auto enAz = TOndalikSayi::Oku(oz.MinDeger); enAz && v < *enAz)
            v = *enAz;
        if (tam)
            return v.Metin().toLongLong();
        return v.Metin();
    }
    }
}

bool bayrakMi(const TXmlOge &o)
{
    // the nothing-to-declare mark: no content (the authority's beyanimYok_type is an empty complex type)
    return o.TipAdi == u"TbeyanimYok_type"_s;
}

// The text a value set by the fixture is to be written as.
QString yazilacakMetin(const QVariant &deger)
{
    if (deger.typeId() == QMetaType::QDate)
        return deger.toDate().toString(u"ddMMyyyy"_s);
    if (deger.typeId() == QMetaType::LongLong)
        return QString::number(deger.toLongLong());
    if (const auto sayi = TOndalikSayi::Oku(deger.toString()); sayi && !deger.toString().contains(u'Ş'))
        return sayi->Metin();
    return deger.toString();
}

// Every simple member of the version below the element a value, one item in every list: the texts they are to be
// written as and the problems the fixture met, by path.
void doldur(TXmlOge &oge, const QString &sema, TDolgu dolgu, const QString &yol, std::map<QString, QString> &beklenen,
            QStringList &sorunlar)
{
    for (const TXmlOge::TUye &u : oge.Uyeler()) {
        TXmlNesne *n = u.Nesne.get();
        if (!n->BuSemadaKullanildi(sema))
            continue;
        if (TXmlOgeler *l = n->ListeyeDonustur()) {
            doldur(*l->Add(), sema, dolgu, yol + u.Ad + u"[1]/"_s, beklenen, sorunlar);
            continue;
        }
        TXmlOge &o = *n->OgeMi();
        if (!o.Uyeler().empty()) {
            doldur(o, sema, dolgu, yol + u.Ad + u'/', beklenen, sorunlar);
            continue;
        }
        if (bayrakMi(o))
            continue;
        QString sorun;
        // the version code, as the screens write it
        const QVariant deger = u.Ad == u"kodVer"_s       ? QVariant(sema)
                               : u.Ad == u"paraBirimi"_s ? QVariant(u"TRY"_s)
                                                         : ornekDeger(o, dolgu, sorun);
        if (!sorun.isEmpty())
            sorunlar.append(yol + u.Ad + u": "_s + sorun);
        o.SetDeger(deger);
        beklenen[yol + u.Ad] = yazilacakMetin(deger);
    }
}

// The written text of every value below the element by its path, list items numbered from 1.
void topla(const TXmlOge &oge, const QString &yol, std::map<QString, QString> &degerler)
{
    for (const TXmlOge::TUye &u : oge.Uyeler()) {
        const TXmlNesne *n = u.Nesne.get();
        if (n->ListeMi()) {
            const auto *l = static_cast<const TXmlOgeler *>(n);
            for (int i = 0; i < l->Count(); ++i)
                topla(*l->GetItem(i), yol + u.Ad + u"[%1]/"_s.arg(i + 1), degerler);
            continue;
        }
        const auto &o = static_cast<const TXmlOge &>(*n);
        if (!o.Uyeler().empty())
            topla(o, yol + u.Ad + u'/', degerler);
        else if (!o.DegerMetniBos())
            degerler[yol + u.Ad] = o.DegerSakla().toString();
    }
}

std::map<QString, QString> degerleri(const TVelnaXML &belge)
{
    std::map<QString, QString> d;
    topla(*belge.beyanname(), QString(), d);
    return d;
}

std::string listele(const std::map<QString, QString> &a, const std::map<QString, QString> &b)
{
    // what one side has and the other lacks or holds otherwise, for the failure's message
    std::string s;
    for (const auto &[yol, deger] : a)
        if (const auto it = b.find(yol); it == b.end() || it->second != deger)
            s += "  " + yol.toStdString() + " = " + deger.toStdString() + " / " +
                 (it == b.end() ? std::string("(none)") : it->second.toStdString()) + "\n";
    return s;
}

std::unique_ptr<TVelnaXML> belgesi(const TSatir &s)
{
    auto belge = TVelnaXML::Olustur(s.Birim);
    belge->SetXSDSemasi(s.Sema);
    return belge;
}

// A document of the row's version filled by the fixture; the texts its values are to be written as.
std::unique_ptr<TVelnaXML> doluBelgesi(const TSatir &s, TDolgu dolgu = TDolgu::Ornek,
                                       std::map<QString, QString> *beklenen = nullptr)
{
    auto belge = belgesi(s);
    QStringList sorunlar;
    std::map<QString, QString> yazilacak;
    doldur(*belge->beyanname(), s.Sema, dolgu, QString(), beklenen ? *beklenen : yazilacak, sorunlar);
    EXPECT_TRUE(sorunlar.isEmpty()) << sorunlar.join(u'\n').toStdString();
    return belge;
}

// The bytes read into a new document of the row's version, through a file as the screens read one.
std::unique_ptr<TVelnaXML> okunan(const TSatir &s, const QByteArray &baytlar)
{
    QTemporaryDir klasor;
    auto belge = belgesi(s);
    EXPECT_TRUE(belge->AcDosya(dosyaYaz(klasor, s.Sema + u".xml"_s, baytlar)));
    return belge;
}

// The document is valid against the binding's own schema of its version.
void kendiSemasinaGoreGecerli(TVelnaXML &belge, const TSatir &s)
{
    QString hata;
    const QString klasor = kendiSemaKlasoru(s.Birim, hata);
    ASSERT_TRUE(hata.isEmpty()) << hata.toStdString();
    EXPECT_EQ(belge.SemaKontrol(klasor), QString());
    EXPECT_EQ(belge.SemaDurumu(), TSemaDurumu::Gecerli) << belge.SemaDurumuMetni().toStdString();
}

// ---- the rows of the versions a unit holds -------------------------------------------------------------------

class BaglamaSurumu : public testing::TestWithParam<TSatir>
{
};

// Filled through the engine, every value written as it was set and valid, read back in its place and written again
// unchanged; the record check agrees with the schema.
void gidisDonus(const TSatir &s, TDolgu dolgu)
{
    std::map<QString, QString> beklenen;
    auto belge = doluBelgesi(s, dolgu, &beklenen);
    const std::map<QString, QString> doldurulan = degerleri(*belge);
    ASSERT_FALSE(doldurulan.empty());
    EXPECT_EQ(doldurulan, beklenen) << "set and written otherwise:\n" << listele(beklenen, doldurulan);
    const QByteArray baytlar = belge->KaydetBaytlar();
    kendiSemasinaGoreGecerli(*belge, s);
    std::string bulgular;
    for (const TAlanBulgusu &b : belge->DegerleriDenetle())
        if (!bayrakMi(*b.Oge))
            bulgular += b.Yol.toStdString() + ": " + b.Mesaj.toStdString() + "\n";
    EXPECT_EQ(bulgular, "");

    auto geri = okunan(s, baytlar);
    const std::map<QString, QString> bulunan = degerleri(*geri);
    EXPECT_EQ(bulunan, doldurulan) << "written and lost or changed:\n"
                                   << listele(doldurulan, bulunan) << "read and never written:\n"
                                   << listele(bulunan, doldurulan);
    EXPECT_EQ(geri->KaydetBaytlar(), baytlar);
}

TEST_P(BaglamaSurumu, DoldurulurYazilirVeGeriOkunur)
{
    gidisDonus(GetParam(), TDolgu::Ornek);
}

// The same with the largest values the facets allow: the longest texts, every digit, the upper bounds.
TEST_P(BaglamaSurumu, EnBuyukDegerlerleDe)
{
    gidisDonus(GetParam(), TDolgu::EnBuyuk);
}

// The file a plain libxml2 program writes of the version (every member, two items a list, attributes first) is
// read, written valid and read back unchanged.
TEST_P(BaglamaSurumu, DisYazicininDosyasiOkunur)
{
    const TSatir &s = GetParam();
    // the unit's data parsed once for all its versions
    static std::map<QString, std::unique_ptr<TDoluBelge>> yazicilar;
    auto &dolu = yazicilar[s.Birim];
    if (!dolu)
        dolu = std::make_unique<TDoluBelge>(s.Birim.toStdString());
    ASSERT_TRUE(dolu->Hazir());
    const int surum = s.Sema.section(u'_', -1).toInt();
    auto belge = okunan(s, dolu->Yaz(s.Birim.toStdString(), surum));
    const QByteArray baytlar = belge->KaydetBaytlar();
    kendiSemasinaGoreGecerli(*belge, s);
    // where the data folder holds the authority's own file of the version, that accepts it too
    if (QFile::exists(idareXsdKlasoru() + u'/' + s.Sema + u".xsd"_s)) {
        EXPECT_EQ(belge->SemaKontrol(idareXsdKlasoru()), QString());
    }
    auto geri = okunan(s, baytlar);
    EXPECT_EQ(degerleri(*geri), degerleri(*belge));
    EXPECT_EQ(geri->KaydetBaytlar(), baytlar);
}

// The root's blocks of the shared unit (genel, beyanimYok) as written, against the authority's own types of
// EBYN.xsd ("Tgenel_type" is its "genel_type"); a whole version against the authority's file of it where the
// authority's folder holds one.
TEST_P(BaglamaSurumu, IdareninSemasinaGoreGecerli)
{
    PAYLASILAN_DOSYA_GEREKIR(u"authority/EBYN.xsd"_s);
    const TSatir &s = GetParam();
    auto belge = doluBelgesi(s);
    belge->KaydetBaytlar();
    if (QFile::exists(PaylasilanDosya(u"authority/"_s + s.Sema + u".xsd"_s))) {
        EXPECT_EQ(belge->SemaKontrol(QFileInfo(PaylasilanDosya(u"authority/EBYN.xsd"_s)).path()), QString());
    }
    QString ogeler;
    std::map<QString, QString> tipler;
    for (const TXmlUyeTanimi &u : belge->Birim()->KokTipi()->Uyeler)
        if (u.Tip && u.Tip->Birim == u"EBYN"_s && !u.Oznitelik) {
            tipler[u.Tag] = u.Tip->Ad.mid(1);
            ogeler += u"  <xs:element name=\"%1\" type=\"%2\"/>\n"_s.arg(u.Tag, u.Tip->Ad.mid(1));
        }
    ASSERT_TRUE(tipler.count(u"genel"_s)) << "the root holds no genel of the shared unit";
    QTemporaryDir klasor;
    const QString sarmal = klasor.filePath(u"ortak.xsd"_s);
    {
        QFile f(sarmal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" elementFormDefault=\"qualified\">\n"
                 "  <xs:include schemaLocation=\"%1\"/>\n%2</xs:schema>\n"_s)
                    .arg(QUrl::fromLocalFile(QFileInfo(PaylasilanDosya(u"authority/EBYN.xsd"_s)).absoluteFilePath())
                             .toString(),
                         ogeler)
                    .toUtf8());
    }
    int denetlenen = 0;
    for (xmlNodePtr c = xmlDocGetRootElement(belge->XML())->children; c; c = c->next) {
        const QString ad = QString::fromUtf8(reinterpret_cast<const char *>(c->name));
        if (c->type != XML_ELEMENT_NODE || !tipler.count(ad))
            continue;
        SCOPED_TRACE(ad.toStdString());
        xmlBufferPtr tampon = xmlBufferCreate();
        xmlNodeDump(tampon, belge->XML(), c, 0, 0);
        const QByteArray metin(reinterpret_cast<const char *>(xmlBufferContent(tampon)), xmlBufferLength(tampon));
        xmlBufferFree(tampon);
        EXPECT_EQ(XmlMetniniDogrula(metin, sarmal), QString()) << metin.toStdString();
        ++denetlenen;
    }
    EXPECT_GE(denetlenen, 1);
}

INSTANTIATE_TEST_SUITE_P(Tablo, BaglamaSurumu, testing::ValuesIn(satirlari(TSatirCinsi::Surum)), satirAdi);

// ---- the version names a unit does not hold -------------------------------------------------------------------

class BaglamaDisiSurum : public testing::TestWithParam<TSatir>
{
};

// Filled as the unit's newest version and written under the row's name: no element at all.
TEST_P(BaglamaDisiSurum, HicbirSeyYazilmaz)
{
    const TSatir &s = GetParam();
    const auto birim = birimi(s.Birim);
    auto belge = doluBelgesi({TSatirCinsi::Surum, s.Birim, birim->SurumAdi(birim->SurumSayisi())});
    belge->SetXSDSemasi(s.Sema);
    const QString xml = belge->KaydetKod();
    EXPECT_FALSE(xml.contains(u'<' + birim->KokTag())) << xml.toStdString();
    EXPECT_FALSE(xml.contains(u"<genel"_s));
}

INSTANTIATE_TEST_SUITE_P(Tablo, BaglamaDisiSurum, testing::ValuesIn(satirlari(TSatirCinsi::YokSurum)), satirAdi);

// ---- the periods two writers write ----------------------------------------------------------------------------

class IkiYazici : public testing::TestWithParam<TSatir>
{
protected:
    void SetUp() override { fVeri.SetUp(); }
    void TearDown() override { fVeri.TearDown(); }
    IkiYolVerisi fVeri;
};

QByteArray IkiYolVerisi::kurumlar(int surum)
{
    surumListesi({{"KURUMLAR", surum, "01.01.2020"}});
    firma(u"S1"_s, true, TDefter::Bilanco);
    satirEkle(u"PEL_BYN_KURUMLAR"_s, u"S1"_s,
              {{u"TICARI_BILANCO_KARI"_s, 20000.5},
               {u"K_KABUL_EDILMEYEN_GID"_s, 300},
               {u"GECICI_VERGI"_s, 100},
               {u"KANUN_4325_SAY_KURUM_VER"_s, -12.5}});
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    return KVBeyan::KurumlarXmlOlustur(u"S1"_s, 2024, false, &b) ? b.data() : QByteArray();
}

// The screen's fields as a user types the worksheet's figures: every amount the worksheet holds, zeros too, each
// through its member's path.
void IkiYolVerisi::kurumlarEkrani(TVelnaXML &belge)
{
    const KVBeyan::TKVBeyannamesi b(u"S1"_s, 2024);
    TXmlOge *kok = belge.beyanname();
    const auto tutar = [kok](const char *yol, Currency c) {
        kok->Oge(QString::fromUtf8(yol))->SetDeger(QVariant::fromValue(c));
    };
    const auto metin = [kok](const char *yol, const QVariant &v) { kok->Oge(QString::fromUtf8(yol))->SetDeger(v); };
    namespace oz = kurumlar::ozel;
    const KVBeyan::TKV_KazancVeIlaveler &ki = b.KazancVeIlaveler;
    tutar(oz::kazancVeIlaveler::ticariBilancoKar, ki.TicariBilancoKari);
    // the rows of a list of kind and amount
    const auto turlu = [kok](const char *liste, const char *turu, const char *tutari, const auto &satirlar) {
        for (int i = 0; i < satirlar.Count(); ++i) {
            TXmlOge *s = kok->Liste(QString::fromUtf8(liste))->Add();
            s->Oge(QString::fromUtf8(turu))->SetDeger(QString::number(satirlar.Items(i)->Turu));
            s->Oge(QString::fromUtf8(tutari))->SetDeger(QVariant::fromValue(satirlar.Items(i)->Tutari));
        }
    };
    turlu(oz::kazancVeIlaveler::ilaveler::yol, oz::kazancVeIlaveler::ilaveler::turu,
          oz::kazancVeIlaveler::ilaveler::tutari, b.Ilaveler);
    tutar(oz::kazancVeIlaveler::karVeIlavelerToplami, ki.KarveIlavelerToplami);
    tutar(oz::kazancVeIlaveler::zarar, ki.Zarar);
    tutar(oz::kazancVeIlaveler::kar, ki.Kar);
    tutar(oz::kazancVeIlaveler::indirimeEsasTutar, ki.IndirimeEsasTutar);
    const KVBeyan::TKV_VergiBildirimi &v = b.VergiBildirimi;
    tutar(oz::vergiBildirimi::donemSafiKazanc, v.DonemSafiKazanc);
    tutar(oz::vergiBildirimi::genelOranaTabiMatrah, v.GenelOranaTabiMatrah);
    tutar(oz::vergiBildirimi::enflasyonDuzeltmeFark, v.IsletmedenCekilenEnflasyonDuzFarklari);
    tutar(oz::vergiBildirimi::devredenCariZarar, v.DevredenCariZarar);
    tutar(oz::vergiBildirimi::matrah, v.Matrah);
    tutar(oz::vergiBildirimi::hesaplananKV, v.HesaplananKV);
    tutar(oz::vergiBildirimi::hesaplananVergiInd, v.HesaplananVergiIndirimi);
    turlu(oz::vergiBildirimi::mahsupEdilecekVergiler::yol, oz::vergiBildirimi::mahsupEdilecekVergiler::turu,
          oz::vergiBildirimi::mahsupEdilecekVergiler::tutari, b.MahsupedilecekVergiler);
    tutar(oz::vergiBildirimi::mahsupVergiToplam, v.MahsupEdilecekVergiToplami);
    tutar(oz::vergiBildirimi::odenmesiGerekenKV, v.OdenmesiGerekenKV);
    tutar(oz::vergiBildirimi::vergiIndMahsub, v.VergiIndirimiMahsubuSonrasiOdenecekKV);
    tutar(oz::vergiBildirimi::iadeKVveyaGecici, v.IadeKVveyaGecici);
    tutar(oz::vergiBildirimi::iadeKV, v.IadeKV);
    tutar(oz::vergiBildirimi::iadeGecici, v.IadeGecici);
    tutar(oz::vergiBildirimi::kalanVergiInd, v.KalanVergiIndirimi);
    tutar(oz::vergiBildirimi::damgaVergisi, v.DamgaVergisi);
    metin(oz::kazancinTespitYontemi, QString::number(ki.KazancinTespitYontemi));
    metin(oz::bilancoTip, QString::number(ki.BilancoTipi));
    const KVBeyan::TEkBilgiler &e = b.EkBilgiler;
    tutar(oz::maliBilgiler::devredenARGEIndirimi, e.GelecekYil_ARGE_Indirimi_KVK10);
    tutar(oz::maliBilgiler::devredenARGE5746Indirimi, e.GelecekYil_ARGE_Indirimi_5746);
    const auto birIki = [](bool d) { return qint64(d ? 1 : 2); };
    metin(oz::maliBilgiler::kismiBolunme, birIki(e.KismiBolunme));
    metin(oz::maliBilgiler::tamBolunme, birIki(e.TamBolunme));
    metin(oz::maliBilgiler::devir, birIki(e.DevirYapildi));
    metin(oz::maliBilgiler::hisseDegisimi, birIki(e.HisseDegisimi));
    metin(oz::maliBilgiler::ihracatGoturuGider, birIki(e.IhracattaGoturuGider));
}

QByteArray IkiYolVerisi::formB(bool alis, int surum)
{
    surumListesi({{alis ? "FORMBA" : "FORMBS", surum, "01.01.2020"}});
    firma(u"B1"_s, true, TDefter::Bilanco);
    satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"FORM_B_LIMITI"_s, 5000}});
    // a company by its tax number, a person by the identity number, both kinds in the same month
    const std::tuple<int, const char *, const char *, int> satirlar[] = {{0, "Kaya Ticaret", "1234567890", 12345},
                                                                         {0, "Ayşe Yılmaz", "12345678901", 6000},
                                                                         {1, "Çınar Ltd", "2234567890", 7000},
                                                                         {1, "Özgür Eğitim", "22345678901", 5500}};
    for (const auto &[beyan, unvan, no, tutar] : satirlar)
        satirEkle(u"PEL_BYN_FORMB"_s, u"B1"_s,
                  {{u"DONEM"_s, 3},
                   {u"BEYAN_KODU"_s, beyan},
                   {u"ALAN_KODU"_s, 0},
                   {u"FIRMA_ADI"_s, QString::fromUtf8(unvan)},
                   {u"ULKE_KODU"_s, 52},
                   {u"TC_KIMLIK_VERGI"_s, QString::fromLatin1(no)},
                   {u"BELGE_ADEDI"_s, 3},
                   {u"TUTAR"_s, tutar}});
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    const bool yazildi = alis ? FormBaXmlOlustur(u"B1"_s, 3, 2024, &b) : FormBsXmlOlustur(u"B1"_s, 3, 2024, &b);
    return yazildi ? b.data() : QByteArray();
}

// The notification's rows as the user types them, each counterparty by its tax or identity number.
void IkiYolVerisi::formBEkrani(TVelnaXML &belge, bool alis)
{
    const TFormBBeyannamesi b(u"B1"_s, 2024, 3, alis ? fbtAlislar : fbtSatislar);
    TXmlOge *kok = belge.beyanname();
    namespace bs = formbs::ozel::satisBildirimi;
    TXmlOgeler *liste =
        kok->Liste(QString::fromUtf8(alis ? formba::ozel::alisBildirimi::yol : formbs::ozel::satisBildirimi::yol));
    for (int i = 0; i < b.FaturaListesi.Count(); ++i) {
        const TFormBFaturaBilgisi &f = *b.FaturaListesi.Items(i);
        TXmlOge *s = liste->Add();
        s->Oge(QString::fromUtf8(bs::siraNo))->SetDeger(qint64(f.SiraNo));
        s->Oge(QString::fromUtf8(bs::unvan))->SetDeger(f.Unvan);
        s->Oge(QString::fromUtf8(bs::ulke))->SetDeger(f.Ulke);
        s->Oge(QString::fromUtf8(f.VergiNo.size() < 11 ? bs::vkno : bs::tckimlikno))->SetDeger(f.VergiNo);
        s->Oge(QString::fromUtf8(bs::belgeSayisi))->SetDeger(qint64(f.BelgeSayisi));
        s->Oge(QString::fromUtf8(bs::malHizmetBedeli))->SetDeger(QVariant::fromValue(f.Tutar));
    }
    kok->Oge(QString::fromUtf8(alis ? formba::ozel::toplamAlimBedeli : formbs::ozel::toplamSatisBedeli))
        ->SetDeger(QVariant::fromValue(b.ToplamTutar));
}

QByteArray IkiYolVerisi::gelir(int surum)
{
    surumListesi({{"GELIR", surum, "01.01.2020"}});
    firma(u"P1"_s, false, TDefter::SMeslek);
    satirEkle(u"PEL_BYN_GELIR"_s, u"P1"_s, {{u"KES_YOLUYLA_OD_VERGI"_s, 10}});
    for (const char *no : {"1234567890", "1112223334"})
        satirEkle(u"PEL_BYN_GELIR_KESINTILER"_s, u"P1"_s,
                  {{u"ADI_SOYADI"_s, u"Kesen Şirket"_s},
                   {u"VERGI_TC_KIMLIK_NO"_s, QString::fromLatin1(no)},
                   {u"VERGI_TURU"_s, u"022"_s},
                   {u"DONEMI_BASLANGIC"_s, u"2024-01-01"_s},
                   {u"DONEMI_BITIS"_s, u"2024-03-31"_s},
                   {u"ODENEN_TUTAR"_s, 100},
                   {u"VERGI_TUTARI"_s, 5}});
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    return YGVBeyan::GelirXmlOlustur(u"P1"_s, 2024, false, &b) ? b.data() : QByteArray();
}

QByteArray IkiYolVerisi::gecici(bool sirket, int surum)
{
    const QString kod = sirket ? u"S1"_s : u"P1"_s;
    surumListesi({{sirket ? "KGECICI" : "GGECICI", surum, "01.01.2020"}});
    firma(kod, sirket, sirket ? TDefter::Bilanco : TDefter::Isletme);
    satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"DAMGA_BEYANNAME"_s, 100}});
    for (int ceyrek = 1; ceyrek <= 2; ++ceyrek)
        satirEkle(u"PEL_BYN_GECICI"_s, kod, {{u"KAYIT_YAPILDI"_s, true}, {u"KAR"_s, 1250.75 * ceyrek}});
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    GeciciBeyan::TKontrolBilgisi_GeciciVergi k;
    return GeciciBeyan::GeciciXmlOlustur(kod, 2024, 6, false, k, &b) ? b.data() : QByteArray();
}

QByteArray IkiYolVerisi::muhtasar(int surum)
{
    surumListesi({{"MUH", surum, "01.01.2020"}});
    firma(u"W1"_s, true, TDefter::Bilanco, {{u"MUHTASAR_BEYANNAME"_s, 1}});
    const std::tuple<const char *, const char *, int, double, double, const char *> odemeler[] = {
        {"1234567890", "Kaya Hukuk Bürosu", 21, 1000.5, 200.1, "A-17"},
        {"12345678901", "Ali Rıza Kaya", 21, 500, 100, "B-3"}};
    int no = 0;
    for (const auto &[vergiNo, unvan, tur, brut, stopaj, belge] : odemeler) {
        satirEkle(u"PEL_CARILER"_s, u"W1"_s,
                  {{u"VERGI_TC_NO"_s, QString::fromLatin1(vergiNo)},
                   {u"UNVANI"_s, QString::fromUtf8(unvan)},
                   {u"IS_TAM_ADRES"_s, u"Moda Cd. 5 Kadıköy"_s},
                   {u"VERGI_DAIRESI"_s, u"KADIKÖY"_s}});
        satirEkle(u"PEL_MUHTASAR"_s, u"W1"_s,
                  {{u"TARIH"_s, u"2024-03-05"_s},
                   {u"ALAN_NO"_s, tur},
                   {u"STOPAJ_SAHIBI_KODU"_s, QString::fromLatin1(vergiNo)},
                   {u"BRUT"_s, brut},
                   {u"STOPAJ"_s, stopaj},
                   {u"SUBE_KODU"_s, u"MERKEZ"_s},
                   {u"ENTEGRE_KODU"_s, ++no},
                   {u"BELGE_NO"_s, QString::fromLatin1(belge)}});
    }
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    return MuhtasarBeyan::MuhtasarXmlOlustur(u"W1"_s, 3, 2024, &b) ? b.data() : QByteArray();
}

QByteArray IkiYolVerisi::kdv1(int surum)
{
    using namespace kdv_yili;
    surumListesi({{"KDV1", surum, "01.01.2010"}});
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, "
             "KIMLIK_TC_KIMLIK_NO, IS_TELEFONU1, MUHASEBECI_FIRMA_KODU, ONCEKI_YILDAN_DEV_KDV, KDV_BEYANNAMESI) "
             "VALUES (2019, 'K1', 'Ali', 'Kaya', 34250, '1234567890', '11111111110', '02125551234', 'M1', 0, 0)"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, IS_TELEFONU1) "
             "VALUES (2019, 'M1', 'Veli', 'Mali', '9876543210', '02321112233')"_s);
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, 'K1', 'KAYA', "
             "1)"_s);
    const TCalistir c = [this](const QString &sql) { Calistir(sql); };
    for (const THesap &h : std::initializer_list<THesap>{{"600 01", "0", 0, "391 01"},
                                                         {"391 01", "0", 18},
                                                         {"600 02", "411", 0, "391 02"},
                                                         {"391 02", "411", 18, "", "2/10"},
                                                         {"191 01", "0", 18}})
        HesapYaz(c, u"K1"_s, 2019, h);
    SatirYaz(c, u"K1"_s, 2019, 1, "2019-04-10", "600 01", "0", "1000");
    SatirYaz(c, u"K1"_s, 2019, 1, "2019-04-10", "391 01", "0", "180");
    SatirYaz(c, u"K1"_s, 2019, 2, "2019-04-11", "600 02", "0", "2000", 0, u"11/04/2019*A 15*Bakım"_s, u"11111111111"_s);
    SatirYaz(c, u"K1"_s, 2019, 2, "2019-04-11", "391 02", "0", "288");
    SatirYaz(c, u"K1"_s, 2019, 4, "2019-04-20", "191 01", "90", "0");
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    return KDV1XmlOlustur(u"K1"_s, 4, 2019, &b, false) ? b.data() : QByteArray();
}

// Every figure of a document typed into another one's member of the same path, list items in their order.
void ayniDegerleriGir(const TXmlOge &kaynak, TXmlOge &hedef)
{
    for (const TXmlOge::TUye &u : kaynak.Uyeler()) {
        const TXmlNesne *n = u.Nesne.get();
        if (n->ListeMi()) {
            const auto *l = static_cast<const TXmlOgeler *>(n);
            for (int i = 0; i < l->Count(); ++i)
                ayniDegerleriGir(*l->GetItem(i), *hedef.Liste(u.Ad)->Add());
            continue;
        }
        const auto &o = static_cast<const TXmlOge &>(*n);
        if (!o.Uyeler().empty())
            ayniDegerleriGir(o, *hedef.Oge(u.Ad));
        else if (!o.DegerMetniBos())
            hedef.Oge(u.Ad)->SetDeger(o.Deger());
    }
}

// The block "ozel" of a document as written.
QByteArray ozelBlogu(TVelnaXML &belge)
{
    const QByteArray b = belge.KaydetBaytlar();
    const qsizetype bas = b.indexOf("<ozel>"), son = b.indexOf("</ozel>");
    return bas < 0 || son < 0 ? b : b.mid(bas, son + 7 - bas);
}

// Both documents valid for the version, carrying the same values and the same bytes of their block "ozel".
TEST_P(IkiYazici, AyniDegerleriTasir)
{
    const TSatir &s = GetParam();
    const auto it = std::find_if(kIkiYol.begin(), kIkiYol.end(), [&](const TIkiYol &i) {
        return QLatin1StringView(i.birim) == s.Birim && birimi(s.Birim)->SurumAdi(i.surum) == s.Sema;
    });
    ASSERT_NE(it, kIkiYol.end());
    const QByteArray metin = (fVeri.*(it->metinYolu))(it->surum);
    ASSERT_FALSE(metin.isEmpty()) << BeyannameHataListesi().join(u" | "_s).toStdString();
    auto metinYolu = okunan(s, metin);
    auto ekran = belgesi(s);
    if (it->ekran)
        it->ekran(*ekran);
    else
        ayniDegerleriGir(*metinYolu->beyanname()->Oge(u"ozel"_s), *ekran->beyanname()->Oge(u"ozel"_s));
    // the text path's whole document is valid; the screen's block "genel" is its general page's, not compared
    metinYolu->KaydetBaytlar();
    kendiSemasinaGoreGecerli(*metinYolu, s);
    std::map<QString, QString> ekranOzel, metinOzel;
    for (auto &[d, b] : {std::pair{&ekranOzel, ekran.get()}, std::pair{&metinOzel, metinYolu.get()}})
        for (const auto &[yol, deger] : degerleri(*b))
            if (yol.startsWith(u"ozel/"_s))
                (*d)[yol] = deger;
    // the sample period carries figures, not the answer of none
    EXPECT_GE(metinOzel.size(), 3u) << metin.toStdString();
    EXPECT_EQ(metinOzel, ekranOzel) << "screen / text path:\n"
                                    << listele(ekranOzel, metinOzel) << "the text path's alone:\n"
                                    << listele(metinOzel, ekranOzel);
    EXPECT_EQ(QString::fromLatin1(ozelBlogu(*metinYolu)), QString::fromLatin1(ozelBlogu(*ekran)));
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(IkiYazici);
INSTANTIATE_TEST_SUITE_P(Tablo, IkiYazici, testing::ValuesIn(satirlari(TSatirCinsi::IkiYol)), satirAdi);

// The table holds every unit of the resources and each of its versions once.
TEST(BaglamaTablosu, HerBirimHerSurumuyle)
{
    const QStringList adlar = birimler();
    ASSERT_GE(adlar.size(), 17);
    std::map<QString, int> surumler;
    for (const TSatir &s : tablo())
        if (s.Cins == TSatirCinsi::Surum)
            ++surumler[s.Birim];
    for (const QString &ad : adlar) {
        EXPECT_EQ(surumler[ad], birimi(ad)->SurumSayisi()) << ad.toStdString();
        EXPECT_GE(birimi(ad)->SurumSayisi(), 1) << ad.toStdString();
    }
}

// The schema files the tests of single bindings keep under the test data folder (veri/<unit>_xsd, veri/xsd) are the
// script's output for the data as it is now: a stale one would pass or refuse for no reason of the data's.
TEST(BaglamaTablosu, TestVerisininSemalariGuncel)
{
    int karsilastirilan = 0;
    for (const TSatir &s : satirlari(TSatirCinsi::Surum)) {
        QString hata;
        const QString klasor = kendiSemaKlasoru(s.Birim, hata);
        ASSERT_TRUE(hata.isEmpty()) << hata.toStdString();
        for (const QString &tutulan : {veri(s.Birim + u"_xsd"_s), veri(u"xsd"_s)}) {
            QFile f(tutulan + u'/' + s.Sema + u".xsd"_s);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            QFile yazilan(klasor + u'/' + s.Sema + u".xsd"_s);
            ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly)) << s.Sema.toStdString();
            EXPECT_EQ(f.readAll(), yazilan.readAll())
                << f.fileName().toStdString() << " (scripts/bildirim-xsd writes it)";
            ++karsilastirilan;
        }
    }
    EXPECT_GE(karsilastirilan, 200);
}

} // namespace
