#pragma once
// The rows of a declaration screen's grid as the user makes them: entering an empty grid gives it one record,
// Down on the last row or Insert appends one, Ctrl+Delete removes the focused one without asking.

class QTableView;

void IzgaraSatirlariniYonet(QTableView *gorunum);
