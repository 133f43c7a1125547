/*
 * Gives the program a browser page whose engine comes from a library loaded at run time. When the
 * browser may not start or the library cannot be loaded, the page holds a label with the reason
 * instead, and its calls do nothing or return false or empty values. Navigation goes straight to
 * the engine, and the engine's reports come back through TOlaylar as signals. Reads and writes of
 * page elements are small scripts built by Calistir, whose answer travels as JSON text and is
 * unpacked in bekleyerekCalistir.
 */
#include "authority/sayfa/TarayiciSayfasi.h"

#include "authority/sayfa/sinir/TarayiciMotoru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <memory>
#include <optional>

#include <dlfcn.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcSayfa, "pelorin.authority.sayfa")

namespace {

// The browser's library, loaded once by the first page that needs it: beside the library holding this code (the
// build folder, the installed library folder), else the installed library folder beside a program this code is
// linked into (a static build), else where the build wrote it. Null with the loader's message when it cannot be
// loaded.
TTarayiciMotoruYapici *motorYapici(QString &hata)
{
    // A failed try is remembered as well: later calls do not search again and get the same null
    // and message.
    static TTarayiciMotoruYapici *yapici = nullptr;
    static QString sonHata;
    static bool denendi = false;
    if (!denendi) {
        denendi = true;
        QStringList klasorler;
        Dl_info bilgi{};
        // dladdr names the file that holds this function's own code, be it a shared library or the
        // program itself.
        if (dladdr(reinterpret_cast<void *>(&motorYapici), &bilgi) && bilgi.dli_fname) {
            const QString burasi = QFileInfo(QString::fromLocal8Bit(bilgi.dli_fname)).absolutePath();
            klasorler << burasi << QDir::cleanPath(burasi + u"/"_s + QStringLiteral(PELORIN_TARAYICI_KURULU_KLASORU));
        }
        klasorler << QStringLiteral(PELORIN_TARAYICI_MOTORU_DERLEME_KLASORU);
        const QString dosya = QStringLiteral(PELORIN_TARAYICI_MOTORU_DOSYASI);
        // When no folder holds the file, the last folder's path is still tried, so that the loader
        // supplies the error text.
        QString yol = QDir(klasorler.constLast()).filePath(dosya);
        for (const QString &k : std::as_const(klasorler))
            if (QFileInfo::exists(QDir(k).filePath(dosya))) {
                yol = QDir(k).filePath(dosya);
                break;
            }
        // QLibrary does not unload in its destructor, so the resolved function stays valid after
        // this local object is gone.
        QLibrary kutuphane(yol);
        if (!kutuphane.load())
            sonHata = kutuphane.errorString();
        else if (!(yapici = reinterpret_cast<TTarayiciMotoruYapici *>(kutuphane.resolve(PELORIN_TARAYICI_MOTORU_YAPICI))))
            sonHata = kutuphane.errorString();
        if (!yapici)
            qCWarning(lcSayfa) << "Tarayıcı kitaplığı yüklenemedi:" << sonHata;
    }
    hata = sonHata;
    return yapici;
}

QLabel *mesajEtiketi(const QString &metin, QWidget *ebeveyn)
{
    auto *mesaj = new QLabel(metin, ebeveyn);
    mesaj->setObjectName(u"lblTarayiciYok"_s);
    mesaj->setAlignment(Qt::AlignCenter);
    mesaj->setWordWrap(true);
    return mesaj;
}

} // namespace

// Turns a value into text that can stand inside a script. A "</" can occur only within a JSON
// string, where "<\/" reads back as the same characters, so the replacements below change the
// spelling but not the value.
QString JsonLiterali(const QJsonValue &Deger)
{
    QString metin;
    if (Deger.isArray())
        metin = QString::fromUtf8(QJsonDocument(Deger.toArray()).toJson(QJsonDocument::Compact));
    else if (Deger.isObject())
        metin = QString::fromUtf8(QJsonDocument(Deger.toObject()).toJson(QJsonDocument::Compact));
    else {
        // A JSON document holds only an array or an object at its top, so a single value is
        // wrapped and the brackets are cut off again: 5 becomes [5], then 5.
        metin = QString::fromUtf8(QJsonDocument(QJsonArray{Deger}).toJson(QJsonDocument::Compact));
        metin = metin.mid(1, metin.size() - 2);
    }
    // Inside an HTML script element "</" would end it; the two line separators end a line in older engines.
    metin.replace(u"</"_s, u"<\\/"_s);
    metin.replace(QChar(0x2028), u"\\u2028"_s);
    metin.replace(QChar(0x2029), u"\\u2029"_s);
    return metin;
}

// The browser's reports, as the page's signals and counts.
class TTarayiciSayfasi::TOlaylar final : public ITarayiciOlaylari
{
public:
    explicit TOlaylar(TTarayiciSayfasi &sayfa) : fSayfa(sayfa) {}
    void YuklemeBitti(bool Basarili) override { Q_EMIT fSayfa.YuklemeBitti(Basarili); }
    void AdresDegisti(const QUrl &Adres) override { Q_EMIT fSayfa.AdresDegisti(Adres); }
    void GeriDurumuDegisti(bool Acik) override { Q_EMIT fSayfa.GeriDurumuDegisti(Acik); }
    void IleriDurumuDegisti(bool Acik) override { Q_EMIT fSayfa.IleriDurumuDegisti(Acik); }
    void KapatmaIstendi() override { Q_EMIT fSayfa.KapatmaIstendi(); }
    TPencereKarari YeniPencere(const QUrl &Adres) override
    {
        // Without a callback the default TYeniPencere decides.
        const TYeniPencere karar = fSayfa.YeniPencereKarari ? fSayfa.YeniPencereKarari(Adres) : TYeniPencere();
        TPencereKarari k;
        switch (karar.Yer) {
        case TYeniPencere::Acma:
            k.Yer = Acma;
            break;
        case TYeniPencere::BuSayfada:
            k.Yer = BuSayfada;
            break;
        case TYeniPencere::BaskaSayfada:
            k.Yer = BaskaSayfada;
            // Motor keeps its default when the callback names no page, this very page or a page
            // without an engine; only another page can take the window over.
            if (karar.Sayfa && karar.Sayfa != &fSayfa)
                k.Motor = karar.Sayfa->fMotor.get();
            break;
        case TYeniPencere::Masaustunde:
            k.Yer = Masaustunde;
            break;
        }
        return k;
    }
    void PencereReddedildi() override { ++fSayfa.fReddedilenPencere; }

private:
    TTarayiciSayfasi &fSayfa;
};

// Ends with either fMotor or fMesaj set. The report receiver is made before the engine, which is
// handed a reference to it.
TTarayiciSayfasi::TTarayiciSayfasi(QWidget *ebeveyn) : QObject(ebeveyn), fOlaylar(std::make_unique<TOlaylar>(*this))
{
    if (!GomuluTarayiciVar()) {
        // No Chromium object at all: the first one would start the browser, and with it the end of the program.
        fMesaj = mesajEtiketi(GomuluTarayiciYokMesaji(), ebeveyn);
        return;
    }
    QString hata;
    TTarayiciMotoruYapici *yapici = motorYapici(hata);
    if (!yapici) {
        fMesaj = mesajEtiketi(u"İnternet sayfaları açılamıyor: programın tarayıcı bileşeni yüklenemedi (%1)."_s.arg(hata),
                              ebeveyn);
        return;
    }
    fMotor.reset(yapici(*fOlaylar, this, ebeveyn));
}

TTarayiciSayfasi::~TTarayiciSayfasi()
{
    // The engine goes first, while fOlaylar and the rest of the page still exist, because it may
    // hold on to the receiver it was given.
    fMotor.reset();
    // a message nobody took into a window goes with the page
    if (fMesaj && !fMesaj->parent())
        delete fMesaj;
}

// The engine's view or the message label. The result can be null, so callers such as setEnabled
// check it.
QWidget *TTarayiciSayfasi::Gorunum() const
{
    return fMotor ? fMotor->Gorunum() : fMesaj.data();
}

void TTarayiciSayfasi::Yukle(const QUrl &Adres)
{
    if (fMotor)
        fMotor->Yukle(Adres);
}

void TTarayiciSayfasi::Gonder(const QUrl &Adres, const QByteArray &Govde, const QByteArray &IcerikTuru)
{
    if (fMotor)
        fMotor->Gonder(Adres, Govde, IcerikTuru);
}

void TTarayiciSayfasi::Git(const QUrl &Adres, const QByteArray &Govde, const QString &Basliklar)
{
    if (fMotor)
        fMotor->Git(Adres, Govde, Basliklar);
}

bool TTarayiciSayfasi::Yukleniyor() const
{
    return fMotor && fMotor->Yukleniyor();
}

bool TTarayiciSayfasi::SonYuklemeBasarili() const
{
    return fMotor && fMotor->SonYuklemeBasarili();
}

bool TTarayiciSayfasi::BelgeTamam()
{
    return Calistir(u"function(){return document.readyState==='complete';}"_s).toBool();
}

void TTarayiciSayfasi::Durdur()
{
    if (fMotor)
        fMotor->Durdur();
}

void TTarayiciSayfasi::Yenile()
{
    if (fMotor)
        fMotor->Yenile();
}

void TTarayiciSayfasi::Geri()
{
    if (fMotor)
        fMotor->Geri();
}

void TTarayiciSayfasi::Ileri()
{
    if (fMotor)
        fMotor->Ileri();
}

bool TTarayiciSayfasi::GeriGidilebilir() const
{
    return fMotor && fMotor->GeriGidilebilir();
}

bool TTarayiciSayfasi::IleriGidilebilir() const
{
    return fMotor && fMotor->IleriGidilebilir();
}

bool TTarayiciSayfasi::Bekle(int ZamanAsimiMs)
{
    return fMotor && fMotor->Bekle(ZamanAsimiMs);
}

QUrl TTarayiciSayfasi::Adres() const
{
    return fMotor ? fMotor->Adres() : QUrl();
}

// Undefined means that no value came: there is no engine, the script gave no result, or it threw.
// All but the missing engine are counted in fBetikHatasi. Null means that the script ran but
// returned undefined or null. So {"v":5} gives 5, {} gives Null, since JSON.stringify drops an
// undefined member, and {"e":"..."} gives Undefined and one more error.
QJsonValue TTarayiciSayfasi::bekleyerekCalistir(const QString &betik, bool sayfaninDunyasi)
{
    if (!fMotor)
        return QJsonValue(QJsonValue::Undefined);
    const std::optional<QString> sonuc = fMotor->BetikCalistir(betik, sayfaninDunyasi);
    if (!sonuc) {
        ++fBetikHatasi;
        return QJsonValue(QJsonValue::Undefined);
    }
    const QJsonDocument belge = QJsonDocument::fromJson(sonuc->toUtf8());
    const QJsonObject o = belge.object();
    if (!belge.isObject() || o.contains(u"e"_s)) {
        ++fBetikHatasi;
        return QJsonValue(QJsonValue::Undefined);
    }
    return o.contains(u"v"_s) ? o.value(u"v"_s) : QJsonValue(QJsonValue::Null);
}

QJsonValue TTarayiciSayfasi::Cagir(const QString &Fonksiyon, const QJsonArray &Argumanlar)
{
    // The name goes into the script as code, so only dotted identifiers pass: "a.b" does, while
    // "a()" and "a[0]" are counted as errors and never run.
    static const QRegularExpression ad(u"^[A-Za-z_$][A-Za-z0-9_$]*(\\.[A-Za-z_$][A-Za-z0-9_$]*)*$"_s);
    if (!ad.match(Fonksiyon).hasMatch()) {
        ++fBetikHatasi;
        return QJsonValue(QJsonValue::Undefined);
    }
    // The function is applied with null, so a.b runs without a as its this. Both texts go in with
    // one arg call: in a chain of two, a "%2" inside the first text would be replaced as well.
    const QString betik =
        u"(function(){try{var f=%1;return JSON.stringify({v:f.apply(null,%2)});}"
        u"catch(e){return JSON.stringify({e:String(e)});}})()"_s.arg(Fonksiyon, JsonLiterali(Argumanlar));
    return bekleyerekCalistir(betik, true);
}

// The function text is inserted as it stands and must be fixed code; changing values belong in
// Argumanlar, which JsonLiterali escapes. For example, "function(a){return a+1;}" with [2] yields
// {"v":3}, hence 3. Unlike Cagir it passes false for the page's world, as it brings its own
// function and needs none of the page's by name.
QJsonValue TTarayiciSayfasi::Calistir(const QString &SabitFonksiyon, const QJsonArray &Argumanlar)
{
    const QString betik =
        u"(function(){try{return JSON.stringify({v:(%1).apply(null,%2)});}"
        u"catch(e){return JSON.stringify({e:String(e)});}})()"_s.arg(SabitFonksiyon, JsonLiterali(Argumanlar));
    return bekleyerekCalistir(betik, false);
}

// A missing element and a failed script also give an empty string; OgeVar tells whether the
// element is there. textContent steps in when innerText is empty or not supported.
QString TTarayiciSayfasi::OgeMetni(const QString &Id)
{
    return Calistir(u"function(id){var e=document.getElementById(id);return e?(e.innerText||e.textContent||''):'';}"_s,
                    {Id})
        .toString();
}

QString TTarayiciSayfasi::OgeDegeri(const QString &Id)
{
    // String() matters for elements whose value is a number, such as a list item: toString() on a
    // JSON number would give an empty string.
    return Calistir(
               u"function(id){var e=document.getElementById(id);return e&&e.value!==undefined?String(e.value):'';}"_s,
               {Id})
        .toString();
}

QString TTarayiciSayfasi::AdliOgeDegeri(const QString &Ad)
{
    // Names need not be unique in a document; the first element in document order is the one read,
    // here and in the other AdliOge methods.
    return Calistir(u"function(n){var e=document.getElementsByName(n)[0];"
                    u"return e&&e.value!==undefined?String(e.value):'';}"_s,
                    {Ad})
        .toString();
}

QString TTarayiciSayfasi::Metin()
{
    return Calistir(u"function(){return document.body?document.body.innerText:'';}"_s).toString();
}

QString TTarayiciSayfasi::GovdeHTML()
{
    // Documents of another type, such as plain text, give an empty string even though the browser
    // builds a body for them.
    return Calistir(u"function(){return document.contentType==='text/html'&&document.body?"
                    u"document.body.innerHTML:'';}"_s)
        .toString();
}

QString TTarayiciSayfasi::Kaynak()
{
    return fMotor ? fMotor->Kaynak() : QString();
}

bool TTarayiciSayfasi::HtmlBelgesiVar()
{
    return Calistir(u"function(){return document.contentType==='text/html'&&!!document.body;}"_s).toBool();
}

// Gives 0 when the script could not run, since an Undefined value converts to 0.
int TTarayiciSayfasi::OgeSayisi()
{
    return Calistir(u"function(){return document.getElementsByTagName('*').length;}"_s).toInt();
}

// True says that the element was found and the step did not throw; an exception comes back as
// Undefined and so as false. islem is inserted as code, so it must be fixed text, with values
// passed in argumanlar.
bool TTarayiciSayfasi::ogeBetigi(const QString &islem, const QJsonArray &argumanlar)
{
    // The element is found by the first argument; islem works on it as e, with the further arguments as a, b.
    const QString betik =
        u"function(id,a,b){var e=document.getElementById(id);if(!e)return false;%1;return true;}"_s.arg(islem);
    return Calistir(betik, argumanlar).toBool();
}

bool TTarayiciSayfasi::OgeVar(const QString &Id)
{
    // With an empty step the script only looks the element up and returns whether it exists.
    return ogeBetigi(QString(), {Id});
}

// Setting the property from a script fires no input or change event, so page code listening for
// typing is not told.
bool TTarayiciSayfasi::OgeDegeriniYaz(const QString &Id, const QJsonValue &Deger)
{
    return ogeBetigi(u"e.value=a"_s, {Id, Deger});
}

bool TTarayiciSayfasi::OgeMetniniYaz(const QString &Id, const QString &Metin)
{
    // innerText replaces the element's whole content and takes the value as plain text, so "<b>"
    // appears as written.
    return ogeBetigi(u"e.innerText=a"_s, {Id, Metin});
}

bool TTarayiciSayfasi::OgeOzelliginiYaz(const QString &Id, const QString &Ozellik, const QJsonValue &Deger)
{
    // Attributes hold text, so the value is converted: true is written as "true" and null as
    // "null".
    return ogeBetigi(u"e.setAttribute(a,String(b))"_s, {Id, Ozellik, Deger});
}

bool TTarayiciSayfasi::OgeyeOdaklan(const QString &Id)
{
    return ogeBetigi(u"e.focus()"_s, {Id});
}

bool TTarayiciSayfasi::OgeyeTikla(const QString &Id)
{
    return ogeBetigi(u"e.click()"_s, {Id});
}

bool TTarayiciSayfasi::AdliOgeVar(const QString &Ad)
{
    return Calistir(u"function(n){return !!document.getElementsByName(n)[0];}"_s, {Ad}).toBool();
}

bool TTarayiciSayfasi::AdliOgeyeTikla(const QString &Ad)
{
    return Calistir(u"function(n){var e=document.getElementsByName(n)[0];if(!e)return false;e.click();return true;}"_s,
                    {Ad})
        .toBool();
}

// Returns an array of [text, value] pairs in list order, such as [["One","1"],["Two","2"]], and an
// empty array for an empty list. Null means that the element exists but has no options; Undefined
// means that it is missing or the script failed.
QJsonValue TTarayiciSayfasi::SecenekleriOku(const QString &Id)
{
    const QJsonValue v = Calistir(u"function(id){var e=document.getElementById(id);if(!e)return false;"
                                  u"if(!e.options)return null;var r=[];"
                                  u"for(var i=0;i<e.options.length;i++)r.push([e.options[i].text,e.options[i].value]);"
                                  u"return r;}"_s,
                                  {Id});
    // The script's false stands for a missing element; it is folded into Undefined so that callers
    // see one answer for both failures.
    if (v.isBool() || v.isUndefined())
        return QJsonValue(QJsonValue::Undefined);
    return v;
}

void TTarayiciSayfasi::OnbellegiTemizle()
{
    if (fMotor)
        fMotor->OnbellegiTemizle();
}

void TTarayiciSayfasi::setEnabled(bool Acik)
{
    if (QWidget *gorunum = Gorunum())
        gorunum->setEnabled(Acik);
}

// Chromium does not run as root with its sandbox on, so that one combination is refused. The
// answer depends only on the arguments; GomuluTarayiciVar reads the environment.
bool TarayiciBaslayabilir(bool KokKullanici, const QByteArray &ChromiumBayraklari, bool SandboxKapali)
{
    if (!KokKullanici || SandboxKapali)
        return true;
    // The flag must stand as a whole word: "--a  --no-sandbox" matches, "--no-sandbox-x" does not.
    // simplified() first turns tabs and repeated spaces into single ones for the split.
    return ChromiumBayraklari.simplified().split(' ').contains(QByteArrayLiteral("--no-sandbox"));
}

namespace {

// The one decision shared by GomuluTarayiciVar and GomuluTarayiciKarariniAta; empty until either
// of them sets it.
std::optional<bool> &tarayiciKarari()
{
    static std::optional<bool> karar;
    return karar;
}

} // namespace

// The first call decides for the rest of the run unless GomuluTarayiciKarariniAta overrides it, so
// later changes to the environment have no effect. For the sandbox variable only its presence
// counts, not its value.
bool GomuluTarayiciVar()
{
    std::optional<bool> &karar = tarayiciKarari();
    if (!karar)
        karar = TarayiciBaslayabilir(geteuid() == 0, qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                                     qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    return *karar;
}

// Replaces a decision already made as well. Pages read it once, in their constructor, so existing
// ones keep their engine or message.
void GomuluTarayiciKarariniAta(bool Var)
{
    tarayiciKarari() = Var;
}

// Names the root account because that is the only case TarayiciBaslayabilir refuses; a false set
// through GomuluTarayiciKarariniAta shows the same text.
QString GomuluTarayiciYokMesaji()
{
    return u"Program yönetici (root) hesabıyla çalıştığı için internet sayfaları açılamıyor: tarayıcının güvenlik "
           u"korumalı alanı bu hesapta çalışmaz. Sayfaları açmak için programı kendi kullanıcı hesabınızla "
           u"başlatınız."_s;
}
