#pragma once

#include <QString>

// What the edition flag gEsBal decides. "1" is the Balearic edition; every other
// value, the empty text of an absent config.ini key included, the Catalan one.
namespace vorlu {

bool isBalearic(const QString& esBal);

// True only for "0": the project list then asks its questions about the
// responsible-declaration documents.
bool asksDeclarationQuestions(const QString& esBal);

// "Vorlu Catalunya" or "Vorlu Balear".
QString editionCaption(const QString& esBal);

// The main window's caption after its load: the edition's caption, three blanks,
// "v " and the version ("Vorlu Catalunya   v 3.24").
QString mainCaption(const QString& esBal, const QString& version);

// "Versió del Vorlu Catalunya" or "Versió del Vorlu Balear".
QString versionCaption(const QString& esBal);

// The update window's heading: "ACTUALITZACIÓ VORLU CATALUNYA" or "... BALEAR".
QString updateHeading(const QString& esBal);

// The main window's look in an edition: the Balearic edition hides the toolbar
// buttons "CanalEmpresa" and "TramitGremis", the refrigeration menu items and the
// panel's refrigeration button.
struct EditionLook
{
    bool balearic = false;
    QString caption;
    bool showCanalEmpresa = true;
    bool showTramitGremis = true;
    bool showRefrigeration = true;
};
EditionLook editionLook(const QString& esBal);

} // namespace vorlu
