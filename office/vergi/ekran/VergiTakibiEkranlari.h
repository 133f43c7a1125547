#pragma once

// The tax-tracking screens and the counter-examination record, registered by their class names at start-up.
void VergiTakibiEkranlariniKaydet();
