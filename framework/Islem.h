#pragma once

#include "database/KayitGunlugu.h"
#include "framework/Komutlar.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

#include <QAction>
#include <QWidget>
class TIslemler;
class TVelnaForm;

// An operation: one command of a screen, run in three steps on the user-interface thread (start may veto,
// perform, finish), with progress, cancel, failure reporting and the activity-log record.

using TOlayProc = std::function<void()>;
using TBaslaKomutProc = std::function<void(bool &Onay)>;
using TKayitGunluguProc = std::function<void(TKayitGunluguBilgisi &KayitBilgisi, bool &Onay)>;

enum TIslemOzelligi : quint8 { ioAnimasyon, ioDurum, ioIlerleme, ioIptal, ioKumSaati, ioSonuc };
using TIslemOzellikleri = quint8; // bit n = TIslemOzelligi n
constexpr TIslemOzellikleri IslemOzelligi(TIslemOzelligi o)
{
    return TIslemOzellikleri(1u << o);
}

// Reaction of the screen's unsaved-change state after a run.
enum TVelnaFormDegisiklikTepkisi : quint8 { tdtIslemYapma, tdtUyari, tdtDegisti, tdtDegisiklikBitti };
enum TAktifIslemEvent : quint8 { ieYok, ieBasladi, ieGerceklestir, ieBitti };

// The command of a special operation: it belongs to no command of the operation bar.
constexpr TKullanilanKomut kkKomutYok = TKullanilanKomut(-1);

class TIslem : public QObject
{
    Q_OBJECT
public:
    // The kind is given by the command; the object name is the kind's name ("Kayit") inside an operation list.
    TIslem(TKullanilanKomut komut, QObject *sahip);
    ~TIslem() override;

    TKullanilanKomut Komut() const { return fKomut; }

    // Caption; the kind's standard caption when empty.
    QString Aciklama() const;
    void setAciklama(const QString &deger) { fAciklama = deger; }

    TIslemOzellikleri Ozellikler = 0;
    bool ProcessMessages = false;
    bool SQLThread = false;
    bool FormuKilitle = false;
    QPointer<QWidget> UzerineGit;
    // Only New, Save and Save As default to something else than tdtIslemYapma.
    TVelnaFormDegisiklikTepkisi Degisiklik = tdtIslemYapma;

    TBaslaKomutProc OnBasla;
    TOlayProc OnGerceklestir;
    TOlayProc OnSonlandir;
    TKayitGunluguProc OnKayitGunlugu;

    // Hidden: not offered in the operation bar even when used.
    bool AksiyonGizle = false;

    // Runs the three steps. A handler or hook that raises through it (start, finish, a non-standard exception
    // of perform) leaves nothing taken: the form is enabled, the busy entry and the worker-thread counter are
    // given back and the operation is no longer running.
    void Baslat();
    void Ilerle(const QString &Aciklama, bool HemenUygula, double Pozisyon);
    void Ilerle(const QString &Aciklama, bool HemenUygula) { Ilerle(Aciklama, HemenUygula, -1); }
    void Ilerle(const QString &Aciklama) { Ilerle(Aciklama, true, -1); }
    void Ilerle() { Ilerle(QString(), false, -1); }
    double IlerlemeSayisi() const { return fIlerlemeSayisi; }
    void setIlerlemeSayisi(double deger);
    void Iptal();

    bool Kullanildi() const;
    bool Gorunur() const;
    TIslemler *Islemler() const;
    TVelnaForm *VelnaForm() const;
    QWidget *GetForm() const;
    void SetForm(QWidget *form) { fForm = form; }

    TAktifIslemEvent AktifEvent() const { return fAktifEvent; }
    bool Onay() const { return fOnay; }
    bool DevamEdiyor() const { return fDevamEdiyor; }
    bool Hata = false;
    bool Tamamlandi = false;
    TKayitGunluguBilgisi KayitGunlugu;
    QPointer<QWidget> SonControl;

protected:
    // A special operation: no command, no standard caption.
    explicit TIslem(QObject *sahip);
    // A special operation keeps the journal Operasyon the screen set.
    virtual bool OzelIslemMi() const { return false; }

private:
    friend class TIslemCalismaKorumasi;
    void GerceklestirmeAdimi();
    void BitirmeAdimi();
    void FormuVeKumSaatiniBirak();
    void DegisiklikGunluguAdimi();
    void ReddiBitir();
    // Undoes what the run still holds (form lock, busy entry, thread counter, running state); the normal path
    // has released each already, so this only matters when a handler or hook raised.
    void CalismayiSerbestBirak();

    TKullanilanKomut fKomut;
    QString fAciklama;
    QPointer<QWidget> fForm;
    double fIlerlemeSayisi = 100;
    qint64 fOncekiZaman = 0;
    TAktifIslemEvent fAktifEvent = ieYok;
    bool fOnay = false;
    bool fDevamEdiyor = false;
    bool fOnaylandi = false;
    // What this run holds until its finish step gives it back.
    bool fFormKilitli = false;
    bool fKumSaatiAcik = false;
    bool fThreadArtirildi = false;
};

// A screen-specific operation placed on the form by the screen, started from its action.
class TOzelIslem : public TIslem
{
    Q_OBJECT
public:
    explicit TOzelIslem(QObject *sahip);
    QPointer<QAction> Aksiyon;

protected:
    bool OzelIslemMi() const override { return true; }
};

// One operation of every kind, owned, reachable by name (Islemler->Kayit) and by command.
class TIslemler : public QObject
{
    Q_OBJECT
public:
    explicit TIslemler(QObject *sahip);
    TIslem *Islem(TKullanilanKomut komut) const { return fIslemler[komut]; }
    void SetForm(QWidget *form);

    TIslem *Yeni, *Hazirla, *Kayit, *FarkliKayit, *Ekle, *Duzenle, *Cikart, *Sil, *TumunuSil, *Yazdir, *Gonder,
        *InterneteGonder, *OnIzleme, *Detaylar, *Dosyalar, *DovizKuru, *Entegre, *EntegreAyarlari, *Oranlar, *Bul,
        *SonrakiniBul, *Kapat, *Taksitlendir, *Guvenlik, *Baslat, *DisaAktar, *IceAktar, *Kopyala, *Yapistir, *Kes, *Ac,
        *OturumAc, *OturumKapat, *Sorgula;

private:
    TIslem *fIslemler[KomutSayisi];
};

// The main window's hooks of an operation (its start, end, progress, activity-log row and continuable error) and
// the editor check of the start step are FrameworkServisleri()'s; each is called only when set. The editor asked
// is the one the user sees: the spin box or combo box of a focused inner line edit.

// Least milliseconds between two throttled progress reports; negative turns the throttle off.
extern int IlerlemeAraligi;
// The operation whose run is in progress.
extern QPointer<TIslem> AktifIslem;

// Progress of the running operation, for perform handlers.
double IslemIlerlemeSayisiAta(double toplam);
void IslemIlerlet(const QString &metin, int adim, double pozisyon);
// A running operation that was not cancelled.
bool IslemDevamEdiyor();

// While one lives, the running operation itself asks the main window for a choice (a person to work on), so the
// main window's pickers open although an operation runs; they stay shut to every other caller meanwhile.
class TIslemIciSecim
{
public:
    TIslemIciSecim();
    ~TIslemIciSecim();
    TIslemIciSecim(const TIslemIciSecim &) = delete;
    TIslemIciSecim &operator=(const TIslemIciSecim &) = delete;
};
// A running operation that did not ask for the choice itself.
bool SecimIslemeKapali();
