// Every text box of every page of the certificates, filled through its page as a
// paste past its limit, saved with the certificate, printed to PDF and read back:
// each box stops at its limit, holds no more than its column, and its sheet
// prints it whole at the documents' smallest size or above.
#include "certificates/ite7/gui/frmSiete.h"
#include "certificates/maintenance/gui/frmManteniment.h"
#include "certificates/petroleum/gui/frmPetrolis.h"
#include "certificates/refrigeration/gui/frmFrigorifica.h"
#include "core/CertificateTypes.h"
#include "core/mVariables.h"
#include "ite/wizard/gui/frmRiteES.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Recordset.h"
#include "platform/error/ErrorScope.h"
#include "reports/CatalogoInformes.h"
#include "reports/Informe.h"
#include "tests/support/CertificateFixture.h"
#include "tests/support/HubWindowFixture.h"
#include "tests/support/PdfTools.h"
#include "widgets/CaixaNumero.h"
#include "widgets/EntradaText.h"
#include "widgets/FiltreTecles.h"
#include "widgets/hub/LimitsCaixes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace vorlu::test {
namespace {

struct CertificatSencer
{
    const char* nom;
    qint16 tipus;
    std::function<HubWindow*()> obrir;
    QStringList informes;   // its documents' report windows
    QStringList taules;     // where its boxes are stored
    QStringList noImpreses; // boxes none of its sheets prints, as "page.box"
    // The rows of its tables (boxes named with their row's number from 0) whose
    // every value the sheet prints at its room at once, at 8 pt.
    int filesAlLloc = 10;
    // Values an office writes, seen cut before, as "page.box" and value: in the
    // run with the places at their room, typed in place of its text.
    QList<QPair<const char*, const char*>> vistos = {};
};

QStringList llista(std::initializer_list<const char*> noms)
{
    QStringList l;
    for (const char* n : noms)
        l.append(QString::fromLatin1(n));
    return l;
}

const QList<CertificatSencer>& certificatsSencers()
{
    static const QStringList ite = llista({"RiteES", "RiteES2", "RiteES3"});
    static const QStringList informesIte =
        llista({"frmRptRiteES", "frmRptRiteES2", "frmRptRiteES3", "frmRptResponsable", "frmRptResponsable2"});
    static const QList<CertificatSencer> c{
        {"ITE",
         tipus::ITE,
         [] { return new frmRiteES; },
         informesIte,
         ite,
         {},
         10,
         {{"frmRiteESP1.txtPoblacion", "Vandellòs i l'Hospitalet de l'Infant"},
          {"frmRiteESP1.txtNaveInstalacion", "Naus 3 i 4, edifici B"},
          {"frmRiteESP1.txtTelefono", "93 876 54 32 / 659 12 34 56"},
          {"frmRiteESP3.txtGrupsCaptador", "2 grups de 4 captadors"},
          {"frmRiteESP3.txtSuperficieObertura", "2,51"}}},
        {"ITESenseSolar", tipus::ITESenseSolar, [] { return new frmRiteES; }, informesIte, ite, {}},
        // The earlier format keeps no e-mail of the company.
        {"ITEAntic", tipus::ITEAntic, [] { return new frmRiteES; },
         llista({"frmRptRite", "frmRptRite2", "frmRptRite3", "frmRptResponsable", "frmRptResponsable2"}),
         llista({"Rite", "Rite2"}), llista({"frmRiteESP4.txtEmail1"})},
        // The owner's fax. Sheet 1 holds six rows of the equipment table at their
        // room in the widest letter at 8 pt; all seven, a little smaller.
        {"Manteniment",
         tipus::Manteniment,
         [] { return new frmManteniment; },
         llista({"frmRptMante", "frmRptMante2", "frmRptMante3", "frmRptMante4", "frmRptManteniment"}),
         llista({"Mante", "Mante2", "Mante3"}),
         llista({"frmMante1.txtFax"}),
         6,
         {{"frmMante3.txtMarcaModel0", "Junkers Cerapur Excellence ZWBE 30-4 C"},
          {"frmMante3.txtTipus1", "Caldera mural de condensació"},
          {"frmMante3.txtTipus2", "Bomba de calor aire-aigua reversible"},
          {"frmMante3.txtTipus3", "Refredadora condensada per aire"},
          {"frmMante3.txtFontEnerg0", "Gas liquat del petroli (GLP)"},
          {"frmMante3.txtRefrigerant0", "R-32, 1,40 kg (0,95 t CO2 eq)"},
          {"frmMante1.txtTelefono", "93 876 54 32 / 659 12 34 56"},
          {"frmMante2.txtTelefono", "+34 938 765 432 ext. 215"}}},
        // The company's speciality the page keeps out of sight.
        {"Petrolis", tipus::Petrolis, [] { return new frmPetrolis; }, llista({"frmRptPetrolis"}),
         llista({"Petroleos"}), llista({"frmPetro2.txtEspecialitat"})},
        {"Siete",
         tipus::Siete,
         [] { return new frmSiete; },
         llista({"frmRptSiete"}),
         llista({"Siete"}),
         llista({"frmSiete2.txtEspecialitat"}),
         10,
         {{"frmSiete3.txtTipus0", "Caldera de condensació de gasoil"}}},
        // The floor and door of the installation, which the certificate does not keep.
        {"Frigo", tipus::Frigo, [] { return new frmFrigorifica; }, llista({"frmRptFrigo1", "frmRptFrigo2"}),
         llista({"Frigo", "FrigoProves"}),
         llista({"frmFrigo1.txtPisoInstalacion", "frmFrigo1.txtPuertaInstalacion"})},
    };
    return c;
}

// How the boxes are filled: runs of the widest capital, or words as a user
// writes them, accented capitals, digits and punctuation among them.
enum class Farciment
{
    Ample,
    Barreja,
    // The boxes with a place in capitals, the others in words of a usual length.
    Lloc,
    Xifres // a number box's: digits and a decimal comma
};

struct CaixaOmplerta
{
    QString pagina;
    QString nom;
    int limit;
    QString valor;
    bool lloc = false; // the table gives it a place on the sheet
};

// A code of its own for box i: "Q", two letters, "Q".
QString prefix(int i)
{
    return QStringLiteral("Q%1%2Q").arg(QChar(u'A' + i / 26 % 26)).arg(QChar(u'A' + i % 26));
}

QString textDe(int i, int llarg, Farciment f)
{
    static const QStringList paraules = {
        QStringLiteral("Àngel"), QStringLiteral("c/"),     QStringLiteral("Major,"), QStringLiteral("12"),
        QStringLiteral("MÚW"),   QStringLiteral("Vallès"), QStringLiteral("Ç-3"),    QStringLiteral("ÉMW"),
        QStringLiteral("2n"),    QStringLiteral("Girona")};
    if (f == Farciment::Xifres) {
        QString t = QString::number(1000 + i);
        for (int k = 0; t.size() < llarg; ++k)
            t += k % 4 == 0 ? QLatin1Char(',') : QChar(u'0' + (i + k) % 10);
        return t.left(llarg);
    }
    QString t = prefix(i);
    int k = i;
    while (t.size() < llarg) {
        if (f == Farciment::Ample)
            t += QLatin1Char('W');
        else
            t += QLatin1Char(' ') + paraules[k++ % paraules.size()];
    }
    t.truncate(llarg);
    return t;
}

// Without blanks, in capitals: as a value reads back from the sheet, whatever
// lines it was wrapped over and whether the template sets it in capitals.
QString compacte(QString t)
{
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    return t.toUpper();
}

class CaixesFullTest : public HubWindowTest<CertificateTest>,
                       public ::testing::WithParamInterface<std::tuple<int, Farciment>>
{
protected:
    const CertificatSencer& c() const { return certificatsSencers().at(std::get<0>(GetParam())); }
    Farciment farciment() const { return std::get<1>(GetParam()); }

    void SetUp() override
    {
        HubWindowTest<CertificateTest>::SetUp();
        gTipoCertificado = c().tipus;
        addClient(1, QStringLiteral("Anna Puig"), QStringLiteral("11111111H"), QStringLiteral("2"),
                  QStringLiteral("Major"), QStringLiteral("Terrassa"), QStringLiteral("08221"));
        exec(QStringLiteral(
            "INSERT INTO Empresa (IdEmpresa, nombre, Dni, calle, numero, codigopostal, poblacion, "
            "email, registro) VALUES (1, 'Clima Vall SL', 'B12345674', 'Major', '5', '08500', "
            "'Vic', 'info@vall.cat', '77')"));
        const QDir fuente(QStringLiteral(VORLU_RPT_SOURCE));
        ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("rpt"))));
        for (const QString& f : fuente.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(fuente.filePath(f), folder.file(QStringLiteral("rpt/") + f)));
    }

    // Fills every text box of the page the user can write in. A box without a
    // place on the sheet gets a paste of ten characters past its limit (kSenseLimit
    // when it has none) and keeps what its limit takes. A box with one first gets
    // a text one character past what its place prints whole, which Acceptar
    // refuses naming the box, with its text kept and the focus in it; then the
    // longest text the place prints whole.
    void omplirPagina(QWidget* page)
    {
        static constexpr int kSenseLimit = 300;
        static constexpr int kUsual = 24; // characters of a usual value
        if (auto* titular = page->findChild<QComboBox*>(QStringLiteral("cboTitular"))) {
            titular->setCurrentIndex(0);
            Q_EMIT titular->activated(0);
        }
        // An ITE with solar collectors keeps its solar page.
        if (auto* captadors = page->findChild<QCheckBox*>(QStringLiteral("chkGenCaptador")))
            captadors->setChecked(c().tipus == tipus::ITE);
        // The refrigeration tests' pressures are written with the first test ticked.
        if (auto* prova = page->findChild<QCheckBox*>(QStringLiteral("chkProva1")))
            prova->setChecked(true);
        auto* acceptar = page->findChild<QPushButton*>(QStringLiteral("cmdAceptar"));
        for (QLineEdit* e : page->findChildren<QLineEdit*>()) {
            const bool lloc = llocCaixa(e).has_value();
            // The rows of a table past those the sheet holds at their room at once.
            const bool filaDeMes = farciment() == Farciment::Lloc && e->objectName().back().isDigit() &&
                                   e->objectName().back().digitValue() >= c().filesAlLloc;
            if (e->isReadOnly() || qobject_cast<QComboBox*>(e->parentWidget()) || esCaixaNumero(e) ||
                (teclesDelCamp(e) != vb::Tecles::Lliures && !lloc))
                continue;
            const int limit = limitEntrada(e);
            const int i = int(caixes.size());
            if (farciment() == Farciment::Lloc) {
                const auto vist = std::find_if(c().vistos.begin(), c().vistos.end(), [&](const auto& v) {
                    return QLatin1String(v.first) == page->objectName() + QLatin1Char('.') + e->objectName();
                });
                if (vist != c().vistos.end()) {
                    e->selectAll();
                    e->insert(QString::fromUtf8(vist->second));
                    EXPECT_EQ(e->text(), QString::fromUtf8(vist->second));
                    caixes.push_back({page->objectName(), e->objectName(), limit, e->text(), lloc});
                    continue;
                }
            }
            const bool lliure = teclesDelCamp(e) == vb::Tecles::Lliures;
            Farciment f = farciment();
            if (!lliure)
                f = Farciment::Xifres;
            else if (f == Farciment::Lloc)
                f = lloc && !filaDeMes ? Farciment::Ample : Farciment::Barreja;
            const QString nom = page->objectName() + QLatin1Char('.') + e->objectName();
            if (lloc && !filaDeMes) {
                // The longest text of this kind its place prints whole.
                int cap = limit;
                for (; cap > 0; --cap) {
                    posarTextSencer(e, textDe(i, cap, f));
                    if (textCap(e))
                        break;
                }
                EXPECT_GE(cap, 4) << nom.toStdString();
                if (cap < limit && acceptar) {
                    const QString massa = textDe(i, cap + 1, f);
                    e->selectAll();
                    e->insert(massa);
                    dialogs.clear();
                    acceptar->click();
                    const QStringList textos = dialogs.messageTexts();
                    EXPECT_EQ(textos.size(), 1) << nom.toStdString() << " " << massa.toStdString();
                    EXPECT_TRUE(!textos.isEmpty() && textos.first().contains(QStringLiteral("no cap sencer")))
                        << nom.toStdString();
                    // It names the box by a caption the page shows.
                    const QString text = textos.value(0);
                    const qsizetype obre = text.indexOf(QChar(u'«'));
                    const QString titol = text.mid(obre + 1, text.indexOf(QChar(u'»')) - obre - 1);
                    const auto etiquetes = page->findChildren<QLabel*>();
                    EXPECT_TRUE(obre >= 0 && std::any_of(etiquetes.begin(), etiquetes.end(),
                                                         [&](const QLabel* l) {
                                                             QString t = l->text().trimmed();
                                                             if (t.endsWith(QLatin1Char(':')))
                                                                 t.chop(1);
                                                             return t == titol;
                                                         }))
                        << nom.toStdString() << ": " << text.toStdString();
                    EXPECT_EQ(e->text(), massa) << nom.toStdString();
                    EXPECT_EQ(page->focusWidget(), e) << nom.toStdString();
                    refusades.append(nom);
                }
                e->selectAll();
                e->insert(textDe(i, cap, f));
                EXPECT_EQ(e->text(), textDe(i, cap, f)) << nom.toStdString();
                caixes.push_back({page->objectName(), e->objectName(), limit, e->text(), true});
                continue;
            }
            if (farciment() == Farciment::Lloc) {
                e->selectAll();
                e->insert(textDe(i, std::min(limit > 0 ? limit : kSenseLimit, kUsual), f));
                caixes.push_back({page->objectName(), e->objectName(), limit, e->text()});
                continue;
            }
            const QString valor = textDe(i, limit > 0 ? limit : kSenseLimit, f);
            const QString enganxat = textDe(i, (limit > 0 ? limit : kSenseLimit) + 10, f);
            e->selectAll();
            e->insert(enganxat);
            if (textDesat(e) == e->text()) {
                EXPECT_EQ(e->text(), valor) << nom.toStdString();
            } else {
                // A phone's limit counts what is stored: its blanks, "-" and "." come free.
                EXPECT_TRUE(enganxat.startsWith(e->text())) << nom.toStdString();
                EXPECT_LE(textDesat(e).size(), limit) << nom.toStdString();
                EXPECT_TRUE(e->text() == enganxat || textDesat(e).size() == limit) << nom.toStdString();
            }
            caixes.push_back({page->objectName(), e->objectName(), limit, e->text()});
        }
        for (QPlainTextEdit* e : page->findChildren<QPlainTextEdit*>()) {
            if (e->isReadOnly())
                continue;
            const int limit = limitEntrada(e);
            const int i = int(caixes.size());
            if (farciment() == Farciment::Lloc) {
                e->selectAll();
                e->insertPlainText(textDe(i, kUsual, Farciment::Barreja));
                caixes.push_back({page->objectName(), e->objectName(), limit, e->toPlainText()});
                continue;
            }
            const QString valor = textDe(i, limit > 0 ? limit : kSenseLimit, farciment());
            e->selectAll();
            e->insertPlainText(textDe(i, (limit > 0 ? limit : kSenseLimit) + 10, farciment()));
            EXPECT_EQ(e->toPlainText(), valor)
                << page->objectName().toStdString() << "." << e->objectName().toStdString();
            caixes.push_back({page->objectName(), e->objectName(), limit, e->toPlainText()});
        }
    }

    void respondreSi()
    {
        for (int i = 0; i < 40; ++i)
            dialogs.answer(MsgResult::Yes);
    }

    // The column each box's value went to, from the certificate's saved rows.
    struct Columna
    {
        QString nom;   // "Table.Column"
        int amplada;   // 0 for a column of no width
        QString valor; // as stored (a box's cleaning rule may change it)
    };
    std::map<QString, Columna> columnes()
    {
        std::map<QString, Columna> out;
        for (const QString& taula : c().taules) {
            db::JetTable t;
            if (!db::readJetTable(gConexion, taula, t))
                continue;
            db::Recordset rs;
            if (!rs.open(gConexion, QStringLiteral("SELECT * FROM %1").arg(taula)))
                continue;
            for (; !rs.IsEOF(); rs.MoveNext())
                for (const db::JetColumn& col : t.columns) {
                    const QString v = rs.value(col.name).toString();
                    for (const CaixaOmplerta& k : caixes) {
                        // A phone is stored without its blanks, dashes and points.
                        QString net = k.valor;
                        net.remove(QRegularExpression(QStringLiteral("[ .-]")));
                        if (k.valor.size() < 4 ||
                            !(v.startsWith(k.valor.left(4)) || v.startsWith(net.left(6))))
                            continue;
                        // The column that holds the value as typed wins over one
                        // that holds it changed.
                        const QString caixa = k.pagina + QLatin1Char('.') + k.nom;
                        if (out.contains(caixa) && (v != k.valor || out[caixa].valor == k.valor))
                            continue;
                        out[caixa] = {taula + QLatin1Char('.') + col.name,
                                      col.type == db::JetType::Text ? col.size : 0, v};
                    }
                }
        }
        return out;
    }

    // The text of the certificate's documents as printed, compacted.
    QString documents(qint16 numero)
    {
        EntornoInforme entorn;
        entorn.cadenaConexion = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                                folder.file(QStringLiteral("vorlu.mdb"));
        entorn.carpetaPlantillas = folder.file(QStringLiteral("rpt"));
        QString tot;
        for (const QString& finestra : c().informes) {
            const VentanaInforme* v = ventanaInforme(finestra);
            EXPECT_NE(v, nullptr) << finestra.toStdString();
            if (!v)
                continue;
            ErrorScope scope;
            const auto doc = CargarDocumento(*v, numero, c().tipus, entorn);
            EXPECT_TRUE(doc) << finestra.toStdString() << ": " << scope.failure().description.toStdString();
            if (!doc)
                continue;
            EXPECT_DOUBLE_EQ(doc->escalaMinima(), 1.0) << finestra.toStdString();
            EXPECT_GE(doc->puntosMinimosCampo(), 5.99) << finestra.toStdString();
            const QString ruta = folder.file(finestra + QStringLiteral(".pdf"));
            EXPECT_TRUE(EscribirPDF(*doc, ruta, v->titulo));
            tot += compacte(textoPDF(ruta, 0, true));
            for (const PaginaParaules& p : paraulesPDF(ruta))
                paraules += p.paraules;
        }
        return tot;
    }

    std::vector<CaixaOmplerta> caixes;
    QList<QPair<QString, QRectF>> paraules; // the words printed, with their boxes in points
    QStringList refusades;                  // the boxes whose too long text Acceptar refused
};

TEST_P(CaixesFullTest, EveryBoxStopsAtItsLimitAndPrintsWhole)
{
    HubWindow* hub = hubs.openHub<HubWindow>(accio::Crear, [this] { return c().obrir(); });
    ASSERT_NE(hub, nullptr);
    for (int n = 1; n <= hub->pageCount(); ++n) {
        // A page the kind has not (the ITE's solar page but for type 2).
        if (!hub->pageButton(n)->isEnabled())
            continue;
        respondreSi();
        hubs.onPage<QWidget>(hub, n, [this](QWidget* page) {
            omplirPagina(page);
            if (auto* b = page->findChild<QPushButton*>(QStringLiteral("cmdAceptar")))
                b->click();
        });
    }
    respondreSi();
    hub->cmdAceptar_Click();
    const qint16 numero = gIdProyecto > 0 ? gIdProyecto : 1;
    const std::map<QString, Columna> cols = columnes();
    const QString imprès = documents(numero);
    for (const CaixaOmplerta& k : caixes) {
        const QString caixa = k.pagina + QLatin1Char('.') + k.nom;
        const auto col = cols.find(caixa);
        const QString columna = col == cols.end() ? QStringLiteral("-") : col->second.nom;
        const int amplada = col == cols.end() ? 0 : col->second.amplada;
        const QString desat = col == cols.end() ? k.valor : col->second.valor;
        EXPECT_GT(k.limit, 0) << caixa.toStdString() << " takes any length (" << columna.toStdString() << " "
                              << amplada << ")";
        if (amplada > 0) {
            EXPECT_LE(k.limit, amplada)
                << caixa.toStdString() << " past its column " << columna.toStdString() << " " << amplada;
        }
        const bool sencer = imprès.contains(compacte(desat));
        EXPECT_TRUE(sencer || c().noImpreses.contains(caixa))
            << caixa.toStdString() << " (" << k.limit << ", " << columna.toStdString() << " " << amplada
            << ") not printed whole";
        // With every value at its longest, the sheet may set the values that
        // wrap smaller, down to 6 pt, to fit; with the others of a usual length,
        // a value at its place's room keeps its 8 pt.
        if (!k.lloc || !sencer || farciment() != Farciment::Lloc)
            continue;
        // Where its place prints it whole, at its size: the words of 8 pt
        // Liberation Sans stand 8.9 pt high (its ascent and descent), those set
        // smaller to fit less.
        // Its words as printed: its first word, followed by its second within the
        // row's next words (pdftotext reads a table row line by line across its
        // cells); a word broken over two lines starts the first.
        const QStringList mots = desat.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        int vistes = 0;
        for (qsizetype j = 0; j < paraules.size(); ++j) {
            if (!paraules[j].first.startsWith(mots.value(0).left(4)))
                continue;
            bool segona = mots.size() < 2;
            for (qsizetype n = j + 1; !segona && n < std::min(paraules.size(), j + 12); ++n)
                segona = paraules[n].first.startsWith(mots.value(1).left(4));
            if (!segona)
                continue;
            ++vistes;
            EXPECT_GE(paraules[j].second.height(), 8.6)
                << caixa.toStdString() << " " << desat.toStdString() << " printed smaller than 8 pt";
        }
        EXPECT_GT(vistes, 0) << caixa.toStdString() << " " << desat.toStdString();
    }
    EXPECT_FALSE(refusades.isEmpty() &&
                 std::any_of(caixes.begin(), caixes.end(), [](const CaixaOmplerta& k) { return k.lloc; }));
}

INSTANTIATE_TEST_SUITE_P(Certificats, CaixesFullTest,
                         ::testing::Combine(::testing::Range(0, 7),
                                            ::testing::Values(Farciment::Ample, Farciment::Barreja,
                                                              Farciment::Lloc)),
                         [](const auto& info) {
                             const Farciment f = std::get<1>(info.param);
                             return std::string(certificatsSencers().at(std::get<0>(info.param)).nom) +
                                    (f == Farciment::Ample     ? "Ample"
                                     : f == Farciment::Barreja ? "Barreja"
                                                               : "Lloc");
                         });

} // namespace
} // namespace vorlu::test
