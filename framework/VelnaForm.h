#pragma once

#include "framework/Islem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

#include <QWidget>

// The form controller: one per screen, a child object of the screen's form. The screen's code is the set of
// handlers it assigns to the controller's operations (Islemler->Kayit->OnGerceklestir = ...) and events
// (Olaylar->OnFirmaDegisti = ...).

using TIpucuProc = std::function<void(const QString &IpucuKomutu)>;
using TRaporBasladiProc = std::function<void(QObject *Sender, bool &Onay)>;

class TOlaylar : public QObject
{
    Q_OBJECT
public:
    explicit TOlaylar(QObject *sahip) : QObject(sahip) {}
    TOlayProc OnFirmaDegisti, OnDonemDegisti, OnSubeListesiDegisti, OnYilDegisti, OnYazarKasaDegisti, OnPersonelDegisti,
        OnRaporSablonuDegisti, OnRaporuHazirla, OnTaksitlendir, OnGuvenlik, OnDilDegisti, OnAyarlarDegisti;
    TRaporBasladiProc OnRaporBasladi;
    TIpucuProc OnIpucu;
};

enum TVelnaFormOlayDegisiklikTepkisi : quint8 { todtIslemYapma, todtDegisti, todtDegisiklikBitti };

class TOlaylardaDegisiklikKontrolu : public QObject
{
    Q_OBJECT
public:
    explicit TOlaylardaDegisiklikKontrolu(QObject *sahip) : QObject(sahip) {}
    TVelnaFormOlayDegisiklikTepkisi FirmaDegisti = todtIslemYapma, DonemDegisti = todtIslemYapma,
                                    SubeListesiDegisti = todtIslemYapma, YilDegisti = todtIslemYapma,
                                    YazarKasaDegisti = todtIslemYapma, PersonelDegisti = todtIslemYapma,
                                    RaporSablonuDegisti = todtIslemYapma, RaporBasladi = todtIslemYapma,
                                    RaporuHazirla = todtIslemYapma, Taksitlendir = todtIslemYapma,
                                    Guvenlik = todtIslemYapma, Ipucu = todtIslemYapma, AyarlarDegisti = todtIslemYapma;
};

struct TOtomatikHazirla
{
    bool FirmaDegisti = false;
    bool DonemDegisti = false;
    bool PersonelDegisti = false;
    bool YazarKasaDegisti = false;
};

// Master switch of automatic Prepare; the main window sets it from the user's setting.
extern bool OtomatikHazirlaAcik;

class TVelnaForm;
// Before every command of a controller runs, from any button, key or menu, FrameworkServisleri().KomutYetkisiVarMi
// is asked: the user's rights decide.

enum TVelnaFormTipi : quint8 { tftNormal, tftCalismaEkrani, tftUsteAcilanEkran, tftUsteAcilanBanner };

enum TNesneBalonPozisyonu : quint8 { nbpOrta, nbpSolOrta, nbpSagOrta, nbpUstOrta, nbpAltOrta };

// A hint balloon of the screen, opened by a link of its quick help.
struct TVelnaFormIpucu
{
    QString Baglanti;
    QString Baslik;
    QStringList Ipucu;
    bool ModalForm = false;
    QPointer<QWidget> Kontrol;
    TNesneBalonPozisyonu BalonPozisyonu = nbpOrta;
    int KoordinatX = 0;
    int KoordinatY = 0;
};
using TVelnaFormIpuclari = QList<TVelnaFormIpucu>;

class TPelorinForm;

class TVelnaForm : public QObject
{
    Q_OBJECT
public:
    // The owner is the screen's form; the controller adds it to the application's form list.
    explicit TVelnaForm(QWidget *form);
    ~TVelnaForm() override;

    QWidget *Form() const { return fForm; }

    // The form's window title; without a form "<Form bulunamadı !>" and writing tells "Hata : Form bulunamadı !".
    QString FormBasligi() const;
    void setFormBasligi(const QString &deger);

    TIslemler *Islemler() const { return fIslemler; }
    TOlaylar *Olaylar() const { return fOlaylar; }
    TOlaylardaDegisiklikKontrolu *OlaylardaDegisiklikKontrolu() const { return fDegisiklikKontrolu; }
    TOtomatikHazirla OtomatikHazirla;

    // Writing restyles the form through its window flags: a work screen loses its frame, a pop-up screen becomes
    // a dialog and a pop-up banner a frameless dialog, both centred on the main window (UygulamaAnaFormu, else
    // the screen) now and whenever shown; every kind but tftNormal sets the form's "KeyPreview" property.
    TVelnaFormTipi FormTipi() const { return fFormTipi; }
    void setFormTipi(TVelnaFormTipi deger);

    // Quick help (rich text lines) and hint balloons.
    QStringList HizliYardim;
    bool IpucuOtomatikYukle = true;
    TVelnaFormIpuclari Ipuclari;

    QString KayitGunluguIslemCinsi() const;
    void setKayitGunluguIslemCinsi(const QString &deger);

    // The screen's main data source (stored only).
    QPointer<QObject> VeriBaglantisi;

    // A control of the screen the main window shows in its special panel while the screen is active; setting it
    // hides it on the screen.
    QWidget *OzelPanel() const { return fOzelPanel; }
    void setOzelPanel(QWidget *deger);

    bool EkranDegisiklikKontrolu = false;

    // Unsaved-change state: reading compares a fresh snapshot, writing false stores one. The snapshot joins, in
    // child order, check and radio buttons as "0"/"1", memos' full text, line edits', combo boxes' and spin
    // boxes' text and any other widget's "text" property (each at most 255 characters); other widgets give what
    // they hold; an excepted widget gives nothing.
    bool Degistirildi() const;
    void setDegistirildi(bool deger);

    QString RaporSablonu;
    QString DefaultRaporSablonu() const { return fDefaultRaporSablonu; }
    void setDefaultRaporSablonu(const QString &deger);
    int KayitID = 0;

    QPointer<QWidget> SonAktifKontrol;
    // Containers left out of the change watch, with everything they hold.
    QList<QPointer<QObject>> DegisiklikKontrolundeIstisnalar;

    // The screen's own create and show code; the controller runs it after its own work. The show handler runs on
    // every non-spontaneous QEvent::Show of the form: pending notices (firm, employee, cash register, then a
    // branch list or settings change that came while hidden), the quick help, then OnShow.
    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    // Takes the first snapshot and runs OnCreate, once. The navigator calls it after creating a screen;
    // a screen made elsewhere calls it at the end of its constructor.
    void FormOlustur();

    // Commands: start the operation of the same name (a base form's own implementation first).
    void Yeni();
    void Hazirla();
    void Kayit();
    void FarkliKayit();
    void Sil();
    void TumunuSil();
    void Yazdir();
    void Gonder();
    void InterneteGonder();
    void OnIzleme();
    void Detaylar();
    void Entegre();
    void EntegreAyarlari();
    void Oranlar();
    void Bul();
    void SonrakiniBul();
    void Kapat();
    void Ekle();
    void Duzenle();
    void Cikart();
    void Taksitlendir();
    void Guvenlik();
    void DovizKuru();
    void Dosyalar();
    void Baslat();
    void DisaAktar();
    void IceAktar();
    void Kopyala();
    void Yapistir();
    void Kes();
    void Ac();
    void OturumAc();
    void OturumKapat();
    void Sorgula();
    // The command of a kind (kkDovizKuruAl runs DovizKuru).
    void KomutCalistir(TKullanilanKomut komut);

    // Context notices (delivery rules: at once when showing, else pending for firm, employee, cash register,
    // branch list and settings).
    void FirmaDegisti();
    void DonemDegisti();
    void YilDegisti();
    void PersonelDegisti();
    void YazarKasaDegisti();
    void SubeListesiDegisti();
    void AyarlarDegisti();
    void RaporSablonuDegisti();
    void RaporuHazirla();

    TKullanilanKomutlar KullanilanKomutlar() const;
    TKullanilanKomutlar GorunenKomutlar() const;
    bool KomutGizli(int komut) const;

    void AlanlariBosalt();
    // Empties the grids of the form (not those of a nested widget holding its own controller): a view over a
    // QStandardItemModel, or over a model with an invokable Bosalt() or clear() (through proxy models), loses
    // its rows; views over other models are left alone.
    void GridleriBosalt();

    // Quick help into the navigator's help panel; a clicked help link.
    void IpucuYukle();
    void IpucuTiklandi(const QString &Baglanti);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    TKullanilanKomutlar KomutKumesi(bool sadeceGorunenler) const;
    void Gosterildiginde();
    // The change-watch text of the form; what was built stays in metin when reading a control raises.
    void DegisiklikMetniOlustur(QString &metin) const;
    void KapMetni(QWidget *kap, QString &metin) const;
    bool DegisiklikIstisnasi(const QObject *nesne) const;
    void AltNesneleriAdlandir();
    void FormTipiniUygula();
    void AnaFormaOrtala();
    // Runs the base form's own command first when it lists it, then the operation.
    void KomutuBaslat(TKullanilanKomut komut, void (TPelorinForm::*temelKomut)() = nullptr);
    // A notice: delivered or kept pending, then its reaction and the automatic Prepare.
    void BildirimAl(int bildirim);
    void BildirimiTeslimEt(int bildirim);
    void TepkiUygula(TVelnaFormOlayDegisiklikTepkisi tepki);
    bool Gosteriliyor() const;

    QPointer<QWidget> fForm;
    TIslemler *fIslemler = nullptr;
    TOlaylar *fOlaylar = nullptr;
    TOlaylardaDegisiklikKontrolu *fDegisiklikKontrolu = nullptr;
    TVelnaFormTipi fFormTipi = tftNormal;
    QString fKayitGunluguIslemCinsi;
    QPointer<QWidget> fOzelPanel;
    QString fDefaultRaporSablonu;
    bool fDefaultAlindi = false;
    bool fOlusturuldu = false;
    bool fDegistirildi = false;
    QString fDegisiklikGoruntusu;
    bool fBekleyenFirma = false, fBekleyenPersonel = false, fBekleyenAyarlar = false, fBekleyenSubeListesi = false,
         fBekleyenYazarKasa = false;
};

// The first controller among the form's children; null for none.
TVelnaForm *FormunVelnaFormu(QWidget *form);
// The controller "VelnaForm1" of a work screen, with its title and its journal kind.
TVelnaForm *CalismaEkraniDenetcisi(QWidget *form, const QString &Baslik, const QString &KayitGunluguIslemCinsi);
