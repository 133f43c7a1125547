#pragma once
// The tax administration's e-declaration kit (the zip or folder its site publishes) taken into a data folder: the
// schemas go to "XSD", the code lists and the valid-declarations list to "ebyn", where the declarations read them.
// Everything is written into a staging folder beside them and checked there first (every schema compiles, every
// code list and valid-declarations list has its shape); only a kit that passes takes the folders' place, the
// replaced folders kept in a dated backup. A refused kit leaves the data folder as it was.

#include <QList>
#include <QString>
#include <QtGlobal>

// What a kit may hold at most: a zip that unpacks past these is refused as a whole.
struct TKitSinirlari
{
    // entries of the zip or files of the folder
    int EnFazlaGirdi = 20000;
    // one file the kit's list takes, unpacked
    qint64 DosyaBoyu = 32LL * 1024 * 1024;
    // every entry of the zip together, unpacked
    qint64 ToplamBoy = 512LL * 1024 * 1024;
};

enum class TKitDosyaTuru {
    Sema,
    KodListesi,
    BeyannameListesi,
};

struct TKitDosyasi
{
    // the folder below the data folder ("XSD" or "ebyn") and the file's name there
    QString Klasor, Ad;
    TKitDosyaTuru Tur = TKitDosyaTuru::Sema;
    // "21" of MUHSGK_21.xsd; for the valid-declarations list its entries and its last publication day
    QString Surum;
    // it replaced a file of the same name
    bool Degisti = false;
};

struct TKitSonucu
{
    bool Alindi = false;
    // why the kit was refused, naming the file
    QString Hata;
    QList<TKitDosyasi> Dosyalar;
    // where the replaced folders went; empty when there were none
    QString YedekKlasoru;
};

// The command that takes the kit, as the menu names it; the screens that need the kit's files tell the user of it.
inline constexpr char16_t kBeyanKitiKomutu[] = u"Beyanname Dosyalarını Güncelle";

// The kind's Turkish name as the list shows it.
QString KitDosyaTuruAdi(TKitDosyaTuru tur);

// Takes the kit at kaynak (a .zip file or a folder) into veriKlasoru. The kit's files are found by name anywhere in
// it: "*.xsd" schemas, "*_Kodlar.xml" and "Kodlar.xml" code lists, "gecerliBeyannameler*.xml" the valid-declarations
// list (which then replaces the lists the folder held). Other files are passed over. Refused: an entry whose path
// leaves its folder (absolute, "..", a drive), a link, an encrypted entry, two kit files of one name, a kit past
// the bounds, a schema that does not compile, a list of another shape, a kit holding none of these files.
TKitSonucu BeyanKitiniAl(const QString &kaynak, const QString &veriKlasoru, const TKitSinirlari &sinirlar = {});

// The backups' folder below the data folder.
QString BeyanKitiYedekKlasoru(const QString &veriKlasoru);
