#pragma once

#include "declarations/baglama/ListeBaglantisi.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class TAkilliAlan;
class TVelnaXGrid;

// A list in the editable grid of the worksheets (components/izgara): a column belongs to the member whose name its
// description's TagStr holds (compared without regard to case); every row below the fixed ones that holds a text
// in such a column is an item, in row order. The cells hold texts as the grid's smart field shows them: amounts in
// the program's number format with the type's fraction digits, dates as the short date. Each member's column edits
// its cells within the element's facets: the length, the decimals and the kind of the smart field.
class TIzgaraListesi : public TListeBaglantisi
{
public:
    TIzgaraListesi(TXmlOgeler *liste, TVelnaXGrid *izgara);
    ~TIzgaraListesi() override;

    QWidget *Izgara() const override;

    // The cell text of an element's value and the value of a cell text, by the element's kind.
    static QString HucreMetni(const TXmlOge &uye);
    static QVariant MetindenDeger(const TXmlOge &uye, const QString &metin);

protected:
    int Kolon(const QString &uyeAdi) const override;
    int KayitSayisi() const override;
    int KayitEkle() override;
    void Bosalt() override;
    bool KayitBos(int kayit) const override;
    void DuzenlemeyiKaydet() override;
    QVariant HucreDegeri(int kayit, int kolon, const TXmlOge &uye) const override;
    void HucreYaz(int kayit, int kolon, const TXmlOge &uye) override;
    QString KolonBasligi(int kolon) const override;
    void KolonGorunur(int kolon, bool gorunur) override;
    void KolonAyarla(int kolon, const QString &uyeAdi, const TXmlOge &uye) override;
    void HucreyeOdaklan(int kayit, int kolon) override;
    void GuncellemeBasla() override;
    void GuncellemeBitir() override;

private:
    // The member columns.
    std::vector<int> kolonlar() const;
    bool satirBos(int satir) const;
    void editorSec(TVelnaXGrid *izgara, int sutun, int satir, TAkilliAlan *&editor);

    QPointer<TVelnaXGrid> fIzgara;
    // The rows of the items as counted last.
    mutable std::vector<int> fSatirlar;
    int fSonrakiSatir = 0;
    // The column set-ups: a standalone item of the list's class per column, whose member gives the facets.
    struct TKolonAyari
    {
        std::unique_ptr<TXmlOge> Oge;
        const TXmlOge *Uye = nullptr;
    };
    QHash<int, std::shared_ptr<TKolonAyari>> fAyarlar;
    std::function<void(TVelnaXGrid *, int, int, TAkilliAlan *&)> fOncekiSecici;
    bool fSeciciKuruldu = false;
};
