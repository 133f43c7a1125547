#pragma once

// Registers the tax-office query screens' classes by name for the navigator; harmless to call again.
void GibSorguEkranlariniKaydet();
