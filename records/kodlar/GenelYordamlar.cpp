#include "records/kodlar/GenelYordamlar.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniKimligi.h"
#include "records/kodlar/BilgilerHesap.h"
#include "records/kodlar/Servisler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringEncoder>

using namespace Qt::StringLiterals;

namespace {

const char16_t *const kDovizKodlari[] = {u"TL",  u"USD", u"AUD", u"DKK", u"EUR", u"GBP", u"CHF",
                                         u"SEK", u"CAD", u"KWD", u"NOK", u"SAR", u"JPY", u"BGN",
                                         u"RON", u"RUB", u"IRR", u"SDG", u"CNY", u"PKR"};
constexpr int kDovizSayisi = int(std::size(kDovizKodlari));

int calismaYili()
{
    return Firma.Yil > 0 ? Firma.Yil : QDate::currentDate().year();
}

QString odemeSekli(int hesap)
{
    switch (hesap) {
    case 100:
        return u"NAKİT"_s;
    case 101:
    case 103:
        return u"ÇEK"_s;
    case 102:
        return u"BANKA"_s;
    case 108:
    case 127:
    case 300:
    case 309:
        return u"KREDİ"_s;
    case 121:
    case 321:
        return u"SENET"_s;
    default:
        return QString();
    }
}

} // namespace

void AdresKisaltmalariniDuzenle(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                                QString &tamAdres, const QString &postaKodu, const QString &ulke, const QString &il,
                                const QString &ilce, const QString &daireNo)
{
    Q_UNUSED(ulke);
    QString cadde = MetniKirp(caddeSokak);
    const QString kapi = MetniKirp(kapiNo);
    const QString daire = MetniKirp(daireNo);
    const QString posta = MetniKirp(postaKodu);
    const QString ilceAdi = MetniKirp(ilce);
    const QString ilAdi = MetniKirp(il);

    QStringList kelimeler = mahalle.split(u' ', Qt::SkipEmptyParts);
    if (kelimeler.size() > 1) {
        const QString son = TurkceBuyukHarfeCevir(kelimeler.last()).remove(u'.');
        if (son == u"MAHALLESİ" || son == u"MAHALLE" || son == u"MAH" || son == u"MH" || son == u"M")
            kelimeler.removeLast();
    }
    QString sonuc = MetniKirp(kelimeler.join(u' '));
    if (!sonuc.isEmpty()) {
        const QString buyukCadde = TurkceBuyukHarfeCevir(cadde);
        if (buyukCadde.contains(u" CD") || buyukCadde.contains(u" SK"))
            sonuc += u" MH."_s;
        else if (buyukCadde.contains(u" C ") || buyukCadde.contains(u" S ") || buyukCadde.contains(u" C.") ||
                 buyukCadde.contains(u" S."))
            sonuc += u" M."_s;
        else
            sonuc += u" MAH."_s;
    }
    if (!cadde.isEmpty()) {
        for (const auto &[eski, yeni] : {std::pair{u" CD "_s, u" CD. "_s}, std::pair{u" C "_s, u" C. "_s},
                                         std::pair{u" SK "_s, u" SK. "_s}, std::pair{u" S "_s, u" S. "_s}})
            cadde = MetniKirp(cadde.replace(eski, yeni, Qt::CaseInsensitive));
        const QString buyukCadde = TurkceBuyukHarfeCevir(cadde);
        if (buyukCadde.endsWith(u" CD") || buyukCadde.endsWith(u" SK") || buyukCadde.endsWith(u" C") ||
            buyukCadde.endsWith(u" S"))
            cadde += u'.';
        sonuc = MetniKirp(sonuc);
        if (!sonuc.isEmpty())
            sonuc += u' ';
        sonuc = MetniKirp(sonuc + cadde);
    }
    const auto bosluk = [&sonuc]() {
        if (!sonuc.isEmpty())
            sonuc += u' ';
    };
    if (!kapi.isEmpty() || !daire.isEmpty()) {
        bosluk();
        sonuc += u"No:"_s + kapi;
        if (!kapi.isEmpty() && !daire.isEmpty())
            sonuc += u'/';
        sonuc += daire;
    }
    if (!posta.isEmpty()) {
        bosluk();
        sonuc += posta;
    }
    if (!ilceAdi.isEmpty() || !ilAdi.isEmpty()) {
        bosluk();
        sonuc += ilceAdi;
        if (!ilceAdi.isEmpty() && !ilAdi.isEmpty())
            sonuc += u'/';
        sonuc += ilAdi;
    }
    tamAdres = sonuc;
}

QString FirmaListeAdi(const QString &firmaKodu, qint32 yil)
{
    VOZTablo t;
    // the firm as a criterion of its own: an empty code must find no row, not every firm
    SorguTablosuAc(t, u"GNL_FIRMA_LISTESI"_s, {u"LISTE_ADI"_s}, {Kriter(u"FIRMA_KODU"_s, firmaKodu)}, QString(), yil);
    if (t.IsEmpty())
        return QString();
    t.First();
    return DegerdenMetin(t.FieldByName(u"LISTE_ADI"_s));
}

QString FirmaKoduBul(const QString &kimlikVeyaVergiNo, qint32 yil)
{
    // a blank number would match every firm without an identity number
    if (MetniKirp(kimlikVeyaVergiNo).isEmpty())
        return kimlikVeyaVergiNo;
    if (yil == -1)
        yil = Firma.Yil;
    VOZTablo t;
    t.TekYonlu = true; // the first row answers
    SorguTablosuAc(t, u"PEL_FIRMA_BILGILERI"_s, {u"FIRMA_KODU"_s},
                   {KriterParantezAc(),
                    Kriter(u"KIMLIK_TC_KIMLIK_NO"_s, kimlikVeyaVergiNo.left(11), kkEsit, sopAND, u"pTcKimlik"_s),
                    Kriter(u"VERGI_KIMLIK_NO"_s, kimlikVeyaVergiNo.left(10), kkEsit, sopOR, u"pVergiNo"_s),
                    KriterParantezKapat()},
                   QString(), yil);
    if (t.IsEmpty())
        return kimlikVeyaVergiNo;
    return DegerdenMetin(t.FieldByName(u"FIRMA_KODU"_s));
}

bool KullaniciyiOku(TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan, const QString &kullaniciKodu,
                    bool varsayilanlariOlustur, const QString &yoneticiParolaOzeti)
{
    return YoneticiKullanicisiEkle(kullanici, sonCalisilan, kullaniciKodu, varsayilanlariOlustur, yoneticiParolaOzeti);
}

void SonCalisilanBilgileriKaydet(const TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan)
{
    sonCalisilan.SonCalisilanYil = quint16(Firma.Yil);
    sonCalisilan.SonCalisilanAy = quint16(Firma.Ay);
    sonCalisilan.SonCalisilanFirmaKodu = Firma.GercekKod;
    TSorguCalistir r(dtQuery);
    r.SetTransactionTipi(ttOkumaYazma);
    r.Ekle(
        u"UPDATE YON_KULLANICILAR SET SON_CALISMA_YILI = :SON_CALISMA_YILI, SON_CALISILAN_AY = :SON_CALISILAN_AY,"_s);
    r.Ekle(
        u"SON_CALISILAN_FIRMA_KODU = :SON_CALISILAN_FIRMA_KODU, SON_CALISILAN_PERSONELID = :SON_CALISILAN_PERSONELID,"_s);
    r.Ekle(u"SON_CALISILAN_YKASA_KODU = :SON_CALISILAN_YKASA_KODU, SON_CALISILAN_EKRAN = :SON_CALISILAN_EKRAN"_s);
    r.Ekle(u"WHERE ID = :ID"_s);
    r.ParamByName(u"SON_CALISMA_YILI"_s).SetValue(int(sonCalisilan.SonCalisilanYil));
    r.ParamByName(u"SON_CALISILAN_AY"_s).SetValue(int(sonCalisilan.SonCalisilanAy));
    r.ParamByName(u"SON_CALISILAN_FIRMA_KODU"_s).SetValue(sonCalisilan.SonCalisilanFirmaKodu);
    r.ParamByName(u"SON_CALISILAN_PERSONELID"_s).SetValue(sonCalisilan.SonCalisilanPersonelID);
    r.ParamByName(u"SON_CALISILAN_YKASA_KODU"_s).SetValue(sonCalisilan.SonCalisilanYazarKasaKodu);
    r.ParamByName(u"SON_CALISILAN_EKRAN"_s).SetValue(sonCalisilan.SonCalisilanEkranAdi);
    r.ParamByName(u"ID"_s).SetValue(kullanici.KullaniciID);
    r.Execute();
    r.CommitRetaining();
}

QString EntegreKoduOlustur(double numara, const QString &aciklama, const QString &hesapKodu, const QDate &tarih)
{
    QString hesap = MetniKirp(hesapKodu);
    if (hesap.endsWith(u'X', Qt::CaseInsensitive))
        hesap.chop(1);
    if (hesap.endsWith(u'-'))
        hesap.chop(1);
    const QString metin = SayiyiBicimleYaz(u"0000000000"_s, numara) + tarih.toString(u"ddMMyyyy"_s) +
                          SolaDoldur(MetniKirp(aciklama), 20, u' ') + MetniKirp(hesap);
    QStringEncoder ansi("windows-1254");
    const QByteArray baytlar = ansi.isValid() ? QByteArray(ansi(metin)) : metin.toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(baytlar, QCryptographicHash::Md5).toHex());
}

QString MuhasebeFisTuruAdi(int tur)
{
    switch (tur) {
    case 0:
        return u"Mahsup"_s;
    case 1:
        return u"Tahsil"_s;
    case 2:
        return u"Tediye"_s;
    case 3:
        return u"Açılış"_s;
    case 4:
        return u"Kapanış"_s;
    default:
        return u"Tanımsız"_s;
    }
}

QString IsletmeFisTuruAdi(int tur)
{
    switch (tur) {
    case 0:
        return u"Gider"_s;
    case 1:
        return u"Gelir"_s;
    default:
        return u"Tanımsız"_s;
    }
}

QString OdemeSekilleriniBul(const QStringList &hesapKodlari)
{
    QString sonuc;
    for (const QString &kod : hesapKodlari) {
        const QString sekil = odemeSekli(MetniTamsayiyaCevir(IlkBolumuAl(kod)));
        if (sekil.isEmpty())
            continue;
        if (!MetniKirp(sonuc).isEmpty())
            sonuc += u',';
        sonuc += sekil;
    }
    return sonuc;
}

QString DovizKoduAdi(int numara)
{
    return numara >= 1 && numara < kDovizSayisi ? QString::fromUtf16(kDovizKodlari[numara]) : u"TL"_s;
}

int DovizNumarasiBul(const QString &kod)
{
    for (int i = 0; i < kDovizSayisi; ++i) {
        if (kod == QString::fromUtf16(kDovizKodlari[i]))
            return i;
    }
    return 0;
}

TResimliKomboOgeleri DovizOgeleri(bool tanimsizEkle, bool kodDegerli)
{
    TResimliKomboOgeleri ogeler;
    if (tanimsizEkle)
        ogeler.Ogeler.append({-1, u"Tanımsız"_s, -1});
    for (int i = 0; i < kDovizSayisi; ++i) {
        const QString kod = QString::fromUtf16(kDovizKodlari[i]);
        ogeler.Ogeler.append({kodDegerli ? QVariant(kod) : QVariant(i), kod, i});
    }
    return ogeler;
}

TResimliKomboOgeleri DonemOgeleri(bool ucAylik)
{
    static const char16_t *const aylar[] = {u"OCAK",   u"ŞUBAT",   u"MART",  u"NİSAN", u"MAYIS", u"HAZİRAN",
                                            u"TEMMUZ", u"AĞUSTOS", u"EYLÜL", u"EKİM",  u"KASIM", u"ARALIK"};
    static const char16_t *const ceyrekler[] = {u"OCAK-MART", u"NİSAN-HAZİRAN", u"TEMMUZ-EYLÜL", u"EKİM-ARALIK"};
    TResimliKomboOgeleri ogeler;
    if (ucAylik) {
        for (int i = 0; i < 4; ++i)
            ogeler.Ogeler.append({i * 3 + 1, QString::fromUtf16(ceyrekler[i]), -1});
    } else {
        for (int i = 0; i < 12; ++i)
            ogeler.Ogeler.append({i + 1, QString::fromUtf16(aylar[i]), -1});
    }
    return ogeler;
}

void DonemTarihleriAl(int donemTuruIndeksi, int donemIndeksi, QDate &baslangic, QDate &bitis)
{
    baslangic = SifirTarih();
    bitis = SifirTarih();
    int ilkAy = 0;
    int sonAy = 0;
    if (donemTuruIndeksi == 0 && donemIndeksi >= 0 && donemIndeksi < 12) {
        ilkAy = sonAy = donemIndeksi + 1;
    } else if (donemTuruIndeksi == 1 && donemIndeksi >= 0 && donemIndeksi < 4) {
        sonAy = (donemIndeksi + 1) * 3;
        ilkAy = sonAy - 2;
    } else {
        return;
    }
    const int yil = calismaYili();
    baslangic = QDate(yil, ilkAy, 1);
    bitis = QDate(yil, sonAy, 1).addMonths(1).addDays(-1);
}

const std::array<QString, 19> &TBeyannameDamgaVergileri::Kodlar()
{
    static const std::array<QString, 19> kodlar = {
        u"GELIR"_s,           u"GELIR_AGT"_s,       u"GELIR_BIL"_s,        u"GELIR_IHO"_s,      u"GELIR_SM"_s,
        u"GGECICI"_s,         u"GGECICI_EK_GT"_s,   u"GGECICI_EK_IHO"_s,   u"GGECICI_EK_SM"_s,  u"GMSI"_s,
        u"KGECICI"_s,         u"KGECICI_EK_DMUK"_s, u"KGECICI_EK_GT"_s,    u"KGECICI_EK_IHO"_s, u"KURUMLAR"_s,
        u"KURUMLAR_EK_AGT"_s, u"KURUMLAR_EK_BIL"_s, u"KURUMLAR_EK_DMUK"_s, u"KURUMLAR_EK_IHO"_s};
    return kodlar;
}

Currency TBeyannameDamgaVergileri::Tutar(const QString &kod) const
{
    for (size_t i = 0; i < Kodlar().size(); ++i) {
        if (Kodlar()[i] == kod)
            return Tutarlar[i];
    }
    return Currency();
}

TBeyannameDamgaVergileri BeyannameDamgaVergileriAl(int yil)
{
    TBeyannameDamgaVergileri sonuc;
    const auto &damgaVergisi = KodlarServisleri().DamgaVergisiKancasi;
    if (!damgaVergisi)
        return sonuc;
    const auto &kodlar = TBeyannameDamgaVergileri::Kodlar();
    for (const TDamgaVergisiSatiri &s : damgaVergisi()) {
        if (s.Yil != yil)
            continue;
        const auto it = std::find(kodlar.begin(), kodlar.end(), s.Kod);
        if (it != kodlar.end())
            sonuc.Tutarlar[size_t(it - kodlar.begin())] = s.Degeri;
    }
    return sonuc;
}

Currency SifirsaBirTutar(Currency tutar)
{
    return tutar == Currency() ? Currency::Tamsayi(1) : tutar;
}

QString GirintiEkle(const QString &metin)
{
    return QString(metin.count(u' ') * 7, u' ') + metin;
}

void IkiNoktaIleAyir(const QString &metin, QString &birinci, QString &ikinci)
{
    const QStringList parcalar = MetniAyir(metin, u":"_s, true);
    birinci = parcalar.value(0);
    ikinci = parcalar.value(1);
}

void KlasordekiDosyalariSil(const QString &klasor, const QString &maske)
{
    const QDir dizin(klasor);
    for (const QString &ad : DosyalariListele(KlasorSonunaBoluEkle(klasor) + maske)) {
        const QString yol = dizin.filePath(ad);
        if (QFileInfo(yol).isFile())
            QFile::remove(yol);
    }
}

QString FisKurtarmaKlasoru()
{
    // Another data folder may hold the same firm and year, and a voucher number of this one names a voucher of that
    // one: the key holds the database, by its place however it is named and by its creation, so that a
    // database restored in its place does not take up the vouchers of the one it replaced.
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    const QString veritabani = vt ? VeritabaniKimligi(vt->DatabaseName, vt) : QString();
    const QByteArray anahtar =
        QCryptographicHash::hash(veritabani.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString kok = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString klasor =
        QDir(kok).filePath(u"FisKurtar/"_s + QString::fromLatin1(anahtar) + u'/' + QString::number(Firma.Yil) + u'/' +
                           GecersizDosyaKarakterleriniDegistir(Firma.GercekKod, u'_'));
    QDir().mkpath(klasor);
    return KlasorSonunaBoluEkle(klasor);
}

bool GecerliKarakterlerMi(const QString &metin)
{
    static const QString harfler = u"ÇÖÜĞİŞ"_s;
    for (const QChar c : metin) {
        const bool gecerli =
            c == u' ' || (c >= u'0' && c <= u'9') || c == u'@' || (c >= u'A' && c <= u'Z') || harfler.contains(c);
        if (!gecerli)
            return false;
    }
    return true;
}
