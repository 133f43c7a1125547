#pragma once
// The schema-driven XML adaptor: a declaration's XSD read at run time into the binding engine's document
// (XsdOkuyucu.h), controls bound to its elements by name through the control access the view side gives, and the
// document written, loaded, checked against the facets and validated by the engine. No widgets here: the controls
// are QObjects reached only through TKontrolErisimi.

#include "declarations/XmlBelgesi.h"
#include "declarations/xsd/XsdOkuyucu.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QIODevice;
struct _xmlDoc;

namespace XsdAdaptor {

class TVelnaXmlAdaptor;

// What the adaptor needs of the controls it binds; the view side gives one implementation over the program's
// widgets and grids. A grid is one control holding records; its columns are numbered from 0. The elements are the
// engine's: a grid's column is a member of its list's item.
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
    virtual void Ayarla(QObject *kontrol, int kolon, const TXmlOge &oge, TVelnaXmlAdaptor *adaptor) = 0;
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

// The element tested by a record check that failed, with where it failed (the grid's record, -1 for a control
// of its own).
struct TKayitHatasi
{
    const TXmlOge *Oge = nullptr;
    int Kayit = -1;
    QString Mesaj;
};

class TVelnaXmlAdaptor : public QObject, public TBelgeBaglantisi
{
    Q_OBJECT
public:
    explicit TVelnaXmlAdaptor(QObject *parent = nullptr);
    ~TVelnaXmlAdaptor() override;

    bool Aktif() const { return !fDosyalar.isEmpty(); }
    // true: the schema read into a document, the container's controls bound, cleared and shown or hidden;
    // false: the document and the bindings let go.
    void SetAktif(bool aktif);

    QObject *AnaKontrol = nullptr;
    // The schema's root element; empty: its first global element.
    QString Element;
    QString DosyaAdi;
    // Not owned; without one no control binds.
    TKontrolErisimi *Erisim = nullptr;

    // The document read from the schema; none while inactive or when the schema has no such root.
    TVelnaXML *Belge() const { return fBelge.get(); }
    TXmlOge *Oge() const { return fBelge ? fBelge->XmlOgesi() : nullptr; }
    // The schema files read, the main one first.
    const QStringList &SemaDosyalari() const { return fDosyalar; }

    // Binding by the "xml_" names of the container's objects (none: AnaKontrol). A control's name is "xml_" and the
    // last three tags of its element's path joined with '_' (the root's tag counts); a grid's names its list (or the
    // list's item), each of its columns a member of the item by the item's last tags.
    void KontrolleriBagla(QObject *AnaBilesen = nullptr);
    bool KontrolBagla(const QString &AlanAdi, QObject *kontrol);
    void AlanlariGoster(QObject *kontrol = nullptr);
    // The document cleared (values of nodes marked xosTemizlenmeyecek kept) and shown in the controls.
    void Temizle();
    // A node by its tags below the root joined with '\' ('/' too where a '\' is in the path), ASCII letters without
    // regard to case; a list's item tag names the list again, and a member below it is the first item's.
    TXmlNesne *Alan(const QString &AlanAdi) const;
    TXmlOge *AlanOgesi(const QString &AlanAdi) const;
    // The bound control's value when bound, else the element's own.
    QVariant Alan_Oku(const QString &AlanAdi) const;
    // Into the element and its bound control, without the control's change signals.
    bool Alan_Yaz(const QString &AlanAdi, const QVariant &deger);
    // The control bound to an element or the grid bound to a list; none when unbound or destroyed.
    QObject *Kontrol(const TXmlNesne *nesne) const;
    // The grid column a member of the list's item is bound to; -1 when none.
    int Kolon(const TXmlOgeler *liste, const QString &uye) const;
    // The "xml_" name of a node's control: the last three tags of its path joined with '_'.
    QString XmlKontrolAdi(const TXmlNesne *nesne) const;
    // The tags from the root's child down to the node joined with '\', a list's item by its tag.
    QString TamYol(const TXmlNesne *nesne) const;

    void HesaplamaDegisti(QObject *kontrol);
    bool Hesaplaniyor() const { return fHesaplaniyor; }

    // The XML text, by the engine's writer: lines, file, one text (CR LF after every line).
    bool Kaydet(QStringList &Lines);
    bool Kaydet(const QString &dosyaAdi);
    QString XMLKodu();
    // The same as the file's bytes, in the encoding its declaration names (a packet carries them unchanged).
    QByteArray XMLBaytlari();
    // Values from a stored text, every value the text leaves out cleared; false, changing nothing, for a text of
    // another root; TXmlHatasi when it is not well-formed, and then nothing is read.
    bool Yukle(const QStringList &XML_Kod);
    bool Yukle(QIODevice &XML_Stream);
    // A file larger than a declaration file can be, or holding a DTD, an entity or an XInclude, is refused
    // (TXmlHatasi naming the file) before anything is read.
    bool YukleDosya(const QString &XML_Dosya);

    // The facet checks of every bound value; the first failure is reported, focused and clears Onay.
    void KayitKontrol(bool &Onay, bool HataMesajiGoster = true);
    const TKayitHatasi &SonKayitHatasi() const { return fSonHata; }
    // The validation message of the XML text against the schema file (DosyaAdi, in the folder when given); empty
    // when valid or when no schema file is found there (SemaDosyasiVar tells which).
    QString SemaKontrol(const QString &XSDKlasoru = QString());
    bool SemaDosyasiVar(const QString &XSDKlasoru = QString()) const;
    // What the last schema check found.
    TSemaDurumu SemaDurumu() const;

    // The message the framework's message box shows for a failed activation; the view side points it there.
    std::function<void(const QString &baslik, const QString &mesaj)> MesajGoster;

    // TBelgeBaglantisi
    void AgacaAktar() override;
    void KontrollereAktar() override;
    bool BagliAlanlariDenetle(QString &mesaj) override;
    bool Bagli(const TXmlNesne *nesne) const override;
    void BelgeKapandi() override;

Q_SIGNALS:
    void OnKontrolleriBagla(TVelnaXmlAdaptor *adaptor);
    void OnSemaAktif(TVelnaXmlAdaptor *adaptor);
    void OnSemaPasif(TVelnaXmlAdaptor *adaptor);
    void OnYuklendi(TVelnaXmlAdaptor *adaptor);
    void OnTemizlendi(TVelnaXmlAdaptor *adaptor);
    void OnKaydediliyor(TVelnaXmlAdaptor *adaptor);
    void OnKaydedildi(TVelnaXmlAdaptor *adaptor);
    // With the document before it is turned into text; a handler may add root attributes.
    void OnXMLOlusturuldu(_xmlDoc *xml);
    // Per "xml_" object: the control being decided; the handler may change Goster.
    void OnKontrolGoster(TVelnaXmlAdaptor *adaptor, QObject *kontrol, bool *Goster);
    void OnHesapla(TVelnaXmlAdaptor *adaptor, QObject *kontrol);
    // While the schema is read: an element's or attribute's value kind and facets, by its path (TamYol's form).
    void OnUyeAyarla(TVelnaXmlAdaptor *adaptor, const QString &yol, TDegerCinsi *cinsi, TXmlOgeOzellikleri *oz);

private:
    // What an "xml_" name binds: a node, or a member of a list's item.
    struct TAdKaydi
    {
        TXmlNesne *Nesne = nullptr;
        TXmlOgeler *Liste = nullptr;
        QString Uye;
        const TXmlOge *UyeOgesi = nullptr;
    };
    struct TKolon
    {
        QString Uye;
        int Sira = -1;
        // the member of the list's sample item, for its kind and facets
        const TXmlOge *Ornek = nullptr;
        // its place among the item's members: every item is built from the one type
        size_t UyeSirasi = 0;
    };
    // A grid and the members of the list's item its columns show; without a grid, plain controls may show members
    // of the first item.
    struct TListeBagi
    {
        QPointer<QObject> Izgara;
        std::vector<TKolon> Kolonlar;
        // the places of the item's members no column shows
        std::vector<size_t> BagsizUyeler;
        // the record of each item, as the last hand-over counted them
        std::vector<int> Kayitlar;
        QHash<QString, QPointer<QObject>> IlkOgeKontrolleri;
        const TXmlOge *Ornek = nullptr;
    };

    void pasiflestir();
    void indeksle(TXmlOge *o, const QStringList &taglar, const QString &yol);
    TListeBagi &listeBagi(TXmlOgeler *liste);
    void yaziHazirla();
    bool yukle(const QString &metin);
    QString semaYolu(const QString &XSDKlasoru) const;
    bool alanDenetle(const TXmlOge *oge, QObject *kontrol, int kayit, int kolon, QString &mesaj);
    bool denetle(const TXmlNesne *nesne, QString &mesaj);

    std::unique_ptr<TVelnaXML> fBelge;
    QStringList fDosyalar;
    QHash<QString, TAdKaydi> fAdlar;
    QHash<const TXmlNesne *, QString> fYollar;
    std::unordered_map<const TXmlOgeler *, std::unique_ptr<TXmlOge>> fOrnekler;
    QHash<const TXmlNesne *, QPointer<QObject>> fKontroller;
    std::unordered_map<const TXmlOgeler *, TListeBagi> fListeler;
    bool fHesaplaniyor = false;
    bool fAktarimYok = false;
    TKayitHatasi fSonHata;
};

} // namespace XsdAdaptor
