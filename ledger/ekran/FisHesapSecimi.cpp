#include "ledger/ekran/FisHesapSecimi.h"

#include "ui_FisHesapSecimi.h"

#include "common/Cevirmeler_Harf.h"

namespace {
// An account's text as the filter compares it.
constexpr int kAramaRolu = Qt::UserRole + 1;
} // namespace

TFisHesapSecimi::TFisHesapSecimi(const QList<std::pair<QString, QString>> &hesaplar, const QString &mevcut,
                                 QWidget *sahip)
    : QDialog(sahip), ui(std::make_unique<Ui::TFisHesapSecimi>())
{
    ui->setupUi(this);
    edAra = ui->edAra;
    lstHesaplar = ui->lstHesaplar;
    for (const auto &[kod, ad] : hesaplar) {
        auto *oge = new QListWidgetItem(kod + QStringLiteral("  ") + ad, lstHesaplar);
        oge->setData(Qt::UserRole, kod);
        oge->setData(kAramaRolu, TurkceUpperCase(oge->text()));
    }
    // Turkish case: "kira" finds "KİRA", "ışık" finds "IŞIK"
    connect(edAra, &QLineEdit::textChanged, this, [this](const QString &metin) {
        const QString aranan = TurkceUpperCase(metin.trimmed());
        for (int i = 0; i < lstHesaplar->count(); ++i)
            lstHesaplar->item(i)->setHidden(!lstHesaplar->item(i)->data(kAramaRolu).toString().contains(aranan));
    });
    KodaGit(mevcut);
}

TFisHesapSecimi::~TFisHesapSecimi() = default;

QString TFisHesapSecimi::SecilenKod() const
{
    const QListWidgetItem *oge = lstHesaplar->currentItem();
    return oge && !oge->isHidden() ? oge->data(Qt::UserRole).toString() : QString();
}

bool TFisHesapSecimi::KodaGit(const QString &kod)
{
    for (int i = 0; i < lstHesaplar->count(); ++i)
        if (lstHesaplar->item(i)->data(Qt::UserRole).toString() == kod) {
            lstHesaplar->setCurrentRow(i);
            return true;
        }
    return false;
}
