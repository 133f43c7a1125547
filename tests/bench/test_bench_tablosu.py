#!/usr/bin/env python3
"""The table of `make bench`: pairs found by their groups, the fastest run or the 'min' aggregate taken, counters
as measures, a benchmark's own goal counter, and what could not be read reported rather than dropped."""

import contextlib
import importlib.machinery
import importlib.util
import io
import json
import sys
import tempfile
import unittest
from pathlib import Path

KOK = Path(__file__).resolve().parents[2]
_yukleyici = importlib.machinery.SourceFileLoader("bench_tablosu", str(KOK / "scripts" / "bench-tablosu"))
_tanim = importlib.util.spec_from_loader("bench_tablosu", _yukleyici)
bt = importlib.util.module_from_spec(_tanim)
_yukleyici.exec_module(bt)


def calisma(ad, sure, birim="ms", tur="iteration", toplu=None, **sayaclar):
    b = {"name": ad + ("_" + toplu if toplu else ""), "run_name": ad, "run_type": tur, "real_time": sure,
         "cpu_time": sure, "time_unit": birim}
    if toplu:
        b["aggregate_name"] = toplu
    b.update(sayaclar)
    return b


class BenchTablosu(unittest.TestCase):
    def setUp(self):
        self.klasor = tempfile.TemporaryDirectory()
        self.yol = Path(self.klasor.name)

    def tearDown(self):
        self.klasor.cleanup()

    def sonuc(self, program, *calismalar):
        (self.yol / f"{program}.json").write_text(json.dumps({"benchmarks": list(calismalar)}), encoding="utf-8")

    def tablo(self, hedefler):
        h = self.yol / "hedefler.txt"
        h.write_text(hedefler, encoding="utf-8")
        return bt.tablo(bt.hedefleri_oku(h), self.yol)

    def test_pairs_by_group_with_units_repetitions_and_aggregates(self):
        self.sonuc("bench_a",
                   # the settings' suffixes do not name the case; the fastest repetition stands
                   calisma("BM_Bizim/100/manual_time", 30.0), calisma("BM_Bizim/100/manual_time", 24.0),
                   calisma("BM_Ham/100/manual_time", 20000.0, birim="us"),
                   # a 'min' aggregate stands for its repetitions, a mean does not
                   calisma("BM_Bizim/200", 90.0), calisma("BM_Bizim/200", 50.0, tur="aggregate", toplu="min"),
                   calisma("BM_Bizim/200", 70.0, tur="aggregate", toplu="mean"),
                   calisma("BM_Ham/200", 0.01, birim="s"))
        satirlar, eksikler = self.tablo("bench_a BM_Bizim/(\\d+) BM_Ham/(\\d+) sure 1.5\n")
        self.assertEqual(eksikler, [])
        self.assertEqual([(s[1], s[4], s[6]) for s in satirlar],
                         [("BM_Bizim/100 / BM_Ham/100", "1.20x", "karşılandı"),
                          ("BM_Bizim/200 / BM_Ham/200", "5.00x", "KARŞILANMADI")])
        # a goal not met and a case a filtered run left out do not fail the run
        (self.yol / "hedefler.txt").write_text("bench_a BM_Bizim/(\\d+) BM_Ham/(\\d+) sure 1.5\n"
                                               "bench_a BM_Yok() BM_Ham/100() sure 2\n", encoding="utf-8")
        with contextlib.redirect_stdout(io.StringIO()):
            self.assertEqual(bt.main(["bench-tablosu", str(self.yol / "hedefler.txt"), str(self.yol)]), 0)

    def test_counters_medians_own_goals_and_unlisted_programs(self):
        self.sonuc("bench_b",
                   calisma("BM_X/1", 5, tepe_MB=260.0), calisma("BM_X/2", 5, tepe_MB=200.0),
                   calisma("BM_Y", 1, oran=0.9), calisma("BM_Y", 1, tur="aggregate", toplu="median", oran=1.4),
                   calisma("BM_Kendi", 1, oran=3.0, hedef=2.0))
        self.sonuc("bench_yeni", calisma("BM_Z", 1, sure_orani=1.1, satir=5.0))
        satirlar, eksikler = self.tablo("bench_b BM_X/1() BM_X/2() tepe_MB 1.2 bellek\n"
                                        "bench_b BM_Y() - oran@median 1.3\n")
        self.assertEqual(eksikler, [])
        ozet = {s[1]: (s[4], s[5], s[6]) for s in satirlar}
        self.assertEqual(ozet, {"BM_X/1 / BM_X/2 (bellek)": ("1.30x", "≤1.2x", "KARŞILANMADI"),
                                "BM_Y oran@median": ("1.40x", "≤1.3x", "KARŞILANMADI"),
                                "BM_Kendi": ("3.00x", "≤2x", "KARŞILANMADI"),
                                "BM_Z sure_orani": ("1.10x", "-", "-")})

    def test_what_could_not_be_read_is_reported(self):
        self.sonuc("bench_c", calisma("BM_Bizim/1", 5), calisma("BM_Bizim/2", 5), calisma("BM_Ham/1", 5),
                   dict(calisma("BM_Ham/2", 5), error_occurred=True))
        (self.yol / "bench_c.hata").write_text("1")
        (self.yol / "bench_d.hata").write_text("134")
        satirlar, eksikler = self.tablo("bench_c BM_Bizim/(\\d) BM_Ham/(\\d) sure 2\n"
                                        "bench_c BM_Yok() BM_Ham/1() sure 2\n")
        self.assertEqual([s[1] for s in satirlar], ["BM_Bizim/1 / BM_Ham/1"])
        self.assertEqual(len(eksikler), 4, eksikler)
        self.assertTrue(any("bench_d" in e and "sonucu yok" in e for e in eksikler))
        self.assertTrue(any("BM_Bizim/2" in e for e in eksikler))
        self.assertTrue(any("BM_Yok" in e for e in eksikler))
        with contextlib.redirect_stdout(io.StringIO()) as cikti:
            self.assertEqual(bt.main(["bench-tablosu", str(self.yol / "hedefler.txt"), str(self.yol)]), 1)
        self.assertIn("eksik: bench_d: program hatayla bitti, sonucu yok", cikti.getvalue())

    def test_a_bad_goals_line_names_its_place(self):
        with self.assertRaises(SystemExit) as e:
            self.tablo("# yorum\nbench_a BM_Bizim( BM_Ham sure 2\n")
        self.assertIn(":2:", str(e.exception))

    def test_the_projects_goals_file_reads(self):
        hedefler = bt.hedefleri_oku(KOK / "tests" / "bench" / "hedefler.txt")
        programlar = {h.program for h in hedefler}
        eksik = sorted(p for p in programlar if not (KOK / "tests" / "bench" / f"{p}.cpp").exists())
        self.assertEqual(eksik, [])


if __name__ == "__main__":
    sys.exit(unittest.main())
