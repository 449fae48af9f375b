// The Eurodreams page: 6 numbers out of 40 and a dream number out of 5, six prize tiers.
#pragma once

#include "app/pages/gamepage.h"
#include "core/chains/gamechains.h"

class TdlgEurodreams : public GamePage
{
    Q_OBJECT
    Q_DISABLE_COPY(TdlgEurodreams)
public:
    explicit TdlgEurodreams(QWidget *parent = nullptr);

    // The address that all six descriptions link to.
    static const char *referenceAddress();
    static const GamePageSpec &pageSpec();
};
