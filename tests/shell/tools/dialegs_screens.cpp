// Writes pictures of Qt's own dialogs as the program shows them through its
// dialog service, in the program's language: a Yes/No question, the question
// Escape asks in a changed window, a message that names its button, the copies
// box and its refusal, the picture chooser and the folder chooser.
// Usage: dialegs_screens <output folder>

#include <functional>
#include <QApplication>
#include <QDialog>

#include "platform/dialogs/DialogService.h"
#include "projects/CopiasProyecto.h"
#include "tests/support/DialegModal.h"
#include "tests/support/Screens.h"
#include "widgets/TeclesFinestres.h"

namespace {

// The picture of the dialog crida opens, folder/name.png; the dialog is then
// closed as cancelled.
void retratar(const QString& out, const QString& name, const std::function<void()>& crida)
{
    vorlu::test::quanEsMostri(crida, [&](QDialog* dialeg) { vorlu::test::saveWindow(dialeg, out, name); });
}

} // namespace

int main(int argc, char** argv)
{
    using namespace vorlu;
    QApplication app(argc, argv);
    test::ScreensRun run(argc, argv);
    if (run.failure())
        return run.failure();

    retratar(run.out, QStringLiteral("question_yes_no"), [] {
        MsgBox(QStringLiteral("Està segur que vol eliminar el Certificat Núm.: 12"), MsgButtons::YesNo,
               MsgIcon::Information, QStringLiteral("Info"), 2);
    });
    retratar(run.out, QStringLiteral("question_escape"), [] {
        MsgBox(kPreguntaEscape, MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Empresa"), 2,
               MsgKind::Discards);
    });
    retratar(run.out, QStringLiteral("message_acceptar"), [] {
        MsgBox(QStringLiteral("La còpia ha finalitzat correctament. Premi ACCEPTAR per continuar."),
               MsgButtons::OK, MsgIcon::Information, QStringLiteral("Info"));
    });
    retratar(run.out, QStringLiteral("copies_box"), [] {
        dialogs().inputBox(QStringLiteral("Indiqui el número de copies que vol del Certificat seleccionat"),
                           QStringLiteral("Número de copies"), QStringLiteral("1"));
    });
    retratar(run.out, QStringLiteral("copies_refused"), [] {
        MsgBox(MotivoNumeroCopias(QStringLiteral("1.5")), MsgButtons::OK, MsgIcon::Exclamation,
               QStringLiteral("Número de copies"));
    });
    retratar(run.out, QStringLiteral("file_chooser"), [] {
        FileRequest r;
        r.title = QStringLiteral("Obrir");
        r.filter = QStringLiteral("Tots els Arxius (*);;Arxius Jpg (*.jpg);;Arxius Bmp (*.bmp)");
        dialogs().openFile(r);
    });
    retratar(run.out, QStringLiteral("folder_chooser"), [] {
        dialogs().browseFolder(QStringLiteral("Seleccioni la carpeta on desar els documents ..."), QString());
    });
    return 0;
}
