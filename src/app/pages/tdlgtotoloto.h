// The Totoloto page: 5 numbers out of 49 and a lucky number out of 13, six prize tiers.
#pragma once

#include "app/pages/gamepage.h"
#include "core/chains/gamechains.h"

class TdlgTotoloto : public GamePage
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgTotoloto)
public:
    explicit TdlgTotoloto(QWidget *parent = nullptr);

    // The address that all six descriptions link to.
    static const char *referenceAddress();
    static const GamePageSpec &pageSpec();
};
