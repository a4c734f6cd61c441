#pragma once

#include <QMap>

#include "calc/thermal/gui/ObridorsCalcul.h"

namespace vorlu::test {

// The calculation menu's buttons as a window sees them, without a menu: the
// colours set, -1 for a button never set.
class BotonsProva final : public BotonsCalcul
{
public:
    qint64 colorBoto(BotoCalcul boto) const override { return colours.value(int(boto), -1); }
    void setColorBoto(BotoCalcul boto, qint64 colour) override { colours[int(boto)] = colour; }

    QMap<int, qint64> colours;
};

} // namespace vorlu::test
