#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <functional>

// The "Tamam" and "İptal" buttons at the foot of a ledger dialog: "Tamam" runs the dialog's own check and save,
// "İptal" closes it unchanged.
inline void TamamIptalDugmeleriEkle(QDialog *dialog, QBoxLayout *duzen, QPushButton *&tamam, QPushButton *&iptal,
                                    std::function<void()> onayla)
{
    auto *dugmeler = new QDialogButtonBox(dialog);
    tamam = dugmeler->addButton(QStringLiteral("Tamam"), QDialogButtonBox::AcceptRole);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    iptal = dugmeler->addButton(QStringLiteral("İptal"), QDialogButtonBox::RejectRole);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    duzen->addWidget(dugmeler);
    QObject::connect(tamam, &QPushButton::clicked, dialog, std::move(onayla));
    QObject::connect(iptal, &QPushButton::clicked, dialog, &QDialog::reject);
}
