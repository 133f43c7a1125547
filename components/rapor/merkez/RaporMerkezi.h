#pragma once

// The report centre's screens, registered with the navigator by name.
void RaporMerkeziniKaydet();
