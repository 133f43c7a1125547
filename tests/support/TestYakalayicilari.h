#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

// Takes the addresses the desktop would open (QDesktopServices::setUrlHandler), so no browser starts.
class TAdresYakalayici : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Adresler;
public Q_SLOTS:
    void ac(const QUrl &adres) { Adresler << adres; }
};

// Every log line of the program between Baslat and Bitir, for the checks that no secret reaches one.
class TGunlukYakalayici
{
public:
    QStringList Metinler;

    void Baslat()
    {
        Metinler.clear();
        etkin() = this;
        fOnceki = qInstallMessageHandler(&TGunlukYakalayici::yaz);
    }
    void Bitir()
    {
        if (etkin() != this)
            return;
        qInstallMessageHandler(fOnceki);
        etkin() = nullptr;
    }
    ~TGunlukYakalayici() { Bitir(); }

private:
    static TGunlukYakalayici *&etkin()
    {
        static TGunlukYakalayici *e = nullptr;
        return e;
    }
    static void yaz(QtMsgType tur, const QMessageLogContext &baglam, const QString &metin)
    {
        if (TGunlukYakalayici *g = etkin()) {
            g->Metinler << metin;
            if (g->fOnceki)
                g->fOnceki(tur, baglam, metin);
        }
    }
    QtMessageHandler fOnceki = nullptr;
};
