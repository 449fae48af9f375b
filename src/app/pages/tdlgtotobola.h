// The Totobola page: 1, X or 2 on 13 matches and the Super 14, four prize tiers counted with powers.
#pragma once

#include "app/pages/gamepage.h"
#include "core/chains/gamechains.h"

class TdlgTotobola : public GamePage
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgTotobola)
public:
    explicit TdlgTotobola(QWidget *parent = nullptr);

    static const GamePageSpec &pageSpec();
};
