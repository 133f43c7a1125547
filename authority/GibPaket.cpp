// Declaration packets: built from a stored declaration, uploaded with the session token and checked.

#include "authority/GibOturumu.h"
#include "common/ProgramKlasorleri.h"
#include "common/ag/HttpIstemcisi.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/Kriterler.h"
#include "database/VOZTablo.h"
#include "declarations/Paket.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcGib)

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

const QString kKontrolEdilemedi =
    u"Paket gönderildi fakat kontrolden geçirilemedi. Lütfen internet vergi dairesinden takip ediniz."_s;

QString kodla(const QString &deger)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(deger));
}

QByteArray xmlBaytlari(const QVariant &deger)
{
    if (deger.metaType().id() == QMetaType::QByteArray)
        return deger.toByteArray();
    return deger.toString().toUtf8();
}

// A file name for the form's part: no quote, backslash or line break can end the header early.
QByteArray parcaDosyaAdi(const QString &yol)
{
    QString ad = QFileInfo(yol).fileName();
    ad.remove(u'"');
    ad.remove(u'\\');
    ad.remove(u'\r');
    ad.remove(u'\n');
    return ad.toUtf8();
}

} // namespace

TPaketOlusturmaSonucu TGib::PaketOlustur(int BeyanID, const QString &VdKodu, const QString &TCKN)
{
    TPaketOlusturmaSonucu sonuc;
    const QDir klasor(BeyanCalismaKlasoru());
    if (!klasor.mkpath(TBeyanPaketi::PaketKlasoru) || !klasor.mkpath(TBeyanPaketi::XmlKlasoru)) {
        sonuc.Mesaj = u"Paket klasörü oluşturulamadı: %1"_s.arg(klasor.filePath(TBeyanPaketi::PaketKlasoru));
        return sonuc;
    }

    VOZTablo t;
    t.HataMesajiVerme = true;
    if (!t.Open(u"PEL_BYN_BEYANNAMELER"_s,
                {u"ID"_s, u"YIL"_s, u"BEYAN_TIPI"_s, u"BEYAN_DONEMI"_s, u"DILIM"_s, u"SUBE_KODU"_s, u"SUBE_NO"_s,
                 u"XML_DOSYA"_s},
                {Kriter(u"ID"_s, BeyanID)}, QString(), -1))
        throw TVeritabaniHatasi(t.HataMesaji);
    t.First();
    if (t.IsEmpty()) {
        sonuc.Mesaj = u"Beyanname kaydı bulunamadı."_s;
        return sonuc;
    }
    sonuc.SubeKodu = t.FieldByName(u"SUBE_KODU"_s).toString();
    sonuc.SubeNo = t.FieldByName(u"SUBE_NO"_s).toInt();
    sonuc.Dilim = t.FieldByName(u"DILIM"_s).toInt();
    sonuc.TCKN = TCKN;
    const int tur = t.FieldByName(u"BEYAN_TIPI"_s).toInt();
    const QString beyanKodu = BeyannameKoduSiradan(tur);
    if (beyanKodu.isEmpty()) {
        sonuc.Mesaj = u"Beyanname türü tanımlı değil (%1)."_s.arg(tur);
        return sonuc;
    }
    const QString donem = u"%1%2"_s.arg(t.FieldByName(u"BEYAN_DONEMI"_s).toInt(), 2, 10, QChar(u'0'))
                              .arg(t.FieldByName(u"YIL"_s).toInt(), 4, 10, QChar(u'0'));
    // Every component comes from stored or typed text: each is cut to a safe name of its own.
    const QString kimlik = TBeyanPaketi::AdBileseni(TCKN);
    const QString vd = (u"000000"_s + TBeyanPaketi::AdBileseni(VdKodu)).right(6);
    const QString xmlAdi = vd + u'_' + kimlik + u'_' + beyanKodu + u'_' + donem + u".xml"_s;
    const QString paketAdi = beyanKodu + u'_' + kimlik + u'_' + TBeyanPaketi::AdBileseni(sonuc.SubeKodu.trimmed()) +
                             u'_' + QString::number(sonuc.Dilim) + u'_' + donem + u".zip"_s;
    TBeyanPaketi paket;
    paket.ProgramKlasoru = klasor.path();
    paket.Xml = xmlBaytlari(t.FieldByName(u"XML_DOSYA"_s));
    try {
        sonuc.PaketAdi = paket.Paketle(paketAdi, xmlAdi);
        sonuc.Basarili = true;
    } catch (const TPaketHatasi &hata) {
        sonuc.Mesaj = hata.Ayrinti.isEmpty() ? hata.Mesaj : hata.Mesaj + u' ' + hata.Ayrinti;
    }
    return sonuc;
}

TGibPaketGonderimSonucu TGib::PaketGonder(const QString &FirmaKodu, int Yil, const QString &DosyaAdi,
                                          bool OtomatikKontrol)
{
    TGibPaketGonderimSonucu sonuc;
    if (!fBaglandi)
        Baglan(FirmaKodu, Yil, true, u"Paket Gönder"_s);
    if (!fBaglandi)
        return sonuc;

    QFile dosya(DosyaAdi);
    if (!dosya.open(QIODevice::ReadOnly)) {
        sonuc.Mesaj = u"Paket dosyası okunamadı: %1"_s.arg(QFileInfo(DosyaAdi).fileName());
        return sonuc;
    }
    const QByteArray icerik = dosya.readAll();
    const QByteArray sinir = "----PelorinPaket" + IDOlustur(24).toLatin1();
    QByteArray govde;
    govde += "--" + sinir + "\r\n";
    govde += "Content-Disposition: form-data; name=\"filename\"; filename=\"" + parcaDosyaAdi(DosyaAdi) + "\"\r\n";
    govde += "Content-Type: application/x-zip-compressed\r\n\r\n";
    govde += icerik;
    govde += "\r\n--" + sinir + "--\r\n";

    fHTTP->Istek.Temizle();
    fHTTP->Istek.Govde = govde;
    fHTTP->Istek.IcerikTuru = "multipart/form-data; boundary=" + sinir;
    const QString adres =
        Adres(u"/intvrg_server/fileUpload?cmd=fileUpload&token="_s) + kodla(fToken) + u"&uploadType=ebynUploadType"_s;
    THttpSonucu cevap = fHTTP->Post(QUrl::fromEncoded(adres.toLatin1()));
    fHTTP->Istek.Temizle();
    if (!cevap.Basarili()) {
        cevap.HataMetni = AdresSorgusuz(cevap.HataMetni);
        throw THttpHatasi(cevap);
    }
    if (const auto yanit = GibYanitiCoz(cevap.Govde)) {
        TGibHataBilgisi hata;
        GibHataBilgisiOku(yanit.get(), QString(), true, hata);
        const ordered_json *oid = JsonUye(yanit.get(), "paketOid");
        if (hata.Err.isEmpty() && oid && !JsonDegerMetni(oid).isEmpty()) {
            sonuc.Basarili = true;
            sonuc.PaketOId = JsonDegerMetni(oid);
            sonuc.PaketDurumu = 1;
        }
    } else {
        qCInfo(lcGib) << "Paket yükleme yanıtı bir JSON nesnesi değil.";
    }

    if (OtomatikKontrol && sonuc.Basarili) {
        const TGibPaketKontrolSonucu kontrol = PaketKontrol(sonuc.PaketOId);
        if (kontrol.Basarili) {
            sonuc.PaketYuklemeZamani = kontrol.PaketYuklemeZamani;
            if (kontrol.VeriVar) {
                sonuc.PaketDurumu = 3;
                sonuc.Mesaj = kontrol.Mesaj;
                sonuc.MesajKodu = kontrol.MesajKodu;
                sonuc.PaketAdi = kontrol.PaketAdi;
            }
        } else {
            sonuc.Mesaj = kKontrolEdilemedi;
        }
    }
    return sonuc;
}

TGibPaketGonderimSonucu PaketDosyasiniGonder(TGib &Gib, const QString &FirmaKodu, int Yil, const QString &DosyaAdi,
                                             bool OtomatikKontrol)
{
    const auto sil = qScopeGuard([&DosyaAdi] { QFile::remove(DosyaAdi); });
    try {
        return Gib.PaketGonder(FirmaKodu, Yil, DosyaAdi, OtomatikKontrol);
    } catch (const THttpHatasi &hata) {
        TGibPaketGonderimSonucu sonuc;
        sonuc.Mesaj = QString::fromUtf8(hata.what());
        return sonuc;
    }
}

TGibPaketKontrolSonucu TGib::PaketKontrol(const QString &PaketOID)
{
    TGibPaketKontrolSonucu sonuc;
    const ordered_json jp = {{"paketOid", PaketOID.toStdString()}};
    const auto yanit =
        komut(u"taslakBeyannameService_kontrolPaket"_s, u"3d5aaa14a5666"_s, jp,
              u"Paket kontrolü başarısız oldu. Lütfen internet vergi dairesinden takip ediniz."_s, sonuc.Mesaj);
    if (!yanit)
        return sonuc;
    sonuc.Basarili = true;
    const ordered_json *veri = JsonUye(yanit.get(), "data");
    if (veri && veri->is_object()) {
        sonuc.VeriVar = true;
        sonuc.Mesaj = JsonDegerMetni(JsonUye(veri, "message"));
        sonuc.MesajKodu = JsonDegerMetni(JsonUye(veri, "messageCode"));
        sonuc.PaketOId = JsonDegerMetni(JsonUye(veri, "paketOid"));
        sonuc.PaketAdi = JsonDegerMetni(JsonUye(veri, "paketAdi"));
        sonuc.PaketYuklemeZamani = JsonDegerMetni(JsonUye(veri, "paketYuklemeZamani"));
    }
    return sonuc;
}
