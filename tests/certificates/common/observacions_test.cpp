// Every observations box with a limit, on its page: a paste at the start of a
// nearly full box keeps the user's own ending and loses the end of the paste; an
// input method's letter in the full box goes nowhere; Acceptar keeps the text.
#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/ite7/gui/frmSiete4.h"
#include "certificates/maintenance/gui/frmMante5.h"
#include "certificates/maintenance/gui/frmMante6.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/petroleum/gui/frmPetro6.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/petroleum/Registros.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "certificates/refrigeration/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Registros.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"
#include "widgets/EntradaText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <functional>

namespace vorlu::test {
namespace {

// One row of the test table: the hub to open, the number of the page holding the box, and a way to
// read back what Acceptar stored there.
struct PaginaObservacions
{
    const char* nom;
    qint16 tipus;
    std::function<HubWindow*()> obrir;
    int pagina;
    std::function<QString()> desat; // the record's member; empty: the box alone
};

// The suite is instantiated over the indexes 0 to 5, so a row added here runs only if that range
// grows with it.
const std::vector<PaginaObservacions>& pagines()
{
    // The last lambda of a row reads its global record when called, not when the table is built,
    // so it sees what Acceptar has just written.
    static const std::vector<PaginaObservacions> p{
        {"ITE", tipus::ITE, [] { return new frmRiteES; }, 6, [] { return gProyecto.ObservacionsRite; }},
        {"Manteniment5", tipus::Manteniment, [] { return new frmManteniment; }, 5, {}},
        {"Manteniment6", tipus::Manteniment, [] { return new frmManteniment; }, 6,
         [] { return gProyecto.ObservacionsRite; }},
        {"Petrolis", tipus::Petrolis, [] { return new frmPetrolis; }, 6, [] { return gPetroleos.Observs; }},
        {"Siete", tipus::Siete, [] { return new frmSiete; }, 4, [] { return gProyecto.ObservacionsRite; }},
        {"Frigo", tipus::Frigo, [] { return new frmFrigorifica; }, 5, [] { return gFrigo.Obs; }},
    };
    return p;
}

// The user's own text, n characters ending "0123ZZ".
QString obsPropies(int n)
{
    QString t;
    // Repeats the sentence until there is enough to cut. For n = 96 three copies give 141
    // characters; the first 90 plus the six of the ending make 96. n must be at least 6.
    while (t.size() < n)
        t += QStringLiteral("Revisat el cremador i la vàlvula de seguretat. ");
    return t.left(n - 6) + QStringLiteral("0123ZZ");
}

class ObservacionsTest : public HubWindowTest<CertificateTest>, public ::testing::WithParamInterface<int>
{
protected:
    const PaginaObservacions& p() const { return pagines().at(size_t(GetParam())); }
};

TEST_P(ObservacionsTest, APasteAtTheStartKeepsTheUsersEnding)
{
    gTipoCertificado = p().tipus;
    HubWindow* hub = hubs.openHub<HubWindow>(accio::Crear, p().obrir);
    ASSERT_NE(hub, nullptr);
    QString esperat;
    int caixes = 0;
    hubs.onPage<QWidget>(hub, p().pagina, [&](QWidget* page) {
        for (QPlainTextEdit* box : page->findChildren<QPlainTextEdit*>()) {
            // Read-only boxes and those without a positive limit are skipped.
            const int limit = limitEntrada(box);
            if (box->isReadOnly() || limit <= 0)
                continue;
            ++caixes;
            SCOPED_TRACE(box->objectName().toStdString());
            // Leaves room for exactly four more characters.
            const QString propies = obsPropies(limit - 4);
            posarTextSencer(box, propies);
            // textCursor() returns a copy, so moving it has no effect on the box until
            // setTextCursor hands it back.
            QTextCursor c = box->textCursor();
            c.setPosition(0);
            box->setTextCursor(c);
            // Ten characters for four free places: only "PAST" may go in, and "ED1234" is what
            // must be lost.
            QGuiApplication::clipboard()->setText(QStringLiteral("PASTED1234"));
            QKeyEvent enganxar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendEvent(box, &enganxar);
            esperat = QStringLiteral("PAST") + propies;
            EXPECT_EQ(box->toPlainText(), esperat);
            // Full now: an input method's letter after the 10th character goes nowhere.
            c.setPosition(10);
            box->setTextCursor(c);
            // A committed string arrives as its own event, not as a key press, so this checks the
            // limit on a second way in.
            QInputMethodEvent lletra;
            lletra.setCommitString(QStringLiteral("à"));
            QCoreApplication::sendEvent(box, &lletra);
            EXPECT_EQ(box->toPlainText(), esperat);
        }
        page->findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
    });
    // Without this count, a page where no box qualified would pass with nothing tested.
    EXPECT_GT(caixes, 0);
    // esperat holds the text of the last box visited, and that is what the record is compared
    // with. Manteniment5 has no reader and stops at the box checks.
    if (p().desat) {
        EXPECT_EQ(p().desat(), esperat);
        EXPECT_TRUE(p().desat().endsWith(QStringLiteral("0123ZZ")));
    }
}

INSTANTIATE_TEST_SUITE_P(Certificats, ObservacionsTest, ::testing::Range(0, 6),
                         [](const auto& info) { return std::string(pagines().at(size_t(info.param)).nom); });

} // namespace
} // namespace vorlu::test
