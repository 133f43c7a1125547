/*
 * Builds a year's firm records as a table of texts and shows it in a grid that can be searched,
 * printed and exported. FirmaBilgileriTablosu reads the records and the firm list in two queries
 * and joins them in memory by firm code; Listele loads the result into mdFirmalar, and the proxy
 * mdSuzgec sits between that model and the grid. Typing in the search box filters the rows already
 * loaded, while picking a year or running Hazirla reads the database again. Listele takes its year
 * from cbYil, so the first show fills that box before anything is listed.
 */
#include "firms/FirmaBilgileriListesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/ListeYerlesimi.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "firms/FirmaBilgileri.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/TemelFormlar.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/arayuz/GridAktarim.h"
#include "ui_FirmaBilgileriListesi.h"

#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <exception>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kTablo = u"PEL_FIRMA_BILGILERI"_s;

// Every cell of a row, folded, to search in.
constexpr int kAramaRolu = Qt::UserRole + 1;

// Null is tested before the type, so an unset boolean gives an empty cell and not "Hayır".
QString hucreMetni(const QVariant &deger, TFirebirdFieldType tur)
{
    if (deger.isNull())
        return QString();
    switch (tur) {
    case fbtBoolean:
        return MantiksalDegerOku(deger) ? u"Evet"_s : u"Hayır"_s;
    case fbtDate:
    case fbtDateTime:
    case fbtTimeStamp: {
        // Only the day is kept of a timestamp. The zero date stands for "no date" here and comes
        // out empty, like an invalid one.
        const QDate t = deger.toDate();
        return !t.isValid() || t == SifirTarih() ? QString() : TarihiKisaMetneCevir(t);
    }
    default:
        return DegerdenMetin(deger).trimmed();
    }
}

// Searches one prepared text for each row instead of visiting its cells: the first cell carries
// the whole folded row under kAramaRolu. A row appended without that role would vanish as soon as
// a search text is typed.
class TSatirSuzgeci : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void AramaAta(const QString &metin)
    {
        // The comparison in filterAcceptsRow is case sensitive, so the search text must be folded
        // by the same function that Listele uses on the rows.
        fArama = TurkceKucukHarfeCevir(metin.trimmed());
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int satir, const QModelIndex &ust) const override
    {
        return fArama.isEmpty() || sourceModel()->index(satir, 0, ust).data(kAramaRolu).toString().contains(fArama);
    }

private:
    QString fArama;
};

} // namespace

// Alanlar, Basliklar and each row of Satirlar run in parallel: index i means the same column in
// all of them, and indexes 0 and 1 are the fixed code and name.
TFirmaBilgileriTablosu FirmaBilgileriTablosu(int Yil)
{
    TFirmaBilgileriTablosu t;
    t.Alanlar << u"FIRMA_KODU"_s << u"LISTE_ADI"_s;
    t.Basliklar << u"Firma Kodu"_s << u"Firma Adı"_s;
    // Without a table design no field definition is found, and the table shrinks to the two fixed
    // columns.
    const TFirebirdTableCreator *tablo = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->TabloBul(kTablo) : nullptr;
    // Holds no entry for the two fixed columns, so the type of Alanlar[i] is turler[i - 2]; column
    // 5, for example, has its type at index 3.
    QList<TFirebirdFieldType> turler;
    for (const TKayitAlani &a : FirmaBilgileriAlanlari()) {
        const QString alan = QString::fromLatin1(a.Alan);
        const TFirebirdFieldDef *tanim = tablo ? tablo->FieldDefs.Bul(alan) : nullptr;
        // the secrets stay sealed in the record, the pictures are no text
        if (!tanim || tanim->DataType == fbtGraphic || FirmaBilgisiGizliAlan(alan) || t.Alanlar.contains(alan))
            continue;
        // The three lists grow together, after the check above has dropped columns already
        // present. FIRMA_KODU therefore cannot come in a second time from the caption table.
        t.Alanlar << alan;
        t.Basliklar << QString::fromUtf8(a.Baslik);
        turler << tanim->DataType;
    }

    QHash<QString, QStringList> kayitlar;
    {
        TSorguCalistir r(dtDataSet);
        // LISTE_ADI is taken from the firm list, not from the record, so both fixed columns are
        // cut off and FIRMA_KODU is put back as the key of the join. The query stays valid even
        // when no record column is left.
        QStringList secilen = t.Alanlar.mid(2);
        secilen.prepend(u"FIRMA_KODU"_s);
        r.Ekle(u"SELECT %1 FROM %2 WHERE YIL = :YIL"_s.arg(secilen.join(u", "_s), kTablo));
        r.ParamByName(u"YIL"_s).SetValue(Yil);
        r.Execute();
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList satir;
            for (int i = 2; i < t.Alanlar.size(); ++i)
                satir << hucreMetni(r.FieldByName(t.Alanlar.at(i)), turler.at(i - 2));
            // Keyed by the trimmed code, as the lookup below trims its code too. A second record
            // with the same code in that year would replace the first.
            kayitlar.insert(DegerdenMetin(r.FieldByName(u"FIRMA_KODU"_s)).trimmed(), satir);
        }
        r.Close();
    }

    // The firm list decides which rows appear and in what order. A record whose firm is not in
    // that list is read but not shown.
    auto liste = FirmaListesiSorgusu(Yil, 0);
    for (liste->First(); !liste->Eof(); liste->Next()) {
        const QString kod = DegerdenMetin(liste->FieldByName(u"FIRMA_KODU"_s)).trimmed();
        if (kod.isEmpty())
            continue;
        QStringList satir{kod, DegerdenMetin(liste->FieldByName(u"LISTE_ADI"_s)).trimmed()};
        // A firm without a record gets an empty list here, and value() past its end gives an empty
        // text, so its row still has a cell for every column.
        const QStringList kayit = kayitlar.value(kod);
        for (int i = 2; i < t.Alanlar.size(); ++i)
            satir << kayit.value(i - 2);
        t.Satirlar << satir;
    }
    liste->Close();
    return t;
}

// The cells are joined with a line break so that a match cannot run over from one cell to the
// next: "bc" is not found in a row with the cells "ab" and "cd".
bool FirmaBilgisiSatiriUyar(const QStringList &Satir, const QString &Aranan)
{
    const QString a = TurkceKucukHarfeCevir(Aranan.trimmed());
    return a.isEmpty() || TurkceKucukHarfeCevir(Satir.join(u'\n')).contains(a);
}

TFirma_BilgileriListesi::TFirma_BilgileriListesi(QWidget *parent)
    : TPelorinForm(parent), ui(std::make_unique<Ui::TFirma_BilgileriListesi>())
{
    ui->setupUi(this);
    setObjectName(u"Firma_BilgileriListesi"_s);
    VelnaForm1 = CalismaEkraniDenetcisi(this, u"FİRMA BİLGİLERİ LİSTESİ"_s, u"Firma Bilgileri Listesi"_s);

    mdFirmalar = new QStandardItemModel(this);
    // Kept under its own type for the search connection below, since mdSuzgec is declared as the
    // base class and has no AramaAta.
    auto *suzgec = new TSatirSuzgeci(this);
    mdSuzgec = suzgec;
    mdSuzgec->setSourceModel(mdFirmalar);
    ui->gvFirmalar->setModel(mdSuzgec);
    ui->gvFirmalar->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->gvFirmalar->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->gvFirmalar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->gvFirmalar->verticalHeader()->hide();
    connect(ui->edSuzgec, &QLineEdit::textChanged, this, [suzgec](const QString &m) { suzgec->AramaAta(m); });
    // activated comes from a choice by the user only, so filling the box in YillariDoldur does not
    // start a listing for each change.
    connect(ui->cbYil, &QComboBox::activated, this, [this](int) { Listele(); });

    TIslemler *islemler = VelnaForm1->Islemler();
    islemler->Hazirla->OnGerceklestir = [this] { Listele(); };
    islemler->Yazdir->OnGerceklestir = [this] { Yazdir(); };
    islemler->Gonder->OnGerceklestir = [this] {
        try {
            Grid_DisaAktar(ui->gvFirmalar);
        } catch (const std::exception &e) {
            MesajKutusuGoster(u"Dosya yazılamadı.\n%1"_s.arg(QString::fromUtf8(e.what())), u"HATA"_s, mrHata,
                              Dugmeler({dgTamam}));
        }
    };
    // The years are read while the box is still empty; a later show keeps the chosen year and the
    // rows as they were.
    VelnaForm1->OnShow = [this] {
        if (ui->cbYil->count() == 0)
            YillariDoldur();
    };
}

TFirma_BilgileriListesi::~TFirma_BilgileriListesi() = default;

void TFirma_BilgileriListesi::YillariDoldur()
{
    ui->cbYil->clear();
    QList<int> yillar;
    TSorguCalistir r(dtDataSet);
    r.Ekle(u"SELECT DISTINCT YIL FROM GNL_FIRMA_LISTESI ORDER BY YIL DESC"_s);
    r.Execute();
    for (r.First(); !r.Eof(); r.Next())
        yillar << r.FieldByName(u"YIL"_s).toInt();
    r.Close();
    // A working year no firm has yet is offered in its place among the others; without a working year the
    // newest is taken.
    const int calisma = int(Firma.Yil);
    // A value of 1900 or less counts as no working year. With 2024 and 2022 in the list and 2023
    // as the working year, the box offers 2024, 2023, 2022.
    if (calisma > 1900 && !yillar.contains(calisma)) {
        yillar << calisma;
        std::sort(yillar.begin(), yillar.end(), std::greater<int>());
    }
    // The number goes in as item data beside the text; findData below and Listele work with that
    // number.
    for (int y : std::as_const(yillar))
        ui->cbYil->addItem(u"%1"_s.arg(y, 4, 10, QChar(u'0')), y);
    const int i = ui->cbYil->findData(calisma);
    ui->cbYil->setCurrentIndex(i >= 0 ? i : 0);
    // Setting the index from code does not raise activated, so the listing has to be called here.
    Listele();
}

void TFirma_BilgileriListesi::Listele()
{
    const TFirmaBilgileriTablosu t = FirmaBilgileriTablosu(ui->cbYil->currentData().toInt());
    // clear() drops the headers and columns along with the rows, which is why both are set again
    // before the rows are added.
    mdFirmalar->clear();
    mdFirmalar->setColumnCount(int(t.Basliklar.size()));
    mdFirmalar->setHorizontalHeaderLabels(t.Basliklar);
    for (const QStringList &satir : t.Satirlar) {
        QList<QStandardItem *> hucreler;
        for (const QString &h : satir)
            hucreler << new QStandardItem(h);
        // The first cell exists in every row, since the table starts each one with code and name.
        // The text is joined as in FirmaBilgisiSatiriUyar, so both give the same matches.
        hucreler.first()->setData(TurkceKucukHarfeCevir(satir.join(u'\n')), kAramaRolu);
        mdFirmalar->appendRow(hucreler);
    }
    ui->gvFirmalar->resizeColumnsToContents();
}

void TFirma_BilgileriListesi::Yazdir()
{
    QList<int> sutunlar;
    for (int c = 0; c < mdSuzgec->columnCount(); ++c)
        if (!ui->gvFirmalar->isColumnHidden(c))
            sutunlar << c;
    // Created at the first print and found again by its object name afterwards, so repeated prints
    // share one data set owned by the form.
    auto *veri = findChild<Rapor::TModelVeriSeti *>(u"frxListe"_s, Qt::FindDirectChildrenOnly);
    if (!veri) {
        veri = new Rapor::TModelVeriSeti(u"Liste"_s, this);
        veri->setObjectName(u"frxListe"_s);
    }
    TRaporYazdirmaIstegi istek;
    istek.RaporDosyasi = u"Firma Bilgileri Listesi.fr3"_s;
    istek.RaporAdi = u"Firma Bilgileri Listesi"_s;
    istek.SonRaporuTemizle = true;
    istek.Degiskenler = {{u"RaporAdi"_s, u"FİRMA BİLGİLERİ LİSTESİ"_s}, {u"Donemi"_s, ui->cbYil->currentText()}};
    // The rows as the grid shows them, filtered and sorted; a continuation page names its firms by code and name.
    istek.DegiskenDoldur = [veri = QPointer(veri), grid = QPointer(ui->gvFirmalar), sutunlar] {
        // The callback may run after the form is gone; the guarded pointers are then null and
        // nothing is built. The column list is a copy from the moment of the call, while the rows
        // are read from the grid's model when the callback runs.
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl(); r && veri && grid)
            Rapor::ListeBaskisiniKur(*r, *veri, *grid->model(), sutunlar, {}, 2);
    };
    RaporuYazdir(istek);
}

void FirmaBilgileriListesiSinifiniKaydet()
{
    FormSinifiKaydet(TFirma_BilgileriListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TFirma_BilgileriListesi(sahip); });
}
