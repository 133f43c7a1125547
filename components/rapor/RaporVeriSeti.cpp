/*
 * Implements the row cursor that feeds report data, and its adapters over an item model, an
 * in-memory table and a plain list. The base class turns a field name into an index, checks the
 * cursor against RecordCount and only then asks the adapter's SatirDegeri or SatirMetni, so the
 * adapters rely on a valid row number. A pass over the rows starts with First and goes on with
 * Next until Eof. Constructors and destructors maintain a shared list of the living sets.
 */
#include "components/rapor/RaporVeriSeti.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/bellek/BellekTablosu.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace Rapor {

namespace {

// Only the user-interface thread creates data sets, so a plain list is enough.
std::vector<TRaporVeriSeti *> &yasayanlar()
{
    static std::vector<TRaporVeriSeti *> liste;
    return liste;
}

} // namespace

TRaporVeriSeti::TRaporVeriSeti(const QString &KullaniciAdi, QObject *parent)
    : QObject(parent), fKullaniciAdi(KullaniciAdi)
{
    yasayanlar().push_back(this);
}

TRaporVeriSeti::~TRaporVeriSeti()
{
    auto &l = yasayanlar();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// Two passes, because folding alone misses the ASCII case: Turkish lower case of "UNVANI" is
// "unvanı", which is not "unvani". Among equal names the first field wins.
int TRaporVeriSeti::AlanIndeksi(const QString &alan) const
{
    const QStringList adlar = AlanAdlari();
    // Field names are mostly ASCII ("UNVANI" found as "unvani"); Turkish folding covers the rest.
    for (int i = 0; i < adlar.size(); ++i)
        if (adlar.at(i).compare(alan, Qt::CaseInsensitive) == 0)
            return i;
    const QString aranan = TurkceLowerCase(alan);
    for (int i = 0; i < adlar.size(); ++i)
        if (TurkceLowerCase(adlar.at(i)) == aranan)
            return i;
    return -1;
}

void TRaporVeriSeti::First()
{
    fKayitNo = 0;
    fSon = false;
}

// With 3 records, Next on record 2 steps to 3, goes back to 2 and sets the end flag. In an empty
// set the number returns to 0 and the end is flagged as well.
void TRaporVeriSeti::Next()
{
    fSon = false;
    const int n = RecordCount();
    ++fKayitNo;
    if (fKayitNo >= n) {
        fKayitNo = std::max(0, n - 1);
        fSon = true;
    }
}

void TRaporVeriSeti::Prior()
{
    fSon = false;
    if (fKayitNo > 0)
        --fKayitNo;
}

bool TRaporVeriSeti::Eof() const
{
    // The second test reports the end for an empty set right after First, when fSon is still
    // false.
    return fSon || fKayitNo >= RecordCount();
}

QVariant TRaporVeriSeti::Deger(const QString &alan) const
{
    const int a = AlanIndeksi(alan);
    // The adapters need this check: TBellekVeriSeti, for one, reads through its table pointer, and
    // its RecordCount of 0 for a missing table ends the call here.
    if (a < 0 || fKayitNo < 0 || fKayitNo >= RecordCount())
        return {};
    return SatirDegeri(fKayitNo, a);
}

QString TRaporVeriSeti::GorunenMetin(const QString &alan) const
{
    const int a = AlanIndeksi(alan);
    if (a < 0 || fKayitNo < 0 || fKayitNo >= RecordCount())
        return {};
    return SatirMetni(fKayitNo, a);
}

QString TRaporVeriSeti::SatirMetni(int satir, int alan) const
{
    return DegerdenMetin(SatirDegeri(satir, alan));
}

void TRaporVeriSeti::TumunuDevreDisiBirak()
{
    for (TRaporVeriSeti *v : yasayanlar())
        if (!v->UserName().isEmpty() && v->Enabled())
            v->SetEnabled(false);
}

std::vector<TRaporVeriSeti *> TRaporVeriSeti::Tumu()
{
    return yasayanlar();
}

// ---- TModelVeriSeti ----

TModelVeriSeti::TModelVeriSeti(const QString &KullaniciAdi, QObject *parent) : TRaporVeriSeti(KullaniciAdi, parent)
{
}

void TModelVeriSeti::SetModel(QAbstractItemModel *model, const QStringList &AlanAdlari)
{
    fModel = model;
    fAlanlar = AlanAdlari;
    if (fAlanlar.isEmpty() && model)
        for (int c = 0; c < model->columnCount(); ++c)
            fAlanlar << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    satirlariTopla();
    // The base version, because the rows were collected just above and the override would collect
    // them again.
    TRaporVeriSeti::First();
}

void TModelVeriSeti::satirlariTopla()
{
    fSatirlar.clear();
    if (!fModel)
        return;
    // Depth first, without recursion so a deep tree cannot exhaust the stack.
    std::vector<QModelIndex> yigin;
    // Pushed last to first, since the stack hands them out reversed. For A with children A1 and
    // A2, then B: push B, A; pop A, push A2, A1; the result is A, A1, A2, B.
    for (int r = fModel->rowCount() - 1; r >= 0; --r)
        yigin.push_back(fModel->index(r, 0));
    while (!yigin.empty()) {
        const QModelIndex i = yigin.back();
        yigin.pop_back();
        // A model without columns gives no valid index, and an invalid one would stand for the root again.
        if (!i.isValid())
            continue;
        // Persistent indexes follow their rows when the model inserts or moves some, and turn
        // invalid when a row is removed, which SatirDegeri and SatirMetni test for.
        fSatirlar.emplace_back(i);
        for (int r = fModel->rowCount(i) - 1; r >= 0; --r)
            yigin.push_back(fModel->index(r, 0, i));
    }
}

int TModelVeriSeti::RecordCount() const
{
    return fModel ? int(fSatirlar.size()) : 0;
}

void TModelVeriSeti::First()
{
    satirlariTopla();
    TRaporVeriSeti::First();
}

QVariant TModelVeriSeti::SatirDegeri(int satir, int alan) const
{
    const QPersistentModelIndex &s = fSatirlar.at(size_t(satir));
    if (!fModel || !s.isValid())
        return {};
    const QModelIndex h = fModel->index(s.row(), alan, s.parent());
    QVariant d = fModel->data(h, Qt::EditRole);
    if (!d.isValid())
        d = fModel->data(h, Qt::DisplayRole);
    return d;
}

QString TModelVeriSeti::SatirMetni(int satir, int alan) const
{
    const QPersistentModelIndex &s = fSatirlar.at(size_t(satir));
    if (!fModel || !s.isValid())
        return {};
    return fModel->data(fModel->index(s.row(), alan, s.parent()), Qt::DisplayRole).toString();
}

// ---- TBellekVeriSeti ----

TBellekVeriSeti::TBellekVeriSeti(TBellekTablosu *tablo, const QString &KullaniciAdi, QObject *parent)
    : TRaporVeriSeti(KullaniciAdi, parent), fTablo(tablo)
{
}

QStringList TBellekVeriSeti::AlanAdlari() const
{
    QStringList l;
    if (fTablo)
        for (const TAlanTanimi &a : fTablo->FieldDefs())
            l << a.Ad;
    return l;
}

int TBellekVeriSeti::RecordCount() const
{
    // A deleted or inactive table counts as empty.
    return fTablo && fTablo->Active() ? fTablo->RecordCount() : 0;
}

QVariant TBellekVeriSeti::SatirDegeri(int satir, int alan) const
{
    const QVector<QVariant> &k = fTablo->Kayit(satir);
    return alan < k.size() ? k.at(alan) : QVariant();
}

// ---- TListeVeriSeti ----

TListeVeriSeti::TListeVeriSeti(const QString &KullaniciAdi, const QStringList &Alanlar, QObject *parent)
    : TRaporVeriSeti(KullaniciAdi, parent), fAlanlar(Alanlar)
{
}

QVariant TListeVeriSeti::SatirDegeri(int satir, int alan) const
{
    const QVariantList &s = fSatirlar.at(size_t(satir));
    // A row may be shorter than the field list; its missing cells read as null.
    return alan < s.size() ? s.at(alan) : QVariant();
}

} // namespace Rapor
