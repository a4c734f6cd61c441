#!/usr/bin/env python3
"""The stack-of-folders check against small source trees written for each case."""
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402


class CheckLayers(unittest.TestCase):
    def tree(self, files):
        root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, root)
        for rel, includes in files.items():
            path = root / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("".join(f'#include "{i}"\n' for i in includes) + "int x;\n")
        return root

    def found(self, files):
        return sorted(line.split(" (")[0] for line in check_layers.violations(self.tree(files)))

    def test_includes_of_a_folder_higher_in_the_stack_are_reported(self):
        cases = [
            ("platform/db/a.cpp", "core/Settings.h"),
            ("core/b.cpp", "database/modBDvorlu.h"),
            ("database/c.cpp", "widgets/Windows.h"),
            ("widgets/hub/d.cpp", "masterdata/Registros.h"),
            ("masterdata/gui/e.cpp", "shell/gui/MDIfrmMain.h"),
            ("certificates/common/f.h", "ite/store/Registros.h"),
            ("ite/store/g.cpp", "ite/legacy/TablasRiteES.h"),
            ("calc/thermal_store/h.cpp", "calc/thermal/Calcul.h"),
            ("calc/thermal/i.cpp", "ite/wizard/Pagina2.h"),
            ("calc/thermal/gui/j.cpp", "calc/solar_heating/CalculoACSSolar.h"),
            ("reports/k.cpp", "projects/ListaProyectos.h"),
            ("reports/signing/l.cpp", "projects/LotesFirmats.h"),
            ("projects/m.cpp", "online/cFTP.h"),
            ("online/n.h", "shell/mPrincipal.h"),
        ]
        self.assertEqual(self.found({src: [inc] for src, inc in cases}),
                         sorted(f"{src}: {inc}" for src, inc in cases))

    def test_includes_between_two_certificates_are_reported_either_way(self):
        cases = [
            ("certificates/petroleum/a.cpp", "certificates/maintenance/TablasMante.h"),
            ("certificates/ite7/b.cpp", "certificates/maintenance/Registros.h"),
            ("certificates/maintenance/c.cpp", "ite/store/Registros.h"),
            ("certificates/refrigeration/gui/d.cpp", "ite/wizard/Pagina1.h"),
            ("ite/wizard/e.cpp", "certificates/petroleum/HubPetroleos.h"),
        ]
        self.assertEqual(self.found({src: [inc] for src, inc in cases}),
                         sorted(f"{src}: {inc}" for src, inc in cases))

    def test_folders_the_stack_does_not_name_and_filtro_are_reported(self):
        self.assertEqual(self.found({
            "calc/menu/a.cpp": ["platform/vb/VbColor.h"],
            "helpers/b.cpp": [],
            "helpers/Util.h": [],
            "certificates/d.h": [],
            "core/c.cpp": ["helpers/Util.h", "certificates/d.h", "qpdf/QPDF.hh"],
            "filtro/d.cpp": ["core/mVariables.h"],
            "shell/e.cpp": ["filtro/frmSpinn.h"],
        }), [
            "calc/menu/a.cpp: calc/menu/ has no place in the stack",
            "certificates/d.h: certificates/ has no place in the stack",
            "core/c.cpp: certificates/d.h",
            "core/c.cpp: helpers/Util.h",
            "filtro/d.cpp: core/mVariables.h",
            "helpers/Util.h: helpers/ has no place in the stack",
            "helpers/b.cpp: helpers/ has no place in the stack",
            "shell/e.cpp: filtro/frmSpinn.h",
        ])

    def test_includes_down_the_stack_and_within_a_certificate_pass(self):
        self.assertEqual(self.found({
            "core/a.cpp": ["core/mVariables.h", "platform/db/Connection.h", "QtCore/QString"],
            "widgets/hub/b.cpp": ["widgets/Windows.h", "core/CertificateTypes.h", "platform/vb/VbColor.h"],
            "masterdata/gui/c.cpp": ["widgets/hub/HubCertificado.h", "database/modBDvorlu.h"],
            "certificates/maintenance/d.cpp": ["certificates/common/TaulesCertificat.h",
                                               "certificates/maintenance/Registros.h"],
            "ite/wizard/e.cpp": ["ite/store/Registros.h", "ite/legacy/TablasRiteES.h",
                                 "calc/solar_heating/CalculoACSSolar.h", "calc/thermal/MenuCalcul.h"],
            "calc/solar_heating/f.cpp": ["calc/thermal/Calcul.h", "calc/thermal_store/Generadores.h"],
            "reports/g.cpp": ["reports/signing/FirmarPDF.h", "certificates/maintenance/PaginesMante.h"],
            "projects/h.cpp": ["certificates/ite7/TablasSiete.h", "ite/store/Registros.h", "reports/Informe.h"],
            "shell/main.cpp": ["online/OnlineStartup.h", "projects/gui/frmListaProyectos.h"],
            "filtro/i.cpp": ["filtro/frmSpinn.h"],
            "tests/shell/j.cpp": ["shell/gui/MDIfrmMain.h", "tests/support/ScriptedDialogs.h"],
            "bench/k.cpp": ["shell/gui/Programa.h"],
        }), [])

    def test_the_program_keeps_its_stack(self):
        root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
        self.assertEqual(check_layers.violations(root), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
