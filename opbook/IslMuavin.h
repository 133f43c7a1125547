#pragma once

// The operating book's subsidiary ledger, account analysis, summary and book print screens.
void IsletmeDefterEkranlariniKaydet();
