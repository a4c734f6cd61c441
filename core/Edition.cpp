/*
 * Turns the text of the edition flag into captions and into what the main window shows. The
 * captions and editionLook all rest on isBalearic, an exact comparison, so "01" or " 1" counts as
 * Catalan.
 */
#include "core/Edition.h"

namespace vorlu {

bool isBalearic(const QString& esBal)
{
    return esBal == QLatin1String("1");
}

bool asksDeclarationQuestions(const QString& esBal)
{
    // Not the opposite of isBalearic: an empty flag is Catalan and still gives false here.
    return esBal == QLatin1String("0");
}

QString editionCaption(const QString& esBal)
{
    return isBalearic(esBal) ? QStringLiteral("Vorlu Balear") : QStringLiteral("Vorlu Catalunya");
}

QString mainCaption(const QString& esBal, const QString& version)
{
    return editionCaption(esBal) + QStringLiteral("   v ") + version;
}

QString versionCaption(const QString& esBal)
{
    return QStringLiteral("Versió del ") + editionCaption(esBal);
}

QString updateHeading(const QString& esBal)
{
    return isBalearic(esBal) ? QStringLiteral("ACTUALITZACIÓ VORLU BALEAR")
                             : QStringLiteral("ACTUALITZACIÓ VORLU CATALUNYA");
}

EditionLook editionLook(const QString& esBal)
{
    EditionLook look;
    look.balearic = isBalearic(esBal);
    look.caption = editionCaption(esBal);
    // Each of these three parts shows in the Catalan edition only.
    look.showCanalEmpresa = !look.balearic;
    look.showTramitGremis = !look.balearic;
    look.showRefrigeration = !look.balearic;
    return look;
}

} // namespace vorlu
