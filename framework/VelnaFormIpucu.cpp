// Quick help and hint balloons of a screen's controller.
#include "framework/arayuz/NesneBalonu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include "common/Cevirmeler_Harf.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// The colour table stands at the head of the text; the rest is not searched.
constexpr int RenkTablosuBoyu = 1000;

// Each entry holds six numbers split by commas or semicolons, old colour first: "255,0,0;0,0,255"
// turns \red255\green0\blue0; into \red0\green0\blue255;. Entries run in list order on the text
// already changed, so a later entry can recolour the result of an earlier one.
QString RenkleriDegistir(QString metin, const QStringList &degisimler)
{
    static const QRegularExpression ayiricilar(QStringLiteral("[,;]"));
    for (const QString &girdi : degisimler) {
        QStringList p = girdi.split(ayiricilar);
        // Empty parts are counted too, so an entry with a trailing separator has seven parts and
        // is skipped.
        if (p.size() != 6)
            continue;
        for (QString &parca : p)
            parca = parca.trimmed();
        const QString kalip = QStringLiteral("\\red%1\\green%2\\blue%3;");
        metin.replace(kalip.arg(p[0], p[1], p[2]), kalip.arg(p[3], p[4], p[5]));
    }
    return metin;
}

} // namespace

QString HizliYardimRenkleriniDegistir(const QString &Metin, const QStringList &Degisimler)
{
    if (Metin.size() < RenkTablosuBoyu)
        return RenkleriDegistir(Metin, Degisimler);
    // The tail is cut from the untouched text, so it joins correctly even when the replaced head
    // has grown or shrunk.
    return RenkleriDegistir(Metin.left(RenkTablosuBoyu), Degisimler) + Metin.mid(RenkTablosuBoyu);
}

void TVelnaForm::IpucuYukle()
{
    if ((fFormTipi != tftNormal && fFormTipi != tftCalismaEkrani) || !IpucuOtomatikYukle || !GlobalVelnaProje)
        return;
    // The lines as a text file holds them, each with its line break.
    QString metin;
    for (const QString &satir : std::as_const(HizliYardim))
        metin += satir + QLatin1Char('\n');
    const QString renkli = HizliYardimRenkleriniDegistir(metin, GlobalVelnaProje->DegisecekHizliYardimRenkleri);

    if (QTextEdit *panel = GlobalVelnaProje->IpucuBileseni) {
        // Qt reads no rich-text-format documents: HTML is shown as such, anything else as it stands.
        panel->setUpdatesEnabled(false);
        panel->clear();
        panel->hide();
        if (Qt::mightBeRichText(renkli))
            panel->setHtml(renkli);
        else
            panel->setPlainText(renkli);
        QWidget *anaForm = UygulamaAnaFormu();
        const QFont yazi = anaForm ? anaForm->font() : panel->font();
        QTextCursor imlec(panel->document());
        imlec.select(QTextCursor::Document);
        QTextCharFormat bicim;
        // Eighty-five per cent of the main window's size, rounded down: 10 points give 8. A font
        // sized in pixels reports -1, which ends as 0 here, and the size is then left alone.
        if (const int boy = int(yazi.pointSizeF() * 0.85); boy > 0)
            bicim.setFontPointSize(boy);
        bicim.setFontFamilies(yazi.families());
        // Merging changes just the size and the family; bold, colours and other formats read from
        // the HTML stay.
        imlec.mergeCharFormat(bicim);
        // Moving without keeping the anchor drops the selection, so the panel shows the text from
        // its top with nothing marked.
        imlec.movePosition(QTextCursor::Start);
        panel->setTextCursor(imlec);
        panel->setUpdatesEnabled(true);
        panel->show();
    }
    if (QStringList *satirlar = GlobalVelnaProje->IpucuSatirlari) {
        // Every line was ended with a break, so the split leaves one empty string at the end,
        // which is removed. With no help lines at all the list becomes empty.
        QStringList yeni = renkli.split(QLatin1Char('\n'));
        if (!yeni.isEmpty() && yeni.last().isEmpty())
            yeni.removeLast();
        *satirlar = yeni;
    }
}

void TVelnaForm::IpucuTiklandi(const QString &Baglanti)
{
    // Both sides of the comparison are folded, and the handler receives the folded link, not the
    // spelling that was clicked.
    const QString baglanti = TurkceKucukHarfeCevir(Baglanti);
    if (fOlaylar->OnIpucu)
        fOlaylar->OnIpucu(baglanti);
    // The first hint whose link matches is shown and ends the search; a later duplicate is not
    // reached.
    for (const TVelnaFormIpucu &ipucu : std::as_const(Ipuclari)) {
        if (TurkceKucukHarfeCevir(ipucu.Baglanti) != baglanti)
            continue;
        const QString yazi = ipucu.Ipucu.join(QLatin1Char('\n'));
        // No dimming of the main window while a balloon stands over it.
        KarartmaKapali = true;
        if (ipucu.Kontrol)
            IpucuBalonuGoster(ipucu.Baslik, yazi, ipucu.ModalForm, int(ipucu.BalonPozisyonu), ipucu.Kontrol);
        else
            IpucuBalonuGosterKonumda(ipucu.Baslik, yazi, ipucu.ModalForm, QPoint(ipucu.KoordinatX, ipucu.KoordinatY));
        // The flag must last as long as the balloon, so its destruction clears it. Without a
        // balloon no such signal would come, and dimming would stay off.
        if (QWidget *balon = SonIpucuBalonu())
            QObject::connect(balon, &QObject::destroyed, [] { KarartmaKapali = false; });
        else
            KarartmaKapali = false;
        return;
    }
}
