#include "platform/dialogs/qt/IdiomaCatala.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorlu {

bool InstalarIdiomaCatala()
{
    static QTranslator* traduccio = nullptr;
    static bool carregada = false;
    if (traduccio)
        return carregada;
    const QLocale catala(QLocale::Catalan, QLocale::Spain);
    QLocale::setDefault(catala);
    traduccio = new QTranslator(QCoreApplication::instance());
    carregada = traduccio->load(catala, QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                QCoreApplication::installTranslator(traduccio);
    return carregada;
}

} // namespace vorlu
