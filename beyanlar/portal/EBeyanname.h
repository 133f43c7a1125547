#pragma once

#include "beyanlar/portal/EBeyanBelgeleri.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class QModelIndex;
class QStandardItemModel;
class QTableView;
class THttpIstemcisi;
class TVelnaForm;
class TTarayiciSayfasi;
namespace Ui {
class TEBeyanname;
}

// General setting of the portal's base address (https in production).
inline constexpr const char *kEBeyannameSunucuAdresiAyari = "ayrEBeyannameSunucuAdresi";
inline constexpr const char *kEBeyannameVarsayilanSunucuAdresi = "https://ebeyanname.gib.gov.tr";
// The base address without a closing "/".
QString EBeyannameSunucuAdresi();
// The folders of the downloaded documents: the e-declaration folder and the e-archive folder (by firm).
QString EBeyannameKlasorKoku(bool FirmayaGore);
// The screen's one setting, per user.
bool FirmayaGoreArsivleOku();
void FirmayaGoreArsivleYaz(bool Deger);

// "E BEYANNAME SİSTEMİ": the tax administration's e-declaration portal in an embedded browser, driven for the
// accountant: login with one user name and two passwords, the packet-upload form for a packet just built, the
// logout, and the declarations and accruals of the pages shown, downloaded into the archive folders.
class TEBeyanname : public QWidget
{
    Q_OBJECT
public:
    // The grids' columns.
    enum TKolon : quint8 {
        kSiraNo,
        kYazdir,
        kBeyanTuru,
        kDonem,
        kUnvan,
        kVergiDairesi,
        kTCKimlik,
        kDurum,
        kIndirilmeDurumu,
        kKod,
        kDosyaAdi,
        kArsivden,
        kGizliBeyanKodu,
        kKolonSayisi
    };

    explicit TEBeyanname(QWidget *sahip = nullptr);
    ~TEBeyanname() override;

    TVelnaForm *VelnaForm1 = nullptr;

    // Logs in to the portal; with a packet path, then opens the portal's packet-upload form for it.
    void Baglan(const QString &GonderilecekDosyaAdi = QString());
    // Logs out: by the page's own script when ScriptKullan and a session is open, else by a posted request.
    // True when a logout was sent.
    bool GuvenliCikis(bool ScriptKullan);
    // True when the page shown is a logged-in portal page.
    bool OturumAcilmis();
    bool TokenVar() const { return !TOKEN.isEmpty(); }
    const QString &GonderilecekDosyaAdi() const { return fGonderilecekDosyaAdi; }

    TTarayiciSayfasi *Sayfa() const { return fSayfa; }
    QStandardItemModel *BeyannameModeli() const { return fBeyannameler; }
    QStandardItemModel *TahakkukModeli() const { return fTahakkuklar; }
    const TEBeyanBelgeleri &Belgeler() const { return EBeyanBelgeleri; }
    bool FirmayaGore() const;
    void setFirmayaGore(bool Deger);
    bool OtomatikIndir() const;
    // True while a download of that grid runs.
    bool IndirmeSuruyor() const { return fBeyanIndiriliyor || fTahakkukIndiriliyor; }

    void IndirmeListesiOlustur();
    void BeyannameleriIndir();
    void TahakkuklariIndir();
    void IndirilenlerKlasorunuBosalt();
    void IndirmeleriDurdur();
    void IndirmeyeDevamEt();
    bool BeyannameIndirmeyiBaslat(int Satir);
    bool TahakkukIndirmeyiBaslat(int Satir);
    void SiradakiBeyannameyiIndir(bool F);
    void SiradakiTahakkukuIndir(bool F);
    // The marked rows' existing files of the active grid, in display order.
    QStringList YazdirilacakDosyalar() const;
    void Yazdir();
    void ArsivKlasoruAc();

private:
    void sayfaYuklendi(bool basarili);
    void izle();
    void belgeleriEkle(bool beyanname);
    bool indirmeyiBaslat(bool beyanname, int satir);
    void siradakiniIndir(bool beyanname, bool F, bool zincir);
    void satirDurumu(QStandardItemModel *m, int satir, const QString &durum);
    void baglanDugmeleri(bool baglanAcik);
    void izgarayiKur(QTableView *g, QStandardItemModel *m, bool beyanname);
    void izgaraMenusu(QTableView *g, bool beyanname, const QPoint &nokta);
    void isaretle(QTableView *g, bool sadeceSecilenler, bool deger);
    void yenidenIndir(QTableView *g, bool beyanname);
    QString odakDosyasi(QTableView *g) const;
    QString sayfadakiToken();
    bool izgaraSekmesiAcik() const;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

    std::unique_ptr<Ui::TEBeyanname> ui;
    TTarayiciSayfasi *fSayfa = nullptr;
    QStandardItemModel *fBeyannameler = nullptr;
    QStandardItemModel *fTahakkuklar = nullptr;
    std::unique_ptr<THttpIstemcisi> fBeyanIndirici, fTahakkukIndirici;
    QTimer fIzleme;

    // The session token: kept in memory only.
    QString TOKEN;
    bool IndirmeDurdu = true;
    QString fGonderilecekDosyaAdi;
    quint32 SonElementSayisi = 0;
    bool ListeHazirlaniyor = false;
    int IndirilenBeyannameSatiri = -1;
    int IndirilenTahakkukSatiri = -1;
    bool fBeyanIndiriliyor = false, fTahakkukIndiriliyor = false;
    TEBeyanBelgeleri EBeyanBelgeleri;
};

// The open assistant screen; opened through the navigator first when it is not open. Null without a navigator.
TEBeyanname *EBeyannameFormu();

// Opens the current firm's archive folder of downloaded documents; needs no screen.
void EBeyanArsivKlasorunuAc();

// Prints PDF files on a printer chosen once in the print dialog; nothing when the dialog is cancelled.
class TWindowstanYazdir_Sanal
{
public:
    void Execute(const QStringList &Dosyalar);
    QStringList fDokumanListesi;
};
TWindowstanYazdir_Sanal *PdfYazdirmaDialogu();

// Registers the screen's class by name for the navigator; harmless to call again.
void EBeyannameSinifiniKaydet();
