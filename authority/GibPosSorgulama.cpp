#include "authority/GibPosSorgulama.h"

#include "authority/GibEkranYardimcilari.h"
#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "framework/Islem.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/bellek/BellekTablosu.h"
#include "framework/vxTarihAraligi.h"
#include "ui_GibPosSorgulama.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

enum { pID, pYil, pFirmaKodu, pAy, pBankaVergiNo, pBankaAdi, pUyeIsyeriNo, pTutar, pSorgulamaZamani };

} // namespace

QList<TGibPosSatiri> GibPosSatirlariniOku(const ordered_json &Tablo)
{
    QList<TGibPosSatiri> satirlar;
    if (!Tablo.is_array())
        return satirlar;
    int sira = 0;
    for (const ordered_json &o : Tablo) {
        ++sira;
        if (!o.is_object())
            continue;
        TGibPosSatiri s;
        s.BankaVergiNo = JsonDegerMetni(JsonUye(&o, "pos_banka_vkn")).left(11);
        s.BankaAdi = JsonDegerMetni(JsonUye(&o, "pos_banka_adi")).left(45);
        s.UyeIsyeriNo = JsonDegerMetni(JsonUye(&o, "pos_uye_isy")).left(20);
        try {
            s.Tutar = TutarMetniniSayiyaCevir(JsonDegerMetni(JsonUye(&o, "toplam")));
        } catch (const VariantDonusumHatasi &h) {
            throw VariantDonusumHatasi(
                u"POS bilgilerinin %1. satırı okunamadı, dönemin kayıtları değiştirilmedi: %2"_s.arg(sira)
                    .arg(QString::fromUtf8(h.what()))
                    .toStdString());
        }
        satirlar << s;
    }
    return satirlar;
}

void GibPosAyiniKaydet(const QString &FirmaKodu, int Yil, int Ay, const QDateTime &SorgulamaZamani,
                       const QList<TGibPosSatiri> &Satirlar)
{
    TVeritabani *vt = BagliVeritabani();
    TTransaction t(vt, {u"write"_s, u"nowait"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        t.StartTransaction();
        {
            TSorgu s(vt, &t);
            s.SetSQL(u"DELETE FROM PEL_GIB_POS WHERE FIRMA_KODU = :FIRMAKODU AND YIL = :YIL AND AY = :AY"_s);
            s.ParamByName(u"FIRMAKODU"_s).SetValue(FirmaKodu);
            s.ParamByName(u"YIL"_s).SetValue(Yil);
            s.ParamByName(u"AY"_s).SetValue(Ay);
            s.ExecQuery();
        }
        for (const TGibPosSatiri &p : Satirlar) {
            TSorgu s(vt, &t);
            s.SetSQL(u"INSERT INTO PEL_GIB_POS (YIL, FIRMA_KODU, AY, BANKA_VERGI_NO, BANKA_ADI, UYE_ISYERI_NO, TUTAR, "
                     u"SORGULAMA_ZAMANI) VALUES (:YIL, :FIRMAKODU, :AY, :VKN, :BANKA, :UYE, :TUTAR, :ZAMAN)"_s);
            s.ParamByName(u"YIL"_s).SetValue(Yil);
            s.ParamByName(u"FIRMAKODU"_s).SetValue(FirmaKodu);
            s.ParamByName(u"AY"_s).SetValue(Ay);
            s.ParamByName(u"VKN"_s).SetValue(p.BankaVergiNo);
            s.ParamByName(u"BANKA"_s).SetValue(p.BankaAdi);
            s.ParamByName(u"UYE"_s).SetValue(p.UyeIsyeriNo);
            s.ParamByName(u"TUTAR"_s).SetValue(QVariant::fromValue(p.Tutar));
            s.ParamByName(u"ZAMAN"_s).SetValue(SorgulamaZamani);
            s.ExecQuery();
        }
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

TGib_Pos_Sorgulama::TGib_Pos_Sorgulama(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TGib_Pos_Sorgulama>())
{
    ui->setupUi(this);
    setObjectName(u"Gib_Pos_Sorgulama"_s);
    setWindowTitle(u"POS Sorgulama"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"POS Sorgulama"_s, u"Pos Sorgulama"_s);

    aDonem = ui->aDonem;
    aDonem->setDonemler(TarihAraligiDonemleri({tadAylar, tadCalismaDonemi}));
    aDonem->setDonem(tadCalismaDonemi);

    vbGibPos = new TBellekTablosu(this);
    vbGibPos->AlanEkle(u"ID"_s, ftInteger);
    vbGibPos->AlanEkle(u"YIL"_s, ftInteger);
    vbGibPos->AlanEkle(u"FIRMA_KODU"_s, ftString, 8);
    vbGibPos->AlanEkle(u"AY"_s, ftInteger);
    vbGibPos->AlanEkle(u"BANKA_VERGI_NO"_s, ftString, 11);
    vbGibPos->AlanEkle(u"BANKA_ADI"_s, ftString, 45);
    vbGibPos->AlanEkle(u"UYE_ISYERI_NO"_s, ftString, 20);
    vbGibPos->AlanEkle(u"TUTAR"_s, ftCurrency);
    vbGibPos->AlanEkle(u"SORGULAMA_ZAMANI"_s, ftDateTime);
    vbGibPos->Open();
    frxListe = new Rapor::TBellekVeriSeti(vbGibPos, u"Liste"_s, this);
    frxListe->setObjectName(u"frxListe"_s);
    vbGibPos->ReadOnly = true;

    auto *model = new TGibListeModeli(vbGibPos,
                                      {u"ID"_s, u"Yıl"_s, u"Firma Kodu"_s, u"Ay"_s, u"Banka Vergi No."_s,
                                       u"Banka Adı"_s, u"Üye İşyeri No."_s, u"Tutar"_s, u"Sorgulama Zamanı"_s},
                                      this);
    model->Metin = [](int sutun, const QVariant &v) {
        if (sutun == pTutar)
            return GibTutarHucresi(v);
        if (sutun == pSorgulamaZamani)
            return v.isNull() ? QString() : v.toDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s);
        return QString();
    };
    cxGrid1 = ui->cxGrid1;
    cxGrid1->setModel(model);
    for (int c : {pID, pYil, pFirmaKodu, pAy})
        cxGrid1->setColumnHidden(c, true);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati);
    is->Hazirla->OnGerceklestir = [this] { HazirlaGerceklestir(); };
    is->Sorgula->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati);
    is->Sorgula->OnGerceklestir = [this] { SorgulaGerceklestir(); };
    is->Yazdir->OnGerceklestir = [this] { YazdirGerceklestir(); };
    connect(aDonem, &TvxTarihAraligi::Degisti, this, [this] { Temizle(); });
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { Temizle(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] { aDonem->CalismaDoneminiGuncelle(); };
}

TGib_Pos_Sorgulama::~TGib_Pos_Sorgulama() = default;

int TGib_Pos_Sorgulama::SeciliAy() const
{
    return aDonem->Bitis().date().month();
}

void TGib_Pos_Sorgulama::Temizle()
{
    vbGibPos->KayitlariSil();
    ui->lblToplam->clear();
}

void TGib_Pos_Sorgulama::HazirlaGerceklestir()
{
    Temizle();
    TVeritabani *vt = BagliVeritabani();
    TSorgu s(vt, vt->DefaultTransaction());
    s.SetSQL(u"SELECT ID, YIL, FIRMA_KODU, AY, BANKA_VERGI_NO, BANKA_ADI, UYE_ISYERI_NO, TUTAR, SORGULAMA_ZAMANI "
             u"FROM PEL_GIB_POS WHERE FIRMA_KODU=:FIRMAKODU AND YIL=:YIL AND AY=:AY ORDER BY ID"_s);
    s.ParamByName(u"FIRMAKODU"_s).SetValue(Firma.GercekKod);
    s.ParamByName(u"YIL"_s).SetValue(Firma.Yil);
    s.ParamByName(u"AY"_s).SetValue(SeciliAy());
    Currency toplam;
    vbGibPos->ReadOnly = false;
    for (s.ExecQuery(); !s.Eof(); s.Next()) {
        QVariantList v;
        for (int i = 0; i <= pSorgulamaZamani; ++i)
            v << s.Value(i);
        if (!v[pTutar].isNull())
            toplam += v[pTutar].value<Currency>();
        vbGibPos->AppendRecord(v);
    }
    vbGibPos->ReadOnly = true;
    ui->lblToplam->setText(u"Toplam: "_s + ParaMetni(toplam));
}

void TGib_Pos_Sorgulama::SorgulaGerceklestir()
{
    const int ay = SeciliAy();
    const QDateTime zaman = QDateTime::currentDateTime();
    TGib gib;
    if (!gib.Baglan(Firma.GercekKod, Firma.Yil, false, u"Pos Sorgulaması"_s))
        return;
    TGibSorguKorumasi koruma(&gib, cxGrid1);
    std::unique_ptr<TGibSorgusu> q(gib.SorguOlustur());
    q->Parametre(u"ay1"_s, u"%1"_s.arg(ay, 2, 10, QChar(u'0')));
    q->Parametre(u"yil1"_s, u"%1"_s.arg(Firma.Yil, 4, 10, QChar(u'0')));
    q->Parametre(u"vkn"_s, Firma.Genel.TCKimlikVergiNo.trimmed());
    q->Calistir(gstPost, gib.Adres(u"/intvrg_server/dispatch?cmd=posBilgileriIslemleri_posSonuc&callid=25"_s), true,
                true);
    const ordered_json *veri = JsonUye(q->Sonuc(), "data");
    if (!veri || !veri->is_object())
        return;
    if (const ordered_json *tablo = JsonUye(veri, "posBilgileriTable"); tablo && tablo->is_array())
        GibPosAyiniKaydet(Firma.GercekKod, Firma.Yil, ay, zaman, GibPosSatirlariniOku(*tablo));
    HazirlaGerceklestir();
}

void TGib_Pos_Sorgulama::YazdirGerceklestir()
{
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Pos Sorgulaması.fr3"_s;
    istek.RaporAdi = u"Pos Sorgulaması"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = GibRaporDegiskenleri(u"POS SORGULAMASI"_s, u"FirmaTCVergiNo"_s);
    // The month listed is the range's last.
    const QDate bitis = aDonem->Bitis().date();
    istek.Degiskenler.append(
        {u"RaporTarihi"_s, GibRaporDonemi(QDate(bitis.year(), bitis.month(), 1),
                                          QDate(bitis.year(), bitis.month(), bitis.daysInMonth()))});
    istek.DegiskenDoldur = [this] {
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
            r->DataSetBagla(frxListe, u"MasterData1"_s);
    };
    istek.Degiskenler.append(
        {u"SorulamaDonemi"_s,
         QLocale(QLocale::Turkish, QLocale::Turkey).toString(aDonem->Bitis().date(), u"yyyy-MMMM"_s)});
    RaporuYazdir(istek);
}

void GibPosSorgulamaSinifiniKaydet()
{
    FormSinifiKaydet(TGib_Pos_Sorgulama::staticMetaObject,
                     [](QWidget *sahip) { return new TGib_Pos_Sorgulama(sahip); });
}
