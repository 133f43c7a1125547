#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Identity data printed on declarations, notifications and receipts: postal addresses, person names, phone
// numbers, document numbers, provinces, title abbreviations and unit-of-measure names.

struct TPostaAdresi
{
    QString Mahalle;
    QString Cadde;
    QString Sokak;
    // What is left of the address once the named parts are taken out.
    QString Diger;
    QString Kapi;
    QString Daire;
    QString PostaKodu;
    QString Ilce;
    QString Il;

    bool operator==(const TPostaAdresi &) const = default;
};

struct TAdiSOyadi
{
    QString Adi;
    QString Soyadi;

    bool operator==(const TAdiSOyadi &) const = default;
};

struct TTelefonNo
{
    QString Ulke;
    QString Alan;
    QString No;

    bool operator==(const TTelefonNo &) const = default;
};

struct TBelgeNo
{
    // The letters before the running number.
    QString Seri;
    // Extended precision keeps running numbers of up to 19 digits exact.
    long double Sira = 0;
    // Digits of the running number as written, leading zeros included.
    qint32 HaneSayisi = 0;
};

// ---- Addresses ----

// Takes a one-line Turkish address apart: "Caferağa Mah. Moda Cad. No:12 D:3 34710 Kadıköy/İstanbul" gives
// Mahalle Caferağa, Cadde Moda, Kapi 12, Daire 3, PostaKodu 34710, Ilce Kadıköy, Il İstanbul. District and
// province come only from a "district/province" pair after the last digit; a single word there is dropped.
void AdresiAyristir(const QString &metin, TPostaAdresi &adres);
// "<quarter> MH. <street line> NO:<door>/<flat>     <district>/<province>"; the postal code is not written.
QString AdresBirlestir(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo, const QString &daireNo,
                       const QString &ilce, const QString &il, const QString &postaKodu);
// "<avenue> CD. <street> SK."; a lone avenue or street gets no suffix.
QString CaddeSokakBirlestir(const QString &cadde, const QString &sokak);
// The quarter with " MAH." after it, unless it is empty or already names itself a quarter (" MAHALLESİ",
// " MAHALLE", " MAH.", " MH.", " M." and the like, or a ","): "ATATÜRK" gives "ATATÜRK MAH.".
QString MahalleAdiniDuzenle(const QString &mahalle);
// The whole address on one line in Turkish capitals, cut to azamiUzunluk characters:
// "<QUARTER> MAH. <STREET> NO:<door>/<flat> <DISTRICT>/<PROVINCE>". The postal code is not written.
QString AcikAdresOlustur(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                         const QString &postaKodu, const QString &il, const QString &ilce, const QString &daireNo,
                         int azamiUzunluk);

// ---- Person names ----

// First names and surname: "Ali Rıza Kaya" -> "Ali Rıza" / "Kaya", "A. Kaya" -> "A." / "Kaya". With five parts or
// more the halves are filled within azamiUzunluk characters each and parts that do not fit are dropped.
void AdSoyadAyir(const QString &adSoyad, int azamiUzunluk, TAdiSOyadi &ad);

// ---- Phone numbers ----

// By the digits: up to 7 the number; 8 to 10 area code and number; 11 to 15 also the country code in front;
// more than 15 nothing. "0 (212) 555 12 34" -> 0 / 212 / 5551234.
void TelefonNoAyir(const QString &metin, TTelefonNo &telefon);
// The parts joined; with parantezli "(212) 5551234".
QString TelefonNoMetni(const TTelefonNo &telefon, bool parantezli);
// "902125551234" -> "+90 (212) 555 12 34".
QString TelefonNoBicimle(const QString &metin);
// Ten characters "2125551234" and eleven "02125551234" both give "(212) 555 12 34"; other lengths unchanged.
QString TelefonNoDuzenle(const QString &metin);
// The optical-form fields: the last 7 digits, the 3 before them and the one before that.
void TelefonNoAlanVeNumarayaBol(const QString &metin, QString &onEk, QString &alan, QString &numara);
// A mobile number: "5" after the trunk 0 of eleven characters, or first of ten.
bool CepTelefonuMu(const QString &metin);

// ---- Document numbers ----

// Series before the first digit, then every digit from it on as the running number.
void BelgeNoAyir(const QString &metin, TBelgeNo &belgeNo);
// The next number of a series, zero-padded to the digits it had: "A 0001" -> "A 0002", "99" -> "100";
// an empty text starts at "0000001".
QString BelgeNoArttir(const QString &metin, int artis);

// ---- Provinces ----

struct TIlBilgisi
{
    // Province name in capitals.
    QString fIl;
    // Two-digit licence-plate code.
    QString fPlaka;
};

class TIlListesi
{
public:
    // An empty list; IlListesi() is the shared one with the 81 provinces.
    TIlListesi() = default;

    qsizetype Count() const { return fOgeler.size(); }
    const TIlBilgisi &GetItem(qsizetype indeks) const { return fOgeler.at(indeks); }
    void SetItem(qsizetype indeks, const TIlBilgisi &oge) { fOgeler[indeks] = oge; }
    void Add(const QString &plaka, const QString &il);

    // The name of the first province with exactly this plate code ("34"); empty when none.
    QString Plaka2Il(const QString &plaka) const;
    // The plate code of the first province whose name equals the Turkish upper case of il; empty when none.
    QString Il2Plaka(const QString &il) const;

private:
    QList<TIlBilgisi> fOgeler;
};

// The one province list of the program, filled on first use.
const TIlListesi &IlListesi();

// ---- Other ----

// 1 "SM", 2 "SMMM", 3 "YM"; empty for anything else.
QString UnvanKisaltmasi(int tur);
// The Turkish name of a UN/ECE unit code ("C62" -> "ADET"), exact and case-sensitive; empty when unknown.
QString OlcuBirimiKodunuCevir(const QString &kod);
