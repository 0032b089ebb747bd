#!/usr/bin/env python3
"""The menu bars' access keys: every item of every edition's menus has one, and no two items
of one menu share one unless their titles have too few letters to give each its own."""
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import menu_bars  # noqa: E402


def faults(table):
    editions, rows = menu_bars.parse("bars A 1 B 2\n" + table)
    return menu_bars.access_key_faults(editions, rows)


class AccessKeys(unittest.TestCase):
    def test_tables(self):
        cases = [
            # (what, table, words every fault text must hold, or None when it passes); rows
            # of both editions give one fault per edition
            ("own keys everywhere",
             'AB menu "&File"\nAB item cmd_A "&Open"\nAB item cmd_B "&Close"\n end\n'
             'AB menu "&Edit"\nAB item cmd_C "&Copy"\n end\n', None),
            ("a key shared within a menu",
             'AB menu "&File"\nAB item cmd_A "&Revert"\nAB item cmd_B "P&references"\n end\n', ["shared", "r"]),
            ("an item without a key",
             'AB menu "&File"\nAB item cmd_A "&Open"\nAB item cmd_B "Set Home"\n end\n', ["Set Home", "no access key"]),
            ("a menu title without a key",
             'AB menu "Orbicast"\nAB item cmd_A "&News"\n end\n', ["Orbicast", "no access key"]),
            ("two menu titles of the bar sharing one",
             'AB menu "&File"\nAB item cmd_A "&New"\n end\nAB menu "&Favourites"\nAB item cmd_B "&Add"\n end\n',
             ["the menu bar", "f"]),
            ("a shown ampersand is no key",
             'AB menu "&File"\nAB item cmd_A "Save && Close"\n end\n', ["no access key"]),
            ("a mark before a blank is no key",
             'AB menu "&View"\nAB item cmd_A "Viewing& Location"\n end\n', ["Viewing& Location", "no access key"]),
            ("two marks in one title",
             'AB menu "&File"\nAB item cmd_A "&Save &Close"\n end\n', ["no access key"]),
            ("the same key in a menu and in its submenu",
             'AB menu "&View"\nAB item cmd_A "&Grid"\nAB menu "&Orientation"\nAB item cmd_B "&Galactic"\n end\n end\n', None),
            ("a clash in one edition only",
             'AB menu "&File"\nA. item cmd_A "&Save"\n.B item cmd_B "Save &As"\nA. item cmd_C "&Settings"\n end\n',
             ["edition A", "s"]),
            ("rows of two editions that never meet",
             'AB menu "&File"\nA. item cmd_A "&Save"\n.B item cmd_B "&Settings"\n end\n', None),
            ("too few letters for a key each",
             'AB menu "&Grids"\nAB item cmd_A "&Ab"\nAB item cmd_B "&Ba"\nAB item cmd_C "&Ab"\n end\n', None),
            ("too few letters, still one item without a key",
             'AB menu "&Grids"\nAB item cmd_A "&Ab"\nAB item cmd_B "&Ba"\nAB item cmd_C "Ab"\n end\n', ["no access key"]),
            ("letters enough once the keys move",
             'AB menu "&File"\nAB item cmd_A "&Ab"\nAB item cmd_B "&Ab"\nAB item cmd_C "&Cb"\n end\n', ["shared", "a"]),
        ]
        for what, table, words in cases:
            with self.subTest(what):
                found = faults(table)
                if words is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(found)
                    for fault in found:
                        for word in words:
                            self.assertIn(word, fault)

    def test_the_program_table_passes(self):
        with open(os.path.join(ROOT, "app", "main", "menu_bars.txt"), encoding="utf-8") as f:
            editions, rows = menu_bars.parse(f.read())
        self.assertEqual(menu_bars.access_key_faults(editions, rows), [])

    def test_the_retitled_items_mark_a_letter(self):
        # The texts that replace an item's title at run time: each marks a letter or digit,
        # never a blank, as the table's own titles do.
        path = os.path.join(ROOT, "resources", "strings", "10175-toggle-menu-texts.txt")
        with open(path, encoding="utf-8") as f:
            texts = [line.split(" ", 1)[1].rstrip("\n") for line in f if line[:1].isdigit()]
        self.assertTrue(texts)
        for text in texts:
            with self.subTest(text):
                self.assertIsNotNone(menu_bars.access_key(text.split("\\t")[0]))

    def test_the_generator_refuses_a_table_with_a_fault(self):
        with tempfile.TemporaryDirectory() as folder:
            table = os.path.join(folder, "menus.txt")
            with open(table, "w", encoding="utf-8") as f:
                f.write('bars A 1\nA menu "&File"\nA item cmd_Revert "&Revert"\nA item cmd_Quit "&Rest"\n end\n')
            output = os.path.join(folder, "menus.rc")
            run = subprocess.run([sys.executable, os.path.join(ROOT, "tools", "menu_bars.py"), ROOT, table, output],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1)
            self.assertIn("shared", run.stderr)
            self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
