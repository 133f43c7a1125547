#pragma once

#include "framework/PelorinForm.h"
#include "office/isler/Ajanda.h"

#include <QDialog>

class QComboBox;
class QTableWidget;
class QTextEdit;
class TAjandaDeposu;
class TVelnaForm;

namespace Ui {
class TAnaSayfa_Ajanda;
class TAjandaEtkinlikFormu;
class TAjanda_TekrarlananEtkinlik;
class TAjandaHatirlatmaFormu;
} // namespace Ui

// The agenda page "AJANDA": the shared storage's events of the chosen calendar in a day, week, multi-week, year
// or timeline view; "Ekle", "Düzenle", "Sil" and "Hazırla".
class TAnaSayfa_Ajanda : public TPelorinForm
{
    Q_OBJECT
public:
    enum TGorunum { gGunluk, gHaftalik, gAylik, gYillik, gZamanCizelgesi };

    explicit TAnaSayfa_Ajanda(QWidget *parent = nullptr);
    ~TAnaSayfa_Ajanda() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QComboBox *cmbTakvim = nullptr;
    QComboBox *cmbGorunum = nullptr;
    QTableWidget *grdAjanda = nullptr;

    // The text of the calendar choice; the storage's filter asks it while the page is active.
    QString GecerliGrup() const;
    // The day the view is on, and the range it shows.
    QDate Tarih;
    std::pair<QDateTime, QDateTime> Aralik() const;
    void Doldur();
    // The events of the selected cells, each once.
    QList<qint32> SeciliEtkinlikler() const;

    void YeniEtkinlik();
    void EtkinlikDuzenle();
    void EtkinlikleriSil();

private:
    void takvimleriKur(bool ilk);
    void secimDegisti();
    TAjandaDeposu *depo() const;
    Ui::TAnaSayfa_Ajanda *ui;
    int fDinleyici = 0;
    TAjandaDeposu *fDinlenenDepo = nullptr;
};

// The event editor "AJANDA ETKİNLİK FORMU": the event's fields and "Takvim :".
class TAjandaEtkinlikFormu : public QDialog
{
    Q_OBJECT
public:
    explicit TAjandaEtkinlikFormu(QWidget *parent = nullptr);
    ~TAjandaEtkinlikFormu() override;

    // The event into the controls; the calendar list holds "Kişisel Takvim" and the user's calendar groups.
    void Yukle(const TAjandaEtkinligi &e, const QStringList &takvimGruplari);
    // The controls into the event; false with the message shown when they do not make one.
    bool Al(TAjandaEtkinligi &e, const QString &kullaniciKodu);
    QComboBox *Takvim() const;
    Ui::TAjandaEtkinlikFormu *ui;

private:
    void tekrarlamaDuzenle();
    void tekrarMetni();
    TAjandaEtkinligi fEtkinlik;
    bool fTekrarYenilendi = false;
};

// The recurrence editor "AJANDA TEKRARLANAN ETKİNLİK".
class TAjanda_TekrarlananEtkinlik : public QDialog
{
    Q_OBJECT
public:
    explicit TAjanda_TekrarlananEtkinlik(QWidget *parent = nullptr);
    ~TAjanda_TekrarlananEtkinlik() override;

    void Yukle(const TTekrarlama &t, const QDateTime &bas, const QDateTime &bit, bool tumGun);
    TTekrarlama Al() const;
    // "Tekrarlamayı Kaldır" closed it.
    bool Kaldirildi = false;
    Ui::TAjanda_TekrarlananEtkinlik *ui;

private:
    void guncelle();
    QDateTime fBas, fBit;
    bool fTumGun = false;
};

// The reminder window "AJANDA HATIRLATMA FORMU": the due reminders of the visible events, each closed or put off.
class TAjandaHatirlatmaFormu : public QDialog
{
    Q_OBJECT
public:
    explicit TAjandaHatirlatmaFormu(TAjandaDeposu &depo, QWidget *parent = nullptr);
    ~TAjandaHatirlatmaFormu() override;
    void Doldur(const QDateTime &simdi);
    int Sayi() const;
    QTableWidget *grdHatirlatmalar = nullptr;
    void Kapat();
    void Ertele(int dakika);

private:
    Ui::TAjandaHatirlatmaFormu *ui;
    TAjandaDeposu &fDepo;
    QList<qint32> fIdler;
};

// Opens the editor for the event (ID 0: a new one) and stores it on "Tamam"; true when stored.
bool AjandaEtkinligiDuzenle(TAjandaDeposu &depo, TAjandaEtkinligi e, QWidget *sahip = nullptr);
// The visible events whose reminder is due at `simdi`.
QList<qint32> DolanHatirlatmalar(const TAjandaDeposu &depo, const QDateTime &simdi);
// The agenda page's calendar choice while it is the active screen; empty otherwise.
QString AjandaSayfasiSecimi();

void OfisIsleriEkranlariniKaydet();
