#pragma once

#include "common/Currency.h"
#include "database/OfisSorgulari.h"
#include "beyanlar/muhtasar/MuhtasarHesap.h"

#include <QDialog>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TvxDateEdit;

// The page of the national address-number query: its site setting (wsAdresNoSorgulama), else that setting's
// default; empty when the setting holds no web address.
QString AdresNoSorguAdresi();

// The record dialog "MUHTASAR KAYDI".
class Tmuhtasaralani_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit Tmuhtasaralani_Sanal(QWidget *parent = nullptr);

    qint32 Tag = 0;
    bool yeni = true;
    Currency EntegreNo;
    bool tarihdegisti = false;
    TMuhtasarTanimlari MuhtasarTanimlari;

    void SubeSec(const QVariant &SubeKodu);
    void OdemeYapilanSec(const QVariant &OdemeYapilan);
    // Prepares the controls for the kind (new entry or the edited row) and shows the dialog modally; false when
    // the edited row is gone.
    int Goster();
    // "&Tamam": checks, saves and posts; the dialog closes on success.
    bool Kaydet();
    // "&Farklı Kayıt": the shown values as a new row with a number of its own, posted like a new entry.
    bool FarkliKaydet();

    // The amounts as typed, and written back.
    TMuhtasarTutarlari Tutarlar() const;
    void TutarlariYaz(const TMuhtasarTutarlari &t);
    quint32 Alanlar() const { return fAlanlar; }
    bool Hizmet() const;

    QComboBox *aSubeListesi = nullptr;
    QLineEdit *aTCVergiNo = nullptr;
    QLabel *aOdemeYapanAdi = nullptr;
    QLineEdit *aAdresNo = nullptr, *aBelgeNo = nullptr;
    TvxDateEdit *aTarih = nullptr;
    QComboBox *aHesaplamaTuru = nullptr;
    QLineEdit *aBrut = nullptr, *iscisay = nullptr, *gunsayisi = nullptr, *aGelirVergisiMatrahi = nullptr,
              *aGelirVergisi = nullptr, *aFon = nullptr, *aDamga = nullptr, *aSSKIsverenPayi = nullptr,
              *aIssizlikIsveren = nullptr, *aToplamSSK = nullptr, *KDVTutar = nullptr, *aOzelKesinti1 = nullptr,
              *aOzelKesinti4 = nullptr, *aOzelKesinti5 = nullptr, *aKesintiToplami = nullptr, *aNet = nullptr;
    QLabel *lbGelirVergisi = nullptr, *lbKDV = nullptr, *lbDamga = nullptr, *lbBrut = nullptr;
    QComboBox *aBelgeTuru = nullptr, *aKDVTevkifati = nullptr;
    QPushButton *btnTamam = nullptr, *btnFarkliKayit = nullptr, *btnIptal = nullptr;

private:
    bool kaydet(bool farkli);
    void alanSetiniUygula();
    void bruttenHesapla();
    void netHesapla();
    void hesaplamaTuruDegisti();
    QWidget *satir(QWidget *alan) const;
    bool eksik(const QString &baslik, QWidget *odak);

    quint32 fAlanlar = 0;
    bool fOdemeYapilanSecildi = false;
    QString fEskiTarih;
};
Tmuhtasaralani_Sanal *muhtasaralani_Sanal();
