#include "games/gamepages.h"

#include "games/tdlgeurodreams.h"
#include "games/tdlgeuromillions.h"
#include "games/tdlgtotoloto.h"
#include "shell/windows/pageregistry.h"

void registerGamePages()
{
    PageRegistry::instance().add(QStringLiteral("TdlgEurodreams"), [](QWidget *parent) { return new TdlgEurodreams(parent); });
    PageRegistry::instance().add(QStringLiteral("TdlgTotoloto"), [](QWidget *parent) { return new TdlgTotoloto(parent); });
    PageRegistry::instance().add(QStringLiteral("TdlgEuromillions"), [](QWidget *parent) { return new TdlgEuromillions(parent); });
}
