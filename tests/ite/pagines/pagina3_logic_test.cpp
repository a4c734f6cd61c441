/*
 * Checks the logic of page 3 without opening a window. The table from campsPagina3 ties each
 * control to a member of the page data, DadesPagina3, and to a member of the record, ProyectoITE;
 * LlegirPagina3 goes from record to page and EscriurePagina3 back again. CarregarPagina3 decides
 * what the page opens with. Most tests loop over that table, so a new entry is covered at once but
 * the expected counts have to follow.
 */
#include "ite/wizard/Pagina3.h"

#include "core/CertificateTypes.h"

#include <gtest/gtest.h>
#include <QSet>

namespace vorlu {
namespace {

// Finds an entry by control name, or returns null when there is none. QLatin1String compares the
// characters, where == on two char pointers would compare addresses. The result points into the
// table itself, so campsPagina3 must hand out lasting storage.
const CampPagina3* camp(const char* control)
{
    for (const CampPagina3& c : campsPagina3())
        if (QLatin1String(c.control) == QLatin1String(control))
            return &c;
    return nullptr;
}

// A record whose 79 page-3 members hold values of their own: texts "v<n>",
// flags alternating -1 and 0 (shifted by pass, so each flag is seen both ways).
ProyectoITE distinctRecord(int pass)
{
    // n counts flags and texts together, so a text's number is its place in the table: the entry
    // at index 3 gets "v3". A flag at index 3 is -1 in pass 0 and 0 in pass 1.
    ProyectoITE ite;
    int n = 0;
    for (const CampPagina3& c : campsPagina3()) {
        if (c.forma == FormaCamp3::Casella)
            ite.*c.indicador = (n + pass) % 2 ? -1 : 0;
        else
            ite.*c.membre = QStringLiteral("v%1").arg(n);
        ++n;
    }
    return ite;
}

// The set drops repeated control names, so its size of 79 equals 34 flags plus 45 texts only if no
// name occurs twice. A tick box entry must have both flag pointers, any other entry both text
// pointers; the loops below dereference them unchecked.
TEST(Pagina3, CarriesSeventyNineMembersEachOnce)
{
    int flags = 0, texts = 0;
    QSet<QString> controls;
    for (const CampPagina3& c : campsPagina3()) {
        controls.insert(QLatin1String(c.control));
        (c.forma == FormaCamp3::Casella ? flags : texts)++;
        ASSERT_EQ(c.forma == FormaCamp3::Casella, c.casella != nullptr && c.indicador != nullptr)
            << c.control;
        ASSERT_EQ(c.forma != FormaCamp3::Casella, c.text != nullptr && c.membre != nullptr) << c.control;
    }
    EXPECT_EQ(flags, 34);
    EXPECT_EQ(texts, 45);
    EXPECT_EQ(controls.size(), 79);
}

// Covers pairs whose control and member names differ. The pointer left null in a case is compared
// too, so a tick box entry must have no text member and a text entry no flag.
TEST(Pagina3, ControlsMirrorTheirMembers)
{
    struct Case
    {
        const char* control;
        qint16 ProyectoITE::*flag;
        QString ProyectoITE::*text;
    };
    const Case cases[] = {
        {"chkRefrigera", &ProyectoITE::SolRefrigera, nullptr},
        {"chkCtrlCompta", &ProyectoITE::CtrlComptador, nullptr},
        {"chkTipusCaptaAltres", &ProyectoITE::CaptaTipusAltres, nullptr},
        {"txtSuperficieObertura2", nullptr, &ProyectoITE::SuperfObertura2},
        {"txtDesviacio1", nullptr, &ProyectoITE::GrausDesvia1},
        {"txtAcumVolum", nullptr, &ProyectoITE::VolumAcumulacio},
        {"txtAnticongeGraus", nullptr, &ProyectoITE::GrausProtAnticong},
        {"txtCentralsMarca", nullptr, &ProyectoITE::MarcaCentrals},
        {"txtTipusCaptaAltres", nullptr, &ProyectoITE::TxtCaptaTipusAltres},
    };
    for (const Case& k : cases) {
        const CampPagina3* c = camp(k.control);
        ASSERT_NE(c, nullptr) << k.control;
        EXPECT_EQ(c->indicador, k.flag) << k.control;
        EXPECT_EQ(c->membre, k.text) << k.control;
    }
}

TEST(Pagina3, NewCertificateDefaults)
{
    const DadesPagina3 d = PerDefectePagina3();
    int zeros = 0, empty = 0;
    for (const CampPagina3& c : campsPagina3()) {
        if (c.forma == FormaCamp3::Casella) {
            EXPECT_FALSE(d.*c.casella) << c.control;
        } else if (c.forma == FormaCamp3::Xifra) {
            EXPECT_EQ(d.*c.text, QStringLiteral("0")) << c.control;
            ++zeros;
        } else {
            EXPECT_TRUE((d.*c.text).isEmpty()) << c.control;
            ++empty;
        }
    }
    EXPECT_EQ(zeros, 17);
    EXPECT_EQ(empty, 28); // 15 collector cells and 13 free texts
}

// The old tick and brand must not survive: with the page not yet accepted, a new certificate loads
// the defaults, and writing them overwrites every member.
TEST(Pagina3, AcceptingTheUntouchedNewPage)
{
    ProyectoITE ite;
    ite.SolAcs = -1; // whatever the record held before
    ite.MarcaCaptador = QStringLiteral("old");
    EscriurePagina3(CarregarPagina3(accio::Crear, ite), ite);
    for (const CampPagina3& c : campsPagina3()) {
        if (c.forma == FormaCamp3::Casella)
            EXPECT_EQ(ite.*c.indicador, 0) << c.control;
        else
            EXPECT_EQ(ite.*c.membre, c.forma == FormaCamp3::Xifra ? QStringLiteral("0") : QString())
                << c.control;
    }
}

// Two passes are needed because a flag never copied would still match wherever the source holds
// the target's initial value. Proves1 stands guard for members outside the page.
TEST(Pagina3, FillAndAcceptCarryEveryMemberThrough)
{
    for (int pass = 0; pass < 2; ++pass) {
        const ProyectoITE source = distinctRecord(pass);
        ProyectoITE target;
        target.Proves1 = QStringLiteral("not page 3");
        target.Pagina3 = 0;
        EscriurePagina3(LlegirPagina3(source), target);
        for (const CampPagina3& c : campsPagina3()) {
            if (c.forma == FormaCamp3::Casella)
                EXPECT_EQ(target.*c.indicador, source.*c.indicador) << c.control;
            else
                EXPECT_EQ(target.*c.membre, source.*c.membre) << c.control;
        }
        EXPECT_EQ(target.Proves1, QStringLiteral("not page 3"));
        EXPECT_EQ(target.Pagina3, 0); // the hub sets the flag
    }
}

// A collector figure is blanked only when its trimmed text is exactly "0"; "00", "0,0" and "-0"
// stay. The rule covers nine cells, three figures in each of three rows, and leaves brands and
// models alone.
TEST(Pagina3, ZeroRuleOfTheCollectorFigures)
{
    struct Case
    {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"0", ""},      {" 0", ""},   {"0  ", ""},      {"00", "00"},
        {"0,0", "0,0"}, {"-0", "-0"}, {"12,5", "12,5"}, {"", ""},
    };
    int cells = 0;
    for (const CampPagina3& c : campsPagina3()) {
        if (c.forma != FormaCamp3::Captador)
            continue;
        ++cells;
        for (const Case& k : cases) {
            ProyectoITE ite;
            ite.*c.membre = QString::fromUtf8(k.stored);
            const DadesPagina3 d = LlegirPagina3(ite);
            EXPECT_EQ(d.*c.text, QString::fromUtf8(k.shown)) << c.control << " '" << k.stored << "'";
            // Accepted again, the zero is stored as the empty text.
            EscriurePagina3(d, ite);
            EXPECT_EQ(ite.*c.membre, QString::fromUtf8(k.shown)) << c.control;
        }
    }
    EXPECT_EQ(cells, 9);

    // Every other field shows a zero as it is.
    ProyectoITE ite;
    ite.MarcaCaptador = QStringLiteral("0");
    ite.ModelCaptador3 = QStringLiteral("0");
    ite.GrupsCaptador = QStringLiteral(" 0 ");
    ite.Centrals = QStringLiteral("0");
    const DadesPagina3 d = LlegirPagina3(ite);
    EXPECT_EQ(d.MarcaCaptador, QStringLiteral("0"));
    EXPECT_EQ(d.ModelCaptador3, QStringLiteral("0"));
    EXPECT_EQ(d.GrupsCaptador, QStringLiteral(" 0 "));
    EXPECT_EQ(d.Centrals, QStringLiteral("0"));
}

// The page flag matters only for a new certificate: 0 gives the defaults, -1 the record. Modifying
// reads the record either way. Other operations give blank data, which differs from the defaults,
// where some figures hold "0".
TEST(Pagina3, WhatThePageOpensWith)
{
    ProyectoITE ite = distinctRecord(1);
    const DadesPagina3 filled = LlegirPagina3(ite);
    ASSERT_NE(filled, PerDefectePagina3());

    struct Case
    {
        qint16 accio;
        qint16 flag;
        DadesPagina3 expected;
    };
    const Case cases[] = {
        {accio::Crear, 0, PerDefectePagina3()},
        {accio::Crear, -1, filled},
        {accio::Modificar, 0, filled},
        {accio::Modificar, -1, filled},
        {accio::Visualitzar, -1, DadesPagina3{}},
        {0, 0, DadesPagina3{}},
    };
    for (const Case& k : cases) {
        ite.Pagina3 = k.flag;
        EXPECT_EQ(CarregarPagina3(k.accio, ite), k.expected) << "accio " << k.accio << " flag " << k.flag;
    }
}

} // namespace
} // namespace vorlu
