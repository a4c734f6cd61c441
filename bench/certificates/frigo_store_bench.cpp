// Saving and loading 1,000 refrigeration certificates of three systems through
// the store (one transaction per certificate, as the hub saves; the load of the
// Frigo row and of each system's row), against the same rows written and read by
// prepared statements, reused, on the SQLite C API. Both run on the program's
// upgraded database. Goal: the store at most 3 times the raw work; the last line
// printed gives the ratio (thread processor time, best of alternating runs).
#include "bench/support/BenchSupport.h"
#include "certificates/refrigeration/CertificatFrigo.h"
#include "database/BaseDatabase.h"
#include "database/modBDvorlu.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace vorlu;
using bench::CountingDialogs;
using bench::cpuMilliseconds;

namespace {

constexpr int kProjects = 1000;

// The Frigo columns the store writes, after the key, and those it reads.
const char* const kTexts[] = {"Fecha",       "NombreEmpresa", "DniEmpresa", "NombreTec",   "NifTec",
                              "NombreCliente", "DniCliente",  "ViaCliente", "CalleCliente", "NumCliente",
                              "PobCliente",  "MuniCliente",   "PoligCliente", "CPCliente", "Obs"};
const char* const kFlags[] = {"Prova1", "Prova2", "Prova3", "Prova4", "Doc1", "Doc2"};

// A certificate with a value in every member and three systems.
void fillCertificate()
{
    gProyecto.Fecha = QStringLiteral("01/02/2019");
    gProyecto.NomEmpresa = QStringLiteral("Fred SL");
    gProyecto.DniEmpresa = QStringLiteral("B12345678");
    gTecnico.NombreCompleto = QStringLiteral("Pere Puig");
    gTecnico.dni = QStringLiteral("12345678Z");
    gTitular.IdCliente = 7;
    gTitular.Cliente = QStringLiteral("Cambres Osona");
    gTitular.Dni = QStringLiteral("A08000000");
    gTitular.Via = QStringLiteral("Carrer");
    gTitular.Direccion = QStringLiteral("Major");
    gTitular.Num = QStringLiteral("5");
    gTitular.Poblacion = QStringLiteral("Vic");
    gTitular.CPostal = QStringLiteral("08500");
    gFrigo.MuniCliente = QStringLiteral("Vic");
    gFrigo.PoligCliente = QStringLiteral("Malloles");
    gFrigo.Prova1 = gFrigo.Prova2 = gFrigo.Doc1 = -1;
    gFrigo.Obs = QStringLiteral("Observacions de la instal·lació");
    for (int k = 0; k < kSistemesFrigo; ++k) {
        SistemaFrigo s;
        s.Id = k + 1;
        for (int c = 0; c < 12; ++c)
            s.Camp[c] = QStringLiteral("%1,%2").arg(k + 1).arg(c);
        posarSistemaFrigo(gFrigo, k, s);
        nomSistemaFrigo(gFrigo, k) = nomSistemaFrigo(k);
        ambDadesSistemaFrigo(gFrigo, k) = -1;
    }
}

struct Fixture
{
    QTemporaryDir dir;
    db::Connection cn;
    CountingDialogs dialogs;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("vorlu.mdb"));
        createBaseDatabase(path);
        cn.open(path);
        ActualizarBaseDatos(cn);
        // Both sides commit once per certificate; without waiting for the disk at
        // each commit the times are those of the work itself.
        sqlite3_exec(cn.handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        setDialogService(&dialogs);
    }

    void empty()
    {
        sqlite3_exec(cn.handle(), "DELETE FROM Frigo; DELETE FROM FrigoProves", nullptr, nullptr, nullptr);
        fillCertificate();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// System ids of certificate n: three of its own.
qint32 firstId(int n)
{
    return 3 * (n - 1) + 1;
}

void throughStore()
{
    Fixture& f = fixture();
    for (int n = 1; n <= kProjects; ++n) {
        gFrigo.IdSF1 = firstId(n);
        gFrigo.IdSF2 = firstId(n) + 1;
        gFrigo.IdSF3 = firstId(n) + 2;
        GrabarProyectoFrigo(f.cn, qint16(n));
    }
    for (int n = 1; n <= kProjects; ++n)
        CargarProyectoFrigo(f.cn, qint16(n));
}

// The members of kTexts, in its order.
std::vector<QString*> textMembers()
{
    return {&gProyecto.Fecha,    &gProyecto.NomEmpresa, &gProyecto.DniEmpresa, &gTecnico.NombreCompleto,
            &gTecnico.dni,       &gTitular.Cliente,     &gTitular.Dni,         &gTitular.Via,
            &gTitular.Direccion, &gTitular.Num,         &gTitular.Poblacion,   &gFrigo.MuniCliente,
            &gFrigo.PoligCliente, &gTitular.CPostal,    &gFrigo.Obs};
}

// The members of kFlags, in its order.
std::vector<qint16*> flagMembers()
{
    return {&gFrigo.Prova1, &gFrigo.Prova2, &gFrigo.Prova3, &gFrigo.Prova4, &gFrigo.Doc1, &gFrigo.Doc2};
}

void bindText(sqlite3_stmt* st, int i, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    sqlite3_bind_text(st, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                             sqlite3_column_bytes(st, i));
}

// The same rows by hand: the texts bound from the members they come from, each
// read back into a string, the flags and the client key as integers.
void rawSqlite()
{
    sqlite3* db = fixture().cn.handle();
    QStringList columns{QStringLiteral("IdProyecto"), QStringLiteral("IdCliente"), QStringLiteral("PaisCliente")};
    for (const char* c : kTexts)
        columns << QString::fromLatin1(c);
    for (const char* c : kFlags)
        columns << QString::fromLatin1(c);
    const QStringList read = columns.mid(3) << QStringLiteral("IdCliente");
    const QByteArray insertFrigo = QStringLiteral("INSERT INTO Frigo (%1) VALUES (%2)")
                                       .arg(columns.join(QLatin1Char(',')),
                                            QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')))
                                       .toUtf8();
    const QByteArray selectFrigo =
        QStringLiteral("SELECT %1 FROM Frigo WHERE IdProyecto = ?").arg(read.join(QLatin1Char(','))).toUtf8();
    QStringList camps;
    for (int c = 1; c <= 12; ++c)
        camps << QStringLiteral("Camp%1").arg(c);
    const QByteArray insertSistema = QStringLiteral("INSERT INTO FrigoProves (Id, IdProyectoF, Nom_SF, %1) VALUES "
                                                    "(?, ?, ?, %2)")
                                         .arg(camps.join(QLatin1Char(',')),
                                              QStringList(12, QStringLiteral("?")).join(QLatin1Char(',')))
                                         .toUtf8();
    const QByteArray selectSistema =
        QStringLiteral("SELECT Id, %1 FROM FrigoProves WHERE IdProyectoF = ? AND Nom_SF = ?")
            .arg(camps.join(QLatin1Char(',')))
            .toUtf8();
    sqlite3_stmt* insF = nullptr;
    sqlite3_stmt* selF = nullptr;
    sqlite3_stmt* insS = nullptr;
    sqlite3_stmt* selS = nullptr;
    sqlite3_prepare_v2(db, insertFrigo.constData(), -1, &insF, nullptr);
    sqlite3_prepare_v2(db, selectFrigo.constData(), -1, &selF, nullptr);
    sqlite3_prepare_v2(db, insertSistema.constData(), -1, &insS, nullptr);
    sqlite3_prepare_v2(db, selectSistema.constData(), -1, &selS, nullptr);
    const std::vector<QString*> texts = textMembers();
    const std::vector<qint16*> flags = flagMembers();

    for (int n = 1; n <= kProjects; ++n) {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int(insF, 1, n);
        sqlite3_bind_int(insF, 2, gTitular.IdCliente);
        sqlite3_bind_text(insF, 3, "", 0, SQLITE_STATIC);
        int i = 4;
        for (const QString* t : texts)
            bindText(insF, i++, *t);
        for (const qint16* f : flags)
            sqlite3_bind_int(insF, i++, *f ? -1 : 0);
        sqlite3_step(insF);
        sqlite3_reset(insF);
        for (int k = 0; k < kSistemesFrigo; ++k) {
            const SistemaFrigo s = sistemaFrigo(gFrigo, k);
            sqlite3_bind_int(insS, 1, firstId(n) + k);
            sqlite3_bind_int(insS, 2, n);
            bindText(insS, 3, nomSistemaFrigo(k));
            for (int c = 0; c < 12; ++c)
                bindText(insS, 4 + c, s.Camp[c]);
            sqlite3_step(insS);
            sqlite3_reset(insS);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (int n = 1; n <= kProjects; ++n) {
        sqlite3_bind_int(selF, 1, n);
        if (sqlite3_step(selF) == SQLITE_ROW) {
            for (size_t i = 0; i < texts.size(); ++i)
                *texts[i] = columnText(selF, int(i));
            for (size_t i = 0; i < flags.size(); ++i)
                *flags[i] = sqlite3_column_int(selF, int(texts.size() + i)) ? -1 : 0;
            gTitular.IdCliente = qint16(sqlite3_column_int(selF, int(texts.size() + flags.size())));
        }
        sqlite3_reset(selF);
        for (int k = 0; k < kSistemesFrigo; ++k) {
            sqlite3_bind_int(selS, 1, n);
            const QByteArray nom = nomSistemaFrigo(k).toUtf8();
            sqlite3_bind_text(selS, 2, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(selS) == SQLITE_ROW) {
                SistemaFrigo s;
                s.Id = sqlite3_column_int(selS, 0);
                for (int c = 0; c < 12; ++c)
                    s.Camp[c] = columnText(selS, 1 + c);
                posarSistemaFrigo(gFrigo, k, s);
            }
            sqlite3_reset(selS);
        }
    }
    for (sqlite3_stmt* st : {insF, selF, insS, selS})
        sqlite3_finalize(st);
}

void run(benchmark::State& state, void (*work)())
{
    for (auto _ : state) {
        state.PauseTiming();
        fixture().empty();
        state.ResumeTiming();
        work();
    }
    state.SetItemsProcessed(state.iterations() * kProjects);
}

void BM_FrigoThroughStore(benchmark::State& s)
{
    run(s, throughStore);
}
void BM_FrigoRawSqlite(benchmark::State& s)
{
    run(s, rawSqlite);
}
BENCHMARK(BM_FrigoThroughStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrigoRawSqlite)->Unit(benchmark::kMillisecond);

// Processor time of one run of work from empty tables.
double milliseconds(void (*work)())
{
    fixture().empty();
    const double start = cpuMilliseconds();
    work();
    return cpuMilliseconds() - start;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    double store = 1e300;
    double raw = 1e300;
    for (int i = 0; i < 5; ++i) {
        store = std::min(store, milliseconds(throughStore));
        raw = std::min(raw, milliseconds(rawSqlite));
    }
    std::printf("Frigo: store %.1f ms, raw %.1f ms for %d certificates of three systems saved and loaded, "
                "ratio %.2f (goal <= 3)\n",
                store, raw, kProjects, store / raw);
    if (fixture().dialogs.boxes != 0) {
        std::printf("the store showed %d error boxes\n", fixture().dialogs.boxes);
        return 1;
    }
    return 0;
}
