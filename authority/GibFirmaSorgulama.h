#pragma once

#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <memory>

class QAction;
class QTableView;
class TBellekTablosu;
namespace Rapor {
class TBellekVeriSeti;
}
class TGib;
class TOzelIslem;
class TVelnaForm;
namespace Ui {
class TGib_Firma_Sorgulama;
}

// A date of the tax office's answers: yyyymmdd, dd.mm.yyyy, dd/mm/yyyy or yyyy-mm-dd; a null date otherwise.
QDate GibTarihiOku(const QString &Metin);

// "FİRMA BİLGİLERİ SORGULAMA": the accountant's valid intermediary contracts with each taxpayer's details, and the
// checked taxpayers created as client firms of the working year.
class TGib_Firma_Sorgulama : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TGib_Firma_Sorgulama(QWidget *parent = nullptr);
    ~TGib_Firma_Sorgulama() override;

    TVelnaForm *VelnaForm1 = nullptr;
    std::unique_ptr<Ui::TGib_Firma_Sorgulama> ui;
    std::unique_ptr<TGib> fGib;
    // One record per contract, in the answer's order; every cell editable except the row number.
    TBellekTablosu *Sozlesmeler = nullptr;
    // The contracts as the print's data set "Liste".
    Rapor::TBellekVeriSeti *frxListe = nullptr;
    QTableView *grVDFirmaBilgileri = nullptr;
    TOzelIslem *Islem_FirmalariOlustur = nullptr;
    QAction *actFirmalariOlustur = nullptr;
    QAction *actSecilenleriIsaretle = nullptr, *actDigerleriniIsaretle = nullptr, *actTumIsaretleriKaldir = nullptr,
            *actTumunuIsaretle = nullptr;

    enum TSozlesmeSutunu {
        sSiraNo,
        sSec,
        sFirmaKodu,
        sDefterTuru,
        sAdiSoyadiUnvan,
        sVergiNo,
        sTCNo,
        sVergiDairesi,
        sSozlesmeTarihi,
        sSozlesmeNo,
        sSistemeGirisTarihi,
        sSozlesmeTuru,
        sHizSozTarihNo,
        sMuhVkn,
        sOid,
        sSozlesmeDurum,
        sSonIslemTarihi,
        sSozlesmeTipiGizli,
        sAdres,
        sEPosta,
        sCepTelefonu,
        sTelefon,
        sFaks,
        sDogumTarihi,
        sDogumYeri,
        sOdaSicilNo,
        sVergiDairesiKodu,
        sSutunSayisi
    };

    void Temizle();
    bool SorgulaBasla();
    void SorgulaGerceklestir();
    void SorgulaSonlandir();
    void YazdirGerceklestir();

    bool FirmalariOlusturBasla();
    void FirmalariOlusturGerceklestir();
    // What the last creation could not do, as "<code> : <reason>".
    QStringList OlusturmaHatalari;

    // Check marks: the selected rows toggled, every row toggled, none, all.
    void SecilenleriIsaretle();
    void DigerleriniIsaretle();
    void TumIsaretleriKaldir();
    void TumunuIsaretle();

private:
    void sozlesmeEkle(int Sira, const nlohmann::ordered_json &Sozlesme);
    // Creates the firm of one record; the reason it could not, empty when it was made.
    QString firmaOlustur(int Kayit);
    void isaretle(int Kayit, bool Deger);
};

void GibFirmaSorgulamaSinifiniKaydet();
