#pragma once

// The statements: balance sheet and income statement prepared from the chart.

// Registers the screens by name with the navigator.
void MaliTabloEkranlariniKaydet();
