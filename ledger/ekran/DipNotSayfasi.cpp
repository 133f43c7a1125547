#include "ledger/ekran/DipNotSayfasi.h"

#include "database/Firma.h"
#include "framework/MesajKutusu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDipNotSayfasi::TDipNotSayfasi(QWidget *parent, bool bilanco) : QWidget(parent), fBilanco(bilanco)
{
    setObjectName(u"tsDipnotlar"_s);
    auto *duzen = new QVBoxLayout(this);
    mdDipnotlar = new QStandardItemModel(0, sSutunSayisi, this);
    mdDipnotlar->setHorizontalHeaderLabels(
        {u"Kod"_s, u"Madde"_s, u"Açıklama"_s, u"Değer 1"_s, u"Değer 2"_s, u"Değer 3"_s, u"Değer 4"_s, u"Değer 5"_s});
    grDipnotlar = new QTableView(this);
    grDipnotlar->setObjectName(u"grDipnotlar"_s);
    grDipnotlar->setModel(mdDipnotlar);
    grDipnotlar->setWordWrap(true);
    grDipnotlar->horizontalHeader()->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    grDipnotlar->verticalHeader()->hide();
    duzen->addWidget(grDipnotlar);
    auto *alt = new QHBoxLayout;
    alt->addStretch();
    btnDipnotKaydet = new QPushButton(u"Dipnotları Kaydet"_s, this);
    btnDipnotKaydet->setObjectName(u"btnDipnotKaydet"_s);
    alt->addWidget(btnDipnotKaydet);
    duzen->addLayout(alt);
    connect(btnDipnotKaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
    Yukle();
}

void TDipNotSayfasi::Yukle()
{
    mdDipnotlar->removeRows(0, mdDipnotlar->rowCount());
    Notlar.FirmaKodu = Firma.GercekKod;
    Notlar.Yil = qint32(Firma.Yil);
    Notlar.XMLDosyaAdi = fBilanco ? BilancoDipNotDosyaAdi(Notlar.Yil) : GelirTablosuDipNotDosyaAdi(Notlar.Yil);
    if (Notlar.FirmaKodu.trimmed().isEmpty())
        return;
    QString mesaj;
    if (!Notlar.Yukle(&mesaj))
        MesajKutusuGoster(mesaj, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
    for (int i = 0; i < Notlar.Count(); ++i) {
        const TDipNot *n = Notlar.Items(i);
        QList<QStandardItem *> satir;
        const QString madde = n->MaddeNo > 0 ? QString::number(n->MaddeNo) + n->Madde : n->Madde;
        for (const QString &s : {n->Kod, madde, n->Aciklama}) {
            auto *o = new QStandardItem(s);
            o->setEditable(false);
            satir << o;
        }
        for (int d = 1; d <= 5; ++d)
            satir << new QStandardItem(n->Deger(d));
        mdDipnotlar->appendRow(satir);
    }
}

int TDipNotSayfasi::Satir(const QString &Kod) const
{
    for (int r = 0; r < mdDipnotlar->rowCount(); ++r)
        if (mdDipnotlar->item(r, sKod)->text() == Kod)
            return r;
    return -1;
}

bool TDipNotSayfasi::Kaydet()
{
    // the rows are the notes in list order
    for (int r = 0; r < mdDipnotlar->rowCount() && r < Notlar.Count(); ++r)
        for (int d = 1; d <= 5; ++d)
            Notlar.Items(r)->DegerAta(d, mdDipnotlar->item(r, sDeger1 + d - 1)->text());
    QString mesaj;
    if (!Notlar.Kaydet(&mesaj)) {
        MesajKutusuGoster(mesaj, u"DİKKAT !"_s, mrDikkat1, Dugmeler({dgTamam}));
        return false;
    }
    return true;
}
