#pragma once

// The pick lists went to the screens' side: records/referans/ekran/SecimListeleri.h. This header stays empty only
// while the tools facade (firms/firma/Araclar.h) still names it.
