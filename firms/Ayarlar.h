#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace Ui {
class TAyarlar_Sanal;
}

// The settings screen: one grid of settings rows per kind of YON_AYARLAR (personal of the logged-in user,
// general of the data folder, of the current firm and year), the screen-fit switch of the user's session
// settings, and the shared passwords of the office (GNL_ORTAK_PAROLALAR, stored sealed). It opens inside the
// backstage page "Seçenekler" or as a modal dialog.

enum TAyarSekmesi { aySekmeYok = -1, ayKisisel, ayGenel, ayFirma, ayOrtakParolalar };

// The rights of the logged-in user and the main window's notice after a save are FirmaEkranlariServisleri()'s.

class TAyarlar_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TAyarlar_Sanal(QWidget *ebeveyn = nullptr);
    ~TAyarlar_Sanal() override;

    // With UygulamaMenusunden the screen fills MenuSayfasi (the backstage page) without a frame and is shown;
    // otherwise it runs as a modal dialog. The given tab is selected first. True when shown in the page, or when
    // the dialog ended with a successful save.
    bool Execute(bool UygulamaMenusunden, TAyarSekmesi AyarSekmesi = aySekmeYok, QWidget *MenuSayfasi = nullptr);
    // The tabs that apply: personal and general while the database is connected, the firm tab while a firm is
    // selected, the shared passwords while connected; then the given tab (the personal one when none).
    void SayfaSec(TAyarSekmesi AyarSekmesi = aySekmeYok);
    void Kapat() {}

    // Reads every setting and the shared passwords into the editors.
    void Yukle();
    // Saves one kind (0, 1 or 2); false with a message when a value is refused or the database fails, nothing
    // of that kind being changed then.
    bool AyarlariKaydet(quint8 AyarTuru);
    bool OrtakParolalariKaydet();
    // Every kind that shows and the shared passwords; false at the first refusal.
    bool Kaydet();

    QTableWidget *AyarIzgarasi(quint8 AyarTuru) const;
    // The editor of a settings row by its code; null when no grid holds it.
    QWidget *AyarEditoru(const QString &AyarKodu) const;
    QCheckBox *EkranaSigdir() const;
    QLineEdit *OrtakParolaEditoru(const QString &AlanAdi) const;
    bool SekmeGorunur(TAyarSekmesi AyarSekmesi) const;
    TAyarSekmesi AktifSekme() const;
    // Inside the backstage page Esc ends nothing.
    void reject() override;

private:
    struct TParolaAlani
    {
        QString Alan;
        QLineEdit *Editor = nullptr;
        bool Gizli = false;
        // A sealed value this machine's key does not open: kept as stored unless something new is typed.
        QString AcilamayanDeger;
    };

    void izgaralariKur();
    void sayfayaYerles();
    void parolaAlanlariniKur();
    bool dogrula(quint8 AyarTuru, QList<std::pair<QString, QVariant>> &satirlar);
    void geriBildirimDegiskenleriniAta();
    QVariant editorDegeri(int izgara, int satir) const;
    void editorDegeriAta(int izgara, int satir, const QVariant &deger);

    std::unique_ptr<Ui::TAyarlar_Sanal> ui;
    QList<TParolaAlani> fParolalar;
    int fOrtakParolaID = -1;
    QPointer<QWidget> fMenuSayfasi;
};

// The one settings screen, created on first use.
TAyarlar_Sanal *AyarlarFormunuAl();
