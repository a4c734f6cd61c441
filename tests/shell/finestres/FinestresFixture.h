#pragma once

#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <QString>

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempProgramFolder.h"

class QWidget;

// The program's windows opened as the program opens them, over a new database
// with one client, with the keys every window answers and scripted dialogs.
namespace vorlu::test {

// Opens a window (with those it is opened from), shown; the window.
using ObrirFinestra = std::function<QWidget*()>;

// The windows by name: frmEmpresa, frmClientes, frmTecnicos, the hubs and pages
// of the certificates (frmRiteES, frmRiteESP1 .. 6, frmMante2, frmMante3, frmPetro2,
// frmFrigo2 ...), the calculation windows (frmGeneradors, frmACSSolar,
// frmCalefaccio, frmMmax). Fails the test for another name.
QWidget* obrirFinestra(const QString& nom);

class FinestresTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
};

// The control with the keyboard's focus, by name, for a failure's message.
std::string nomFocus();

} // namespace vorlu::test
