#include "declarations/BildirimBirimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using json = nlohmann::json;

namespace {

struct TYerlesik
{
    const char16_t *ad;
    TDegerCinsi cinsi;
    const char16_t *minUzunluk;
};

const TYerlesik kYerlesikler[] = {
    {u"Tstring_type", TDegerCinsi::Metin, u""},
    {u"TnonEmptyString_type", TDegerCinsi::Metin, u"1"},
    {u"Tdecimal_type", TDegerCinsi::Ondalik, u""},
    {u"Tinteger_type", TDegerCinsi::Tamsayi, u""},
    {u"TnonNegativeInteger_type", TDegerCinsi::NegatifOlmayan, u""},
    {u"TpositiveInteger_type", TDegerCinsi::Pozitif, u""},
    {u"Tshort_type", TDegerCinsi::Kisa, u""},
    {u"TdateTime_type", TDegerCinsi::TarihSaat, u""},
    {u"TdateEBeyanname_type", TDegerCinsi::Tarih, u""},
};

const QHash<QString, const TXmlTipTanimi *> &yerlesikTipler()
{
    static const auto tipler = [] {
        static std::deque<TXmlTipTanimi> depo;
        QHash<QString, const TXmlTipTanimi *> h;
        for (const TYerlesik &y : kYerlesikler) {
            TXmlTipTanimi t;
            t.Ad = QString::fromUtf16(y.ad);
            t.Cinsi = y.cinsi;
            t.Ozellikler.MinUzunluk = QString::fromUtf16(y.minUzunluk);
            depo.push_back(std::move(t));
            h.insert(depo.back().Ad, &depo.back());
        }
        return h;
    }();
    return tipler;
}

QString metin(const json &j, const char *anahtar)
{
    const auto it = j.find(anahtar);
    if (it == j.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

TXmlOgeOzellikleri ozellikler(const json &j, const QString &nerede)
{
    TXmlOgeOzellikleri oz;
    const auto it = j.find("ozellikler");
    if (it == j.end() || it->is_null())
        return oz;
    if (!it->is_object())
        throw TBildirimHatasi(u"%1: \"ozellikler\" bir nesne olmalıdır."_s.arg(nerede));
    for (const auto &[ad, deger] : it->items()) {
        QString *alan = oz.Bul(QString::fromStdString(ad));
        if (!alan)
            throw TBildirimHatasi(u"%1: \"%2\" diye bir özellik yok."_s.arg(nerede, QString::fromStdString(ad)));
        *alan =
            deger.is_string() ? QString::fromStdString(deger.get<std::string>()) : QString::fromStdString(deger.dump());
    }
    return oz;
}

const json &dizi(const json &kok, const char *anahtar)
{
    static const json bos = json::array();
    const auto it = kok.find(anahtar);
    if (it == kok.end() || it->is_null())
        return bos;
    if (!it->is_array())
        throw TBildirimHatasi(u"\"%1\" bir dizi olmalıdır."_s.arg(QString::fromLatin1(anahtar)));
    return *it;
}

} // namespace

const TXmlTipTanimi *TBildirimBirimi::YerlesikTip(const QString &ad)
{
    return yerlesikTipler().value(ad);
}

QString TBildirimBirimi::SurumleriAc(const QString &surumler) const
{
    const QString s = surumler.trimmed();
    if (s.isEmpty() || s.compare(u"all"_s, Qt::CaseInsensitive) == 0)
        return fTumSurumler;
    if (s.compare(u"EBYN"_s, Qt::CaseInsensitive) == 0 || fSurumOnEki.isEmpty())
        return u"EBYN"_s;
    QStringList adlar;
    for (const QString &parca : s.split(QRegularExpression(u"[;,]"_s), Qt::SkipEmptyParts)) {
        const QStringList uclar = parca.split(u'-');
        bool a = false, b = true;
        const int bas = uclar.value(0).trimmed().toInt(&a);
        const int son = uclar.size() > 1 ? uclar.value(1).trimmed().toInt(&b) : bas;
        if (!a || !b || uclar.size() > 2 || bas < 1 || son < bas)
            throw TBildirimHatasi(u"\"%1\" sürüm listesi okunamadı."_s.arg(surumler));
        for (int n = bas; n <= son; ++n)
            adlar.append(SurumAdi(n));
    }
    return adlar.join(u';');
}

std::shared_ptr<const TBildirimBirimi> TBildirimBirimi::Oku(const QByteArray &veri, const QString &kaynak,
                                                            std::shared_ptr<const TBildirimBirimi> EBYN)
{
    auto birim = std::make_shared<TBildirimBirimi>();
    TBildirimBirimi &b = *birim;
    try {
        const json kok = json::parse(veri.constData(), veri.constData() + veri.size());
        b.fAd = metin(kok, "birim");
        b.fSurumOnEki = metin(kok, "surumOnEki");
        b.fSurumSayisi = kok.value("surumSayisi", 0);
        if (b.fAd.isEmpty())
            throw TBildirimHatasi(u"\"birim\" adı yok."_s);
        QStringList tum;
        for (int n = 1; n <= b.fSurumSayisi && !b.fSurumOnEki.isEmpty(); ++n)
            tum.append(b.SurumAdi(n));
        b.fTumSurumler = tum.isEmpty() ? u"EBYN"_s : tum.join(u';');
        if (b.fAd == u"EBYN"_s)
            EBYN.reset();
        b.fEbyn = EBYN;

        // Names first, so that a type may name one that comes later in the file.
        struct TBekleyen
        {
            TXmlTipTanimi *tip;
            const json *j;
        };
        std::vector<TBekleyen> basitler, karmasiklar;
        auto tipEkle = [&](const json &j, bool karmasik) {
            TXmlTipTanimi t;
            t.Ad = metin(j, "ad");
            t.Birim = b.fAd;
            t.Karmasik = karmasik;
            if (t.Ad.isEmpty() || b.fTipler.contains(t.Ad))
                throw TBildirimHatasi(u"\"%1\" tipi adsız ya da iki kez tanımlı."_s.arg(t.Ad));
            b.fTipDeposu.push_back(std::move(t));
            TXmlTipTanimi *p = &b.fTipDeposu.back();
            b.fTipler.insert(p->Ad, p);
            (karmasik ? karmasiklar : basitler).push_back({p, &j});
        };
        for (const json &j : dizi(kok, "basitTipler"))
            tipEkle(j, false);
        for (const json &j : dizi(kok, "karmasikTipler"))
            tipEkle(j, true);
        b.fBasitSayisi = static_cast<int>(basitler.size());
        b.fKarmasikSayisi = static_cast<int>(karmasiklar.size());

        auto tipBul = [&](const QString &ad, const QString &birimAdi, const QString &nerede) -> const TXmlTipTanimi * {
            const TXmlTipTanimi *t = nullptr;
            if (birimAdi.isEmpty() || birimAdi == b.fAd)
                t = b.Tip(ad);
            else if (birimAdi == u"EBYN"_s && EBYN)
                t = EBYN->Tip(ad);
            else if (birimAdi != u"EBYN"_s)
                throw TBildirimHatasi(u"%1: \"%2\" birimi tanınmıyor."_s.arg(nerede, birimAdi));
            if (!t)
                t = YerlesikTip(ad);
            // a shared type named without its unit is still the shared one: EBYN's names are unique
            if (!t && birimAdi.isEmpty() && EBYN)
                t = EBYN->Tip(ad);
            if (!t)
                throw TBildirimHatasi(u"%1: \"%2\" tipi bulunamadı."_s.arg(nerede, ad));
            return t;
        };

        for (const json &j : dizi(kok, "listeTipleri")) {
            TXmlListeTanimi l;
            l.Ad = metin(j, "ad");
            l.OgeTag = metin(j, "ogeTag");
            l.OgeTipi = tipBul(metin(j, "ogeTipi"), metin(j, "ogeTipiBirimi"), l.Ad);
            if (l.Ad.isEmpty() || l.OgeTag.isEmpty() || b.fListeTipleri.contains(l.Ad))
                throw TBildirimHatasi(u"\"%1\" liste tipi eksik ya da iki kez tanımlı."_s.arg(l.Ad));
            b.fListeler.push_back(std::move(l));
            b.fListeTipleri.insert(b.fListeler.back().Ad, &b.fListeler.back());
        }

        // Simple types: the kind and the facets come down the chain of bases; a base's facet wins.
        QHash<const TXmlTipTanimi *, int> durum; // 1 under way, 2 done
        std::function<void(TXmlTipTanimi *, const json &)> basitCoz = [&](TXmlTipTanimi *t, const json &j) {
            if (durum.value(t) == 2)
                return;
            if (durum.value(t) == 1)
                throw TBildirimHatasi(u"\"%1\" tipi kendinden türüyor."_s.arg(t->Ad));
            durum[t] = 1;
            const TXmlTipTanimi *taban = tipBul(metin(j, "taban"), metin(j, "tabanBirimi"), t->Ad);
            if (taban->Birim == b.fAd && taban != t) {
                for (const TBekleyen &k : basitler)
                    if (k.tip == taban)
                        basitCoz(k.tip, *k.j);
            }
            if (taban->Karmasik)
                throw TBildirimHatasi(u"\"%1\" basit tipinin tabanı karmaşık bir tip."_s.arg(t->Ad));
            t->Cinsi = taban->Cinsi;
            t->Ozellikler = ozellikler(j, t->Ad);
            t->Ozellikler.Ata(taban->Ozellikler);
            durum[t] = 2;
        };
        for (const TBekleyen &k : basitler)
            basitCoz(k.tip, *k.j);

        std::function<void(TXmlTipTanimi *, const json &)> karmasikCoz = [&](TXmlTipTanimi *t, const json &j) {
            if (durum.value(t) == 2)
                return;
            if (durum.value(t) == 1)
                throw TBildirimHatasi(u"\"%1\" tipi kendinden türüyor."_s.arg(t->Ad));
            durum[t] = 1;
            const TXmlTipTanimi *taban = tipBul(metin(j, "taban"), metin(j, "tabanBirimi"), t->Ad);
            if (taban->Karmasik) {
                if (taban->Birim == b.fAd)
                    for (const TBekleyen &k : karmasiklar)
                        if (k.tip == taban)
                            karmasikCoz(k.tip, *k.j);
                t->Uyeler = taban->Uyeler;
                t->Ozellikler = taban->Ozellikler;
            } else {
                t->Cinsi = taban->Cinsi;
                t->Ozellikler = ozellikler(j, t->Ad);
                t->Ozellikler.Ata(taban->Ozellikler);
            }
            for (const json &u : dizi(j, "uyeler")) {
                TXmlUyeTanimi uye;
                uye.Sira = u.value("sira", 0);
                uye.Tag = metin(u, "tag");
                const QString nerede = t->Ad + u'.' + uye.Tag;
                const QString cins = metin(u, "cins");
                uye.Oznitelik = cins.compare(u"attribute"_s, Qt::CaseInsensitive) == 0;
                if (uye.Tag.isEmpty() || (!uye.Oznitelik && cins.compare(u"element"_s, Qt::CaseInsensitive) != 0))
                    throw TBildirimHatasi(u"%1: üyenin adı ya da cinsi eksik."_s.arg(nerede));
                uye.Ozellikler = ozellikler(u, nerede);
                uye.Surumler = b.SurumleriAc(metin(u, "surumler"));
                const QString liste = metin(u, "liste");
                if (!liste.isEmpty()) {
                    uye.Liste = b.ListeTipi(liste);
                    if (!uye.Liste && EBYN && metin(u, "tipBirimi") == u"EBYN"_s)
                        uye.Liste = EBYN->ListeTipi(liste);
                    if (!uye.Liste)
                        throw TBildirimHatasi(u"%1: \"%2\" liste tipi bulunamadı."_s.arg(nerede, liste));
                    uye.Tip = uye.Liste->OgeTipi;
                } else {
                    uye.Tip = tipBul(metin(u, "tip"), metin(u, "tipBirimi"), nerede);
                }
                t->Uyeler.push_back(std::move(uye));
                ++b.fKayitSayisi;
            }
            durum[t] = 2;
        };
        for (const TBekleyen &k : karmasiklar)
            karmasikCoz(k.tip, *k.j);

        // A type that holds itself, however deep, would build a tree without end.
        QHash<const TXmlTipTanimi *, int> ziyaret;
        std::function<void(const TXmlTipTanimi *)> dongu = [&](const TXmlTipTanimi *t) {
            if (ziyaret.value(t) == 2 || t->Birim != b.fAd)
                return;
            if (ziyaret.value(t) == 1)
                throw TBildirimHatasi(u"\"%1\" tipi kendini içeriyor."_s.arg(t->Ad));
            ziyaret[t] = 1;
            for (const TXmlUyeTanimi &u : t->Uyeler)
                dongu(u.Tip);
            ziyaret[t] = 2;
        };
        for (const TBekleyen &k : karmasiklar)
            dongu(k.tip);

        if (const auto it = kok.find("belge"); it != kok.end() && it->is_object()) {
            b.fBelgeSinifi = metin(*it, "sinif");
            b.fKokTag = metin(*it, "kokTag");
            b.fKokTipi = b.Tip(metin(*it, "kokTipi"));
            if (!b.fKokTipi || b.fKokTag.isEmpty())
                throw TBildirimHatasi(u"Belgenin kök tipi bulunamadı."_s);
        }
    } catch (const json::exception &e) {
        throw TBildirimHatasi(u"\"%1\" bildirim tanımı okunamadı: %2"_s.arg(kaynak, QString::fromUtf8(e.what())));
    } catch (const TBildirimHatasi &e) {
        throw TBildirimHatasi(u"\"%1\" bildirim tanımı okunamadı: %2"_s.arg(kaynak, e.Metin()));
    }
    return birim;
}

std::shared_ptr<TBildirimBirimi> TBildirimBirimi::Kur(const QString &ad, const QString &surum)
{
    auto birim = std::make_shared<TBildirimBirimi>();
    birim->fAd = ad;
    birim->fTumSurumler = surum;
    return birim;
}

TXmlTipTanimi *TBildirimBirimi::TipEkle(const QString &ad, bool karmasik)
{
    TXmlTipTanimi t;
    t.Ad = ad;
    t.Birim = fAd;
    t.Karmasik = karmasik;
    fTipDeposu.push_back(std::move(t));
    TXmlTipTanimi *p = &fTipDeposu.back();
    // a schema may give many uses one name: the first is the one found by name
    if (!fTipler.contains(ad))
        fTipler.insert(ad, p);
    ++(karmasik ? fKarmasikSayisi : fBasitSayisi);
    return p;
}

const TXmlListeTanimi *TBildirimBirimi::ListeEkle(const QString &ad, const QString &ogeTag, const TXmlTipTanimi *ogeTipi)
{
    fListeler.push_back({ad, ogeTag, ogeTipi});
    TXmlListeTanimi *p = &fListeler.back();
    if (!fListeTipleri.contains(ad))
        fListeTipleri.insert(ad, p);
    return p;
}

void TBildirimBirimi::KokAta(const QString &tag, const TXmlTipTanimi *tip)
{
    fKokTag = tag;
    fKokTipi = tip;
    fKayitSayisi = 0;
    for (const TXmlTipTanimi &t : fTipDeposu)
        fKayitSayisi += static_cast<int>(t.Uyeler.size());
}

std::unique_ptr<TXmlOge> TBildirimBirimi::Olustur(const TXmlTipTanimi &tip)
{
    auto oge = std::make_unique<TXmlOge>(tip.Cinsi);
    oge->TipAdi = tip.Ad;
    oge->Ozellikler = tip.Ozellikler;
    for (const TXmlUyeTanimi &u : tip.Uyeler) {
        std::unique_ptr<TXmlNesne> cocuk;
        if (u.Liste) {
            const TXmlTipTanimi *ogeTipi = u.Liste->OgeTipi;
            auto liste = std::make_unique<TXmlOgeler>([ogeTipi] { return Olustur(*ogeTipi); });
            liste->OgeTagName = u.Liste->OgeTag;
            cocuk = std::move(liste);
        } else {
            auto c = Olustur(*u.Tip);
            if (u.Oznitelik)
                c->OgeCinsi = u"attribute"_s;
            c->OzellikleriAta(u.Ozellikler);
            cocuk = std::move(c);
        }
        cocuk->SemalariAta(u.Surumler);
        oge->UyeEkle(u.Tag, std::move(cocuk));
    }
    return oge;
}

std::unique_ptr<TXmlOge> TBildirimBirimi::Olustur(const QString &tipAdi) const
{
    const TXmlTipTanimi *t = Tip(tipAdi);
    if (!t)
        t = YerlesikTip(tipAdi);
    if (!t)
        throw TBildirimHatasi(u"\"%1\" biriminde \"%2\" tipi yok."_s.arg(fAd, tipAdi));
    return Olustur(*t);
}

// ---- catalogue ------------------------------------------------------------------------------------------------

TBildirimKatalogu &TBildirimKatalogu::Genel()
{
    static TBildirimKatalogu katalog;
    return katalog;
}

std::shared_ptr<const TBildirimBirimi> TBildirimKatalogu::dosyadanYukle(const QString &dosya, const QString &anahtar,
                                                                        const QString &ebynDosyasi)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        throw TBildirimHatasi(u"\"%1\" bildirim tanımı açılamadı: %2"_s.arg(dosya, f.errorString()));
    const QByteArray veri = f.readAll();
    std::shared_ptr<const TBildirimBirimi> ebyn;
    // EBYN is loaded only for the other units.
    const json kok = json::parse(veri.constData(), veri.constData() + veri.size(), nullptr, false);
    const bool ebynKendisi = kok.is_object() && kok.value("birim", std::string()) == "EBYN";
    if (!ebynKendisi)
        ebyn = Yukle(QFileInfo::exists(ebynDosyasi) ? ebynDosyasi : u"EBYN"_s);
    auto birim = TBildirimBirimi::Oku(veri, dosya, ebyn);
    fBirimler.insert(anahtar, birim);
    return birim;
}

std::shared_ptr<const TBildirimBirimi> TBildirimKatalogu::Yukle(const QString &birimVeyaDosya)
{
    const bool dosya = birimVeyaDosya.contains(u'/') || birimVeyaDosya.endsWith(u".json"_s);
    const QString anahtar = dosya ? QFileInfo(birimVeyaDosya).absoluteFilePath() : birimVeyaDosya;
    if (auto b = fBirimler.value(anahtar))
        return b;
    if (dosya)
        return dosyadanYukle(anahtar, anahtar, QFileInfo(anahtar).absolutePath() + u"/EBYN.json"_s);
    return dosyadanYukle(u":/bildirimler/%1.json"_s.arg(birimVeyaDosya), anahtar, u":/bildirimler/EBYN.json"_s);
}

std::shared_ptr<const TBildirimBirimi> TBildirimKatalogu::BelgeSinifiyla(const QString &sinif)
{
    // the shared unit has no document
    if (sinif.isEmpty())
        return nullptr;
    // a document class is T and its unit's name; the others are looked through only when that one is not it
    QStringList adlar{sinif.mid(1)};
    for (const QString &dosya : QDir(u":/bildirimler"_s).entryList({u"*.json"_s}, QDir::Files, QDir::Name))
        adlar.append(QFileInfo(dosya).completeBaseName());
    for (const QString &ad : adlar) {
        if (ad.isEmpty() || !QFile::exists(u":/bildirimler/%1.json"_s.arg(ad)))
            continue;
        const auto birim = Yukle(ad);
        if (birim && birim->BelgeSinifi() == sinif)
            return birim;
    }
    return nullptr;
}
