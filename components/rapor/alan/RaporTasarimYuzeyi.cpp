#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include "components/rapor/alan/RaporAlani.h"

#include <QPainter>

#include <cmath>

namespace Rapor {

// ---- ruler ---------------------------------------------------------------------------------------------------

double TRaporCetveli::Olcek() const
{
    const double f = MmPiksel * Zoom / 100.0;
    return f <= 0 ? 1 : f;
}

void TRaporCetveli::setOfset(double mm)
{
    fOfset = mm;
}

void TRaporCetveli::Ciz(QPainter &cnv, const QSize &boyut, double cihazDpi)
{
    if (MmPiksel == 0)
        MmPiksel = 3.78;
    if (fOfset != fSonOfset || fBitmap.size() != boyut)
        BitmapOlustur(boyut, cihazDpi);
    cnv.drawImage(0, 0, fBitmap);
    if (IsaretGoster) {
        const int k = int(Olcekle(IsaretKonumu) - Olcekle(fOfset));
        cnv.setPen(RenktenQColor(IsaretRengi));
        if (Yon == 0)
            cnv.drawLine(k, 11, k, 22);
        else
            cnv.drawLine(14, k, 25, k);
    }
}

void TRaporCetveli::BitmapOlustur(const QSize &boyut, double cihazDpi)
{
    if (MmPiksel == 0)
        MmPiksel = cihazDpi / 25.4;
    fBitmap = QImage(boyut, QImage::Format_RGB32);
    fBitmap.fill(RenktenQColor(ZeminRengi));
    QPainter p(&fBitmap);
    QFont font(QStringLiteral("Arial"));
    if (Zoom < 70)
        font.setPixelSize(std::max(1, int(std::abs(std::lround(-15.0 / 100 * Zoom * 1.5)))));
    else
        font.setPointSize(9);
    p.setFont(font);
    const QFontMetrics fm(font, &fBitmap);
    const QColor zemin = RenktenQColor(ZeminRengi);
    const QColor cizgi = RenktenQColor(CizgiRengi);
    const QColor acik64 = RenktenQColor(RenkTonunuDegistir(CizgiRengi, 64, false, 0));
    const QColor acik32 = RenktenQColor(RenkTonunuDegistir(CizgiRengi, 32, false, 0));
    const long bas = std::lround(fOfset);
    for (long mm = bas; mm < bas + 1001; ++mm) {
        const int k = int(Olcekle(double(mm)) - Olcekle(fOfset));
        int a, b;
        if (mm % 10 == 0) {
            p.setPen(cizgi);
            a = Yon == 0 ? 11 : 14;
            b = Yon == 0 ? 22 : 25;
        } else if (mm % 5 == 0) {
            p.setPen(acik32);
            a = Yon == 0 ? 14 : 17;
            b = 22 + (Yon == 0 ? 0 : 3);
        } else {
            p.setPen(acik64);
            a = Yon == 0 ? 18 : 19;
            b = 22 + (Yon == 0 ? 0 : 3);
        }
        if (Yon == 0)
            p.drawLine(k, a, k, b);
        else
            p.drawLine(a, k, b, k);
        if (mm % 10 != 0)
            continue;
        const QString rakam = QString::number(mm / 10);
        const int gen = fm.horizontalAdvance(rakam);
        QRect r;
        if (Yon == 0)
            r = QRect(k - gen / 2 + (mm == 0 ? 3 : 0), -2, gen, fm.height());
        else
            r = QRect(0, k - fm.height() / 2 + (mm == 0 ? 5 : 0), gen, fm.height());
        p.fillRect(r, zemin);
        p.setPen(RenktenQColor(RakamRengi));
        p.drawText(r, Qt::AlignCenter, rakam);
    }
    fSonOfset = fOfset;
}

int KaydirmaAdimi(int uzaklik)
{
    if (uzaklik == 1 || uzaklik == 2)
        return 1;
    if (uzaklik < 5)
        return 2;
    if (uzaklik <= 6)
        return 3;
    if (uzaklik <= 8)
        return 4;
    if (uzaklik <= 10)
        return 5;
    if (uzaklik <= 20)
        return 8;
    if (uzaklik <= 30)
        return 9;
    if (uzaklik <= 40)
        return 10;
    if (uzaklik <= 50)
        return 11;
    return 12;
}

// ---- surface -------------------------------------------------------------------------------------------------

TRaporTasarimYuzeyi::TRaporTasarimYuzeyi(QWidget *ebeveyn) : QWidget(ebeveyn)
{
}

TRaporTasarimYuzeyi::~TRaporTasarimYuzeyi()
{
    // The fields leave the selection list as they go, so they go while it still stands.
    qDeleteAll(Alanlar());
}

QList<TRaporAlani *> TRaporTasarimYuzeyi::Alanlar() const
{
    return findChildren<TRaporAlani *>(Qt::FindDirectChildrenOnly);
}

QList<QRect> TRaporTasarimYuzeyi::Cerceveler() const
{
    QList<QRect> sonuc;
    for (TRaporAlani *a : Alanlar())
        if (a->fCerceveGorunur)
            sonuc << a->fSonCerceve;
    return sonuc;
}

void TRaporTasarimYuzeyi::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (const QRect &r : Cerceveler())
        p.drawRect(r.adjusted(0, 0, -1, -1));
}

void TRaporTasarimYuzeyi::Sec(TRaporAlani *alan, bool sec)
{
    QList<TRaporAlani *> grup{alan};
    if (alan->GrupNo() != 0)
        for (TRaporAlani *a : Alanlar())
            if (a != alan && a->GrupNo() == alan->GrupNo())
                grup << a;
    for (TRaporAlani *a : grup) {
        if (sec && !Secilenler.contains(a))
            Secilenler << a;
        if (!sec)
            Secilenler.removeAll(a);
        a->setSecildi(sec);
    }
}

void TRaporTasarimYuzeyi::AlanaBasildi(TRaporAlani *alan, const QPoint &nokta, Qt::MouseButton tus)
{
    const TDizaynGenisletici g = alan->FareAltindakiGenisletici(nokta);
    if (tus == Qt::LeftButton && alan->Secildi() && g != dgnYok) {
        alan->fGenisletici = g;
        alan->fGenisletmeBaslangici = nokta;
        alan->fBaslangicRect = alan->geometry().translated(YatayKaydirma, DikeyKaydirma);
        alan->SinirCercevesiCiz(alan->geometry(), true);
        return;
    }
    alan->fGenisletici = dgnYok;
    SonBasilan = alan;
    Basildi = true;
    if (AlanBasildi)
        AlanBasildi(alan);
    const bool shift = Tuslar & Qt::ShiftModifier;
    if (AlanlarTasinabilir && tus == Qt::LeftButton && !shift) {
        SurukleBaslangici = nokta;
        if (alan->Secildi())
            Surukleniyor = true;
    }
    if (shift) {
        Sec(alan, !alan->Secildi());
    } else if (!Secilenler.contains(alan)) {
        for (TRaporAlani *a : Alanlar())
            a->setSecildi(false);
        Secilenler.clear();
        Sec(alan, true);
    }
    if (Secilenler.size() > 1)
        for (TRaporAlani *a : std::as_const(Secilenler))
            a->update();
    if (!Secilenler.isEmpty()) {
        const QPoint ilk = Secilenler.first()->pos();
        for (TRaporAlani *a : std::as_const(Secilenler))
            a->OrjinaleUzaklik = a->pos() - ilk;
    }
    if (AlanTiklandi)
        AlanTiklandi(alan);
}

bool TRaporTasarimYuzeyi::KenardaKaydir(const QPoint &nokta)
{
    const int eskiX = YatayKaydirma, eskiY = DikeyKaydirma;
    const int w = width(), h = height();
    if (nokta.x() > w - 10)
        YatayKaydirma += KaydirmaAdimi(nokta.x() - w + 10);
    else if (nokta.x() < 10)
        YatayKaydirma -= KaydirmaAdimi(10 - nokta.x());
    if (nokta.y() > h - 10)
        DikeyKaydirma += KaydirmaAdimi(nokta.y() - h + 10);
    else if (nokta.y() < 10)
        DikeyKaydirma -= KaydirmaAdimi(10 - nokta.y());
    YatayKaydirma = std::clamp(YatayKaydirma, 0, YatayKaydirmaEnBuyuk);
    DikeyKaydirma = std::clamp(DikeyKaydirma, 0, DikeyKaydirmaEnBuyuk);
    const bool kaydi = eskiX != YatayKaydirma || eskiY != DikeyKaydirma;
    if (kaydi) {
        const double dpi = logicalDpiX();
        YatayCetvel.setOfset(PikseldenMmye(dpi, YatayKaydirma / (Zoom / 100.0)));
        DikeyCetvel.setOfset(PikseldenMmye(dpi, DikeyKaydirma / (Zoom / 100.0)));
        update();
    }
    return kaydi;
}

void TRaporTasarimYuzeyi::AlanUzerindeHareket(TRaporAlani *alan, const QPoint &nokta)
{
    const QPoint yuzeyde = nokta + alan->pos();
    if (alan->fGenisletici != dgnYok) {
        QRect r = alan->GenisletilmisRect(nokta - alan->fGenisletmeBaslangici, Tuslar & Qt::AltModifier);
        r.translate(-YatayKaydirma, -DikeyKaydirma);
        KenardaKaydir(yuzeyde);
        alan->SinirCercevesiCiz(r, true);
        return;
    }
    if (Surukleniyor) {
        KenardaKaydir(yuzeyde);
        fSonFark = nokta - SurukleBaslangici;
        QRect toplam(QPoint(90000000, 90000000), QPoint(0, 0));
        int l = 90000000, t = 90000000, r = 0, b = 0;
        for (TRaporAlani *a : std::as_const(Secilenler)) {
            QRect g = a->geometry().translated(fSonFark);
            a->YapismaKontrol(g);
            a->SinirCercevesiCiz(g, true);
            l = std::min(l, g.left());
            t = std::min(t, g.top());
            r = std::max(r, g.left() + g.width());
            b = std::max(b, g.top() + g.height());
        }
        const double z = Zoom / 100.0;
        toplam = QRect(QPoint(int(l / z) + YatayKaydirma, int(t / z) + DikeyKaydirma),
                       QPoint(int(r / z) + YatayKaydirma - 1, int(b / z) + DikeyKaydirma - 1));
        if (AlanTasiniyor)
            AlanTasiniyor(alan, toplam);
        Tasindi = true;
    }
    if (AlanFareHareketi)
        AlanFareHareketi(alan);
}

void TRaporTasarimYuzeyi::AlanBirakildiIsle(TRaporAlani *alan, Qt::MouseButton tus)
{
    if (alan->fGenisletici != dgnYok) {
        QRect r = alan->fSonCerceve;
        alan->SinirCercevesiCiz(r, false);
        alan->setGeometry(r);
        alan->RectTersOlceklendir(r);
        const double dpi = EkranDPI();
        alan->fGenislik = float(PikseldenMmye(dpi, r.width()));
        alan->fYukseklik = float(PikseldenMmye(dpi, r.height()));
        alan->fDegisti = true;
        alan->fGenisletici = dgnYok;
        if (AlanBoyutlandi)
            AlanBoyutlandi(alan);
        return;
    }
    SonBasilan = nullptr;
    Basildi = false;
    if (Surukleniyor) {
        Surukleniyor = false;
        for (TRaporAlani *a : Alanlar())
            if (a->fCerceveGorunur)
                a->SinirCercevesiCiz(a->fSonCerceve, false);
        if (tus == Qt::LeftButton) {
            const double dpi = EkranDPI(), z = Zoom / 100.0;
            for (qsizetype i = Secilenler.size() - 1; i >= 0; --i) {
                TRaporAlani *a = Secilenler.at(i);
                QRect g = a->geometry().translated(fSonFark);
                a->YapismaKontrol(g);
                a->setGeometry(g);
                if (fSonFark.x() != 0)
                    a->fSol = float(PikseldenMmye(dpi, YatayKaydirma + g.left() / z));
                if (fSonFark.y() != 0)
                    a->fUst = float(PikseldenMmye(dpi, DikeyKaydirma + g.top() / z));
                a->fDegisti = true;
            }
        }
        if (AlanlarTasindi)
            AlanlarTasindi(alan);
    }
    if (AlanBirakildi)
        AlanBirakildi(alan);
}

} // namespace Rapor
