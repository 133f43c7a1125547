/*
 * Edits one user with its password digest, finds a stored user code regardless of letter case, and
 * decides whether a user may be deleted. Opening a record first fills the rights-group list, then
 * loads the editors, and the show step remembers the loaded digest. On OK the save hook checks the
 * code and the password, picks the old or a new digest and puts it into the record. A failed check
 * stops the save and leaves the dialog open.
 */
#include "shell/Form_Kullanicilar.h"

#include "ui_Form_Kullanicilar.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParolaOzeti.h"
#include "database/FbSorgu.h"
#include "database/SorguCalistir.h"
#include "database/VOZVelnaField.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "shell/Yetkiler.h"

namespace {

// Start-up of the form, the save check, the closing warning and the delete guard all ask this one
// rule, so they agree on who the built-in administrator is.
bool yoneticiMi(const QString &kod)
{
    return Yetki::YerlesikYoneticiMi(kod);
}

// Returns the editor with its own type, so a caller can set further properties in the same
// statement. Without zorunlu the binding's existing properties stay as they are.
template <typename T> T *baglan(T *editor, TvxVeriBaglantisi *veri, const QString &alan, bool zorunlu = false)
{
    editor->Baglanti().AlanAdi = alan;
    editor->Baglanti().setVeriBaglantisi(veri);
    if (zorunlu)
        editor->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
    return editor;
}

} // namespace

TKullaniciDetay_Sanal::TKullaniciDetay_Sanal(QWidget *parent)
    : QDialog(parent), fUi(std::make_unique<Ui::TKullaniciDetay_Sanal>())
{
    fUi->setupUi(this);
    VelnaForm = new TVelnaForm(this);
    VelnaForm->setFormTipi(tftUsteAcilanEkran);

    Veri = new TvxVeriBaglantisi(this);
    Veri->TabloAdi = QStringLiteral("YON_KULLANICILAR");
    Veri->AnahtarAlan = QStringLiteral("KULLANICI_KODU");
    Veri->BenzersizAlanKontrolunde.FirmaID = false;
    Veri->BenzersizAlanKontrolunde.Yil = false;
    VelnaForm->VeriBaglantisi = Veri;

    // The |= keeps the required flag that baglan has just set; a plain assignment would replace it
    // with the uniqueness flag alone.
    baglan(fUi->edKullaniciKodu, Veri, QStringLiteral("KULLANICI_KODU"), true)->Baglanti().Ozellikler |=
        BaglantiOzelligi(vboBenzersiz);
    baglan(fUi->edAdiSoyadi, Veri, QStringLiteral("ADI_SOYADI"), true)->KarakterTipi = ktIlkHarfBuyuk;
    baglan(fUi->edGorevi, Veri, QStringLiteral("GOREVI"));
    baglan(fUi->edMeslekUnvani, Veri, QStringLiteral("MESLEK_UNVANI"));
    baglan(fUi->cbYetkiGrubu, Veri, QStringLiteral("YEKI_GRUBU"));
    // The stored digest travels through an editor nobody sees, so opening a user loads it.
    fParolaOzeti = baglan(new TvxTextEdit(this), Veri, QStringLiteral("PAROLA"));
    fParolaOzeti->hide();

    // the loaded group must find its item, so the whole list is there before the editors are filled
    Veri->OnYeniBasladi = [this](TvxVeriBaglantisi *, bool &) { gruplariDoldur(true); };
    // The full list is used here because the code of the user being opened is not in the editor
    // yet; EkraniHazirla narrows the list afterwards for the administrator.
    Veri->OnAcBasladi = [this](TvxVeriBaglantisi *, bool &) { gruplariDoldur(true); };
    Veri->OnKayitBasladi = [this](TvxVeriBaglantisi *, bool &onay) { onay = kayitBasladi(); };
    // Switches only how the text is drawn; the typed password stays the same.
    connect(fUi->btnParolaGoster, &QToolButton::toggled, this,
            [this](bool goster) { fUi->edParola->setEchoMode(goster ? QLineEdit::Normal : QLineEdit::Password); });
    connect(fUi->btnTamam, &QPushButton::clicked, this, [this] { Tamam(); });
    connect(fUi->btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    VelnaForm->OnShow = [this] { EkraniHazirla(); };
    VelnaForm->FormOlustur();
}

TKullaniciDetay_Sanal::~TKullaniciDetay_Sanal() = default;

// A null key marks a user not stored yet. The read-only code, the administrator check and the
// password rules all depend on this.
bool TKullaniciDetay_Sanal::yeniKayit() const
{
    return Veri->AnahtarDegeri.isNull();
}

void TKullaniciDetay_Sanal::EkraniHazirla()
{
    const bool yeni = yeniKayit();
    const QString kod = fUi->edKullaniciKodu->text();
    fUi->edKullaniciKodu->setReadOnly(!yeni);
    fUi->grpMeslekiBilgiler->setVisible(!yoneticiMi(kod));

    // The code is loaded by now, so the administrator gets the single "Yönetici Yetkisi" item and
    // other users the full list.
    gruplariDoldur(!yoneticiMi(kod));

    if (yeni) {
        // Drops a digest remembered from an earlier show, so it cannot be taken for the new
        // user's.
        fHatirlananOzet.clear();
    } else {
        fHatirlananOzet = fParolaOzeti->text();
    }
    // The box starts empty because a digest cannot be shown as a password; for a stored user,
    // leaving it empty keeps the current one.
    fUi->edParola->clear();
    if (yeni)
        fUi->edKullaniciKodu->setFocus();
    else
        fUi->edAdiSoyadi->setFocus();
}

// The first item has an empty value in both modes and stands for "no group"; with tumu the stored
// rights groups follow it in name order. The current value is read before clear() and set again at
// the end.
void TKullaniciDetay_Sanal::gruplariDoldur(bool tumu)
{
    // the save opens the source too: the choice made must survive the rebuild
    TvxImageComboBox *cb = fUi->cbYetkiGrubu;
    const QVariant secili = cb->EditValue();
    cb->clear();
    // the administrator has every right by its own rule; anyone else without a group has none
    cb->OgeEkle(QString(), tumu ? QStringLiteral("Yetki Grubu Yok") : QStringLiteral("Yönetici Yetkisi"));
    if (tumu) {
        TSorguCalistir r(dtQuery);
        r.Ekle(QStringLiteral("SELECT GRUP_ADI FROM YON_YETKI_GRUPLARI ORDER BY GRUP_ADI"));
        r.Execute();
        for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
            const QString ad = DegerdenMetin(q->Value(0));
            cb->OgeEkle(ad, ad);
        }
    }
    cb->setEditValue(secili);
    // Taken when the earlier value matches no item, for example a group that has since been
    // deleted, or a group value while only the administrator's item is listed.
    if (cb->currentIndex() < 0)
        cb->setCurrentIndex(0); // no group
}

// Returning false cancels the save. The checks run first and the digest is written last, so a
// refused save leaves the PAROLA field untouched.
bool TKullaniciDetay_Sanal::kayitBasladi()
{
    const QString dikkat = QStringLiteral("DİKKAT !");
    const bool yeni = yeniKayit();
    // Tested only for new users: the administrator's own record must still be savable, and a
    // stored code is read-only.
    if (yeni && yoneticiMi(fUi->edKullaniciKodu->text())) {
        MesajKutusuGoster(QStringLiteral("Kullanıcı için, \"Yönetici\" kodunu kullanamazsınız. Lütfen başka bir "
                                         "kullanıcı kodu verin."),
                          dikkat, mrDikkat1, Dugmeler({dgTamam}));
        fUi->edKullaniciKodu->setFocus();
        return false;
    }
    // the login finds a user whatever the letter case: two codes that differ only in it would be one
    if (yeni) {
        const QString kod = fUi->edKullaniciKodu->text().trimmed();
        // With "ali" stored, typing "ALİ" finds "ali", which differs, so it is refused with both
        // spellings shown. Typing "ali" finds the same text and passes here; an exact duplicate is
        // left to the uniqueness flag on the editor.
        if (const QString kayitli = KayitliKullaniciKodu(kod); !kayitli.isEmpty() && kayitli != kod) {
            MesajKutusuGoster(
                QStringLiteral("\"%1\" kullanıcı kodu, kayıtlı \"%2\" kullanıcı kodundan yalnızca büyük/küçük "
                               "harfle ayrılıyor. Lütfen başka bir kullanıcı kodu verin.")
                    .arg(kod, kayitli),
                dikkat, mrDikkat1, Dugmeler({dgTamam}));
            fUi->edKullaniciKodu->setFocus();
            return false;
        }
    }
    const QString yazilan = fUi->edParola->text();
    QString ozet;
    if (yeni) {
        if (yazilan.isEmpty()) {
            MesajKutusuGoster(QStringLiteral("Lütfen \"Parola\" alanını doldurunuz."), QStringLiteral("EKSİK BİLGİ"),
                              mrProblem, Dugmeler({dgTamam}));
            fUi->edParola->setFocus();
            return false;
        }
        ozet = ParolaOzetiOlustur(yazilan);
    } else if (yazilan.isEmpty() || yazilan == fHatirlananOzet || ParolaDogrula(yazilan, fHatirlananOzet)) {
        // An empty box, the digest itself or the current password typed again all mean
        // "unchanged", so the stored digest is kept and no question is asked.
        ozet = fHatirlananOzet;
    } else {
        if (MesajKutusuGoster(QStringLiteral("Kullanıcıya ait parolayı değiştirdiniz. Devam ederseniz kullanıcı bu "
                                             "parolayı bilmeden sisteme giriş yapamayacaktır. Yine de devam etmek "
                                             "istiyor musunuz ?"),
                              QStringLiteral("PAROLA DEĞİŞTİRİLDİ"), mrDikkat1, Dugmeler({dgEvet, dgHayir}),
                              dgHayir) != dgEvet)
            return false;
        // Reached only when the text differs from the current password and the change was
        // confirmed.
        ozet = ParolaOzetiOlustur(yazilan);
    }
    // edParola is not bound to the data source, so the digest has to be placed in the field here;
    // the typed text itself goes no further than this method.
    if (VOZVelnaField *f = Veri->FieldByName(QStringLiteral("PAROLA")))
        f->SetAsVariant(ozet);
    return true;
}

bool TKullaniciDetay_Sanal::Tamam()
{
    // a line edit holds its text already; other editors post on change
    if (!Veri->Kaydet())
        return false;
    const QString kod = fUi->edKullaniciKodu->text().trimmed();
    // This is a warning and not a check: the user is already stored, and the dialog closes
    // whatever is answered. The administrator is left out because its rights do not come from a
    // group.
    if (!yoneticiMi(kod) && DegerdenMetin(fUi->cbYetkiGrubu->EditValue()).trimmed().isEmpty())
        MesajKutusuGoster(
            QStringLiteral("\"%1\" kullanıcısına bir yetki grubu verilmedi. Kullanıcı, kendisine bir yetki "
                           "grubu verilene kadar programa giriş yapamaz.")
                .arg(kod),
            QStringLiteral("YETKİ GRUBU YOK"), mrDikkat1, Dugmeler({dgTamam}));
    accept();
    return true;
}

// Reads all codes and folds them in the program, so the comparison follows KullaniciKoduKatla and
// not the database's rules. With "ali" and "Ali" stored, "Ali" returns "Ali", while "ALİ" matches
// both by folding and returns empty.
QString KayitliKullaniciKodu(const QString &Kod)
{
    const QString aranan = Yetki::KullaniciKoduKatla(Kod);
    if (aranan.isEmpty())
        return QString();
    QStringList benzerler;
    TSorguCalistir r(dtQuery);
    r.Ekle(QStringLiteral("SELECT KULLANICI_KODU FROM YON_KULLANICILAR"));
    r.Execute();
    for (TSorgu *q = r.Query(); q->Open() && !q->Eof(); q->Next()) {
        const QString kod = DegerdenMetin(q->Value(0));
        // An exact match wins at once, even if codes that fold alike were collected before it. The
        // stored spelling is returned, not the typed one.
        if (kod.trimmed() == Kod.trimmed())
            return kod;
        if (Yetki::KullaniciKoduKatla(kod) == aranan)
            benzerler << kod;
    }
    return benzerler.size() == 1 ? benzerler.first() : QString();
}

bool KullaniciSilinebilir(const QString &KullaniciKodu)
{
    if (yoneticiMi(KullaniciKodu)) {
        MesajKutusuGoster(QStringLiteral("\"Yönetici\" kullanıcısını silemezsiniz."), QStringLiteral("DİKKAT !"),
                          mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    // Only gives the answer; the row itself is deleted by the caller. "No" is the default button.
    return MesajKutusuGoster(u'"' + KullaniciKodu +
                                 QStringLiteral("\" kullanıcısını silinecektir, onaylıyor musunuz ?"),
                             QStringLiteral("KULLANICI SİL"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

void KullaniciDetayiniKaydet()
{
    FormSinifiKaydet(TKullaniciDetay_Sanal::staticMetaObject,
                     [](QWidget *sahip) { return new TKullaniciDetay_Sanal(sahip); });
}
