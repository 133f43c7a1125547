#pragma once

// The firms' documents of the document store GNL_DOSYALAR, as the document manager reads them: the query with its
// filters, the tree of groups built over a chosen structure, the descriptions, the e-mail subject and text, the
// export into a folder tree, the delete, and the write of the add and edit dialog. No widgets. Database errors
// reach the caller as TVeritabaniHatasi.

#include "database/CalismaBaglami.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// One document as the manager's query gives it.
struct TFirmaBelgesi
{
    qint64 ID = 0;
    int Yil = 0;
    QString FirmaKodu;
    // The firm list's name of the year followed by " (code)"; empty for a row without a firm.
    QString FirmaAdi;
    QString TCVKN;
    int Tip = 0;
    QUuid Guid;
    QDateTime EklemeTarihi;
    QString DosyaTuru, DosyaAltTuru;
    // 0: none stored.
    int GonderimYil = 0, GonderimAy = 0;
    QString DosyaAciklamasi;
    QDate DonemBaslangic, DonemBitis;
    double DosyaBoyutu = 0;
    QString DosyaAdi, DosyaUzantisi;
    int Oznitelik = 0;
    QString Aciklama;
};

// "01-OCAK" .. "12-ARALIK"; empty outside 1..12.
QString GonderimAyAdi(int Ay);
// Whether the type is a declaration or an accrual slip ("beyanname", "tahakkuk" in Turkish lower case).
bool BeyanBenzeriMi(const TFirmaBelgesi &Belge);
// The derived description: for a declaration-like document the period end as "yyyy.mm", then the long name of the
// sub-type and the type; for any other the long name and the type; the empty parts left out.
QString BelgeAciklamasi(const TFirmaBelgesi &Belge);
// The stored description when not blank, else the derived one.
QString BelgeGorunenAciklamasi(const TFirmaBelgesi &Belge);
// The file name a document is written under inside a chosen folder: only the last part of the stored name, its
// extension replaced by the stored one, no character a file name may not hold ("..\..\x.pdf" of "pdf" -> "x.pdf").
QString BelgeDosyaAdi(const TFirmaBelgesi &Belge);

// The manager's filters; each is left out when empty (a year or month of 0, a category below 0).
struct TBelgeFiltresi
{
    QString FirmaKodu;
    int Yil = 0;
    int Ay = 0;
    QString DosyaTuru, DosyaAltTuru;
    int Tip = -1;
};
// The documents that pass the filters, by firm name, sending year descending and month; a year or month filter
// keeps the documents without one. Not scoped by the working year. With IsParcacigi the query runs on the
// database layer's worker thread while the calling thread handles its events.
std::vector<TFirmaBelgesi> FirmaBelgeleriniOku(const TCalismaBaglami &Baglam, const TBelgeFiltresi &Filtre,
                                               bool IsParcacigi = false);
// The distinct stored types in Turkish order, of one category when it is 0 or more.
QStringList BelgeTurleri(const TCalismaBaglami &Baglam, int Tip = -1);
// The distinct stored sub-types in Turkish order.
QStringList BelgeAltTurleri(const TCalismaBaglami &Baglam);
// A document's stored content; empty when there is none.
QByteArray BelgeIcerigi(const TCalismaBaglami &Baglam, qint64 ID);
// Every column of one row; false when there is no such row.
bool FirmaBelgesiOku(const TCalismaBaglami &Baglam, qint64 ID, TFirmaBelgesi &Belge);

// Writes a document of the add and edit dialog. A new one (ID 0) takes the working year, the firm, a new GUID, the
// first 11 characters of the identity or tax number, now as its time, and the chosen file: its name without folder
// and extension (cut to 200), its extension, size and content; refused when the file is missing or empty. An
// existing one has its descriptive columns updated and keeps its file. The ID written, 0 with the message.
qint64 FirmaBelgesiKaydet(const TCalismaBaglami &Baglam, const TFirmaBelgesi &Belge, const QString &Dosya,
                          const QString &TCVKN, QString *Hata = nullptr);
// Deletes the rows in one transaction; false with the message (nothing deleted).
bool FirmaBelgeleriniSil(const TCalismaBaglami &Baglam, const QList<qint64> &IDler, QString *Hata = nullptr);

// ---- the tree ----

// The dimensions of the structure list.
enum TBelgeBoyutu { bbTip = 1, bbDosyaTuru = 2, bbAltTur = 3, bbYil = 4, bbAy = 5, bbFirmaAdi = 6 };
// "Tip", "Dosya Türü", "Alt Tür", "Yıl", "Ay", "Firma Adı".
QString BelgeBoyutuAdi(int Boyut);
struct TYapiOgesi
{
    int Boyut = 0;
    bool Secili = false;
};
// The views: 0 "Gruplama Olmadan", 1 "Genel Görünüm", 2 and 3 the declarations by period and by kind, 99 the
// user's own structure.
enum TBelgeGorunumu { bgGruplamaOlmadan = 0, bgGenel = 1, bgBeyanDoneme = 2, bgBeyanTure = 3, bgKullanici = 99 };
// The structure list a view starts with.
QList<TYapiOgesi> VarsayilanYapi(int Gorunum);
// The levels of the structure: its checked items whose dimension has no filter, in order ("Firma Adı" looks at the
// type filter). Gorunen, when given, gets the dimensions whose column shows.
QList<int> BelgeSeviyeleri(const QList<TYapiOgesi> &Yapi, const TBelgeFiltresi &Filtre, bool TumFirmalar,
                           QList<int> *Gorunen = nullptr);

// A node of the tree: a group with a name or a document (Belge the index of its row).
struct TBelgeDugumu
{
    QString GrupAdi;
    int Belge = -1;
    // 0 unchecked, 1 partly (some children), 2 checked: what the screen's check boxes say.
    int Isaret = 0;
    TBelgeDugumu *Ust = nullptr;
    // Its place among its parent's children.
    int Sira = 0;
    std::vector<std::unique_ptr<TBelgeDugumu>> Cocuklar;

    bool Grup() const { return Belge < 0; }
    TBelgeDugumu *CocukEkle(std::unique_ptr<TBelgeDugumu> d);
};
// Builds the tree of the documents over the levels. The root is the top node for the working firm; for every firm a
// node "TÜM FİRMALAR" under it holds everything. A document goes into the group of each level named by its value
// in Turkish upper case (the category name at "Tip"); in the general view a category-1 declaration-like document
// has no type group. Except without levels, groups of empty name dissolve into their parents and empty groups go.
std::unique_ptr<TBelgeDugumu> BelgeAgaciKur(const std::vector<TFirmaBelgesi> &Belgeler, const QList<int> &Seviyeler,
                                            int Gorunum, bool TumFirmalar);

// ---- e-mail and export ----

// The subject of a mail of those documents, by the declaration keys (sub-type, else type) and the other keys.
QString BelgeEPostaKonusu(const std::vector<const TFirmaBelgesi *> &Belgeler);
// The cover text to the firm with the descriptions numbered "1. ", CR LF line ends.
QString BelgeEPostaMetni(const QString &FirmaAdi, const QStringList &Aciklamalar);

// Writes the checked and partly checked nodes under the root into the folder: a group as a folder of its name
// (characters a file name may not hold as "_"), a checked document as its file inside (BelgeDosyaAdi). Iptal, when
// it answers true, stops the walk; Adim is called once per node written. False with the message on the first
// failure.
bool BelgeleriDisariCikart(const TCalismaBaglami &Baglam, const TBelgeDugumu &Kok,
                           const std::vector<TFirmaBelgesi> &Belgeler, const QString &Klasor, QString *Hata = nullptr,
                           const std::function<bool()> &Iptal = {}, const std::function<void()> &Adim = {});
// The checked and partly checked nodes under the root.
int IsaretliDugumSayisi(const TBelgeDugumu &Kok);
// The checked documents in tree order.
std::vector<int> IsaretliBelgeler(const TBelgeDugumu &Kok);
