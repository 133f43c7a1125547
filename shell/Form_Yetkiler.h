#pragma once

#include <QDialog>
#include <QString>
#include <QVariant>

#include <memory>

class QTreeWidgetItem;
class TVelnaForm;
class TvxVeriBaglantisi;

namespace Yetki {
class TYetkiler;
}

// Start handler of the rights groups list's delete: asks, refuses a group some user has, else deletes the group's
// right values (the caller's delete removes the group).
bool YetkiGrubuSilinebilir(const QString &GrupAdi);

namespace Ui {
class TYetkiGrubuDetay_Sanal;
} // namespace Ui

// The rights-group dialog "YETKİ GRUBU": one row of YON_YETKI_GRUPLARI and the values of every right of the
// catalogue for it (YON_YETKI_DETAYLARI).
class TYetkiGrubuDetay_Sanal : public QDialog
{
    Q_OBJECT
public:
    // The catalogue shown; null: the process-wide one.
    explicit TYetkiGrubuDetay_Sanal(QWidget *parent = nullptr, Yetki::TYetkiler *katalog = nullptr);
    ~TYetkiGrubuDetay_Sanal() override;

    TvxVeriBaglantisi *Veri = nullptr;
    TVelnaForm *VelnaForm = nullptr;
    Ui::TYetkiGrubuDetay_Sanal *ui() const { return fUi.get(); }

    // Runs on every show: name editable only for a new group, the value rows rebuilt from the catalogue and
    // filled with the group's stored values.
    void EkraniHazirla();
    // The value of a right's row (a screen right's five-character text, "1"/"0" for a check box, typed text
    // otherwise); null for a heading or a right without a row.
    QVariant Deger(const QString &YetkiAdi) const;
    void setDeger(const QString &YetkiAdi, const QVariant &deger);
    QTreeWidgetItem *Satir(const QString &YetkiAdi) const;
    bool Tamam();

private:
    void satirlariOlustur();
    void degerleriDoldur(const QString &grup);
    bool kayitBasladi();

    std::unique_ptr<Ui::TYetkiGrubuDetay_Sanal> fUi;
    Yetki::TYetkiler *fKatalog;
};

// Registers the dialog by name with the navigator; the program calls it once at start-up.
void YetkiGrubuDetayiniKaydet();
