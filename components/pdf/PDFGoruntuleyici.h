#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QBuffer;
class QPdfBookmarkModel;
class QPdfDocument;
class QPdfSearchModel;

namespace Ui {
class TPDFGoruntuleyici;
}

// The PDF viewer behind PDFGoster: one document in a modal window, with save, e-mail to the current firm and print.
class TPDFGoruntuleyici : public QDialog
{
    Q_OBJECT
public:
    explicit TPDFGoruntuleyici(QWidget *parent = nullptr);
    ~TPDFGoruntuleyici() override;

    // Takes its own copy of the document, names it and loads it into the view.
    void BelgeyiYukle(const QByteArray &Belge, const QString &BelgeAdi);

    // The viewer's copy of the document handed over; the one "Kaydet" and "E-Posta Gönder" write.
    const QByteArray &Stream() const { return fStream; }
    // The name handed over with its extension changed to ".pdf".
    const QString &DosyaAdi() const { return fDosyaAdi; }
    // The document the view shows (another file after the viewer's own open command).
    QPdfDocument *Belge() const { return fBelge; }

    // The commands of the "Dosya" group.
    void Kaydet();
    void EPostaGonder();
    void Yazdir();
    void DosyaAc();
    void BelgeyiKapat();

    // The page the view shows, from 0; -1 without a document.
    int GecerliSayfa() const;
    void SayfayaGit(int sayfa);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void zoomUygula(qreal oran);
    void durumuGuncelle();
    void aramaSonucunaGit();

    std::unique_ptr<Ui::TPDFGoruntuleyici> fUi;
    QByteArray fStream;
    QString fDosyaAdi;
    QByteArray fGosterilen;
    QBuffer *fGosterilenAygit = nullptr;
    QPdfDocument *fBelge = nullptr;
    QPdfBookmarkModel *fIcindekiler = nullptr;
    QPdfSearchModel *fArama = nullptr;
    int fAramaSirasi = -1;
};

// The e-mail's cover text to the firm of that list name, listing the attachments' file names numbered "1 name",
// with CR LF line ends.
QString PDFEPostaMetni(const QString &FirmaListeAdi, const QStringList &DosyaAdlari);
// The name with its extension changed to ".pdf" ("beyan" and "beyan.PDF" both give "beyan.pdf").
QString PDFDosyaAdi(const QString &BelgeAdi);
