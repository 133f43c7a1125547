#include "ledger/ekran/FisHucreDelegesi.h"

#include "framework/vxEditorler.h"
#include "framework/vxHesapKodu.h"
#include "ledger/FisSatirModeli.h"

#include <QLineEdit>

TFisHucreDelegesi::TFisHucreDelegesi(QObject *sahip) : QStyledItemDelegate(sahip)
{
}

QWidget *TFisHucreDelegesi::createEditor(QWidget *ebeveyn, const QStyleOptionViewItem &, const QModelIndex &hucre) const
{
    QLineEdit *e = nullptr;
    if (hucre.data(TFisSatirModeli::SutunTuruRolu).toInt() == fstHesapKodu) {
        auto *kod = new TvxHesapKodu(ebeveyn);
        kod->setObjectName(QStringLiteral("edHesapKodu"));
        kod->Properties().MaxLength = hucre.data(TFisSatirModeli::EnFazlaRolu).toInt();
        const QPersistentModelIndex yer(hucre);
        QPointer<TvxHesapKodu> editor = kod;
        QPointer<TFisHucreDelegesi> delege = const_cast<TFisHucreDelegesi *>(this);
        connect(kod, &TvxButtonEdit::DugmeTiklandi, kod, [delege, yer, editor](int) {
            if (!delege || !delege->HesapSec || !editor || !yer.isValid())
                return;
            const QString secilen = delege->HesapSec(yer.row(), editor->text().trimmed());
            if (secilen.isEmpty() || !editor || !delege)
                return;
            editor->setText(secilen);
            Q_EMIT delege->commitData(editor);
        });
        e = kod;
    } else if (SecimliSutunlar.contains(hucre.column())) {
        auto *secim = new TvxButtonEdit(ebeveyn);
        secim->setObjectName(QStringLiteral("edSecim"));
        if (const int enFazla = hucre.data(TFisSatirModeli::EnFazlaRolu).toInt(); enFazla > 0)
            secim->setMaxLength(enFazla);
        const QPersistentModelIndex yer(hucre);
        QPointer<TvxButtonEdit> editor = secim;
        QPointer<TFisHucreDelegesi> delege = const_cast<TFisHucreDelegesi *>(this);
        connect(secim, &TvxButtonEdit::DugmeTiklandi, secim, [delege, yer, editor](int) {
            if (!delege || !delege->DegerSec || !editor || !yer.isValid())
                return;
            const QString secilen = delege->DegerSec(yer.row(), yer.column(), editor->text().trimmed());
            if (secilen.isEmpty() || !editor || !delege)
                return;
            editor->setText(secilen);
            Q_EMIT delege->commitData(editor);
        });
        e = secim;
    } else {
        e = new QLineEdit(ebeveyn);
        e->setObjectName(QStringLiteral("edHucre"));
        if (const int enFazla = hucre.data(TFisSatirModeli::EnFazlaRolu).toInt(); enFazla > 0)
            e->setMaxLength(enFazla);
    }
    e->setFrame(false);
    e->setAlignment(Qt::Alignment(hucre.data(Qt::TextAlignmentRole).toInt()));
    fEditor = e;
    return e;
}

void TFisHucreDelegesi::setEditorData(QWidget *editor, const QModelIndex &hucre) const
{
    if (auto *e = qobject_cast<QLineEdit *>(editor))
        e->setText(hucre.data(Qt::EditRole).toString());
}

void TFisHucreDelegesi::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &hucre) const
{
    auto *e = qobject_cast<QLineEdit *>(editor);
    if (!e || !model)
        return;
    // an unchanged text is not read again: the cell keeps the value it shows
    if (e->text() == hucre.data(Qt::EditRole).toString())
        return;
    const bool onceki = fYaziyor;
    fYaziyor = true;
    model->setData(hucre, e->text(), Qt::EditRole);
    fYaziyor = onceki;
}

void TFisHucreDelegesi::AcikEditoruYaz()
{
    if (fEditor)
        Q_EMIT commitData(fEditor);
}
