#include "beyanlar/muhsgk/MuhtasarBeyannamesiEkrani.h"
#include "ui_MuhtasarBeyanname.h"

#include "common/ParaBicimi.h"
#include "common/ProgramKlasorleri.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "beyanlar/vergi/MuhtasarBeyan.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "records/kayitlar/MuhtasarVerisi.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

enum TIsyeriSutunu {
    iTur, iKod, iAd, iAdres, iMulkiyet, iTicSicNo, iFaaliyet, iMudurluk, iYeniUnite, iEskiUnite, iSiraNo, iIlIlce,
    iAltIsveren, iMatrah, iVergi, iAgi, iIsci, iSutunSayisi
};

QStandardItemModel *model(QObject *sahip, QTableView *v, const QStringList &basliklar, bool duzenlenir)
{
    auto *m = new QStandardItemModel(0, int(basliklar.size()), sahip);
    m->setHorizontalHeaderLabels(basliklar);
    v->setModel(m);
    v->verticalHeader()->hide();
    v->setEditTriggers(duzenlenir ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    return m;
}

QString metin(const QStandardItemModel *m, int r, int c)
{
    const QStandardItem *i = m->item(r, c);
    return i ? i->text().trimmed() : QString();
}

Currency tutar(const QStandardItemModel *m, int r, int c)
{
    Currency t;
    if (!ParaMetniOku(metin(m, r, c), t)) {
        const QStandardItem *i = m->item(r, c);
        t = i ? i->data(Qt::UserRole).value<Currency>() : Currency();
    }
    return t;
}

void hucre(QStandardItemModel *m, int r, int c, const QString &s, const QVariant &deger = QVariant())
{
    auto *i = new QStandardItem(s);
    if (deger.isValid())
        i->setData(deger, Qt::UserRole);
    m->setItem(r, c, i);
}

const char *const kIsyeriTurleri[] = {"", "Merkez", "Mükellefiyetsiz Şube"};
const char *const kMulkiyetler[] = {"Kira", "Mal Sahibi", "Diğer"};
const char *const kDonemTipleri[] = {"Aylık", "1.Ay", "2.Ay", "3.Ay"};

int indeksi(const QString &s, const char *const *liste, int n, int varsayilan)
{
    for (int i = 0; i < n; ++i)
        if (s == QString::fromUtf8(liste[i]))
            return i;
    bool sayi = false;
    const int v = s.toInt(&sayi);
    return sayi ? v : varsayilan;
}

QString kdvTevkifati(int durum)
{
    switch (durum) {
    case 1:
        return u"KDV Tabi Değil"_s;
    case 2:
        return u"Kendisi Ödeyecek"_s;
    case 3:
        return u"Tevkifat Yapıldı"_s;
    default:
        return {};
    }
}

} // namespace

TMuhtasarBeyanname::TMuhtasarBeyanname(QWidget *parent) : TPelorinForm(parent), ui(new Ui::TMuhtasarBeyanname)
{
    VelnaForm1 = CalismaEkraniKur(this, u"MuhtasarBeyanname"_s, u"MUHTASAR BEYANNAME"_s, u"MUHTASAR BEYANNAME"_s);
    ui->setupUi(this);
    ui->Sayfalar->setCurrentIndex(0);
    ui->donemtipi->addItems({u"Üç Aylık"_s, u"Aylık"_s});
    ui->donemtipi->setEnabled(false);

    mdMatrah = model(this, ui->tbMatrah,
                     {u""_s, u"ÖD.LERİN TÜR KODU"_s, u"ÖDEMELERİN GAYRİSAFİ TUTARI"_s, u"VERGİSİ KESİNTİSİ TUTARI"_s},
                     false);
    mdMahsup = model(this, ui->tbMahsup, {u""_s, u"AÇIKLAMA"_s, u"TUTAR"_s}, false);
    mdIsciSayisi = model(this, ui->tbIsciSayisi, {u""_s, u"AYLIK"_s, u"1.Ay"_s, u"2.Ay"_s, u"3.Ay"_s}, false);
    mdIcmal = model(this, ui->tbIcmal, {u""_s, u"AÇIKLAMA"_s, u"TUTAR"_s}, false);
    mdOdemeListesi = model(this, ui->grOdemeListesi,
                           {u"ADI SOYADI VE ADRESİ"_s, u"VERGİ DAİRESİ VE T.C./V.NO."_s, u"TÜR KODU"_s,
                            u"GAYRİ SAFİ TUTARI"_s, u"KESİLEN G.V."_s, u"BELGE TÜRÜ"_s, u"TARİHİ"_s, u"BELGE No."_s,
                            u"K.D.V. Tevkifatı"_s},
                           false);
    mdIsyeri = model(this, ui->grIsyeri,
                     {u"İŞYERİ TÜRÜ"_s, u"İŞYERİ KODU"_s, u"İŞYERİ ADI"_s, u"ADRES NO."_s, u"MÜLKİYET DURUMU"_s,
                      u"TİC. SİC. NO."_s, u"FAAL. KODU"_s, u"TİC. SİC. MÜD."_s, u"ÜNİTE NO (Yeni)"_s,
                      u"ÜNİTE NO (Eski)"_s, u"İŞYERİ SIRA NO"_s, u"İL/İLÇE KODU"_s, u"ALT İŞVEREN KODU"_s,
                      u"GELİR VERGİSİ MATRAHI"_s, u"GELİR VERGİSİ"_s, u"AGİ"_s, u"TOPLAM İŞÇİ SAYISI"_s},
                     true);
    QStringList calisanBasliklari{u"DÖNEM"_s, u"İŞYERİ KODU"_s, u"SGK İŞYERİ NO."_s};
    for (const char *bant : {"ASGARİ ÜCRETLİ", "DİĞER ÜCRETLİ", "G.V. MUAF", "SGK MUAF"})
        for (const char *s : {"Kadın", "Erkek", "Engelli"})
            calisanBasliklari << QString::fromUtf8(bant) + u' ' + QString::fromUtf8(s);
    mdCalisanlar = model(this, ui->grCalisanlar, calisanBasliklari, true);

    TIslemler *is = VelnaForm1->Islemler();
    is->Hazirla->OnGerceklestir = [this] { Hazirla(); };
    is->Kayit->OnGerceklestir = [this] { Kaydet(); };
    const auto firmaDegisti = [this] {
        donemTipleriniDoldur();
        EkranTemizle();
    };
    VelnaForm1->OnCreate = firmaDegisti;
    VelnaForm1->Olaylar()->OnFirmaDegisti = firmaDegisti;
    VelnaForm1->Olaylar()->OnYilDegisti = firmaDegisti;
    connect(ui->donem, &QComboBox::currentIndexChanged, this, [this] {
        if (!fKilit)
            donemSecimDegisti();
    });
}

TMuhtasarBeyanname::~TMuhtasarBeyanname() = default;

void TMuhtasarBeyanname::donemTipleriniDoldur()
{
    const int oncekiTip = ui->donemtipi->currentIndex();
    const int oncekiDonem = ui->donem->currentIndex();
    const QVariant aylik = Firma.FirmaBilgileri[146];
    const int tip = !aylik.isNull() && aylik.toInt() != 0 ? 1 : 0;
    fKilit = true;
    ui->donemtipi->setCurrentIndex(tip);
    ui->donem->clear();
    ui->donem->addItems(MuhtasarDonemAdlari(tip == 0, qint32(Firma.Yil)));
    ui->donem->setCurrentIndex(tip == oncekiTip && oncekiDonem < ui->donem->count() ? oncekiDonem : -1);
    fKilit = false;
}

TMuhtasarBeyanDonemi TMuhtasarBeyanname::Donem() const
{
    if (ui->donemtipi->currentIndex() < 0 || ui->donem->currentIndex() < 0)
        return {};
    return MuhtasarBeyanDonemi(ui->donemtipi->currentIndex() == 0, ui->donem->currentIndex(), qint32(Firma.Yil));
}

QString TMuhtasarBeyanname::para(Currency t) const
{
    // whole lira up to 2004, except its last quarter's and December's return
    const TMuhtasarBeyanDonemi d = Donem();
    const int yil = Firma.Yil > 2004 || (Firma.Yil == 2004 && d.FormatAyi == 12) ? 2005 : 2004;
    return ParaHucresi(t, yil);
}

void TMuhtasarBeyanname::EkranTemizle()
{
    ui->aYili->clear();
    ui->aDonemIsareti->clear();
    ui->aAyIsaretleri->clear();
    for (QStandardItemModel *m : {mdMatrah, mdMahsup, mdIsciSayisi, mdIcmal, mdOdemeListesi, mdIsyeri, mdCalisanlar})
        m->removeRows(0, m->rowCount());
}

void TMuhtasarBeyanname::donemSecimDegisti()
{
    EkranTemizle();
    if (!Donem().Gecerli())
        return;
    VelnaForm1->Hazirla();
    EkBilgileriOku();
}

void TMuhtasarBeyanname::Hazirla()
{
    EkranTemizle();
    ui->aYili->setText(QString::number(Firma.Yil));
    const TMuhtasarBeyanDonemi d = Donem();
    if (!d.Gecerli()) {
        MesajKutusuGoster(u"Muhtasar beyanname için dönem seçmelisiniz."_s, u"BEYANNAME HESAPLANAMADI !"_s, mrDikkat1,
                          Dugmeler({dgTamam}));
        ui->donem->setFocus();
        return;
    }
    ui->aDonemIsareti->setText(d.UcAylik ? u"ÜÇ AYLIK: X"_s : u"AYLIK: X"_s);
    QStringList aylar;
    for (int ay : d.Aylar)
        aylar << QLocale(QLocale::Turkish).monthName(ay).toUpper() + u": X"_s;
    ui->aAyIsaretleri->setText(aylar.join(u"  "_s));

    TMuhtasarVerisi v;
    MuhtasarBilgileriniHazirla(VergiFirmaKlasoru(Firma.GercekKod, int(Firma.Yil)), d.Baslangic, d.Bitis, u"MERKEZ"_s, true, v);
    for (int i = 0; i < 9; ++i) {
        hucre(mdMatrah, i, 0, QString::number(8 + i));
        hucre(mdMatrah, i, 1, v.OdemeTurleri[size_t(i)]);
        hucre(mdMatrah, i, 2, para(v.Matrahlar[size_t(i)]));
        hucre(mdMatrah, i, 3, para(v.Vergiler[size_t(i)]));
    }
    hucre(mdMatrah, 9, 0, u"17"_s);
    hucre(mdMatrah, 9, 1, u"TOPLAM"_s);
    hucre(mdMatrah, 9, 2, para(v.Matrahlar[11]));
    hucre(mdMatrah, 9, 3, para(v.Vergiler[11]));

    const struct
    {
        const char *kutu, *baslik;
        Currency tutar;
    } mahsuplar[] = {
        {"18", "5084 Sayılı Kanun Gereğince Terkin Edilecek Tutar", v.Tutar(18)},
        {"19", "Terkin Sonrası Kalan Gelir Vergisi Tutarı (17b-18)", v.Tutar(19)},
        {"20", "K.V.K. 8/4 Uyarınca Mahsup Edilecek Tutar", v.Tutar(8)},
        {"21", "Vergi İndiriminden Doğan Mahsup Edilecek Gelir Vergisi", v.Tutar(1)},
        {"22", "Mahsup Edilecek Gelir Vergisi (18+19)", v.Tutar(9)},
    };
    for (int i = 0; i < 5; ++i) {
        hucre(mdMahsup, i, 0, QString::fromLatin1(mahsuplar[i].kutu));
        hucre(mdMahsup, i, 1, QString::fromUtf8(mahsuplar[i].baslik));
        hucre(mdMahsup, i, 2, para(mahsuplar[i].tutar));
    }

    const auto sayi = [](int n) { return n ? QString::number(n) : QString(); };
    const char *const isciSatirlari[] = {"Asgari Ücretli", "Diğer Ücretli", "TOPLAM", "GV.İst.veya Teş. Kap.Ücretli"};
    for (int r = 0; r < 4; ++r) {
        hucre(mdIsciSayisi, r, 0, QString::fromUtf8(isciSatirlari[r]));
        const auto &dizi = r == 0 ? v.AsgariUcretliler : r == 1 ? v.DigerUcretliler : r == 2 ? v.UcretliToplami
                                                                                              : v.TumUcretliler;
        if (d.UcAylik) {
            hucre(mdIsciSayisi, r, 1, QString());
            for (int k = 0; k < 3; ++k)
                hucre(mdIsciSayisi, r, 2 + k, sayi(dizi[size_t(k)]));
        } else {
            hucre(mdIsciSayisi, r, 1, sayi(dizi[0]));
            hucre(mdIsciSayisi, r, 2, QString());
            hucre(mdIsciSayisi, r, 3, QString());
            hucre(mdIsciSayisi, r, 4, QString());
        }
    }

    const struct
    {
        const char *satir, *baslik;
        Currency tutar;
    } icmal[] = {
        {"1", "Vergi Tevkifatı (0003 / 0011) Matrah (17/a)", v.Tutar(10)},
        {"2", "Tahakkuk Eden (19)", v.Tutar(11)},
        {"3", "Mahsup (22)", v.Tutar(12)},
        {"4", "Ödenecek  (2-3)", v.Tutar(13)},
        {"5", "İade edilecek (3-2)", v.Tutar(20)},
        {"6", "Tevkifata İlişkin Damga Vergisi (1047) Ödenecek", v.Tutar(5)},
        {"7", "Beyannameye Ait Damga Vergisi (1048) Ödenecek", v.Tutar(3)},
    };
    for (int i = 0; i < 7; ++i) {
        hucre(mdIcmal, i, 0, QString::fromLatin1(icmal[i].satir));
        hucre(mdIcmal, i, 1, QString::fromUtf8(icmal[i].baslik));
        hucre(mdIcmal, i, 2, para(icmal[i].tutar));
    }

    const QList<MuhtasarBeyan::TMuhtasarOdemeSatiri> odemeler =
        MuhtasarBeyan::MuhtasarOdemeListesi(Firma.GercekKod, int(Firma.Yil), d.Baslangic, d.Bitis);
    for (int r = 0; r < odemeler.size(); ++r) {
        const auto &o = odemeler[r];
        hucre(mdOdemeListesi, r, 0, o.AdiAdresi);
        hucre(mdOdemeListesi, r, 1, o.VergiDairesiNo);
        hucre(mdOdemeListesi, r, 2, o.TurKodu);
        hucre(mdOdemeListesi, r, 3, para(o.Brut), QVariant::fromValue(o.Brut));
        hucre(mdOdemeListesi, r, 4, para(o.Stopaj), QVariant::fromValue(o.Stopaj));
        hucre(mdOdemeListesi, r, 5, o.BelgeTuru);
        hucre(mdOdemeListesi, r, 6, o.BelgeTarihi.isValid() ? o.BelgeTarihi.toString(u"dd.MM.yyyy"_s) : QString());
        hucre(mdOdemeListesi, r, 7, o.BelgeNo);
        hucre(mdOdemeListesi, r, 8, kdvTevkifati(o.KDVTevkifati.toInt()));
    }

    const TMuhtasarIsyerleri i = MuhtasarIsyerleriniHazirla(Firma.GercekKod, qint32(Firma.Yil), d);
    isyerleriniGoster(i.Isyerleri, i.Calisanlar);
    if (!i.Hatalar.isEmpty())
        MesajKutusuGoster(u"Bordro bilgileri okunurken hata oluştu:\n"_s + i.Hatalar.join(u'\n'), u"DİKKAT !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
}

void TMuhtasarBeyanname::isyerleriniGoster(const QList<TMuhtasarEkIsyeri> &isyerleri,
                                           const QList<TMuhtasarEkCalisan> &calisanlar)
{
    mdIsyeri->removeRows(0, mdIsyeri->rowCount());
    mdCalisanlar->removeRows(0, mdCalisanlar->rowCount());
    for (int r = 0; r < isyerleri.size(); ++r) {
        const TMuhtasarEkIsyeri &i = isyerleri[r];
        hucre(mdIsyeri, r, iTur, QString::fromUtf8(kIsyeriTurleri[qBound(0, i.IsyeriTuru, 2)]));
        hucre(mdIsyeri, r, iKod, i.IsyeriKodu);
        hucre(mdIsyeri, r, iAd, i.IsyeriAdi);
        hucre(mdIsyeri, r, iAdres, i.AdresNumarasi);
        hucre(mdIsyeri, r, iMulkiyet, QString::fromUtf8(kMulkiyetler[qBound(0, i.MulkiyetDurumu, 2)]));
        hucre(mdIsyeri, r, iTicSicNo, i.TicSicNo);
        hucre(mdIsyeri, r, iFaaliyet, i.FaaliyetKodu);
        hucre(mdIsyeri, r, iMudurluk, QString::number(i.TicaretSicilMemurlugu));
        hucre(mdIsyeri, r, iYeniUnite, i.YeniUnite);
        hucre(mdIsyeri, r, iEskiUnite, i.EskiUnite);
        hucre(mdIsyeri, r, iSiraNo, i.SiraNo);
        hucre(mdIsyeri, r, iIlIlce, i.IlIlceKodu);
        hucre(mdIsyeri, r, iAltIsveren, i.AltIsverenKodu);
        hucre(mdIsyeri, r, iMatrah, para(i.GelirVergisiMatrahi), QVariant::fromValue(i.GelirVergisiMatrahi));
        hucre(mdIsyeri, r, iVergi, para(i.GelirVergisi), QVariant::fromValue(i.GelirVergisi));
        hucre(mdIsyeri, r, iAgi, para(i.AsgariGecimIndirimi), QVariant::fromValue(i.AsgariGecimIndirimi));
        hucre(mdIsyeri, r, iIsci, QString::number(i.ToplamIsciSayisi));
    }
    for (int r = 0; r < calisanlar.size(); ++r) {
        const TMuhtasarEkCalisan &c = calisanlar[r];
        hucre(mdCalisanlar, r, 0, QString::fromUtf8(kDonemTipleri[qBound(0, c.DonemTipi, 3)]));
        hucre(mdCalisanlar, r, 1, c.IsyeriKodu);
        hucre(mdCalisanlar, r, 2, c.IsyeriSgkNo);
        for (int k = 0; k < 12; ++k)
            hucre(mdCalisanlar, r, 3 + k, QString::number(c.Sayilar.Sayilar[size_t(k)]));
    }
}

QList<TMuhtasarEkIsyeri> TMuhtasarBeyanname::Isyerleri() const
{
    QList<TMuhtasarEkIsyeri> l;
    for (int r = 0; r < mdIsyeri->rowCount(); ++r) {
        TMuhtasarEkIsyeri i;
        i.IsyeriTuru = indeksi(metin(mdIsyeri, r, iTur), kIsyeriTurleri, 3, 1);
        i.IsyeriKodu = metin(mdIsyeri, r, iKod);
        i.IsyeriAdi = metin(mdIsyeri, r, iAd);
        i.AdresNumarasi = metin(mdIsyeri, r, iAdres);
        i.MulkiyetDurumu = indeksi(metin(mdIsyeri, r, iMulkiyet), kMulkiyetler, 3, 0);
        i.TicSicNo = metin(mdIsyeri, r, iTicSicNo);
        i.FaaliyetKodu = metin(mdIsyeri, r, iFaaliyet);
        i.TicaretSicilMemurlugu = metin(mdIsyeri, r, iMudurluk).toInt();
        i.YeniUnite = metin(mdIsyeri, r, iYeniUnite);
        i.EskiUnite = metin(mdIsyeri, r, iEskiUnite);
        i.SiraNo = metin(mdIsyeri, r, iSiraNo);
        i.IlIlceKodu = metin(mdIsyeri, r, iIlIlce);
        i.AltIsverenKodu = metin(mdIsyeri, r, iAltIsveren);
        i.GelirVergisiMatrahi = tutar(mdIsyeri, r, iMatrah);
        i.GelirVergisi = tutar(mdIsyeri, r, iVergi);
        i.AsgariGecimIndirimi = tutar(mdIsyeri, r, iAgi);
        i.ToplamIsciSayisi = metin(mdIsyeri, r, iIsci).toLongLong();
        l << i;
    }
    return l;
}

QList<TMuhtasarEkCalisan> TMuhtasarBeyanname::Calisanlar() const
{
    QList<TMuhtasarEkCalisan> l;
    for (int r = 0; r < mdCalisanlar->rowCount(); ++r) {
        TMuhtasarEkCalisan c;
        c.DonemTipi = indeksi(metin(mdCalisanlar, r, 0), kDonemTipleri, 4, 0);
        c.IsyeriKodu = metin(mdCalisanlar, r, 1);
        c.IsyeriSgkNo = metin(mdCalisanlar, r, 2);
        for (int k = 0; k < 12; ++k)
            c.Sayilar.Sayilar[size_t(k)] = metin(mdCalisanlar, r, 3 + k).toInt();
        l << c;
    }
    return l;
}

void TMuhtasarBeyanname::EkBilgileriOku()
{
    const TMuhtasarBeyanDonemi d = Donem();
    if (d.DepolamaAyi == 0)
        return;
    QList<TMuhtasarEkIsyeri> isyerleri;
    QList<TMuhtasarEkCalisan> calisanlar;
    ::EkBilgileriOku(Firma.GercekKod, qint32(Firma.Yil), d.DepolamaAyi, isyerleri, calisanlar);
    isyerleriniGoster(isyerleri, calisanlar);
}

void TMuhtasarBeyanname::Kaydet()
{
    TMuhtasarKayitSonucu s;
    try {
        s = MuhtasarBeyannamesiniKaydet(Firma.GercekKod, qint32(Firma.Yil), Donem(), Isyerleri(), Calisanlar(),
                                        XsdKlasoru());
    } catch (const TVeritabaniHatasi &e) {
        MesajKutusuGoster(u"Muhtasar beyanname ekleri kaydedilemedi; kayıtlı bilgiler değiştirilmedi.\n"_s +
                              QString::fromUtf8(e.what()),
                          u"KAYIT YAPILMADI !"_s, mrHata, Dugmeler({dgTamam}));
        return;
    }
    if (!s.Mesajlar.isEmpty())
        MesajKutusuGoster(s.Mesajlar.join(u'\n'), s.EkKaydedildi ? u"DİKKAT !"_s : u"KAYIT YAPILMADI !"_s,
                          mrDikkat1, Dugmeler({dgTamam}));
}

void MuhtasarBeyannamesiEkraniniKaydet()
{
    FormSinifiKaydet(TMuhtasarBeyanname::staticMetaObject, [](QWidget *s) { return new TMuhtasarBeyanname(s); });
}
