// The M1lhão page: how many codes of 3 letters and 5 digits there are, one chain and nothing stored.
#pragma once

#include "app/pages/gamepage.h"
#include "core/chains/gamechains.h"

class TdlgM1lhao : public GamePage
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgM1lhao)
public:
    explicit TdlgM1lhao(QWidget *parent = nullptr);

    static const GamePageSpec &pageSpec();
};
