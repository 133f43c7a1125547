#pragma once

#include <QString>

#include <optional>

class TTransaction;

// Every row of secim, run on okuma's attachment, written by ekleme (one "?" per column of secim, in order) on
// yazma's, another attachment: the rows cross as the engine's messages, without a value taken apart, one thread
// reading while another writes. The number of rows written. std::nullopt, before a row is read, when a column of
// secim is a blob or an array: its id names it only in its own database. Firebird's errors, of either side, leave
// as TVeritabaniHatasi once both sides stopped; what was written stays in yazma for its caller to roll back.
std::optional<qint64> SatirlariIletiyleAktar(TTransaction &okuma, const QString &secim, TTransaction &yazma,
                                             const QString &ekleme);
