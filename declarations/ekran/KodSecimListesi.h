#pragma once
// "KOD SEÇİM LİSTESİ": one code table of the declarations, narrowed by a search of words, giving back the chosen
// row's code, description and rate; or a code looked up without showing the dialog. The table comes from the
// declaration's code file of the version ("ebyn/<code>_<version>_Kodlar.xml"); a missing file is named in a
// message and leaves the list empty.

#include <QDialog>
#include <QString>

#include <memory>

class QSortFilterProxyModel;
class QStandardItemModel;
namespace Ui {
class TKodSecimListesi_Sanal;
}

enum TListeTuru {
    KDV2_kismiTevkifatIslemTurleri,
    KDV2_tamTevkifatIslemTurleri,
    KDV2_tevkifatOranlari,
    KDV2_Oranlar,
    GGECICI_indirimler,
    GGECICI_Istisnalar,
    KDV1_kismiTevkifatUygulananIslemTurleri
};

class TKodSecimListesi_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKodSecimListesi_Sanal(QWidget *parent = nullptr);
    ~TKodSecimListesi_Sanal() override;

    bool Execute(TListeTuru ListeTuru, int XMLVersion, const QString &Aranan = QString());
    void Liste(TListeTuru ListeTuru, int XMLVersiyon);
    // The search of the box: every word in the description, or every word in the code.
    void Ara(const QString &metin);
    int GorunenSatirSayisi() const;

    QString Kod, Aciklama, Oran;
    Ui::TKodSecimListesi_Sanal *ui = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void mdTamamBasildi();
    void mdIptalBasildi();
    QStandardItemModel *fModel = nullptr;
    QSortFilterProxyModel *fSuzgec = nullptr;
};
