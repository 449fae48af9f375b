// The EuroMillions page: 5 numbers out of 50 and 2 stars out of 12, thirteen prize tiers.
#pragma once

#include "app/pages/gamepage.h"
#include "core/chains/gamechains.h"

class TdlgEuromillions : public GamePage
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgEuromillions)
public:
    explicit TdlgEuromillions(QWidget *parent = nullptr);

    // The encyclopedia articles on the game, one per interface language; each description links to its own.
    static std::span<const char *const> articleAddresses();
    static const GamePageSpec &pageSpec();
};
