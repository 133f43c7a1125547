/*
 * Shows the operating book's vouchers of a period as expense and income documents, lets the user
 * tick and recode them, and sends the ticked ones to the Defter Beyan system or deletes them
 * there. Listele reads the book into fSatirlar, one vector per tab (0 expense, 1 income), and
 * groups it into the document models; the line grids are copies picked from fSatirlar by
 * BELGE_ANAHTARI. Because of these copies, an edited code or a returned id has to be written to
 * the model and to fSatirlar alike. Both runs pass through baslamaOnayi and then belgeleriIsle,
 * which works on copies of the ticked documents and writes the answers back. A delete ends with a
 * new Listele, after which its errors are put back by document key.
 */
#include "opbook/ekran/DefterBeyan.h"
#include "ui_DefterBeyan.h"

#include "database/CalismaBaglami.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/YardimVideosu.h"
#include "framework/vxLookup.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/ekran/CariHesaplar.h"
#include "ledger/ListeModeli.h"
#include "opbook/DefterBeyanBelgeleri.h"
#include "opbook/Servisler.h"
#include "opbook/ekran/DefterBeyanBelgeGonderimi.h"
#include "opbook/ekran/DefterBeyanSistemVarliklari.h"
#include "records/referans/ekran/SecimListeleri.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QLabel>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Looked up at each call, so no database pointer is kept here; the answer is null while there is
// no data design.
TVeritabani *vt()
{
    return VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
}

// A column of the documents or lines: the member, its caption (the member's name when none) and the code list
// whose description it shows ("*" the document kinds of the tab).
struct TDBSKolon
{
    // The key into the row's QVariantMap. An empty name marks the running number column, whose
    // value is kept in the row under "#".
    const char *Alan;
    // Read as UTF-8, while the member name is read as Latin-1 and so has to stay plain ASCII.
    const char *Baslik;
    const char *Liste = nullptr;
};

// The order here is the column order of both document grids. A new member needs no more than a row
// here: Listele hides its column as long as no document fills it.
const TDBSKolon kBelgeKolonlari[] = {
    {"", "SIRA"},
    {"SEC", "Seç"},
    {"DURUM", "DURUM"},
    {"BELGE_DBS_GUID", "DBS GUID"},
    {"BELGE_DBS_ID", "DBS ID (GİB KODU)"},
    {"HATA", "Hata Durumu"},
    {"FIS_NO", "FİŞ NO"},
    {"BELGE_KAYIT_TARIHI", "KAYIT TARİHİ"},
    {"BELGE_TARIHI", "BELGE TARİHİ"},
    {"BELGE_SERI_NO", "SERİ"},
    {"BELGE_SIRA_NO", "SIRA NO."},
    {"BELGE_VD_KODU", "V.D. KODU"},
    {"BELGE_TCKNVKN", "TCKN VKN"},
    {"BELGE_AD", "ADI"},
    {"BELGE_SOYAD", "SOYADI"},
    {"BELGE_ACIKLAMA", "AÇIKLAMA"},
    {"BELGE_ADRES", "ADRES"},
    {"BELGE_IADE", "İADE"},
    {"BELGE_NIHAI_TUKETICI", "NİHAİ TÜKETİCİ"},
    {"BELGE_TUR_KODU", "BELGE TÜRÜ", "*"},
    {"BELGE_TOPLAM_TUTAR", "TOPLAM"},
    {"BELGE_STOPAJ", "STOPAJ"},
    {"BELGE_KREDI_KARTI_TUTARI", "KREDİ KARTI TUTARI"},
};

// Shared by both line grids, so it holds the expense codes and the income codes together; those of
// the other side stay hidden because no line fills them and DuzenlenenListe does not name them for
// that tab.
const TDBSKolon kSatirKolonlari[] = {
    {"", "SIRA"},
    {"FIS_NO", "FİŞ NO"},
    {"BELGE_DBS_GUID", "DBS GUID"},
    {"BELGE_DBS_ID", "DBS ID (GİB KODU)"},
    {"BELGE_KAYIT_TARIHI", "KAYIT TARİHİ"},
    {"BELGE_TARIHI", "BELGE TARİHİ"},
    {"BELGE_SERI_NO", "SERİ"},
    {"BELGE_SIRA_NO", "SIRA NO."},
    {"BELGE_VD_KODU", "V.D. KODU"},
    {"BELGE_TCKNVKN", "TCKN VKN"},
    {"BELGE_AD", "ADI"},
    {"BELGE_SOYAD", "SOYADI"},
    {"BELGE_ADRES", "ADRES"},
    {"BELGE_IADE", "İADE"},
    {"BELGE_TUR_KODU", "BELGE TÜRÜ", "*"},
    {"BELGE_TOPLAM_TUTAR", "TOPLAM"},
    {"BELGE_KREDI_KARTI_TUTARI", "KREDİ KARTI TUTARI"},
    {"BELGE_NIHAI_TUKETICI", "NİHAİ TÜKETİCİ"},
    {"BELGE_KDV_TUR_KODU", "K.D.V. TÜR KODU"},
    {"aciklama", "AÇIKLAMA"},
    {"miktar", "MİKTAR"},
    {"birimKodu", "BİRİM", "birim"},
    {"birimFiyat", "BİRİM FİYAT"},
    {"tutar", "TUTAR"},
    {"kdv", "K.D.V."},
    {"kdvOrani", "K.D.V. ORANI"},
    {"kismiTevkifatKodu", nullptr},
    {"kismiTevkifatOrani", nullptr},
    {"stopajKodu", "STOPAJ KODU", "muhtasar"},
    {"stopajOrani", nullptr},
    {"stopajTutari", nullptr},
    {"tevkifatTutari", nullptr},
    {"giderKayitTuruKodu", nullptr, "gider_kayit_turu"},
    {"giderKayitAltTuruKodu", nullptr, "gider_kayit_alt_turu"},
    {"alisTuruKodu", nullptr, "alis_turu"},
    {"iktisadiKiymetKodu", nullptr, "iktisadi_kiymet"},
    {"satisTuruKodu", nullptr, "satis_turu"},
    {"gelirKayitTuruKodu", nullptr, "gelir_kayit_turu"},
    {"gelirKayitAltTuruKodu", nullptr, "gelir_kayit_alt_turu"},
    {"kismiIstisnaKodu", nullptr},
    {"kismiIstisnaOrani", nullptr},
    {"tamIstisnaKodu", nullptr},
    {"tamIstisnaOrani", nullptr},
    {"digerIadeHakkiKodu", nullptr},
    {"digerIadeHakkiOrani", nullptr},
    {"digerIslemlerKodu", nullptr},
    {"digerIslemlerOrani", nullptr},
};

// Columns that stay shown when empty.
const QSet<QString> kBelgeSabit = {u""_s, u"SEC"_s, u"DURUM"_s, u"BELGE_DBS_GUID"_s, u"BELGE_DBS_ID"_s, u"FIS_NO"_s};
const QSet<QString> kSatirSabit = {u""_s,         u"BELGE_DBS_GUID"_s, u"BELGE_DBS_ID"_s,
                                   u"BELGE_AD"_s, u"BELGE_SOYAD"_s,    u"BELGE_ADRES"_s};

// Decides whether a column counts as filled. A number 0 or a false is a value and keeps its column
// shown; a string of blanks is not.
bool bos(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}

// The parent member of a sub-kind column: its drop-down lists the sub-kinds of the line's kind.
QString ustKodAlani(const QString &alan)
{
    if (alan == u"giderKayitAltTuruKodu")
        return u"giderKayitTuruKodu"_s;
    if (alan == u"gelirKayitAltTuruKodu")
        return u"gelirKayitTuruKodu"_s;
    // An empty answer means the column has no parent, which the callers turn into an unfiltered
    // list of choices.
    return QString();
}

// Shown at most this many documents' answers in the run's message; the rest stand in their rows.
constexpr int kMesajdakiBelgeSiniri = 10;

} // namespace

// The documents or lines of one tab; SEC is the user's check box.
class TDBSBelgeModeli : public TSatirModeli<QVariantMap>
{
public:
    // Alanlar is filled in the same order in which sutunlar builds the columns, so column c shows
    // the member Alanlar[c]; the whole class and the screen's column hiding rely on that.
    TDBSBelgeModeli(const TDBSKolon *kolonlar, size_t adet, TDefterBeyan *ekran, int tur, bool detay, QObject *sahip)
        : TSatirModeli(sutunlar(kolonlar, adet, ekran, tur), sahip), Ekran(ekran), Tur(tur), Detay(detay)
    {
        for (size_t i = 0; i < adet; ++i)
            Alanlar << QString::fromLatin1(kolonlar[i].Alan);
    }
    QStringList Alanlar;
    // The screen also writes into these rows directly and must then call SatirDegisti, or the grid
    // keeps showing the old values.
    std::vector<QVariantMap> Satirlar;
    // Not owned; the screen answers which columns can be edited, takes the edits and holds the
    // code lists.
    TDefterBeyan *Ekran;
    // 0 for expense, 1 for income, the same numbers as the tabs and the indexes of fSatirlar.
    const int Tur;
    // True for the lines of one document, false for the documents themselves; the two have
    // different editable columns.
    const bool Detay;

    // The name of the code list behind a cell, empty when the cell cannot be edited. flags, data,
    // setData and the delegate all ask here, so they agree on which cells open a drop-down.
    QString Liste(const QModelIndex &i) const
    {
        return i.isValid() ? Ekran->DuzenlenenListe(Detay, Tur, Alanlar.value(i.column())) : QString();
    }
    // Signals the row across its full width, since a run changes id, state and error of a document
    // together.
    void SatirDegisti(int satir) { Q_EMIT dataChanged(index(satir, 0), index(satir, columnCount() - 1)); }

    // Replaces all rows in a model reset. The reset drops the view's current row and selection
    // without a currentRowChanged signal, so callers must save the position before and refresh the
    // line grid themselves afterwards.
    void Ata(std::vector<QVariantMap> satirlar)
    {
        beginResetModel();
        Satirlar = std::move(satirlar);
        endResetModel();
    }
    void Temizle() override { Ata({}); }
    // The row is not checked, so it must lie within rowCount().
    const QVariantMap &Satir(int satir) const override { return Satirlar[size_t(satir)]; }
    int rowCount(const QModelIndex &ust = QModelIndex()) const override
    {
        return ust.isValid() ? 0 : int(Satirlar.size());
    }
    // Gives -1 for a member this table does not have, such as SEC in the line models.
    int Sutun(const QString &alan) const { return int(Alanlar.indexOf(alan)); }
    // Changes the tick of one document and signals that cell alone. The tick lives only in the
    // model, so a new Listele starts from the ticks DBSBelgeleriOlustur gives.
    void Isaretle(int satir, bool deger)
    {
        Satirlar[size_t(satir)][u"SEC"_s] = deger;
        const QModelIndex i = index(satir, Sutun(u"SEC"_s));
        Q_EMIT dataChanged(i, i);
    }

    // Adds to the base flags the check box for SEC, which only the document table has, and editing
    // where Liste names a code list.
    Qt::ItemFlags flags(const QModelIndex &i) const override
    {
        Qt::ItemFlags f = TSatirModeli::flags(i);
        if (i.isValid() && Alanlar.value(i.column()) == u"SEC")
            f |= Qt::ItemIsUserCheckable;
        if (!Liste(i).isEmpty())
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        if (i.isValid() && rol == Qt::CheckStateRole && Alanlar.value(i.column()) == u"SEC")
            return Satirlar[size_t(i.row())].value(u"SEC"_s).toBool() ? Qt::Checked : Qt::Unchecked;
        // the editor takes the code, the cell shows its description
        if (rol == Qt::EditRole && !Liste(i).isEmpty())
            return Satirlar[size_t(i.row())].value(Alanlar.value(i.column())).toString();
        // Only the id and the error text get a fixed colour; for the other columns the role falls
        // through to the base class.
        if (i.isValid() && rol == Qt::ForegroundRole) {
            if (Alanlar.value(i.column()) == u"BELGE_DBS_ID")
                return QBrush(Qt::darkGreen);
            if (Alanlar.value(i.column()) == u"HATA")
                return QBrush(Qt::red);
        }
        return TSatirModeli::data(i, rol);
    }
    // Takes two kinds of change. A chosen code goes through the screen's KodDegistir, because it
    // must be checked against the list and copied to fSatirlar as well; a refused code answers
    // false and leaves the row as it was. A tick is stored here directly.
    bool setData(const QModelIndex &i, const QVariant &deger, int rol) override
    {
        if (rol == Qt::EditRole && !Liste(i).isEmpty())
            return Ekran->KodDegistir(Detay, Tur, i.row(), Alanlar.value(i.column()), deger.toString());
        if (!i.isValid() || rol != Qt::CheckStateRole || Alanlar.value(i.column()) != u"SEC")
            return false;
        // Qt::Checked is 2, so both 0 and the partial state 1 count as not ticked.
        Isaretle(i.row(), deger.toInt() == Qt::Checked);
        return true;
    }

protected:
    bool kalin(int) const override { return false; }

private:
    // Static because it runs while the base class is being constructed, before the model's own
    // members exist. For the same reason the lambdas capture the member name, the list name and
    // the screen, but not the model.
    static std::vector<TListeSutunu<QVariantMap>> sutunlar(const TDBSKolon *kolonlar, size_t adet, TDefterBeyan *ekran,
                                                           int tur)
    {
        std::vector<TListeSutunu<QVariantMap>> l;
        for (size_t n = 0; n < adet; ++n) {
            const TDBSKolon &k = kolonlar[n];
            const QString alan = QString::fromLatin1(k.Alan);
            TListeSutunu<QVariantMap> s;
            s.Baslik = k.Baslik ? QString::fromUtf8(k.Baslik) : alan;
            // The running number is not computed from the row index: Listele and satirlariGoster
            // write it into each row under "#", and the column only reads it.
            if (alan.isEmpty()) {
                s.Tur = TSutunTuru::Sayi;
                s.Deger = [](const QVariantMap &r) { return r.value(u"#"_s); };
                s.Metin = [](const QVariantMap &r) { return r.value(u"#"_s).toString(); };
                l.push_back(std::move(s));
                continue;
            }
            // The name is captured by value, as the lambda outlives this loop.
            s.Deger = [alan](const QVariantMap &r) { return r.value(alan); };
            // The search ignores case, so it catches BELGE_TOPLAM_TUTAR as well as tutar,
            // stopajTutari and tevkifatTutari. BELGE_STOPAJ and kdv are amounts without that word
            // and are named one by one.
            const bool para =
                alan.contains(u"TUTAR"_s, Qt::CaseInsensitive) || alan == u"BELGE_STOPAJ" || alan == u"kdv";
            const bool tarih = alan.endsWith(u"TARIHI"_s);
            // This match does respect case: it finds the line members such as kdvOrani and
            // stopajOrani.
            const bool sayi = alan == u"miktar" || alan == u"birimFiyat" || alan.endsWith(u"Orani"_s);
            if (alan == u"FIS_NO") {
                s.Tur = TSutunTuru::Sayi;
                // A voucher number of zero, also the value of a missing one, shows as an empty
                // cell.
                s.Metin = [](const QVariantMap &r) {
                    const Currency no = r.value(u"FIS_NO"_s).value<Currency>();
                    return no == Currency() ? QString() : NumaraMetni(no);
                };
            } else if (para) {
                s.Tur = TSutunTuru::Para;
            } else if (tarih) {
                s.Tur = TSutunTuru::Tarih;
            } else if (sayi) {
                s.Tur = TSutunTuru::Sayi;
                // Prints at most fifteen significant digits without trailing zeros, so 18.0 shows
                // as 18 and 2.5 as 2.5. A missing value shows nothing instead of 0.
                s.Metin = [alan](const QVariantMap &r) {
                    const QVariant v = r.value(alan);
                    return bos(v) ? QString() : QString::number(v.toDouble(), 'g', 15);
                };
            } else if (alan == u"SEC") {
                // The cell shows its check box alone; without this the stored true or false would
                // be its text.
                s.Metin = [](const QVariantMap &) { return QString(); };
            } else if (alan == u"DURUM") {
                // 1 is sent, 2 is failed and all else is waiting, including a row without the
                // member, which reads as 0. belgeleriIsle writes 0 as well when a document
                // succeeded but has no id left.
                s.Metin = [](const QVariantMap &r) {
                    switch (r.value(u"DURUM"_s).toInt()) {
                    case 1:
                        return u"Gönderildi "_s;
                    case 2:
                        return u"Hatalı "_s;
                    default:
                        return u"Bekliyor "_s;
                    }
                };
            } else if (alan == u"BELGE_IADE" || alan == u"BELGE_NIHAI_TUKETICI") {
                s.Metin = [alan](const QVariantMap &r) { return r.value(alan).toBool() ? u"Evet"_s : QString(); };
            } else if (k.Liste) {
                // The "*" is resolved once, when the columns are built, since the same table
                // serves the expense and the income model.
                const QString liste = qstrcmp(k.Liste, "*") == 0
                                          ? (tur == 0 ? u"gider_belge_turu"_s : u"gelir_belge_turu"_s)
                                          : QString::fromLatin1(k.Liste);
                // The description is looked up each time the cell is shown, so after the code
                // lists were emptied the next display loads them again. A code the list does not
                // know is shown as it is.
                s.Metin = [alan, liste, ekran](const QVariantMap &r) {
                    const QString kod = r.value(alan).toString();
                    if (kod.isEmpty())
                        return QString();
                    // The reference points into the screen's cache, where loading another list may
                    // move the entries, so it is used up here and not kept.
                    const QHash<QString, QString> &l = ekran->DBSKodListesiDoldur(liste);
                    const auto i = l.constFind(kod);
                    return i == l.cend() ? kod : *i;
                };
            }
            l.push_back(std::move(s));
        }
        return l;
    }
};

// The drop-down of a code column: an empty choice, then the list's codes with their descriptions.
class TDBSKodSecici : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // One delegate serves all four grids and gets the list from the index's own model. The cast is
    // a dynamic_cast because the model class declares no Q_OBJECT; a foreign model or a cell
    // without a list gets the standard editor.
    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &secenek, const QModelIndex &i) const override
    {
        const auto *m = dynamic_cast<const TDBSBelgeModeli *>(i.model());
        if (!m || m->Liste(i).isEmpty())
            return QStyledItemDelegate::createEditor(ust, secenek, i);
        auto *k = new QComboBox(ust);
        k->setObjectName(u"DBSKodSecici"_s);
        return k;
    }
    void setEditorData(QWidget *editor, const QModelIndex &i) const override
    {
        auto *k = qobject_cast<QComboBox *>(editor);
        const auto *m = dynamic_cast<const TDBSBelgeModeli *>(i.model());
        if (!k || !m || m->Liste(i).isEmpty())
            return QStyledItemDelegate::setEditorData(editor, i);
        const QString alan = m->Alanlar.value(i.column());
        const QVariantMap &satir = m->Satirlar[size_t(i.row())];
        // For a sub-kind column the choices depend on the kind now stored in the same line; while
        // the kind is empty all sub-kinds are offered.
        const QString ust = ustKodAlani(alan);
        k->clear();
        // The empty choice has to stay at index 0: it lets the user clear the code, and the
        // selection below falls back on it.
        k->addItem(QString(), QString());
        for (const auto &[kod, aciklama] :
             m->Ekran->KodSecenekleri(m->Liste(i), ust.isEmpty() ? QString() : satir.value(ust).toString()))
            k->addItem(aciklama.isEmpty() ? kod : kod + u" - "_s + aciklama, kod);
        // findData gives -1 for a code that is not among the choices, which qMax turns into 0, the
        // empty choice.
        k->setCurrentIndex(qMax(0, k->findData(satir.value(alan).toString())));
    }
    // Hands over the item's data, which is the bare code, and not its text, which also carries the
    // description. The model may still refuse it.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &i) const override
    {
        if (auto *k = qobject_cast<QComboBox *>(editor))
            model->setData(i, k->currentData(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, i);
    }
};

// ---- TBelgeTuruDegistir_Sanal ----

TBelgeTuruDegistir_Sanal::TBelgeTuruDegistir_Sanal(QWidget *ebeveyn) : TUsteAcilanBazForm(ebeveyn)
{
    // The voucher is not known yet at this point: IsletmeFisiBelgeTuruDegistir sets its kind and
    // number after construction, so nothing here may depend on them.
    setObjectName(u"BelgeTuruDegistir_Sanal"_s);
    setWindowTitle(u"Belge Türü Değiştir"_s);
    lblBaslik->setText(u"Belge Türü Değiştir"_s);
    lblAciklama->setText(u"Mevcut kaydın belge türünü değiştirir"_s);
    auto *soru = new QLabel(u"Hangi Belge Türüne Çevirmek İstiyorsunuz ?"_s, dxAnaLayout);
    dxAnaLayoutGroup_Root->addWidget(soru);
    aBelgeTuru = new TvxFilterLookup(dxAnaLayout);
    aBelgeTuru->setObjectName(u"aBelgeTuru"_s);
    BelgeTuruLookupHazirla(aBelgeTuru);
    dxAnaLayoutGroup_Root->addWidget(aBelgeTuru);
    Yerlestir(true);
}

// Checks the choice, has the stored voucher changed and closes with 1 only if that worked. After a
// message the dialog stays open, so the user can choose again.
void TBelgeTuruDegistir_Sanal::KayitGerceklestir()
{
    const QVariant v = aBelgeTuru->EditValue();
    bool tamam = false;
    const int tur = v.toString().trimmed().toInt(&tamam);
    // A code that is not a whole number is refused like an empty choice, because the change takes
    // the document kind as an int.
    if (bos(v) || !tamam) {
        MesajKutusuGoster(u"Lütfen bir belge türü seçiniz."_s, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    QString hata;
    KumSaatiAc(u"Belge türü değiştiriliyor ..."_s);
    // The outcome is kept in a variable so that the wait display is closed on both paths before a
    // message box can open.
    const bool oldu = DBSBelgeTuruDegistir(vt(), Firma.GercekKod, int(Firma.Yil), FisNo, int(IslFisTipi), tur, hata);
    KumSaatiKapat();
    if (!oldu) {
        MesajKutusuGoster(hata, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    Kapan(1);
}

// Asks for the new document kind of one voucher in a modal dialog and changes it. Kind and number
// must be set before the dialog is shown, since saving reads them; the answer is true only when
// the dialog ended with Tag 1.
bool IsletmeFisiBelgeTuruDegistir(TIsletmeFisTuru FisTuru, Currency FisNo)
{
    TBelgeTuruDegistir_Sanal f(QApplication::activeWindow());
    f.DefterTipi = edtIsletme;
    f.IslFisTipi = FisTuru;
    f.FisNo = FisNo;
    ModalGoster(&f);
    return f.Tag == 1;
}

// ---- TDefterBeyan ----

TDefterBeyan::TDefterBeyan(QWidget *parent)
    : TDonemliListeEkrani(u"DefterBeyan"_s, u"DEFTER BEYAN SİSTEMİ"_s, QString(), QString(), parent),
      ui(std::make_unique<Ui::TDefterBeyan>())
{
    ui->setupUi(this);
    setWindowTitle(u"DEFTER BEYAN SİSTEMİ"_s);
    // The members point to the widgets of the form, which owns them; they are set before the
    // models, as the binding below uses them.
    aDonem = ui->aDonem;
    sayfalar = ui->sayfalar;
    grGider = ui->grGider;
    grGiderDetay = ui->grGiderDetay;
    grGelir = ui->grGelir;
    grGelirDetay = ui->grGelirDetay;
    // The numbers 0 and 1 given here must match the tab order, because AktifTur derives the kind
    // from the tab index.
    memGider = new TDBSBelgeModeli(kBelgeKolonlari, std::size(kBelgeKolonlari), this, 0, false, this);
    memGelir = new TDBSBelgeModeli(kBelgeKolonlari, std::size(kBelgeKolonlari), this, 1, false, this);
    memGiderDetay = new TDBSBelgeModeli(kSatirKolonlari, std::size(kSatirKolonlari), this, 0, true, this);
    memGelirDetay = new TDBSBelgeModeli(kSatirKolonlari, std::size(kSatirKolonlari), this, 1, true, this);
    // Only the expense grid is bound as the list of the base class; the other three are prepared
    // as lists, and what the base does for its own grid is connected for them below where needed.
    listeyiBagla(grGider, memGider, memGider->Sutun(u"BELGE_ACIKLAMA"_s), 0);
    ListeGridiniHazirla(grGelir, memGelir, memGelir->Sutun(u"BELGE_ACIKLAMA"_s));
    ListeGridiniHazirla(grGiderDetay, memGiderDetay, memGiderDetay->Sutun(u"aciklama"_s));
    ListeGridiniHazirla(grGelirDetay, memGelirDetay, memGelirDetay->Sutun(u"aciklama"_s));
    // Several rows can be selected, which mode 2 of IsaretleriAyarla depends on.
    for (QTableView *g : {grGider, grGelir})
        g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // a double click opens the voucher or the pop-ups; a code is chosen by a click on the focused cell or F2
    auto *secici = new TDBSKodSecici(this);
    for (QTableView *g : {grGider, grGelir, grGiderDetay, grGelirDetay}) {
        g->setItemDelegate(secici);
        g->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    }
    donemiBagla(aDonem);
    // Set before Degisti is connected below, so the first period does not run bosalt.
    aDonem->setDonem(tadCalismaDonemi);
    sayfalar->setCurrentIndex(0);

    // A view has its selection model only once it has a model, and a new model brings a new one.
    // These connections must therefore come after the grids were bound.
    connect(grGider->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirlariGoster(0); });
    connect(grGelir->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { satirlariGoster(1); });
    // the base runs the expense grid's double click through ciftTiklandi
    connect(grGelir, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { hucreCiftTiklandi(1, i); });
    // A new period only empties the grids; its documents are read by the next Listele. Until then
    // there is nothing that could be sent for the wrong period.
    connect(aDonem, &TvxTarihAraligi::Degisti, this, [this] { bosalt(false); });
    // The code lists were read for the firm's code, so a change of firm drops them too; a change
    // of year below keeps them.
    VelnaForm1->Olaylar()->OnFirmaDegisti = [this] {
        aDonem->CalismaDoneminiGuncelle();
        bosalt(true);
    };
    VelnaForm1->Olaylar()->OnYilDegisti = [this] {
        aDonem->CalismaDoneminiGuncelle();
        bosalt(false);
    };

    // Creates an action owned by the screen, adds it there and hands it back for its member. The
    // category travels as a property of the action.
    const auto aksiyon = [this](const char *ad, const QString &baslik, const QString &kategori, auto isle) {
        auto *a = new QAction(baslik, this);
        a->setObjectName(QString::fromLatin1(ad));
        a->setProperty(AksiyonKategorisi, kategori);
        connect(a, &QAction::triggered, this, isle);
        addAction(a);
        return a;
    };
    // The numbers passed by these four actions are the modes of IsaretleriAyarla.
    actTumunuIsaretle =
        aksiyon("actTumunuIsaretle", u"&Tümünü İşaretle"_s, u"Seçim"_s, [this] { IsaretleriAyarla(0); });
    actTumIsaretleriKaldir =
        aksiyon("actTumIsaretleriKaldir", u"Tüm İşaretleri &Kaldır"_s, u"Seçim"_s, [this] { IsaretleriAyarla(1); });
    actSecilenleriIsaretle =
        aksiyon("actSecilenleriIsaretle", u"S&eçilenleri İşaretle"_s, u"Seçim"_s, [this] { IsaretleriAyarla(2); });
    actSecimiTersineCevir =
        aksiyon("actSecimiTersineCevir", u"Seçimi &Tersine Çevir"_s, u"Seçim"_s, [this] { IsaretleriAyarla(3); });
    actFiseGit = aksiyon("actFiseGit", u"Fişe Git"_s, u"Diğer"_s, [this] { FiseGit(); });
    actCariKartinaGit = aksiyon("actCariKartinaGit", u"Cari Kartına Git"_s, u"Diğer"_s, [this] { CariKartinaGit(); });
    actBelgeTuruDegistir =
        aksiyon("actBelgeTuruDegistir", u"Belge Türü Değiştir"_s, u"Diğer"_s, [this] { BelgeTuruDegistir(); });

    // The run asks the internet once per tax number and can take long, so it is wrapped in an
    // operation with progress and cancel. The action must call Baslat and not the method itself,
    // which relies on the operation for both.
    IslemCarileriOtomatikAc = new TOzelIslem(this);
    IslemCarileriOtomatikAc->setObjectName(u"IslemCarileriOtomatikAc"_s);
    IslemCarileriOtomatikAc->setAciklama(u"Carileri Otomatik Aç"_s);
    IslemCarileriOtomatikAc->Ozellikler =
        IslemOzelligi(ioIlerleme) | IslemOzelligi(ioIptal) | IslemOzelligi(ioKumSaati);
    IslemCarileriOtomatikAc->OnGerceklestir = [this] { CarileriOtomatikAc(); };
    actCarileriOtomatikAc = aksiyon("actCarileriOtomatikAc", u"Carileri Otomatik Aç"_s, u"Diğer"_s,
                                    [this] { IslemCarileriOtomatikAc->Baslat(); });
    IslemCarileriOtomatikAc->Aksiyon = actCarileriOtomatikAc;
    YardimVideosuIslemi(this, kDefterBeyanYardimVideosuAyari);

    TIslemler *is = VelnaForm1->Islemler();
    // Sending can be cancelled through ioIptal; the delete below is set up without it.
    is->InterneteGonder->Ozellikler = IslemOzelligi(ioAnimasyon) | IslemOzelligi(ioDurum) | IslemOzelligi(ioIptal) |
                                      IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    is->InterneteGonder->OnBasla = [this](bool &onay) { onay = baslamaOnayi(false); };
    is->InterneteGonder->OnGerceklestir = [this] { BelgeleriGonder(); };
    is->Sil->Ozellikler = IslemOzelligi(ioKumSaati) | IslemOzelligi(ioSonuc);
    // The flag is cleared before the question, so that a delete the user refuses does not lead to
    // a new listing in OnSonlandir.
    is->Sil->OnBasla = [this](bool &onay) {
        fSilmeCalisti = false;
        onay = baslamaOnayi(true);
    };
    is->Sil->OnGerceklestir = [this] { BelgeleriSil(); };
    // prepared again, the answers of the delete shown on the documents that remain
    is->Sil->OnSonlandir = [this] {
        if (!fSilmeCalisti)
            return;
        // Cleared before the listing, so one delete leads to one new listing.
        fSilmeCalisti = false;
        // A copy, so that the errors are held apart from the member while the screen is filled
        // again.
        const QHash<QString, QString> hatalar = fSonHatalar;
        // The new listing replaces all rows and with them the state and error texts, so the errors
        // are put back by document key. If the listing fails there are no rows to mark.
        if (Listele())
            hatalariUygula(fSonTur, hatalar);
    };
    is->Bul->OnGerceklestir = [this] { BulPaneliniAc(); };
}

// Defined here because ui_DefterBeyan.h is included here: the unique_ptr can only delete the form
// when its type is complete.
TDefterBeyan::~TDefterBeyan() = default;

// Answers code to description for one list, reading it on first use. The same read fills
// fKodSecenekleri, which keeps the parent codes for the drop-downs. The reference holds only until
// another list is loaded or the lists are emptied.
const QHash<QString, QString> &TDefterBeyan::DBSKodListesiDoldur(const QString &VarlikTuru)
{
    auto i = fKodListeleri.find(VarlikTuru);
    if (i != fKodListeleri.end())
        return *i;
    QHash<QString, QString> liste;
    std::vector<TDBSKodSatiri> satirlar;
    QString hata;
    std::vector<TKodSecenegi> secenekler;
    // When the read fails, both lists are kept as empty ones, so codes show without a description
    // and the read is not repeated at each repaint; bosalt(true) makes it possible again.
    if (DBSKodlariniOku(Firma.GercekKod, VarlikTuru, satirlar, hata))
        for (const TDBSKodSatiri &s : satirlar) {
            const QString kod = s.Alanlar.value(u"KOD"_s).toString().trimmed();
            const QString aciklama = s.Alanlar.value(u"ACIKLAMA"_s).toString().trimmed();
            // For a code that occurs twice the first description counts. The choices below keep
            // every row, because the same sub-kind can stand under several kinds.
            if (!liste.contains(kod))
                liste.insert(kod, aciklama);
            if (!kod.isEmpty())
                secenekler.push_back({kod, aciklama, s.Alanlar.value(u"UST_KOD"_s).toString().trimmed()});
        }
    fKodSecenekleri.insert(VarlikTuru, std::move(secenekler));
    return *fKodListeleri.insert(VarlikTuru, liste);
}

// Models and fSatirlar are emptied together, since they are matched by document key. Ticks and
// unsent code edits are lost with them.
void TDefterBeyan::bosalt(bool listelerDe)
{
    for (TDBSBelgeModeli *m : {memGiderDetay, memGelirDetay, memGider, memGelir})
        m->Temizle();
    fSatirlar[0].clear();
    fSatirlar[1].clear();
    if (listelerDe) {
        // Both caches must go together: DBSKodListesiDoldur looks only at fKodListeleri to decide
        // whether to read, so choices emptied alone would stay empty.
        fKodListeleri.clear();
        fKodSecenekleri.clear();
    }
}

// Any tab index other than 1, also the -1 of no tab, counts as expense.
int TDefterBeyan::AktifTur() const
{
    return sayfalar->currentIndex() == 1 ? 1 : 0;
}

QTableView *TDefterBeyan::AktifGrid() const
{
    return AktifTur() == 1 ? grGelir : grGider;
}

TDBSBelgeModeli *TDefterBeyan::AktifModel() const
{
    return AktifTur() == 1 ? memGelir : memGider;
}

// Reads the period again and rebuilds both tabs: source rows to fSatirlar, from there the grouped
// documents, sorted and numbered, then column visibility and current row. False means the read
// failed; the reason was shown and the grids are empty.
bool TDefterBeyan::Listele()
{
    // Taken before bosalt, because the model reset loses the current rows.
    const int onceki[2] = {grGider->currentIndex().row(), grGelir->currentIndex().row()};
    // Loads the lists before the grids need them; those already cached cost nothing. A list not
    // named here, such as birim, is read when a cell first shows it.
    for (const char *l :
         {"gider_belge_turu", "gelir_belge_turu", "alis_turu", "satis_turu", "gider_kayit_turu", "gelir_kayit_turu",
          "gider_kayit_alt_turu", "gelir_kayit_alt_turu", "muhtasar", "iktisadi_kiymet"})
        DBSKodListesiDoldur(QString::fromLatin1(l));
    // Emptied before the read, so a failure does not leave documents of an earlier listing on the
    // screen.
    bosalt(false);
    std::vector<TDBSKaynakSatiri> kaynak;
    QString hata;
    if (!DBSKaynakSatirlariniOku(vt(), Firma.GercekKod, int(Firma.Yil), baslangic(), bitis(), kaynak, hata)) {
        uyar(hata);
        return false;
    }
    // Kind 0 is expense; any other kind goes to income.
    for (const TDBSKaynakSatiri &k : kaynak)
        fSatirlar[k.FisTuru == 0 ? 0 : 1].push_back(DBSBelgeSatiriEkle(k));
    TDBSBelgeModeli *modeller[2] = {memGider, memGelir};
    QTableView *gridler[2] = {grGider, grGelir};
    for (int tur = 0; tur < 2; ++tur) {
        std::vector<QVariantMap> belgeler = DBSBelgeleriOlustur(fSatirlar[tur]);
        // Sorted by posting date, then series, then number. The number is compared as text, so
        // "10" comes before "9"; documents equal in all three keep the order in which they were
        // grouped.
        std::stable_sort(belgeler.begin(), belgeler.end(), [](const QVariantMap &a, const QVariantMap &b) {
            const auto anahtar = [](const QVariantMap &m) {
                return std::make_tuple(m.value(u"BELGE_KAYIT_TARIHI"_s).toDate(),
                                       m.value(u"BELGE_SERI_NO"_s).toString(), m.value(u"BELGE_SIRA_NO"_s).toString());
            };
            return anahtar(a) < anahtar(b);
        });
        // Numbered after sorting, so the number is the position in the grid, starting at 1.
        for (size_t i = 0; i < belgeler.size(); ++i)
            belgeler[i][u"#"_s] = int(i + 1);
        modeller[tur]->Ata(std::move(belgeler));
        QTableView *g = gridler[tur];
        TDBSBelgeModeli *m = modeller[tur];
        // New rows have no answers of a run yet; belgeleriIsle and hatalariUygula show the column
        // when there is an error.
        g->setColumnHidden(m->Sutun(u"HATA"_s), true);
        for (int c = 0; c < m->Alanlar.size(); ++c) {
            const QString alan = m->Alanlar[c];
            // an edited code column stays, to be filled where it is empty
            if (kBelgeSabit.contains(alan) || alan == u"HATA" || !DuzenlenenListe(false, tur, alan).isEmpty())
                continue;
            const bool dolu = std::any_of(m->Satirlar.begin(), m->Satirlar.end(),
                                          [&](const QVariantMap &r) { return !bos(r.value(alan)); });
            g->setColumnHidden(c, !dolu);
        }
        const int n = m->rowCount();
        // Keeps the row position, not the document: with 5 documents left, an earlier row 3 is
        // taken again, while row 7 or no row at all gives the first.
        if (n > 0)
            g->setCurrentIndex(m->index(onceki[tur] < 0 || onceki[tur] >= n ? 0 : onceki[tur], 0));
        // Called directly because an empty tab makes no row current and so sends no signal, yet
        // its line grid must be set up as well.
        satirlariGoster(tur);
        g->resizeColumnsToContents();
    }
    return true;
}

// Fills the line grid of a tab with the lines of its current document. The lines are copied in the
// order of fSatirlar, and KodDegistir counts on that order to find the original of an edited line.
void TDefterBeyan::satirlariGoster(int tur)
{
    TDBSBelgeModeli *belgeler = tur == 1 ? memGelir : memGider;
    TDBSBelgeModeli *detay = tur == 1 ? memGelirDetay : memGiderDetay;
    QTableView *grid = tur == 1 ? grGelirDetay : grGiderDetay;
    const int r = (tur == 1 ? grGelir : grGider)->currentIndex().row();
    std::vector<QVariantMap> satirlar;
    // Without a current document the line grid is emptied rather than left on the previous one.
    if (r >= 0 && r < belgeler->rowCount()) {
        const QString anahtar = belgeler->Satirlar[size_t(r)].value(u"BELGE_ANAHTARI"_s).toString();
        for (const QVariantMap &s : fSatirlar[tur])
            if (s.value(u"BELGE_ANAHTARI"_s).toString() == anahtar) {
                satirlar.push_back(s);
                // The size after the push is the line's number, so the first line gets 1.
                satirlar.back()[u"#"_s] = int(satirlar.size());
            }
    }
    detay->Ata(std::move(satirlar));
    for (int c = 0; c < detay->Alanlar.size(); ++c) {
        const QString alan = detay->Alanlar[c];
        if (kSatirSabit.contains(alan))
            continue;
        // A code column that can be edited stays visible although it is empty, as the user could
        // not enter the code otherwise.
        if (!DuzenlenenListe(true, tur, alan).isEmpty()) {
            grid->setColumnHidden(c, false);
            continue;
        }
        const bool dolu = std::any_of(detay->Satirlar.begin(), detay->Satirlar.end(),
                                      [&](const QVariantMap &s) { return !bos(s.value(alan)); });
        grid->setColumnHidden(c, !dolu);
    }
}

// A reference to the rows of the model; the next listing, or a change of period, year or firm,
// replaces what it points to.
const std::vector<QVariantMap> &TDefterBeyan::Belgeler(int Tur) const
{
    return (Tur == 1 ? memGelir : memGider)->Satirlar;
}

void TDefterBeyan::BelgeyiIsaretle(int Tur, int Satir, bool Deger)
{
    (Tur == 1 ? memGelir : memGider)->Isaretle(Satir, Deger);
}

// Mode 0 ticks all documents of the active tab and 1 unticks them; 2 reverses the tick of the
// selected rows only, and any other value reverses all.
void TDefterBeyan::IsaretleriAyarla(int Nasil)
{
    TDBSBelgeModeli *m = AktifModel();
    QSet<int> secili;
    if (Nasil == 2)
        for (const QModelIndex &i : AktifGrid()->selectionModel()->selectedRows())
            secili.insert(i.row());
    for (int r = 0; r < m->rowCount(); ++r) {
        const bool sec = m->Satirlar[size_t(r)].value(u"SEC"_s).toBool();
        switch (Nasil) {
        case 0:
            m->Isaretle(r, true);
            break;
        case 1:
            m->Isaretle(r, false);
            break;
        case 2:
            if (secili.contains(r))
                m->Isaretle(r, !sec);
            break;
        default:
            m->Isaretle(r, !sec);
        }
    }
}

// Opens the current document's voucher through the hook of the shell. The document rows carry only
// the number, so the record id is passed as 0.
void TDefterBeyan::FiseGit()
{
    const int r = AktifGrid()->currentIndex().row();
    if (r < 0 || r >= AktifModel()->rowCount() || !IsletmeServisleri().IsletmeFisiAcKancasi)
        return;
    const Currency no = AktifModel()->Satirlar[size_t(r)].value(u"FIS_NO"_s).value<Currency>();
    // Ham() gives the number in the fixed-point form the hook expects, with four decimals: voucher
    // 12 goes over as 120000.
    IsletmeServisleri().IsletmeFisiAcKancasi(no.Ham(), AktifTur(), 0);
}

void TDefterBeyan::CariKartinaGit()
{
    const int r = AktifGrid()->currentIndex().row();
    if (r < 0 || r >= AktifModel()->rowCount())
        return;
    const QString no = AktifModel()->Satirlar[size_t(r)].value(u"BELGE_TCKNVKN"_s).toString().trimmed();
    if (!no.isEmpty())
        CariKartiniAc(no);
}

// Changes the kind in the stored voucher, unlike KodDegistir, which changes only the rows in
// memory. The grid shows the new kind after the next Listele.
void TDefterBeyan::BelgeTuruDegistir()
{
    const int r = AktifGrid()->currentIndex().row();
    if (r < 0 || r >= AktifModel()->rowCount())
        return;
    IsletmeFisiBelgeTuruDegistir(AktifTur() == 1 ? ftrGelir : ftrGider,
                                 AktifModel()->Satirlar[size_t(r)].value(u"FIS_NO"_s).value<Currency>());
}

// Called by the base class for the grid bound to it, which is the expense grid, hence the fixed 0.
void TDefterBeyan::ciftTiklandi()
{
    hucreCiftTiklandi(0, grGider->currentIndex());
}

// The column picks the action: the tax number opens the account, the kind opens the kind dialog
// and the rest the voucher. The index is used for the column only; the actions take the current
// row, which the double click has just set.
void TDefterBeyan::hucreCiftTiklandi(int tur, const QModelIndex &i)
{
    if (!i.isValid())
        return;
    const QString alan = (tur == 1 ? memGelir : memGider)->Alanlar.value(i.column());
    if (alan == u"BELGE_TCKNVKN")
        CariKartinaGit();
    else if (alan == u"BELGE_TUR_KODU")
        BelgeTuruDegistir();
    else
        FiseGit();
}

// Goes through the documents of both tabs that have a tax number but no name, looks the number up
// and passes the result on to CariVergiDairesiBul. When the lookup fails the user decides whether
// the document's description may serve as the name.
void TDefterBeyan::CarileriOtomatikAc()
{
    int toplam = 0;
    for (const QVariantMap &b : memGider->Satirlar)
        if (b.value(u"BELGE_AD"_s).toString().trimmed().isEmpty())
            ++toplam;
    IslemCarileriOtomatikAc->setIlerlemeSayisi(toplam);
    // Each number is handled once, even if it stands on several documents or on both tabs.
    QSet<QString> bakilan;
    // tumu remembers the answer "all", so no further question comes. durdu is needed because a
    // break leaves only the inner loop, and the income tab must not be started after a cancel.
    bool tumu = false, durdu = false;
    int sira = 0;
    for (TDBSBelgeModeli *m : {memGider, memGelir}) {
        for (const QVariantMap &b : m->Satirlar) {
            if (durdu || !IslemCarileriOtomatikAc->DevamEdiyor())
                break;
            const QString no = b.value(u"BELGE_TCKNVKN"_s).toString().trimmed();
            if (!b.value(u"BELGE_AD"_s).toString().trimmed().isEmpty() || no.isEmpty() || bakilan.contains(no))
                continue;
            bakilan.insert(no);
            IslemCarileriOtomatikAc->Ilerle(no, true, ++sira);
            const QString aciklama = b.value(u"BELGE_ACIKLAMA"_s).toString().trimmed();
            TTCKimlikBilgisi bilgi;
            // An exception from the lookup is treated like an unsuccessful answer, so one failing
            // number leads to the question below and does not end the run.
            try {
                KimlikNoSorgula(no, false, bilgi);
            } catch (const std::exception &) {
                bilgi.Basarili = false;
            }
            if (bilgi.Basarili) {
                // The first filled one counts: the combined name, then the title, then first name
                // and surname joined. The trim in the call below removes the blank left over when
                // one of the last two is missing.
                QString unvan = bilgi.AdiSoyadiUnvani.trimmed();
                if (unvan.isEmpty())
                    unvan = bilgi.Unvani.trimmed().isEmpty() ? (bilgi.Adi.trimmed() + u' ' + bilgi.Soyadi.trimmed())
                                                             : bilgi.Unvani.trimmed();
                CariVergiDairesiBul(Firma.GercekKod, Firma.Yil, no, unvan.trimmed(), bilgi.VergiDairesiAdi);
                continue;
            }
            // Preset to "all", so once that answer was given the code falls through to the opening
            // without asking.
            TMesajDugmesi cevap = dgTumu;
            if (!tumu)
                cevap = MesajKutusuGoster(
                    no + u" - "_s + aciklama + u"\r\r"_s +
                        u"İnternet üzerinden yapılan T.C./Vergi No. sorgulaması başarısız.\r\rCari hesabın açıklama "
                        "bilgisine göre kontrolsüz açılmasını istermisiniz ?"_s,
                    u"SORGULAMA BAŞARISIZ"_s, mrSoru, Dugmeler({dgEvet, dgHayir, dgIptal, dgTumu}), dgIptal);
            if (cevap == dgIptal) {
                durdu = true;
                break;
            }
            // The number stays in bakilan, so a refused one is not asked about again on its next
            // document.
            if (cevap == dgHayir)
                continue;
            if (cevap == dgTumu)
                tumu = true;
            // Here the description serves as the name, and the tax office stays empty because the
            // lookup gave none.
            CariVergiDairesiBul(Firma.GercekKod, Firma.Yil, no, aciklama, QString());
        }
    }
    if (toplam > 0)
        DegisiklikKaydet(1);
    // Read again even after a cancel, since accounts handled up to then can already give their
    // names to documents. It must stay behind the loops, as it replaces the rows they walk
    // through.
    Listele();
}

// The one rule for which column is edited from which list; an empty answer means read-only. The
// model's flags, the drop-down, the check in KodDegistir and the column hiding all follow it, so a
// new editable code is added here. A list in the column table alone only gives descriptions, as
// for birimKodu.
QString TDefterBeyan::DuzenlenenListe(bool Detay, int Tur, const QString &Alan) const
{
    if (!Detay)
        return Alan == u"BELGE_TUR_KODU" ? (Tur == 1 ? u"gelir_belge_turu"_s : u"gider_belge_turu"_s) : QString();
    if (Alan == u"stopajKodu")
        return u"muhtasar"_s;
    static const QHash<QString, QString> gider = {{u"giderKayitTuruKodu"_s, u"gider_kayit_turu"_s},
                                                  {u"giderKayitAltTuruKodu"_s, u"gider_kayit_alt_turu"_s},
                                                  {u"alisTuruKodu"_s, u"alis_turu"_s},
                                                  {u"iktisadiKiymetKodu"_s, u"iktisadi_kiymet"_s}};
    static const QHash<QString, QString> gelir = {{u"satisTuruKodu"_s, u"satis_turu"_s},
                                                  {u"gelirKayitTuruKodu"_s, u"gelir_kayit_turu"_s},
                                                  {u"gelirKayitAltTuruKodu"_s, u"gelir_kayit_alt_turu"_s}};
    return (Tur == 1 ? gelir : gider).value(Alan);
}

// The choices for a drop-down, also used by KodDegistir to check a code, so what is not offered
// cannot be stored either.
QList<QPair<QString, QString>> TDefterBeyan::KodSecenekleri(const QString &VarlikTuru, const QString &UstKod)
{
    DBSKodListesiDoldur(VarlikTuru);
    QList<QPair<QString, QString>> l;
    QSet<QString> gorulen;
    const QString ust = UstKod.trimmed();
    for (const TKodSecenegi &k : fKodSecenekleri.value(VarlikTuru)) {
        // A choice is left out only when both parents are known and differ. One without a parent
        // is offered under every kind, and an empty UstKod offers all.
        if (!ust.isEmpty() && !k.UstKod.isEmpty() && k.UstKod != ust)
            continue;
        // Tested after the parent filter, so a code listed under several kinds is kept once, from
        // the first row that fits.
        if (gorulen.contains(k.Kod))
            continue;
        gorulen.insert(k.Kod);
        l.append({k.Kod, k.Aciklama});
    }
    // Whole numbers come first, in order of value, and other codes after them as text: "10", "A1",
    // "2" becomes "2", "10", "A1".
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) {
        bool sa = false, sb = false;
        const qlonglong na = a.first.toLongLong(&sa), nb = b.first.toLongLong(&sb);
        if (sa && sb)
            return na < nb;
        if (sa != sb)
            return sa;
        return a.first < b.first;
    });
    return l;
}

// Stores a chosen code in the model and in fSatirlar, from which belgeleriIsle takes the lines it
// sends. Nothing goes to the database, so the next Listele brings back the book's own codes. False
// means a read-only column, a row out of range or a code that is not offered.
bool TDefterBeyan::KodDegistir(bool Detay, int Tur, int Satir, const QString &Alan, const QString &Kod)
{
    const QString liste = DuzenlenenListe(Detay, Tur, Alan);
    TDBSBelgeModeli *m = Detay ? (Tur == 1 ? memGelirDetay : memGiderDetay) : (Tur == 1 ? memGelir : memGider);
    if (liste.isEmpty() || Satir < 0 || Satir >= m->rowCount())
        return false;
    const QString kod = Kod.trimmed();
    // An empty code is accepted without a check, as it clears the field.
    if (!kod.isEmpty()) {
        QVariantMap &satir = m->Satirlar[size_t(Satir)];
        const QString ust = ustKodAlani(Alan);
        const auto secenekler = KodSecenekleri(liste, ust.isEmpty() ? QString() : satir.value(ust).toString());
        if (std::none_of(secenekler.begin(), secenekler.end(), [&](const auto &k) { return k.first == kod; }))
            return false;
    }
    const QString anahtar = m->Satirlar[size_t(Satir)].value(u"BELGE_ANAHTARI"_s).toString();
    m->Satirlar[size_t(Satir)][Alan] = kod;
    m->SatirDegisti(Satir);
    std::vector<QVariantMap> &satirlar = fSatirlar[Tur == 1 ? 1 : 0];
    if (Detay) {
        // the n-th line of the document in the book's lines is the grid's n-th
        int n = 0;
        // n grows only on lines of this document, because && stops before n++ on the others. For
        // grid row 2 the first two matches leave n at 1 and 2, and the third one is changed.
        for (QVariantMap &s : satirlar)
            if (s.value(u"BELGE_ANAHTARI"_s).toString() == anahtar && n++ == Satir) {
                s[Alan] = kod;
                break;
            }
        return true;
    }
    // Each line carries the document's members too, so a change on the document goes to all its
    // lines; otherwise document and lines would be sent with different kinds.
    for (QVariantMap &s : satirlar)
        if (s.value(u"BELGE_ANAHTARI"_s).toString() == anahtar)
            s[Alan] = kod;
    QTableView *g = Tur == 1 ? grGelir : grGider;
    // The line grid holds copies, so it is filled again if this document is the one it shows.
    if (g->currentIndex().row() == Satir)
        satirlariGoster(Tur);
    return true;
}

// Decides before a run whether it may start: there must be documents in the active tab and at
// least one ticked. Only a delete asks for confirmation as well, with "no" as the preset button.
bool TDefterBeyan::baslamaOnayi(bool sil)
{
    TDBSBelgeModeli *m = AktifModel();
    // Shows the text and answers false, so a refusal can be returned in one statement.
    const auto uyari = [](const QString &metin) {
        MesajKutusuGoster(metin, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    };
    if (m->rowCount() == 0)
        return uyari(u"Lütfen önce \"Hazırla\" komutuyla belgeleri listeleyiniz."_s);
    int secili = 0;
    for (const QVariantMap &b : m->Satirlar)
        secili += b.value(u"SEC"_s).toBool();
    if (secili == 0)
        return uyari(sil ? u"Lütfen silinecek belgeleri işaretleyiniz."_s
                         : u"Lütfen gönderilecek belgeleri işaretleyiniz."_s);
    if (!sil)
        return true;
    return MesajKutusuGoster(u"İşaretli %1 belge Defter Beyan Sistemi'nden silinecek. Devam etmek istiyor "
                             u"musunuz?"_s.arg(secili),
                             u"DİKKAT !"_s, mrSoru, Dugmeler({dgEvet, dgHayir}), dgHayir) == dgEvet;
}

void TDefterBeyan::BelgeleriGonder()
{
    belgeleriIsle(false);
}

void TDefterBeyan::BelgeleriSil()
{
    // Set before the work, so the list is read again after every delete that started, also one
    // that failed at the session.
    fSilmeCalisti = true;
    belgeleriIsle(true);
}

// Runs the send or the delete for the ticked documents of the active tab: collect the jobs, hand
// them to DBSBelgeleriIsle, write each answer back to its row and its lines, then report the
// failures.
void TDefterBeyan::belgeleriIsle(bool sil)
{
    const int tur = AktifTur();
    TDBSBelgeModeli *m = AktifModel();
    TIslem *islem = sil ? VelnaForm1->Islemler()->Sil : VelnaForm1->Islemler()->InterneteGonder;
    std::vector<TDBSBelgeIsi> isler;
    // Parallel to isler: yerler[i] is the grid row of job i, so an answer finds its document again
    // although unticked rows were left out.
    std::vector<int> yerler;
    for (int r = 0; r < m->rowCount(); ++r) {
        const QVariantMap &b = m->Satirlar[size_t(r)];
        if (!b.value(u"SEC"_s).toBool())
            continue;
        TDBSBelgeIsi is;
        is.Belge = b;
        const QString anahtar = b.value(u"BELGE_ANAHTARI"_s).toString();
        // The lines come from fSatirlar and not from the line grid, which holds just the current
        // document.
        for (const QVariantMap &s : fSatirlar[tur])
            if (s.value(u"BELGE_ANAHTARI"_s).toString() == anahtar)
                is.Satirlar.push_back(s);
        isler.push_back(std::move(is));
        yerler.push_back(r);
    }
    islem->setIlerlemeSayisi(double(isler.size()));
    // The taxpayer is named by the tax number; the identity number stands in when that is blank.
    const QString mukellef =
        Firma.Genel.VergiNo.trimmed().isEmpty() ? Firma.Genel.TCKimlikVergiNo.trimmed() : Firma.Genel.VergiNo.trimmed();
    // Works on isler in place: the id, the outcome and the error text are read from the same jobs
    // afterwards. The callback gets the job's index counted from 0, shows the progress and answers
    // false once the user has cancelled.
    const TDBSBelgeGonderimi g = DBSBelgeleriIsle(
        GecerliCalismaBaglami(), sil ? dbiSil : dbiGonder, tur, isler, mukellef, Firma.Muhasebeci.VergiNo.trimmed(),
        DBSDefterTuru(), [&](int sira) {
            islem->Ilerle(u"FİŞ NO "_s +
                              isler[size_t(sira)].Belge.value(u"FIS_NO"_s).value<Currency>().OndalikMetni(0, u'.', 0),
                          true, sira + 1);
            return islem->DevamEdiyor();
        });
    // Both are set before the session is checked, so that a failed login does not leave the errors
    // of an earlier run to be applied after a delete.
    fSonTur = tur;
    fSonHatalar.clear();
    // Without a session the rows keep the state they had; the failure is reported once and not per
    // document.
    if (!g.Oturum.Basarili) {
        islem->Hata = true;
        DBSOturumHatasiniGoster(g.Oturum);
        return;
    }
    QStringList mesajlar;
    for (size_t i = 0; i < isler.size(); ++i) {
        const TDBSBelgeIsi &is = isler[i];
        // A job that was not processed, for instance after a cancel, leaves its row untouched.
        if (!is.Islendi)
            continue;
        const int r = yerler[i];
        QVariantMap &b = m->Satirlar[size_t(r)];
        const QString anahtar = b.value(u"BELGE_ANAHTARI"_s).toString();
        b[u"BELGE_DBS_ID"_s] = is.DbsId;
        // The lines carry the id as well; they must follow the document, since the line grid shows
        // it and a later run hands them over again.
        for (QVariantMap &s : fSatirlar[tur])
            if (s.value(u"BELGE_ANAHTARI"_s).toString() == anahtar)
                s[u"BELGE_DBS_ID"_s] = is.DbsId;
        if (is.Basarili) {
            // Success means two things here: after a send the id is filled and the state is sent,
            // while an empty id puts the document back to waiting.
            b[u"DURUM"_s] = is.DbsId.isEmpty() ? 0 : 1;
            b[u"HATA"_s] = QString();
        } else {
            b[u"DURUM"_s] = 2;
            b[u"HATA"_s] = is.Hata;
            // Kept by document key and not by row, because after a delete the list is read again
            // and the rows can shift.
            fSonHatalar.insert(anahtar, is.Hata);
            if (mesajlar.size() < kMesajdakiBelgeSiniri)
                mesajlar << u"FİŞ NO "_s + b.value(u"FIS_NO"_s).value<Currency>().OndalikMetni(0, u'.', 0) + u": "_s +
                                is.Hata;
        }
        m->SatirDegisti(r);
    }
    // an earlier run's answers stand until the next preparation
    const bool hataVar = std::any_of(m->Satirlar.begin(), m->Satirlar.end(),
                                     [](const QVariantMap &b) { return !b.value(u"HATA"_s).toString().isEmpty(); });
    (tur == 1 ? grGelir : grGider)->setColumnHidden(m->Sutun(u"HATA"_s), !hataVar);
    // The line grid holds copies made before the run, so it is filled again to show the new ids.
    satirlariGoster(tur);
    // Failures come first; skipped documents are mentioned only when none failed.
    if (g.Hatali > 0) {
        islem->Hata = true;
        QString metin = (sil ? u"%1 belge silinemedi:"_s : u"%1 belge gönderilemedi:"_s).arg(g.Hatali) + u"\n\n"_s +
                        mesajlar.join(u"\n"_s);
        // With 13 failures the message lists ten and adds a line for the other 3.
        if (g.Hatali > kMesajdakiBelgeSiniri)
            metin +=
                u"\n... ve %1 belge daha (\"Hata Durumu\" sütununa bakınız)."_s.arg(g.Hatali - kMesajdakiBelgeSiniri);
        MesajKutusuGoster(metin, u"GELİR İDARESİ HATA MESAJI"_s, mrHata, Dugmeler({dgTamam}));
    } else if (g.Atlanan > 0) {
        MesajKutusuGoster(u"%1 belge Defter Beyan Sistemi'ne gönderilmemiş olduğundan silinmedi."_s.arg(g.Atlanan),
                          u"BİLGİ"_s, mrTamam1, Dugmeler({dgTamam}));
    }
}

// Puts the errors of a finished run on freshly listed documents, matched by key. Keys that are no
// longer listed are passed over, and the error column shows only if at least one document got a
// text.
void TDefterBeyan::hatalariUygula(int tur, const QHash<QString, QString> &hatalar)
{
    TDBSBelgeModeli *m = tur == 1 ? memGelir : memGider;
    bool var = false;
    for (int r = 0; r < m->rowCount(); ++r) {
        QVariantMap &b = m->Satirlar[size_t(r)];
        const auto i = hatalar.constFind(b.value(u"BELGE_ANAHTARI"_s).toString());
        if (i == hatalar.cend())
            continue;
        b[u"DURUM"_s] = 2;
        b[u"HATA"_s] = *i;
        m->SatirDegisti(r);
        var = true;
    }
    (tur == 1 ? grGelir : grGider)->setColumnHidden(m->Sutun(u"HATA"_s), !var);
}

// The focus may sit inside a grid, for example in an open drop-down, so the parents are walked up
// until one of the four grids is met. With the focus elsewhere the document grid of the active tab
// is searched.
QTableView *TDefterBeyan::BulunacakGrid() const
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        for (QTableView *g : {grGider, grGiderDetay, grGelir, grGelirDetay})
            if (w == g)
                return g;
    return AktifGrid();
}

void TDefterBeyan::BulPaneliniAc()
{
    GridAramaPaneliniAc(BulunacakGrid());
}

// Registers the screen by its meta-object together with a function that builds it, so it can be
// opened without its class being known; each call of that function makes a new screen with the
// given parent.
void DefterBeyanEkraniniKaydet()
{
    FormSinifiKaydet(TDefterBeyan::staticMetaObject, [](QWidget *sahip) { return new TDefterBeyan(sahip); });
}
