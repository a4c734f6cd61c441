#!/usr/bin/env python3
"""The layering check against small source trees written for each case."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402


def tree(files):
    root = Path(tempfile.mkdtemp())
    for rel, includes in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f'#include "{i}"\n' for i in includes) + "int x;\n")
    return root


class CheckLayers(unittest.TestCase):
    def test_upward_and_sideways_includes_are_reported(self):
        root = tree({
            "masterdata/gui/a.cpp": ["ite/store/Registros.h"],
            "platform/db/b.h": ["reports/Rpt.h"],
            "shell/gui/c.cpp": ["online/cFTP.h", "masterdata/Registros.h"],
            "database/d.cpp": ["projects/Lista.h"],
            "certificates/maintenance/e.cpp": ["ite/store/Registros.h"],
            "ite/wizard/f.cpp": ["certificates/petroleum/Hub.h"],
            "certificates/petroleum/g.h": ["certificates/maintenance/TablasMante.h"],
        })
        found = [line.split(" (")[0] for line in check_layers.violations(root)]
        self.assertEqual(sorted(found), sorted([
            "masterdata/gui/a.cpp: ite/store/Registros.h",
            "platform/db/b.h: reports/Rpt.h",
            "shell/gui/c.cpp: online/cFTP.h",
            "database/d.cpp: projects/Lista.h",
            "certificates/maintenance/e.cpp: ite/store/Registros.h",
            "ite/wizard/f.cpp: certificates/petroleum/Hub.h",
            "certificates/petroleum/g.h: certificates/maintenance/TablasMante.h",
        ]))

    def test_allowed_includes_pass(self):
        root = tree({
            "shell/main.cpp": ["ite/wizard/gui/frmRiteES.h", "online/Inicio.h"],
            "shell/gui/hub/HubWindow.h": ["masterdata/Registros.h", "platform/vb/VbColor.h"],
            "masterdata/gui/frmTecnicos.cpp": ["shell/gui/hub/HubCertificado.h"],
            "certificates/maintenance/a.cpp": ["certificates/common/TaulesCertificat.h",
                                               "certificates/maintenance/Registros.h"],
            "ite/store/b.cpp": ["certificates/common/TaulesCertificat.h", "ite/store/Registros.h"],
            "calc/thermal/c.cpp": ["ite/wizard/CalculsITE.h"],
            "projects/d.cpp": ["certificates/maintenance/TablasMante.h", "ite/store/Registros.h"],
        })
        self.assertEqual(check_layers.violations(root), [])

    def test_the_program_keeps_its_layering(self):
        root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
        self.assertEqual(check_layers.violations(root), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
