#pragma once

#include <QString>
#include <functional>

class QWidget;

// What the office's screens take from the shell above them: the permissions panel of an article (content kind 1,
// opened on it) and whether the logged-in user holds the users-and-rights right, which shows him every article.
struct TOfisIsleriServisleri
{
    std::function<QWidget *(QWidget *Sahip, int MakaleID)> MakaleYetkiPaneliKancasi;
    std::function<bool()> TumMakaleleriGorurKancasi;
};

TOfisIsleriServisleri &OfisIsleriServisleri();
