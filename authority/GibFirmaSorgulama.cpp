#include "authority/GibFirmaSorgulama.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "authority/Servisler.h"
#include "common/Cevirmeler_Adres.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/bellek/BellekTablosu.h"
#include "ui_GibFirmaSorgulama.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

struct TSutunTanimi
{
    const char *Alan;
    TFieldType Tur;
    const char *Baslik;
    // The member of the contract list or details it comes from.
    const char *Uye;
    bool Gizli;
};

const TSutunTanimi kSutunlar[] = {
    {"SIRA_NO", ftString, "SNO", nullptr, false},
    {"SEC", ftBoolean, "Seç", nullptr, false},
    {"FIRMA_KODU", ftString, "FİRMA KODU", nullptr, false},
    {"DEFTER_TURU", ftInteger, "Defter Türü", nullptr, false},
    {"ADISOYADUNVAN", ftString, "Adı Soyadı Unvanı", "adisoyadunvan", false},
    {"VERGI_NO", ftString, "Mükellef Vergi No", "mukvkn", false},
    {"TC_NO", ftString, "Mükellef TC No", "muktckn", false},
    {"VERGI_DAIRESI", ftString, "Vergi Dairesi", nullptr, false},
    {"SOZLESME_TARIHI", ftDate, "Sözleşme Tarihi", "soztarih", false},
    {"SOZLESME_NO", ftString, "Sözleşme No", "sozno", false},
    {"KAYIT_ZAMANI", ftString, "Sisteme Giriş Tarihi", "kayitzamani", true},
    {"SOZLESME_TURU", ftString, "Sözleşme Türü", "sozlesmetipi", true},
    {"HIZSOZTARIHNO", ftString, "Sözleşme Tarih / No", "hizsoztarihno", true},
    {"MUHVKN", ftString, "Muhasebeci VKN", "muhvkn", true},
    {"OID", ftString, "oid", "oid", true},
    {"SOZLESMEDURUM", ftString, "sozlesmedurum", "sozlesmedurum", true},
    {"SON_ISLEM_TARIHI", ftString, "Son İşlem Tarihi", "sozlesmesonislemtarihi", true},
    {"SOZLESMETIPIGIZLI", ftString, "sozlesmetipigizli", "sozlesmetipigizli", true},
    {"ADRES", ftString, "Adresi", "mukadres", false},
    {"E_POSTA", ftString, "E-Posta Adresi", "mukeposta", false},
    {"CEP_TELEFONU", ftString, "Cep Telefonu", "mukgsmno", false},
    {"TELEFON", ftString, "Telefon No", "muktelno", false},
    {"FAKS", ftString, "Faks No", "mukfaxno", false},
    {"DOGUM_TARIHI", ftDate, "Doğum / Kuruluş Tarihi", "mukdogumtarihi", false},
    {"DOGUM_YERI", ftString, "Doğum Yeri/Kuruluş Yeri", "mukdogumyeri", false},
    {"ODA_SICIL_NO", ftString, "Oda Sicil No", "mukodasicil", false},
    {"VERGI_DAIRESI_KODU", ftString, "Vergi Dairesi Kodu", "mukvdkodu", true},
};
static_assert(std::size(kSutunlar) == TGib_Firma_Sorgulama::sSutunSayisi);

bool varMi(const QString &sql, const QString &deger)
{
    TVeritabani *vt = BagliVeritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(sql);
    s.ParamByName(u"DEGER"_s).SetValue(deger);
    s.ExecQuery();
    return !s.Eof();
}

QString defterTuruMetni(int tur)
{
    switch (tur) {
    case 1:
        return u"İşletme"_s;
    case 2:
        return u"Bilanço"_s;
    default:
        return u"Belirsiz"_s;
    }
}

QVariant tarihDegeri(const QDate &t)
{
    return t.isValid() ? QVariant(t) : QVariant();
}

} // namespace

QDate GibTarihiOku(const QString &Metin)
{
    const QString m = Metin.trimmed();
    for (const QString &bicim : {u"yyyyMMdd"_s, u"dd.MM.yyyy"_s, u"dd/MM/yyyy"_s, u"yyyy-MM-dd"_s}) {
        const QDate t = QDate::fromString(m.left(bicim.size()), bicim);
        if (t.isValid())
            return t;
    }
    return QDate();
}

TGib_Firma_Sorgulama::TGib_Firma_Sorgulama(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TGib_Firma_Sorgulama>()), fGib(std::make_unique<TGib>())
{
    ui->setupUi(this);
    setObjectName(u"Gib_Firma_Sorgulama"_s);
    setWindowTitle(u"FİRMA BİLGİLERİ SORGULAMA"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"FİRMA BİLGİLERİ SORGULAMA"_s, u"VergiBorcuSorgulama"_s);

    Sozlesmeler = new TBellekTablosu(this);
    QStringList basliklar;
    for (const TSutunTanimi &s : kSutunlar) {
        Sozlesmeler->AlanEkle(QString::fromLatin1(s.Alan), s.Tur);
        basliklar << QString::fromUtf8(s.Baslik);
    }
    Sozlesmeler->Open();
    frxListe = new Rapor::TBellekVeriSeti(Sozlesmeler, u"Liste"_s, this);
    frxListe->setObjectName(u"frxListe"_s);
    auto *model = new TGibListeModeli(Sozlesmeler, basliklar, this);
    for (int c = sSec; c < sSutunSayisi; ++c)
        model->Duzenlenebilir << c;
    model->Metin = [](int sutun, const QVariant &v) {
        if (sutun == sDefterTuru)
            return defterTuruMetni(v.toInt());
        if ((sutun == sSozlesmeTarihi || sutun == sDogumTarihi) && !v.isNull())
            return v.toDate().toString(u"dd.MM.yyyy"_s);
        return QString();
    };
    grVDFirmaBilgileri = ui->grVDFirmaBilgileri;
    grVDFirmaBilgileri->setModel(model);
    for (int c = 0; c < sSutunSayisi; ++c)
        grVDFirmaBilgileri->setColumnHidden(c, kSutunlar[c].Gizli);
    // The row number follows the display order.
    grVDFirmaBilgileri->setColumnHidden(sSiraNo, true);
    grVDFirmaBilgileri->verticalHeader()->setVisible(true);

    TIslemler *is = VelnaForm1->Islemler();
    is->Sorgula->setAciklama(u"Sorgulanıyor"_s);
    is->Sorgula->Ozellikler =
        IslemOzelligi(ioDurum) | IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati);
    is->Sorgula->FormuKilitle = true;
    is->Sorgula->OnBasla = [this](bool &Onay) { Onay = Onay && SorgulaBasla(); };
    is->Sorgula->OnGerceklestir = [this] { SorgulaGerceklestir(); };
    is->Sorgula->OnSonlandir = [this] { SorgulaSonlandir(); };
    is->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Temizle(); };

    Islem_FirmalariOlustur = new TOzelIslem(this);
    Islem_FirmalariOlustur->setObjectName(u"Islem_FirmalariOlustur"_s);
    Islem_FirmalariOlustur->setAciklama(u"Seçilen Firmaları Oluştur"_s);
    Islem_FirmalariOlustur->Ozellikler = IslemOzelligi(ioIlerleme) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    Islem_FirmalariOlustur->OnBasla = [this](bool &Onay) { Onay = Onay && FirmalariOlusturBasla(); };
    Islem_FirmalariOlustur->OnGerceklestir = [this] { FirmalariOlusturGerceklestir(); };

    const auto aksiyon = [this](const char *ad, const QString &baslik, const QString &kategori,
                                const std::function<void()> &is) {
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(ad));
        a->setProperty(AksiyonKategorisi, kategori);
        connect(a, &QAction::triggered, this, is);
        addAction(a);
        return a;
    };
    actFirmalariOlustur = aksiyon("actFirmalariOlustur", u"Seçilen Firmaları Oluştur"_s, u"Firma İşlemleri"_s,
                                  [this] { Islem_FirmalariOlustur->Baslat(); });
    Islem_FirmalariOlustur->Aksiyon = actFirmalariOlustur;
    const QString isaretleme = u"İşaretleme Seçenekleri"_s;
    actSecilenleriIsaretle =
        aksiyon("actSecilenleriIsaretle", u"S&eçilenleri İşaretle"_s, isaretleme, [this] { SecilenleriIsaretle(); });
    actDigerleriniIsaretle =
        aksiyon("actDigerleriniIsaretle", u"Seçimi &Tersine Çevir"_s, isaretleme, [this] { DigerleriniIsaretle(); });
    actTumIsaretleriKaldir =
        aksiyon("actTumIsaretleriKaldir", u"Tüm İşaretleri &Kaldır"_s, isaretleme, [this] { TumIsaretleriKaldir(); });
    actTumunuIsaretle = aksiyon("actTumunuIsaretle", u"&Tümünü İşaretle"_s, isaretleme, [this] { TumunuIsaretle(); });
}

TGib_Firma_Sorgulama::~TGib_Firma_Sorgulama()
{
    if (fGib && fGib->fBaglandi)
        try {
            fGib->GuvenliCikis();
        } catch (...) {
        }
}

void TGib_Firma_Sorgulama::Temizle()
{
    Sozlesmeler->KayitlariSil();
    ui->lblAdet->clear();
}

bool TGib_Firma_Sorgulama::SorgulaBasla()
{
    Temizle();
    if (!GibFirmaBilgileriTamam())
        return false;
    return fGib->Baglan(Firma.GercekKod, Firma.Yil, false, u"Vergi Dairesi Geçerli Sözleşme Sorgulama"_s) &&
           fGib->fBaglandi;
}

void TGib_Firma_Sorgulama::SorgulaGerceklestir()
{
    TGibSorguKorumasi koruma(fGib.get(), grVDFirmaBilgileri);
    GibIslemiIlerlet(u"GİB Aracılık Sözleşmeleri Sorgulanıyor.."_s, 0);
    std::unique_ptr<TGibSorgusu> q(fGib->SorguOlustur());
    q->Parametre(u"VERGINO"_s, Firma.Muhasebeci.VergiNo.trimmed());
    q->Parametre(u"mukellefListe"_s, u"0"_s);
    q->Parametre(u"callid"_s, TGib::IDOlustur(14));
    q->Calistir(gstPost, fGib->Adres(u"/intvrg_server/dispatch?cmd=EBynYetkiIslemleri_sozlesmeListele"_s), true, true);
    const ordered_json *veri = JsonUye(q->Sonuc(), "data");
    if (veri && veri->is_object()) {
        const int n = GevsekTamsayi(JsonDegerMetni(JsonUye(veri, "toplamsozlesmesayisi")));
        IslemIlerlemeSayisiAta(n);
        const ordered_json *liste = JsonUye(veri, "sozlesme");
        if (n > 0 && liste && liste->is_array())
            for (int i = 0; i < int(liste->size()); ++i) {
                GibIslemiIlerlet(u"Sorgulanıyor.."_s, i);
                if (GibIslemiDurduruldu())
                    break;
                if ((*liste)[size_t(i)].is_object())
                    sozlesmeEkle(i, (*liste)[size_t(i)]);
            }
    }
    ui->lblAdet->setText(u"%1 Adet"_s.arg(Sozlesmeler->RecordCount()));
}

void TGib_Firma_Sorgulama::sozlesmeEkle(int Sira, const ordered_json &Sozlesme)
{
    QVariantList v(sSutunSayisi);
    v[sSiraNo] = u"%1."_s.arg(Sozlesmeler->RecordCount() + 1);
    v[sSec] = false;
    v[sFirmaKodu] = u"%1"_s.arg(Sira + 1, 3, 10, QChar(u'0'));
    const QString tc = JsonDegerMetni(JsonUye(&Sozlesme, "muktckn"));
    v[sDefterTuru] = tc.isEmpty() ? 2 : 1;
    const auto doldur = [&v](const ordered_json *kaynak, bool sadeceDolu) {
        for (int c = 0; c < sSutunSayisi; ++c) {
            if (!kSutunlar[c].Uye)
                continue;
            const ordered_json *u = JsonUye(kaynak, kSutunlar[c].Uye);
            if (!u)
                continue;
            const QString m = JsonDegerMetni(u);
            if (sadeceDolu && m.isEmpty())
                continue;
            v[c] = kSutunlar[c].Tur == ftDate ? tarihDegeri(GibTarihiOku(m)) : QVariant(m);
        }
    };
    doldur(&Sozlesme, false);

    std::unique_ptr<TGibSorgusu> q(fGib->SorguOlustur());
    q->Parametre(u"VERGINO"_s, Firma.Muhasebeci.VergiNo.trimmed());
    q->Parametre(u"oidSozlesme"_s, JsonDegerMetni(JsonUye(&Sozlesme, "oid")));
    q->Parametre(u"sozlesmeTipi"_s, JsonDegerMetni(JsonUye(&Sozlesme, "sozlesmetipi")));
    q->Parametre(u"muhVergiNo"_s, JsonDegerMetni(JsonUye(&Sozlesme, "muhvkn")));
    q->Parametre(u"callid"_s, TGib::IDOlustur(14));
    q->Calistir(gstPost, fGib->Adres(u"/intvrg_server/dispatch?cmd=EBynYetkiIslemleri_sozlesmeBilgileri"_s), true,
                true);
    const ordered_json *veri = JsonUye(q->Sonuc(), "data");
    if (veri && veri->is_object()) {
        doldur(veri, false);
        const QString ad = JsonDegerMetni(JsonUye(veri, "mukadsoyadunvan"));
        if (!ad.isEmpty())
            v[sAdiSoyadiUnvan] = ad;
        v[sVergiDairesi] = VergiDairesiAdiBul(GevsekTamsayi(JsonDegerMetni(JsonUye(veri, "mukvdkodu"))));
    }
    Sozlesmeler->AppendRecord(v);
}

void TGib_Firma_Sorgulama::SorgulaSonlandir()
{
    if (fGib->fBaglandi)
        fGib->GuvenliCikis();
}

void TGib_Firma_Sorgulama::YazdirGerceklestir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Vergi Dairesi Sözleşme Listesi.fr3"_s;
    istek.RaporAdi = u"Vergi Dairesi Sözleşme Listesi"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = GibRaporDegiskenleri(u"GİB SÖZLEŞME LİSTESİ"_s, u"VergiTCNo"_s);
    istek.Degiskenler.append({u"RaporTarihi"_s, GibRaporDonemi()});
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
            r->DataSetBagla(frxListe, u"MasterData1"_s);
    };
    RaporuYazdir(istek);
}

bool TGib_Firma_Sorgulama::FirmalariOlusturBasla()
{
    return MesajKutusuGoster(
               u"Listeden seçilen kayıtların YENİ FİRMA ŞEKLİNDE otomatik olarak yapılacaktır. Onaylıyormusunuz?"_s,
               u"OTOMATİK FİRMA TANIMI OLUŞTURMA"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgEvet) == dgEvet;
}

void TGib_Firma_Sorgulama::FirmalariOlusturGerceklestir()
{
    OlusturmaHatalari.clear();
    IslemIlerlemeSayisiAta(Sozlesmeler->RecordCount());
    for (int k = 0; k < Sozlesmeler->RecordCount(); ++k) {
        if (!Sozlesmeler->Kayit(k).at(sSec).toBool())
            continue;
        const QString hata = firmaOlustur(k);
        if (!hata.isEmpty())
            OlusturmaHatalari << Sozlesmeler->Kayit(k).at(sFirmaKodu).toString() + u" : "_s + hata;
    }
    if (!OlusturmaHatalari.isEmpty())
        MesajKutusuGoster(u"Firma oluşturma işlemi sırasında aşağıdaki hatalar oluşmuştur."_s, u"Dikkat"_s, mrDikkat1,
                          Dugmeler({dgTamam}), dgTamam, &OlusturmaHatalari);
}

QString TGib_Firma_Sorgulama::firmaOlustur(int Kayit)
{
    const QVector<QVariant> r = Sozlesmeler->Kayit(Kayit);
    const auto m = [&r](int c) { return r.at(c).toString(); };
    const QString kod = m(sFirmaKodu).trimmed().left(8);
    if (kod.isEmpty() || varMi(u"SELECT 1 FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = :DEGER"_s, kod))
        return u"Aynı firma kodu mevcut olduğundan oluşturulamadı."_s;
    const QString tc = m(sTCNo).trimmed(), vkn = m(sVergiNo).trimmed();
    if (!tc.isEmpty() && varMi(u"SELECT 1 FROM PEL_FIRMA_BILGILERI WHERE KIMLIK_TC_KIMLIK_NO = :DEGER"_s, tc.left(11)))
        return u"Aynı TC kimlik numaralı mükellef tespit edildiğinden yeni firma oluşturulamadı."_s;
    if (!vkn.isEmpty() && varMi(u"SELECT 1 FROM PEL_FIRMA_BILGILERI WHERE VERGI_KIMLIK_NO = :DEGER"_s, vkn.left(10)))
        return u"Aynı Vergi numaralı mükellef tespit edildiğinden yeni firma oluşturulamadı."_s;
    const QString ad = m(sAdiSoyadiUnvan);
    GibIslemiIlerlet(u"Açılan Firma: "_s + ad, Kayit);

    const int defter = r.at(sDefterTuru).toInt();
    const int yil = Firma.Yil;
    TAdiSOyadi parca;
    AdSoyadAyir(ad, 30, parca);
    TPostaAdresi adres;
    AdresiAyristir(m(sAdres), adres);

    TVeritabani *vt = BagliVeritabani();
    // The list row, the firm record and its default rows land together or not at all.
    TTransaction t(vt, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        t.StartTransaction();
        {
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, ADI, SOYADI, UNVANI, CALISMA_YILI, "
                     u"MODUL_MUHASEBE, MODUL_ISLETME, MODUL_SABIT_KIYMET, MODUL_VERGITAKIBI, MODUL_BEYANNAMELER, "
                     u"MODUL_SERBEST_MESLEK, MODUL_BASIT_USUL, MODUL_PERSONEL, MODUL_YAZARKASA, MODUL_MIKTAR_TAKIBI, "
                     u"MODUL_DOVIZ_TAKIBI, MODUL_ITHALAT, MODUL_IHRACAT, GIZLI) VALUES (:YIL, :KOD, :LISTE, :ADI, "
                     u":SOYADI, :UNVAN, :YIL, :MUH, :ISL, :EVET, :EVET, :EVET, :HAYIR, :HAYIR, :HAYIR, :HAYIR, :HAYIR, "
                     u":HAYIR, :HAYIR, :HAYIR, :HAYIR)"_s);
            s.ParamByName(u"YIL"_s).SetValue(yil);
            s.ParamByName(u"KOD"_s).SetValue(kod);
            s.ParamByName(u"LISTE"_s).SetValue(ad.left(80));
            s.ParamByName(u"ADI"_s).SetValue(parca.Adi.left(40));
            s.ParamByName(u"SOYADI"_s).SetValue(parca.Soyadi.left(40));
            s.ParamByName(u"UNVAN"_s).SetValue(ad.left(50));
            s.ParamByName(u"MUH"_s).SetValue(defter == 2);
            s.ParamByName(u"ISL"_s).SetValue(defter == 1);
            s.ParamByName(u"EVET"_s).SetValue(true);
            s.ParamByName(u"HAYIR"_s).SetValue(false);
            s.ExecQuery();
        }
        {
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, MUHTASAR_BEYANNAME, "
                     u"KDV_BEYANNAMESI, BEYANNAME_MUKELLEFIYETLER, MIKTARLI, KIMLIK_TC_KIMLIK_NO, VERGI_KIMLIK_NO, "
                     u"VERGI_DAIRESI, VERGI_DAIRESI_KODU, VD_IL_ILCE, FAALIYET_KODU, FAALIYET_ADI, ADRES_NO, "
                     u"IS_MAHALLE, IS_CADDE_SOKAK, IS_KAPI_NO, IS_DAIRE_NO, IS_ILCE, IS_IL, IS_POSTA_KODU, ULKE, "
                     u"SMMM_SOZLESME_NO, SMMM_SOZLESME_TARIHI, E_POSTA, CEP_TELEFONU1, IS_TELEFONU1, IS_FAKS, "
                     u"KIMLIK_DOGUM_TARIHI, KIMLIK_DOGUM_YERI, ISE_BASLAMA_TARIHI, TIC_ODA_SIC_NO, HUKUKI_YAPISI, "
                     u"SIRKET) VALUES (:YIL, :KOD, :UNVAN, :ADI, :SOYADI, 0, 0, :MUKELLEFIYET, :HAYIR, :TC, :VKN, :VD, "
                     u":VDKODU, '', '', '', '', :MAHALLE, :CADDE, :KAPI, :DAIRE, :ILCE, :IL, :POSTA, :ULKE, :SOZNO, "
                     u":SOZTARIH, :EPOSTA, :CEP, :TEL, :FAKS, :DOGUMTARIHI, :DOGUMYERI, :ISEBASLAMA, :ODASICIL, "
                     u":HUKUKI, :SIRKET)"_s);
            s.ParamByName(u"YIL"_s).SetValue(yil);
            s.ParamByName(u"KOD"_s).SetValue(kod);
            s.ParamByName(u"UNVAN"_s).SetValue(ad.left(50));
            s.ParamByName(u"ADI"_s).SetValue(parca.Adi.left(40));
            s.ParamByName(u"SOYADI"_s).SetValue(parca.Soyadi.left(40));
            s.ParamByName(u"MUKELLEFIYET"_s).SetValue(defter == 1 ? 16 : 8);
            s.ParamByName(u"HAYIR"_s).SetValue(false);
            s.ParamByName(u"TC"_s).SetValue(tc.left(20));
            s.ParamByName(u"VKN"_s).SetValue(vkn.left(10));
            s.ParamByName(u"VD"_s).SetValue(m(sVergiDairesi).left(60));
            s.ParamByName(u"VDKODU"_s).SetValue(GevsekTamsayi(m(sVergiDairesiKodu)));
            // Cut to the columns: a long part of an address must not cost the whole firm.
            s.ParamByName(u"MAHALLE"_s).SetValue(adres.Mahalle.left(35));
            s.ParamByName(u"CADDE"_s).SetValue(CaddeSokakBirlestir(adres.Cadde, adres.Sokak).left(35));
            s.ParamByName(u"KAPI"_s).SetValue(adres.Kapi.left(6));
            s.ParamByName(u"DAIRE"_s).SetValue(adres.Daire.left(6));
            s.ParamByName(u"ILCE"_s).SetValue(adres.Ilce.left(25));
            s.ParamByName(u"IL"_s).SetValue(adres.Il.left(25));
            s.ParamByName(u"POSTA"_s).SetValue(adres.PostaKodu.left(5));
            s.ParamByName(u"ULKE"_s).SetValue(u"TÜRKİYE"_s);
            s.ParamByName(u"SOZNO"_s).SetValue(m(sSozlesmeNo).left(15));
            s.ParamByName(u"SOZTARIH"_s).SetValue(r.at(sSozlesmeTarihi));
            s.ParamByName(u"EPOSTA"_s).SetValue(m(sEPosta).left(254));
            s.ParamByName(u"CEP"_s).SetValue(m(sCepTelefonu).left(11));
            s.ParamByName(u"TEL"_s).SetValue(m(sTelefon).left(11));
            s.ParamByName(u"FAKS"_s).SetValue(m(sFaks).left(11));
            const QVariant dogum = r.at(sDogumTarihi);
            s.ParamByName(u"DOGUMTARIHI"_s).SetValue(defter == 1 ? dogum : QVariant());
            s.ParamByName(u"DOGUMYERI"_s).SetValue(defter == 1 ? QVariant(m(sDogumYeri).left(25)) : QVariant());
            s.ParamByName(u"ISEBASLAMA"_s).SetValue(defter == 1 ? QVariant() : dogum);
            s.ParamByName(u"ODASICIL"_s).SetValue(m(sOdaSicilNo).left(20));
            s.ParamByName(u"HUKUKI"_s).SetValue(defter == 1 ? u"GERÇEK KİŞİ"_s : u"LİMİTED"_s);
            s.ParamByName(u"SIRKET"_s).SetValue(defter == 2);
            s.ExecQuery();
        }
        if (GibServisleri().YeniFirmaVarsayilanKayitlariKancasi)
            GibServisleri().YeniFirmaVarsayilanKayitlariKancasi(*vt, t, kod, yil);
        t.Commit();
    } catch (const std::exception &h) {
        t.SessizGeriAl();
        return QString::fromUtf8(h.what());
    }
    return QString();
}

void TGib_Firma_Sorgulama::isaretle(int Kayit, bool Deger)
{
    Sozlesmeler->SetRecNo(Kayit + 1);
    Sozlesmeler->Edit();
    Sozlesmeler->SetValue(sSec, Deger);
    Sozlesmeler->Post();
}

void TGib_Firma_Sorgulama::SecilenleriIsaretle()
{
    QList<int> satirlar;
    for (const QModelIndex &i : grVDFirmaBilgileri->selectionModel()->selectedRows())
        satirlar << i.row();
    for (int k : satirlar)
        isaretle(k, !Sozlesmeler->Kayit(k).at(sSec).toBool());
}

void TGib_Firma_Sorgulama::DigerleriniIsaretle()
{
    for (int k = 0; k < Sozlesmeler->RecordCount(); ++k)
        isaretle(k, !Sozlesmeler->Kayit(k).at(sSec).toBool());
}

void TGib_Firma_Sorgulama::TumIsaretleriKaldir()
{
    for (int k = 0; k < Sozlesmeler->RecordCount(); ++k)
        isaretle(k, false);
}

void TGib_Firma_Sorgulama::TumunuIsaretle()
{
    for (int k = 0; k < Sozlesmeler->RecordCount(); ++k)
        isaretle(k, true);
}

void GibFirmaSorgulamaSinifiniKaydet()
{
    FormSinifiKaydet(TGib_Firma_Sorgulama::staticMetaObject,
                     [](QWidget *sahip) { return new TGib_Firma_Sorgulama(sahip); });
}
