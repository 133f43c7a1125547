#pragma once
// A declaration's XSD read at run time into the binding engine's type descriptors (BildirimBirimi.h), so that the
// engine's tree, writer, checks and validation serve a schema the program has no binding data for. Each use of
// an element gets a type of its own, so that a screen may change one use without the others; an element whose
// complex type holds one repeating element and nothing else is a list of it, as the bindings' lists are.

#include "declarations/BildirimBirimi.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Called for every element and attribute as it is read, with its path of tags below the root joined with '\'
// (a list's items named by their own tag: "ozel\matrahBildirimleri\matrahBildirimi\tutar"): the screen may
// change the value kind and the facets the schema gave.
using TXsdUyeAyari = std::function<void(const QString &yol, TDegerCinsi &cinsi, TXmlOgeOzellikleri &oz)>;

struct TXsdOkumasi
{
    // None when the schema has no such root element.
    std::shared_ptr<const TBildirimBirimi> Birim;
    // The files read, the main one first, each once (an include of one already read is skipped).
    QStringList Dosyalar;
};

// The unit of the schema file: the root element kokElement (empty: the schema's first global element), its one
// version surum (every member in it; "EBYN" puts them in every version). TXmlHatasi when a file of it cannot be read.
TXsdOkumasi XsdBirimiOku(const QString &dosya, const QString &kokElement, const QString &surum,
                         const TXsdUyeAyari &ayar = {});
