/*
 * Builds one parameterised INSERT or UPDATE per builder object and runs it through a
 * TSorguCalistir the builder owns. An insert builder prepares its statement in the first Insert,
 * so the order is Insert, fill the parameters, Execute, then commit or roll back; an update
 * builder prepares in its constructor and starts at the filling step. The shared base runs the
 * statement, turns exceptions into false plus a kept message text, and lets the transaction calls
 * through only after an Execute has succeeded. Closing a builder frees its runner, and with it the
 * query and its parameters.
 */
#include "database/VOZInsert.h"

#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VOZVelnaField.h"
#include "database/VeritabaniMesaj.h"

namespace {

// Identifiers are written according to the dialect; a runner without a database counts as dialect
// 3.
int dialectOf(TOzelSorguCalistir &r)
{
    TVeritabani *d = r.Veritabani();
    return d ? d->SQLDialect : 3;
}

// The name behind the colon in a SET line: a field given as " ad " gets the parameter AD, which is
// also the name to fill it by.
QString parametreAdi(const QString &alan)
{
    return alan.trimmed().toUpper();
}

// The message of a failed statement, as the table data set shows it.
void sqlHatasiBildir(const QString &mesaj, const QString &sql, bool sessiz)
{
    if (!sessiz)
        VeritabaniMesajiGoster(QStringLiteral("SQL HATASI :\r") + mesaj + QStringLiteral("\r---------------------\r") +
                                   sql,
                               QString(), TVtMesajTuru::Hata);
}

// Takes the message text of a database error and falls back to what(), read as UTF-8, for every
// other exception.
QString hataMetni(const std::exception &e)
{
    if (const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&e))
        return h->Mesaj();
    return QString::fromUtf8(e.what());
}

// Looks in two places: the row returned by the statement, when asked for and the field is there,
// and otherwise the parameter of that name. After an insert that returned ID, asking with the flag
// gives the returned key, while asking without it gives what was put into the ID parameter. A
// missing runner, query or name gives a null value.
QVariant donenVeyaParametre(TSorguCalistir *r, const QString &alanAdi, bool gridSatirGuncellemesiIcin)
{
    TSorgu *q = r ? r->Query() : nullptr;
    if (!q)
        return QVariant();
    QString ad = alanAdi;
    if (ad.startsWith(u':'))
        ad.remove(0, 1);
    if (gridSatirGuncellemesiIcin && q->Open() && q->FieldIndex(ad) >= 0)
        return q->FieldByName(ad);
    const TParametre *p = q->ParametreBul(ad);
    return p ? p->Value() : QVariant();
}

} // namespace

// ---- TVOZYazici -----------------------------------------------------------------------------------------------

TVOZYazici::~TVOZYazici() = default;

// The shown message carries the statement text as well; before a runner exists that part is empty.
void TVOZYazici::hata(const QString &metin)
{
    HataMesaji = metin;
    sqlHatasiBildir(metin, fSorguCalistir ? fSorguCalistir->SQL().join(u'\n') : QString(), HataMesajiVerme);
}

// The callback runs inside the guard, so an exception thrown while it fills the parameters is
// reported like a failed statement and the statement is not run. The caller must have checked that
// the runner exists, as it is used here unchecked.
bool TVOZYazici::calistir(bool thread, const std::function<void()> &once)
{
    try {
        if (once)
            once();
        fSorguCalistir->SetTransactionTipi(TransactionTipi);
        fSorguCalistir->Execute(thread);
        // Reached only when Execute did not throw. The flag is not taken back by a later failure,
        // so a rollback still reaches the runner when the first row succeeded and the second one
        // failed.
        fExecuteYapildi = true;
        return true;
    } catch (const std::exception &e) {
        hata(hataMetni(e));
        return false;
    }
}

void TVOZYazici::Commit()
{
    // The runner is tested too because the flag survives Close: after Close there is nothing left
    // to act on and the call does nothing. The other three transaction calls follow the same rule.
    if (fExecuteYapildi && fSorguCalistir)
        fSorguCalistir->Commit(false);
}

void TVOZYazici::CommitRetaining()
{
    if (fExecuteYapildi && fSorguCalistir)
        fSorguCalistir->CommitRetaining();
}

void TVOZYazici::RollBack()
{
    if (fExecuteYapildi && fSorguCalistir)
        fSorguCalistir->RollBack();
}

void TVOZYazici::RollBackRetaining()
{
    if (fExecuteYapildi && fSorguCalistir)
        fSorguCalistir->RollBackRetaining();
}

TSorgu *TVOZYazici::Query() const
{
    return fSorguCalistir ? fSorguCalistir->Query() : nullptr;
}

TBooleanTipi TVOZYazici::BooleanTipi() const
{
    // The builder's own schema component comes first, then the default one.
    const TVeriTAsarimi *t = fTasarim ? fTasarim : VarsayilanVeriTasarimi;
    return t ? t->BooleanTipi : btInteger;
}

// ---- VOZInsert ------------------------------------------------------------------------------------------------

VOZInsert::VOZInsert(const QString &tabloAdi, const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim)
    : TVOZYazici(tabloAdi, firmaKodu, yil, tasarim), fCreateTuru(1)
{
}

// Kind 2 makes hazirla add the listed fields to the RETURNING clause; kind 1, set by the other
// constructor, asks for the key alone.
VOZInsert::VOZInsert(const QString &tabloAdi, const VOZReturningAlanlari &returningAlanlari, const QString &firmaKodu,
                     qint32 yil, TVeriTAsarimi *tasarim)
    : TVOZYazici(tabloAdi, firmaKodu, yil, tasarim), fReturningAlanlari(returningAlanlari), fCreateTuru(2)
{
}

VOZInsert::~VOZInsert()
{
    // The holders were created with a pointer to this builder, so they are disconnected and
    // destroyed while the runner still exists.
    for (const auto &alan : fVelnaFieldList)
        alan->BaglantiyiKes();
    fVelnaFieldList.clear();
    fSorguCalistir.reset();
}

void VOZInsert::hazirla()
{
    // The runner is built in a local pointer and handed to the member at the very end. When
    // something throws on the way, the member stays null and the next Insert tries the preparation
    // again.
    auto r = std::make_unique<TSorguCalistir>(fTabloAdi, dtQuery, nullptr, fTasarim, false);
    r->Insert(fTabloAdi);
    // Without columns the catalogue does not know the table; the statement would only fail later.
    if (r->Query()->ParamCount() == 0)
        throw TVeritabaniHatasi(fTabloAdi + QStringLiteral(" isimli tablo veritabanında bulunamadı."));
    if (r->BirincilAnahtar().isEmpty())
        r->SetBirincilAnahtar(BirincilAnahtarBul(r->Veritabani(), fTabloAdi));
    fAnahtarAlan = r->BirincilAnahtar().trimmed();
    const int dl = dialectOf(*r);
    const QString anahtar = fAnahtarAlan.isEmpty() ? QString() : TanimlayiciYaz(fAnahtarAlan, dl);
    // ReturningKullanma can drop the clause for kind 1. For kind 2 a table with a key gets the
    // clause regardless of the flag, which then matters only for a table without a key.
    if (fCreateTuru == 1) {
        if (!ReturningKullanma && !anahtar.isEmpty())
            r->Ekle(QStringLiteral("RETURNING ") + anahtar);
    } else if (!anahtar.isEmpty() || (!fReturningAlanlari.isEmpty() && !ReturningKullanma)) {
        r->Ekle(QStringLiteral("RETURNING "));
        bool ilk = true;
        if (!anahtar.isEmpty()) {
            r->Ekle(anahtar);
            ilk = false;
        }
        for (const QString &alan : std::as_const(fReturningAlanlari)) {
            // The key already stands first in the clause, so a listed name equal to it in any case
            // is passed over, as is a blank one: key ID with the list AD, id, KOD returns ID, AD,
            // KOD.
            if (alan.trimmed().compare(fAnahtarAlan, Qt::CaseInsensitive) == 0 || alan.trimmed().isEmpty())
                continue;
            r->Ekle((ilk ? QString() : QStringLiteral(", ")) + TanimlayiciYaz(alan, dl));
            ilk = false;
        }
    }
    fParametreSirasi.clear();
    fParametreListesi = &r->Query()->Params(); // the query's own list: its address stays while the query lives
    for (int i = 0; i < fParametreListesi->size(); ++i)
        fParametreSirasi.insert(fParametreListesi->at(i).Ad(), i);
    fSorguCalistir = std::move(r);
}

// Tries the name as given, then trimmed and in upper case, and at last the query's own search:
// ":ad" loses its colon, is not found as "ad" and is found as "AD". Gives null before the first
// Insert.
TParametre *VOZInsert::parametre(const QString &alanAdi) const
{
    if (!fSorguCalistir)
        return nullptr;
    QString ad = alanAdi;
    if (ad.startsWith(u':'))
        ad.remove(0, 1);
    auto i = fParametreSirasi.constFind(ad);
    if (i == fParametreSirasi.cend())
        i = fParametreSirasi.constFind(ad.trimmed().toUpper());
    if (i != fParametreSirasi.cend()) {
        // Reading the list directly skips the statement-text check of Params(); a statement text changed since
        // then shows as a name that no longer matches, and the slow way is taken. A value set here before the
        // query notices the change is carried over by name.
        QList<TParametre> &liste = *fParametreListesi;
        if (*i < liste.size() && liste[*i].Ad() == i.key())
            return &liste[*i];
    }
    return fSorguCalistir->Query()->ParametreBul(ad);
}

bool VOZInsert::Insert()
{
    try {
        if (!fSorguCalistir)
            hazirla();
        TSorgu *q = fSorguCalistir->Query();
        // Closes the result of the previous row, so a returned key has to be read before Insert is
        // called again.
        q->Close();
        // Without this a column set for one row and not for the next would be written again with
        // the old value.
        for (TParametre &p : q->Params())
            p.Clear();
        // A table without a FIRMA_KODU or YIL column is accepted: the lookup gives null and the
        // preset is left out. Year 0 is still written, -1 is not.
        if (!fFirmaKodu.isEmpty())
            if (TParametre *p = parametre(QStringLiteral("FIRMA_KODU")))
                p->SetValue(fFirmaKodu);
        if (fYil >= 0)
            if (TParametre *p = parametre(QStringLiteral("YIL")))
                p->SetValue(fYil);
        return true;
    } catch (const std::exception &e) {
        hata(hataMetni(e));
        return false;
    }
}

// The reference points into the query's parameter list, so it must not be kept beyond Close.
TParametre &VOZInsert::FieldByName(const QString &alanAdi)
{
    if (!fSorguCalistir)
        throw TVeritabaniHatasi(QStringLiteral("VOZInsert : Insert yapılmadan parametre kullanılamaz (") + alanAdi +
                                u')');
    if (TParametre *p = parametre(alanAdi))
        return *p;
    return fSorguCalistir->ParamByName(alanAdi); // its error names the parameter
}

bool VOZInsert::ParametreVar(const QString &alanAdi) const
{
    return parametre(alanAdi) != nullptr;
}

QVariant VOZInsert::FieldByName(const QString &alanAdi, bool gridSatirGuncellemesiIcin) const
{
    return donenVeyaParametre(fSorguCalistir.get(), alanAdi, gridSatirGuncellemesiIcin);
}

VOZVelnaField *VOZInsert::FieldByName2(const QString &fieldName)
{
    const QString ad = VelnaAlanAdi(fieldName);
    for (const auto &alan : fVelnaFieldList)
        if (alan->AlanAdi() == ad)
            return alan.get();
    // Each holder is allocated on its own, so a pointer handed out earlier stays valid when the
    // list grows.
    fVelnaFieldList.push_back(std::make_unique<VOZVelnaField>(this, ad));
    return fVelnaFieldList.back().get();
}

void VOZInsert::VeriAlanlariniHafizayaAl()
{
    TSorgu *q = Query();
    if (!q)
        return;
    // The names are copied first, so the loop does not walk the query's parameter list while the
    // holders work through the builder.
    QStringList adlar;
    for (const TParametre &p : q->Params())
        adlar << p.Ad();
    for (const QString &ad : std::as_const(adlar)) {
        try {
            FieldByName2(ad)->HafizayaAl();
        } catch (const std::exception &) {
            // one field that cannot be copied does not stop the others
        }
    }
}

bool VOZInsert::Execute(bool thread, const TAlanlariKaydetInsertProc &ozelFonksiyon)
{
    // Execute does not prepare anything itself; without this test calistir would call through a
    // null runner.
    if (!fSorguCalistir) {
        hata(QStringLiteral("VOZInsert : Execute öncesinde Insert çağrılmalıdır (") + fTabloAdi + u')');
        return false;
    }
    return calistir(thread, [&] {
        if (ozelFonksiyon)
            ozelFonksiyon(*this);
    });
}

void VOZInsert::Close()
{
    fSorguCalistir.reset();
    // The pointer and the positions belong to the query just freed and must go with it. The value
    // holders and the key name stay.
    fParametreListesi = nullptr;
    fParametreSirasi.clear();
}

// ---- VOZUpdate ------------------------------------------------------------------------------------------------

VOZUpdate::VOZUpdate(const QString &tabloAdi, const TAlanAdlariArray &alanlar, const TKriterArray &kriterler,
                     const QString &firmaKodu, qint32 yil, TVeriTAsarimi *tasarim)
    : TVOZYazici(tabloAdi, firmaKodu, yil, tasarim), fAlanlar(alanlar), fKriterler(kriterler)
{
    // A constructor cannot return false, so a failure is kept as text and the object stays usable
    // for asking: Execute reports the text again and FieldByName throws it.
    try {
        hazirla();
    } catch (const std::exception &e) {
        // Execute refuses to run a statement that could not be prepared
        fHazirlamaHatasi = hataMetni(e);
        hata(fHazirlamaHatasi);
        fSorguCalistir.reset();
    }
}

VOZUpdate::~VOZUpdate() = default;

// Writes the whole statement first and assigns values afterwards, because a parameter can be found
// only once its name stands in the text.
void VOZUpdate::hazirla()
{
    fSorguCalistir = std::make_unique<TSorguCalistir>(fTabloAdi, dtQuery, nullptr, fTasarim, false);
    TSorguCalistir &r = *fSorguCalistir;
    const int dl = dialectOf(r);
    const QString tablo = TanimlayiciYaz(fTabloAdi, dl);
    r.Ekle(QStringLiteral("UPDATE ") + tablo);
    r.Ekle(QStringLiteral("SET"));
    // One line per field with a comma after all but the last: AD and KOD give AD=:AD, and
    // KOD=:KOD.
    for (int i = 0; i < fAlanlar.size(); ++i)
        r.Ekle(TanimlayiciYaz(fAlanlar.at(i), dl) + QStringLiteral("=:") + parametreAdi(fAlanlar.at(i)) +
               (i + 1 < fAlanlar.size() ? QStringLiteral(",") : QString()));
    for (const TTabloKriteri &k : std::as_const(fKriterler)) {
        if (!k.Onay || k.AlanAdi.trimmed().isEmpty())
            continue;
        // With an empty Deger the text in AlanAdi goes in as it stands; otherwise a condition is
        // built on the column, qualified with the table name.
        if (k.Deger.isEmpty())
            r.KriterEkle(k.AlanAdi, k.Oprtr);
        else
            r.KriterEkle(KriterSQLOlustur(tablo + u'.' + k.AlanAdi, k.Kosul, k.ParametreAdi, true, QString()), k.Oprtr);
    }
    if (!fFirmaKodu.isEmpty())
        r.KriterEkle(QStringLiteral("FIRMA_KODU=:PFIRMA_KODU"), sopAND);
    if (fYil >= 0)
        r.KriterEkle(QStringLiteral("YIL=:PYIL"), sopAND);

    for (const TTabloKriteri &k : std::as_const(fKriterler)) {
        if (k.AlanAdi.trimmed().isEmpty() || KriterYapiOgesiMi(k.AlanAdi) || !k.Onay || k.Deger.isEmpty() ||
            !k.ParametreAdi.trimmed().startsWith(u':'))
            continue;
        try {
            KriterDegerleriniAta(r, k); // a name the statement lacks is skipped
        } catch (const std::exception &) {
            VeritabaniMesajiGoster(QStringLiteral("Update, Hatalı Parametre=") + k.AlanAdi + QStringLiteral(", ") +
                                       k.ParametreAdi,
                                   QString(), TVtMesajTuru::Hata);
        }
    }
    if (!fFirmaKodu.isEmpty())
        r.ParamByName(QStringLiteral("PFIRMA_KODU")).SetValue(fFirmaKodu);
    if (fYil >= 0)
        r.ParamByName(QStringLiteral("PYIL")).SetValue(fYil);
}

TParametre &VOZUpdate::FieldByName(const QString &alanAdi)
{
    if (!fSorguCalistir)
        throw TVeritabaniHatasi(QStringLiteral("VOZUpdate : ") + fHazirlamaHatasi);
    return fSorguCalistir->ParamByName(alanAdi);
}

bool VOZUpdate::ParametreVar(const QString &alanAdi) const
{
    if (!fSorguCalistir)
        return false;
    QString ad = alanAdi;
    if (ad.startsWith(u':'))
        ad.remove(0, 1);
    return fSorguCalistir->Query()->ParametreVar(ad);
}

QVariant VOZUpdate::FieldByName(const QString &alanAdi, bool gridSatirGuncellemesiIcin) const
{
    return donenVeyaParametre(fSorguCalistir.get(), alanAdi, gridSatirGuncellemesiIcin);
}

bool VOZUpdate::Execute(bool thread)
{
    // The runner is missing either because the preparation failed, which has its own text, or
    // because Close was called, which gets the general one.
    if (!fSorguCalistir || !fHazirlamaHatasi.isEmpty()) {
        hata(fHazirlamaHatasi.isEmpty() ? QStringLiteral("VOZUpdate : sorgu hazırlanamadı (") + fTabloAdi + u')'
                                        : fHazirlamaHatasi);
        return false;
    }
    return calistir(thread);
}

// Unlike the insert builder, nothing prepares the statement again after this; a further update
// needs a new object.
void VOZUpdate::Close()
{
    fSorguCalistir.reset();
}

int VOZUpdate::EtkilenenKayitSayisi() const
{
    TSorgu *q = Query();
    return q ? q->RowsAffected() : 0;
}
