#include "declarations/beyanname/BeyanYazici.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/XmlBelgesi.h"
#include "firms/firma/FirmaBilgileri.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
namespace fsb = FirmaSubeBilgileri;

TYazimSonucu YazimSonucu(bool yazildi)
{
    if (!yazildi)
        return TYazimSonucu::Yazilmadi;
    return BeyannameHataListesi().isEmpty() ? TYazimSonucu::Yazildi : TYazimSonucu::HatalarlaYazildi;
}

namespace {
QString ikiHane(int n)
{
    return u"%1"_s.arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

QStringList &BeyannameHataListesi()
{
    static QStringList liste;
    return liste;
}

TXMLBeyannameDonemi BeyannameDonemiHazirla(int Ay, int Yil, bool UcAylik, bool Yillik, bool Kumulatif)
{
    if (Yillik) {
        UcAylik = false;
        Ay = 12;
    }
    TXMLBeyannameDonemi d;
    d.XMLYil = Yil;
    d.XMLAy = Ay;
    d.GercekDonem = Ay;
    const QString yil = QString::number(Yil);
    if (Yillik) {
        d.XMLDonem = u"0101"_s + yil + u"-3112"_s + yil;
    } else if (!UcAylik) {
        // Gregorian: 1900 and 2100 have no 29 February
        const int son = QDate(Yil, qBound(1, Ay, 12), 1).daysInMonth();
        d.XMLDonem = u"01"_s + ikiHane(Ay) + yil + u"-"_s + ikiHane(son) + ikiHane(Ay) + yil;
    } else {
        const int ceyrek = (qBound(1, Ay, 12) - 1) / 3 + 1;
        d.GercekDonem = ceyrek;
        d.XMLAy = (ceyrek - 1) * 3 + 1;
        static const char *const sonlar[] = {"3103", "3006", "3009", "3112"};
        const QString bas = Kumulatif ? u"0101"_s : u"01"_s + ikiHane(d.XMLAy);
        d.XMLDonem = bas + yil + u"-"_s + QLatin1String(sonlar[ceyrek - 1]) + yil;
    }
    return d;
}

QString DuzenleyenEksikMesaji(const FirmaSubeBilgileri::TFBMuhasebeci &m)
{
    QStringList eksik;
    if (m.AdiSoyadi.trimmed().isEmpty())
        eksik << u"adı soyadı"_s;
    if (m.VergiNo.trimmed().isEmpty() && m.TCKimlikNo.trimmed().isEmpty())
        eksik << u"vergi kimlik numarası veya T.C. kimlik numarası"_s;
    if (eksik.isEmpty())
        return {};
    // where it is put right: the accountant firm's own record, or the firm record's accountant section
    const QString kod = m.FirmaKodu.trimmed();
    const QString yer = m.Kaynak == fsb::TFBMuhasebeci::kyMuhasebeciFirma && !kod.isEmpty()
                            ? u"\"%1\" kodlu muhasebeci firmanın bilgilerine"_s.arg(kod)
                            : u"firma bilgilerinin SMMM bölümüne"_s;
    return u"Beyannameyi düzenleyenin %1 eksik; %2 giriniz."_s.arg(eksik.join(u" ile "_s), yer);
}

bool BeyannameKimlikKontrol(const TFirmaBilgileri &firma)
{
    QStringList &h = BeyannameHataListesi();
    const qsizetype once = h.size();
    const auto bos = [](const QString &s) { return s.trimmed().isEmpty(); };
    const auto boyHatali = [](const QString &s, int boy) {
        const qsizetype n = s.trimmed().size();
        return n != 0 && n != boy;
    };
    const fsb::TFBGenel &g = firma.Genel;
    const fsb::TFBMuhasebeci &m = firma.Muhasebeci;
    const fsb::TFBBeyannameSifati &b = firma.BeyannameSifati;
    if (g.VergiDairesiKodu == 0)
        h << u"Vergi Dairesi Bilgisi Eksik."_s;
    if (!g.Sirket && bos(g.TCKimlikNo))
        h << u"T.C. Kimlik Numarası Bilgisi Eksik."_s;
    if (g.Sirket && bos(g.VergiNo))
        h << u"Vergi Numarası Bilgisi Eksik."_s;
    if (g.Sirket && !bos(g.TCKimlikNo))
        h << u"Şirket'e T.C. Kimlik Numarası Bilgisi Girilmiş."_s;
    if (bos(firma.Telefon.Is1.No))
        h << u"İrtibat Telefonu Bilgisi Eksik."_s;
    if (bos(m.AdiSoyadi) || (bos(m.VergiNo) && bos(m.TCKimlikNo)))
        h << DuzenleyenEksikMesaji(m);
    if (b.Sifat != 0) {
        const QString kimlikler = b.TCKimlikNo.trimmed() + g.TCKimlikNo.trimmed();
        if (b.VergiNo.trimmed() == g.VergiNo.trimmed() ||
            (!kimlikler.isEmpty() && b.TCKimlikNo.trimmed() == g.TCKimlikNo.trimmed()))
            h << u"Beyanname sıfatı geçersiz bilgi içeriyor."_s;
    }
    if (boyHatali(g.TCKimlikNo, 11))
        h << u"T.C. Kimlik No hane sayısı hatalı."_s;
    if (boyHatali(b.TCKimlikNo, 11))
        h << u"Bey.Ver.Yetkili Kişinin T.C.Kimlik Numarası hatalı."_s;
    if (boyHatali(m.TCKimlikNo, 11))
        h << u"Beyannameyi Düzenleyenin T.C.Kimlik Numarası hatalı."_s;
    if (boyHatali(g.VergiNo, 10))
        h << u"Vergi numarası hatalı."_s;
    if (boyHatali(b.VergiNo, 10))
        h << u"Bey.Ver.Yet.Kişinin. Vergi numarası hatalı."_s;
    if (boyHatali(m.VergiNo, 10))
        h << u"Beyannameyi Düzenleyenin vergi numarası hatalı."_s;
    return h.size() > once;
}

QString ParantezKapat(const QString &metin)
{
    const QString t = metin.trimmed();
    return t.isEmpty() ? t : t + u")"_s;
}

QString DoluOlaniAl(const QString &birinci, const QString &ikinci)
{
    return birinci.trimmed().isEmpty() ? ikinci : birinci;
}

QString BossaSifirYaz(const QString &metin)
{
    return metin.trimmed().isEmpty() ? u"0"_s : metin;
}

QString GerekirseSifirYaz(const QString &metin, bool gerekli)
{
    return metin.trimmed().isEmpty() && gerekli ? u"0"_s : metin;
}

QString BossaSifirKurusYaz(const QString &metin)
{
    // a declaration amount's zero is "0" whichever path writes it, as the binding engine writes it
    return BossaSifirYaz(metin);
}

QString TireleriSil(const QString &metin)
{
    QString r = metin;
    r.remove(QLatin1Char('-'));
    return r;
}

QString TarihXmlMetni(const QDate &tarih)
{
    return tarih.toString(u"ddMMyyyy"_s);
}

QString XmlBeyanKlasoru(const QString &programKlasoru)
{
    return QDir(programKlasoru).filePath(u"XMLBeyan"_s) + QLatin1Char('/');
}

bool XmlBeyanKlasorunuBosalt(const QString &programKlasoru)
{
    const QString klasor = XmlBeyanKlasoru(programKlasoru);
    if (!QDir().mkpath(klasor)) {
        BeyannameHataListesi() << u"%1 klasörü oluşturulamadı."_s.arg(QDir::toNativeSeparators(klasor));
        return false;
    }
    QDir d(klasor);
    bool tamam = true;
    for (const QFileInfo &f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (f.suffix().compare(u"xml"_s, Qt::CaseInsensitive) != 0)
            continue;
        if (!QFile::remove(f.absoluteFilePath())) {
            BeyannameHataListesi() << u"%1 dosyası silinemedi."_s.arg(QDir::toNativeSeparators(f.absoluteFilePath()));
            tamam = false;
        }
    }
    return tamam;
}

QString BeyannameXmlDosyaAdi(const QString &xmlBeyanKlasoru, const TFirmaBilgileri &firma, const QString &kod,
                             int versiyon, const QString &donemMetni)
{
    QString no = DoluOlaniAl(firma.Genel.TCKimlikNo, firma.Genel.VergiNo);
    no.remove(QRegularExpression(u"\\s"_s));
    return xmlBeyanKlasoru + u"%1_%2_%3_%4_%5.xml"_s.arg(firma.Genel.VergiDairesiKodu, 6, 10, QLatin1Char('0'))
                                 .arg(no, kod)
                                 .arg(versiyon)
                                 .arg(donemMetni);
}

TBeyannameKaydiSonucu BeyannameKaydiYaz(QIODevice *Stream, const QString &FirmaKodu, int Yil,
                                        const TBeyannameAnahtari &Anahtar, bool BeyanEdilecekBilgimYok,
                                        TYazimSonucu yazim, const QString &xsdKlasoru)
{
    QString xml;
    TBeyannameKaydiSonucu r = BeyannameKaydiHazirla(Stream, Anahtar, yazim, xsdKlasoru, xml);
    if (r.Yazildi)
        BeyannameSatiriYaz(FirmaKodu, Yil, Anahtar, BeyanEdilecekBilgimYok, xml, r.Durum);
    return r;
}

TBeyannameKaydiSonucu BeyannameKaydiHazirla(QIODevice *Stream, const TBeyannameAnahtari &Anahtar,
                                            TYazimSonucu yazim, const QString &xsdKlasoru, QString &xml)
{
    TBeyannameKaydiSonucu r;
    xml.clear();
    if (!Stream || yazim == TYazimSonucu::Yazilmadi || !Anahtar.Gecerli())
        return r;
    Stream->seek(0);
    const QByteArray baytlar = Stream->readAll();
    Stream->seek(0);
    try {
        xml = Iso88599Metni(baytlar);
    } catch (const TBildirimHatasi &e) {
        r.Mesajlar = QStringList{e.Metin()};
        return r;
    }

    if (yazim == TYazimSonucu::HatalarlaYazildi) {
        r.Durum = TSemaKontrolDurumu::Dogrulanmadi;
        r.Mesajlar = BeyannameHataListesi();
    } else {
        static const QRegularExpression kodVerDesen(u"kodVer=\"([A-Za-z0-9_]+)\""_s);
        const QString kodVer = kodVerDesen.match(xml).captured(1);
        const QString xsd = QDir(xsdKlasoru).filePath(kodVer + u".xsd"_s);
        if (kodVer.isEmpty() || !QFileInfo::exists(xsd)) {
            r.Durum = TSemaKontrolDurumu::Dogrulanmadi;
            r.Mesajlar << u"%1 şema dosyası bulunamadı; beyanname doğrulanmadan kaydedildi."_s.arg(
                QDir::toNativeSeparators(xsd));
        } else {
            // the stream's declaration names ISO-8859-9; the validator reads UTF-8 text declared so
            QString utf8Metin = xml;
            utf8Metin.replace(u"encoding=\"ISO-8859-9\""_s, u"encoding=\"UTF-8\""_s);
            const QString sonuc = XmlMetniniDogrula(utf8Metin.toUtf8(), xsd);
            r.Durum = sonuc.isEmpty() ? TSemaKontrolDurumu::Gecerli : TSemaKontrolDurumu::Gecersiz;
            if (!sonuc.isEmpty())
                r.Mesajlar = sonuc.split(u"\r\n"_s, Qt::SkipEmptyParts);
        }
    }

    r.Yazildi = true;
    return r;
}

namespace {

TVeritabani *varsayilanVeritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt)
        throw TVeritabaniHatasi(u"Veri Tasarımına Default database tanımlanmamış."_s);
    return vt;
}

// The key's condition; the slice takes part only when there is one.
QString anahtarKosulu(const TBeyannameAnahtari &a)
{
    return u"FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL AND BEYAN_TIPI = :BEYAN_TIPI AND DONEM_TIPI = :DONEM_TIPI AND "
           u"BEYAN_DONEMI = :BEYAN_DONEMI"_s +
           (a.Dilim > 0 ? u" AND DILIM = :DILIM"_s : QString());
}

void anahtarParametreleri(TSorgu &s, const QString &firma, int yil, const TBeyannameAnahtari &a)
{
    s.ParamByName(u"FIRMA_KODU"_s).SetValue(firma);
    s.ParamByName(u"YIL"_s).SetValue(yil);
    s.ParamByName(u"BEYAN_TIPI"_s).SetValue(a.BeyanTipi);
    s.ParamByName(u"DONEM_TIPI"_s).SetValue(a.DonemTipi);
    s.ParamByName(u"BEYAN_DONEMI"_s).SetValue(a.BeyanDonemi);
    if (a.Dilim > 0)
        s.ParamByName(u"DILIM"_s).SetValue(a.Dilim);
}

} // namespace

void BeyannameSatiriYaz(const QString &FirmaKodu, int Yil, const TBeyannameAnahtari &Anahtar,
                        bool BeyanEdilecekBilgimYok, const QString &Xml, TSemaKontrolDurumu Durum,
                        const QVariantMap &EkAlanlar)
{
    TVeritabani *vt = varsayilanVeritabani();
    TTransaction t(vt, KisaYazmaParametreleri());
    try {
        t.StartTransaction();
        BeyannameSatiriYaz(t, FirmaKodu, Yil, Anahtar, BeyanEdilecekBilgimYok, Xml, Durum, EkAlanlar);
        t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
}

void BeyannameSatiriYaz(TTransaction &t, const QString &FirmaKodu, int Yil, const TBeyannameAnahtari &Anahtar,
                        bool BeyanEdilecekBilgimYok, const QString &Xml, TSemaKontrolDurumu Durum,
                        const QVariantMap &EkAlanlar)
{
    static const QRegularExpression sutunAdi(u"^[A-Z][A-Z0-9_]{0,30}$"_s);
    static const QStringList anahtarSutunlari = {
        u"ID"_s,           u"FIRMA_KODU"_s, u"YIL"_s,       u"BEYAN_TIPI"_s,  u"DONEM_TIPI"_s,
        u"BEYAN_DONEMI"_s, u"DILIM"_s,      u"XML_DOSYA"_s, u"SEMA_DURUMU"_s, u"BEYAN_EDILECEK_BILGIM_YOK"_s};
    for (auto i = EkAlanlar.cbegin(); i != EkAlanlar.cend(); ++i)
        if (!sutunAdi.match(i.key()).hasMatch() || anahtarSutunlari.contains(i.key()))
            throw TVeritabaniHatasi(u"Beyanname kaydına yazılamayan alan: %1"_s.arg(i.key()));
    TVeritabani *vt = varsayilanVeritabani();
    {
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT FIRST 1 ID FROM PEL_BYN_BEYANNAMELER WHERE "_s + anahtarKosulu(Anahtar) + u" ORDER BY ID"_s);
        anahtarParametreleri(s, FirmaKodu, Yil, Anahtar);
        s.ExecQuery();
        const QVariant id = s.Eof() ? QVariant() : s.Value(0);
        s.Close();

        QStringList sutunlar = {u"BEYAN_EDILECEK_BILGIM_YOK"_s, u"XML_DOSYA"_s, u"SEMA_DURUMU"_s};
        QStringList parametreler = {u"BOS"_s, u"XML"_s, u"DURUM"_s};
        int n = 0;
        for (auto i = EkAlanlar.cbegin(); i != EkAlanlar.cend(); ++i) {
            sutunlar << i.key();
            parametreler << u"EK%1"_s.arg(n++);
        }
        TSorgu y(vt, &t);
        if (id.isValid()) {
            QStringList atamalar;
            for (int i = 0; i < sutunlar.size(); ++i)
                atamalar << sutunlar[i] + u" = :"_s + parametreler[i];
            y.SetSQL(u"UPDATE PEL_BYN_BEYANNAMELER SET "_s + atamalar.join(u", "_s) + u" WHERE ID = :ID"_s);
            y.ParamByName(u"ID"_s).SetValue(id);
        } else {
            sutunlar << u"FIRMA_KODU"_s << u"YIL"_s << u"BEYAN_TIPI"_s << u"DONEM_TIPI"_s << u"BEYAN_DONEMI"_s
                     << u"DILIM"_s;
            parametreler << u"FIRMA_KODU"_s << u"YIL"_s << u"BEYAN_TIPI"_s << u"DONEM_TIPI"_s << u"BEYAN_DONEMI"_s
                         << u"DILIM"_s;
            y.SetSQL(u"INSERT INTO PEL_BYN_BEYANNAMELER ("_s + sutunlar.join(u", "_s) + u") VALUES (:"_s +
                     parametreler.join(u", :"_s) + u")"_s);
            TBeyannameAnahtari a = Anahtar;
            anahtarParametreleri(y, FirmaKodu, Yil, a);
            // the slice is written only when there is one
            y.ParamByName(u"DILIM"_s).SetValue(Anahtar.Dilim > 0 ? QVariant(Anahtar.Dilim) : QVariant());
        }
        y.ParamByName(u"BOS"_s).SetValue(BeyanEdilecekBilgimYok ? 1 : 0);
        y.ParamByName(u"XML"_s).SetValue(Xml);
        y.ParamByName(u"DURUM"_s).SetValue(int(Durum));
        n = 0;
        for (auto i = EkAlanlar.cbegin(); i != EkAlanlar.cend(); ++i)
            y.ParamByName(u"EK%1"_s.arg(n++)).SetValue(i.value());
        y.ExecQuery();
        y.Close();
    }
}

bool BeyannameSatiriOku(const QString &FirmaKodu, int Yil, const TBeyannameAnahtari &Anahtar, QVariantMap &Satir)
{
    Satir.clear();
    TVeritabani *vt = varsayilanVeritabani();
    TTransaction t(vt, {u"read"_s, u"rec_version"_s, u"read_committed"_s});
    try {
        TSorgu s(vt, &t);
        s.SetSQL(u"SELECT FIRST 1 * FROM PEL_BYN_BEYANNAMELER WHERE "_s + anahtarKosulu(Anahtar) + u" ORDER BY ID"_s);
        anahtarParametreleri(s, FirmaKodu, Yil, Anahtar);
        s.ExecQuery();
        if (!s.Eof())
            for (int i = 0; i < s.FieldCount(); ++i)
                Satir.insert(s.Alan(i).Ad, s.Value(i));
        s.Close();
        if (t.Active())
            t.Commit();
    } catch (...) {
        t.SessizGeriAl();
        throw;
    }
    return !Satir.isEmpty();
}
