// Searches page by page (packets, filed declarations, a packet's content), approval, cancel, messages, the
// declaration and accrual images, and storing an image among the firm's documents.

#include "authority/GibOturumu.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ag/HttpIstemcisi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/Kriterler.h"
#include "database/VOZTablo.h"
#include "firms/firma/Araclar.h"
#include "framework/DegerYordamlari.h"

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QDateTime>
#include <QFileDevice>
#include <QLoggingCategory>
#include <QUrl>

#include <functional>
#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcGib)

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

QString kodla(const QString &deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

QString metin(const ordered_json *nesne, const char *ad)
{
    return JsonDegerMetni(JsonUye(nesne, ad));
}

bool tarihVar(const QDate &tarih)
{
    return tarih.isValid() && tarih != QDate(1899, 12, 30);
}

// The upload date range; without both dates the whole working year.
ordered_json tarihAraligi(const QDate &bas, const QDate &bit)
{
    QString b, s;
    if (tarihVar(bas) && tarihVar(bit)) {
        b = bas.toString(u"yyyyMMdd"_s);
        s = bit.toString(u"yyyyMMdd"_s);
    } else {
        const int yil = Firma.Yil > 0 ? Firma.Yil : QDate::currentDate().year();
        b = QString::number(yil) + u"0101"_s;
        s = QString::number(yil) + u"1231"_s;
    }
    return {{"baslangicTarihi", b.toStdString()}, {"bitisTarihi", s.toStdString()}};
}

ordered_json durum()
{
    return {{"radiob", true}, {"radiob1", false}, {"radiob2", false}, {"radiob3", false}};
}

QString ikiHane(int sayi)
{
    return u"%1"_s.arg(sayi, 2, 10, QChar(u'0'));
}

QString dortHane(int sayi)
{
    return u"%1"_s.arg(sayi, 4, 10, QChar(u'0'));
}

struct TSayfa
{
    bool Basarili = false;
    // Nothing listed on the page (no data, no item list, or an empty one).
    bool Bos = true;
    qint64 Toplam = 0;
    qint64 Boyut = 0;
};

// The most a search list takes; a count above it is refused before a second page is asked.
constexpr qint64 kEnCokKayit = 100000;
constexpr qint64 kEnCokSayfa = 1000;

// Page 0, then pages 2 up to the count the first page gives; an empty page of the live search is asked once more
// with the archive flag. The first page that fails ends the search with false; a later page with nothing on it
// ends it as done. A count beyond what a list holds raises with the bound named.
bool sayfaliAra(const std::function<TSayfa(int sayfaNo, bool arsivde)> &getir)
{
    qint64 sayfaSayisi = 1;
    bool bitti = false;
    const auto sayfa = [&](int no) {
        TSayfa s = getir(no, false);
        if (s.Basarili && s.Bos)
            s = getir(no, true);
        if (!s.Basarili)
            return false;
        if (no <= 1) {
            sayfaSayisi = s.Boyut > 0 && s.Toplam > s.Boyut ? (s.Toplam + s.Boyut - 1) / s.Boyut : 1;
            if (s.Toplam > kEnCokKayit || sayfaSayisi > kEnCokSayfa)
                throw std::runtime_error(
                    u"Gelir İdaresi %1 kayıt (%2 sayfa) bildirdi; bir liste en çok %3 kayıt ve %4 sayfa alır. "
                    "Lütfen aramayı daraltınız."_s.arg(s.Toplam)
                        .arg(sayfaSayisi)
                        .arg(kEnCokKayit)
                        .arg(kEnCokSayfa)
                        .toStdString());
        } else if (s.Bos) {
            bitti = true;
        }
        return true;
    };
    if (!sayfa(0))
        return false;
    for (int no = 2; no <= sayfaSayisi && !bitti; ++no)
        if (!sayfa(no))
            return false;
    return true;
}

void donemParcalari(TGibBeyannameAraSonucu &k, const QString &donem)
{
    k.DonemBaslangicAy = quint16(DonemParcasiAl(donem, 0));
    k.DonemBaslangicYil = quint16(DonemParcasiAl(donem, 1));
    k.DonemBitisAy = quint16(DonemParcasiAl(donem, 2));
    k.DonemBitisYil = quint16(DonemParcasiAl(donem, 3));
}

void ortakAlanlar(TGibBeyannameAraSonucu &k, const ordered_json *o)
{
    k.Durum = GevsekTamsayi(metin(o, "durum"));
    k.IhbarKesildi = metin(o, "ihbarnamekesildi") == u"1";
    k.MesajVar = metin(o, "mesajvar") == u"1";
    k.Onaylanabilir = TurkceBuyukHarfeCevir(metin(o, "onaylanabilir")) == u"T";
}

TGibBeyannameAraSonucu aramaKaydi(const ordered_json *o)
{
    TGibBeyannameAraSonucu k;
    k.VergiNo = metin(o, "tckn").trimmed().left(11);
    k.BeyannameKodu = metin(o, "beyannameKodu").left(15);
    k.BeyanOID = metin(o, "beyannameOid").left(20);
    k.TahakkukOID = metin(o, "tahakkukOid").left(20);
    k.BeyannameTuru = metin(o, "beyannameTuru").left(20);
    k.Donem = DonemMetniDuzenle(metin(o, "donem"));
    ortakAlanlar(k, o);
    k.Unvan = metin(o, "unvan").left(65);
    k.VergiDairesiKodu = metin(o, "vergiDairesi").left(6);
    // From the period as mm/yyyy-mm/yyyy: the twelve digits the service also sends would give no month or year,
    // and the end-period filter would drop every row of them.
    donemParcalari(k, k.Donem);
    k.SubeNo = quint16(JsonDegerTamsayi(JsonUye(o, "subeno")));
    return k;
}

TGibBeyannameAraSonucu paketIcerikKaydi(const ordered_json *o)
{
    TGibBeyannameAraSonucu k;
    QString no = metin(o, "tckimlikno").trimmed();
    if (no.isEmpty())
        no = metin(o, "vergikimlikno").trimmed();
    k.VergiNo = no.left(11);
    k.BeyannameKodu = metin(o, "beyannamekodu").left(15);
    k.BeyanOID = metin(o, "oid").left(20);
    k.TahakkukOID = metin(o, "tahakkukoid").left(20);
    k.BeyannameTuru = metin(o, "beyannametanimoid").left(20);
    k.Donem = DonemMetniDuzenle(metin(o, "donem"));
    ortakAlanlar(k, o);
    k.Unvan = metin(o, "mukellefadi").left(65);
    k.VergiDairesiKodu = metin(o, "vdkodu").left(6);
    donemParcalari(k, k.Donem);
    k.SubeNo = 0;
    return k;
}

// The items of a search answer's "data" object: its "rowcount" and item array "data".
TSayfa ogeler(const ordered_json *yanit, const std::function<void(const ordered_json *)> &ekle)
{
    TSayfa s;
    s.Basarili = true;
    const ordered_json *veri = JsonUye(yanit, "data");
    s.Toplam = JsonDegerTamsayi(JsonUye(veri, "rowcount"));
    const ordered_json *liste = JsonUye(veri, "data");
    if (!liste || !liste->is_array())
        return s;
    s.Boyut = qint64(liste->size());
    s.Bos = liste->empty();
    for (const ordered_json &oge : *liste)
        if (oge.is_object())
            ekle(&oge);
    return s;
}

} // namespace

bool TGib::PaketListesi(TGibPaketListesi &PaketListesi, const QDate &YuklemeBaslangicTarihi,
                        const QDate &YuklemeBitisTarihi)
{
    TGibPaketListesi gecici;
    PaketListesi.clear();
    const bool sonuc = sayfaliAra([&](int no, bool arsivde) {
        std::unique_ptr<TGibSorgusu> q(SorguOlustur());
        q->Parametre(u"arsivde"_s, arsivde ? u"true"_s : u"false"_s);
        q->Parametre(u"sorguTipiZ"_s, u"1"_s);
        q->NesneParametresi(u"tarihAraligi"_s, tarihAraligi(YuklemeBaslangicTarihi, YuklemeBitisTarihi));
        q->Parametre(u"sorguTipiD"_s, u"0"_s);
        q->NesneParametresi(u"durum"_s, durum());
        if (no > 0)
            q->Parametre(u"pageNo"_s, QString::number(no));
        const TGibSorgusuSonucu r = q->Calistir(
            gstPost, Adres(u"/intvrg_server/dispatch?cmd=beyannameService_paketAra&callid=25"_s), true, false);
        if (!r.Basarili && r.Hata.Typ != u"1")
            return TSayfa();
        return ogeler(q->Sonuc(), [&](const ordered_json *o) {
            TGibPaketBilgisi p;
            p.PaketAdi = metin(o, "adi").left(200);
            p.Durum = GevsekTamsayi(metin(o, "durum"));
            p.GonderenOid = GevsekTamsayi(metin(o, "gonderenoid"));
            p.PaketOID = metin(o, "paketOid").left(20);
            p.TranId = metin(o, "tranid").left(20);
            p.YuklemeZamani = metin(o, "yuklemezamani");
            gecici.append(p);
        });
    });
    PaketListesi = gecici;
    return sonuc;
}

bool TGib::BeyannameAra(TGibBeyannameSonuclari &BeyannameSonuclari, const QString &BeyanKodu, const QString &TCKN,
                        quint16 DonemBaslangicAy, quint16 DonemBaslangicYil, quint16 DonemBitisAy,
                        quint16 DonemBitisYil, const QDate &YuklemeBaslangicTarihi, const QDate &YuklemeBitisTarihi,
                        bool BitisDonemineGoreFiltrele)
{
    TGibBeyannameSonuclari gecici;
    BeyannameSonuclari.clear();
    const bool vergiNo = TCKN.size() == 10;
    const bool tcKimlik = TCKN.size() == 11;
    const bool sonuc = sayfaliAra([&](int no, bool arsivde) {
        std::unique_ptr<TGibSorgusu> q(SorguOlustur());
        q->Parametre(u"arsivde"_s, arsivde ? u"true"_s : u"false"_s);
        q->Parametre(u"sorguTipiN"_s, vergiNo ? u"1"_s : u"0"_s);
        q->Parametre(u"vergiNo"_s, vergiNo ? TCKN : QString());
        q->Parametre(u"sorguTipiT"_s, tcKimlik ? u"1"_s : u"0"_s);
        q->Parametre(u"tcKimlikNo"_s, tcKimlik ? TCKN : QString());
        if (!BeyanKodu.isEmpty()) {
            q->Parametre(u"sorguTipiB"_s, u"1"_s);
            q->Parametre(u"beyannameTanim"_s, BeyanKodu);
        } else {
            q->Parametre(u"sorguTipiB"_s, u"0"_s);
        }
        if (DonemBaslangicAy && DonemBaslangicYil && DonemBitisAy && DonemBitisYil) {
            q->Parametre(u"sorguTipiP"_s, u"1"_s);
            q->Parametre(u"donemBasAy"_s, ikiHane(DonemBaslangicAy));
            q->Parametre(u"donemBasYil"_s, dortHane(DonemBaslangicYil));
            q->Parametre(u"donemBitAy"_s, ikiHane(DonemBitisAy));
            q->Parametre(u"donemBitYil"_s, dortHane(DonemBitisYil));
        } else {
            q->Parametre(u"sorguTipiP"_s, u"0"_s);
        }
        q->Parametre(u"sorguTipiV"_s, u"0"_s);
        q->Parametre(u"vdKodu"_s, QString());
        q->Parametre(u"sorguTipiZ"_s, u"1"_s);
        q->NesneParametresi(u"tarihAraligi"_s, tarihAraligi(YuklemeBaslangicTarihi, YuklemeBitisTarihi));
        q->Parametre(u"sorguTipiD"_s, u"0"_s);
        q->NesneParametresi(u"durum"_s, durum());
        if (no > 0)
            q->Parametre(u"pageNo"_s, QString::number(no));
        const TGibSorgusuSonucu r = q->Calistir(
            gstPost, Adres(u"/intvrg_server/dispatch?cmd=beyannameService_beyannameAra&callid=25"_s), true, false);
        if (!r.Basarili && r.Hata.Typ != u"1")
            return TSayfa();
        return ogeler(q->Sonuc(), [&](const ordered_json *o) { gecici.append(aramaKaydi(o)); });
    });
    for (const TGibBeyannameAraSonucu &k : gecici)
        if ((k.DonemBitisAy == DonemBitisAy && k.DonemBitisYil == DonemBitisYil) || DonemBitisAy == 0 ||
            DonemBitisYil == 0 || !BitisDonemineGoreFiltrele)
            BeyannameSonuclari.append(k);
    return sonuc;
}

bool TGib::PaketIcerigi(TGibBeyannameSonuclari &BeyannameSonuclari, const QString &PaketOID)
{
    TGibBeyannameSonuclari gecici;
    BeyannameSonuclari.clear();
    const bool sonuc = sayfaliAra([&](int no, bool) {
        std::unique_ptr<TGibSorgusu> q(SorguOlustur());
        q->Parametre(u"paketOid"_s, PaketOID);
        if (no > 0)
            q->Parametre(u"pageNo"_s, QString::number(no));
        const TGibSorgusuSonucu r = q->Calistir(
            gstPost, Adres(u"/intvrg_server/dispatch?cmd=taslakBeyannameService_paketIcerik&callid=26"_s), true, false);
        TSayfa s;
        if (!r.Basarili)
            return s;
        s.Basarili = true;
        const ordered_json *veri = JsonUye(q->Sonuc(), "data");
        s.Boyut = JsonDegerTamsayi(JsonUye(veri, "birsayfadakikayit"));
        if (s.Boyut < 0)
            s.Boyut = 25;
        const ordered_json *beyannameler = JsonUye(veri, "beyannameler");
        s.Toplam = JsonDegerTamsayi(JsonUye(beyannameler, "beyannamesayisi"));
        if (!beyannameler || !beyannameler->is_object())
            return s;
        for (auto it = beyannameler->begin(); it != beyannameler->end(); ++it) {
            if (it.key() == "beyannamesayisi" || !it.key().starts_with("beyanname") || !it.value().is_object())
                continue;
            gecici.append(paketIcerikKaydi(&it.value()));
            s.Bos = false;
        }
        return s;
    });
    BeyannameSonuclari = gecici;
    return sonuc;
}

TGibBeyanOnaySonucu TGib::BeyanOnayla(const QString &BeyanOID, const QString &BeyanKodu)
{
    TGibBeyanOnaySonucu sonuc;
    const ordered_json jp = {{"dVM", 0},
                             {"iHT", 0},
                             {"pIS", 0},
                             {"kSS", 0},
                             {"dZT", 0},
                             {"va6736", 0},
                             {"sube", ""},
                             {"beyannameOid", BeyanOID.toStdString()},
                             {"beyannameTipi", BeyanKodu.toStdString()},
                             {"oz", nullptr}};
    const auto yanit = komut(u"beyannameService_beyannameOnay"_s, u"abafe03973e0d"_s, jp, QString(), sonuc.Mesaj);
    if (!yanit)
        return sonuc;
    const ordered_json *veri = JsonUye(yanit.get(), "data");
    if (!veri || !veri->is_object())
        return sonuc;
    if (metin(veri, "onayBasarili") == u"1") {
        sonuc.Basarili = true;
        sonuc.Mesaj = u"Onaylama Başarılı"_s;
        sonuc.TahakkukOID = metin(JsonUye(veri, "beyanname"), "tahakkukoid");
    } else {
        sonuc.Mesaj = metin(JsonUye(veri, "messages"), "mesaj");
        if (sonuc.Mesaj.trimmed().isEmpty())
            sonuc.Mesaj = u"Beyanname onaylama işlemi başarısız oldu. Lütfen Gelir İdaresi üzerinden deneyiniz."_s;
    }
    return sonuc;
}

TGibBeyanIptalSonucu TGib::BeyanIptal(const QString &BeyanOID)
{
    TGibBeyanIptalSonucu sonuc;
    const ordered_json jp = {{"i", BeyanOID.toStdString()}};
    const auto yanit =
        komut(u"beyannameService_beyannameIptal"_s, u"85606eecfd91a"_s, jp,
              u"Beyanname iptal işlemi başarısız oldu. Lütfen Gelir İdaresi üzerinden deneyiniz."_s, sonuc.Mesaj);
    if (!yanit)
        return sonuc;
    sonuc.Basarili = true;
    const ordered_json *veri = JsonUye(yanit.get(), "data");
    if (veri && veri->is_object())
        sonuc.Mesaj = u"Beyanname iptal işlemi tamamlandı."_s;
    return sonuc;
}

TGibMesajGoruntulemeSonucu TGib::MesajGoruntule(const QString &BeyanOID)
{
    TGibMesajGoruntulemeSonucu sonuc;
    const ordered_json jp = {{"beyannameOid", BeyanOID.toStdString()}};
    const auto yanit = komut(
        u"beyannameService_beyannameMesajlariListele"_s, u"f941a98a1b3e2"_s, jp,
        u"Mesaj görüntüleme işlemi başarısız oldu. Lütfen internet vergi dairesinden görüntüleyiniz."_s, sonuc.Mesaj);
    if (!yanit)
        return sonuc;
    sonuc.Basarili = true;
    const ordered_json *mesajlar = JsonUye(JsonUye(yanit.get(), "data"), "messages");
    if (!mesajlar || !mesajlar->is_object())
        return sonuc;
    const qint64 n = JsonDegerTamsayi(JsonUye(mesajlar, "messagecount"));
    for (qint64 i = 0; i < n; ++i) {
        const std::string ad = "message" + std::to_string(i);
        QString m = metin(mesajlar, ad.c_str());
        if (m.startsWith(u'2'))
            m.remove(0, 1);
        if (!sonuc.Mesaj.trimmed().isEmpty())
            sonuc.Mesaj += u"\r\n\r\n"_s;
        sonuc.Mesaj += m;
    }
    return sonuc;
}

bool TGib::belgeIndir(const QString &adres, QIODevice *akis)
{
    const auto istemci = GibHttpIstemcisi();
    istemci->GovdeSiniri = HttpBelgeGovdeSiniriniOku();
    THttpSonucu cevap = istemci->Get(QUrl::fromEncoded(adres.toLatin1()));
    const auto bosalt = [akis] {
        if (auto *b = qobject_cast<QBuffer *>(akis))
            b->buffer().clear();
        else if (auto *f = qobject_cast<QFileDevice *>(akis))
            f->resize(0);
        akis->seek(0);
    };
    if (!cevap.Basarili()) {
        bosalt();
        cevap.HataMetni = AdresSorgusuz(cevap.HataMetni);
        throw THttpHatasi(cevap);
    }
    bosalt();
    // A page of the site (an expired session, an error notice) is not the document.
    if (!cevap.Govde.startsWith("%PDF-")) {
        qCInfo(lcGib) << "İndirilen belge PDF değil.";
        return false;
    }
    akis->write(cevap.Govde);
    akis->seek(0);
    return true;
}

bool TGib::BeyanIndir(const QString &BeyanOID, QIODevice *Stream)
{
    return belgeIndir(Adres(u"/intvrg_server/goruntuleme?cmd=IMAJ&subcmd=BEYANNAMEGORUNTULE&beyannameOid="_s) +
                          kodla(BeyanOID) + u"&USERID=&inline=true&goruntuTip=1&token="_s + kodla(fToken),
                      Stream);
}

bool TGib::TahakkukIndir(const QString &TahakkukOID, const QString &BeyanOID, QIODevice *Stream)
{
    return belgeIndir(Adres(u"/intvrg_server/goruntuleme?cmd=IMAJ&subcmd=TAHAKKUKGORUNTULE&tahakkukOid="_s) +
                          kodla(TahakkukOID) + u"&beyannameOid="_s + kodla(BeyanOID) +
                          u"&USERID=&inline=true&goruntuTip=1&token="_s + kodla(fToken),
                      Stream);
}

void GibBelgesiniDosyalaraKaydet(const QString &DosyaTuru, quint8 Tip, QIODevice *Stream, const QString &BeyanKodu,
                                 const QUuid &BeyanGUID, const QString &FirmaKodu, const QString &Unvan,
                                 const QString &VKN, const QString &TCKN, quint16 DonemBaslangicAy,
                                 quint16 DonemBaslangicYil, quint16 DonemBitisAy, quint16 DonemBitisYil, quint16 Dilim,
                                 quint16 GonderimYili, quint16 GonderimAyi)
{
    if (BeyanGUID.isNull() || !Stream)
        return;
    const QString kimlik = VKN.size() == 10 ? VKN : TCKN;
    const QDate bas(DonemBaslangicYil, DonemBaslangicAy, 1);
    const QDate bitisAyi(DonemBitisYil, DonemBitisAy, 1);
    // The columns hold days: the period ends on the last day of its end month.
    const QDate bit = bitisAyi.isValid() ? bitisAyi.addMonths(1).addDays(-1) : QDate();
    Stream->seek(0);
    const QByteArray icerik = Stream->readAll();
    Stream->seek(0);

    VOZTablo t;
    t.HataMesajiVerme = true;
    if (!t.Open(
            u"GNL_DOSYALAR"_s, {},
            {KriterGuid(u"DOSYA_GUID"_s, BeyanGUID), Kriter(u"TIP"_s, int(Tip)), Kriter(u"DOSYA_TURU"_s, DosyaTuru)},
            QString(), -1))
        throw TVeritabaniHatasi(t.HataMesaji);
    t.First();
    try {
        if (t.IsEmpty())
            t.Append();
        else
            t.Edit();
        t.SetFieldValue(u"DOSYA_GUID"_s, QVariant::fromValue(BeyanGUID));
        t.SetFieldValue(u"TIP"_s, int(Tip));
        t.SetFieldValue(u"FIRMA_KODU"_s, FirmaKodu.left(8));
        t.SetFieldValue(u"YIL"_s, int(DonemBitisYil));
        t.SetFieldValue(u"BYN_GONDERIM_YIL"_s, int(GonderimYili));
        t.SetFieldValue(u"BYN_GONDERIM_AY"_s, int(GonderimAyi));
        t.SetFieldValue(u"TCVKN"_s, kimlik.left(11));
        t.SetFieldValue(u"EKLEME_TARIHI"_s, QDateTime::currentDateTime());
        t.SetFieldValue(u"DONEM_BASLANGIC"_s, bas.isValid() ? QVariant(bas) : QVariant());
        t.SetFieldValue(u"DONEM_BITIS"_s, bit.isValid() ? QVariant(bit) : QVariant());
        t.SetFieldValue(u"ACIKLAMA"_s, QString());
        t.SetFieldValue(u"DOSYA_TURU"_s, DosyaTuru);
        t.SetFieldValue(u"DOSYA_ALT_TURU"_s, BeyanKodu);
        t.SetFieldValue(u"DOSYA_BOYUTU"_s, double(icerik.size()));
        t.SetFieldValue(u"DOSYA_ADI"_s,
                        EBeyannameDosyaAdi(DosyaTuru, BeyanKodu, DonemBaslangicAy, Dilim, Unvan, FirmaKodu, TCKN, VKN,
                                           DonemBitisYil, DonemBitisAy, DonemBaslangicYil)
                            .left(200));
        t.SetFieldValue(u"DOSYA_UZANTISI"_s, u"PDF"_s);
        t.SetFieldValue(u"DOSYA"_s, icerik);
        t.Post();
        t.CommitRetaining();
    } catch (...) {
        if (t.State() == dsEdit || t.State() == dsInsert)
            t.Cancel();
        throw;
    }
}

std::unique_ptr<ordered_json> TGib::komut(const QString &Komut, const QString &CagriNo, const ordered_json &Jp,
                                          const QString &Hata, QString &Mesaj)
{
    const QString adres = Adres(u"/intvrg_server/dispatch?cmd="_s + Komut + u"&callid="_s + CagriNo + u"&token="_s) +
                          kodla(fToken) + u"&jp="_s + kodla(QString::fromStdString(Jp.dump()));
    const auto istemci = GibHttpIstemcisi();
    THttpSonucu cevap = istemci->Gonder("POST", QUrl::fromEncoded(adres.toLatin1()), QByteArray());
    if (!cevap.Basarili()) {
        if (Hata.isEmpty()) {
            cevap.HataMetni = AdresSorgusuz(cevap.HataMetni);
            throw THttpHatasi(cevap);
        }
        Mesaj = Hata;
        return nullptr;
    }
    auto yanit = GibYanitiCoz(cevap.Govde);
    if (!yanit)
        Mesaj = GibBeklenmeyenYanitMesaji;
    return yanit;
}
