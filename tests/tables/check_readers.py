"""The TSV tables and concordance of a run whose file names and texts hold quotation marks,
apostrophes, backslashes, TABs and formula-like names, read by four readers with their defaults:
R's read.delim and read.table(sep="\\t", header=TRUE), pandas.read_csv(sep="\\t") and Python's
csv module with delimiter="\\t". Each must read every row as written.

Usage: check_readers.py BRIXTEL RSCRIPT."""

import csv
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import pandas as pd

BRIXTEL, RSCRIPT = os.path.abspath(sys.argv[1]), sys.argv[2]

LIST = "make progress\n\tmade progress\ncarry out\n\tcarried out\n"
# Input file names and texts; an unbalanced quotation mark in a context is what
# used to start a quoted field that ran over the rows after it.
TEXTS = {
    'say "hi".txt': 'She said "we make progress. Then C:\\new\\table and a literal \\n carried out.\n',
    "=1+1.txt": "=SUM(A1) make progress\n-carry out- @home\n",
    "back\\slash.txt": "it's 'quoted' we made progress # not a comment\n",
    "tab\there's #1.txt": '"carry out" he said\n',
}
TABLES = ["summary", "types", "families", "not_found", "files", "kwic"]

# R prints each cell of a table read all as text; cells end in US, rows in RS.
R_SCRIPT = r"""
args <- commandArgs(trailingOnly = TRUE)
dump <- function(frame, out) {
  cells <- c(names(frame), unlist(lapply(seq_len(nrow(frame)), function(r) unlist(frame[r, ]))))
  rows <- split(cells, rep(0:nrow(frame), each = ncol(frame)))
  writeLines(vapply(rows, paste, "", collapse = "\x1f"), out, sep = "\x1e", useBytes = TRUE)
}
read <- if (args[1] == "read.delim") function(f) read.delim(f, colClasses = "character", na.strings = character(0),
                                                            check.names = FALSE, encoding = "UTF-8") else
        function(f) read.table(f, sep = "\t", header = TRUE, colClasses = "character",
                               na.strings = character(0), check.names = FALSE, encoding = "UTF-8")
dump(read(args[2]), args[3])
"""

FORMULA_START = "=+-@\t\r"


def undo(cell):
    """The text a cell stands for: its escapes undone and a formula guard taken off."""
    text = re.sub(r"\\(.)", lambda m: {"t": "\t", "r": "\r", "n": "\n"}.get(m.group(1), m.group(1)), cell)
    if len(text) > 1 and text[0] == "'" and text[1] in FORMULA_START:
        text = text[1:]
    return text


class ReadersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="brixtel-readers-")
        with open(os.path.join(cls.dir, "BaseCollo1.txt"), "w") as f:
            f.write(LIST)
        for name, text in TEXTS.items():
            with open(os.path.join(cls.dir, name), "w") as f:
                f.write(text)
        run = subprocess.run([BRIXTEL, "profile", "--root", cls.dir, "--lists", "1", "--out",
                              os.path.join(cls.dir, "r"), "--tables", "--kwic", os.path.join(cls.dir, "kwic.tsv")]
                             + [os.path.join(cls.dir, n) for n in TEXTS], cwd=cls.dir, capture_output=True, text=True)
        assert run.returncode == 0, run.stdout + run.stderr
        cls.paths = {t: os.path.join(cls.dir, "r_collo_tables", t + ".tsv") for t in TABLES}
        cls.reads = {t: cls.read_all(cls.paths[t]) for t in TABLES}

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    @classmethod
    def read_all(cls, path):
        """The table's rows, header first, as each reader gives them."""
        reads = {}
        with open(path, newline="", encoding="utf-8") as f:
            reads["csv"] = [row for row in csv.reader(f, delimiter="\t")]
        frame = pd.read_csv(path, sep="\t", dtype=str, keep_default_na=False)
        reads["pandas"] = [list(frame.columns)] + frame.values.tolist()
        for reader in ("read.delim", "read.table"):
            out = os.path.join(cls.dir, "r.out")
            env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
            r = subprocess.run([RSCRIPT, "-e", R_SCRIPT, reader, path, out], capture_output=True, text=True, env=env)
            assert r.returncode == 0, reader + ": " + r.stderr
            with open(out, encoding="utf-8") as f:
                reads[reader] = [row.split("\x1f") for row in f.read().split("\x1e")[:-1]]
        return reads

    def test_every_reader_reads_every_row(self):
        for table in TABLES:
            with open(self.paths[table], encoding="utf-8") as f:
                lines = f.read().split("\n")[:-1]
            for reader, rows in self.reads[table].items():
                where = f"{table} by {reader}"
                self.assertEqual(len(rows), len(lines), where)
                for row in rows:
                    self.assertEqual(len(row), len(rows[0]), where)
                self.assertEqual(rows, self.reads[table]["csv"], where)

    def test_cells_hold_what_was_written(self):
        files = self.reads["files"]["read.table"]
        self.assertEqual(sorted(undo(row[0]) for row in files[1:]), sorted(TEXTS))
        self.assertEqual(sorted(undo(name) for name in self.reads["types"]["read.delim"][0][-len(TEXTS):]),
                         sorted(TEXTS))
        # The formula-like name is shown as text, as the spreadsheet guard has it.
        self.assertIn("'=1+1.txt", [row[0] for row in files])
        kwic = self.reads["kwic"]["pandas"]
        self.assertEqual(kwic[0], ["list", "type", "file", "line", "left_context", "hit", "right_context"])
        summary = self.reads["summary"]["pandas"]
        self.assertEqual(str(len(kwic) - 1), summary[-1][summary[0].index("tokens_found")])
        contexts = [(undo(row[4]) + row[5] + undo(row[6])).strip() for row in kwic[1:]]
        self.assertIn('She said "we make progress. Then C:\\new\\table and a literal \\n carried out.', contexts)
        self.assertIn('"carry out" he said', contexts)
        self.assertTrue(any(c.startswith("=SUM(A1) make progress") for c in contexts), contexts)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
