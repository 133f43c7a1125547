/*
 * Carries money amounts between a line edit and a model: it intercepts the separator keys while an
 * amount is typed, gives the editor its starting text and writes the result back as a Currency.
 * TutarHucreEditoruKur hangs the key filter on an editor, which passes each key press to
 * TutarAyracTusu. Separators come from BicimAyarlari() at the moment of use, unless the caller
 * passes its own thousands separator.
 */
#include "framework/TutarYazimi.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/ParaBicimi.h"
#include "framework/MesajKutusu.h"
#include "framework/vxEditorler.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool TutarAyracTusu(QLineEdit *editor, const QKeyEvent *olay, QChar binlik)
{
    const QChar tus = YazilanKarakter(olay);
    if (tus != u'.' && tus != u',')
        return false;
    QString kalan = editor->text();
    int konum = editor->cursorPosition();
    // The key replaces a selection, so the selected part is cut from a copy first. With "1234" and
    // "23" selected, kalan becomes "14" and konum 1; if AyracTusuYaz refuses, the editor keeps its
    // text and selection.
    if (editor->hasSelectedText()) {
        konum = editor->selectionStart();
        kalan.remove(konum, editor->selectedText().size());
    }
    if (AyracTusuYaz(kalan, konum, binlik.isNull() ? BicimAyarlari().BinlikAyraci : binlik)) {
        editor->setText(kalan);
        editor->setCursorPosition(konum);
        editor->setModified(true);
        Q_EMIT editor->textEdited(kalan);
    }
    return true;
}

namespace {

// Found again by its name: a class without its own meta-object would match any child in findChild.
const QString kTutarTuslariAdi = QStringLiteral("TutarTuslari");

class TTutarTuslari : public QObject
{
public:
    explicit TTutarTuslari(QObject *sahip) : QObject(sahip) { setObjectName(kTutarTuslariAdi); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() == QEvent::KeyPress)
            if (auto *e = qobject_cast<QLineEdit *>(nesne))
                return TutarAyracTusu(e, static_cast<QKeyEvent *>(olay));
        return false;
    }
};

} // namespace

void TutarHucreEditoruKur(QLineEdit *editor)
{
    // The named child marks an editor that is already set up, so repeated calls install one
    // filter.
    if (editor && !editor->findChild<QObject *>(kTutarTuslariAdi, Qt::FindDirectChildrenOnly))
        editor->installEventFilter(new TTutarTuslari(editor));
}

QString TutarDuzenlemeMetni(Currency tutar)
{
    return tutar.OndalikMetni(4, BicimAyarlari().OndalikAyraci, 0);
}

void TutarHucresiniYaz(const QLineEdit *editor, QAbstractItemModel *model, const QModelIndex &indeks)
{
    const QString metin = editor->text().trimmed();
    if (metin.isEmpty()) {
        model->setData(indeks, QVariant(), Qt::EditRole);
        return;
    }
    Currency tutar;
    bool tasti = false;
    if (YazilanTutarOku(metin, tutar, &tasti))
        model->setData(indeks, QVariant::fromValue(tutar), Qt::EditRole);
    else if (tasti)
        MesajKutusuGoster(TutarCokBuyukMesaji(metin), QStringLiteral("HATA"), mrHata, Dugmeler({dgTamam}));
    else
        model->setData(indeks, metin, Qt::EditRole);
}
