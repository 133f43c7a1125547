/*
 * Builds the text of a firm's e-ledger for a period and uploads it to the integrator's FTP server.
 * EDefterGirdisiHazirla reads account names, vouchers and their lines from the database into a
 * TEDefterGirdisi; EDefterMetniYaz turns that and the firm's record into semicolon-separated
 * lines, DI, EI and AI once, then an EH line per voucher followed by its ED lines. EDefterYukle
 * sends finished bytes with the settings from EDefterFtpAyarlariniOku and can answer that plain
 * FTP needs the user's consent first. Fields are positional, so an empty value still keeps its
 * semicolon, and free texts are cleaned of the separator.
 */
#include "ledger/EDefterHazirla.h"
#include "records/kodlar/KodTablosu.h"

#include "common/Cevirmeler_Adres.h"
#include "common/ag/Servisler.h"
#include "common/OndalikMetni.h"
#include "common/Cevirmeler_Tarih.h"
#include "database/Ayarlar.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "declarations/Paket.h"
#include "firms/firma/Araclar.h"
#include "records/kayitlar/FormBaBs.h"

#include <QLibrary>
#include <QStringEncoder>
#include <QUrl>
#include <QVariant>

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// An address in the shape the EI and AI lines take, filled alike for the firm and the accountant.
// Texts are cleaned before they are stored here; the postal code stays raw until EDefterPostaKodu
// formats it.
struct TDigiAdres
{
    QString BinaKapiNo, CaddeAdi, DigerAdresDetay, Sehir, PostaKodu, Ulke;
};

QString tarih(const QDate &d)
{
    return d.isValid() ? d.toString(u"yyyy-MM-dd"_s) : QString();
}

// Door "12" with flat "3" gives "12/3"; a flat without a door number is left out.
QString kapi(const QString &kapiNo, const QString &daireNo)
{
    QString s = kapiNo;
    if (!kapiNo.trimmed().isEmpty() && !daireNo.trimmed().isEmpty())
        s += u'/' + daireNo;
    return EDefterTemiz(s);
}

// The street is added only behind a neighbourhood; a blank mahalle gives an empty text.
QString cadde(const QString &mahalle, const QString &caddeSokak)
{
    if (mahalle.trimmed().isEmpty())
        return QString();
    QString s = mahalle;
    if (!caddeSokak.trimmed().isEmpty())
        s += u' ' + caddeSokak;
    return EDefterTemiz(s);
}

QString telefon(const TTelefonNo &t)
{
    return t.Ulke.trimmed() + t.Alan.trimmed() + t.No.trimmed();
}

// The main account: the code up to its first blank or dot.
QString anaHesap(const QString &kod)
{
    qsizetype i = 0;
    while (i < kod.size() && kod.at(i) != u' ' && kod.at(i) != u'.')
        ++i;
    // "120.01.001" gives "120"; a code with neither blank nor dot is its own main account.
    return kod.left(i);
}

// The kind's name as the ED lines carry it. A number outside the list, 0 included, gives an empty
// text, so the field stays empty but keeps its place.
const char *belgeTuruAdi(int tip)
{
    switch (tip) {
    case 1:
        return "invoice";
    case 2:
        return "check";
    case 3:
        return "voucher";
    case 4:
        return "receipt";
    case 10:
        return "shipment";
    case 11:
        return "order-vendor";
    case 12:
        return "order-customer";
    case 21:
        return "other";
    default:
        return "";
    }
}

// Writes the number's digits backwards from the end of a stack buffer, so no temporary QString is
// made for a voucher. A qint64 needs at most 19 digits and a sign, which the 24 bytes hold.
void sayiEkle(QByteArray &m, qint64 n)
{
    char tampon[24];
    char *son = tampon + sizeof tampon, *p = son;
    const bool eksi = n < 0;
    // Negating the smallest qint64 would overflow, so one is added before the negation and again
    // after it, unsigned: -5 becomes 4, then 5.
    quint64 u = eksi ? quint64(-(n + 1)) + 1 : quint64(n);
    // The loop body runs before the test so that 0 still writes one digit.
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (eksi)
        *--p = '-';
    m.append(p, qsizetype(son - p));
}

// "yyyy-mm-dd"; nothing for no date.
void tarihEkle(QByteArray &m, const QDate &d)
{
    if (!d.isValid())
        return;
    int y = 0, a = 0, g = 0;
    d.getDate(&y, &a, &g);
    // The ten-byte form below has room for four year digits; other years go through Qt's own
    // formatting.
    if (y < 0 || y > 9999) {
        m += d.toString(u"yyyy-MM-dd"_s).toUtf8();
        return;
    }
    const char t[10] = {char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10),
                        '-', char('0' + a / 10), char('0' + a % 10), '-', char('0' + g / 10), char('0' + g % 10)};
    m.append(t, 10);
}

// Joins a label and its fields into one CRLF-ended record: DI with two dates gives
// "DI;2024-01-01;2024-03-31". The fields are not cleaned here, so a caller passes texts through
// EDefterTemiz first. bosKuyruk adds that many empty fields at the end.
void satir(QByteArray &hedef, const QString &etiket, const QStringList &alanlar, int bosKuyruk = 0)
{
    QString s = etiket;
    for (const QString &a : alanlar)
        s += u';' + a;
    for (int i = 0; i < bosKuyruk; ++i)
        s += u';';
    hedef += s.toUtf8();
    hedef += "\r\n";
}

// A text appended as UTF-8 with ";" made "_" and line breaks blanks (single bytes in UTF-8, so cleaned in place).
void temizEkle(QByteArray &m, QStringEncoder &kodlayici, const QString &metin)
{
    const qsizetype bas = m.size();
    // Room for the worst case: a UTF-16 unit takes at most three UTF-8 bytes, and a surrogate pair
    // takes four for its two units. The second resize cuts the array back to what the encoder
    // wrote.
    m.resize(bas + metin.size() * 3);
    char *son = kodlayici.appendToBuffer(m.data() + bas, metin);
    m.resize(son - m.constData());
    for (char *c = m.data() + bas, *e = m.data() + m.size(); c != e; ++c)
        if (*c == ';')
            *c = '_';
        else if (*c == '\r' || *c == '\n')
            *c = ' ';
}

} // namespace

// Replaces one character with one character, so the length stays the same. temizEkle applies the
// same rule to bytes; a change to one belongs in the other, or the header records and the voucher
// lines would be cleaned differently.
QString EDefterTemiz(const QString &Metin)
{
    QString s = Metin;
    s.replace(u';', u'_');
    // A line break inside a text would break the line-per-record form too.
    s.replace(u'\r', u' ');
    s.replace(u'\n', u' ');
    return s;
}

namespace {

// The amount's shortest form written backwards from son, the machine text of the amount with 0 left out; the
// start of the text.
char *tutarYaz(Currency Tutar, char *son)
{
    const qint64 ham = Tutar.Ham();
    // Zero returns the end pointer itself, an empty range, so tutarEkle appends nothing.
    if (ham == 0)
        return son;
    // Unsigned subtraction gives the magnitude even for the smallest qint64, whose signed negation
    // would overflow.
    const quint64 mutlak = ham < 0 ? quint64(0) - quint64(ham) : quint64(ham);
    return OndalikRakamlariYaz(son, ham < 0, mutlak, 4, {4, 0});
}

void tutarEkle(QByteArray &m, Currency Tutar)
{
    char tampon[kOndalikMetniEnCok];
    char *son = tampon + sizeof tampon;
    const char *p = tutarYaz(Tutar, son);
    m.append(p, qsizetype(son - p));
}

} // namespace

QString EDefterTutar(Currency Tutar)
{
    return Tutar == Currency() ? QString() : Tutar.OndalikMetni(4, u'.', 0);
}

// Pads to five digits, so "6100" becomes "06100". Blank, non-numeric or negative input gives
// "00000", and a number longer than five digits is not cut.
QString EDefterPostaKodu(const QString &PostaKodu)
{
    bool tamam = false;
    const qint64 n = PostaKodu.trimmed().toLongLong(&tamam);
    return QString::number(tamam && n >= 0 ? n : 0).rightJustified(5, u'0');
}

// Dots are taken out first, so "692002" and "69.20.02" both give "69.20.02". Characters after the
// sixth are dropped; a shorter code keeps both dots, as "6920" gives "69.20.".
QString EDefterFaaliyetKodu(const QString &Kod)
{
    QString k = Kod;
    k.remove(u'.');
    return k.mid(0, 2) + u'.' + k.mid(2, 2) + u'.' + k.mid(4, 2);
}

QString EDefterDosyaAdi(const QString &FirmaKodu, const QDate &Baslangic, const QDate &Bitis)
{
    // The three values go into one arg call, which fills the places in a single pass; chained
    // calls would read a percent mark inside the firm code as another place.
    return u"EDefter_%1_%2_%3.xml"_s.arg(TBeyanPaketi::AdBileseni(FirmaKodu.trimmed()),
                                         Baslangic.toString(u"yyyy_MM_dd"_s), Bitis.toString(u"yyyy_MM_dd"_s));
}

QByteArray EDefterMetniYaz(const TEDefterGirdisi &Girdi, const TFirma &F, const std::function<bool(int Sira)> &Ilerle)
{
    QByteArray m;
    EDefterMetniYaz(m, Girdi, F, Ilerle);
    return m;
}

// Replaces what m held. When Ilerle is set it is called before each voucher with its number from
// 1; an answer of false ends the writing there, and m keeps the header records and the vouchers
// written so far.
void EDefterMetniYaz(QByteArray &m, const TEDefterGirdisi &Girdi, const TFirma &F,
                     const std::function<bool(int Sira)> &Ilerle)
{
    m.resize(0);
    // An estimate to spare repeated growth of the array: 1000 vouchers of 4 lines reserve 4096 +
    // 160000 + 960000 = 1124096 bytes. A longer text still fits, since the array grows by itself.
    qsizetype tahmin = 4096;
    for (const TEDefterFisi &f : Girdi.Fisler)
        tahmin += 160 + qsizetype(f.Satirlar.size()) * 240;
    m.reserve(tahmin);

    const TFBAdres_Is &is = F.Adres.IsAdresi;
    TDigiAdres firma{kapi(is.KapiNo, is.DaireNo), cadde(is.Mahalle, is.CaddeSokak), EDefterTemiz(is.Ilce),
                     EDefterTemiz(is.Il), is.PostaKodu, EDefterTemiz(is.Ulke)};
    // The firm's address is already held in fields, but the accountant's is two lines of free
    // text, so it is joined and parsed before it can take the same shape.
    TPostaAdresi ma;
    AdresiAyristir(F.Muhasebeci.Adres1 + u' ' + F.Muhasebeci.Adres2, ma);
    TDigiAdres muhasebeci{kapi(ma.Kapi, ma.Daire), cadde(ma.Mahalle, CaddeSokakBirlestir(ma.Cadde, ma.Sokak)),
                          EDefterTemiz(ma.Ilce), EDefterTemiz(ma.Il), ma.PostaKodu, u"Türkiye"_s};
    // The contract text grows by the parts that are filled in: the fixed title, then the start
    // date, then the contract number. With neither, the title stands alone.
    QString sozlesme = u"SMMM Sözleşmesi"_s;
    if (F.Muhasebeci.Sozlesme.BaslamaTarihi.isValid())
        sozlesme += u", "_s + F.Muhasebeci.Sozlesme.BaslamaTarihi.toString(u"dd.MM.yyyy"_s);
    if (!F.Muhasebeci.Sozlesme.SozlesmeNo.trimmed().isEmpty())
        sozlesme += u", "_s + EDefterTemiz(F.Muhasebeci.Sozlesme.SozlesmeNo);

    satir(m, u"DI"_s, {tarih(Girdi.Baslangic), tarih(Girdi.Bitis)});
    const TFBIletisim_Is &il = F.Iletisim.IsIletisim;
    const QString yil = QString::number(F.Yil).rightJustified(4, u'0');
    // The order of the values is the record's layout, so an unused one stays as an empty QString.
    // A branch code below 1 is left empty and 3 is written "0003". The closing dates span the
    // whole calendar year even when the period in DI is shorter.
    satir(m, u"EI"_s,
          {u"true"_s, F.Genel.TCKimlikVergiNo, u"main"_s, telefon(il.Telefon1), telefon(il.Faks), EDefterTemiz(il.ePosta),
           EDefterTemiz(F.ListeAdi), u"Kurum Unvanı"_s,
           F.EDefter.SubeKodu >= 1 ? QString::number(F.EDefter.SubeKodu).rightJustified(4, u'0') : QString(),
           EDefterTemiz(F.EDefter.SubeAdi), firma.BinaKapiNo, firma.CaddeAdi, firma.DigerAdresDetay, firma.Sehir,
           EDefterPostaKodu(firma.PostaKodu), u"Türkiye"_s, EDefterTemiz(il.WebSitesi),
           EDefterFaaliyetKodu(F.Genel.FaaliyetKodu), yil + u"-01-01"_s, yil + u"-12-31"_s});
    // The empty QString between telephone and e-mail holds a field's place; without it the e-mail
    // would move one field forward.
    satir(m, u"AI"_s,
          {u"true"_s, EDefterTemiz(F.Muhasebeci.AdiSoyadi), muhasebeci.BinaKapiNo, muhasebeci.CaddeAdi,
           muhasebeci.DigerAdresDetay, muhasebeci.Sehir, u"Türkiye"_s, EDefterPostaKodu(muhasebeci.PostaKodu), sozlesme,
           u"bookkeeper"_s, telefon(F.Muhasebeci.TelefonNo), QString(), EDefterTemiz(F.Muhasebeci.ePosta)});

    // The voucher lines are the bulk of the text: their pieces go to UTF-8 once (per voucher, per account) and
    // the lines are put together as bytes.
    const QString tanimsiz = u"Tanımsız Hesap Adı"_s;
    // Account pieces already encoded, by full account code. An account used on many lines is
    // looked up, cleaned and converted once.
    QHash<QString, QByteArray> hesapParcalari;
    // Gives the four fields main code, main name, account name and account code. The returned
    // reference points into the hash and a later insert may move the entry, so use it before
    // asking for another account.
    const auto hesapParcasi = [&](const QString &kod) -> const QByteArray & {
        auto it = hesapParcalari.find(kod);
        if (it == hesapParcalari.end()) {
            const QString ana = anaHesap(kod);
            const auto anaAd = Girdi.HesapAdlari.constFind(ana);
            const auto ad = Girdi.HesapAdlari.constFind(kod);
            const QString p = EDefterTemiz(ana) + u';' +
                              EDefterTemiz(anaAd == Girdi.HesapAdlari.constEnd() ? tanimsiz : *anaAd) + u';' +
                              EDefterTemiz(ad == Girdi.HesapAdlari.constEnd() ? tanimsiz : *ad) + u';' +
                              EDefterTemiz(kod);
            it = hesapParcalari.insert(kod, p.toUtf8());
        }
        return *it;
    };
    const Currency sifir;
    QStringEncoder kodlayici(QStringEncoder::Utf8);
    // These buffers live outside the loop and are emptied with resize(0), which keeps their memory
    // for the next voucher.
    QByteArray fisTarihi, fisNo, yevmiye, belgeParcasi;
    int sira = 0;
    for (const TEDefterFisi &f : Girdi.Fisler) {
        ++sira;
        if (Ilerle && !Ilerle(sira))
            break;
        // Each voucher under its own creator; the user's name when the voucher names none.
        const QString &olusturan = f.FisiOlusturan.trimmed().isEmpty() ? Girdi.KullaniciAdi : f.FisiOlusturan;
        fisTarihi.resize(0);
        tarihEkle(fisTarihi, f.YevmiyeTarihi);
        fisNo.resize(0);
        sayiEkle(fisNo, f.FisNo);
        yevmiye.resize(0);
        sayiEkle(yevmiye, f.YevmiyeNo);
        // The EH record: creator, date, voucher number, description, journal number and the empty
        // fields that end it. Date and both numbers are kept in their buffers because the ED lines
        // repeat them.
        m += "EH;";
        temizEkle(m, kodlayici, olusturan);
        m += ';';
        m += fisTarihi;
        m += ';';
        m += fisNo;
        m += ';';
        temizEkle(m, kodlayici, f.Aciklama);
        m += ';';
        m += yevmiye;
        m += ";;;;\r\n";
        // A document number and date are written only for a kind above 0; otherwise their fields
        // stay empty.
        const bool belgeli = f.BelgeTipi > 0;
        // Kind name; kind description; document number; voucher number; document date; payment.
        belgeParcasi.resize(0);
        belgeParcasi += belgeTuruAdi(f.BelgeTipi);
        belgeParcasi += ';';
        // Kind 21 is the one named "other", which says nothing by itself, so it alone carries the
        // description.
        if (f.BelgeTipi == 21)
            temizEkle(belgeParcasi, kodlayici, f.BelgeAciklamasi);
        belgeParcasi += ';';
        if (belgeli)
            temizEkle(belgeParcasi, kodlayici, f.BelgeNo);
        belgeParcasi += ';';
        belgeParcasi += fisNo;
        belgeParcasi += ';';
        if (belgeli)
            tarihEkle(belgeParcasi, f.Belgetarihi);
        belgeParcasi += ';';
        temizEkle(belgeParcasi, kodlayici, f.OdemeSekli);
        belgeParcasi += ';';
        // The document piece built above is the same for the voucher's lines and already ends in a
        // semicolon, so the line's own description follows it directly.
        for (const TEDefterSatiri &s : f.Satirlar) {
            // A line needs a positive debit or credit. One with neither is left out, and a
            // positive debit decides the side before the credit is looked at.
            const bool borc = s.Borc > sifir;
            if (!borc && !(s.Alacak > sifir))
                continue;
            m += "ED;";
            m += yevmiye;
            m += ';';
            m += hesapParcasi(s.HesapKodu);
            m += ';';
            tutarEkle(m, borc ? s.Borc : s.Alacak);
            m += borc ? ";D;" : ";C;";
            m += fisTarihi;
            m += ';';
            m += belgeParcasi;
            temizEkle(m, kodlayici, s.Aciklama);
            m += ";;;;\r\n";
        }
    }
}

namespace {

// The upload's read position over the caller's bytes. It holds a pointer, not a copy, so the byte
// array must outlive the transfer.
struct TOkuma
{
    const QByteArray *Veri;
    qsizetype Konum = 0;
};

// libcurl calls this repeatedly for the next piece. The copy is limited by both the room offered
// and the bytes left; once none are left it returns 0, which libcurl takes as the end of the data.
size_t okuyucu(char *hedef, size_t boyut, size_t adet, void *kullanici)
{
    auto *o = static_cast<TOkuma *>(kullanici);
    const size_t kalan = size_t(o->Veri->size() - o->Konum);
    const size_t n = std::min(kalan, boyut * adet);
    memcpy(hedef, o->Veri->constData() + o->Konum, n);
    o->Konum += qsizetype(n);
    return n;
}

// A setting that cannot be read counts as one that is not set, so the caller tests for an empty
// text and needs no handler.
QString genelAyarMetni(const char *kod)
{
    try {
        return AyarOku(atGenel, QString::fromLatin1(kod)).toString().trimmed();
    } catch (const std::exception &) {
        return QString();
    }
}

// libcurl, loaded with the first upload: linked, it and the TLS, LDAP and Kerberos libraries it brings were loaded
// at every start of the program, for an upload a firm makes a few times a year.
struct TCurl
{
    // A null easy_init marks the library as unusable, and Hata then holds the reason.
    CURL *(*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL *) = nullptr;
    void (*easy_cleanup)(CURL *) = nullptr;
    QString Hata;
};

const TCurl &curl()
{
    // A static local is initialised once, even with several threads calling. A failed load is kept
    // as well, so it is not tried again until the program restarts. The QLibrary object ends here,
    // but its destructor does not unload the library, so the resolved pointers stay valid.
    static const TCurl c = [] {
        TCurl t;
        QLibrary kutuphane(u"curl"_s, 4);
        if (!kutuphane.load()) {
            t.Hata = kutuphane.errorString();
            return t;
        }
        t.easy_init = reinterpret_cast<decltype(t.easy_init)>(kutuphane.resolve("curl_easy_init"));
        t.easy_setopt = reinterpret_cast<decltype(t.easy_setopt)>(kutuphane.resolve("curl_easy_setopt"));
        t.easy_perform = reinterpret_cast<decltype(t.easy_perform)>(kutuphane.resolve("curl_easy_perform"));
        t.easy_cleanup = reinterpret_cast<decltype(t.easy_cleanup)>(kutuphane.resolve("curl_easy_cleanup"));
        // One missing function makes the whole set unusable. Clearing easy_init lets EDefterYukle
        // test that single pointer.
        if (!t.easy_init || !t.easy_setopt || !t.easy_perform || !t.easy_cleanup) {
            t.Hata = kutuphane.errorString();
            t.easy_init = nullptr;
        }
        return t;
    }();
    return c;
}

// Puts a Turkish reason for the code in front of libcurl's own detail, which follows in brackets
// when there is one.
QString curlHataMetni(CURLcode kod, const char *ayrinti)
{
    QString neden;
    switch (kod) {
    case CURLE_LOGIN_DENIED:
        neden = u"FTP sunucusu kullanıcı adını veya parolayı kabul etmedi."_s;
        break;
    case CURLE_USE_SSL_FAILED:
        neden = u"FTP sunucusu şifreli bağlantıyı (TLS) desteklemiyor; düz FTP ile gönderilmedi."_s;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        neden = u"FTP sunucusunun sertifikası doğrulanamadı."_s;
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        neden = u"FTP sunucusuna bağlanılamadı."_s;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        neden = u"FTP sunucusu zamanında yanıt vermedi."_s;
        break;
    default:
        neden = u"Dosya FTP sunucusuna gönderilemedi."_s;
        break;
    }
    const QString a = QString::fromUtf8(ayrinti).trimmed();
    return a.isEmpty() ? neden : neden + u" ("_s + a + u')';
}

} // namespace

TEDefterFtpAyarlari EDefterFtpAyarlariniOku()
{
    TEDefterFtpAyarlari a;
    a.Sunucu = genelAyarMetni(kEDefterFtpSunucusuAyari);
    a.Kullanici = genelAyarMetni(kEDefterFtpKullaniciAyari);
    // The password comes from the installation's secret reader instead of the general settings;
    // with no reader set it stays empty.
    if (AgServisleri().KurulumSirriOku)
        a.Parola = AgServisleri().KurulumSirriOku(u"EDefter/"_s + QString::fromLatin1(kEDefterFtpParolaAyari));
    // Plain FTP is permitted only by "1", "true" or "evet" in either case; an empty or unreadable
    // setting refuses it.
    const QString duz = genelAyarMetni(kEDefterDuzFtpAyari).toLower();
    a.DuzFtpIzinli = duz == u"1" || duz == u"true" || duz == u"evet";
    return a;
}

// Sends the bytes in one blocking transfer. DuzFtpOnayiGerekli means that nothing was stored and
// Hata holds a question for the user; calling again with DuzFtpOnaylandi set then permits plain
// FTP.
TEDefterYuklemeSonucu EDefterYukle(const TEDefterFtpAyarlari &Ayarlar, const QString &DosyaAdi, const QByteArray &Metin,
                                   QString &Hata)
{
    using S = TEDefterYuklemeSonucu;
    Hata.clear();
    QString sunucu = Ayarlar.Sunucu.trimmed();
    if (sunucu.isEmpty()) {
        Hata = u"Entegratörün FTP sunucusu ayarlarda tanımlı değil."_s;
        return S::Hata;
    }
    if (sunucu.startsWith(u"ftp://"_s, Qt::CaseInsensitive))
        sunucu = sunucu.mid(6);
    while (sunucu.endsWith(u'/'))
        sunucu.chop(1);
    const QString ad = TBeyanPaketi::GuvenliDosyaAdi(DosyaAdi);
    if (ad.isEmpty() || sunucu.contains(u'/') || sunucu.contains(u'@')) {
        Hata = u"FTP sunucusu ya da dosya adı geçersiz."_s;
        return S::Hata;
    }
    const QByteArray adres = "ftp://" + sunucu.toUtf8() + "/" + QUrl::toPercentEncoding(ad);

    const TCurl &k = curl();
    if (!k.easy_init) {
        Hata = u"FTP istemcisi (libcurl) yüklenemedi: %1"_s.arg(k.Hata);
        return S::Hata;
    }
    CURL *c = k.easy_init();
    if (!c) {
        Hata = u"FTP istemcisi başlatılamadı."_s;
        return S::Hata;
    }
    // The error buffer and the read state are handed to libcurl by address, so they must stay
    // alive until easy_cleanup.
    char ayrinti[CURL_ERROR_SIZE] = {};
    TOkuma okuma{&Metin};
    const QByteArray kullanici = Ayarlar.Kullanici.toUtf8();
    const QByteArray parola = Ayarlar.Parola.toUtf8();
    const QByteArray ca = Ayarlar.CaDosyasi.toLocal8Bit();
    k.easy_setopt(c, CURLOPT_URL, adres.constData());
    k.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    k.easy_setopt(c, CURLOPT_ERRORBUFFER, ayrinti);
    k.easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
    k.easy_setopt(c, CURLOPT_PASSWORD, parola.constData());
    // AUTH TLS on the control connection, then PBSZ 0 and PROT P for the data; a server that cannot do TLS is
    // refused before the login is sent, unless the user confirmed plain FTP for this upload.
    const bool duz = Ayarlar.DuzFtpIzinli && Ayarlar.DuzFtpOnaylandi;
    // easy_setopt is variadic and reads these options as long, so the enum and int values are
    // cast; without the cast the wrong width could be read.
    k.easy_setopt(c, CURLOPT_USE_SSL, long(duz ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    k.easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    k.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    k.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a CA file of its own the upload uses libcurl's default certificates.
    if (!ca.isEmpty())
        k.easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    k.easy_setopt(c, CURLOPT_IPRESOLVE, long(CURL_IPRESOLVE_V4));
    // Binary transfer, so the server receives the CRLF line ends and UTF-8 bytes unchanged.
    k.easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    k.easy_setopt(c, CURLOPT_UPLOAD, 1L);
    k.easy_setopt(c, CURLOPT_READFUNCTION, okuyucu);
    k.easy_setopt(c, CURLOPT_READDATA, &okuma);
    k.easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(Metin.size()));
    // The limits cover connecting and waiting for a server reply, not the length of the whole
    // transfer.
    k.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(Ayarlar.ZamanAsimiSaniye));
    k.easy_setopt(c, CURLOPT_FTP_RESPONSE_TIMEOUT, long(Ayarlar.ZamanAsimiSaniye));
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    k.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    const CURLcode sonuc = k.easy_perform(c);
    k.easy_cleanup(c);
    // Asked only when the setting permits plain FTP and consent has not been given; in other cases
    // the TLS failure is reported as an ordinary error.
    if (sonuc == CURLE_USE_SSL_FAILED && Ayarlar.DuzFtpIzinli && !duz) {
        Hata = u"Entegratörün FTP sunucusu şifreli bağlantıyı (TLS) desteklemiyor. Düz FTP ile gönderilirse "
               u"e-defter dosyası, kullanıcı adı ve parola ağda şifresiz gider. Düz FTP ile gönderilsin mi?"_s;
        return S::DuzFtpOnayiGerekli;
    }
    if (sonuc != CURLE_OK) {
        Hata = curlHataMetni(sonuc, ayrinti);
        return S::Hata;
    }
    return S::Gonderildi;
}

namespace {

// Takes a date or a timestamp column. A value that TarihDoluMu does not count as filled becomes a
// null QDate, so later code needs only isValid.
QDate gun(const QVariant &v)
{
    const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    return TarihDoluMu(d) ? d : QDate();
}

int tamKismi(const QVariant &v)
{
    return int(DegeriParayaCevir(v).Ham() / Currency::Olcek);
}

QString metin(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

} // namespace

// Fills Girdi in three reads within one transaction: account names, the voucher listing, then the
// lines attached to it. Girdi is emptied first, and after a database error its lists are empty
// again, so a caller finds no half-read ledger.
bool EDefterGirdisiHazirla(TVeritabani *Vt, const QString &FirmaKodu, int Yil, const QDate &Baslangic,
                           const QDate &Bitis, TEDefterGirdisi &Girdi, QString &Hata)
{
    Girdi.Baslangic = Baslangic;
    Girdi.Bitis = Bitis;
    Girdi.HesapAdlari.clear();
    Girdi.Fisler.clear();
    if (!Vt) {
        Hata = u"Veritabanı bağlantısı yok."_s;
        return false;
    }
    TTransaction t(Vt);
    try {
        // Binds the parameters the three queries share. The chart of accounts has no date
        // parameters, so it passes false.
        auto kapsam = [&](TSorgu &q, bool donemli) {
            q.ParamByName(u"FIRMA_KODU"_s).SetValue(FirmaKodu.trimmed());
            q.ParamByName(u"YIL"_s).SetValue(Yil);
            if (donemli) {
                q.ParamByName(u"TARIH1"_s).SetValue(Baslangic);
                q.ParamByName(u"TARIH2"_s).SetValue(Bitis);
            }
        };
        TSorgu h(Vt, &t);
        h.SetSQL(u"SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = :FIRMA_KODU AND "
                 "YIL = :YIL"_s);
        kapsam(h, false);
        for (h.ExecQuery(); !h.Eof(); h.Next())
            Girdi.HesapAdlari.insert(metin(h.Value(0)), metin(h.Value(1)));
        h.Close();

        TSorgu l(Vt, &t);
        l.SetSQL(u"SELECT SON_DUZENLEYEN, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TOPLAMI, BELGE_TARIHI, "
                 "BELGE_TABANLI, BELGE_TURU_EDEFTER, BELGE_TIPI_ACIKLAMA, BELGE_TIPI, BELGE_NO, ODEME_SEKLI "
                 "FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL AND TARIH BETWEEN :TARIH1 "
                 "AND :TARIH2 ORDER BY TARIH, YEVMIYE_NO, ID"_s);
        kapsam(l, true);
        // From voucher number to position in Girdi.Fisler. Positions are kept instead of pointers
        // because push_back may move the vouchers.
        QHash<int, size_t> sira;
        for (l.ExecQuery(); !l.Eof(); l.Next()) {
            TEDefterFisi f;
            f.FisiOlusturan = metin(l.Value(0));
            f.YevmiyeTarihi = gun(l.Value(1));
            f.FisNo = tamKismi(l.Value(2));
            f.YevmiyeNo = DegeriTamsayiyaCevir(l.Value(3));
            f.Aciklama = metin(l.Value(4));
            f.BorcToplami = f.AlacakToplami = DegeriParayaCevir(l.Value(5));
            f.BelgeTipi = DegeriTamsayiyaCevir(l.Value(8));
            f.Belgetarihi = gun(l.Value(6));
            // A document without its own date takes the voucher's, provided the voucher is marked
            // as document-based and has a kind.
            if (!f.Belgetarihi.isValid() && l.Value(7).toBool() && f.BelgeTipi > 0)
                f.Belgetarihi = f.YevmiyeTarihi;
            f.BelgeAciklamasi = metin(l.Value(9));
            // With no description stored, the name of the document type stands in, if a type
            // number is given.
            if (f.BelgeAciklamasi.isEmpty() && DegeriTamsayiyaCevir(l.Value(10)) != 0) {
                TEDefterBelgeTuru b;
                BelgeTuruBilgisiAl(DegeriTamsayiyaCevir(l.Value(10)), true, b);
                f.BelgeAciklamasi = b.BelgeAdi;
            }
            f.BelgeNo = XEkiniKaldir(metin(l.Value(11)));
            f.OdemeSekli = metin(l.Value(12));
            // a number listed twice takes its lines once, under its first voucher
            if (!sira.contains(f.FisNo))
                sira.insert(f.FisNo, Girdi.Fisler.size());
            Girdi.Fisler.push_back(std::move(f));
        }
        l.Close();

        TSorgu s(Vt, &t);
        s.SetSQL(u"SELECT FIS_NO, YEVMIYE_NO, HESAP_KODU, BORC, ALACAK, BELGE_TARIHI, BELGE_NO, BELGE_ACIKLAMA "
                 "FROM PEL_MUH_FIS WHERE FIRMA_KODU = :FIRMA_KODU AND YIL = :YIL AND TARIH BETWEEN :TARIH1 AND "
                 ":TARIH2 ORDER BY TARIH, FIS_NO, ID"_s);
        kapsam(s, true);
        int k = 0;
        for (s.ExecQuery(); !s.Eof(); s.Next()) {
            TEDefterSatiri r;
            r.SiraNo = ++k;
            r.FisNo = tamKismi(s.Value(0));
            r.YevmiyeNo = DegeriTamsayiyaCevir(s.Value(1));
            r.HesapKodu = metin(s.Value(2));
            r.Borc = DegeriParayaCevir(s.Value(3));
            r.Alacak = DegeriParayaCevir(s.Value(4));
            // 0 for debit, 1 for credit; the sort at the end relies on this order.
            r.Yon = r.Alacak != Currency() ? 1 : 0;
            const QDate bt = gun(s.Value(5));
            // Date, document number and description, joined with " * ". The separators are written
            // even around an empty part, so a line without a date starts with one.
            r.Aciklama = (bt.isValid() ? TarihiKisaMetneCevir(bt) : QString()) + u" * "_s + XEkiniKaldir(metin(s.Value(6))) +
                         u" * "_s + metin(s.Value(7));
            // A line whose voucher number is not in the listing is left out.
            const auto i = sira.constFind(r.FisNo);
            if (i != sira.cend())
                Girdi.Fisler[*i].Satirlar.push_back(std::move(r));
        }
        s.Close();
        t.Commit();
    } catch (const TVeritabaniHatasi &e) {
        t.SessizGeriAl();
        Girdi.HesapAdlari.clear();
        Girdi.Fisler.clear();
        Hata = u"E-defter kayıtları okunamadı.\n"_s + e.Mesaj();
        return false;
    }
    for (TEDefterFisi &f : Girdi.Fisler)
        std::stable_sort(f.Satirlar.begin(), f.Satirlar.end(), [](const TEDefterSatiri &a, const TEDefterSatiri &b) {
            return a.Yon < b.Yon;
        });
    return true;
}

// The name is the first text of the code's row in the table. Zero, a negative number, an unknown
// code or a row without texts gives an empty name.
QString EDefterEntegratorAdi(int Entegrator)
{
    if (Entegrator <= 0)
        return QString();
    const TKodTablosu::Satir *s =
        TKodTablosu::Al(QStringLiteral("EDefterEntegratorleri.txt")).Bul(qint64(Entegrator));
    return s && !s->Metinler.isEmpty() ? s->Metinler.first() : QString();
}
