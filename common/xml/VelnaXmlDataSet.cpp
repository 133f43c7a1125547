#include "common/xml/VelnaXmlDataSet.h"

#include "common/Currency.h"
#include "common/xml/XsdDegerleri.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace VelnaXmlDataSet {

// ---- TVelnaXMLDocument ----------------------------------------------------------------------------------------

TVelnaXMLDocument::~TVelnaXMLDocument()
{
    const QList<TVelnaXMLDataSet *> veriler = fDatasets;
    fDatasets.clear();
    for (TVelnaXMLDataSet *veri : veriler)
        veri->belgeGidiyor();
}

void TVelnaXMLDocument::RegisterDataset(TVelnaXMLDataSet *veri)
{
    if (veri && !fDatasets.contains(veri))
        fDatasets.append(veri);
}

void TVelnaXMLDocument::UnRegisterDataset(TVelnaXMLDataSet *veri)
{
    fDatasets.removeAll(veri);
}

void TVelnaXMLDocument::BeginUpdate()
{
    if (++fGuncelleme == 1)
        for (TVelnaXMLDataSet *veri : fDatasets)
            veri->DisableControls();
}

void TVelnaXMLDocument::EndUpdate()
{
    if (fGuncelleme == 0)
        return;
    if (--fGuncelleme == 0)
        for (TVelnaXMLDataSet *veri : fDatasets)
            veri->EnableControls();
}

void TVelnaXMLDocument::SetActive(bool aktif)
{
    if (aktif == Active())
        return;
    struct Guncelleme
    {
        TVelnaXMLDocument *b;
        ~Guncelleme() { b->EndUpdate(); }
    };
    if (!aktif) {
        // The data sets hold handles into the tree: they let go first.
        BeginUpdate();
        Guncelleme bitir{this};
        for (TVelnaXMLDataSet *veri : QList<TVelnaXMLDataSet *>(fDatasets))
            veri->Close();
        TXmlBelge::SetActive(false);
        return;
    }
    TXmlBelge::SetActive(true);
    BeginUpdate();
    Guncelleme bitir{this};
    for (TVelnaXMLDataSet *veri : QList<TVelnaXMLDataSet *>(fDatasets))
        if (!veri->Active())
            veri->Open();
}

// ---- TVelnaXMLDataSet -----------------------------------------------------------------------------------------

TVelnaXMLDataSet::TVelnaXMLDataSet(QObject *parent) : QObject(parent)
{
}

TVelnaXMLDataSet::~TVelnaXMLDataSet()
{
    if (fDocument)
        fDocument->UnRegisterDataset(this);
}

void TVelnaXMLDataSet::Assign(const TVelnaXMLDataSet &kaynak)
{
    if (&kaynak == this)
        return;
    SetXMLDocument(kaynak.fDocument);
    fXMLTabloDugumu = kaynak.fXMLTabloDugumu;
    Fields = kaynak.Fields;
}

void TVelnaXMLDataSet::SetXMLDocument(TVelnaXMLDocument *belge)
{
    if (belge == fDocument)
        return;
    Close();
    if (fDocument)
        fDocument->UnRegisterDataset(this);
    fDocument = belge;
    if (fDocument)
        fDocument->RegisterDataset(this);
}

void TVelnaXMLDataSet::belgeGidiyor()
{
    fAcik = false;
    fTablo = {};
    fKonum = -1;
    fEof = fBof = true;
    fDocument = nullptr;
    degisti();
}

int TVelnaXMLDataSet::FieldIndex(const QString &ad) const
{
    for (int i = 0; i < Fields.size(); ++i)
        if (Fields.at(i).Ad.compare(ad, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TXmlDugum TVelnaXMLDataSet::tabloDugumuBul() const
{
    if (!fDocument || !fDocument->Active())
        return {};
    const TXmlDugum kok = fDocument->Node();
    if (!fXMLTabloDugumu.contains(u'\\'))
        return kok.FindNode(fXMLTabloDugumu);
    static const QRegularExpression ayrac(uR"([\\/])"_s);
    TXmlDugum dugum = kok;
    for (const QString &parca : fXMLTabloDugumu.split(ayrac)) {
        const QString ad = parca.trimmed();
        if (ad.isEmpty())
            continue;
        dugum = dugum.FindNode(ad);
        if (!dugum)
            return {};
    }
    return dugum == kok ? TXmlDugum() : dugum;
}

bool TVelnaXMLDataSet::belgeHazir() const
{
    return fDocument && fDocument->Active() && fTablo;
}

void TVelnaXMLDataSet::SetActive(bool aktif)
{
    if (aktif == fAcik)
        return;
    if (aktif) {
        if (!fDocument)
            return;
        const TXmlDugum tablo = tabloDugumuBul();
        if (!tablo)
            return;
        fTablo = tablo;
        fAcik = true;
        const int sayi = RecordCount();
        fKonum = sayi == 0 ? -1 : std::min(fKonum, sayi - 1);
        First();
        degisti();
        return;
    }
    fAcik = false;
    fTablo = {};
    fKonum = -1;
    fEof = fBof = true;
    degisti();
}

int TVelnaXMLDataSet::RecordCount() const
{
    return belgeHazir() ? fTablo.ChildCount() : 0;
}

TGetResult TVelnaXMLDataSet::GetRecord(TGetMode GetMode, bool DoCheck)
{
    TGetResult sonuc = grError;
    if (belgeHazir()) {
        const int sayi = RecordCount();
        switch (GetMode) {
        case gmCurrent:
            sonuc = fKonum >= 0 && fKonum < sayi ? grOK : grError;
            break;
        case gmNext:
            if (fKonum < sayi - 1) {
                ++fKonum;
                sonuc = grOK;
            } else {
                sonuc = grEOF;
            }
            break;
        case gmPrior:
            if (fKonum >= 1) {
                --fKonum;
                sonuc = grOK;
            } else {
                sonuc = grBOF;
            }
            break;
        }
    }
    if (sonuc == grError && DoCheck)
        throw EVelnaXmlDatasetError(u"GetRecord: Geçersiz kayıt"_s);
    return sonuc;
}

void TVelnaXMLDataSet::First()
{
    if (!fAcik)
        return;
    fKonum = -1;
    const bool var = GetRecord(gmNext, false) == grOK;
    fBof = true;
    fEof = !var;
    degisti();
}

void TVelnaXMLDataSet::Last()
{
    if (!fAcik)
        return;
    fKonum = RecordCount();
    const bool var = GetRecord(gmPrior, false) == grOK;
    if (!var)
        fKonum = -1;
    fEof = true;
    fBof = !var;
    degisti();
}

void TVelnaXMLDataSet::Next()
{
    if (!fAcik || fEof)
        return;
    if (GetRecord(gmNext, false) == grOK)
        fBof = false;
    else
        fEof = true;
    degisti();
}

void TVelnaXMLDataSet::Prior()
{
    if (!fAcik || fBof)
        return;
    if (GetRecord(gmPrior, false) == grOK)
        fEof = false;
    else
        fBof = true;
    degisti();
}

void TVelnaXMLDataSet::SetRecNo(int no)
{
    if (!fAcik || no < 1 || no > RecordCount())
        return;
    fKonum = no - 1;
    fEof = fBof = false;
    degisti();
}

TXmlDugum TVelnaXMLDataSet::kayitDugumu(int kayit) const
{
    if (!belgeHazir() || kayit < 0)
        return {};
    const QList<TXmlDugum> kayitlar = fTablo.ChildNodes();
    return kayit < kayitlar.size() ? kayitlar.at(kayit) : TXmlDugum();
}

namespace {

// Rounded to the nearest whole number, a half to the even neighbour, then kept in the field's width.
template <typename T> QVariant tamsayi(double d)
{
    const double r = std::nearbyint(d);
    const qint64 g = std::isfinite(r) && std::fabs(r) < 9.2e18 ? qint64(r) : 0;
    return QVariant::fromValue(T(g));
}

QVariant donustur(const QString &metin, TXmlAlanTuru tur, const QString &kodlama)
{
    switch (tur) {
    case TXmlAlanTuru::Smallint:
        return tamsayi<qint16>(XsdDecimalOku(metin)).toInt();
    case TXmlAlanTuru::Word:
        return tamsayi<quint16>(XsdDecimalOku(metin)).toInt();
    case TXmlAlanTuru::Integer:
        return tamsayi<qint32>(XsdDecimalOku(metin));
    case TXmlAlanTuru::LongWord:
        return tamsayi<quint32>(XsdDecimalOku(metin));
    case TXmlAlanTuru::Shortint:
        return tamsayi<qint8>(XsdDecimalOku(metin)).toInt();
    case TXmlAlanTuru::Byte:
        return tamsayi<quint8>(XsdDecimalOku(metin)).toInt();
    case TXmlAlanTuru::AutoInc:
    case TXmlAlanTuru::Largeint:
        return tamsayi<qint64>(XsdDecimalOku(metin));
    case TXmlAlanTuru::Boolean:
        return XsdBooleanOku(metin);
    case TXmlAlanTuru::Float:
    case TXmlAlanTuru::Extended:
        return XsdDecimalOku(metin);
    case TXmlAlanTuru::Single:
        return float(XsdDecimalOku(metin));
    case TXmlAlanTuru::Currency:
    case TXmlAlanTuru::BCD:
    case TXmlAlanTuru::FMTBcd: {
        const double r = std::nearbyint(XsdDecimalOku(metin) * double(Currency::Olcek));
        if (!std::isfinite(r) || std::fabs(r) >= 9.2e18)
            throw EVelnaXmlDatasetError(u"\"%1\" tutar alanına sığmıyor."_s.arg(metin));
        return QVariant::fromValue(Currency::HamDegerden(qint64(r)));
    }
    case TXmlAlanTuru::Date:
        return XsdDateOku(metin);
    case TXmlAlanTuru::Time:
        return XsdTimeOku(metin);
    case TXmlAlanTuru::DateTime:
        return XsdDateTimeOku(metin);
    case TXmlAlanTuru::Bytes:
    case TXmlAlanTuru::Blob: {
        if (kodlama.compare(u"utf-8"_s, Qt::CaseInsensitive) == 0)
            return metin.toUtf8();
        QStringEncoder kodlayici("windows-1254");
        return QByteArray(kodlayici.encode(metin));
    }
    case TXmlAlanTuru::TimeStamp:
        return {};
    default:
        return metin;
    }
}

} // namespace

QVariant TVelnaXMLDataSet::AlanDegeri(int kayit, const TXmlAlan &alan) const
{
    const TXmlDugum dugum = kayitDugumu(kayit);
    if (!dugum)
        return {};
    const TXmlDugum eleman = dugum.FindNode(alan.Ad);
    return donustur(eleman ? eleman.Text() : QString(), alan.Tur, fDocument->Encoding());
}

bool TVelnaXMLDataSet::GetFieldData(const TXmlAlan &alan, QVariant &deger) const
{
    if (!kayitDugumu(fKonum)) {
        deger = QVariant();
        return false;
    }
    deger = AlanDegeri(fKonum, alan);
    return true;
}

QVariant TVelnaXMLDataSet::FieldByName(const QString &ad) const
{
    const int i = FieldIndex(ad);
    if (i < 0)
        throw EVelnaXmlDatasetError(u"\"%1\" alanı bulunamadı."_s.arg(ad));
    QVariant deger;
    GetFieldData(Fields.at(i), deger);
    return deger;
}

void TVelnaXMLDataSet::DisableControls()
{
    ++fKontrolKilidi;
}

void TVelnaXMLDataSet::EnableControls()
{
    if (fKontrolKilidi == 0)
        return;
    if (--fKontrolKilidi == 0 && fBekleyenDegisiklik) {
        fBekleyenDegisiklik = false;
        Q_EMIT Degisti();
    }
}

void TVelnaXMLDataSet::degisti()
{
    if (fKontrolKilidi > 0)
        fBekleyenDegisiklik = true;
    else
        Q_EMIT Degisti();
}

} // namespace VelnaXmlDataSet
