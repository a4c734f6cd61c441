// The air-conditioning load window: its controls follow the model and the model
// follows the user; page buttons; Acceptar and Cancel·lar with their colours; a
// load stopped at the location table; and the whole road from ITE page 2.
#include "calc/thermal/Calcul.h"
#include "calc/thermal/gui/EnllacGeneradors.h"
#include "calc/thermal/gui/frmCalcul.h"
#include "calc/thermal/gui/frmGeneradors.h"
#include "calc/thermal/gui/frmSelecProv.h"
#include "calc/thermal/gui/SeccionsGeneradors.h"
#include "calc/thermal/MenuCalcul.h"
#include "calc/thermal/ModelGeneradors.h"
#include "calc/thermal/NumerosGeneradors.h"
#include "calc/thermal_store/Generadores.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/store/Registros.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "ite/wizard/gui/frmRiteESP2.h"
#include "platform/vb/VbColor.h"
#include "tests/ite/wizard/WizardWindowFixture.h"
#include "tests/support/CadenaFocus.h"
#include "tests/support/RecorregutTeclat.h"
#include "widgets/CaixaNumero.h"
#include "widgets/FiltreTecles.h"
#include "widgets/hub/HubWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QLayout>
#include <QRadioButton>
#include <QTest>

namespace vorlu::test {
namespace {

using namespace calc::camp;

constexpr qint64 kVerd = 8454016;    // light green
constexpr qint64 kCara = 0x8000000F; // button face

// The menu's buttons as a calculation window sees them.
struct BotonsFalsos final : BotonsCalcul
{
    qint64 colorBoto(BotoCalcul) const override { return colour; }
    void setColorBoto(BotoCalcul, qint64 c) override { colour = c; }
    qint64 colour = 8421631;
};

class GeneradorsWindow : public WizardWindowTest
{
protected:
    void SetUp() override
    {
        WizardWindowTest::SetUp();
        gGeneradores = {};
        gCalculGeneradores = 0;
        gTipoAccion = accio::Crear;
    }
    void TearDown() override
    {
        setMenuCalcul({});
        for (const char* name : {"frmGeneradors", "frmMmax"})
            setObridorCalcul(QString::fromLatin1(name), {});
        WizardWindowTest::TearDown();
    }

    std::unique_ptr<frmGeneradors> obre()
    {
        auto w = std::make_unique<frmGeneradors>(nullptr, botons, gConexion);
        w->Form_Load();
        w->show();
        return w;
    }

    template <class W = QLineEdit> W* control(frmGeneradors& w, const char* nom)
    {
        W* c = w.findChild<W*>(QString::fromUtf8(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }

    // The user enters the box (its text selected) and types.
    void escriu(QLineEdit* e, const QString& text)
    {
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(e, &entra);
        QCoreApplication::processEvents(); // the selection comes just after the focus
        for (const QChar c : text) {
            QKeyEvent prem(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e, &prem);
            QKeyEvent deixa(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(e, &deixa);
        }
    }

    BotonsFalsos botons;
};

TEST_F(GeneradorsWindow, TypingAnAreaUpdatesItsRowPageAndGrandTotal)
{
    auto w = obre();
    // A letter is dropped by the decimal filter; the area's text goes to the model.
    escriu(control(*w, "txtRSSupF_1"), QStringLiteral("2a,5"));
    EXPECT_EQ(control(*w, "txtRSSupF_1")->text(), QStringLiteral("2,5"));
    EXPECT_EQ(w->model().text(txtRSSupF + 1), QStringLiteral("2,5"));
    escriu(control(*w, "txtRSRadF_1"), QStringLiteral("100"));
    escriu(control(*w, "txtRSFactorF_1"), QStringLiteral("0,94"));
    // 2,5 × 100 × 0,94 = 235; with its 4 % the effective total is 244,40.
    EXPECT_EQ(control(*w, "txtRSKcalF_1")->text(), QStringLiteral("235,00"));
    EXPECT_EQ(control(*w, "txtTotRS")->text(), QStringLiteral("235,00"));
    EXPECT_EQ(control(*w, "txtTotCI")->text(), QStringLiteral("235,00"));
    EXPECT_EQ(control(*w, "txtTotGeneradors")->text(), QStringLiteral("244,40"));
    // Computed fields are locked and light yellow.
    QLineEdit* total = control(*w, "txtTotRS");
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_EQ(total->palette().color(QPalette::Base), vb::color(12648447));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(GeneradorsWindow, ActivityChosenOnInternalHeatFollowsOnLatentHeat)
{
    auto w = obre();
    auto* intern = control<QComboBox>(*w, "cboCIPer_2");
    const int item = intern->findText(QStringLiteral("Persona que camina"));
    ASSERT_GE(item, 0);
    intern->setCurrentIndex(item);
    Q_EMIT intern->activated(item);
    EXPECT_EQ(w->model().text(cboCIPer + 2), QStringLiteral("Persona que camina"));
    EXPECT_EQ(control<QComboBox>(*w, "cboCLPer_2")->currentText(), QStringLiteral("Persona que camina"));
    escriu(control(*w, "txtPersones"), QStringLiteral("6"));
    escriu(control(*w, "txtCIPersones_2"), QStringLiteral("3"));
    EXPECT_EQ(control(*w, "txtCLPersones_2")->text(), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

TEST_F(GeneradorsWindow, PageButtonsChangeOnlyWhatShows)
{
    auto w = obre();
    escriu(control(*w, "txtRSSupF_0"), QStringLiteral("4"));
    std::vector<QString> abans;
    for (int k = 0; k < w->model().campCount(); ++k)
        abans.push_back(w->model().text(k));
    const char* pagines[] = {"frmRSolar", "frmRTransmisio", "frmTransmisio", "frmCIntern", "frmCLatent"};
    const char* botons[] = {"optRSolar", "optRTransmisio", "optTransmisio", "optCIntern", "optCLatent"};
    for (int k : {3, 1, 4, 2, 0}) {
        SCOPED_TRACE(k);
        control<QPushButton>(*w, botons[k])->click();
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(control<QGroupBox>(*w, pagines[j])->isVisible(), j == k);
            EXPECT_EQ(w->ShapeOmbra[size_t(j)]->isVisible(), j == k);
        }
        EXPECT_EQ(w->cmdAceptar->isVisible(), k == 4);
        EXPECT_EQ(w->cmdCancelar->isVisible(), k == 4);
        EXPECT_EQ(control(*w, "txtTotGeneradors")->isVisible(), k == 4);
    }
    for (int k = 0; k < w->model().campCount(); ++k)
        EXPECT_EQ(w->model().text(k), abans[size_t(k)]) << w->model().camp(k).nom.toStdString();
    EXPECT_EQ(control(*w, "txtRSSupF_0")->text(), QStringLiteral("4"));
}

TEST_F(GeneradorsWindow, AcceptarAndCancelarColourTheMenuButton)
{
    // Acceptar: the record from the fields, the flag set, green.
    auto w = obre();
    escriu(control(*w, "txtSuperficie"), QStringLiteral("80"));
    w->mostraPagina(4);
    w->cmdAceptar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gCalculGeneradores, -1);
    EXPECT_EQ(gGeneradores.Superficie, 80);
    EXPECT_EQ(botons.colour, kVerd);

    // Cancel·lar after it: the record kept, green again.
    w = obre();
    escriu(control(*w, "txtSuperficie"), QStringLiteral("95"));
    w->cmdCancelar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gGeneradores.Superficie, 80);
    EXPECT_EQ(botons.colour, kVerd);

    // Cancel·lar on a new certificate without a calculation: button face.
    gCalculGeneradores = 0;
    botons.colour = 8421631;
    w = obre();
    w->cmdCancelar->click();
    EXPECT_EQ(botons.colour, kCara);
    EXPECT_EQ(gCalculGeneradores, 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Each air-quality class shows its whole description beside its list: the text
// as written, held by the label's rectangle in the label's own font (wrapped on
// words where the label wraps), and no other control of the strip over it.
TEST_F(GeneradorsWindow, EachAirQualityDescriptionShowsWhole)
{
    const struct
    {
        const char* classe;
        const char* descripcio;
    } casos[] = {
        {"IDA 1", "(aire d'òptima qualitat): hospitals, clíniques, laboratoris i guarderies"},
        {"IDA 2", "(aire de bona qualitat): oficines, residencies (locals comuns d'hotels i similars, residencies "
                  "d'avis y d'estudiants), sales de lectura, museus, sales de tribunals, aules d'ensenyament i "
                  "assimilables y piscines"},
        {"IDA 3", "(aire de qualitat mitja): edificis comercials, cines, teatres, salons d'actes, habitacions "
                  "d'hotels i similars, restaurants, cafeteries, bars, sales de festa, gimnassos, locals per a "
                  "l'esport (excepte piscines) i sales d'ordinadors"},
        {"IDA 4", "(aire de qualitat baixa)"},
    };
    auto w = obre();
    auto* llista = control<QComboBox>(*w, "cboIDA");
    auto* etiqueta = control<QLabel>(*w, "lblIDA");
    ASSERT_TRUE(llista && etiqueta);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.classe);
        const int item = llista->findText(QString::fromUtf8(c.classe));
        ASSERT_GE(item, 0);
        llista->setCurrentIndex(item);
        Q_EMIT llista->activated(item);
        QCoreApplication::processEvents();
        const QString text = QString::fromUtf8(c.descripcio);
        EXPECT_EQ(etiqueta->text(), text);

        const QRect lloc = etiqueta->contentsRect();
        const QFontMetrics fm(etiqueta->font());
        const int flags = int(etiqueta->alignment()) | (etiqueta->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect necessari = fm.boundingRect(QRect(0, 0, lloc.width(), 10000), flags, text);
        EXPECT_LE(necessari.width(), lloc.width());
        EXPECT_LE(necessari.height(), lloc.height());
        // Whole inside the strip, and no other control of it over the label.
        QWidget* franja = etiqueta->parentWidget();
        EXPECT_TRUE(franja->contentsRect().contains(etiqueta->geometry()));
        for (QWidget* altre : franja->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* buida = qobject_cast<QLabel*>(altre);
            if (altre == etiqueta || !altre->isVisible() || (buida && buida->text().isEmpty()))
                continue;
            EXPECT_FALSE(altre->geometry().intersects(etiqueta->geometry())) << altre->objectName().toStdString();
        }
    }
}

// The window's shown controls: whether each lies whole in its parent, and the
// pairs of sibling controls that overlap.
struct Vista
{
    QList<const QWidget*> dins;
    QList<QPair<const QWidget*, const QWidget*>> solapats;
};

Vista vista(const QWidget* finestra)
{
    Vista v;
    const QList<const QWidget*> tots = finestra->findChildren<const QWidget*>();
    for (const QWidget* w : tots) {
        if (w->isWindow() || !w->isVisible())
            continue;
        if (w->parentWidget()->rect().contains(w->geometry()))
            v.dins << w;
        for (const QWidget* altre : tots)
            if (altre != w && altre->parentWidget() == w->parentWidget() && altre->isVisible() &&
                !altre->isWindow() && altre->geometry().intersects(w->geometry()))
                v.solapats.append(qMakePair(w, altre));
    }
    return v;
}

// Where a window has 654 pixels of height (1920 x 1080 at 150 % under a
// 32-pixel panel) every page shows whole: made as short as its layout allows on
// its first page, as it opens, every control whole in its parent at the full
// height still is on each page, and no two controls overlap that did not.
TEST_F(GeneradorsWindow, MadeShorterEveryPageShowsEveryControlWhole)
{
    auto w = obre();
    QCoreApplication::processEvents();
    const int alcada = w->height();
    const int minim = w->layout()->totalMinimumSize().height();
    EXPECT_LE(minim, 654);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        w->setFixedHeight(alcada);
        w->mostraPagina(k);
        QCoreApplication::processEvents();
        const Vista sencera = vista(w.get());
        w->mostraPagina(0);
        w->setFixedHeight(minim);
        QCoreApplication::processEvents();
        w->mostraPagina(k);
        QCoreApplication::processEvents();
        const Vista curta = vista(w.get());
        for (const QWidget* c : sencera.dins)
            EXPECT_TRUE(curta.dins.contains(c)) << c->objectName().toStdString();
        for (const auto& [a, b] : curta.solapats)
            EXPECT_TRUE(sencera.solapats.contains(qMakePair(a, b)))
                << a->objectName().toStdString() << " over " << b->objectName().toStdString();
        EXPECT_GT(sencera.dins.size(), 40);
    }
}

// A refused area: its box marked, its row and the totals empty, no box while
// typing; Acceptar names it and copies nothing; mended, the value goes whole.
TEST_F(GeneradorsWindow, ARefusedNumberIsNamedAtAcceptarAndNothingIsCopied)
{
    auto w = obre();
    gGeneradores.Superficie = 12; // after the load, which resets the record
    escriu(control(*w, "txtRSSupF_1"), QStringLiteral("2"));
    escriu(control(*w, "txtRSRadF_1"), QStringLiteral("100"));
    escriu(control(*w, "txtRSFactorF_1"), QStringLiteral("1"));
    escriu(control(*w, "txtRSSupC"), QStringLiteral("1"));
    ASSERT_EQ(control(*w, "txtTotGeneradors")->text(), QStringLiteral("689,52"));
    QLineEdit* area = control(*w, "txtRSSupF_1");
    const QColor cara = area->palette().color(QPalette::Base);
    for (const char* text : {"1.5", "-5", "1,2,3"}) {
        SCOPED_TRACE(text);
        area->setText(QString());
        escriu(area, QString::fromUtf8(text));
        EXPECT_EQ(area->text(), QString::fromUtf8(text));
        EXPECT_NE(area->palette().color(QPalette::Base), cara);
        EXPECT_EQ(control(*w, "txtRSKcalF_1")->text(), QString());
        EXPECT_EQ(control(*w, "txtTotRS")->text(), QString());
        EXPECT_EQ(control(*w, "txtTotGeneradors")->text(), QString());
        // The skylight's row does not depend on it.
        EXPECT_EQ(control(*w, "txtRSKcalC")->text(), QStringLiteral("463,00"));
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    }
    escriu(control(*w, "txtSuperficie"), QStringLiteral("80"));
    w->mostraPagina(4);
    w->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("«Sup. M² (Finestres S)» no té un número vàlid: escrigui'l "
                                                         "amb coma decimal, sense lletres ni exponent (per exemple "
                                                         "1.234,5)."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gCalculGeneradores, 0);
    EXPECT_EQ(gGeneradores.Superficie, 12);

    // Mended: the results again, and Acceptar copies the figures exactly.
    area->setText(QString());
    escriu(area, QStringLiteral("2,125"));
    EXPECT_EQ(area->text(), QStringLiteral("2,125"));
    // The new surface looked the radiation up again (none here): typed anew.
    escriu(control(*w, "txtRSRadF_1"), QStringLiteral("100"));
    EXPECT_EQ(area->palette().color(QPalette::Base), cara);
    EXPECT_EQ(control(*w, "txtRSKcalF_1")->text(), QStringLiteral("212,50"));
    w->cmdAceptar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gCalculGeneradores, -1);
    EXPECT_EQ(gGeneradores.Superficie, 80);
    EXPECT_EQ(gGeneradores.RSSupV[1], 2.125);
}

// The boxes whose record member is a 16-bit whole number: a value beyond it is
// marked, named at Acceptar, and nothing reaches the record; no overflow box.
TEST_F(GeneradorsWindow, SixteenBitBoxesRefuseWhatTheirMemberCannotHold)
{
    gTipoAccion = accio::Modificar;
    gGeneradores.Ubicacion = QStringLiteral("Barcelona");
    gGeneradores.Mes = QStringLiteral("Juliol");
    gGeneradores.HoraSolar = 15;
    gGeneradores.Personas = 30000; // above what the groups' boxes show while typed
    gGeneradores.CICantidad = {2, 3, 0, 0};
    gGeneradores.CLCantidad = {2, 3, 0, 0};
    gCalculGeneradores = -1;
    auto w = obre();
    const CalculoGeneradores abans = gGeneradores;
    struct Caixa
    {
        const char* nom;
        const char* etiqueta;
    };
    const Caixa caixes[] = {
        {"txtPersones", "Persones"},
        {"txtCIPersones_0", "Quantitat (Calor Intern, persones 1)"},
        {"txtCIPersones_1", "Quantitat (Calor Intern, persones 2)"},
        {"txtCIPersones_2", "Quantitat (Calor Intern, persones 3)"},
        {"txtCIPersones_3", "Quantitat (Calor Intern, persones 4)"},
        {"txtCLPersones_0", "Quantitat (Calor Latent, persones 1)"},
        {"txtCLPersones_3", "Quantitat (Calor Latent, persones 4)"},
    };
    for (const Caixa& c : caixes) {
        QLineEdit* e = QLatin1String(c.nom).startsWith(QLatin1String("cbo"))
                           ? control<QComboBox>(*w, c.nom)->lineEdit()
                           : control(*w, c.nom);
        const QString text = e->text();
        for (const char* valor : {"32.768", "99999"}) {
            SCOPED_TRACE(std::string(c.nom) + " " + valor);
            dialogs.clear();
            e->selectAll();
            escriu(e, QString::fromUtf8(valor));
            ASSERT_EQ(e->text(), QString::fromUtf8(valor));
            EXPECT_TRUE(caixaRefusada(e));
            w->mostraPagina(4);
            w->cmdAceptar->click();
            ASSERT_EQ(dialogs.messages().size(), 1) << dialogs.messageTexts().join(" | ").toStdString();
            EXPECT_EQ(dialogs.lastMessage().text,
                      QStringLiteral("«%1» ha de ser un número entre 0 i 32.767.").arg(QString::fromUtf8(c.etiqueta)));
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(gGeneradores, abans);
            EXPECT_EQ(gCalculGeneradores, -1);
        }
        e->selectAll();
        escriu(e, text);
    }
    // 32.767 fits: Acceptar takes it as shown.
    dialogs.clear();
    QLineEdit* persones = control(*w, "txtPersones");
    persones->selectAll();
    escriu(persones, QStringLiteral("32.767"));
    w->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gGeneradores.Personas, 32767);
}

// Every box typed as a whole number: "2.5", "2,5" or "abc" typed into it never
// reads as 25; a refusal asks for a whole number (or a value of its list),
// never for a decimal comma, and copies nothing. The value typed again is taken.
TEST_F(GeneradorsWindow, TheWholeNumberBoxesAskForAWholeNumber)
{
    gTipoAccion = accio::Modificar;
    gGeneradores.Ubicacion = QStringLiteral("Barcelona");
    gGeneradores.Mes = QStringLiteral("Juliol");
    gGeneradores.HoraSolar = 15;
    gGeneradores.Personas = 6;
    gGeneradores.CICantidad = {2, 3, 0, 0};
    gGeneradores.CLCantidad = {2, 3, 0, 0};
    gCalculGeneradores = -1;
    auto w = obre();
    const CalculoGeneradores abans = gGeneradores;
    const char* caixes[] = {"cboTExterior",    "cboTInterior",    "cboHRInt",        "cboHSolar",
                            "txtHRExt",        "txtPersones",     "txtCIPersones_0", "txtCIPersones_1",
                            "txtCIPersones_2", "txtCIPersones_3", "txtCLPersones_0", "txtCLPersones_1",
                            "txtCLPersones_2", "txtCLPersones_3"};
    for (const char* nom : caixes) {
        QLineEdit* e = QLatin1String(nom).startsWith(QLatin1String("cbo")) ? control<QComboBox>(*w, nom)->lineEdit()
                                                                           : control(*w, nom);
        const QString text = e->text();
        for (const char* typed : {"2.5", "2,5", "abc"}) {
            SCOPED_TRACE(std::string(nom) + " " + typed);
            dialogs.clear();
            e->clear(); // an emptied box may become 0 at once
            e->selectAll();
            escriu(e, QString::fromUtf8(typed));
            EXPECT_NE(e->text(), QStringLiteral("25"));
            w->mostraPagina(4);
            w->cmdAceptar->click();
            if (!dialogs.messages().isEmpty()) {
                const QString m = dialogs.lastMessage().text;
                EXPECT_FALSE(m.contains(QStringLiteral("coma decimal"))) << m.toStdString();
                EXPECT_TRUE(m.contains(QStringLiteral("número enter")) ||
                            m.contains(QStringLiteral("valors de la llista")))
                    << m.toStdString();
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(gGeneradores, abans);
            } else {
                // Nothing typed passed ("abc"): the box's empty value.
                EXPECT_STREQ(typed, "abc");
                ASSERT_FALSE(w->isVisible());
                // Back to the record the next cases compare with.
                gGeneradores = abans;
                gCalculGeneradores = -1;
                w = obre();
                e = QLatin1String(nom).startsWith(QLatin1String("cbo")) ? control<QComboBox>(*w, nom)->lineEdit()
                                                                        : control(*w, nom);
            }
        }
        e->clear();
        e->selectAll();
        escriu(e, text);
        ASSERT_EQ(e->text(), text);
    }
    // Every box typed again as it was: taken as shown.
    dialogs.clear();
    w->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gGeneradores.Personas, 6);
    EXPECT_EQ(gGeneradores.CICantidad[1], 3);
    EXPECT_EQ(gGeneradores.HoraSolar, 15);
}

// The model refuses what the box refuses: each typed-number input is judged as
// whole or decimal by the key filter its box carries, and a refusal names it
// with the sentence for what that filter lets the user type.
TEST_F(GeneradorsWindow, EachInputIsJudgedByWhatItsBoxLetsType)
{
    auto w = obre();
    int enteres = 0;
    for (const calc::EntradaNumero& n : calc::entradesNumero()) {
        const calc::Camp& camp = w->model().camp(n.id);
        const QString nom = camp.index < 0 ? camp.nom : camp.nom + QLatin1Char('_') + QString::number(camp.index);
        SCOPED_TRACE(nom.toStdString());
        QLineEdit* e = w->findChild<QLineEdit*>(nom);
        if (!e)
            e = control<QComboBox>(*w, nom.toUtf8().constData())->lineEdit();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(teclesDelCamp(e), n.tecles);
        EXPECT_EQ(calc::textRefusat(n, QStringLiteral("2,5")), n.tecles == vb::Tecles::Enteres || !n.valors.isEmpty());
        e->setText(QStringLiteral("2.5"));
        EXPECT_TRUE(missatgeCaixaRefusada(e).contains(n.tecles == vb::Tecles::Enteres ? QStringLiteral("número enter")
                                                                                      : QStringLiteral("coma decimal")))
            << missatgeCaixaRefusada(e).toStdString();
        enteres += n.tecles == vb::Tecles::Enteres;
    }
    // Hour, the two dry-bulb temperatures, the two humidities, people and the
    // eight groups' people.
    EXPECT_EQ(enteres, 14);
}

// The solar hour takes only the hours of its list, typed or pasted; empty is no
// solar hour. Off the list: marked, every result empty, named at Acceptar.
TEST_F(GeneradorsWindow, ASolarHourOffTheListIsRefusedByName)
{
    const QString motiu = QStringLiteral("«Hora Solar» ha de ser un dels valors de la llista: 12, 13, 14, 15 o 16.");
    struct Cas
    {
        const char* text;
        bool enganxat; // pasted: no key filter
        bool refusada;
        qint16 desada;
    };
    const Cas casos[] = {
        {"11", false, true, 15},   {"17", false, true, 15},    {"25", false, true, 15},
        {"32767", false, true, 15}, {"2,5", true, true, 15},   {"12", false, false, 12},
        {"13", false, false, 13},  {"14", false, false, 14},   {"15", false, false, 15},
        {"16", false, false, 16},  {"", false, false, 0},
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.text);
        gTipoAccion = accio::Modificar;
        gGeneradores = {};
        gGeneradores.Ubicacion = QStringLiteral("Barcelona");
        gGeneradores.Mes = QStringLiteral("Juliol");
        gGeneradores.HoraSolar = 15;
        gCalculGeneradores = -1;
        auto w = obre();
        dialogs.clear();
        QLineEdit* hora = control<QComboBox>(*w, "cboHSolar")->lineEdit();
        ASSERT_EQ(hora->text(), QStringLiteral("15"));
        ASSERT_FALSE(control(*w, "txtTotGeneradors")->text().isEmpty());
        const QString text = QString::fromUtf8(c.text);
        hora->selectAll();
        if (c.enganxat) {
            QGuiApplication::clipboard()->setText(text);
            hora->paste();
        } else if (text.isEmpty()) {
            QKeyEvent esborra(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(hora, &esborra);
        } else {
            escriu(hora, text);
        }
        ASSERT_EQ(hora->text(), text);
        EXPECT_EQ(caixaRefusada(hora), c.refusada);
        EXPECT_EQ(control(*w, "txtTotGeneradors")->text().isEmpty(), c.refusada);
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
        w->mostraPagina(4);
        w->cmdAceptar->click();
        if (c.refusada) {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text, motiu);
            EXPECT_TRUE(w->isVisible());
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
            EXPECT_FALSE(w->isVisible());
        }
        EXPECT_EQ(gGeneradores.HoraSolar, c.desada);
    }
}

// Numbers stored below 1E-4 or from 1E15 up come back as plain digits: the
// boxes are not marked and Acceptar stores the same values again.
TEST_F(GeneradorsWindow, TinyAndHugeStoredNumbersReopenUnmarked)
{
    gTipoAccion = accio::Modificar;
    gGeneradores.Ubicacion = QStringLiteral("Barcelona");
    gGeneradores.Mes = QStringLiteral("Juliol");
    gGeneradores.HoraSolar = 15;
    gGeneradores.Superficie = 0.00001;
    gGeneradores.Volumen = 1e15;
    gGeneradores.RSSupV[1] = 0.000025;
    gGeneradores.TSup[0] = 1e15;
    gCalculGeneradores = -1;
    auto w = obre();
    const struct
    {
        const char* nom;
        const char* text;
    } caixes[] = {{"txtSuperficie", "0,00001"},
                  {"txtVolumen", "1000000000000000"},
                  {"txtRSSupF_1", "0,000025"},
                  {"txtTRSup_0", "1000000000000000"}};
    for (const auto& c : caixes) {
        QLineEdit* e = control(*w, c.nom);
        EXPECT_EQ(e->text(), QString::fromUtf8(c.text)) << c.nom;
        EXPECT_FALSE(caixaRefusada(e)) << c.nom;
    }
    gGeneradores = {};
    w->mostraPagina(4);
    w->cmdAceptar->click();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(gGeneradores.Superficie, 0.00001);
    EXPECT_EQ(gGeneradores.Volumen, 1e15);
    EXPECT_EQ(gGeneradores.RSSupV[1], 0.000025);
    EXPECT_EQ(gGeneradores.TSup[0], 1e15);
}

// The location table gone: the load's box, and Acceptar cannot put the design
// zeros over the stored calculation.
TEST_F(GeneradorsWindow, LocationTableFaultLeavesAcceptarUnavailable)
{
    gGeneradores.Superficie = 120;
    gCalculGeneradores = -1;
    gTipoAccion = accio::Modificar;
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("ALTER TABLE Ubicaciones RENAME TO Aparcada")));
    auto w = obre();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("Funciones - Generadors_Load"));
    EXPECT_EQ(control(*w, "txtSuperficie")->text(), QStringLiteral("0"));
    w->mostraPagina(4);
    EXPECT_FALSE(w->cmdAceptar->isEnabled());
    w->cmdAceptar_Click();
    EXPECT_EQ(gGeneradores.Superficie, 120);
    w->cmdCancelar->click();
    EXPECT_EQ(botons.colour, kVerd);
}

// The location button: the map's choice goes into the location box and the
// location's lookups run; a cancelled map still reruns them.
TEST_F(GeneradorsWindow, LocationButtonOpensTheMapAndTakesItsChoice)
{
    gCalculAbierto = 1;
    auto w = obre();
    QString tria;
    dialogs.onModal([&tria](QWidget* f) {
        auto* mapa = dynamic_cast<frmSelecProv*>(f);
        EXPECT_NE(mapa, nullptr);
        if (!mapa)
            return 0;
        for (int i = 0; i < mapa->Label1.size(); ++i)
            if (mapa->Label1[i]->text() == QStringLiteral("Girona")) {
                mapa->Label1_Click(i);
                tria = mapa->Label1[i]->text();
            }
        mapa->cmdAceptar_Click();
        return 1;
    });
    w->cmdSelProvincia->click();
    ASSERT_EQ(tria, QStringLiteral("Girona"));
    EXPECT_EQ(w->model().text(cboUbicacio), QStringLiteral("Girona"));
    EXPECT_EQ(control<QComboBox>(*w, "cboUbicacio")->currentText(), QStringLiteral("Girona"));
    EXPECT_NE(w->model().mIdUbicacion, 0);
    const QString exterior = w->model().text(cboTExterior);

    // Cancelled: the box keeps Girona and its lookups run again.
    w->model().setText(cboTExterior, QStringLiteral("0"));
    dialogs.onModal([](QWidget* f) {
        static_cast<frmSelecProv*>(f)->cmdCancelar_Click();
        return 0;
    });
    w->cmdSelProvincia->click();
    EXPECT_EQ(w->model().text(cboUbicacio), QStringLiteral("Girona"));
    EXPECT_EQ(w->model().text(cboTExterior), exterior);
}

// A location whose climate row is gone: one message under the general data,
// no box from the lookups, the effective total shown empty, and Acceptar
// refuses with the message, leaving the stored calculation as it was.
TEST_F(GeneradorsWindow, MissingClimateShowsOneMessageAndAcceptarRefuses)
{
    gGeneradores.Superficie = 120;
    gCalculGeneradores = -1;
    gTipoAccion = accio::Modificar;
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral("DELETE FROM Temperaturas WHERE IdUbicacion = 65")));
    auto w = obre();
    EXPECT_EQ(w->lblDadesQueFalten->text(), QString());
    escriu(control(*w, "txtRSSupF_1"), QStringLiteral("2"));
    escriu(control(*w, "txtRSRadF_1"), QStringLiteral("100"));
    escriu(control(*w, "txtRSFactorF_1"), QStringLiteral("1"));
    ASSERT_EQ(control(*w, "txtTotGeneradors")->text(), QStringLiteral("208,00"));

    auto* ubicacio = control<QComboBox>(*w, "cboUbicacio");
    const auto tria = [&](const QString& nom) {
        const int item = ubicacio->findText(nom);
        ASSERT_GE(item, 0) << nom.toStdString();
        ubicacio->setCurrentIndex(item);
        Q_EMIT ubicacio->activated(item);
    };
    tria(QStringLiteral("Setubal"));
    const QString missatge = QStringLiteral("No hi ha dades climàtiques de la ubicació «Setubal».");
    EXPECT_EQ(w->lblDadesQueFalten->text(), missatge);
    EXPECT_TRUE(w->lblDadesQueFalten->isVisible());
    EXPECT_EQ(control(*w, "txtTotGeneradors")->text(), QString());
    EXPECT_EQ(control(*w, "txtTotGeneradorsKw")->text(), QString());
    // A change elsewhere keeps the total empty.
    escriu(control(*w, "txtRSSupF_1"), QStringLiteral("3"));
    EXPECT_EQ(control(*w, "txtTotGeneradors")->text(), QString());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();

    w->mostraPagina(4);
    w->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, missatge);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gGeneradores.Superficie, 120);
    EXPECT_EQ(gGeneradores.Ubicacion, QString());
    EXPECT_EQ(gCalculGeneradores, -1);

    // A location with its data: the message goes, the total comes back, Acceptar closes.
    dialogs.clear();
    tria(QStringLiteral("Lisboa"));
    EXPECT_EQ(w->lblDadesQueFalten->text(), QString());
    EXPECT_NE(control(*w, "txtTotGeneradors")->text(), QString());
    EXPECT_EQ(control(*w, "txtTotGeneradors")->text(), w->model().text(txtTotGeneradors));
    w->cmdAceptar->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(gGeneradores.Ubicacion, QStringLiteral("Lisboa"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();
}

// A stored Barcelona calculation, then Lleida without its climate row: every box
// that stands on the climate shows empty, the others keep their figures; the one
// message, and Acceptar refuses with it, the record unchanged.
TEST_F(GeneradorsWindow, MissingClimateEmptiesEveryBoxThatStandsOnIt)
{
    gTipoAccion = accio::Modificar;
    gGeneradores.Ubicacion = QStringLiteral("Barcelona");
    gGeneradores.Mes = QStringLiteral("Juliol");
    gGeneradores.HoraSolar = 15;
    gGeneradores.Verano = -1;
    gGeneradores.TempInterior = 24;
    gGeneradores.HRInterior = 50;
    gGeneradores.Personas = 6;
    gGeneradores.Caudal = 45;
    gGeneradores.RSSupV[1] = 6;
    gGeneradores.RSRadV[1] = 100;
    gGeneradores.RSFactorV[1] = 1;
    gGeneradores.RTDPared[1] = 300;
    gGeneradores.RTSupPa[1] = 20;
    gGeneradores.RTDTecho = 200;
    gGeneradores.RTSupTecho = 60;
    gGeneradores.RTSolTecho = -1;
    gGeneradores.TT[4] = QStringLiteral("Terra sobre terra");
    gGeneradores.TSup[4] = 60;
    gGeneradores.CIActividad[0] = QStringLiteral("Oficinista amb activitat moderada");
    gGeneradores.CICantidad[0] = 6;
    gGeneradores.CLActividad[0] = QStringLiteral("Oficinista amb activitat moderada");
    gGeneradores.CLCantidad[0] = 6;
    gGeneradores.CILucesW = 600;
    gCalculGeneradores = -1;
    ASSERT_TRUE(gConexion.executeNative(QStringLiteral(
        "DELETE FROM Temperaturas WHERE IdUbicacion = (SELECT Id FROM Ubicaciones WHERE Ubicacion = 'Lleida')")));
    auto w = obre();
    const char* const buits[] = {
        "cboTExterior",  "txtHRExt",      "txtGRKExt",     "txtBSDif",         "txtHRDif",     "txtGRKDif",
        "txtRTDTEPa_1",  "txtRTUPa_1",    "txtRTKcalPa_1", "txtRTDTEPa_0",     "txtRTUPa_6",   "txtRTDTEPo_1",
        "txtRTUPo_1",    "txtRTDTES",     "txtRTUS",       "txtRTKcalS",       "txtTotRT",     "txtTRGu_4",
        "txtTRU_4",      "txtTRKcal_4",   "txtTotT",       "txtCIKcalAI",      "txtCIKcalAV",  "txtTotCI",
        "txtFSCI",       "txtTotCIE",     "txtCLKcalAI",   "txtCLKcalAV",      "txtTotCL",     "txtFSCL",
        "txtTotCLE",     "txtTotGeneradors", "txtTotGeneradorsKw"};
    const char* const plens[] = {"txtRSKcalF_1", "txtTotRS", "txtCICalor_0", "txtCIKcal_0", "txtCIKcalLlums",
                                 "txtCLKcal_0",  "txtCIAI",  "txtGRKInt"};
    const auto caixa = [&](const char* nom) -> QLineEdit* {
        if (auto* c = w->findChild<QComboBox*>(QString::fromUtf8(nom)))
            return c->lineEdit();
        return control(*w, nom);
    };
    for (const char* nom : buits)
        ASSERT_NE(caixa(nom)->text(), QString()) << nom << " in Barcelona";
    const CalculoGeneradores abans = gGeneradores;

    auto* ubicacio = control<QComboBox>(*w, "cboUbicacio");
    const int item = ubicacio->findText(QStringLiteral("Lleida"));
    ASSERT_GE(item, 0);
    ubicacio->setCurrentIndex(item);
    Q_EMIT ubicacio->activated(item);
    const QString missatge = QStringLiteral("No hi ha dades climàtiques de la ubicació «Lleida».");
    EXPECT_EQ(w->lblDadesQueFalten->text(), missatge);
    for (const char* nom : buits)
        EXPECT_EQ(caixa(nom)->text(), QString()) << nom;
    for (const char* nom : plens)
        EXPECT_NE(caixa(nom)->text(), QString()) << nom;
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messageTexts().join(" | ").toStdString();

    w->mostraPagina(4);
    w->cmdAceptar->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().text, missatge);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(gGeneradores, abans);
    EXPECT_EQ(gCalculGeneradores, -1);
}

// ITE hub, page 2, "Càlcul", the menu, the window: a calculation accepted and
// saved with the certificate comes back when the certificate is opened for change.
TEST_F(GeneradorsWindow, FromPageTwoToTheStoreAndBack)
{
    registrarFrmCalcul();
    registrarFrmGeneradors();
    QPointer<frmRiteES> hub = openHub(accio::Crear, tipus::ITESenseSolar);
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        dialogs.onModal([this](QWidget* w) {
            auto* menu = dynamic_cast<frmCalcul*>(w);
            EXPECT_NE(menu, nullptr);
            if (!menu)
                return 0;
            dialogs.onModal([this](QWidget* f) {
                auto* g = dynamic_cast<frmGeneradors*>(f);
                EXPECT_NE(g, nullptr) << f->objectName().toStdString();
                if (!g)
                    return 0;
                EXPECT_EQ(gCalculAbierto, 1);
                escriu(g->findChild<QLineEdit*>(QStringLiteral("txtRSSupF_1")), QStringLiteral("2,5"));
                escriu(g->findChild<QLineEdit*>(QStringLiteral("txtRSRadF_1")), QStringLiteral("100"));
                escriu(g->findChild<QLineEdit*>(QStringLiteral("txtRSFactorF_1")), QStringLiteral("1"));
                escriu(g->findChild<QLineEdit*>(QStringLiteral("txtSuperficie")), QStringLiteral("64"));
                g->mostraPagina(4);
                g->cmdAceptar->click();
                return 1;
            });
            menu->cmd1->click();
            EXPECT_EQ(menu->cmd1->BackColor(), kVerd);
            menu->cmdAceptar->click();
            return 1;
        });
        page->cmdCalcul->click();
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("Mètode Estandard Acondicionament Aire"));
        page->chk11->setChecked(true);
        page->cmdAceptar->click();
    });
    ASSERT_EQ(gCalculGeneradores, -1);
    gITE.Pagina1 = gITE.Pagina4 = gITE.Pagina5 = gITE.Pagina6 = -1;
    gTitular.Cliente = QStringLiteral("Anna Puig");
    dialogs.answer(MsgResult::Yes);
    hub->cmdAceptar_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(hub && hub->isVisible());
    EXPECT_EQ(count(QStringLiteral("Generadores"), QStringLiteral("IdProyecto = 1 AND TipoP = -2")), 1);

    // Open for change: the window shows the calculation, page 2 names the method.
    gGeneradores = {};
    gIdProyecto = 1;
    hub = openHub(accio::Modificar, tipus::ITESenseSolar);
    EXPECT_EQ(gCalculGeneradores, -1);
    onPage<frmRiteESP2>(hub, 2, [this](frmRiteESP2* page) {
        EXPECT_EQ(page->txtProcediment->text(), QStringLiteral("Mètode Estandard Acondicionament Aire"));
        dialogs.onModal([this](QWidget* w) {
            auto* menu = dynamic_cast<frmCalcul*>(w);
            if (!menu)
                return 0;
            EXPECT_EQ(menu->cmd1->BackColor(), kVerd);
            dialogs.onModal([](QWidget* f) {
                auto* g = dynamic_cast<frmGeneradors*>(f);
                EXPECT_NE(g, nullptr);
                if (!g)
                    return 0;
                EXPECT_EQ(g->findChild<QLineEdit*>(QStringLiteral("txtRSSupF_1"))->text(), QStringLiteral("2,5"));
                EXPECT_EQ(g->findChild<QLineEdit*>(QStringLiteral("txtSuperficie"))->text(), QStringLiteral("64"));
                EXPECT_EQ(g->findChild<QLineEdit*>(QStringLiteral("txtRSKcalF_1"))->text(), QStringLiteral("250,00"));
                g->mostraPagina(4);
                g->cmdCancelar->click();
                return 0;
            });
            menu->cmd1->click();
            EXPECT_EQ(menu->cmd1->BackColor(), kVerd);
            return 0;
        });
        page->cmdCalcul->click();
        page->cmdCancelar->click();
    });
}

// Tab goes in reading order on each of the five pages.
TEST_F(GeneradorsWindow, TabGoesInReadingOrderOnEveryPage)
{
    auto w = obre();
    for (const char* boto : {"optRSolar", "optRTransmisio", "optTransmisio", "optCIntern", "optCLatent"}) {
        control<QPushButton>(*w, boto)->click();
        EXPECT_TRUE(enOrdreLectura(w.get())) << boto;
    }
}

// "Dades Generals": Tab reads the building's lines whole, then the conditions
// table; Estiu and Hivern are one stop, the chosen one, and the arrows choose.
TEST_F(GeneradorsWindow, TabReadsEachBlockOfTheGeneralDataWhole)
{
    auto w = obre();
    ASSERT_TRUE(activar(w.get()));
    auto* estiu = control<QRadioButton>(*w, "optEstiu");
    auto* hivern = control<QRadioButton>(*w, "optHivern");
    ASSERT_TRUE(hivern->isChecked());
    QStringList noms;
    for (QWidget* c : cadenaFocus(w.get())) {
        QWidget* n = qobject_cast<QComboBox*>(c->parentWidget()) ? c->parentWidget() : c;
        if (w->dadesGenerals->isAncestorOf(n))
            noms << n->objectName();
    }
    const QStringList esperats = {
        QStringLiteral("cboUbicacio"),  QStringLiteral("cmdSelProvincia"), QStringLiteral("cboMes"),
        QStringLiteral("cboIDA"),       QStringLiteral("cboHSolar"),       QStringLiteral("txtSuperficie"),
        QStringLiteral("txtVolumen"),   QStringLiteral("txtPersones"),     QStringLiteral("txtM3HPers"),
        QStringLiteral("cboTExterior"), QStringLiteral("txtHRExt"),        QStringLiteral("optHivern"),
        QStringLiteral("cboTInterior"), QStringLiteral("cboHRInt"),
    };
    EXPECT_EQ(noms, esperats);
    // A volume typed after the surface lands in Volumen.
    QLineEdit* superficie = control(*w, "txtSuperficie");
    superficie->setFocus(Qt::TabFocusReason);
    QTest::keyClick(superficie, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control(*w, "txtVolumen"));
    // The arrows choose the season; Tab then stops at the chosen one.
    hivern->setFocus(Qt::TabFocusReason);
    QTest::keyClick(hivern, Qt::Key_Left);
    EXPECT_TRUE(estiu->isChecked());
    EXPECT_FALSE(hivern->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), estiu);
    const QList<QWidget*> cadena = cadenaFocus(w.get());
    EXPECT_TRUE(cadena.contains(estiu));
    EXPECT_FALSE(cadena.contains(hivern));
}

} // namespace
} // namespace vorlu::test
