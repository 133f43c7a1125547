#pragma once

#include "declarations/TuikCevaplari.h"
#include "framework/PelorinForm.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QTableWidget;
class TOzelIslem;
class TVelnaForm;

namespace Ui {
class TBildirim_TUIK;
}

// The year's main accounts of a firm's ledger, as the survey's trial balance takes them; the ledger gives them at
// start-up (TuikEkraniniKaydet).
using TTuikMizanOkuyucu = std::function<QList<TTuikHesabi>(const QString &firmaKodu, qint32 yil)>;

// The statistics office's annual survey of the current firm for the working year: thirteen pages of editors and
// question grids, "Hazırla" fills what the books know, "XML Oluştur" writes the survey file after the schema check.
// Nothing of it is stored: the answers live until the screen is closed.
class TBildirim_TUIK : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBildirim_TUIK(QWidget *parent = nullptr);
    ~TBildirim_TUIK() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TOzelIslem *IslemXMLOlustur = nullptr;
    QAction *actXMLOlustur = nullptr;

    // The answers as they stand on the screen, and back.
    TTuikCevaplari Cevaplar() const;
    void CevaplariGoster(const TTuikCevaplari &cevaplar);
    QTableWidget *Izgara(const QString &ad) const;

    // The perform step of Prepare and the start step of the build.
    void VelnaForm1IslemlerHazirlaGerceklestir();
    void IslemXMLOlusturBasla(bool &Onay);

    static TTuikMizanOkuyucu MizanOkuyucu;

private:
    void izgaraKur(const QString &ad, const TTuikIzgarasi &izgara);
    void satirRengi(QTableWidget *grid, int satir);
    void toplamlariGoster();
    void kaydet(const QByteArray &xml, bool dogrulandi);

    std::unique_ptr<Ui::TBildirim_TUIK> ui;
    // the grids' columns, as the answers name them
    QHash<QString, TTuikIzgarasi> fSablonlar;
};

// Registers the screen with the navigator; the ledger's trial balance comes through okuyucu.
void TuikEkraniniKaydet(TTuikMizanOkuyucu okuyucu);
