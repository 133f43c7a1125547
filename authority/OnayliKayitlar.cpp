/*
 * Builds the registers of certified documents and certified books, each a list with an entry
 * pop-up. Two base classes hold the shared wiring, and the concrete classes add their own fields,
 * columns and criteria. The list's data link vbListe adds and edits through the pop-up that
 * Detay() supplies, while parametreler gives the list's query the firm and year from the shared
 * Firma. Construction order matters: the base sets up the first columns and the handlers, then the
 * descendant adds its part and calls Hazirla last.
 */
#include "authority/OnayliKayitlar.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/NoterTasdikBaskilari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "database/GridSatirlari.h"
#include "database/VOZVelnaField.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/KontrolYordamlari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxBaglanti.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Ties an editor to one table field through the given data link. Alan is read as Latin-1, which
// suits the plain ASCII column names passed here.
void baglan(TvxEditorTemeli *e, const char *Alan, TvxVeriBaglantisi *v)
{
    e->Baglanti().AlanAdi = QString::fromLatin1(Alan);
    e->Baglanti().setVeriBaglantisi(v);
}

} // namespace

// ---- entry pop-ups ----

TOnayliKayitDetayi::TOnayliKayitDetayi(const QString &Tablo, const QString &Baslik, const QString &Aciklama,
                                       const QString &GunlukCinsi, QWidget *ebeveyn)
    : TUsteAcilanGirisFormu(ebeveyn)
{
    // The four shared editors are created and bound here but not placed in the form layout. The
    // descendant adds them with its own labels, so a new shared editor also needs an addRow in
    // both descendants.
    setWindowTitle(Baslik);
    lblBaslik->setText(Baslik);
    lblAciklama->setText(Aciklama);
    VelnaForm1->setKayitGunluguIslemCinsi(GunlukCinsi);
    vbDetay->TabloAdi = Tablo;
    // A firm has many documents and books a year: no field is unique within the firm and year.
    vbDetay->BenzersizAlanKontrolunde.FirmaID = false;
    vbDetay->BenzersizAlanKontrolunde.Yil = false;

    fAlanlar = new QWidget(dxAnaLayout);
    fAlanlar->setObjectName(u"lgAlanlar"_s);
    // Given its parent, the layout installs itself on fAlanlar. The static_cast to QFormLayout in
    // the helpers and descendants relies on this exact type.
    new QFormLayout(fAlanlar);
    dxAnaLayoutGroup_Root->addWidget(fAlanlar);

    aCinsi = new TvxComboBox(fAlanlar);
    aCinsi->setObjectName(u"aCinsi"_s);
    // Must come before lineEdit() is used below: a combo box that is not editable has no line edit
    // and returns null.
    aCinsi->setEditable(true);
    // A kind outside the list can be typed for a row, but typing it does not add it to the
    // choices.
    aCinsi->setInsertPolicy(QComboBox::NoInsert);
    aCinsi->Properties().KarakterTipi = ktIlkHarfBuyuk;
    aCinsi->lineEdit()->setMaxLength(30);
    baglan(aCinsi, "CINSI", vbDetay);
    // A row without its kind says nothing of what was certified.
    aCinsi->Baglanti().Ozellikler = BaglantiOzelligi(vboZorunlu);
    aTasdikMakami = new TvxTextEdit(fAlanlar);
    aTasdikMakami->setObjectName(u"aTasdikMakami"_s);
    aTasdikMakami->setMaxLength(50);
    aTasdikMakami->KarakterTipi = ktIlkHarfBuyuk;
    baglan(aTasdikMakami, "TASDIK_MAKAMI", vbDetay);
    aTasdikTarihi = new TvxDateEdit(fAlanlar);
    aTasdikTarihi->setObjectName(u"aTasdikTarihi"_s);
    baglan(aTasdikTarihi, "TASDIK_TARIHI", vbDetay);
    aYevmiyeNo = new TvxTextEdit(fAlanlar);
    aYevmiyeNo->setObjectName(u"aYevmiyeNo"_s);
    aYevmiyeNo->setMaxLength(15);
    baglan(aYevmiyeNo, "YEVMIYE_NO", vbDetay);

    // Stamps the working year and firm on edited rows as well as new ones. The books list filters
    // by DONEMI, not YIL, so editing a book of another year does not move it to another tab. When
    // the save has already been refused, the row is left alone.
    vbDetay->OnKayitBasladi = [this](TvxVeriBaglantisi *v, bool &Onay) {
        if (!Onay)
            return;
        v->FieldByName(u"YIL"_s)->SetAsVariant(Firma.Yil);
        v->FieldByName(u"FIRMA_KODU"_s)->SetAsVariant(Firma.GercekKod);
    };
    VelnaForm1->Islemler()->Kayit->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        // An empty key means the row is not in the table yet, so the journal notes an addition;
        // otherwise it notes a change.
        k.Operasyon = DegerBosMu(vbDetay->AnahtarDegeri) ? kgiEkleme : kgiDegisiklik;
        k.Aciklama = aTasdikMakami->text().left(100);
        k.IslemTarihi = VariantTariheCevir(aTasdikTarihi->EditValue());
        // Longer kinds are cut for the journal: "Serbest Meslek Makbuzu" has 22 characters and
        // becomes "Serbest Meslek Makbu". The row itself keeps its full text.
        k.IslemKod = aCinsi->currentText().left(20);
    };
}

void TOnayliKayitDetayi::cinsler(const QStringList &Cinsler)
{
    aCinsi->addItems(Cinsler);
    // Filling an empty combo box selects its first item. Without this reset a new document would
    // start as "Fatura", and the required-field rule could not catch a kind nobody chose.
    aCinsi->setCurrentIndex(-1);
}

// Creates, binds and at once appends a text row, so the order of the calls is the order on screen.
// Uzunluk limits what can be typed.
TvxTextEdit *TOnayliKayitDetayi::metinAlani(const char *Ad, const char *Alan, const QString &Baslik, int Uzunluk)
{
    auto *e = new TvxTextEdit(fAlanlar);
    e->setObjectName(QString::fromLatin1(Ad));
    e->setMaxLength(Uzunluk);
    e->KarakterTipi = ktIlkHarfBuyuk;
    baglan(e, Alan, vbDetay);
    static_cast<QFormLayout *>(fAlanlar->layout())->addRow(Baslik, e);
    return e;
}

// The counterpart of metinAlani for whole numbers from 0 to EnFazla; negative values cannot be
// entered.
TvxSpinEdit *TOnayliKayitDetayi::sayiAlani(const char *Ad, const char *Alan, const QString &Baslik, int EnFazla)
{
    auto *e = new TvxSpinEdit(fAlanlar);
    e->setObjectName(QString::fromLatin1(Ad));
    e->setDecimals(0);
    e->setRange(0, EnFazla);
    e->setGroupSeparatorShown(true);
    baglan(e, Alan, vbDetay);
    static_cast<QFormLayout *>(fAlanlar->layout())->addRow(Baslik, e);
    return e;
}

TOnayli_Belgeler_Detay_Sanal::TOnayli_Belgeler_Detay_Sanal(QWidget *ebeveyn)
    : TOnayliKayitDetayi(u"PEL_ONAYLI_BELGELER"_s, u"TİCARİ BELGELER"_s,
                         u"Onaylı, onaysız tüm ticari belgelerinizi takip edebilirsiniz"_s, u"Onaylı Belgeler Detay"_s,
                         ebeveyn)
{
    setObjectName(u"Onayli_Belgeler_Detay_Sanal"_s);
    cinsler({u"Fatura"_s,
             u"E-Fatura"_s,
             u"E-Arşiv"_s,
             u"E-Bilet"_s,
             u"Perakende Satış Fişi"_s,
             u"Serbest Meslek Makbuzu"_s,
             u"İrsaliyeli Fatura"_s,
             u"Özel Fatura"_s,
             u"Dip Koçanlı Yolcu Taş. Bileti"_s,
             u"Kıymetli Maden Satım Belgesi"_s,
             u"Döviz ve K.Maden Satım Belgesi"_s,
             u"Noter Makbuzu"_s,
             u"Döner Sermaye Alındı Belgesi"_s,
             u"Sevk İrsaliyesi"_s,
             u"Taşıma İrsaliyesi"_s,
             u"Gider Pusulası"_s,
             u"Müstahsil Makbuzu"_s,
             u"Günlük Müşteri Listesi"_s,
             u"Yolcu Listesi"_s,
             u"Adisyon"_s,
             u"Tahsilat Makbuzu"_s,
             u"Makbuz"_s});
    auto *f = static_cast<QFormLayout *>(fAlanlar->layout());
    // The shared rows go in first, under this pop-up's labels. TASDIK_MAKAMI holds a notary or a
    // printing house here, while the books pop-up labels the same field as the certifying
    // authority.
    f->addRow(u"Belge Cinsi"_s, aCinsi);
    f->addRow(u"Noter / Maatbaa Adı"_s, aTasdikMakami);
    f->addRow(u"Tasdik / Basım Tarihi"_s, aTasdikTarihi);
    f->addRow(u"Noter Tasdik No"_s, aYevmiyeNo);
    aSeri = metinAlani("aSeri", "SERI", u"Seri"_s, 3);
    // 2147483647 is the largest value of a signed 32-bit int, the type of EnFazla.
    aIlkNo = sayiAlani("aIlkNo", "ILK_NO", u"Başlangıç No"_s, 2147483647);
    aSonNo = sayiAlani("aSonNo", "SON_NO", u"Bitiş No"_s, 2147483647);
    aMiktari = sayiAlani("aMiktari", "MIKTARI_CILT", u"Miktar / Cilt Adeti"_s, 2147483647);
    // Called once the last row is in place; a new field belongs above this line.
    Yerlestir(true);
}

TOnayli_Defterler_Detay_Sanal::TOnayli_Defterler_Detay_Sanal(QWidget *ebeveyn)
    : TOnayliKayitDetayi(u"PEL_ONAYLI_DEFTERLER"_s, u"ONAYLI DEFTERLER"_s, u"Resmi Onaylı Defter Bilgileri"_s,
                         u"Onaylı Defter Detay"_s, ebeveyn)
{
    setObjectName(u"Onayli_Defterler_Detay_Sanal"_s);
    cinsler({u"Yevmiye Defteri"_s, u"Defter-i Kebir"_s, u"Envanter Defteri"_s, u"Pay Defteri"_s,
             u"Yönetim Kurulu Karar Defteri"_s, u"Genel Kurul Toplantı ve Müzakere Defteri"_s, u"İşletme Defteri"_s,
             u"Serbest Meslek Kazanç Defteri"_s});
    auto *f = static_cast<QFormLayout *>(fAlanlar->layout());
    f->addRow(u"Cinsi"_s, aCinsi);
    f->addRow(u"Tasdik Makamı"_s, aTasdikMakami);
    f->addRow(u"Tasdik Tarihi"_s, aTasdikTarihi);
    f->addRow(u"Yevmiye No."_s, aYevmiyeNo);
    // The first tab of the books list compares this field with the working year. A book entered
    // with 2023 shows there when the working year is 2023, whatever year its certification date
    // has.
    aDonemi = sayiAlani("aDonemi", "DONEMI", u"Dönemi"_s, 9999);
    Yerlestir(true);
}

// ---- lists ----

TOnayliKayitListesi::TOnayliKayitListesi(const QString &Tablo, const QString &Baslik, const QString &RaporAdi,
                                         const QString &RaporBasligi, const QString &GunlukCinsi, QWidget *ebeveyn)
    : TListeBazForm(ebeveyn)
{
    setWindowTitle(Baslik);
    VelnaForm1->setFormBasligi(Baslik);
    VelnaForm1->setKayitGunluguIslemCinsi(GunlukCinsi);
    setRaporAdi(RaporAdi);
    vbListe->TabloAdi = Tablo;
    vbListe->Alanlar(
        {u"ID"_s, u"YIL"_s, u"FIRMA_KODU"_s, u"CINSI"_s, u"TASDIK_MAKAMI"_s, u"TASDIK_TARIHI"_s, u"YEVMIYE_NO"_s});
    TvxVeriBaglantisiSiralamaAlani &s = vbListe->Ayarlar.Siralama.Add();
    s.AlanAdi = u"ID"_s;
    fRaporListesi = new Rapor::TModelVeriSeti(u"Liste"_s, this);
    fRaporListesi->setObjectName(u"frxListe"_s);
    oiYardimVideosu = YardimVideosuIslemi(this, kOnayliKayitlarYardimVideosuAyari);

    // Columns are added in the order of the enum sSira, sID, sYil, sFirmaKodu. Descendants must go
    // on with CINSI, TASDIK_MAKAMI, TASDIK_TARIHI and YEVMIYE_NO in that order, because sCinsi (4)
    // to sYevmiyeNo (7) are fixed positions that the delete journal and setAciklamaSutunu use.
    // Their own columns come after these.
    sutunEkle("SIRA", u"No."_s, u"Integer"_s);
    sutunEkle("ID", u"ID"_s, u"Integer"_s, true);
    sutunEkle("YIL", u"YIL"_s, u"Integer"_s, true);
    sutunEkle("FIRMA_KODU", u"Firma Kodu"_s, u"String"_s, true);
    setSiraNoSutunu(sSira);
    setAciklamaSutunu(sCinsi);

    TIslemler *i = VelnaForm1->Islemler();
    i->Hazirla->OnBasla = [this](bool &) {
        // The source is closed first, so that the new firm, year or tab takes effect when it is
        // opened again.
        vbListe->AciksaKapat();
        parametreler();
    };
    // A row saved in the pop-up is read back under the list's criteria: its open handler gives the parameters.
    vbListe->OnAcBasladi = [this](TvxVeriBaglantisi *, bool &) { parametreler(); };
    // Detay() runs before Yeni is entered, so the pop-up exists and is linked to the list by then.
    // Editing below works the same way.
    i->Ekle->OnGerceklestir = [this] { vbListe->Yeni(Detay()); };
    i->Duzenle->OnGerceklestir = [this] { vbListe->Ac(Detay()); };
    // The journal tells the row as it was before the delete took it from the list.
    i->Sil->OnBasla = [this, baslangic = i->Sil->OnBasla](bool &Onay) {
        // baslangic holds the handler that was set before this one replaced it; the capture copies
        // it before the assignment. It runs first and can still refuse the delete through Onay.
        if (baslangic)
            baslangic(Onay);
        fSilinen = {};
        fSilinen.IslemTarihi = VariantTariheCevir(Grid_HucreDegeri(grListe, sTasdikTarihi));
        fSilinen.IslemKod = Grid_HucreMetni(grListe, sCinsi).left(20);
        fSilinen.Aciklama = Grid_HucreMetni(grListe, sTasdikMakami).left(100);
    };
    i->Sil->OnKayitGunlugu = [this](TKayitGunluguBilgisi &k, bool &) {
        // Copies three members one by one, so whatever else the record already holds is kept.
        k.IslemTarihi = fSilinen.IslemTarihi;
        k.IslemKod = fSilinen.IslemKod;
        k.Aciklama = fSilinen.Aciklama;
    };
    i->Sil->OnGerceklestir = [this] { vbListe->Sil(); };
    // The report name and title are captured by value, because the constructor's parameters are
    // gone when the user prints.
    i->Yazdir->OnGerceklestir = [this, RaporAdi, RaporBasligi] {
        TRaporYazdirmaIstegi istek;
        istek.RaporDosyasi = RaporAdi + u".fr3"_s;
        istek.RaporAdi = RaporAdi;
        istek.SonRaporuTemizle = true;
        // Every book of every year on the second tab of the books; the working year's otherwise.
        const bool tumu = Sekmeler->count() > 1 && Sekmeler->currentIndex() == 1;
        // The documents list removes its second tab, so its count is 1 and tumu stays false there.
        // For the books, tab index 1 prints "Tüm Yıllar" and tab index 0 the period from
        // GibRaporDonemi.
        istek.Degiskenler = {{u"RaporAdi"_s, RaporBasligi},
                             {u"RaporTarihi"_s, tumu ? u"Tüm Yıllar"_s : GibRaporDonemi()}};
        // The design lays out the rows the list holds, by their fields, not the grid's drawing.
        istek.DegiskenDoldur = [this] {
            TGridGorunumu *m = GridModeli(grListe);
            Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
            // Without a grid model or an active report nothing is bound to the design.
            if (!m || !r)
                return;
            // The columns are named after the list's grid and the field (sutunEkle).
            const QString onEk = u"grListe"_s;
            // One name per model column, in model order: "grListeCINSI" loses its 7-letter prefix
            // and becomes "CINSI". A column without the prefix gets an empty name instead of being
            // skipped, so the later names do not shift to the wrong column.
            QStringList alanlar;
            for (int c = 0; c < m->SutunSayisi(); ++c) {
                const QString &ad = m->Sutun(c).Ad;
                alanlar << (ad.startsWith(onEk, Qt::CaseInsensitive) ? ad.mid(onEk.size()) : QString());
            }
            fRaporListesi->SetModel(m, alanlar);
            r->DataSetBagla(fRaporListesi, u"MasterData1"_s);
        };
        RaporuYazdir(istek);
    };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        // Clears the old firm's rows before the new query, so they do not stay on screen under the
        // new firm if that query brings nothing.
        Grid_Temizle(grListe);
        VelnaForm1->Hazirla();
    };
}

void TOnayliKayitListesi::sutunEkle(const char *Alan, const QString &Baslik, const QString &Tip, bool Gizli)
{
    // Adds one column to the model and hides it in the view if asked. The "grListe" prefix is what
    // the print strips to find the field name, so the two must change together.
    TvxGridSutunu s;
    s.Ad = u"grListe"_s + QString::fromLatin1(Alan);
    s.Baslik = Baslik;
    s.DegerTipi = Tip;
    if (Gizli)
        s.Tag = 1;
    const int c = GridModeli(grListe)->SutunEkle(s);
    grListe->setColumnHidden(c, Gizli);
}

TOnayliKayitDetayi *TOnayliKayitListesi::Detay()
{
    // Later calls return the same pop-up. detayYap gives it this list as parent, so Qt deletes it
    // together with the list.
    if (!fDetay) {
        fDetay = detayYap();
        vbListe->GridDetayVeriBaglantisi = fDetay->vbDetay;
    }
    return fDetay;
}

TOnayli_Belge_Listesi::TOnayli_Belge_Listesi(QWidget *ebeveyn)
    : TOnayliKayitListesi(u"PEL_ONAYLI_BELGELER"_s, u"ONAYLI BELGELER"_s, u"Onaylı Belgeler Listesi"_s,
                          u"ONAYLI BELGELER LİSTESİ"_s, u"Onaylı Belgeler Liste"_s, ebeveyn)
{
    setObjectName(u"Onayli_Belge_Listesi"_s);
    vbListe->Alanlar({u"ID"_s, u"YIL"_s, u"FIRMA_KODU"_s, u"CINSI"_s, u"TASDIK_MAKAMI"_s, u"TASDIK_TARIHI"_s,
                      u"YEVMIYE_NO"_s, u"SERI"_s, u"ILK_NO"_s, u"SON_NO"_s, u"MIKTARI_CILT"_s});
    // Limits the list to the firm and the working year. The names after the colons must match
    // those that parametreler fills, FIRMAKODU and YILI.
    for (const auto &[alan, deger] : {std::pair{u"FIRMA_KODU"_s, u":FIRMAKODU"_s}, {u"YIL"_s, u":YILI"_s}}) {
        TvxVeriBaglantisiKriter &k = vbListe->Ayarlar.Kriterler.Add();
        k.Operatr = vboVE;
        k.AlanAdi = alan;
        k.Deger = deger;
    }
    // One tab, hidden: the documents are the working year's.
    Sekmeler->removeTab(1);
    Sekmeler->setTabText(0, u"Tümü"_s);
    sutunEkle("CINSI", u"Belge Cinsi"_s, u"String"_s);
    sutunEkle("TASDIK_MAKAMI", u"Noter / Matbaa Adı"_s, u"String"_s);
    sutunEkle("TASDIK_TARIHI", u"Tasdik / Basım Tarihi"_s, u"DateTime"_s);
    sutunEkle("YEVMIYE_NO", u"Noter Tasdik No."_s, u"String"_s);
    sutunEkle("SERI", u"Seri"_s, u"String"_s);
    sutunEkle("ILK_NO", u"Başlangıç No"_s, u"Integer"_s);
    sutunEkle("SON_NO", u"Bitiş No"_s, u"Integer"_s);
    sutunEkle("MIKTARI_CILT", u"Miktar / Cilt Adedi"_s, u"Integer"_s);
    // Left to the descendant because preparing calls parametreler, which is pure virtual in the
    // base and can be reached only once this class's constructor runs. The criteria and columns
    // above must be in place first.
    VelnaForm1->Hazirla();
}

TOnayliKayitDetayi *TOnayli_Belge_Listesi::detayYap()
{
    return new TOnayli_Belgeler_Detay_Sanal(this);
}

void TOnayli_Belge_Listesi::parametreler()
{
    // Read from Firma at each call, so a change of firm or year reaches the next query without
    // other steps.
    vbListe->StringParametresi(u"FIRMAKODU"_s, Firma.GercekKod);
    vbListe->IntegerParametresi(u"YILI"_s, Firma.Yil, -1);
}

TOnayli_Defter_Listesi::TOnayli_Defter_Listesi(QWidget *ebeveyn)
    : TOnayliKayitListesi(u"PEL_ONAYLI_DEFTERLER"_s, u"ONAYLI DEFTER LİSTESİ"_s, u"Onaylı Defterler Listesi"_s,
                          u"ONAYLI DEFTERLER LİSTESİ"_s, u"Onaylı Defter Liste"_s, ebeveyn)
{
    setObjectName(u"Onayli_Defter_Listesi"_s);
    vbListe->Alanlar({u"ID"_s, u"YIL"_s, u"FIRMA_KODU"_s, u"CINSI"_s, u"TASDIK_MAKAMI"_s, u"TASDIK_TARIHI"_s,
                      u"YEVMIYE_NO"_s, u"DONEMI"_s});
    TvxVeriBaglantisiKriter &donem = vbListe->Ayarlar.Kriterler.Add();
    donem.Operatr = vboVE;
    donem.AlanAdi = u"DONEMI"_s;
    donem.Deger = u":YIL"_s;
    // The period criterion depends on the boolean YILONAY, while the firm criterion below has no
    // such condition. With working year 2024 the first tab asks for DONEMI = 2024, and the second
    // lists the firm's books of every period.
    donem.OnayKosulu = u"YILONAY"_s;
    TvxVeriBaglantisiKriter &firma = vbListe->Ayarlar.Kriterler.Add();
    firma.Operatr = vboVE;
    firma.AlanAdi = u"FIRMA_KODU"_s;
    firma.Deger = u":FIRMAKODU"_s;
    sutunEkle("CINSI", u"Cinsi"_s, u"String"_s);
    sutunEkle("TASDIK_MAKAMI", u"Noter Adı"_s, u"String"_s);
    sutunEkle("TASDIK_TARIHI", u"Onay Tarihi"_s, u"DateTime"_s);
    sutunEkle("YEVMIYE_NO", u"Yevmiye No"_s, u"String"_s);
    sutunEkle("DONEMI", u"Dönemi"_s, u"Integer"_s);

    Sekmeler->setTabText(0, u"Çalışılan Yıl"_s);
    Sekmeler->setTabText(1, u"Tüm Defterler"_s);
    Sekmeler->show();
    // The new index is not passed on, as parametreler reads the current tab itself. Connecting
    // after the tabs are set up leaves the first load to the call below.
    connect(Sekmeler, &QTabBar::currentChanged, this, [this] { VelnaForm1->Hazirla(); });
    VelnaForm1->Hazirla();
}

TOnayliKayitDetayi *TOnayli_Defter_Listesi::detayYap()
{
    return new TOnayli_Defterler_Detay_Sanal(this);
}

void TOnayli_Defter_Listesi::parametreler()
{
    // True on the first tab, which switches the period criterion on. YIL is filled on both tabs.
    vbListe->Parametre(u"YILONAY"_s)->setAsBoolean(Sekmeler->currentIndex() == 0);
    vbListe->IntegerParametresi(u"YIL"_s, Firma.Yil, -1);
    vbListe->StringParametresi(u"FIRMAKODU"_s, Firma.GercekKod);
}

void OnayliKayitEkranlariniKaydet()
{
    // Registers a factory for each list; the widget passed as sahip becomes the parent and so owns
    // the screen. The pop-ups are not registered, since their lists create them.
    FormSinifiKaydet(TOnayli_Belge_Listesi::staticMetaObject,
                     [](QWidget *sahip) { return new TOnayli_Belge_Listesi(sahip); });
    FormSinifiKaydet(TOnayli_Defter_Listesi::staticMetaObject,
                     [](QWidget *sahip) { return new TOnayli_Defter_Listesi(sahip); });
}
