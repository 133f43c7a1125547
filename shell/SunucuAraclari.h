#pragma once

// The database server tools and the maintenance screens, registered with the navigator by name.
void SunucuAraclariniKaydet();
