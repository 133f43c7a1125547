#pragma once

// The registers of what has been certified for the current firm: its commercial documents (printed or certified,
// PEL_ONAYLI_BELGELER, listed by the working year) and its books certified by a notary (PEL_ONAYLI_DEFTERLER,
// listed by the certification year). Each list edits its rows in an entry pop-up made on first use.

#include "database/KayitGunlugu.h"
#include "framework/TemelFormlar.h"
#include "framework/UsteAcilanForm.h"

#include <QString>

namespace Rapor {
class TModelVeriSeti;
}

class QComboBox;
class TOzelIslem;
class TvxComboBox;
class TvxDateEdit;
class TvxSpinEdit;
class TvxTextEdit;

// What both entry pop-ups share: the kind, the authority, the date and the number; the firm and the working year
// are stamped on every save.
class TOnayliKayitDetayi : public TUsteAcilanGirisFormu
{
    Q_OBJECT
public:
    TOnayliKayitDetayi(const QString &Tablo, const QString &Baslik, const QString &Aciklama, const QString &GunlukCinsi,
                       QWidget *ebeveyn);

    TvxComboBox *aCinsi = nullptr;
    TvxTextEdit *aTasdikMakami = nullptr;
    TvxDateEdit *aTasdikTarihi = nullptr;
    TvxTextEdit *aYevmiyeNo = nullptr;

protected:
    void cinsler(const QStringList &Cinsler);
    TvxTextEdit *metinAlani(const char *Ad, const char *Alan, const QString &Baslik, int Uzunluk);
    TvxSpinEdit *sayiAlani(const char *Ad, const char *Alan, const QString &Baslik, int EnFazla);
    QWidget *fAlanlar = nullptr;
};

// "TİCARİ BELGELER"
class TOnayli_Belgeler_Detay_Sanal : public TOnayliKayitDetayi
{
    Q_OBJECT
public:
    explicit TOnayli_Belgeler_Detay_Sanal(QWidget *ebeveyn = nullptr);
    TvxTextEdit *aSeri = nullptr;
    TvxSpinEdit *aIlkNo = nullptr;
    TvxSpinEdit *aSonNo = nullptr;
    TvxSpinEdit *aMiktari = nullptr;
};

// "ONAYLI DEFTERLER"
class TOnayli_Defterler_Detay_Sanal : public TOnayliKayitDetayi
{
    Q_OBJECT
public:
    explicit TOnayli_Defterler_Detay_Sanal(QWidget *ebeveyn = nullptr);
    TvxSpinEdit *aDonemi = nullptr;
};

// What both lists share: the columns, adding and editing through the pop-up, the delete's journal record, the
// print and the help video.
class TOnayliKayitListesi : public TListeBazForm
{
    Q_OBJECT
public:
    TOnayliKayitListesi(const QString &Tablo, const QString &Baslik, const QString &RaporAdi,
                        const QString &RaporBasligi, const QString &GunlukCinsi, QWidget *ebeveyn);

    TOzelIslem *oiYardimVideosu = nullptr;
    // The pop-up of the list, made on first use.
    TOnayliKayitDetayi *Detay();

    // Model columns of the list.
    enum { sSira, sID, sYil, sFirmaKodu, sCinsi, sTasdikMakami, sTasdikTarihi, sYevmiyeNo };

protected:
    // The columns after the shared ones.
    void sutunEkle(const char *Alan, const QString &Baslik, const QString &Tip, bool Gizli = false);
    virtual TOnayliKayitDetayi *detayYap() = 0;
    // The list's parameters of the firm and year, after the data source is closed.
    virtual void parametreler() = 0;

private:
    TOnayliKayitDetayi *fDetay = nullptr;
    // The list's rows by their fields, the print's data set "Liste".
    Rapor::TModelVeriSeti *fRaporListesi = nullptr;
    TKayitGunluguBilgisi fSilinen;
};

// "ONAYLI BELGELER": the firm's documents of the working year.
class TOnayli_Belge_Listesi : public TOnayliKayitListesi
{
    Q_OBJECT
public:
    explicit TOnayli_Belge_Listesi(QWidget *ebeveyn = nullptr);

protected:
    TOnayliKayitDetayi *detayYap() override;
    void parametreler() override;
};

// "ONAYLI DEFTER LİSTESİ": the firm's books, those certified for the working year or all of them.
class TOnayli_Defter_Listesi : public TOnayliKayitListesi
{
    Q_OBJECT
public:
    explicit TOnayli_Defter_Listesi(QWidget *ebeveyn = nullptr);

protected:
    TOnayliKayitDetayi *detayYap() override;
    void parametreler() override;
};

void OnayliKayitEkranlariniKaydet();
