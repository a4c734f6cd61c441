// The solar window over the calculation menu, its location map opened by a click
// on "..." and left by the session's keys: Escape in the window then asks only
// when the map wrote another location.
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "calc/solar_heating/CalculoACSSolar.h"
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "platform/dialogs/DialogService.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/calc/BotonsProva.h"
#include "tests/calc/solar_heating/SolarFixture.h"
#include "tests/support/sessio/Recorregut.h"
#include "tests/support/sessio/Sessio.h"

namespace vorlu::test {
namespace {

const QString kPregunta = QStringLiteral("Està segur que vol sortir, sense guardar les dades?");

// How the user leaves the map, and the location it then writes (empty: none).
struct SortidaMapa
{
    const char* nom;
    std::function<::testing::AssertionResult(frmSelecProv*)> deixar;
    QString escrita;
};

const SortidaMapa kSortides[] = {
    {"Cancel·lar", [](frmSelecProv* m) { return sessio::premerAmbLletra(m->cmdCancelar); }, QString()},
    {"Escape", [](frmSelecProv*) { return sessio::tecla(QStringLiteral("Escape")); }, QString()},
    {"Lleida clicked, then Acceptar",
     [](frmSelecProv* m) -> ::testing::AssertionResult {
         for (QLabel* l : m->Label1)
             if (l->text() == QStringLiteral("Lleida")) {
                 if (auto r = sessio::clic(sessio::aPantalla(l, l->rect().center())); !r)
                     return r;
                 return sessio::premerAmbLletra(m->cmdAceptar);
             }
         return ::testing::AssertionFailure() << "no Lleida on the map";
     },
     QStringLiteral("Lleida")},
};

// The program's own service for the windows it shows modally (the map, which
// the session leaves), the scripted one for its messages.
class ServeiMapa final : public DialogService
{
public:
    explicit ServeiMapa(ScriptedDialogs& dialogs) : m_dialogs(dialogs) {}

    MsgResult message(const MessageRequest& request) override { return m_dialogs.message(request); }
    QString inputBox(const QString& prompt, const QString& title, const QString& text) override
    {
        return m_dialogs.inputBox(prompt, title, text);
    }
    QString openFile(const FileRequest& request) override { return m_dialogs.openFile(request); }
    QString browseFolder(const QString& title, const QString& root) override
    {
        return m_dialogs.browseFolder(title, root);
    }
    int runModal(QWidget* window) override { return m_qt.runModal(window); }

private:
    ScriptedDialogs& m_dialogs;
    QtDialogService m_qt;
};

class MapaACSX : public SolarFixture
{
protected:
    void SetUp() override
    {
        SolarFixture::SetUp();
        senseCalcul();
        gTipoAccion = accio::Crear;
        gCalculAbierto = 2;
        menu.setObjectName(QStringLiteral("frmCalcul"));
        menu.setGeometry(10, 40, 1340, 700);
        menu.show();
        ASSERT_TRUE(sessio::activar(&menu));
    }
    void TearDown() override
    {
        setDialogService(&dialogs);
        senseCalcul();
        gTipoAccion = 0;
        gCalculAbierto = 0;
    }

    static void senseCalcul()
    {
        gACSSolar = {};
        gCalculACSSolar = 0;
    }

    // A calculation accepted earlier while the project is open: at Girona, with
    // needs and collectors, so that its stored results have many decimals.
    void calculAcceptat()
    {
        frmACSSolar w(&menu, botons, cn());
        w.Form_Load();
        w.cboUbicacio->setEditText(QStringLiteral("Girona"));
        w.cboInclinacio->setEditText(QStringLiteral("45"));
        w.txtUnitats->setText(QStringLiteral("10"));
        w.txtConsumACS->setText(QStringLiteral("30"));
        w.txtCaptadors->setText(QStringLiteral("2"));
        w.txtSuperficie->setText(QStringLiteral("2"));
        w.txtFactorGuany->setText(QStringLiteral("0,78"));
        w.txtFactorEficiencia->setText(QStringLiteral("4,53"));
        w.txtAcumSolar->setText(QStringLiteral("200"));
        w.cmdAceptar->click();
        ASSERT_EQ(gCalculACSSolar, -1);
        ASSERT_EQ(gACSSolar.Ubicacion, QStringLiteral("Girona"));
    }

    BotonsProva botons;
    QDialog menu;
    ServeiMapa servei{dialogs};
};

// Seen: a solar calculation reopened, the map opened and left by Cancel·lar or
// Escape, then Escape in the window: "Està segur que vol sortir..." though
// nothing had changed (the window redoes its sums after the map). Only a map
// that wrote another location leaves a change to ask about; No keeps it.
TEST_F(MapaACSX, EscapeAsksOnlyWhenTheMapWroteAnotherLocation)
{
    for (const bool desat : {true, false})
        for (const SortidaMapa& s : kSortides) {
            SCOPED_TRACE(std::string(desat ? "a calculation accepted before" : "a new calculation") +
                         ", the map left by " + s.nom);
            senseCalcul();
            if (desat) {
                ASSERT_NO_FATAL_FAILURE(calculAcceptat());
            }
            auto w = std::make_unique<frmACSSolar>(&menu, botons, cn());
            w->Form_Load();
            ASSERT_TRUE(sessio::activar(w.get()));
            const QString abans = w->cboUbicacio->currentText();

            // The map as the program shows it, modal, left once it is active.
            bool mapa = false;
            QTimer espera;
            QObject::connect(&espera, &QTimer::timeout, w.get(), [&] {
                auto* p = dynamic_cast<frmSelecProv*>(QApplication::activeModalWidget());
                if (!p || !p->isActiveWindow() || mapa)
                    return;
                mapa = true;
                espera.stop();
                EXPECT_TRUE(s.deixar(p));
            });
            espera.start(50);
            setDialogService(&servei);
            QPushButton* obrir = w->cmdSelProvincia;
            const auto clic = sessio::clic(sessio::aPantalla(obrir, obrir->rect().center()));
            ASSERT_TRUE(clic);
            ASSERT_TRUE(sessio::esperar([&] { return mapa && !QApplication::activeModalWidget(); },
                                        "the map closed"));
            setDialogService(&dialogs);
            ASSERT_TRUE(sessio::esperar([&] { return QApplication::activeWindow() == w.get(); },
                                        "the window active"));
            const QString ubicacio = s.escrita.isEmpty() ? abans : s.escrita;
            ASSERT_EQ(w->cboUbicacio->currentText(), ubicacio);

            dialogs.clear();
            if (!s.escrita.isEmpty())
                dialogs.answer(MsgResult::No);
            ASSERT_TRUE(sessio::tecla(QStringLiteral("Escape")));
            EXPECT_TRUE(sessio::esperar([&] { return !dialogs.messageTexts().isEmpty() || !w->isVisible(); },
                                        "the question or the window closed"));
            if (s.escrita.isEmpty()) {
                EXPECT_EQ(dialogs.messageTexts(), QStringList{});
                EXPECT_FALSE(w->isVisible());
            } else {
                EXPECT_EQ(dialogs.messageTexts(), QStringList{kPregunta});
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(w->cboUbicacio->currentText(), ubicacio);
            }
            if (w->isVisible())
                w->cmdCancelar->click();
        }
}

} // namespace
} // namespace vorlu::test
