/*
 * Validates account codes and identity or tax numbers typed into lookup editors, and binds the
 * account lookups to the chart of the ledger in use. Outside work is done by hooks in
 * FrameworkServisleri, which may be unset and are tested before a call. Live account properties
 * stand in one shared list, through which a change of ledger reaches them. Typed text passes the
 * editor's key filter and later ValidateDisplayValue, which asks the list or the services, may let
 * a handler create the missing record, and answers through DisplayValue, ErrorText and Error.
 */
#include "framework/vxHesapKoduArama.h"

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/Servisler.h"
#include "framework/vxHesapKodu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

// Read by properties set to fhdfOtomatik: 1 selects the Muhasebe hooks, 2 the Isletme hooks, and
// any other value neither. Change it through CalisilanDefterTurunuDegistir, or the existing
// lookups keep their old binding.
quint8 CalisilanDefterTuru = 0;

// The list does not own its entries: the constructor of the properties adds them and the
// destructor takes them out. As a local static it exists from the first call on, whatever the
// order in which other static objects are built.
QList<TvxFilterHesapKoduProperties *> &HesapKoduOzellikListesi()
{
    static QList<TvxFilterHesapKoduProperties *> liste;
    return liste;
}

void CalisilanDefterTurunuDegistir(quint8 DefterTuru)
{
    // Set before the loop, because CalisilanDefterTuruDegisti reads it. A lookup created by a hook
    // during the loop is not in the copy, but its constructor has already bound it to the new
    // ledger.
    CalisilanDefterTuru = DefterTuru;
    // A copy: a hook may create or free lookups meanwhile.
    const QList<TvxFilterHesapKoduProperties *> liste = HesapKoduOzellikListesi();
    for (TvxFilterHesapKoduProperties *p : liste)
        if (HesapKoduOzellikListesi().contains(p))
            p->CalisilanDefterTuruDegisti();
}

namespace {

// The button is itself the setting: HesapAcmaOtomatik is stored nowhere else, so replacing Buttons
// changes it too.
bool acmaDugmesiVar(const QList<TcxEditButton> &dugmeler)
{
    for (const TcxEditButton &d : dugmeler)
        if (d.Tag == HesapAcmaDugmesiTag)
            return true;
    return false;
}

void acmaDugmesiAta(TcxLookupComboBoxProperties &p, bool deger)
{
    // Removing first keeps a repeated true from adding a second button. The new one goes to the
    // end, so the indexes of buttons that stood behind an old one shift.
    p.Buttons.removeIf([](const TcxEditButton &d) { return d.Tag == HesapAcmaDugmesiTag; });
    if (deger) {
        TcxEditButton d;
        d.Kind = bkEllipsis;
        d.Hint = QStringLiteral("Düzenle / Ekle");
        d.Tag = HesapAcmaDugmesiTag;
        d.Visible = true;
        p.Buttons << d;
    }
    p.ButtonsDegisti();
}

QString tirnakla(const QString &metin)
{
    return u'"' + metin + u'"';
}

// The message of an error survives only where the options say it is raised.
bool yukseltilir(const TcxLookupComboBoxProperties &p)
{
    return p.ValidationOptions & evoRaiseException;
}

} // namespace

// ---- TvxFilterHesapKoduProperties ----

TvxFilterHesapKoduProperties::TvxFilterHesapKoduProperties(QObject *parent) : TvxFilterLookupProperties(parent)
{
    // Registered before the first binding, so that a ledger change made by the hook itself already
    // reaches this object.
    if (!HesapKoduOzellikListesi().contains(this))
        HesapKoduOzellikListesi().append(this);
    CalisilanDefterTuruDegisti();
}

TvxFilterHesapKoduProperties::~TvxFilterHesapKoduProperties()
{
    HesapKoduOzellikListesi().removeAll(this);
}

// Binds again even when tur is unchanged, which makes the call usable as a refresh.
void TvxFilterHesapKoduProperties::setDefterTuru(TFilterHesapKoduDefterTuru tur)
{
    fDefterTuru = tur;
    CalisilanDefterTuruDegisti();
}

bool TvxFilterHesapKoduProperties::HesapAcmaOtomatik() const
{
    return acmaDugmesiVar(Buttons);
}

void TvxFilterHesapKoduProperties::setHesapAcmaOtomatik(bool deger)
{
    acmaDugmesiAta(*this, deger);
}

// Hands this object to the hook that fills in its chart. With no matching hook the present binding
// simply stays. fhdfOzel is left alone because the screen supplies that list.
void TvxFilterHesapKoduProperties::CalisilanDefterTuruDegisti()
{
    switch (fDefterTuru) {
    case fhdfMuhasebe:
        if (FrameworkServisleri().MuhasebeHesapPlaniBaglaOlayi)
            FrameworkServisleri().MuhasebeHesapPlaniBaglaOlayi(this);
        break;
    case fhdfIsletme:
        if (FrameworkServisleri().IsletmeHesapPlaniBaglaOlayi)
            FrameworkServisleri().IsletmeHesapPlaniBaglaOlayi(this);
        break;
    case fhdfOtomatik:
        if (CalisilanDefterTuru == 1 && FrameworkServisleri().MuhasebeHesapPlaniBaglaOlayi)
            FrameworkServisleri().MuhasebeHesapPlaniBaglaOlayi(this);
        else if (CalisilanDefterTuru == 2 && FrameworkServisleri().IsletmeHesapPlaniBaglaOlayi)
            FrameworkServisleri().IsletmeHesapPlaniBaglaOlayi(this);
        break;
    case fhdfOzel:
        break;
    }
}

// Decides in stages: the base check, the OnValidateBasladi handler, the "@" exemption, then the
// service or, without services, the list. On success through the service DisplayValue becomes the
// trimmed code, or the code under which an account was just opened. Error and ErrorText are
// separate answers: an empty text with Error set is a refusal without a message.
void TvxFilterHesapKoduProperties::ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                                                        TvxLookupComboBox *AEdit)
{
    TemelDogrulama(DisplayValue, ErrorText, Error, AEdit);
    // Cleared before the early returns, so that a name found for an earlier entry does not survive
    // into this one.
    YeniHesapAdi.clear();
    if (Error)
        return;
    if (OnValidateBasladi)
        OnValidateBasladi(DisplayValue, ErrorText, Error);

    const QString metin = DegerdenMetin(DisplayValue);
    // Addresses and other special entries pass unchecked.
    if (metin.contains(u'@')) {
        // This also lifts an Error that OnValidateBasladi has set.
        Error = false;
        ErrorText.clear();
        return;
    }

    // A tax or identity number typed behind the code names the client a new account is for.
    IlgiliTCVergiNo.clear();
    // At least two parts are needed, so a number typed alone is taken as the code. Only the length
    // of the last part is tested, not that it consists of digits.
    const QStringList parcalar = MetniAyir(metin, QStringLiteral(" ."), true);
    if (parcalar.size() >= 2 && parcalar.last().size() >= 10)
        IlgiliTCVergiNo = parcalar.last();

    const QString eksikMesaji = tirnakla(metin) + QStringLiteral(" değeri geçersizdir");
    const QString kod = metin.trimmed();
    // kod is the text as typed and anahtar the key the services are asked for. They differ only
    // when the list shows another column than its key and the typed text is found there.
    QString anahtar = kod;
    // A typed name or description of the list turns into its code.
    const bool ayriSutunlar = AnahtarSutunIndeksi() != ListeAlaniSutunu();
    int listedeBulunan = -1;
    if (ayriSutunlar) {
        listedeBulunan = KayitIndeksiBul(kod, false);
        if (listedeBulunan >= 0)
            anahtar = DegerdenMetin(KayitAnahtari(listedeBulunan));
    }

    if (!Error && !kod.isEmpty()) {
        // One of the two hooks is enough to make the services decide; the list alone is consulted
        // only when neither is set.
        if (FrameworkServisleri().MuhasebeHesapBilgisiOlayi || FrameworkServisleri().IsletmeHesapBilgisiOlayi) {
            ErrorText.clear();
            const THesapBilgisiOlayi *servis = nullptr;
            // The same 1 and 2 as in CalisilanDefterTuru. With 0 no service is asked and bilgi
            // stays as constructed.
            const quint8 defter = fDefterTuru == fhdfMuhasebe   ? 1
                                  : fDefterTuru == fhdfIsletme  ? 2
                                  : fDefterTuru == fhdfOtomatik ? CalisilanDefterTuru
                                                                : 0;
            if (defter == 1)
                servis = &FrameworkServisleri().MuhasebeHesapBilgisiOlayi;
            else if (defter == 2)
                servis = &FrameworkServisleri().IsletmeHesapBilgisiOlayi;
            VxHesapPlaniHesapBilgisi bilgi;
            if (servis && *servis)
                (*servis)(anahtar, FirmaKodu, Yil, bilgi);

            // Only a missing account needs a name. The client is looked up by number; if unknown,
            // his card may be opened, and after a positive answer the lookup is repeated with a
            // fresh record. This has to happen before the opening hook below, so that YeniHesapAdi
            // is set while it runs.
            if (!bilgi.Bulundu && !IlgiliTCVergiNo.isEmpty()) {
                VxKimlikNoBilgisi musteri;
                if (FrameworkServisleri().KimlikNoBilgisiOlayi)
                    FrameworkServisleri().KimlikNoBilgisiOlayi(IlgiliTCVergiNo, musteri);
                if (!musteri.Bulundu && FrameworkServisleri().KimlikNoKartiAcOlayi &&
                    FrameworkServisleri().KimlikNoKartiAcOlayi(nullptr, IlgiliTCVergiNo)) {
                    musteri = VxKimlikNoBilgisi();
                    if (FrameworkServisleri().KimlikNoBilgisiOlayi)
                        FrameworkServisleri().KimlikNoBilgisiOlayi(IlgiliTCVergiNo, musteri);
                }
                if (musteri.Bulundu)
                    YeniHesapAdi = musteri.Unvani;
            }

            QString sonKod = kod;
            // hpstYeni lets an unknown code through, since a new account is what is wanted; its
            // type is not examined, and neither is it for hpstTumu.
            if (bilgi.Bulundu || HesapSecimTuru == hpstYeni) {
                QString tur;
                bool uygun = true;
                switch (HesapSecimTuru) {
                case hpstMuavin:
                    uygun = bilgi.HesapTuru == vxhptuMuavin;
                    tur = QStringLiteral("MUAVİN");
                    break;
                case hpstKebir:
                    uygun = bilgi.HesapTuru == vxhptuKebir;
                    tur = QStringLiteral("KEBİR");
                    break;
                case hpstGrup:
                    uygun = bilgi.HesapTuru == vxhptuGrup;
                    tur = QStringLiteral("GRUP");
                    break;
                case hpstTumu:
                case hpstYeni:
                    break;
                }
                if (!uygun) {
                    Error = true;
                    // The refusal stands in either case; only the message depends on the options.
                    // For "120" where hpstMuavin is asked it reads: "120" Hesap kodu MUAVİN hesap
                    // değildir.
                    ErrorText = Uyari_HesapTuru && yukseltilir(*this) ? tirnakla(kod) + QStringLiteral(" Hesap kodu ") +
                                                                            tur + QStringLiteral(" hesap değildir.")
                                                                      : QString();
                }
            } else {
                // Refused unless somebody creates the account. The screen's own OnYeniOgeEkle goes
                // first and shuts out the service, which also needs the opening button to be
                // present.
                Error = true;
                ErrorText = eksikMesaji;
                if (OnYeniOgeEkle) {
                    ErrorText.clear();
                    bool eklendi = false;
                    OnYeniOgeEkle(AEdit, DisplayValue, eklendi);
                    if (eklendi)
                        Error = false;
                } else {
                    if (FrameworkServisleri().YeniHesapAcOlayi && HesapAcmaOtomatik()) {
                        QString acilan = anahtar;
                        if (FrameworkServisleri().YeniHesapAcOlayi(qobject_cast<TvxFilterHesapKodu *>(AEdit), acilan)) {
                            Error = false;
                            // The account may have been created under another code than the one typed.
                            if (!acilan.trimmed().isEmpty() && acilan != anahtar)
                                sonKod = acilan.trimmed();
                        }
                        // The user has been asked already.
                        ErrorText.clear();
                    }
                    // The name was meant for the opening just tried, so it goes whether or not an
                    // account was created.
                    YeniHesapAdi.clear();
                }
                if (Error && Uyari_Bulunamadi && !yukseltilir(*this))
                    ErrorText.clear();
            }
            if (!Error)
                DisplayValue = sonKod;
        } else {
            // With separate columns the search has been made above and listedeBulunan holds its
            // result; otherwise it is made here. The one not used stays at -1, so both must be
            // negative for a refusal.
            int bulunan = -1;
            if (!ayriSutunlar)
                bulunan = KayitIndeksiBul(kod, false);
            if (listedeBulunan < 0 && bulunan < 0) {
                Error = true;
                ErrorText = eksikMesaji;
            }
        }
    }

    // A chart the screen supplies itself takes any text.
    if (fDefterTuru == fhdfOzel) {
        Error = false;
        ErrorText.clear();
    }
}

void TvxFilterHesapKoduProperties::Assign(const TcxLookupComboBoxProperties &kaynak)
{
    TvxFilterLookupProperties::Assign(kaynak);
    // Properties of another kind give a null here and pass on only what the base class copies.
    auto *k = qobject_cast<const TvxFilterHesapKoduProperties *>(&kaynak);
    if (!k || k == this)
        return;
    HesapSecimTuru = k->HesapSecimTuru;
    Uyari_Bulunamadi = k->Uyari_Bulunamadi;
    Uyari_HesapTuru = k->Uyari_HesapTuru;
    OnSecimDegisti = k->OnSecimDegisti;
    OnYeniOgeEkle = k->OnYeniOgeEkle;
    IlgiliTCVergiNo = k->IlgiliTCVergiNo;
    Buttons = k->Buttons;
    OnValidateBasladi = k->OnValidateBasladi;
    YeniHesapAdi = k->YeniHesapAdi;
    FirmaKodu = k->FirmaKodu;
    Yil = k->Yil;
    // Placed after the other fields because it binds at once and hands this object to the hook,
    // which then finds the copied FirmaKodu and Yil.
    setDefterTuru(k->fDefterTuru);
    // Buttons was assigned directly, so the change still has to be announced.
    ButtonsDegisti();
}

// ---- TvxFilterHesapKodu ----

TvxFilterHesapKodu::TvxFilterHesapKodu(QWidget *parent) : TvxFilterLookup(new TvxFilterHesapKoduProperties, parent)
{
    KarakterTipi = ktBuyuk;
    // Dropped text would bypass the cleaning of pasted codes.
    lineEdit()->setAcceptDrops(false);
}

TvxFilterHesapKoduProperties *TvxFilterHesapKodu::Properties() const
{
    // The cast holds because the constructor gives the base a TvxFilterHesapKoduProperties.
    return static_cast<TvxFilterHesapKoduProperties *>(TvxFilterLookup::Properties());
}

void TvxFilterHesapKodu::Yapistir()
{
    const QString metin = QGuiApplication::clipboard()->text();
    if (metin.isEmpty())
        return;
    // The 0 means that the pasted code is cleaned but not cut.
    MetinYapistir(HesapKoduYapistirmaMetni(metin, 0));
}

void TvxFilterHesapKodu::keyPressEvent(QKeyEvent *olay)
{
    if (olay->matches(QKeySequence::Paste)) {
        Yapistir();
        olay->accept();
        return;
    }
    const QChar yazilan = YazilanKarakter(olay);
    if (yazilan.isNull()) {
        TvxFilterLookup::keyPressEvent(olay);
        return;
    }
    const QChar tus = HesapKoduTusu(EditingText(), SecimBaslangici(lineEdit()), yazilan, KarakterTipi);
    if (tus.isNull()) {
        // Accepted although refused: an ignored key event would travel on to the parent widget.
        olay->accept();
        return;
    }
    if (tus == yazilan) {
        TvxFilterLookup::keyPressEvent(olay);
        return;
    }
    QKeyEvent yeni = TusuDegistir(*olay, tus);
    TvxFilterLookup::keyPressEvent(&yeni);
    // The base judged the copy, so its verdict is carried back to the event that Qt examines.
    olay->setAccepted(yeni.isAccepted());
}

// The base acts first, then the hook hears of buttons other than bkDown. indeks must be a valid
// index, as at() does not allow for others.
void TvxFilterHesapKodu::DoButtonClick(int indeks)
{
    TvxFilterLookup::DoButtonClick(indeks);
    if (Properties()->Buttons.at(indeks).Kind != bkDown && FrameworkServisleri().HesapKoduDugmeOlayi)
        FrameworkServisleri().HesapKoduDugmeOlayi(this, indeks, 0);
}

void TvxFilterHesapKodu::DoEditValueChanged()
{
    TvxFilterLookup::DoEditValueChanged();
    // Cleared after the base call, so that code run by it can still read the number belonging to
    // the new value.
    Properties()->IlgiliTCVergiNo.clear();
}

// ---- TvxFilterKimlikNoProperties ----

TvxFilterKimlikNoProperties::TvxFilterKimlikNoProperties(QObject *parent) : TvxFilterLookupProperties(parent)
{
    Uyari_Bulunamadi = false;
    // A list source that is already there is kept; the hook supplies one only when none is set.
    if (!ListSourceVar() && FrameworkServisleri().KimlikNoListesiBaglaOlayi)
        FrameworkServisleri().KimlikNoListesiBaglaOlayi(this);
}

bool TvxFilterKimlikNoProperties::HesapAcmaOtomatik() const
{
    return acmaDugmesiVar(Buttons);
}

void TvxFilterKimlikNoProperties::setHesapAcmaOtomatik(bool deger)
{
    acmaDugmesiAta(*this, deger);
}

void TvxFilterKimlikNoProperties::ValidateDisplayValue(QVariant &DisplayValue, QString &ErrorText, bool &Error,
                                                       TvxLookupComboBox *AEdit)
{
    // True from the base check ends the validation with the answers it has given.
    if (TemelDogrulama(DisplayValue, ErrorText, Error, AEdit))
        return;
    if (OnValidateBasladi)
        OnValidateBasladi(DisplayValue, ErrorText, Error);

    const QString metin = DegerdenMetin(DisplayValue);
    const QString eksikMesaji = tirnakla(metin) + QStringLiteral(" T.C Kimlik / Vergi numarası geçersizdir");
    const QString numara = metin.trimmed();
    QString anahtar = numara;
    const bool ayriSutunlar = AnahtarSutunIndeksi() != ListeAlaniSutunu();
    int listedeBulunan = -1;
    if (ayriSutunlar) {
        listedeBulunan = KayitIndeksiBul(numara, false);
        if (listedeBulunan >= 0)
            anahtar = DegerdenMetin(KayitAnahtari(listedeBulunan));
    }
    if (Error || numara.isEmpty())
        return;

    if (FrameworkServisleri().KimlikNoBilgisiOlayi) {
        // The list is searched first, which spares the service call for a number it already holds.
        bool bulundu = AnahtarKaydiBul(anahtar) >= 0;
        if (!bulundu) {
            VxKimlikNoBilgisi bilgi;
            FrameworkServisleri().KimlikNoBilgisiOlayi(anahtar, bilgi);
            bulundu = bilgi.Bulundu;
        }
        if (!bulundu) {
            Error = true;
            ErrorText = eksikMesaji;
            // A handler on the screen takes precedence over the card service. Both clear the
            // message, so a refusal after them is silent.
            if (OnYeniOgeEkle) {
                ErrorText.clear();
                bool eklendi = false;
                OnYeniOgeEkle(AEdit, DisplayValue, eklendi);
                if (eklendi)
                    Error = false;
            } else if (FrameworkServisleri().KimlikNoKartiAcOlayi && HesapAcmaOtomatik()) {
                if (FrameworkServisleri().KimlikNoKartiAcOlayi(AEdit, anahtar))
                    Error = false;
                ErrorText.clear();
            }
        }
    } else {
        int bulunan = -1;
        if (!ayriSutunlar)
            bulunan = KayitIndeksiBul(numara, false);
        if (listedeBulunan < 0 && bulunan < 0) {
            Error = true;
            ErrorText = eksikMesaji;
        }
    }
    // A message needs both Uyari_Bulunamadi, which the constructor turns off, and the raising
    // option. Error itself is untouched, so the entry is still refused.
    if (Error && !(Uyari_Bulunamadi && yukseltilir(*this)))
        ErrorText.clear();
    // The trimmed text goes back as typed, not the key found for it in the list.
    if (!Error)
        DisplayValue = numara;
}

void TvxFilterKimlikNoProperties::Assign(const TcxLookupComboBoxProperties &kaynak)
{
    TvxFilterLookupProperties::Assign(kaynak);
    auto *k = qobject_cast<const TvxFilterKimlikNoProperties *>(&kaynak);
    if (!k || k == this)
        return;
    OnSecimDegisti = k->OnSecimDegisti;
    OnYeniOgeEkle = k->OnYeniOgeEkle;
    Uyari_Bulunamadi = k->Uyari_Bulunamadi;
    Buttons = k->Buttons;
    OnValidateBasladi = k->OnValidateBasladi;
    ButtonsDegisti();
}

// ---- TvxFilterKimlikNo ----

TvxFilterKimlikNo::TvxFilterKimlikNo(QWidget *parent) : TvxFilterLookup(new TvxFilterKimlikNoProperties, parent)
{
    KarakterTipi = ktBuyuk;
}

TvxFilterKimlikNoProperties *TvxFilterKimlikNo::Properties() const
{
    return static_cast<TvxFilterKimlikNoProperties *>(TvxFilterLookup::Properties());
}

// The field takes either a number or a search text. After "12345" a blank, "*" and "?" are
// refused; after "ABC" they pass. Of the other characters below "0" only those listed pass, so "/"
// is taken and "-" is not, while letters reach the last return.
bool TvxFilterKimlikNo::KarakterKabul(const QString &metin, QChar tus)
{
    const bool rakamlar = HepsiRakamMi(metin);
    if (tus == u' ')
        return !metin.trimmed().isEmpty() && !rakamlar;
    if (tus == u'*' || tus == u'?')
        return !rakamlar;
    if (tus < u'0' || (tus >= u':' && tus <= u'?'))
        return tus == u'@' || tus == u'/' || tus == u'%' || tus == u'_' || tus == u'\b' || tus == u'\t' || tus == u'\r';
    return true;
}

void TvxFilterKimlikNo::keyPressEvent(QKeyEvent *olay)
{
    const QChar yazilan = YazilanKarakter(olay);
    if (!yazilan.isNull()) {
        QChar tus = yazilan;
        // The converted character serves the test alone; the base receives the original event.
        KarakterTipiniUygula(EditingText(), tus, SecimBaslangici(lineEdit()), KarakterTipi);
        if (!KarakterKabul(EditingText(), tus)) {
            olay->accept();
            return;
        }
    }
    TvxFilterLookup::keyPressEvent(olay);
}

void TvxFilterKimlikNo::DoButtonClick(int indeks)
{
    TvxFilterLookup::DoButtonClick(indeks);
    if (Properties()->Buttons.at(indeks).Kind != bkDown && FrameworkServisleri().KimlikNoDugmeOlayi)
        FrameworkServisleri().KimlikNoDugmeOlayi(this, indeks, 0);
}
