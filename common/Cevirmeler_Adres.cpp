/*
 * Takes addresses, person names, phone numbers and document numbers apart and writes them back in
 * fixed layouts, and looks up provinces and units in constant tables. The splitting functions
 * reset their output structure first, so nothing of an earlier call survives and unmatched fields
 * stay empty. Bad input is not reported: it ends in empty fields, an empty text or the text
 * unchanged. Keywords are compared in Turkish capitals, so texts go through TurkceBuyukHarfeCevir
 * before a comparison. The only lasting state is the province list, built once and handed out as
 * const.
 */
#include "common/Cevirmeler_Adres.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// ASCII digits only, unlike QChar::isDigit, which also accepts the digits of other scripts.
bool Rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Cut at any of the characters, parts trimmed, empty parts dropped.
QStringList Parcala(const QString &metin, QStringView ayiraclar)
{
    QStringList sonuc;
    qsizetype bas = 0;
    // The loop runs one step past the last character so that the end of the text closes the last
    // part as a separator would; the size test comes first and keeps at() within range.
    for (qsizetype i = 0; i <= metin.size(); ++i) {
        if (i < metin.size() && !ayiraclar.contains(metin.at(i)))
            continue;
        const QString parca = MetniKirp(metin.mid(bas, i - bas));
        if (!parca.isEmpty())
            sonuc.append(parca);
        bas = i + 1;
    }
    return sonuc;
}

// The comparison is exact, so the caller passes text already in Turkish capitals.
bool Icinde(const QString &metin, std::initializer_list<QStringView> adaylar)
{
    for (const QStringView aday : adaylar) {
        if (metin == aday)
            return true;
    }
    return false;
}

// Changes the first occurrence only and leaves the text alone when there is none.
void IlkiniDegistir(QString &metin, QStringView aranan, QStringView yerine)
{
    const qsizetype konum = metin.indexOf(aranan);
    if (konum >= 0)
        metin.replace(konum, aranan.size(), yerine.toString());
}

// Callers pass at most seven digits, which a double holds exactly.
QString TelefonBicimi(qint64 numara)
{
    return SayiyiBicimleYaz(u"### ## ##"_s, double(numara));
}

QString TamSayiMetni(long double deger)
{
    // llround is defined only while the result fits in 64 bits, whose limit lies near 9.22e18.
    // Larger values go through double and keep only about 15 to 17 significant digits.
    if (std::fabs(deger) < 9.0e18L)
        return QString::number(qint64(std::llround(deger)));
    return QString::number(double(deger), 'f', 0);
}

struct OlcuBirimi
{
    const char16_t *kod;
    const char16_t *ad;
};

// OlcuBirimiKodunuCevir takes the first row that matches, so a second row with the same code would
// never be reached. Names are returned exactly as spelled here.
constexpr OlcuBirimi kOlcuBirimleri[] = {
    {u"C62", u"ADET"},
    {u"KGM", u"KG"},
    {u"MTK", u"M²"},
    {u"MTR", u"METRE"},
    {u"PR", u"ÇİFT"},
    {u"LTR", u"LİTRE"},
    {u"CPR", u"ADET-ÇİFT"},
    {u"AFF", u"AFİF birim fiyatı"},
    {u"AYR", u"ALTIN AYARI"},
    {u"AKQ", u"ATV birim fiyatı"},
    {u"KNI", u"AZOTUN KG"},
    {u"BAS", u"BAS"},
    {u"T3", u"BİN ADET"},
    {u"TWH", u"BİN KİLOWATT SAAT"},
    {u"D40", u"BİN LİTRE"},
    {u"R9", u"BİN METRE KÜP"},
    {u"D30", u"BRÜT KALORİ DEĞERİ"},
    {u"KFO", u"DİFOSFOR PENTAOKSİT KG"},
    {u"GFI", u"FISSILE İZOTOP GRAMI"},
    {u"GRM", u"GR"},
    {u"GT", u"GROSS TON"},
    {u"GMS", u"GÜMÜŞ"},
    {u"KHO", u"HİDROJEN PEROKSİT KG"},
    {u"NCL", u"HÜCRE ADEDİ"},
    {u"NCR", u"KARAT"},
    {u"KPH", u"Kg POTASYUM OKSİD"},
    {u"B32", u"KG-METRE KARE"},
    {u"KOH", u"KG POTASYUM HİDROKSİT"},
    {u"K20", u"KG POTASYUM OKSİT"},
    {u"K62", u"KG-ADET"},
    {u"KH6", u"KG-BAŞ"},
    {u"KPR", u"KG-ÇİFT"},
    {u"KWT", u"KİLOWATT"},
    {u"KWH", u"KİLOWATT SAAT"},
    {u"K58", u"KURUTULMUŞ NET AĞIRLIK KG"},
    {u"KMA", u"METİL AMİNLERİN KGI"},
    {u"MTQ", u"METRE KÜP"},
    {u"OTB", u"OTV birim fiyatı"},
    {u"OMV", u"OTV Maktu Vergi"},
    {u"LPA", u"SAF ALKOL LİTRESİ"},
    {u"SET", u"SET"},
    {u"KSH", u"SODYUM HİDROKSİT KG"},
    {u"CCT", u"TON BAŞINA TAŞIMA KAPASİTESİ"},
    {u"KUR", u"URANYUM KGI"},
    {u"H62", u"YÜZ ADET"},
    {u"KSD", u"%90 KURU ÜZÜM KG"},
};

struct Il
{
    const char16_t *plaka;
    // Must be in Turkish capitals, because Il2Plaka compares it with the upper case of the text it
    // is given.
    const char16_t *ad;
};

// Plate code and name in the list's long-standing order (33 is still İÇEL, 03 AFYON).
constexpr Il kIller[] = {
    {u"01", u"ADANA"},         {u"02", u"ADIYAMAN"},   {u"68", u"AKSARAY"},   {u"75", u"ARDAHAN"},
    {u"03", u"AFYON"},         {u"04", u"AĞRI"},       {u"05", u"AMASYA"},    {u"06", u"ANKARA"},
    {u"07", u"ANTALYA"},       {u"08", u"ARTVİN"},     {u"09", u"AYDIN"},     {u"10", u"BALIKESİR"},
    {u"74", u"BARTIN"},        {u"72", u"BATMAN"},     {u"69", u"BAYBURT"},   {u"11", u"BİLECİK"},
    {u"12", u"BİNGÖL"},        {u"13", u"BİTLİS"},     {u"14", u"BOLU"},      {u"15", u"BURDUR"},
    {u"16", u"BURSA"},         {u"17", u"ÇANAKKALE"},  {u"18", u"ÇANKIRI"},   {u"19", u"ÇORUM"},
    {u"20", u"DENİZLİ"},       {u"21", u"DİYARBAKIR"}, {u"81", u"DÜZCE"},     {u"22", u"EDİRNE"},
    {u"23", u"ELAZIĞ"},        {u"24", u"ERZİNCAN"},   {u"25", u"ERZURUM"},   {u"26", u"ESKİŞEHİR"},
    {u"27", u"GAZİANTEP"},     {u"28", u"GİRESUN"},    {u"29", u"GÜMÜŞHANE"}, {u"30", u"HAKKARİ"},
    {u"31", u"HATAY"},         {u"76", u"IĞDIR"},      {u"32", u"ISPARTA"},   {u"33", u"İÇEL"},
    {u"34", u"İSTANBUL"},      {u"35", u"İZMİR"},      {u"78", u"KARABÜK"},   {u"70", u"KARAMAN"},
    {u"36", u"KARS"},          {u"37", u"KASTAMONU"},  {u"38", u"KAYSERİ"},   {u"71", u"KIRIKKALE"},
    {u"39", u"KIRKLARELİ"},    {u"40", u"KIRŞEHİR"},   {u"79", u"KİLİS"},     {u"41", u"KOCAELİ"},
    {u"42", u"KONYA"},         {u"43", u"KÜTAHYA"},    {u"44", u"MALATYA"},   {u"45", u"MANİSA"},
    {u"46", u"KAHRAMANMARAŞ"}, {u"47", u"MARDİN"},     {u"48", u"MUĞLA"},     {u"49", u"MUŞ"},
    {u"50", u"NEVŞEHİR"},      {u"51", u"NİĞDE"},      {u"52", u"ORDU"},      {u"80", u"OSMANİYE"},
    {u"53", u"RİZE"},          {u"54", u"SAKARYA"},    {u"55", u"SAMSUN"},    {u"56", u"SİİRT"},
    {u"57", u"SİNOP"},         {u"58", u"SİVAS"},      {u"73", u"ŞIRNAK"},    {u"59", u"TEKİRDAĞ"},
    {u"60", u"TOKAT"},         {u"61", u"TRABZON"},    {u"62", u"TUNCELİ"},   {u"63", u"ŞANLIURFA"},
    {u"64", u"UŞAK"},          {u"65", u"VAN"},        {u"77", u"YALOVA"},    {u"66", u"YOZGAT"},
    {u"67", u"ZONGULDAK"},
};

} // namespace

// ---- Addresses ----

void AdresiAyristir(const QString &metin, TPostaAdresi &adres)
{
    // The steps below depend on their order, each removing what it recognises from the text left
    // for the next: district and province, postal code, its label, the named parts, and last the
    // door and flat.
    adres = TPostaAdresi();
    QString kalan = MetniKirp(metin);
    kalan.replace(u'\r', u' ').replace(u'\n', u' ');

    // The last digit marks where the district and province begin; in "... 34710 Kadıköy/İstanbul"
    // it is the 0 of the postal code. Without any digit nothing is cut and both fields stay empty.
    qsizetype sonRakam = kalan.size() - 1;
    while (sonRakam >= 0 && !Rakam(kalan.at(sonRakam)))
        --sonRakam;
    if (sonRakam >= 0) {
        const QStringList ilIlce = Parcala(kalan.mid(sonRakam + 1), u"/\\-_;*|");
        // Counted from the end, so with more than two parts the last is still the province and the
        // one before it the district.
        if (ilIlce.size() >= 2) {
            adres.Il = ilIlce.at(ilIlce.size() - 1);
            adres.Ilce = ilIlce.at(ilIlce.size() - 2);
        }
        // Done whether or not a pair was found, so the tail never reaches Diger.
        kalan.truncate(sonRakam + 1);
    }

    QStringList parcalar = Parcala(kalan, u" ,.;");
    // Searched from the end, where the code usually stands. Five digits or more are required,
    // which keeps a door number such as 1234 from being taken.
    for (qsizetype i = parcalar.size() - 1; i >= 0; --i) {
        if (parcalar.at(i).size() > 4 && HepsiRakamMi(parcalar.at(i))) {
            adres.PostaKodu = parcalar.takeAt(i);
            break;
        }
    }
    for (qsizetype i = parcalar.size() - 1; i >= 0; --i) {
        if (Icinde(TurkceBuyukHarfeCevir(parcalar.at(i)), {u"POSTAKODU", u"PK"})) {
            parcalar.removeAt(i);
            break;
        }
    }

    // Words gather here until a keyword says what they were: "Moda" waits in the buffer, and "Cad"
    // then moves it to Cadde. The keyword itself is not stored.
    QString tampon;
    const auto kapat = [&tampon](QString &alan) {
        alan = MetniKirp(tampon);
        tampon.clear();
    };
    for (const QString &parca : parcalar) {
        const QString buyuk = TurkceBuyukHarfeCevir(parca);
        if (Icinde(buyuk, {u"MAHALLESİ", u"MAHALLE", u"MAH", u"MH"}))
            kapat(adres.Mahalle);
        else if (Icinde(buyuk, {u"CADDESİ", u"CADDE", u"CAD", u"CD", u"BULVARI", u"BULV", u"BUL", u"BLV", u"PARSEL",
                                u"PAR", u"PRS"}))
            kapat(adres.Cadde);
        else if (Icinde(buyuk, {u"SOKAĞI", u"SOKAK", u"SOK", u"SK"}))
            kapat(adres.Sokak);
        else
            tampon = tampon.isEmpty() ? parca : tampon + u' ' + parca;
    }

    // Only words that no keyword claimed are left, for example "No:12 D:3". Capitals are needed
    // for the patterns below, so Diger comes out in capitals while quarter, avenue and street keep
    // their spelling.
    tampon = TurkceBuyukHarfeCevir(MetniKirp(tampon));
    // Longer forms come before the bare "DAİRE", so that their separator is removed with them. The
    // short "D" forms need a blank in front, or they would match inside a word. "NO:12 D:3"
    // becomes "NO:12/3", and the next loop makes it "12/3".
    for (const QStringView daire :
         {u"DAİRE ", u"DAİRE:", u"DAİRE.", u"DAİRE;", u"DAİRE", u" D:", u" D.", u" D-", u" D "})
        IlkiniDegistir(tampon, daire, u"/");
    for (const QStringView no : {u"NO ", u"NO.", u"NO:"})
        IlkiniDegistir(tampon, no, u"");

    // Walks back over digits, blanks and slashes to find where the numbers at the end begin. "MODA
    // APT 12/3" stops after the T, giving Diger "MODA APT", Kapi "12" and Daire "3".
    qsizetype son = tampon.size();
    while (son > 0) {
        const QChar c = tampon.at(son - 1);
        if (c != u' ' && c != u'/' && c != u'\\' && !Rakam(c))
            break;
        --son;
    }
    adres.Diger = tampon.left(son);
    const QStringList numaralar = Parcala(tampon.mid(son), u"\\/ ");
    if (!numaralar.isEmpty())
        adres.Kapi = numaralar.at(0);
    if (numaralar.size() > 1)
        adres.Daire = numaralar.at(1);
}

// The district comes before the province here, while AcikAdresOlustur takes them the other way
// round and has the flat after both. All are strings, so a mix-up compiles without complaint.
QString AdresBirlestir(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo, const QString &daireNo,
                       const QString &ilce, const QString &il, const QString &postaKodu)
{
    Q_UNUSED(postaKodu);
    QString m = MetniKirp(mahalle);
    const QString kapi = MetniKirp(kapiNo);
    const QString daire = MetniKirp(daireNo);
    const QString ilAdi = MetniKirp(il);
    if (!m.isEmpty()) {
        // A quarter without a blank is a bare name and gets the suffix at once; one of several
        // words is first searched for a suffix of its own. "Caferağa" becomes "Caferağa MH.", and
        // "Caferağa Mah." stays as it is.
        bool ekle = !m.contains(u' ');
        if (!ekle) {
            // "MAHALLESİ" too: the Turkish upper case of "Mahallesi" has the dotted capital.
            const QString buyuk = TurkceBuyukHarfeCevir(m);
            ekle = true;
            for (const QStringView ek : {u"MAH.", u"MH.", u"M.", u"MAHALLESI", u"MAHALLESİ", u"MA."}) {
                if (buyuk.contains(ek)) {
                    ekle = false;
                    break;
                }
            }
        }
        if (ekle)
            m += u" MH."_s;
    }
    QString sonuc = m + u' ' + MetniKirp(caddeSokak) + u' ';
    // A flat without a door is still written, as "NO:/3".
    if (!kapi.isEmpty() || !daire.isEmpty()) {
        sonuc += u"NO:"_s + kapi;
        if (!daire.isEmpty())
            sonuc += u'/' + daire;
        sonuc += u' ';
    }
    // These four blanks follow the one already written, so the gap before the district is five
    // wide after any street or door part.
    sonuc += u"    "_s + MetniKirp(ilce);
    if (!ilAdi.isEmpty())
        sonuc += u'/' + ilAdi;
    return sonuc;
}

QString MahalleAdiniDuzenle(const QString &mahalle)
{
    const QString kirpik = MetniKirp(mahalle);
    // Made from the untrimmed text, so a blank at its end can complete a pattern such as " MAH ".
    // A name that matches is returned as given, without trimming.
    const QString buyuk = TurkceBuyukHarfeCevir(mahalle);
    for (const QStringView ek : {u" MAHALLESİ", u" MAHALLE", u" MAH.", u" MAH,", u" MAH ", u" MH.", u" MH,", u" MH ",
                                 u" M.", u" M,", u" M ", u","}) {
        if (buyuk.contains(ek))
            return mahalle;
    }
    return kirpik.isEmpty() ? mahalle : kirpik + u" MAH."_s;
}

QString AcikAdresOlustur(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                         const QString &postaKodu, const QString &il, const QString &ilce, const QString &daireNo,
                         int azamiUzunluk)
{
    Q_UNUSED(postaKodu);
    const auto buyuk = [](const QString &m) { return TurkceBuyukHarfeCevir(MetniKirp(m)); };
    const QString kapi = buyuk(kapiNo);
    const QString daire = buyuk(daireNo);
    const QString ilAdi = buyuk(il);
    // The quarter is already trimmed and in capitals when MahalleAdiniDuzenle sees it. "Atatürk",
    // "Moda Cad.", door 12, flat 3, Kadıköy and İstanbul give "ATATÜRK MAH. MODA CAD. NO:12/3
    // KADIKÖY/İSTANBUL".
    QString sonuc = MahalleAdiniDuzenle(buyuk(mahalle)) + u' ' + buyuk(caddeSokak) + u' ';
    if (!kapi.isEmpty() || !daire.isEmpty()) {
        sonuc += u"NO:"_s + kapi;
        if (!daire.isEmpty())
            sonuc += u'/' + daire;
        sonuc += u' ';
    }
    sonuc += buyuk(ilce);
    if (!ilAdi.isEmpty())
        sonuc += u'/' + ilAdi;
    // left() with a negative count returns the whole string; qMax turns such a limit into an empty
    // result instead.
    return sonuc.left(qMax(0, azamiUzunluk));
}

// The suffixes tell the two names apart and so appear only when both are there: "Moda" and
// "Bahariye" give "Moda CD. Bahariye SK.".
QString CaddeSokakBirlestir(const QString &cadde, const QString &sokak)
{
    const QString c = MetniKirp(cadde);
    const QString s = MetniKirp(sokak);
    QString sonuc = c;
    if (!c.isEmpty() && !s.isEmpty())
        sonuc += u" CD."_s;
    if (!s.isEmpty()) {
        sonuc += u' ' + s;
        if (!c.isEmpty())
            sonuc += u" SK."_s;
    }
    return sonuc;
}

// ---- Person names ----

void AdSoyadAyir(const QString &adSoyad, int azamiUzunluk, TAdiSOyadi &ad)
{
    ad = TAdiSOyadi();
    // Cut at blanks (dropped) and after "." and "," (kept with their part).
    QStringList parcalar;
    const QString metin = MetniKirp(adSoyad);
    qsizetype bas = 0;
    for (qsizetype i = 0; i <= metin.size(); ++i) {
        const bool son = i == metin.size();
        const QChar c = son ? QChar() : metin.at(i);
        if (!son && c != u' ' && c != u'.' && c != u',')
            continue;
        // One character more keeps the "." or "," with its part, so "A.Kaya" splits into "A." and
        // "Kaya" even without a blank. At the end c is a null character and adds nothing.
        const qsizetype uzunluk = i - bas + ((c == u'.' || c == u',') ? 1 : 0);
        const QString parca = MetniKirp(metin.mid(bas, uzunluk));
        if (!parca.isEmpty())
            parcalar.append(parca);
        bas = i + 1;
    }

    const qsizetype n = parcalar.size();
    const auto birlestir = [&parcalar](qsizetype ilk, qsizetype adet) { return parcalar.mid(ilk, adet).join(u' '); };
    if (n == 0)
        return;
    // The length limit is not applied to names of up to four parts; it counts only from five parts
    // on.
    if (n <= 2) {
        ad.Adi = parcalar.at(0);
        ad.Soyadi = n == 2 ? parcalar.at(1) : QString();
        return;
    }
    // The first two parts are given names and the rest is the surname, so a fourth part goes to
    // the surname.
    if (n <= 4) {
        ad.Adi = birlestir(0, 2);
        ad.Soyadi = birlestir(2, n - 2);
        return;
    }
    // Half the parts, an odd count's half rounded to the even neighbour (5 -> 2, 7 -> 4).
    qsizetype yarim = n / 2;
    if (n % 2 != 0 && yarim % 2 != 0)
        ++yarim;
    // The blank is counted even when the target is still empty, so a single part must be at least
    // one character shorter than the limit.
    const auto sigarsaEkle = [azamiUzunluk](QString &hedef, const QString &parca) {
        if (hedef.size() + 1 + parca.size() > azamiUzunluk)
            return false;
        hedef = hedef.isEmpty() ? parca : hedef + u' ' + parca;
        return true;
    };
    qsizetype i = 0;
    while (i < yarim && sigarsaEkle(ad.Adi, parcalar.at(i)))
        ++i;
    // Continues where the first loop stopped, so a part refused by Adi opens Soyadi; only what
    // Soyadi refuses is lost, with everything after it. With a limit of 7, "Ali Rıza Can Kaya Er"
    // gives "Ali" and "Rıza", since "Rıza Can" would need 8.
    while (i < n && sigarsaEkle(ad.Soyadi, parcalar.at(i)))
        ++i;
}

// ---- Phone numbers ----

void TelefonNoAyir(const QString &metin, TTelefonNo &telefon)
{
    telefon = TTelefonNo();
    const QString rakamlar = SadeceRakamlar(metin);
    const qsizetype n = rakamlar.size();
    if (n == 0 || n > 15)
        return;
    // Cut from the right, as the last seven digits are the number whatever stands before them.
    // "902125551234" has n = 12: No is "5551234", Alan the 3 digits from position 2, "212", and
    // Ulke the first 2, "90".
    if (n <= 7) {
        telefon.No = rakamlar;
    } else if (n <= 10) {
        telefon.No = rakamlar.right(7);
        telefon.Alan = rakamlar.left(n - 7);
    } else {
        telefon.No = rakamlar.right(7);
        telefon.Alan = rakamlar.mid(n - 10, 3);
        telefon.Ulke = rakamlar.left(n - 10);
    }
}

QString TelefonNoMetni(const TTelefonNo &telefon, bool parantezli)
{
    QString sonuc = MetniKirp(telefon.Ulke);
    const QString alan = MetniKirp(telefon.Alan);
    const QString no = MetniKirp(telefon.No);
    if (!alan.isEmpty())
        sonuc += parantezli ? u'(' + alan + u") "_s : alan;
    if (!no.isEmpty()) {
        // The area code already ends in a blank when bracketed; this one is needed only when a
        // country code is followed directly by the number.
        if (parantezli && !sonuc.isEmpty() && !sonuc.endsWith(u' '))
            sonuc += u' ';
        sonuc += no;
    }
    return sonuc;
}

// With no digits, or more than 15, TelefonNoAyir leaves every field empty and the result is an
// empty text.
QString TelefonNoBicimle(const QString &metin)
{
    TTelefonNo telefon;
    TelefonNoAyir(metin, telefon);
    QString sonuc;
    if (!telefon.Ulke.isEmpty())
        sonuc += u'+' + telefon.Ulke + u' ';
    if (!telefon.Alan.isEmpty())
        sonuc += u'(' + telefon.Alan + u") "_s;
    if (!telefon.No.isEmpty())
        sonuc += TelefonBicimi(MetniInt64eCevir(telefon.No));
    return sonuc;
}

// Counts characters as given and strips no separators, so it expects bare digits.
QString TelefonNoDuzenle(const QString &metin)
{
    // Eleven characters carry the trunk 0 in front; the area code is the three after it, as for ten.
    if (metin.size() == 10)
        return u'(' + metin.left(3) + u") "_s + TelefonBicimi(MetniInt64eCevir(metin.mid(3, 7)));
    if (metin.size() == 11)
        return u'(' + metin.mid(1, 3) + u") "_s + TelefonBicimi(MetniInt64eCevir(metin.mid(4, 7)));
    return metin;
}

void TelefonNoAlanVeNumarayaBol(const QString &metin, QString &onEk, QString &alan, QString &numara)
{
    QString rakamlar = SadeceRakamlar(metin);
    numara = SagdanAl(rakamlar, 7);
    // Each chop removes what was just taken, so the next field reads the digits before it.
    // "902125551234" gives "5551234", "212" and then "0", and the 9 is not stored; a short number
    // leaves the later fields empty.
    rakamlar.chop(numara.size());
    alan = SagdanAl(rakamlar, 3);
    rakamlar.chop(alan.size());
    onEk = SagdanAl(rakamlar, 1);
}

// Looks at the length and a single character; the others are not checked for being digits.
bool CepTelefonuMu(const QString &metin)
{
    if (metin.size() == 11)
        return metin.at(1) == u'5';
    if (metin.size() == 10)
        return metin.at(0) == u'5';
    return false;
}

// ---- Document numbers ----

void BelgeNoAyir(const QString &metin, TBelgeNo &belgeNo)
{
    belgeNo = TBelgeNo();
    qsizetype ilk = 0;
    while (ilk < metin.size() && !Rakam(metin.at(ilk)))
        ++ilk;
    belgeNo.Seri = MetniKirp(metin.left(ilk));
    // Characters between later digits are skipped, so "A 12/34" gives Seri "A", Sira 1234 and
    // HaneSayisi 4.
    const QString rakamlar = SadeceRakamlar(metin.mid(ilk));
    for (const QChar c : rakamlar)
        belgeNo.Sira = belgeNo.Sira * 10 + (c.unicode() - u'0');
    belgeNo.HaneSayisi = qint32(rakamlar.size());
}

QString BelgeNoArttir(const QString &metin, int artis)
{
    const QString kirpik = MetniKirp(metin);
    TBelgeNo belgeNo;
    BelgeNoAyir(kirpik, belgeNo);
    // An empty text has Sira 0 and no width of its own; 7 supplies the width of a new series.
    if (kirpik.isEmpty())
        belgeNo.HaneSayisi = 7;

    const long double yeni = belgeNo.Sira + artis;
    QString sayi = TamSayiMetni(std::fabs(yeni));
    // Padded to every digit the number had, so a long series keeps its width.
    if (belgeNo.HaneSayisi >= sayi.size())
        sayi = sayi.rightJustified(belgeNo.HaneSayisi, u'0');
    if (yeni < 0)
        sayi.prepend(u'-');

    // BelgeNoAyir trimmed the blank off the series, so it is put back here; "A0001" had no
    // separator and becomes "A0002".
    const bool ayrac = !belgeNo.Seri.isEmpty() && (kirpik.contains(u' ') || kirpik.contains(u'-'));
    return belgeNo.Seri + (ayrac ? u" "_s : QString()) + sayi;
}

// ---- Provinces ----

void TIlListesi::Add(const QString &plaka, const QString &il)
{
    // The structure holds the name before the plate, the reverse of this function's parameters.
    // Duplicates are not checked, and the searches below return the first match.
    fOgeler.append(TIlBilgisi{il, plaka});
}

QString TIlListesi::Plaka2Il(const QString &plaka) const
{
    // Codes are compared as text, so "1" does not find "01".
    for (const TIlBilgisi &oge : fOgeler) {
        if (oge.fPlaka == plaka)
            return oge.fIl;
    }
    return QString();
}

QString TIlListesi::Il2Plaka(const QString &il) const
{
    // The Turkish upper case turns "istanbul" into "İSTANBUL" with the dotted capital, as the
    // table spells it. Names must match in full, so "Mersin" finds nothing while plate 33 is
    // listed as İÇEL.
    const QString buyuk = TurkceBuyukHarfeCevir(il);
    for (const TIlBilgisi &oge : fOgeler) {
        if (oge.fIl == buyuk)
            return oge.fPlaka;
    }
    return QString();
}

const TIlListesi &IlListesi()
{
    // The language runs this initialiser once, even if several threads arrive together. The
    // reference is const, so a caller who wants to use Add or SetItem must work on a copy.
    static const TIlListesi liste = [] {
        TIlListesi l;
        for (const Il &il : kIller)
            l.Add(QString::fromUtf16(il.plaka), QString::fromUtf16(il.ad));
        return l;
    }();
    return liste;
}

// ---- Other ----

QString UnvanKisaltmasi(int tur)
{
    switch (tur) {
    case 1:
        return u"SM"_s;
    case 2:
        return u"SMMM"_s;
    case 3:
        return u"YM"_s;
    default:
        return QString();
    }
}

QString OlcuBirimiKodunuCevir(const QString &kod)
{
    for (const OlcuBirimi &b : kOlcuBirimleri) {
        if (kod == QStringView(b.kod))
            return QString::fromUtf16(b.ad);
    }
    return QString();
}
