/*
 * Exercises the XML layer from field checks to files: values are written through node wrappers,
 * their messages gather in the document, and the document is then saved, read back and validated
 * against a schema. The validation tests use schemas written to temporary folders and a local
 * listener that shows whether anything was fetched. The remaining tests cover input that must be
 * refused, namely oversized files, entities that expand too far and broken text, and a save that
 * fails halfway. After a refused load they also check that the reader holds no document.
 */
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/xml/VelnaXML.h"
#include "common/xml/XmlBelge.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// ---- DegerAta -------------------------------------------------------------------------------------------------

struct DegerDurumu
{
    // The field label passed to DegerAta. It selects the checks and the output format, and it is
    // also the name that appears in the messages.
    const char *tip;
    QVariant deger;
    // Bitwise OR of the ao flags, 0 for none.
    int ozellik;
    // The text written into the element; none when no element may be written.
    std::optional<QString> yazilan;
    // The complete list in the expected order, so an extra message fails the row as well as a
    // missing one.
    QStringList mesajlar;
};

// A failed check does not stop the write: the rows with messages still expect their value in the
// element.
TEST(VelnaXmlNode, DegerAtaDenetlerYazarVeMesajlariToplar)
{
    // Builds the ending that quotes the offending text. The message for an empty mandatory field
    // is the one without it.
    const auto q = [](const QString &v) { return u" Hatalı Değer = \""_s + v + u'"'; };
    const QString C = u"Beyanname "_s;
    // Formatting comes before checking, and the messages quote the formatted text. 34260 is padded
    // to the six digits 034260 and passes, while 1234567 stays at seven and is reported. The total
    // 10.256 is rounded to 10.26, a zero amount and the zero date become empty texts, and
    // uppercasing follows Turkish rules, so i becomes İ and ı becomes I.
    const std::vector<DegerDurumu> durumlar = {
        {"T.C. Kimlik No.",
         u"1234567890"_s,
         0,
         u"1234567890"_s,
         {C + u"T.C. Kimlik No. 11 karakterden az olamaz."_s + q(u"1234567890"_s)}},
        {"T.C. Kimlik No.", u"12345678901"_s, 0, u"12345678901"_s, {}},
        {"Adresi",
         u"Ana  Cadde"_s,
         0,
         u"Ana  Cadde"_s,
         {C + u"Adresi, kelime aralarında birden fazla boşluk içeremez."_s + q(u"Ana  Cadde"_s)}},
        {"Adresi", u"No<5"_s, 0, u"No<5"_s, {C + u"Adresi geçersiz karakter içeriyor."_s + q(u"No<5"_s)}},
        {"Soyadı", u"A"_s, 0, u"A"_s, {C + u"Soyadı 2 karakterden az olamaz."_s + q(u"A"_s)}},
        {"Vergi Dairesi Kodu", 34260, 0, u"034260"_s, {}},
        {"Vergi Dairesi Kodu",
         1234567,
         0,
         u"1234567"_s,
         {C + u"Vergi Dairesi Kodu 6 karakterden fazla olamaz."_s + q(u"1234567"_s)}},
        {"Tutar Formatı", 0.0, 0, u""_s, {}},
        {"Tutar Formatı", 1234.5, 0, u"1234.5"_s, {}},
        {"Toplam Tutar Formatı", 10.256, 0, u"10.26"_s, {}},
        {"Oran", 120, 0, u"120"_s, {C + u"Oran değeri 0-99 arasında bir değer değildir."_s + q(u"120"_s)}},
        {"Oran", -1, 0, u"-1"_s, {C + u"Oran değeri 0-99 arasında bir değer değildir."_s + q(u"-1"_s)}},
        {"Oran", 99, 0, u"99"_s, {}},
        {"Pay", 0, 0, u"0"_s, {C + u"Pay değeri 1-100 arasında bir değer değildir."_s + q(u"0"_s)}},
        {"Kesirli Oran",
         99.995,
         0,
         u"99,995"_s,
         {C + u"Kesirli Oran değeri 0-99,99 arasında bir değer değildir."_s + q(u"99,995"_s)}},
        {"Yıl", -5, 0, u"-5"_s, {C + u"Yıl değeri negatif değer olamaz."_s + q(u"-5"_s)}},
        {"Telefon Alan Kodu",
         u"21a"_s,
         0,
         u"21a"_s,
         {C + u"Telefon Alan Kodu sadece rakkamlardan oluşmalıdır."_s + q(u"21a"_s)}},
        {"Faks Numarası",
         u"12345678"_s,
         0,
         u"12345678"_s,
         {C + u"Faks Numarası 7 karakterden fazla olamaz."_s + q(u"12345678"_s)}},
        {"Tarih Formatı", QDate(2024, 3, 5), 0, u"05032024"_s, {}},
        {"Tarih Formatı", SifirTarih(), 0, u""_s, {}},
        {"Kesirli Adet", 1.5, 0, u"1,500"_s, {}},
        {"Katsayı 8", 0.5, 0, u"0,50000000"_s, {}},
        {"Adı", u"istanbul ılık"_s, aoBuyukHarf, u"İSTANBUL ILIK"_s, {}},
        {"Serbest Metin", u"a & b"_s, 0, u"a & b"_s, {}},
        // Empty values: nothing at all unless the element is to be written even when empty.
        {"T.C. Kimlik No.", QString(), aoZorunlu, std::nullopt, {}},
        {"T.C. Kimlik No.",
         QString(),
         aoZorunlu | aoBosYaz,
         u""_s,
         {C + u"T.C. Kimlik No. alanı boş olamaz."_s, C + u"T.C. Kimlik No. 11 karakterden az olamaz."_s + q({})}},
        {"Ticaret Sic.No.", QString(), aoBosYaz, u""_s, {}},
    };
    for (const DegerDurumu &d : durumlar) {
        SCOPED_TRACE(std::string(d.tip) + " / " + d.deger.toString().toStdString());
        // A new document for each row, because messages accumulate in it. The wrappers are
        // declared after it and are therefore destroyed before it.
        TVelnaXMLDocument belge(true, u"1.0"_s, u"ISO-8859-9"_s);
        std::unique_ptr<TVelnaXmlNode> kok(belge.AddChild(u"Beyanname"_s));
        // The value goes one level below the root, so the Beyanname prefix in the messages must
        // come from the ancestor and not from Kimlik itself.
        std::unique_ptr<TVelnaXmlNode> kimlik(kok->AddChild(u"Kimlik"_s));
        kimlik->DegerAta(u"Alan"_s, d.deger, QString::fromUtf8(d.tip), d.ozellik);
        EXPECT_EQ(belge.Mesaj(), d.mesajlar);
        // An element that is absent reads as an invalid QVariant, one that is present but empty as
        // a valid empty text. The two outcomes of an empty value are told apart by this.
        const QVariant yazilan = kimlik->GetChildValue(u"Alan"_s);
        if (d.yazilan)
            EXPECT_EQ(yazilan, QVariant(*d.yazilan));
        else
            EXPECT_FALSE(yazilan.isValid());
    }
}

TEST(VelnaXmlNode, BolumBasligiUsttenGelirMesajlarBelgedeBirikir)
{
    TVelnaXMLDocument belge;
    std::unique_ptr<TVelnaXmlNode> kok(belge.AddChild(u"Bildirim"_s));
    std::unique_ptr<TVelnaXmlNode> alt(kok->Ekle(u"Satir"_s));
    std::unique_ptr<TVelnaXmlNode> altin(alt->Ekle(u"Hucre"_s));
    EXPECT_EQ(kok->BolumBasligi(), u"Bildirim"_s);
    EXPECT_EQ(altin->BolumBasligi(), u"Bildirim"_s);
    // 150 lies outside 0-99 and the two digits of 12 fall short of ten, so each call adds one
    // message. They come from different depths but land in the same list in call order, the second
    // still headed by the root's name.
    kok->DegerAta(u"A"_s, 150, u"Oran"_s);
    altin->DegerAta(u"B"_s, u"12"_s, u"Vergi No."_s);
    ASSERT_EQ(belge.Mesaj().size(), 2);
    EXPECT_TRUE(belge.Mesaj().at(1).startsWith(u"Bildirim Vergi No. 10 karakterden az olamaz."_s));
}

// ---- The document ---------------------------------------------------------------------------------------------

TEST(VelnaXMLDocument, MetinVeDosyaBildirilenKodlamaylaGidipGelir)
{
    TVelnaXMLDocument belge(true, u"1.0"_s, u"ISO-8859-9"_s);
    std::unique_ptr<TVelnaXmlNode> kok(belge.AddChild(u"Kayitlar"_s));
    std::unique_ptr<TVelnaXmlNode> kayit(kok->AddChild(u"Kayit"_s));
    // Holds letters that differ between ISO-8859-9 and UTF-8 as well as the characters XML must
    // escape, so both the encoding and the escaping are put to the test.
    kayit->SetChildValue(u"UNVAN"_s, u"Şişli Çay & Ürün <Ltd>"_s);
    kayit->SetAttribute(u"kod"_s, u"\"1\""_s);

    // Text() returns characters, not bytes: the declaration names ISO-8859-9, but the encoding is
    // applied only when the document is saved.
    const QString metin = belge.Text();
    EXPECT_TRUE(metin.startsWith(u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"Şişli Çay &amp; Ürün &lt;Ltd&gt;"_s)) << metin.toStdString();

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"k.xml"_s);
    belge.SaveToFile(dosya);
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray baytlar = f.readAll();
    // "ş" is 0xFE in ISO-8859-9.
    EXPECT_TRUE(baytlar.contains("\xfe"));
    // The two bytes of "ş" in UTF-8. Finding them would mean that the file contradicts its own
    // declaration.
    EXPECT_FALSE(baytlar.contains("\xc5\x9f"));

    // The same document through each entry point: 0 from characters, 1 from the file, 2 from a
    // stream over the file's bytes. The first must not decode by the declaration, since its text
    // is decoded already, while the other two have to.
    for (int yol = 0; yol < 3; ++yol) {
        SCOPED_TRACE(yol);
        TVelnaXMLDocument okunan(false);
        if (yol == 0) {
            okunan.LoadFromXML(metin);
        } else if (yol == 1) {
            okunan.LoadFromFile(dosya);
        } else {
            QBuffer akis;
            akis.setData(baytlar);
            ASSERT_TRUE(akis.open(QIODevice::ReadOnly));
            okunan.LoadFromStream(akis);
        }
        ASSERT_NE(okunan.Node(), nullptr);
        EXPECT_EQ(okunan.Encoding(), u"ISO-8859-9"_s);
        const TXmlDugum k = okunan.ChildNodes().value(0).FindNode(u"Kayit"_s);
        EXPECT_EQ(k.GetChildValue(u"UNVAN"_s), QVariant(u"Şişli Çay & Ürün <Ltd>"_s));
        // Access by position must agree with access by name; UNVAN is the first child.
        EXPECT_EQ(k.GetChildValue(0), QVariant(u"Şişli Çay & Ürün <Ltd>"_s));
        EXPECT_EQ(k.Attribute(u"kod"_s), u"\"1\""_s);
    }
}

TEST(VelnaXMLDocument, BozukMetinHataVerirDugumSarmalayicisiYenilenir)
{
    TVelnaXMLDocument belge;
    std::unique_ptr<TVelnaXmlNode> kok(belge.AddChild(u"A"_s));
    // The wrapper is released before the load, which discards the tree it refers to.
    kok.reset();
    try {
        belge.LoadFromXML(u"<A>\n<B></A>"_s);
        FAIL() << "bozuk metin okundu";
    } catch (const TXmlHatasi &h) {
        // The closing tag that does not match B stands on the second line of the text.
        EXPECT_EQ(h.Satir(), 2);
        EXPECT_FALSE(h.Metin().isEmpty());
    }
    // The old tree is gone, and so is the wrapper of its document node.
    EXPECT_EQ(belge.Node(), nullptr);
    // The same object can be loaded again after a failure.
    belge.LoadFromXML(u"<A><B>1</B></A>"_s);
    ASSERT_NE(belge.Node(), nullptr);
    EXPECT_EQ(belge.ChildNodes().value(0).GetChildValue(u"B"_s), QVariant(u"1"_s));
    // A file that cannot be opened is reported by the same exception type as broken text, and it
    // too discards the tree that was loaded before.
    EXPECT_THROW(belge.LoadFromFile(u"/yok/boyle/bir/dosya.xml"_s), TXmlHatasi);
    EXPECT_EQ(belge.Node(), nullptr);
}

// ---- Schema validation ----------------------------------------------------------------------------------------

// A listener on 127.0.0.1 on its own thread: it counts every connection and answers each with a small body, so
// a validator that did fetch would neither hang nor go unnoticed.
class YerelDinleyici
{
public:
    // Port 0 lets the system pick a free port, which getsockname then reads back, so parallel runs
    // do not collide on a fixed number. The thread starts last because it uses the socket prepared
    // above.
    YerelDinleyici()
    {
        fSoket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in adres{};
        adres.sin_family = AF_INET;
        adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        adres.sin_port = 0;
        ::bind(fSoket, reinterpret_cast<sockaddr *>(&adres), sizeof adres);
        ::listen(fSoket, 8);
        socklen_t boy = sizeof adres;
        ::getsockname(fSoket, reinterpret_cast<sockaddr *>(&adres), &boy);
        fPort = ntohs(adres.sin_port);
        fIs = std::thread([this] { calis(); });
    }
    // The order matters: the flag ends the loop, join waits until the thread has left it, and only
    // then is the socket closed that the thread polls.
    ~YerelDinleyici()
    {
        fDur = true;
        fIs.join();
        ::close(fSoket);
    }
    int Port() const { return fPort; }
    // Called from the test's thread while the listener's thread counts, hence the atomic.
    int Baglanti() const { return fBaglanti; }
    QString Adres(const QString &yol) const { return u"http://127.0.0.1:%1/%2"_s.arg(fPort).arg(yol); }

private:
    void calis()
    {
        // The poll waits at most 20 ms at a time, so the thread looks at fDur again soon even when
        // nobody connects. A blocking accept would keep the destructor waiting in join.
        while (!fDur) {
            pollfd p{fSoket, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int istemci = ::accept(fSoket, nullptr, nullptr);
            if (istemci < 0)
                continue;
            // Counted on acceptance, before any request is read, so a client that connects and
            // sends nothing is counted too.
            ++fBaglanti;
            char tampon[2048];
            pollfd q{istemci, POLLIN, 0};
            // Waits up to half a second for the request and then answers regardless, so a silent
            // client cannot hold the thread for longer.
            if (::poll(&q, 1, 500) > 0)
                (void)::recv(istemci, tampon, sizeof tampon, 0);
            // The text after the headers is what the tests search for in validation results. The
            // terminating zero is left out of the send, and MSG_NOSIGNAL keeps a client that has
            // already gone from ending the process with SIGPIPE.
            const char yanit[] = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nAGDAN-GELDI";
            (void)::send(istemci, yanit, sizeof yanit - 1, MSG_NOSIGNAL);
            ::close(istemci);
        }
    }

    int fSoket = -1;
    int fPort = 0;
    std::atomic<bool> fDur{false};
    std::atomic<int> fBaglanti{0};
    std::thread fIs;
};

// Returns void because the ASSERT macros need it; a failed one leaves this function only. The file
// is complete once f goes out of scope, so callers can use the path at once.
void yaz(const QString &yol, const QString &metin)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(metin.toUtf8());
}

// Yil is mandatory and an integer; Ad is optional and accepts the single value GUVENLI. Any other
// text in Ad, such as the content of an expanded entity, therefore makes the document invalid.
const QString kSema = uR"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Beyanname">
    <xs:complexType>
      <xs:sequence>
        <xs:element name="Yil" type="xs:int"/>
        <xs:element name="Ad" minOccurs="0">
          <xs:simpleType>
            <xs:restriction base="xs:string"><xs:enumeration value="GUVENLI"/></xs:restriction>
          </xs:simpleType>
        </xs:element>
      </xs:sequence>
    </xs:complexType>
  </xs:element>
</xs:schema>
)"_s;

TEST(XsdIleDogrula, GecerliGecersizVeEksikSema)
{
    QTemporaryDir klasor;
    const QString sema = klasor.filePath(u"Beyanname.xsd"_s);
    yaz(sema, kSema);

    // An empty result means valid; otherwise the result is the error text.
    EXPECT_EQ(XsdIleDogrula(u"<Beyanname><Yil>2024</Yil><Ad>GUVENLI</Ad></Beyanname>"_s, sema), QString());
    // The declaration may name another encoding: the characters are what counts.
    EXPECT_EQ(
        XsdIleDogrula(u"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<Beyanname><Yil>1</Yil></Beyanname>"_s, sema),
        QString());

    // Well-formed but not valid: the error names the element and gives its position in the text,
    // here the second line.
    const QString tur = XsdIleDogrula(u"<Beyanname>\n  <Yil>iki bin</Yil>\n</Beyanname>"_s, sema);
    EXPECT_TRUE(tur.contains(u"Yil"_s)) << tur.toStdString();
    EXPECT_TRUE(tur.contains(u"(satır 2, sütun "_s)) << tur.toStdString();

    // Not even well-formed: Ad is still open when Beyanname closes on the fourth line. Syntax
    // errors come back in the result with a position, just like schema errors.
    const QString bicim = XsdIleDogrula(u"<Beyanname>\n<Yil>1</Yil>\n\n<Ad>x</Beyanname>"_s, sema);
    EXPECT_TRUE(bicim.contains(u"(satır 4, sütun "_s)) << bicim.toStdString();

    // A missing schema is a failure, never "valid".
    EXPECT_EQ(XsdIleDogrula(u"<Beyanname><Yil>1</Yil></Beyanname>"_s, klasor.filePath(u"yok.xsd"_s)),
              u"XSD bulunamadı"_s);
    // A directory in place of the schema file counts as a missing schema.
    EXPECT_EQ(XsdIleDogrula(u"<Beyanname/>"_s, klasor.path()), u"XSD bulunamadı"_s);
}

TEST(XsdIleDogrula, DisVarlikAgVeDTDHicYuklenmez)
{
    QTemporaryDir klasor;
    const QString sema = klasor.filePath(u"Beyanname.xsd"_s);
    yaz(sema, kSema);
    // Its content is a marker: if it turned up in a result, the file entity would have been read.
    const QString gizli = klasor.filePath(u"gizli.txt"_s);
    yaz(gizli, u"GIZLI-DOSYA"_s);
    YerelDinleyici dinleyici;

    struct Durum
    {
        const char *ad;
        QString xml;
        // Path of the schema file, not its text as in xml.
        QString xsd;
        // Nothing is fetched either way; a reference left standing makes the text invalid, a declaration that
        // is only not followed (a DTD, a parameter entity, an import the document does not use) does not.
        bool gecerli;
    };
    const QString agSemasi = klasor.filePath(u"AgEki.xsd"_s);
    yaz(agSemasi, uR"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:include schemaLocation="%1"/>
  <xs:element name="Beyanname" type="xs:string"/>
</xs:schema>)"_s.arg(dinleyici.Adres(u"ek.xsd"_s)));
    const QString agAktarimi = klasor.filePath(u"AgAktarimi.xsd"_s);
    yaz(agAktarimi, uR"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:import namespace="urn:ek" schemaLocation="%1"/>
  <xs:element name="Beyanname" type="xs:string"/>
</xs:schema>)"_s.arg(dinleyici.Adres(u"ek2.xsd"_s)));
    const QString semadaVarlik = klasor.filePath(u"Varlikli.xsd"_s);
    // Here the reference stands in the schema itself, so reading the schema is tested as well as
    // reading the document.
    yaz(semadaVarlik, uR"(<!DOCTYPE xs:schema [<!ENTITY ek SYSTEM "%1">]>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Beyanname" type="xs:string" fixed="&ek;"/>
</xs:schema>)"_s.arg(dinleyici.Adres(u"semavarlik"_s)));

    // arg() replaces only numbered places such as %1, so the "% p" and "%p;" of the parameter
    // entity reach the parser unchanged.
    const std::vector<Durum> durumlar = {
        {"dosya varlığı",
         uR"(<!DOCTYPE Beyanname [<!ENTITY x SYSTEM "file://%1">]><Beyanname><Yil>1</Yil><Ad>&x;</Ad></Beyanname>)"_s
             .arg(gizli),
         sema, false},
        {"ağ varlığı",
         uR"(<!DOCTYPE Beyanname [<!ENTITY x SYSTEM "%1">]><Beyanname><Yil>1</Yil><Ad>&x;</Ad></Beyanname>)"_s.arg(
             dinleyici.Adres(u"varlik"_s)),
         sema, false},
        {"parametre varlığı",
         uR"(<!DOCTYPE Beyanname [<!ENTITY % p SYSTEM "%1"> %p;]><Beyanname><Yil>1</Yil></Beyanname>)"_s.arg(
             dinleyici.Adres(u"parametre"_s)),
         sema, true},
        {"ağdan DTD",
         uR"(<!DOCTYPE Beyanname SYSTEM "%1"><Beyanname><Yil>1</Yil></Beyanname>)"_s.arg(dinleyici.Adres(u"d.dtd"_s)),
         sema, true},
        {"şemada ağdan include", u"<Beyanname>a</Beyanname>"_s, agSemasi, false},
        {"şemada ağdan import", u"<Beyanname>a</Beyanname>"_s, agAktarimi, true},
        {"şemada ağ varlığı", u"<Beyanname>a</Beyanname>"_s, semadaVarlik, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString sonuc = XsdIleDogrula(d.xml, d.xsd);
        EXPECT_FALSE(sonuc.contains(u"GIZLI"_s)) << sonuc.toStdString();
        EXPECT_FALSE(sonuc.contains(u"AGDAN"_s)) << sonuc.toStdString();
        // One listener serves all rows and its count is not reset, so a connection made by one row
        // would also fail those after it.
        EXPECT_EQ(dinleyici.Baglanti(), 0) << sonuc.toStdString();
        EXPECT_EQ(sonuc.isEmpty(), d.gecerli) << sonuc.toStdString();
    }
    // The listener does hear a connection, so the zero counts above mean something.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adres.sin_port = htons(quint16(dinleyici.Port()));
    // connect can succeed as soon as the system has queued the connection, before the listener's
    // thread accepts it. The loop below therefore waits for the count, for about a second at most.
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr *>(&adres), sizeof adres), 0);
    for (int i = 0; i < 100 && dinleyici.Baglanti() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(s);
    // Exactly one: the connection made here, and none left over from the rows above.
    EXPECT_EQ(dinleyici.Baglanti(), 1);
}

TEST(VelnaXMLDocument, GecerlilikKontroluYalnizHatadaDortSatirEkler)
{
    QTemporaryDir klasor;
    const QString sema = klasor.filePath(u"Beyanname.xsd"_s);
    yaz(sema, kSema);

    TVelnaXMLDocument belge(true, u"1.0"_s, u"ISO-8859-9"_s);
    std::unique_ptr<TVelnaXmlNode> kok(belge.AddChild(u"Beyanname"_s));
    // Valid against the schema, so the validation must leave the message list untouched, without
    // even a heading.
    kok->DegerAta(u"Yil"_s, 2024, u"Yıl"_s);
    belge.GecerlilikKontrolu(sema);
    EXPECT_TRUE(belge.Mesaj().isEmpty()) << belge.Mesaj().join(u'\n').toStdString();

    // Written with SetChildValue, which adds no message of its own, so the four lines counted
    // below come from the validation alone.
    kok->SetChildValue(u"Yil"_s, u"yok"_s);
    belge.GecerlilikKontrolu(sema);
    ASSERT_EQ(belge.Mesaj().size(), 4);
    EXPECT_EQ(belge.Mesaj().at(0), QString());
    EXPECT_EQ(belge.Mesaj().at(1), u"XSD Şema Kontrol Sonucu (Beyanname);"_s);
    EXPECT_EQ(belge.Mesaj().at(2), u"-------------------------------------"_s);
    EXPECT_TRUE(belge.Mesaj().at(3).contains(u"Yil"_s));

    // Mesaj() gives access to the document's own list. It is emptied because the next validation
    // appends to it and the size is checked again.
    belge.Mesaj().clear();
    belge.GecerlilikKontrolu(klasor.filePath(u"Eksik.xsd"_s));
    ASSERT_EQ(belge.Mesaj().size(), 4);
    // The name in the heading is the schema's file name without its extension, not the name of the
    // root element.
    EXPECT_EQ(belge.Mesaj().at(1), u"XSD Şema Kontrol Sonucu (Eksik);"_s);
    EXPECT_EQ(belge.Mesaj().at(3), u"XSD bulunamadı"_s);
}

} // namespace

// A file one byte over the readers' limit; sparse, so it costs no disk and is refused by its size alone.
static void sinirUstuDosya(const QString &yol, const QByteArray &bas)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bas);
    // Growing the file by resize leaves the beginning in place, so it still starts like ordinary
    // XML.
    ASSERT_TRUE(f.resize(kEnBuyukXmlDosyasi + 1));
}

TEST(XmlOkuyuculari, SinirUstuDosyaOkunmaz)
{
    QTemporaryDir klasor;
    const QString sema = klasor.filePath(u"Buyuk.xsd"_s);
    sinirUstuDosya(sema, "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
    // Comparing with the exact size message shows that the refusal came from the size; parsing the
    // unfinished schema would give a different error.
    EXPECT_EQ(XsdIleDogrula(u"<Beyanname/>"_s, sema), DosyaBoyutuHatasi(sema, kEnBuyukXmlDosyasi + 1));

    const QString belge = klasor.filePath(u"Buyuk.xml"_s);
    sinirUstuDosya(belge, "<?xml version=\"1.0\"?>\n<Kok>");
    TXmlBelge xml;
    try {
        xml.LoadFromFile(belge);
        ADD_FAILURE() << "okundu";
    } catch (const TXmlHatasi &h) {
        EXPECT_EQ(h.Metin(), u"\"%1\" dosyası çok büyük: en fazla 256 MB olan dosyalar okunabilir."_s.arg(belge));
    }
    EXPECT_FALSE(xml.Active());
}

// Internal entities stay references in the tree and are expanded where a text is read: a small one reads as
// before, nested too, while a few kilobytes of references to one long entity used many times, in a value or an
// attribute, are refused when the document is read.
TEST(XmlBelge, IcVarliklarSinirliAcilir)
{
    TXmlBelge kucuk;
    // &g; opens to "&f; Ltd" and then to "Şişli & Çay Ltd", so a nested reference and the escaped
    // ampersand are both resolved in the text. The attribute goes through one level, and b covers
    // predefined and numeric references, which need no declaration.
    kucuk.LoadFromXML(
        uR"(<!DOCTYPE k [<!ENTITY f "Şişli &amp; Çay"><!ENTITY g "&f; Ltd">]><k><a u="&f;">&g;</a><b>&lt;&#220;&gt;</b></k>)"_s);
    const TXmlDugum a = kucuk.DocumentElement().FindNode(u"a"_s);
    EXPECT_EQ(a.Text(), u"Şişli & Çay Ltd"_s);
    EXPECT_EQ(a.Attribute(u"u"_s), u"Şişli & Çay"_s);
    EXPECT_EQ(kucuk.DocumentElement().GetChildValue(u"b"_s), QVariant(u"<Ü>"_s));

    // 200 references to 50,000 characters would open to 10 million, far beyond the 1 MB limit,
    // although the references themselves take up only 600 characters.
    const QString uzun = QString(50000, u'x');
    const QString basvurular = u"&e;"_s.repeated(200);
    const struct
    {
        const char *ad;
        QString xml;
    } durumlar[] = {
        {"uzun varlık çok kez", uR"(<!DOCTYPE k [<!ENTITY e "%1">]><k><v>%2</v></k>)"_s.arg(uzun, basvurular)},
        {"öznitelikte", uR"(<!DOCTYPE k [<!ENTITY e "%1">]><k v="%2"/>)"_s.arg(uzun, basvurular)},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TXmlBelge belge;
        try {
            belge.LoadFromXML(d.xml);
            // ADD_FAILURE lets the test go on, so the next row still runs; FAIL would leave the
            // function here.
            ADD_FAILURE() << "okundu: " << belge.DocumentElement().Text().size() << " + "
                          << belge.DocumentElement().Attribute(u"v"_s).size() << " karakter";
        } catch (const TXmlHatasi &h) {
            EXPECT_EQ(h.Metin(),
                      u"XML belgesindeki varlıklar açılınca 1 MB'tan uzun bir metin oluşuyor; belge okunmadı."_s);
        }
        EXPECT_FALSE(belge.Active());
    }

    // Entities built on entities, ten of the one before at each of ten levels, and entities that name themselves,
    // at once or through another: refused whoever finds them first, the parser or the limit, by both readers.
    QString kat = u"<!ENTITY e0 \"lol\">"_s;
    // Every level refers ten times to the one below, so e10 would open to 10 to the power of 10
    // copies of "lol", about 30 billion characters, from a text of less than one kilobyte.
    for (int i = 1; i <= 10; ++i)
        kat += u"<!ENTITY e%1 \"%2\">"_s.arg(i).arg(u"&e%1;"_s.arg(i - 1).repeated(10));
    const struct
    {
        const char *ad;
        QString xml;
    } donguler[] = {
        {"iç içe on kat", uR"(<!DOCTYPE k [%1]><k><v>&e10;</v></k>)"_s.arg(kat)},
        {"iç içe öznitelikte", uR"(<!DOCTYPE k [%1]><k v="&e10;"/>)"_s.arg(kat)},
        {"kendini anan varlık", uR"(<!DOCTYPE k [<!ENTITY a "x&a;">]><k><v>&a;</v></k>)"_s},
        {"birbirini anan varlıklar", uR"(<!DOCTYPE k [<!ENTITY a "&b;"><!ENTITY b "&a;">]><k><v>&a;</v></k>)"_s},
    };
    for (const auto &d : donguler) {
        SCOPED_TRACE(d.ad);
        TXmlBelge belge;
        // Only the exception type is checked, since the wording depends on who refuses first.
        EXPECT_THROW(belge.LoadFromXML(d.xml), TXmlHatasi);
        EXPECT_FALSE(belge.Active());
        TVelnaXMLDocument velna;
        EXPECT_THROW(velna.LoadFromXML(d.xml), TXmlHatasi);
        EXPECT_EQ(velna.Node(), nullptr);
    }
}

// A disk that takes only half of the document: an error, and the file that was there stays as it was.
TEST(VelnaXMLDocument, YarimKalanDosyaHataVerirEskiDosyaKalir)
{
    TVelnaXMLDocument belge(true, u"1.0"_s, u"ISO-8859-9"_s);
    std::unique_ptr<TVelnaXmlNode> kok(belge.AddChild(u"Kayitlar"_s));
    // Enough records to make the document clearly longer than the four bytes already in the file,
    // so half of it is still a real partial write.
    for (int i = 0; i < 20; ++i) {
        std::unique_ptr<TVelnaXmlNode> kayit(kok->AddChild(u"Kayit"_s));
        kayit->SetChildValue(u"UNVAN"_s, u"Şişli Çay Ürün %1"_s.arg(i));
    }
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"k.xml"_s);
    {
        // A block of its own, so the old content is written out and the file closed before the
        // save begins.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    {
        // The document is saved in ISO-8859-9, one byte per character, so half the character count
        // is also about half the file size. The limit is confined to this block and does not cover
        // the reading below.
        TDosyaBoyuSiniri sinir(rlim_t(belge.Text().size() / 2));
        EXPECT_THROW(belge.SaveToFile(dosya), TXmlHatasi);
    }
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("eski"));
}
