/*
 * Shows one person's employment contract for checking and prints it through a template chosen by
 * contract kind. Hazirla fills the editors from the person's period record and sets fHazirlandi; a
 * change of person or firm clears both, so YazdirmayaHazir refuses to print until Hazirla has run
 * again. Yazdir then hands RaporuHazirla to the report as its fill step. The two sources must not
 * be confused: the template follows the contract kind selected on the screen, while the printed
 * values are looked up afresh in the payroll engine.
 */
#include "payroll/ekran/Sozlesme.h"
#include "ui_Sozlesme.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/CalismaBaglami.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "payroll/BordroHesabi.h"
#include "payroll/PersonelBordro.h"
#include "payroll/ekran/BelgeDegiskenEkrani.h"
#include "records/kodlar/BilgilerHesap.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

// Works on plain number text with a point as its decimal mark; grouped text would have its
// grouping points replaced as well.
QString ondalikli(QString metin)
{
    return metin.replace(u'.', BicimAyarlari().OndalikAyraci);
}

// "#.##": at most two decimals, none written when they are zero.
QString enFazlaIkiOndalik(double deger)
{
    // Zeros are chopped only while a point remains, so 7.5 goes "7.50" to "7.5", and 10 goes
    // "10.00" to "10" without losing its own zero. A value that rounds to zero ends as "0" and is
    // returned empty.
    QString m = QString::number(deger, 'f', 2);
    while (m.contains(u'.') && (m.endsWith(u'0') || m.endsWith(u'.')))
        m.chop(1);
    return ondalikli(m == u"0"_s ? QString() : m);
}

// Text that cannot be read as money gives zero, which YazdirmayaHazir treats the same as a missing
// wage.
Currency tutarOku(const QString &metin)
{
    Currency c;
    return ParaMetniOku(metin, c) ? c : Currency();
}

} // namespace

TSgkSozlesme::TSgkSozlesme(QWidget *parent) : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkSozlesme>())
{
    // The handlers below use both VelnaForm1 and the editor pointers, so the form's frame and its
    // widgets are created before any handler is attached.
    VelnaForm1 = BelgeEkraniKur(this, u"SgkSozlesme"_s, u"İŞ SÖZLEŞMESİ"_s, u"İŞ SÖZLEŞMESİ"_s);
    ui->setupUi(this);
    aAdiSoyadi = ui->aAdiSoyadi;
    aSozlesmeBelirlenenUcret = ui->aSozlesmeBelirlenenUcret;
    aSozlesmeHaftalikCalisma = ui->aSozlesmeHaftalikCalisma;
    aIseGirisTarihi = ui->aIseGirisTarihi;
    aSozlesmeBaslgangicTarihi = ui->aSozlesmeBaslgangicTarihi;
    aSozlesmeBitistarihi = ui->aSozlesmeBitistarihi;
    aSozlesmeTuru = ui->aSozlesmeTuru;
    aSozlesmeUcretTipi = ui->aSozlesmeUcretTipi;
    aDenemeSuresi = ui->aDenemeSuresi;
    // stored texts outside the items are shown as they are
    aSozlesmeUcretTipi->setEditable(true);
    aDenemeSuresi->setEditable(true);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    // The start step decides through onay whether printing goes on; Yazdir itself repeats none of
    // these checks.
    is->Yazdir->OnBasla = [this](bool &onay) { onay = YazdirmayaHazir(); };
    is->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { personelDegisti(); };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] { personelDegisti(); };
    VelnaForm1->OnShow = [this] { VelnaForm1->PersonelDegisti(); };
}

// Defined here, where the Ui class is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TSgkSozlesme::~TSgkSozlesme() = default;

void TSgkSozlesme::personelDegisti()
{
    // Reset first, so that the contract of the previous person can never count as checked for the
    // new one.
    fHazirlandi = false;
    if (Firma.PersonelID > 0) {
        aAdiSoyadi->setText(Firma.PersonelAdi);
        aIseGirisTarihi->setDate(Firma.PersonelGiris);
    } else {
        aAdiSoyadi->clear();
        aIseGirisTarihi->setDate(QDate());
    }
    sozlesmeAlanlariniTemizle();
}

// Index -1 means no choice. The two editable boxes also need their edit text emptied, since they
// can hold stored text that matches no item.
void TSgkSozlesme::sozlesmeAlanlariniTemizle()
{
    aSozlesmeTuru->setCurrentIndex(-1);
    aSozlesmeBaslgangicTarihi->setDate(QDate());
    aSozlesmeBitistarihi->setDate(QDate());
    aSozlesmeBelirlenenUcret->clear();
    aSozlesmeUcretTipi->setCurrentIndex(-1);
    aSozlesmeUcretTipi->setEditText(QString());
    aDenemeSuresi->setCurrentIndex(-1);
    aDenemeSuresi->setEditText(QString());
    aSozlesmeHaftalikCalisma->clear();
}

// Without a database it returns early and leaves fHazirlandi as it was. A person without a record
// in the period gets empty fields but still counts as prepared; printing then stops at the check
// for missing details.
void TSgkSozlesme::Hazirla()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Veritabani)
        return;
    TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
    TSorgu s(b.Veritabani, &tr);
    s.SetSQL(u"SELECT FIRST 1 SOZLESME_TURU, SOZLESME_BASLANGIC_TARIHI, SOZLESME_BITIS_TARIHI, "
             "SOZLESME_BELIRLENEN_UCRET, SOZLESME_UCRET_TIPI, SOZLESME_DENEME_SURESI, SOZLESME_HAFTA_CAL_SAAT "
             "FROM PEL_PERSONEL WHERE YIL=:YIL AND FIRMA_KODU=:FIRMAKODU AND PERSONEL_ID=:PERID AND DONEM=:DONEM "
             "ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(b.Yil);
    s.ParamByName(u"FIRMAKODU"_s).SetValue(b.FirmaKodu);
    s.ParamByName(u"PERID"_s).SetValue(Firma.PersonelID);
    s.ParamByName(u"DONEM"_s).SetValue(Firma.Donem1);
    s.ExecQuery();
    if (s.Eof()) {
        sozlesmeAlanlariniTemizle();
    } else {
        // A null kind becomes -1, not 0, because 0 is a real contract kind and would let an unset
        // contract pass for an indefinite full-time one.
        aSozlesmeTuru->setCurrentIndex(s.Value(0).isNull() ? -1 : s.Value(0).toInt());
        aSozlesmeBaslgangicTarihi->setDate(s.Value(1).toDate());
        aSozlesmeBitistarihi->setDate(s.Value(2).toDate());
        aSozlesmeBelirlenenUcret->setText(s.Value(3).isNull() ? QString() : ParaMetni(s.Value(3).value<Currency>()));
        aSozlesmeUcretTipi->setEditText(s.Value(4).toString().trimmed());
        aDenemeSuresi->setEditText(s.Value(5).toString().trimmed());
        aSozlesmeHaftalikCalisma->setText(s.Value(6).isNull() ? QString() : ParaMetni(s.Value(6).value<Currency>()));
    }
    tr.Commit();
    fHazirlandi = true;
}

bool TSgkSozlesme::YazdirmayaHazir()
{
    if (Firma.PersonelID < 1) {
        DikkatMesaji(u"Lütfen önce personel seçiniz ve \"Hazırla\" düğmesine basınız."_s);
        return false;
    }
    if (!fHazirlandi) {
        DikkatMesaji(u"Lütfen önce \"Hazırla\" düğmesine basarak sözleşme bilgilerini ekrana getiriniz."_s);
        return false;
    }
    // The kind, a real start date and a non-zero wage are required. The zero date counts as
    // missing although it is a valid QDate.
    if (aSozlesmeTuru->currentText().isEmpty() || aSozlesmeTuru->currentIndex() < 0 ||
        !aSozlesmeBaslgangicTarihi->Date().isValid() || aSozlesmeBaslgangicTarihi->Date() == SifirTarih() ||
        tutarOku(aSozlesmeBelirlenenUcret->text()) == Currency()) {
        DikkatMesaji(u"Sözleşme bilgilerinde eksiklik var. Lütfen personel kartından eksik bölümleri "
                     "doldurunuz."_s);
        return false;
    }
    return true;
}

// The index of the kind selects the template: 1 is fixed term, 2 is indefinite part time, 3 is
// fixed part time. Index 0 and any other value fall to the indefinite full-time template.
QString TSgkSozlesme::Sablon() const
{
    switch (aSozlesmeTuru->currentIndex()) {
    case 1:
        return u"Sgk_BelirliSozlesme.fr3"_s;
    case 2:
        return u"Sgk_BelirsizKismiSozlesme.fr3"_s;
    case 3:
        return u"Sgk_BelirliKismiSozlesme.fr3"_s;
    default:
        return u"Sgk_BelirsizSozlesme.fr3"_s;
    }
}

void TSgkSozlesme::Yazdir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = Sablon();
    istek.RaporAdi = u"İŞ SÖZLEŞMESİ "_s + Firma.ListeAdi + u" (Sözleşme)"_s;
    istek.SonRaporuTemizle = true;
    // The variables are filled through this callback because RaporuHazirla needs an active report
    // and returns without writing anything when there is none.
    istek.DegiskenDoldur = [this] { RaporuHazirla(); };
    RaporuYazdir(istek);
}

void TSgkSozlesme::RaporuHazirla()
{
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (!rapor)
        return;
    const TBelgeIsyeri isyeri = GecerliBelgeIsyeri();
    auto motor = CalismaYiliMotoru(true);
    if (!motor)
        return;
    // The result holds pointers to the period and the person found through the engine, so motor
    // has to stay in scope until the last variable is written.
    const TDonemPersoneli dp = DonemPersoneliniBul(*motor, Firma.Donem1, Firma.PersonelID, true);
    if (!dp.Donem || !dp.Personel)
        return;
    const TPersonelBilgisi &p = *dp.Personel;
    const TSSKBilgileri &k = isyeri.Kayit;
    // every value a ready literal: an apostrophe in a name prints as typed
    TBelgeDegiskenleri d(*rapor, true);
    IsyeriDegiskenleriniYaz(d, isyeri);
    d.Metin(u"Tam_Adres"_s, AdresMetniOlustur(k.Adres_Mahalle, k.Adres_CaddeSokak, k.Adres_KapiNo, k.Adres_DaireNo,
                                              k.Adres_Ilce, k.Adres_Il, QString()));
    d.Metin(u"SicilNumarasi"_s, k.Sicil_Numarasi);
    d.Metin(u"Cb_DosyaNo"_s, CbDosyaNo(k));
    PersonelDegiskenleriniYaz(d, p, Firma.PersonelCinsiyeti, {true, true});
    // The home number is preferred; the mobile number is printed only when the home number is
    // blank or just spaces.
    d.Metin(u"Personel_Telefon"_s, p.EvTelefonu.trimmed().isEmpty() ? p.CepTelefonu : p.EvTelefonu);
    d.Metin(u"Personel_Gorevi"_s, p.Gorevi);

    d.Tarih(u"Sozlesme_Baslangic"_s, p.SozlesmeBaslangicTarihi, true);
    d.Tarih(u"Sozlesme_Bitis"_s, p.SozlesmeBitisTarihi, true);
    d.Metin(u"Sozlesme_Ucret"_s, p.SozlesmeBelirlenenUcret.OndalikMetni(2, BicimAyarlari().OndalikAyraci));
    d.Metin(u"Sozlesme_UcretTipi"_s, p.SozlesmeUcretTipi);
    d.Metin(u"Sozlesme_DenemeSuresi"_s, DenemeSuresiMetni(p.SozlesmeDenemeSuresi));
    d.Metin(u"Sozlesme_SozlesmeSuresi"_s, SozlesmeSuresiMetni(p.SozlesmeBaslangicTarihi, p.SozlesmeBitisTarihi));
    const TDonemselTanimlar &t = dp.Donem->Tanimlar;
    d.Metin(u"Sozlesme_AylikGunSayisi"_s, QString::number(t.SSKGunSayisi));
    d.Metin(u"Sozlesme_GunlukCalismaSuresi"_s, enFazlaIkiOndalik(t.NormalMesai.Saat));
    // The days of the week worked are derived from the daily hours of the period's definitions,
    // not from the weekly hours in the contract.
    d.Metin(u"Sozlesme_HaftaGunSayisi"_s, QString::number(HaftaGunSayisi(t.NormalMesai.Saat)));
    d.Metin(u"Sozlesme_HaftalikCalismaSaati"_s,
            p.SozlesmeHaftalikCalismaSaati.OndalikMetni(4, BicimAyarlari().OndalikAyraci, 0));
}

void SozlesmeEkraniniKaydet()
{
    FormSinifiKaydet(TSgkSozlesme::staticMetaObject, [](QWidget *sahip) { return new TSgkSozlesme(sahip); });
}
