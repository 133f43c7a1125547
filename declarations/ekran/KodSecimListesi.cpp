#include "declarations/ekran/KodSecimListesi.h"
#include "ui_KodSecimListesi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/xml/XmlBelge.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/bellek/vxMemData.h"
#include "records/referans/KodDosyasi.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

using namespace Qt::StringLiterals;

namespace {

enum { sKod, sAciklama, sOran };

struct TListeTanimi
{
    const char *Kod;   // the declaration whose code file holds the list
    const char *Liste; // the list's element in that file
    bool OranVar, AciklamaVar;
    const char *KodBasligi;
};
const TListeTanimi kListeler[] = {
    {"KDV2", "kismiTevkifatIslemTurleri", true, true, "KOD"},
    {"KDV2", "tamTevkifatIslemTurleri", false, true, "KOD"},
    {"KDV2", "tevkifatOranlari", false, false, "Tevkifat Oranı"},
    {"KDV2", "oranlar", false, false, "Oran"},
    {"GGECICI", "indirimler", false, true, "Kod"},
    {"GGECICI", "istisnalar", false, true, "Kod"},
    {"KDV1", "kismiTevkifatUygulananIslemTurleri", true, true, "Kod"},
};

// Rows whose description holds every word, or whose code holds every word, in Turkish capitals.
class TKelimeSuzgeci : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void KelimeleriAta(const QStringList &k)
    {
        fKelimeler = k;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int satir, const QModelIndex &ust) const override
    {
        if (fKelimeler.isEmpty())
            return true;
        auto hepsi = [&](int sutun) {
            const QString m = TurkceBuyukHarfeCevir(sourceModel()->index(satir, sutun, ust).data().toString());
            for (const QString &k : fKelimeler)
                if (!m.contains(k))
                    return false;
            return true;
        };
        return hepsi(sAciklama) || hepsi(sKod);
    }

private:
    QStringList fKelimeler;
};

} // namespace

TKodSecimListesi_Sanal::TKodSecimListesi_Sanal(QWidget *parent) : QDialog(parent), ui(new Ui::TKodSecimListesi_Sanal)
{
    ui->setupUi(this);
    setObjectName(u"KodSecimListesi_Sanal"_s);
    fModel = new QStandardItemModel(0, 3, this);
    fSuzgec = new TKelimeSuzgeci(this);
    fSuzgec->setSourceModel(fModel);
    ui->grListe->setModel(fSuzgec);
    ui->grListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->grListe->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->grListe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->grListe->verticalHeader()->hide();
    ui->grListe->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    connect(ui->aBul, &QLineEdit::returnPressed, this, [this] { Ara(ui->aBul->text()); });
    connect(ui->grListe, &QTableView::doubleClicked, this, [this] { mdTamamBasildi(); });
    connect(ui->mdTamam, &QPushButton::clicked, this, [this] { mdTamamBasildi(); });
    connect(ui->mdIptal, &QPushButton::clicked, this, [this] { mdIptalBasildi(); });
}

TKodSecimListesi_Sanal::~TKodSecimListesi_Sanal()
{
    delete ui;
}

void TKodSecimListesi_Sanal::Liste(TListeTuru ListeTuru, int XMLVersiyon)
{
    const TListeTanimi &t = kListeler[int(ListeTuru)];
    fModel->removeRows(0, fModel->rowCount());
    fModel->setHorizontalHeaderLabels({QString::fromUtf8(t.KodBasligi), u"ACIKLAMA"_s, u"ORAN"_s});
    ui->grListe->setColumnHidden(sKod, false);
    ui->grListe->setColumnHidden(sAciklama, !t.AciklamaVar);
    ui->grListe->setColumnHidden(sOran, !t.OranVar);

    const QString kod = QString::fromLatin1(t.Kod);
    const QString dosya = KodDosyalariKlasoru() + u"%1_%2_Kodlar.xml"_s.arg(kod).arg(XMLVersiyon);
    if (!QFileInfo::exists(dosya) &&
        !QFileInfo::exists(KodDosyalariKlasoru() + u"%1_%2_kodlar.xml"_s.arg(kod).arg(XMLVersiyon))) {
        MesajKutusuGoster(u"%1 dosyası bulunamadı; liste boş açılıyor."_s.arg(QDir::toNativeSeparators(dosya)),
                          u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return;
    }
    TvxMemData memListe;
    memListe.AlanEkle(u"kod"_s, ftString, 10);
    memListe.AlanEkle(u"oran"_s, ftString, 15);
    memListe.AlanEkle(u"AD"_s, ftString, 100);
    memListe.AlanEkle(u"siralama"_s, ftString, 10);
    memListe.Open();
    XmlKodTablosuDoldur(&memListe, kod, XMLVersiyon, {u"kodlar"_s, QString::fromLatin1(t.Liste)}, false, false, false,
                        {}, false, [](TvxMemData *tablo, const TXmlDugum &satir) {
                            QString k, o, a, s;
                            for (const TXmlDugum &c : satir.ChildNodes()) {
                                const QString ad = c.NodeName();
                                if (ad == u"kod"_s)
                                    k = c.Text().trimmed();
                                else if (ad == u"oran"_s)
                                    o = c.Text().trimmed();
                                else if (ad == u"ad"_s || ad == u"aciklama"_s)
                                    a = c.Text().trimmed();
                                else if (ad == u"siralama"_s)
                                    s = c.Text().trimmed();
                            }
                            tablo->Append();
                            tablo->SetFieldValue(u"kod"_s, k);
                            tablo->SetFieldValue(u"oran"_s, o);
                            tablo->SetFieldValue(u"AD"_s, a);
                            tablo->SetFieldValue(u"siralama"_s, s);
                            tablo->Post();
                        });
    QList<QVector<QVariant>> kayitlar;
    for (int r = 0; r < memListe.RecordCount(); ++r)
        kayitlar << memListe.Kayit(r);
    const int sira = memListe.FieldIndex(u"siralama"_s);
    std::stable_sort(kayitlar.begin(), kayitlar.end(), [sira](const QVector<QVariant> &a, const QVector<QVariant> &b) {
        return a.at(sira).toString() < b.at(sira).toString();
    });
    for (const QVector<QVariant> &k : kayitlar)
        fModel->appendRow({new QStandardItem(k.at(memListe.FieldIndex(u"kod"_s)).toString()),
                           new QStandardItem(k.at(memListe.FieldIndex(u"AD"_s)).toString()),
                           new QStandardItem(k.at(memListe.FieldIndex(u"oran"_s)).toString())});
    if (fSuzgec->rowCount() > 0)
        ui->grListe->setCurrentIndex(fSuzgec->index(0, 0));
}

void TKodSecimListesi_Sanal::Ara(const QString &metin)
{
    static const QRegularExpression ayraclar(u"[ ,;/\\\\-]"_s);
    QStringList kelimeler;
    for (const QString &k : TurkceBuyukHarfeCevir(metin.trimmed()).split(ayraclar, Qt::SkipEmptyParts))
        if (!k.trimmed().isEmpty())
            kelimeler << k.trimmed();
    static_cast<TKelimeSuzgeci *>(fSuzgec)->KelimeleriAta(kelimeler);
    if (fSuzgec->rowCount() > 0) {
        ui->grListe->setCurrentIndex(fSuzgec->index(0, 0));
        ui->grListe->setFocus();
    } else {
        ui->aBul->setFocus();
    }
}

int TKodSecimListesi_Sanal::GorunenSatirSayisi() const
{
    return fSuzgec->rowCount();
}

bool TKodSecimListesi_Sanal::Execute(TListeTuru ListeTuru, int XMLVersion, const QString &Aranan)
{
    Kod.clear();
    Aciklama.clear();
    Oran.clear();
    setProperty("Tag", 0);
    Liste(ListeTuru, XMLVersion);
    if (!Aranan.isEmpty()) {
        for (int r = 0; r < fModel->rowCount(); ++r)
            if (fModel->item(r, sKod)->text() == Aranan) {
                Kod = fModel->item(r, sKod)->text();
                Aciklama = fModel->item(r, sAciklama)->text();
                Oran = fModel->item(r, sOran)->text();
                return true;
            }
        return false;
    }
    ModalGoster(this);
    return property("Tag").toInt() == 1;
}

void TKodSecimListesi_Sanal::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    ui->aBul->clear();
    Ara(QString());
    ui->aBul->setFocus();
}

void TKodSecimListesi_Sanal::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        mdIptalBasildi();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && ui->grListe->hasFocus()) {
        mdTamamBasildi();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TKodSecimListesi_Sanal::mdTamamBasildi()
{
    const QModelIndex i = ui->grListe->currentIndex();
    if (!i.isValid())
        return;
    const QModelIndex k = fSuzgec->mapToSource(i);
    Kod = fModel->item(k.row(), sKod)->text();
    Aciklama = fModel->item(k.row(), sAciklama)->text();
    Oran = fModel->item(k.row(), sOran)->text();
    setProperty("Tag", 1);
    accept();
}

void TKodSecimListesi_Sanal::mdIptalBasildi()
{
    setProperty("Tag", 0);
    reject();
}
