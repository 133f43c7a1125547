#pragma once

#include <QDialog>
#include <QString>

#include <memory>

// The fixed-asset group list "SABİT KIYMET GRUPLARI", where a group is also chosen for a card, and its edit
// dialog. Each exists once (SabitKiymetGuruplariFormu, SabitKiymetGrubuDuzenleFormu).

namespace Ui {
class TSabSabitKiymetGuruplari_Sanal;
class TSabSabitKiymetGrubuDuzenle_Sanal;
}

class TSabSabitKiymetGrubuDuzenle_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSabSabitKiymetGrubuDuzenle_Sanal(QWidget *parent = nullptr);
    ~TSabSabitKiymetGrubuDuzenle_Sanal() override;

    // A new group, or the existing code (a missing one turns the dialog into a new group's); true when saved.
    bool Execute(bool YeniGrup, const QString &MevcutKod);
    // "Kayıt": the refusals shown, true when saved.
    bool GrupKaydet();

    bool Yeni = true;
    QString GrupKodu, GrupAdi;
    std::unique_ptr<Ui::TSabSabitKiymetGrubuDuzenle_Sanal> ui;
};

class TSabSabitKiymetGuruplari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSabSabitKiymetGuruplari_Sanal(QWidget *parent = nullptr);
    ~TSabSabitKiymetGuruplari_Sanal() override;

    // Fills the list, focused on the code; true when a group was chosen (GurupKodu).
    bool Execute(bool SadeceSec, const QString &GrpKodu);
    void Liste();
    // "&Tamam": a code with children is refused.
    bool Sec();
    void Ekle();
    void Duzelt();
    // Through the controller's "Sil": checks, the question, the delete.
    bool Sil();
    QString OdaktakiKod() const;

    QString GurupKodu;
    std::unique_ptr<Ui::TSabSabitKiymetGuruplari_Sanal> ui;
};

TSabSabitKiymetGuruplari_Sanal *SabitKiymetGuruplariFormu();
TSabSabitKiymetGrubuDuzenle_Sanal *SabitKiymetGrubuDuzenleFormu();
