#pragma once

#include <gtest/gtest.h>
#include <QStringList>

class QWidget;

namespace vorlu::test {

// The captions of a window's shown buttons, labels and frames that mark a
// mnemonic (with its "&").
QStringList captionsMarcades(const QWidget* window);

// Each of these captions of the window's shown push buttons marks a letter, and
// no two shown captions of the window mark the same letter.
::testing::AssertionResult mnemonicsSenseXoc(const QWidget* window, const QStringList& botons);

} // namespace vorlu::test
