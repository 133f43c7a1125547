#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QLineEdit;
class QListWidget;

namespace Ui {
class TFisHesapSecimi;
} // namespace Ui

// The chart to pick a voucher line's account from: codes with their names, filtered by what is typed above (in
// Turkish case, as every search of the program).
class TFisHesapSecimi : public QDialog
{
    Q_OBJECT
public:
    // The accounts as code and name; the current code is the one focused.
    TFisHesapSecimi(const QList<std::pair<QString, QString>> &hesaplar, const QString &mevcut,
                    QWidget *sahip = nullptr);
    ~TFisHesapSecimi() override;

    QLineEdit *edAra = nullptr;
    QListWidget *lstHesaplar = nullptr;

    // The focused account's code; empty without one.
    QString SecilenKod() const;
    // Focuses the account of that code; false when the list has none.
    bool KodaGit(const QString &kod);

private:
    std::unique_ptr<Ui::TFisHesapSecimi> ui;
};
