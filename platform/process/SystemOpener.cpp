/*
 * Hands a target to the first opener available: the installed function, then the command from the
 * environment, then the desktop. Addresses pass unchanged and other targets go through nativePath
 * first, so whichever opener is chosen gets the same argument.
 */
#include "platform/process/SystemOpener.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

#include "platform/files/ProgramFolder.h"

namespace vorlu {

namespace {
// The local static is built at first use, so setOpener can run before main.
Opener& installedOpener()
{
    static Opener opener;
    return opener;
}

bool looksLikeAddress(const QString& target)
{
    // Without one of these marks, a bare host name is treated as a document path.
    return target.contains(QLatin1String("://")) ||
           target.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ||
           target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive);
}
} // namespace

void setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}

void openWithSystem(const QString& target)
{
    const QString argument = looksLikeAddress(target) ? target : nativePath(target);
    if (installedOpener()) {
        installedOpener()(argument);
        return;
    }
    const QString command = qEnvironmentVariable("VORLU_OPENER");
    if (!command.isEmpty()) {
        QProcess::startDetached(command, {argument});
        return;
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QDesktopServices::openUrl(QUrl::fromUserInput(argument, QDir::currentPath(), QUrl::AssumeLocalFile));
        return;
    }
    QProcess::startDetached(QStringLiteral("xdg-open"), {argument});
}

} // namespace vorlu
