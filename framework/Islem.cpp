/*
 * Runs a screen command from start to finish on the calling thread. Baslat checks the focused
 * editor, asks about unsaved changes and lets OnBasla veto; GerceklestirmeAdimi then calls the
 * perform handler, and BitirmeAdimi gives back what was taken and journals a completed run.
 * Refused runs reach BitirmeAdimi as well, through ReddiBitir. AktifIslem tells the free progress
 * functions which operation to report on, while the per-run flags record what is held, so that
 * each release happens once. Ilerle pumps the event loop, which is how a cancel or a second start
 * can arrive in mid-run.
 */
#include "framework/Islem.h"

#include "database/FbHata.h"

#include "framework/DegerYordamlari.h"

#include <stdexcept>

#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cmath>
#include <iterator>

void VarsayilanDevamEdilebilirHata(const std::exception &hata)
{
    MesajKutusuGoster(QString::fromUtf8(hata.what()), QStringLiteral("HATA !"), mrHata, Dugmeler({dgTamam}));
}

// Only line edits and spin boxes are judged; other widgets, and null, pass. A line edit without a
// validator passes before hasAcceptableInput is asked, so an input mask alone does not refuse it.
bool VarsayilanEditorDegeriGecerliMi(QWidget *kontrol)
{
    if (auto *satir = qobject_cast<QLineEdit *>(kontrol))
        return !satir->validator() || satir->hasAcceptableInput();
    if (auto *sayac = qobject_cast<QAbstractSpinBox *>(kontrol))
        return sayac->hasAcceptableInput();
    return true;
}

int IlerlemeAraligi = 100;
QPointer<TIslem> AktifIslem;

namespace {

// Ad becomes the object name and is read as Latin-1, so it must stay plain ASCII; Aciklama is read
// as UTF-8 and may be empty.
struct TStandartIslem
{
    const char *Ad;
    const char *Aciklama;
};

// In command order.
const TStandartIslem StandartIslemler[KomutSayisi] = {
    {"Yeni", "Yeni"},
    {"Hazirla", "Hazırla"},
    {"Ekle", "Ekle"},
    {"Kayit", "Kayıt"},
    {"FarkliKayit", "Çoğalt"},
    {"Sil", "Sil"},
    {"TumunuSil", "Tümünü Sil"},
    {"Yazdir", "Yazdır"},
    {"Gonder", "Gönder"},
    {"OnIzleme", ""},
    {"Detaylar", ""},
    {"Entegre", "Entegre"},
    {"EntegreAyarlari", ""},
    {"Oranlar", ""},
    {"Bul", ""},
    {"SonrakiniBul", ""},
    {"Kapat", ""},
    {"InterneteGonder", "İnternete Gönder"},
    {"Duzenle", "Düzenle"},
    {"Cikart", "Çıkart"},
    {"Taksitlendir", ""},
    {"Guvenlik", ""},
    {"DovizKuru", ""},
    {"Dosyalar", ""},
    {"Baslat", ""},
    {"DisaAktar", "Dışa Aktar"},
    {"IceAktar", "İçe Aktar"},
    {"Kopyala", ""},
    {"Yapistir", ""},
    {"Kes", ""},
    {"Ac", ""},
    {"OturumAc", ""},
    {"OturumKapat", ""},
    {"Sorgula", ""},
};

// Guards the indexing of StandartIslemler: kkKomutYok is -1 and would read before the table.
bool StandartKomut(TKullanilanKomut komut)
{
    return komut >= 0 && komut < KomutSayisi;
}

// Milliseconds since the first call of this function, not a time of day; only differences between
// two readings mean something.
qint64 SistemZamani()
{
    static QElapsedTimer saat = [] {
        QElapsedTimer s;
        s.start();
        return s;
    }();
    return saat.elapsed();
}

} // namespace

// Gives back what a run holds when a handler or hook raises through Baslat, so that the operation can run again
// and the form, the busy cursor and the worker-thread counter are not left taken.
class TIslemCalismaKorumasi
{
public:
    explicit TIslemCalismaKorumasi(TIslem *islem) : fIslem(islem) {}
    ~TIslemCalismaKorumasi()
    {
        // Bitti is still false only when the scope is left by an exception. The pointer is checked
        // because a handler may have deleted the operation meanwhile.
        if (!Bitti && fIslem)
            fIslem->CalismayiSerbestBirak();
    }
    bool Bitti = false;

private:
    QPointer<TIslem> fIslem;
};

TIslem::TIslem(TKullanilanKomut komut, QObject *sahip) : QObject(sahip), fKomut(komut)
{
    if (StandartKomut(komut))
        setObjectName(QString::fromLatin1(StandartIslemler[komut].Ad));
    // New warns before it discards unsaved input; the two saving commands ask nothing and clear
    // the changed mark once they complete.
    if (komut == kkYeni)
        Degisiklik = tdtUyari;
    else if (komut == kkKayit || komut == kkFarkliKayit)
        Degisiklik = tdtDegisiklikBitti;
}

TIslem::TIslem(QObject *sahip) : QObject(sahip), fKomut(kkKomutYok)
{
}

TIslem::~TIslem() = default;

QString TIslem::Aciklama() const
{
    if (!fAciklama.isEmpty() || !StandartKomut(fKomut))
        return fAciklama;
    return QString::fromUtf8(StandartIslemler[fKomut].Aciklama);
}

// One handler is enough, so an operation that only has OnSonlandir also counts as used.
bool TIslem::Kullanildi() const
{
    return OnBasla || OnGerceklestir || OnSonlandir || OnKayitGunlugu;
}

bool TIslem::Gorunur() const
{
    return !AksiyonGizle && Kullanildi();
}

TIslemler *TIslem::Islemler() const
{
    return qobject_cast<TIslemler *>(parent());
}

// Two ownerships are covered: an operation in a TIslemler finds the TVelnaForm as its grandparent,
// while one placed directly on a widget looks it up from that widget. Null when neither applies.
TVelnaForm *TIslem::VelnaForm() const
{
    QObject *sahip = parent();
    if (!sahip)
        return nullptr;
    if (auto *kontrol = qobject_cast<TVelnaForm *>(sahip->parent()))
        return kontrol;
    if (auto *form = qobject_cast<QWidget *>(sahip))
        return FormunVelnaFormu(form);
    return nullptr;
}

// A form given through SetForm wins over the one of the TVelnaForm; the parent widget is the last
// resort. May be null, so callers check.
QWidget *TIslem::GetForm() const
{
    if (fForm)
        return fForm;
    if (TVelnaForm *kontrol = VelnaForm())
        return kontrol->Form();
    return qobject_cast<QWidget *>(parent());
}

void TIslem::setIlerlemeSayisi(double deger)
{
    fIlerlemeSayisi = deger;
    if (FrameworkServisleri().IslemIlerlemeSayisiOlayi)
        FrameworkServisleri().IslemIlerlemeSayisiOlayi(this, deger);
}

// Only lowers flags and interrupts nothing: a perform handler stops early only if it looks at
// IslemDevamEdiyor and returns.
void TIslem::Iptal()
{
    fDevamEdiyor = false;
    Tamamlandi = false;
}

void TIslem::Baslat()
{
    fOncekiZaman = SistemZamani();
    // A second start, such as another click handled while Ilerle pumps events, is dropped here.
    if (fDevamEdiyor)
        return;

    // Must come after the check above: a dropped second start would otherwise leave with Bitti
    // false and release the form, busy cursor and counter of the run still going on.
    TIslemCalismaKorumasi koruma(this);
    fDevamEdiyor = true;
    AktifIslem = this;
    fOnay = true;
    fAktifEvent = ieBasladi;
    fOnaylandi = false;

    // Taken before the form can be disabled, since disabling moves the focus away. With no focused
    // widget the control of the previous run is kept.
    if (QWidget *odak = QApplication::focusWidget())
        SonControl = odak;

    QWidget *asil = AsilKontroluBul(SonControl);
    if (asil && FrameworkServisleri().EditorDegeriGecerliMi && !FrameworkServisleri().EditorDegeriGecerliMi(asil)) {
        Hata = true;
        // A refused run has not completed, whatever the previous run did.
        Tamamlandi = false;
        fOnay = false;
        // OnBasla has not been called at this point, yet the finish step still runs, so
        // OnSonlandir and IslemBittiOlayi must cope with a run whose start they never saw.
        ReddiBitir();
        koruma.Bitti = true;
        return;
    }

    bool onay = true;
    Hata = false;
    setIlerlemeSayisi(0);
    Tamamlandi = false;

    TVelnaForm *kontrol = VelnaForm();
    // Asked only for tdtUyari, and only when the screen tracks changes and has some. No is the
    // preselected button, and closing with anything but Yes refuses the run.
    if (Degisiklik == tdtUyari && onay && kontrol && kontrol->EkranDegisiklikKontrolu && kontrol->Degistirildi()) {
        const TMesajDugmesi cevap = MesajKutusuGoster(
            QStringLiteral("Ekrandaki bilgiler kayıt edilmemiş. İşlemine devam ederseniz bilgiler kaybolacak. "
                           "Devam etmek istediğinize emin misiniz ?"),
            QStringLiteral("DİKKAT !"), mrDikkat2, Dugmeler({dgEvet, dgHayir}), dgHayir);
        if (cevap != dgEvet)
            onay = false;
    }

    if (kontrol)
        KayitGunlugu.IslemTuru = kontrol->KayitGunluguIslemCinsi().left(25);

    // Set before OnBasla, so that the handlers can still replace it. Commands outside these cases
    // are reset to kgiIslemYok and write no journal row unless a handler chooses an operation; a
    // TOzelIslem keeps the value it came with.
    switch (fKomut) {
    case kkKayit:
    case kkFarkliKayit:
        KayitGunlugu.Operasyon = kgiEkleme;
        break;
    case kkSil:
    case kkTumunuSil:
        KayitGunlugu.Operasyon = kgiSilme;
        break;
    case kkYazdir:
        KayitGunlugu.Operasyon = kgiYazdirma;
        break;
    default:
        if (!OzelIslemMi())
            KayitGunlugu.Operasyon = kgiIslemYok;
        break;
    }

    // The hook hears of the start before OnBasla can veto; after a veto the finish step still
    // sends IslemBittiOlayi, which closes the pair.
    if (onay && FrameworkServisleri().IslemBasladiOlayi)
        FrameworkServisleri().IslemBasladiOlayi(this);
    if (onay && OnBasla)
        OnBasla(onay);

    if (onay) {
        // Lets the finish step journal the run; it stays false for refused ones.
        fOnaylandi = true;
        fAktifEvent = ieGerceklestir;
        // Each thing taken below raises its own flag right after it, and the release code looks at
        // the flags rather than at the options, which a handler could change during the run.
        if (Ozellikler & IslemOzelligi(ioKumSaati)) {
            KumSaatiAc(QString(), false);
            fKumSaatiAcik = true;
        }
        if (SQLThread) {
            ThreadSayaciniArtir();
            fThreadArtirildi = true;
        }
        if (FormuKilitle) {
            if (QWidget *form = GetForm()) {
                form->setEnabled(false);
                fFormKilitli = true;
            }
        }
        GerceklestirmeAdimi();
    } else {
        fOnay = false;
        fDevamEdiyor = false;
        ReddiBitir();
    }
    koruma.Bitti = true;
}

// Failures of the perform handler end here and do not reach the caller of Baslat. The finish step
// is outside the try block on the successful path, so an exception from OnSonlandir is not caught
// here and cannot run the finish step twice; it passes on to the guard in Baslat.
void TIslem::GerceklestirmeAdimi()
{
    setIlerlemeSayisi(0);
    fDevamEdiyor = true;
    Tamamlandi = false;

    bool hataVar = false;
    // Hata is raised first so that the finish step skips the journal, and the finish step runs
    // before the error hook, so the message appears over an enabled form without the busy cursor.
    // Errors that SessizIptalMi recognises are not reported.
    auto hataylaBitir = [this, &hataVar](const std::exception &hata) {
        hataVar = true;
        Hata = true;
        BitirmeAdimi();
        fDevamEdiyor = false;
        if (FrameworkServisleri().DevamEdilebilirHataOlayi && !SessizIptalMi(hata))
            FrameworkServisleri().DevamEdilebilirHataOlayi(hata);
    };
    try {
        if (OnGerceklestir)
            OnGerceklestir();
    } catch (const std::exception &hata) {
        hataylaBitir(hata);
    } catch (...) {
        // Whatever was thrown, the run ends the same way and the user is told.
        hataylaBitir(std::runtime_error("İşlem sırasında beklenmeyen bir hata oluştu."));
    }

    if (!hataVar) {
        Tamamlandi = true;
        BitirmeAdimi();
        fDevamEdiyor = false;
    }

    // Done after the finish step because a disabled form cannot take the focus. Hata is public, so
    // a handler that sets it without raising also prevents the move.
    if (!Hata && UzerineGit && UzerineGit->focusPolicy() != Qt::NoFocus) {
        QWidget *ebeveyn = UzerineGit->parentWidget();
        if (!ebeveyn || (ebeveyn->isEnabled() && ebeveyn->isVisible()))
            KontroleOdaklan(UzerineGit);
    }
    AktifIslem = nullptr;
}

void TIslem::FormuVeKumSaatiniBirak()
{
    // Flags are lowered before the release, so a second call, from the guard after a finish step
    // that raised, does nothing.
    if (fFormKilitli) {
        fFormKilitli = false;
        if (QWidget *form = GetForm())
            form->setEnabled(true);
    }
    if (fKumSaatiAcik) {
        fKumSaatiAcik = false;
        KumSaatiKapat();
    }
}

// The order matters: the form is enabled before the end hook and OnSonlandir, so these can open
// dialogs or move the focus, and the journal comes last. If OnSonlandir raises, the thread counter
// is still up and CalismayiSerbestBirak lowers it.
void TIslem::BitirmeAdimi()
{
    FormuVeKumSaatiniBirak();
    setIlerlemeSayisi(0);
    if (FrameworkServisleri().IslemBittiOlayi)
        FrameworkServisleri().IslemBittiOlayi(this);
    if (OnSonlandir)
        OnSonlandir();
    // Only a run that raised the counter lowers it: a refused run must not take another run's raise away.
    if (fThreadArtirildi) {
        fThreadArtirildi = false;
        ThreadSayaciniAzalt();
    }
    if (!Hata && fOnaylandi && Tamamlandi)
        DegisiklikGunluguAdimi();
}

// Reached only by approved, completed runs without error, so a failed save leaves the screen
// marked as changed.
void TIslem::DegisiklikGunluguAdimi()
{
    if (TVelnaForm *kontrol = VelnaForm()) {
        switch (Degisiklik) {
        case tdtUyari:
        case tdtDegisiklikBitti:
            kontrol->setDegistirildi(false);
            break;
        case tdtDegisti:
            kontrol->setDegistirildi(true);
            break;
        case tdtIslemYapma:
            break;
        }
    }

    if (FrameworkServisleri().KayitGunluguOlayi && KayitGunlugu.Operasyon != kgiIslemYok) {
        // OnKayitGunlugu may fill in the record or veto it by clearing the flag. The record is
        // emptied either way, so its details cannot reach the next run's row.
        bool onay = true;
        if (OnKayitGunlugu)
            OnKayitGunlugu(KayitGunlugu, onay);
        if (onay)
            FrameworkServisleri().KayitGunluguOlayi(KayitGunlugu);
        KayitGunlugu = TKayitGunluguBilgisi();
    }
}

void TIslem::ReddiBitir()
{
    fAktifEvent = ieBitti;
    BitirmeAdimi();
    fDevamEdiyor = false;
}

// Runs from a destructor while an exception is passing, so it calls neither OnSonlandir nor the
// end hook. AktifIslem is cleared only if it is this operation, to leave another one's run alone.
void TIslem::CalismayiSerbestBirak()
{
    FormuVeKumSaatiniBirak();
    if (fThreadArtirildi) {
        fThreadArtirildi = false;
        ThreadSayaciniAzalt();
    }
    fDevamEdiyor = false;
    if (AktifIslem == this)
        AktifIslem = nullptr;
}

void TIslem::Ilerle(const QString &Aciklama, bool HemenUygula, double Pozisyon)
{
    // The throttle works only with ProcessMessages, and a throttled call returns before
    // processEvents too. With an interval of 100, a call 60 ms after the last report is dropped
    // and one at 120 ms goes through; HemenUygula skips the test.
    if (ProcessMessages) {
        const qint64 simdi = SistemZamani();
        if (!HemenUygula && IlerlemeAraligi >= 0 && simdi - fOncekiZaman < IlerlemeAraligi)
            return;
        if (FrameworkServisleri().IslemIlerlemeOlayi)
            FrameworkServisleri().IslemIlerlemeOlayi(this, Aciklama, Pozisyon);
        // Read again after the hook, so the time spent drawing does not count towards the
        // interval.
        fOncekiZaman = SistemZamani();
    } else if (FrameworkServisleri().IslemIlerlemeOlayi) {
        FrameworkServisleri().IslemIlerlemeOlayi(this, Aciklama, Pozisyon);
    }
    QCoreApplication::processEvents();
}

TOzelIslem::TOzelIslem(QObject *sahip) : TIslem(sahip)
{
}

TIslemler::TIslemler(QObject *sahip) : QObject(sahip)
{
    // Created in the order of the published list, each stored under its command.
    TIslem **hedefler[] = {&Yeni,     &Hazirla,   &Kayit,        &FarkliKayit, &Ekle,         &Duzenle,
                           &Cikart,   &Sil,       &TumunuSil,    &Yazdir,      &Gonder,       &InterneteGonder,
                           &OnIzleme, &Detaylar,  &Dosyalar,     &DovizKuru,   &Entegre,      &EntegreAyarlari,
                           &Oranlar,  &Bul,       &SonrakiniBul, &Kapat,       &Taksitlendir, &Guvenlik,
                           &Baslat,   &DisaAktar, &IceAktar,     &Kopyala,     &Yapistir,     &Kes,
                           &Ac,       &OturumAc,  &OturumKapat,  &Sorgula};
    // Runs parallel to hedefler: entry i of both must name the same operation, or a member would
    // point to another command's operation.
    const TKullanilanKomut komutlar[] = {
        kkYeni,     kkHazirla,   kkKayit,        kkFarkliKayit, kkEkle,         kkDuzenle,
        kkCikart,   kkSil,       kkTumunuSil,    kkYazdir,      kkGonder,       kkInterneteGonder,
        kkOnIzleme, kkDetaylar,  kkDosyalar,     kkDovizKuruAl, kkEntegre,      kkEntegreAyarlari,
        kkOranlar,  kkBul,       kkSonrakiniBul, kkKapat,       kkTaksitlendir, kkGuvenlik,
        kkBaslat,   kkDisaAktar, kkIceAktar,     kkKopyala,     kkYapistir,     kkKes,
        kkAc,       kkOturumAc,  kkOturumKapat,  kkSorgula};
    // Catches a command added to the enum but not to komutlar; hedefler is not measured and has to
    // be extended along with it.
    static_assert(std::size(komutlar) == KomutSayisi);
    for (int i = 0; i < KomutSayisi; ++i) {
        TIslem *islem = new TIslem(komutlar[i], this);
        // Indexed by command, not by i: the third entry is kkKayit, whose value is 3, so it goes
        // to fIslemler[3]. Each command must appear once, or a slot stays uninitialised.
        fIslemler[komutlar[i]] = islem;
        *hedefler[i] = islem;
    }
}

void TIslemler::SetForm(QWidget *form)
{
    for (TIslem *islem : fIslemler)
        islem->SetForm(form);
}

// Returns its argument even with no active operation, so callers can use it inside an expression.
double IslemIlerlemeSayisiAta(double toplam)
{
    if (AktifIslem)
        AktifIslem->setIlerlemeSayisi(toplam);
    return toplam;
}

void IslemIlerlet(const QString &metin, int adim, double pozisyon)
{
    if (!AktifIslem)
        return;
    if (adim < 1) {
        AktifIslem->Ilerle(metin, false, pozisyon);
        return;
    }
    // Reports only multiples of adim: with adim 10, position 20 gives 2.0 and is passed on, 25
    // gives 2.5 and is skipped. The throttle of Ilerle still applies afterwards.
    const double bolum = pozisyon / adim;
    if (bolum == std::floor(bolum))
        AktifIslem->Ilerle(metin, false, pozisyon);
}

bool IslemDevamEdiyor()
{
    // Both tests are needed: a refused run leaves AktifIslem set but is no longer running.
    return AktifIslem && AktifIslem->DevamEdiyor();
}

namespace {
// A counter rather than a flag, so that nested TIslemIciSecim objects keep the pickers open until
// the last one is gone.
int islemIciSecimler = 0;
}

TIslemIciSecim::TIslemIciSecim()
{
    ++islemIciSecimler;
}

TIslemIciSecim::~TIslemIciSecim()
{
    --islemIciSecimler;
}

bool SecimIslemeKapali()
{
    return IslemDevamEdiyor() && islemIciSecimler == 0;
}
