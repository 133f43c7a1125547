#pragma once

#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

// The cells of both voucher grids: the editor takes the model's edit text and gives its text back through
// setData, so the line model alone reads and writes values. The account-code cell edits with the chart's code
// editor, whose button opens the chart to pick from.
class TFisHucreDelegesi : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TFisHucreDelegesi(QObject *sahip = nullptr);

    // The picked account of the line (the code typed so far given); empty when nothing was picked.
    std::function<QString(int satir, const QString &kod)> HesapSec;
    // The columns whose editor has a button that picks a value (a customs file's number), and the pick: the value
    // for the line and column, the text typed so far given; empty when nothing was picked.
    QList<int> SecimliSutunlar;
    std::function<QString(int satir, int sutun, const QString &metin)> DegerSec;

    QWidget *createEditor(QWidget *ebeveyn, const QStyleOptionViewItem &secenek,
                          const QModelIndex &hucre) const override;
    void setEditorData(QWidget *editor, const QModelIndex &hucre) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &hucre) const override;

    // True while an editor's text is being written into the model: what the model then tells the user waits for
    // the editor to close.
    bool Yaziyor() const { return fYaziyor; }
    // Writes the open editor's text into its cell now (a save started with the cell still being typed into).
    void AcikEditoruYaz();

private:
    mutable QPointer<QWidget> fEditor;
    mutable bool fYaziyor = false;
};
