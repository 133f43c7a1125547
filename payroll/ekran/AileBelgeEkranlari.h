#pragma once

// The family members' screen and the personnel documents over them, registered by class name.
void AileBelgeEkranlariniKaydet();
