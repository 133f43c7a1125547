/*
 * Ties a screen's editors and grids to one database table: it builds a query from the stored
 * settings, loads the found record into the bound editors and writes their values back. Two
 * providers take turns, the data set fDBTablo for reading and changing rows and the insert builder
 * fDBInsert for new ones, and fSaglayici says which of them the field, post and commit methods
 * use. A null AnahtarDegeri marks a new record. On a connection with a GridView, Yeni and Ac pass
 * the work to the detail connection, which reports back through KaynakVeriBaglantisi. Saving runs
 * in a fixed order: checks, field values, the screen's handler, post, commit, then the grid.
 */
#include "framework/VeriBaglantisi.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "database/VOZVelnaField.h"
#include "database/VeriTasarimi.h"
#include "framework/DegerYordamlari.h"
#include "framework/GridBaglantisi.h"
#include "framework/KontrolYordamlari.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/vxBaglanti.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QSignalBlocker>

namespace {

const QString kDikkat = QStringLiteral("DİKKAT");

void tamamMesaji(const QString &metin, const QString &baslik, TMesajResmi resim, const QStringList &detay = {})
{
    MesajKutusuGoster(metin, baslik, resim, Dugmeler({dgTamam}), dgTanimsiz, detay.isEmpty() ? nullptr : &detay);
}

void tabloAcilamadi()
{
    tamamMesaji(QStringLiteral("Tablo açılamadı."), kDikkat, mrDikkat1);
}

// A database error brings its text as a QString. Other exceptions carry bytes that are read as
// UTF-8, the encoding toStdString writes in alanDegeriniDenetle, so Turkish letters survive the
// round trip.
QString hataMetni(const std::exception &e)
{
    if (const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&e))
        return h->Mesaj();
    return QString::fromUtf8(e.what());
}

bool editAilesinden(QWidget *w)
{
    const TvxEditorTemeli *ed = vxEditoru(w);
    return ed && ed->EditAilesinden();
}

// The date-time zero (30.12.1899, midnight) stands for an empty date.
bool sifirTarihMi(const QDateTime &t)
{
    return !t.isValid() || (t.date() == SifirTarih() && t.time() == QTime(0, 0));
}

// A value the column of the field could not take: it would otherwise fail the statement (or, in a parameter,
// reach the server unchecked) and the whole save with it.
void alanDegeriniDenetle(const TFirebirdFieldDef *def, const QVariant &deger)
{
    // A null empties the column, so there is no number or length to check.
    if (!def || deger.isNull())
        return;
    switch (def->DataType) {
    case fbtSmallint:
    case fbtInteger:
    case fbtWord:
    case fbtAutoInc:
    case fbtLargeint:
    case fbtByte:
        // The number is thrown away: the conversion matters for the exception it may raise, which
        // kaydetGerceklestir turns into a message naming the field.
        if (deger.typeId() == QMetaType::QString)
            (void)DegerdenInt64(deger);
        break;
    case fbtFloat:
    case fbtCurrency:
    case fbtSmallCurrency:
    case fbtDecimal:
    case fbtBCD:
    case fbtDouble:
    case fbtFMTBcd:
        (void)DegeriReelSayiyaCevir(deger);
        break;
    case fbtString:
    case fbtFixedChar:
    case fbtWideString:
        // A Size of 0 or less sets no limit. With Size 10, a text of 10 characters passes and one
        // of 11 throws.
        if (def->Size > 0 && DegerdenMetin(deger).size() > def->Size)
            throw std::runtime_error(QStringLiteral("En fazla %1 karakter girilebilir.").arg(def->Size).toStdString());
        break;
    default:
        break;
    }
}

// Two nulls are equal and a null never equals a value. Settling this first keeps QVariant's own
// comparison out of it, so a missing key cannot match a row holding 0 or an empty text.
bool degerlerEsit(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

} // namespace

// ---- Construction ----

TvxVeriBaglantisi::TvxVeriBaglantisi(QObject *sahip) : QObject(sahip)
{
    // Made once and kept until the destructor, which is why the methods use fDBTablo without a
    // null test. fDBInsert, in contrast, is made on demand in DBInsert.
    fDBTablo = std::make_unique<VOZTablo>(nullptr, nullptr);
    fDBTablo->setObjectName(objectName() + QStringLiteral("_DBTablo"));
    fDBTablo->OnInternalOpen = [this](VOZTablo *) {
        bool onay = true;
        if (OnAcBasladi)
            OnAcBasladi(this, onay); // the answer is not read here
    };
    // Inside the constructor objectName() is still empty, so the name given above is just
    // "_DBTablo". This makes it follow later naming: "vbCari" gives "vbCari_DBTablo".
    connect(this, &QObject::objectNameChanged, this,
            [this](const QString &ad) { fDBTablo->setObjectName(ad + QStringLiteral("_DBTablo")); });
}

TvxVeriBaglantisi::~TvxVeriBaglantisi()
{
    // the bindings outlive us: they must not point here any more
    for (TvxBaglanti *b : std::as_const(fBaglantilar))
        if (b)
            b->fVeriBaglantisi = nullptr;
    fBaglantilar.clear();
    // An exception leaving a destructor ends the program. Each release has its own try, so an
    // exception caught from the first does not keep the builder from being released.
    try {
        fDBTablo.reset();
    } catch (...) {
    }
    try {
        fDBInsert.reset();
    } catch (...) {
    }
}

// Copies the settings, the SQL and the parameters, but not the bindings, the event handlers or the
// links to the source and detail connections. Assigning an object to itself must stop here,
// because the parameter list is cleared before it is copied.
void TvxVeriBaglantisi::Assign(const TvxVeriBaglantisi &k)
{
    if (&k == this)
        return;
    setVeriTasarimi(k.fVeriTasarimi);
    TabloAdi = k.TabloAdi;
    AnahtarAlan = k.AnahtarAlan;
    AnahtarDegeri = k.AnahtarDegeri;
    GridView = k.GridView;
    // Through the setter, as with setVeriTasarimi and setSQL, because the value has to reach
    // fDBTablo as well.
    setAutoCommit(k.fAutoCommit);
    Filtre = k.Filtre;
    GridOptimize = k.GridOptimize;
    TabloyuAcikTut = k.TabloyuAcikTut;
    setProperty("Tag", k.property("Tag"));
    // Written directly on purpose: setSerbestSQL(true) would run TasarimAyarlariniTemizle and wipe
    // the TabloAdi copied a few lines above.
    fSerbestSQL = k.fSerbestSQL;
    setSQL(k.fSQL);
    BenzersizAlanKontrolunde.Assign(k.BenzersizAlanKontrolunde);
    KullaniciBilgisiBaglantilari.Assign(k.KullaniciBilgisiBaglantilari);
    Ayarlar.Assign(k.Ayarlar);
    GridSatirSilmeYonu = k.GridSatirSilmeYonu;
    UsteAcilanForm = k.UsteAcilanForm;
    KritersizTabloSilmeyeIzinVer = k.KritersizTabloSilmeyeIzinVer;
    fParametreler.clear();
    for (const auto &p : k.fParametreler) {
        auto kopya = std::make_unique<TvxVeriBaglantisiParametresi>(this, p->ParametreAdi);
        kopya->Assign(*p);
        // Set after Assign, so that the copy points to this connection whatever Assign took over
        // from the original parameter.
        kopya->VeriBaglantisi = this;
        fParametreler.push_back(std::move(kopya));
    }
    // Data opened with the former settings no longer fits them. In insert mode setActive does
    // nothing, so the data set is then left as it is.
    setActive(false);
}

// The builder stays owned here and is replaced once TabloAdi names another table, so the pointer
// must not be kept. Case and outer blanks do not count as a change: " cari " keeps the builder
// made for "CARI".
VOZInsert *TvxVeriBaglantisi::DBInsert()
{
    // a builder made for another table would write into it
    if (fDBInsert && fDBInsert->TabloAdi().compare(TabloAdi.trimmed(), Qt::CaseInsensitive) != 0)
        fDBInsert.reset();
    if (!fDBInsert)
        fDBInsert = std::make_unique<VOZInsert>(TabloAdi.trimmed(), Ayarlar.Ciktilar, QString(), -1, fVeriTasarimi);
    return fDBInsert.get();
}

// The connection's own design goes first, then the program-wide default. The result is null when
// neither is set, and DataBase and guncellemeTransaction then give null too.
TVeriTAsarimi *TvxVeriBaglantisi::VeriTasarimi() const
{
    return fVeriTasarimi ? fVeriTasarimi : VarsayilanVeriTasarimi;
}

void TvxVeriBaglantisi::setVeriTasarimi(TVeriTAsarimi *tasarim)
{
    // An open data set keeps the design it was opened with; the new one reaches it at the next
    // Open, which calls SetTasarim again.
    fVeriTasarimi = tasarim;
    if (!fDBTablo->Active())
        fDBTablo->SetTasarim(tasarim ? tasarim : VarsayilanVeriTasarimi);
}

TVeritabani *TvxVeriBaglantisi::DataBase() const
{
    TVeriTAsarimi *s = VeriTasarimi();
    return s ? s->DefaultDatabase : nullptr;
}

void TvxVeriBaglantisi::setAutoCommit(bool deger)
{
    fAutoCommit = deger;
    fDBTablo->AutoCommit = deger;
}

// Turning it on erases the table name, fields, criteria, joins and sorting, and turning it off
// does not bring them back. A TabloAdi that is still needed, for example for inserting, has to be
// set afterwards.
void TvxVeriBaglantisi::setSerbestSQL(bool deger)
{
    fSerbestSQL = deger;
    if (deger)
        TasarimAyarlariniTemizle();
}

void TvxVeriBaglantisi::setSQL(const QStringList &satirlar)
{
    fSQL = satirlar;
    fDBTablo->SelectSQL = satirlar;
}

// False in insert mode even if the data set is still open from an earlier read. For this reason
// Close asks the data set itself as well.
bool TvxVeriBaglantisi::Active() const
{
    return fDBTablo->Active() && fSaglayici == aiDBTablo;
}

// Closing this way keeps the parameter values, unlike Close, which clears them. In insert mode
// both directions are ignored.
void TvxVeriBaglantisi::setActive(bool deger)
{
    if (fSaglayici == aiDBInsert)
        return;
    if (deger)
        Open(false, false, Ayarlar.Thread);
    else
        fDBTablo->Close();
}

int TvxVeriBaglantisi::RecNo() const
{
    return fSaglayici == aiDBInsert ? 0 : fDBTablo->RecNo();
}

void TvxVeriBaglantisi::setRecNo(int deger)
{
    // Asking for the current row changes nothing, so the data set is not repositioned for it.
    if (fSaglayici == aiDBInsert || deger == fDBTablo->RecNo())
        return;
    fDBTablo->SetRecNo(deger);
}

// ---- Bindings ----

void TvxVeriBaglantisi::SetBinding(int index, TvxBaglanti *deger)
{
    // An index outside the list is ignored; the list does not grow here.
    if (index >= 0 && index < fBaglantilar.size())
        fBaglantilar[index] = deger;
}

void TvxVeriBaglantisi::AddBinding(TvxBaglanti *baglanti)
{
    fBaglantilar.append(baglanti);
}

// Removes the binding itself, any other binding on the same editor and leftover null entries. It
// walks from the end because removeAt shifts the later entries down. A null argument removes just
// the null entries.
void TvxVeriBaglantisi::RemoveBinding(TvxBaglanti *baglanti)
{
    for (qsizetype i = fBaglantilar.size() - 1; i >= 0; --i) {
        TvxBaglanti *b = fBaglantilar.at(i);
        if (!b || b == baglanti || (baglanti && b->Editor() && b->Editor() == baglanti->Editor()))
            fBaglantilar.removeAt(i);
    }
}

// ---- Query ----

bool TvxVeriBaglantisi::parametreDogru(const QString &ad)
{
    // Parametre creates a missing parameter, so an unknown condition name is no error: the answer
    // is what a fresh parameter gives as a boolean.
    return Parametre(ad)->AsBoolean();
}

QString TvxVeriBaglantisi::siralamaAlani(const QString &alanAdi) const
{
    // Keeps the first word: " AD DESC " becomes "AD". A direction typed into the name is dropped,
    // so in ORDER BY the direction comes from SiralamaYonu alone.
    return alanAdi.trimmed().section(u' ', 0, 0);
}

QStringList TvxVeriBaglantisi::alanListesi()
{
    QStringList sonuc;
    // Counts the joins already given to the data set, so Open has to add them before it calls this
    // method.
    const bool joinVar = fDBTablo->JoinCount() > 0;
    for (const auto &a : Ayarlar.Alanlar) {
        if (!a->OnayKosulu.trimmed().isEmpty() && !parametreDogru(a->OnayKosulu.trimmed()))
            continue;
        QString oge;
        // The test is purely textual: the word SELECT, a bracket or an arithmetic sign makes the
        // entry an expression. "FIYAT*ADET" is passed on as written, without a table prefix and
        // without the operation of IslemTipi.
        const bool ifade = a->AlanAdi.toUpper().contains(QStringLiteral("SELECT")) ||
                           std::any_of(a->AlanAdi.begin(), a->AlanAdi.end(), [](QChar c) {
                               return c == u'(' || c == u'+' || c == u'-' || c == u'*' || c == u'/';
                           });
        if (ifade)
            oge = a->AlanAdi;
        else {
            // With a join a bare name could belong to several tables, so it gets the main table's:
            // in table CARI, "AD" becomes "CARI.AD", while "S.AD" stays. Without a join no prefix
            // is added.
            const QString alan = (!joinVar || a->AlanAdi.contains(u'.')) ? a->AlanAdi : TabloAdi + u'.' + a->AlanAdi;
            oge = SQLIslemAcilisi(a->IslemTipi) + alan + SQLIslemKapanisi(a->IslemTipi);
        }
        if (!a->CikisAdi.trimmed().isEmpty())
            oge += QStringLiteral(" AS ") + a->CikisAdi.trimmed();
        sonuc << oge;
    }
    return sonuc;
}

// Builds the clauses that follow the field list and criteria. It may add parameters, since the
// approval conditions are looked up with Parametre.
QStringList TvxVeriBaglantisi::ilaveSatirlar()
{
    QStringList satirlar;
    if (Ayarlar.Alanlar.GruplanacakAlanSayisi() > 0) {
        satirlar << QStringLiteral("GROUP BY ");
        bool ilk = true;
        for (const auto &a : Ayarlar.Alanlar) {
            if (!a->Grupla)
                continue;
            // The comma goes to the end of the previous line. For AD and YIL the lines are "GROUP
            // BY ", then "    AD, ", then "    YIL", so no comma is left hanging after the last
            // field.
            if (!ilk)
                satirlar.last() += QStringLiteral(", ");
            ilk = false;
            satirlar << QStringLiteral("    ") +
                            (a->CikisAdi.trimmed().isEmpty() ? siralamaAlani(a->AlanAdi) : a->CikisAdi.trimmed());
        }
    }
    if (!Ayarlar.GruplamaKriterleri.isEmpty()) {
        satirlar << QStringLiteral("HAVING");
        // a condition that follows another condition (or a closing bracket) takes its connector
        bool oncekiKosul = false;
        for (const auto &g : Ayarlar.GruplamaKriterleri) {
            if (!g->OnayKosulu.isEmpty() && !parametreDogru(g->OnayKosulu))
                continue;
            const QString a1 = g->AlanAdi1;
            // Brackets and connectors are entries of their own and must match exactly, in upper
            // case and without blanks. After "(", "AND" or "OR" the next condition takes no
            // connector; after ")" it does.
            if (a1 == u"(" || a1 == u")" || a1 == u"AND" || a1 == u"OR") {
                satirlar << QStringLiteral("    ") + a1;
                oncekiKosul = a1 == u")";
                continue;
            }
            // word operators ("Like", "Is Null") need blanks to stay words
            QString op = KriterKosuluMetni(g->Kosul);
            if (op.at(0).isLetter())
                op = u' ' + op + u' ';
            const QString kosul = SQLIslemAcilisi(g->IslemTipi1) + a1 + SQLIslemKapanisi(g->IslemTipi1) + op +
                                  SQLIslemAcilisi(g->IslemTipi2) + g->AlanAdi2 + SQLIslemKapanisi(g->IslemTipi2);
            // The connector belongs to the later condition: for A followed by B with vboVEYA on B,
            // the lines are A and "OR B". The first condition's Operatr is not used.
            const QString baglac =
                oncekiKosul ? (g->Operatr == vboVEYA ? QStringLiteral("OR ") : QStringLiteral("AND ")) : QString();
            // An operator such as "Is Null" has no right-hand side, and the blank added behind it
            // is trimmed off again.
            satirlar << QStringLiteral("    ") + baglac + kosul.trimmed();
            oncekiKosul = true;
        }
    }
    // one line, so that the table data set checks every sort name
    QStringList siralar;
    const TVeriTAsarimi *tasarim = VeriTasarimi();
    const TFirebirdTableCreator *tablo = tasarim ? tasarim->TabloBul(TabloAdi) : nullptr;
    for (const auto &s : Ayarlar.Siralama) {
        if (s->AlanAdi.trimmed().isEmpty())
            continue;
        QString oge = siralamaAlani(s->AlanAdi);
        const TFirebirdFieldDef *def = tablo ? tablo->FieldDefs.Bul(oge) : nullptr;
        // Text columns known to the design are sorted with the design's collation. A def can be
        // found only through a design, so tasarim is not null once def is set.
        if (def && !tasarim->Siralama.trimmed().isEmpty() &&
            (def->DataType == fbtString || def->DataType == fbtVarBytes || def->DataType == fbtMemo ||
             def->DataType == fbtFmtMemo || def->DataType == fbtFixedChar || def->DataType == fbtWideString))
            oge += QStringLiteral(" COLLATE ") + tasarim->Siralama.trimmed();
        // DESC has to follow COLLATE in SQL. With the collation PXW_TURK a descending AD reads "AD
        // COLLATE PXW_TURK DESC".
        if (s->SiralamaYonu == vsyZA)
            oge += QStringLiteral(" DESC");
        siralar << oge;
    }
    if (!siralar.isEmpty())
        satirlar << QStringLiteral("ORDER BY ") + siralar.join(QStringLiteral(", "));
    if (!Ayarlar.OzelPlan.join(QString()).trimmed().isEmpty())
        satirlar << QString() << Ayarlar.OzelPlan;
    return satirlar;
}

// Turns the stored criteria, which name parameters, into criteria that carry their values. The
// values are read here, so parameters have to be set before Open.
TKriterArray TvxVeriBaglantisi::KriterDizisiHazirla()
{
    TKriterArray dizi;
    for (const auto &k : Ayarlar.Kriterler) {
        TTabloKriteri c;
        c.AlanAdi = k->AlanAdi;
        c.Kosul = k->Kosul;
        const QString d = k->Deger.trimmed();
        if (d.isEmpty()) {
            // a bracket or a raw condition
        } else if (!d.contains(u',') && !d.contains(u';') && !d.contains(u' ')) {
            // Without a comma, semicolon or blank the text is a single parameter name, with or
            // without a leading colon.
            c.Deger = {Parametre(d)->AsVariant()};
            c.ParametreAdi = d;
        } else {
            // Several names, as for a range: ":BAS, :BIT" loses its colons, is split into BAS and
            // BIT, and ends with both values in Deger and ":BAS, :BIT" in ParametreAdi.
            QString liste = d;
            liste.remove(u':');
            TKriterDegerleri degerler;
            MetniKriterDegerlerineCevir(liste, degerler);
            QStringList adlar;
            // Taken by reference, because each entry comes in as a parameter name and is
            // overwritten with that parameter's value.
            for (QVariant &v : degerler) {
                const QString ad = v.toString().trimmed();
                v = Parametre(ad)->AsVariant();
                if (!ad.isEmpty())
                    adlar << u':' + ad;
            }
            c.Deger = degerler;
            c.ParametreAdi = adlar.join(QStringLiteral(", "));
        }
        c.Oprtr = k->Operatr == vboVEYA ? sopOR : sopAND;
        // Unlike a field or a grouping condition, a criterion that is not approved is not skipped
        // here: it stays in the array with Onay false.
        c.Onay = k->OnayKosulu.isEmpty() || Parametre(k->OnayKosulu)->AsBoolean();
        dizi << c;
    }
    // A single-record connection without criteria searches by its key: AnahtarAlan ID with
    // AnahtarDegeri 42 asks for ID = 42. A grid without criteria gets no such condition and lists
    // the table unrestricted by key.
    if (Ayarlar.Kriterler.isEmpty() && !GridView) {
        TTabloKriteri c;
        c.AlanAdi = AnahtarAlan;
        c.Kosul = kkEsit;
        c.Deger = {AnahtarDegeri};
        c.Oprtr = sopAND;
        c.ParametreAdi = u':' + AnahtarAlan;
        dizi << c;
    }
    return dizi;
}

// Closes an open data set first and then hands over the settings afresh, so changes made since the
// last run take effect. With SadeceSQLOlustur the timing of the fetch and the key update below are
// skipped.
bool TvxVeriBaglantisi::Open(bool SadeceSQLOlustur, bool KayitSayisiCekilsin, bool Thread)
{
    fSaglayici = aiDBTablo;
    VOZTablo *t = fDBTablo.get();
    if (t->Active())
        t->Close();
    t->TransactionTipi = Ayarlar.TransactionTipi;
    t->SetTasarim(VeriTasarimi());
    t->KayitSayisiCekilsin = KayitSayisiCekilsin;
    t->AutoCommit = fAutoCommit;
    t->YetkiIcerikTipi = Ayarlar.YetkiIcerikTipi;
    t->CiftKayitlariTemizle = Ayarlar.CiftKayitlariTemizle;
    t->JoinleriTemizle();
    t->SerbestSQL = fSerbestSQL;
    // Either source is enough: passing false does not switch off the threading chosen in the
    // settings.
    const bool thread = Thread || Ayarlar.Thread;
    QElapsedTimer sure;
    sure.start();
    bool sonuc = false;
    if (fSerbestSQL) {
        // Clauses and skip limits left from an earlier run with table settings would otherwise be
        // applied to the free statement.
        t->IlaveSQL().clear();
        t->Skip() = TSQLSkip{};
        t->SelectSQL = fSQL;
        // Parameters that the statement does not contain are passed over, so one set of parameters
        // can serve several statements.
        for (const auto &p : fParametreler)
            if (!p->ParametreAdi.trimmed().isEmpty() && t->ParametreVar(p->ParametreAdi))
                t->ParamByName(p->ParametreAdi).SetValue(p->AsVariant());
        sonuc = t->Open(QString(), {}, {}, QString(), -1, false, SadeceSQLOlustur, thread);
    } else {
        // JoinleriTemizle above emptied the list; without it each further Open would add the same
        // joins again.
        for (const auto &j : Ayarlar.Joinler)
            t->Join(true, j->AnahtarAlan, j->TabloAdi, j->EslesmeAlani, QString(), j->OzelKosul, j->Yontem);
        const QStringList alanlar = alanListesi();
        const TKriterArray kriterler = KriterDizisiHazirla();
        t->Skip() = Ayarlar.Skip;
        t->IlaveSQL() = ilaveSatirlar();
        sonuc = t->Open(TabloAdi, alanlar, kriterler, QString(), -1, false, SadeceSQLOlustur, thread);
    }
    Sure.Execute = quint32(sure.elapsed());
    if (!SadeceSQLOlustur && sonuc) {
        // A grid needs its rows in memory at once, so they are fetched here and timed apart from
        // the execution.
        if (GridView) {
            sure.restart();
            t->FetchAll();
            Sure.Fetch = quint32(sure.elapsed());
        }
        // With criteria the record was not searched by its key, so the key is taken from the
        // current row. Kaydet then sees a non-null AnahtarDegeri and updates that row instead of
        // inserting a new one.
        if (!Ayarlar.Kriterler.isEmpty() && t->RecordCount() > 0 && t->FieldIndex(AnahtarAlan) >= 0)
            AnahtarDegeri = t->FieldByName(AnahtarAlan);
    }
    return sonuc;
}

// Also forgets the parameter values. Code here that has to run the query again with the same
// parameters calls fDBTablo->Close() instead.
void TvxVeriBaglantisi::Close()
{
    ParametreleriTemizle();
    if (fSaglayici == aiDBTablo)
        fDBTablo->Close();
    else if (fDBInsert)
        fDBInsert->Close();
    // After a switch to insert mode the data set may still be open from reading, and the branch
    // above closed just the builder.
    if (fDBTablo->Active())
        fDBTablo->Close();
}

void TvxVeriBaglantisi::AciksaKapat()
{
    if (Active())
        Close();
}

// Runs the statement for its effect, commits and closes again. Database errors come back as false
// rather than as exceptions; a caller that needs the error text has to use Open.
bool TvxVeriBaglantisi::Execute()
{
    bool sonuc = true;
    if (Active())
        fDBTablo->Close(); // the parameters set for this run stay
    try {
        sonuc = Open(false, false, Ayarlar.Thread);
    } catch (const std::exception &) {
        sonuc = false;
    }
    try {
        CommitRetaining();
    } catch (const std::exception &) {
        sonuc = false;
    }
    if (Active())
        fDBTablo->Close();
    return sonuc;
}

void TvxVeriBaglantisi::FetchAll()
{
    if (fSaglayici == aiDBTablo)
        fDBTablo->FetchAll();
}

int TvxVeriBaglantisi::CekilenKayitSayisi() const
{
    return fSaglayici == aiDBTablo ? fDBTablo->CekilenKayitSayisi() : 0;
}

void TvxVeriBaglantisi::Alanlar(const QStringList &adlar)
{
    Ayarlar.Alanlar.Clear();
    for (const QString &ad : adlar)
        Ayarlar.Alanlar.Add().AlanAdi = ad;
}

// Called when free SQL is switched on. The SQL text, the parameters and the key are left alone.
void TvxVeriBaglantisi::TasarimAyarlariniTemizle()
{
    Ayarlar.Alanlar.Clear();
    Ayarlar.Siralama.Clear();
    Ayarlar.Kriterler.Clear();
    Ayarlar.GruplamaKriterleri.Clear();
    Ayarlar.Joinler.Clear();
    TabloAdi.clear();
    Ayarlar.Ciktilar.clear();
    Ayarlar.Skip = TSQLSkip{};
    Ayarlar.YetkiIcerikTipi = 0;
    Ayarlar.CiftKayitlariTemizle = false;
}

void TvxVeriBaglantisi::GetFieldNames(QStringList &liste) const
{
    liste.clear();
    for (const TAlanBilgisi &a : fDBTablo->Alanlar())
        liste << a.Ad;
}

const QList<TAlanBilgisi> &TvxVeriBaglantisi::FieldDefs() const
{
    return fDBTablo->Alanlar();
}

// ---- Parameters ----

TvxVeriBaglantisiParametresi *TvxVeriBaglantisi::Parametre(const QString &ParametreAdi)
{
    // In free SQL mode the data set must know the statement before its parameters can be looked
    // up, so the text is handed over now if it has none yet.
    if (fSerbestSQL && fDBTablo->SelectSQL.join(QString()).trimmed().isEmpty())
        fDBTablo->SelectSQL = fSQL;
    // The colon is optional and case does not matter: ":bas", "bas" and "BAS" all find the same
    // parameter.
    QString ad = ParametreAdi;
    if (ad.startsWith(u':'))
        ad.remove(0, 1);
    ad = ad.toUpper();
    for (const auto &p : fParametreler)
        if (p->ParametreAdi.toUpper() == ad)
            return p.get();
    // An unknown name is added, so the result is never null, and a misspelt name yields a new
    // parameter without a value. The list holds pointers, so parameters handed out earlier stay
    // valid while it grows.
    fParametreler.push_back(std::make_unique<TvxVeriBaglantisiParametresi>(this, ad));
    return fParametreler.back().get();
}

TvxVeriBaglantisiParametresi *TvxVeriBaglantisi::Parametre(int index)
{
    return index >= 0 && index < ParametreSayisi() ? fParametreler.at(size_t(index)).get() : nullptr;
}

// Destroys the parameter objects, so pointers obtained from Parametre must not be used afterwards.
// The data set's own parameters are forgotten as well, except in insert mode.
void TvxVeriBaglantisi::ParametreleriTemizle()
{
    while (!fParametreler.empty())
        fParametreler.pop_back();
    if (fSaglayici == aiDBTablo)
        for (TParametre &p : fDBTablo->Params())
            p.Unut();
}

// Gives the data set's own parameter, or null if the statement has none of that name. Open writes
// the values of fParametreler over it when a parameter of the same name exists there.
TParametre *TvxVeriBaglantisi::ParametreSerbestSQL(const QString &ParametreAdi)
{
    if (fSerbestSQL && fDBTablo->SelectSQL.join(QString()).trimmed().isEmpty())
        fDBTablo->SelectSQL = fSQL;
    if (fSaglayici == aiDBInsert) {
        tamamMesaji(QStringLiteral("Serbest SQL Modunda, Insert komutunda parametre atanamaz."),
                    QStringLiteral("DİKKAT !"), mrDikkat1);
        return nullptr;
    }
    return fDBTablo->ParametreVar(ParametreAdi) ? &fDBTablo->ParamByName(ParametreAdi) : nullptr;
}

// An invalid date and the zero date both become null, so the query sees "no date" instead of
// 30.12.1899. A blank parameter name is ignored.
void TvxVeriBaglantisi::TarihParametresi(const QString &ParametreAdi, const QDateTime &Tarih)
{
    if (ParametreAdi.trimmed().isEmpty())
        return;
    TvxVeriBaglantisiParametresi *p = Parametre(ParametreAdi);
    if (sifirTarihMi(Tarih))
        p->setAsVariant(QVariant());
    else
        p->setAsDatetime(Tarih);
}

void TvxVeriBaglantisi::TarihParametresi(const QString &ParametreAdi, const QDate &Tarih)
{
    // A day is passed as its midnight, so as an upper limit it leaves out the later hours of that
    // day.
    TarihParametresi(ParametreAdi, Tarih.isValid() ? QDateTime(Tarih, QTime(0, 0)) : QDateTime());
}

void TvxVeriBaglantisi::StringParametresi(const QString &ParametreAdi, const QString &Deger, const QString &NullDegeri)
{
    if (ParametreAdi.trimmed().isEmpty())
        return;
    // Trimmed before the comparison: with NullDegeri "0", the text " 0 " becomes null. A blank
    // text becomes null whatever NullDegeri is.
    const QString d = Deger.trimmed();
    TvxVeriBaglantisiParametresi *p = Parametre(ParametreAdi);
    if (d.isEmpty() || d == NullDegeri)
        p->setAsVariant(QVariant());
    else
        p->setAsString(d);
}

void TvxVeriBaglantisi::IntegerParametresi(const QString &ParametreAdi, qint32 Deger, qint32 NullDegeri)
{
    if (ParametreAdi.trimmed().isEmpty())
        return;
    TvxVeriBaglantisiParametresi *p = Parametre(ParametreAdi);
    // NullDegeri is the number that means "not chosen": with -1, the value -1 becomes null while 0
    // is passed as a real 0.
    if (Deger == NullDegeri)
        p->setAsVariant(QVariant());
    else
        p->setAsInteger(Deger);
}

void TvxVeriBaglantisi::CurrencyParametresi(const QString &ParametreAdi, const Currency &Deger, qint32 NullDegeri)
{
    if (ParametreAdi.trimmed().isEmpty())
        return;
    TvxVeriBaglantisiParametresi *p = Parametre(ParametreAdi);
    if (Deger == Currency::Tamsayi(NullDegeri))
        p->setAsVariant(QVariant());
    else
        p->setAsCurrency(Deger);
}

// ---- Forwarded data-set operations ----

void TvxVeriBaglantisi::First()
{
    fDBTablo->First();
}

void TvxVeriBaglantisi::Last()
{
    fDBTablo->Last();
}

void TvxVeriBaglantisi::Next()
{
    fDBTablo->Next();
}

void TvxVeriBaglantisi::Prior()
{
    fDBTablo->Prior();
}

bool TvxVeriBaglantisi::Eof() const
{
    return fDBTablo->Eof();
}

bool TvxVeriBaglantisi::Bof() const
{
    return fDBTablo->Bof();
}

int TvxVeriBaglantisi::RecordCount() const
{
    // A closed data set counts as empty, so callers can test for records without asking Active
    // first.
    return fDBTablo->Active() ? fDBTablo->RecordCount() : 0;
}

bool TvxVeriBaglantisi::Modified() const
{
    return fDBTablo->Modified();
}

void TvxVeriBaglantisi::Delete()
{
    fDBTablo->Delete();
}

// Calls nest: after two DisableControls the first EnableControls changes nothing and the second
// lets the signals through. A surplus call is ignored, so the counter never goes below 0.
void TvxVeriBaglantisi::EnableControls()
{
    if (fKontrollerKapali > 0 && --fKontrollerKapali == 0)
        fDBTablo->blockSignals(false);
}

void TvxVeriBaglantisi::DisableControls()
{
    // Blocks every signal of the data set, not just those for display. Each call needs its
    // EnableControls, on error paths too.
    if (fKontrollerKapali++ == 0)
        fDBTablo->blockSignals(true);
}

bool TvxVeriBaglantisi::Locate(const QString &KeyFields, const QVariant &KeyValues, int Options)
{
    return fSaglayici == aiDBTablo && fDBTablo->Locate(KeyFields, KeyValues, Options);
}

void TvxVeriBaglantisi::Edit()
{
    fSaglayici = aiDBTablo;
    fDBTablo->Edit();
}

// From here on FieldByName and Post work on the builder. The provider is switched before the
// builder is asked, so it stays switched when this throws.
void TvxVeriBaglantisi::Insert()
{
    fSaglayici = aiDBInsert;
    VOZInsert *ins = DBInsert();
    if (!ins->Insert())
        throw TVeritabaniHatasi(ins->HataMesaji);
}

// A null key means a new record, which goes through the insert builder. With a key the row is
// appended to the data set, which must then be open.
void TvxVeriBaglantisi::Append()
{
    if (AnahtarDegeri.isNull()) {
        Insert();
        return;
    }
    fSaglayici = aiDBTablo;
    fDBTablo->Append();
}

void TvxVeriBaglantisi::Post()
{
    if (fSaglayici == aiDBTablo) {
        fDBTablo->Post();
        return;
    }
    // run through the builder's runner, so that the server's error (with its SQL code) reaches the caller
    VOZInsert *ins = DBInsert();
    TSorguCalistir *r = ins->SorguCalistir();
    // Without a preceding Insert there is no runner, and going on would use a null pointer.
    if (!r)
        throw TVeritabaniHatasi(QStringLiteral("VOZInsert : Execute öncesinde Insert çağrılmalıdır (") +
                                ins->TabloAdi() + u')');
    r->SetTransactionTipi(ins->TransactionTipi);
    r->Execute(false);
}

void TvxVeriBaglantisi::Commit()
{
    if (fSaglayici == aiDBTablo)
        fDBTablo->Commit();
    else if (TTransaction *t = guncellemeTransaction())
        t->CommitRetaining();
}

void TvxVeriBaglantisi::CommitRetaining()
{
    if (fSaglayici == aiDBTablo)
        fDBTablo->CommitRetaining();
    else if (TTransaction *t = guncellemeTransaction())
        t->CommitRetaining();
}

void TvxVeriBaglantisi::Cancel()
{
    // The insert builder has nothing to cancel here: no row is written before Post.
    if (fSaglayici == aiDBTablo && fDBTablo->Active())
        fDBTablo->Cancel();
}

VOZVelnaField *TvxVeriBaglantisi::FieldByName(const QString &FieldName)
{
    // A binding without a field name has no field. Otherwise the field belongs to the current
    // provider, so it must be fetched again after Edit, Insert or Append.
    if (FieldName.isEmpty())
        return nullptr;
    if (fSaglayici == aiDBTablo)
        return &fDBTablo->FieldByName2(FieldName);
    return DBInsert()->FieldByName2(FieldName);
}

void TvxVeriBaglantisi::VeriAlanlariniHafizayaAl()
{
    if (fSaglayici == aiDBTablo)
        fDBTablo->VeriAlanlariniHafizayaAl();
    else
        DBInsert()->VeriAlanlariniHafizayaAl();
}

// Null without a design or database; the callers that commit test for it.
TTransaction *TvxVeriBaglantisi::guncellemeTransaction() const
{
    TVeritabani *d = DataBase();
    return d ? d->DefaultUpdateTransaction() : nullptr;
}

// ---- Record operations ----

void TvxVeriBaglantisi::EditoreDegerYaz(TvxBaglanti &baglanti, const QVariant &deger)
{
    if (!baglanti.Editor())
        return;
    // A check box takes a mark, so the value, null included, is converted first.
    if (qobject_cast<QCheckBox *>(baglanti.Editor()))
        baglanti.setEditValue(DegerdenIsaret(deger));
    else
        baglanti.setEditValue(deger);
}

// Asks deger for a value per binding and writes it into the editor. With yalnizAlanli, editors
// without a field keep their content and just take it as their old value.
void TvxVeriBaglantisi::editorleriYukle(const std::function<QVariant(TvxBaglanti &)> &deger, bool yalnizAlanli)
{
    // Works on a copy, because a change handler set off by writing to an editor may add or remove
    // bindings.
    const QList<TvxBaglanti *> liste = fBaglantilar;
    for (TvxBaglanti *b : liste) {
        if (!b || !b->Editor())
            continue;
        const bool aile = editAilesinden(b->Editor());
        if (yalnizAlanli && !b->Field()) {
            if (aile)
                b->EskiDeger = b->EditValue();
            continue;
        }
        const QVariant v = deger(*b);
        if (aile) {
            // Loading must not look like typing, so these editors stay silent meanwhile. EskiDeger
            // is read back from the editor afterwards, so it holds the value in the editor's own
            // form and compares cleanly later.
            const QSignalBlocker sessiz(b->Editor());
            EditoreDegerYaz(*b, v);
            b->EskiDeger = b->EditValue();
        } else
            EditoreDegerYaz(*b, v);
    }
}

// The result travels in the form's dynamic property Tag: it is set to 0 here, and the form has to
// set it to 1 before closing to report success.
bool TvxVeriBaglantisi::formuModalGoster(QWidget *form)
{
    if (!form)
        return false;
    form->setProperty("Tag", 0);
    if (QDialog *d = qobject_cast<QDialog *>(form))
        ModalGoster(d);
    else {
        form->show(); // only a dialog can be waited for
        return false;
    }
    return form->property("Tag").toInt() == 1;
}

// On a single-record connection this prepares the editors for a new record and writes nothing to
// the database. On a grid it prepares the detail connection; given a Form opened on top, the
// result is that of the dialog.
bool TvxVeriBaglantisi::Yeni(QWidget *Form, bool UsteAcilan)
{
    bool sonuc = false;
    AnahtarDegeri = QVariant();
    bool onay = true;
    // The way back: the detail uses this link after saving to pass on the new key and to refresh
    // our grid.
    if (GridDetayVeriBaglantisi)
        GridDetayVeriBaglantisi->KaynakVeriBaglantisi = this;
    if (!GridView) {
        fSaglayici = aiDBInsert;
        if (OnYeniBasladi)
            OnYeniBasladi(this, onay);
        if (!onay)
            return false;
        // Each editor gets its column's default, or null, which clears what the last record left.
        // Editors without a field are cleared too, because of the false below.
        editorleriYukle(
            [](TvxBaglanti &b) -> QVariant {
                const TFirebirdFieldDef *def = b.VeriAlani();
                if (def && !def->DefaultData.trimmed().isEmpty())
                    return def->DefaultData;
                return QVariant();
            },
            false);
        if (OnYeniBitti)
            OnYeniBitti(this, -1);
        return true;
    }
    TvxVeriBaglantisi *detay = GridDetayVeriBaglantisi;
    if (!detay)
        return false;
    if (OnYeniBasladi)
        OnYeniBasladi(this, onay);
    if (!onay)
        return false;
    if (Form) {
        detay->UsteAcilanForm = UsteAcilan;
        detay->Yeni(nullptr, true);
        if (UsteAcilan)
            sonuc = formuModalGoster(Form);
        if (sonuc && OnYeniBitti)
            OnYeniBitti(this, -1);
        return sonuc;
    }
    QWidget *detayFormu = SahipFormuBul(detay);
    // The detail lives on another form, so the call is repeated with that form. A detail on the
    // same form is filled in place below.
    if (detayFormu && detayFormu != SahipFormuBul(this)) {
        Yeni(detayFormu, true);
        return false;
    }
    detay->AnahtarDegeri = QVariant();
    detay->Yeni(nullptr, true);
    if (OnYeniBitti)
        OnYeniBitti(this, -1);
    return false;
}

bool TvxVeriBaglantisi::kaydiYukle()
{
    // All bindings are checked before any editor is touched, so a wrong field name does not leave
    // the screen half loaded. The check also lets the function below use VeriAlani() without a
    // null test.
    const QList<TvxBaglanti *> liste = fBaglantilar;
    for (TvxBaglanti *b : liste) {
        if (b && b->Editor() && b->Field() && !b->VeriAlani())
            throw TVeritabaniHatasi(QStringLiteral("Bileşen veri bağlantısında problem. Hatalı Alan = ") +
                                    b->Editor()->objectName() + u'.' + b->AlanAdi);
    }
    editorleriYukle(
        [](TvxBaglanti &b) -> QVariant {
            VOZVelnaField *f = b.Field();
            const TFirebirdFieldDef *def = b.VeriAlani();
            // The date-time zero is passed as null, so the editor shows an empty date instead of
            // 30.12.1899.
            if (def->DataType == fbtDate || def->DataType == fbtTime || def->DataType == fbtDateTime) {
                if (f->AsVariant().isNull() || sifirTarihMi(f->AsDateTime()))
                    return QVariant();
            }
            return f->AsVariant();
        },
        true);
    return true;
}

// Loads the record with the current key into the editors, or on a grid opens the focused row in
// the detail connection. True means a record was loaded, the editors were prepared for a new one,
// or the dialog reported success.
bool TvxVeriBaglantisi::Ac(QWidget *Form, bool UsteAcilan)
{
    bool sonuc = false;
    bool onay = true;
    if (GridDetayVeriBaglantisi)
        GridDetayVeriBaglantisi->KaynakVeriBaglantisi = this;
    if (!GridView) {
        fSaglayici = aiDBTablo;
        // Without a key field there is no single record to load: the query is opened, the editors
        // stay untouched and the result is false.
        if (AnahtarAlan.isEmpty()) {
            if (OnAcBasladi)
                OnAcBasladi(this, onay);
            if (onay && !Open(false, false, false))
                tabloAcilamadi();
            return false;
        }
        // Neither a key nor criteria: nothing identifies a record, so the screen starts a new one.
        if (AnahtarDegeri.isNull() && Ayarlar.Kriterler.isEmpty()) {
            Yeni(nullptr, true);
            // Set again after Yeni, because its handlers may have opened the table and so switched
            // the provider back.
            fSaglayici = aiDBInsert;
            return true;
        }
        if (OnAcBasladi)
            OnAcBasladi(this, onay);
        if (!onay)
            return false;
        if (!Open(false, false, false)) {
            tabloAcilamadi();
            return false;
        }
        First();
        try {
            if (RecordCount() > 0) {
                sonuc = kaydiYukle();
                if (OnAcBitti)
                    OnAcBitti(this, -1);
            } else if (OnAcYapilamadi)
                OnAcYapilamadi(this);
            else {
                tamamMesaji(QStringLiteral("Erişmek istediğiniz kayıt veritabanında bulunamadı. Başka bir kullanıcı "
                                           "tarafından silinmiş veya kilitlenmiş olabilir."),
                            QStringLiteral("KAYIT BULUNAMADI"), mrDikkat1);
                // The missing record turns into an empty new one, with the key cleared, but the
                // result stays false. A screen with OnAcYapilamadi decides for itself and gets
                // neither the message nor this.
                Yeni(nullptr, true);
            }
        } catch (...) {
            // Loading and the handlers may throw; without this the data set would stay open on
            // that path.
            if (!TabloyuAcikTut)
                fDBTablo->Close();
            throw;
        }
        if (!TabloyuAcikTut)
            fDBTablo->Close(); // the parameters survive
        return sonuc;
    }
    TvxVeriBaglantisi *detay = GridDetayVeriBaglantisi;
    const int odak = GridOdakKaydi(GridView);
    TvxGridModeli *m = gridModeli();
    // The grid path needs a detail connection, a focused record and a model; lacking one of them,
    // nothing is opened and no handler is called.
    if (!detay || odak < 0 || !m)
        return false;
    const int anahtarSutun = GridAnahtarSutun();
    if (anahtarSutun < 0)
        return false;
    if (OnAcBasladi)
        OnAcBasladi(this, onay);
    if (!onay)
        return false;
    const QVariant anahtar = m->Deger(odak, anahtarSutun);
    if (Form) {
        detay->AnahtarDegeri = anahtar;
        detay->UsteAcilanForm = UsteAcilan;
        detay->Ac(nullptr, true);
        if (UsteAcilan)
            sonuc = formuModalGoster(Form);
        // The record may stand on another row after the dialog, so the row is looked up again
        // instead of using the earlier focus.
        if (sonuc && OnAcBitti)
            OnAcBitti(this, detay->KaynakKaydaAitGridSatirNumarasi());
        return sonuc;
    }
    QWidget *detayFormu = SahipFormuBul(detay);
    if (detayFormu && detayFormu != SahipFormuBul(this)) {
        Ac(detayFormu, true);
        return false;
    }
    detay->AnahtarDegeri = anahtar;
    detay->Ac(nullptr, true);
    return false;
}

// True means an error: the first empty mandatory editor is reported, gets the focus and ends the
// search, so the user sees one message at a time.
bool TvxVeriBaglantisi::ZorunluAlanHatasi()
{
    const QList<TvxBaglanti *> liste = fBaglantilar;
    for (TvxBaglanti *b : liste) {
        if (!b || !editAilesinden(b->Editor()) || !(b->Ozellikler & BaglantiOzelligi(vboZorunlu)))
            continue;
        const QVariant deger = vxEditoru(b->Editor())->EditValue();
        // Both tests are needed: a value that is not null can still show as an empty text, and
        // that counts as not filled in.
        if (!deger.isNull() && !KontrolDegeriMetni(b->Editor()).isEmpty())
            continue;
        const QString baslik = KontrolBasliginiAl(b->Editor(), b->AlanEtiketi());
        tamamMesaji(QStringLiteral("Lütfen \"") + baslik + QStringLiteral("\" alanını doldurunuz."),
                    QStringLiteral("EKSİK BİLGİ"), mrProblem);
        KontroleOdaklan(b->Editor());
        return true;
    }
    return false;
}

bool TvxVeriBaglantisi::BenzersizAlanHatasi()
{
    // Only new records are checked; an existing one would find itself in the table.
    if (!AnahtarDegeri.isNull())
        return false;
    TvxFirmaBilgisi firma;
    if (FrameworkServisleri().FirmaBilgisiAl)
        FrameworkServisleri().FirmaBilgisiAl(firma);
    // Narrows the search to the current company and year as configured. With FirmaID on and
    // FirmaKodu 3, the condition FIRMA_KODU = 3 is added, so another company may use the same
    // value.
    auto kapsam = [&](TKriterArray &kriterler) {
        if (BenzersizAlanKontrolunde.FirmaID)
            kriterler << Kriter(QStringLiteral("FIRMA_KODU"), firma.FirmaKodu);
        if (BenzersizAlanKontrolunde.Yil)
            kriterler << Kriter(QStringLiteral("YIL"), firma.Yil);
    };
    bool benzersizVar = false;
    const QList<TvxBaglanti *> liste = fBaglantilar;
    for (TvxBaglanti *b : liste) {
        if (!b || !editAilesinden(b->Editor()) || !(b->Ozellikler & BaglantiOzelligi(vboBenzersiz)))
            continue;
        benzersizVar = true;
        TKriterArray ek;
        if (OnBenzersizAlanKriterleri)
            OnBenzersizAlanKriterleri(this, ek);
        const QVariant deger = b->EditValue();
        TKriterArray kriterler{Kriter(b->AlanAdi, deger)};
        kapsam(kriterler);
        kriterler << ek;
        VOZTablo t(nullptr, fVeriTasarimi);
        // a check that could not run must not let the value through
        const bool acildi = t.Open(TabloAdi, {b->AlanAdi}, kriterler, QString(), -1);
        if (acildi && t.RecordCount() == 0)
            continue;
        if (acildi) {
            QString baslik = KontrolBasliginiAl(b->Editor(), b->AlanEtiketi().trimmed());
            if (baslik.isEmpty())
                baslik = b->AlanAdi;
            tamamMesaji(u'"' + baslik + QStringLiteral("\" alanı için girmiş olduğunuz \"") + DegerdenMetin(deger) +
                            QStringLiteral("\" değeri daha önce kullanılmıştır. Lütfen farklı bir değer giriniz."),
                        kDikkat, mrProblem);
        }
        KontroleOdaklan(b->Editor());
        return true;
    }
    // Each unique field has passed its own check, so the whole-record check below is for screens
    // without unique fields.
    if (benzersizVar)
        return false;
    // Without a handler or a scope the search below would have no condition, and any row in the
    // table would block the save.
    if (!OnBenzersizAlanKriterleri && !BenzersizAlanKontrolunde.FirmaID && !BenzersizAlanKontrolunde.Yil)
        return false;
    TKriterArray kriterler;
    if (OnBenzersizAlanKriterleri)
        OnBenzersizAlanKriterleri(this, kriterler);
    kapsam(kriterler);
    const QString alan = AnahtarAlan.trimmed().isEmpty() ? QStringLiteral("ID") : AnahtarAlan.trimmed();
    VOZTablo t(nullptr, fVeriTasarimi);
    // As above, a check that could not run blocks the save.
    if (!t.Open(TabloAdi, {alan}, kriterler, QString(), -1))
        return true;
    if (t.RecordCount() == 0)
        return false;
    tamamMesaji(QStringLiteral("Bu kayıt mevcut olduğundan kaydetme işlemi yapılamıyor."), kDikkat, mrProblem);
    return true;
}

// The mandatory check goes first: an incomplete screen is refused without querying the database.
bool TvxVeriBaglantisi::KayitYapilabilir()
{
    return !ZorunluAlanHatasi() && !BenzersizAlanHatasi();
}

bool TvxVeriBaglantisi::Kaydet()
{
    // Noted before saving, since the save fills AnahtarDegeri with the new record's key.
    const bool yeniKayit = AnahtarDegeri.isNull();
    if (!KayitYapilabilir())
        return false;
    const bool sonuc = kaydetGerceklestir(yeniKayit);
    // Close also clears the parameters, so they have to be set again before the next opening that
    // needs them. With TabloyuAcikTut both the data and the parameters stay.
    if (!TabloyuAcikTut)
        Close();
    return sonuc;
}

// Returning early or throwing leaves the savepoint unfinished, and its writes are taken back.
bool TvxVeriBaglantisi::kaydetGerceklestir(bool yeniKayit)
{
    TTransaction *tr = guncellemeTransaction();
    // everything the save writes, the screen's own writes in OnKayitBasladi included, lands whole or not at all
    TvxKayitNoktasi kayitNoktasi(tr);
    if (!yeniKayit) {
        // Ac normally closes the table after loading, so the record is read again by its key
        // before it is changed.
        if (!(TabloyuAcikTut && fDBTablo->Active())) {
            if (!Open(false, false, false)) {
                tabloAcilamadi();
                return false;
            }
            First();
        }
        // A key without a row, for example when someone else deleted the record meanwhile, leads
        // to an append instead of an edit.
        if (RecordCount() > 0)
            Edit();
        else
            Append();
    } else {
        try {
            Insert();
        } catch (const TVeritabaniHatasi &) {
            return false; // the builder has told the user
        }
    }

    const QList<TvxBaglanti *> liste = fBaglantilar;
    for (TvxBaglanti *b : liste) {
        if (!b || !b->Editor())
            continue;
        VOZVelnaField *f = b->Field();
        if (!f)
            continue;
        // Caught field by field, so that the message can name the field and the focus can go to
        // its editor.
        try {
            const QVariant deger = b->EditValue();
            alanDegeriniDenetle(b->VeriAlani(), deger);
            f->SetAsVariant(deger);
        } catch (const std::exception &e) {
            QString baslik = KontrolBasliginiAl(b->Editor(), b->AlanEtiketi().trimmed());
            if (baslik.isEmpty())
                baslik = b->AlanAdi;
            Cancel();
            tamamMesaji(u'"' + baslik + QStringLiteral("\" alanının değeri kaydedilemedi."), kDikkat, mrDikkat1,
                        {hataMetni(e)});
            KontroleOdaklan(b->Editor());
            return false;
        }
    }

    // Called when the editors' values are already in the fields and nothing is posted yet, so the
    // handler can still change or add field values, or refuse the save.
    bool onay = true;
    if (OnKayitBasladi)
        OnKayitBasladi(this, onay);
    if (!onay) {
        Cancel();
        return false;
    }
    try {
        Post();
        // The savepoint is closed after the post succeeds and before the commit, so an error in
        // Post still takes everything back.
        kayitNoktasi.Bitir();
        CommitRetaining();
    } catch (const TVeritabaniHatasi &e) {
        // -803 is Firebird's code for a duplicate value in a unique key. It can occur even after
        // BenzersizAlanHatasi passed, when another user saves the same value in between. Other
        // errors go to the caller.
        if (e.SQLCode() != -803)
            throw; // the savepoint takes back what the save wrote
        // Taken back before the message, so the database does not wait for the user to close the
        // box.
        kayitNoktasi.GeriAl();
        tamamMesaji(QStringLiteral("Veritabanına eklemek istediğiniz kayıt zaten mevcuttur. İşleme devam edilemiyor."),
                    QStringLiteral("MÜKERRER KAYIT HATASI"), mrDikkat1);
        Cancel();
        if (OnKayitYapilamadi)
            OnKayitYapilamadi(this);
        return false;
    }

    const QString anahtarAlan = AnahtarAlan.trimmed();
    if (!anahtarAlan.isEmpty()) {
        // The key is read back from the provider that wrote the row. For a new record this is what
        // turns the screen into an edit of that record at the next save.
        if (fSaglayici == aiDBTablo)
            AnahtarDegeri = fDBTablo->FieldByName(anahtarAlan);
        else
            AnahtarDegeri = DBInsert()->FieldByName(anahtarAlan, true);
        if (KaynakVeriBaglantisi)
            KaynakVeriBaglantisi->AnahtarDegeri = AnahtarDegeri;
    }
    VeriAlanlariniHafizayaAl();
    if (OnKayitBitti)
        OnKayitBitti(this, GridView ? GridOdakKaydi(GridView) : -1);
    if (KaynakVeriBaglantisi) {
        if (!GridView) {
            if (yeniKayit)
                GridUzerineYeniKayitEkle();
            else
                GridUzerindeKayitGuncelle(-2);
        }
        // What was saved becomes the old value, the base for later comparisons.
        for (TvxBaglanti *b : std::as_const(fBaglantilar))
            if (b && editAilesinden(b->Editor()))
                b->EskiDeger = b->EditValue();
    }
    return true;
}

// Deletes by the key alone. The error text comes back in hata, so that the caller can take back
// its savepoint before showing it.
bool TvxVeriBaglantisi::kaydiSil(const QVariant &anahtar, QString &hata)
{
    TSorguCalistir sorgu(TabloAdi, dtQuery, nullptr, fVeriTasarimi);
    return DB_KayitSil(TabloAdi, {Kriter(AnahtarAlan, anahtar)}, QString(), -1, &sorgu, &hata);
}

// On a grid deletes the selected records, otherwise the current one. In both cases the order is
// database, commit, handler, then the grid, so the grid never loses a row that is still stored.
bool TvxVeriBaglantisi::Sil()
{
    const QString silinemedi = QStringLiteral("Kayıt silinemedi.");
    if (GridView) {
        TvxGridModeli *m = gridModeli();
        const QList<int> secili = GridSeciliKayitlar(GridView);
        const int anahtarSutun = GridAnahtarSutun();
        if (!m || secili.isEmpty() || anahtarSutun < 0)
            return false;
        // Read before anything is deleted, because the focus may be gone with its row afterwards.
        const int odakSatiri = GridKayitSatiri(GridView, GridOdakKaydi(GridView));
        TTransaction *tr = guncellemeTransaction();
        QList<QPair<QVariant, int>> silinenler;
        {
            // the selected rows go together or not at all
            TvxKayitNoktasi kayitNoktasi(tr);
            for (qsizetype i = secili.size() - 1; i >= 0; --i) {
                const int kayit = secili.at(i);
                if (kayit < 0 || kayit >= m->KayitSayisi())
                    continue;
                const QVariant anahtar = m->Deger(kayit, anahtarSutun);
                bool onay = true;
                if (OnSilBasladi)
                    OnSilBasladi(this, anahtar, kayit, onay);
                // A refused record is left out, and the others are still deleted.
                if (!onay)
                    continue;
                QString hata;
                if (!kaydiSil(anahtar, hata)) {
                    // Returns before the commit and before the grid is touched, so the rows
                    // deleted so far are back and still shown.
                    kayitNoktasi.GeriAl();
                    tamamMesaji(silinemedi, kDikkat, mrDikkat1, {hata});
                    return false;
                }
                silinenler << qMakePair(anahtar, kayit);
            }
            kayitNoktasi.Bitir();
        }
        if (silinenler.isEmpty())
            return false;
        if (tr)
            tr->CommitRetaining();
        // The grid still holds all rows at this point, so the record numbers passed to the handler
        // are valid.
        for (const auto &s : std::as_const(silinenler))
            if (OnSilBitti)
                OnSilBitti(this, s.first, s.second);
        QList<int> kayitlar;
        for (const auto &s : std::as_const(silinenler))
            kayitlar << s.second;
        // Removed from the highest number down, since a removal shifts the records after it: 2, 7
        // and 5 go as 7, 5, 2, and each number still points to its own record.
        std::sort(kayitlar.begin(), kayitlar.end(), std::greater<int>());
        for (int kayit : std::as_const(kayitlar))
            GridKaydiSil(GridView, kayit);
        if (GridOdakKaydi(GridView) < 0 && odakSatiri > 0 && GridSatirSayisi(GridView) > 0) {
            GridSecimiTemizle(GridView);
            // Moves to the row above the old focus, limited to the rows left: with focus on row 4
            // and 3 rows remaining, min(3, 2) selects row 2, the last one.
            const int satir = qMin(odakSatiri - 1, GridSatirSayisi(GridView) - 1);
            GridKaydaOdaklan(GridView, GridSatirKaydi(GridView, satir));
        }
        return true;
    }

    if (AnahtarDegeri.isNull())
        return false;
    // A copy, because the handlers below may change AnahtarDegeri.
    const QVariant anahtar = AnahtarDegeri;
    QAbstractItemView *v = KaynakVeriBaglantisi ? KaynakVeriBaglantisi->GridView.data() : nullptr;
    TvxGridModeli *m = GridModeli(v);
    const int anahtarSutun = m ? GridAlanSutunu(v, AnahtarAlan) : -1;
    int kayit = -1;
    // Looks for the record in the source grid, from the end. If it is not there, kayit stays -1:
    // the handlers get -1 and no grid row is removed.
    if (anahtarSutun >= 0)
        for (int i = m->KayitSayisi() - 1; i >= 0 && kayit < 0; --i)
            if (degerlerEsit(m->Deger(i, anahtarSutun), anahtar))
                kayit = i;
    bool onay = true;
    if (OnSilBasladi)
        OnSilBasladi(this, anahtar, kayit, onay);
    if (!onay)
        return false;
    QString hata;
    if (!kaydiSil(anahtar, hata)) {
        tamamMesaji(silinemedi, kDikkat, mrDikkat1, {hata});
        return false;
    }
    if (TTransaction *tr = guncellemeTransaction())
        tr->CommitRetaining();
    if (OnSilBitti)
        OnSilBitti(this, anahtar, kayit);
    if (anahtarSutun >= 0 && kayit >= 0)
        GridKaydiSil(v, kayit);
    // The deleted record must not stay on screen with its key, or a later save would try to write
    // it again; the editors are emptied for a new one.
    Yeni(nullptr, false);
    return true;
}

// Without a Form the connection's parent is used, if it is a widget. The editors are filled before
// the form appears. Only a modal dialog can report success: a form that is merely shown gives
// false.
bool TvxVeriBaglantisi::YeniKayitEklemeFormuAc(QWidget *Form, bool Modal)
{
    if (!Form)
        Form = qobject_cast<QWidget *>(parent());
    if (!Form)
        return false;
    Yeni(nullptr, true);
    Form->setProperty("Tag", 0);
    if (Modal)
        return formuModalGoster(Form);
    Form->show();
    return false;
}

bool TvxVeriBaglantisi::DuzenlemeFormuAc(const QVariant &AnahtarDgr, QWidget *Form, bool Modal)
{
    if (!Form)
        Form = qobject_cast<QWidget *>(parent());
    if (!Form)
        return false;
    AnahtarDegeri = AnahtarDgr;
    // Loads the record before the form is shown. A null key on a connection without criteria
    // starts a new record instead.
    Ac(nullptr, true);
    Form->setProperty("Tag", 0);
    if (Modal)
        return formuModalGoster(Form);
    Form->show();
    return false;
}
