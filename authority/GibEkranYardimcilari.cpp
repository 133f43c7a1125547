#include "authority/GibEkranYardimcilari.h"

#include "authority/GibOturumu.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "common/ParaBicimi.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"

using namespace Qt::StringLiterals;

TGibSorguKorumasi::TGibSorguKorumasi(TGib *Gib, QWidget *Grid) : fGib(Gib), fGrid(Grid)
{
    if (fGrid)
        fGrid->setUpdatesEnabled(false);
}

TGibSorguKorumasi::~TGibSorguKorumasi()
{
    if (fGrid)
        fGrid->setUpdatesEnabled(true);
    if (fGib && fGib->fBaglandi)
        try {
            fGib->GuvenliCikis();
        } catch (...) {
            // A logout that cannot be sent changes nothing here; the session ends with the object.
        }
}

bool GibFirmaBilgileriTamam()
{
    const QString ad = Firma.ListeAdi;
    const auto uyari = [](const QString &metin) {
        MesajKutusuGoster(metin, u"DİKKAT"_s, mrDikkat1, Dugmeler({dgTamam}), dgTamam);
        return false;
    };
    const QString sifreMesaji =
        ad + u" Firmasının Vergi Dairesi ŞİRFE Bilgileri Tanımlı Değildir. Lütfen Tanımlama Yapınız."_s;
    if (Firma.Sifre.Maliye.KullaniciAdi.trimmed().isEmpty())
        return uyari(sifreMesaji);
    if (Firma.Sifre.Maliye.Parola.trimmed().isEmpty())
        return uyari(ad + u" Firmasının Vergi Dairesi ŞİFRE Bilgileri Tanımlı Değildir. Lütfen Tanımlama Yapınız."_s);
    if (Firma.Sifre.Maliye.Sifre.trimmed().isEmpty())
        return uyari(sifreMesaji);
    if (Firma.Genel.TCKimlikVergiNo.trimmed().isEmpty())
        return uyari(ad +
                     u" Firmasının Vergi Dairesi Vergi TC No Bilgisi Tanımlı Değildir. Lütfen Tanımlama Yapınız."_s);
    return true;
}

QList<QPair<QString, QVariant>> GibRaporDegiskenleri(const QString &RaporAdi, const QString &VergiNoDegiskeni)
{
    return {{u"RaporAdi"_s, RaporAdi},
            {VergiNoDegiskeni, Firma.Genel.TCKimlikVergiNo},
            {u"FirmaVergiDairesi"_s, Firma.Genel.VergiDairesi},
            {u"FirmaKodu"_s, Firma.GercekKod},
            {u"FirmaVergiNo"_s, Firma.Genel.VergiNo},
            {u"FirmaTCKimlikNo"_s, Firma.Genel.TCKimlikNo}};
}

QString GibRaporDonemi(const QDate &Baslangic, const QDate &Bitis)
{
    return TarihiKisaMetneCevir(Baslangic) + u" - "_s + TarihiKisaMetneCevir(Bitis);
}

QString GibRaporDonemi()
{
    return GibRaporDonemi(QDate(Firma.Yil, 1, 1), QDate(Firma.Yil, 12, 31));
}

QString GibTutarHucresi(const QVariant &Deger)
{
    if (Deger.isNull())
        return QString();
    const Currency c = Deger.value<Currency>();
    return c == Currency() ? QString() : ParaMetni(c);
}

TGibListeModeli::TGibListeModeli(TBellekTablosu *Tablo, const QStringList &Basliklar, QObject *parent)
    : TBellekTablosuModeli(Tablo, parent), fTablo(Tablo), fBasliklar(Basliklar)
{
}

QVariant TGibListeModeli::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= fTablo->RecordCount())
        return QVariant();
    const bool mantiksal = fTablo->Alan(index.column()).Tur == ftBoolean;
    const QVariant &v = fTablo->Kayit(index.row()).at(index.column());
    if (mantiksal) {
        if (role == Qt::CheckStateRole)
            return v.toBool() ? Qt::Checked : Qt::Unchecked;
        return role == Qt::EditRole ? v : QVariant();
    }
    if (role == Qt::DisplayRole && Metin) {
        const QString m = Metin(index.column(), v);
        if (!m.isNull())
            return m;
    }
    if (role == Qt::TextAlignmentRole && fTablo->Alan(index.column()).Tur == ftCurrency)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return TBellekTablosuModeli::data(index, role);
}

QVariant TGibListeModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < fBasliklar.size())
        return fBasliklar.at(section);
    return TBellekTablosuModeli::headerData(section, orientation, role);
}

Qt::ItemFlags TGibListeModeli::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Duzenlenebilir.contains(index.column())) {
        if (fTablo->Alan(index.column()).Tur == ftBoolean)
            f |= Qt::ItemIsUserCheckable;
        else
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool TGibListeModeli::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !Duzenlenebilir.contains(index.column()))
        return false;
    QVariant deger = value;
    if (role == Qt::CheckStateRole)
        deger = value.toInt() == Qt::Checked;
    else if (role != Qt::EditRole)
        return false;
    try {
        fTablo->SetRecNo(index.row() + 1);
        fTablo->Edit();
        fTablo->SetValue(index.column(), deger);
        fTablo->Post();
    } catch (const TBellekTablosuHatasi &) {
        fTablo->Cancel();
        return false;
    }
    return true;
}

bool GibIslemiDurduruldu()
{
    return AktifIslem && !IslemDevamEdiyor();
}

void GibIslemiIlerlet(const QString &Metin, double Pozisyon)
{
    if (AktifIslem)
        AktifIslem->Ilerle(Metin, true, Pozisyon);
}
