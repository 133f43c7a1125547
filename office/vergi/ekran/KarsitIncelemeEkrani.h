#pragma once

#include "framework/PelorinForm.h"
#include "office/vergi/KarsitInceleme.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTreeView;
class TVelnaForm;
class TvxDateEdit;
namespace Rapor {
class TModelVeriSeti;
}

// The counter-examination record of the current firm: the header the adviser completes, the facts gathered from
// the firm's data in six tables, and its print. It stores nothing.
class TKarsit_Inceleme_Tutanagi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TKarsit_Inceleme_Tutanagi(QWidget *parent = nullptr);
    ~TKarsit_Inceleme_Tutanagi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QTabWidget *sayfalar = nullptr;
    QLineEdit *edYMMVergiNo = nullptr, *edYMMAdi = nullptr, *edYMMTel = nullptr, *edYMMFaks = nullptr,
              *edYMMOda = nullptr, *edYMMMuhurNo = nullptr, *edYMMOdaSicilNo = nullptr;
    QPlainTextEdit *edYMMAdres = nullptr;
    QComboBox *edYMMVergiDairesi = nullptr;
    QLineEdit *edFirmaVergiNo = nullptr, *edFirmaAdi = nullptr, *edFirmaIstigal = nullptr, *edFirmaTelefon = nullptr,
              *edFirmaFaks = nullptr, *edSozlesmeNo = nullptr;
    QPlainTextEdit *edFirmaAdres = nullptr;
    TvxDateEdit *edBaslangic = nullptr, *edBitis = nullptr, *edSozlesmeTarihi = nullptr;
    QComboBox *edFirmaVergiDairesi = nullptr, *cbSozlesmeTuru = nullptr;
    QLineEdit *edMukellefAdi = nullptr, *edMukellefTelefon = nullptr, *edMukellefFaks = nullptr,
              *edMukellefVergiNo = nullptr, *edMukellefTicOda = nullptr, *edMukellefSanOdaAdi = nullptr,
              *edMukellefSanOdaNo = nullptr;
    QPlainTextEdit *edMukellefAdres = nullptr;
    QComboBox *cbIsletmeTuru = nullptr, *edMukellefVergiDairesi = nullptr;

    // The six tables in the order the report binds them: "Defter", "Ortaklar", "Satışlar", "KDVBeyan", "Alışlar",
    // "Çalışan".
    std::array<QStandardItemModel *, 6> Tablolar{};
    static QStringList TabloAdlari();

    void Hazirla() override;
    void Yazdir() override;
    // Clears the header and the tables for a new record, after saying so.
    void Yeni() override;
    // The report's text variables by name.
    QList<QPair<QString, QVariant>> RaporDegiskenleri() const;
    // Leaving the adviser's or the contracted taxpayer's number: the current account of that number fills the group.
    void YMMVergiNoDegisti();
    void FirmaVergiNoDegisti();

private:
    struct Ui;
    Ui *ui = nullptr;
    std::array<Rapor::TModelVeriSeti *, 6> fVeriSetleri{};
    void tablolariDoldur(const vergitakip::TKarsitIncelemeVerisi &v);
};

void KarsitIncelemeEkraniniKaydet();
