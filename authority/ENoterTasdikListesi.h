#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>

class TSoapKayit;

// The ledger certification list of the working year: one row per firm with up to eight books, kept in
// PEL_ENOTER_TASDIK_LISTESI and sent to the notaries' union as ledger lists of at most 50 firm sets. No widgets:
// the screen holds a TTasdikListesi and binds its grid to it.

inline constexpr int kTasdikDefterSayisi = 8;
inline constexpr int kListedekiEnCokTakim = 50;

// The book bands in order: caption, the kind sent, the title sent ("DİĞER": the list's own title), the fields'
// prefix in the table.
struct TTasdikBandi
{
    const char *Baslik;
    int NeviTipi;
    const char *MesruatAdi;
    const char *AlanOnEki;
};
const std::array<TTasdikBandi, kTasdikDefterSayisi> &TasdikBantlari();

// One book of a row; an invalid variant is an empty cell.
struct TTasdikDefteri
{
    QVariant SayfaAdedi;
    QVariant BasNo;
    // "Tek", "Çift" or empty.
    QString SayfaTipi;
    QString DefterNo;
};

struct TTasdikSatiri
{
    QString FirmaKodu, Unvan, ListeNo, TakimNo;
    // 0 for a firm that keeps the double-entry books, 1 otherwise.
    int FirmaTuru = 0;
    std::array<TTasdikDefteri, kTasdikDefterSayisi> Defterler;
};

struct TTasdikListesi
{
    QString Donem;
    // 0 "Açılış (Yeni Dönem)" ... 3 "Ek Tasdik".
    int OnayTuru = 0;
    QString DigerDefterAdi = QStringLiteral("Amortisman");
    QList<TTasdikSatiri> Satirlar;
};

// 1 "Tek", 2 "Çift", 0 anything else; and back (an unknown code shows empty).
int SayfaTipiKodu(const QString &metin);
QString SayfaTipiMetni(const QVariant &kod);

// The firms of the year, with their stored books unless Bos is set or nothing is stored for the year. Bugun gives
// the default period of an empty list (next year in December).
TTasdikListesi DefterListesiHazirla(int Yil, bool Bos, const QDate &Bugun);
// Replaces the year's stored rows with the list in one transaction; on a failure nothing changes and Hata says
// why.
bool DefterListesiKaydet(const TTasdikListesi &Liste, int Yil, QString &Hata);

// One book's record as it is sent.
TSoapKayit TasdikDefterKaydi(const TTasdikListesi &Liste, int Bant, const TTasdikDefteri &Defter);

// How a send ended. A run that failed names the row (HataliSatir) and the message under Baslik; the lists it
// created were deleted at the union.
struct TTasdikGonderimSonucu
{
    bool Basarili = false;
    int HataliSatir = -1;
    QString Baslik, Mesaj;
    QList<qint64> Listeler;
};

// Sends every row with pages, filling their "Liste No."; Odak is told the failing row before its message.
TTasdikGonderimSonucu DefterListesiGonder(TTasdikListesi &Liste, int Yil,
                                          const std::function<void(int satir)> &Odak = {});
