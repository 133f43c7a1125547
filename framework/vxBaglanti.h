#pragma once

#include "framework/KontrolYordamlari.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class TFirebirdFieldDef;
class TvxVeriBaglantisi;
class VOZVelnaField;

// The binding of a framework editor to one field of a declarative data source. The data source's record
// operations load, read, compare and check editors only through these bindings.

enum TvxBaglantiOzelligi : quint8 { vboZorunlu, vboBenzersiz };
using TvxBaglantiOzellikleri = quint8; // bit n = TvxBaglantiOzelligi n
constexpr TvxBaglantiOzellikleri BaglantiOzelligi(TvxBaglantiOzelligi o) { return TvxBaglantiOzellikleri(1u << o); }

class TvxBaglanti
{
public:
    explicit TvxBaglanti(QWidget *editor);
    // Leaves its data source's list.
    ~TvxBaglanti();
    TvxBaglanti(const TvxBaglanti &) = delete;
    TvxBaglanti &operator=(const TvxBaglanti &) = delete;

    // Copies the field name and the data source (joining its list); not the options, editor or old value.
    void Assign(const TvxBaglanti &kaynak);

    TvxVeriBaglantisi *VeriBaglantisi() const { return fVeriBaglantisi; }
    // Moves the binding from the old data source's list to the new one's.
    void setVeriBaglantisi(TvxVeriBaglantisi *deger);
    QString AlanAdi;
    QWidget *Editor() const { return fEditor; }
    TvxBaglantiOzellikleri Ozellikler = 0;
    QVariant EskiDeger;

    // The editor's value as the database sees it (combo-box kinds of the schema converted).
    QVariant EditValue() const;
    void setEditValue(const QVariant &deger);
    // The data source's value holder of the field; null without a data source or field name.
    VOZVelnaField *Field() const;

    QString AlanEtiketi() const;
    const TFirebirdFieldDef *VeriAlani() const;
    bool Degisti() const;

private:
    QPointer<QWidget> fEditor;
    TvxVeriBaglantisi *fVeriBaglantisi = nullptr;
    friend class TvxVeriBaglantisi; // clears fVeriBaglantisi when the data source goes first
};

// What every framework editor has: its binding, its value in the form the binding reads and writes, and (for the
// editors in which text is typed) the case rule of typed characters. Editors derive from their Qt widget and this.
class TvxEditorTemeli
{
public:
    explicit TvxEditorTemeli(QWidget *editor) : fBaglanti(editor) {}
    virtual ~TvxEditorTemeli() = default;

    TvxBaglanti &Baglanti() { return fBaglanti; }
    const TvxBaglanti &Baglanti() const { return fBaglanti; }

    // The edit value: null for an empty editor. Writing may throw for a value the editor cannot take.
    virtual QVariant EditValue() const = 0;
    virtual void setEditValue(const QVariant &deger) = 0;
    // False for the editors outside the edit family (radio button, check-list box): their binding reads an
    // unassigned value and ignores writes.
    virtual bool EditAilesinden() const { return true; }

    // Only the editors in which text is typed apply it.
    TvxKarakterTipi KarakterTipi = ktNormal;

private:
    TvxBaglanti fBaglanti;
};

// The framework editor behind a widget, or null.
TvxEditorTemeli *vxEditoru(QWidget *w);
