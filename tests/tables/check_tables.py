"""The analysis tables of a three-file run (and of a 21-file one), loaded by the readers users load
them with: pandas for the TSV and CSV files, openpyxl for the workbook.

Usage: check_tables.py BRIXTEL DATA_DIR (DATA_DIR: tests/data/profile)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import openpyxl
import pandas as pd

BRIXTEL, DATA = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
ESSAYS = ["essay1.txt", "essay2.txt", "essay3.txt"]
TABLES = ["summary", "types", "families", "not_found", "files"]

# Expected column types; the per-file columns of types and families are int64 too.
COLUMNS = {
    "summary": {"list": "object", "running_words": "int64", "tokens_found": "int64", "words_covered": "int64",
                "words_covered_pct": "float64", "cumulative_pct": "float64", "types_found": "int64",
                "types_in_list": "int64", "types_found_pct": "float64", "families_found": "int64",
                "families_in_list": "int64", "families_found_pct": "float64"},
    "types": {"list": "int64", "head": "object", "type": "object", "role": "object", "frequency": "int64",
              "per_million": "float64", "range": "int64", "range_pct": "float64", "dp": "float64",
              "juilland_d": "float64"},
    "families": {"list": "int64", "head": "object", "family_frequency": "int64", "head_frequency": "int64",
                 "members_found": "int64", "members": "object", "range": "int64", "per_million": "float64",
                 "dp": "float64", "juilland_d": "float64"},
    "not_found": {"list": "int64", "head": "object", "type": "object", "role": "object"},
    "files": {"name": "object", "path": "object", "lines": "int64", "words": "int64", "collocations": "int64",
              "list_1_pct": "float64", "list_2_pct": "float64", "list_3_pct": "float64"},
}


class TablesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="brixtel-tables-")
        for name in os.listdir(DATA):
            if name.endswith(".txt"):
                shutil.copy(os.path.join(DATA, name), cls.dir)
        inputs = [os.path.join(cls.dir, e) for e in ESSAYS]
        base = [BRIXTEL, "profile", "--root", cls.dir, "--dialect", "64"]
        for args in (["--out", os.path.join(cls.dir, "r"), "--tables", "--workbook"],
                     ["--out", os.path.join(cls.dir, "c"), "--tables-format", "csv",
                      "--tables=" + os.path.join(cls.dir, "csv")]):
            run = subprocess.run(base + args + inputs, cwd=cls.dir, capture_output=True, text=True)
            assert run.returncode == 0, run.stdout + run.stderr
        cls.tsv = {t: pd.read_csv(os.path.join(cls.dir, "r_collo_tables", t + ".tsv"), sep="\t",
                                  keep_default_na=False) for t in TABLES}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    def test_tsv_columns_have_their_types(self):
        for table, columns in COLUMNS.items():
            frame = self.tsv[table]
            self.assertEqual(list(frame.columns[:len(columns)]), list(columns), table)
            for column, dtype in columns.items():
                self.assertEqual(str(frame[column].dtype), dtype, f"{table}.{column}")
        for table in ("types", "families"):
            frame = self.tsv[table]
            self.assertEqual(list(frame.columns[-3:]), ESSAYS, table)
            for essay in ESSAYS:
                self.assertEqual(str(frame[essay].dtype), "int64", f"{table}.{essay}")

    def test_figures_agree_with_each_other(self):
        files, types, summary = self.tsv["files"], self.tsv["types"], self.tsv["summary"]
        words = int(files["words"].sum())
        self.assertEqual(list(files["name"]), ESSAYS)
        self.assertTrue((summary["running_words"] == words).all())
        self.assertEqual(list(summary["list"]), ["1", "2", "3", "all"])
        self.assertGreater(len(types), 0)
        counts = types[ESSAYS]
        self.assertTrue((counts.sum(axis=1) == types["frequency"]).all())
        self.assertTrue(((counts > 0).sum(axis=1) == types["range"]).all())
        self.assertTrue(((types["frequency"] / words * 1e6).round(2) - types["per_million"]).abs().max() < 0.006)
        self.assertTrue(((types["dp"] >= 0) & (types["dp"] <= 1)).all())
        self.assertTrue(((types["juilland_d"] >= 0) & (types["juilland_d"] <= 1)).all())
        # Each list's tokens are the frequencies of its types.
        for lst in (1, 2, 3):
            row = summary[summary["list"] == str(lst)].iloc[0]
            of_list = types[types["list"] == lst]
            self.assertEqual(row["tokens_found"], of_list["frequency"].sum())
            self.assertEqual(row["types_found"], len(of_list))
            self.assertEqual(row["types_in_list"] - row["types_found"],
                             (self.tsv["not_found"]["list"] == lst).sum())
        self.assertAlmostEqual(summary.iloc[-1]["cumulative_pct"],
                               round(summary.iloc[-1]["words_covered"] / words * 100, 2))

    def test_csv_loads_as_the_tsv(self):
        for table in TABLES:
            csv = pd.read_csv(os.path.join(self.dir, "csv", table + ".csv"), keep_default_na=False)
            pd.testing.assert_frame_equal(csv, self.tsv[table], check_exact=True)

    def test_workbook_holds_the_same_tables(self):
        book = openpyxl.load_workbook(os.path.join(self.dir, "r_collo_tables", "tables.xlsx"))
        self.assertEqual(book.sheetnames, TABLES)
        for table in TABLES:
            sheet, frame = book[table], self.tsv[table]
            self.assertEqual(sheet.freeze_panes, "A2", table)
            last = openpyxl.utils.get_column_letter(len(frame.columns))
            self.assertEqual(sheet.auto_filter.ref, f"A1:{last}{len(frame) + 1}", table)
            rows = list(sheet.iter_rows())
            self.assertEqual([cell.value for cell in rows[0]], list(frame.columns), table)
            self.assertTrue(all(cell.font.b for cell in rows[0]), table)
            for r, row in enumerate(rows[1:]):
                for c, cell in enumerate(row):
                    want, column, value = frame.iat[r, c], frame.columns[c], cell.value
                    where = f"{table}.{column} row {r + 2}"
                    if frame[column].dtype == "int64":
                        self.assertEqual(cell.data_type, "n", where)
                        self.assertEqual(value, want, where)
                    elif frame[column].dtype == "float64":
                        # A number shown with the places of the text tables.
                        self.assertEqual(cell.data_type, "n", where)
                        places = 4 if column in ("dp", "juilland_d") else 2
                        self.assertEqual(cell.number_format, "0." + "0" * places, where)
                        self.assertAlmostEqual(value, want, places=2, msg=where)
                    elif table == "summary" and column == "list" and want != "all":
                        self.assertEqual(value, int(want), where)
                    elif want == "":
                        self.assertIsNone(value, where)
                    else:
                        self.assertEqual(cell.data_type, "s", where)
                        self.assertEqual(value, want, where)
            for c, name in enumerate(frame.columns):
                width = sheet.column_dimensions[openpyxl.utils.get_column_letter(c + 1)].width
                self.assertGreaterEqual(width, min(len(name), 58), f"{table}.{name}")

    def test_workbook_of_many_files_leaves_out_the_per_file_columns(self):
        # 21 inputs, one more than a sheet takes per-file columns for; the TSV keeps them.
        many = os.path.join(self.dir, "many")
        os.mkdir(many)
        inputs = []
        for i in range(21):
            inputs.append(os.path.join(many, f"part{i:02}.txt"))
            shutil.copy(os.path.join(self.dir, ESSAYS[i % 3]), inputs[-1])
        run = subprocess.run([BRIXTEL, "profile", "--root", self.dir, "--dialect", "64", "--out",
                              os.path.join(many, "m"), "--tables", "--workbook"] + inputs,
                             cwd=self.dir, capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        book = openpyxl.load_workbook(os.path.join(many, "m_collo_tables", "tables.xlsx"))
        for table in ("types", "families"):
            frame = pd.read_csv(os.path.join(many, "m_collo_tables", table + ".tsv"), sep="\t", keep_default_na=False)
            self.assertEqual(list(frame.columns[-21:]), [os.path.basename(i) for i in inputs], table)
            header = [cell.value for cell in next(book[table].iter_rows())]
            self.assertEqual(header, list(COLUMNS[table]), table)
            self.assertEqual(book[table].max_row, len(frame) + 1, table)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
