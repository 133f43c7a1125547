#pragma once

#include "common/xml/VelnaXmlDataSet.h"
#include "framework/vxLookup.h"

#include <QString>

class QAbstractItemModel;

// A lookup whose list comes from an XML document: the child elements of one node are the rows, and a field reads
// the text of the row's child element of its name. The rows are read through the properties' own XML data set.

enum TcxIncrementalFilteringOption : quint8 { ifoHighlightSearchText = 0x1, ifoUseContainsOperator = 0x2 };
using TcxIncrementalFilteringOptions = quint8;

class TvxXmlLookupProperties : public TcxLookupComboBoxProperties
{
    Q_OBJECT
public:
    explicit TvxXmlLookupProperties(QObject *parent = nullptr);
    ~TvxXmlLookupProperties() override;

    // Both only hand the value to the data set; neither opens it (another document closes it).
    VelnaXmlDataSet::TVelnaXMLDocument *XMLDocument() const { return fDataSet->XMLDocument(); }
    void setXMLDocument(VelnaXmlDataSet::TVelnaXMLDocument *belge) { fDataSet->SetXMLDocument(belge); }
    QString XMLTabloDugumu() const { return fDataSet->XMLTabloDugumu(); }
    void setXMLTabloDugumu(const QString &yol) { fDataSet->SetXMLTabloDugumu(yol); }
    VelnaXmlDataSet::TVelnaXMLDataSet *DataSet() const { return fDataSet; }
    // The drop-down list; null for settings without an editor.
    QTableView *Grid() const;

    TcxIncrementalFilteringOptions IncrementalFilteringOptions() const { return fFiltrelemeSecenekleri; }
    // The first option also decides the highlighting of the search text.
    void setIncrementalFilteringOptions(TcxIncrementalFilteringOptions secenekler);
    bool AramaMetniVurgulanir() const { return fVurgula; }

    // Makes the fields of the key and list field names (strings, once each) and opens the data set; nothing while
    // the data set is open with fields.
    void AlanlariKur();
    // The shown text of a key as a grid column asks for it: an open data set without fields gets them first.
    QString GosterimMetni(const QVariant &anahtar);

    int ListeGenisligi(const QTableView *liste) const override;
    void Assign(const TcxLookupComboBoxProperties &kaynak) override;

private:
    VelnaXmlDataSet::TVelnaXMLDataSet *fDataSet;
    // The data set's rows as the list reads them.
    QAbstractItemModel *fModel;
    TcxIncrementalFilteringOptions fFiltrelemeSecenekleri = ifoHighlightSearchText | ifoUseContainsOperator;
    bool fVurgula = true;
};

class TvxCustomXmlLookup : public TvxLookupComboBox
{
    Q_OBJECT
public:
    explicit TvxCustomXmlLookup(QWidget *parent = nullptr);
    TvxXmlLookupProperties *Properties() const;
    void setEditValue(const QVariant &deger) override;

protected:
    void DoChange() override;
    void DoInitPopup() override;
};

class TvxXmlLookup : public TvxCustomXmlLookup
{
    Q_OBJECT
public:
    explicit TvxXmlLookup(QWidget *parent = nullptr) : TvxCustomXmlLookup(parent) {}
};
