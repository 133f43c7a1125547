#pragma once

// The attachment panel a detail screen embeds: the files attached to its record, added from a file dialog or
// dropped from the desktop, opened, saved elsewhere and removed; the changes are written when the host saves.

#include "office/belge/EkDosyalari.h"

#include <QUuid>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TDosyaYonetimi : public QWidget
{
    Q_OBJECT
public:
    explicit TDosyaYonetimi(QWidget *parent = nullptr);
    ~TDosyaYonetimi() override;

    // Shows the attachments of an owner; the host calls it once its record is loaded (the empty GUID for a new one).
    void Ac(const QUuid &GUID, int Tur = 0);
    // Empty when the host may save; otherwise the message naming the source files that are gone. The host checks
    // it before it writes its own record, and refuses its save with it.
    QString KaydetmeEngeli() const;
    // Writes the pending changes under the saved owner's GUID; false with the message shown.
    bool Kaydet(const QUuid &GUID);

    // "Ekle" with the files already chosen, as the file dialog and a drop give them: the rows added.
    int DosyalariEkle(const QStringList &Yollar);
    // The commands on the focused row.
    void Ekle();
    void Sil();
    void Bul();
    void SeciliyiAc();
    void FarkliKaydet();

    const TEkDosyalari &Veriler() const { return fVeriler; }
    int OdaktakiSira() const;
    void SatiriSec(int Sira);

    QTreeWidget *grDosyalar = nullptr;
    QPushButton *btnEkle = nullptr, *btnSil = nullptr, *btnBul = nullptr, *btnAc = nullptr, *btnFarkliKaydet = nullptr;
    QLineEdit *edBul = nullptr;
    QLabel *lblAdet = nullptr;

Q_SIGNALS:
    // A row added or removed: the host has something to save.
    void Degisti();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void listele();
    void dugmeleriGuncelle();

    TEkDosyalari fVeriler;
};

// Opens a file as "Aç" of the documents does: a PDF in the program's viewer, a file the desktop would run only after
// the user has agreed, anything else with its application. The bytes are read from the path.
void BelgeDosyasiniAc(const QString &Yol, const QString &GorunenAd = QString());
