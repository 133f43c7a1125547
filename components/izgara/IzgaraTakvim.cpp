#include "components/izgara/Izgara.h"

#include "common/BicimAyarlari.h"
#include "components/kontroller/MenuDugmesi.h"
#include "framework/Velna.h"

namespace {

const char *const AyAdlari[] = {"OCAK",   "ŞUBAT",   "MART",  "NİSAN", "MAYIS", "HAZİRAN",
                                "TEMMUZ", "AĞUSTOS", "EYLÜL", "EKİM",  "KASIM", "ARALIK"};
const char *const GunAdlari[] = {"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"};

TAlan &Ortala(TAlan &a)
{
    a.HizaYatay = taCenter;
    a.HizaDikey = tlCenter;
    return a;
}

} // namespace

TXTakvim::TXTakvim() : Tarih(QDate::currentDate())
{
    Font_Baslik.Renk = 0xFFFFFF;
    Font_Baslik.Font.setBold(true);
    Font_GunIsimleri.Font.setBold(true);
    Font_Hafta.Renk = 0x804000;
}

void TVelnaXGrid::setIzgaraTipi(TIzgaraTipi tip)
{
    IzgaraTipi = tip;
    if (tip == itTakvim) {
        FixedYok = true;
        setGelismisSatirDenetimi(true);
        TakvimHazirla();
    } else
        viewport()->update();
}

void TVelnaXGrid::setTakvimGoster(bool deger)
{
    fTakvimGoster = deger;
    if (deger)
        TakvimHazirla();
}

void TVelnaXGrid::TakvimHazirla()
{
    fTakvimHazir = true;
    const QDate tarih = Takvim.Tarih;
    if (!tarih.isValid())
        return;
    const int yil = tarih.year(), ay = tarih.month(), gun = tarih.day();
    const int hafta = QDate(yil, 1, 1).daysTo(QDate(yil, ay, 1)) / 7 + 1;
    BeginUpdate();
    Temizle();
    if (!Takvim.Dugmeler)
        for (TMenuDugme *d : {fTakvimDugmeSol, fTakvimDugmeSag})
            if (d)
                d->hide();
    setColCount(10);
    setRowCount(8);
    setFixedRows(2);
    setFixedCols(2);
    for (int c = 0; c < 10; ++c)
        SutunGoster(c);
    setGelismisSatirDenetimi(true);
    setColWidths(0, 3);
    setColWidths(9, 3);

    Grupla(GridRect(0, 0, 9, 0));
    setRowHeights(0, Takvim.BaslikYuksekligi);
    TAlan &baslik = Ortala(*Alan(0, 0, true));
    baslik.Cerceve = 0;
    baslik.Renk = Takvim.Renk_Baslik;
    baslik.Font = Takvim.Font_Baslik;
    setCells(0, 0, QString::fromUtf8(AyAdlari[ay - 1]) + QLatin1Char(' ') + QString::number(yil));

    for (int c = 1; c <= 8; ++c) {
        TAlan &a = Ortala(*Alan(c, 1, true));
        a.Font = Takvim.Font_GunIsimleri;
        a.CerceveKalinligi = 1;
        a.Cerceve = CerceveBiti(xcAlt);
        a.CerceveRengiAlt = Takvim.Renk_Cizgi;
        if (c >= 2)
            a.Renk = Takvim.Renk_GunIsimleri;
        setCells(c, 1, c == 1 ? QStringLiteral("Hf.") : QString::fromUtf8(GunAdlari[c - 2]));
    }
    for (int r = 1; r <= 7; ++r) {
        TAlan &a = Ortala(*Alan(1, r, true));
        if (r >= 2) {
            int no = hafta + r - 2;
            if (no > 52)
                no -= 52;
            setCells(1, r, QString::number(no));
        }
        a.CerceveKalinligi = 1;
        a.CerceveRengiSag = a.CerceveRengiAlt = Takvim.Renk_Cizgi;
        a.Cerceve = r == 1 ? TCerceve(CerceveBiti(xcSag) | CerceveBiti(xcAlt)) : CerceveBiti(xcSag);
        a.Font = Takvim.Font_Hafta;
        Alan(9, r, true)->Kullan = false;
    }
    for (int r = 1; r <= 7; ++r) {
        TAlan &ct = *Alan(7, r, true);
        ct.Renk = Takvim.Renk_Cumartesi;
        ct.Font.Renk = Takvim.Renk_CumartesiFont;
        TAlan &pa = *Alan(8, r, true);
        pa.Renk = Takvim.Renk_Pazar;
        pa.Font.Renk = Takvim.Renk_PazarFont;
        Alan(1, r, true)->Renk = Takvim.Renk_Hafta;
        TAlan &kenar = *Alan(0, r, true);
        kenar.Cerceve = 0;
        kenar.Renk = Takvim.Renk_Hafta;
    }
    SutunGizle(9);

    // Monday first; a month starting on Monday shows a whole week of the previous one.
    const int ilkGun = QDate(yil, ay, 1).dayOfWeek();
    const int onceki = ilkGun == 1 ? 7 : ilkGun - 1;
    const QDate oncekiAy = QDate(yil, ay, 1).addMonths(-1);
    int konum = 0;
    auto hucre = [&](int k) -> TAlan & { return Ortala(*Alan(2 + k % 7, 2 + k / 7, true)); };
    for (int i = 0; i < onceki; ++i, ++konum) {
        TAlan &a = hucre(konum);
        a.Cerceve = 0;
        a.Formul.clear();
        a.Kullan = false;
        a.Font.Renk = Takvim.Renk_DigerGunler;
        setCells(2 + konum % 7, 2 + konum / 7, QString::number(oncekiAy.daysInMonth() - onceki + 1 + i));
    }
    const QChar ayrac = BicimAyarlari().TarihAyraci;
    for (int d = 1; d <= tarih.daysInMonth(); ++d, ++konum) {
        TAlan &a = hucre(konum);
        a.Cerceve = 0;
        a.Formul = QString::number(d).rightJustified(2, u'0') + ayrac + QString::number(ay).rightJustified(2, u'0') +
                   ayrac + QString::number(yil).rightJustified(4, u'0');
        const int c = 2 + konum % 7, r = 2 + konum / 7;
        setCells(c, r, QString::number(d));
        if (d == gun) {
            KonumYaz(c, r);
            fSonSelCol = c;
            fSonSelRow = r;
        }
    }
    for (int d = 1; konum < 42; ++d, ++konum) {
        TAlan &a = hucre(konum);
        a.Cerceve = 0;
        a.Formul.clear();
        a.Kullan = false;
        a.Font.Renk = Takvim.Renk_DigerGunler;
        setCells(2 + konum % 7, 2 + konum / 7, QString::number(d));
    }
    if (Takvim.Hafta)
        SutunGoster(1);
    else
        SutunGizle(1);

    int genislik = 0, yukseklik = 0;
    for (int c = 0; c < ColCount(); ++c)
        genislik += BuSutunGizli(c) ? 0 : ColWidths(c);
    for (int r = 0; r < RowCount(); ++r)
        yukseklik += BuSatirGizli(r) ? 0 : RowHeights(r);
    const int kenar = frameWidth() * 2;
    resize(genislik + kenar, yukseklik + kenar);
    TVelnaXGridModeli::setTopRow(2);
    TVelnaXGridModeli::setLeftCol(2);
    EndUpdate();
    fSecimGizle = false;
    if (Takvim.Dugmeler)
        TakvimDugmeleriniKur();
}

void TVelnaXGrid::TakvimDugmeleriniKur()
{
    auto kur = [&](TMenuDugme *&dugme, TDugmeResmi resim, int fark) {
        if (!dugme) {
            dugme = new TMenuDugme(viewport());
            dugme->SetCerceve(0);
            dugme->SetOtomatikDugmeResmi(resim);
            dugme->OnBasildi = [this, fark](TMenuDugme *) { AyDegistir(fark); };
        }
        // The title's colour, a shade lighter.
        const TRenk r = RenkRGB(Takvim.Renk_Baslik);
        auto kanal = [&](int k) { return std::min(255, int((r >> k) & 0xFF) + 8); };
        dugme->SetRenk(QColor(kanal(0), kanal(8), kanal(16)));
    };
    kur(fTakvimDugmeSol, dr_TakvimSol, -1);
    kur(fTakvimDugmeSag, dr_TakvimSag, 1);
    TakvimDugmeleriniYerlestir();
    for (TMenuDugme *d : {fTakvimDugmeSol, fTakvimDugmeSag})
        if (d->isHidden())
            d->show();
}

void TVelnaXGrid::TakvimDugmeleriniYerlestir()
{
    if (!fTakvimDugmeSol || !fTakvimDugmeSag)
        return;
    const int yukseklik = RowHeights(0);
    fTakvimDugmeSol->setGeometry(0, 0, 18, yukseklik);
    fTakvimDugmeSag->setGeometry(viewport()->width() - 18, 0, 18, yukseklik);
}

void TVelnaXGrid::AyDegistir(int fark)
{
    // addMonths clamps the day to the new month's length and keeps the Gregorian leap years.
    Takvim.Tarih = Takvim.Tarih.addMonths(fark);
    TakvimHazirla();
    if (OnSecildi)
        OnSecildi(this, Col(), Row(), fEditor);
}

void TVelnaXGrid::OncekiAy()
{
    AyDegistir(-1);
}

void TVelnaXGrid::SonrakiAy()
{
    AyDegistir(1);
}
