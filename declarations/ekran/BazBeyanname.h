#pragma once
// The base of the declaration screens over the binding engine: the period choice with its due date and schema
// version, the general-information page bound to the document's common block and filled from the current firm,
// the nothing-to-declare flag, and the register of stored declarations (open, save with its checks, schema check).
// The document is a binding unit's, or, for a screen that says so, the authority's schema file of the period's
// version read at run time: the adaptor BEYAN then binds the screen's "xml_" controls and grids by name, and the
// general page by path. A screen derives from it, describes itself in Tanimlar and binds its own controls in
// EkranaBagla; the factory registered with FormSinifiKaydet runs Olustur after construction, so that the overrides
// take part.

#include "common/Currency.h"
#include "database/BeyanTurleri.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "framework/PelorinForm.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <stdexcept>

class QCheckBox;
class TAkilliAlan;
class TVelnaXGrid;
class TXmlBelge;
class TXsdKontrolErisimi;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TBeyanBaglayici;
class TVelnaForm;
struct _xmlDoc;
class TvxCurrencyEdit;
namespace Ui {
class TBazBeyanname;
}
namespace XsdAdaptor {
class TVelnaXmlAdaptor;
}

struct TBeyanTuruTanimi
{
    // The binding unit of the document (its data file's name, "DAMGA_1"); must not be empty unless XsdBelgesi.
    QString BeyanSinifi;
    // The document is the authority's schema file "<code>_<version>.xsd" of the schema folder, read for the period's
    // version; its code lists are read from the code-list folder.
    bool XsdBelgesi = false;
    // Over a schema file: the send packs and uploads the document and the print shows its text, as over a binding
    // unit (otherwise the send is not offered yet and the print only prepares the tree).
    bool XsdGonderilir = false;
    QString BeyanKodu;
    TBeyannameTuru BeyanTuru = btKDV1;
    // Whether the document has the common block "genel" to bind the general page to.
    bool GenelTag = false;
    TBeyanSonVerilisTarihiTanimi SonVerilisTarihi;
    QString DefaultBeyanTipi;
};

// A screen that cannot be made: the text names the form.
class TBeyanEkraniHatasi : public std::runtime_error
{
public:
    explicit TBeyanEkraniHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), Mesaj(mesaj) {}
    QString Mesaj;
};

class TBazBeyanname : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBazBeyanname(QWidget *parent = nullptr);
    ~TBazBeyanname() override;

    // The creation sequence; TBeyanEkraniHatasi "<name>: BeyanSinifi atanmamış. (Tanimlar fonksiyonu hatası)"
    // when Tanimlar names no binding.
    void Olustur();

    // The due date: the start moved by AyArtisi months, on day VerildigiGun of that month (the month's last day
    // when it has fewer days).
    static QDate BeyanSonVerilmeTarihi(int VerildigiGun, qint16 AyArtisi, const QDate &BeyanBaslangicDonemi);
    // The schema files' folder (the data folder's "XSD" unless set).
    static QString XsdKlasoru();
    static void XsdKlasoruAta(const QString &klasor);

    // The page's tab shown exactly when one of the controls is shown; when it was the active page and the page
    // before it is shown, that one becomes active (also when this one stays shown).
    void SekmeGorunurlugunuAyarla(QWidget *Sekme, const QList<QWidget *> &Kontroller);
    // One save check: when Kosul and Onay hold, the message under "DİKKAT !", Onay false, focus on the field.
    void Beyanname_KontrolMesaji(bool &Onay, QWidget *FocusAlani, const QString &Mgs, bool Kosul);

    struct TBeyannameTarihi
    {
        QDate Baslangic;
        QDate Bitis;
    };

    // The document of a binding unit; none for a screen over a schema file.
    TVelnaXML *Beyan() const { return fBeyan.get(); }
    // The schema-driven adaptor of a screen over a schema file; none for a binding unit's.
    XsdAdaptor::TVelnaXmlAdaptor *BEYAN = nullptr;
    // The general code list and the code list of the chosen version (a screen over a schema file), inactive when
    // their files are missing.
    TXmlBelge *docKodlar() const { return fDocKodlar.get(); }
    TXmlBelge *docBEYAN() const { return fDocBeyan.get(); }
    QString docBEYANDosyasi() const { return fDocBeyanDosyasi; }
    // The code-list folder (the data folder's "ebyn" unless set).
    static QString EbynKlasoru();
    static void EbynKlasoruAta(const QString &klasor);
    TBeyanBaglayici *Baglayici() const { return fBaglayici.get(); }
    TVelnaForm *VelnaForm1 = nullptr;
    int XMLVersiyon = 0;
    QList<TBeyannameDonemTipiSecenegi> DonemTipleri;
    // The last save's schema check; the register row keeps it.
    TSemaKontrolDurumu SonSemaDurumu = TSemaKontrolDurumu::Dogrulanmadi;

    // The register key of the chosen period.
    TBeyannameAnahtari Anahtar() const;
    // The XML text the document writes now (root attributes and the nothing-to-declare flag applied).
    QString XmlKodu();

    // The packet's name: code, version, the period's end month "yyyymm", the user code (15 characters, Turkish
    // letters in Latin, then only [A-Za-z0-9_-]) and the moment "yyyymmdd_hhnnss", joined by "_", ".zip".
    static QString PaketAdi(const QString &kod, int versiyon, const QDate &donemSonu, const QString &kullaniciKodu,
                            const QDateTime &an);
    // The moment of the send: the current time unless one was set (an invalid one unsets it).
    static QDateTime GonderimZamani();
    static void GonderimZamaniAta(const QDateTime &an);
    // The chosen period's first and last day, by its kind.
    void DonemTarihleri(QDate &bas, QDate &bit) const;
    // The same for a monthly or quarterly period; none for another kind.
    TBeyannameTarihi BeyanTarihi() const;
    // "İnternete Gönder": the declaration as it stands on the screen, packed and uploaded.
    void InterneteGonder();

    // Period choice.
    void DonemSec(TBeyannameDonemTipiSecenegi tip, int donem, int dilim = 0);

    // A computed amount: a shown edit takes the value, a hidden one is cleared.
    static void Beyanname_AlanHesapla(TvxCurrencyEdit *Alan, Currency Deger);
    // The amount an edit holds as typed, exactly (0 when it is no amount).
    static Currency EValue(TvxCurrencyEdit *Alan);
    // The same for the smart fields of the screens over a schema file, the grid's first record's cell focused for a
    // check of a column, and a sum of fields.
    static void Beyanname_AlanHesapla(TAkilliAlan *HesaplanancakAlan, Currency Deger);
    static Currency EValue(TAkilliAlan *Alan);
    static Currency Topla(const QList<TAkilliAlan *> &Alanlar);
    void Beyanname_KontrolMesaji(bool &Onay, QWidget *FocusAlani, bool Kosul, const QString &Mgs);
    void Beyanname_KontrolMesaji(bool &Onay, TVelnaXGrid *Izgara, int Kolon, bool Kosul, const QString &Mgs);
    // Every enabled amount edit of the screen recomputes the declaration when its value changes; the disabled
    // (computed) ones are left alone. Called again, it hooks nothing twice.
    void HesaplamaAlanlariniBagla();

    // The controls, for derived screens and tests.
    Ui::TBazBeyanname *ui = nullptr;

    // The save's three steps and the register's opening.
    void KayitBasla(bool &Onay);
    void KayitGerceklestir();
    void KayitSonlandir();
    virtual void BeyannameyiAc();
    void BeyanimYokIsaretle();
    void KimlikBilgileriniDoldur();

protected:
    virtual void Tanimlar(TBeyanTuruTanimi &t) { t = TBeyanTuruTanimi(); }
    virtual void EkranaBagla() {}
    virtual void BeyannameyiHesapla() {}
    virtual void DonemDegisti();
    virtual void XmlOlusturuluyor(_xmlDoc *) {}
    virtual void AlanlariTemizle();
    // The screen's own register columns: read from the stored row (none for a new declaration), and written into
    // the row being saved (column names of the schema).
    virtual void BeyannameAlanlariniOku(const QVariantMap *) {}
    virtual void BeyannameAlanlariniKaydet(QVariantMap &) {}
    // What the user is told when the code folder holds no valid-declarations list: once at the period's choice, and
    // at every save or send, which it refuses.
    virtual QString VersiyonListesiYokMesaji(const QString &klasor) const;

    bool fHesaplaniyor = false;

private:
    void xsdBelgesiniKur();
    void xsdKontrolleriniBagla();
    void xsdSurumunuAc(const QString &kodVer);
    void xsdBeyannamesiniAc();
    void xsdKayitBasla(bool &Onay);
    void xsdKayitGerceklestir();
    void versiyonListesiniDenetle();
    // True, with the user told, when the code folder holds no valid-declarations list.
    bool versiyonListesiYok();
    void alanDegisti();
    void genelBolumuBagla();
    void secimKutulariniDoldur();
    void donemTipiDegisti();
    void donemSecimiDegisti();
    void donemBilgileriniGoster();
    void donemOgeleriniYaz();
    void calismaDonemiDegisti();
    QString donemTipiMetni() const;

    std::unique_ptr<TVelnaXML> fBeyan;
    std::unique_ptr<TBeyanBaglayici> fBaglayici;
    std::unique_ptr<TXsdKontrolErisimi> fErisim;
    std::unique_ptr<TXmlBelge> fDocKodlar, fDocBeyan;
    QString fDocBeyanDosyasi;
    TBeyanTuruTanimi fTanim;
    QString fSonXml;
    QString fSonSemaSonucu;
    bool fKaydedildi = false;
    bool fKilit = false;
};

// The factory the navigator uses for a declaration screen: constructs it and runs Olustur; a screen that cannot be
// made shows why (titled "HATA") and gives none.
template <class T> QWidget *BeyanEkraniUret(QWidget *sahip)
{
    auto *f = new T(sahip);
    return BeyanEkraniniKur(f);
}
QWidget *BeyanEkraniniKur(TBazBeyanname *f);

void BeyanEkranlariniKaydet();
