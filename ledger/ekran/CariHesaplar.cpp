#include "ledger/ekran/CariHesaplar.h"
#include "ledger/CariHesaplarMotoru.h"

#include "common/Bilgiler.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "database/Firma.h"
#include "database/ReferansSorgulari.h"
#include "database/Servisler.h"
#include "database/VOZVelnaField.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/ekran/KimlikNoOnayi.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "ledger/ekran/CariKayitlardaAra.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTablo = QStringLiteral("PEL_CARILER");
// The change counter of the current-account list (DEGISIKLIK_PEL_CARILER).
constexpr quint8 kCarilerDegisikligi = 1;

void uyar(const QString &metin, const QString &baslik)
{
    MesajKutusuGoster(metin, baslik, mrDikkat1, Dugmeler({dgTamam}));
}

bool firmaSecili()
{
    if (!Firma.GercekKod.trimmed().isEmpty())
        return true;
    uyar(QStringLiteral("Cari hesaplar için önce çalışılacak firmayı seçiniz."), QStringLiteral("DİKKAT !"));
    return false;
}

QWidget *sahipPencere()
{
    return QApplication::activeWindow();
}

enum { sID, sKimlikNo, sUnvani, sVergiDairesi, sIl, sTelefon };

} // namespace

// ---- Detail pop-up ----

TCariHesapDetay_Sanal::TCariHesapDetay_Sanal(QWidget *ebeveyn) : TUsteAcilanGirisFormu(ebeveyn)
{
    setObjectName(QStringLiteral("CariHesapDetay_Sanal"));
    setWindowTitle(QStringLiteral("CARİ HESAP"));
    lblBaslik->setText(QStringLiteral("CARİ HESAP"));
    lblAciklama->setText(QStringLiteral("Cari hesap bilgilerini giriniz"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Cari Hesaplar"));
    vbDetay->TabloAdi = kTablo;
    // The entry form's own check allows one record per firm and year; a firm has many accounts, and the number's
    // uniqueness is checked on every save (kayitBasladi), edits included.
    vbDetay->BenzersizAlanKontrolunde.FirmaID = false;
    vbDetay->BenzersizAlanKontrolunde.Yil = false;

    auto *alanlar = new QWidget(dxAnaLayout);
    alanlar->setObjectName(QStringLiteral("lgCariBilgileri"));
    auto *form = new QFormLayout(alanlar);
    const auto editor = [&](const char *ad, const char *alan, const QString &baslik, int uzunluk, bool zorunlu) {
        auto *e = new TvxTextEdit(alanlar);
        e->setObjectName(QString::fromLatin1(ad));
        e->setMaxLength(uzunluk);
        e->Baglanti().AlanAdi = QString::fromLatin1(alan);
        if (zorunlu)
            e->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
        e->Baglanti().setVeriBaglantisi(vbDetay);
        form->addRow(baslik, e);
        return e;
    };
    aVergiTCNo = editor("aVergiTCNo", "VERGI_TC_NO", QStringLiteral("T.C. / Vergi No :"), 11, true);
    aUnvani = editor("aUnvani", "UNVANI", QStringLiteral("Unvanı :"), 75, true);
    aAdi = editor("aAdi", "ADI", QStringLiteral("Adı :"), 25, false);
    aSoyadi = editor("aSoyadi", "SOYADI", QStringLiteral("Soyadı :"), 25, false);
    aVergiDairesi = editor("aVergiDairesi", "VERGI_DAIRESI", QStringLiteral("Vergi Dairesi :"), 60, false);
    aMahalle = editor("aMahalle", "IS_MAHALLE", QStringLiteral("Mahalle :"), 30, false);
    aCaddeSokak = editor("aCaddeSokak", "IS_CADDE_SOKAK", QStringLiteral("Cadde - Sokak :"), 40, false);
    aKapiNo = editor("aKapiNo", "IS_KAPI_NO", QStringLiteral("Kapı No :"), 8, false);
    aIlce = editor("aIlce", "IS_ILCE", QStringLiteral("İlçe :"), 25, false);
    aIl = editor("aIl", "IS_IL", QStringLiteral("İl :"), 25, false);
    aPostaKodu = editor("aPostaKodu", "IS_POSTA_KODU", QStringLiteral("Posta Kodu :"), 5, false);
    aTelefon = editor("aTelefon", "TELEFON1", QStringLiteral("Telefon :"), 11, false);
    aGsm = editor("aGsm", "GSM", QStringLiteral("Cep Telefonu :"), 11, false);
    aEPosta = editor("aEPosta", "EPOSTA", QStringLiteral("E-Posta :"), 50, false);
    dxAnaLayoutGroup_Root->addWidget(alanlar);

    vbDetay->OnKayitBasladi = [this](TvxVeriBaglantisi *, bool &Onay) { kayitBasladi(Onay); };
    // The identity lookups read the list of numbers; a recorded account must be in it at once.
    vbDetay->OnKayitBitti = [](TvxVeriBaglantisi *, int) {
        DegisiklikKaydet(kCarilerDegisikligi, Firma.GercekKod, Firma.Yil);
        if (VeritabaniServisleri().TCVergiListesiniYenile)
            VeritabaniServisleri().TCVergiListesiniYenile();
    };
    Yerlestir(true);
}

void TCariHesapDetay_Sanal::kayitBasladi(bool &Onay)
{
    if (!Onay)
        return;
    const QString no = aVergiTCNo->text().trimmed();
    if (!CariKimlikNoGecerliMi(no)) {
        Onay = false;
        uyar(QStringLiteral("\"%1\" geçerli bir numara değil. T.C. Kimlik Numarası 11, Vergi Numarası 10 haneli "
                            "olmalı ve yalnız rakamlardan oluşmalıdır.")
                 .arg(no),
             QStringLiteral("HATALI NUMARA"));
        KontroleOdaklan(aVergiTCNo);
        return;
    }
    const bool yeni = DegerBosMu(vbDetay->AnahtarDegeri);
    const int kendisi = yeni ? -1 : vbDetay->AnahtarDegeri.toInt();
    // Checked on an edit as well: a changed number must not take another account's.
    if (CariHesapIDBul(Firma.GercekKod, Firma.Yil, no, kendisi) >= 0) {
        Onay = false;
        uyar(QStringLiteral("\"%1\" numaralı bir cari hesap bu firmada zaten kayıtlı. Aynı numarayla ikinci bir "
                            "cari hesap açılamaz.")
                 .arg(no),
             QStringLiteral("MÜKERRER KAYIT"));
        KontroleOdaklan(aVergiTCNo);
        return;
    }
    if (!KimlikNoKaydedilsinMi(no, knaVergiNo, QStringLiteral("T.C. / Vergi No"), aVergiTCNo)) {
        Onay = false;
        return;
    }
    vbDetay->FieldByName(QStringLiteral("VERGI_TC_NO"))->SetAsVariant(no);
    if (yeni) {
        vbDetay->FieldByName(QStringLiteral("YIL"))->SetAsVariant(Firma.Yil);
        vbDetay->FieldByName(QStringLiteral("FIRMA_KODU"))->SetAsVariant(Firma.GercekKod);
    }
}

bool TCariHesapDetay_Sanal::YeniKayit()
{
    if (!vbDetay->Yeni())
        return false;
    aVergiTCNo->setText(AcilacakTCKimlikNo.trimmed().left(11));
    Tag = 0;
    ModalGoster(this);
    return Tag == 1;
}

bool TCariHesapDetay_Sanal::KayitDuzenle(int ID)
{
    vbDetay->AnahtarDegeri = ID;
    if (!vbDetay->Ac())
        return false;
    Tag = 0;
    ModalGoster(this);
    return Tag == 1;
}

bool CariHesapDuzenle(int ID)
{
    if (!firmaSecili())
        return false;
    TCariHesapDetay_Sanal form(sahipPencere());
    return form.KayitDuzenle(ID);
}

bool CariHesapEkle(const QString &KimlikNo)
{
    if (!firmaSecili())
        return false;
    TCariHesapDetay_Sanal form(sahipPencere());
    form.AcilacakTCKimlikNo = KimlikNo;
    return form.YeniKayit();
}

bool CariKartiniAc(const QString &KimlikNo)
{
    if (!firmaSecili())
        return false;
    const int id = CariHesapIDBul(Firma.GercekKod, Firma.Yil, KimlikNo);
    return id >= 0 ? CariHesapDuzenle(id) : CariHesapEkle(KimlikNo);
}

// ---- Pick list ----

TCariHesapListesi_Sanal::TCariHesapListesi_Sanal(QWidget *ebeveyn) : TUsteAcilanSecimFormu(ebeveyn)
{
    setObjectName(QStringLiteral("CariHesapListesi_Sanal"));
    setWindowTitle(QStringLiteral("CARİ HESAPLAR"));
    lblBaslik->setText(QStringLiteral("CARİ HESAPLAR"));
    lblAciklama->setText(QStringLiteral("Unvanın veya T.C. / Vergi numarasının bir kısmını yazınız"));
    VelnaForm1->setKayitGunluguIslemCinsi(QStringLiteral("Cari Hesaplar"));
    // Picking a row changes no data.
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [](TKayitGunluguBilgisi &, bool &Onay) { Onay = false; };

    TvxGridModeli *model = GridModeli(grListe);
    const std::pair<const char *, QString> sutunlar[] = {
        {"ID", QStringLiteral("ID")},         {"VERGI_TC_NO", QStringLiteral("T.C. / Vergi No")},
        {"UNVANI", QStringLiteral("Unvanı")}, {"VERGI_DAIRESI", QStringLiteral("Vergi Dairesi")},
        {"IS_IL", QStringLiteral("İl")},      {"TELEFON1", QStringLiteral("Telefon")},
    };
    for (const auto &[alan, baslik] : sutunlar) {
        TvxGridSutunu s;
        s.Ad = QStringLiteral("grListe") + QString::fromLatin1(alan);
        s.Baslik = baslik;
        s.DegerTipi = qstrcmp(alan, "ID") == 0 ? QStringLiteral("Integer") : QStringLiteral("String");
        if (qstrcmp(alan, "ID") == 0)
            s.Tag = 1;
        model->SutunEkle(s);
    }
    grListe->setColumnHidden(sID, true);
    AlanEkle(QStringLiteral("ID"), sID, false);
    AlanEkle(QStringLiteral("VERGI_TC_NO"), sKimlikNo, true);
    AlanEkle(QStringLiteral("UNVANI"), sUnvani, false);
    setAramaTipi(sfatFiltre);
    lgAramaIpucu->hide();

    auto *dugmeler = new QWidget(dxAnaLayoutDisGrup);
    dugmeler->setObjectName(QStringLiteral("lgCariDugmeleri"));
    auto *satir = new QHBoxLayout(dugmeler);
    satir->setContentsMargins(0, 0, 0, 0);
    btnYeni = new QPushButton(QStringLiteral("Yeni Cari Hesap"), dugmeler);
    btnYeni->setObjectName(QStringLiteral("btnYeni"));
    btnDuzenle = new QPushButton(QStringLiteral("Düzenle"), dugmeler);
    btnDuzenle->setObjectName(QStringLiteral("btnDuzenle"));
    satir->addWidget(btnYeni);
    satir->addWidget(btnDuzenle);
    satir->addStretch(1);
    dxAnaLayoutDisGrup->layout()->addWidget(dugmeler);
    connect(btnYeni, &QPushButton::clicked, this, [this] { yeni(); });
    connect(btnDuzenle, &QPushButton::clicked, this, [this] { duzenle(); });
    Yerlestir(true);
}

void TCariHesapListesi_Sanal::Doldur(int OdakID)
{
    TvxGridModeli *model = GridModeli(grListe);
    model->BeginUpdate();
    model->setKayitSayisi(0);
    int odak = -1;
    for (const TCariHesapSatiri &c : CariHesaplariOku(Firma.GercekKod, qint32(Firma.Yil))) {
        const int k = model->KayitEkle();
        model->setDeger(k, sID, QVariant(c.ID));
        model->setDeger(k, sKimlikNo, QVariant(c.KimlikNo));
        model->setDeger(k, sUnvani, QVariant(c.Unvani));
        model->setDeger(k, sVergiDairesi, QVariant(c.VergiDairesi));
        model->setDeger(k, sIl, QVariant(c.Il));
        model->setDeger(k, sTelefon, QVariant(c.Telefon));
        if (c.ID == OdakID)
            odak = k;
    }
    model->EndUpdate();
    AramaDegisti();
    if (odak >= 0)
        GridKaydaOdaklan(grListe, odak);
}

int TCariHesapListesi_Sanal::GorunenSatirSayisi() const
{
    int n = 0;
    for (int r = 0; r < grListe->model()->rowCount(); ++r)
        if (!grListe->isRowHidden(r))
            ++n;
    return n;
}

void TCariHesapListesi_Sanal::AramaDegisti()
{
    // Part of the title or of the number, in any case; the first row left is focused.
    const QString aranan = TurkceUpperCase(aAra_GY->text().trimmed());
    QAbstractItemModel *m = grListe->model();
    int ilk = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QString no = m->index(r, sKimlikNo).data(Qt::EditRole).toString();
        const QString unvan = TurkceUpperCase(m->index(r, sUnvani).data(Qt::EditRole).toString());
        const bool gorunur = aranan.isEmpty() || no.contains(aranan) || unvan.contains(aranan);
        grListe->setRowHidden(r, !gorunur);
        if (gorunur && ilk < 0)
            ilk = r;
    }
    if (ilk >= 0)
        grListe->setCurrentIndex(m->index(ilk, sUnvani));
    else
        grListe->setCurrentIndex(QModelIndex());
}

int TCariHesapListesi_Sanal::odakID() const
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid() || grListe->isRowHidden(i.row()))
        return -1;
    const QVariant id = OdakDegeri(sID);
    return DegerBosMu(id) ? -1 : id.toInt();
}

bool TCariHesapListesi_Sanal::Goster(const QString &Aranan, bool DuzenlemeModu)
{
    fDuzenlemeModu = DuzenlemeModu;
    Secilen = {};
    btnTamam->setText(DuzenlemeModu ? QStringLiteral("Düzenle") : QStringLiteral("Seç"));
    btnDuzenle->setVisible(!DuzenlemeModu);
    Doldur();
    return Execute(Aranan) && !DuzenlemeModu;
}

void TCariHesapListesi_Sanal::KayitGerceklestir()
{
    if (fDuzenlemeModu) {
        duzenle();
        return;
    }
    const int id = odakID();
    if (id < 0)
        return;
    Secilen.ID = id;
    Secilen.KimlikNo = OdakDegeri(sKimlikNo).toString();
    Secilen.Unvani = OdakDegeri(sUnvani).toString();
    Kapan(1);
}

void TCariHesapListesi_Sanal::duzenle()
{
    const int id = odakID();
    if (id >= 0 && CariHesapDuzenle(id))
        Doldur(id);
}

void TCariHesapListesi_Sanal::yeni()
{
    // A number typed into the search is the new account's number.
    const QString aranan = aAra_GY->text().trimmed();
    const QString no = CariKimlikNoGecerliMi(aranan) ? aranan : QString();
    if (!CariHesapEkle(no))
        return;
    aAra_GY->clear();
    Doldur(CariHesapIDBul(Firma.GercekKod, Firma.Yil, no));
    if (no.isEmpty())
        grListe->scrollToBottom();
}

bool CariHesapSec(const QString &Aranan, TCariHesapSecimi &Secilen)
{
    if (!firmaSecili())
        return false;
    TCariHesapListesi_Sanal form(sahipPencere());
    if (!form.Goster(Aranan, false))
        return false;
    Secilen = form.Secilen;
    return true;
}

void CariHesaplariDuzenle()
{
    if (!firmaSecili())
        return;
    TCariHesapListesi_Sanal form(sahipPencere());
    form.Goster(QString(), true);
}

void CariEkranlariniKaydet()
{
    FormSinifiKaydet(TCariHesapDetay_Sanal::staticMetaObject,
                     [](QWidget *sahip) -> QWidget * { return new TCariHesapDetay_Sanal(sahip); });
    FormSinifiKaydet(TCariHesapListesi_Sanal::staticMetaObject,
                     [](QWidget *sahip) -> QWidget * { return new TCariHesapListesi_Sanal(sahip); });
    FormSinifiKaydet(TKayitlardaAra_Sanal::staticMetaObject,
                     [](QWidget *sahip) -> QWidget * { return new TKayitlardaAra_Sanal(sahip); });
}
