/*
 * Keeps a report design with its variables and data sets, prepares pages from them and hands the
 * pages to a print callback. Preparation takes one of two ways: the design alone is laid out by
 * RaporuHazirla, or, with a component printer set, the control's model supplies the content of the
 * band "MasterData1". Both ways fill the same fHazir, which Print passes to YazdirmaIslemi.
 * Loading a design removes the variables, so they have to be set after it. Data sets and the
 * component printer are held by QPointer and must be alive while pages are prepared.
 */
#include "components/rapor/frxcxReport.h"

#include "components/rapor/RaporHazirlayici.h"
#include "components/rapor/RaporTasarimDosyasi.h"

#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Currency.h"

#include <QAbstractItemModel>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

const QString kSayfaVeriSeti = u"frxCxSayfaDataSet"_s;
const QString kAnaBant = u"MasterData1"_s;

bool adEsit(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0 || TurkceLowerCase(a) == TurkceLowerCase(b);
}

// One key for the names adEsit finds equal: ASCII case ("I" / "i") and Turkish case ("İ" / "i", "I" / "ı").
QString degiskenAnahtari(const QString &ad)
{
    // The Turkish lowering has to run first, since it tells "I" from "İ"; the dotless letter is
    // then folded to "i", so that "ID", "id" and "ıd" share one key.
    QString k = TurkceLowerCase(ad).toLower();
    k.replace(u'ı', u'i');
    return k;
}

} // namespace

TfrxcxReport::TfrxcxReport(QObject *parent)
    : QObject(parent), fGridDataSet(std::make_unique<TModelVeriSeti>(QString(), nullptr))
{
}

TfrxcxReport::~TfrxcxReport() = default;

// ---- The design ----

bool TfrxcxReport::LoadFromFile(const QString &DosyaAdi)
{
    QString yol = DosyaAdi;
    if (!QFileInfo(yol).isFile()) {
        // Callers still name designs "Mizan.fr3".
        yol = TasarimDosyaAdi(DosyaAdi);
        if (!QFileInfo(yol).isFile())
            return false;
    }
    // The file is read before TasarimAta is entered, so an exception leaves the old design and
    // variables in place. The name is stored as the caller gave it, not as the path found, and
    // KullaniciTasarimiMi later judges that name.
    TasarimAta(TasarimOku(yol), DosyaAdi);
    return true;
}

void TfrxcxReport::LoadFromBlob(const QByteArray &Veri, const QString &DosyaAdi)
{
    TasarimAta(TasarimCoz(Veri), DosyaAdi);
}

void TfrxcxReport::TasarimAta(TRaporTasarimi Tasarim, const QString &DosyaAdi)
{
    fTasarim = std::move(Tasarim);
    fDosyaAdi = DosyaAdi;
    // The bound data sets and the prepared pages are left alone here; only Clear drops those.
    DegiskenleriSil();
}

void TfrxcxReport::SaveToFile(const QString &DosyaAdi) const
{
    TasarimKaydet(fTasarim, DosyaAdi);
}

QByteArray TfrxcxReport::SaveToBlob() const
{
    return TasarimYaz(fTasarim);
}

void TfrxcxReport::Clear()
{
    // PrintOptions and YazdirmaIslemi are not reset, so they carry over to the next design.
    fTasarim = TRaporTasarimi();
    fDosyaAdi.clear();
    DegiskenleriSil();
    fVeriSetleri.clear();
    fHazir.Temizle();
    fHazir.Baslik.clear();
    fKullaniciIslevleri.Temizle();
    // Left set, an earlier screen's list would be drawn into the next design's master band.
    fBilesenYazicisi = nullptr;
    fGridDataSet->SetModel(nullptr);
}

TTasarimNesnesi *TfrxcxReport::NesneBul(const QString &Ad)
{
    for (TTasarimSayfasi &s : fTasarim.Sayfalar)
        for (TBant &b : s.Bantlar)
            for (TTasarimNesnesi &n : b.Nesneler)
                if (n.Ad == Ad)
                    return &n;
    return nullptr;
}

TBant *TfrxcxReport::BantBul(const QString &Ad)
{
    for (TTasarimSayfasi &s : fTasarim.Sayfalar)
        for (TBant &b : s.Bantlar)
            if (b.Ad == Ad)
                return &b;
    return nullptr;
}

void TfrxcxReport::FirmaResimleriniAta(QSharedPointer<const QImage> Logo, QSharedPointer<const QImage> Imza)
{
    auto ata = [this](const QString &ad, const QSharedPointer<const QImage> &r) {
        TTasarimNesnesi *n = NesneBul(ad);
        if (!n)
            return;
        // A null pointer and an image without content count alike: the object loses its picture
        // and is hidden, so an old picture in the design does not show through.
        const bool var = r && !r->isNull();
        n->Resim = var ? r : QSharedPointer<const QImage>();
        n->Gorunur = var;
    };
    ata(u"Logo"_s, Logo);
    for (int i = 2; i <= 7; ++i)
        ata(u"Logo%1"_s.arg(i), Logo);
    ata(u"FirmaImza"_s, Imza);
    for (int i = 2; i <= 4; ++i)
        ata(u"FirmaImza%1"_s.arg(i), Imza);
}

// ---- Variables ----

void TfrxcxReport::Degisken(const QString &DegiskenAdi, const QVariant &Deger)
{
    QVariant saklanan;
    switch (Deger.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        // The value becomes a literal of the expressions; an apostrophe inside would end it early.
        QString m = Deger.toString();
        // O'Neil is stored as 'O Neil' with the quotes included; a null string becomes the empty
        // literal ''.
        m.replace(u'\'', u' ');
        saklanan = QString(u'\'' + m + u'\'');
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        saklanan = Deger.toDouble();
        break;
    case QMetaType::Bool:
        saklanan = qint32(Deger.toBool() ? -1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        saklanan = qint32(Deger.toLongLong());
        break;
    default:
        // Currency's type id is known only at run time and cannot be a case label. An invalid
        // QVariant also lands here and is stored as it is, so DegiskenVar is true for it although
        // its value is null.
        if (Deger.metaType() == QMetaType::fromType<Currency>())
            saklanan = Deger.value<Currency>().Ondalik();
        else
            saklanan = Deger;
        break;
    }
    degiskenSakla(DegiskenAdi, saklanan);
}

void TfrxcxReport::DegiskenSabiti(const QString &DegiskenAdi, const QString &Metin)
{
    QString m = Metin;
    // O'Neil is stored as 'O''Neil', where Degisken would have put a blank for the apostrophe.
    m.replace(u"'"_s, u"''"_s);
    degiskenSakla(DegiskenAdi, QString(u'\'' + m + u'\''));
}

void TfrxcxReport::degiskenSakla(const QString &DegiskenAdi, const QVariant &saklanan)
{
    const QString anahtar = degiskenAnahtari(DegiskenAdi);
    // Overwriting keeps the position and the spelling of the first call. The index holds positions
    // in fDegiskenler, which stay right because entries are never removed singly; DegiskenleriSil
    // empties both together.
    if (const auto it = fDegiskenIndeksi.constFind(anahtar); it != fDegiskenIndeksi.constEnd()) {
        fDegiskenler[size_t(*it)].second = saklanan;
        return;
    }
    fDegiskenIndeksi.insert(anahtar, int(fDegiskenler.size()));
    fDegiskenler.emplace_back(DegiskenAdi, saklanan);
}

const QVariant *TfrxcxReport::degiskenBul(const QString &DegiskenAdi) const
{
    // The pointer leads into the vector, so it holds only until a variable is added or the
    // variables are cleared.
    const auto it = fDegiskenIndeksi.constFind(degiskenAnahtari(DegiskenAdi));
    return it == fDegiskenIndeksi.constEnd() ? nullptr : &fDegiskenler[size_t(*it)].second;
}

QVariant TfrxcxReport::DegiskenDegeri(const QString &DegiskenAdi) const
{
    const QVariant *d = degiskenBul(DegiskenAdi);
    return d ? *d : QVariant();
}

bool TfrxcxReport::DegiskenVar(const QString &DegiskenAdi) const
{
    return degiskenBul(DegiskenAdi) != nullptr;
}

void TfrxcxReport::DegiskenleriSil()
{
    fDegiskenler.clear();
    fDegiskenIndeksi.clear();
}

// ---- Data sets ----

void TfrxcxReport::DataSetBagla(TRaporVeriSeti *DataSet, const QString &MasterDataAdi)
{
    if (!DataSet)
        return;
    // The first data set bound under a name stays; a later one with an equal name is not added,
    // but the band step below still runs for it.
    if (!DataSetBul(DataSet->UserName()) &&
        std::find(fVeriSetleri.begin(), fVeriSetleri.end(), DataSet) == fVeriSetleri.end())
        fVeriSetleri.emplace_back(DataSet);
    if (!MasterDataAdi.isEmpty()) {
        TBant *b = BantBul(MasterDataAdi);
        // Only a master data band without a data set is filled in, so a binding made in the design
        // wins.
        if (b && b->Tur == TBantTuru::AnaVeri && b->VeriSeti.isEmpty())
            b->VeriSeti = DataSet->UserName();
    }
}

void TfrxcxReport::DataSetBagla(const QList<TRaporVeriSeti *> &DataSetler, bool OncedenBaglananDatasetleriSil)
{
    if (OncedenBaglananDatasetleriSil)
        BagliDataSetleriKaldir();
    TRaporVeriSeti::TumunuDevreDisiBirak();
    // Only the first data set is offered to the master band; the others are just made findable by
    // name.
    for (qsizetype i = 0; i < DataSetler.size(); ++i)
        DataSetBagla(DataSetler.at(i), i == 0 ? kAnaBant : QString());
}

void TfrxcxReport::BagliDataSetleriKaldir()
{
    fVeriSetleri.clear();
}

QList<TRaporVeriSeti *> TfrxcxReport::BagliDataSetler() const
{
    QList<TRaporVeriSeti *> l;
    for (const auto &v : fVeriSetleri)
        if (v)
            l << v.data();
    return l;
}

TRaporVeriSeti *TfrxcxReport::DataSetBul(const QString &KullaniciAdi) const
{
    // A destroyed data set leaves a null entry, which is skipped, and its name can then be bound
    // again.
    for (const auto &v : fVeriSetleri)
        if (v && adEsit(v->UserName(), KullaniciAdi))
            return v.data();
    return nullptr;
}

// ---- Preparation ----

bool TfrxcxReport::KullaniciTasarimiMi(const QString &DosyaAdi)
{
    // Only the second part counts: "Mizan.fr3" and "Mizan-Yatay.fr3" are not user designs,
    // "Mizan-Ozel.fr3" is.
    const QStringList parcalar = MetniAyir(QFileInfo(DosyaAdi).completeBaseName(), u"-"_s, true);
    return parcalar.size() > 1 && TurkceLowerCase(parcalar.at(1)) != u"yatay"_s;
}

THazirlikGirdisi TfrxcxReport::hazirlikGirdisi() const
{
    THazirlikGirdisi g;
    // The lookups run when the engine asks, not now, and they capture this report, so the input
    // must not outlive it. False means an unknown name and leaves the value untouched.
    g.Degisken = [this](const QString &ad, QVariant &deger) {
        const QVariant *d = degiskenBul(ad);
        if (d)
            deger = *d;
        return d != nullptr;
    };
    g.VeriSeti = [this](const QString &ad) { return DataSetBul(ad); };
    g.Islevler = &fKullaniciIslevleri;
    return g;
}

bool TfrxcxReport::motorlaHazirla(bool ClearLastReport)
{
    THazirlikGirdisi g = hazirlikGirdisi();
    return RaporuHazirla(fTasarim, g, fHazir, ClearLastReport);
}

bool TfrxcxReport::bilesenYazicisiIleHazirla(bool ClearLastReport)
{
    // The printer or its model may have been destroyed since it was set; the design is then laid
    // out as if no control were given.
    QAbstractItemModel *model = fBilesenYazicisi ? fBilesenYazicisi->Model.data() : nullptr;
    if (!model)
        return motorlaHazirla(ClearLastReport);

    const TTabloSecenekleri &secenekler = fBilesenYazicisi->Secenekler;
    if (fTasarim.Sayfalar.empty()) {
        // No design: a page of the control's paper.
        TTasarimSayfasi s;
        s.Genislik = secenekler.KagitGenisligi;
        s.Yukseklik = secenekler.KagitYuksekligi;
        s.Yatay = secenekler.Yatay;
        s.SolKenar = secenekler.SolKenar;
        s.UstKenar = secenekler.UstKenar;
        s.SagKenar = secenekler.SagKenar;
        s.AltKenar = secenekler.AltKenar;
        // This page, like the band and its changes below, stays in fTasarim after the run, so the
        // next preparation finds it there.
        fTasarim.Sayfalar.push_back(std::move(s));
    }
    // The band and the page that holds it (a new band goes on the last page).
    TTasarimSayfasi *bantSayfasi = nullptr;
    TBant *bant = nullptr;
    for (TTasarimSayfasi &s : fTasarim.Sayfalar)
        for (TBant &b : s.Bantlar)
            if (!bant && b.Ad == kAnaBant) {
                bant = &b;
                bantSayfasi = &s;
            }
    // From here on, pointers into the design's pages and bands are held. Adding a page or a band
    // later in this method could leave them dangling.
    if (!bant) {
        bantSayfasi = &fTasarim.Sayfalar.back();
        TBant b;
        b.Tur = TBantTuru::AnaVeri;
        b.Ad = kAnaBant;
        bantSayfasi->Bantlar.push_back(std::move(b));
        bant = &bantSayfasi->Bantlar.back();
    }
    const TTasarimSayfasi &sayfa = *bantSayfasi;

    if (KullaniciTasarimiMi(fDosyaAdi)) {
        // A design of the user's own: the grid's rows are its data.
        if (!fGridDataSet->Model())
            fGridDataSet->SetModel(model);
        if (fGridDataSet->UserName().isEmpty())
            fGridDataSet->SetUserName(u"cxGridDataSet"_s);
        // The band's own height and data set are replaced here, whatever the design says. A model
        // the screen has already put into GridDataSet is kept, as is a name given to it.
        bant->Yukseklik = 5;
        bant->VeriSeti = fGridDataSet->UserName();
        DataSetBagla(fGridDataSet.get());
        return motorlaHazirla(ClearLastReport);
    }

    // The control's own pages, one per record of the page data set, drawn into the band. The band takes the
    // height the page header, the page footer and the report title leave on the paper.
    double h = sayfa.KagitYuksekligi() - sayfa.UstKenar - sayfa.AltKenar;
    // On paper 297 high with margins of 10, a header of 20 and a footer of 10, 247 remain and the
    // band gets 246.999. The floor of 1 keeps the height positive when the other bands take up
    // everything.
    for (const TBant &b : sayfa.Bantlar)
        if (b.Ad == u"PageHeader1"_s || b.Ad == u"PageFooter1"_s || b.Tur == TBantTuru::RaporBasligi)
            h -= b.Yukseklik;
    bant->Yukseklik = std::max(1.0, h - 0.001);
    const double genislik = sayfa.KagitGenisligi() - sayfa.SolKenar - sayfa.SagKenar;

    // The control numbers its pages itself only where the design has no page footer to do it.
    TTabloSecenekleri kontrolSecenekleri = secenekler;
    // The change is made on a copy, because the settings belong to the component printer. A footer
    // is recognised by its type here, whatever its name.
    kontrolSecenekleri.SayfaNumaralari =
        secenekler.SayfaNumaralari && std::none_of(sayfa.Bantlar.begin(), sayfa.Bantlar.end(),
                                                   [](const TBant &b) { return b.Tur == TBantTuru::SayfaAltligi; });
    // The control's pages are cut to exactly the width and height of the band, so each of them
    // fills one record.
    std::vector<std::vector<THazirNesne>> sayfalar =
        TabloSayfalari(*model, kontrolSecenekleri, genislik, bant->Yukseklik);

    TListeVeriSeti sayfaVeriSeti(kSayfaVeriSeti, {u"SAYFANO"_s, u"COMPPRINT"_s});
    const qint32 yaziciKimligi = qint32(reinterpret_cast<quintptr>(fBilesenYazicisi.data()));
    // One record per control page makes the engine repeat the band once for each; the record
    // number later picks the page in BantEki.
    for (size_t i = 0; i < sayfalar.size(); ++i)
        sayfaVeriSeti.SatirEkle({int(i), yaziciKimligi});
    // The data set is a local object, so it may stay in the list only during this run. If one of
    // that name is already bound, that one is used and is not removed afterwards.
    const bool ekle = !DataSetBul(kSayfaVeriSeti);
    if (ekle)
        fVeriSetleri.emplace_back(&sayfaVeriSeti);
    bant->VeriSeti = kSayfaVeriSeti;

    THazirlikGirdisi g = hazirlikGirdisi();
    const TBant *baglanti = bant;
    // The band is recognised by its address, so the design must not be rebuilt while the engine
    // runs. Objects are copied before they are moved, which keeps the source pages reusable: one
    // at (5, 3) in a band at (10, 30) lands at (15, 33).
    g.BantEki = [&](const TBant &b, int kayit, QPointF solUst, std::vector<THazirNesne> &hedef) {
        if (&b != baglanti || kayit < 0 || size_t(kayit) >= sayfalar.size())
            return;
        for (THazirNesne n : sayfalar[size_t(kayit)]) {
            n.Alan.translate(solUst);
            hedef.push_back(std::move(n));
        }
    };
    bool sonuc = false;
    try {
        sonuc = RaporuHazirla(fTasarim, g, fHazir, ClearLastReport);
    } catch (...) {
        // The list is restored before the exception goes on; otherwise it would still refer to the
        // local data set after this method is left.
        if (ekle)
            fVeriSetleri.erase(std::remove(fVeriSetleri.begin(), fVeriSetleri.end(), &sayfaVeriSeti),
                               fVeriSetleri.end());
        throw;
    }
    if (ekle)
        fVeriSetleri.erase(std::remove(fVeriSetleri.begin(), fVeriSetleri.end(), &sayfaVeriSeti), fVeriSetleri.end());
    return sonuc;
}

bool TfrxcxReport::PrepareReport(bool ClearLastReport)
{
    if (fBilesenYazicisi)
        return bilesenYazicisiIleHazirla(ClearLastReport);
    return motorlaHazirla(ClearLastReport);
}

bool TfrxcxReport::Print()
{
    // With a component printer the pages are prepared afresh, replacing earlier ones. Without it,
    // pages already prepared are printed as they are, including those collected with
    // PrepareReport(false). The result of the preparation is not used; whether fHazir is empty
    // decides.
    if (fBilesenYazicisi)
        bilesenYazicisiIleHazirla(true);
    else if (fHazir.Bos())
        motorlaHazirla(true);
    if (!YazdirmaIslemi || fHazir.Bos())
        return false;
    return YazdirmaIslemi(fHazir, PrintOptions);
}

} // namespace Rapor
