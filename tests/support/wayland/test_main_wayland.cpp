#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <QString>
#include <QtGlobal>

#include "tests/support/ProvesAmbFinestres.h"
#include "tests/support/wayland/CaigudaClient.h"
#include "tests/support/wayland/ServidorWayland.h"

namespace {

// Skips every test of the program, saying why.
class SenseCompositor : public ::testing::Environment
{
public:
    explicit SenseCompositor(QString motiu) : m_motiu(std::move(motiu)) {}
    void SetUp() override { GTEST_SKIP() << "no Wayland compositor: " << m_motiu.toStdString(); }

private:
    QString m_motiu;
};

} // namespace

// Tests on a Wayland compositor of their own (ServidorWayland), the application
// on it through Qt's wayland platform. Where the compositor cannot start, the
// application runs off screen and every test is skipped, saying why. A crash
// says where it happened (CaigudaClient.h).
int main(int argc, char** argv)
{
    vorlu::test::avisarCaigudes();
    vorlu::test::ServidorWayland servidor;
    const QString error = servidor.iniciar();
    if (!error.isEmpty()) {
        std::fprintf(stderr, "No Wayland compositor for the tests: %s\n", qPrintable(error));
        vorlu::test::setMotiuSenseWayland(error);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        ::testing::AddGlobalTestEnvironment(new SenseCompositor(error));
    }
    // The process ends once the tests have run, as the program ends on Wayland:
    // Qt 6.4's teardown may wait for ever on one of its event threads (a busy machine).
    return vorlu::test::provesAmbFinestres(argc, argv, {}, [&servidor](int codi) {
        servidor.acabarAmbElProces();
        std::fflush(nullptr);
        std::_Exit(codi);
    });
}
