#pragma once

#include "framework/PelorinForm.h"
#include "payroll/KidemTazminati.h"

#include <QVariantMap>

class QLineEdit;
class QStandardItemModel;
class QTableView;
class TCerceveBaslik;
class TVelnaForm;
namespace Rapor {
class TListeVeriSeti;
}

// The workplace's report variables of the payroll papers (the firm's or the selected branch's record); the
// release deed names the whole registration number "SicilNoTamami", the others "SicilNo".
QVariantMap IsyeriRaporDegiskenleri(bool ibraname);

// "KIDEM TAZMİNATI": severance and notice pay of the main window's person, recomputed from the editors at every
// change of a date or of the monthly wage; four papers printed from it. Nothing is stored.
class TSgkKidemTazminati : public TPelorinForm
{
    Q_OBJECT
public:
    enum TBelge { bKidem, bIhbar, bFesihTebligati, bIstifaDilekcesi };
    static constexpr int BelgeSayisi = 4;

    explicit TSgkKidemTazminati(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QLineEdit *aGirisTarihi = nullptr, *aCikisTarihi = nullptr, *aGunsayisi = nullptr, *aCalismaSuresi = nullptr,
              *aAylikUcret = nullptr, *aFesihSebebi = nullptr;
    QLineEdit *aToplam = nullptr, *aTavan = nullptr, *aEsasUcret = nullptr, *aBrut = nullptr, *aDV = nullptr,
              *aNET = nullptr;
    QLineEdit *aIhbar_BildirimHaftasi = nullptr, *aIhbar_Brut = nullptr, *aIhbar_GV = nullptr, *aIhbar_DV = nullptr,
              *aIhbar_Kesintiler = nullptr, *aIhbar_Net = nullptr;
    TCerceveBaslik *aIkaz = nullptr, *aIkaz2 = nullptr, *aCikisIkaz = nullptr;
    QTableView *grUrcetler = nullptr;
    QStandardItemModel *mdUcretler = nullptr;
    // The report's data sets "tbKidem" and "tbIhbar": the same rows.
    Rapor::TListeVeriSeti *tbKidem = nullptr, *tbIhbar = nullptr;

    Bordro::TKidemTazminati Hesap;

    // The start step of Hazırla: false (with its message when no person is selected) vetoes.
    bool HazirlamayaBasla();
    // The preparation for the main window's person.
    void HazirlaCalistir();
    // The calculation from the editors; nothing while a date is not whole.
    void EditorlerdenHesapla();
    // Editors and warnings cleared, the reason of termination back to its default.
    void Sifirla();
    void BelgeYazdir(TBelge belge);
    void RaporDegiskenleriniDoldur();

    static QString SablonAdi(TBelge belge);
    static QString BelgeBasligi(TBelge belge);

private:
    void sonuclariGoster();
    void ikazla(TCerceveBaslik *ikaz, bool goster);
    bool fHesaplaniyor = false;
};

// The open severance screen; when none is open one is made, hidden, and closed with the screen that asked for it.
TSgkKidemTazminati *KidemTazminatiFormu(QObject *isteyen = nullptr);

// Registers the screens of an employment's end and of the other payroll papers by their class names.
void KidemEkranlariniKaydet();
