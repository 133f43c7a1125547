#pragma once

#include "framework/PelorinForm.h"

#include <QMap>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class TVelnaForm;

// What a firm's list row of a year says besides its names: the module switches (by column), the hidden and
// closed marks and the user group that sees the firm (empty: every user).
struct TFirmaListeAyarlari
{
    QMap<QString, bool> Moduller;
    bool Gizli = false;
    bool Kapandi = false;
    QString KullaniciGrubu;
};

// False when the firm has no list row in that year.
bool FirmaListeAyarlariniOku(const QString &FirmaKodu, int Yil, TFirmaListeAyarlari &Ayarlar);
// The answer is the reason nothing was written, empty when the row was updated.
QString FirmaListeAyarlariniYaz(const QString &FirmaKodu, int Yil, const TFirmaListeAyarlari &Ayarlar);

// The screen "Çalışılacak Modülleri Belirle" of the working firm: its modules, hidden and closed marks and the
// user group that sees it; "Kaydet" writes them.
class TBuro_CalisilacakModulleriBelirle : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBuro_CalisilacakModulleriBelirle(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QLabel *lblFirma = nullptr;
    QMap<QString, QCheckBox *> Moduller;
    QCheckBox *cbGizli = nullptr;
    QCheckBox *cbKapandi = nullptr;
    QComboBox *cbKullaniciGrubu = nullptr;

    // Reads the working firm's row into the editors; false without a working firm or its row.
    bool EkraniHazirla();
    QString Kaydet();

private:
    QString fFirmaKodu;
    int fYil = 0;
};

void FirmaModulleriSinifiniKaydet();
