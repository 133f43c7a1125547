#pragma once

#include <QTableView>

// The line grid of both voucher screens: Tab and Shift+Tab step over the cells no one types into (the account's
// name, the line's total), so every Tab lands on the next cell the user fills and typing never goes a column off.
class TFisIzgarasi : public QTableView
{
    Q_OBJECT
public:
    explicit TFisIzgarasi(QWidget *sahip = nullptr);

protected:
    QModelIndex moveCursor(CursorAction hareket, Qt::KeyboardModifiers tuslar) override;
};
