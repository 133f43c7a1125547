#pragma once

#include "framework/PelorinForm.h"
#include "office/ucret/OfisUcret.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTreeWidget;
class TOzelIslem;
class TVelnaForm;

// "ÖDEME TÜRLERİ": the office's payment codes in their two-level tree, with the general definition of the working
// year and, for a chosen client, the client's own; the default codes load while the tree is empty.
class TOfis_OdemeTurleri_Listesi : public TPelorinForm
{
    Q_OBJECT
public:
    // The rows of both definition grids.
    enum TTanimSatiri { tsBaglanti, tsEntegreKodu, tsVadeGunu, tsOcak, tsSatirSayisi = tsOcak + 12 };

    explicit TOfis_OdemeTurleri_Listesi(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTreeWidget *trKodlar = nullptr;
    QLabel *lbBaslik = nullptr;
    QLineEdit *aOdemeAdi = nullptr;
    QCheckBox *aGelirTuru = nullptr;
    QComboBox *aMukellef = nullptr;
    QTableWidget *grGenel = nullptr, *grMusteri = nullptr;
    TOzelIslem *oiVarsayilan = nullptr;

    qint32 RefNo = -1;
    qint32 UstRefNo = 0;

    void AgaciYukle();
    void YeniKod();
    void YeniAltKod();
    void KodAc();
    bool Kaydet();
    bool KodSil();
    void VarsayilanlariEkle();
    void OcakDegeriniTumAylaraYaz();

private:
    void tanimYaz(QTableWidget *grid, const std::optional<TOdemeTanimi> &tanim);
    TOdemeTanimi tanimOku(const QTableWidget *grid) const;
    void gridHazirla(QTableWidget *grid);
    void musteriDegisti();
    // The focused node's code; 0 when none.
    qint32 odakRefNo() const;
    QList<TOdemeKodu> fKodlar;
};
