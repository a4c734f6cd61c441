/*
 * Measures the file chooser's type column on a real dialog over a temporary folder.
 * selectorAmbTipusSencers fills the folder, then hands quanEsMostri one callable that opens the
 * chooser and one that checks it. The check, tipusSencers, waits through tipusMostrats for the
 * types to load, lets the layout settle and compares each text's width with the column's. Both
 * waits run the event loop, because the list fills and resizes only as events are handled.
 */
#include "tests/support/SelectorFitxers.h"

#include <chrono>
#include <cmath>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>

#include "core/DialogAPI.h"
#include "platform/dialogs/qt/QtDialogService.h"
#include "tests/support/DialegModal.h"

namespace vorlu::test {

namespace {

// Counted from 0, and used both to read the types from the model and to measure the header
// section, so the two stay on the same column.
constexpr int kColumnaTipus = 2;

bool escriureFitxer(const QString& cami, const QByteArray& dades)
{
    QFile f(cami);
    // A short write, or the -1 of an error, differs from the size of the data and counts as
    // failure. The file closes as f goes out of scope.
    return f.open(QIODevice::WriteOnly) && f.write(dades) == dades.size();
}

// The types the list shows, once it has at least entrades of them (the chooser
// reads the folder on a thread of its own); empty when they never come.
QStringList tipusMostrats(const QTreeView* llista, int entrades)
{
    QDeadlineTimer limit(std::chrono::seconds(60));
    while (!limit.hasExpired()) {
        // Fetched anew in each round, since handling events may give the view another model or
        // root.
        const QAbstractItemModel* model = llista->model();
        const QModelIndex arrel = llista->rootIndex();
        QStringList tipus;
        // Rows whose type is still blank are not counted: three rows with two types filled in give
        // 2, below the 3 asked for, and the wait goes on.
        for (int fila = 0; fila < model->rowCount(arrel); ++fila)
            if (const QString t = model->index(fila, kColumnaTipus, arrel).data().toString(); !t.isEmpty())
                tipus << t;
        if (tipus.size() >= entrades)
            return tipus;
        // Lets what the reading thread has posted reach the model; without it the rows would stay
        // as they are until the deadline.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return {};
}

bool omplir(const QString& carpeta)
{
    const QDir dir(carpeta);
    // Makes three entries, two files and a folder, and stops at the first that fails.
    return escriureFitxer(dir.filePath(QStringLiteral("notes de l'obra.txt")), "Radiadors del pis 2\n") &&
           escriureFitxer(dir.filePath(QStringLiteral("pressupost.pdf")), "%PDF-1.4\n%%EOF\n") &&
           dir.mkpath(QStringLiteral("obres"));
}

// Must equal the number of entries omplir makes. A larger number would wait out the whole minute
// and fail; a smaller one could measure before the last type is there.
constexpr int kEntrades = 3;

::testing::AssertionResult tipusSencers(QDialog* selector)
{
    const auto* llista = selector->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!llista)
        return ::testing::AssertionFailure() << "the chooser shows no list";
    const QStringList tipus = tipusMostrats(llista, kEntrades);
    if (tipus.isEmpty())
        return ::testing::AssertionFailure() << "the chooser never showed " << kEntrades << " entries' types";
    // The chooser sizes its columns once shown and after reading the folder.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // A cell's text lies inside the focus frame's margin on either side.
    const int marges = 2 * (llista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, llista) + 1);
    // The view's own font, as the width of a text depends on the font it is drawn in.
    const QFontMetricsF metrica(llista->font());
    const int ample = llista->header()->sectionSize(kColumnaTipus);
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    // The text's width is fractional and the column's is whole, hence the rounding up. With a
    // frame margin of 2, marges is 2 * (2 + 1) = 6, so a text 90.2 wide needs 91 + 6 = 97 and a
    // column of 96 fails.
    for (const QString& t : tipus)
        if (ample < std::ceil(metrica.horizontalAdvance(t)) + marges) {
            r = ::testing::AssertionFailure();
            r << "\"" << t.toStdString() << "\", " << metrica.horizontalAdvance(t) << " wide, in a column of "
              << ample << "; ";
        }
    return r;
}

} // namespace

::testing::AssertionResult selectorAmbTipusSencers()
{
    // Declared before the chooser is opened, so the folder is deleted only after openFile is done
    // with it.
    QTemporaryDir carpeta;
    if (!omplir(carpeta.path()))
        return ::testing::AssertionFailure() << "the folder cannot be filled";
    // Called directly, so a ScriptedDialogs set as the service does not answer in its place.
    QtDialogService servei;
    FileRequest r;
    r.title = QStringLiteral("Obrir");
    r.initialDir = carpeta.path();
    ::testing::AssertionResult resultat = ::testing::AssertionFailure() << "the chooser never showed";
    // resultat begins as a failure and changes only if the check gets a dialog, so a chooser that
    // never appears cannot pass. The path openFile returns is dropped, as only the layout matters.
    quanEsMostri([&] { servei.openFile(r); }, [&](QDialog* selector) { resultat = tipusSencers(selector); });
    return resultat;
}

} // namespace vorlu::test
