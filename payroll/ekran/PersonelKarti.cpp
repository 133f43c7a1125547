/*
 * Runs the employee card: a tabbed form and a wage grid, filled from the database for the person
 * and period held in the global Firma, then edited, checked and written back. Two tables tie
 * editors to columns, and Oku and Yaz turn an editor's content into a column value and back, so
 * loading and saving walk the same tables. fDolduruluyor is set while the card is being loaded,
 * which keeps change handlers from recalculating over stored values. The wage rows must exist
 * before a person's wages are loaded, because loading fills only rows it finds by id. Saving runs
 * in two steps: KayitBasla checks, asks and leaves its answers in members, and KayitGerceklestir
 * then writes the records by them.
 */
#include "payroll/ekran/PersonelKarti.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/ParaBicimi.h"
#include "database/CalismaBaglami.h"
#include "database/FbHata.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "firms/Fotograf.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "payroll/Donemler.h"
#include "payroll/PersonelKartiDenetimi.h"
#include "payroll/ekran/BilgiKayitMesaj.h"
#include "payroll/ekran/MeslekKodu.h"
#include "payroll/ekran/PersonelKartiServisleri.h"
#include "records/kodlar/SgkKodlari.h"
#include "ui_PersonelKarti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace Qt::StringLiterals;
using namespace Bordro;

namespace {

// How an editor holds its column's value.
enum TBag {
    bMetin,      // line edit text
    bTarih,      // date editor, null when empty
    bTamsayi,    // spin box
    bSaatTutar,  // spin box into an amount column
    bTutar,      // money editor
    bBayrak,     // check box
    bDegil,      // check box, stored negated
    bIndeks,     // list position
    bKod,        // the number before the entry's "-", -1 for none
    bNedenKodu,  // as bKod, 0 for none
    bListeMetni, // the list's text
    bAliyor,     // "Almıyor" / "Alıyor" as a flag
    bGun,        // a day count, empty for 0
    bNot,        // plain text
    bMuhtasar,   // 0, 14, 19 by position
    bKanun,      // law number: the entry's code or the typed number
    bVergiKodu,  // six digits, empty below 1
};

// Ties an editor, by its object name in the form, to a column and a way of converting. The names
// are looked up at run time, so the compiler does not notice a renamed editor. Tur must fit the
// widget's real class, since Oku and Yaz cast by it without checking.
struct TAlanBagi
{
    const char *Editor, *Alan;
    TBag Tur;
};

// The period record's editors.
const TAlanBagi kDonemBaglari[] = {
    {"aCocukSayisi", "COCUK_SAYISI", bTamsayi},
    {"aMedeniHali", "KIMLIK_MEDENI_HALI", bListeMetni},
    {"aOgrenimDurumu", "OGRENIM_DURUMU", bListeMetni},
    {"aBolgeCalismaGorevKodu", "CB_GOREV_KODU", bKod},
    {"aMeslekKodu", "CB_MESLEK_KODU", bMetin},
    {"aMeslegiGorevi", "GOREVI", bMetin},
    {"aUyeOlduguSendika", "UYE_OLDUGU_SENDIKA", bMetin},
    {"aPersonelTuru", "PERSONEL_TURU", bKod},
    {"aPersonelStatusu", "ESKI_HUKUMLU_OZURLU", bIndeks},
    {"aCalismaTuru", "CALISMA_SUREKLILIGI", bIndeks},
    {"aCalismaSekli", "CALISMA_SEKLI", bListeMetni},
    {"aKanunNo", "KANUN_NO", bKanun},
    {"aBelgeMahiyeti", "BILDIRIM_MAHIYETI", bIndeks},
    {"aYaslilikAyligi", "YASLILIK_AYLIGI_ALIYOR", bAliyor},
    {"aBankaSubeKodu", "BANKA_SUBE_KODU", bMetin},
    {"aBanakIBANno", "BANKA_HESAP_NO", bMetin},
    {"aEntegreKoduBrutUcret", "MUHASEBE_HESAP_KODU", bMetin},
    {"aEntegreKoduIsveren", "ISV_HESAP_KODU", bMetin},
    {"aEntegreKoduIssizlikIsveren", "ISSIZLIK_ISV_HESAP_KODU", bMetin},
    {"aEntegreKoduNetUcret", "ODEME_HESAP_KODU", bMetin},
    {"aSozlesmeTuru", "SOZLESME_TURU", bIndeks},
    {"aSozlesmeBaslgangicTarihi", "SOZLESME_BASLANGIC_TARIHI", bTarih},
    {"aSozlesmeBitistarihi", "SOZLESME_BITIS_TARIHI", bTarih},
    {"aSozlesmeBelirlenenUcret", "SOZLESME_BELIRLENEN_UCRET", bTutar},
    {"aSozlesmeUcretTipi", "SOZLESME_UCRET_TIPI", bListeMetni},
    {"aDenemeSuresi", "SOZLESME_DENEME_SURESI", bListeMetni},
    {"aSozlesmeHaftalikCalisma", "SOZLESME_HAFTA_CAL_SAAT", bSaatTutar},
    {"aGirisTarihi", "ISE_GIRIS_TARIHI", bTarih},
    {"aCikisTarihi", "ISTEN_CIKIS_TARIHI", bTarih},
    {"aIlkGiris", "ILK_ISE_GIRIS", bBayrak},
    {"aCikisNedeni", "ISTEN_CIKIS_SEBEBI", bKod},
    {"aBolgeCalismaCikisNedeni", "CB_ISTEN_CIKIS_SEBEBI", bKod},
    {"aSecenekler", "PERSONEL_SECENEGI", bIndeks},
    {"aNetBrut", "UCRET_TIPI_NET_BRUT", bIndeks},
    {"aBESOtomatik", "BES_KESINTISI_OTOMATIK", bBayrak},
    {"aMuhtasarUcretTuru", "MUHTASAR_UCRET_TURU", bMuhtasar},
    {"aUcretliIzinGunSayisi", "UCRETLI_IZIN_GUN_SAYISI", bGun},
    {"aEksikGunCalismaNedeni", "EKSIK_GUN_SEBEBI", bNedenKodu},
    {"aSakatlikIndirimi", "SAKATLIK_IND", bIndeks},
    {"aSahisSig", "KISISEL_SIGORTA_PRIMLERI", bTutar},
    {"aBireyselEm", "BIREYSEL_EMEKLILIK_KAT_PR", bTutar},
    {"aSendikaKesintisi", "SENDIKA_KESINTISI", bTutar},
    {"aKesAdi1", "EK_KESINTI_1_ACIKLAMA", bListeMetni},
    {"aKesAdi2", "EK_KESINTI_2_ACIKLAMA", bListeMetni},
    {"aKesAdi3", "EK_KESINTI_3_ACIKLAMA", bListeMetni},
    {"aKesAdi4", "EK_KESINTI_4_ACIKLAMA", bListeMetni},
    {"aKesAdi5", "EK_KESINTI_5_ACIKLAMA", bListeMetni},
    {"aKesTutari1", "EK_KESINTI_1_TUTAR", bTutar},
    {"aKesTutari2", "EK_KESINTI_2_TUTAR", bTutar},
    {"aKesTutari3", "EK_KESINTI_3_TUTAR", bTutar},
    {"aKesTutari4", "EK_KESINTI_4_TUTAR", bTutar},
    {"aKesTutari5", "EK_KESINTI_5_TUTAR", bTutar},
    {"aEngellilikOrani", "ENGELLILIK_ORANI", bTamsayi},
    {"aKimlikSeriNo", "KIMLIK_SERI_NO", bMetin},
    {"aTcKimlikNo", "KIMLIK_TC_KIM_NO", bMetin},
    {"aKimlikBabaAdi", "KIMLIK_BABA_ADI", bMetin},
    {"aKimlikAnaAdi", "KIMLIK_ANA_ADI", bMetin},
    {"aKimlikDogumYeri", "KIMLIK_DOGUM_YERI", bMetin},
    {"aDogumTarihi", "KIMLIK_DOGUM_TARIHI", bTarih},
    {"aKimlikDini", "KIMLIK_DINI", bMetin},
    {"aKimlikUyrugu", "KIMLIK_UYRUGU", bMetin},
    {"aKanGrubu", "KIMLIK_KAN_GRUBU", bMetin},
    {"aKimlikIl", "KIMLIK_IL", bMetin},
    {"aKimlikIlce", "KIMLIK_ILCE", bMetin},
    {"aKimlikMahalleKoy", "KIMLIK_MAHALLE_KOY", bMetin},
    {"aKimlikCiltNo", "KIMLIK_CILT_NO", bMetin},
    {"aKimlikAileSiraNo", "KIMLIK_AILE_SIRA_NO", bMetin},
    {"aKimlikSiraNo", "KIMLIK_SIRA_NO", bMetin},
    {"aKimlikVerildigiYer", "KIMLIK_VERILDIGI_YER", bMetin},
    {"aKimlikVerilisNedeni", "KIMLIK_VERILIS_NEDENI", bMetin},
    {"aKimlikKayitNo", "KIMLIK_KAYIT_NO", bMetin},
    {"aKimlikVerilisTarihi", "KIMLIK_VERILIS_TARIHI", bTarih},
    {"aKimlikOncekiSoyadi", "KIMLIK_ONCEKI_SOYADI", bMetin},
    {"aIkametgahMahalle", "IKAMETGAH_MAHALLE", bMetin},
    {"aIkametgahCaddeSokak", "IKAMETGAH_CADDE_SOKAK", bMetin},
    {"aIkametgahKapiNo", "IKAMETGAH_KAPI_NO", bMetin},
    {"aIkametgahDaireNo", "IKAMETGAH_DAIRE_NO", bMetin},
    {"aIkametgahIlce", "IKAMETGAH_ILCE", bMetin},
    {"aIkametgahIl", "IKAMETGAH_IL", bMetin},
    {"aIkametgahPostaKodu", "IKAMETGAH_POSTA_KODU", bMetin},
    {"aTelefon1", "TELEFON1", bMetin},
    {"aTelefon2", "TELEFON2", bMetin},
    {"aCepTelefonu", "CEP_TELEFONU1", bMetin},
    {"aFaks", "FAKS", bMetin},
    {"aOncekiIsyeriUnvani", "ONCEKI_ISYERI_ADI", bMetin},
    {"aOncekiIsyeriIl", "ONCEKI_ISYERI_IL", bMetin},
    {"aOncekiIsyeriIlce", "ONCEKI_ISYERI_ILCE", bMetin},
    {"aOncekiIsyeriAdresi", "ONCEKI_ISYERI_ADRESI", bMetin},
    {"aEmekliSandigiNo", "EMEKLI_SANDIGI_SIC_NO", bMetin},
    {"aEmekliSandigiAylik", "EMEKLI_SANDIGI_AYLIK_ALIY", bAliyor},
    {"aBagkurSicilNo", "BAGKUR_SIC_NO", bMetin},
    {"aBagkurAylik", "BAGKUR_AYLIK_ALIYOR", bAliyor},
    {"aDigerSandikAdi", "DIGER_SANDIK_ADI", bMetin},
    {"aDigerSandikSicilNo", "DIGER_SANDIK_SIC_NO", bMetin},
    {"aDigerSandikAylik", "DIGER_SANDIK_AYLIK_ALIYOR", bAliyor},
    {"aAsgariGecimIndirimi", "ASGARI_GECIM_INDIRIMI", bDegil},
    {"aAsgariGecim_Es", "ASGARI_GECIM_INDIRIMI_ES", bBayrak},
    {"aAsgariGecim_Cocuk", "ASGARI_GECIM_IND_COCUK", bBayrak},
    {"aNotlar", "NOTLAR", bNot},
    {"aKumulatifVergiMatrahiIlave", "OZEL_GIDER_OISY_GV_MATRAH", bTutar},
    {"aKumulatifNetUcreteIlave", "KUM_NET_UCRETE_ILAVE", bTutar},
    {"aVergiIndirimeKonuHarcama", "OZEL_GIDER_OIY_HARCAMA_TU", bTutar},
    {"aOncekiIsyeriVergiIadeTutari", "OZEL_GIDER_ON_ISYERI_IADE", bTutar},
};

// The list record's editors (the names are written whole by the records).
const TAlanBagi kListeBaglari[] = {
    {"aAdi", "ADI", bMetin},
    {"aSoyadi", "SOYADI", bMetin},
    {"aSSKSicilNo", "SSK_SICIL_NO", bMetin},
    {"aGirisTarihi", "ISE_GIRIS_TARIHI", bTarih},
    {"aCikisTarihi", "ISTEN_CIKIS_TARIHI", bTarih},
    {"aCinsiyeti", "CINSIYETI", bIndeks},
    {"aMeslegiGorevi", "GOREVI", bMetin},
    {"aVergiDairesi", "VERGI_DAIRESI", bListeMetni},
    {"aVDKod", "VERGI_DAIRESI_KODU", bVergiKodu},
    {"aVergiKimlikNo", "VERGI_KIMLIK_NO", bMetin},
    {"aTcKimlikNo", "TC_KIMLIK_NO", bMetin},
};

// Reads the number before the first "-" of a list entry, so "00000 - Sigortalı..." gives 0 and
// leading zeros do not matter. Text with no number there, an empty one included, gives -1.
int GirisKodu(const QString &metin)
{
    bool tamam = false;
    const int kod = metin.section(u'-', 0, 0).trimmed().toInt(&tamam);
    return tamam ? kod : -1;
}

// Finds the first entry with this code, or -1. As GirisKodu answers -1 for an entry without a
// number, a search for -1 lands on the first such entry if the list has one.
int KodIndeksi(const QComboBox *c, int kod)
{
    for (int i = 0; i < c->count(); ++i)
        if (GirisKodu(c->itemText(i)) == kod)
            return i;
    return -1;
}

// Turns an editor's content into the value of its column; Yaz is the way back and must be changed
// together with it. The type of the returned variant follows tur: Currency for amounts, QDate for
// dates, int for codes and positions.
QVariant Oku(QWidget *w, TBag tur)
{
    auto *satir = qobject_cast<QLineEdit *>(w);
    auto *liste = qobject_cast<QComboBox *>(w);
    switch (tur) {
    case bMetin:
        return satir->text();
    case bTarih: {
        // Stays a null date when the editor is empty or its text cannot be read, so callers test
        // isValid and need no error handling of their own.
        QDate d;
        try {
            d = static_cast<TvxDateEdit *>(w)->EditValue().toDate();
        } catch (const std::exception &) {
            // a malformed date is no date
        }
        return d;
    }
    case bTamsayi:
        return qobject_cast<QSpinBox *>(w)->value();
    case bSaatTutar:
        // The spin box holds whole hours, but the column holds an amount, so the number is wrapped
        // in a Currency. Yaz divides the raw value by the scale to get the hours back.
        return QVariant::fromValue(Currency::Tamsayi(qobject_cast<QSpinBox *>(w)->value()));
    case bTutar:
        return QVariant::fromValue(static_cast<TvxCurrencyEdit *>(w)->Tutar());
    case bBayrak:
        return qobject_cast<QCheckBox *>(w)->isChecked();
    case bDegil:
        // The box shows the opposite of what is stored: a ticked box writes false. The same turn
        // is made by hand where kartiDoldur and aSorgulaClick set this box directly.
        return !qobject_cast<QCheckBox *>(w)->isChecked();
    case bIndeks:
        return liste->currentIndex();
    case bKod:
        // With no entry chosen the text is not looked at, so -1 is returned even if an editable
        // list still shows something.
        return liste->currentIndex() < 0 ? -1 : GirisKodu(liste->currentText());
    case bNedenKodu:
        // Here "none" is stored as 0, so both a missing selection and an entry without a number
        // end up as 0 instead of -1.
        return liste->currentIndex() < 0 ? 0 : qMax(0, GirisKodu(liste->currentText()));
    case bListeMetni:
        return liste->currentText();
    case bAliyor:
        // Position 1 is the only one read as true; position 0 and an empty selection both give
        // false.
        return liste->currentIndex() == 1;
    case bGun:
        return satir->text().trimmed().toInt();
    case bNot:
        return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
    case bMuhtasar: {
        static const int degerler[] = {0, 14, 19};
        // The position is held within the table, so no selection (-1) reads as position 0 and
        // gives 0, position 1 gives 14, and position 2 or above gives 19.
        return degerler[qBound(0, liste->currentIndex(), 2)];
    }
    case bKanun: {
        const int i = liste->currentIndex();
        // The list can be typed into, and its index may still point to an entry after the text was
        // changed. The entry's code counts only while the text is exactly that entry's; otherwise
        // the typed text is read as a number, so typing 5510 gives 5510. Text that is no number
        // gives 0, which is why KayitBasla turns it away before saving.
        if (i >= 0 && liste->itemText(i) == liste->currentText())
            return GirisKodu(liste->itemText(i));
        return liste->currentText().trimmed().toInt();
    }
    case bVergiKodu:
        // Empty or unreadable text gives 0, and Yaz shows values below 1 as empty, so an office
        // without a code survives a save and a reload.
        return satir->text().trimmed().toInt();
    }
    return {};
}

// Puts a column value into its editor, the reverse of Oku. The editors send their change signals
// here just as when a user types, so a caller loading a whole record sets fDolduruluyor first.
void Yaz(QWidget *w, TBag tur, const QVariant &v)
{
    auto *satir = qobject_cast<QLineEdit *>(w);
    auto *liste = qobject_cast<QComboBox *>(w);
    switch (tur) {
    case bMetin:
        satir->setText(v.toString());
        break;
    case bTarih:
        static_cast<TvxDateEdit *>(w)->setDate(v.toDate());
        break;
    case bTamsayi:
        qobject_cast<QSpinBox *>(w)->setValue(v.toInt());
        break;
    case bSaatTutar:
        // Dividing the raw amount by the scale gives the hours; a fraction of an hour is dropped,
        // since the spin box holds whole numbers.
        qobject_cast<QSpinBox *>(w)->setValue(int(v.value<Currency>().Ham() / Currency::Olcek));
        break;
    case bTutar:
        static_cast<TvxCurrencyEdit *>(w)->setTutar(v.value<Currency>());
        break;
    case bBayrak:
        qobject_cast<QCheckBox *>(w)->setChecked(v.toBool());
        break;
    case bDegil:
        qobject_cast<QCheckBox *>(w)->setChecked(!v.toBool());
        break;
    case bIndeks: {
        bool tamam = false;
        // A stored -1 is kept as "nothing selected". A null value, or a position past the end such
        // as 7 in a list of five, goes to the first entry.
        const int i = v.toInt(&tamam);
        // an index that cannot be read selects the first entry
        liste->setCurrentIndex(tamam && i >= -1 && i < liste->count() ? i : 0);
        break;
    }
    case bKod:
    case bNedenKodu:
        // A null column clears the selection, and so does a code that no entry of the list
        // carries.
        liste->setCurrentIndex(v.isNull() ? -1 : KodIndeksi(liste, v.toInt()));
        break;
    case bListeMetni: {
        // Text not among the entries is kept as typed text in an editable list. A list that cannot
        // be edited has no place for it, so it is left with no selection.
        const int i = liste->findText(v.toString());
        if (i >= 0 || !liste->isEditable())
            liste->setCurrentIndex(i);
        else
            liste->setEditText(v.toString());
        break;
    }
    case bAliyor:
        liste->setCurrentIndex(v.toBool() ? 1 : 0);
        break;
    case bGun:
        satir->setText(v.toInt() > 0 ? QString::number(v.toInt()) : QString());
        break;
    case bNot:
        qobject_cast<QPlainTextEdit *>(w)->setPlainText(v.toString());
        break;
    case bMuhtasar:
        // The reverse of the position table in Oku: 14 goes to position 1, 19 to position 2, and
        // any other value, null included, to position 0.
        liste->setCurrentIndex(v.toInt() == 14 ? 1 : v.toInt() == 19 ? 2 : 0);
        break;
    case bKanun: {
        // 0 is an entry of its own ("00000 - Sigortalı Herhangi Bir Kanuna Tabi Değilse")
        if (v.isNull() || v.toInt() < 0) {
            // The index is cleared before the text, because setting the index of an editable list
            // rewrites its text as well.
            liste->setCurrentIndex(-1);
            liste->setEditText(QString());
            break;
        }
        // A law number that has an entry selects it. One without an entry is shown as a plain
        // number, written after the index is set to -1, since that step empties the text. Oku then
        // reads the number back from the text.
        const int i = KodIndeksi(liste, v.toInt());
        liste->setCurrentIndex(i);
        if (i < 0)
            liste->setEditText(QString::number(v.toInt()));
        break;
    }
    case bVergiKodu:
        // Pads the code with zeros to six digits, so 1234 is shown as 001234; 0, null and negative
        // values leave the editor empty.
        satir->setText(v.toInt() >= 1 ? u"%1"_s.arg(v.toInt(), 6, 10, QChar(u'0')) : QString());
        break;
    }
}

// The wage grid's type list and the days cell's default type follow the row's item.
QStringList SunulanTipler(int id)
{
    // The first type in each list is the row's default: both the days editor and
    // UcretSatiriniHesapla take value(0) when the type cell is empty. Changing the order therefore
    // changes what a row gets when days are typed without a type.
    if (id == 1)
        return {UcretTipiMetni(utAylik), UcretTipiMetni(utGunluk)};
    if (id == 2 || id == 6)
        return {UcretTipiMetni(utToplam), UcretTipiMetni(utCocukSayisi)};
    // Rows 3 to 5 know a single type, hourly, so days or hours typed there are counted as hours.
    if (id >= 3 && id <= 5)
        return {UcretTipiMetni(utSaatlik)};
    return {UcretTipiMetni(utAylik), UcretTipiMetni(utGunluk), UcretTipiMetni(utSaatlik)};
}

QString GunMetni(double g)
{
    if (g <= 0)
        return {};
    // Two decimals are written first so that there is always a point between the whole part and
    // the zeros being cut. Without it the pattern would turn "30" into "3".
    QString m = QString::number(g, 'f', 2).remove(QRegularExpression(u"\\.?0+$"_s));
    return m.replace(u'.', BicimAyarlari().OndalikAyraci);
}

// Gives the wage grid its cell editors: a list of the types allowed for the row in the type
// column, the standard editor elsewhere. It reads the hidden id cell and the type cell of the row
// without checking, so a row needs all its items before it can be edited.
class TUcretDelegesi : public QStyledItemDelegate
{
public:
    explicit TUcretDelegesi(QTableWidget *g) : QStyledItemDelegate(g), fGrid(g) {}
    QWidget *createEditor(QWidget *sahip, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const int id = fGrid->item(i.row(), TSGKPersonelBilgileri::usId)->text().toInt();
        if (i.column() == TSGKPersonelBilgileri::usTip) {
            auto *c = new QComboBox(sahip);
            c->addItems(SunulanTipler(id));
            return c;
        }
        // Opening the days editor on a row without a type writes the default type at once, so the
        // count about to be typed already has a meaning. The item handler of the grid ignores the
        // type column, so no calculation starts from this.
        if (i.column() == TSGKPersonelBilgileri::usGun &&
            fGrid->item(i.row(), TSGKPersonelBilgileri::usTip)->text().isEmpty())
            fGrid->item(i.row(), TSGKPersonelBilgileri::usTip)->setText(SunulanTipler(id).value(0));
        return QStyledItemDelegate::createEditor(sahip, o, i);
    }
    void setEditorData(QWidget *e, const QModelIndex &i) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(e))
            c->setCurrentText(i.data().toString());
        else
            QStyledItemDelegate::setEditorData(e, i);
    }
    void setModelData(QWidget *e, QAbstractItemModel *m, const QModelIndex &i) const override
    {
        if (auto *c = qobject_cast<QComboBox *>(e))
            m->setData(i, c->currentText());
        else
            QStyledItemDelegate::setModelData(e, m, i);
    }

private:
    QTableWidget *fGrid;
};

// The role under which a grid cell keeps its exact value beside the displayed text. Loading,
// calculating and saving use this value; the text of an amount is formatted for display and may
// carry a currency sign.
constexpr int kDeger = Qt::UserRole;

} // namespace

// Builds the card in an order that matters: the form is set up before any editor is used, handlers
// are connected before data arrives, and the wage rows are created before the card is cleared and
// a person is loaded.
TSGKPersonelBilgileri::TSGKPersonelBilgileri(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TSGKPersonelBilgileri>())
{
    setObjectName(u"SGKPersonelBilgileri"_s);
    VelnaForm1 = new TVelnaForm(this);
    VelnaForm1->setObjectName(u"VelnaForm1"_s);
    VelnaForm1->setFormBasligi(u"PERSONEL KARTI"_s);
    VelnaForm1->setFormTipi(tftCalismaEkrani);
    VelnaForm1->setKayitGunluguIslemCinsi(u"Personel Kartı"_s);
    ui->setupUi(this);
    grUcretler = ui->grUcretler;

    // the tabs are hidden: the eight buttons show the pages
    ui->Sayfalar->tabBar()->hide();
    // The position in this list is the page number, so the buttons must stand in the order of the
    // pages in the form.
    fSayfaDugmeleri = {ui->btnGenelBilgiler,  ui->btnUcretler, ui->btnEksikGun,     ui->btnIndirimler,
                       ui->btnKurumBilgileri, ui->btnKimlik,   ui->btnOncekiIsyeri, ui->btnDigerTanimlar};
    for (int i = 0; i < fSayfaDugmeleri.size(); ++i)
        connect(fSayfaDugmeleri[i], &QAbstractButton::clicked, this, [this, i] { ui->Sayfalar->setCurrentIndex(i); });
    // Pages are also changed from code, for example by SayfaGoster after a failed check, so the
    // button follows the page and not only the click.
    connect(ui->Sayfalar, &QTabWidget::currentChanged, this,
            [this](int i) { fSayfaDugmeleri.value(i, ui->btnGenelBilgiler)->setChecked(true); });
    // The signal above comes only when the page changes, so the button of the first page is
    // checked by hand at the start.
    ui->btnGenelBilgiler->setChecked(true);

    // the code lists
    const auto doldur = [](QComboBox *c, const QStringList &l) {
        c->clear();
        c->addItems(l);
    };
    QStringList l;
    SgkBelgeTurleriniDoldur(l, 0);
    doldur(ui->aPersonelTuru, l);
    SgkKanunNolariniDoldur(l);
    doldur(ui->aKanunNo, l);
    EksikGunNedenleriniDoldur(l);
    doldur(ui->aEksikGunCalismaNedeni, l);
    IstenCikisNedenleriniDoldur(l);
    doldur(ui->aCikisNedeni, l);
    FesihNedenleriniDoldur(l);
    doldur(ui->aBolgeCalismaCikisNedeni, l);
    SgkGorevKodlariniDoldur(l);
    doldur(ui->aBolgeCalismaGorevKodu, l);
    ui->lbl16->setStyleSheet(u"color: red; font-weight: bold; border: 1px solid red;"_s);

    // the copies on the identity page
    connect(ui->aAdi, &QLineEdit::textChanged, ui->aKimlikAdi, &QLineEdit::setText);
    connect(ui->aSoyadi, &QLineEdit::textChanged, ui->aKimlikSoyadi, &QLineEdit::setText);
    connect(ui->aTcKimlikNo, &QLineEdit::textChanged, ui->lblTCKimlik, &QLabel::setText);
    // The identity page shows its own copy of the birth date, and the under-16 warning follows
    // while the date is typed. Text that is not yet a date is read by Oku as a null date, which
    // empties the copy and hides the warning.
    connect(ui->aDogumTarihi, &QLineEdit::textChanged, this, [this] {
        ui->aKimlikDogumTarihi->setDate(Oku(ui->aDogumTarihi, bTarih).toDate());
        YasUyarisiniGoster();
    });
    connect(ui->aMedeniHali, &QComboBox::currentTextChanged, ui->aMedeniHaliLabel, &QLabel::setText);
    // The weekly hours are shown from the third contract type on (index 2 and up). KartiTemizle
    // hides them itself, because setting index 0 sends no signal if it was 0 already.
    connect(ui->aSozlesmeTuru, &QComboBox::currentIndexChanged, this, [this](int i) {
        ui->aSozlesmeHaftalikCalisma->setVisible(i > 1);
        ui->l_aSozlesmeHaftalikCalisma->setVisible(i > 1);
    });
    // the leave reason holds what its three columns do
    connect(ui->aUcretsizIzinKullanimNedeni, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = ui->aUcretsizIzinKullanimNedeni->toPlainText();
        // Setting the shortened text sends textChanged again; the second call finds 759 characters
        // and stops there. The limit must match what IzinNedeniBol can spread over the three
        // columns.
        if (t.size() > 759)
            ui->aUcretsizIzinKullanimNedeni->setPlainText(t.left(759));
    });
    for (const TEksikGunSatiri &s : EksikGunSatirlari())
        for (const char *ad : {s.BuDonemEditoru, s.SonrakiEditoru}) {
            auto *e = Editor<QLineEdit>(ad);
            e->setValidator(new QIntValidator(0, 999, e));
            // The totals follow a change whether it is typed or loaded, as they are not stored.
            // The reason is worked out only for typed days: during loading it would replace the
            // reason stored in the record.
            connect(e, &QLineEdit::textChanged, this, [this] {
                EksikGunToplamlariniHesapla();
                if (!fDolduruluyor)
                    EksikGunNedeniniBelirle();
            });
        }
    connect(ui->aSorgula, &QPushButton::clicked, this, &TSGKPersonelBilgileri::aSorgulaClick);
    connect(ui->aMeslekKoduSec, &QPushButton::clicked, this, &TSGKPersonelBilgileri::aMeslekKoduSecClick);
    connect(ui->aResimSec, &QPushButton::clicked, this, [this] { FotografSec(ui->aResim, fFotograf); });
    connect(ui->aImzaSec, &QPushButton::clicked, this, [this] { FotografSec(ui->aImza, fImza); });
    connect(ui->aResimKaldir, &QPushButton::clicked, this, [this] { FotografTemizle(ui->aResim, fFotograf); });
    connect(ui->aImzaKaldir, &QPushButton::clicked, this, [this] { FotografTemizle(ui->aImza, fImza); });
    // Choosing an office also overwrites its code. When a record is loaded, the office is
    // therefore written before the code, so that the stored code is the one that stays. Text
    // outside the list has no entry data and leaves the code as it is.
    connect(ui->aVergiDairesi, &QComboBox::currentIndexChanged, this, [this] {
        // a tax office of the list carries its code
        const QVariant kod = ui->aVergiDairesi->currentData();
        if (kod.isValid())
            Yaz(ui->aVDKod, bVergiKodu, kod);
    });

    // the wage grid
    grUcretler->setColumnCount(usSutunSayisi);
    grUcretler->setHorizontalHeaderLabels({u"ÜCRET ADI"_s,
                                           u"ÜCRET TİPİ"_s,
                                           u"GÜN / SAAT"_s,
                                           u"BİRİM ÜCRET"_s,
                                           u"ASIL ÜCRET"_s,
                                           u"AÇIKLAMA"_s,
                                           {},
                                           {},
                                           {},
                                           {},
                                           {}});
    // The hidden columns are working data of the row: the id it is found by, the sort key, the
    // mark of a main wage, the exemption and the amount above it.
    for (int c : {usMuafiyet, usMuafiyetiAsan, usId, usAsilMi, usSiralama})
        grUcretler->setColumnHidden(c, true);
    grUcretler->verticalHeader()->hide();
    grUcretler->horizontalHeader()->setSectionResizeMode(usAciklama, QHeaderView::Stretch);
    grUcretler->setItemDelegate(new TUcretDelegesi(grUcretler));
    connect(grUcretler, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *i) {
        // UcretSatiriniHesapla writes into the same cells that start it. The flag it sets ends the
        // chain here; without it each calculation would call the next.
        if (fDolduruluyor || (i->column() != usGun && i->column() != usBirim))
            return;
        UcretSatiriniHesapla(i->row());
    });

    TIslemler *is = VelnaForm1->Islemler();
    is->Yeni->OnGerceklestir = [this] { YeniPersonelHazirla(); };
    is->Yeni->OnSonlandir = [this] {
        ui->Sayfalar->setCurrentIndex(0);
        // The identity number gets the focus on a new card, since aSorgulaClick can fill much of
        // the card from it.
        KontroleOdaklan(ui->aTcKimlikNo);
    };
    is->Kayit->setAciklama(u"Kayıt Yapılıyor..."_s);
    is->Kayit->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    // KayitBasla also sets DonemBuDonem, KayitBolumleri and SonrakiAylariDuzelt, which
    // KayitGerceklestir reads, so saving must not be run without this start step.
    is->Kayit->OnBasla = [this](bool &onay) { onay = KayitBasla(); };
    is->Kayit->OnGerceklestir = [this] { KayitGerceklestir(); };

    Islem_DonemSil = new TOzelIslem(this);
    Islem_DonemSil->setObjectName(u"Islem_DonemSil"_s);
    Islem_DonemSil->setAciklama(u"Personel Dönemi Siliniyor..."_s);
    Islem_PersonelSil = new TOzelIslem(this);
    Islem_PersonelSil->setObjectName(u"Islem_PersonelSil"_s);
    Islem_PersonelSil->setAciklama(u"Personel Tamamen Siliniyor..."_s);
    // Sets up both delete commands alike; tumu is captured by value and carries the choice between
    // the whole person and the working period into the question and into the deletion.
    const auto silme = [this](TOzelIslem *islem, const char *aksiyon, const QString &baslik, bool tumu) {
        islem->Ozellikler = IslemOzelligi(ioDurum) | IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
        islem->KayitGunlugu.Operasyon = kgiSilme;
        islem->OnBasla = [this, tumu](bool &onay) { onay = silmeBasla(tumu); };
        islem->OnGerceklestir = [this, tumu] { sil(tumu); };
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(aksiyon));
        a->setProperty(AksiyonKategorisi, u"Sil"_s);
        // The action only starts the command. The question to the user is asked in silmeBasla, so
        // it also appears when the command is started in some other way.
        connect(a, &QAction::triggered, islem, [islem] { islem->Baslat(); });
        islem->Aksiyon = a;
        addAction(a);
    };
    silme(Islem_DonemSil, "actPersonelDonemSil", u"Personel Dönem Sil"_s, false);
    silme(Islem_PersonelSil, "actPersonelSil", u"Personel Sil"_s, true);

    // the person's other work: each starts the main window's command of that screen
    const std::pair<const char *, const char *> komutlar[] = {
        {"Islem_IseGiris", "actPersonel_IseGirisBildirimi"},
        {"Islem_IstenAyrilma", "actPersonel_IstenAyrilmaBildirimi"},
        {"Islem_AileBilgileri", "actPersonel_PersonelAileBilgileri"},
        {"Islem_IsSozlesmesi", "actPersonel_IsSozlesmesi"},
        {"Islem_KidemIhbar", "actPersonel_KidemIhbarTazminati"},
        {"Islem_HesapPusulasi", "actPersonel_HesapPusulasi"},
        {"Islem_Ibraname", "actPersonel_Ibraname"},
    };
    for (const auto &[ad, komut] : komutlar) {
        auto *islem = new TOzelIslem(this);
        islem->setObjectName(QString::fromLatin1(ad));
        islem->AksiyonGizle = true;
        // The command is looked up by its name when it is used, not here, so it may be created
        // after this card. A command that is missing or disabled at that moment does nothing.
        const QString komutAdi = QString::fromLatin1(komut);
        islem->OnGerceklestir = [komutAdi] {
            if (QAction *a = GlobalVelnaProje ? GlobalVelnaProje->AksiyonBul(komutAdi) : nullptr; a && a->isEnabled())
                a->trigger();
        };
    }

    // A change of firm drops the person on the card, as the id belonged to the firm left behind.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] { YeniPersonelHazirla(); };
    VelnaForm1->Olaylar()->OnDonemDegisti = [this] {
        // Without this test a change of period would call Liste with no person, which clears the
        // card and loses the entries of a new employee not saved yet.
        if (Firma.PersonelID > 0)
            Liste();
    };
    VelnaForm1->Olaylar()->OnPersonelDegisti = [this] { Liste(); };

    // The rows come first: clearing works on existing rows, and loading skips a wage whose id has
    // no row.
    UcretTanimlariniYukle();
    KartiTemizle();
    if (Firma.PersonelID > 0)
        Liste();
}

TSGKPersonelBilgileri::~TSGKPersonelBilgileri() = default;

void TSGKPersonelBilgileri::showEvent(QShowEvent *e)
{
    TPelorinForm::showEvent(e);
    // Wage definitions may have changed while the card was hidden. Reading them again updates
    // names and exemptions but leaves the type, days and unit wage typed in the rows.
    UcretTanimlariniYukle();
}

// Opens the page with this title. The "&" of a keyboard shortcut is removed from the tab text
// before comparing, and a title that matches no page leaves the current one open.
void TSGKPersonelBilgileri::SayfaGoster(const QString &baslik)
{
    for (int i = 0; i < ui->Sayfalar->count(); ++i)
        if (ui->Sayfalar->tabText(i).remove(u'&') == baslik) {
            ui->Sayfalar->setCurrentIndex(i);
            return;
        }
}

// Brings the card to the state of a new employee: first every editor on the pages is emptied by
// its class, then the editors whose starting value is not empty are set. An editor added to the
// form is emptied without further work, but its default has to be added below.
void TSGKPersonelBilgileri::KartiTemizle()
{
    fDolduruluyor = true;
    // A line edit directly inside a combo box is left out, as the combo box loop below sets its
    // text.
    for (QLineEdit *e : ui->Sayfalar->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    for (QPlainTextEdit *e : ui->Sayfalar->findChildren<QPlainTextEdit *>())
        e->clear();
    for (QCheckBox *e : ui->Sayfalar->findChildren<QCheckBox *>())
        e->setChecked(false);
    // This follows the line edit loop, because that loop also empties the text field inside each
    // spin box and setting the value writes the 0 back.
    for (QSpinBox *e : ui->Sayfalar->findChildren<QSpinBox *>())
        e->setValue(0);
    for (QComboBox *c : ui->Sayfalar->findChildren<QComboBox *>()) {
        c->setCurrentIndex(0);
        if (c->isEditable())
            c->setEditText(c->currentText());
    }
    for (auto *t : ui->Sayfalar->findChildren<TvxCurrencyEdit *>())
        t->setTutar(Currency());
    ui->aKanunNo->setCurrentIndex(0);
    // The duty code starts at the last entry of its list, unlike the other lists; an empty list
    // gives -1, no selection.
    ui->aBolgeCalismaGorevKodu->setCurrentIndex(ui->aBolgeCalismaGorevKodu->count() - 1);
    // The entry date of a new employee starts as tomorrow, counted from the computer's date and
    // not from the working period.
    ui->aGirisTarihi->setDate(QDate::currentDate().addDays(1));
    ui->aCikisTarihi->setDate(QDate());
    ui->aCinsiyeti->setCurrentIndex(0);
    ui->aMedeniHali->setCurrentIndex(0);
    // Takes the second entry, or the first if the list has only one; an empty list gives -1.
    ui->aPersonelTuru->setCurrentIndex(qMin(1, ui->aPersonelTuru->count() - 1));
    ui->aSecenekler->setCurrentIndex(-1);
    ui->aSozlesmeTuru->setCurrentIndex(0);
    ui->aSozlesmeHaftalikCalisma->setVisible(false);
    ui->l_aSozlesmeHaftalikCalisma->setVisible(false);
    ui->aKimlikDini->setText(u"İslam"_s);
    ui->aKimlikUyrugu->setText(u"T.C."_s);
    ui->aOgrenimDurumu->setCurrentIndex(0);
    for (const char *ad : {"aKesAdi1", "aKesAdi2", "aKesAdi3", "aKesAdi4", "aKesAdi5"}) {
        Editor<QComboBox>(ad)->setCurrentIndex(-1);
        Editor<QComboBox>(ad)->setEditText(QString());
    }
    FotografTemizle(ui->aResim, fFotograf);
    FotografTemizle(ui->aImza, fImza);
    // The exemption column is left alone, because it belongs to the wage definition and not to the
    // person. Text and stored value are cleared together, otherwise an empty looking cell would
    // still be saved with its old amount.
    for (int r = 0; r < grUcretler->rowCount(); ++r)
        for (int c : {usTip, usGun, usBirim, usAsil, usMuafiyetiAsan}) {
            grUcretler->item(r, c)->setText(QString());
            grUcretler->item(r, c)->setData(kDeger, QVariant());
        }
    fDolduruluyor = false;
    ui->lbl16->hide();
}

// Clears the card and makes "no saved person" (-1) the current one. If a hook is installed, it
// takes over the change of person, and Firma is not touched here.
void TSGKPersonelBilgileri::YeniPersonelHazirla()
{
    KartiTemizle();
    if (PersonelKartiServisleri().PersonelAyarlaKancasi) {
        PersonelKartiServisleri().PersonelAyarlaKancasi(-1);
        return;
    }
    const int onceki = Firma.PersonelID;
    Firma.PersonelID = -1;
    Firma.PersonelAdi.clear();
    // The other screens are told only if the id really changed, so a second call on an empty card
    // sends nothing.
    if (onceki != -1 && GlobalVelnaProje)
        GlobalVelnaProje->PersonelDegisti();
}

// Fills the card from three records: the period record first, then k.Ocak for the tax relief
// fields, then the list record for the editors the period record does not fill. An empty record
// leaves its editors as KartiTemizle set them, apart from the relief fields, which get their own
// defaults.
void TSGKPersonelBilgileri::kartiDoldur(const TPersonelKarti &k)
{
    fDolduruluyor = true;
    if (!k.Donem.isEmpty()) {
        for (const TAlanBagi &b : kDonemBaglari) {
            const QString alan = QString::fromLatin1(b.Alan);
            // These columns are taken from k.Ocak further down. The comparison is by prefix:
            // OZEL_GIDER_OISY_GV_MATRAH does not begin with OZEL_GIDER_OIY and is still read from
            // the period record.
            if (alan.startsWith(u"OZEL_GIDER_OIY"_s) || alan == u"OZEL_GIDER_ON_ISYERI_IADE"_s)
                continue;
            // The relief boxes are taken from the period only if it says they were recorded there;
            // otherwise k.Ocak or the defaults below decide.
            if (alan.startsWith(u"ASGARI_GECIM"_s) && !k.Donem.value(u"ASGARI_GECIM_IND_KAYITLI"_s).toBool())
                continue;
            Yaz(findChild<QWidget *>(QString::fromLatin1(b.Editor)), b.Tur, k.Donem.value(alan));
        }
        for (const TEksikGunSatiri &s : EksikGunSatirlari()) {
            Yaz(Editor<QWidget>(s.BuDonemEditoru), bGun, k.Donem.value(QString::fromLatin1(s.BuDonemAlani)));
            Yaz(Editor<QWidget>(s.SonrakiEditoru), bGun, k.Donem.value(QString::fromLatin1(s.SonrakiAlani)));
        }
        // Joins the three parts in the order in which donemKaydi stores them; a missing part adds
        // nothing.
        ui->aUcretsizIzinKullanimNedeni->setPlainText(k.Donem.value(u"IZIN_NEDENI_1"_s).toString() +
                                                      k.Donem.value(u"IZIN_NEDENI_2"_s).toString() +
                                                      k.Donem.value(u"IZIN_NEDENI_3"_s).toString());
    }
    const bool agiKayitli = !k.Donem.isEmpty() && k.Donem.value(u"ASGARI_GECIM_IND_KAYITLI"_s).toBool();
    if (k.Ocak.isEmpty()) {
        for (auto *t :
             {ui->aKumulatifVergiMatrahiIlave, ui->aVergiIndirimeKonuHarcama, ui->aOncekiIsyeriVergiIadeTutari})
            t->setTutar(Currency());
        // Values recorded in the period were already written above and must not be replaced by
        // these defaults.
        if (!agiKayitli) {
            ui->aAsgariGecimIndirimi->setChecked(true);
            ui->aAsgariGecim_Es->setChecked(false);
            ui->aAsgariGecim_Cocuk->setChecked(false);
        }
    } else {
        ui->aVergiIndirimeKonuHarcama->setTutar(k.Ocak.value(u"OZEL_GIDER_OIY_HARCAMA_TU"_s).value<Currency>());
        ui->aOncekiIsyeriVergiIadeTutari->setTutar(k.Ocak.value(u"OZEL_GIDER_ON_ISYERI_IADE"_s).value<Currency>());
        if (!agiKayitli) {
            // The column is stored negated, so it is turned here as bDegil does in Yaz: a stored
            // false ticks the box.
            ui->aAsgariGecimIndirimi->setChecked(!k.Ocak.value(u"ASGARI_GECIM_INDIRIMI"_s).toBool());
            ui->aAsgariGecim_Es->setChecked(k.Ocak.value(u"ASGARI_GECIM_INDIRIMI_ES"_s).toBool());
            ui->aAsgariGecim_Cocuk->setChecked(k.Ocak.value(u"ASGARI_GECIM_IND_COCUK"_s).toBool());
        }
    }
    if (!k.Liste.isEmpty()) {
        // Only seven editors are taken from the list record. The entry and exit dates, the job and
        // the identity number also have columns in the period record, and the values of the period
        // on screen are the ones to show.
        for (const char *ad :
             {"aAdi", "aSoyadi", "aSSKSicilNo", "aCinsiyeti", "aVergiDairesi", "aVDKod", "aVergiKimlikNo"})
            for (const TAlanBagi &b : kListeBaglari)
                if (qstrcmp(b.Editor, ad) == 0)
                    Yaz(Editor<QWidget>(ad), b.Tur, k.Liste.value(QString::fromLatin1(b.Alan)));
        fFotograf = k.Liste.value(u"FOTOGRAF"_s).toString().trimmed();
        fImza = k.Liste.value(u"IMZA"_s).toString().trimmed();
        FotografYukle(ui->aResim, fFotograf);
        FotografYukle(ui->aImza, fImza);
    }
    fDolduruluyor = false;
    EksikGunToplamlariniHesapla();
}

// Reads the current person again for the working period, dropping whatever was typed and not
// saved. Clearing comes first, so nothing of the previous person stays in fields the new records
// do not fill; with no person chosen the card simply stays blank.
void TSGKPersonelBilgileri::Liste()
{
    KartiTemizle();
    if (Firma.PersonelID <= 0)
        return;
    const TPersonelKarti k = KartiOku(GecerliCalismaBaglami(), Firma.PersonelID, Firma.Donem1);
    kartiDoldur(k);
    PersonelUcretleriniYukle(k.Ucretler);
    YasUyarisiniGoster();
}

// Adds the days of this period and of the next for each row: 12 and 3 show 15, an empty editor
// counts as 0, and a total of 0 is shown as empty.
void TSGKPersonelBilgileri::EksikGunToplamlariniHesapla()
{
    for (const TEksikGunSatiri &s : EksikGunSatirlari()) {
        const int t =
            Editor<QLineEdit>(s.BuDonemEditoru)->text().toInt() + Editor<QLineEdit>(s.SonrakiEditoru)->text().toInt();
        Editor<QLineEdit>(s.ToplamEditoru)->setText(t > 0 ? QString::number(t) : QString());
    }
}

// Works out the reason from this period's days alone, passed on in the order of EksikGunSatirlari;
// the days of the next period have no part in it. No reason, or a code missing from the list,
// selects the first entry.
void TSGKPersonelBilgileri::EksikGunNedeniniBelirle()
{
    QList<int> gunler;
    for (const TEksikGunSatiri &s : EksikGunSatirlari())
        gunler << Editor<QLineEdit>(s.BuDonemEditoru)->text().toInt();
    const int neden = EksikGunNedeni(gunler);
    ui->aEksikGunCalismaNedeni->setCurrentIndex(neden > 0 ? qMax(0, KodIndeksi(ui->aEksikGunCalismaNedeni, neden)) : 0);
}

void TSGKPersonelBilgileri::YasUyarisiniGoster()
{
    const QDate d = Oku(ui->aDogumTarihi, bTarih).toDate();
    // The age is judged against the working period and not today's date, so the same person may
    // show the warning in one period and not in another.
    ui->lbl16->setVisible(d.isValid() && Kucuk16Mi(d, Firma.Donem1));
}

void TSGKPersonelBilgileri::aMeslekKoduSecClick()
{
    TSgkMeslekKoduSec_Sanal *f = TSgkMeslekKoduSec_Sanal::MeslekKoduSecFormunuAl();
    // When the dialog is left without a choice, the code and job already on the card stay.
    if (!f->Execute())
        return;
    ui->aMeslekKodu->setText(f->MeslekKodu);
    ui->aMeslegiGorevi->setText(f->MeslekAdi);
}

// Fills the card by identity number from the program's own records if the person is found there,
// and otherwise from the identity query. In both cases Firma.PersonelID is not changed, so a
// following save still belongs to the person on the card, or creates a new one.
void TSGKPersonelBilgileri::aSorgulaClick()
{
    const QString no = ui->aTcKimlikNo->text().trimmed();
    if (no.isEmpty())
        return;
    // only the firms the user may see, of the working year
    QStringList firmalar;
    {
        std::unique_ptr<TSorguCalistir> r = FirmaListesiniAc(Firma.Yil, 0);
        for (r->First(); !r->Eof(); r->Next()) {
            const QString kod = r->FieldByName(u"FIRMA_KODU"_s).toString().trimmed();
            // The list may hold several rows for one firm; each code is passed on once.
            if (!kod.isEmpty() && !firmalar.contains(kod))
                firmalar << kod;
        }
    }
    const auto bulunan = KimlikNoIleBul(GecerliCalismaBaglami(), no, firmalar);
    if (!bulunan) {
        TTCKimlikBilgisi b;
        KimlikNoSorgula(no, true, b);
        // A failed query leaves everything already typed in place; only a successful one
        // overwrites the editors below.
        if (!b.Basarili)
            return;
        ui->aAdi->setText(b.Adi);
        ui->aSoyadi->setText(b.Soyadi);
        ui->aKimlikBabaAdi->setText(b.BabaAdi);
        // The office goes in before its code, because choosing an office of the list writes that
        // office's code too.
        Yaz(ui->aVergiDairesi, bListeMetni, b.VergiDairesiAdi);
        Yaz(ui->aVDKod, bVergiKodu, b.VergiDairesiKodu.trimmed().toInt());
        const TAdres &a = b.IkametgahAdresi;
        ui->aIkametgahMahalle->setText(a.MahalleSemt);
        ui->aIkametgahCaddeSokak->setText(a.CaddeSokak);
        ui->aIkametgahKapiNo->setText(a.KapiNo);
        ui->aIkametgahDaireNo->setText(a.DaireNo);
        ui->aIkametgahIlce->setText(a.Ilce);
        ui->aIkametgahIl->setText(a.Il);
        ui->aIkametgahPostaKodu->setText(a.PostaKodu);
        return;
    }
    // Only the list and period records are copied. The wages, the pictures and the missing days of
    // the person found are not carried over to this card.
    TPersonelKarti k;
    k.Liste = bulunan->Liste;
    k.Donem = bulunan->Donem;
    fDolduruluyor = true;
    for (const TAlanBagi &b : kListeBaglari)
        if (k.Liste.contains(QString::fromLatin1(b.Alan)))
            Yaz(Editor<QWidget>(b.Editor), b.Tur, k.Liste.value(QString::fromLatin1(b.Alan)));
    const bool agi = k.Donem.value(u"ASGARI_GECIM_IND_KAYITLI"_s).toBool();
    for (const TAlanBagi &b : kDonemBaglari) {
        const QString alan = QString::fromLatin1(b.Alan);
        if (!k.Donem.contains(alan) || (alan.startsWith(u"ASGARI_GECIM"_s)))
            continue;
        Yaz(Editor<QWidget>(b.Editor), b.Tur, k.Donem.value(alan));
    }
    // The relief boxes need the recorded mark. Without it all three are unticked, and because the
    // first column is negated, the mark must be tested before the turn: a missing value alone
    // would tick the box.
    ui->aAsgariGecimIndirimi->setChecked(agi && !k.Donem.value(u"ASGARI_GECIM_INDIRIMI"_s).toBool());
    ui->aAsgariGecim_Es->setChecked(agi && k.Donem.value(u"ASGARI_GECIM_INDIRIMI_ES"_s).toBool());
    ui->aAsgariGecim_Cocuk->setChecked(agi && k.Donem.value(u"ASGARI_GECIM_IND_COCUK"_s).toBool());
    fDolduruluyor = false;
}

// ---- the wage grid ----

void TSGKPersonelBilgileri::UcretTanimlariniYukle()
{
    // Matches the wage definitions to the grid rows by id, so it can run again at any time: a
    // known row gets its name, note and exemption renewed, a new one is added. Rows are not
    // removed here.
    const QList<TKartUcretTanimi> tanimlar = KartUcretTanimlari(GecerliCalismaBaglami());
    fDolduruluyor = true;
    const int yil = Firma.Yil;
    for (const TKartUcretTanimi &t : tanimlar) {
        int r = UcretSatiriniBul(t.Id);
        if (r < 0) {
            r = grUcretler->rowCount();
            grUcretler->insertRow(r);
            // Every cell gets an item, hidden columns too, since the rest of the code uses item(r,
            // c) without a null test. Of these only type, days and unit wage may be edited.
            for (int c = 0; c < usSutunSayisi; ++c) {
                auto *i = new QTableWidgetItem();
                if (c != usTip && c != usGun && c != usBirim)
                    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
                grUcretler->setItem(r, c, i);
            }
            // the overtime items' unit wage comes from the main wage
            if (t.Id >= 3 && t.Id <= 5)
                grUcretler->item(r, usBirim)->setFlags(grUcretler->item(r, usBirim)->flags() & ~Qt::ItemIsEditable);
        }
        grUcretler->item(r, usId)->setText(QString::number(t.Id));
        grUcretler->item(r, usAd)->setText(t.Ad);
        grUcretler->item(r, usAsilMi)->setText(t.Asil ? u"1"_s : u"0"_s);
        grUcretler->item(r, usMuafiyet)->setData(kDeger, QVariant::fromValue(t.Muafiyet));
        grUcretler->item(r, usAciklama)->setText(t.Aciklama);
        // Builds a key that sorts as text. Row 1 gets "000001" and rows 3, 4 and 5 get "000002",
        // "000003" and "000004", so they stand on top in this order; the others sort by name, and
        // names starting with a letter come after the digits.
        grUcretler->item(r, usSiralama)
            ->setText(t.Id == 1 ? u"000001"_s + t.Ad
                                : (t.Id >= 3 && t.Id <= 5 ? u"%1"_s.arg(t.Id - 1, 6, 10, QChar(u'0')) + t.Ad : t.Ad));
        if (t.Id == 1 || (t.Id >= 3 && t.Id <= 5)) {
            QFont f = grUcretler->item(r, t.Id == 1 ? usAsil : usGun)->font();
            f.setBold(true);
            grUcretler->item(r, t.Id == 1 ? usAsil : usGun)->setFont(f);
            grUcretler->item(r, t.Id == 1 ? usAsil : usGun)->setForeground(Qt::darkGreen);
        }
        // The exemption may just have changed, so the amount above it is taken again from the
        // stored wage of the row.
        const Currency asil = grUcretler->item(r, usAsil)->data(kDeger).value<Currency>();
        const Currency asan = asil - t.Muafiyet;
        grUcretler->item(r, usMuafiyetiAsan)->setData(kDeger, QVariant::fromValue(asan));
    }
    // Sorting moves rows, so a row number from before this call is no longer valid. Other methods
    // find their row by id for this reason.
    grUcretler->sortItems(usSiralama);
    fDolduruluyor = false;
    Q_UNUSED(yil)
}

int TSGKPersonelBilgileri::UcretSatiriniBul(int ucretId) const
{
    for (int r = 0; r < grUcretler->rowCount(); ++r)
        if (grUcretler->item(r, usId)->text().toInt() == ucretId)
            return r;
    return -1;
}

namespace {
// Writes an amount both as exact value and as text, so the two cannot drift apart. An empty text
// gets no currency sign. Each write reports a changed item, so callers hold fDolduruluyor
// meanwhile.
void TutarYaz(QTableWidgetItem *i, Currency t, int yil, bool simge)
{
    i->setData(kDeger, QVariant::fromValue(t));
    const QString m = ParaMetni(t, yil, {true, true});
    i->setText(m.isEmpty() || !simge ? m : m + u" ₺"_s);
}
} // namespace

// Puts the person's stored wages into the rows made from the definitions; a wage whose definition
// has no row is skipped. Rows without a stored wage keep the blank state left by KartiTemizle.
void TSGKPersonelBilgileri::PersonelUcretleriniYukle(const QList<TKartUcreti> &satirlar)
{
    fDolduruluyor = true;
    const int yil = Firma.Yil;
    for (const TKartUcreti &u : satirlar) {
        const int r = UcretSatiriniBul(u.UcretId);
        if (r < 0)
            continue;
        // A monthly wage has no day count, so a stored count is shown as none. If its unit wage is
        // zero as well, the whole row stays blank.
        const double gun = u.Tip == utAylik ? 0 : u.Gun;
        if (u.Tip == utAylik && u.Birim == Currency() && gun == 0)
            continue;
        // The type is shown only beside a unit wage or a count; a row with neither looks unused.
        grUcretler->item(r, usTip)->setText(u.Birim != Currency() || gun != 0 ? UcretTipiMetni(u.Tip) : QString());
        grUcretler->item(r, usGun)->setData(kDeger, gun);
        grUcretler->item(r, usGun)->setText(GunMetni(gun));
        TutarYaz(grUcretler->item(r, usBirim), u.Birim, yil, true);
        const Currency asil = YuklenenSatirTutari(gun, u.Birim, yil);
        TutarYaz(grUcretler->item(r, usAsil), asil, yil, false);
        // The part above the exemption does not go below zero: with a wage of 1000 and an
        // exemption of 1500 it is 0, not -500.
        Currency asan = ParaYuvarla(asil - grUcretler->item(r, usMuafiyet)->data(kDeger).value<Currency>(), yil);
        grUcretler->item(r, usMuafiyetiAsan)
            ->setData(kDeger, QVariant::fromValue(asan < Currency() ? Currency() : asan));
    }
    fDolduruluyor = false;
}

// Recalculates one row after days or unit wage were typed: reads both texts, fixes the type,
// writes the cleaned values back and derives the amount. The flag is held throughout, since these
// writes would otherwise start the method again.
void TSGKPersonelBilgileri::UcretSatiriniHesapla(int r)
{
    fDolduruluyor = true;
    const int yil = Firma.Yil;
    QTableWidgetItem *gunH = grUcretler->item(r, usGun), *birimH = grUcretler->item(r, usBirim);
    // what was typed becomes the cell's value
    bool tamam = false;
    double gun = gunH->text().trimmed().replace(BicimAyarlari().OndalikAyraci, u'.').toDouble(&tamam);
    if (!tamam)
        gun = 0;
    Currency birim;
    // The currency sign that TutarYaz adds has to go before reading. If the text is still no
    // amount, the last valid value of the cell returns, so a typing mistake does not wipe the
    // wage.
    QString bm = birimH->text();
    bm.remove(u"₺"_s);
    if (!ParaMetniOku(bm.trimmed(), birim))
        birim = birimH->data(kDeger).value<Currency>();
    // days typed without a type take the row's default type, as opening the days editor gives it
    if (grUcretler->item(r, usTip)->text().isEmpty() && gun > 0)
        grUcretler->item(r, usTip)->setText(SunulanTipler(grUcretler->item(r, usId)->text().toInt()).value(0));
    const int tip = UcretTipiKodu(grUcretler->item(r, usTip)->text());
    // A count has a meaning only for daily, hourly and child count rows. For the other types it
    // becomes 0, and the cell is emptied by the text written next.
    if (tip != utGunluk && tip != utSaatlik && tip != utCocukSayisi)
        gun = 0;
    gunH->setData(kDeger, gun);
    gunH->setText(GunMetni(gun));
    TutarYaz(birimH, ParaYuvarla(birim, yil), yil, true);
    const Currency asil = UcretSatiriTutari(tip, gun, birim, yil);
    TutarYaz(grUcretler->item(r, usAsil), asil, yil, false);
    grUcretler->item(r, usMuafiyetiAsan)
        ->setData(kDeger, QVariant::fromValue(asil - grUcretler->item(r, usMuafiyet)->data(kDeger).value<Currency>()));
    fDolduruluyor = false;
}

// Returns one entry for each grid row, unused ones included, read from the stored values and not
// from the amount texts. A cell never filled gives 0.
QList<TKartUcreti> TSGKPersonelBilgileri::PersonelUcretleri() const
{
    QList<TKartUcreti> l;
    for (int r = 0; r < grUcretler->rowCount(); ++r) {
        TKartUcreti u;
        u.UcretId = grUcretler->item(r, usId)->text().toInt();
        u.Tip = UcretTipiKodu(grUcretler->item(r, usTip)->text());
        u.Gun = grUcretler->item(r, usGun)->data(kDeger).toDouble();
        u.Birim = grUcretler->item(r, usBirim)->data(kDeger).value<Currency>();
        l << u;
    }
    return l;
}

// ---- saving ----

QVariantHash TSGKPersonelBilgileri::listeKaydi() const
{
    // Entry and exit date, job and identity number are read from the same editors as in
    // donemKaydi, so both records of one save hold the same values.
    QVariantHash h;
    for (const TAlanBagi &b : kListeBaglari)
        h.insert(QString::fromLatin1(b.Alan), Oku(Editor<QWidget>(b.Editor), b.Tur));
    h.insert(u"FOTOGRAF"_s, fFotograf);
    h.insert(u"IMZA"_s, fImza);
    return h;
}

QVariantHash TSGKPersonelBilgileri::donemKaydi() const
{
    QVariantHash h;
    for (const TAlanBagi &b : kDonemBaglari)
        h.insert(QString::fromLatin1(b.Alan), Oku(Editor<QWidget>(b.Editor), b.Tur));
    // The missing days are kept in pairs of columns, this period and the next; the total is left
    // out because it can be derived.
    for (const TEksikGunSatiri &s : EksikGunSatirlari()) {
        h.insert(QString::fromLatin1(s.BuDonemAlani), Oku(Editor<QWidget>(s.BuDonemEditoru), bGun));
        h.insert(QString::fromLatin1(s.SonrakiAlani), Oku(Editor<QWidget>(s.SonrakiEditoru), bGun));
    }
    // The parts are taken by index without a test, so IzinNedeniBol must give at least three,
    // empty ones for a short text.
    const QStringList neden = IzinNedeniBol(ui->aUcretsizIzinKullanimNedeni->toPlainText());
    for (int i = 0; i < 3; ++i)
        h.insert(u"IZIN_NEDENI_%1"_s.arg(i + 1), neden[i]);
    return h;
}

// Decides whether the save may go on. It gathers the card for KartiDenetle, then checks the law
// number, then asks about later periods; each step can stop the save, and false means nothing is
// written.
bool TSGKPersonelBilgileri::KayitBasla()
{
    // an open cell editor hands its value over as it loses the focus
    if (QWidget *odak = QApplication::focusWidget(); odak && grUcretler->isAncestorOf(odak))
        grUcretler->setFocus();
    TKartDenetimGirdisi g;
    g.Yil = Firma.Yil;
    g.FirmaKodu = Firma.GercekKod;
    g.Donem1 = Firma.Donem1;
    g.PersonelID = Firma.PersonelID;
    g.Giris = Oku(ui->aGirisTarihi, bTarih).toDate();
    g.Cikis = Oku(ui->aCikisTarihi, bTarih).toDate();
    g.CikisNedeni = Oku(ui->aCikisNedeni, bKod).toInt();
    g.CbCikisNedeni = Oku(ui->aBolgeCalismaCikisNedeni, bKod).toInt();
    g.PersonelTuru = Oku(ui->aPersonelTuru, bKod).toInt();
    g.Adi = ui->aAdi->text();
    g.Soyadi = ui->aSoyadi->text();
    g.AsgariGecim = ui->aAsgariGecimIndirimi->isChecked();
    g.DogumTarihi = Oku(ui->aDogumTarihi, bTarih).toDate();
    for (int r = 0; r < grUcretler->rowCount(); ++r)
        g.Ucretler << TDenetimUcreti{
            grUcretler->item(r, usId)->text().toInt(), grUcretler->item(r, usAsilMi)->text() == u"1"_s,
            grUcretler->item(r, usTip)->text(), grUcretler->item(r, usBirim)->data(kDeger).value<Currency>()};
    g.Simdi = QDateTime::currentDateTime();
    // Minimum wages are read only when a plausible year and a firm are set; otherwise g.Asgari
    // keeps its initial state.
    if (g.Yil > 1900 && !g.FirmaKodu.trimmed().isEmpty())
        g.Asgari = AsgariUcretleriOku(GecerliCalismaBaglami(), Firma.Donem1, Firma.SubeKodu);
    // The page is opened before the focus is set, as a control on a hidden page could not take the
    // user there. An empty page name or an unknown control leaves out that step.
    const auto git = [this](const TDenetimMesaji &m) {
        if (!m.Sayfa.isEmpty())
            SayfaGoster(m.Sayfa);
        if (QWidget *w = findChild<QWidget *>(m.Odak))
            KontroleOdaklan(w);
    };
    // KartiDenetle asks its questions through this function, and the message itself names the
    // default button. An answer that is neither yes nor no is passed on as Diger.
    const TDenetimSonucu r = KartiDenetle(g, [](const TDenetimMesaji &m) {
        const TMesajDugmesi d = MesajKutusuGoster(m.Metin, m.Baslik, TMesajResmi(m.Resim), Dugmeler({dgEvet, dgHayir}),
                                                  m.VarsayilanEvet ? dgEvet : dgHayir);
        return d == dgEvet ? TYanit::Evet : d == dgHayir ? TYanit::Hayir : TYanit::Diger;
    });
    Kucuk16 = r.Kucuk16;
    VelnaForm1->Islemler()->Kayit->KayitGunlugu.IslemTutari = r.AsilUcret;
    bool izin = r.Izin;
    if (!izin) {
        // Only an error gets its message box here; for other kinds of stop the card just moves to
        // the field concerned.
        if (r.Engel.Tur == TDenetimMesaji::Hata)
            MesajKutusuGoster(r.Engel.Metin, r.Engel.Baslik, TMesajResmi(r.Engel.Resim), Dugmeler({dgTamam}));
        git(r.Engel);
    }
    // the law number: an entry of the list or a number of at most five digits
    if (izin) {
        const QString kanun = ui->aKanunNo->currentText().trimmed();
        bool sayi = false;
        const qint64 n = kanun.toLongLong(&sayi);
        const bool listede = ui->aKanunNo->currentIndex() >= 0 &&
                             ui->aKanunNo->itemText(ui->aKanunNo->currentIndex()) == ui->aKanunNo->currentText();
        // An empty field passes, and so does an unchanged entry, though its text is no plain
        // number. Typed text must be a number from 0 to 99999: 5510 passes, 123456 and "55a" do
        // not. Reading into 64 bits lets longer numbers reach the range test.
        if (!kanun.isEmpty() && !listede && (!sayi || n < 0 || n > 99999)) {
            MesajKutusuGoster(u"Kanun numarası en çok beş haneli bir sayı olmalıdır."_s, u"KAYIT YAPILMADI !"_s,
                              mrProblem, Dugmeler({dgTamam}));
            SayfaGoster(u"Genel Bilgiler"_s);
            KontroleOdaklan(ui->aKanunNo);
            izin = false;
        }
    }
    // later periods, asked on every attempt that may go on
    const QList<QDate> donemler = g.Yil > 1900 ? YilinDonemleri(GecerliCalismaBaglami(), g.Yil) : QList<QDate>();
    // True when no later period of the year exists. With periods up to March, working in January
    // gives false and leads to the question below; in March it gives true.
    DonemBuDonem = donemler.isEmpty() || !(Firma.Donem1 < donemler.last());
    // The choices of an earlier attempt are dropped first, otherwise a save stopped once could
    // carry changes into later periods without being asked again.
    KayitBolumleri.Temizle();
    SonrakiAylariDuzelt = false;
    if (izin && !DonemBuDonem) {
        // An answer other than 2 stops the save. Going on with no section chosen is allowed and
        // changes the working period alone.
        if (SonrakiDonemlereDevirSor(KayitBolumleri) != 2)
            izin = false;
        SonrakiAylariDuzelt = !KayitBolumleri.Bos();
    }
    return izin;
}

void TSGKPersonelBilgileri::KayitGerceklestir()
{
    TKartKaydi k;
    k.PersonelID = Firma.PersonelID;
    k.SubeKodu = Firma.SubeKodu;
    k.CalismaDonemi = Firma.Donem1;
    k.Liste = listeKaydi();
    k.Donem = donemKaydi();
    k.Ucretler = PersonelUcretleri();
    k.DonemBuDonem = DonemBuDonem;
    // Without a carry over, empty sections are passed, so later periods are not included.
    k.Bolumler = SonrakiAylariDuzelt ? KayitBolumleri : TKayitBolumleri();
    // The number for a new person is handed over as a function, so it is not drawn here but when
    // KartiKaydet calls it.
    k.NumaraAl = [] { return PersonelIDAl(); };
    TIslem *kayit = VelnaForm1->Islemler()->Kayit;
    const TKartKayitSonucu r = KartiKaydet(GecerliCalismaBaglami(), k);
    // On failure the command is cancelled before Firma is touched, so the entries stay on the card
    // and a new person is still treated as new at the next try.
    if (!r.Tamam) {
        MesajKutusuGoster(r.Hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        kayit->Iptal();
        return;
    }
    // Must be taken before the id is overwritten below; afterwards a new person could not be told
    // from a changed one.
    const bool yeni = Firma.PersonelID <= 0;
    kayit->KayitGunlugu.Operasyon = yeni ? kgiEkleme : kgiDegisiklik;
    Firma.PersonelID = r.PersonelID;
    Firma.PersonelAdi = ui->aAdi->text().trimmed() + u' ' + ui->aSoyadi->text().trimmed();
    Firma.PersonelGiris = Oku(ui->aGirisTarihi, bTarih).toDate();
    Firma.PersonelCikis = Oku(ui->aCikisTarihi, bTarih).toDate();
    const auto tarih = [](const QDate &d) { return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString(); };
    // The log code is cut to 20 characters. An eleven-digit identity number with ID 1234 makes 21,
    // so the closing bracket is lost.
    kayit->KayitGunlugu.IslemKod = u"%1 (ID:%2)"_s.arg(ui->aTcKimlikNo->text()).arg(r.PersonelID).left(20);
    kayit->KayitGunlugu.IslemTarihi = Firma.Donem1;
    // The three texts are passed in one arg call, which replaces the places together; a "%2"
    // inside a name would not be taken for a place. The result is cut to 100 characters.
    kayit->KayitGunlugu.Aciklama =
        u"%1 (Giriş:%2, Çıkış:%3)"_s.arg(Firma.PersonelAdi, tarih(Firma.PersonelGiris), tarih(Firma.PersonelCikis))
            .left(100);
    // The hook is called after each save. Without it, the change of person is announced only for a
    // new one, since a changed person keeps the id.
    if (PersonelKartiServisleri().PersonelAyarlaKancasi)
        PersonelKartiServisleri().PersonelAyarlaKancasi(r.PersonelID);
    else if (yeni && GlobalVelnaProje)
        GlobalVelnaProje->PersonelDegisti();
}

// ---- deleting ----

bool TSGKPersonelBilgileri::silmeBasla(bool tumu)
{
    // A card not saved yet has nothing to delete, so the command ends without a question.
    if (Firma.PersonelID <= 0)
        return false;
    const QString soru = tumu ? u"Ekrandaki personele ait tüm bilgilerin silinmesini istiyor musunuz ?"_s
                              : u"Ekrandaki personele ait çalışılan dönem bilgilerin silinmesini istiyor musunuz ?"_s;
    // "No" is the default button, so pressing Enter by habit deletes nothing.
    if (MesajKutusuGoster(soru, u"SİL"_s, tumu ? mrTehlike : mrDikkat1, Dugmeler({dgEvet, dgHayir}), dgHayir) != dgEvet)
        return false;
    // The person may have been deleted elsewhere while the card was open, so the database is asked
    // before the work starts.
    if (!PersonelVar(GecerliCalismaBaglami(), Firma.PersonelID)) {
        MesajKutusuGoster(u"Personele ait kayıt bulunamadı."_s, u"SİLİNEMEDİ"_s, mrProblem, Dugmeler({dgTamam}));
        return false;
    }
    // The log entry is written now, while the card and Firma still hold the person; sil ends by
    // clearing both.
    TOzelIslem *islem = tumu ? Islem_PersonelSil : Islem_DonemSil;
    const auto tarih = [](const QDate &d) { return d.isValid() ? d.toString(u"dd.MM.yyyy"_s) : QString(); };
    islem->KayitGunlugu.Operasyon = kgiSilme;
    islem->KayitGunlugu.IslemKod = u"%1 (ID:%2)"_s.arg(ui->aTcKimlikNo->text()).arg(Firma.PersonelID).left(20);
    islem->KayitGunlugu.IslemTarihi = Firma.Donem1;
    islem->KayitGunlugu.Aciklama =
        (tumu ? u"%1 Personeli Silindi (Giriş:%2, Çıkış:%3)"_s : u"%1 Dönemden Silindi (Giriş:%2, Çıkış:%3)"_s)
            .arg(Firma.PersonelAdi, tarih(Oku(ui->aGirisTarihi, bTarih).toDate()),
                 tarih(Oku(ui->aCikisTarihi, bTarih).toDate()))
            .left(100);
    return true;
}

// Deletes the person as a whole or just the working period, then goes to a blank card in both
// cases, so even after a period deletion the person is no longer the current one.
void TSGKPersonelBilgileri::sil(bool tumu)
{
    if (tumu)
        PersoneliSil(GecerliCalismaBaglami(), Firma.PersonelID);
    else
        PersonelDonemiSil(GecerliCalismaBaglami(), Firma.PersonelID, Firma.Donem1);
    YeniPersonelHazirla();
}

// Returns the one shared set of services, created at the first call. The hook in it may be unset,
// so it is tested before each use in this code.
TPersonelKartiServisleri &PersonelKartiServisleri()
{
    static TPersonelKartiServisleri s;
    return s;
}

// Registers the card's class with a function that creates it for a given owner, so the form can be
// opened by its class. Call it before the first attempt to open the card that way.
void PersonelKartiEkraniniKaydet()
{
    FormSinifiKaydet(TSGKPersonelBilgileri::staticMetaObject,
                     [](QWidget *sahip) { return new TSGKPersonelBilgileri(sahip); });
}
