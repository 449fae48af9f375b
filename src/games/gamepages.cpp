#include "games/gamepages.h"

#include "games/tdlgeurodreams.h"
#include "games/tdlgm1lhao.h"
#include "games/tdlgtotobola.h"
#include "shell/windows/pageregistry.h"

void registerGamePages()
{
    PageRegistry::instance().add(QStringLiteral("TdlgEurodreams"), [](QWidget *parent) { return new TdlgEurodreams(parent); });
    PageRegistry::instance().add(QStringLiteral("TdlgTotobola"), [](QWidget *parent) { return new TdlgTotobola(parent); });
    PageRegistry::instance().add(QStringLiteral("TdlgM1lhao"), [](QWidget *parent) { return new TdlgM1lhao(parent); });
}
