/*
 * Switches Qt's locale and own texts to Spanish, and reports failures in a modal box.
 */
#include "filtro/Spanish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace filtro {

bool installSpanish()
{
    const QLocale spanish(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(spanish);
    // Installing takes no ownership, so the application as parent keeps the translator alive after
    // this call.
    auto* translation = new QTranslator(QCoreApplication::instance());
    return translation->load(spanish, QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(translation);
}

void showFailure(const QString& text)
{
    // Without a parent, the box needs no window to exist yet.
    QMessageBox::critical(nullptr, QStringLiteral("Filtro"), text);
}

} // namespace filtro
