#include "games/gamepages.h"

#include "games/tdlgeurodreams.h"
#include "shell/windows/pageregistry.h"

void registerGamePages()
{
    PageRegistry::instance().add(QStringLiteral("TdlgEurodreams"), [](QWidget *parent) { return new TdlgEurodreams(parent); });
}
