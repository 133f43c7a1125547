#pragma once
// The controls of the schema-driven adaptor: the program's editors read and written through their typed value
// (the smart field's "deger": Currency for an amount, QDate, text), check boxes and combo boxes by their state,
// and the editable grid of the worksheets (components/izgara) as a grid of records whose columns carry, in their
// TagStr, the control name of the field they show. The facets limit the editors and the grid's column editors
// alike; typing into a bound editor or a grid cell asks the adaptor for a recompute, a written value does not.

#include "common/Currency.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QWidget;
class TAkilliAlan;
class TVelnaXGrid;

class TXsdKontrolErisimi : public XsdAdaptor::TKontrolErisimi
{
public:
    TXsdKontrolErisimi();
    ~TXsdKontrolErisimi() override;

    QVariant DegerOku(const QObject *kontrol) const override;
    void DegerYaz(QObject *kontrol, const QVariant &deger) override;
    void Ayarla(QObject *kontrol, int kolon, const TXmlOge &oge, XsdAdaptor::TVelnaXmlAdaptor *adaptor) override;
    void Goster(QObject *kontrol, int kolon, bool gorunur) override;
    QString Baslik(const QObject *kontrol, int kolon, const TXmlOge &oge) const override;
    void Odaklan(QObject *kontrol, int kayit, int kolon) override;
    void UyariGoster(const QString &mesaj) override;

    bool IzgaraMi(const QObject *kontrol) const override;
    QStringList KolonAdlari(const QObject *izgara) const override;
    int KayitSayisi(const QObject *izgara) const override;
    QVariant HucreDegeri(const QObject *izgara, int kayit, int kolon, const TXmlOge &oge) const override;
    void HucreYaz(QObject *izgara, int kayit, int kolon, const QVariant &deger,
                  const TXmlOge &oge) override;
    int KayitEkle(QObject *izgara) override;
    void Bosalt(QObject *izgara) override;
    void DuzenlemeyiKaydet(QObject *izgara) override;
    void BosKayitlariSil(QObject *izgara) override;

    // The kinds of value a cell holds, by the element's type.
    enum class TCins { Metin, Ondalik, Tamsayi, Tarih };
    static TCins Cinsi(const TXmlOge &oge);
    // A value as the grid's cell shows it, and a cell's text as the value.
    static QString HucreMetni(TCins cins, int ondalik, const QVariant &deger);
    static QVariant MetindenDeger(TCins cins, const QString &metin);

    // Helpers of the screens, kept here beside the grid and the smart field: the grid's cell of the column in its
    // first record focused; an amount written into a shown field (a hidden one cleared); a field's amount, 0 when
    // it holds none.
    static void IlkKayittaOdaklan(TVelnaXGrid *izgara, int kolon);
    static void TutarYaz(TAkilliAlan *alan, Currency deger);
    static Currency Tutar(TAkilliAlan *alan);

private:
    // What a column's editor takes from its field; copied, since the tree is built anew on every activation.
    struct TKolonAyari
    {
        TCins Cins = TCins::Metin;
        int Ondalik = 0;
        int Uzunluk = 0;
    };
    struct TIzgaraDurumu
    {
        // shared with the grid's editor choice, which may outlive this access
        std::shared_ptr<QHash<int, TKolonAyari>> Kolonlar = std::make_shared<QHash<int, TKolonAyari>>();
        // The rows of the records as counted last.
        std::vector<int> Satirlar;
        // the field columns in order, kept with Kolonlar
        std::vector<int> UyeKolonlari;
        int SonrakiSatir = -1;
        bool Kuruldu = false;
    };
    TIzgaraDurumu &durum(const QObject *izgara) const;
    const std::vector<int> &uyeKolonlari(const TVelnaXGrid *g) const;
    bool satirBos(const TVelnaXGrid *g, int satir) const;
    int satir(const TVelnaXGrid *g, int kayit) const;

    mutable QHash<const QObject *, TIzgaraDurumu> fIzgaralar;
    // the context of the grids' destroyed connections: they end with this access
    std::unique_ptr<QObject> fBaglam;
};
