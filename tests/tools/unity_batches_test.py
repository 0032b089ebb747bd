#!/usr/bin/env python3
"""Which files cmake/unity_batches.py lets share a batch, over small source trees."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "unity_batches.py")


def batches(files, size=16):
    """Writes the files into a fresh tree and returns {source name: batch} for the .cpp files
    (None for a file left alone)."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = os.path.join(root, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        sources = sorted(os.path.join(root, n) for n in files if n.endswith(".cpp"))
        out = subprocess.run([sys.executable, SCRIPT, root, str(size)] + sources,
                             capture_output=True, text=True, check=True).stdout
        placed = {}
        for line in out.splitlines():
            batch, path = line.split(" ", 1)
            placed[os.path.relpath(path, root)] = batch
        return {os.path.relpath(s, root): placed.get(os.path.relpath(s, root)) for s in sources}


class UnityBatchesTest(unittest.TestCase):
    def test_out_of_class_definitions_of_one_name_share_a_batch(self):
        got = batches({
            "a.h": "class TA { public: void Run(); static int kCount; };\n",
            "b.h": "class TB { public: void Run(); };\n",
            "a.cpp": '#include "a.h"\nint TA::kCount = 1;\nvoid TA::Run() {}\nTA::~TA() {}\n',
            "b.cpp": '#include "b.h"\nvoid TB::Run() {}\n',
        })
        self.assertIsNotNone(got["a.cpp"])
        self.assertEqual(got["a.cpp"], got["b.cpp"])

    def test_file_local_name_of_a_header_global_stays_apart_from_that_headers_readers(self):
        # c.cpp reads limits.h through view.h; d.cpp reads neither.
        got = batches({
            "limits.h": "constexpr int kLimit = 3;\n",
            "view.h": '#include "limits.h"\nvoid Show();\n',
            "a.cpp": "namespace {\nconstexpr double kLimit = 0.5;\n}\ndouble Half() { return kLimit; }\n",
            "b.cpp": '#include "limits.h"\nint Three() { return kLimit; }\n',
            "c.cpp": '#include "view.h"\nvoid Show() {}\n',
            "d.cpp": "int Four() { return 4; }\n",
        })
        self.assertIsNotNone(got["a.cpp"])
        self.assertNotEqual(got["a.cpp"], got["b.cpp"])
        self.assertNotEqual(got["a.cpp"], got["c.cpp"])
        self.assertEqual(got["a.cpp"], got["d.cpp"])

    def test_two_file_local_entities_of_one_name_stay_apart(self):
        got = batches({
            "a.cpp": "namespace {\nint Scale() { return 2; }\n}\nint A() { return Scale(); }\n",
            "b.cpp": "namespace {\nint Scale() { return 3; }\n}\nint B() { return Scale(); }\n",
        })
        self.assertNotEqual(got["a.cpp"], got["b.cpp"])

    def test_a_file_with_a_macro_compiles_alone(self):
        got = batches({
            "a.cpp": "#define TWICE(x) ((x) * 2)\nint A() { return TWICE(2); }\n",
            "b.cpp": "int B() { return 1; }\n",
        })
        self.assertIsNone(got["a.cpp"])
        self.assertIsNotNone(got["b.cpp"])


if __name__ == "__main__":
    unittest.main()
