#include "ledger/ekran/KontrolRaporuEkranlari.h"
#include "ui_KontrolRaporu.h"
#include "ui_MukerrerEvrakRaporu.h"

#include "database/FbHata.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CalismaEkrani.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/Servisler.h"

#include <QLabel>
#include <QTableView>

#include <vector>

namespace {

bool fisAc(Currency fisNo)
{
    return fisNo > Currency() && MuhasebeServisleri().MuhasebeFisiAcKancasi &&
           MuhasebeServisleri().MuhasebeFisiAcKancasi(0, fisNo.Ham());
}

// Fills the list part by part as the engine reads the rows: a year of any size never waits whole in memory
// before the grid shows it. False with the message when the period is refused or the database fails.
template <class TSatir, class TOku>
bool parcaParcaDoldur(TDegerListesiModeli<TSatir> *Model, const QDate &Bas, const QDate &Bit, TOku Oku, QString *Hata)
{
    constexpr size_t kParca = 4096;
    Model->SatirlariAta({}, int(Firma.Yil));
    if (!DonemDenetle(Bas, Bit, Hata))
        return false;
    std::vector<TSatir> parca;
    parca.reserve(kParca);
    try {
        Oku(Firma.GercekKod.trimmed(), qint32(Firma.Yil), Bas, Bit, [&](TSatir &&s) {
            parca.push_back(std::move(s));
            if (parca.size() == kParca)
                Model->SatirlarEkle(parca);
        });
    } catch (const TVeritabaniHatasi &e) {
        Model->Temizle();
        return ListeHatasi(Hata, e.Mesaj());
    }
    Model->SatirlarEkle(parca);
    return true;
}

} // namespace

// ---- the control report ----

TMuhasebe_KontrolRaporu::TMuhasebe_KontrolRaporu(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Muhasebe_KontrolRaporu"), QStringLiteral("KONTROL RAPORU"), QString(),
                          QStringLiteral("KontrolRaporu.fr3"), parent),
      ui(std::make_unique<Ui::TMuhasebe_KontrolRaporu>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    gvBulgular = ui->gvBulgular;
    lblSonuc = ui->lblSonuc;
    mdBulgular = new TKontrolBulgulariModeli(this);
    listeyiBagla(gvBulgular, mdBulgular, TKontrolBulgulariModeli::sAciklama, TKontrolBulgulariModeli::sHesapKodu);
    donemiBagla(aDonem);
    connect(mdBulgular, &QAbstractItemModel::modelReset, lblSonuc, &QLabel::clear);
}

TMuhasebe_KontrolRaporu::~TMuhasebe_KontrolRaporu() = default;

bool TMuhasebe_KontrolRaporu::Listele()
{
    QString hata;
    if (!parcaParcaDoldur(mdBulgular, baslangic(), bitis(), KontrolRaporuOku, &hata)) {
        uyar(hata);
        return false;
    }
    const int n = mdBulgular->rowCount();
    lblSonuc->setText(n == 0 ? QStringLiteral("Kayıtlarda sorun bulunamadı.")
                             : QStringLiteral("Kayıtlarda %1 sorun bulundu.").arg(n));
    return true;
}

bool TMuhasebe_KontrolRaporu::FisiAc()
{
    const QModelIndex i = gvBulgular->currentIndex();
    return i.isValid() && fisAc(mdBulgular->Satir(i.row()).FisNo);
}

// ---- the duplicate-document report ----

TMuhasebe_MukerrerEvrakRaporu::TMuhasebe_MukerrerEvrakRaporu(QWidget *parent)
    : TDonemliListeEkrani(QStringLiteral("Muhasebe_MukerrerEvrakRaporu"), QStringLiteral("MÜKERRER EVRAK RAPORU"),
                          QString(), QStringLiteral("MukerrerEvrakRaporu.fr3"), parent),
      ui(std::make_unique<Ui::TMuhasebe_MukerrerEvrakRaporu>())
{
    ui->setupUi(this);
    aDonem = ui->aDonem;
    gvEvraklar = ui->gvEvraklar;
    lblSonuc = ui->lblSonuc;
    mdEvraklar = new TMukerrerEvrakModeli(this);
    // the focus follows the counterparty column: a list of documents has no account code of its own
    listeyiBagla(gvEvraklar, mdEvraklar, TMukerrerEvrakModeli::sAciklama, TMukerrerEvrakModeli::sKarsiTaraf);
    donemiBagla(aDonem);
    connect(mdEvraklar, &QAbstractItemModel::modelReset, lblSonuc, &QLabel::clear);
}

TMuhasebe_MukerrerEvrakRaporu::~TMuhasebe_MukerrerEvrakRaporu() = default;

bool TMuhasebe_MukerrerEvrakRaporu::Listele()
{
    QString hata;
    if (!parcaParcaDoldur(mdEvraklar, baslangic(), bitis(), MukerrerEvrakOku, &hata)) {
        uyar(hata);
        return false;
    }
    const auto &s = mdEvraklar->Satirlar();
    lblSonuc->setText(s.empty()
                          ? QStringLiteral("Mükerrer kaydedilmiş evrak bulunamadı.")
                          : QStringLiteral("%1 evrak mükerrer kaydedilmiş (%2 fiş).").arg(s.back().Grup).arg(s.size()));
    return true;
}

bool TMuhasebe_MukerrerEvrakRaporu::FisiAc()
{
    const QModelIndex i = gvEvraklar->currentIndex();
    return i.isValid() && fisAc(mdEvraklar->Satir(i.row()).FisNo);
}

void KontrolRaporuEkranlariniKaydet()
{
    FormSinifiKaydet(TMuhasebe_KontrolRaporu::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_KontrolRaporu(sahip); });
    FormSinifiKaydet(TMuhasebe_MukerrerEvrakRaporu::staticMetaObject,
                     [](QWidget *sahip) { return new TMuhasebe_MukerrerEvrakRaporu(sahip); });
}
