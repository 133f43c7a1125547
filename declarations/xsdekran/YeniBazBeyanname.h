#pragma once
// The base of the declaration screens whose document is the authority's schema file itself: the adaptor BEYAN
// loads "XSD/<code>_<version>.xsd" for the version of the chosen period and binds the screen's "xml_" controls;
// the base gives the period choice with its due date and version, the general page bound by path and filled from
// the current firm, the nothing-to-declare flag, the register's open and save with its checks, and the helpers a
// derived screen calls. A derived screen describes itself in Tanimlar, adds its pages in EkranaBagla and handles
// the adaptor's recompute request.

#include "common/Currency.h"
#include "database/BeyanTurleri.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/ekran/BazBeyanname.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <memory>

class QWidget;
class TAkilliAlan;
class TVelnaForm;
class TVelnaXGrid;
class TXsdKontrolErisimi;
class TXmlBelge;
struct _xmlDoc;
namespace XsdAdaptor {
class TVelnaXmlAdaptor;
}
namespace Ui {
class TYeniBazBeyanname;
}

class TYeniBazBeyanname : public TPelorinForm
{
    Q_OBJECT
public:
    // What a screen tells of itself; apart from the binding-engine screens' record of the same name.
    struct TBeyanTuruTanimi
    {
        QString BeyanKodu;
        TBeyannameTuru BeyanTuru = btKDV1;
        TBeyanSonVerilisTarihiTanimi SonVerilisTarihi;
        QString DefaultBeyanTipi;
    };
    struct TBeyannameTarihi
    {
        QDate Baslangic;
        QDate Bitis;
    };

    explicit TYeniBazBeyanname(QWidget *parent = nullptr);
    ~TYeniBazBeyanname() override;

    // The creation sequence; the factory runs it after construction so that the overrides take part.
    void Olustur();

    XsdAdaptor::TVelnaXmlAdaptor *BEYAN = nullptr;
    TVelnaForm *VelnaForm1 = nullptr;
    Ui::TYeniBazBeyanname *ui = nullptr;
    int XMLVersiyon = 0;
    QList<TBeyannameDonemTipiSecenegi> DonemTipleri;
    // The general code list and the code list of the chosen version, inactive when their files are missing.
    TXmlBelge *docKodlar() const { return fDocKodlar.get(); }
    TXmlBelge *docBEYAN() const { return fDocBeyan.get(); }
    QString docBEYANDosyasi() const { return fDocBeyanDosyasi; }
    // The last save's schema check, as the register row keeps it.
    TSemaKontrolDurumu SonSemaDurumu = TSemaKontrolDurumu::Dogrulanmadi;

    // The code-list folder (the data folder's "ebyn" unless set).
    static QString EbynKlasoru();
    static void EbynKlasoruAta(const QString &klasor);

    // The register key of the chosen period.
    TBeyannameAnahtari Anahtar() const;
    void DonemSec(TBeyannameDonemTipiSecenegi tip, int donem, int dilim = 0);

    // The save's three steps, the register's opening and the flag.
    void KayitBasla(bool &Onay);
    void KayitGerceklestir();
    void KayitSonlandir();
    void BeyanimYokIsaretle();
    void KimlikBilgileriniDoldur();
    // The XML text the screen writes now.
    QString XmlKodu();

    // Helpers of the derived screens.
    TBeyannameTarihi BeyanTarihi() const;
    static QDate BeyanSonVerilmeTarihi(const QDate &BeyanBaslangicDonemi, int VerildigiGun, int AyArtisi);
    void Beyanname_KontrolMesaji(bool &Onay, QWidget *FocusAlani, bool Kosul, const QString &Mgs);
    // The same, focusing the column's cell in the grid's first record.
    void Beyanname_KontrolMesaji(bool &Onay, TVelnaXGrid *Izgara, int Kolon, bool Kosul, const QString &Mgs);
    static void Beyanname_AlanHesapla(TAkilliAlan *HesaplanancakAlan, Currency Deger);
    static Currency EValue(TAkilliAlan *Alan);
    static Currency Topla(const QList<TAkilliAlan *> &Alanlar);

protected:
    virtual void XmlOlusturuluyor(_xmlDoc *) {}
    virtual TBeyanTuruTanimi Tanimlar() { return {}; }
    virtual void BeyannameyiAc();
    virtual void AlanlariTemizle();
    virtual void EkranaBagla() {}
    virtual void BeyannameAlanlariniOku(const QVariantMap *) {}
    virtual void BeyannameAlanlariniKaydet(QVariantMap &) {}
    virtual void DonemDegisti();

    bool fHesaplaniyor = false;

private:
    void beyanKontrolleriBagla();
    void kokNitelikleriniAyarla(_xmlDoc *xml);
    void secimKutulariniDoldur();
    void calismaDonemiDegisti();
    void donemTipiDegisti();
    void donemSecimiDegisti();
    void donemBilgileriniGoster();
    QString donemTipiMetni() const;
    void vergiDairesiAdiniGoster();

    std::unique_ptr<TXsdKontrolErisimi> fErisim;
    std::unique_ptr<TXmlBelge> fDocKodlar, fDocBeyan;
    QString fDocBeyanDosyasi;
    TBeyanTuruTanimi fTanim;
    QString fSonSemaSonucu;
    bool fKaydedildi = false;
    bool fKilit = false;
};

// The navigator's factory of an XSD-bound screen: constructs it and runs Olustur.
template <class T> QWidget *YeniBeyanEkraniUret(QWidget *sahip)
{
    auto *f = new T(sahip);
    f->setObjectName(QString::fromLatin1(f->metaObject()->className()).mid(1));
    f->Olustur();
    return f;
}

void YeniBeyanEkranlariniKaydet();
