#include "ledger/ekran/KontrolEkranlari.h"
#include "ui_MuhasebeKayitlari.h"
#include "ui_MuhasebeKayitKontrolu.h"
#include "ui_OtomatikVirman.h"

#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/AracYedegi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/Servisler.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace {

bool fisAc(qint32 id, Currency fisNo)
{
    return fisNo > Currency() && MuhasebeServisleri().MuhasebeFisiAcKancasi &&
           MuhasebeServisleri().MuhasebeFisiAcKancasi(id, fisNo.Ham());
}

QString toplamMetni(Currency borc, Currency alacak)
{
    return QStringLiteral("Borç Toplamı: %1    Alacak Toplamı: %2")
        .arg(ParaMetni(borc, int(Firma.Yil)), ParaMetni(alacak, int(Firma.Yil)));
}

void bilgi(const QString &metin)
{
    MesajKutusuGoster(metin, QStringLiteral("İşlem Tamam"), mrTamam1, Dugmeler({dgTamam}));
}

bool sor(const QString &metin)
{
    return MesajKutusuGoster(metin, QStringLiteral("DİKKAT !"), mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) ==
           dgEvet;
}

} // namespace

// ---- the records list ----

TMuhasebe_MuhasebeKayitlari::TMuhasebe_MuhasebeKayitlari(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Muhasebe_MuhasebeKayitlari"), QStringLiteral("MUHASEBE KAYITLARI"),
                          QString(), QString(), parent),
      ui(std::make_unique<Ui::TMuhasebe_MuhasebeKayitlari>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    edHesapKodu = ui->edHesapKodu;
    gvKayitlar = ui->gvKayitlar;
    lblToplam = ui->lblToplam;
    mdKayitlar = new TMuhasebeKayitlariModeli(this);
    listeyiBagla(gvKayitlar, mdKayitlar, TMuhasebeKayitlariModeli::sAciklama, TMuhasebeKayitlariModeli::sHesapKodu);
    donemiBagla(aDonem);
    connect(mdKayitlar, &QAbstractItemModel::modelReset, this,
            [this] { lblToplam->setText(toplamMetni(mdKayitlar->BorcToplami(), mdKayitlar->AlacakToplami())); });
    connect(edHesapKodu, &QLineEdit::returnPressed, this, [this] { Listele(); });
}

TMuhasebe_MuhasebeKayitlari::~TMuhasebe_MuhasebeKayitlari() = default;

bool TMuhasebe_MuhasebeKayitlari::Listele()
{
    std::vector<TMuhasebeKaydi> kayitlar;
    QString hata;
    if (!MuhasebeKayitlariniOku(baslangic(), bitis(), edHesapKodu->text(), kayitlar, &hata)) {
        mdKayitlar->Temizle();
        uyar(hata);
        return false;
    }
    mdKayitlar->SatirlariAta(std::move(kayitlar), int(Firma.Yil));
    return true;
}

bool TMuhasebe_MuhasebeKayitlari::FisiAc()
{
    const QModelIndex i = gvKayitlar->currentIndex();
    if (!i.isValid())
        return false;
    const TMuhasebeKaydi &k = mdKayitlar->Satir(i.row());
    return fisAc(k.FisID, k.FisNo);
}

// ---- the records check ----

TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt(QWidget *parent)
    : TListeEkrani(QStringLiteral("Muhasebe_Bakim_MuhasebeKayitlariniKontrolEt"),
                   QStringLiteral("MUHASEBE KAYITLARINI KONTROL ET"), QString(), parent),
      ui(std::make_unique<Ui::TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt>())
{
    ui->setupUi(this);
    btnKontrolEt = ui->btnKontrolEt;
    btnYevmiyeDuzelt = ui->btnYevmiyeDuzelt;
    lblSonuc = ui->lblSonuc;
    gvBulgular = ui->gvBulgular;
    mdBulgular = new TKayitBulgulariModeli(this);
    listeyiBagla(gvBulgular, mdBulgular, TKayitBulgulariModeli::sAciklama, TKayitBulgulariModeli::sHesapKodu);
    btnYevmiyeDuzelt->setEnabled(false);
    connect(btnKontrolEt, &QPushButton::clicked, this, [this] { KontrolEt(); });
    connect(btnYevmiyeDuzelt, &QPushButton::clicked, this, [this] { YevmiyeNumaralariniDuzelt(); });
    const auto bosalt = [this] {
        mdBulgular->Temizle();
        lblSonuc->clear();
        btnYevmiyeDuzelt->setEnabled(false);
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = bosalt;
    VelnaForm1->Olaylar()->OnYilDegisti = bosalt;
}

TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::~TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt() = default;

void TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::sonucuGoster()
{
    const auto &b = mdBulgular->Satirlar();
    lblSonuc->setText(b.empty() ? QStringLiteral("Muhasebe kayıtlarında sorun bulunamadı.")
                                : QStringLiteral("Muhasebe kayıtlarında %1 sorun bulundu.").arg(b.size()));
    btnYevmiyeDuzelt->setEnabled(std::any_of(
        b.cbegin(), b.cend(), [](const TKayitBulgusu &k) { return YevmiyeOnarimiyleDuzelir(k.Sorun); }));
}

bool TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::KontrolEt()
{
    QString hata;
    if (!DonemDenetle(QDate(), QDate(), &hata)) {
        uyar(hata);
        return false;
    }
    try {
        mdBulgular->SatirlariAta(MuhasebeKayitlariniDenetle(Firma.GercekKod.trimmed(), qint32(Firma.Yil)),
                                 int(Firma.Yil));
    } catch (const TVeritabaniHatasi &e) {
        mdBulgular->Temizle();
        uyar(e.Mesaj());
        return false;
    }
    sonucuGoster();
    return true;
}

bool TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::YevmiyeNumaralariniDuzelt()
{
    if (!sor(QStringLiteral("Fişlerin yevmiye numaraları tarih sırasına göre, ilk hatalı numaradan itibaren yeniden "
                            "verilecektir. İşlemden önce firma yedeği alınır. Onaylıyor musunuz?")))
        return false;
    const QString firma = Firma.GercekKod.trimmed();
    const qint32 yil = qint32(Firma.Yil);
    int degisen = 0;
    QString hata;
    if (!YevmiyeNumaralariniOnar(firma, yil, AracYedekDosyasi(firma, yil, QStringLiteral("YEVMIYE")), &degisen,
                                 &hata)) {
        uyar(hata);
        return false;
    }
    bilgi(QStringLiteral("%1 fişin yevmiye numarası düzeltildi.").arg(degisen));
    return KontrolEt();
}

bool TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::FisiAc()
{
    const QModelIndex i = gvBulgular->currentIndex();
    if (!i.isValid())
        return false;
    return fisAc(0, mdBulgular->Satir(i.row()).FisNo);
}

// ---- automatic offsetting ----

TMuhasebe_OtomatikVirman::TMuhasebe_OtomatikVirman(QWidget *parent)
    : TListeEkrani(QStringLiteral("Muhasebe_OtomatikVirman"), QStringLiteral("OTOMATİK VİRMAN"), QString(), parent),
      ui(std::make_unique<Ui::TMuhasebe_OtomatikVirman>())
{
    ui->setupUi(this);
    edHesapDeseni = ui->edHesapDeseni;
    edHedefHesap = ui->edHedefHesap;
    deTarih = ui->deTarih;
    edAciklama = ui->edAciklama;
    btnOnizle = ui->btnOnizle;
    btnKaydet = ui->btnKaydet;
    lblToplam = ui->lblToplam;
    gvOnizleme = ui->gvOnizleme;
    mdOnizleme = new TVirmanSatirlariModeli(this);
    listeyiBagla(gvOnizleme, mdOnizleme, TVirmanSatirlariModeli::sHesapAdi, TVirmanSatirlariModeli::sHesapKodu);
    deTarih->setDate(QDate(int(Firma.Yil) > 0 ? int(Firma.Yil) : QDate::currentDate().year(), 12, 31));
    btnKaydet->setEnabled(false);
    connect(btnOnizle, &QPushButton::clicked, this, [this] { Onizle(); });
    connect(btnKaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
    // a changed rule needs a new preview before it posts
    for (QLineEdit *e : {edHesapDeseni, edHedefHesap, edAciklama})
        connect(e, &QLineEdit::textEdited, this, [this] { onizlemeyiBosalt(); });
    connect(deTarih, &QDateEdit::dateChanged, this, [this] { onizlemeyiBosalt(); });
    const auto yeniYil = [this] {
        onizlemeyiBosalt();
        if (Firma.Yil > 0)
            deTarih->setDate(QDate(int(Firma.Yil), 12, 31));
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = yeniYil;
    VelnaForm1->Olaylar()->OnYilDegisti = yeniYil;
}

TMuhasebe_OtomatikVirman::~TMuhasebe_OtomatikVirman() = default;

TOtomatikVirmanKurali TMuhasebe_OtomatikVirman::Kural() const
{
    return {edHesapDeseni->text(), edHedefHesap->text(), deTarih->date(), edAciklama->text()};
}

void TMuhasebe_OtomatikVirman::onizlemeyiBosalt()
{
    fOnizleme = {};
    mdOnizleme->Temizle();
    lblToplam->clear();
    btnKaydet->setEnabled(false);
}

bool TMuhasebe_OtomatikVirman::Onizle()
{
    onizlemeyiBosalt();
    QString hata;
    TOtomatikVirman v;
    if (!DonemDenetle(QDate(), QDate(), &hata) ||
        !OtomatikVirmanHazirla(Kural(), Firma.GercekKod, qint32(Firma.Yil), v, &hata)) {
        uyar(hata);
        return false;
    }
    fOnizleme = v;
    mdOnizleme->SatirlariAta(v.Satirlar, int(Firma.Yil));
    lblToplam->setText(toplamMetni(v.BorcToplami, v.AlacakToplami));
    btnKaydet->setEnabled(true);
    return true;
}

bool TMuhasebe_OtomatikVirman::Kaydet()
{
    if (fOnizleme.Satirlar.empty()) {
        uyar(QStringLiteral("Önce virmanı önizleyiniz."));
        return false;
    }
    if (!sor(QStringLiteral("%1 tarihli virman fişi %2 satır olarak kaydedilecektir. İşlemden önce firma yedeği "
                            "alınır. Onaylıyor musunuz?")
                 .arg(TarihiKisaMetneCevir(deTarih->date()))
                 .arg(fOnizleme.Satirlar.size())))
        return false;
    const QString firma = Firma.GercekKod.trimmed();
    const qint32 yil = qint32(Firma.Yil);
    TKaydedilenFis fis;
    QString hata;
    if (!OtomatikVirmanKaydet(Kural(), firma, yil, fOnizleme, AracYedekDosyasi(firma, yil, QStringLiteral("VIRMAN")),
                              &fis, &hata)) {
        uyar(hata);
        return false;
    }
    onizlemeyiBosalt();
    bilgi(QStringLiteral("Virman fişi %1 fiş numarası, %2 yevmiye numarası ile kaydedildi.")
              .arg(NumaraMetni(fis.FisNo))
              .arg(fis.YevmiyeNo));
    return true;
}

void KontrolEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_MuhasebeKayitlari::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_MuhasebeKayitlari(sahip); });
    FormSinifiKaydet(TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt(sahip); });
    FormSinifiKaydet(TMuhasebe_OtomatikVirman::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_OtomatikVirman(sahip); });
}
