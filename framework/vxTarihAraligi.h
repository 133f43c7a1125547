#pragma once

#include "framework/vxTarih.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <initializer_list>

// The compound control with which screens choose a date range: a period combo and the start and end date
// editors. A period fills both dates from the working year and month; only the custom period lets the user type
// them. Screens read Baslangic and Bitis (the zero date: no bound) and call CalismaDoneminiGuncelle when the
// firm, year or period changes.

enum TvxTarihAraligiStili : quint8 { tasNormal, tasDikey, tasYatay, tasDonem };

enum TvxTarihAraligiDonemi : quint8 {
    tadTumKayitlar,
    tadCalisilanAyaKadar,
    tadBuguneKadar,
    tadCalisilanYil,
    tadOzelTarih,
    tadAylar,
    tadUcAylar,
    tadUcAylarYilBasindan,
    tadCalismaDonemi,
    tadGecenYil,
    tadGelecekYil,
    tadSonIkiYil,
    tadCalisilanYilveSonrasi,
    tadBugun,
    tadSon7Gun,
    tadSon15Gun,
    tadSon30Gun,
    tadSonUcAy,
    tadSonAltiAy,
    tadBulundugumuzAy,
    tadSistemTarihi
};

// Member n is bit n.
using TvxTarihAraligiDonemleri = quint32;
constexpr TvxTarihAraligiDonemleri TarihAraligiDonemleri(std::initializer_list<TvxTarihAraligiDonemi> donemler)
{
    TvxTarihAraligiDonemleri sonuc = 0;
    for (TvxTarihAraligiDonemi d : donemler)
        sonuc |= TvxTarihAraligiDonemleri(1u << d);
    return sonuc;
}
// tadTumKayitlar to tadAylar.
constexpr TvxTarihAraligiDonemleri VarsayilanTarihAraligiDonemleri = 63;

struct TvxTarihAraligiDegeri
{
    qint32 Donemi = 0;
    QDateTime Baslangic;
    QDateTime Bitis;
};

struct TvxTarihAraligiEditor
{
    TvxDateEdit *Baslangic = nullptr;
    TvxDateEdit *Bitis = nullptr;
};

// The kind of a period code; tadTumKayitlar for an unknown code.
TvxTarihAraligiDonemi TarihAraligiDonemi(int kod);
// The combo text of a code; empty for an unknown one.
QString TarihAraligiMetni(int kod);
// The bounds of a period code for the working year yil and month ay at the moment simdi; an invalid bound is
// none. False for the codes without bounds of their own (all records, the custom range, unknown codes).
bool TarihAraligiSinirlari(int kod, int yil, int ay, const QDateTime &simdi, QDateTime &baslangic, QDateTime &bitis);

class TvxTarihAraligi : public QWidget
{
    Q_OBJECT
public:
    explicit TvxTarihAraligi(QWidget *parent = nullptr);
    ~TvxTarihAraligi() override;

    TvxTarihAraligiStili Stil() const { return fStil; }
    void setStil(TvxTarihAraligiStili deger);
    TvxTarihAraligiDonemleri Donemler() const { return fDonemler; }
    // Rebuilds the period list, which selects its first item.
    void setDonemler(TvxTarihAraligiDonemleri deger);
    int TarihGenisligi() const { return fTarihGenisligi; }
    void setTarihGenisligi(int deger);
    int Bosluk() const { return fBosluk; }
    void setBosluk(int deger);

    TvxTarihAraligiDonemi Donem() const;
    // The kind's code (the first of a group: 1, 31, 48) into the combo.
    void setDonem(TvxTarihAraligiDonemi deger);
    // The zero date at midnight when the editor is empty.
    QDateTime Baslangic() const;
    QDateTime Bitis() const;
    // Only in the custom period, without OnChange; ignored otherwise.
    void setBaslangic(const QDateTime &deger);
    void setBitis(const QDateTime &deger);

    TvxTarihAraligiDegeri TarihAraligi() const;
    // The period into the combo; then, for the custom period only, both dates (a zero date empties its editor).
    void setTarihAraligi(const TvxTarihAraligiDegeri &deger);

    bool Modified() const;
    void setModified(bool deger);
    int ItemIndex() const;
    void setItemIndex(int deger);
    QVariant EditValue() const;
    void setEditValue(const QVariant &deger);
    TvxTarihAraligiEditor Editor() const { return fEditor; }
    TvxImageComboBox *TarihTipi() const { return fTarihTipi; }

    // Recomputes the bounds of the current period from the working period and the clock; OnChange fires once when
    // a bound changed.
    void CalismaDoneminiGuncelle();
    // The combo text of the current period.
    QString DisplayText() const;

    // The scaling of the platform: widths and the item offset by m / d.
    void ChangeScale(int m, int d);

    std::function<void(QObject *gonderen)> OnChange;

Q_SIGNALS:
    void Degisti();

private:
    void DonemListesiniKur();
    void Secildi();
    void DuzeniKur();
    void DegisiklikBildir();
    void TarihDegisti();
    void EditoreYaz(TvxDateEdit *editor, const QDateTime &deger);
    int Kod() const;

    TvxTarihAraligiStili fStil = tasNormal;
    TvxTarihAraligiDonemleri fDonemler = VarsayilanTarihAraligiDonemleri;
    TvxImageComboBox *fTarihTipi = nullptr;
    TvxDateEdit *fTarih1 = nullptr;
    TvxDateEdit *fTarih2 = nullptr;
    int fBosluk = 4;
    int fTarihGenisligi = 85;
    bool fBoyutlandiriliyor = false;
    int fItemOffset = 0;
    int fIlkItemOffset = 0;
    double fItemOffsetOran = 1;
    TvxTarihAraligiEditor fEditor;
    // While set, the date editors' changes do not fire OnChange.
    int fKilit = 0;
    bool fListeKuruluyor = false;
    bool fDegisti[3] = {false, false, false};
};
