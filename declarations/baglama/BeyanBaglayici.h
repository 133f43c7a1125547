#pragma once

#include "declarations/XmlBelgesi.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

class QObject;
class QTableView;
class TListeBaglantisi;
class TVelnaXGrid;

// A declaration screen's controls and grids bound to the elements of its document. The document holds the values;
// the binder hands them over at the document's own operations: before a write (and before a clear) the bound
// controls' values and the grids' records go into the tree, after a read or a clear the tree's values are shown in
// the controls (their change events quiet meanwhile) and the grids, and the controls and columns are shown or
// hidden by the document's version. The record check looks at the bound fields first, where the user can put a
// value right. Code that reads the tree while the screen is open calls AgacaAktar first. Controls, grids and the
// document are not owned; a destroyed control or grid is forgotten, and the binder lets a destroyed document go.
class TBeyanBaglayici : public TBelgeBaglantisi
{
public:
    explicit TBeyanBaglayici(TVelnaXML &belge);
    ~TBeyanBaglayici() override;
    TBeyanBaglayici(const TBeyanBaglayici &) = delete;
    TBeyanBaglayici &operator=(const TBeyanBaglayici &) = delete;

    // Null once the document was destroyed.
    TVelnaXML *Belge() const { return fBelge; }

    // A control shows an element or attribute (KontrolDegeri.h tells which of its properties carry the value). It
    // is written with the element's value at once. A null control unbinds the element.
    void Bagla(TXmlOge *oge, QObject *kontrol);
    // By the path of member names below the root ("genel/idari/vdKodu"); TBildirimHatasi for a path to no element.
    void Bagla(const QString &yol, QObject *kontrol);
    // A list in a table view over the grid model, or in the editable grid; its records are shown at once.
    void Bagla(TXmlOgeler *liste, QTableView *gorunum);
    void Bagla(TXmlOgeler *liste, TVelnaXGrid *izgara);
    // The control of an element, the grid of a list; null when none is bound or it was destroyed.
    QObject *Kontrol(const TXmlNesne *nesne) const;

    // Every bound editor and grid column set up from its element's facets (length, range, decimals).
    void KontrolleriAyarla();
    // Every bound control and member column shown when its node is in the document's version, hidden otherwise.
    void GorunurlukAyarla();

    // The record check passes over an optional block that holds nothing (it is not written), its required members
    // with it; off, a bound required member is checked wherever it stands in its version.
    bool BosBloklariAtla = false;

    // TBelgeBaglantisi
    void AgacaAktar() override;
    void KontrollereAktar() override;
    bool BagliAlanlariDenetle(QString &mesaj) override;
    bool Bagli(const TXmlNesne *nesne) const override;
    void BelgeKapandi() override;

private:
    void listeBagla(TXmlOgeler *liste, std::unique_ptr<TListeBaglantisi> baglanti);
    bool denetle(TXmlNesne *nesne, const QString &surum, QString &baslik, QString &mesaj);

    TVelnaXML *fBelge;
    QHash<const TXmlNesne *, QPointer<QObject>> fKontroller;
    QHash<const TXmlNesne *, std::shared_ptr<TListeBaglantisi>> fListeler;
};
