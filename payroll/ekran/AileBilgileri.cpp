#include "payroll/ekran/AileBilgileri.h"
#include "ui_AileBilgileri.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/CalismaBaglami.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "payroll/ekran/BelgeDegiskenEkrani.h"
#include "records/kodlar/KodluListeDosyalari.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text editors by column, in the order of the record-file numbers 4-22 and 27-35 (sex and birth date apart),
// with the column widths the stored texts are cut to.
struct TAlan
{
    const char *Editor;
    const char *Kolon;
    int Genislik;
};
const TAlan kAlanlar[] = {
    {"aAdi", "ADI", 20},
    {"aSoyadi", "SOYADI", 20},
    {"aSeriNo", "KIMLIK_SERI_NO", 13},
    {"aTCKimlikNo", "KIMLIK_TC_NO", 13},
    {"aBabaAdi", "KIMLIK_BABA_ADI", 25},
    {"aAnaAdi", "KIMLIK_ANA_ADI", 25},
    {"aDogumYeri", "KIMLIK_DOGUM_YERI", 25},
    {"aMedeniHali", "KIMLIK_MEDENI_HALI", 5},
    {"aDini", "KIMLIK_DINI", 15},
    {"aUyrugu", "KIMLIK_UYRUGU", 20},
    {"aKanGrubu", "KIMLIK_KAN_GRUBU", 10},
    {"aNufus_Il", "KIMLIK_IL", 13},
    {"aNufus_Ilce", "KIMLIK_ILCE", 16},
    {"aNufus_Mahalle", "KIMLIK_MAHALLE_KOY", 16},
    {"aNufus_Cilt", "KIMLIK_CILT_NO", 8},
    {"aNufus_Aile", "KIMLIK_AILE_SIRA_NO", 8},
    {"aNufus_Sira", "KIMLIK_SIRA_NO", 8},
    {"aOncekiSoyadi", "KIMLIK_ONCEKI_SOYADI", 25},
    {"aMahalle", "IKAMETGAH_MAHALLE", 25},
    {"aCadde", "IKAMETGAH_CADDE_SOKAK", 25},
    {"aKapi", "IKAMETGAH_KAPI_NO", 3},
    {"aDaire", "IKAMETGAH_DAIRE_NO", 3},
    {"aIlce", "IKAMETGAH_ILCE", 16},
    {"aIL", "IKAMETGAH_IL", 13},
    {"aPostaKodu", "IKAMETGAH_POSTA_KODU", 5},
    {"aTelefon", "TELEFON", 11},
};

bool kisiVar()
{
    // a firm change leaves -1, no person 0: both are "none"
    return Firma.PersonelID >= 1;
}

void uyar(const QString &metin)
{
    MesajKutusuGoster(metin, u"KAYIT YAPILMADI"_s, mrDikkat1, Dugmeler({dgTamam}));
}

} // namespace

TSgkPersonelAileBilgileri::TSgkPersonelAileBilgileri(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSgkPersonelAileBilgileri>())
{
    VelnaForm1 = Bordro::BelgeEkraniKur(this, u"SgkPersonelAileBilgileri"_s, u"PERSONEL AİLE BİLGİLERİ"_s,
                                        u"Personel Aile Bilgileri"_s);
    ui->setupUi(this);
    aYakinligi = ui->aYakinligi;
    aCinsiyeti = ui->aCinsiyeti;
    aAdi = ui->aAdi;
    aSoyadi = ui->aSoyadi;
    aTelefon = ui->aTelefon;
    aDogumTarihi = ui->aDogumTarihi;
    for (const TAlan &a : kAlanlar)
        if (auto *e = findChild<QLineEdit *>(QString::fromLatin1(a.Editor)))
            e->setMaxLength(a.Genislik);

    lyOzelPanel = new QWidget(this);
    lyOzelPanel->setObjectName(u"lyOzelPanel"_s);
    auto *panel = new QVBoxLayout(lyOzelPanel);
    dxLayoutItem1 = new QLabel(u"AİLE FERTLERİ"_s, lyOzelPanel);
    dxLayoutItem1->setObjectName(u"dxLayoutItem1"_s);
    grListe = new QTableView(lyOzelPanel);
    grListe->setObjectName(u"grListe"_s);
    mdListe = new QStandardItemModel(0, 6, this);
    mdListe->setHorizontalHeaderLabels({u"ID"_s, u"Birey ID"_s, u"Yakın"_s, u"Adı"_s, u"Soyadı"_s, u"Personel ID"_s});
    grListe->setModel(mdListe);
    grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    grListe->setColumnHidden(sID, true);
    grListe->setColumnHidden(sPersonelID, true);
    grListe->installEventFilter(this);
    panel->addWidget(dxLayoutItem1);
    panel->addWidget(grListe);
    VelnaForm1->setOzelPanel(lyOzelPanel);
    connect(grListe, &QTableView::doubleClicked, this, [this] { SeciliBireyiGoster(); });
    connect(aYakinligi, &QComboBox::currentIndexChanged, this, [this](int i) { yakinlikDegisti(i); });

    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->OnGerceklestir = [this] {
        yeni();
        KontroleOdaklan(aYakinligi);
    };
    is->Kayit->setAciklama(u"Aile Bireyi Kayıt Ediliyor..."_s);
    is->Kayit->OnBasla = [this](bool &onay) { kayitBasla(onay); };
    is->Kayit->OnGerceklestir = [this] { kaydet(); };
    is->Sil->OnBasla = [this](bool &onay) { silBasla(onay); };
    is->Sil->OnGerceklestir = [this] {
        sil();
        KontroleOdaklan(aYakinligi);
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        yeni();
        setEnabled(false);
        VelnaForm1->PersonelDegisti();
    };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] {
        yeni();
        Liste();
        dxLayoutItem1->setText(ListeBasligi(Firma.PersonelID, Firma.PersonelAdi));
        setEnabled(true);
    };
    VelnaForm1->OnCreate = [this] { VelnaForm1->FirmaDegisti(); };
}

TSgkPersonelAileBilgileri::~TSgkPersonelAileBilgileri() = default;

QString TSgkPersonelAileBilgileri::ListeBasligi(qint32 personelId, const QString &personelAdi)
{
    if (personelId < 1)
        return u"AİLE FERTLERİ"_s;
    return IlgiEkiEkle(TurkceBuyukHarfeCevir(personelAdi.trimmed()), true) + u" YAKINLARI"_s;
}

void TSgkPersonelAileBilgileri::yeni()
{
    FormAlanlariniTemizle(this);
    BireyID = -1;
    aYakinligi->setCurrentIndex(0);
}

void TSgkPersonelAileBilgileri::yakinlikDegisti(int indeks)
{
    if (indeks == 0)
        aCinsiyeti->setCurrentIndex(1);
    else if (indeks == 1)
        aCinsiyeti->setCurrentIndex(0);
}

void TSgkPersonelAileBilgileri::Liste()
{
    if (!kisiVar())
        return;
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Veritabani)
        return;
    mdListe->removeRows(0, mdListe->rowCount());
    TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
    TSorgu s(b.Veritabani, &tr);
    s.SetSQL(u"SELECT ID, BIREY_ID, YAKINLIK_DERECESI, ADI, SOYADI, PERSONEL_ID FROM PEL_PERSONEL_AILE_BIREY "
             "WHERE YIL=:YIL AND FIRMA_KODU=:FIRMAKODU AND PERSONEL_ID=:PERID ORDER BY ADI||SOYADI"_s);
    s.ParamByName(u"YIL"_s).SetValue(b.Yil);
    s.ParamByName(u"FIRMAKODU"_s).SetValue(b.FirmaKodu);
    s.ParamByName(u"PERID"_s).SetValue(Firma.PersonelID);
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        QList<QStandardItem *> satir;
        for (int i = 0; i < 6; ++i) {
            auto *h = new QStandardItem;
            if (i == sYakinlik) {
                // an unknown relation shows an empty cell
                QString ad;
                if (!s.Value(i).isNull())
                    YakinlikAdi(s.Value(i).toInt(), ad);
                h->setText(ad);
                h->setData(s.Value(i), Qt::UserRole);
            } else {
                h->setText(s.Value(i).toString());
            }
            satir << h;
        }
        mdListe->appendRow(satir);
    }
    tr.Commit();
    KontroleOdaklan(grListe);
}

bool TSgkPersonelAileBilgileri::eventFilter(QObject *o, QEvent *e)
{
    if (o == grListe && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(e)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            SeciliBireyiGoster();
            return true;
        }
    }
    return TPelorinForm::eventFilter(o, e);
}

void TSgkPersonelAileBilgileri::SeciliBireyiGoster()
{
    const QModelIndex i = grListe->currentIndex();
    if (!i.isValid())
        return;
    BireyiGoster(mdListe->item(i.row(), sBireyID)->text().toInt());
}

void TSgkPersonelAileBilgileri::BireyiGoster(qint32 birey)
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Veritabani)
        return;
    TTransaction tr(b.Veritabani, KisaOkumaParametreleri());
    TSorgu s(b.Veritabani, &tr);
    s.SetSQL(u"SELECT FIRST 1 * FROM PEL_PERSONEL_AILE_BIREY WHERE YIL=:YIL AND FIRMA_KODU=:FIRMAKODU AND "
             "BIREY_ID=:BIREY AND PERSONEL_ID=:PERID ORDER BY ID"_s);
    s.ParamByName(u"YIL"_s).SetValue(b.Yil);
    s.ParamByName(u"FIRMAKODU"_s).SetValue(b.FirmaKodu);
    s.ParamByName(u"BIREY"_s).SetValue(birey);
    s.ParamByName(u"PERID"_s).SetValue(Firma.PersonelID);
    s.ExecQuery();
    BireyID = birey;
    const bool var = !s.Eof();
    const auto deger = [&](const char *kolon) { return var ? s.FieldByName(QString::fromLatin1(kolon)) : QVariant(); };
    const QVariant y = deger("YAKINLIK_DERECESI"), c = deger("CINSIYETI");
    aYakinligi->setCurrentIndex(y.isNull() ? -1 : y.toInt());
    aCinsiyeti->setCurrentIndex(c.isNull() ? -1 : c.toInt());
    for (const TAlan &a : kAlanlar)
        if (auto *e = findChild<QLineEdit *>(QString::fromLatin1(a.Editor)))
            e->setText(deger(a.Kolon).toString());
    const QDate dogum = deger("KIMLIK_DOGUM_TARIHI").toDate();
    aDogumTarihi->setDate(dogum.isValid() ? dogum : QDate());
    tr.Commit();
    VelnaForm1->setDegistirildi(false);
}

void TSgkPersonelAileBilgileri::kayitBasla(bool &onay)
{
    onay = false;
    if (!kisiVar())
        return;
    if (aYakinligi->currentIndex() < 0) {
        uyar(u"Lütfen aile bireyinin yakınlıkderecesini seçin."_s);
        KontroleOdaklan(aYakinligi);
        return;
    }
    if (aAdi->text().trimmed().isEmpty() && aSoyadi->text().trimmed().isEmpty()) {
        uyar(u"Lütfen aile bireyinin ismini yazın."_s);
        KontroleOdaklan(aAdi);
        return;
    }
    onay = true;
}

void TSgkPersonelAileBilgileri::kaydet()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Veritabani)
        return;
    if (BireyID < 1)
        BireyID = PersonelAileBireyIDAl();
    TTransaction tr(b.Veritabani, KisaYazmaParametreleri());
    qint64 satirId = 0;
    {
        TSorgu s(b.Veritabani, &tr);
        s.SetSQL(u"SELECT FIRST 1 ID FROM PEL_PERSONEL_AILE_BIREY WHERE YIL=:YIL AND FIRMA_KODU=:FIRMAKODU AND "
                 "BIREY_ID=:BIREY AND PERSONEL_ID=:PERID ORDER BY ID"_s);
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
        s.ParamByName(u"FIRMAKODU"_s).SetValue(b.FirmaKodu);
        s.ParamByName(u"BIREY"_s).SetValue(BireyID);
        s.ParamByName(u"PERID"_s).SetValue(Firma.PersonelID);
        s.ExecQuery();
        if (!s.Eof())
            satirId = s.Value(0).toLongLong();
        s.Close();
    }
    QStringList kolonlar{u"YAKINLIK_DERECESI"_s, u"CINSIYETI"_s, u"KIMLIK_DOGUM_TARIHI"_s};
    for (const TAlan &a : kAlanlar)
        kolonlar << QString::fromLatin1(a.Kolon);
    TSorgu s(b.Veritabani, &tr);
    if (satirId) {
        QStringList atamalar;
        for (const QString &k : kolonlar)
            atamalar << k + u"=:"_s + k;
        s.SetSQL(u"UPDATE PEL_PERSONEL_AILE_BIREY SET "_s + atamalar.join(u", "_s) + u" WHERE ID=:SATIR"_s);
        s.ParamByName(u"SATIR"_s).SetValue(satirId);
    } else {
        QStringList tum = QStringList{u"YIL"_s, u"FIRMA_KODU"_s, u"BIREY_ID"_s, u"PERSONEL_ID"_s} + kolonlar;
        s.SetSQL(u"INSERT INTO PEL_PERSONEL_AILE_BIREY ("_s + tum.join(u", "_s) + u") VALUES (:"_s +
                 tum.join(u", :"_s) + u')');
        s.ParamByName(u"YIL"_s).SetValue(b.Yil);
        s.ParamByName(u"FIRMA_KODU"_s).SetValue(b.FirmaKodu);
        s.ParamByName(u"BIREY_ID"_s).SetValue(BireyID);
        s.ParamByName(u"PERSONEL_ID"_s).SetValue(Firma.PersonelID);
    }
    s.ParamByName(u"YAKINLIK_DERECESI"_s).SetValue(aYakinligi->currentIndex());
    s.ParamByName(u"CINSIYETI"_s)
        .SetValue(aCinsiyeti->currentIndex() < 0 ? QVariant() : QVariant(aCinsiyeti->currentIndex()));
    const QDate dogum = aDogumTarihi->Date();
    // an empty birth date is stored as the zero date
    s.ParamByName(u"KIMLIK_DOGUM_TARIHI"_s).SetValue(dogum.isValid() ? dogum : SifirTarih());
    for (const TAlan &a : kAlanlar) {
        const auto *e = findChild<QLineEdit *>(QString::fromLatin1(a.Editor));
        s.ParamByName(QString::fromLatin1(a.Kolon)).SetValue(e ? e->text().left(a.Genislik) : QString());
    }
    s.ExecQuery();
    tr.Commit();
    Liste();
    KontroleOdaklan(grListe);
}

void TSgkPersonelAileBilgileri::silBasla(bool &onay)
{
    onay = false;
    if (!kisiVar() || BireyID == -1)
        return;
    const QString soru =
        u'"' + aAdi->text().trimmed() + u' ' + aSoyadi->text().trimmed() + u'"' + u" silinecektir emin misiniz ?"_s;
    onay = MesajKutusuGoster(soru, u"AİLE BİREYİ SİL"_s, mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

void TSgkPersonelAileBilgileri::sil()
{
    const TCalismaBaglami b = GecerliCalismaBaglami();
    if (!b.Veritabani)
        return;
    // every year of the firm: the member's identifier is the same in all of them
    try {
        TTransaction tr(b.Veritabani, KisaYazmaParametreleri());
        TSorgu s(b.Veritabani, &tr);
        s.SetSQL(u"DELETE FROM PEL_PERSONEL_AILE_BIREY WHERE FIRMA_KODU=:FIRMAKODU AND BIREY_ID=:BIREY AND "
                 "PERSONEL_ID=:PERID"_s);
        s.ParamByName(u"FIRMAKODU"_s).SetValue(b.FirmaKodu);
        s.ParamByName(u"BIREY"_s).SetValue(BireyID);
        s.ParamByName(u"PERID"_s).SetValue(Firma.PersonelID);
        s.ExecQuery();
        tr.Commit();
    } catch (const TVeritabaniHatasi &h) {
        MesajKutusuGoster(u"Aile bireyi silinemedi: "_s + h.Mesaj(), u"AİLE BİREYİ SİL"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
    }
    Liste();
}

void AileBilgileriEkraniniKaydet()
{
    FormSinifiKaydet(TSgkPersonelAileBilgileri::staticMetaObject,
                     [](QWidget *sahip) { return new TSgkPersonelAileBilgileri(sahip); });
}
