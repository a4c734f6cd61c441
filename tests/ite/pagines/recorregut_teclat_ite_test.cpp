// An ITE job done from the keyboard alone: the hub, every page and sub-page, the
// clients window and the three calculations, walked by Tab, opened and closed by
// Space, switched by Ctrl+PgDown; the focus always in the active window and back
// where it was after every page, window and message box.
#include "calc/solar_heating/gui/frmACSSolar.h"
#include "calc/solar_heating/gui/frmCalefaccio.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/gui/ObridorsCalcul.h"
#include "calc/thermal/MenuCalcul.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP1.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "ite/wizard/gui/frmRiteESP3.h"
#include "ite/wizard/gui/frmRiteESP4.h"
#include "ite/wizard/gui/frmRiteESP5.h"
#include "ite/wizard/gui/frmRiteESP6.h"
#include "masterdata/Cargar.h"
#include "masterdata/gui/frmClientes.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/CertificateHubFixture.h"
#include "tests/support/RecorregutTeclat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace vorlu::test {
namespace {

class RecorregutTeclatITE : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        registrarFrmCalcul();
        registrarFrmGeneradors();
        registrarFrmACSSolar();
        registrarFrmCalefaccio();
        for (int i = 1; i <= 40; ++i)
            addClient(qint16(i), QStringLiteral("Client %1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("11111111H"), QStringLiteral("2"), QStringLiteral("Major"),
                      QStringLiteral("Terrassa"), QStringLiteral("08221"));
    }
    void TearDown() override
    {
        setMenuCalcul({});
        for (const char* f : {"frmGeneradors", "frmACSSolar", "frmCalefaccio"})
            setObridorCalcul(QString::fromLatin1(f), {});
        gGeneradores = {};
        gACSSolar = {};
        gCalefaccion = {};
        WizardWindowTest::TearDown();
    }

    // Tab to the button, then Space on it.
    static void prem(QAbstractButton* boto)
    {
        ASSERT_TRUE(tabFins(boto));
        QTest::keyClick(boto, Qt::Key_Space);
    }

    // The window shown, each of its sub-pages or views (chosen by the options,
    // switched by Ctrl+PgDown) walked by Tab, then the first again; with
    // lectura, each in reading order too (the pages' own orders are checked
    // with the orders given them elsewhere).
    static void recorrer(QWidget* w, const QList<QAbstractButton*>& opcions = {}, bool lectura = true)
    {
        ASSERT_TRUE(activar(w));
        for (qsizetype i = 0; i < qMax<qsizetype>(1, opcions.size()); ++i) {
            if (i > 0) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
                EXPECT_TRUE(opcions.at(i)->isChecked()) << w->objectName().toStdString() << " view " << i + 1;
            }
            EXPECT_TRUE(recorregutAmbTab(w)) << w->objectName().toStdString() << " view " << i + 1;
            if (lectura) {
                EXPECT_TRUE(enOrdreLectura(w)) << " view " << i + 1;
            }
        }
        if (opcions.size() > 1) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
            EXPECT_TRUE(opcions.first()->isChecked()) << w->objectName().toStdString() << " back to the first";
        }
    }

    static QList<QAbstractButton*> subpagines(QWidget* page)
    {
        QList<QAbstractButton*> opcions;
        for (int n = 1;; ++n) {
            auto* b = page->findChild<QAbstractButton*>(QStringLiteral("optPag%1").arg(n));
            if (!b)
                return opcions;
            opcions.append(b);
        }
    }

    // The focus back on the window that stayed open, on the control that opened
    // what closed or the next one a user would press.
    static ::testing::AssertionResult tornaA(QWidget* window, const QList<QWidget*>& on)
    {
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window)
            return ::testing::AssertionFailure()
                   << "the active window is "
                   << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                    : std::string("none"))
                   << ", not " << window->objectName().toStdString();
        if (!on.contains(QApplication::focusWidget()))
            return ::testing::AssertionFailure()
                   << "the focus is on "
                   << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                   : std::string("nothing"));
        return ::testing::AssertionSuccess();
    }

    // Page n opened from the hub by the keyboard; `fer` runs on it while open;
    // the focus comes back to the hub on the page's button or the next.
    template <class Pagina> void pagina(frmRiteES* hub, int n, std::function<void(Pagina*)> fer)
    {
        bool obert = false;
        dialogs.onModal([&obert, fer](QWidget* w) {
            auto* p = dynamic_cast<Pagina*>(w);
            EXPECT_NE(p, nullptr);
            if (p) {
                obert = true;
                recorrer(p, subpagines(p), false);
                fer(p);
            }
            return 0;
        });
        prem(hub->pageButton(n));
        EXPECT_TRUE(obert) << "page " << n;
        QList<QWidget*> on{hub->pageButton(n)};
        if (n < hub->pageCount())
            on.append(hub->pageButton(n + 1));
        on.append(hub->cmdAceptar);
        EXPECT_TRUE(tornaA(hub, on)) << "after page " << n;
    }

    // A calculation window opened from page 2's menu by the keyboard, walked
    // through its views and closed with Cancel·lar.
    template <class W> void calcul(frmCalcul* menu, PageButton* frmCalcul::*boto, QList<QAbstractButton*> (*vistes)(W*))
    {
        dialogs.onModal([vistes](QWidget* w) {
            auto* f = dynamic_cast<W*>(w);
            EXPECT_NE(f, nullptr);
            if (f) {
                const QList<QAbstractButton*> v = vistes(f);
                recorrer(f, v);
                if (!v.isEmpty()) {
                    // Back round to the last view, where the closing buttons stand.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
                    EXPECT_TRUE(v.last()->isChecked());
                }
                prem(f->cmdCancelar);
            }
            return 0;
        });
        prem(menu->*boto);
        EXPECT_TRUE(tornaA(menu, {menu->*boto}));
    }
};

QList<QAbstractButton*> vistesGeneradors(frmGeneradors* f)
{
    return QList<QAbstractButton*>(f->botonsPagina.begin(), f->botonsPagina.end());
}

template <class W> QList<QAbstractButton*> capVista(W*)
{
    return {};
}

TEST_F(RecorregutTeclatITE, AJobThroughEveryWindowByTheKeyboard)
{
    frmRiteES* hub = openHub(accio::Crear, tipus::ITE);
    gTecnico.IdTecnico = 1;
    CargarDatosTecnico(gTecnico.IdTecnico);
    ASSERT_TRUE(activar(hub));
    EXPECT_TRUE(recorregutAmbTab(hub));

    pagina<frmRiteESP1>(hub, 1, [this](frmRiteESP1* p) {
        // The clients window with its forty clients, from the page's "+".
        dialogs.onModal([](QWidget* w) {
            auto* clients = dynamic_cast<frmClientes*>(w);
            EXPECT_NE(clients, nullptr);
            if (clients) {
                recorrer(clients);
                prem(clients->cmdCancelar);
            }
            return 0;
        });
        prem(p->cmdAddTitular);
        EXPECT_TRUE(tornaA(p, {p->cmdAddTitular}));
        choosePrimerClient(p);
        prem(p->cmdAceptar);
    });

    pagina<frmRiteESP2>(hub, 2, [this](frmRiteESP2* p) {
        dialogs.onModal([this](QWidget* w) {
            auto* menu = dynamic_cast<frmCalcul*>(w);
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return 0;
            recorrer(menu);
            calcul<frmGeneradors>(menu, &frmCalcul::cmd1, &vistesGeneradors);
            calcul<frmACSSolar>(menu, &frmCalcul::cmd2, &capVista<frmACSSolar>);
            calcul<frmCalefaccio>(menu, &frmCalcul::cmd3, &capVista<frmCalefaccio>);
            prem(menu->cmdAceptar);
            return 0;
        });
        prem(p->cmdCalcul);
        EXPECT_TRUE(tornaA(p, {p->cmdCalcul}));
        p->chk11->setChecked(true);
        p->chkGenCaptador->setChecked(true);
        p->txtIdentificacio[0]->setText(QStringLiteral("Caldera Vaillant"));
        prem(p->cmdAceptar);
    });

    pagina<frmRiteESP3>(hub, 3, [](frmRiteESP3* p) {
        p->chkAcs->setChecked(true);
        p->txtMarcaCaptador->setText(QStringLiteral("Termicol"));
        p->txtModelCaptador->setText(QStringLiteral("T20US"));
        p->txtSuperficieObertura->setText(QStringLiteral("1,87"));
        p->txtPotEquivalent->setText(QStringLiteral("1,31"));
        p->txtNumCaptadors->setText(QStringLiteral("4"));
        prem(p->cmdAceptar);
    });

    // The company's CIF is wrong: the page asks, Sí accepts it and the page closes.
    pagina<frmRiteESP4>(hub, 4, [this](frmRiteESP4* p) {
        p->txtNombre1->setText(QStringLiteral("Instal·lacions Vall"));
        p->txtCPostal1->setText(QStringLiteral("08221"));
        p->txtDni->setText(QStringLiteral("B12345678"));
        p->txtNifTecnico->setText(QStringLiteral("12345678Z"));
        dialogs.clear();
        dialogs.answer(MsgResult::Yes);
        prem(p->cmdAceptar);
        EXPECT_TRUE(dialogs.messageTexts().join(u'\n').contains(QStringLiteral("no és correcte, vol continuar?")))
            << dialogs.messageTexts().join(u'\n').toStdString();
    });
    EXPECT_EQ(pageColour(hub, 4), QStringLiteral("G"));

    pagina<frmRiteESP5>(hub, 5, [](frmRiteESP5* p) {
        p->txtProva.at(0)->setText(QStringLiteral("01/02/2024"));
        prem(p->cmdAceptar);
    });
    pagina<frmRiteESP6>(hub, 6, [](frmRiteESP6* p) {
        p->txtObs->setPlainText(QStringLiteral("Cap"));
        prem(p->cmdAceptar);
    });

    // Every page open to the keyboard now.
    EXPECT_TRUE(recorregutAmbTab(hub));
}

} // namespace
} // namespace vorlu::test
