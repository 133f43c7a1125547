#pragma once
// The schema-driven XML adaptor: reads a declaration's XSD at run time into a tree of elements that carry their
// facets, binds controls to the elements by name (through the control access the view side gives), writes the
// tree as XML, loads XML into it and checks the values against the facets and the schema. No widgets here: the
// controls are QObjects reached only through TKontrolErisimi.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
struct _xmlDoc;
struct _xmlNode;
struct _xmlSchema;

// Separate from the binding engine's element class of the same name (declarations/XmlTipler.h).
namespace XsdAdaptor {

class TBelgeKurucu;
class TVelnaXmlAdaptor;
class TXmlOge;

enum TXmlOgeSecenegi : int {
    // the bound control keeps its value when the screen is cleared
    xosTemizlenmeyecek = 0x1,
    // the element and its subtree are left out of the XML text
    xosKayitEdilmeyecek = 0x2,
};
using TXmlOgeSecenekleri = int;

// The schema attributes and facets of an element, all text, empty on creation.
struct TXmlOgeOzellikleriTipi
{
    QString TagName, Sinifi, base, abtract, attributeFormDefault, block, blockDefault, default_, elementFormDefault,
        final_, finalDefault, fixed, form, id, maxOccurs, minOccurs, mixed, name, namespace_, nillable, processContents,
        public_, ref, refer, schemaLocation, source_, substitutionGroup, system, targetNamespace, type_, use, version,
        xpath, minExclusive, minInclusive, maxExclusive, maxInclusive, totalDigits, fractionDigits, length, minLength,
        maxLength, enumeration, whiteSpace, pattern, Aciklama;

    void Assign(const TXmlOgeOzellikleriTipi &kaynak) { *this = kaynak; }
    // The field of a facet or attribute name as the schema spells it ("maxLength"); null for any other.
    QString *Alan(const QString &ad);
};

// Typed views of the facets. Exclusive bounds read as inclusive ones, and a bound of 0 is no bound.
class TXmlOgeOzellikleri
{
public:
    explicit TXmlOgeOzellikleri(const TXmlOge *oge) : fOge(oge) {}
    int MinUzunluk() const;
    int MaxUzunluk() const;
    int TamUzunluk() const;
    int OndalikSayisi() const;
    int ToplamHaneSayisi() const;
    // 1 without minOccurs.
    int MinTekrar() const;
    // -1 for "unbounded", 0 without maxOccurs.
    int MaxTekrar() const;
    double MinDeger() const;
    double MaxDeger() const;
    QString GirisMaskesi() const;
    QString BeyazAlan() const;
    QString Gerekli() const;

private:
    const TXmlOge *fOge;
};

// One entry of the schema node index.
struct TXmlNodeBaglantisi
{
    QString Tag, Name, Type_, Base;
    _xmlNode *Node = nullptr;
};

// What the adaptor needs of the controls it binds; the view side gives one implementation over the program's
// widgets and grids. A grid is one control holding records; its columns are numbered from 0.
class TKontrolErisimi
{
public:
    virtual ~TKontrolErisimi() = default;

    // The control's typed value (Currency for an amount, QDate, QString, bool), invalid when empty.
    virtual QVariant DegerOku(const QObject *kontrol) const = 0;
    // Written without the control's change signals.
    virtual void DegerYaz(QObject *kontrol, const QVariant &deger) = 0;
    // The element's facets put on the control (a column of a grid when kolon >= 0), its edits hooked to the
    // adaptor's recompute request.
    virtual void Ayarla(QObject *kontrol, int kolon, const TXmlOge &oge) = 0;
    virtual void Goster(QObject *kontrol, int kolon, bool gorunur) = 0;
    // The caption a message names.
    virtual QString Baslik(const QObject *kontrol, int kolon, const TXmlOge &oge) const = 0;
    // Brought into view and focused; for a grid the cell of the record and column.
    virtual void Odaklan(QObject *kontrol, int kayit, int kolon) = 0;
    // The framework's message box: "DİKKAT !" with the problem picture and one button.
    virtual void UyariGoster(const QString &mesaj) = 0;

    // Grids.
    virtual bool IzgaraMi(const QObject *kontrol) const = 0;
    // Each column's name: the control name of the field it shows.
    virtual QStringList KolonAdlari(const QObject *izgara) const = 0;
    virtual int KayitSayisi(const QObject *izgara) const = 0;
    virtual QVariant HucreDegeri(const QObject *izgara, int kayit, int kolon, const TXmlOge &oge) const = 0;
    virtual void HucreYaz(QObject *izgara, int kayit, int kolon, const QVariant &deger, const TXmlOge &oge) = 0;
    // A record appended; its number.
    virtual int KayitEkle(QObject *izgara) = 0;
    virtual void Bosalt(QObject *izgara) = 0;
    // The pending cell edit into its cell.
    virtual void DuzenlemeyiKaydet(QObject *izgara) = 0;
    virtual void BosKayitlariSil(QObject *izgara) = 0;
};

class TXmlOge
{
public:
    TXmlOge(TVelnaXmlAdaptor *adaptor, TXmlOge *ustOge, const QString &tagName);
    ~TXmlOge();
    TXmlOge(const TXmlOge &) = delete;
    TXmlOge &operator=(const TXmlOge &) = delete;

    // The bound control's value when bound, else the element's own.
    QVariant Deger() const;
    // Also into the bound control, without its change signals.
    void SetDeger(const QVariant &deger);
    void DegerYukle(const QVariant &deger) { SetDeger(deger); }
    // The element's own value, whatever control is bound.
    const QVariant &SaklananDeger() const { return fDeger; }

    QObject *Control() const { return fControl.data(); }
    // The column of the grid Control is, -1 for a control of its own.
    int Kolon() const { return fKolon; }
    // Binds and configures the control (kolon >= 0: a column of the grid); none unbinds.
    void SetControl(QObject *kontrol, int kolon = -1);
    // Bound to a grid as its row element: each record is one occurrence.
    bool TabloyaBagli() const;
    bool KolonaBagli() const { return fControl && fKolon >= 0; }

    QString TagName;
    QString OgeCinsi = QStringLiteral("element");
    TXmlOgeSecenekleri Secenekler = 0;
    _xmlNode *SemaOgesi = nullptr;

    const TXmlOgeOzellikleri &Ozellikler() const { return fOzellikler; }
    TXmlOgeOzellikleriTipi &OgeOzellikleri() { return fOgeOzellikleri; }
    const TXmlOgeOzellikleriTipi &OgeOzellikleri() const { return fOgeOzellikleri; }
    TXmlOge *UstOge() const { return fUstOge; }
    TVelnaXmlAdaptor *Adaptor() const { return fAdaptor; }
    int Index() const { return fIndex; }

    TXmlOge *Add(const QString &tagName);
    TXmlOge *Insert(int index, const QString &tagName);
    void Delete(int index);
    void Clear();
    int Count(bool AttributelerSayilmasin = false) const;
    TXmlOge *Items(int index) const { return fOgeListesi.at(size_t(index)).get(); }
    // The first child of that tag, ASCII letters compared without regard to case.
    TXmlOge *StrItems(const QString &ad) const;

    bool Attribute() const;
    // The tags from the root's child down to this one joined with '\', "xs:" tags left out.
    QString FullTagName() const;
    bool Tablo() const;
    bool TabloSatiri() const;
    int AltGrupSayisi() const;
    QString Sinif() const { return fOgeOzellikleri.Sinifi; }
    QString Aciklama() const { return fOgeOzellikleri.Aciklama; }

    // A deep copy of the source: value, control reference, tag, kind, options, type, schema node, facets and
    // children; the parent stays.
    void Assign(const TXmlOge &kaynak);

    // The XML type the schema gives ("decimal", "string" ...), resolved once.
    QString XMLVeriTipi();
    // The program's type of it ("extended", "integer", "datetime" ...).
    QString VeriTipi();
    bool VeriTipiOndalikliSayi();
    bool VeriTipiTamSayi();
    bool VeriTipiNumerik() { return VeriTipiOndalikliSayi() || VeriTipiTamSayi(); }

    // The control name of the "xml_" rule: the last three tags joined with '_'.
    QString XmlKontrolAdi() const;
    // The lexical XML form of the element's value.
    QString XMLFormatindaDeger();
    // Some value of the element or of its subtree would be written.
    bool Kullanilmis();

private:
    friend class TVelnaXmlAdaptor;
    void yenidenNumarala();

    QVariant fDeger;
    QPointer<QObject> fControl;
    int fKolon = -1;
    std::vector<std::unique_ptr<TXmlOge>> fOgeListesi;
    QString fXMLVeriTipi;
    // lower-cased, as the lexical forms look it up
    QString fXMLVeriTipiKucuk;
    bool fTipCozuldu = false;
    TXmlOgeOzellikleri fOzellikler;
    TXmlOge *fUstOge;
    TVelnaXmlAdaptor *fAdaptor;
    TXmlOgeOzellikleriTipi fOgeOzellikleri;
    int fIndex = 0;
};

enum TVelnaXmlAdaptorEncoding { xaeTanimsiz, xaeUTF8, xaeISO_8859_9 };

// The element tested by a record check that failed, with where it failed.
struct TKayitHatasi
{
    TXmlOge *Oge = nullptr;
    int Kayit = -1;
    QString Mesaj;
};

class TVelnaXmlAdaptor : public QObject
{
    Q_OBJECT
public:
    explicit TVelnaXmlAdaptor(QObject *parent = nullptr);
    ~TVelnaXmlAdaptor() override;

    bool Aktif() const;
    // true: the schema loaded, the tree built, the container's controls bound, cleared and shown or hidden;
    // false: the schemas released and the tree emptied.
    void SetAktif(bool aktif);

    QObject *AnaKontrol = nullptr;
    // The schema's root element; empty: its first global element.
    QString Element;
    QString DosyaAdi;
    TVelnaXmlAdaptorEncoding Encoding = xaeUTF8;
    // Not owned; without one no control binds.
    TKontrolErisimi *Erisim = nullptr;

    TXmlOge *Oge() const { return fOge.get(); }

    // The schema nodes.
    TXmlNodeBaglantisi *AdlaDugumBul(const QString &ad);
    _xmlNode *ElementDugumuBul(_xmlNode *altAgac, const QString &ad);
    const std::vector<TXmlNodeBaglantisi> &TumNodeler() const { return fTumNodeler; }
    // The schema files read, the main one first.
    QStringList SemaDosyalari() const;

    // Binding by the "xml_" names of the container's objects (none: AnaKontrol).
    void KontrolleriBagla(QObject *AnaBilesen = nullptr);
    bool KontrolBagla(const QString &AlanAdi, QObject *kontrol);
    void AlanlariGoster(QObject *kontrol = nullptr);
    void Temizle();
    TXmlOge *Alan(const QString &AlanAdi) const;
    QVariant Alan_Oku(const QString &AlanAdi) const;
    bool Alan_Yaz(const QString &AlanAdi, const QVariant &deger);
    void HesaplamaDegisti(QObject *kontrol);
    bool Hesaplaniyor() const { return fHesaplaniyor; }

    // The XML text: lines, file, one text. Raises TXmlHatasi when the text built cannot be parsed.
    bool Kaydet(QStringList &Lines);
    bool Kaydet(const QString &dosyaAdi);
    QString XMLKodu();
    // Values from a stored text; TXmlHatasi when it is not well-formed, and then nothing is read.
    bool Yukle(const QStringList &XML_Kod);
    bool Yukle(QIODevice &XML_Stream);
    bool YukleDosya(const QString &XML_Dosya);

    // The facet checks of every bound value; the first failure is reported, focused and clears Onay.
    void KayitKontrol(bool &Onay, bool HataMesajiGoster = true);
    // The failure the last record check found.
    const TKayitHatasi &SonKayitHatasi() const { return fSonHata; }
    // The validation message of the XML text against the schema; empty when valid or when no schema file is
    // found there (SemaDosyasiVar tells which).
    QString SemaKontrol(const QString &XSDKlasoru = QString());
    bool SemaDosyasiVar(const QString &XSDKlasoru = QString()) const;

    // The lexical form of a value for an element, and a text read back as a value.
    static QString DegeriXmlFormatinaCevir(TXmlOge &oge, const QVariant &deger);
    static QVariant XmlDegeriniOku(TXmlOge &oge, const QString &metin);
    static QString EncodingAdi(TVelnaXmlAdaptorEncoding e);

    // The message the framework's message box shows for a failed activation; the view side points it there.
    std::function<void(const QString &baslik, const QString &mesaj)> MesajGoster;

Q_SIGNALS:
    void OnKontrolleriBagla(TVelnaXmlAdaptor *adaptor);
    void OnSemaAktif(TVelnaXmlAdaptor *adaptor);
    void OnSemaPasif(TVelnaXmlAdaptor *adaptor);
    void OnYuklendi(TVelnaXmlAdaptor *adaptor);
    void OnTemizlendi(TVelnaXmlAdaptor *adaptor);
    void OnKaydediliyor(TVelnaXmlAdaptor *adaptor);
    void OnKaydedildi(TVelnaXmlAdaptor *adaptor);
    // With the document before it is serialised; a handler may add root attributes.
    void OnXMLOlusturuldu(_xmlDoc *xml);
    // Per "xml_" object: the control being decided; the handler may change Goster.
    void OnKontrolGoster(TVelnaXmlAdaptor *adaptor, QObject *kontrol, bool *Goster);
    void OnHesapla(TVelnaXmlAdaptor *adaptor, QObject *kontrol);
    void OnVeriTipiBelirle(TVelnaXmlAdaptor *adaptor, TXmlOge *oge, QString *VeriTipi);

private:
    friend class TXmlOge;
    void pasiflestir();
    void semaDosyasiYukle(const QString &dosya);
    void dugumIndeksiOlustur();
    void agacOlustur(TXmlOge *oge, _xmlNode *node);
    void ozellikleriYukariTasi(TXmlOge *oge);
    void yapiDugumleriniKaldir(TXmlOge *oge);
    QString xmlVeriTipiBul(_xmlNode *node, TXmlOge *oge, bool enDis, int derinlik);
    TXmlOge *kontrolAdiylaOgeBul(TXmlOge *ust, const QString &ad) const;
    bool bagliKontrolAdiylaOgeBul(const TXmlOge *ust, const QString &ad) const;
    void temizle(TXmlOge *oge);
    void xmlMetniOlustur(TXmlOge *oge, const QString &birim, int derinlik, QString &metin);
    _xmlDoc *belgeOlustur();
    QString serilestir(_xmlDoc *belge, QByteArray *ham);
    QString metinOlustur();
    QStringList satirlar(_xmlDoc *belge);
    _xmlSchema *denetimSemasi(const QString &yol);
    void denetimSemasiniBirak();
    // The document metinOlustur's text parses to, built without the text.
    void belgeKur(TXmlOge *oge, int derinlik, TBelgeKurucu &k);
    bool belgedenYukle(_xmlDoc *belge);
    void xmlDugumunuOku(TXmlOge *oge, _xmlNode *node);
    bool kayitKontrolOgesi(TXmlOge *oge);
    QString ogeKontrolMesaji(TXmlOge *oge, int kayit);
    bool ogeKontrolEt(TXmlOge *oge, int kayit);

    std::unique_ptr<TXmlOge> fOge;
    std::vector<_xmlDoc *> fSemalar;
    QStringList fSemaDosyalari;
    std::vector<TXmlNodeBaglantisi> fTumNodeler;
    std::vector<TXmlNodeBaglantisi> fSonArananNodeler;
    std::vector<_xmlNode *> fKurulanTipler;
    bool fHesaplaniyor = false;
    TKayitHatasi fSonHata;
    // the schema the check has read, with the file's path, size and time it was read from
    _xmlSchema *fDenetimSemasi = nullptr;
    _xmlDoc *fDenetimSemaBelgesi = nullptr;
    QString fDenetimSemaAnahtari;
};

// The program type of an XML type.
QString ProgramVeriTipi(const QString &xmlTipi);

} // namespace XsdAdaptor
