#pragma once

// The operating book's chart, voucher list and voucher screen, registered with the navigator by name.
void IsletmeFisEkranlariniKaydet();
