// The refrigeration pages keep their title bar's close: the session's close (the
// close button clicked on the window manager's frame, Alt+F4, a compositor's
// close) asks as Escape asks when the user changed the page, and closes it at
// once when nothing was changed.
#include <functional>
#include <string>

#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include "certificates/refrigeration/gui/frmFrigo1.h"
#include "certificates/refrigeration/gui/frmFrigo2.h"
#include "certificates/refrigeration/gui/frmFrigo3.h"
#include "certificates/refrigeration/gui/frmFrigo4.h"
#include "certificates/refrigeration/gui/frmFrigo5.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "certificates/refrigeration/Registros.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"

namespace vorlu::test {
namespace {

const QString kPregunta = QStringLiteral("Està segur que vol sortir, sense guardar les dades?");

// A page and a change a user makes on it by keys; what the page shows of it.
struct CasPagina
{
    int pagina;
    std::function<::testing::AssertionResult(HubPage*)> canviar;
    std::function<QString(HubPage*)> valor;
};

template <class P> P* de(HubPage* p)
{
    return dynamic_cast<P*>(p);
}

const CasPagina kPagines[] = {
    {1,
     [](HubPage* p) {
         return sessio::escriureA(de<frmFrigo1>(p)->txtDireccionInstalacion, QStringLiteral("Major"));
     },
     [](HubPage* p) { return de<frmFrigo1>(p)->txtDireccionInstalacion->text(); }},
    {2, [](HubPage* p) { return sessio::escriureA(de<frmFrigo2>(p)->txtNombre, QStringLiteral("Fred")); },
     [](HubPage* p) { return de<frmFrigo2>(p)->txtNombre->text(); }},
    {3,
     [](HubPage* p) { return sessio::escriureA(de<frmFrigo3>(p)->txtAltaPre1PP[0], QStringLiteral("25")); },
     [](HubPage* p) { return de<frmFrigo3>(p)->txtAltaPre1PP[0]->text(); }},
    {4, [](HubPage* p) { return sessio::marcar(de<frmFrigo4>(p)->chDoc1); },
     [](HubPage* p) { return QString::number(de<frmFrigo4>(p)->chDoc1->isChecked()); }},
    {5, [](HubPage* p) { return sessio::escriureA(de<frmFrigo5>(p)->txtObs, QStringLiteral("Cap")); },
     [](HubPage* p) { return de<frmFrigo5>(p)->txtObs->toPlainText(); }},
};

// The session's two ways to close a window from outside it.
struct ManeraTancar
{
    const char* nom;
    std::function<::testing::AssertionResult(QWidget*)> demanar;
};

const ManeraTancar kManeres[] = {
    // X: a click on the frame's close button; Wayland: the compositor's close.
    {"the title bar's close", [](QWidget* w) { return sessio::tancamentDemanat(w); }},
    // X: the window manager's Alt+F4; Wayland: the compositor's close.
    {"Alt+F4", [](QWidget* w) { return sessio::demanarTancar(w); }},
};

class TancarPaginesFrigo : public HubWindowTest<CertificateTest>
{
protected:
    void SetUp() override
    {
        gFrigo = {};
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = tipus::Frigo;
        hub = hubs.openHub<frmFrigorifica>(accio::Crear, [] { return new frmFrigorifica; });
        ASSERT_TRUE(sessio::activar(hub));
    }
    void TearDown() override
    {
        HubWindowTest<CertificateTest>::TearDown();
        gFrigo = {};
    }

    // Page n opened from the hub, shown and active, fer run on it; false when it
    // did not open.
    bool ambPagina(int n, const std::function<void(HubPage*)>& fer)
    {
        bool fet = false;
        onPage<HubPage>(hub, n, [&](HubPage* p) {
            if (!sessio::activar(p)) {
                ADD_FAILURE() << "page " << n << " not active: " << sessio::estat();
                return;
            }
            fet = true;
            fer(p);
            if (p->isVisible())
                p->findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        });
        return fet;
    }

    frmFrigorifica* hub = nullptr;
};

// Seen: page 1, a box typed in, the title bar's close: the page closed at once
// and what was typed was gone. The close asks Escape's question: No keeps the
// page with the change, by either way of closing; Sí closes it, writing nothing.
TEST_F(TancarPaginesFrigo, AChangedPageAsksAtTheSessionsCloseAndNoKeepsIt)
{
    for (const CasPagina& c : kPagines) {
        SCOPED_TRACE("page " + std::to_string(c.pagina) + " on " + sessio::nom());
        const ProyectoFrigo abans = gFrigo;
        const bool obert = ambPagina(c.pagina, [&](HubPage* p) {
            QPointer<HubPage> pagina(p);
            ASSERT_TRUE(c.canviar(p)) << sessio::estat();
            const QString valor = c.valor(p);
            for (const ManeraTancar& m : kManeres) {
                SCOPED_TRACE(m.nom);
                dialogs.clear();
                dialogs.answer(MsgResult::No);
                ASSERT_TRUE(m.demanar(p));
                ASSERT_TRUE(sessio::esperar(
                    [&] { return !dialogs.messageTexts().isEmpty() || !pagina || !pagina->isVisible(); },
                    "the question or the page closed"));
                EXPECT_EQ(dialogs.messageTexts(), QStringList{kPregunta});
                const MessageRequest pregunta = dialogs.lastMessage();
                EXPECT_EQ(pregunta.buttons, MsgButtons::YesNo);
                EXPECT_EQ(pregunta.defaultButton, 2);
                EXPECT_EQ(pregunta.kind, MsgKind::Discards);
                ASSERT_TRUE(pagina);
                EXPECT_TRUE(p->isVisible());
                EXPECT_EQ(c.valor(p), valor);
            }
            dialogs.clear();
            dialogs.answer(MsgResult::Yes);
            ASSERT_TRUE(sessio::demanarTancar(p));
            EXPECT_TRUE(sessio::esperar([&] { return !pagina || !pagina->isVisible(); }, "the page closed"));
            EXPECT_EQ(dialogs.messageTexts(), QStringList{kPregunta});
        });
        ASSERT_TRUE(obert);
        // Closed as by Cancel·lar: the page's button back to the face colour,
        // nothing written, no page marked complete.
        EXPECT_EQ(pageColour(hub, c.pagina), QStringLiteral("F"));
        EXPECT_EQ(
            QList<qint16>({gFrigo.Pagina1, gFrigo.Pagina2, gFrigo.Pagina3, gFrigo.Pagina4, gFrigo.Pagina5}),
            QList<qint16>({0, 0, 0, 0, 0}));
        EXPECT_EQ(gFrigo.Camp1, abans.Camp1);
        EXPECT_EQ(gFrigo.Doc1, abans.Doc1);
        EXPECT_EQ(gFrigo.Obs, abans.Obs);
    }
}

// With nothing changed either way of closing closes the page at once, as before.
TEST_F(TancarPaginesFrigo, AnUnchangedPageClosesAtOnce)
{
    for (const CasPagina& c : kPagines)
        for (const ManeraTancar& m : kManeres) {
            SCOPED_TRACE("page " + std::to_string(c.pagina) + ", " + m.nom + " on " + sessio::nom());
            dialogs.clear();
            const bool obert = ambPagina(c.pagina, [&](HubPage* p) {
                QPointer<HubPage> pagina(p);
                ASSERT_TRUE(m.demanar(p));
                EXPECT_TRUE(
                    sessio::esperar([&] { return !pagina || !pagina->isVisible(); }, "the page closed"));
                EXPECT_EQ(dialogs.messageTexts(), QStringList{});
            });
            ASSERT_TRUE(obert);
        }
}

} // namespace
} // namespace vorlu::test
