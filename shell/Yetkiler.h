#pragma once

#include "framework/Komutlar.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class TVelnaForm;
class TVelnaProje;

// The rights catalogue: a tree of rights held for the whole process, the values of the user's rights group loaded
// into it. The names live in their own namespace because the navigator already uses TYetkiler for its link flags.
namespace Yetki {

enum TEkranYetkisiDegeri : quint8 { eydYok, eydVar, eydDevral };

struct TEkranYetkiDegerleri
{
    TEkranYetkisiDegeri Erisim = eydDevral, Yeni = eydDevral, Duzenle = eydDevral, Sil = eydDevral, Yazdir = eydDevral;
    // The five fields in order: 0 Erisim .. 4 Yazdir.
    TEkranYetkisiDegeri &Alan(int i);
    bool operator==(const TEkranYetkiDegerleri &) const = default;
};

enum TYetkiEditorTipi : quint8 {
    yetKategori,
    yetEkranYetkisi,
    yetText,
    yetCheckBox,
    yetCurrency,
    yetInteger,
    yetComboBox,
    yetFixedComboBox,
    yetDate
};

class TYetkiOgesi;
class TYetkiler;

class TYetkiListesi
{
public:
    explicit TYetkiListesi(TYetkiOgesi *sahip = nullptr) : fSahip(sahip) {}
    TYetkiListesi(const TYetkiListesi &) = delete;
    TYetkiListesi &operator=(const TYetkiListesi &) = delete;

    int Count() const { return int(fOgeler.size()); }
    TYetkiOgesi *Items(int i) const { return fOgeler.at(size_t(i)).get(); }
    // Null for the top-level list.
    TYetkiOgesi *Sahip() const { return fSahip; }

    TYetkiOgesi *Ekle(const QString &YetkiAdi, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                      const QVariant &DefaultDeger, const QString &ComboIcerigi = QString());
    TYetkiOgesi *Ekle(const QAction *Action, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                      const QVariant &DefaultDeger, const QString &ComboIcerigi = QString());
    void Temizle() { fOgeler.clear(); }

private:
    TYetkiOgesi *fSahip;
    std::vector<std::unique_ptr<TYetkiOgesi>> fOgeler;
};

class TYetkiOgesi
{
public:
    explicit TYetkiOgesi(TYetkiListesi *liste = nullptr);
    TYetkiOgesi(const TYetkiOgesi &) = delete;
    TYetkiOgesi &operator=(const TYetkiOgesi &) = delete;

    QString YetkiAdi() const { return fYetkiAdi; }
    void setYetkiAdi(const QString &a) { fYetkiAdi = a; }
    QString UstYetkiAdi() const { return fUstYetkiAdi; }
    // The assigned value, else the catalogue default.
    QVariant Deger() const { return fDegerAtandi ? fDeger : fDefaultDeger; }
    void setDeger(const QVariant &d)
    {
        fDeger = d;
        fDegerAtandi = true;
    }
    // Back to the catalogue default.
    void DegeriSil()
    {
        fDeger = QVariant();
        fDegerAtandi = false;
    }
    bool DegerAtandi() const { return fDegerAtandi; }
    QVariant DefaultDeger() const { return fDefaultDeger; }
    void setDefaultDeger(const QVariant &d) { fDefaultDeger = d; }
    TYetkiListesi &AltOgeler() { return fAltOgeler; }
    const TYetkiListesi &AltOgeler() const { return fAltOgeler; }
    QString Aciklama() const { return fAciklama; }
    void setAciklama(const QString &a) { fAciklama = a; }
    QStringList &ComboIcerigi() { return fComboIcerigi; }
    TYetkiEditorTipi YetkiTipi() const { return fYetkiTipi; }
    void setYetkiTipi(TYetkiEditorTipi t) { fYetkiTipi = t; }

    // The item that owns this item's list; null at the top.
    TYetkiOgesi *UstYetki() const { return fListe ? fListe->Sahip() : nullptr; }

    TYetkiOgesi *Ekle(const QString &YetkiAdi, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                      const QVariant &DefaultDeger, const QString &ComboIcerigi = QString());
    TYetkiOgesi *Ekle(const QAction *Action, const QString &Aciklama, TYetkiEditorTipi YetkiTipi,
                      const QVariant &DefaultDeger, const QString &ComboIcerigi = QString());
    // Captioned with the command's caption without its accelerator marks.
    TYetkiOgesi *Ekle(const QAction *Action, TYetkiEditorTipi YetkiTipi, const QVariant &DefaultDeger,
                      const QString &ComboIcerigi = QString());

    // Copies name, type, default, the source's current value, description, children and combo list; the
    // assigned flag stays as it is.
    void Assign(const TYetkiOgesi &Source);

    // The five screen-right fields; with UstYetkileriKontrolEt the effective ones (children may open the access,
    // undecided fields come from the ancestors, yes when none decides).
    TEkranYetkiDegerleri EkranYetkiDegerleri(bool UstYetkileriKontrolEt) const;

private:
    friend class TYetkiListesi;
    TYetkiListesi *fListe;
    QString fYetkiAdi;
    QString fUstYetkiAdi;
    QVariant fDeger;
    QVariant fDefaultDeger;
    bool fDegerAtandi = false;
    TYetkiListesi fAltOgeler{this};
    QString fAciklama;
    QStringList fComboIcerigi;
    TYetkiEditorTipi fYetkiTipi = yetEkranYetkisi;
};

class TYetkiler
{
public:
    TYetkiler() = default;
    TYetkiler(const TYetkiler &) = delete;
    TYetkiler &operator=(const TYetkiler &) = delete;

    TYetkiListesi &YetkiListesi() { return fYetkiListesi; }
    const TYetkiListesi &YetkiListesi() const { return fYetkiListesi; }

    // Depth first in list order; the names are compared with A-Z folded to lower case only.
    TYetkiOgesi *YetkiBul(const QString &YetkiAdi) const;
    QString UstYetkiAdi(const QString &YetkiAdi) const;
    // The right's value, else its nearest ancestor's. A value right (any type but a screen right) never takes a
    // screen right's text: above it the search stops, so an unset amount stays null (no limit).
    QVariant YetkiDegeri(const QString &YetkiAdi) const;
    // A yes/no right: true, "1" or "true" is yes, false, "0" or "false" no; anything else (null, the catalogue's
    // "22222") asks the parent heading. No if nobody decides.
    bool YetkiVar(const QString &YetkiAdi) const;
    // An amount right: none when unset (no limit).
    std::optional<double> YetkiTutari(const QString &YetkiAdi) const;

    // Every assigned value cleared back to the catalogue defaults.
    void DegerleriSifirla();
    // Every screen right and yes/no right set to no: what a user without a rights group may do.
    void YetkileriKaldir();
    // Assigns the values stored for the rights group (YON_YETKI_DETAYLARI); names the catalogue lacks are
    // skipped. An empty name assigns nothing.
    void GrupDegerleriniYukle(const QString &YetkiGrubu);

private:
    TYetkiListesi fYetkiListesi{nullptr};
};

// The process-wide tree; created empty at start-up.
extern std::unique_ptr<TYetkiler> GlobalYetkiler;
void YetkileriOlustur();
TYetkiOgesi *YetkiOgesiBul(const QString &YetkiAdi);
// The built-in administrator "yönetici" (Turkish case folded): full rights whatever its rights group says.
bool YerlesikYoneticiMi(const QString &KullaniciKodu);
// The form in which two user codes are the same one: trimmed, in Turkish lower case (İ/i, I/ı).
QString KullaniciKoduKatla(const QString &KullaniciKodu);
// The user's rights into the tree: the administrator keeps the catalogue defaults (every right), a user without a
// rights group gets no right at all, anyone else the values of the group.
void KullaniciYetkileriniYukle(TYetkiler &Yetkiler, const QString &KullaniciKodu, const QString &YetkiGrubu);
// True for a right that does not exist; otherwise whether its effective access is yes.
bool ModulYetkisiVar(const QString &YetkiAdi);

// Builds the catalogue into the tree (the screens of each module come from the navigator's form links).
void YetkiKatalogunuOlustur(TVelnaProje *Proje, TYetkiler &Yetkiler);
void YetkiKatalogunuOlustur();

// Bit n: module n is usable.
extern quint64 KullanilabilirModuller;
bool ModulKullanilabilir(int ModulNo);
// Computes the usable modules from the rights and the selected firm, and shows each link's command only when
// its right allows access.
void KullanilabilirModulleriBelirle(TVelnaProje *Proje);
void KullanilabilirModulleriBelirle();
// Whether a usable module has a right of its own in the tree. The add-on modules without one always count as
// usable, so on their own they never let a user in whose rights group takes every module away.
bool YetkiliModulVar();

// The screen right that decides for the screen: that of its link's command, else "Program_Genel_Yetkisi".
TYetkiOgesi *FormunYetkisi(TVelnaForm *form);
// Whether the effective screen rights allow the command (commands without a right always pass).
bool KomutIzinli(const TEkranYetkiDegerleri &degerler, TKullanilanKomut komut);
// The rights hook of the form controller: refuses with a notice when the user's rights forbid the command.
bool KomutYetkisi(TVelnaForm *form, TKullanilanKomut komut);
// (bound as the controller's hook by shell/Kancalar.h, KomutYetkisiKancasiniBagla)

// A yes/no right value: "1", "true", "-1" or true yes, "0", "false" or false no; none when it does not decide
// (null, "22222").
std::optional<bool> IsaretOku(const QVariant &v);

} // namespace Yetki
