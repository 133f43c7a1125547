#pragma once

// The withholding screens, a file pair each in this folder: the rates (MuhtasarOranlari.h) and posting accounts
// (EntegreAyari.h) of a kind, the record dialog (MuhtasarKaydiDialogu.h) and list (MuhtasarKayitlari.h), the
// stamp-duty amounts, the return summary, rent tracking and its bulk posting, the self-employment receipts. They
// bind controls to the engine of MuhtasarHesap.h and MuhtasarKaydi.h; the work is done there.

// Registers the work screens by their class names.
void MuhtasarEkranlariniKaydet();
