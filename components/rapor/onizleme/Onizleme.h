#pragma once

// The preview control: the pages of a prepared report drawn by SayfaCiz, one page at a time in a scroll area,
// with zoom (free, page width, whole page), page navigation, find over the texts of the objects and a thumbnail
// panel. The report is not owned; after its pages change, Yenile() must be called.

#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaDeposu.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include <memory>

class QListView;
class QSplitter;

namespace Rapor {

class TSayfaAlani;
class TKucukResimModeli;

enum class TYakinlastirmaKipi { Varsayilan, SayfaGenisligi, TumSayfa };

class TOnizleme : public QWidget
{
    Q_OBJECT
public:
    explicit TOnizleme(QWidget *parent = nullptr);
    ~TOnizleme() override;

    // The pages shown; nullptr shows nothing. Goes to the first page.
    void RaporAta(const THazirRapor *Rapor);
    const THazirRapor *Rapor() const { return fRapor; }
    // Pages read as they are shown (a long book's file of pages), not owned; nullptr shows nothing. Rapor() is
    // then nullptr.
    void KaynakAta(const TSayfaKaynagi *Kaynak);
    const TSayfaKaynagi *Kaynak() const { return fKaynak; }
    // The report's pages changed: page count, thumbnails and the current page (kept when still there) refreshed.
    void Yenile();
    void Temizle();

    int SayfaSayisi() const;
    // 1-based; 0 when there is no page.
    int GecerliSayfa() const { return fSayfa; }
    // Pages outside 1..SayfaSayisi are clamped; false when there is no page.
    bool SayfayaGit(int Sayfa);
    void IlkSayfa();
    void OncekiSayfa();
    void SonrakiSayfa();
    void SonSayfa();

    // The zoom factor in effect (1 = the page in its real size on the screen), also in the fitting modes.
    double Zoom() const;
    // Sets a free zoom (at least 0.25) and the default mode.
    void SetZoom(double Zoom);
    TYakinlastirmaKipi Kip() const { return fKip; }
    void SetKip(TYakinlastirmaKipi Kip);
    // +0.25 / -0.25 from the zoom in effect, never below 0.25; the mode becomes the default one.
    void Yakinlastir();
    void Uzaklastir();

    // Finds the first object from the start of the report whose text holds Metin (letter case ignored, Turkish
    // folding), goes to its page and marks it. False when none.
    bool Bul(const QString &Metin);
    // The next match after the marked one; wraps round to the start. False when there is none.
    bool SonrakiniBul();
    QString Aranan() const { return fAranan; }
    // The marked match: page (1-based) and object index on it; 0 and -1 when none.
    int BulunanSayfa() const { return fBulunanSayfa; }
    int BulunanNesne() const { return fBulunanNesne; }

    // The thumbnail panel, hidden at start.
    void KucukResimleriGoster(bool Goster);
    bool KucukResimlerGorunur() const;
    QListView *KucukResimler() const { return fKucukResimler; }

    // Device pixels per millimetre at the zoom in effect.
    double PikselMm() const;
    // Pixels per millimetre at zoom 1 for this screen.
    double TemelPikselMm() const;
    QAbstractScrollArea *SayfaAlani() const;

Q_SIGNALS:
    void SayfaDegisti(int Sayfa);
    void ZoomDegisti(double Zoom);

private:
    friend class TSayfaAlani;
    bool aramaYap(int basSayfa, int basNesne);
    void sayfaAyarla(int sayfa, bool sinyal);
    void kaynagiAta(const THazirRapor *Rapor, const TSayfaKaynagi *Kaynak);

    const THazirRapor *fRapor = nullptr;
    std::unique_ptr<TRaporSayfalari> fRaporSayfalari;
    const TSayfaKaynagi *fKaynak = nullptr;
    int fSayfa = 0;
    double fZoom = 1;
    TYakinlastirmaKipi fKip = TYakinlastirmaKipi::TumSayfa;
    QString fAranan;
    int fBulunanSayfa = 0;
    int fBulunanNesne = -1;
    QSplitter *fBolucu = nullptr;
    TSayfaAlani *fAlan = nullptr;
    QListView *fKucukResimler = nullptr;
    TKucukResimModeli *fKucukResimModeli = nullptr;
};

} // namespace Rapor
