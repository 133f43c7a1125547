#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

// One point of a chart: its caption and its value.
struct TGrafikNoktasi
{
    QString Baslik;
    double Deger = 0;
    bool operator==(const TGrafikNoktasi &) const = default;
};

enum TGrafikTuru : quint8 { gtCubuk, gtPasta };

// What the chart draws, worked out apart from the painting: a bar's rectangle or a slice's angles (in 1/16 of a
// degree, as QPainter takes them), the caption drawn with it; for no data the one text that says so.
struct TGrafikParcasi
{
    QRect Alan;
    int BaslangicAcisi = 0;
    int AciGenisligi = 0;
    QString Metin;
    QColor Renk;
};

// A bar or pie chart drawn with QPainter from its points; without points it says that there is nothing to show.
class TAnaSayfaGrafik : public QWidget
{
    Q_OBJECT
public:
    explicit TAnaSayfaGrafik(TGrafikTuru Tur, const QString &Baslik, QWidget *ebeveyn = nullptr);

    static const QString BosMetin;

    TGrafikTuru Tur() const { return fTur; }
    QString Baslik() const { return fBaslik; }
    const QList<TGrafikNoktasi> &Noktalar() const { return fNoktalar; }
    void setNoktalar(const QList<TGrafikNoktasi> &Noktalar);
    // The parts for a drawing area of that size.
    QList<TGrafikParcasi> Yerlesim(const QRect &Alan) const;

    QSize sizeHint() const override { return {360, 240}; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    TGrafikTuru fTur;
    QString fBaslik;
    QList<TGrafikNoktasi> fNoktalar;
};
