#pragma once

#include "firms/aktarim/TabloAktarim.h"

#include <QString>
#include <QWidget>

#include <memory>

class TVelnaForm;
struct TSablonKaydi;
namespace Ui {
class TGenel_AktarimSablon_Detay;
}

// The work screen of the transfer templates: the list of templates, the editor of one (code, name, transaction
// kind, file kind and place, first row, decimal separator and the file column of every target field of its kind)
// and the import of a chosen file by it ("İçe Aktar"). The login columns of a template (OTURUM_ADRES,
// OTURUM_KULLANICI, OTURUM_PAROLA) have no editor here and keep what is stored.
class TGenel_AktarimSablon_Detay : public QWidget
{
    Q_OBJECT
public:
    explicit TGenel_AktarimSablon_Detay(QWidget *sahip = nullptr);
    ~TGenel_AktarimSablon_Detay() override;

    TVelnaForm *VelnaForm1 = nullptr;

    // Fills the list from the table; the editor keeps the open template when it is still there.
    void Listele();
    int SablonSayisi() const;
    // Opens a template of the list into the editor; false when no row has that ID.
    bool SablonAc(int id);
    // The editor emptied for a new template.
    void YeniSablon();
    // The ID of the open template; 0 for a new one.
    int AcikSablonID() const { return fID; }

    // Checks the editor and writes the template; false (with a message) when something is wrong.
    bool Kaydet();
    // Deletes the open template after the user agrees.
    bool Sil();
    // The template as the editor holds it now.
    TSablonKaydi EditordekiSablon() const;
    // Imports the file by the editor's template into the current firm and year and tells the result; the rows whose
    // tax or identity number's check digits fail come in only when one question for all of them is answered "Evet".
    TAktarimSonucu Aktar(const QString &yol);

    // The row of the field grid of a target field of the chosen kind; -1 when the kind has no such field.
    int AlanSatiri(const QString &alan) const;
    void SutunYaz(const QString &alan, const QString &sutun);

private:
    void IslemTuruDegisti();
    void DosyaSec();
    // The file the user picks in a file dialog; empty when cancelled.
    QString dosyaSor();
    void IceAktarGerceklestir();
    void alanlariDoldur(const TSablonKaydi *sablon);
    bool dogrula(QString &hata) const;

    std::unique_ptr<Ui::TGenel_AktarimSablon_Detay> ui;
    int fID = 0;
    bool fDolduruluyor = false;
};

// Registers the screen's class by name for the navigator; harmless to call again.
void AktarimSablonSinifiniKaydet();
