#pragma once

// The inventory book screen, registered with the navigator by name.
void EnvanterDefteriEkraniniKaydet();
