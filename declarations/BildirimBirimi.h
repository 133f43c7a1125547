#pragma once

#include "declarations/XmlTipler.h"

#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <vector>

// The bindings as data: each unit (a declaration's types, or the shared EBYN types) is a JSON file loaded into
// run-time type descriptors, from which the element trees are built. Namesake types of two units are two
// descriptors; the engine's own value kinds (Tstring_type, Tdecimal_type ...) belong to no unit.

struct TXmlTipTanimi;

struct TXmlListeTanimi
{
    QString Ad;
    QString OgeTag;
    const TXmlTipTanimi *OgeTipi = nullptr;
};

// One child a complex type registers, in XML order.
struct TXmlUyeTanimi
{
    int Sira = 0;
    QString Tag;
    bool Oznitelik = false;
    // The member's type, or for a list the list type (and Tip its item type).
    const TXmlTipTanimi *Tip = nullptr;
    const TXmlListeTanimi *Liste = nullptr;
    // The facets of this use, set after the type's own.
    TXmlOgeOzellikleri Ozellikler;
    // The versions, spelt out: "GGECICI_3;GGECICI_4" or "EBYN".
    QString Surumler;
};

struct TXmlTipTanimi
{
    QString Ad;
    // "" for the engine's value kinds.
    QString Birim;
    TDegerCinsi Cinsi = TDegerCinsi::Metin;
    bool Karmasik = false;
    // A simple type's facets with its bases' (a base's facet wins over the type's own).
    TXmlOgeOzellikleri Ozellikler;
    // A base complex type's members first.
    std::vector<TXmlUyeTanimi> Uyeler;
};

class TBildirimBirimi
{
public:
    // Reads one unit's JSON; EBYN resolves the types its members name with tipBirimi "EBYN" (null for EBYN
    // itself). TBildirimHatasi for a text that is no unit or a type that cannot be resolved.
    static std::shared_ptr<const TBildirimBirimi> Oku(const QByteArray &json, const QString &kaynak,
                                                      std::shared_ptr<const TBildirimBirimi> EBYN);

    // A unit built in code rather than read: the schema adaptor's, from an XSD at run time. The caller adds the
    // types and lists and fills them (a complex type's members naming types of this unit or the engine's), then
    // names the root. Its one version is surum.
    static std::shared_ptr<TBildirimBirimi> Kur(const QString &ad, const QString &surum);
    TXmlTipTanimi *TipEkle(const QString &ad, bool karmasik);
    const TXmlListeTanimi *ListeEkle(const QString &ad, const QString &ogeTag, const TXmlTipTanimi *ogeTipi);
    void KokAta(const QString &tag, const TXmlTipTanimi *tip);

    // The engine's own value kinds by name (Tstring_type ...), or none.
    static const TXmlTipTanimi *YerlesikTip(const QString &ad);

    const QString &Ad() const { return fAd; }
    const QString &SurumOnEki() const { return fSurumOnEki; }
    int SurumSayisi() const { return fSurumSayisi; }
    // The version name n ("GGECICI_15").
    QString SurumAdi(int n) const { return fSurumOnEki + u'_' + QString::number(n); }
    // Every version, ';'-separated; "EBYN" for the shared unit.
    const QString &TumSurumler() const { return fTumSurumler; }
    // A versions column spelt out: "all", "EBYN", "1-5; 10-13", "7".
    QString SurumleriAc(const QString &surumler) const;

    const QString &BelgeSinifi() const { return fBelgeSinifi; }
    const QString &KokTag() const { return fKokTag; }
    const TXmlTipTanimi *KokTipi() const { return fKokTipi; }

    // A type of this unit (not of EBYN or the engine), or none.
    const TXmlTipTanimi *Tip(const QString &ad) const { return fTipler.value(ad); }
    const TXmlListeTanimi *ListeTipi(const QString &ad) const { return fListeTipleri.value(ad); }

    int BasitTipSayisi() const { return fBasitSayisi; }
    int KarmasikTipSayisi() const { return fKarmasikSayisi; }
    int ListeTipiSayisi() const { return static_cast<int>(fListeler.size()); }
    // Every child the complex types register (inherited ones not counted again).
    int KayitSayisi() const { return fKayitSayisi; }

    // A new tree of the type: facets, members with their tags, kinds, use facets and versions; lists empty.
    static std::unique_ptr<TXmlOge> Olustur(const TXmlTipTanimi &tip);
    std::unique_ptr<TXmlOge> Olustur(const QString &tipAdi) const;

private:
    QString fAd, fSurumOnEki, fTumSurumler, fBelgeSinifi, fKokTag;
    int fSurumSayisi = 0;
    const TXmlTipTanimi *fKokTipi = nullptr;
    std::deque<TXmlTipTanimi> fTipDeposu;
    std::deque<TXmlListeTanimi> fListeler;
    QHash<QString, TXmlTipTanimi *> fTipler;
    QHash<QString, TXmlListeTanimi *> fListeTipleri;
    int fBasitSayisi = 0, fKarmasikSayisi = 0, fKayitSayisi = 0;
    std::shared_ptr<const TBildirimBirimi> fEbyn;
};

// The loaded units, each once.
class TBildirimKatalogu
{
public:
    // A unit by name from the program's resources (":/bildirimler/<ad>.json"), or a unit file by its path (a
    // name with a '/' or ending in ".json"); a file's EBYN is the EBYN.json beside it when there is one.
    std::shared_ptr<const TBildirimBirimi> Yukle(const QString &birimVeyaDosya);
    // The unit of the program's resources whose document class is named so ("TKDV1_1"), or none.
    std::shared_ptr<const TBildirimBirimi> BelgeSinifiyla(const QString &sinif);

    static TBildirimKatalogu &Genel();

private:
    std::shared_ptr<const TBildirimBirimi> dosyadanYukle(const QString &dosya, const QString &anahtar,
                                                         const QString &ebynDosyasi);

    QHash<QString, std::shared_ptr<const TBildirimBirimi>> fBirimler;
};
