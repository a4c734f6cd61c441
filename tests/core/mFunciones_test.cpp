/*
 * Checks the two key filters for numbers, one character code at a time, and FiltrarNumero, which
 * filters a whole text.
 */
#include <gtest/gtest.h>

#include "core/mFunciones.h"

using namespace vorlu;

TEST(mFunciones, KeyFilters)
{
    struct Case
    {
        int code;
        bool entero;
        bool decimal;
    };
    // 8 is Backspace, which must pass or the user could not delete; 3, 22 and 24 are Ctrl+C,
    // Ctrl+V and Ctrl+X. '/' and ':' are the codes on either side of the digits. In these rows the
    // two filters differ only in the comma.
    const Case cases[] = {
        {'0', true, true},    {'7', true, true},   {'9', true, true},   {'-', true, true},
        {8, true, true},      {',', false, true},  {'.', false, false}, {'+', false, false},
        {'a', false, false},  {'Z', false, false}, {' ', false, false}, {13, false, false},
        {27, false, false},   {3, false, false},   {22, false, false},  {24, false, false},
        {0xE8, false, false}, {'/', false, false}, {':', false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidarTeclaEntero(c.code), c.entero) << c.code;
        EXPECT_EQ(ValidarTeclaDecimal(c.code), c.decimal) << c.code;
    }
}

TEST(mFunciones, FiltrarNumeroKeepsDigitsPointsAndTheFirstComma)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // In the first row the second comma, the space and the m go, but the 2 of m2 stays, so "5,6
    // m2" ends as "562" without its comma. The minus is dropped, though both key filters take it.
    const Case cases[] = {
        {"1.234,5,6 m2", "1.234,562"},
        {"1.5", "1.5"}, // the reader refuses it; never 15
        {"-3", "3"},
        {"", ""},
        {"abc", ""},
        {",,5", ",5"},
        {"12,", "12,"},
        {" 4 5 ", "45"},
        {"1,5e3", "1,53"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FiltrarNumero(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}
